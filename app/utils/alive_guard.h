#pragma once

#include <QCoroTask>

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

// Thrown into a step whose owner was destroyed while it waited (the database still answers while the
// program or a test closes), so the step never resumes on the destroyed owner. A handler that catches
// everything in such a step rethrows it first.
class OwnerGone : public std::runtime_error {
public:
    OwnerGone() : std::runtime_error("the owner of this step is gone") {}
};

// The lifetime of an object whose coroutines outlast it: a member of the owner, gone with it. A step
// that awaits and then touches the owner awaits through whileAlive(), or keeps a token and asks it.
class AliveGuard {
public:
    // Whether the owner still lives; copies travel into coroutines and callbacks.
    class Token {
    public:
        bool alive() const { return !_flag.expired(); }
        explicit operator bool() const { return alive(); }
        void check() const
        {
            if (!alive())
                throw OwnerGone();
        }

    private:
        friend class AliveGuard;
        explicit Token(std::weak_ptr<const bool> flag) : _flag(std::move(flag)) {}
        std::weak_ptr<const bool> _flag;
    };

    AliveGuard() = default;
    AliveGuard(const AliveGuard &) = delete;
    AliveGuard &operator=(const AliveGuard &) = delete;

    Token token() const { return Token(_flag); }

    // What a step awaits, handed back only while the owner lives; once it is gone the step gets
    // OwnerGone in place of the value or the failure.
    template <typename T>
    QCoro::Task<T> whileAlive(QCoro::Task<T> task) const
    {
        return [](Token alive, QCoro::Task<T> task) -> QCoro::Task<T> {
            std::exception_ptr failure;
            try {
                T value = co_await std::move(task);
                alive.check();
                co_return value;
            } catch (...) {
                failure = std::current_exception();
            }
            alive.check();
            std::rethrow_exception(failure);
        }(token(), std::move(task));
    }
    QCoro::Task<> whileAlive(QCoro::Task<> task) const
    {
        return [](Token alive, QCoro::Task<> task) -> QCoro::Task<> {
            std::exception_ptr failure;
            try {
                co_await std::move(task);
            } catch (...) {
                failure = std::current_exception();
            }
            alive.check();
            if (failure)
                std::rethrow_exception(failure);
        }(token(), std::move(task));
    }

private:
    std::shared_ptr<const bool> _flag = std::make_shared<const bool>(true);
};
