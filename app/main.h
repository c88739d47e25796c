#pragma once

#include <QCoroTask>
#include <QString>

class QQmlEngine;
class QQuickView;

struct StartupContext {
    QQmlEngine *engine = nullptr;
    QQuickView *view = nullptr;
};

// The start-up order. Each step is awaited before the next; a failure ends start-up with it.
QCoro::Task<> appMain(StartupContext ctx);

// Runs appMain; a failure shows the start-up error window and, once it is closed, ends the event loop
// with a non-zero code (offscreen: prints the message and ends at once).
QCoro::Task<> startApplication(StartupContext ctx);

// Shows the plain error window with the message and the database path.
void showStartupError(StartupContext ctx, const QString &message, const QString &path);
