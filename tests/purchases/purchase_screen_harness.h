#pragma once

#include "controllers/purchase_fixture.h"
#include "support/app_window.h"

#include "controllers/sidebar_controller.h"
#include "services/auth_service.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QQuickStyle>

// The catalogue, stock and purchasing screen tests' fixture: each test's own home and database
// (begin/end), the application's frame at "/home" with the controllers registered as the start-up
// order does, on the year-end clock, and the screens reached from the sidebar (wide) or the drawer
// (mobile) as a user reaches them.
class PurchaseScreenHarness {
public:
    AppWindow w;
    BillingController *billing = nullptr;
    PurchaseController *purchase = nullptr;
    std::unique_ptr<TestEnv> env;

    // Once per test process: the Material style, and toasts that show without sliding in.
    static void initProcess()
    {
        initTestProcess();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        ToastQueue::instance()->setSlideDuration(std::chrono::milliseconds(0));
    }

    // Before each test seeds its shop: a fresh home and database.
    void begin()
    {
        env = std::make_unique<TestEnv>();
        await(BillingFixture::db().connect());
    }

    // After each test: the frame, the registered objects, the toasts and the home gone.
    void end()
    {
        stop();
        ToastQueue::instance()->clear();
        env.reset();
    }

    // The two widths each screen is driven at, as a data table's "width" column.
    static void widths()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280") << 1280;
        QTest::newRow("390") << 390;
    }
    static bool mobile(int width) { return width < 600; }
    static QSize windowSize(int width) { return {width, mobile(width) ? 844 : 800}; }
    // What a menu's entries are named before their value: the pop-up's entries on wide windows, the
    // sheet's rows on mobile.
    static QString menuEntry(int width)
    {
        return mobile(width) ? QStringLiteral("appMenuSheet.row.") : QStringLiteral("appMenuPopup.entry.");
    }

    bool start(QSize size)
    {
        std::tie(billing, purchase) = PurchaseFixture::registerControllers();
        Registry::put(new AuthService(nullptr));
        Registry::put(new SidebarController(nullptr));
        return w.openScreen(QStringLiteral("/home"), size) && w.waitForScreen(QStringLiteral("/home"));
    }
    bool start(int width) { return start(windowSize(width)); }

    void stop()
    {
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Registry::clear();
        billing = nullptr;
        purchase = nullptr;
    }

    // A screen that a sidebar group opens first ("items", "purchases", "expenses"): its tile wide, the
    // same through the drawer below 600.
    bool openGroup(int width, const QString &group, const QString &screen)
    {
        if (!start(width))
            return false;
        if (mobile(width) && !w.click(QStringLiteral("HomeView.menu")))
            return false;
        return w.click(QStringLiteral("sidebar.group.") + group) && w.waitForScreen(screen);
    }

    // A screen of the Purchases group ("purchase_orders", "purchase_invoices"): the group opens its first
    // screen, whose sidebar (its drawer on mobile) has the entry.
    bool openPurchases(int width, const QString &key, const QString &screen)
    {
        if (!openGroup(width, QStringLiteral("purchases"), QStringLiteral("SupplierView")))
            return false;
        if (mobile(width) && !w.click(QStringLiteral("SupplierView.menu")))
            return false;
        return w.click(QStringLiteral("sidebar.item.") + key) && w.waitForScreen(screen);
    }

    // How many items stand named prefix0, prefix1, … without a gap.
    int rows(const QString &prefix) const
    {
        int n = 0;
        while (w.item(prefix + QString::number(n)))
            ++n;
        return n;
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
