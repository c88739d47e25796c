#pragma once

#include "decrypted_backup.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

struct sqlite3;

// The encrypted backup container, ".zubbak": a compact JSON object whose members are the format tag,
// the version (2), the creation time, the backup type, the key derivation (PBKDF2-HMAC-SHA-256 over a
// fresh 16-byte salt, 120,000 rounds, 64 bytes: an AES key and an HMAC key), the cipher (AES-256-CBC with
// a fresh 16-byte IV), the SHA-256 of the plaintext payload, the Base64 ciphertext, and an HMAC-SHA-256
// over the compact JSON of all those members. The payload is compact JSON of every table's rows.
//
// Both directions are plain functions for a worker thread: no event loop, no shared state. The payload
// streams from the database through the digest and the cipher into the container, so it is never whole
// in memory; the reader decrypts in place and reads the rows where they stand.
namespace BackupContainer {

inline constexpr const char *kFormat = "tarvellon_zub_backup";
inline constexpr int kVersion = 2;
inline constexpr int kIterations = 120000;
inline constexpr int kMaxIterations = 1000000;
// Files read, downloads and written containers alike.
inline constexpr qint64 kMaxBytes = qint64(2) << 30;
// The newest schema whose backups this program reads.
inline constexpr int kNewestSchema = 20;

// Why a container could not be written or read. Reading has two outcomes users see: the container is
// newer than this program, or it cannot be opened (wrong password and every kind of damage alike).
class ContainerError : public std::runtime_error {
public:
    enum class Kind { Unreadable, Newer, Unwritable };
    ContainerError(Kind kind, const std::string &detail, QString table = {})
        : std::runtime_error(detail), kind(kind), table(std::move(table))
    {
    }
    Kind kind;
    QString table; // the table a refused value belongs to (writing)
};

struct WriteInput {
    QByteArray password;   // UTF-8
    QString backupType;    // "manual" or "auto"
    QString createdAt;     // the local time, ISO 8601 without a zone
    QByteArray salt;       // 16 random bytes
    QByteArray iv;         // 16 random bytes
    int iterations = kIterations;
};

// The tables of a database in backup order: every table whose name does not begin with "sqlite" and
// one more character, by name without regard to ASCII case.
QStringList tableNames(sqlite3 *db);

// The container of the database's whole content. Throws ContainerError (Unwritable) for a value that
// cannot be written (a real that is not finite, a BLOB), naming its table, or when it outgrows kMaxBytes.
QByteArray write(sqlite3 *db, const WriteInput &input);

// Reads a container of version 2, or the legacy version 1. Throws ContainerError: Newer for a container
// or schema this program is too old for, Unreadable for anything else. Takes the container by value:
// handed over with std::move, its memory goes once the ciphertext is decoded.
DecryptedBackup read(QByteArray container, const QByteArray &password);

// The name between double quotes, each double quote in it doubled: safe in a statement whatever it holds.
QString quoted(const QString &name);

// "yyyy-MM-ddTHH:mm:ss.zzz" of the local time.
QString timestamp(const QDateTime &localTime);

} // namespace BackupContainer
