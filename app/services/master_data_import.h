#pragma once

#include "xlsx/xlsx_reader.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <initializer_list>
#include <memory>

#include <optional>

class DbExecutor;

// The three kinds of master data a spreadsheet can bring in.
enum class MasterEntity { customers, items, suppliers };

// The first sheet as the import sees it: row 1 names the columns (trimmed, lower-cased; of two columns
// with one name the right-hand one counts), every later row up to the last one holding a value is a
// data row, blank rows included.
struct ImportSheet {
    std::shared_ptr<const XlsxSheet> sheet;
    QHash<QString, int> columns; // header name → column

    static ImportSheet fromSheet(std::shared_ptr<const XlsxSheet> sheet);
    int firstRow() const { return 2; }
    int lastRow() const { return sheet ? sheet->lastRow() : 0; }
};

// One data row: a field's text through the columns' names, trimmed; empty when the row has none.
class ImportRow {
public:
    ImportRow(const XlsxRow *cells, const QHash<QString, int> &columns) : _cells(cells), _columns(columns) {}
    // The first accepted header present with a non-empty value gives the field's text.
    QString field(std::initializer_list<const char *> headers) const;

private:
    const XlsxRow *_cells;
    const QHash<QString, int> &_columns;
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
std::optional<QVariantList> customerValues(const ImportRow &row, const QString &defaultStateCode);
std::optional<QVariantList> itemValues(const ImportRow &row);
std::optional<QVariantList> supplierValues(const ImportRow &row);

const QStringList &columns(MasterEntity entity);
QString table(MasterEntity entity);

// The whole row loop, on the database worker inside the caller's transaction. Duplicates are judged
// against the table as it stands inside the transaction and against the file's own earlier rows. Only
// a constraint violation skips a row; any other failure of an insert (disk full, I/O) is thrown, so
// the transaction rolls back whole.
ImportReport run(DbExecutor &ex, MasterEntity entity, const ImportSheet &sheet, const QString &defaultStateCode);

} // namespace MasterDataImport
