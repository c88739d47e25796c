#pragma once

// What every benchmark program needs: a task run to its end on a nested event loop, the process's
// memory figures, the median of the runs, and the floor of a load.
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <optional>
#include <vector>

namespace Bench {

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
