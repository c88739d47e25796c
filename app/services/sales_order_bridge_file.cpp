// Reading the order files of the sales app: JSON, Excel and CSV into parsed orders. Nothing here
// touches the database.
#include "sales_order_import_service.h"

#include "xlsx/xlsx_reader.h"

#include "l10n/app_translations.h"
#include "utils/app_validators.h"
#include "utils/iso_date.h"
#include "utils/pool_file_read.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cmath>

namespace {

using T = AppTranslations;
using ParsedOrder = SalesOrderImportService::ParsedOrder;

// The line (1-based) of a byte offset: line feeds, carriage returns and CR LF pairs each end one.
int lineOfOffset(const QByteArray &bytes, qsizetype offset)
{
    int line = 1;
    const qsizetype end = qMin(offset, bytes.size());
    for (qsizetype i = 0; i < end; ++i) {
        const char c = bytes.at(i);
        if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes.at(i + 1) != '\n')))
            ++line;
    }
    return line;
}

// The text of the file, or the line of its first byte that is not UTF-8.
QString decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (!decoder.hasError())
        return text;
    // Found line by line: the decoder says only that something failed, not where. No byte of a
    // multi-byte sequence is a line break, so the lines can be decoded apart.
    int line = 1;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r')
            ++end;
        // Stateless, so a sequence cut short at the end of the line counts as an error too.
        QStringDecoder one(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        // The decoder works lazily: the bytes are decoded when the result is converted to a
        // QString, so hasError means something only after this line.
        const QString decoded = one.decode(QByteArrayView(bytes).sliced(pos, end - pos));
        if (one.hasError())
            break;
        // Steps over the line break, two bytes for CR LF and one otherwise. After a last line
        // without a break, pos lands one past the end, which also stops the loop.
        pos = end + (end + 1 < bytes.size() && bytes.at(end) == '\r' && bytes.at(end + 1) == '\n' ? 2 : 1);
        ++line;
    }
    throw BridgeFileError(T::tr("line @line: the text is not valid UTF-8", {{QStringLiteral("line"), QString::number(line)}}));
}

QByteArray readWhole(const QString &path)
{
    QFile f(path);
    const QString name = QFileInfo(path).fileName();
    if (!f.open(QIODevice::ReadOnly))
        throw BridgeFileError(
            T::tr("@file cannot be opened: @reason", {{QStringLiteral("file"), name}, {QStringLiteral("reason"), f.errorString()}}));
    // Asks for one byte more than the limit, which tells a file of exactly the limit from a larger
    // one without loading the rest of it.
    QByteArray bytes = f.read(SalesOrderImportService::kMaxFileBytes + 1);
    if (bytes.size() > SalesOrderImportService::kMaxFileBytes)
        throw BridgeFileError(T::tr("@file is larger than @limit MiB",
                                    {{QStringLiteral("file"), name},
                                     {QStringLiteral("limit"), QString::number(SalesOrderImportService::kMaxFileBytes >> 20)}}));
    return bytes;
}

