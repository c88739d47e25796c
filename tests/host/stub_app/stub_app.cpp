// A stand-in for data/app.so in the host's tests: a coloured rectangle and a few channel calls.
//   TARVELLON_STUB_ARGS_OUT   file that receives the entry's arguments, one JSON array
//   TARVELLON_STUB_LOG        file that receives one line per channel reply
//   TARVELLON_STUB_CLOSE_MS   after this many milliseconds, "close" on the window channel
//   TARVELLON_STUB_EXIT       end the event loop with this code, as the app does after a fatal start-up error
//   TARVELLON_STUB_ENTRY_RC   the entry's return code
//   TARVELLON_STUB_FONT       a text in this font family; "font <family it was laid out with> <width>"
//                             goes to the log each time that changes
#include "tarvellon_app_abi.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <cstdlib>
#include <memory>

namespace {

const TarvellonEngineContext *g_ctx = nullptr;

void logLine(const QByteArray &line)
{
    const QByteArray path = qgetenv("TARVELLON_STUB_LOG");
    if (path.isEmpty())
        return;
    QFile f(QString::fromLocal8Bit(path));
    if (f.open(QIODevice::Append))
        f.write(line + '\n');
}

struct Call {
    QByteArray label;
};

void onReply(void *user, const uint8_t *bytes, size_t len)
{
    auto *call = static_cast<Call *>(user);
    logLine(call->label + ' ' +
            (bytes ? QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(len)) : QByteArray("null")));
    delete call;
}

void send(const char *channel, const char *method)
{
    const QByteArray body = QByteArray("{\"method\":\"") + method + "\",\"args\":{}}";
    g_ctx->send(g_ctx->channel_user, channel, reinterpret_cast<const uint8_t *>(body.constData()),
                size_t(body.size()), &onReply, new Call{QByteArray(channel) + ' ' + method});
}

// The family the text was last laid out with: Text.fontInfo is filled in at layout.
void watchFont(QQuickItem *probe, const QString &family)
{
    if (!probe)
        return;
    QFont font = probe->property("font").value<QFont>();
    font.setFamily(family);
    probe->setProperty("font", font);
    auto *timer = new QTimer(probe);
    auto last = std::make_shared<QString>();
    QObject::connect(timer, &QTimer::timeout, probe, [probe, last] {
        const QString used = probe->property("fontInfo").value<QJSValue>().property(QStringLiteral("family")).toString() +
                             QLatin1Char(' ') + QString::number(probe->implicitWidth());
        if (used != *last) {
            *last = used;
            logLine("font " + used.toUtf8());
        }
    });
    timer->start(100);
}

} // namespace

extern "C" Q_DECL_EXPORT int tarvellon_app_entry(const TarvellonEngineContext *ctx, int argc,
                                                 const char *const *argv)
{
    g_ctx = ctx;
    if (const QByteArray out = qgetenv("TARVELLON_STUB_ARGS_OUT"); !out.isEmpty()) {
        QJsonArray args;
        for (int i = 0; i < argc; ++i)
            args.append(QString::fromUtf8(argv[i]));
        QFile f(QString::fromLocal8Bit(out));
        if (f.open(QIODevice::WriteOnly))
            f.write(QJsonDocument(args).toJson(QJsonDocument::Compact));
    }
    if (const QByteArray rc = qgetenv("TARVELLON_STUB_ENTRY_RC"); !rc.isEmpty())
        return rc.toInt();

    auto *engine = static_cast<QQmlEngine *>(ctx->qml_engine);
    auto *view = static_cast<QQuickView *>(ctx->view);
    QQmlComponent component(engine);
    component.setData("import QtQuick\nRectangle { objectName: \"stubRoot\"; color: \"#2e7d5b\"\n"
                      "  Text { objectName: \"fontProbe\"; text: \"Tarvellon\"; font.pixelSize: 40 } }",
                      QUrl());
    if (auto *item = qobject_cast<QQuickItem *>(component.create())) {
        item->setParentItem(view->contentItem());
        item->setSize(view->size());
        QObject::connect(view, &QQuickWindow::widthChanged, item, [item, view] { item->setSize(view->size()); });
        QObject::connect(view, &QQuickWindow::heightChanged, item, [item, view] { item->setSize(view->size()); });
        if (const QByteArray family = qgetenv("TARVELLON_STUB_FONT"); !family.isEmpty())
            watchFont(item->findChild<QQuickItem *>(QStringLiteral("fontProbe")), QString::fromUtf8(family));
    }
    view->setTitle(QStringLiteral("Ledgrove")); // must not retitle the host window

    send("tarvellon/window", "ensureInitialized");
    send("tarvellon/print", "capabilities");
    send("tarvellon/none", "anything");
    send("tarvellon/url", "frobnicate");

    if (const QByteArray code = qgetenv("TARVELLON_STUB_EXIT"); !code.isEmpty()) {
        const int c = code.toInt();
        QTimer::singleShot(0, QCoreApplication::instance(), [c] { QCoreApplication::exit(c); });
    }
    if (const QByteArray ms = qgetenv("TARVELLON_STUB_CLOSE_MS"); !ms.isEmpty())
        QTimer::singleShot(ms.toInt(), QCoreApplication::instance(), [] { send("tarvellon/window", "close"); });
    return 0;
}
