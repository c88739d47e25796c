#pragma once

#include <QCoroTask>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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

// Runs a task to completion on the current thread's event loop.
template <typename T>
T await(QCoro::Task<T> &&task)
{
    return QCoro::waitFor(std::move(task));
}

inline void await(QCoro::Task<> &&task) { QCoro::waitFor(std::move(task)); }

// Fixes locale and time zone for reproducible texts.
void initTestProcess();
