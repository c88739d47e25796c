#pragma once

#include <QCoroTask>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <QEventLoop>

#include <exception>
#include <memory>
#include <optional>

// A throw-away home for one test: HOME, the XDG folders, the documents folder and the database path
// all point into a fresh temporary folder, never at the user's own.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();

    QString home() const { return _dir.path(); }
    QString path(const QString &relative) const { return _dir.filePath(relative); }
    QString databasePath() const { return path(QStringLiteral("db/test.db")); }

    // Points ZUB_DATABASE_PATH at the given file (or unsets it for an empty text) and closes any open connection.
    void useDatabase(const QString &file);

    // Closes the shared database connection so the next call opens the configured path.
    static void closeDatabase();

private:
    QTemporaryDir _dir;
    QByteArray _oldHome;
};

// Runs a task to completion on a nested event loop and passes its failure on. (QCoro::waitFor never
// returns when the task throws.)
template <typename T>
T await(QCoro::Task<T> &&task)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void await(QCoro::Task<> &&task)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
}

// Fixes locale and time zone for reproducible texts.
void initTestProcess();

// Runs SQL on a file with the sqlite3 command-line tool, independent of our own code; its output.
QString sqliteShell(const QString &file, const QString &sql);
