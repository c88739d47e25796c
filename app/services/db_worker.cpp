#include "db_worker.h"

#include <QCoreApplication>

DbWorker::DbWorker() : _thread([this] { loop(); }) {}

DbWorker::~DbWorker() { shutdown(); }

void DbWorker::shutdown(std::function<void()> last)
{
    // First: nothing resumes from here on, so no caller runs on while the program takes itself down.
    _resumes->store(false);
    std::deque<Job> dropped;
    {
        std::lock_guard lock(_mutex);
        if (!_stop) {
            std::deque<Job> kept;
            for (Job &job : _jobs)
                (job.atQuit == AtQuit::Run ? kept : dropped).push_back(std::move(job));
            _jobs = std::move(kept);
            if (last)
                _jobs.push_back({std::move(last), AtQuit::Run});
            _stop = true;
        }
    }
    _cv.notify_all();
    if (_thread.joinable() && std::this_thread::get_id() != _thread.get_id())
        _thread.join();
    // `dropped` goes here, on the caller's thread, after the worker has let go of everything.
}

bool DbWorker::post(std::function<void()> job, AtQuit atQuit)
{
    {
        std::lock_guard lock(_mutex);
        if (_stop)
            return false;
        _jobs.push_back({std::move(job), atQuit});
    }
    _cv.notify_one();
    return true;
}

void DbWorker::loop()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _cv.wait(lock, [this] { return _stop || !_jobs.empty(); });
            if (_jobs.empty())
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job.run();
    }
}

QObject *DbWorker::resumerForCurrentThread()
{
    // The main thread resumes through the application object; other Qt threads get one of their own.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        return QCoreApplication::instance();
    thread_local QObject *resumer = new QObject();
    return resumer;
}
