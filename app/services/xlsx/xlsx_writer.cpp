/*
 * Turns cell values into the bytes of an .xlsx workbook through libxlsxwriter. The constructor
 * opens a workbook in a temporary folder, addSheet() supplies the sheets, the write methods fill
 * them row by row, and finish() closes the file and reads it back. Library errors go through
 * fail(), which throws XlsxWriteError. xlsxValueProblem() stands apart: no write method calls it,
 * so a caller asks it beforehand.
 */
#include "xlsx_writer.h"

#include "xlsx_reader.h"

#include "l10n/app_translations.h"

#include <QFile>

#include <xlsxwriter.h>

#include <cmath>

namespace {

// Rows and columns count from 0 here but from 1 in cell names: row 13, column 2 gives "C14".
QString cellPlace(int row, int column)
{
    return AppTranslations::tr("cell @cell", {{QStringLiteral("cell"), XlsxReader::cellName(column + 1, row + 1)}});
}

} // namespace

std::optional<XlsxValueProblem> xlsxValueProblem(const XlsxValue &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        if (!std::isfinite(value.toDouble()))
            return XlsxValueProblem::NotFinite;
        return std::nullopt;
    // Exactly 32767 units pass; 32768 is TextTooLong.
    case QMetaType::QString:
        // UTF-16 units: never fewer than the characters the spreadsheet counts.
        if (value.toString().size() > XlsxWriter::kMaxTextLength)
            return XlsxValueProblem::TextTooLong;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

XlsxWriter::XlsxWriter()
{
    if (!_dir.isValid())
        fail(AppTranslations::tr("no temporary folder"), LXW_ERROR_CREATING_TMPFILE);
    // The options take a raw pointer, so the encoded path lives in a member that outlasts the
    // workbook.
    _tmpdir = QFile::encodeName(_dir.path());
    _path = _dir.filePath(QStringLiteral("workbook.xlsx"));
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = _tmpdir.data();
    options.use_zip64 = LXW_FALSE;
    _book = workbook_new_opt(QFile::encodeName(_path).constData(), &options);
    if (!_book)
        fail(AppTranslations::tr("the workbook cannot be created"), LXW_ERROR_CREATING_XLSX_FILE);
}

// The body runs before _dir is destroyed, so the folder still exists while the workbook closes.
// The result is ignored because a destructor must not throw.
XlsxWriter::~XlsxWriter()
{
    // An unfinished workbook is closed (which frees it) and its file dropped with the folder.
    if (_book)
        workbook_close(_book);
}

void XlsxWriter::fail(const QString &what, int code) const
{
    throw XlsxWriteError(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(lxw_strerror(lxw_error(code)))));
}

lxw_worksheet *XlsxWriter::addSheet(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    // Validating first yields the precise reason, such as a duplicate or overlong name;
    // workbook_add_worksheet() reports failure only as null.
    const lxw_error valid = workbook_validate_sheet_name(_book, utf8.constData());
    if (valid != LXW_NO_ERROR)
        fail(AppTranslations::tr("sheet \"@sheet\"", {{QStringLiteral("sheet"), name}}), valid);
    lxw_worksheet *sheet = workbook_add_worksheet(_book, utf8.constData());
    if (!sheet)
        fail(AppTranslations::tr("sheet \"@sheet\"", {{QStringLiteral("sheet"), name}}), LXW_ERROR_MEMORY_MALLOC_FAILED);
    return sheet;
}

void XlsxWriter::writeText(lxw_worksheet *sheet, int row, int column, const QByteArray &utf8)
{
    const lxw_error e = worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(), nullptr);
    if (e != LXW_NO_ERROR)
        fail(cellPlace(row, column),
             e);
}

void XlsxWriter::writeNumber(lxw_worksheet *sheet, int row, int column, double value)
{
    // NaN and infinity have no numeric cell form, so they are stopped before reaching the library.
    if (!std::isfinite(value))
        fail(cellPlace(row, column),
             LXW_ERROR_PARAMETER_VALIDATION);
    const lxw_error e = worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(column), value, nullptr);
    if (e != LXW_NO_ERROR)
        fail(cellPlace(row, column),
             e);
}

void XlsxWriter::write(lxw_worksheet *sheet, int row, int column, const XlsxValue &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Integers pass through double, which is exact up to 2^53.
        writeNumber(sheet, row, column, value.toDouble());
        return;
    case QMetaType::UnknownType:
        return; // an absent value: the cell stays empty
    // Other types become their QVariant text, so a bool true is written as the text "true".
    default:
        writeText(sheet, row, column, value.toString().toUtf8());
        return;
    }
}

void XlsxWriter::writeRow(lxw_worksheet *sheet, int row, const QList<XlsxValue> &values)
{
    for (int c = 0; c < values.size(); ++c)
        write(sheet, row, c, values.at(c));
}

QByteArray XlsxWriter::finish()
{
    lxw_workbook *book = _book;
    // workbook_close() frees the workbook even when it fails, so the pointer is cleared first;
    // otherwise the destructor would close it again after fail() throws.
    _book = nullptr;
    const lxw_error e = workbook_close(book);
    if (e != LXW_NO_ERROR)
        fail(AppTranslations::tr("the workbook cannot be written"), e);
    QFile f(_path);
    if (!f.open(QIODevice::ReadOnly))
        throw XlsxWriteError(f.errorString());
    QByteArray bytes = f.readAll();
    f.close();
    QFile::remove(_path);
    return bytes;
}
