/*
 * Moves a test's whole environment into its temporary folder and fixes locale and time zone for
 * the process. The constructor redirects the folders first and names the database last; the
 * destructor closes the connection before HOME goes back, and the temporary folder is removed
 * after that, with its member.
 */
#include "test_env.h"

#include "services/database_service.h"

#include <QDir>
#include <QProcess>
#include <QLocale>
#include <QStandardPaths>

#include <cstdlib>

TestEnv::TestEnv()
{
    _oldHome = qgetenv("HOME");
    QDir(_dir.path()).mkpath(QStringLiteral("Documents"));
    qputenv("HOME", _dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", path(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", path(QStringLiteral("Documents")).toLocal8Bit());
    qunsetenv("TARVELLON_INITIAL_ADMIN_PASSWORD");
    qputenv("TARVELLON_INSTALLATION_SETTINGS", path(QStringLiteral("installation.ini")).toLocal8Bit());
    // No test reaches the Internet: every online endpoint leads to a closed port here until a test's
    // fake server says otherwise.
    for (const char *name : {"TARVELLON_OAUTH_AUTHORIZE_URL", "TARVELLON_OAUTH_TOKEN_URL", "TARVELLON_IDENTITY_URL",
                             "TARVELLON_SECURE_TOKEN_URL", "TARVELLON_FIRESTORE_URL", "TARVELLON_CLOUD_FUNCTIONS_URL"})
        qputenv(name, "http://127.0.0.1:9");
    useDatabase(databasePath());
}

TestEnv::~TestEnv()
{
    closeDatabase();
    qputenv("HOME", _oldHome);
}

void TestEnv::useDatabase(const QString &file)
{
    // An open connection would stay on the old file, so it is closed before the variable changes.
    closeDatabase();
    if (file.isEmpty())
        qunsetenv("ZUB_DATABASE_PATH");
    else
        qputenv("ZUB_DATABASE_PATH", file.toLocal8Bit());
}

void TestEnv::closeDatabase() { await(DatabaseService::instance().close()); }

QString sqliteShell(const QString &file, const QString &sql)
{
    QProcess p;
    // The arguments go over as a list, with no shell between, so quotes in the SQL need no
    // escaping.
    p.start(QStringLiteral("sqlite3"), {file, sql});
    // This is also false when sqlite3 could not be started.
    if (!p.waitForFinished(10000))
        qFatal("sqlite3 did not finish");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void initTestProcess()
{
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QStringLiteral("en_IN")));
    qputenv("TZ", "Asia/Kolkata");
    // Makes the C library take up the new TZ.
    tzset();
}
