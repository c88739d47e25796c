#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>

// What the item, supplier and expense forms share: the write they wait for. While it runs the form is
// busy (its confirm disabled); finished() tells whether it stored, so the dialog closes on success and
// keeps what was typed on a failure (the controller's toast says why).
class WritingForm : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    using Write = std::function<QCoro::Task<bool>()>;

    explicit WritingForm(QObject *parent = nullptr) : QObject(parent) {}
    bool busy() const { return _busy; }

signals:
    void busyChanged();
    void finished(bool ok);

protected:
    // Starts the write unless one runs; false when one does.
    bool startWrite(Write write);

private:
    void setBusy(bool busy);
    static QCoro::Task<> run(QPointer<WritingForm> self, Write write);

    bool _busy = false;
};
