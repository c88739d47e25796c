/*
 * Hosts Main.qml in a window and lets tests find, wait for and operate its items as a user would.
 * Both open and openScreen build the engine and view through load. The finders then search that
 * view and prefer what is on show on the top screen, while clicking waits for page transitions,
 * scrolls the target into view and lets it come to rest. Input methods need a view that has been
 * opened.
 */
#include "app_window.h"

#include "views/navigator.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

// Depth first, with a parent listed before its children, so the first match for a name is the
// outermost on its branch.
void collect(QQuickItem *from, const std::function<bool(QQuickItem *)> &wanted, QList<QQuickItem *> &out)
{
    if (wanted(from))
        out << from;
    const auto children = from->childItems();
    for (QQuickItem *c : children)
        collect(c, wanted, out);
}

// An item counts as being under itself, so the top screen's own root passes too.
bool under(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

} // namespace

bool AppWindow::open(QSize size, bool show) { return load(size, {}, show); }

// A leading slash marks a route; other names are screen files, so "AccountSetupView" loads
// AccountSetupView.qml. Without a name of its own, the page is known to the navigator by the
// screen argument.
bool AppWindow::openScreen(const QString &screen, QSize size, const QVariantMap &properties, const QString &name)
{
    const QUrl url = screen.startsWith(QLatin1Char('/')) ? Navigator::routeUrl(screen)
                                                         : Navigator::screenUrl(screen + QStringLiteral(".qml"));
    return load(size,
                {{QStringLiteral("startUrl"), url},
                 {QStringLiteral("startName"), name.isEmpty() ? screen : name},
                 {QStringLiteral("startProperties"), properties}},
                true);
}

// Returns false when the QML fails to load, after printing its errors, or when the window is not
// exposed and settled in time. With show false it returns before those waits, and the caller shows
// the view.
bool AppWindow::load(QSize size, const QVariantMap &initial, bool show)
{
    close();
    _engine = std::make_unique<QQmlEngine>();
    _engine->addImportPath(QStringLiteral("qrc:/"));
    _view = std::make_unique<QQuickView>(_engine.get(), nullptr);
    _view->setResizeMode(QQuickView::SizeRootObjectToView);
    _view->resize(size);
    // Initial properties take effect only if they are set before the source is loaded.
    if (!initial.isEmpty())
        _view->setInitialProperties(initial);
    _view->setSource(QUrl(QStringLiteral("qrc:/Tarvellon/views/Main.qml")));
    if (_view->status() != QQuickView::Ready || !_view->rootObject()) {
        for (const QQmlError &e : _view->errors())
            qWarning().noquote() << e.toString();
        return false;
    }
    if (!show)
        return true;
    _view->show();
    return QTest::qWaitForWindowExposed(_view.get()) && QTest::qWaitFor([this] { return settled(); });
}

// The view uses the engine, so it has to be destroyed first.
void AppWindow::close()
{
    _view.reset();
    _engine.reset();
    // What the screens left for later deletion goes now, before the next test registers anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickItem *AppWindow::top() const
{
    auto *stack = rootItem() ? rootItem()->findChild<QObject *>(QStringLiteral("appStack")) : nullptr;
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

// A missing stack counts as not settled, so waits keep polling while the frame is still being
// built.
bool AppWindow::settled() const
{
    auto *stack = rootItem() ? rootItem()->findChild<QObject *>(QStringLiteral("appStack")) : nullptr;
    return stack && !stack->property("busy").toBool();
}

// The name alone is not enough: it can already match while the page transition still runs and
// swallows clicks.
bool AppWindow::waitForScreen(const QString &navigatorName, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return Navigator::instance()->currentName() == navigatorName && settled(); },
                           timeoutMs);
}

// Starts at the window's content item, not at the root object, so popups in the overlay are found
// too.
QList<QQuickItem *> AppWindow::items(const std::function<bool(QQuickItem *)> &wanted) const
{
    QList<QQuickItem *> out;
    if (_view)
        collect(_view->contentItem(), wanted, out);
    return out;
}

