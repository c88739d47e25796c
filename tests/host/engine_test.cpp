// Our engine layer and the four plugins, offscreen, with the stand-in app library.
#include "embedder.h"
#include "method_channel.h"
#include "print/print_plugin.h"
#include "screen/screen_plugin.h"
#include "url/url_plugin.h"
#include "window/window_plugin.h"

#include <QApplication>
#include <QBuffer>
#include <QScreen>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvellon;

namespace {
struct Received {
    bool done = false;
    bool null = false;
    QByteArray bytes;
};
void onReply(void *user, const uint8_t *bytes, size_t len)
{
    auto *r = static_cast<Received *>(user);
    r->done = true;
    r->null = bytes == nullptr;
    if (bytes)
        r->bytes = QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(len));
}

host::EngineProject stubProject()
{
    host::EngineProject p = host::EngineProject::forProgramDir("/nonexistent");
    p.appLibraryPath = TARVELLON_STUB_APP;
    return p;
}

QByteArray pdfWithPages(int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    for (int i = 0; i < pages; ++i) {
        if (i)
            writer.newPage();
        p.drawText(QPointF(200, 200), QStringLiteral("Page %1").arg(i + 1));
    }
    p.end();
    return bytes;
}
} // namespace

class EngineTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<engine::Engine> _engine;

    QByteArray call(const QString &channel, const QByteArray &request)
    {
        Received r;
        _engine->messenger().deliverFromApp(channel, request, &onReply, &r);
        if (!QTest::qWaitFor([&] { return r.done; }, 10000))
            return "timeout";
        return r.null ? QByteArray("null") : r.bytes;
    }

