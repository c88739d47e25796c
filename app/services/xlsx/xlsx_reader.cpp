/*
 * Reads .xlsx workbooks into rows of plain text cells. Constructing a reader checks the zip
 * container, then follows the relationship parts to the workbook, its styles and its sheet list; a
 * sheet's cells are parsed when that sheet is asked for, and the shared strings with the first of
 * them. XML parts are streamed through PartStream, which enforces the size limits while inflating.
 * Number formats decide whether a number becomes a percentage, a date, a time or a plain number.
 * Problems are thrown as XlsxError with a translated message that names the file, part, sheet or
 * cell.
 */
#include "xlsx_reader.h"

#include "l10n/app_translations.h"
#include "utils/pool_file_read.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using T = AppTranslations;

QString num(qint64 n) { return QString::number(n); }
// Whole MiB for messages, rounded down: 1572864 bytes (1.5 MiB) gives "1".
QString mib(qint64 bytes) { return QString::number(bytes >> 20); }

// Being noreturn, it lets callers go on without a return or an else: the code after a failed check
// may rely on the check having held.
[[noreturn]] void fail(const QString &message) { throw XlsxError(message); }

// ---- The zip container ----

struct ZipHandle {
    // Null until openContainer succeeds. Part streams opened from the archive have to be gone
    // before it is discarded; here they are locals of the reading methods, while the handle lives
    // as long as Impl.
    zip_t *z = nullptr;
    ~ZipHandle()
    {
        if (z)
            zip_discard(z);
    }
};

// One part streamed into a QXmlStreamReader, a chunk at a time, its inflated size counted as it grows.
class PartStream {
public:
    // The place is what error messages call this part: its path in the zip, or the translated
    // sheet title for a worksheet.
    PartStream(zip_t *zip, zip_uint64_t index, QString place, const XlsxLimits &limits)
        : _place(std::move(place)), _limit(limits.maxPartBytes), _tokenLimit(limits.maxTokenBytes)
    {
        // If the open fails, the constructor throws and the destructor does not run; with no file
        // opened there is nothing to close.
        _file = zip_fopen_index(zip, index, 0);
        if (!_file)
            fail(T::tr("@part cannot be read: @reason", {{QStringLiteral("part"), _place},
                                                         {QStringLiteral("reason"),
                                                          QString::fromUtf8(zip_strerror(zip))}}));
    }
    ~PartStream()
    {
        if (_file)
            zip_fclose(_file);
    }
    PartStream(const PartStream &) = delete;
    PartStream &operator=(const PartStream &) = delete;

    // Open to callers for the current token's name, text and attributes. They must advance through
    // next(), not readNext(), or the refilling, the depth count and the limits are bypassed.
    QXmlStreamReader xml;

    // The next element or text token; EndDocument once the root element has closed.
    QXmlStreamReader::TokenType next()
    {
        // Loops until there is a token worth returning: a parser that has run out of bytes is fed
        // another chunk and asked again, and tokens of no interest are passed over.
        for (;;) {
            if (_done)
                return QXmlStreamReader::EndDocument;
            const QXmlStreamReader::TokenType t = xml.readNext();
            // Any valid token restarts the count, so it measures the bytes fed while the parser
            // could not complete one. Many short texts never add up to the token limit, one huge
            // text does.
            if (t != QXmlStreamReader::Invalid)
                _sinceToken = 0;
            switch (t) {
            case QXmlStreamReader::Invalid:
                // Fed piecemeal, the parser reports a premature end whenever it runs dry, so this
                // error alone is no fault. It means the end once the root has closed, truncation
                // once the zip entry has no more bytes, and otherwise a call for more data.
                if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                    if (_rootClosed) {
                        _done = true;
                        return QXmlStreamReader::EndDocument;
                    }
                    if (_eof)
                        fail(T::tr("@part ends before its last element: the file is truncated",
                                   {{QStringLiteral("part"), _place}}));
                    fill();
                    continue;
                }
                // Other parser errors are real XML faults and cannot be cured by more data.
                fail(T::tr("@part: @reason (line @line)", {{QStringLiteral("part"), _place},
                                                            {QStringLiteral("reason"), xml.errorString()},
                                                            {QStringLiteral("line"), num(xml.lineNumber())}}));
            case QXmlStreamReader::DTD:
                // Workbooks never carry one; refusing it keeps entity expansion out entirely.
                fail(T::tr("@part contains a DOCTYPE, which workbooks never have", {{QStringLiteral("part"), _place}}));
            case QXmlStreamReader::StartElement:
                ++_depth;
                return t;
            case QXmlStreamReader::EndElement:
                // The depth returns to 0 with the root's own end tag. For a root with one child it
                // runs 1, 2, 1, 0, and the last step marks the root closed.
                if (--_depth == 0)
                    _rootClosed = true;
                return t;
            case QXmlStreamReader::EndDocument:
                _done = true;
                return t;
            // One text may arrive as several of these tokens, for instance around a CDATA section,
            // so callers append rather than assign.
            case QXmlStreamReader::Characters:
                return t;
            default:
                continue; // declaration, comments, processing instructions
            }
        }
    }

    const QString &place() const { return _place; }

