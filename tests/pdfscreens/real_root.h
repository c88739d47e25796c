#pragma once

#include "controllers/billing_fixture.h"
#include "controllers/invoice_preview_route.h"

#include "controllers/sidebar_controller.h"
#include "services/auth_service.h"
#include "services/session_hooks.h"
#include "support/app_window.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QQuickItem>
#include <QQuickStyle>

// The real program's frame through the shared harness, with the controllers of the start-up order:
// it opens at the splash, which opens the workspace; screens are reached through the navigation.
class RealRoot {
public:
    BillingController *billing = nullptr;
    AppWindow frame;

    // The controllers as main registers them, then the frame, waiting until the home route is shown.
    bool start(QSize size, const QDateTime &now)
    {
        billing = Registry::put(new BillingController([now] { return now; }));
        InvoicePreviewRoute::attach(billing);
        Registry::put(new AuthService(nullptr));
        auto *sidebar = Registry::put(new SidebarController(nullptr));
        sidebar->setLogoutStep([]() -> QCoro::Task<> { co_return; });
        await(billing->initialLoad().wait());
        if (!frame.open(size))
            return false;
        return frame.waitForScreen(QStringLiteral("/home"), 8000) &&
               QTest::qWaitFor([this] { return frame.settled(); }, 5000);
    }

    void stop()
    {
        frame.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Registry::clear();
    }

    // Opens a screen of the navigation table as choosing its entry does.
    bool openScreen(const QString &screen)
    {
        Navigator::instance()->replaceScreen(Navigator::screenUrl(screen + QStringLiteral(".qml")), {}, screen);
        return frame.waitForScreen(screen) && QTest::qWaitFor([this] { return frame.settled(); }, 5000);
    }

    QQuickItem *top() const { return frame.top(); }
    QQuickItem *item(const QString &name) const { return frame.item(name); }
    template <typename T>
    T *object(const QString &name) const
    {
        return frame.rootItem() ? frame.view()->contentItem()->findChild<T *>(name) : nullptr;
    }
    static bool visible(QQuickItem *item) { return AppWindow::shown(item); }
    bool click(const QString &name) { return frame.click(name); }
    bool type(const QString &name, const QString &text) { return frame.type(name, text); }
    void shot(const QString &name) const { frame.shot(name); }
};
