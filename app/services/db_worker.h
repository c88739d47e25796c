#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <condition_variable>
#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

// One background thread that runs jobs one at a time, in arrival order. Awaiting a job suspends the
// caller and resumes it on the caller's own thread once the job has run.
class DbWorker {
public:
    DbWorker();
    ~DbWorker();
    DbWorker(const DbWorker &) = delete;
    DbWorker &operator=(const DbWorker &) = delete;

    void post(std::function<void()> job);
    // Runs what is queued, then ends the thread; later posts are dropped.
    void shutdown();
    bool isWorkerThread() const { return std::this_thread::get_id() == _thread.get_id(); }

    template <typename T>
    class Awaitable {
    public:
        Awaitable(DbWorker *worker, std::function<T()> job) : _worker(worker), _job(std::move(job)) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h)
        {
            QObject *resumer = DbWorker::resumerForCurrentThread();
            _worker->post([this, h, resumer]() {
                try {
                    if constexpr (std::is_void_v<T>)
                        _job();
                    else
                        _result.emplace(_job());
                } catch (...) {
                    _error = std::current_exception();
                }
                QMetaObject::invokeMethod(resumer, [h]() { h.resume(); }, Qt::QueuedConnection);
            });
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
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> _result{};
        std::exception_ptr _error;
    };

    template <typename T>
    Awaitable<T> run(std::function<T()> job)
    {
        return Awaitable<T>(this, std::move(job));
    }

    static QObject *resumerForCurrentThread();

private:
    void loop();

    std::mutex _mutex;
    std::condition_variable _cv;
    std::deque<std::function<void()>> _jobs;
    bool _stop = false;
    std::thread _thread;
};
