/*
 * Answers questions about the running window over a local socket, one text line in and one line of
 * JSON out. startIfAsked() creates the probe only when an environment variable names the socket;
 * listen() then wires each connection to answer(), which picks a describe method by the request's
 * first word. For an item, collect() gathers the matches by object name, shown() filters them and
 * visiblePart() works out what clipping leaves.
 */
#include "screen_probe.h"

#include "views/navigator.h"

#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

QJsonObject rectJson(const QRectF &r)
{
    return {{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()},
            {QStringLiteral("w"), r.width()}, {QStringLiteral("h"), r.height()}};
}

// Shown to the user: visible, not faded out, and of some size.
bool shown(const QQuickItem *item)
{
    // opacity() is the item's own value, so a faded-out parent is noticed only by walking up the
    // chain.
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.01)
            return false;
    }
    return item->width() > 0 && item->height() > 0;
}

void collect(QQuickItem *from, const QString &name, QList<QQuickItem *> &out)
{
    // An item is added before its children, so the list is in tree order, which describeItem()
    // relies on to pick the last match.
    if (from->objectName() == name)
        out << from;
    const auto children = from->childItems();
    for (QQuickItem *c : children)
        collect(c, name, out);
}

// The part of the item the user can see: clipped by every clipping parent and by the window.
QRectF visiblePart(const QQuickItem *item, const QQuickWindow *window)
{
    QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        // Only clipping parents cut: a 100 wide item at the left edge of a 60 wide clipping parent
        // keeps 60.
        if (p->clip())
            r &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
    }
    return r & QRectF(0, 0, window->width(), window->height());
}

} // namespace

void ScreenProbe::startIfAsked(QQuickWindow *window)
{
    const QString name = qEnvironmentVariable(kEnvironment);
    if (name.isEmpty() || !window)
        return;
    // The window is the parent, so the probe is deleted with it.
    auto *probe = new ScreenProbe(window, window);
    if (!probe->listen(name)) {
        qWarning("Screen probe: cannot listen on %s", qPrintable(name));
        delete probe;
    }
}

ScreenProbe::ScreenProbe(QQuickWindow *window, QObject *parent) : QObject(parent), _window(window) {}

bool ScreenProbe::listen(const QString &name)
{
    _server = new QLocalServer(this);
    // Only this user may connect.
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    // On Unix a socket file left by a crashed run would make listen() fail.
    QLocalServer::removeServer(name);
    if (!_server->listen(name))
        return false;
    connect(_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = _server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // One readyRead may bring several requests or part of one; an unfinished line
                // stays buffered until its newline arrives.
                while (socket->canReadLine()) {
                    const QByteArray line = socket->readLine().trimmed();
                    // Compact JSON holds no line breaks, so the newline marks the end of the
                    // reply.
                    socket->write(QJsonDocument(answer(line)).toJson(QJsonDocument::Compact) + '\n');
                }
            });
        }
    });
    return true;
}

QJsonObject ScreenProbe::answer(const QByteArray &request) const
{
    if (!_window)
        return {{QStringLiteral("error"), QStringLiteral("no window")}};
    // Only the first blank splits: "item save button" gives the verb "item" and the argument "save
    // button".
    const int space = request.indexOf(' ');
    const QByteArray verb = space < 0 ? request : request.left(space);
    const QString argument = space < 0 ? QString() : QString::fromUtf8(request.mid(space + 1));
    if (verb == "item")
        return describeItem(argument);
    if (verb == "screen")
        return describeScreen();
    if (verb == "window")
        return describeWindow();
    return {{QStringLiteral("error"), QStringLiteral("unknown request")}};
}

QJsonObject ScreenProbe::describeItem(const QString &name) const
{
    QList<QQuickItem *> all;
    collect(_window->contentItem(), name, all);
    QQuickItem *item = nullptr;
    for (QQuickItem *i : all) {
        if (shown(i))
            item = i; // the last in tree order: the overlay's popups come after the screens
    }
    QJsonObject out{{QStringLiteral("name"), name}};
    if (!item) {
        // Dialogs and menus are objects, not items.
        QObject *object = nullptr;
        if (QObject *root = _window->contentItem())
            object = root->findChild<QObject *>(name);
        // An item that exists but is hidden counts as found, though not as shown.
        out[QStringLiteral("found")] = object != nullptr || !all.isEmpty();
        out[QStringLiteral("shown")] = false;
        if (object && object->metaObject()->indexOfProperty("opened") >= 0)
            out[QStringLiteral("opened")] = object->property("opened").toBool();
        return out;
    }
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // An item scrolled out of view still counts as shown; its visibleRect is then all zeros.
    const QRectF seen = visiblePart(item, _window);
    out[QStringLiteral("found")] = true;
    out[QStringLiteral("shown")] = true;
    out[QStringLiteral("enabled")] = item->isEnabled();
    out[QStringLiteral("rect")] = rectJson(scene);
    out[QStringLiteral("visibleRect")] = rectJson(seen.isEmpty() ? QRectF() : seen);
    out[QStringLiteral("focus")] = item->hasActiveFocus();
    // Only properties the item really has are reported, so a missing key differs from an empty or
    // false value.
    for (const char *property : {"text", "checked", "currentText", "opened"}) {
        if (item->metaObject()->indexOfProperty(property) >= 0)
            out[QString::fromLatin1(property)] = QJsonValue::fromVariant(item->property(property));
    }
    return out;
}

QJsonObject ScreenProbe::describeScreen() const
{
    Navigator *nav = Navigator::instance();
    bool busy = false;
    if (QObject *root = _window->contentItem()) {
        // With no such object, busy stays false.
        if (QObject *stack = root->findChild<QObject *>(QStringLiteral("appStack")))
            busy = stack->property("busy").toBool();
    }
    return {{QStringLiteral("name"), nav->currentName()},
            {QStringLiteral("depth"), nav->depth()},
            {QStringLiteral("busy"), busy}};
}

QJsonObject ScreenProbe::describeWindow() const
{
    return {{QStringLiteral("width"), _window->width()},
            {QStringLiteral("height"), _window->height()},
            {QStringLiteral("active"), _window->isActive()}};
}
