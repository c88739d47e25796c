#pragma once

#include "decrypted_backup.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

class DatabaseService;

// A refusal users see, with its translation key and the values for its placeholders: the screens
// translate the key and fill it. what() is the English text, filled.
class BackupError : public std::runtime_error {
public:
    BackupError(const char *key, QList<QPair<QString, QString>> args = {});
    const char *key;
    QList<QPair<QString, QString>> args;
};

// Writes the encrypted backup of the whole database, reads one back, and restores it.
//
// A backup reads every table from one state: an online backup of the connection into memory, taken on
// the database worker in one request (a save waits only for that copy), then written and encrypted on a
// thread of its own. Reading runs on a thread of its own too; the restore is one job on the worker.
class BackupService {
public:
    using RandomSource = std::function<QByteArray(int)>;

    explicit BackupService(DatabaseService &db, RandomSource random = {});

    // The container of version 2, as bytes (it can be hundreds of megabytes: never a QString).
    QCoro::Task<QByteArray> createEncryptedBackup(QString password, QString backupType);
    QCoro::Task<QStringList> getBackupTableNames();
    // Throws BackupError "Incorrect password or corrupted backup file." or the newer-version refusal.
    QCoro::Task<std::shared_ptr<const DecryptedBackup>> decryptBackup(QByteArray container, QString password);
    // All or nothing: on any failure the database is as it was and foreign keys are on again.
    QCoro::Task<> restoreBackup(std::shared_ptr<const DecryptedBackup> backup);

private:
    DatabaseService &_db;
    RandomSource _random;
};
