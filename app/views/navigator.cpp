/*
 * Turns navigation calls into signals for the connected frame to carry out, and keeps no stack of
 * its own. Named routes are first resolved to a QML file; direct screens arrive as URLs. The way
 * back is report(), which stores the name and depth behind the two properties.
 */
#include "navigator.h"

#include <QMetaMethod>

#include <QQmlEngine>

Navigator::Navigator(QObject *parent) : QObject(parent) {}

Navigator *Navigator::instance()
{
    static Navigator *nav = new Navigator();
    return nav;
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would own the object returned by create() and delete it with
    // itself, while C++ callers still use the same instance.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QUrl Navigator::screenUrl(const QString &fileName)
{
    return QUrl(QStringLiteral("qrc:/Tarvellon/views/") + fileName);
}

QUrl Navigator::routeUrl(const QString &name)
{
    if (name == QLatin1String("/splash"))
        return screenUrl(QStringLiteral("SplashView.qml"));
    if (name == QLatin1String("/home"))
        return screenUrl(QStringLiteral("HomeView.qml"));
    if (name == QLatin1String("/wallet"))
        return screenUrl(QStringLiteral("WalletView.qml"));
    return {};
}

void Navigator::replaceAll(const QString &routeName, const QVariantMap &properties)
{
    const QUrl url = routeUrl(routeName);
    if (url.isEmpty()) {
        qWarning("Unknown route %s", qPrintable(routeName));
        return;
    }
    emit replaceAllRequested(url, properties, routeName);
}

void Navigator::pushScreen(const QUrl &url, const QVariantMap &properties, const QString &name)
{
    // With no name given, the file name stands in, extension included, such as "WalletView.qml".
    emit pushRequested(url, properties, name.isEmpty() ? url.fileName() : name);
}

void Navigator::replaceScreen(const QUrl &url, const QVariantMap &properties, const QString &name)
{
    emit replaceRequested(url, properties, name.isEmpty() ? url.fileName() : name);
}

void Navigator::pop() { emit popRequested(); }

void Navigator::showDialog(const QUrl &url, const QVariantMap &properties) { emit dialogRequested(url, properties); }

void Navigator::report(const QString &name, int depth)
{
    if (name == _currentName && depth == _depth)
        return;
    _currentName = name;
    _depth = depth;
    emit currentChanged();
}

// Only a connection to dialogRequested counts; the other request signals are not looked at.
bool Navigator::hasFrame() const { return isSignalConnected(QMetaMethod::fromSignal(&Navigator::dialogRequested)); }
