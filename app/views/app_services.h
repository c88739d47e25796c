#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Screens' look-up of controllers that are built on first use. Each getter gives null while the
// program has none registered (screen tests that register nothing).
class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AppServices *instance();
    static AppServices *create(QQmlEngine *, QJSEngine *);

    // The UpdateController, built (and its first check started) by the first call.
    Q_INVOKABLE QObject *updateController() const;

private:
    explicit AppServices(QObject *parent = nullptr) : QObject(parent) {}
};
