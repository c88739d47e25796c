/*
 * Closes the program through its main window, or ends the event loop when no window is left.
 */
#include "app_close.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace AppClose {

namespace {
QPointer<QWindow> &mainWindow()
{
    // QPointer turns null when the window is destroyed.
    static QPointer<QWindow> window;
    return window;
}
} // namespace

void setMainWindow(QWindow *window) { mainWindow() = window; }

void closeOrderly()
{
    QWindow *window = mainWindow();
    while (window && window->parent())
        window = window->parent();
    if (window) {
        window->close();
        return;
    }
    // Queued, because exit() has no effect before the event loop runs.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

} // namespace AppClose