private:
    // Inflates up to 65536 bytes more and hands them to the parser. The size limits are tested
    // before addData, so the chunk that crosses a limit is not parsed.
    void fill()
    {
        char buffer[1 << 16];
        const zip_int64_t n = zip_fread(_file, buffer, sizeof buffer);
        if (n < 0)
            fail(T::tr("@part cannot be read: @reason", {{QStringLiteral("part"), _place},
                                                         {QStringLiteral("reason"),
                                                          QString::fromUtf8(zip_file_strerror(_file))}}));
        // End of the entry is only noted here. The parser then reports a premature end once more,
        // and next() decides whether the document was complete.
        if (n == 0) {
            _eof = true;
            return;
        }
        // Counts the bytes really inflated instead of relying on the size the zip states for the
        // entry. A part of exactly the limit still passes.
        _inflated += n;
        _sinceToken += n;
        if (_inflated > _limit)
            fail(T::tr("@part inflates past @limit MiB", {{QStringLiteral("part"), _place},
                                                          {QStringLiteral("limit"), mib(_limit)}}));
        if (_sinceToken > _tokenLimit)
            fail(T::tr("@part holds a single text over @limit MiB", {{QStringLiteral("part"), _place},
                                                                     {QStringLiteral("limit"), mib(_tokenLimit)}}));
        // The bytes are copied into a QByteArray because the buffer is on this call's stack.
        xml.addData(QByteArray(buffer, qsizetype(n)));
    }

    // Owned by this object and closed in its destructor, which is why copying is deleted.
    zip_file_t *_file = nullptr;
    QString _place;
    qint64 _limit;
    qint64 _tokenLimit;
    qint64 _inflated = 0;
    qint64 _sinceToken = 0;
    int _depth = 0;
    bool _eof = false;
    bool _rootClosed = false;
    bool _done = false;
};

// Element names against literals whose length the compiler knows: this runs for every element.
template <qsizetype N>
bool is(QStringView name, const char16_t (&wanted)[N])
{
    // N counts the closing NUL of the literal, so u"row" has N = 4 and compares 3 units. Callers
    // pass the local name, which makes a prefixed x:row match as well.
    return name == QStringView(wanted, N - 1);
}

QStringView attribute(const QXmlStreamReader &xml, const char *localName)
{
    // Held const: iterating the returned list directly would detach and copy it for every lookup.
    const QXmlStreamAttributes attributes = xml.attributes();
    for (const QXmlStreamAttribute &a : attributes) {
        // Matches the local name, whatever the prefix. A missing attribute gives an empty view,
        // which reads as an empty string or as 0 through toInt(). Callers that keep a value beyond
        // the current token copy it with toString().
        if (a.name() == QLatin1String(localName))
            return a.value();
    }
    return {};
}

// The relationship id of a <sheet>: the attribute "id" in the relationships namespace (transitional or
// strict), whatever prefix the file gives it.
QString relationshipId(const QXmlStreamReader &xml)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    for (const QXmlStreamAttribute &a : attributes) {
        // Requiring a namespace leaves out a plain "id". The address itself is not compared, which
        // is how both forms of the relationships namespace get through.
        if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
            return a.value().toString();
    }
    return {};
}

// "_xHHHH_" stands for the UTF-16 unit HHHH in spreadsheet strings ("_x005F_" for a literal "_").
QString decodeEscapes(QString text)
{
    // Quick way out for the usual text, which holds no escape and is returned without a copy of
    // its characters.
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    const auto hex = [](QChar c) { return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An escape takes seven units, so i + 6 must still be inside the text. Anything that does
        // not fit the pattern in full is copied as it stands.
        if (text[i] == QLatin1Char('_') && i + 6 < text.size() && text[i + 1] == QLatin1Char('x') &&
            text[i + 6] == QLatin1Char('_') && hex(text[i + 2]) && hex(text[i + 3]) && hex(text[i + 4]) &&
            hex(text[i + 5])) {
            // The output is not scanned again: "_x005F_x000A_" turns its first seven units into
            // "_", then copies "x000A_", giving the literal text "_x000A_".
            out.append(QChar(char16_t(QStringView(text).mid(i + 2, 4).toUShort(nullptr, 16))));
            // Six here and one from the loop step past the whole escape. Its closing underscore is
            // used up and cannot open another: "_x0041_x0042_" gives "Ax0042_".
            i += 6;
            continue;
        }
        out.append(text[i]);
    }
    return out;
}

// ---- Number formats ----

enum class NumberKind : quint8 { General, Percent, Date, Time };

// The kind of a format id that the workbook does not define itself. Ids outside these ranges are
// General, so their cells show the bare number.
NumberKind builtInKind(int id)
{
    if (id == 9 || id == 10)
        return NumberKind::Percent;
    // Id 22 carries a time as well, but belongs with the dates: dateText adds the time of day by
    // itself when the serial has a fraction.
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return NumberKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return NumberKind::Time;
    return NumberKind::General;
}

