// Our engine layer and the four plugins, offscreen, with the stand-in app library.
#include "embedder.h"
#include "method_channel.h"
#include "print/print_plugin.h"
#include "screen/screen_plugin.h"
#include "url/url_plugin.h"
#include "window/window_plugin.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QDir>
#include <QElapsedTimer>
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
#include <QTimer>

using namespace tarvellon;

namespace {
// What one reply leaves behind for the test. "done" tells a reply from no reply yet, and "null"
// tells a null reply from an empty one, because bytes stays empty in both cases.
struct Received {
    bool done = false;
    bool null = false;
    QByteArray bytes;
};
// The user pointer must be a Received that is still alive when the reply comes. The bytes are
// copied into it, so they can be read after the callback has returned.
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
    // Only the library path is replaced. The other paths still point below a folder that does not
    // exist, so a test needs nothing but the stub app.
    p.appLibraryPath = TARVELLON_STUB_APP;
    return p;
}

// A PDF with one page of each size, in points.
QByteArray pdfWithPages(const QList<QSizeF> &sizes)
{
    // The order of these objects matters: the painter draws on the writer, the writer writes to
    // the buffer, and the buffer fills the array, so each must outlive the ones declared after it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // ExactMatch keeps the size as given. A looser match could snap a size to a nearby standard
    // page and change what the tests measure.
    auto pageSize = [](QSizeF points) { return QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch); };
    // The first page's size must be set before the painter opens, because opening it starts page
    // one.
    writer.setPageSize(pageSize(sizes.value(0)));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        // Page one is already open, so a new page is begun from the second size on: three sizes
        // make two newPage calls. The size is set first because it applies to the page that
        // newPage starts.
        if (i) {
            writer.setPageSize(pageSize(sizes.at(i)));
            writer.newPage();
        }
        p.drawText(QPointF(200, 200), QStringLiteral("Page %1").arg(i + 1));
    }
    // Ending the painter finishes the PDF. Before this the array does not yet hold a complete
    // document.
    p.end();
    return bytes;
}

// A point is 1/72 inch, so 210 mm / 25.4 * 72 = 595.28. The receipt is 80 mm x 200 mm, which gives
// 226.77 x 566.93.
const QSizeF kA4(595.28, 841.89);
const QSizeF kA5(419.53, 595.28);
const QSizeF kReceipt80mm(226.77, 566.93);

// The page sizes pdfinfo reads from a file, in points.
QList<QSizeF> pageSizes(const QString &pdf, int pages)
{
    QProcess info;
    // With a page range, pdfinfo prints a size line for each page instead of a single one for the
    // document. If the tool is absent or too slow, the list comes back short or empty and the
    // caller's count check fails.
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages), pdf});
    info.waitForFinished(20000);
    QList<QSizeF> sizes;
    // A line such as "Page    2 size: 419.53 x 595.28 pts" gives QSizeF(419.53, 595.28).
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                                             .globalMatch(QString::fromLocal8Bit(info.readAllStandardOutput()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}
} // namespace

// Each test function, and each row of a data-driven one, gets a fresh engine with the four plugins
// registered. Most tests send a JSON request through call() and compare the reply; the others use
// plugin functions or a view controller directly.
class EngineTest : public QObject {
    Q_OBJECT
private:
    // Filled by init() and dropped by cleanup(). call() uses it without a check, so it must not
    // run before init() has succeeded.
    std::unique_ptr<engine::Engine> _engine;

