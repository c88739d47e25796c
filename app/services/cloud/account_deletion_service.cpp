/*
 * Carries out an account deletion in separate calls that a caller strings together.
 * pauseCloudWrites takes holds on the queues of the profile sync and the heartbeat, drained waits
 * for their running jobs, deleteCloudAccount posts the request through the linked account,
 * wipeThisDevice clears the local data, and release lets the queues go on. The cloud request
 * belongs before the wipe, because the wipe unlinks the account that authorises it. Services are
 * looked up in the Registry at the moment of use; the wipe passes over an absent one, whereas the
 * cloud request throws.
 */
#include "account_deletion_service.h"

#include "activity_heartbeat_service.h"
#include "business_profile_sync_service.h"
#include "cloud_account_service.h"
#include "cloud_errors.h"
#include "controllers/billing_controller.h"
#include "controllers/database_backup_export.h"
#include "local_secret_store.h"
#include "services/auth_service.h"
#include "services/backup/drive_auto_backup_service.h"
#include "services/database_service.h"
#include "services/messaging/messaging_service.h"
#include "utils/preferences.h"
#include "utils/registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

DatabaseBackupExport *DatabaseBackupExport::current() { return Registry::find<DatabaseBackupExport>(); }

namespace {

const char *const kDriveBackupPasswordKey = "drive_backup_password_v1";
const char *const kDriveCredentialsKey = "google_drive_credentials_v2";

// A step's name: English in the diagnostic line, translated where the screen names it.
QString step(const char *name) { return QString::fromLatin1(name); }

QCoro::Task<> removeSecret(const char *key)
{
    // The store lives in this coroutine's frame, so it outlasts the removal that is awaited on it.
    LocalSecretStore store;
    auto removing = store.remove(QString::fromLatin1(key));
    co_await std::move(removing);
}

} // namespace

AccountDeletionService::AccountDeletionService() : AccountDeletionService(Options{}) {}

AccountDeletionService::AccountDeletionService(Options options) : _options(std::move(options))
{
    if (_options.legacyDriveCredentialsFile.isEmpty())
        _options.legacyDriveCredentialsFile =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/drive_credentials.json");
}

AccountDeletionService::CloudWritePause AccountDeletionService::pauseCloudWrites()
{
    // Both holds are taken here without waiting, so neither service can start a later job while
    // drained waits for the other. An unregistered service leaves its hold default-constructed.
    CloudWritePause pause;
    if (auto *sync = Registry::find<BusinessProfileSyncService>())
        pause.sync = sync->holdRuns();
    if (auto *heartbeat = Registry::find<ActivityHeartbeatService>())
        pause.heartbeat = heartbeat->holdRuns();
    return pause;
}

QCoro::Task<> AccountDeletionService::CloudWritePause::drained()
{
    auto syncing = sync.drained();
    co_await std::move(syncing);
    auto beating = heartbeat.drained();
    co_await std::move(beating);
}

void AccountDeletionService::CloudWritePause::release()
{
    sync.release();
    heartbeat.release();
}

QCoro::Task<> AccountDeletionService::deleteCloudAccount()
{
    auto *cloud = Registry::find<CloudAccountService>();
    if (!cloud)
        throw CloudAccountException(QStringLiteral("Sign in with Google first."));
    OrderedJson body = OrderedJson::object();
    body["confirm"] = "DELETE";
    auto posting = cloud->authorizedPost(QStringLiteral("/deleteAccount"), body);
    co_await std::move(posting);
}