private slots:
    void init()
    {
        _engine = engine::Engine::start(stubProject());
        QVERIFY(_engine);
        TarvellonPrintPluginRegisterWithRegistrar(_engine->registrarForPlugin("TarvellonPrintPlugin"));
        TarvellonScreenPluginRegisterWithRegistrar(_engine->registrarForPlugin("TarvellonScreenPlugin"));
        TarvellonUrlPluginRegisterWithRegistrar(_engine->registrarForPlugin("TarvellonUrlPlugin"));
        TarvellonWindowPluginRegisterWithRegistrar(_engine->registrarForPlugin("TarvellonWindowPlugin"));
    }
    void cleanup() { _engine.reset(); }

    void testStartWithoutApp()
    {
        host::EngineProject p = host::EngineProject::forProgramDir("/nonexistent");
        QVERIFY(!engine::Engine::start(p));
        QVERIFY(!engine::ViewController::create(100, 100, p));
    }

    void testEnvelopes_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("window ensureInitialized")
            << "tarvellon/window" << QByteArray("{\"method\":\"ensureInitialized\",\"args\":{}}")
            << QByteArray("{\"result\":true}");
        QTest::newRow("print capabilities: no share on this desktop")
            << "tarvellon/print" << QByteArray("{\"method\":\"capabilities\"}")
            << QByteArray("{\"result\":{\"print\":true,\"share\":false}}");
        QTest::newRow("unknown method")
            << "tarvellon/url" << QByteArray("{\"method\":\"frobnicate\",\"args\":{}}")
            << QByteArray("{\"error\":{\"code\":\"not_implemented\",\"message\":\"Unknown method: frobnicate\"}}");
        QTest::newRow("not json") << "tarvellon/screen" << QByteArray("{oops")
                                  << QByteArray("{\"error\":{\"code\":\"bad_request\",\"message\":\"Not a method call\"}}");
        QTest::newRow("channel without a handler: null reply")
            << "tarvellon/nothing" << QByteArray("{\"method\":\"x\"}") << QByteArray("null");
        QTest::newRow("a page that is not a pdf")
            << "tarvellon/print" << QByteArray("{\"method\":\"printPdf\",\"args\":{\"jobName\":\"x\",\"pdfBase64\":\"!!\"}}")
            << QByteArray("{\"error\":{\"code\":\"bad_args\",\"message\":\"No PDF document was given\"}}");
        QTest::newRow("url that is not web: refused")
            << "tarvellon/url" << QByteArray("{\"method\":\"launch\",\"args\":{\"url\":\"file:///etc/passwd\"}}")
            << QByteArray("{\"result\":false}");
    }
    void testEnvelopes()
    {
        QFETCH(QString, channel);
        QFETCH(QByteArray, request);
        QTEST(call(channel, request), "reply");
    }

    void testScreens()
    {
        qputenv("TARVELLON_HOST_DPI", "144");
        const QJsonObject reply =
            QJsonDocument::fromJson(call(QStringLiteral("tarvellon/screen"), "{\"method\":\"screens\"}")).object();
        qunsetenv("TARVELLON_HOST_DPI");
        const QJsonArray screens = reply.value(QStringLiteral("result")).toArray();
        QCOMPARE(screens.size(), QGuiApplication::screens().size());
        const QJsonObject first = screens.at(0).toObject();
        QCOMPARE(first.value(QStringLiteral("dpi")).toInt(), 144);
        QCOMPARE(first.value(QStringLiteral("width")).toInt(), QGuiApplication::screens().at(0)->geometry().width());
        QVERIFY(first.value(QStringLiteral("primary")).toBool());
    }

    void testPrintToPdf_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << 1;
        QTest::newRow("three pages") << 3;
    }
    void testPrintToPdf()
    {
        QFETCH(int, pages);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("printed.pdf"));
        qputenv("TARVELLON_PRINT_TO_PDF", out.toLocal8Bit());
        const QJsonObject args{{QStringLiteral("jobName"), QStringLiteral("Invoice INV-7")},
                               {QStringLiteral("pdfBase64"), QString::fromLatin1(pdfWithPages(pages).toBase64())}};
        const QByteArray request =
            QJsonDocument(QJsonObject{{QStringLiteral("method"), QStringLiteral("printPdf")}, {QStringLiteral("args"), args}})
                .toJson(QJsonDocument::Compact);
        const QByteArray reply = call(QStringLiteral("tarvellon/print"), request);
        qunsetenv("TARVELLON_PRINT_TO_PDF");
        QCOMPARE(reply, QByteArray("{\"result\":true}"));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {out});
        QVERIFY(info.waitForFinished(20000));
        const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QCOMPARE(m.captured(1).toInt(), pages);
    }

    void testLaunchableUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ok");
        QTest::newRow("https") << "https://example.com/pay?x=1" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/" << true;
        QTest::newRow("mailto") << "mailto:accounts@example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("relative") << "/pay" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("https without host") << "https:///x" << false;
    }
    void testLaunchableUrl()
    {
        QFETCH(QString, url);
        QTEST(plugins::isLaunchableUrl(QUrl(url, QUrl::StrictMode)), "ok");
    }

    void testLaunchRecordsUrl()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("urls.txt"));
        qputenv("TARVELLON_URL_LAUNCH_LOG", log.toLocal8Bit());
        const QByteArray reply = call(QStringLiteral("tarvellon/url"),
                                      "{\"method\":\"launch\",\"args\":{\"url\":\"https://example.com/a b\"}}");
        qunsetenv("TARVELLON_URL_LAUNCH_LOG");
        QCOMPARE(reply, QByteArray("{\"result\":false}")); // a space is not allowed in strict mode
        const QByteArray ok = [&] {
            qputenv("TARVELLON_URL_LAUNCH_LOG", log.toLocal8Bit());
            const QByteArray r = call(QStringLiteral("tarvellon/url"),
                                      "{\"method\":\"launch\",\"args\":{\"url\":\"https://example.com/a%20b\"}}");
            qunsetenv("TARVELLON_URL_LAUNCH_LOG");
            return r;
        }();
        QCOMPARE(ok, QByteArray("{\"result\":true}"));
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("https://example.com/a%20b\n"));
    }

    void testCloseVeto()
    {
        // Without a window there is nothing to close; with the veto on, a close goes to the app.
        QCOMPARE(call(QStringLiteral("tarvellon/window"), "{\"method\":\"close\"}"), QByteArray("{\"result\":false}"));
        const host::HostEvent close = host::HostEvent::of(host::HostEvent::Type::Close);
        QVERIFY(!_engine->handleTopLevelEvent(close));
        QCOMPARE(call(QStringLiteral("tarvellon/window"), "{\"method\":\"setPreventClose\",\"args\":{\"prevent\":true}}"),
                 QByteArray("{\"result\":true}"));
        QCOMPARE(_engine->handleTopLevelEvent(close), std::optional<intptr_t>(0));
        QVERIFY(!_engine->handleTopLevelEvent(host::HostEvent::keyDown(host::kKeyF11)));
    }

    void testFirstFrameWhileHidden()
    {
        QTemporaryDir dir;
        const QString argsOut = dir.filePath(QStringLiteral("args.json"));
        qputenv("TARVELLON_STUB_ARGS_OUT", argsOut.toLocal8Bit());
        host::EngineProject p = stubProject();
        p.entryPointArguments = {"\xE0\xA4\x9C", ""};
        auto controller = engine::ViewController::create(320, 240, p);
        QVERIFY(controller);
        QVERIFY(controller->view());
        QVERIFY(controller->registrarForPlugin("TarvellonWindowPlugin"));
        QWindow parent;
        parent.create();
        static_cast<QWindow *>(controller->view())->setParent(&parent);
        static_cast<QWindow *>(controller->view())->setVisible(true);
        int fired = 0;
        controller->setNextFrameCallback([&] { ++fired; });
        controller->forceRedraw();
        QTRY_COMPARE(fired, 1);
        QVERIFY(!parent.isVisible());
        controller->forceRedraw();
        QTest::qWait(100);
        QCOMPARE(fired, 1); // once only
        QFile f(argsOut);
        QTRY_VERIFY(f.exists());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(f.readAll()).array(),
                 QJsonArray({QStringLiteral("ज"), QString()}));
        qunsetenv("TARVELLON_STUB_ARGS_OUT");
        controller.reset();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv); // printing needs widgets
    EngineTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "engine_test.moc"
