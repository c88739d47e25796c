#pragma once

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

// The outcome of one piece of work that any number of callers may wait for, before or after it has
// finished; each waiter gets the same success or the same failure. (A QCoro::Task can be awaited once.)
// Copies share the same outcome.
class SharedCompletion {
public:
    // A completion that nobody has started: waiting on it fails at once.
    SharedCompletion() = default;

    // Runs the task and completes with its outcome.
    static SharedCompletion start(QCoro::Task<> task);
    // A completion settled by hand with complete() / fail().
    static SharedCompletion pending();

    bool isValid() const { return bool(_state); }
    bool isFinished() const { return _state && _state->finished; }
    bool isFailed() const { return _state && _state->finished && _state->error; }
    std::exception_ptr error() const { return _state ? _state->error : std::exception_ptr(); }

    void complete() const;
    void fail(std::exception_ptr error) const;

    // Completes when the work has; rethrows its failure.
    QCoro::Task<> wait() const;

private:
    struct State {
        bool finished = false;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->finished; }
        void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
        void await_resume() const noexcept {}
    };

    static QCoro::Task<> waitOn(std::shared_ptr<State> state);
    static void settle(const std::shared_ptr<State> &state, std::exception_ptr error);

    std::shared_ptr<State> _state;
};
