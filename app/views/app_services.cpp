/*
 * Gives QML one process-wide object whose getters look controllers up in the Registry and mark
 * each one found as C++-owned, since the engine may otherwise delete a parentless QObject returned
 * by an invokable method.
 */
#include "app_services.h"

#include "controllers/wallet_controller.h"
#include "services/messaging/messaging_service.h"

#include "controllers/update_controller.h"
#include "utils/registry.h"

#include <QQmlEngine>

AppServices *AppServices::instance()
{
    static AppServices *services = new AppServices();
    return services;
}

AppServices *AppServices::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QObject *AppServices::updateController() const
{
    auto *controller = Registry::find<UpdateController>();
    if (controller)
        QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

WalletController *AppServices::walletController() const
{
    auto *controller = Registry::find<WalletController>();
    // Only this getter creates a controller itself when the Registry has none; the other two pass
    // the null on to QML.
    if (!controller)
        controller = Registry::put(new WalletController());
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

MessagingService *AppServices::messaging() const
{
    auto *service = Registry::find<MessagingService>();
    if (service)
        QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
    return service;
}
