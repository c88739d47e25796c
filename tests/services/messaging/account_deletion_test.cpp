// Account deletion against the fake: the order export → DELETE → server → wipe, the server's refusals
// that leave everything in place, the wipe that leaves nothing (checked with sqlite3, secret-tool and
// the preferences file), a wipe step that fails and the press after it, and cloud writes queued
// before the deletion that must not reach the deleted account.
#include "controllers/billing_fixture.h"
#include "controllers/delete_account_controller.h"
#include "services/auth_service.h"
#include "services/cloud/activity_heartbeat_service.h"
#include "services/cloud/business_profile_sync_service.h"
#include "services/cloud/cloud_fixture.h"
#include "services/messaging/messaging_service.h"
#include "views/navigator.h"

#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

using Route = FakeCloudServer::Route;
using namespace std::chrono_literals;

namespace {

// One fixed moment, given to both the fixture and the billing controller, so nothing that depends
// on today's date changes between runs. The preference "20260307" written in init() is this same
// day.
const QDateTime kNow(QDate(2026, 3, 7), QTime(10, 5));

// Every table's row count, read with the sqlite3 tool.
QString rowCounts(const QString &db)
{
    // The names are sorted so that two snapshots of the same tables give the same string. SQLite's
    // own tables are left out, because their rows are bookkeeping and not the user's data.
    const QStringList tables =
        sqliteShell(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"))
            .split(QLatin1Char('\n'));
    // The result is one line of "table=count" pairs, so a failed comparison shows at once which
    // table differs.
    QStringList counts;
    for (const QString &t : tables)
        counts << t + QLatin1Char('=') + sqliteShell(db, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t));
    return counts.join(QLatin1Char(' '));
}

// Joins both output streams, so anything the tool prints counts as a find, and deletesEverything()
// can compare with an empty string.
QString keyringItems()
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"), {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("server"),
                                               QStringLiteral("Tarvellon")});
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError()).trimmed();
}