// A JSON value as text: strings as they are, numbers in their shortest form (whole numbers exact),
// true / false, nested values as compact JSON, nothing for null and absent keys.
QString textOf(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double:
        return v.toVariant().toString();
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

// Null and absent values are no date. Other values go through their text, so a number is offered
// to the date parser as its digits.
std::optional<QDateTime> dateOf(const QJsonValue &v)
{
    if (v.isNull() || v.isUndefined())
        return std::nullopt;
    return SalesOrderImportService::_parseDate(textOf(v));
}

// Builds one order from its JSON object without rejecting anything: absent texts become empty,
// absent amounts become 0 and an absent date is none. Source app and export time belong to the
// whole file, so the caller passes them in.
ParsedOrder orderOfJson(const QJsonObject &o, const QString &sourceApp, const std::optional<QDateTime> &exportedAt)
{
    ParsedOrder p;
    p.sourceApp = sourceApp;
    p.exportedAt = exportedAt;
    // An order without a number is kept with an empty one here, whereas the Excel and CSV readers
    // skip such rows.
    p.orderNumber = textOf(o.value(QLatin1String("order_number")));
    p.orderDate = dateOf(o.value(QLatin1String("order_date")));
    p.status = textOf(o.value(QLatin1String("status")));
    p.remarks = textOf(o.value(QLatin1String("remarks")));
    // A customer that is missing or not an object reads as an empty object, which leaves the
    // customer fields empty.
    const QJsonObject c = o.value(QLatin1String("customer")).toObject();
    p.customerName = textOf(c.value(QLatin1String("name")));
    p.customerPhone = textOf(c.value(QLatin1String("phone")));
    p.customerEmail = textOf(c.value(QLatin1String("email")));
    p.customerGstin = textOf(c.value(QLatin1String("gst_number")));
    p.customerAddress = textOf(c.value(QLatin1String("address")));
    p.subtotal = SalesOrderImportService::_num(o.value(QLatin1String("subtotal")));
    p.gstAmount = SalesOrderImportService::_num(o.value(QLatin1String("gst_amount")));
    p.grandTotal = SalesOrderImportService::_num(o.value(QLatin1String("grand_total")));
    const QJsonValue items = o.value(QLatin1String("items"));
    if (items.isArray()) {
        for (const QJsonValue &e : items.toArray()) {
            if (!e.isObject())
                continue;
            const QJsonObject i = e.toObject();
            ImportedSalesOrderItem line;
            line.sourceItemName = textOf(i.value(QLatin1String("name")));
            line.sourceDescription = textOf(i.value(QLatin1String("description")));
            line.quantity = SalesOrderImportService::_num(i.value(QLatin1String("quantity")));
            line.unitPrice = SalesOrderImportService::_num(i.value(QLatin1String("unit_price")));
            line.lineTotal = SalesOrderImportService::_num(i.value(QLatin1String("line_total")));
            p.items.append(line);
        }
    }
    // The payload is the parsed object written out again, so spacing and key order can differ from
    // the file's. Keys this function does not read are kept in it.
    p.rawPayloadJson = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    return p;
}

// ---- Excel ----

// One data row of a sheet: title → cell text (trimmed), for the titled columns the row reaches.
using SheetRecord = QHash<QString, QString>;

// The first row names the columns (trimmed, lower-cased); of two equal titles the later column counts.
QList<SheetRecord> sheetRecords(const XlsxSheet &sheet)
{
    QList<SheetRecord> out;
    // A heading row alone, or a sheet with no rows, has no records.
    if (sheet.rows.size() < 2)
        return out;
    const XlsxRow &head = sheet.rows.first();
    QList<QPair<int, QString>> titles;
    // The last cell's column is taken as the reach of the row, which relies on cells being stored
    // in column order.
    const int lastTitle = head.cells.isEmpty() ? 0 : head.cells.last().column;
    for (int c = 1; c <= lastTitle; ++c)
        titles.append({c, head.text(c).trimmed().toLower()});
    out.reserve(sheet.rows.size() - 1);
    for (qsizetype r = 1; r < sheet.rows.size(); ++r) {
        const XlsxRow &row = sheet.rows.at(r);
        const int last = row.cells.isEmpty() ? 0 : row.cells.last().column;
        SheetRecord record;
        for (const auto &[column, title] : titles) {
            // Titles are listed by rising column, so the first one beyond the row's last cell ends
            // the work. With titles in columns 1 to 5 and a row ending at column 3, the record
            // holds the first three.
            if (column > last)
                break;
            // insert overwrites. With "phone" in columns 4 and 7, a row that reaches column 7
            // keeps that cell even when it is empty, while a row ending at column 5 keeps the cell
            // of column 4.
            record.insert(title, row.text(column).trimmed());
        }
        // A row without cells still adds an empty record; _parseExcel drops it because it has no
        // order number.
        out.append(record);
    }
    return out;
}

// The first of the titles whose cell is not empty.
QString field(const SheetRecord &record, std::initializer_list<const char *> titles)
{
    for (const char *t : titles) {
        // An absent title gives an empty string, so a missing column and an empty cell both move
        // on to the next spelling.
        const QString v = record.value(QString::fromLatin1(t));
        if (!v.isEmpty())
            return v;
    }
    return {};
}

// A key's value in the two-column Meta sheet: the second cell of the first row whose first cell is the
// key in any letter case.
std::optional<QString> metaValue(const XlsxSheet &sheet, const QString &key)
{
    if (sheet.rows.size() < 2)
        return std::nullopt;
    const XlsxRow &head = sheet.rows.first();
    // Two equal headings, two empty ones included, make the sheet count as having no values.
    if (head.text(1).trimmed().toLower() == head.text(2).trimmed().toLower())
        return std::nullopt;
    for (qsizetype r = 1; r < sheet.rows.size(); ++r) {
        const XlsxRow &row = sheet.rows.at(r);
        // A row that ends before the second column is passed over even if its key matches, so a
        // later row with the same key can still answer.
        if (row.cells.isEmpty() || row.cells.last().column < 2)
            continue;
        if (row.text(1).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return row.text(2).trimmed();
    }
    return std::nullopt;
}

// QJsonObject orders its keys, so equal records give the same text although the iteration order of
// a QHash is not fixed.
QString compactJson(const SheetRecord &record)
{
    QJsonObject o;
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        o.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// ---- CSV ----

bool isBlankChar(QChar c) { return c.isSpace() || c == QChar(0xFEFF); }

} // namespace

QString ImportedOrderImportSummary::summary() const
{
    return QStringLiteral("%1 new, %2 updated, %3 duplicate, %4 skipped").arg(inserted).arg(updated).arg(duplicates).arg(skipped);
}

std::optional<QDateTime> SalesOrderImportService::_parseDate(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return IsoDate::parse(t);
}

// Accepts JSON numbers and strings that hold a number. Booleans, nulls, arrays and unparsable text
// count as 0, so a bad amount never stops an import.
double SalesOrderImportService::_num(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        return std::isfinite(d) ? d : 0;
    }
    if (value.isString())
        return AppValidators::parseNumber(value.toString().trimmed()).value_or(0);
    return 0;
}

// For spreadsheet and CSV cells, where amounts may carry grouping: "1,23,456.50" is parsed as
// 123456.50. Every comma goes, so "12,5" is read as 125. Text that is still no number gives 0.
double SalesOrderImportService::_numStr(const QString &text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    return AppValidators::parseNumber(t).value_or(0);
}

// Picks the reader by the text after the last dot, in any letter case: "orders.old.CSV" is read as
// CSV. JSON and CSV are loaded whole by readWhole, which checks the size; the Excel reader opens
// the path itself and is given the same limit.
QList<ParsedOrder> SalesOrderImportService::_parseFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw BridgeFileError(T::tr("File does not exist"));
    const QString extension = info.suffix().toLower();
    if (extension == QLatin1String("json"))
        return _parseJson(readWhole(path));
    if (extension == QLatin1String("csv"))
        return _parseCsv(readWhole(path));
    if (extension == QLatin1String("xlsx") || extension == QLatin1String("xls"))
        return _parseExcel(path);
    throw BridgeFileError(T::tr("Unsupported file type: @extension", {{QStringLiteral("extension"), extension}}));
}

