#include "modal_wheel_router.h"

#include <QQuickWindow>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Children from the top of the drawing down.
QList<QQuickItem *> topFirst(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    std::reverse(children.begin(), children.end());
    return children;
}

// The innermost shown item under the scene point, inside `under`.
QQuickItem *itemAt(QQuickItem *under, QPointF scenePoint)
{
    const bool inside = under->contains(under->mapFromScene(scenePoint));
    if (under->clip() && !inside)
        return nullptr;
    for (QQuickItem *child : topFirst(under)) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (QQuickItem *hit = itemAt(child, scenePoint))
            return hit;
    }
    return inside ? under : nullptr;
}

bool canScroll(const QQuickItem *flickable, const QWheelEvent *event)
{
    if (!flickable->property("interactive").toBool())
        return false;
    const qreal dy = event->pixelDelta().y() != 0 ? event->pixelDelta().y() : event->angleDelta().y();
    if (dy == 0)
        return false;
    const qreal y = flickable->property("contentY").toReal();
    const qreal top = flickable->property("originY").toReal();
    const qreal bottom = top + flickable->property("contentHeight").toReal() - flickable->height();
    return dy > 0 ? y > top + 0.5 : y < bottom - 0.5;
}

} // namespace

ModalWheelRouter::ModalWheelRouter(QQuickItem *parent) : QQuickItem(parent) {}

void ModalWheelRouter::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        watch(data.window);
}

void ModalWheelRouter::watch(QQuickWindow *window)
{
    if (_window)
        _window->removeEventFilter(this);
    _window = window;
    if (!window)
        return;
    // The overlay installs its own filter when it is first asked for; a filter installed later runs
    // first, so ours goes in once the frame has settled into the window.
    QTimer::singleShot(0, this, [this, window] {
        if (_window == window)
            window->installEventFilter(this);
    });
}

bool ModalWheelRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _window && event->type() == QEvent::Wheel)
        return route(static_cast<QWheelEvent *>(event));
    return QQuickItem::eventFilter(watched, event);
}

bool ModalWheelRouter::route(QWheelEvent *event)
{
    QQuickItem *overlay = nullptr;
    for (QQuickItem *child : _window->contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay") && child->isVisible())
            overlay = child;
    }
    if (!overlay)
        return false;
    const QPointF point = event->scenePosition();

    // The popups from the top down: the first one under the pointer gets the wheel, unless a modal one
    // lies above it.
    for (QQuickItem *popupItem : topFirst(overlay)) {
        QObject *popup = popupItem->parent();
        if (!popupItem->inherits("QQuickPopupItem") || !popupItem->isVisible() || !popup)
            continue;
        if (!popupItem->contains(popupItem->mapFromScene(point))) {
            if (popup->property("modal").toBool())
                return false;
            continue;
        }
        for (QQuickItem *i = itemAt(popupItem, point); i && i != overlay; i = i->parentItem()) {
            if (!i->inherits("QQuickFlickable") || !canScroll(i, event))
                continue;
            QWheelEvent local(i->mapFromScene(point), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                              event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                              event->source(), event->pointingDevice());
            local.setTimestamp(event->timestamp());
            QCoreApplication::sendEvent(i, &local);
            return true;
        }
        // Nothing to scroll there: the popup keeps the wheel from what lies below it.
        return true;
    }
    return false;
}
