#pragma once

#include "support/fake_cloud_server.h"
#include "support/test_env.h"

#include "services/backup/drive_auto_backup_service.h"
#include "services/backup/google_drive_service.h"
#include "services/cloud/local_secret_store.h"
#include "utils/registry.h"

#include <chrono>

// Registers the automatic backup service over the fake's Drive (listening, with the program pointed at
// it), with no Drive secrets left in the keyring and the consent played by the browser. The options it
// returns are for the settings controller's own Drive client.
inline GoogleDriveService::Options registerFakeDriveBackups(TestBrowser &browser, const TestEnv &env)
{
    LocalSecretStore secrets;
    for (const char *key : {GoogleDriveService::kCredentialsKey, DriveAutoBackupService::kPasswordKey})
        await(secrets.remove(QString::fromLatin1(key)));
    browser = TestBrowser{};
    GoogleDriveService::Options drive;
    drive.openBrowser = browser.opener();
    drive.legacyCredentialsFile = env.path(QStringLiteral("drive_credentials.json"));
    drive.consentWait = std::chrono::seconds(20);
    DriveAutoBackupService::Options o;
    o.drive = drive;
    auto *backups = Registry::put(new DriveAutoBackupService(o));
    await(backups->init());
    await(backups->refreshState());
    return drive;
}
