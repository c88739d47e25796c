#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>

struct lxw_workbook;
struct lxw_worksheet;

// A workbook that could not be written; the message names what failed.
class XlsxWriteError : public std::runtime_error {
public:
    explicit XlsxWriteError(const QString &message) : std::runtime_error(message.toStdString()), _message(message) {}
    QString message() const { return _message; }

private:
    QString _message;
};

// One value of a written cell: a whole number becomes an integer cell, another number a real cell,
// text a text cell, and none an empty cell.
using XlsxValue = QVariant;

// Why a value cannot go into a cell, or none when it can.
enum class XlsxValueProblem { TextTooLong, NotFinite };
std::optional<XlsxValueProblem> xlsxValueProblem(const XlsxValue &value);

// Writes one .xlsx workbook with libxlsxwriter in constant-memory mode: rows go to disk as they are
// written, so memory stays flat however long the sheets are. Rows of a sheet must be written in
// ascending order. libxlsxwriter 1.1.4 writes only to files, so the workbook is written into a private
// temporary folder and read back by finish(). Every write is checked.
class XlsxWriter {
public:
    static constexpr int kMaxRows = 1048576;     // header row included
    static constexpr int kMaxTextLength = 32767; // characters in one cell

    XlsxWriter();
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;

    // Sheets appear in the order they are added; there is no default "Sheet1".
    lxw_worksheet *addSheet(const QString &name);

    // row and column from 0.
    void write(lxw_worksheet *sheet, int row, int column, const XlsxValue &value);
    void writeText(lxw_worksheet *sheet, int row, int column, const QByteArray &utf8);
    void writeNumber(lxw_worksheet *sheet, int row, int column, double value);
    void writeRow(lxw_worksheet *sheet, int row, const QList<XlsxValue> &values);

    // Closes the workbook and returns its bytes; the temporary file is gone afterwards. Empty bytes
    // are returned as they are: the caller decides that nothing written is a failure.
    QByteArray finish();

private:
    [[noreturn]] void fail(const QString &what, int code) const;

    QTemporaryDir _dir;
    QByteArray _tmpdir;
    QString _path;
    lxw_workbook *_book = nullptr;
};
