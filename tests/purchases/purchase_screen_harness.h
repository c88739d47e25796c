#pragma once

#include "controllers/purchase_fixture.h"
#include "support/app_window.h"

#include "controllers/sidebar_controller.h"
#include "services/auth_service.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QQuickStyle>

// The application's frame at "/home", with the controllers registered as the start-up order does, on
// the year-end clock, and the purchasing screens reached from the sidebar (wide) or the drawer (mobile)
// as a user reaches them.
class PurchaseScreenHarness {
public:
    AppWindow w;
    BillingController *billing = nullptr;
    PurchaseController *purchase = nullptr;

    bool start(QSize size)
    {
        const auto clock = [] { return BillingFixture::at(2026, 3, 31, 10); };
        billing = Registry::put(new BillingController(clock));
        purchase = Registry::put(new PurchaseController(clock, billing));
        Registry::put(new AuthService(nullptr));
        Registry::put(new SidebarController(nullptr));
        await(billing->initialLoad().wait());
        await(purchase->initialLoad().wait());
        return w.openScreen(QStringLiteral("/home"), size) && w.waitForScreen(QStringLiteral("/home"));
    }

    void stop()
    {
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Registry::clear();
        billing = nullptr;
        purchase = nullptr;
    }

    // A screen of the Purchases group ("purchase_orders", "purchase_invoices"): wide, the group's tile
    // opens its first screen and that screen's sidebar the entry; mobile, the same through the drawer.
    bool openPurchases(const QString &key, const QString &screen, bool mobile)
    {
        if (mobile) {
            if (!w.click(QStringLiteral("HomeView.menu")) || !w.click(QStringLiteral("sidebar.group.purchases")) ||
                !w.waitForScreen(QStringLiteral("SupplierView")) || !w.click(QStringLiteral("SupplierView.menu")))
                return false;
        } else if (!w.click(QStringLiteral("sidebar.group.purchases")) || !w.waitForScreen(QStringLiteral("SupplierView"))) {
            return false;
        }
        return w.click(QStringLiteral("sidebar.item.") + key) && w.waitForScreen(screen);
    }

    // A screen that a sidebar group opens first ("items", "purchases", "expenses"): its tile wide, the
    // same through the drawer below 600.
    bool openGroup(int width, const QString &group, const QString &screen)
    {
        const bool mobile = width < 600;
        if (!start({width, mobile ? 844 : 800}))
            return false;
        if (mobile && !w.click(QStringLiteral("HomeView.menu")))
            return false;
        return w.click(QStringLiteral("sidebar.group.") + group) && w.waitForScreen(screen);
    }

    // How many items stand named prefix0, prefix1, … without a gap.
    int rows(const QString &prefix) const
    {
        int n = 0;
        while (w.item(prefix + QString::number(n)))
            ++n;
        return n;
    }

    // The toasts of a write started without waiting, once it has shown any.
    static QStringList toastsOnceShown(BillingFixture::Toasts &t)
    {
        QStringList got;
        QTest::qWaitFor([&] {
            got << t.take();
            return !got.isEmpty();
        }, 5000);
        return got;
    }

    // Closed and gone from the window, whichever screen's dialog of that name it was.
    bool waitClosed(const QString &name) const
    {
        return QTest::qWaitFor(
            [&] {
                const QList<QObject *> all = w.view()->contentItem()->findChildren<QObject *>(name);
                return std::none_of(all.begin(), all.end(), [](QObject *o) { return o->property("visible").toBool(); });
            },
            3000);
    }
};
