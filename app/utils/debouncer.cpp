#include "debouncer.h"

Debouncer::Debouncer(QObject *parent) : Debouncer(kSearchDelay, parent) {}

Debouncer::Debouncer(std::chrono::milliseconds delay, QObject *parent) : QObject(parent)
{
    _timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the delay is a promise to the user.
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.setInterval(delay);
    connect(&_timer, &QTimer::timeout, this, &Debouncer::fire);
}

// A screen that closes while a search is pending must not have it run against a dead list.
Debouncer::~Debouncer() { _timer.stop(); }

void Debouncer::setDelay(int ms)
{
    if (ms < 0 || ms == _timer.interval())
        return;
    _timer.setInterval(ms);
    emit delayChanged();
}

void Debouncer::run(std::function<void()> action)
{
    const bool was = _timer.isActive();
    _action = std::move(action);
    _timer.start();
    if (!was)
        emit pendingChanged();
}

void Debouncer::run(const QJSValue &action)
{
    if (!action.isCallable()) {
        cancel();
        return;
    }
    run([action]() mutable { action.call(); });
}

void Debouncer::cancel()
{
    const bool was = _timer.isActive();
    _timer.stop();
    _action = nullptr;
    if (was)
        emit pendingChanged();
}

void Debouncer::fire()
{
    auto action = std::move(_action);
    _action = nullptr;
    emit pendingChanged();
    if (action)
        action();
}
