#pragma once

#include "xlsx/xlsx_reader.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

class DbExecutor;

// The three kinds of master data a spreadsheet can bring in.
enum class MasterEntity { customers, items, suppliers };

// The first sheet as the import sees it: row 1 names the columns (trimmed, lower-cased), every later
// row up to the last one holding a value is a map from column name to trimmed cell text.
struct ImportSheet {
    QList<QHash<QString, QString>> rows;
    QList<int> sheetRows; // the sheet's own number of each row

    static ImportSheet fromSheet(const XlsxSheet &sheet);
};

// What one import did. Every row not inserted is either invalid (a failed check, or a row the
// database refused by a constraint) or already present.
struct ImportReport {
    int inserted = 0;
    int invalid = 0;
    int present = 0;
    QList<int> invalidRows; // sheet rows, the first five
    int skipped() const { return invalid + present; }
    bool operator==(const ImportReport &) const = default;
};

namespace MasterDataImport {

// The row to insert (column → value, in the table's column order), or none when a check fails.
// `defaultStateCode` stands in for a customer row without a state code (the business's own).
std::optional<QVariantList> customerValues(const QHash<QString, QString> &row, const QString &defaultStateCode);
std::optional<QVariantList> itemValues(const QHash<QString, QString> &row);
std::optional<QVariantList> supplierValues(const QHash<QString, QString> &row);

const QStringList &columns(MasterEntity entity);
QString table(MasterEntity entity);

// The whole row loop, on the database worker inside the caller's transaction. Duplicates are judged
// against the table as it stands inside the transaction and against the file's own earlier rows. Only
// a constraint violation skips a row; any other failure of an insert (disk full, I/O) is thrown, so
// the transaction rolls back whole.
ImportReport run(DbExecutor &ex, MasterEntity entity, const ImportSheet &sheet, const QString &defaultStateCode);

} // namespace MasterDataImport
