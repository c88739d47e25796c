/*
 * Runs a form's asynchronous write: startWrite() refuses a second one while busy, and run()
 * reports the result through finished().
 */
#include "writing_form.h"

#include "utils/scope_guard.h"

void WritingForm::setBusy(bool busy)
{
    if (busy == _busy)
        return;
    _busy = busy;
    emit busyChanged();
}

bool WritingForm::startWrite(Write write)
{
    if (_busy)
        return false;
    setBusy(true);
    run(this, std::move(write));
    return true;
}

QCoro::Task<> WritingForm::run(QPointer<WritingForm> self, Write write)
{
    // Released at scope end, after finished() is emitted, so its directly connected handlers still
    // see busy as true.
    const ScopeGuard idle([self] {
        if (self)
            self->setBusy(false);
    });
    bool ok = false;
    try {
        auto writing = write();
        ok = co_await std::move(writing);
    } catch (...) {
        // The controllers report their failures themselves.
    }
    if (self)
        emit self->finished(ok);
}