// A format code's kind, from its tokens outside quoted text, escapes and [colour]/[condition] sections.
NumberKind codeKind(const QString &code)
{
    // Collects the lower-cased characters that can be format tokens. Sections are not split at
    // semicolons, so a token in any section decides for the whole code. With "[Red]0.00%" the
    // bracket is dropped and "0.00%" is left, a percentage.
    QString bare;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"')) {
            // A quote or bracket that is never closed takes in the rest of the code: i is set to
            // its size and the loop ends.
            const qsizetype end = code.indexOf(QLatin1Char('"'), i + 1);
            i = end < 0 ? code.size() : end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i; // the next character is literal (or padding)
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = code.indexOf(QLatin1Char(']'), i + 1);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            // Elapsed time ([h], [mm], [ss]) is a time; colours and conditions are not tokens.
            if (!inside.isEmpty() && (inside[0] == QLatin1Char('h') || inside[0] == QLatin1Char('m') ||
                                      inside[0] == QLatin1Char('s')))
                bare.append(QLatin1Char('h'));
            i = end < 0 ? code.size() : end;
        } else {
            bare.append(c.toLower());
        }
    }
    if (bare.contains(QLatin1Char('%')))
        return NumberKind::Percent;
    // Dates are tested before times, so "dd/mm/yyyy hh:mm" is a Date although it has an h. The
    // letter m is left for last because it may mean minutes: "mm:ss" is a Time through its s.
    const bool date = bare.contains(QLatin1Char('y')) || bare.contains(QLatin1Char('d'));
    const bool time = bare.contains(QLatin1Char('h')) || bare.contains(QLatin1Char('s'));
    if (date)
        return NumberKind::Date;
    if (time)
        return NumberKind::Time;
    // "mmm" or "mmmm yyyy"-like codes without y or d still name a month.
    if (bare.contains(QLatin1Char('m')) && bare != QLatin1String("general"))
        return NumberKind::Date;
    return NumberKind::General;
}

QString numberText(double v)
{
    // Whole numbers print without a fraction or exponent, 1200.0 as "1200" and negative zero as
    // "0". The bound keeps the cast inside qint64; from 1e15 on the text has an exponent, "1e+15".
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    // Fifteen significant digits, as the spreadsheet shows them: 0.1 + 0.2 reads "0.3".
    return QString::number(v, 'g', 15);
}

// Turns a day serial into ISO-like text. The whole part counts days and the fraction is the time
// of day: 45000 gives "2023-03-15" and 45000.5 gives "2023-03-15T12:00:00". Serials that are
// negative or past the limit come back as plain numbers.
QString dateText(double serial, bool date1904, NumberKind kind)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958465.0) // 31 December 9999
        return numberText(serial);
    qint64 days = qint64(std::floor(serial));
    qint64 seconds = qint64(std::llround((serial - double(days)) * 86400.0));
    // Rounding to seconds can reach a full day: 45000.999999 leaves 86399.9 seconds, rounded to
    // 86400. QTime would wrap that to midnight of the same day, so the day has to be carried to
    // 45001.
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    const QTime time = QTime(0, 0).addSecs(int(seconds));
    // A pure time of day has no date to show: 0.75 gives "18:00:00". From one day on, a Time cell
    // is written with its date like a Date cell.
    if (kind == NumberKind::Time && days == 0)
        return time.toString(QStringLiteral("HH:mm:ss"));
    QDate day;
    // In the 1904 system serial 0 is 1 January 1904 and there is no phantom day to allow for.
    if (date1904)
        day = QDate(1904, 1, 1).addDays(days);
    else // serial 1 is 1 January 1900; from 61 on the spreadsheet's phantom 29 February 1900 is behind us
        day = (days < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30)).addDays(days);
    const QString d = day.toString(QStringLiteral("yyyy-MM-dd"));
    return seconds == 0 ? d : d + QLatin1Char('T') + time.toString(QStringLiteral("HH:mm:ss"));
}

// One entry of a .rels part. The target is kept as the file writes it and has to go through
// resolveTarget before it can be located in the zip.
struct Relationship {
    QString type;
    QString target;
};

// Resolves a relationship target against the folder of the part that names it.
QString resolveTarget(const QString &baseDir, const QString &target)
{
    // A leading slash means the root of the zip. Otherwise baseDir is put in front and must be
    // empty or end with a slash, as folderOf returns it: "xl/" and "worksheets/sheet1.xml" give
    // "xl/worksheets/sheet1.xml".
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : baseDir + target;
    QStringList out;
    for (const QString &seg : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (seg == QLatin1String("."))
            continue;
        // Steps up one folder, so "xl/" with "../custom/a.xml" gives "custom/a.xml". At the root
        // there is nothing to remove and the step has no effect.
        if (seg == QLatin1String("..")) {
            if (!out.isEmpty())
                out.removeLast();
            continue;
        }
        out << seg;
    }
    return out.join(QLatin1Char('/'));
}

// Keeps the trailing slash so that a name can be appended directly: "xl/workbook.xml" gives "xl/",
// a part at the root gives an empty string.
QString folderOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// The part that lists another part's relationships: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels".
QString relsOf(const QString &part)
{
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(folderOf(part).size()) + QStringLiteral(".rels");
}

// Compares the end of the type address, because its front differs between transitional and strict
// workbooks. Suffixes are passed with their slash, so a whole last segment has to match.
bool typeIs(const QString &type, const char *suffix) { return type.endsWith(QLatin1String(suffix)); }

} // namespace

// ---- Records ----

QString XlsxRow::text(int column) const
{
    // Binary search, so the cells must be ordered by column, as readSheet leaves them. A column
    // that is not there gives an empty string, just like a blank cell, since blank cells are not
    // stored.
    const auto it = std::lower_bound(cells.cbegin(), cells.cend(), column,
                                     [](const XlsxCell &c, int col) { return c.column < col; });
    return it != cells.cend() && it->column == column ? it->text : QString();
}

const XlsxRow *XlsxSheet::row(int number) const
{
    // Searches by row number, not by position; the rows must be in ascending order. Null stands
    // for a row without any text. The pointer leads into this sheet's list and lasts only while
    // that list is unchanged.
    const auto it = std::lower_bound(rows.cbegin(), rows.cend(), number,
                                     [](const XlsxRow &r, int n) { return r.row < n; });
    return it != rows.cend() && it->row == number ? &*it : nullptr;
}

