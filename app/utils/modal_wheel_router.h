#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QWheelEvent;

// Brings the mouse wheel to what lies under the pointer in the dialog on top. Qt Quick 6.4's overlay
// eats every wheel event aimed at the content of a modal popup (it only lets through one aimed at the
// popup's own item), so no dialog, sheet or drop-down list over a modal dialog could be scrolled with
// the mouse. The frame holds one; it watches its window's events ahead of the overlay.
class ModalWheelRouter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ModalWheelRouter(QQuickItem *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void watch(QQuickWindow *window);
    bool route(QWheelEvent *event);

    QPointer<QQuickWindow> _window;
};