// When no match is on show, the first hidden one is returned, so a test can still inspect it. The
// result is null only if the name is not found at all.
QQuickItem *AppWindow::item(const QString &name) const
{
    const QList<QQuickItem *> all = items([&name](QQuickItem *i) { return i->objectName() == name; });
    auto *stack = rootItem() ? rootItem()->findChild<QQuickItem *>(QStringLiteral("appStack")) : nullptr;
    QQuickItem *onTop = top();
    // Popups sit in the overlay, outside the stack; of the screens only the one on top counts.
    for (QQuickItem *i : all) {
        if (shown(i) && (!stack || !under(i, stack) || (onTop && under(i, onTop))))
            return i;
    }
    return all.value(0);
}

QObject *AppWindow::object(const QString &name) const
{
    if (!_view)
        return nullptr;
    // Screens below the top one keep their own dialogs of the same name: the one on show wins.
    QList<QObject *> all = _view->rootObject()->findChildren<QObject *>(name);
    // Adds objects that hang from the window's content item and not from the root object, without
    // listing any twice.
    for (QObject *o : _view->contentItem()->findChildren<QObject *>(name)) {
        if (!all.contains(o))
            all << o;
    }
    // A popup in transition is visible but not yet, or no longer, opened, so a fully open one wins
    // over one that is closing.
    for (const char *state : {"opened", "visible"}) {
        for (QObject *o : all) {
            if (o->property(state).toBool())
                return o;
        }
    }
    return all.isEmpty() ? nullptr : all.first();
}

bool AppWindow::opened(const QString &popup) const
{
    QObject *o = object(popup);
    return o && o->property("opened").toBool();
}

bool AppWindow::waitOpened(const QString &popup, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return opened(popup); }, timeoutMs);
}

// Watches visible, because opened already turns false when the closing transition starts.
bool AppWindow::waitGone(const QString &popup, int timeoutMs) const
{
    return QTest::qWaitFor([&] {
        QObject *o = object(popup);
        return !o || !o->property("visible").toBool();
    }, timeoutMs);
}

// Multiplies along the parents: an item at 0.5 inside a parent at 0.5 gives 0.25.
qreal AppWindow::effectiveOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (const QQuickItem *i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    return opacity;
}

// Opacity is tested level by level, not as a product. A null item skips the loop and is reported
// as not shown.
bool AppWindow::shown(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.01)
            return false;
    }
    return item && item->width() > 0 && item->height() > 0;
}

bool AppWindow::enabled(const QString &name) const
{
    QQuickItem *i = item(name);
    return i && i->isEnabled();
}

// A missing item yields a marker with its name, so a failed comparison says what was not found.
QString AppWindow::text(const QString &name) const
{
    QQuickItem *i = item(name);
    return i ? i->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}

QRectF AppWindow::sceneRect(const QQuickItem *item)
{
    if (!item)
        return {};
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The window has to contain the item exactly, while clipping ancestors get half a pixel of
// tolerance for fractional layouts.
bool AppWindow::fullyVisible(const QQuickItem *item) const
{
    if (!shown(item))
        return false;
    const QRectF r = sceneRect(item);
    if (!QRectF(0, 0, _view->width(), _view->height()).contains(r))
        return false;
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->clip() && !sceneRect(p).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
            return false;
    }
    return true;
}

// Works from the innermost flickable outwards, so an outer one measures the item where the inner
// one has put it.
void AppWindow::scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        // A list view is a flickable too, so it has to be excluded by name.
        if (!p->inherits("QQuickFlickable") || p->inherits("QQuickListView"))
            continue;
        auto *content = p->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        const QRectF r = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal y = p->property("contentY").toReal();
        if (r.top() < y || r.bottom() > y + p->height()) {
            // With a height of 400, content of 1000 and the item's centre at 900, the target 900 -
            // 200 = 700 is held to 600. The floor of zero keeps the range valid when the content
            // is shorter than the view.
            const qreal most = qMax(0.0, p->property("contentHeight").toReal() - p->height());
            p->setProperty("contentY", qBound(0.0, r.center().y() - p->height() / 2, most));
        }
        // A row of chips scrolls sideways.
        const qreal x = p->property("contentX").toReal();
        if (r.left() < x || r.right() > x + p->width()) {
            const qreal most = qMax(0.0, p->property("contentWidth").toReal() - p->width());
            p->setProperty("contentX", qBound(0.0, r.center().x() - p->width() / 2, most));
        }
    }
    QQuickTest::qWaitForPolish(_view.get());
}