QString XlsxSheet::text(int row, int column) const
{
    const XlsxRow *r = this->row(row);
    return r ? r->text(column) : QString();
}

QString XlsxReader::cellName(int column, int row)
{
    QString letters;
    // Letters count in base 26 without a zero digit, hence the c - 1. Column 28 gives B from 27 %
    // 26 = 1, then 27 / 26 = 1 gives A: "AB". Column 26 gives "Z" and stops.
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(char16_t(u'A' + (c - 1) % 26)));
    return letters + QString::number(row);
}

// The reverse of cellName: "AB12" gives column 1 * 26 + 2 = 28 and row 12. Both letters and digits
// are required, and a "$" or other sign is refused. The outputs are written only on success.
bool XlsxReader::parseCellName(QStringView ref, int *column, int *row)
{
    qsizetype i = 0;
    qint64 col = 0, r = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        col = col * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        // Tested after each letter, so a long run of letters is refused before the number can
        // overflow. The row digits are handled the same way below.
        if (col > kMaxColumns)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    for (; i < ref.size(); ++i) {
        if (ref[i] < QLatin1Char('0') || ref[i] > QLatin1Char('9'))
            return false;
        r = r * 10 + (ref[i].unicode() - u'0');
        if (r > kMaxRows)
            return false;
    }
    // Rows count from 1, so "A0" is refused.
    if (r < 1)
        return false;
    *column = int(col);
    *row = int(r);
    return true;
}

// ---- The reader ----

struct XlsxReader::Impl {
    // The bare file name, for messages.
    QString fileName;
    XlsxLimits limits;
    ZipHandle zip;
    bool date1904 = false;
    // names and sheetParts run in parallel: the same index gives a sheet's title and its part.
    // They are filled together, in the order the workbook lists its sheets.
    QStringList names;
    QStringList sheetParts;
    QString sharedStringsPart;
    QList<NumberKind> styleKinds; // by cellXfs index
    // None until a sheet is first read, then kept for the following sheets, even when it is empty.
    std::optional<QStringList> sharedStrings;

    // Finds a part's index in the zip. The exact name is preferred; the second search ignores
    // case, for files whose relationships spell a part differently from the zip.
    std::optional<zip_uint64_t> locate(const QString &part) const
    {
        const QByteArray name = part.toUtf8();
        zip_int64_t i = zip_name_locate(zip.z, name.constData(), 0);
        if (i < 0)
            i = zip_name_locate(zip.z, name.constData(), ZIP_FL_NOCASE);
        if (i < 0)
            return std::nullopt;
        return zip_uint64_t(i);
    }

    // For a part the workbook can do without, required is false and a missing one gives null,
    // which the caller must check. A part that exists but cannot be opened throws either way.
    std::unique_ptr<PartStream> open(const QString &part, const QString &place, bool required = true) const
    {
        const auto index = locate(part);
        if (!index) {
            if (required)
                fail(T::tr("@file has no part @part", {{QStringLiteral("file"), fileName},
                                                       {QStringLiteral("part"), part}}));
            return nullptr;
        }
        return std::make_unique<PartStream>(zip.z, *index, place, limits);
    }

    // Relationships by their id. A missing .rels part gives an empty hash and is no error here;
    // readWorkbook then falls back to usual names or fails at the first sheet it cannot resolve.
    QHash<QString, Relationship> readRelationships(const QString &relsPart) const
    {
        QHash<QString, Relationship> out;
        auto s = open(relsPart, relsPart, false);
        if (!s)
            return out;
        while (s->next() != QXmlStreamReader::EndDocument) {
            if (s->xml.tokenType() != QXmlStreamReader::StartElement || !is(s->xml.name(), u"Relationship"))
                continue;
            // An external target lies outside the zip and has no part to open, so it is left out.
            if (attribute(s->xml, "TargetMode") == QLatin1String("External"))
                continue;
            out.insert(attribute(s->xml, "Id").toString(),
                       {attribute(s->xml, "Type").toString(), attribute(s->xml, "Target").toString()});
        }
        return out;
    }

