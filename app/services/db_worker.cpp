#include "db_worker.h"

#include <QCoreApplication>

DbWorker::DbWorker() : _thread([this] { loop(); }) {}

DbWorker::~DbWorker() { shutdown(); }

void DbWorker::shutdown()
{
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _cv.notify_all();
    if (_thread.joinable() && std::this_thread::get_id() != _thread.get_id())
        _thread.join();
}

void DbWorker::post(std::function<void()> job)
{
    {
        std::lock_guard lock(_mutex);
        if (_stop)
            return;
        _jobs.push_back(std::move(job));
    }
    _cv.notify_one();
}

void DbWorker::loop()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _cv.wait(lock, [this] { return _stop || !_jobs.empty(); });
            if (_jobs.empty())
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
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
