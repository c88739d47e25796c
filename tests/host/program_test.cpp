// The real program, copied into an install folder of its own and started as a user would.
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList kLibraries{QStringLiteral("libtarvellon_engine.so"), QStringLiteral("libtarvellon_print_plugin.so"),
                             QStringLiteral("libtarvellon_screen_plugin.so"), QStringLiteral("libtarvellon_url_plugin.so"),
                             QStringLiteral("libtarvellon_window_plugin.so")};

struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString stdErr;
    QString stdOut;
};

QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool isSubsequence(const QStringList &lines, const QStringList &wanted)
{
    qsizetype at = 0;
    for (const QString &line : lines) {
        if (at < wanted.size() && line.startsWith(wanted.at(at)))
            ++at;
    }
    return at == wanted.size();
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _dir;
    QString _install;
    QString _trace;

    // tarvellon, lib/ and data/app.so, as the program expects them beside itself.
    bool makeInstall(const QString &appLibrary, const QString &leaveOut = {})
    {
        _install = _dir.filePath(QStringLiteral("install-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QDir().mkpath(_install + QStringLiteral("/lib"));
        QDir().mkpath(_install + QStringLiteral("/data"));
        if (!QFile::copy(QStringLiteral(TARVELLON_PROGRAM), _install + QStringLiteral("/tarvellon")))
            return false;
        for (const QString &lib : kLibraries) {
            if (lib != leaveOut && !QFile::copy(QStringLiteral(TARVELLON_LIB_DIR "/") + lib, _install + QStringLiteral("/lib/") + lib))
                return false;
        }
        if (!appLibrary.isEmpty() && !QFile::copy(appLibrary, _install + QStringLiteral("/data/app.so")))
            return false;
        _trace = _install + QStringLiteral("/trace.txt");
        return true;
    }

    QProcessEnvironment environment(const QString &platform = QStringLiteral("offscreen"))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LD_LIBRARY_PATH")); // the program finds its libraries through its own RPATH
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("TARVELLON_HOST_TRACE"), _trace);
        env.insert(QStringLiteral("HOME"), _dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), _dir.path());
        env.insert(QStringLiteral("ZUB_DATABASE_PATH"), _dir.filePath(QStringLiteral("home/zub.db")));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        return env;
    }

    // shellArgs is bash text, so bytes that are not UTF-8 can be written in $'...' quoting.
    Run run(const QProcessEnvironment &env, const QString &shellArgs = {}, int timeoutMs = 60000)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QStringLiteral("/")); // never the install folder
        p.start(QStringLiteral("/bin/bash"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + shellArgs, _install + QStringLiteral("/tarvellon")});
        Run r;
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
        }
        r.exitCode = p.exitCode();
        r.status = p.exitStatus();
        r.stdErr = QString::fromLocal8Bit(p.readAllStandardError());
        r.stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
        return r;
    }

    // Whether a window manager has announced itself on the display's root window.
    static bool windowManagerReady()
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        xprop.waitForFinished(5000);
        return QString::fromLocal8Bit(xprop.readAllStandardOutput()).contains(QLatin1String("window id"));
    }

    // A window manager on the test display, unless one is running already. Waits until it manages the
    // display: a window mapped and maximised before that stays as it is, the request being lost.
    QProcess *startWindowManager()
    {
        // A manager that ran before leaves its announcement behind; only the new one's counts.
        QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-remove"),
                                                     QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        auto *wm = new QProcess(this);
        wm->start(QStringLiteral("openbox"), {});
        if (!wm->waitForStarted() || wm->waitForFinished(700)) {
            delete wm; // another manager owns the display
            return nullptr;
        }
        QElapsedTimer waited;
        waited.start();
        while (!windowManagerReady() && waited.elapsed() < 30000 && wm->state() == QProcess::Running)
            QTest::qWait(100);
        return wm;
    }

    // The managed top-level among the windows named "Tarvellon", and its _NET_WM_STATE; a maximised one
    // first, as the search lists windows in no fixed order.
    static QPair<QString, QString> topLevelState()
    {
        QPair<QString, QString> found;
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Tarvellon$")});
        search.waitForFinished(5000);
        const QStringList ids = QString::fromLocal8Bit(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")});
            xprop.waitForFinished(5000);
            const QString state = QString::fromLocal8Bit(xprop.readAllStandardOutput());
            if (!state.contains(QLatin1String("_NET_WM_STATE(ATOM)")))
                continue;
            if (state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")))
                return {id, state};
            if (found.first.isEmpty())
                found = {id, state};
        }
        return found;
    }

private slots:
    void initTestCase() { QVERIFY(_dir.isValid()); QDir().mkpath(_dir.filePath(QStringLiteral("home"))); }

    void testClosedWindowExitsZero()
    {
        QVERIFY(makeInstall(QStringLiteral(TARVELLON_STUB_APP)));
        QProcessEnvironment env = environment();
        const QString argsOut = _install + QStringLiteral("/args.json");
        const QString log = _install + QStringLiteral("/channels.txt");
        env.insert(QStringLiteral("TARVELLON_STUB_ARGS_OUT"), argsOut);
        env.insert(QStringLiteral("TARVELLON_STUB_LOG"), log);
        env.insert(QStringLiteral("TARVELLON_STUB_CLOSE_MS"), QStringLiteral("300"));
        env.insert(QStringLiteral("TARVELLON_HOST_DPI"), QStringLiteral("144"));
        // 0xFF is not UTF-8 and must arrive as "" in its place.
        const Run r = run(env, QStringLiteral("'ज' $'\\xff' --demo"));
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == 0, qPrintable(r.stdErr));

        QFile f(argsOut);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(f.readAll()).array(),
                 QJsonArray({QStringLiteral("ज"), QString(), QStringLiteral("--demo")}));

        const QStringList trace = readLines(_trace);
        const QStringList order{
            QStringLiteral("host start"),
            QStringLiteral("window create 16,16,2048x1152 dpi 144"),
            QStringLiteral("window created hidden"),
            QStringLiteral("engine started"),
            QStringLiteral("plugin registered TarvellonPrintPlugin"),
            QStringLiteral("plugin registered TarvellonScreenPlugin"),
            QStringLiteral("plugin registered TarvellonUrlPlugin"),
            QStringLiteral("plugin registered TarvellonWindowPlugin"),
            QStringLiteral("view embedded"),
            QStringLiteral("next-frame callback set"),
            QStringLiteral("redraw forced"),
            QStringLiteral("first frame"),
            QStringLiteral("shown maximised"),
            QStringLiteral("window destroyed"),
            QStringLiteral("view controller destroyed"),
            QStringLiteral("exit 0"),
        };
        QVERIFY2(isSubsequence(trace, order), qPrintable(trace.join(QLatin1Char('\n'))));

        const QStringList channels = readLines(log);
        QVERIFY(channels.contains(QStringLiteral("tarvellon/window ensureInitialized {\"result\":true}")));
        QVERIFY(channels.contains(QStringLiteral("tarvellon/none anything null")));
        QVERIFY(channels.contains(QStringLiteral("tarvellon/print capabilities {\"result\":{\"print\":true,\"share\":false}}")));
        QVERIFY(channels.contains(QStringLiteral("tarvellon/window close {\"result\":true}")));
    }

    void testFailures_data()
    {
        QTest::addColumn<bool>("withApp");
        QTest::addColumn<QString>("stubExit");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no app library") << false << QString() << 1 << "Failed to create view controller.";
        QTest::newRow("app ends start-up with its code") << true << QStringLiteral("3") << 3 << QString();
    }
    void testFailures()
    {
        QFETCH(bool, withApp);
        QFETCH(QString, stubExit);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QVERIFY(makeInstall(withApp ? QStringLiteral(TARVELLON_STUB_APP) : QString()));
        QProcessEnvironment env = environment();
        if (!stubExit.isEmpty())
            env.insert(QStringLiteral("TARVELLON_STUB_EXIT"), stubExit);
        const Run r = run(env);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, exitCode);
        if (!message.isEmpty()) {
            QVERIFY2(r.stdErr.contains(message), qPrintable(r.stdErr));
            const QStringList trace = readLines(_trace);
            QVERIFY(!trace.contains(QStringLiteral("shown maximised"))); // no window was ever shown
            QVERIFY(!isSubsequence(trace, {QStringLiteral("plugin registered")}));
        }
    }

    void testMissingLibraryStopsLoader_data()
    {
        QTest::addColumn<QString>("library");
        for (const QString &lib : kLibraries)
            QTest::newRow(qPrintable(lib)) << lib;
    }
    void testMissingLibraryStopsLoader()
    {
        QFETCH(QString, library);
        QVERIFY(makeInstall(QStringLiteral(TARVELLON_STUB_APP), library));
        const Run r = run(environment());
        QCOMPARE(r.exitCode, 127);
        QVERIFY2(r.stdErr.contains(QStringLiteral("error while loading shared libraries")), qPrintable(r.stdErr));
        QVERIFY(r.stdErr.contains(library));
        QVERIFY(readLines(_trace).isEmpty()); // main never ran
    }

    void testShownMaximisedUnderWindowManager_data()
    {
        QTest::addColumn<bool>("realApp");
        QTest::newRow("stand-in app") << false;
        QTest::newRow("real app") << true;
    }
    void testShownMaximisedUnderWindowManager()
    {
        QFETCH(bool, realApp);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (the test run provides one through xvfb-run)");
        QVERIFY(makeInstall(realApp ? QStringLiteral(TARVELLON_REAL_APP) : QStringLiteral(TARVELLON_STUB_APP)));
        QProcess *wm = startWindowManager();
        QProcessEnvironment env = environment(QStringLiteral("xcb"));
        env.insert(QStringLiteral("TARVELLON_HOST_DPI"), QStringLiteral("96"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QStringLiteral("/"));
        p.start(_install + QStringLiteral("/tarvellon"), {});
        QVERIFY(p.waitForStarted());
        // Polled by hand: QTRY evaluates its condition again after it held, and each evaluation asks
        // the X server afresh, so one passing look could still end in a failure.
        QPair<QString, QString> top;
        QDeadlineTimer deadline(30000);
        while (!(top = topLevelState()).second.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")) &&
               !deadline.hasExpired())
            QTest::qWait(100);
        QVERIFY2(top.second.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")), qPrintable(top.second));
        QVERIFY(top.second.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")));
        QVERIFY(isSubsequence(readLines(_trace), {QStringLiteral("app entry"), QStringLiteral("shown maximised")}));

        // Closed as the user would, through the window manager; a key press sent while the
        // window manager is still busy with the new window can be lost, so try again.
        bool ended = false;
        for (int attempt = 0; attempt < 5 && !ended; ++attempt) {
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), top.first});
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
            ended = p.waitForFinished(4000);
        }
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        if (wm) {
            wm->terminate();
            wm->waitForFinished(5000);
        }
        QVERIFY(ended);
        QVERIFY(readLines(_trace).contains(QStringLiteral("exit 0"))); // the loop ended with 0
        // The whole process too, the app's own teardown after the host returns included.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
