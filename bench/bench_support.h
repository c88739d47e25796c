#pragma once

// What every benchmark program needs: its command line, a task run to its end on a nested event loop,
// the process's memory figures, the median of the runs, and the floor of a load.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace Bench {

// Where the generated databases are kept between runs unless --cache names another folder.
inline QString defaultCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tarvellon-bench");
}

// A benchmark program's command line: the options most of them share (--documents, --runs, --scale,
// --cache), each with the program's own default, and any of its own; --help lists them all.
//
//     Bench::Options options;
//     options.withDocuments().withRuns(5).withCache().parse(app);
class Options {
public:
    Options() { _parser.addHelpOption(); }

    Options &withDocuments(int byDefault = 100000)
    {
        return withNumber("documents", "Number of documents of the generated database.", byDefault);
    }
    Options &withRuns(int byDefault) { return withNumber("runs", "Runs per figure (the median is shown).", byDefault); }
    Options &withScale()
    {
        _parser.addOption({QStringLiteral("scale"), QStringLiteral("Size of the purchasing side (1 = full)."),
                           QStringLiteral("f"), QStringLiteral("1")});
        return *this;
    }
    Options &withCache(const QString &byDefault = defaultCacheFolder())
    {
        return withFolder("cache", "Folder of the generated databases.", byDefault);
    }
    // An integer option of the program's own.
    Options &withNumber(const char *name, const char *description, int byDefault)
    {
        _parser.addOption({QString::fromLatin1(name), QString::fromUtf8(description), QStringLiteral("n"),
                           QString::number(byDefault)});
        return *this;
    }
    Options &withFolder(const char *name, const char *description, const QString &byDefault)
    {
        _parser.addOption({QString::fromLatin1(name), QString::fromUtf8(description), QStringLiteral("dir"), byDefault});
        return *this;
    }
    Options &withFlag(const char *name, const char *description)
    {
        _parser.addOption({QString::fromLatin1(name), QString::fromUtf8(description)});
        return *this;
    }
    // Reads the program's arguments; an unknown option or --help ends the program with the usage.
    Options &parse(const QCoreApplication &app)
    {
        _parser.process(app);
        return *this;
    }

    int documents() const { return number("documents"); }
    // At least one, so there is always a median.
    int runs() const { return std::max(1, number("runs")); }
    double scale() const { return value("scale").toDouble(); }
    QString cache() const { return value("cache"); }
    int number(const char *name) const { return value(name).toInt(); }
    QString value(const char *name) const { return _parser.value(QString::fromLatin1(name)); }
    bool isSet(const char *name) const { return _parser.isSet(QString::fromLatin1(name)); }

private:
    QCommandLineParser _parser;
};

// For a Google Benchmark program, whose own flags the library parses: takes every "--name=value" out
// of the arguments and gives the last value; else the environment variable's, else the fallback.
inline QString takeSetting(std::vector<char *> &args, const char *name, const char *env, const QString &fallback)
{
    const QByteArray prefix = QByteArray("--") + name + '=';
    QString value;
    for (auto it = args.begin(); it != args.end();) {
        if (QByteArray(*it).startsWith(prefix)) {
            value = QString::fromLocal8Bit(*it + prefix.size());
            it = args.erase(it);
        } else {
            ++it;
        }
    }
    if (!value.isEmpty())
        return value;
    const QString fromEnv = qEnvironmentVariable(env);
    return fromEnv.isEmpty() ? fallback : fromEnv;
}

// A working copy of a cached database, which the program's database service then opens: beside the
// cached file, on disk (a copy in a memory-backed temp folder would hide the sync of a commit), named
// after the program and its process, so the runs never change the cached file.
inline QString workingCopy(const QString &cached, const char *name)
{
    const QString path = QFileInfo(cached).dir().filePath(
        QStringLiteral("%1_%2.db").arg(QLatin1String(name)).arg(QCoreApplication::applicationPid()));
    QFile::remove(path);
    QFile::copy(cached, path);
    qputenv("ZUB_DATABASE_PATH", path.toLocal8Bit());
    return path;
}

// Removes a database file with its journals, once it is closed.
inline void removeDatabaseFiles(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

template <typename T>
T run(QCoro::Task<T> &&task)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        loop.quit();
    };
    auto r = runner();
    if (!result && !error)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void run(QCoro::Task<> &&task)
{
    auto wrapped = [](QCoro::Task<> t) -> QCoro::Task<bool> {
        co_await std::move(t);
        co_return true;
    }(std::move(task));
    run(std::move(wrapped));
}

// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); -1 when it cannot be read.
inline long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Starts VmHWM afresh from the current size.
inline void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median of `times` runs of f (handed the run's number), in milliseconds.
inline double medianMs(int times, const std::function<void(int)> &f)
{
    std::vector<double> each;
    for (int k = 0; k < std::max(1, times); ++k) {
        QElapsedTimer t;
        t.start();
        f(k);
        each.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(each);
}

// The floor of a load: the same statements on a connection of their own, every column of every row
// read into locals, nothing kept. Milliseconds.
inline double floorMs(const QString &path, std::initializer_list<const char *> statements)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    QElapsedTimer t;
    t.start();
    volatile double sink = 0;
    for (const char *sql : statements) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        const int n = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c) {
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER:
                    sink = sink + double(sqlite3_column_int64(s, c));
                    break;
                case SQLITE_FLOAT:
                    sink = sink + sqlite3_column_double(s, c);
                    break;
                case SQLITE_TEXT: {
                    const unsigned char *text = sqlite3_column_text(s, c);
                    sink = sink + double(sqlite3_column_bytes(s, c)) + double(text ? text[0] : 0);
                    break;
                }
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(s);
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
}

} // namespace Bench
