#pragma once

#include "controllers/billing_fixture.h"
#include "controllers/sidebar_controller.h"
#include "controllers/splash_controller.h"
#include "l10n/language_service.h"
#include "services/auth_service.h"
#include "services/cloud/cloud_fixture.h"
#include "services/messaging/messaging_service.h"
#include "session/fakes.h"
#include "support/app_window.h"
#include "views/navigator.h"

#include <QQuickStyle>

#include <functional>

// The real frame (Main.qml through the splash to "/home", on the shared AppWindow) over a shop in a
// fresh home, the fake of the online services with its wallet, a linked account and a registered
// MessagingService whose browser only keeps the addresses it was asked to open. For the wallet, send
// and deletion screens.
struct MessagingScreenFixture {
    CloudFixture cloud;
    AppWindow window;
    BillingController *billing = nullptr;
    MessagingService *messaging = nullptr;
    QList<QUrl> opened;
    bool browserFails = false;
    // Every toast shown, in order; each leaves at once so the next one shows.
    QList<ToastRecord> toasts;
    qint64 ashaId = 0;
    // The messaging service's clock when set (the time a status is fetched); the real one otherwise.
    std::function<QDateTime()> clock;

    // Once per test program, from initTestCase.
    void initProcess(QObject *context)
    {
        initTestProcess();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QObject::connect(ToastQueue::instance(), &ToastQueue::toastShown, context, [this](const ToastRecord &t) {
            toasts << t;
            QMetaObject::invokeMethod(ToastQueue::instance(), [] { ToastQueue::instance()->dismiss(); }, Qt::QueuedConnection);
        });
    }

    QString lastToast() const { return toasts.isEmpty() ? QString() : toasts.last().title + " | " + toasts.last().message; }

    void setUp(bool linked = true)
    {
        using namespace std::chrono_literals;
        cloud.setUp(QDateTime(QDate(2026, 3, 7), QTime(10, 5)));
        if (linked)
            cloud.link();
        opened.clear();
        toasts.clear();
        browserFails = false;
        await(DatabaseService::instance().connect());
        BillingFixture::addProfile(QStringLiteral("Sharma Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        ashaId = BillingFixture::exec(QStringLiteral("INSERT INTO customers (name, phone, state_code) VALUES "
                                                     "('Asha Stores', '9876543210', '27')"));
        LanguageService::setSystemLocaleOverride(QStringLiteral("en_IN"));
        await(LanguageService::instance()->init());
        await(LanguageService::instance()->setLanguage(AppLanguage::english));
        Registry::put(new AuthService(nullptr));
        Registry::put<BusinessProfileSyncScheduler>(new FakeProfileSync());
        billing = Registry::put(new BillingController(BillingController::Clock{}));
        Registry::put(new SidebarController(nullptr));
        SplashController::setTimings({0ms, 3000ms});
        MessagingService::Options options;
        options.sleep = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
        options.openBrowser = [this](QUrl url) -> QCoro::Task<bool> {
            opened << url;
            co_return !browserFails;
        };
        if (clock)
            options.clock = clock;
        messaging = Registry::put(new MessagingService(options));
        MessagingService::registerHooks(messaging);
        await(messaging->init());
        if (linked)
            QTRY_VERIFY(messaging->hasStatus());
        ToastQueue::instance()->clear();
        ToastQueue::instance()->setSlideDuration(std::chrono::milliseconds(0));
    }

    void tearDown()
    {
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ToastQueue::instance()->clear();
        billing = nullptr;
        messaging = nullptr;
        cloud.tearDown();
    }

    // The frame, past the splash, at "/home".
    void open(QSize size = {1280, 800})
    {
        QVERIFY(window.open(size));
        QVERIFY(window.waitForScreen(QStringLiteral("/home")));
        QTRY_VERIFY(window.settled());
    }

    // A saved invoice of Asha's, overdue, as the billing list holds it.
    Invoice addInvoice(const QString &number = QStringLiteral("INV/2026/0001"), double total = 1180)
    {
        BillingFixture::Doc d;
        d.number = number;
        d.date = QStringLiteral("2026-02-01");
        d.due = QStringLiteral("2026-03-01");
        d.total = total;
        d.customerId = ashaId;
        d.status = QStringLiteral("ISSUED");
        const qint64 id = BillingFixture::addDoc(d);
        await(billing->refreshData());
        return billing->invoices().at(billing->invoiceModel()->rowOfId(id));
    }

    QQuickItem *find(const QString &name) const { return window.item(name); }
    QString text(const QString &name) const { return window.text(name); }
    static bool shown(const QQuickItem *item) { return AppWindow::shown(item); }

    // Waits for the control to show and be enabled, then clicks it as a user would.
    bool click(const QString &name)
    {
        const bool ready = QTest::qWaitFor([&] {
            QQuickItem *i = window.item(name);
            return i && AppWindow::shown(i) && i->isEnabled();
        });
        return ready && window.click(name);
    }

    void typeInto(const QString &name, const QString &typed) { QVERIFY2(window.type(name, typed), qPrintable(name)); }
    void shot(const QString &name) const { window.shot(name); }
};
