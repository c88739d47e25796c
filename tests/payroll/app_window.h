#pragma once

#include <QPoint>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

// The application's own root (qrc:/Tarvellon/views/Main.qml) in a window of its own, with its stack,
// routes, navigator and toast host, driven as a user would: clicks at the middle of what shows, typing
// into the focused field, the mouse wheel. Screen tests open their screen through it:
//
//     AppWindow w;
//     QVERIFY(w.openScreen("NewInvoiceView", {1280, 860}));   // the frame, starting at that screen
//     QVERIFY(w.click("newInvoice.customerLine.button"));
//     QVERIFY(w.waitOpened("newInvoice.customerSearch"));
//
// open() starts at the initial route ("/splash") as the program does. Names are objectNames; the one
// found is the shown one on the screen on top or in the overlay (dialogs, menus, toasts), else any.
// With TARVELLON_SCREENSHOT_DIR set, shot(name) keeps <name>.png there.
class AppWindow {
public:
    AppWindow() = default;
    ~AppWindow() { close(); }
    AppWindow(const AppWindow &) = delete;
    AppWindow &operator=(const AppWindow &) = delete;

    // The frame as start-up builds it, at its initial route.
    bool open(QSize size, bool show = true);
    // The frame with a screen under views/ (file name without ".qml") or a named route ("/home") as its
    // first screen instead of the splash; the navigator reports it under `name` (the file name by default).
    bool openScreen(const QString &screen, QSize size, const QVariantMap &properties = {}, const QString &name = {});
    void close();

    QQuickView *view() const { return _view.get(); }
    QQuickItem *rootItem() const { return _view ? _view->rootObject() : nullptr; }
    // The screen on top of the frame's stack.
    QQuickItem *top() const;
    // No page transition under way (a transition swallows clicks).
    bool settled() const;
    bool waitForScreen(const QString &navigatorName, int timeoutMs = 5000) const;

    QQuickItem *item(const QString &name) const;
    QList<QQuickItem *> items(const std::function<bool(QQuickItem *)> &wanted) const;
    // A dialog or menu: popups are objects, not items of the window.
    QObject *object(const QString &name) const;
    template <typename T = QQuickItem>
    T *find(const QString &name) const
    {
        QObject *o = item(name);
        if (!o)
            o = object(name);
        return qobject_cast<T *>(o);
    }

    bool opened(const QString &popup) const;
    bool waitOpened(const QString &popup, int timeoutMs = 5000) const;
    bool waitGone(const QString &popup, int timeoutMs = 5000) const;

    // Visible, not faded out, of some size, all the way up.
    static bool shown(const QQuickItem *item);
    // The item's opacity times that of every parent.
    static qreal effectiveOpacity(const QQuickItem *item);
    bool shown(const QString &name) const { return shown(item(name)); }
    bool enabled(const QString &name) const;
    QString text(const QString &name) const;
    // The item's rectangle in the window.
    static QRectF sceneRect(const QQuickItem *item);
    // Wholly inside the window, and inside every clipping parent (scrolled into view).
    bool fullyVisible(const QQuickItem *item) const;

    // Scrolls every flickable around the item until it shows, waits for it to come to rest, clicks its
    // middle (a disabled control then ignores it, as for a user); false when it is missing or hidden.
    bool click(const QString &name);
    bool click(QQuickItem *item);
    bool clickAt(QPointF scenePoint);
    void scrollIntoView(QQuickItem *item);

    // Characters one by one into whatever has the focus.
    void keyClicks(const QString &text);
    // Replaces what the focused field holds.
    void typeInFocus(const QString &text);
    // Clicks the field (an AppTextField's ".input" when there is one), then types over what it holds.
    bool type(const QString &field, const QString &text);
    // The same into an item already found (a field of the wizard, say).
    bool type(QQuickItem *field, const QString &text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Turns the mouse wheel over the middle of the item; positive steps scroll the content up (towards its end).
    void wheel(QQuickItem *over, int steps);

    void resize(QSize size);
    void shot(const QString &name) const;

private:
    bool load(QSize size, const QVariantMap &initial, bool show);

    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickView> _view;
};