// Makes a folder one nobody may change, root included; false when this machine cannot.
bool lockFolder(const QString &folder, bool locked)
{
    // Permission bits do not stop root, so under root the folder gets the immutable attribute
    // instead. Not every file system or container allows that, and a failing chattr is reported as
    // false.
    if (geteuid() == 0) {
        QProcess chattr;
        chattr.start(QStringLiteral("chattr"), {locked ? QStringLiteral("+i") : QStringLiteral("-i"), folder});
        if (!chattr.waitForFinished(10000) || chattr.exitCode() != 0)
            return false;
    } else {
        // Only the owner's write bit changes. Read and execute stay, so the database in the folder
        // can still be opened and counted while its deletion is refused.
        QFile::setPermissions(folder, locked ? QFile::ReadOwner | QFile::ExeOwner
                                             : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Tries a real write instead of trusting the calls above. The return value says whether the
    // wanted state was reached: locking succeeds when the probe cannot be created, unlocking when
    // it can.
    const QString probe = folder + QStringLiteral("/probe");
    const bool writable = QFile(probe).open(QIODevice::WriteOnly);
    QFile::remove(probe);
    return locked ? !writable : writable;
}

} // namespace

// One object serves every test and data row, so init() must rebuild whatever a test may have
// changed. It fills each place the wipe has to clear, because finding a place empty afterwards
// proves nothing unless it held something before.
class AccountDeletionTest : public QObject {
    Q_OBJECT

    CloudFixture _f;
    // Not owned here: init() puts both objects into the Registry and keeps these pointers for the
    // checks.
    BillingController *_billing = nullptr;
    MessagingService *_messaging = nullptr;
    // Row counts of a freshly connected database, before any shop or invoice exists. A completed
    // wipe must lead back to exactly these.
    QString _seedCounts;
    QString _legacyFile;
    // Answers for the fake exporter, used up one per call. A std::nullopt entry stands for a
    // cancelled export, and so does an empty list.
    QList<std::optional<QString>> _exports;
    bool _exportFails = false;
    // Remembered outside the test function because a failing QVERIFY returns early; cleanup() then
    // still knows it has to unlock the folder.
    bool _folderLocked = false;

    // The exporter reads _exports and _exportFails when it is called, so a test can set them after
    // the controller is made. The legacy file's path is copied into the options here, which is why
    // init() must have set it first.
    std::unique_ptr<DeleteAccountController> controller()
    {
        auto exporter = [this]() -> QCoro::Task<std::optional<QString>> {
            // Thrown inside a coroutine, so the exception is kept in the task and comes out where
            // the task is awaited.
            if (_exportFails)
                throw std::runtime_error("The disk is full.");
            co_return _exports.isEmpty() ? std::nullopt : _exports.takeFirst();
        };
        AccountDeletionService::Options options;
        options.legacyDriveCredentialsFile = _legacyFile;
        return std::make_unique<DeleteAccountController>(exporter, AccountDeletionService(options));
    }

    // Exported and confirmed.
    std::unique_ptr<DeleteAccountController> ready()
    {
        auto c = controller();
        // A single answer, used up by the export on the next line. Another export in the same test
        // would count as cancelled.
        _exports = {QStringLiteral("/home/owner/Documents/backup.zubbak")};
        await(c->exportBackup());
        c->setConfirmation(QStringLiteral("DELETE"));
        return c;
    }

    // Filters by path, since the route alone does not say which function was called. Tests use the
    // size to prove that no request, or exactly one, was sent.
    QList<FakeCloudServer::Request> deletions() const
    {
        QList<FakeCloudServer::Request> out;
        for (const auto &r : _f.fake->requestsTo(Route::functions))
            if (r.path == QLatin1String("/deleteAccount"))
                out << r;
        return out;
    }

    QString db() const { return DatabaseService::getDatabaseFilePath(); }

private slots:
    void initTestCase() { initTestProcess(); }

    void init()
    {
        _f.setUp(kNow);
        await(DatabaseService::instance().connect());
        // Must come before linking, the local session and the shop, or their rows would be taken
        // for part of a fresh database.
        _seedCounts = rowCounts(db());
        _f.link();
        auto *auth = Registry::put(new AuthService(nullptr));
        await(auth->ensureLocalSession());
        BillingFixture::addShop();
        // The one invoice in the database. serverFailures() expects it to be still loaded,
        // deletesEverything() expects it gone.
        BillingFixture::addDoc({.number = QStringLiteral("INV/2026/0001"), .date = QStringLiteral("2026-03-01"), .total = 500});
        _billing = Registry::put(new BillingController([] { return kNow; }));
        await(_billing->initialLoad().wait());
        _messaging = Registry::put(new MessagingService());
        await(_messaging->refreshStatus());
        LocalSecretStore secrets;
        // Two secrets unrelated to the sign-in, so the empty keyring asserted later covers the
        // backup features too.
        await(secrets.write(QStringLiteral("drive_backup_password_v1"), QStringLiteral("backup-password")));
        await(secrets.write(QStringLiteral("google_drive_credentials_v2"), QStringLiteral(R"({"refreshToken":"drive"})")));
        _legacyFile = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/drive_credentials.json");
        QDir().mkpath(QFileInfo(_legacyFile).absolutePath());
        QFile legacy(_legacyFile);
        // A failure here makes Qt Test skip the test function, so no test runs against a
        // half-built state.
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        legacy.write("{}");
        legacy.close();
        auto prefs = Preferences::open();
        prefs->setValue(QStringLiteral("app_language"), QStringLiteral("hi"));
        prefs->setValue(QStringLiteral("last_auto_reminder_date"), QStringLiteral("20260307"));
        // Writes the values to disk, so that the wipe has a real preferences file to clear.
        prefs->sync();
        _exports.clear();
        _exportFails = false;
    }

    void cleanup()
    {
        // Has to come before the fixture's teardown: files in a locked folder cannot be removed,
        // and an immutable folder would outlive the run.
        if (_folderLocked)
            lockFolder(QFileInfo(db()).absolutePath(), false);
        _folderLocked = false;
        _billing = nullptr;
        _messaging = nullptr;
        _f.tearDown();
    }

    void confirmation_data()
    {
        QTest::addColumn<bool>("exported");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("canDelete");
        // The typed word is trimmed and compared without regard to case, but it must match as a
        // whole: "  DeLeTe " passes and "DELETE!" does not.
        QTest::newRow("lower case") << true << "delete" << true;
        QTest::newRow("mixed case with blanks") << true << "  DeLeTe " << true;
        QTest::newRow("one character more") << true << "DELETE!" << false;
        QTest::newRow("nothing typed") << true << "" << false;
        // The right word alone is not enough; an export has to come first.
        QTest::newRow("typed before any export") << false << "DELETE" << false;
    }
    void confirmation()
    {
        QFETCH(bool, exported);
        QFETCH(QString, typed);
        auto c = controller();
        if (exported) {
            _exports = {QStringLiteral("/tmp/b.zubbak")};
            await(c->exportBackup());
        }
        c->setConfirmation(typed);
        QTEST(c->canDelete(), "canDelete");
        if (!c->canDelete()) {
            // Calls the deletion directly, as if the button's disabled state had been bypassed.
            // The controller must check again by itself and send nothing.
            QVERIFY(!await(c->deleteAccount()));
            QCOMPARE(deletions().size(), 0);
        }
    }

    // A second export that is cancelled or fails keeps the first file.
    void exports()
    {
        auto c = controller();
        _exports = {std::nullopt};
        await(c->exportBackup());
        QVERIFY(!c->hasExported());
        // The first call gets the path and the second gets std::nullopt, so the cancelled export
        // has an earlier file it could wrongly clear.
        _exports = {QStringLiteral("/tmp/first.zubbak"), std::nullopt};
        await(c->exportBackup());
        await(c->exportBackup());
        QCOMPARE(c->exportedPath(), QStringLiteral("/tmp/first.zubbak"));
        _exportFails = true;
        // The exporter's exception passes through exportBackup() to the caller, yet the busy flag
        // must be reset on the way or the controller would stay stuck exporting.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(c->exportBackup()));
        QVERIFY(!c->isExporting());
        QCOMPARE(c->exportedPath(), QStringLiteral("/tmp/first.zubbak"));
    }

    // The server refuses, or cannot be reached: nothing on this computer changes.
    void serverFailures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused with a message") << "refused" << "Your wallet has an open top-up. Try again later.";
        QTest::newRow("not linked") << "unlinked" << "Sign in with Google first.";
        QTest::newRow("unreachable") << "unreachable" << "Could not reach the server. Check your internet connection and try again.";
    }
    void serverFailures()
    {
        QFETCH(QString, how);
        auto c = ready();
        // The message in the error body must reach the user word for word, which is why the
        // expected text in the table repeats it.
        if (how == QLatin1String("refused"))
            _f.fake->fault(Route::functions, {.status = 409, .body = R"({"ok":false,"error":{"code":"failed_precondition",)"
                                                                     R"("message":"Your wallet has an open top-up. Try again later."}})"});
        if (how == QLatin1String("unlinked"))
            await(_f.cloud->unlink());
        if (how == QLatin1String("unreachable")) {
            // Fetches the token while the fake can still be reached, so that the failure comes
            // from the deletion call itself. The address set next is a local port where no server
            // is expected.
            await(_f.cloud->getIdToken());
            qputenv("TARVELLON_CLOUD_FUNCTIONS_URL", "http://127.0.0.1:9");
        }
        // Taken after the setup of the case, so that a change made by unlinking is not blamed on
        // deleteAccount().
        const QString before = rowCounts(db());
        QVERIFY(!await(c->deleteAccount()));
        QTEST(c->errorMessageText(), "message");
        QVERIFY(!c->isDeleting());
        QVERIFY(c->canDelete()); // the word stays typed
        QCOMPARE(rowCounts(db()), before);
        // From here one check per place: preferences, legacy file, message status in memory and
        // the loaded invoices. A wipe begun before the server's answer would show in one of them.
        QCOMPARE(Preferences::open()->value(QStringLiteral("app_language")).toString(), QStringLiteral("hi"));
        QVERIFY(QFile::exists(_legacyFile));
        QVERIFY(_messaging->hasStatus());
        QCOMPARE(_billing->invoices().size(), 1);
    }

    void deletesEverything()
    {
        auto c = ready();
        // Both spies must exist before startDelete(), or an early signal would be missed.
        QSignalSpy routes(Navigator::instance(), &Navigator::replaceAllRequested);
        QSignalSpy finished(c.get(), &DeleteAccountController::deleteFinished);
        // Returns without a result to await, so QTRY_COMPARE keeps the event loop running until
        // deleteFinished arrives.
        c->startDelete();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(finished[0][0].toBool());
        QCOMPARE(c->errorMessage(), std::nullopt);
        QCOMPARE(deletions().size(), 1);
        QCOMPARE(deletions()[0].body, QByteArray(R"({"confirm":"DELETE"})"));

        QCOMPARE(routes.size(), 1);
        QCOMPARE(routes[0][0].toUrl(), Navigator::routeUrl(QStringLiteral("/splash")));
        // Compared with the fresh counts and not with zero, because a new database may hold
        // starting rows of its own.
        QCOMPARE(rowCounts(db()), _seedCounts);
        QCOMPARE(Preferences::open()->allKeys(), QStringList{});
        QCOMPARE(keyringItems(), QString());
        QVERIFY(!QFile::exists(_legacyFile));
        QVERIFY(!_f.cloud->isLinked());
        QCOMPARE(_f.cloud->idTokenValidUntil(), std::nullopt);
        // Deleting files does not touch what the services hold in memory. Without these resets the
        // old invoices and wallet would stay visible until a restart.
        QVERIFY(!_messaging->hasStatus());
        QVERIFY(_billing->invoices().isEmpty());
        QVERIFY(_billing->customers().isEmpty());
        QVERIFY(!Registry::find<AuthService>()->hasSession());
    }

    // A step that cannot be done is no success: the user is told which, and the next press runs only
    // the wipe, not the deletion at the server again.
    void aWipeStepFails()
    {
        auto c = ready();
        // The folder is locked, not the file, because removing a file needs write permission on
        // the folder that holds it.
        const QString folder = QFileInfo(db()).absolutePath();
        _folderLocked = lockFolder(folder, true);
        if (!_folderLocked)
            QSKIP("this machine cannot make a folder read-only");
        QSignalSpy routes(Navigator::instance(), &Navigator::replaceAllRequested);
        BillingFixture::Toasts toasts;
        QSignalSpy finished(c.get(), &DeleteAccountController::deleteFinished);
        c->startDelete();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(!finished[0][0].toBool());
        // The half-done state: the result is false, but the controller remembers that the server
        // part is finished. The second press below depends on this.
        QVERIFY(c->cloudAccountDeleted());
        QCOMPARE(c->errorMessageText(), QStringLiteral("Your online account was deleted, but this computer could not be wiped "
                                                       "completely: database, billing"));
        QVERIFY(_f.log->contains(QStringLiteral("Delete account: database failed: Cannot delete")));
        // No move to the splash screen and no success toast, since data is still left on this
        // computer.
        QCOMPARE(routes.size(), 0);
        for (const QString &t : toasts.take())
            QVERIFY2(!t.startsWith(QStringLiteral("Account Deleted")), qPrintable(t));
        QVERIFY(QFile::exists(db()));
        // The other steps ran.
        QCOMPARE(Preferences::open()->allKeys(), QStringList{});
        QVERIFY(!_f.cloud->isLinked());
        QVERIFY(c->canDelete());

        // lockFolder() returns true once the folder is writable again, which sets the flag to
        // false. If unlocking fails the flag stays true and cleanup() tries once more.
        _folderLocked = !lockFolder(folder, false);
        QVERIFY(await(c->deleteAccount()));
        // Still one request after two presses, so the second went straight to the wipe.
        QCOMPARE(deletions().size(), 1);
        QCOMPARE(rowCounts(db()), _seedCounts);
    }

    // Pushes asked for before the deletion are sent before it (the deletion waits for them); those
    // asked for while it runs wait behind it and then find no account: nothing reaches the cloud after
    // "/deleteAccount", so nothing re-creates the deleted user document.
    void queuedCloudWrites()
    {
        auto *sync = Registry::put(new BusinessProfileSyncService());
        auto *heartbeat = Registry::put(new ActivityHeartbeatService());
        auto c = ready();
        // The delay keeps the first write in flight long enough for the later calls to queue up
        // behind it.
        _f.fake->fault(Route::firestore, {.delay = 200ms});
        CompanyProfile first = *_billing->companyProfile();
        CompanyProfile second = first;
        // Each copy differs from the first in one field, so every call has something new to push.
        second.phone = QStringLiteral("9876543210");
        CompanyProfile third = first;
        third.city = QStringLiteral("Nashik");
        // None of these tasks is awaited yet. Each starts when called, so the order of the calls
        // is the order being tested: two pushes and a heartbeat, then the deletion, then the late
        // ones.
        auto running = sync->syncIfNeeded(first);
        auto queued = sync->syncIfNeeded(second);
        auto beat = heartbeat->runIfDue();
        QVERIFY(sync->isSyncing());
        auto deleting = c->deleteAccount();
        auto late = sync->syncIfNeeded(third);
        // Clears the mark of the day's heartbeat, so the late one is due again. Otherwise its
        // false result could just mean that today was already done.
        Preferences::open()->remove(QStringLiteral("activity_heartbeat_date_v1"));
        auto lateBeat = heartbeat->runIfDue();
        QVERIFY(await(std::move(deleting)));
        QVERIFY(await(std::move(running)));
        QVERIFY(await(std::move(queued)));
        QVERIFY(await(std::move(beat)));
        // False and not an exception: a write that finds no account gives up quietly.
        QVERIFY(!await(std::move(late)));
        QVERIFY(!await(std::move(lateBeat)));

        qsizetype deletedAt = -1;
        for (qsizetype i = 0; i < _f.fake->requests.size(); ++i)
            if (_f.fake->requests[i].path == QLatin1String("/deleteAccount"))
                deletedAt = i;
        // Greater than zero, not just found: the writes asked for earlier must stand before the
        // deletion in the request list.
        QVERIFY(deletedAt > 0);
        for (qsizetype i = deletedAt; i < _f.fake->requests.size(); ++i)
            QVERIFY2(_f.fake->requests[i].route != Route::firestore, qPrintable(_f.fake->requests[i].path));
        QCOMPARE(_f.writes().size(), 4); // two pushes, the heartbeat's two documents
        QVERIFY(!_f.fake->documents.contains(QStringLiteral("users/") + _f.fake->uid));
    }

    void walletBullet()
    {
        auto c = controller();
        QVERIFY(c->walletBulletEmphasised());
        QCOMPARE(c->walletBullet(), QStringLiteral("Your message wallet — the ₹1,000.00 balance will be lost. Email "
                                                   "support@tarvellon.in before deleting if you need help with it."));
        // The controller already exists, so the new balance can reach it only through the refresh,
        // which must announce it exactly once. A zero balance drops both the warning and the
        // emphasis.
        _f.fake->wallet.balancePaise = 0;
        QSignalSpy changed(c.get(), &DeleteAccountController::walletChanged);
        await(_messaging->refreshStatus());
        QCOMPARE(changed.size(), 1);
        QVERIFY(!c->walletBulletEmphasised());
        QCOMPARE(c->walletBullet(), QStringLiteral("Your message wallet"));
        // Without the service the balance is unknown, which is not the same as zero, so the text
        // speaks of "any balance". The pointer is cleared because the object is no longer
        // registered.
        Registry::remove<MessagingService>();
        _messaging = nullptr;
        QCOMPARE(c->walletBullet(), QStringLiteral("Your message wallet and any balance in it"));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(AccountDeletionTest)
#include "account_deletion_test.moc"
