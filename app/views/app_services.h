#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class MessagingService;
class WalletController;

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
    // The wallet screen's controller: the registered one, registered (and its loads started) by the
    // first call.
    Q_INVOKABLE WalletController *walletController() const;
    // The registered MessagingService, or null.
    Q_INVOKABLE MessagingService *messaging() const;

private:
    explicit AppServices(QObject *parent = nullptr) : QObject(parent) {}
};
