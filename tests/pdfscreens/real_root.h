#pragma once

#include "controllers/billing_fixture.h"
#include "controllers/invoice_preview_route.h"

#include "controllers/sidebar_controller.h"
#include "services/auth_service.h"
#include "session/fakes.h"
#include "session/screen_support.h"
#include "services/session_hooks.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QQuickItem>
#include <QQuickStyle>

#include <functional>

// The real program's frame (qrc:/Tarvellon/views/Main.qml) with the controllers of the start-up order,
// opened at the splash, which then opens the workspace; screens are reached through the navigation.
class RealRoot {
public:
    BillingController *billing = nullptr;
    FrameWindow frame;

    // The controllers as main registers them, then the frame, waiting until the home route is shown.
    bool start(QSize size, const QDateTime &now)
    {
        billing = Registry::put(new BillingController([now] { return now; }));
        InvoicePreviewRoute::attach(billing);
        Registry::put(new AuthService(nullptr));
        auto *sidebar = Registry::put(new SidebarController(nullptr));
        sidebar->setLogoutStep([]() -> QCoro::Task<> { co_return; });
        Registry::put<BusinessProfileSyncScheduler>(new FakeProfileSync());
        await(billing->initialLoad().wait());
        frame.open(size);
        if (!QTest::qWaitForWindowExposed(frame.view.get()))
            return false;
        return QTest::qWaitFor([] { return Navigator::instance()->currentName() == QLatin1String("/home"); }, 8000);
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
        return QTest::qWaitFor([&] { return Navigator::instance()->currentName() == screen && top() &&
                                            frame.settled(); },
                               5000);
    }

    QQuickItem *top() const
    {
        auto *stack = frame.find<QQuickItem>(QStringLiteral("appStack"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    // The item of that name that is shown, popups included; else the first of that name.
    QQuickItem *item(const QString &name) const
    {
        QQuickItem *any = nullptr;
        QQuickItem *shown = find(frame.view->contentItem(), [&](QQuickItem *i) {
            if (i->objectName() != name)
                return false;
            if (!any)
                any = i;
            return visible(i);
        });
        return shown ? shown : any;
    }
    template <typename T>
    T *object(const QString &name) const
    {
        return frame.view->contentItem()->findChild<T *>(name);
    }

    static bool visible(QQuickItem *item)
    {
        for (QQuickItem *i = item; i; i = i->parentItem())
            if (!i->isVisible() || i->opacity() <= 0)
                return false;
        return item && item->width() > 0 && item->height() > 0;
    }

    bool click(const QString &name)
    {
        QQuickItem *i = item(name);
        if (!i || !visible(i) || !i->isEnabled()) {
            qWarning() << "cannot click" << name << (i ? "hidden or disabled" : "missing");
            return false;
        }
        QQuickTest::qWaitForPolish(frame.view.get());
        const QPointF centre = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(frame.view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTest::qWait(30);
        return true;
    }

    bool type(const QString &name, const QString &text)
    {
        QQuickItem *i = item(name);
        if (!i || !visible(i))
            return false;
        if (!click(name))
            return false;
        for (QChar c : text)
            QTest::keyClick(frame.view.get(), c.toLatin1());
        return true;
    }

    // TARVELLON_SCREENSHOT_DIR=/folder keeps a picture of the window under that name.
    void shot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("TARVELLON_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(300);
        frame.view->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

private:
    static QQuickItem *find(QQuickItem *under, const std::function<bool(QQuickItem *)> &wanted)
    {
        for (QQuickItem *child : under->childItems()) {
            if (wanted(child))
                return child;
            if (QQuickItem *found = find(child, wanted))
                return found;
        }
        return nullptr;
    }
};
