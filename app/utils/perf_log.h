#pragma once

#include <QCoroTask>
#include <QElapsedTimer>

#include <utility>

// The start-up stopwatch. It is started once and never read: nothing here times or prints anything.
class PerfLog {
public:
    static void appStarted()
    {
        if (!_sinceStart().isValid())
            _sinceStart().start();
    }
    static bool isStarted() { return _sinceStart().isValid(); }

    // Runs the action and completes with its result or its failure, adding nothing of its own.
    template <typename Action>
    static auto time(Action action) -> decltype(action())
    {
        co_return co_await action();
    }

private:
    static QElapsedTimer &_sinceStart()
    {
        static QElapsedTimer timer;
        return timer;
    }
};
