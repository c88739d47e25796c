#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

// One background thread that runs jobs one at a time, in arrival order. Awaiting a job suspends the
// caller and resumes it on the caller's own thread once the job has run.
//
// At quit (`shutdown`) nothing resumes any more: the job that is running finishes, queued writes run
// (so a save the user started is either written whole or rolled back, never half done), queued reads
// are dropped, and the thread is joined while the objects the jobs would have resumed into still live.
class DbWorker {
public:
    // What a queued job is worth at quit.
    enum class AtQuit { Drop, Run };

    DbWorker();
    ~DbWorker();
    DbWorker(const DbWorker &) = delete;
    DbWorker &operator=(const DbWorker &) = delete;

    // Returns false when the worker no longer takes jobs (the job is then destroyed unrun).
    bool post(std::function<void()> job, AtQuit atQuit = AtQuit::Drop);
    // Stops resuming callers, drops queued reads, runs what remains (`last` after it all), joins.
    // Later posts are refused. Safe to call more than once and from any thread but the worker's.
    void shutdown(std::function<void()> last = {});
    bool isShutDown() const { return _resumes->load() == false; }
    bool isWorkerThread() const { return std::this_thread::get_id() == _thread.get_id(); }

    template <typename T>
    class Awaitable {
    public:
        Awaitable(DbWorker *worker, std::function<T()> job, AtQuit atQuit)
            : _worker(worker), _job(std::move(job)), _atQuit(atQuit)
        {
        }
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h)
        {
            QObject *resumer = DbWorker::resumerForCurrentThread();
            std::shared_ptr<std::atomic<bool>> resumes = _worker->_resumes;
            // Refused at quit: the caller stays suspended and is never told anything.
            _worker->post(
                [this, h, resumer, resumes]() {
                    try {
                        if constexpr (std::is_void_v<T>)
                            _job();
                        else
                            _result.emplace(_job());
                    } catch (...) {
                        _error = std::current_exception();
                    }
                    // Checked here and again on the caller's thread: once quitting has begun, the
                    // objects the caller would touch may be going away.
                    if (!resumes->load())
                        return;
                    QMetaObject::invokeMethod(
                        resumer,
                        [h, resumes]() {
                            if (resumes->load())
                                h.resume();
                        },
                        Qt::QueuedConnection);
                },
                _atQuit);
        }
        T await_resume()
        {
            if (_error)
                std::rethrow_exception(_error);
            if constexpr (!std::is_void_v<T>)
                return std::move(*_result);
        }

    private:
        DbWorker *_worker;
        std::function<T()> _job;
        AtQuit _atQuit;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> _result{};
        std::exception_ptr _error;
    };

    template <typename T>
    Awaitable<T> run(std::function<T()> job, AtQuit atQuit = AtQuit::Drop)
    {
        return Awaitable<T>(this, std::move(job), atQuit);
    }

    static QObject *resumerForCurrentThread();

private:
    struct Job {
        std::function<void()> run;
        AtQuit atQuit;
    };
    void loop();

    std::mutex _mutex;
    std::condition_variable _cv;
    std::deque<Job> _jobs;
    bool _stop = false;
    std::shared_ptr<std::atomic<bool>> _resumes = std::make_shared<std::atomic<bool>>(true);
    std::thread _thread;
};
