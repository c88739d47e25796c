#pragma once

#include "controllers/purchase_fixture.h"
#include "session/screen_support.h"

#include "controllers/sidebar_controller.h"
#include "controllers/splash_controller.h"
#include "services/auth_service.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QQuickItem>

#include <algorithm>
#include <functional>

// The real program's frame (Main.qml) with the controllers registered as the start-up order does, on
// the year-end clock; drives it as a user does: clicks at the centre of visible items, keys into the
// focused field.
class PurchaseScreenHarness {
public:
    FrameWindow frame;
    BillingController *billing = nullptr;
    PurchaseController *purchase = nullptr;

    // Registers the controllers, shows the frame at that size and waits for the workspace's "/home".
    bool start(QSize size)
    {
        SplashController::setTimings({std::chrono::milliseconds(0), std::chrono::milliseconds(3000)});
        const auto clock = [] { return BillingFixture::at(2026, 3, 31, 10); };
        billing = Registry::put(new BillingController(clock));
        purchase = Registry::put(new PurchaseController(clock, billing));
        Registry::put(new AuthService(nullptr));
        Registry::put(new SidebarController(nullptr));
        await(billing->initialLoad().wait());
        await(purchase->initialLoad().wait());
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
        billing = nullptr;
        purchase = nullptr;
    }

    // The visible item of that name, popups included; else the first of that name.
    QQuickItem *item(const QString &name) const
    {
        QQuickItem *root = frame.view->contentItem();
        QQuickItem *shown = findItem(root, [&](QQuickItem *i) { return i->objectName() == name && shownOnScreen(i); });
        return shown ? shown : findItem(root, [&](QQuickItem *i) { return i->objectName() == name; });
    }

    bool visible(const QString &name) const
    {
        QQuickItem *i = item(name);
        return i && shownOnScreen(i);
    }

    QString text(const QString &name) const
    {
        QQuickItem *i = item(name);
        return i ? i->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    bool click(const QString &name)
    {
        if (!QTest::qWaitFor([&] { return visible(name); }, 2000)) {
            qWarning() << "cannot click" << name << (item(name) ? "hidden" : "missing");
            return false;
        }
        QQuickItem *i = item(name);
        scrollIntoView(i);
        if (!i->isEnabled()) {
            qWarning() << "cannot click" << name << "disabled";
            return false;
        }
        QQuickTest::qWaitForPolish(frame.view.get());
        // A sheet slides in: wait until the target is in the window and has come to rest.
        const auto centreOf = [&] { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)); };
        const QRectF window(QPointF(0, 0), QSizeF(frame.view->size()));
        QPointF last(-1, -1);
        const bool resting = QTest::qWaitFor(
            [&] {
                const QPointF now = centreOf();
                const bool still = now == last && window.contains(now);
                last = now;
                if (!still)
                    QTest::qWait(30);
                return still;
            },
            3000);
        if (!resting) {
            qWarning() << "cannot click" << name << "outside the window or moving";
            return false;
        }
        const QPoint centre = centreOf().toPoint();
        // The pointer gets there first, as a hand moves it.
        QTest::mouseMove(frame.view.get(), centre);
        QTest::mouseClick(frame.view.get(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(30);
        return true;
    }

    // Into a text field (an AppTextField by its name, or its input), replacing what it holds.
    bool type(const QString &field, const QString &value)
    {
        const QString input = item(field + QStringLiteral(".input")) ? field + QStringLiteral(".input") : field;
        if (!click(input))
            return false;
        QTest::keyClick(frame.view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(frame.view.get(), Qt::Key_Backspace);
        keys(value);
        return true;
    }

    void keys(const QString &value)
    {
        for (const QChar ch : value)
            QTest::keyClick(frame.view.get(), ch.toLatin1());
    }

    // Dialogs are popups, objects rather than items; screens below the top one keep theirs.
    QList<QObject *> popups(const QString &name) const
    {
        return frame.view->contentItem()->findChildren<QObject *>(name);
    }
    bool opened(const QString &name) const
    {
        const QList<QObject *> all = popups(name);
        return std::any_of(all.begin(), all.end(), [](QObject *o) { return o->property("opened").toBool(); });
    }
    bool waitOpened(const QString &name) const
    {
        return QTest::qWaitFor([&] { return opened(name); }, 3000);
    }
    // Closed and gone from the window, its closing transition over.
    bool waitClosed(const QString &name) const
    {
        return QTest::qWaitFor(
            [&] {
                const QList<QObject *> all = popups(name);
                return std::none_of(all.begin(), all.end(), [](QObject *o) { return o->property("visible").toBool(); });
            },
            3000);
    }

    // The screen on top of the frame's stack.
    QQuickItem *top() const
    {
        auto *stack = frame.find<QQuickItem>(QStringLiteral("appStack"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    bool waitScreen(const QString &name) const
    {
        return QTest::qWaitFor([&] { return Navigator::instance()->currentName() == name && frame.settled(); }, 5000);
    }

    // With PURCHASE_SHOTS set, keeps a picture of the window there.
    void shot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("PURCHASE_SHOTS");
        if (!dir.isEmpty())
            frame.view->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    static QQuickItem *findItem(QQuickItem *under, const std::function<bool(QQuickItem *)> &wanted)
    {
        for (QQuickItem *child : under->childItems()) {
            if (wanted(child))
                return child;
            if (QQuickItem *found = findItem(child, wanted))
                return found;
        }
        return nullptr;
    }

    static bool shownOnScreen(QQuickItem *item)
    {
        for (QQuickItem *i = item; i; i = i->parentItem()) {
            if (!i->isVisible() || i->opacity() <= 0)
                return false;
        }
        return item && item->width() > 0;
    }

    // Scrolls every flickable around the item so that it is in view, as a user would.
    static void scrollIntoView(QQuickItem *i)
    {
        for (QQuickItem *p = i->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable") || p->inherits("QQuickListView"))
                continue;
            const qreal top = i->mapToItem(p, QPointF(0, 0)).y();
            const qreal contentY = p->property("contentY").toReal();
            if (top < 0 || top + i->height() > p->height()) {
                const qreal wanted = contentY + top - (p->height() - i->height()) / 2;
                const qreal most = p->property("contentHeight").toReal() - p->height();
                p->setProperty("contentY", std::clamp(wanted, 0.0, std::max(0.0, most)));
            }
        }
    }
};