QCoro::Task<QList<ParsedOrder>> SalesOrderImportService::parseFileAsync(QString path)
{
    return readFileOnPool<BridgeFileError>(std::move(path), [](const QString &file) { return _parseFile(file); });
}

QList<ParsedOrder> SalesOrderImportService::_parseJson(const QByteArray &bytes)
{
    // Decoding comes before parsing so that a bad byte is reported with its line by decodeUtf8.
    // The parser then gets the text encoded anew, and error offsets refer to those bytes, not to
    // the file's.
    const QString text = decodeUtf8(bytes);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        // The offset counts bytes of the UTF-8 text; the column counts characters of its line.
        const QByteArray utf8 = text.toUtf8();
        // Clamped to the text so that the walk back to the line start and the slice below stay in
        // range.
        const qsizetype offset = qBound<qsizetype>(0, qsizetype(error.offset), utf8.size());
        const int line = lineOfOffset(utf8, offset);
        qsizetype lineStart = offset;
        while (lineStart > 0 && utf8.at(lineStart - 1) != '\n' && utf8.at(lineStart - 1) != '\r')
            --lineStart;
        // Bytes are turned back into characters before counting: if "é," precedes the error on its
        // line, that is 3 bytes but 2 characters, so the column is 3.
        const int column = int(QString::fromUtf8(utf8.mid(lineStart, offset - lineStart)).size()) + 1;
        throw BridgeFileError(T::tr("line @line, column @column: @reason", {{QStringLiteral("line"), QString::number(line)},
                                                                            {QStringLiteral("column"), QString::number(column)},
                                                                            {QStringLiteral("reason"), error.errorString()}}));
    }
    if (!doc.isObject())
        throw BridgeFileError(T::tr("Invalid bridge file: top-level object expected."));
    const QJsonObject top = doc.object();
    const QJsonValue app = top.value(QLatin1String("source_app"));
    // Only a null or absent value becomes "unknown"; an empty string in the file stays empty.
    const QString sourceApp = app.isNull() || app.isUndefined() ? QStringLiteral("unknown") : textOf(app);
    const std::optional<QDateTime> exportedAt = dateOf(top.value(QLatin1String("exported_at")));
    QList<ParsedOrder> out;
    const QJsonValue orders = top.value(QLatin1String("orders"));
    // A file without an orders array is no error; it simply holds no orders.
    if (!orders.isArray())
        return out;
    const QJsonArray array = orders.toArray();
    out.reserve(array.size());
    for (const QJsonValue &e : array) {
        // Array elements that are not objects are dropped without a message.
        if (e.isObject())
            out.append(orderOfJson(e.toObject(), sourceApp, exportedAt));
    }
    return out;
}

