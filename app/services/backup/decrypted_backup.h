#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// One value of a backed-up row: 16 bytes, its text (if any) a slice of the backup's decrypted payload.
struct BackupCell {
    enum Type : quint8 { Null, Integer, Real, Text };
    union {
        qint64 integer;
        double real;
        struct {
            quint32 offset;
            quint32 size;
        } text;
    };
    Type type = Null;

    BackupCell() : integer(0) {}
};

// The rows of a read backup container, by table, ready for the restore; made once by the reader and
// not changed afterwards. Rows are kept compactly (a hundred thousand documents are millions of values):
// each table's rows share a few column lists ("shapes", normally one), and every text points into the
// payload the reader decrypted, which the backup keeps.
class DecryptedBackup {
public:
    struct Table {
        QString name;
        std::vector<QStringList> shapes;
        std::vector<quint32> rowShape;  // per row: its column list
        std::vector<quint64> rowStart;  // per row: its first value in `cells`
        std::vector<BackupCell> cells;

        qsizetype rowCount() const { return qsizetype(rowShape.size()); }
        const QStringList &columnsOf(qsizetype row) const { return shapes[rowShape[size_t(row)]]; }
        const BackupCell *valuesOf(qsizetype row) const { return cells.data() + rowStart[size_t(row)]; }
    };

    int version = 2;                   // of the container: 1 or 2
    int schemaVersion = 0;             // the payload's schema_version; 0 for version 1 and when absent
    std::optional<QDateTime> createdAt;
    std::optional<QString> companyName;
    std::vector<Table> tables;         // in the backup's order
    QByteArray text;                   // the buffer every text cell points into

    QStringList tableOrder() const;
    const Table *table(const QString &name) const;
    // The number of rows read for the table; 0 when the backup has no such table.
    qint64 rowCount(const QString &name) const;
    qint64 totalRows() const;

    std::string_view textOf(const BackupCell &cell) const
    {
        return {text.constData() + cell.text.offset, cell.text.size};
    }
    QVariant valueOf(const BackupCell &cell) const;
    // One row as a map from column to value (for previews and checks; the restore binds cells directly).
    QVariantMap row(const QString &table, qsizetype index) const;
};
