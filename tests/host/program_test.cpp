// The real program, copied into an install folder of its own and started as a user would: offscreen,
// and on an X server of the test's own that openbox manages, driven through the window manager.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The libraries that makeInstall() puts into lib/. testMissingLibraryStopsLoader() leaves out each
// in turn, so a library added here gets its own row there.
const QStringList kLibraries{QStringLiteral("libtarvellon_engine.so"), QStringLiteral("libtarvellon_print_plugin.so"),
                             QStringLiteral("libtarvellon_screen_plugin.so"), QStringLiteral("libtarvellon_url_plugin.so"),
                             QStringLiteral("libtarvellon_window_plugin.so")};

struct Run {
    // The starting values describe a crash, so a Run that was not filled in cannot pass for a
    // success.
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString stdErr;
    QString stdOut;
};

// A file that is missing gives the same empty list as an empty one. Callers can therefore poll for
// a trace or log before the program has created it.
QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// True when the wanted texts begin lines in this order, with any other lines between them. For
// lines "a", "x", "b" and wanted "a", "b" the position goes 1, 1, 2 and the answer is yes. One
// line satisfies one wanted entry at most, and an empty list of wanted texts is always found.
bool isSubsequence(const QStringList &lines, const QStringList &wanted)
{
    qsizetype at = 0;
    for (const QString &line : lines) {
        // The bound comes first: once everything is found, the remaining lines must not index past
        // the end.
        if (at < wanted.size() && line.startsWith(wanted.at(at)))
            ++at;
    }
    return at == wanted.size();
}

// Polled by hand: QTRY evaluates its condition again after it held, and each look at the X server is
// a fresh question, so one passing look could still end in a failure.
bool waitUntil(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    // The condition is looked at before the clock, so it is tried at least once, and once more
    // after the last pause.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Keeps the event loop running during the pause. That is what lets FakePortal, which lives
        // in this process, answer the program's D-Bus calls while a test waits.
        QTest::qWait(100);
    }
    return true;
}

// A font nobody has installed: Roboto with its family renamed in the name table's UTF-16 records.
QByteArray renamedFont(const QString &path, const QString &from, const QString &to)
{
    QFile f(path);
    // Both names must have the same length: the tables in a font file are found by offset, so the
    // replacement may not move any bytes. "Roboto" and "Tarvfx" are six characters each. An empty
    // result tells the caller that it failed.
    if (!f.open(QIODevice::ReadOnly) || from.size() != to.size())
        return {};
    // High byte first: "R" becomes 0x00 0x52. Searching for the plain one-byte text would miss
    // these records.
    auto utf16be = [](const QString &s) {
        QByteArray out;
        for (QChar c : s)
            out.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        return out;
    };
    QByteArray font = f.readAll();
    font.replace(utf16be(from), utf16be(to));
    return font;
}

} // namespace

// The desktop portal's settings, as the program reads and follows them.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // The test uses 1 for dark and 2 for light. It is changed while the program runs, so that a
    // fresh Read agrees with the signal that announced the change.
    uint colorScheme = 1; // prefer dark

public slots:
    // Called over the bus, as the object is registered with its slots exported.
    QDBusVariant Read(const QString &ns, const QString &key)
    {
        if (ns == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme))); // the portal wraps it twice
        // Any other setting gets an empty string instead of an error, so the program's other
        // questions do not fail.
        return QDBusVariant(QVariant(QString()));
    }
};

// Each test first calls makeInstall(), which sets the folder and trace path that environment(),
// run() and startShown() build on. Offscreen cases then use run() and judge exit code, output and
// trace. Cases on the X server use startShown(), drive the window with xdotool, observe it with
// xprop and xwininfo, and end through closeBy(). Because the program is a separate process,
// everything about it is learnt by polling.
class ProgramTest : public QObject {
    Q_OBJECT
private:
    // Holds every install folder, and the font and database folders inside them; it is deleted
    // with the test object.
    QTemporaryDir _dir;
    QString _install;
    QString _trace;
    QString _display; // the test's own X server, ":N"; empty without one
    // Both processes belong to the test object and serve all the rows; cleanupTestCase() stops
    // them.
    QProcess *_xserver = nullptr;
    QProcess *_wm = nullptr;

