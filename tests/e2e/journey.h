#pragma once

// The step library of the end-to-end journey (journey_test.cpp): an X server of its own with a window
// manager, the real program started and closed as a user does, the program's read-only screen probe
// (it says where things are; it never clicks or calls into the program), real input through xdotool,
// the database read with sqlite3, and screenshots of the whole screen.

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace journey {

// Every wait of the journey polls with this deadline: a busy shared machine may be slow, never wrong.
inline constexpr int kDeadlineMs = 30000;

inline QRectF rectOf(const QJsonValue &v)
{
    const QJsonObject o = v.toObject();
    return {o.value(QStringLiteral("x")).toDouble(), o.value(QStringLiteral("y")).toDouble(),
            o.value(QStringLiteral("w")).toDouble(), o.value(QStringLiteral("h")).toDouble()};
}

// Polls until the condition holds or the deadline passes.
inline bool waitFor(const std::function<bool()> &condition, int deadlineMs = kDeadlineMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > deadlineMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}

// A command's standard output, or nothing when it failed.
inline std::optional<QString> run(const QString &program, const QStringList &args,
                                  const QProcessEnvironment &env = {}, int timeoutMs = kDeadlineMs)
{
    QProcess p;
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << args.join(QLatin1Char(' ')) << "failed:" << p.readAllStandardError();
        p.kill();
        p.waitForFinished(2000);
        return std::nullopt;
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// An X server on a free display (Xvfb picks it and tells us) with openbox managing its windows.
class Display {
public:
    ~Display() { stop(); }

    bool start(QSize size)
    {
        _xvfb.setProgram(QStringLiteral("Xvfb"));
        _xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        _xvfb.start();
        if (!_xvfb.waitForStarted(kDeadlineMs))
            return false;
        QString number;
        if (!waitFor([&] {
                number += QString::fromLatin1(_xvfb.readAllStandardOutput());
                return number.contains(QLatin1Char('\n'));
            }))
            return false;
        _name = QLatin1Char(':') + number.trimmed();
        _env = QProcessEnvironment::systemEnvironment();
        _env.insert(QStringLiteral("DISPLAY"), _name);
        _openbox.setProcessEnvironment(_env);
        _openbox.start(QStringLiteral("openbox"), {});
        if (!_openbox.waitForStarted(kDeadlineMs))
            return false;
        // The window manager is up once it has announced itself on the root window.
        return waitFor([&] {
            return run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                       _env, 5000)
                .value_or(QString())
                .contains(QLatin1String("window id"));
        });
    }

    void stop()
    {
        for (QProcess *p : {&_openbox, &_xvfb}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000)) {
                    p->kill();
                    p->waitForFinished(2000);
                }
            }
        }
    }

    const QProcessEnvironment &environment() const { return _env; }

    // An xdotool command; its output, or nothing when it failed.
    std::optional<QString> x(const QStringList &args) const { return run(QStringLiteral("xdotool"), args, _env); }

    // The whole screen as a user sees it.
    bool shot(const QString &file) const
    {
        return run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file}, _env).has_value();
    }

private:
    QProcess _xvfb;
    QProcess _openbox;
    QString _name;
    QProcessEnvironment _env;
};

// The program's screen probe: one request line, one line of JSON back.
class Probe {
public:
    explicit Probe(QString name) : _name(std::move(name)) {}

    QJsonObject ask(const QByteArray &request)
    {
        if (_socket.state() != QLocalSocket::ConnectedState) {
            _socket.abort();
            _socket.connectToServer(_name);
            if (!_socket.waitForConnected(1000))
                return {};
        }
        _socket.write(request + '\n');
        if (!_socket.waitForBytesWritten(2000))
            return {};
        QByteArray line;
        QElapsedTimer clock;
        clock.start();
        while (!line.endsWith('\n') && clock.elapsed() < 5000) {
            if (!_socket.waitForReadyRead(500) && _socket.state() != QLocalSocket::ConnectedState)
                return {};
            line += _socket.readAll();
        }
        return QJsonDocument::fromJson(line).object();
    }

    void disconnect() { _socket.abort(); }

private:
    QString _name;
    QLocalSocket _socket;
};

// The program as its user runs it, and the screens it shows, driven through real input.
class Program {
public:
    // `settings` adds to the display's environment (HOME, the database, the probe's socket …).
    Program(Display &display, QString binary, QProcessEnvironment settings, QString probeName)
        : _display(display), _binary(std::move(binary)), _settings(std::move(settings)), _probe(std::move(probeName))
    {
    }
    ~Program() { kill(); }

