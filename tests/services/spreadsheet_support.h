/*
 * Turns spreadsheets into forms a test can compare, and XML fragments into workbooks. To inspect a
 * workbook, convert() makes it fods, readFods() loads its sheets and describe() gives one line of
 * text per row. To build one, sheetXml() wraps the rows, workbookParts() adds the parts around
 * them and writeZip() packs the list into a file. The functions share no state, and convert(),
 * readFods() and writeZip() report failure through an empty list or false, so callers have to
 * check the result.
 */
#pragma once

// Independent eyes on workbooks: LibreOffice converts them (to flat ODF we parse here, or from CSV and
// FODS fixtures into .xlsx), and libzip builds crafted containers byte by byte.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <zip.h>

namespace Spreadsheet {

// Every input converted to `format` ("fods", "xlsx") into `outDir`, with a LibreOffice profile of its
// own. Returns the output paths in the inputs' order; empty when LibreOffice failed.
inline QStringList convert(const QStringList &inputs, const QString &format, const QString &outDir)
{
    // Searches PATH. A missing program gives a warning and an empty list, which callers see as the
    // wrong number of files.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        qWarning("soffice is missing: scripts/install-deps.sh installs libreoffice-calc-nogui");
        return {};
    }
    // With the default profile, a LibreOffice that is already open could take the command over or
    // block it. The folder is deleted when the function returns.
    QTemporaryDir profile;
    QProcess p;
    QStringList args{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                     QStringLiteral("--outdir"), outDir};
    args << inputs;
    // Merged so that the warning below can show error output too.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice, args);
    // Waits up to two minutes; false also comes back when the process could not be started.
    if (!p.waitForFinished(120000)) {
        p.kill();
        qWarning("soffice did not finish");
        return {};
    }
    QStringList out;
    for (const QString &in : inputs) {
        // LibreOffice names its output after the input with the last suffix replaced: orders.fods
        // becomes orders.xlsx in outDir. Inputs that share a base name would therefore share one
        // output.
        const QString path = QDir(outDir).filePath(QFileInfo(in).completeBaseName() + QLatin1Char('.') + format);
        if (!QFileInfo::exists(path)) {
            qWarning().noquote() << "soffice wrote no" << path << ":" << p.readAll();
            return {};
        }
        out << path;
    }
    return out;
}

// One cell as LibreOffice read it: its value type ("string", "float", "percentage", "date", "" when
// empty), the text it shows and, for numbers, the value.
struct OdsCell {
    QString type;
    QString text;
    // The stored value, free of display format; for a date it is the date text of the file. Empty
    // for strings.
    QString value;
};

struct OdsSheet {
    QString name;
    QList<QList<OdsCell>> rows; // trailing empty cells and rows trimmed
};

// The sheets of a flat ODF spreadsheet, in order.
inline QList<OdsSheet> readFods(const QString &path)
{
    // A file that cannot be opened gives no sheets. Malformed XML ends the loop, and the sheets
    // read so far are returned.
    QList<OdsSheet> sheets;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return sheets;
    QXmlStreamReader x(&f);
    QList<OdsCell> row;
    int rowRepeat = 1, cellRepeat = 1, paragraphs = 0;
    OdsCell cell;
    bool inCell = false, inP = false;
    // Only cells at the end go; an empty cell between filled ones stays, so that a column keeps
    // its index.
    const auto trimRow = [](QList<OdsCell> &r) {
        while (!r.isEmpty() && r.last().type.isEmpty() && r.last().text.isEmpty())
            r.removeLast();
    };
    while (!x.atEnd()) {
        x.readNext();
        const QStringView n = x.name();
        if (x.isStartElement()) {
            // The namespace is checked as well as the name, so a table element from another
            // vocabulary does not open a sheet.
            if (n == QLatin1String("table") && x.namespaceUri().endsWith(QLatin1String(":table:1.0"))) {
                sheets.append({x.attributes().value(QLatin1String("table:name")).toString(), {}});
            } else if (n == QLatin1String("table-row")) {
                row.clear();
                // Without the attribute toInt() gives 0, which qMax turns into a single row.
                rowRepeat = qMax(1, x.attributes().value(QLatin1String("table:number-rows-repeated")).toInt());
            } else if (n == QLatin1String("table-cell") || n == QLatin1String("covered-table-cell")) {
                // Starts afresh so that no text or type carries over from the cell before.
                cell = {};
                cell.type = x.attributes().value(QLatin1String("office:value-type")).toString();
                cell.value = x.attributes().value(QLatin1String("office:value")).toString();
                if (cell.value.isEmpty())
                    cell.value = x.attributes().value(QLatin1String("office:date-value")).toString();
                cellRepeat = qMax(1, x.attributes().value(QLatin1String("table:number-columns-repeated")).toInt());
                inCell = true;
                paragraphs = 0;
            } else if (inCell && n == QLatin1String("p")) {
                // Each paragraph after the first starts a new line: "Flat 2" and "Pune" in one
                // cell give "Flat 2\nPune".
                if (paragraphs++ > 0)
                    cell.text += QLatin1Char('\n');
                inP = true;
            } else if (inP && n == QLatin1String("s")) {
                // ODF writes a run of blanks as one element with a count; without the count it
                // stands for one blank.
                cell.text += QString(qMax(1, x.attributes().value(QLatin1String("text:c")).toInt()), QLatin1Char(' '));
            } else if (inP && n == QLatin1String("tab")) {
                cell.text += QLatin1Char('\t');
            } else if (inP && n == QLatin1String("line-break")) {
                cell.text += QLatin1Char('\n');
            }
        } else if (x.isCharacters() && inP) {
            // Text outside a paragraph is left out, or the indentation of the XML would end up in
            // the cells.
            cell.text += x.text();
        } else if (x.isEndElement()) {
            if (n == QLatin1String("p")) {
                inP = false;
            } else if (n == QLatin1String("table-cell") || n == QLatin1String("covered-table-cell")) {
                const bool empty = cell.type.isEmpty() && cell.text.isEmpty();
                // LibreOffice fills a sheet's unused width with one empty cell repeated thousands
                // of times, so empty repeats stop at 64. Filled cells are repeated in full, and
                // columns keep their place across gaps of up to 64 empty cells.
                for (int i = 0; i < (empty ? qMin(cellRepeat, 64) : cellRepeat); ++i)
                    row.append(cell);
                inCell = false;
            } else if (n == QLatin1String("table-row") && !sheets.isEmpty()) {
                trimRow(row);
                // The same cap for empty rows, tested after trimming so that a row of empty cells
                // counts as empty.
                for (int i = 0; i < (row.isEmpty() ? qMin(rowRepeat, 64) : rowRepeat); ++i)
                    sheets.last().rows.append(row);
            } else if (n == QLatin1String("table") && !sheets.isEmpty()) {
                auto &rows = sheets.last().rows;
                while (!rows.isEmpty() && rows.last().isEmpty())
                    rows.removeLast();
            }
        }
    }
    return sheets;
}

