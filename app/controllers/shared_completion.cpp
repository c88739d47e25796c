#include "shared_completion.h"

#include <functional>
#include <stdexcept>

SharedCompletion SharedCompletion::pending()
{
    SharedCompletion c;
    c._state = std::make_shared<State>();
    return c;
}

namespace {

QCoro::Task<> runToEnd(QCoro::Task<> work, std::function<void(std::exception_ptr)> done)
{
    std::exception_ptr error;
    try {
        co_await std::move(work);
    } catch (...) {
        error = std::current_exception();
    }
    done(error);
}

} // namespace

SharedCompletion SharedCompletion::start(QCoro::Task<> task)
{
    SharedCompletion c = pending();
    // The runner is detached: QCoro keeps its frame alive until it finishes.
    std::function<void(std::exception_ptr)> done = [state = c._state](std::exception_ptr e) { settle(state, e); };
    runToEnd(std::move(task), std::move(done));
    return c;
}

void SharedCompletion::complete() const
{
    if (_state)
        settle(_state, nullptr);
}

void SharedCompletion::fail(std::exception_ptr error) const
{
    if (_state)
        settle(_state, error ? error : std::make_exception_ptr(std::runtime_error("failed")));
}

void SharedCompletion::settle(const std::shared_ptr<State> &state, std::exception_ptr error)
{
    if (state->finished)
        return;
    state->finished = true;
    state->error = error;
    // A resumed waiter may add or settle nothing here any more, but may drop the last copy: keep it alive.
    auto keep = state;
    auto waiters = std::move(keep->waiters);
    keep->waiters.clear();
    for (auto h : waiters)
        h.resume();
}

QCoro::Task<> SharedCompletion::waitOn(std::shared_ptr<State> state)
{
    if (!state)
        throw std::logic_error("the work has not been started");
    if (!state->finished) {
        // A named awaiter: GCC 12 destroys a temporary with a destructor in a co_await twice.
        Awaiter awaiter{state};
        co_await awaiter;
    }
    // Rethrown from the body, not from await_resume: GCC 12 mishandles a throw there.
    if (state->error)
        std::rethrow_exception(state->error);
}

QCoro::Task<> SharedCompletion::wait() const { return waitOn(_state); }
