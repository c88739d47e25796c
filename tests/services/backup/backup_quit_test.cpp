// Quitting the program while a backup or a restore runs: the process ends normally (no crash from the
// worker or the crypto thread finishing late), the backup's file is either complete or absent with no
// temporary file left beside it, and the database is intact, holding either what it held or, for a
// restore, the whole backup. The program is played by this binary run again as a child ("--child"),
// which quits the way the real one does (the event loop ends, the database worker shuts down).
#include "../../../bench/billing/billing_data.h"
#include "controllers/settings_controller.h"
#include "services/backup/backup_service.h"
#include "services/database_service.h"
#include "support/test_env.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

constexpr auto kPassword = "quit test password";

// Child: export (or restore from) the given file, quitting after `delay` ms, or once the job ended for a
// negative delay; prints "finished" when the job ended before the quit.
int child(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString job = args.at(2), file = args.at(3);
    const int delay = args.at(4).toInt();
    auto &db = DatabaseService::instance();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&db] { db.shutdown(); });
    auto *settings = new SettingsController(db, &app);
    bool finished = false;
    auto ended = [&, delay](bool done) {
        finished = done;
        if (delay < 0)
            QCoreApplication::quit();
    };
    QObject::connect(settings, &SettingsController::exportFinished, [ended](const QString &path) { ended(!path.isEmpty()); });
    QObject::connect(settings, &SettingsController::restoreFinished, ended);
    QObject::connect(settings, &SettingsController::previewReady, settings, [settings] { settings->confirmRestore(); });
    QTimer::singleShot(0, &app, [&] {
        if (job == QLatin1String("backup"))
            settings->exportDatabase(QString::fromLatin1(kPassword), QString::fromLatin1(kPassword), QUrl::fromLocalFile(file));
        else
            settings->openBackup(QUrl::fromLocalFile(file), QString::fromLatin1(kPassword));
    });
    if (delay >= 0)
        QTimer::singleShot(delay, &app, [] { QCoreApplication::quit(); });
    const int code = app.exec();
    std::printf("%s\n", finished ? "finished" : "quit first");
    std::fflush(stdout);
    return code;
}

QString shell(const QString &file, const QString &sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QByteArray digest(const QString &file)
{
    return QCryptographicHash::hash(shell(file, QStringLiteral(".dump")).toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

class BackupQuitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    QString _generated;
    QString _container; // a backup of the generated shop with one customer more
    QByteArray _shop, _backedUp;

private slots:
    void initTestCase()
    {
        initTestProcess();
        _env = std::make_unique<TestEnv>();
        BillingData::Size size{.documents = 4000, .customers = 300, .items = 200, .linesPerDocument = 5};
        _generated = BillingData::ensureDatabase(size, _env->path(QStringLiteral("cache")));
        _shop = digest(_generated);
        // The backup to restore: the shop and one customer more, so a restore that committed shows.
        const QString other = _env->path(QStringLiteral("other.db"));
        QVERIFY(QFile::copy(_generated, other));
        shell(other, QStringLiteral("INSERT INTO customers (name) VALUES ('Only in the backup')"));
        _backedUp = digest(other);
        _env->useDatabase(other);
        await(DatabaseService::instance().connect());
        BackupService service(DatabaseService::instance());
        const QByteArray bytes = await(service.createEncryptedBackup(QString::fromLatin1(kPassword), QStringLiteral("manual")));
        TestEnv::closeDatabase();
        _container = _env->path(QStringLiteral("restore-from.zubbak"));
        QFile out(_container);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
    void cleanupTestCase() { _env.reset(); }

    void quitDuringJob_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("delay");
        for (const char *job : {"backup", "restore"})
            for (int delay : {0, 15, 40, 80, 150, 300, -1})
                if (delay < 0)
                    QTest::addRow("%s, quit once it ended", job) << QString::fromLatin1(job) << delay;
                else
                    QTest::addRow("%s, quit after %d ms", job, delay) << QString::fromLatin1(job) << delay;
    }
    void quitDuringJob()
    {
        QFETCH(QString, job);
        QFETCH(int, delay);
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("shop.db"));
        QVERIFY(QFile::copy(_generated, db));
        QDir(dir.path()).mkdir(QStringLiteral("out"));
        const QString target = dir.filePath(QStringLiteral("out/backup.zubbak"));

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZUB_DATABASE_PATH"), db);
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), job, job == QLatin1String("backup") ? target : _container, QString::number(delay)});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray err = p.readAllStandardError();
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, err.constData());
        const bool finished = p.readAllStandardOutput().trimmed().split('\n').last() == "finished";
        if (delay < 0)
            QVERIFY2(finished, "the job failed");

        QCOMPARE(shell(db, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        QCOMPARE(shell(db, QStringLiteral("PRAGMA foreign_key_check")), QString());
        const QByteArray now = digest(db);
        const QStringList left = QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (job == QLatin1String("restore")) {
            // Old or new, whole.
            QVERIFY2(now == _shop || now == _backedUp, "the database is neither the shop nor the backup");
            if (finished)
                QCOMPARE(now, _backedUp);
            return;
        }
        QCOMPARE(now, _shop);
        if (!finished) {
            QVERIFY2(left.isEmpty() || left == QStringList{QStringLiteral("backup.zubbak")}, qPrintable(left.join(' ')));
        } else {
            QCOMPARE(left, QStringList{QStringLiteral("backup.zubbak")});
        }
        if (left.isEmpty())
            return;
        // Whatever is there is a whole backup of the shop.
        QFile in(target);
        QVERIFY(in.open(QIODevice::ReadOnly));
        BackupService reader(DatabaseService::instance());
        const auto backup = await(reader.decryptBackup(in.readAll(), QString::fromLatin1(kPassword)));
        QCOMPARE(QString::number(backup->rowCount(QStringLiteral("invoices"))), shell(db, QStringLiteral("SELECT count(*) FROM invoices")));
        QCOMPARE(QString::number(backup->rowCount(QStringLiteral("invoice_items"))),
                 shell(db, QStringLiteral("SELECT count(*) FROM invoice_items")));
    }
};

int main(int argc, char **argv)
{
    if (argc > 4 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    QCoreApplication app(argc, argv);
    BackupQuitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "backup_quit_test.moc"
