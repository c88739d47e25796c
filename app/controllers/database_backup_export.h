#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// What the account deletion asks of the backups before it may delete anything: one encrypted backup
// of all data, saved where the user chooses. The settings controller registers the object that does
// it; while none is registered there is no way to save one.
class DatabaseBackupExport {
public:
    virtual ~DatabaseBackupExport() = default;

    // Asks for a password and a place and writes the backup; the saved file's path, or none when the
    // user cancelled or it failed (the export shows its own failure).
    virtual QCoro::Task<std::optional<QString>> exportDatabase() = 0;

    // The registered export, or null while none is registered.
    static DatabaseBackupExport *current();
};