// Each row as "type:text" cells joined by "|", the form the expected tables below are written in.
inline QStringList describe(const OdsSheet &sheet)
{
    // Only a float is marked, with n: and its stored value; other cells show their text alone and
    // a cell without a type shows nothing. Pen, an empty cell and 2 give "Pen||n:2".
    QStringList out;
    for (const auto &row : sheet.rows) {
        QStringList cells;
        for (const OdsCell &c : row)
            cells << (c.type == QLatin1String("float") ? QStringLiteral("n:") + c.value
                      : c.type.isEmpty()               ? QString()
                                                       : c.text);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// A zip container of the entries in order, each deflated unless `stored`.
inline bool writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries, bool stored = false)
{
    int error = 0;
    // ZIP_TRUNCATE discards an existing file of that name, so the container holds just these
    // entries.
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    QList<QByteArray> keep; // libzip reads the buffers when it closes
    for (const auto &[name, data] : entries) {
        keep << data;
        // The final 0 leaves the buffer with the caller. Growing the list moves the QByteArray
        // objects but not the bytes they point to, so earlier pointers stay valid.
        zip_source_t *src = zip_source_buffer(z, keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
        const zip_int64_t i = zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_OVERWRITE);
        if (i < 0) {
            // The archive owns the source only once the entry is added; until then it has to be
            // freed here.
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
        zip_set_file_compression(z, zip_uint64_t(i), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
    }
    // The entries are compressed and written only now, so this result decides whether there is a
    // file.
    return zip_close(z) == 0;
}

// The parts of a one-sheet workbook around the given sheet XML (and shared strings, when given).
inline QList<QPair<QString, QByteArray>> workbookParts(const QByteArray &sheetXml, const QByteArray &sharedStrings = {},
                                                       const QByteArray &styles = {}, const QByteArray &workbookPr = {})
{
    // A reader follows _rels/.rels to the workbook, then rId1 to the sheet. The workbook's
    // relationships name sharedStrings.xml and styles.xml even when those parts are not added
    // below. workbookPr goes in as raw XML before the sheet list.
    QList<QPair<QString, QByteArray>> parts{
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {QStringLiteral("_rels/.rels"),
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
             workbookPr + "<sheets><sheet name=\"Customers\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "sharedStrings\" Target=\"sharedStrings.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
         "Target=\"styles.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml},
    };
    if (!sharedStrings.isEmpty())
        parts.append({QStringLiteral("xl/sharedStrings.xml"), sharedStrings});
    if (!styles.isEmpty())
        parts.append({QStringLiteral("xl/styles.xml"), styles});
    return parts;
}

// The rows go in as raw XML, neither escaped nor checked, so a test decides every byte between the
// sheetData tags.
inline QByteArray sheetXml(const QByteArray &sheetData)
{
    return "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<sheetData>" +
           sheetData + "</sheetData></worksheet>";
}

} // namespace Spreadsheet