    // tarvellon, lib/, data/app.so and the icon, as the program expects them beside itself.
    bool makeInstall(const QString &appLibrary, const QString &leaveOut = {})
    {
        // Test function and row name make up the folder name, spaces turned into dashes. Each row
        // thus starts in an empty folder, which matters because QFile::copy() refuses to overwrite
        // a file that exists.
        _install = _dir.filePath(QStringLiteral("install-%1-%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                                     QString::fromLatin1(QTest::currentDataTag())))
                       .replace(QLatin1Char(' '), QLatin1Char('-'));
        QDir().mkpath(_install + QStringLiteral("/lib"));
        QDir().mkpath(_install + QStringLiteral("/data/assets"));
        if (!QFile::copy(QStringLiteral(TARVELLON_PROGRAM), _install + QStringLiteral("/tarvellon")))
            return false;
        for (const QString &lib : kLibraries) {
            // The library named in leaveOut is passed over without being counted as a failure; by
            // default the name is empty and matches none.
            if (lib != leaveOut && !QFile::copy(QStringLiteral(TARVELLON_LIB_DIR "/") + lib, _install + QStringLiteral("/lib/") + lib))
                return false;
        }
        // An empty name leaves data/app.so out on purpose, which is the broken install that
        // testFailures() starts.
        if (!appLibrary.isEmpty() && !QFile::copy(appLibrary, _install + QStringLiteral("/data/app.so")))
            return false;
        if (!QFile::copy(QStringLiteral(TARVELLON_DATA_DIR "/assets/tarvellon.png"), _install + QStringLiteral("/data/assets/tarvellon.png")))
            return false;
        // Inside the new folder, so the trace holds lines of this row alone.
        _trace = _install + QStringLiteral("/trace.txt");
        return true;
    }

    QProcessEnvironment environment(const QString &platform = QStringLiteral("offscreen"))
    {
        // Begins with the environment of the test itself and then replaces what would tie the
        // program to the user's desktop. The install folder must exist already, since the home
        // folder is made inside it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LD_LIBRARY_PATH")); // the program finds its libraries through its own RPATH
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("TARVELLON_HOST_TRACE"), _trace);
        const QString home = _install + QStringLiteral("/home");
        QDir().mkpath(home);
        env.insert(QStringLiteral("HOME"), home);
        // Each of these would take precedence over the private home or lead to the user's own
        // fonts, theme setting, bus or Wayland session. With XDG_DATA_HOME gone the default below
        // HOME applies, where testFontDroppedWhileRunningIsUsed() puts its font.
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "FONTCONFIG_FILE", "FONTCONFIG_PATH",
                                 "TARVELLON_APPS_USE_LIGHT_THEME", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), _dir.path());
        // A fresh database for each install. testFailedStartKeepsItsExitCode() overrides it with a
        // path that cannot be opened.
        env.insert(QStringLiteral("ZUB_DATABASE_PATH"), home + QStringLiteral("/zub.db"));
        // Offscreen runs keep the DISPLAY they inherited, as their platform does not use it.
        if (platform == QLatin1String("xcb"))
            env.insert(QStringLiteral("DISPLAY"), _display);
        return env;
    }

    // shellArgs is bash text, so bytes that are not UTF-8 can be written in $'...' quoting.
    Run run(const QProcessEnvironment &env, const QString &shellArgs = {}, int timeoutMs = 60000)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        // Started from the root folder, the program can find lib/ and data/ through its own
        // location but not through the current folder.
        p.setWorkingDirectory(QStringLiteral("/")); // never the install folder
        // The path follows the script as a separate argument and arrives as "$0", so it needs no
        // escaping, while shellArgs is pasted in for bash to parse. With exec the program takes
        // the place of bash: the exit code, the signal status and a kill all concern the program
        // itself.
        p.start(QStringLiteral("/bin/bash"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + shellArgs, _install + QStringLiteral("/tarvellon")});
        Run r;
        // A program that hangs is killed, which gives CrashExit as its status, so the tests' check
        // for NormalExit then fails.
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

    // ---- the test's X server ----------------------------------------------------------------------

    QString x11(const QString &program, const QStringList &args)
    {
        // Each question starts a new process with its own DISPLAY and waits at most ten seconds.
        // Whatever was printed is returned, even nothing; callers take an empty answer as "not
        // there yet" and ask again.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), _display);
        p.setProcessEnvironment(env);
        p.start(program, args);
        p.waitForFinished(10000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    // Xvfb on a display number it picks itself, and openbox once it manages the display: a window
    // mapped and maximised before that stays as it is, the request being lost.
    void startXServer()
    {
        // Returning early leaves _display empty. That is the sign by which the tests that need a
        // window manager skip themselves, while the offscreen ones still run.
        for (const char *tool : {"Xvfb", "openbox", "xprop", "xdotool", "xwininfo"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                qWarning("No %s: the window manager's cases are skipped", tool);
                return;
            }
        }
        const QString numberFile = _dir.filePath(QStringLiteral("display"));
        _xserver = new QProcess(this);
        // Bash opens descriptor 3 on the number file, passed as "$0", and Xvfb writes the display
        // it chose there. Letting the server choose avoids a clash with displays already in use.
        _xserver->start(QStringLiteral("/bin/bash"),
                        {QStringLiteral("-c"),
                         QStringLiteral("exec Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>\"$0\""), numberFile});
        _xserver->waitForStarted();
        QString number;
        // Also ends when the server dies, so a failed start is reported at once and not after the
        // full twenty seconds.
        waitUntil([&] {
            number = QString::fromLatin1(readLines(numberFile).value(0).toLatin1()).trimmed();
            return !number.isEmpty() || _xserver->state() != QProcess::Running;
        }, 20000);
        if (number.isEmpty()) {
            qWarning("Xvfb did not start: %s", _xserver->readAllStandardError().constData());
            return;
        }
        _display = QLatin1Char(':') + number;
        _wm = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), _display);
        _wm->setProcessEnvironment(env);
        _wm->start(QStringLiteral("openbox"), {});
        _wm->waitForStarted();
        // A window manager that follows the EWMH standard sets this property on the root window
        // once it is in charge, and xprop then prints a window id. The wait also ends when openbox
        // exits, so its state is checked a second time before the result counts.
        if (!waitUntil([&] {
                return x11(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                           .contains(QLatin1String("window id")) ||
                       _wm->state() != QProcess::Running;
            }, 30000) ||
            _wm->state() != QProcess::Running) {
            qWarning("openbox did not manage %s: %s", qPrintable(_display), _wm->readAllStandardError().constData());
            // A server without a window manager is of no use to these tests, so they skip as if
            // there were none.
            _display.clear();
        }
    }

    static void stop(QProcess *p)
    {
        // Accepts a null pointer, since either process is missing when startXServer() gave up
        // early.
        if (!p || p->state() == QProcess::NotRunning)
            return;
        // Asks politely first and kills after five seconds, so that no server or bus outlives the
        // test.
        p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished();
        }
    }

    // The managed top-level among the windows named "Tarvellon" (the window manager sets
    // _NET_WM_STATE on it), and that state.
    QPair<QString, QString> topLevelState()
    {
        // The search can return more than one window of this title, so each is asked for the state
        // that marks the managed one.
        const QStringList ids = x11(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Tarvellon$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            const QString state = x11(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")});
            // Printed whenever the property exists, even with no state in it, so a normal window
            // is found too. A window without the property gives "not found" and is passed over. If
            // none qualifies the pair is empty, which reads as neither maximised nor full screen.
            if (state.contains(QLatin1String("_NET_WM_STATE(ATOM)")))
                return {id, state};
        }
        return {};
    }

    QString property(const QString &id, const QString &name)
    {
        return x11(QStringLiteral("xprop"), {QStringLiteral("-id"), id, name});
    }

    // The client area on the screen, as xwininfo reports it.
    QRect clientGeometry(const QString &id)
    {
        const QString info = x11(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        auto field = [&info](const char *label) {
            // Takes the number after the label: "Width: 1366" gives 1366. The sign is allowed
            // because a window may begin left of or above the screen.
            const QRegularExpressionMatch m =
                QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info);
            // A missing label gives -1, so a window that has gone yields a rectangle that matches
            // no expected one.
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
    }

    // A geometry that two looks a moment apart agree on: the window manager works in steps.
    QRect settledGeometry(const QString &id)
    {
        QRect last = clientGeometry(id);
        // Compares looks 100 ms apart, for fifty rounds at most. A window that keeps moving gives
        // the last rectangle seen, and the caller's own check decides.
        for (int i = 0; i < 50; ++i) {
            QTest::qWait(100);
            const QRect now = clientGeometry(id);
            if (now == last)
                return now;
            last = now;
        }
        return last;
    }

    // The title bar's height, from _NET_FRAME_EXTENTS (left, right, top, bottom).
    int titleHeight(const QString &id)
    {
        // For "= 1, 1, 20, 5" the text after the equals sign is split at the commas and the third
        // number, 20, is returned. Without the property the result is 0.
        const QStringList extents =
            property(id, QStringLiteral("_NET_FRAME_EXTENTS")).section(QLatin1Char('='), 1).split(QLatin1Char(','));
        return extents.value(2).trimmed().toInt();
    }

    // Clicks on the title bar, above the client area's given x.
    void clickTitleBar(const QString &id, int x, int clicks)
    {
        const QRect client = settledGeometry(id);
        // The title bar lies directly above the client area, so half its height up from the
        // client's top is its middle: top 20 and height 20 give y = 10.
        const QString y = QString::number(client.top() - titleHeight(id) / 2);
        // One xdotool run does it all: move, pause 0.2 s so that the window manager notices the
        // pointer, then click the left button with 100 ms between clicks. Two clicks that close
        // together count as a double click.
        x11(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), y, QStringLiteral("sleep"), QStringLiteral("0.2"),
                                        QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
                                        QStringLiteral("--delay"), QStringLiteral("100"), QStringLiteral("1")});
    }

    static bool isMaximised(const QString &state)
    {
        // The standard keeps the two directions as separate states, and a window stretched in just
        // one of them is not maximised.
        return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")) &&
               state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT"));
    }

    // A double click on the title bar, as a user un-maximises a window.
    bool unmaximise(const QString &id)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            // Looked at before every attempt, because a double click on a window that is already
            // normal would maximise it again.
            if (!isMaximised(topLevelState().second))
                return true;
            const QRect client = settledGeometry(id);
            // The middle of the title bar keeps well away from the buttons at its ends.
            clickTitleBar(id, client.center().x(), 2);
            if (waitUntil([&] { return !isMaximised(topLevelState().second); }, 5000))
                return true;
        }
        return false;
    }

    void key(const QString &id, const QString &keys)
    {
        // The key command names no window and goes to whichever has the focus, so the window is
        // activated first; --sync waits until that has happened.
        x11(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
        x11(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    }

    // Presses a key until the state it toggles shows: a key sent while the window manager is still busy
    // with the window can be lost.
    bool pressUntil(const QString &id, const QString &keys, const std::function<bool(const QString &state)> &shown)
    {
        // The key is a toggle, so a press too many would undo the first. Another is sent only
        // after eight seconds without the wanted state. The condition gets the xprop text, which
        // is empty while no managed window is found.
        for (int attempt = 0; attempt < 3; ++attempt) {
            key(id, keys);
            if (waitUntil([&] { return shown(topLevelState().second); }, 8000))
                return true;
        }
        return false;
    }

    // The program started on the test's X server, once its window is up and maximised.
    QString startShown(QProcess &p, const QProcessEnvironment &env)
    {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QStringLiteral("/"));
        // Started directly and not through run(), since the test has to act while the program is
        // running.
        p.start(_install + QStringLiteral("/tarvellon"), {});
        if (!p.waitForStarted())
            return {};
        QPair<QString, QString> top;
        waitUntil([&] {
            top = topLevelState();
            // Stops waiting as soon as the program ends, so a failed start does not cost the full
            // thirty seconds.
            return top.second.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")) || p.state() != QProcess::Running;
        }, 30000);
        // The window's id, or an empty string if it did not come up maximised; callers must check
        // for that before they use it.
        return top.second.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")) ? top.first : QString();
    }

    // Tries the way of closing a few times, then makes sure the process is gone.
    bool closeBy(QProcess &p, const std::function<void()> &close)
    {
        bool ended = false;
        for (int attempt = 0; attempt < 5 && !ended; ++attempt) {
            close();
            // Waiting four seconds gives the program time to shut down before the next attempt
            // repeats the close.
            ended = p.waitForFinished(4000);
        }
        // Killed so that it does not linger on the display and get mistaken for the next row's
        // window. The result stays false, so the test still fails.
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        return ended;
    }

    bool closeWithAltF4(QProcess &p, const QString &id)
    {
        return closeBy(p, [&] { key(id, QStringLiteral("alt+F4")); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        // Does not fail the whole run when a tool is missing; the tests that depend on it skip
        // themselves.
        startXServer();
    }
    void cleanupTestCase()
    {
        // The window manager goes first, as it is a client of the server stopped after it.
        stop(_wm);
        stop(_xserver);
    }

    void testClosedWindowExitsZero()
    {
        QVERIFY(makeInstall(QStringLiteral(TARVELLON_STUB_APP)));
        QProcessEnvironment env = environment();
        const QString argsOut = _install + QStringLiteral("/args.json");
        const QString log = _install + QStringLiteral("/channels.txt");
        // The stub app is steered by its environment: it writes out the arguments it received,
        // logs its channel calls and closes its window after 300 ms, so the run ends without a
        // user.
        env.insert(QStringLiteral("TARVELLON_STUB_ARGS_OUT"), argsOut);
        env.insert(QStringLiteral("TARVELLON_STUB_LOG"), log);
        env.insert(QStringLiteral("TARVELLON_STUB_CLOSE_MS"), QStringLiteral("300"));
        // The factor is 144 / 90 = 1.6, which is where the trace's 16,16 and 2048x1152 come from.
        env.insert(QStringLiteral("TARVELLON_HOST_DPI"), QStringLiteral("144"));
        // 0xFF is not UTF-8 and must arrive as "" in its place.
        const Run r = run(env, QStringLiteral("'ज' $'\\xff' --demo"));
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == 0, qPrintable(r.stdErr));

        QFile f(argsOut);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Three arguments in, three out: the one that cannot be decoded becomes empty but keeps
        // its place, so those after it do not shift.
        QCOMPARE(QJsonDocument::fromJson(f.readAll()).array(),
                 QJsonArray({QStringLiteral("ज"), QString(), QStringLiteral("--demo")}));

        const QStringList trace = readLines(_trace);
        // The start-up and shutdown order the host has to keep. Plugins are registered before the
        // view is embedded, the callback is set before the redraw that will trigger it, and the
        // window is shown only after the first frame.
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
            QStringLiteral("app entry"),
            QStringLiteral("first frame"),
            QStringLiteral("shown maximised"),
            QStringLiteral("window destroyed"),
            QStringLiteral("view controller destroyed"),
            QStringLiteral("exit 0"),
        };
        // Other trace lines may stand in between. On failure the whole trace is printed, since the
        // position of the gap is what matters.
        QVERIFY2(isSubsequence(trace, order), qPrintable(trace.join(QLatin1Char('\n'))));

        const QStringList channels = readLines(log);
        QVERIFY(channels.contains(QStringLiteral("tarvellon/window ensureInitialized {\"result\":true}")));
        // Nothing handles this channel, and the app must get a null reply and not be left waiting.
        QVERIFY(channels.contains(QStringLiteral("tarvellon/none anything null")));
        QVERIFY(channels.contains(QStringLiteral("tarvellon/print capabilities {\"result\":{\"print\":true,\"share\":false}}")));
        QVERIFY(channels.contains(QStringLiteral("tarvellon/window close {\"result\":true}")));
    }

    void testFailures_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("withApp");
        QTest::addColumn<QString>("stubEnv");
        QTest::addColumn<QString>("stubValue");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("neverShown");
        // The loader's reason follows the host's line, so a broken install says what is wrong.
        QTest::newRow("no app library") << "offscreen" << false << QString() << QString() << 1
                                        << QStringList{QStringLiteral("Failed to create view controller.\n"),
                                                       QStringLiteral("data/app.so: cannot open shared object file")}
                                        << true;
        // The app chose to end with 3, and that code must come through unchanged. Whether a window
        // was shown meanwhile is left open, hence the false.
        QTest::newRow("app ends start-up with its code")
            << "offscreen" << true << "TARVELLON_STUB_EXIT" << "3" << 3 << QStringList() << false;
        // The entry function's own result, 2, becomes the exit code and also appears in the
        // message.
        QTest::newRow("a failing entry never shows the window")
            << "offscreen" << true << "TARVELLON_STUB_ENTRY_RC" << "2" << 2
            << QStringList{QStringLiteral("The application could not start (entry returned 2).")} << true;
        QTest::newRow("a failing entry never maps the window on X11")
            << "xcb" << true << "TARVELLON_STUB_ENTRY_RC" << "2" << 2
            << QStringList{QStringLiteral("The application could not start (entry returned 2).")} << true;
    }
    void testFailures()
    {
        QFETCH(QString, platform);
        QFETCH(bool, withApp);
        QFETCH(QString, stubEnv);
        QFETCH(QString, stubValue);
        QFETCH(int, exitCode);
        QFETCH(QStringList, messages);
        QFETCH(bool, neverShown);
        // Just the X11 row needs the server; the offscreen rows run everywhere.
        if (platform == QLatin1String("xcb") && _display.isEmpty())
            QSKIP("needs Xvfb and openbox");
        QVERIFY(makeInstall(withApp ? QStringLiteral(TARVELLON_STUB_APP) : QString()));
        QProcessEnvironment env = environment(platform);
        if (!stubEnv.isEmpty())
            env.insert(stubEnv, stubValue);
        const Run r = run(env);
        // A normal exit is asked for in each row: failing to start must end in a return from the
        // program, not in a crash or a timeout.
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, exitCode);
        for (const QString &message : messages)
            QVERIFY2(r.stdErr.contains(message), qPrintable(r.stdErr));
        const QStringList trace = readLines(_trace);
        // Written by the host itself, so it shows that the host got to its regular end with the
        // same code that the process reports.
        QVERIFY(trace.contains(QStringLiteral("exit %1").arg(exitCode)));
        if (neverShown) {
            QVERIFY2(!trace.contains(QStringLiteral("shown maximised")), qPrintable(trace.join(QLatin1Char('\n'))));
            QVERIFY(!trace.contains(QStringLiteral("first frame")));
        }
        // Without the app library start-up stops before the plugins, so not one of them may appear
        // in the trace.
        if (!withApp)
            QVERIFY(!isSubsequence(trace, {QStringLiteral("plugin registered")}));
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
        // The dynamic loader ends a program with 127 when a library it is linked against cannot be
        // found.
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
        if (_display.isEmpty())
            QSKIP("needs Xvfb and openbox");
        QVERIFY(makeInstall(realApp ? QStringLiteral(TARVELLON_REAL_APP) : QStringLiteral(TARVELLON_STUB_APP)));
        QProcessEnvironment env = environment(QStringLiteral("xcb"));
        // Fixes the scale, so the result does not depend on what the test's X server reports.
        env.insert(QStringLiteral("TARVELLON_HOST_DPI"), QStringLiteral("96"));
        QProcess p;
        const QString id = startShown(p, env);
        QVERIFY2(!id.isEmpty(), qPrintable(topLevelState().second));
        // startShown() waited for the horizontal state alone; this asks for the vertical one as
        // well.
        QVERIFY(topLevelState().second.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")));
        // The trace must agree with what the window manager says, and the app's entry has to come
        // before the show.
        QVERIFY(isSubsequence(readLines(_trace), {QStringLiteral("app entry"), QStringLiteral("shown maximised")}));
        // The program icon from data/ on the window, and the class the desktop entry names.
        const QString icon = x11(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("-len"), QStringLiteral("8"),
                                                           QStringLiteral("_NET_WM_ICON")});
        // With -len 8 xprop reads just the first eight bytes, the two 32-bit numbers holding width
        // and height, and not the pixels of the whole icon.
        QVERIFY2(icon.contains(QLatin1String("Icon (256 x 256)")), qPrintable(icon));
        QVERIFY(property(id, QStringLiteral("WM_CLASS")).contains(QLatin1String("\"Tarvellon\"")));

        // The key goes to the window manager, which asks the window to close, so this is the same
        // path as a user's.
        QVERIFY(closeWithAltF4(p, id));
        QVERIFY(readLines(_trace).contains(QStringLiteral("exit 0"))); // the loop ended with 0
        // The whole process too, the app's own teardown after the host returns included.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // The trace line above is written before the process has ended, so the code is checked
        // here again from outside.
        QCOMPARE(p.exitCode(), 0);
    }

    // After a fatal start-up error the error screen fills the window; however the user closes it, the
    // program ends with the app's failure code, never with the 0 of a normal close.
    void testFailedStartKeepsItsExitCode_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the title bar's close button") << "title bar";
        QTest::newRow("Alt+F4") << "alt+F4";
        QTest::newRow("the screen's Close button") << "button";
    }
    void testFailedStartKeepsItsExitCode()
    {
        QFETCH(QString, how);
        if (_display.isEmpty())
            QSKIP("needs Xvfb and openbox");
        QVERIFY(makeInstall(QStringLiteral(TARVELLON_REAL_APP)));
        QProcessEnvironment env = environment(QStringLiteral("xcb"));
        // A file where the database's folder should be: the database cannot be opened.
        QFile plain(_install + QStringLiteral("/plain"));
        // Creates an empty file named "plain". The database path then runs through it, as
        // plain/zub.db, and no folder of that name can be made or opened.
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        env.insert(QStringLiteral("ZUB_DATABASE_PATH"), plain.fileName() + QStringLiteral("/zub.db"));
        QProcess p;
        const QString id = startShown(p, env);
        QVERIFY(!id.isEmpty());
        QString err;
        QVERIFY(waitUntil([&] {
            // Reading takes the text out of the process's buffer, so the pieces are collected; the
            // message may arrive split over several reads.
            err += QString::fromLocal8Bit(p.readAllStandardError());
            return err.contains(QLatin1String("Tarvellon could not start"));
        }, 20000));
        QTest::qWait(500); // the error screen is drawn once the message is out

        bool ended = false;
        if (how == QLatin1String("title bar")) {
            // A height of 0 would put the click on the client area's edge and not on the title
            // bar. The button is aimed at ten pixels in from the right end.
            QVERIFY(titleHeight(id) > 0);
            // The close button ends the title bar.
            ended = closeBy(p, [&] { clickTitleBar(id, settledGeometry(id).right() - 10, 1); });
        } else if (how == QLatin1String("alt+F4")) {
            ended = closeWithAltF4(p, id);
        } else {
            // The only control on the screen: Tab reaches it, space presses it.
            ended = closeBy(p, [&] { key(id, QStringLiteral("Tab")); key(id, QStringLiteral("space")); });
        }
        // Checked before the exit code: a program that had to be killed did not close by the way
        // under test.
        QVERIFY(ended);
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // The same 1 in all three rows: how the window is closed must not replace the failure
        // code.
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(readLines(_trace).contains(QStringLiteral("exit 1")));
    }

    // F11 and F11 again give back the window as it was: maximised (and shrinking to its normal size
    // when un-maximised), or normal at its place.
    void testFullScreenRoundTrip_data()
    {
        QTest::addColumn<bool>("fromMaximised");
        QTest::newRow("from the maximised window") << true;
        QTest::newRow("from a normal window") << false;
    }
    void testFullScreenRoundTrip()
    {
        QFETCH(bool, fromMaximised);
        if (_display.isEmpty())
            QSKIP("needs Xvfb and openbox");
        QVERIFY(makeInstall(QStringLiteral(TARVELLON_STUB_APP)));
        QProcessEnvironment env = environment(QStringLiteral("xcb"));
        // The factor is 72 / 90 = 0.8: 1280 becomes 1024 and 720 becomes 576. That is well below
        // the 1366 x 768 screen, so the normal and maximised sizes cannot be confused.
        env.insert(QStringLiteral("TARVELLON_HOST_DPI"), QStringLiteral("72")); // a normal window of 1024 x 576
        QProcess p;
        const QString id = startShown(p, env);
        QVERIFY(!id.isEmpty());
        auto fullScreen = [](const QString &state) { return state.contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")); };
        // The program comes up maximised, so the normal row has to leave that state first.
        if (!fromMaximised)
            QVERIFY(unmaximise(id));
        // Waits for the window to come to rest, since a rectangle caught in mid-change could not
        // be found again after the round trip.
        const QRect before = settledGeometry(id);

        QVERIFY(pressUntil(id, QStringLiteral("F11"), fullScreen));
        // The size given to Xvfb. The state can show before the window has been resized, so the
        // geometry is polled separately.
        QVERIFY(waitUntil([&] { return clientGeometry(id) == QRect(0, 0, 1366, 768); }, 10000)); // over the whole screen

        // Waits for the state to disappear, the reverse of the press before.
        QVERIFY(pressUntil(id, QStringLiteral("F11"), [&](const QString &state) { return !fullScreen(state); }));
        // State and rectangle are checked apart: a normal window of the maximised size would pass
        // the second check but not this one.
        QVERIFY(waitUntil([&] { return isMaximised(topLevelState().second) == fromMaximised; }, 10000));
        QVERIFY2(waitUntil([&] { return clientGeometry(id) == before; }, 10000),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(clientGeometry(id).x()).arg(clientGeometry(id).y())
                                .arg(clientGeometry(id).width()).arg(clientGeometry(id).height())));

        if (fromMaximised) {
            // Regression: the round trip left a normal window of the maximised size that could not shrink.
            QVERIFY(unmaximise(id));
            // Here the client size alone is compared, so the position the window manager picks is
            // left open. 1024 x 576 is the size that the window was created with.
            QVERIFY2(waitUntil([&] { return clientGeometry(id).size() == QSize(1024, 576); }, 10000),
                     qPrintable(QStringLiteral("%1x%2").arg(clientGeometry(id).width()).arg(clientGeometry(id).height())));
        }
        QVERIFY(closeWithAltF4(p, id));
        QCOMPARE(p.exitCode(), 0);
    }

    // The title bar follows the desktop's colour scheme, read from the settings portal and watched.
    void testTitleBarFollowsTheme()
    {
        if (_display.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("needs Xvfb, openbox and dbus-daemon");
        QProcess bus;
        // A session bus for this test alone, so the desktop's real portal takes no part. With
        // --nofork the process stays ours to stop, and its first line of output is the address to
        // connect to.
        bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        QVERIFY(bus.waitForStarted());
        QVERIFY(waitUntil([&] { return bus.canReadLine(); }, 10000));
        const QString address = QString::fromLatin1(bus.readLine()).trimmed();
        {
            // Connected under a name of its own, separate from the default session bus. The inner
            // block ends the connection object and the portal before the name is disconnected
            // below.
            QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
            QVERIFY(connection.isConnected());
            FakePortal portal;
            QVERIFY(connection.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                              QDBusConnection::ExportAllSlots));
            // The name is claimed before the program starts, so the portal is already there when
            // the scheme is first read.
            QVERIFY(connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

            QVERIFY(makeInstall(QStringLiteral(TARVELLON_STUB_APP)));
            QProcessEnvironment env = environment(QStringLiteral("xcb"));
            // environment() removed this variable; it is put back with the address of the private
            // bus.
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
            QProcess p;
            const QString id = startShown(p, env);
            QVERIFY(!id.isEmpty());
            auto variant = [&] { return property(id, QStringLiteral("_GTK_THEME_VARIANT")); };
            // The portal starts out at 1, so the dark variant shows that the value was read at
            // start-up, before any signal was sent.
            QVERIFY2(waitUntil([&] { return variant().contains(QLatin1String("= \"dark\"")); }, 10000), qPrintable(variant()));
            // Regression: the watch on the portal failed to connect, so no change was ever followed.
            QVERIFY(readLines(_trace).contains(QStringLiteral("portal watched")));

            // Light comes first because the window is dark already; each step is then a real
            // change that an ignored signal would not produce.
            for (const auto &[scheme, expected] : {std::pair{2u, "light"}, std::pair{1u, "dark"}}) {
                // Set before the signal goes out, so the program gets the same answer whether it
                // uses the signal's value or reads the setting again.
                portal.colorScheme = scheme;
                QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                                  QStringLiteral("org.freedesktop.portal.Settings"),
                                                                  QStringLiteral("SettingChanged"));
                // The signal carries the namespace, the key and the value in a single variant,
                // whereas Read() wraps the value twice.
                changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                        << QVariant::fromValue(QDBusVariant(scheme));
                const QString want = QStringLiteral("= \"%1\"").arg(QLatin1String(expected));
                QVERIFY(connection.send(changed));
                QVERIFY2(waitUntil([&] { return variant().contains(want); }, 10000), qPrintable(variant()));
            }
            QVERIFY(closeWithAltF4(p, id));
            QCOMPARE(p.exitCode(), 0);
            connection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        // The bus ends last, after the program and the connection that used it.
        stop(&bus);
    }

    // A font put into the user's font folder while the program runs, a folder that did not exist at
    // start, is found and the text is laid out in it.
    void testFontDroppedWhileRunningIsUsed()
    {
        const QByteArray font = renamedFont(QStringLiteral(TARVELLON_ROBOTO), QStringLiteral("Roboto"), QStringLiteral("Tarvfx"));
        QVERIFY(!font.isEmpty());
        QVERIFY(makeInstall(QStringLiteral(TARVELLON_STUB_APP)));
        QProcessEnvironment env = environment();
        const QString log = _install + QStringLiteral("/channels.txt");
        env.insert(QStringLiteral("TARVELLON_STUB_LOG"), log);
        // The app asks for this family from the start, when no such font exists, so its first text
        // is laid out in a substitute.
        env.insert(QStringLiteral("TARVELLON_STUB_FONT"), QStringLiteral("Tarvfx"));
        const QString fonts = env.value(QStringLiteral("HOME")) + QStringLiteral("/.local/share/fonts");
        // Makes sure that the folder is really new: the program must notice its creation and not
        // just a change inside it.
        QVERIFY(!QFileInfo::exists(fonts));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QStringLiteral("/"));
        p.start(_install + QStringLiteral("/tarvellon"), {});
        QVERIFY(p.waitForStarted());
        // The stub writes a line beginning with "font" each time it reports its layout, so the
        // last one is the current state.
        auto fontLines = [&] { return readLines(log).filter(QRegularExpression(QStringLiteral("^font "))); };
        QVERIFY(waitUntil([&] { return !fontLines().isEmpty(); }, 30000));
        // The substitute's line is kept, to be compared with the layout after the font has
        // arrived.
        const QString before = fontLines().constLast();
        QVERIFY2(!before.startsWith(QLatin1String("font Tarvfx")), qPrintable(before));

        QVERIFY(QDir().mkpath(fonts));
        QFile file(fonts + QStringLiteral("/Tarvfx-Regular.ttf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The complete font must be in the file, as a partly written one could not be loaded.
        QCOMPARE(file.write(font), qint64(font.size()));
        file.close();
        // The space after the name makes the match cover the whole family name. Font lines and
        // trace are both printed on failure, to show whether the change went unnoticed or the
        // reload had no effect.
        QVERIFY2(waitUntil([&] { return fontLines().constLast().startsWith(QLatin1String("font Tarvfx ")); }, 30000),
                 qPrintable((fontLines() + readLines(_trace)).join(QLatin1Char('\n'))));
        // Laid out again in the new font: the text's width changed with it.
        QVERIFY(fontLines().constLast().section(QLatin1Char(' '), 2) != before.section(QLatin1Char(' '), 2));
        // The change has to be noticed first and the reload follow from it.
        QVERIFY(isSubsequence(readLines(_trace), {QStringLiteral("fonts changed"), QStringLiteral("system fonts reloaded")}));
        // Closing is not under test here, so the program is simply told to end and its exit code
        // is not looked at.
        p.terminate();
        p.waitForFinished(10000);
    }
};

// The test draws nothing itself and needs no display; it does need an event loop for its waits and
// for the portal's D-Bus calls.
QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