// Reads Meta for the values shared by all orders, then Items, then Orders. Items must come before
// Orders, because each order takes its finished list of lines from the hash as it is built.
QList<ParsedOrder> SalesOrderImportService::_parseExcel(const QString &path)
{
    XlsxLimits limits;
    limits.maxFileBytes = kMaxFileBytes;
    XlsxReader book(path, limits);
    const QStringList names = book.sheetNames();
    const auto sheetNamed = [&](const char *name) {
        // Sheet names must match exactly, letter case included. A missing sheet becomes an empty
        // one, so it yields no records and no error.
        const qsizetype index = names.indexOf(QString::fromLatin1(name));
        return index < 0 ? XlsxSheet{} : book.sheet(int(index));
    };
    const XlsxSheet meta = sheetNamed("Meta");
    // The fallback applies when the key is not found; a matching row with an empty second cell
    // gives an empty source app.
    const QString sourceApp = metaValue(meta, QStringLiteral("source_app")).value_or(QStringLiteral("unknown"));
    const std::optional<QDateTime> exportedAt = _parseDate(metaValue(meta, QStringLiteral("exported_at")).value_or(QString()));

    // Lines by order number, in sheet order; an order takes its lines out, so a second order of the
    // same number gets none.
    QHash<QString, QList<ImportedSalesOrderItem>> lines;
    for (const SheetRecord &r : sheetRecords(sheetNamed("Items"))) {
        const QString number = field(r, {"order number", "order_number"});
        // Without an order number there is nothing to attach the line to.
        if (number.isEmpty())
            continue;
        ImportedSalesOrderItem line;
        line.sourceItemName = field(r, {"item name", "item_name", "name"});
        line.sourceDescription = field(r, {"description"});
        line.quantity = _numStr(field(r, {"quantity"}));
        line.unitPrice = _numStr(field(r, {"unit price", "unit_price"}));
        line.lineTotal = _numStr(field(r, {"line total", "line_total"}));
        // The number must equal the order's exactly after trimming: lines of "so-7" do not reach
        // order "SO-7". Lines whose number no order has stay in the hash and are dropped with it.
        lines[number].append(line);
    }

    QList<ParsedOrder> out;
    for (const SheetRecord &r : sheetRecords(sheetNamed("Orders"))) {
        ParsedOrder p;
        p.orderNumber = field(r, {"order number", "order_number"});
        if (p.orderNumber.isEmpty())
            continue;
        p.sourceApp = sourceApp;
        p.exportedAt = exportedAt;
        p.orderDate = _parseDate(field(r, {"order date", "order_date"}));
        p.status = field(r, {"status"});
        p.remarks = field(r, {"remarks"});
        p.customerName = field(r, {"customer name", "customer_name"});
        p.customerPhone = field(r, {"phone"});
        p.customerEmail = field(r, {"email"});
        p.customerGstin = field(r, {"gstin"});
        p.customerAddress = field(r, {"address"});
        p.subtotal = _numStr(field(r, {"subtotal"}));
        p.gstAmount = _numStr(field(r, {"gst amount", "gst_amount"}));
        p.grandTotal = _numStr(field(r, {"grand total", "grand_total"}));
        p.items = lines.take(p.orderNumber);
        // Holds the cells of the order's own row only; its item lines are not part of the payload.
        p.rawPayloadJson = compactJson(r);
        out.append(std::move(p));
    }
    return out;
}