QCoro::Task<QStringList> AccountDeletionService::wipeThisDevice()
{
    using Step = std::function<QCoro::Task<>()>;
    // Copied out of _options so that the step closures own their values and do not reach through
    // this.
    const QString legacyFile = _options.legacyDriveCredentialsFile;
    const Reload reloadPurchases = _options.reloadPurchases;
    const Reload reloadPayroll = _options.reloadPayroll;
    // The order matters: the database is emptied before the lists at the end reload, so they read
    // the emptied state. The list itself stays in this coroutine's frame during the whole loop.
    // That keeps the captures alive while a step is suspended, since a lambda coroutine reads them
    // from its closure object and not from its own frame.
    const QList<QPair<QString, Step>> steps = {
        {step(QT_TRANSLATE_NOOP("AppTranslations", "auto backup")), []() -> QCoro::Task<> {
             // The switch goes off first, so no backup starts while the rest is wiped.
             if (auto *backups = Registry::find<DriveAutoBackupService>()) {
                 auto disabling = backups->setAutoBackupEnabled(false);
                 co_await std::move(disabling);
             }
             auto removing = removeSecret(kDriveBackupPasswordKey);
             co_await std::move(removing);
         }},
        {step(QT_TRANSLATE_NOOP("AppTranslations", "drive")), [legacyFile]() -> QCoro::Task<> {
             auto removing = removeSecret(kDriveCredentialsKey);
             co_await std::move(removing);
             // QFile::remove returns false for a missing file, so the existence check keeps a
             // computer without this file from counting as a failed step.
             if (QFile::exists(legacyFile) && !QFile::remove(legacyFile))
                 throw std::runtime_error("Cannot delete " + legacyFile.toStdString());
         }},
        {step(QT_TRANSLATE_NOOP("AppTranslations", "session")), []() -> QCoro::Task<> {
             if (auto *auth = Registry::find<AuthService>()) {
                 auto closing = auth->logout();
                 co_await std::move(closing);
             }
         }},
        {step(QT_TRANSLATE_NOOP("AppTranslations", "database")), []() -> QCoro::Task<> {
             auto resetting = DatabaseService::instance().resetLocalDatabase();
             co_await std::move(resetting);
         }},
        {step(QT_TRANSLATE_NOOP("AppTranslations", "google link")), []() -> QCoro::Task<> {
             if (auto *cloud = Registry::find<CloudAccountService>()) {
                 auto unlinking = cloud->unlink();
                 co_await std::move(unlinking);
             }
         }},
        {step(QT_TRANSLATE_NOOP("AppTranslations", "preferences")), []() -> QCoro::Task<> {
             auto prefs = Preferences::open();
             // QSettings may put off its writing, so sync forces it, and only then does status
             // tell whether the cleared store was written. The clearing also drops the last
             // heartbeat day and the last pushed profile, which are kept through the same
             // Preferences.
             prefs->clear();
             prefs->sync();
             if (prefs->status() != QSettings::NoError)
                 throw std::runtime_error("The preferences could not be written: " + prefs->fileName().toStdString());
             // Nothing is awaited in this step; the co_return is what makes the lambda a coroutine
             // that yields a Task.
             co_return;
         }},
        {step(QT_TRANSLATE_NOOP("AppTranslations", "wallet cache")), []() -> QCoro::Task<> {
             if (auto *messaging = Registry::find<MessagingService>())
                 messaging->clearStatus();
             co_return;
         }},
        {step(QT_TRANSLATE_NOOP("AppTranslations", "billing")), []() -> QCoro::Task<> {
             if (auto *billing = Registry::find<BillingController>()) {
                 auto loading = billing->refreshData();
                 co_await std::move(loading);
             }
         }},
        {step(QT_TRANSLATE_NOOP("AppTranslations", "purchases")), [reloadPurchases]() -> QCoro::Task<> {
             // Calling an empty std::function throws, so without this test an option left unset
             // would be listed as a failed step.
             if (reloadPurchases) {
                 auto loading = reloadPurchases();
                 co_await std::move(loading);
             }
         }},
        {step(QT_TRANSLATE_NOOP("AppTranslations", "payroll")), [reloadPayroll]() -> QCoro::Task<> {
             if (reloadPayroll) {
                 auto loading = reloadPayroll();
                 co_await std::move(loading);
             }
         }},
    };

    QStringList failed;
    for (const auto &[name, action] : steps) {
        std::exception_ptr failure;
        // Each step has its own try, so one failure does not keep the later ones from running. If
        // the old credentials file cannot be deleted, "drive" is noted, the eight steps after it
        // still run, and the result is the single name "drive" when those succeed.
        try {
            auto running = action();
            co_await std::move(running);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            qWarning("Delete account: %s failed: %s", qPrintable(name), qPrintable(CloudErrors::textOf(failure)));
            failed << name;
        }
    }
    co_return failed;
}