    void openContainer(const QString &path)
    {
        const QFileInfo info(path);
        fileName = info.fileName();
        if (!info.exists() || !info.isFile())
            fail(T::tr("@file does not exist", {{QStringLiteral("file"), path}}));
        // The cheap checks on the file itself come before libzip gets to see it.
        if (info.size() > limits.maxFileBytes)
            fail(T::tr("@file is larger than @limit MiB", {{QStringLiteral("file"), fileName},
                                                            {QStringLiteral("limit"), mib(limits.maxFileBytes)}}));
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            fail(T::tr("@file cannot be opened: @reason", {{QStringLiteral("file"), fileName},
                                                            {QStringLiteral("reason"), f.errorString()}}));
        static const QByteArray ole2("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        // An old .xls is not a zip and would fail below anyway; recognising it by its first bytes
        // gives the user advice instead of a damage report. A file shorter than eight bytes does
        // not match.
        if (f.read(8) == ole2)
            fail(T::tr("@file is an old .xls workbook: save it as .xlsx and import again",
                       {{QStringLiteral("file"), fileName}}));
        f.close();

        int error = 0;
        // Read-only, with libzip's stricter consistency checks at opening. On failure there is no
        // archive to ask for the reason, only the error code.
        zip.z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!zip.z) {
            zip_error_t e;
            zip_error_init_with_code(&e, error);
            const QString reason = QString::fromUtf8(zip_error_strerror(&e));
            // Released before fail() throws; the reason has already been copied into a QString.
            zip_error_fini(&e);
            fail(T::tr("@file is not an .xlsx workbook or is damaged (@reason)",
                       {{QStringLiteral("file"), fileName}, {QStringLiteral("reason"), reason}}));
        }
        const zip_int64_t entries = zip_get_num_entries(zip.z, 0);
        // Tested before the loop, so a zip with a huge directory is not walked.
        if (entries > limits.maxEntries)
            fail(T::tr("@file holds more than @limit zip entries", {{QStringLiteral("file"), fileName},
                                                                    {QStringLiteral("limit"), num(limits.maxEntries)}}));
        // Looks at each entry, even those that are not read later, so that an encrypted or
        // unsupported file is refused at opening and not halfway through an import.
        for (zip_int64_t i = 0; i < entries; ++i) {
            zip_stat_t st;
            if (zip_stat_index(zip.z, zip_uint64_t(i), 0, &st) != 0)
                fail(T::tr("@file is not an .xlsx workbook or is damaged (@reason)",
                           {{QStringLiteral("file"), fileName},
                            {QStringLiteral("reason"), QString::fromUtf8(zip_strerror(zip.z))}}));
            // A field of the stat record means something only when its bit in valid is set.
            if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
                fail(T::tr("@file is encrypted", {{QStringLiteral("file"), fileName}}));
            if ((st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
                fail(T::tr("@file uses a compression method other than store or deflate",
                           {{QStringLiteral("file"), fileName}}));
        }
    }

    void readWorkbook()
    {
        // The usual place, kept when the root relationships do not name a workbook part.
        QString workbookPart = QStringLiteral("xl/workbook.xml");
        const auto root = readRelationships(QStringLiteral("_rels/.rels"));
        for (const Relationship &r : root) {
            if (typeIs(r.type, "/officeDocument")) {
                workbookPart = resolveTarget(QString(), r.target);
                break;
            }
        }
        const auto rels = readRelationships(relsOf(workbookPart));
        // Targets in the workbook's relationships are relative to the workbook's own folder.
        const QString base = folderOf(workbookPart);
        for (const Relationship &r : rels) {
            // The strings part is only noted, to be loaded with the first sheet. The styles are
            // read at once.
            if (typeIs(r.type, "/sharedStrings"))
                sharedStringsPart = resolveTarget(base, r.target);
            else if (typeIs(r.type, "/styles"))
                readStyles(resolveTarget(base, r.target));
        }
        // Picks up a strings part that lies beside the workbook without a relationship. If there
        // is none, sharedStringsPart stays empty and strings() gives an empty list.
        if (sharedStringsPart.isEmpty() && locate(base + QStringLiteral("sharedStrings.xml")))
            sharedStringsPart = base + QStringLiteral("sharedStrings.xml");

        auto s = open(workbookPart, workbookPart);
        bool inSheets = false;
        while (s->next() != QXmlStreamReader::EndDocument) {
            const auto t = s->xml.tokenType();
            const QStringView n = s->xml.name();
            if (t == QXmlStreamReader::StartElement) {
                if (is(n, u"workbookPr")) {
                    // Without this attribute the workbook counts its days from 1900.
                    const QStringView v = attribute(s->xml, "date1904");
                    date1904 = v == QLatin1String("1") || v == QLatin1String("true");
                } else if (is(n, u"sheets")) {
                    inSheets = true;
                } else if (inSheets && is(n, u"sheet")) {
                    const QString name = attribute(s->xml, "name").toString();
                    // Sheets are tied to parts by relationship id, not by position or file name.
                    // Whether the resolved part is really in the zip shows when the sheet is read.
                    const auto rel = rels.constFind(relationshipId(s->xml));
                    if (rel == rels.cend())
                        fail(T::tr("@file names a sheet \"@sheet\" that has no part",
                                   {{QStringLiteral("file"), fileName}, {QStringLiteral("sheet"), name}}));
                    names << name;
                    sheetParts << resolveTarget(base, rel->target);
                }
            } else if (t == QXmlStreamReader::EndElement && is(n, u"sheets")) {
                inSheets = false;
            }
        }
        // A reader that was constructed therefore has a sheet 0, which readFirstSheet relies on.
        if (names.isEmpty())
            fail(T::tr("@file has no sheets", {{QStringLiteral("file"), fileName}}));
    }

    // Fills styleKinds, the list that a cell's style index points into. Without a styles part it
    // stays empty and number cells are read as General, dates included.
    void readStyles(const QString &part)
    {
        // Kinds of the formats this workbook defines, by format id. They come before cellXfs in
        // the part, so they are known when the cell formats look them up.
        QHash<int, NumberKind> custom;
        auto s = open(part, part, false);
        if (!s)
            return;
        bool inCellXfs = false, inNumFmts = false;
        while (s->next() != QXmlStreamReader::EndDocument) {
            const auto t = s->xml.tokenType();
            const QStringView n = s->xml.name();
            if (t == QXmlStreamReader::StartElement) {
                if (is(n, u"numFmts")) {
                    inNumFmts = true;
                } else if (inNumFmts && is(n, u"numFmt")) {
                    custom.insert(attribute(s->xml, "numFmtId").toInt(),
                                  codeKind(attribute(s->xml, "formatCode").toString()));
                } else if (is(n, u"cellXfs")) {
                    inCellXfs = true;
                } else if (inCellXfs && is(n, u"xf")) {
                    // Only those inside cellXfs count: cellStyleXfs holds xf elements too, and
                    // taking them in would shift the indexes that cells use. General entries are
                    // appended as well, to keep the positions.
                    const int id = attribute(s->xml, "numFmtId").toInt();
                    // The workbook's own definition of an id goes before the built-in meaning.
                    styleKinds << custom.value(id, builtInKind(id));
                }
            } else if (t == QXmlStreamReader::EndElement) {
                if (is(n, u"numFmts"))
                    inNumFmts = false;
                else if (is(n, u"cellXfs"))
                    inCellXfs = false;
            }
        }
    }

    // Loads the shared strings on the first call and returns the same list afterwards. The
    // reference points into this Impl and stays good as long as it lives.
    const QStringList &strings()
    {
        if (sharedStrings)
            return *sharedStrings;
        // Set before the early returns, so a workbook without shared strings gets an empty list
        // and is not searched again.
        sharedStrings.emplace();
        if (sharedStringsPart.isEmpty())
            return *sharedStrings;
        auto s = open(sharedStringsPart, sharedStringsPart, false);
        if (!s)
            return *sharedStrings;
        // The runs of an item are joined; phonetic runs (rPh) are guides, not text.
        bool inItem = false, inText = false;
        int phonetic = 0;
        QString current;
        while (s->next() != QXmlStreamReader::EndDocument) {
            const auto t = s->xml.tokenType();
            if (t == QXmlStreamReader::Characters) {
                // Pieces are appended until the item ends, so the runs "Ab" and "c" of one item
                // become "Abc".
                if (inText && phonetic == 0)
                    current += s->xml.text();
                continue;
            }
            const QStringView n = s->xml.name();
            if (t == QXmlStreamReader::StartElement) {
                if (is(n, u"si")) {
                    inItem = true;
                    current.clear();
                } else if (is(n, u"rPh")) {
                    ++phonetic;
                } else if (inItem && is(n, u"t")) {
                    inText = true;
                }
            } else if (t == QXmlStreamReader::EndElement) {
                if (is(n, u"si")) {
                    // Empty items are appended too, because cells refer to strings by position and
                    // a gap would shift those after it.
                    sharedStrings->append(decodeEscapes(current));
                    inItem = false;
                } else if (is(n, u"rPh")) {
                    --phonetic;
                } else if (is(n, u"t")) {
                    inText = false;
                }
            }
        }
        return *sharedStrings;
    }

    // Parses one sheet in a single pass. A start tag sets up the row or cell, character tokens
    // gather its raw value, and the end tag of the cell turns that into text. Cells without text
    // and rows without cells are left out. Rows come back in ascending order, one entry per
    // number, with their cells ordered by column, as the lookups need.
    XlsxSheet readSheet(int index)
    {
        XlsxSheet sheet;
        sheet.name = names.at(index);
        const QString place = T::tr("Sheet \"@sheet\"", {{QStringLiteral("sheet"), sheet.name}});
        const auto atCell = [&](int col, int row, const QString &problem) {
            return T::tr("Sheet \"@sheet\", cell @cell: @problem", {{QStringLiteral("sheet"), sheet.name},
                                                                     {QStringLiteral("cell"), cellName(col, row)},
                                                                     {QStringLiteral("problem"), problem}});
        };
        // Taken before the sheet is streamed, since cells hold just an index into this list.
        const QStringList &sst = strings();
        auto s = open(sheetParts.at(index), place);

        bool inData = false, inInline = false, inText = false, inValue = false;
        // Whether the current row's number was read from the file. While it is false, the number
        // is a count from the previous row and a cell reference may still correct it.
        bool rowHasNumber = false;
        int phonetic = 0;
        int rowNumber = 0, column = 0;
        // Counts over the whole sheet and takes in empty cells, which cost parsing time though
        // they are not stored.
        qint64 cells = 0;
        enum class CellType { number, shared, inlineString, formulaString, boolean, error, date };
        CellType type = CellType::number;
        QString value, inlineText;
        int style = 0;
        XlsxRow row;
        // The size of the previous row, used to reserve the next one, as rows of a table tend to
        // be equally long.
        qsizetype lastRowCells = 0;
        // Holds as long as each stored row number is greater than the one before; the sorting at
        // the end is skipped then.
        bool sorted = true;

        const auto beyond = [&](QStringView ref) {
            fail(T::tr("@place: cell @cell is beyond XFD1048576",
                       {{QStringLiteral("place"), place}, {QStringLiteral("cell"), ref.toString()}}));
        };

        while (s->next() != QXmlStreamReader::EndDocument) {
            const auto t = s->xml.tokenType();
            // Formula text is in neither place and is dropped, so a formula cell yields its stored
            // result.
            if (t == QXmlStreamReader::Characters) {
                if (inValue)
                    value += s->xml.text();
                else if (inText && phonetic == 0)
                    inlineText += s->xml.text();
                continue;
            }
            const QStringView n = s->xml.name();
            if (t == QXmlStreamReader::StartElement) {
                // Whatever comes before the sheet data, such as column widths and views, is passed
                // over.
                if (!inData) {
                    inData = is(n, u"sheetData");
                } else if (is(n, u"row")) {
                    const QStringView r = attribute(s->xml, "r");
                    if (r.isEmpty()) {
                        // An unnumbered row follows the previous one: after row 7 it is taken as
                        // 8.
                        ++rowNumber;
                        rowHasNumber = false;
                    } else {
                        bool ok = false;
                        const qint64 number = r.toLongLong(&ok);
                        if (!ok || number < 1 || number > kMaxRows)
                            beyond(QStringLiteral("A") + r.toString());
                        rowNumber = int(number);
                        rowHasNumber = true;
                    }
                    // Catches a row that got its number by counting on from the last permitted
                    // one; numbers read from the file were tested above.
                    if (rowNumber > kMaxRows)
                        beyond(cellName(1, rowNumber));
                    // Back to 0, so that a first cell without a reference lands in column 1.
                    column = 0;
                    row = XlsxRow{rowNumber, {}};
                    row.cells.reserve(lastRowCells);
                } else if (is(n, u"c")) {
                    if (++cells > limits.maxCells)
                        fail(T::tr("@place holds more than @limit cells",
                                   {{QStringLiteral("place"), place}, {QStringLiteral("limit"), num(limits.maxCells)}}));
                    // One walk over the cell's attributes: it runs for every cell of the sheet.
                    QStringView ref, typeName, styleIndex;
                    const QXmlStreamAttributes attributes = s->xml.attributes();
                    for (const QXmlStreamAttribute &a : attributes) {
                        const QStringView an = a.name();
                        if (an.size() != 1)
                            continue;
                        if (an[0] == u'r')
                            ref = a.value();
                        else if (an[0] == u't')
                            typeName = a.value();
                        else if (an[0] == u's')
                            styleIndex = a.value();
                    }
                    if (ref.isEmpty()) {
                        // A cell without a reference follows the previous one: after C it is
                        // column 4, D.
                        ++column;
                        if (column > kMaxColumns)
                            beyond(cellName(kMaxColumns, rowNumber) + QStringLiteral("+"));
                    } else {
                        int c = 0, r = 0;
                        if (!parseCellName(ref, &c, &r))
                            beyond(ref);
                        // Once the row has its number, only the column of the reference is used.
                        column = c;
                        // A row without its own number takes it from its first cell.
                        if (!rowHasNumber && row.cells.isEmpty()) {
                            // Rows that follow count on from here: an unnumbered row after row 3
                            // starts as 4, its first cell B10 makes it 10, and the next unnumbered
                            // row is 11.
                            rowNumber = r;
                            row.row = r;
                            rowHasNumber = true;
                        }
                    }
                    // A missing or unknown type is read as a number.
                    type = typeName.isEmpty() || typeName == u"n" ? CellType::number
                         : typeName == u"s"                          ? CellType::shared
                         : typeName == u"inlineStr"                  ? CellType::inlineString
                         : typeName == u"str"                        ? CellType::formulaString
                         : typeName == u"b"                          ? CellType::boolean
                         : typeName == u"e"                          ? CellType::error
                         : typeName == u"d"                          ? CellType::date
                                                                     : CellType::number;
                    // Without a style index the cell uses the first cell format.
                    style = styleIndex.isEmpty() ? 0 : styleIndex.toInt();
                    // Emptied, not freed: the next cell reuses the buffers.
                    value.resize(0);
                    inlineText.resize(0);
                } else if (is(n, u"v")) {
                    inValue = true;
                } else if (is(n, u"is")) {
                    inInline = true;
                } else if (is(n, u"rPh")) {
                    ++phonetic;
                } else if (inInline && is(n, u"t")) {
                    inText = true;
                }
                continue;
            }
            if (t != QXmlStreamReader::EndElement || !inData)
                continue;
            if (is(n, u"v")) {
                inValue = false;
            } else if (is(n, u"t")) {
                inText = false;
            } else if (is(n, u"rPh")) {
                --phonetic;
            } else if (is(n, u"is")) {
                inInline = false;
            } else if (is(n, u"c")) {
                // The conversion waits for the cell's end tag, when the value and any inline text
                // are complete.
                QString text;
                // Trimmed for values that are parsed or copied as codes. A formula's string result
                // uses the untrimmed value below, because its spaces belong to the text.
                const QStringView v = QStringView(value).trimmed();
                if (type == CellType::shared) {
                    if (!v.isEmpty()) {
                        bool ok = false;
                        const qint64 i = v.toLongLong(&ok);
                        // An index outside the list stops the import with the cell named, instead
                        // of reading as a blank. An empty value is a blank cell.
                        if (!ok || i < 0 || i >= sst.size())
                            fail(atCell(column, rowNumber,
                                        T::tr("shared string @index does not exist",
                                              {{QStringLiteral("index"), v.toString()}})));
                        text = sst.at(qsizetype(i));
                    }
                } else if (type == CellType::inlineString) {
                    text = decodeEscapes(inlineText);
                } else if (type == CellType::formulaString) {
                    text = decodeEscapes(value);
                } else if (type == CellType::boolean) {
                    if (!v.isEmpty())
                        text = v == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                } else if (type == CellType::error) {
                    text = v.toString();
                } else if (type == CellType::date) {
                    // Cells that store an ISO date get the same text forms as serial dates:
                    // "2024-03-05T00:00:00" becomes "2024-03-05". Text that does not parse is kept
                    // as it is.
                    const QDateTime when = QDateTime::fromString(v.toString(), Qt::ISODate);
                    if (!when.isValid())
                        text = v.toString();
                    else if (when.time() == QTime(0, 0))
                        text = when.date().toString(QStringLiteral("yyyy-MM-dd"));
                    else
                        text = when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
                } else {
                    if (!v.isEmpty()) {
                        bool ok = false;
                        const double d = v.toDouble(&ok);
                        if (!ok || !std::isfinite(d))
                            fail(atCell(column, rowNumber,
                                        T::tr("@value is not a number", {{QStringLiteral("value"), v.toString()}})));
                        // A style index outside the list is treated as General.
                        const NumberKind kind = style >= 0 && style < styleKinds.size() ? styleKinds.at(style)
                                                                                       : NumberKind::General;
                        // Percentages come out as the user sees them: a stored 0.18 gives "18".
                        // Multiplying 0.07 leaves 7.000000000000001, which the fifteen digits of
                        // numberText cut to "7".
                        if (kind == NumberKind::Percent)
                            text = numberText(d * 100);
                        else if (kind == NumberKind::Date || kind == NumberKind::Time)
                            text = dateText(d, date1904, kind);
                        else
                            text = numberText(d);
                    }
                }
                // An empty cell is not stored and does not erase an earlier one in the same
                // column.
                if (!text.isEmpty()) {
                    // Files normally list cells from left to right, so the plain append is the
                    // usual path and the search is kept for the exception.
                    if (!row.cells.isEmpty() && row.cells.last().column >= column) {
                        // Cells out of order: keep them ordered, a repeated column's later cell winning.
                        auto it = std::lower_bound(row.cells.begin(), row.cells.end(), column,
                                                   [](const XlsxCell &c, int col) { return c.column < col; });
                        if (it != row.cells.end() && it->column == column)
                            it->text = std::move(text);
                        else
                            row.cells.insert(it, XlsxCell{column, std::move(text)});
                    } else {
                        row.cells.append(XlsxCell{column, std::move(text)});
                    }
                }
            } else if (is(n, u"row")) {
                // Has to be taken before the row is moved away below.
                lastRowCells = row.cells.size();
                if (!row.cells.isEmpty()) {
                    // An equal number counts as out of order too, so that repeated rows reach the
                    // merging step.
                    if (!sheet.rows.isEmpty() && sheet.rows.last().row >= row.row)
                        sorted = false;
                    sheet.rows.append(std::move(row));
                }
                row = XlsxRow{};
            } else if (is(n, u"sheetData")) {
                // Leaves the reading loop, so the remainder of the part is not inflated or
                // checked.
                break; // nothing after the data is read
            }
        }
        if (!sorted) {
            // The sort must be stable: rows with equal numbers have to stay in file order for the
            // later one to win. Rows 5, 3, 5 become 3, 5, 5 and then merge into 3 and 5.
            std::stable_sort(sheet.rows.begin(), sheet.rows.end(),
                             [](const XlsxRow &a, const XlsxRow &b) { return a.row < b.row; });
            // A row number given twice: the later row's cells join the earlier's, later ones winning.
            QList<XlsxRow> merged;
            for (XlsxRow &r : sheet.rows) {
                if (!merged.isEmpty() && merged.last().row == r.row) {
                    for (XlsxCell &c : r.cells) {
                        auto &cellsOf = merged.last().cells;
                        // Inserting at the lower bound keeps the merged row ordered by column,
                        // which XlsxRow::text needs.
                        auto it = std::lower_bound(cellsOf.begin(), cellsOf.end(), c.column,
                                                   [](const XlsxCell &x, int col) { return x.column < col; });
                        if (it != cellsOf.end() && it->column == c.column)
                            it->text = std::move(c.text);
                        else
                            cellsOf.insert(it, std::move(c));
                    }
                } else {
                    merged.append(std::move(r));
                }
            }
            sheet.rows = std::move(merged);
        }
        return sheet;
    }
};

// The limits must be in place before the container is opened, since its checks use them, and
// readWorkbook needs the open zip. If a step throws, Impl is destroyed and discards the zip with
// it.
XlsxReader::XlsxReader(const QString &path, const XlsxLimits &limits) : d(std::make_unique<Impl>())
{
    d->limits = limits;
    d->openContainer(path);
    d->readWorkbook();
}

// Defined here because Impl has to be a complete type where the unique_ptr deletes it.
XlsxReader::~XlsxReader() = default;

QStringList XlsxReader::sheetNames() const { return d->names; }

int XlsxReader::sheetCount() const { return int(d->names.size()); }

// The index starts at 0, while the message counts from 1 for the user. The sheet is parsed anew at
// each call; only the shared strings are kept between calls.
XlsxSheet XlsxReader::sheet(int index)
{
    if (index < 0 || index >= d->names.size())
        fail(T::tr("@file has no sheet @index", {{QStringLiteral("file"), d->fileName},
                                                 {QStringLiteral("index"), num(index + 1)}}));
    return d->readSheet(index);
}

XlsxSheet XlsxReader::readFirstSheet(const QString &path, const XlsxLimits &limits)
{
    // The reader lives for this call alone; the returned sheet holds its own rows and does not
    // need the open file.
    XlsxReader book(path, limits);
    return book.sheet(0);
}

QCoro::Task<XlsxSheet> XlsxReader::readFirstSheetAsync(QString path, XlsxLimits limits)
{
    // This is a plain function that returns the task, not a coroutine, so its parameters end on
    // return: the path is moved along and the limits are captured by value.
    return readFileOnPool<XlsxError>(std::move(path), [limits](const QString &file) { return readFirstSheet(file, limits); });
}