// Splits the text in one pass, with `quoted` deciding whether commas and line breaks separate or
// belong to the cell. The input a,"b ""x"", c" gives two cells, a and b "x", c. Each record
// carries the line it starts on, counted from firstLine, so messages can name lines of the file
// even when the caller has cut off its beginning.
QList<SalesOrderImportService::CsvRecord> SalesOrderImportService::_splitCsv(QStringView text, int firstLine)
{
    QList<CsvRecord> out;
    CsvRecord record;
    record.line = firstLine;
    QString cell;
    bool quoted = false;
    // Stays true until a comma, a quote or a visible character turns up, so a line holding just
    // spaces is blank but ",," is not.
    bool onlyBlanks = true;
    int line = firstLine;
    // An unclosed quote is noticed only at the end of the text, so the line where it opened is
    // remembered for the message.
    int quoteLine = firstLine;
    const auto endRecord = [&] {
        record.cells.append(cell);
        record.blank = onlyBlanks;
        out.append(std::move(record));
        // The record was moved from, so it is replaced before reuse. Its line is left to the
        // caller, which knows it only after counting the break.
        record = CsvRecord{};
        cell.clear();
        onlyBlanks = true;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // Two quotes in a row stand for one quote character. The second is skipped, or it
                // would be taken for the closing one.
                if (i + 1 < n && text[i + 1] == u'"') {
                    cell.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
                continue;
            }
            // A line break inside quotes belongs to the cell, as written.
            if (c == u'\n' || (c == u'\r' && !(i + 1 < n && text[i + 1] == u'\n')))
                ++line;
            // Both characters of a CR LF are kept in the cell, though the pair counts as one line.
            cell.append(c);
            continue;
        }
        if (c == u'\n' || c == u'\r') {
            // Skips the LF of a pair; otherwise it would end a second, empty record.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            endRecord();
            ++line;
            record.line = line;
            continue;
        }
        if (c == u',') {
            record.cells.append(cell);
            cell.clear();
            onlyBlanks = false;
            continue;
        }
        // A quote opens a quoted stretch anywhere in a cell and is not kept: ab"c,d" becomes the
        // single cell abc,d.
        if (c == u'"') {
            quoted = true;
            quoteLine = line;
            onlyBlanks = false;
            continue;
        }
        if (!isBlankChar(c))
            onlyBlanks = false;
        cell.append(c);
    }
    if (quoted)
        throw BridgeFileError(T::tr("line @line: a quoted cell is not closed", {{QStringLiteral("line"), QString::number(quoteLine)}}));
    // The last record has no line break to end it. This call also means the result is never empty,
    // which _parseCsv needs when it takes the first record as the headings.
    endRecord();
    return out;
}

