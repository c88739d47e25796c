#pragma once

#include "controllers/billing_fixture.h"
#include "controllers/sidebar_controller.h"
#include "controllers/splash_controller.h"
#include "l10n/language_service.h"
#include "services/auth_service.h"
#include "services/cloud/cloud_fixture.h"
#include "services/messaging/messaging_service.h"
#include "session/fakes.h"
#include "session/screen_support.h"
#include "views/navigator.h"

#include <QQuickStyle>

#include <functional>

// The real frame (Main.qml through the splash to "/home") over a shop in a fresh home, the fake of the
// online services with its wallet, a linked account and a registered MessagingService whose browser
// only keeps the addresses it was asked to open. For the wallet, send and deletion screens.
struct MessagingScreenFixture {
    static constexpr const char *kShotsVariable = "MESSAGING_SHOTS";

    CloudFixture cloud;
    FrameWindow frame;
    BillingController *billing = nullptr;
    MessagingService *messaging = nullptr;
    QList<QUrl> opened;
    bool browserFails = false;
    // Every toast shown, in order; each leaves at once so the next one shows.
    QList<ToastRecord> toasts;
    qint64 ashaId = 0;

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
        frame.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ToastQueue::instance()->clear();
        billing = nullptr;
        messaging = nullptr;
        cloud.tearDown();
    }

    // The frame, past the splash, at "/home".
    void open(QSize size = {1280, 800})
    {
        frame.open(size);
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("/home"));
        QTRY_VERIFY(frame.settled());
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

    QQuickItem *top() const
    {
        auto *stack = frame.find(QStringLiteral("appStack"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    static bool shown(const QQuickItem *item)
    {
        if (!item)
            return false;
        for (const QQuickItem *i = item; i; i = i->parentItem())
            if (!i->isVisible() || i->opacity() <= 0)
                return false;
        return item->width() > 0 && item->height() > 0;
    }

    static void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &wanted, QList<QQuickItem *> &out)
    {
        if (wanted(item))
            out << item;
        for (QQuickItem *child : item->childItems())
            collect(child, wanted, out);
    }

    // The shown item of that name on the screen or in a popup above it, else the first one.
    QQuickItem *find(const QString &name) const
    {
        if (!frame.view)
            return nullptr;
        QList<QQuickItem *> all;
        collect(frame.view->contentItem(), [&](QQuickItem *i) { return i->objectName() == name; }, all);
        for (QQuickItem *i : all)
            if (shown(i))
                return i;
        return all.value(0);
    }

    QString text(const QString &name) const
    {
        QQuickItem *i = find(name);
        return i ? i->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }

    // Every text drawn in the window.
    QStringList shownTexts() const
    {
        QList<QQuickItem *> all;
        collect(frame.view->contentItem(), [](QQuickItem *i) {
            return i->inherits("QQuickText") && shown(i) && !i->property("text").toString().isEmpty();
        }, all);
        QStringList out;
        for (QQuickItem *i : all)
            out << i->property("text").toString();
        return out;
    }

    bool click(const QString &name)
    {
        QQuickItem *item = nullptr;
        for (int i = 0; i < 500 && !(item && shown(item) && item->isEnabled()); ++i) {
            QTest::qWait(10);
            item = find(name);
        }
        if (!item || !shown(item) || !item->isEnabled())
            return false;
        scrollTo(item);
        frame.click(item);
        return true;
    }

    // Scrolls the item into the window the way a user would, through the view it sits in.
    void scrollTo(QQuickItem *item) const
    {
        // Where things are once the layout has settled.
        QQuickTest::qWaitForPolish(frame.view.get());
        for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            const QRectF inView = item->mapRectToItem(p, QRectF(0, 0, item->width(), item->height()));
            const qreal y = p->property("contentY").toReal();
            if (inView.bottom() > p->height())
                p->setProperty("contentY", y + inView.bottom() - p->height() + 16);
            else if (inView.top() < 0)
                p->setProperty("contentY", y + inView.top() - 16);
            QQuickTest::qWaitForPolish(frame.view.get());
            return;
        }
    }

    // Clears a text field and types into it as a user would.
    void typeInto(const QString &name, const QString &typed)
    {
        QQuickItem *field = find(name);
        QVERIFY2(field, qPrintable(name));
        field->forceActiveFocus();
        QTest::keyClick(frame.view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(frame.view.get(), Qt::Key_Backspace);
        for (QChar c : typed)
            QTest::keyClick(frame.view.get(), c.toLatin1());
    }

    // With MESSAGING_SHOTS set, keeps a picture of the window there.
    void shot(const QString &name) const
    {
        if (const QString dir = qEnvironmentVariable(kShotsVariable); !dir.isEmpty()) {
            QVERIFY(QQuickTest::qWaitForPolish(frame.view.get()));
            frame.view->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }
};
