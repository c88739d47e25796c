#pragma once

#include <QJSValue>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

// A restartable one-shot timer: run() forgets any pending action and runs the new one once the delay
// has passed without another call. Search fields use it to filter once the user pauses typing.
class Debouncer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)

public:
    static constexpr std::chrono::milliseconds kSearchDelay{250};

    explicit Debouncer(QObject *parent = nullptr);
    explicit Debouncer(std::chrono::milliseconds delay, QObject *parent = nullptr);
    ~Debouncer() override;

    void run(std::function<void()> action);
    // From QML: a function without arguments.
    Q_INVOKABLE void run(const QJSValue &action);
    Q_INVOKABLE void cancel();

    int delay() const { return _timer.interval(); }
    void setDelay(int ms);
    bool pending() const { return _timer.isActive(); }

signals:
    void delayChanged();
    void pendingChanged();

private:
    void fire();

    QTimer _timer;
    std::function<void()> _action;
};