bool AppWindow::click(const QString &name)
{
    QQuickItem *i = item(name);
    if (!i) {
        qWarning().noquote() << "cannot click" << name << "(missing)";
        return false;
    }
    if (!click(i)) {
        qWarning().noquote() << "cannot click" << name << "(hidden)";
        return false;
    }
    return true;
}

bool AppWindow::click(QQuickItem *i)
{
    if (!i || !QTest::qWaitFor([this] { return settled(); }))
        return false;
    scrollIntoView(i);
    // A user clicks what shows and has come to rest: wait out slides and fades that move it or fade it in.
    QRectF lastRect = sceneRect(i);
    qreal lastOpacity = effectiveOpacity(i);
    // The result is not checked: an item that is still moving after 3 s is clicked anyway,
    // provided that it is shown.
    QTest::qWaitFor([&] {
        QTest::qWait(40);
        // A layout that places the item late (one just made visible) moves it after the first scroll.
        scrollIntoView(i);
        const QRectF rect = sceneRect(i);
        const qreal opacity = effectiveOpacity(i);
        // At rest means the same place and opacity in two samples at least 40 ms apart.
        const bool still = shown(i) && rect == lastRect && qFuzzyCompare(opacity, lastOpacity);
        lastRect = rect;
        lastOpacity = opacity;
        return still;
    }, 3000);
    if (!shown(i))
        return false;
    return clickAt(i->mapToScene(QPointF(i->width() / 2, i->height() / 2)));
}

bool AppWindow::clickAt(QPointF scenePoint)
{
    // A polish between press and release would move the target.
    QQuickTest::qWaitForPolish(_view.get());
    QTest::mouseClick(_view.get(), Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
    QTest::qWait(20);
    return true;
}

void AppWindow::keyClicks(const QString &text)
{
    // QTest::keyClicks takes widgets only: the same, key by key, for the window.
    for (const QChar ch : text)
        QTest::keyClick(_view.get(), ch.toLatin1());
}

// Selects and deletes first, so the text replaces what the field held.
void AppWindow::typeInFocus(const QString &text)
{
    QTest::keyClick(_view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(_view.get(), Qt::Key_Backspace);
    keyClicks(text);
}

// Composite fields expose their editor under the suffix ".input"; a plain field is used directly.
bool AppWindow::type(const QString &field, const QString &text)
{
    QQuickItem *input = item(field + QStringLiteral(".input"));
    return type(input ? input : item(field), text);
}

bool AppWindow::type(QQuickItem *field, const QString &text)
{
    if (!field || !click(field))
        return false;
    // Keys go to whatever has focus, so typing earlier could land in another field.
    if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 2000)) {
        qWarning().noquote() << "no focus in" << field->objectName();
        return false;
    }
    typeInFocus(text);
    return true;
}

void AppWindow::key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(_view.get(), key, modifiers); }

// The sign gives the direction and the size the number of notches: 3 sends three events of -120,
// towards the end.
void AppWindow::wheel(QQuickItem *over, int steps)
{
    const QPointF local(over->width() / 2, over->height() / 2);
    const QPointF scene = over->mapToScene(local);
    const QPoint global = _view->mapToGlobal(scene.toPoint());
    for (int i = 0; i < std::abs(steps); ++i) {
        // One notch of a wheel is 120; scrolling towards the end is a negative angle.
        QWheelEvent event(scene, global, QPoint(), QPoint(0, steps > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Flickables take their speed from the time between notches, as a real wheel gives it.
        static QElapsedTimer clock;
        // The clock is static, so timestamps keep rising across calls.
        if (!clock.isValid())
            clock.start();
        event.setTimestamp(ulong(clock.elapsed()) + 1000);
        QCoreApplication::sendEvent(_view.get(), &event);
        QTest::qWait(30);
    }
    QQuickTest::qWaitForPolish(_view.get());
}

void AppWindow::resize(QSize size)
{
    _view->resize(size);
    QQuickTest::qWaitForPolish(_view.get());
}

// Does nothing unless the environment names a folder, so ordinary runs skip the wait and the grab.
void AppWindow::shot(const QString &name) const
{
    const QString dir = qEnvironmentVariable("TARVELLON_SCREENSHOT_DIR");
    if (dir.isEmpty() || !_view)
        return;
    // Past the opening and closing transitions.
    QTest::qWait(300);
    _view->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