    // Turns the callback reply into a return value: it sends the request as the app would, then
    // runs the event loop until onReply has set "done" or ten seconds have passed. The bare words
    // "timeout" and "null" cannot be mistaken for a JSON envelope, which starts with a brace, so a
    // failed comparison shows what happened.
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
        // QVERIFY leaves the function on failure, so the registrations below never dereference a
        // null engine.
        QVERIFY(_engine);
        TarvellonPrintPluginRegisterWithRegistrar(_engine->registrarForPlugin("TarvellonPrintPlugin"));
        TarvellonScreenPluginRegisterWithRegistrar(_engine->registrarForPlugin("TarvellonScreenPlugin"));
        TarvellonUrlPluginRegisterWithRegistrar(_engine->registrarForPlugin("TarvellonUrlPlugin"));
        TarvellonWindowPluginRegisterWithRegistrar(_engine->registrarForPlugin("TarvellonWindowPlugin"));
    }
    void cleanup() { _engine.reset(); }

    void testStartWithoutApp()
    {
        // This is stubProject() without the stub library, so there is no app to load. Both ways of
        // starting must report that with an empty result.
        host::EngineProject p = host::EngineProject::forProgramDir("/nonexistent");
        QVERIFY(!engine::Engine::start(p));
        QVERIFY(!engine::ViewController::create(100, 100, p));
    }

    // The rows cover the three kinds of answer: a result, an error with code and message, and a
    // null reply. Replies are compared byte for byte, so spacing and key order count too; Qt
    // writes object keys sorted, which puts "code" before "message".
    void testEnvelopes_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("window ensureInitialized")
            << "tarvellon/window" << QByteArray("{\"method\":\"ensureInitialized\",\"args\":{}}")
            << QByteArray("{\"result\":true}");
        // This request has no "args" at all, so a method that needs none must accept a call
        // without them.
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
        // A refused address is an ordinary result of false, not an error envelope, so the app can
        // tell it from a malformed call.
        QTest::newRow("url that is not web: refused")
            << "tarvellon/url" << QByteArray("{\"method\":\"launch\",\"args\":{\"url\":\"file:///etc/passwd\"}}")
            << QByteArray("{\"result\":false}");
    }
    void testEnvelopes()
    {
        QFETCH(QString, channel);
        QFETCH(QByteArray, request);
        // QTEST fetches the "reply" column itself, which is why it is not fetched above.
        QTEST(call(channel, request), "reply");
    }

    void testScreens()
    {
        // The override is set for this one call and removed before the first check. A failing
        // check returns at once and would otherwise leave the variable set for later tests.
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
        QTest::addColumn<QList<QSizeF>>("pages");
        QTest::newRow("one page") << QList<QSizeF>{kA4};
        QTest::newRow("three pages") << QList<QSizeF>{kA4, kA4, kA4};
        // Regression: every page was printed at the first page's size.
        QTest::newRow("each page at its own size")
            << QList<QSizeF>{kA4, kA5, kReceipt80mm, kA4.transposed()};
    }
    // Sends a generated PDF as base64 inside the JSON request, lets the plugin print to the file
    // named by the environment variable, and reads the page sizes back with pdfinfo. The whole
    // path from channel to printed page is covered without a printer.
    void testPrintToPdf()
    {
        QFETCH(QList<QSizeF>, pages);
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
        const QList<QSizeF> printed = pageSizes(out, int(pages.size()));
        // The count is checked first because the loop below indexes the printed list by the
        // position of the expected page.
        QCOMPARE(printed.size(), pages.size());
        for (qsizetype i = 0; i < pages.size(); ++i) {
            // Less than one point of difference is allowed for rounding, so 595 passes for 595.28.
            // An A5 page printed at A4 width would be off by 175.75 points and fail.
            QVERIFY2(qAbs(printed.at(i).width() - pages.at(i).width()) < 1 && qAbs(printed.at(i).height() - pages.at(i).height()) < 1,
                     qPrintable(QStringLiteral("page %1: %2 x %3").arg(i + 1).arg(printed.at(i).width()).arg(printed.at(i).height())));
        }
    }

    // Without the test switch the printer is asked for in a dialog that belongs to the main window.
    void testPrintDialogOverMainWindow()
    {
        QWindow mainWindow;
        // Gives the window a platform handle without showing it, so that a dialog can be attached
        // to it.
        mainWindow.create();
        QPointer<QWindow> dialogParent;
        bool dialogSeen = false;
        // printPdfDocument does not return while its dialog is open, so the dialog has to be
        // examined from a timer that fires inside the dialog's own event loop. It must be started
        // before the call.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            // Until the print dialog is the active modal widget the cast gives null, and the next
            // tick tries again.
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogSeen = true;
            dialogParent = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
            // Rejecting the dialog lets the blocked call return false. The parent has to be read
            // before this, while the dialog is still open.
            dialog->reject();
        });
        poll.start(50);
        QVERIFY(!plugins::printPdfDocument(pdfWithPages({kA4}), QStringLiteral("Invoice INV-7"), &mainWindow)); // cancelled
        poll.stop();
        // A false return alone would not prove that a dialog had been shown, so that is checked
        // separately.
        QVERIFY(dialogSeen);
        QCOMPARE(dialogParent.data(), &mainWindow);
    }

    // Web and mail addresses pass by their form, and https also needs a host. A file address
    // passes only when it names an existing folder: /tmp does, while /etc/passwd is a file and
    // /no/such/folder does not exist.
    void testLaunchableUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ok");
        QTest::newRow("https") << "https://example.com/pay?x=1" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/" << true;
        QTest::newRow("mailto") << "mailto:accounts@example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("file address of a folder") << "file:///tmp" << true;
        QTest::newRow("file address of no such folder") << "file:///no/such/folder" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("relative") << "/pay" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("https without host") << "https:///x" << false;
    }
    void testLaunchableUrl()
    {
        QFETCH(QString, url);
        // Strict mode makes a malformed address invalid instead of having Qt repair it first.
        QTEST(plugins::isLaunchableUrl(QUrl(url, QUrl::StrictMode)), "ok");
    }

    void testLaunchRecordsUrl()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("urls.txt"));
        // While this variable is set, an accepted address is written to the named file, one per
        // line, so the test can see what would have been opened.
        qputenv("TARVELLON_URL_LAUNCH_LOG", log.toLocal8Bit());
        const QByteArray reply = call(QStringLiteral("tarvellon/url"),
                                      "{\"method\":\"launch\",\"args\":{\"url\":\"https://example.com/a b\"}}");
        qunsetenv("TARVELLON_URL_LAUNCH_LOG");
        QCOMPARE(reply, QByteArray("{\"result\":false}")); // a space is not allowed in strict mode
        // The lambda sets the variable for one call only and has removed it again before the reply
        // is compared.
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
        // The log holds exactly one line, so the refused address left no trace, and the accepted
        // one kept its %20 encoding.
        QCOMPARE(f.readAll(), QByteArray("https://example.com/a%20b\n"));
    }

    // The bulk PDFs' folder opens as a file address; a test records it instead of starting a file manager.
    void testLaunchRecordsFolder()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("urls.txt"));
        const QString folder = dir.filePath(QStringLiteral("Invoice_PDFs"));
        QVERIFY(QDir().mkpath(folder));
        // The encoded form is plain ASCII, so it can be put straight into the JSON text below and
        // compared with the log afterwards.
        const QByteArray url = QUrl::fromLocalFile(folder).toEncoded();
        qputenv("TARVELLON_URL_LAUNCH_LOG", log.toLocal8Bit());
        const QByteArray reply =
            call(QStringLiteral("tarvellon/url"), "{\"method\":\"launch\",\"args\":{\"url\":\"" + url + "\"}}");
        // The same address with a suffix names a folder that was never made. It must be refused,
        // and the log must still hold only the first address.
        const QByteArray gone = call(QStringLiteral("tarvellon/url"),
                                     "{\"method\":\"launch\",\"args\":{\"url\":\"" + url + "_missing\"}}");
        qunsetenv("TARVELLON_URL_LAUNCH_LOG");
        QCOMPARE(reply, QByteArray("{\"result\":true}"));
        QCOMPARE(gone, QByteArray("{\"result\":false}"));
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), url + "\n");
    }

    // "started" is the reply the app gets and "ran" is whether the opener script was run at all.
    // The last three rows keep an opener that would succeed, so a false reply there can only come
    // from the path check.
    void testOpenFile_data()
    {
        QTest::addColumn<QString>("opener"); // the fake xdg-open's script body; empty: none on PATH
        QTest::addColumn<QString>("target"); // "file", "missing", "relative", "folder"
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("ran");
        QTest::newRow("opener reports a start") << "exit 0" << "file" << true << true;
        QTest::newRow("opener finds no program") << "exit 3" << "file" << false << true;
        QTest::newRow("no opener installed") << "" << "file" << false << false;
        QTest::newRow("missing file: not even tried") << "exit 0" << "missing" << false << false;
        QTest::newRow("relative path refused") << "exit 0" << "relative" << false << false;
        QTest::newRow("folder refused") << "exit 0" << "folder" << false << false;
    }
    void testOpenFile()
    {
        QFETCH(QString, opener);
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        const QString ranLog = dir.filePath(QStringLiteral("ran.txt"));
        if (!opener.isEmpty()) {
            QFile script(bin + QStringLiteral("/xdg-open"));
            QVERIFY(script.open(QIODevice::WriteOnly));
            // Both markers are filled in one pass, so text inside the log path is never taken for
            // a marker. For "exit 3" the script writes its first argument to ran.txt, without a
            // newline, and then exits with 3.
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(ranLog, opener).toUtf8());
            // The script must be closed before it is run: that flushes it, and Linux refuses to
            // execute a file that is still open for writing.
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QString installer = dir.filePath(QStringLiteral("zub_update_1.2.0.exe"));
        // The temporary QFile creates an empty file and closes it at the end of the statement.
        // Only its existence matters here.
        QFile(installer).open(QIODevice::WriteOnly);
        // The relative case uses the name of a file that does exist in the temporary folder, so it
        // is refused for its form. Any other target, here "folder", falls through to the folder
        // itself.
        const QString path = target == QLatin1String("file")       ? installer
                             : target == QLatin1String("missing")  ? dir.filePath(QStringLiteral("gone.exe"))
                             : target == QLatin1String("relative") ? QStringLiteral("zub_update_1.2.0.exe")
                                                                   : dir.path();
        const QByteArray oldPath = qgetenv("PATH");
        // PATH holds only the test's folder, so an opener installed on the machine cannot be
        // found. The script still runs because it names /bin/sh in full. PATH is put back before
        // the first check can leave the function.
        qputenv("PATH", bin.toLocal8Bit());
        const QJsonObject request{{QStringLiteral("method"), QStringLiteral("openFile")},
                                  {QStringLiteral("args"), QJsonObject{{QStringLiteral("path"), path}}}};
        const QByteArray reply = call(QStringLiteral("tarvellon/url"), QJsonDocument(request).toJson(QJsonDocument::Compact));
        qputenv("PATH", oldPath);
        QFETCH(bool, started);
        QCOMPARE(reply, started ? QByteArray("{\"result\":true}") : QByteArray("{\"result\":false}"));
        QFETCH(bool, ran);
        QCOMPARE(QFile::exists(ranLog), ran);
        if (ran) {
            QFile log(ranLog);
            QVERIFY(log.open(QIODevice::ReadOnly));
            // The opener was given the plain absolute path, not a file address.
            QCOMPARE(log.readAll(), installer.toUtf8());
        }
    }

    void testOpenFileWaitIsBounded()
    {
        // An opener still running when the wait ends holds the program it started: a start.
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QFile script(bin + QStringLiteral("/xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // sleep is named in full because PATH will hold only the test's folder.
        script.write("#!/bin/sh\n/bin/sleep 2\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString installer = dir.filePath(QStringLiteral("setup.exe"));
        QFile(installer).open(QIODevice::WriteOnly);
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", bin.toLocal8Bit());
        // Stays empty until the callback runs, which keeps "not called yet" apart from "called
        // with false".
        std::optional<bool> started;
        QElapsedTimer clock;
        clock.start();
        // Called directly rather than through the channel, so the test can choose the wait: 300
        // ms, against an opener that runs for two seconds.
        plugins::openLocalFile(installer, 300, [&](bool s) { started = s; });
        QVERIFY(QTest::qWaitFor([&] { return started.has_value(); }, 5000));
        qputenv("PATH", oldPath);
        QCOMPARE(started, std::optional<bool>(true));
        QVERIFY(clock.elapsed() < 2500);
    }

    void testCloseVeto()
    {
        // Without a window there is nothing to close; with the veto on, a close goes to the app.
        QCOMPARE(call(QStringLiteral("tarvellon/window"), "{\"method\":\"close\"}"), QByteArray("{\"result\":false}"));
        const host::HostEvent close = host::HostEvent::of(host::HostEvent::Type::Close);
        // An empty result means the engine did not take the event and the caller goes on with its
        // own processing.
        QVERIFY(!_engine->handleTopLevelEvent(close));
        QCOMPARE(call(QStringLiteral("tarvellon/window"), "{\"method\":\"setPreventClose\",\"args\":{\"prevent\":true}}"),
                 QByteArray("{\"result\":true}"));
        // A held value of 0 means the event was taken. It is compared as an optional because 0 and
        // empty mean different things here.
        QCOMPARE(_engine->handleTopLevelEvent(close), std::optional<intptr_t>(0));
        // The veto concerns the close event only; a key press still passes through.
        QVERIFY(!_engine->handleTopLevelEvent(host::HostEvent::keyDown(host::kKeyF11)));
    }

    // The app's view is closed with its window, so the app's own close handling runs.
    void testCloseReachesTheView_data()
    {
        QTest::addColumn<bool>("viewRefuses");
        QTest::newRow("the view takes the close") << false;
        QTest::newRow("a view that refuses keeps the window open") << true;
    }
    void testCloseReachesTheView()
    {
        QFETCH(bool, viewRefuses);
        auto controller = engine::ViewController::create(320, 240, stubProject());
        QVERIFY(controller);
        // Counts the close events sent to the view and, when told to refuse, ignores the event and
        // stops it. Returning false lets the view handle the event as usual.
        struct CloseWatch : QObject {
            int seen = 0;
            bool refuse = false;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() != QEvent::Close)
                    return false;
                ++seen;
                if (refuse)
                    e->ignore();
                return refuse;
            }
        } watch;
        watch.refuse = viewRefuses;
        controller->engineView()->installEventFilter(&watch);
        const std::optional<intptr_t> handled = controller->handleTopLevelEvent(host::HostEvent::of(host::HostEvent::Type::Close));
        // The view sees the close exactly once in both rows. Only a refusal makes the controller
        // report the event as handled, which keeps the window open.
        QCOMPARE(watch.seen, 1);
        QCOMPARE(handled.has_value(), viewRefuses);
        // Other messages are not the view's business.
        QVERIFY(!controller->handleTopLevelEvent(host::HostEvent::of(host::HostEvent::Type::Size)));
        QCOMPARE(watch.seen, 1);
        // The watch is declared after the controller and so is destroyed first; the filter is
        // taken off while both still exist.
        controller->engineView()->removeEventFilter(&watch);
    }

    // A font put into the user's folder after start is found once the engine reloads the fonts.
    void testReloadFindsNewFont()
    {
        // The family must be unknown at the start, or finding it at the end would prove nothing.
        QVERIFY(!QFontDatabase::hasFamily(QStringLiteral("Tarvfy")));
        QFile roboto(QStringLiteral(TARVELLON_ROBOTO));
        QVERIFY(roboto.open(QIODevice::ReadOnly));
        QByteArray font = roboto.readAll();
        // The length is given because the text contains zero bytes, at which a plain C string
        // would end. Both names have six letters, 12 bytes each, so the replacement moves nothing
        // else in the font file.
        const QByteArray from("\0R\0o\0b\0o\0t\0o", 12), to("\0T\0a\0r\0v\0f\0y", 12); // the name table's UTF-16
        QVERIFY(font.contains(from));
        font.replace(from, to);
        const QString folder = qEnvironmentVariable("HOME") + QStringLiteral("/.local/share/fonts");
        QVERIFY(QDir().mkpath(folder));
        QFile out(folder + QStringLiteral("/Tarvfy-Regular.ttf"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(font), qint64(font.size()));
        // The font must be closed, and so fully on disk, before the engine is asked to look for
        // it.
        out.close();
        QSignalSpy changed(qApp, &QGuiApplication::fontDatabaseChanged);
        _engine->reloadSystemFonts();
        QVERIFY(changed.count() >= 1); // what Qt Quick lays its text out again on
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("Tarvfy")));
        // QFontInfo names the family that was really matched. QFont itself would just repeat the
        // name asked for, even when another font stands in.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Tarvfy"))).family(), QStringLiteral("Tarvfy"));
    }

    void testFirstFrameWhileHidden()
    {
        QTemporaryDir dir;
        const QString argsOut = dir.filePath(QStringLiteral("args.json"));
        qputenv("TARVELLON_STUB_ARGS_OUT", argsOut.toLocal8Bit());
        host::EngineProject p = stubProject();
        // The three bytes are the UTF-8 form of ज. The empty second argument must arrive too and
        // not be dropped.
        p.entryPointArguments = {"\xE0\xA4\x9C", ""};
        auto controller = engine::ViewController::create(320, 240, p);
        QVERIFY(controller);
        QVERIFY(controller->view());
        QVERIFY(controller->registrarForPlugin("TarvellonWindowPlugin"));
        // The parent is created but never shown, so the view is marked visible inside a hidden
        // window, and the first frame must still be reported.
        QWindow parent;
        parent.create();
        static_cast<QWindow *>(controller->view())->setParent(&parent);
        static_cast<QWindow *>(controller->view())->setVisible(true);
        int fired = 0;
        // The callback is set before the redraw is requested, so that the frame it causes cannot
        // be missed.
        controller->setNextFrameCallback([&] { ++fired; });
        controller->forceRedraw();
        QTRY_COMPARE(fired, 1);
        QVERIFY(!parent.isVisible());
        controller->forceRedraw();
        QTest::qWait(100);
        QCOMPARE(fired, 1); // once only
        QFile f(argsOut);
        // The app writes its arguments in its own time, so the test waits for the file.
        QTRY_VERIFY(f.exists());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(f.readAll()).array(),
                 QJsonArray({QStringLiteral("ज"), QString()}));
        qunsetenv("TARVELLON_STUB_ARGS_OUT");
        // The parent window was declared later and would be destroyed first, taking its child view
        // with it. Dropping the controller here lets it go while the view still exists.
        controller.reset();
    }
};

int main(int argc, char **argv)
{
    // A home of its own, set before fontconfig first reads its configuration.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    // Each of these could lead font lookup or its cache away from the temporary home.
    for (const char *name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "FONTCONFIG_FILE", "FONTCONFIG_PATH"})
        qunsetenv(name);
    QApplication app(argc, argv); // printing needs widgets
    EngineTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "engine_test.moc"