    bool start()
    {
        QProcessEnvironment env = _display.environment();
        env.insert(_settings);
        _process.setProcessEnvironment(env);
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _windowId.clear();
        _process.start(_binary, {});
        if (!_process.waitForStarted(kDeadlineMs))
            return false;
        // Up once its window is shown and its frame answers.
        return waitFor([&] { return !_probe.ask("screen").value(QStringLiteral("name")).toString().isEmpty(); });
    }

    // Closes the window with Alt+F4 as a user would; true when the program then ends with 0.
    bool close()
    {
        if (!focusWindow())
            return false;
        _display.x({QStringLiteral("key"), QStringLiteral("alt+F4")});
        _probe.disconnect();
        if (!_process.waitForFinished(kDeadlineMs))
            return false;
        return _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0;
    }

    void kill()
    {
        if (_process.state() != QProcess::NotRunning) {
            _process.kill();
            _process.waitForFinished(5000);
        }
        _probe.disconnect();
    }

    QJsonObject item(const QString &name) { return _probe.ask("item " + name.toUtf8()); }
    // The window's client area on the screen, as the X server has it (xwininfo: xdotool counts a
    // reparenting window manager's frame twice).
    QRectF windowOnScreen()
    {
        const QString id = windowId();
        const QString info = id.isEmpty() ? QString()
                                          : run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id},
                                                _display.environment())
                                                .value_or(QString());
        const auto field = [&](const char *label) {
            return info.section(QLatin1String(label), 1).section(QLatin1Char('\n'), 0, 0).trimmed().toDouble();
        };
        return {field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"), field("Height:")};
    }
    QJsonObject window() { return _probe.ask("window"); }
    QString screen() { return _probe.ask("screen").value(QStringLiteral("name")).toString(); }

    bool shown(const QString &name) { return item(name).value(QStringLiteral("shown")).toBool(); }
    QString text(const QString &name) { return item(name).value(QStringLiteral("text")).toString(); }

    // The navigator shows that screen and the stack has stopped moving.
    bool waitScreen(const QString &name)
    {
        return waitFor([&] {
            const QJsonObject s = _probe.ask("screen");
            return s.value(QStringLiteral("name")).toString() == name && !s.value(QStringLiteral("busy")).toBool();
        });
    }

    // A drop-down shows that entry.
    bool waitCurrentText(const QString &name, const QString &expected)
    {
        return waitFor([&] { return item(name).value(QStringLiteral("currentText")).toString() == expected; });
    }

    bool waitShown(const QString &name)
    {
        return waitFor([&] { return shown(name); });
    }

    bool waitText(const QString &name, const std::function<bool(const QString &)> &wanted)
    {
        return waitFor([&] { return wanted(text(name)); });
    }

    // Wholly inside the window and not clipped by what scrolls around it.
    bool fullyVisible(const QJsonObject &o)
    {
        const QRectF r = rectOf(o.value(QStringLiteral("rect")));
        const QRectF seen = rectOf(o.value(QStringLiteral("visibleRect")));
        const QJsonObject w = window();
        const QRectF client(0, 0, w.value(QStringLiteral("width")).toDouble(), w.value(QStringLiteral("height")).toDouble());
        return o.value(QStringLiteral("shown")).toBool() && seen.width() >= r.width() - 1 &&
               seen.height() >= r.height() - 1 && client.adjusted(-1, -1, 1, 1).contains(r);
    }

    // Waits for the item to show, rest and be enabled, turns the mouse wheel over it until it is in
    // view, and clicks its middle with the mouse.
    bool click(const QString &name)
    {
        QJsonObject o;
        QRectF last;
        int stillFor = 0;
        // At rest for three looks in a row: a list still coasting after the wheel would move it away.
        const bool ready = waitFor([&] {
            o = item(name);
            const QRectF r = rectOf(o.value(QStringLiteral("rect")));
            stillFor = r == last ? stillFor + 1 : 0;
            last = r;
            return o.value(QStringLiteral("shown")).toBool() && o.value(QStringLiteral("enabled")).toBool() &&
                   stillFor >= 2;
        });
        if (!ready) {
            qWarning().noquote() << "not clickable:" << name << QJsonDocument(o).toJson(QJsonDocument::Compact);
            return false;
        }
        if (!scrollIntoView(name, o))
            return false;
        const QRectF seen = rectOf(o.value(QStringLiteral("visibleRect")));
        return moveTo(seen.center()) && _display.x({QStringLiteral("click"), QStringLiteral("1")}).has_value();
    }

    // Clicks the field (a text field's ".input" when it has one), selects what it holds and types over
    // it; true once the field holds the text.
    bool type(const QString &field, const QString &text)
    {
        const QString input = item(field + QStringLiteral(".input")).value(QStringLiteral("found")).toBool()
                                  ? field + QStringLiteral(".input")
                                  : field;
        if (!click(input) || !waitFor([&] { return item(input).value(QStringLiteral("focus")).toBool(); }))
            return false;
        _display.x({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        _display.x({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
        return waitText(input, [&](const QString &now) { return now == text; });
    }

    bool key(const QString &keys) { return _display.x({QStringLiteral("key"), keys}).has_value(); }
    // Types into whatever has the focus (a field without a name, such as the file dialog's path).
    bool typeText(const QString &text)
    {
        return _display.x({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text}).has_value();
    }

    // Turns the wheel where the given item stands (it may scroll away itself) until `target` shows in
    // full, or `steps` notches are spent.
    bool wheelUntilShown(const QString &over, const QString &target, int direction = 1, int steps = 60)
    {
        const QJsonObject o = item(over);
        if (!o.value(QStringLiteral("shown")).toBool())
            return false;
        const QPointF point = rectOf(o.value(QStringLiteral("visibleRect"))).center();
        for (int i = 0; i < steps; ++i) {
            const QJsonObject t = item(target);
            if (t.value(QStringLiteral("shown")).toBool() && fullyVisible(t))
                return true;
            moveTo(point);
            _display.x({QStringLiteral("click"), direction > 0 ? QStringLiteral("5") : QStringLiteral("4")});
            QTest::qWait(60);
        }
        return waitFor([&] { return fullyVisible(item(target)); }, 3000);
    }

private:
    // To a point of the window.
    bool moveTo(QPointF p)
    {
        p += windowOnScreen().topLeft();
        return _display.x({QStringLiteral("mousemove"), QString::number(qRound(p.x())), QString::number(qRound(p.y()))})
            .has_value();
    }

    // Wheels over the item's visible part until it shows whole (a field below the fold of a form).
    bool scrollIntoView(const QString &name, QJsonObject &o)
    {
        for (int i = 0; i < 40 && !fullyVisible(o); ++i) {
            const QRectF r = rectOf(o.value(QStringLiteral("rect")));
            QRectF seen = rectOf(o.value(QStringLiteral("visibleRect")));
            if (seen.isEmpty()) {
                qWarning().noquote() << name << "is out of sight";
                return false;
            }
            const bool below = r.bottom() > seen.bottom() + 0.5;
            moveTo(seen.center());
            _display.x({QStringLiteral("click"), below ? QStringLiteral("5") : QStringLiteral("4")});
            QTest::qWait(80);
            o = item(name);
        }
        return true;
    }

    // The program's main window: the largest one it shows.
    QString windowId()
    {
        if (!_windowId.isEmpty())
            return _windowId;
        const QStringList ids = _display.x({QStringLiteral("search"), QStringLiteral("--pid"),
                                            QString::number(_process.processId()), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), QStringLiteral(".")})
                                    .value_or(QString())
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        qreal largest = 0;
        for (const QString &id : ids) {
            const QString shell = _display.x({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                                      .value_or(QString());
            const qreal w = shell.section(QStringLiteral("WIDTH="), 1).section(QLatin1Char('\n'), 0, 0).toDouble();
            const qreal h = shell.section(QStringLiteral("HEIGHT="), 1).section(QLatin1Char('\n'), 0, 0).toDouble();
            if (w * h > largest) {
                largest = w * h;
                _windowId = id;
            }
        }
        return _windowId;
    }

    bool focusWindow()
    {
        const QString id = windowId();
        if (id.isEmpty())
            return false;
        _display.x({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
        return waitFor([&] { return window().value(QStringLiteral("active")).toBool(); });
    }

    Display &_display;
    QString _binary;
    QProcessEnvironment _settings;
    Probe _probe;
    QProcess _process;
    QString _windowId;
};

// The program's database, read with the sqlite3 command-line tool.
class Database {
public:
    explicit Database(QString file) : _file(std::move(file)) {}

    QString value(const QString &sql) const
    {
        return run(QStringLiteral("sqlite3"), {_file, sql}).value_or(QStringLiteral("<failed>")).trimmed();
    }
    bool exec(const QString &sql) const { return run(QStringLiteral("sqlite3"), {_file, sql}).has_value(); }

private:
    QString _file;
};

} // namespace journey
