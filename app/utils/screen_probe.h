#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

class QLocalServer;
class QQuickItem;
class QQuickWindow;

// A read-only window onto the running screens for the end-to-end test, which drives the program with
// real mouse and keyboard events and needs to know where things are. Off unless TARVELLON_SCREEN_PROBE names
// a local socket: it then answers one line per request with one line of JSON. It reports; it never
// clicks, types or calls into a controller.
//
//   item <objectName>   the last shown item of that name (popups come last): its rectangle in the
//                       window, the visible part of it, enabled, focus, and text, checked, currentText
//                       when it has them; else the object of that name (a dialog) with its opened flag
//   screen              the navigator's current screen name, the stack depth and whether it is moving
//   window              the window's size and whether it is active
// Rectangles are in the window's own coordinates: where the window stands on the screen is the window
// system's to say (a reparenting window manager's frame is not always known to the program).
class ScreenProbe : public QObject {
    Q_OBJECT

public:
    static constexpr const char *kEnvironment = "TARVELLON_SCREEN_PROBE";

    // Starts the probe on the window when the environment asks for it.
    static void startIfAsked(QQuickWindow *window);

    ScreenProbe(QQuickWindow *window, QObject *parent = nullptr);
    bool listen(const QString &name);

    // One request line to its answer.
    QJsonObject answer(const QByteArray &request) const;

private:
    QJsonObject describeItem(const QString &name) const;
    QJsonObject describeScreen() const;
    QJsonObject describeWindow() const;

    QPointer<QQuickWindow> _window;
    QLocalServer *_server = nullptr;
};
