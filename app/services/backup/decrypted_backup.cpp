/*
 * Answers questions about a decrypted backup held in memory: its table names, its row counts and
 * single rows as Qt values. Lookups by name go through table(), and a name that is not there gives
 * an empty answer instead of an error.
 */
#include "decrypted_backup.h"

QStringList DecryptedBackup::tableOrder() const
{
    QStringList names;
    names.reserve(qsizetype(tables.size()));
    for (const Table &t : tables)
        names << t.name;
    return names;
}

// The pointer leads into tables and is valid only while that list is unchanged.
const DecryptedBackup::Table *DecryptedBackup::table(const QString &name) const
{
    for (const Table &t : tables)
        if (t.name == name)
            return &t;
    return nullptr;
}

qint64 DecryptedBackup::rowCount(const QString &name) const
{
    const Table *t = table(name);
    return t ? t->rowCount() : 0;
}

qint64 DecryptedBackup::totalRows() const
{
    qint64 sum = 0;
    for (const Table &t : tables)
        sum += t.rowCount();
    return sum;
}

// Text is copied into a QString here, so the result does not depend on the backup's buffer.
QVariant DecryptedBackup::valueOf(const BackupCell &cell) const
{
    switch (cell.type) {
    case BackupCell::Integer: return QVariant::fromValue<qlonglong>(cell.integer);
    case BackupCell::Real: return cell.real;
    case BackupCell::Text: {
        const std::string_view t = textOf(cell);
        return QString::fromUtf8(t.data(), qsizetype(t.size()));
    }
    case BackupCell::Null: break;
    }
    return {};
}

// The map sorts by column name, so the column order of the backup is lost.
QVariantMap DecryptedBackup::row(const QString &tableName, qsizetype index) const
{
    QVariantMap out;
    const Table *t = table(tableName);
    if (!t || index < 0 || index >= t->rowCount())
        return out;
    const QStringList &columns = t->columnsOf(index);
    const BackupCell *values = t->valuesOf(index);
    for (qsizetype c = 0; c < columns.size(); ++c)
        out.insert(columns[c], valueOf(values[c]));
    return out;
}