// Each row carries one item along with the fields of its order, and rows are grouped by order
// number. Orders come out in the order their numbers first appear, and rows of one order need not
// be adjacent. No export time is read from CSV, so exportedAt keeps its default.
QList<ParsedOrder> SalesOrderImportService::_parseCsv(const QByteArray &bytes)
{
    const QString whole = decodeUtf8(bytes);
    // Blank space around the text goes, a byte-order mark with it; line numbers still count the file's.
    qsizetype start = 0;
    // Two empty lines before the headings make this 3, the line the headings have in the file.
    int firstLine = 1;
    while (start < whole.size() && isBlankChar(whole.at(start))) {
        const QChar c = whole.at(start);
        if (c == u'\n' || (c == u'\r' && !(start + 1 < whole.size() && whole.at(start + 1) == u'\n')))
            ++firstLine;
        ++start;
    }
    qsizetype end = whole.size();
    // Without this a final line break would add one more record, a blank one.
    while (end > start && isBlankChar(whole.at(end - 1)))
        --end;
    QList<ParsedOrder> out;
    if (end <= start)
        return out;
    const QList<CsvRecord> records = _splitCsv(QStringView(whole).sliced(start, end - start), firstLine);

    QHash<QString, int> columns;
    QJsonArray titles;
    const QStringList &head = records.first().cells;
    for (int c = 0; c < head.size(); ++c) {
        const QString title = head.at(c).trimmed().toLower();
        // Of two equal titles the later column replaces the earlier one.
        columns.insert(title, c);
        titles.append(title);
    }
    const auto cellOf = [&](const CsvRecord &r, const char *title) {
        const int c = columns.value(QString::fromLatin1(title), -1);
        // A title that is not in the file and a row too short to reach its column both give an
        // empty string. Cells come back as written, without trimming.
        return c >= 0 && c < r.cells.size() ? r.cells.at(c) : QString();
    };

    std::optional<QString> sourceApp;
    // Keeps positions in out and not pointers, since appending can move the orders in memory.
    QHash<QString, qsizetype> orderAt;
    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvRecord &rec = records.at(r);
        if (rec.blank)
            continue;
        const QString number = cellOf(rec, "order_number");
        if (number.isEmpty())
            continue;
        // Settled by the first row that has an order number, even when its cell is empty; later
        // rows are not consulted.
        if (!sourceApp)
            sourceApp = cellOf(rec, "source_app");
        auto it = orderAt.constFind(number);
        // The order's own fields come from its first row. Later rows of the same number only add
        // items, and differing values in their order columns are ignored.
        if (it == orderAt.constEnd()) {
            ParsedOrder p;
            p.orderNumber = number;
            p.orderDate = _parseDate(cellOf(rec, "order_date"));
            p.status = cellOf(rec, "status");
            p.remarks = cellOf(rec, "remarks");
            p.customerName = cellOf(rec, "customer_name");
            p.customerPhone = cellOf(rec, "phone");
            p.customerEmail = cellOf(rec, "email");
            p.customerGstin = cellOf(rec, "gstin");
            p.customerAddress = cellOf(rec, "address");
            p.subtotal = _numStr(cellOf(rec, "subtotal"));
            p.gstAmount = _numStr(cellOf(rec, "gst_amount"));
            p.grandTotal = _numStr(cellOf(rec, "grand_total"));
            QJsonObject raw;
            raw.insert(QStringLiteral("csv_columns"), titles);
            raw.insert(QStringLiteral("first_row"), QJsonArray::fromStringList(rec.cells));
            p.rawPayloadJson = QString::fromUtf8(QJsonDocument(raw).toJson(QJsonDocument::Compact));
            // The size before the append is the position the new order will get, so the insert has
            // to come first.
            it = orderAt.insert(number, out.size());
            out.append(std::move(p));
        }
        const QString name = cellOf(rec, "item_name");
        // A row without an item name adds no line, but it may already have created its order, so
        // an order can end up with no items.
        if (name.isEmpty())
            continue;
        ImportedSalesOrderItem line;
        line.sourceItemName = name;
        line.sourceDescription = cellOf(rec, "item_description");
        line.quantity = _numStr(cellOf(rec, "item_quantity"));
        line.unitPrice = _numStr(cellOf(rec, "item_unit_price"));
        line.lineTotal = _numStr(cellOf(rec, "item_line_total"));
        out[*it].items.append(line);
    }
    // Here an empty cell counts as unknown too, as does a file in which no row had an order
    // number. The name is set on all orders at the end, since the file has one source.
    const QString app = sourceApp.value_or(QString()).isEmpty() ? QStringLiteral("unknown") : *sourceApp;
    for (ParsedOrder &p : out)
        p.sourceApp = app;
    return out;
}
