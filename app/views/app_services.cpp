#include "app_services.h"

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
