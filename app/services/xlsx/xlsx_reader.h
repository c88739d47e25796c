#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

// A workbook that cannot be read, with the message the user sees (naming the sheet and cell where
// there is one). Nothing has been written when it is raised.
class XlsxError : public std::runtime_error {
public:
    explicit XlsxError(const QString &message) : std::runtime_error(message.toStdString()), _message(message) {}
    QString message() const { return _message; }

private:
    QString _message;
};

// One cell that holds a value, as text: numbers without needless decimals, percent-formatted numbers
// × 100, dates as "yyyy-MM-dd" (with "THH:mm:ss" when they carry a time), booleans "TRUE"/"FALSE".
struct XlsxCell {
    int column = 0; // 1 = A
    QString text;
};

// A row with at least one value; cells ascend by column.
struct XlsxRow {
    int row = 0; // 1-based, as the sheet numbers it
    QList<XlsxCell> cells;

    // The text at the column, empty when the row has no value there.
    QString text(int column) const;
};

// A sheet as read: only rows and cells that hold a value are kept, so a lone cell far out costs
// nothing for the space before it.
struct XlsxSheet {
    QString name;
    QList<XlsxRow> rows; // ascending by row

    const XlsxRow *row(int number) const;
    int lastRow() const { return rows.isEmpty() ? 0 : rows.last().row; }
    QString text(int row, int column) const;
};

// What the reader refuses to open, each refused whole with the limit named.
struct XlsxLimits {
    qint64 maxFileBytes = 64ll << 20;
    int maxEntries = 1000;
    qint64 maxPartBytes = 256ll << 20; // inflated size of one part, counted while inflating
    // One XML token (a text, a run of spaces): the parser holds a token whole until it ends, so this
    // bounds its memory. A cell's text is at most 32,767 characters, far below it.
    qint64 maxTokenBytes = 4ll << 20;
    qint64 maxCells = 5'000'000;
};

// Reads .xlsx workbooks (Office Open XML spreadsheets): the zip container through libzip, each part
// streamed through QXmlStreamReader so that no part is ever held inflated whole. Sheet order and names
// come from the workbook part and its relationships, never from the zip's entry names.
//
//     XlsxReader book(path);          // opens and checks the container, reads workbook and styles
//     XlsxSheet first = book.sheet(0);
class XlsxReader {
public:
    // A cell's place, "C14", from 1-based column and row.
    static QString cellName(int column, int row);
    // "C14" → (3, 14); false when it is not a cell reference inside XFD1048576.
    static bool parseCellName(QStringView ref, int *column, int *row);

    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;

    explicit XlsxReader(const QString &path, const XlsxLimits &limits = {});
    ~XlsxReader();
    XlsxReader(const XlsxReader &) = delete;
    XlsxReader &operator=(const XlsxReader &) = delete;

    QStringList sheetNames() const;
    int sheetCount() const;
    XlsxSheet sheet(int index);

    // The first sheet in the workbook's order.
    static XlsxSheet readFirstSheet(const QString &path, const XlsxLimits &limits = {});
    // The same on a pool thread, so the user interface keeps drawing; XlsxError reaches the awaiter.
    static QCoro::Task<XlsxSheet> readFirstSheetAsync(QString path, XlsxLimits limits = {});

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
