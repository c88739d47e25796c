#pragma once

#include "controllers/shared_completion.h"

#include <QCoroTask>

#include <functional>
#include <utility>

// Runs background jobs one after the other in the order they were asked for: each job starts once the
// job before it has finished, whether that one succeeded or failed. A job's own result or failure goes
// to its caller only.
class SerialQueue {
public:
    template <typename T>
    QCoro::Task<T> run(std::function<QCoro::Task<T>()> job)
    {
        SharedCompletion previous = _tail;
        SharedCompletion mine = SharedCompletion::pending();
        _tail = mine;
        if (previous.isValid() && !previous.isFinished()) {
            auto waiting = previous.wait();
            co_await std::move(waiting);
        }
        std::exception_ptr failure;
        std::optional<T> result;
        try {
            auto running = job();
            result.emplace(co_await std::move(running));
        } catch (...) {
            failure = std::current_exception();
        }
        mine.complete();
        if (failure)
            std::rethrow_exception(failure);
        co_return std::move(*result);
    }

    QCoro::Task<> run(std::function<QCoro::Task<>()> job)
    {
        std::function<QCoro::Task<bool>()> wrapped = [job = std::move(job)]() -> QCoro::Task<bool> {
            return [](std::function<QCoro::Task<>()> job) -> QCoro::Task<bool> {
                co_await job();
                co_return true;
            }(job);
        };
        auto running = run<bool>(std::move(wrapped));
        co_await std::move(running);
    }

    // Whether a job is running or waiting.
    bool isBusy() const { return _tail.isValid() && !_tail.isFinished(); }

    // A pause of the queue: the jobs asked for before it run on, `drained()` completes once they all
    // have, and the jobs asked for after it wait until it is released (or dropped).
    class Hold {
    public:
        Hold() = default;
        Hold(SharedCompletion before, SharedCompletion gate) : _before(std::move(before)), _gate(std::move(gate)) {}
        Hold(Hold &&other) noexcept : _before(std::move(other._before)), _gate(std::exchange(other._gate, {})) {}
        Hold &operator=(Hold &&other) noexcept
        {
            if (this != &other) {
                release();
                _before = std::move(other._before);
                _gate = std::exchange(other._gate, {});
            }
            return *this;
        }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
        ~Hold() { release(); }

        QCoro::Task<> drained() const { return waitFor(_before); }
        void release()
        {
            if (_gate.isValid() && !_gate.isFinished())
                _gate.complete();
        }

    private:
        static QCoro::Task<> waitFor(SharedCompletion before)
        {
            if (before.isValid() && !before.isFinished()) {
                auto waiting = before.wait();
                co_await std::move(waiting);
            }
        }

        SharedCompletion _before;
        SharedCompletion _gate;
    };

    Hold hold()
    {
        SharedCompletion gate = SharedCompletion::pending();
        Hold h(_tail, gate);
        _tail = gate;
        return h;
    }

private:
    SharedCompletion _tail;
};
