/*
 * Writes the tables of a SQLite database into one encrypted JSON container, and reads such a
 * container back into memory. write lays down the header, streams the payload through PayloadSink,
 * fills in the payload's digest and closes with an HMAC. read parses the container, checks the
 * HMAC, decrypts, checks the digest and then parses the payload into cells that point into the
 * decrypted text. Both sides must agree on the order and compact form of the header members, as
 * the HMAC covers those bytes. Containers without the current format tag and version take a
 * separate legacy path.
 */
#include "backup_container.h"

#include "backup_crypto.h"
#include "backup_json.h"

#include <sqlite3.h>

#include <QDateTime>

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_set>

namespace BackupContainer {

namespace {

using BackupJson::Kind;
using BackupJson::Reader;

// The kind matters to callers of read: Newer passes through it unchanged, while other failures all
// end as Unreadable.
[[noreturn]] void unreadable(const char *why) { throw ContainerError(ContainerError::Kind::Unreadable, why); }
[[noreturn]] void newer() { throw ContainerError(ContainerError::Kind::Newer, "newer"); }
[[noreturn]] void unwritable(const std::string &why, const QString &table = {})
{
    const std::string where = table.isEmpty() ? std::string() : " (table " + table.toStdString() + ")";
    throw ContainerError(ContainerError::Kind::Unwritable, why + where, table);
}

// Owns one prepared statement and finalizes it at scope end, so it must not be copied. When
// preparing fails the constructor throws and the destructor does not run; SQLite has then set the
// handle to null, so nothing is left behind.
struct Statement {
    sqlite3_stmt *s = nullptr;
    Statement(sqlite3 *db, const QString &sql)
    {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &s, nullptr) != SQLITE_OK)
            unwritable(std::string("The database could not be read: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(s); }
    // True means a row is ready, false means the end. Any other result, a busy database included,
    // throws, so a read that breaks off cannot pass for a complete one.
    bool step(sqlite3 *db)
    {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            unwritable(std::string("The database could not be read: ") + sqlite3_errmsg(db));
        return false;
    }
    QString text(int c) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
    }
};

QStringList columnsOf(sqlite3 *db, const QString &table)
{
    Statement st(db, QStringLiteral("PRAGMA table_info(") + quoted(table) + QStringLiteral(");"));
    QStringList out;
    // Column 1 of table_info holds the column name.
    while (st.step(db))
        out << st.text(1);
    return out;
}

// Gives the exported rows a steady order by the first of three known columns that exists. A table
// with none of them is read in whatever order SQLite yields.
QString orderByOf(const QStringList &columns)
{
    if (columns.contains(QStringLiteral("id")))
        return QStringLiteral(" ORDER BY \"id\" ASC");
    if (columns.contains(QStringLiteral("state_code")))
        return QStringLiteral(" ORDER BY \"state_code\" ASC");
    if (columns.contains(QStringLiteral("name")))
        return QStringLiteral(" ORDER BY \"name\" COLLATE NOCASE ASC");
    return {};
}

// Plaintext in, container text out: digest and cipher see every slice, the cipher's output goes through
// Base64 straight into the container.
class PayloadSink {
public:
    // The sink keeps a reference to the container, which must outlive it. Nothing else may append
    // to the container until finish has run, or foreign bytes would land inside the Base64 text.
    PayloadSink(QByteArray &container, QByteArrayView key, QByteArrayView iv) : _out(container), _aes(key, iv) {}

    QByteArray buf; // the plaintext not yet passed on

    // Meant to be called between rows: buf can pass the slice size by as much as one row, but the
    // whole plaintext never has to be in memory.
    void flushIfFull()
    {
        if (buf.size() >= kSlice)
            flush();
    }
    void flush()
    {
        // The digest is taken over the plaintext, before encryption, because readContainer
        // compares it after decrypting.
        _sha.add(buf);
        // The scratch buffer is emptied so that the previous slice's ciphertext is not encoded a
        // second time.
        _cipher.clear();
        _aes.add(buf, _cipher);
        _b64.add(_cipher, _out);
        buf.clear();
        // Tested at every slice, so an oversized database stops early and not after the whole
        // export.
        if (_out.size() > kMaxBytes)
            unwritable("The backup would be larger than 2 GiB.");
    }
    QByteArray finish()
    {
        // The order is fixed: the remaining plaintext, then the cipher's last output, then what
        // Base64 still holds back. The sink is spent afterwards.
        flush();
        _cipher.clear();
        _aes.finish(_cipher);
        _b64.add(_cipher, _out);
        _b64.finish(_out);
        return _sha.result();
    }

private:
    // 1 << 20 is 1,048,576 bytes, or 1 MiB.
    static constexpr qsizetype kSlice = qsizetype(1) << 20;
    QByteArray &_out;
    QByteArray _cipher;
    BackupCrypto::Sha256 _sha;
    BackupCrypto::AesCbcEncryptor _aes;
    BackupCrypto::Base64Encoder _b64;
};

void appendQString(QByteArray &out, const QString &s)
{
    const QByteArray u = s.toUtf8();
    BackupJson::appendString(out, std::string_view(u.constData(), size_t(u.size())));
}

// Appends one table as an object with its name and rows. The comma between tables is the caller's
// task; the ones between rows and cells are set here.
void writeTable(sqlite3 *db, const QString &table, PayloadSink &sink)
{
    QByteArray &b = sink.buf;
    b.append("{\"name\":");
    appendQString(b, table);
    b.append(",\"rows\":[");
    const QStringList columns = columnsOf(db, table);
    Statement st(db, QStringLiteral("SELECT * FROM ") + quoted(table) + orderByOf(columns));
    const int n = sqlite3_column_count(st.s);
    // Each column name is escaped once, with its colon, and then reused for all rows.
    QList<QByteArray> keys;
    for (int c = 0; c < n; ++c) {
        QByteArray k;
        const char *name = sqlite3_column_name(st.s, c);
        BackupJson::appendString(k, name ? std::string_view(name) : std::string_view());
        k.append(':');
        keys << k;
    }
    bool first = true;
    while (st.step(db)) {
        b.append(first ? "{" : ",{");
        first = false;
        for (int c = 0; c < n; ++c) {
            if (c)
                b.append(',');
            b.append(keys[c]);
            switch (sqlite3_column_type(st.s, c)) {
            case SQLITE_INTEGER: BackupJson::appendInteger(b, sqlite3_column_int64(st.s, c)); break;
            case SQLITE_FLOAT: {
                const double v = sqlite3_column_double(st.s, c);
                // JSON has no notation for infinity or NaN, so the backup fails here instead of
                // producing text that cannot be read back.
                if (!std::isfinite(v))
                    unwritable("A number that is not finite cannot be backed up", table);
                BackupJson::appendReal(b, v);
                break;
            }
            case SQLITE_TEXT: {
                const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st.s, c));
                // The length comes from SQLite and not from a terminator, so a text with a zero
                // byte inside is kept whole.
                BackupJson::appendString(b, std::string_view(t ? t : "", size_t(sqlite3_column_bytes(st.s, c))));
                break;
            }
            case SQLITE_NULL: b.append("null"); break;
            // What remains is a blob. A single blob cell ends the whole backup, with the table
            // named in the error.
            default: unwritable("Binary data cannot be backed up", table);
            }
        }
        b.append('}');
        sink.flushIfFull();
    }
    b.append("]}");
}

// --- reading ------------------------------------------------------------------------------------

struct Scalar {
    Kind kind = Kind::Null;
    // A view into the reader's buffer, or a token of it: it is valid only as long as that buffer
    // stays in place.
    std::string_view text; // a string's unescaped text, a number's token
    BackupJson::Number number;
};

// Reads one value that is not an object or array; those two are refused. The text is kept beside
// the value because appendCompact needs it later.
Scalar scalar(Reader &r)
{
    Scalar s;
    s.kind = r.peek();
    switch (s.kind) {
    case Kind::String: s.text = r.string(); break;
    case Kind::Number: {
        // The token is kept exactly as written, so that a number such as 1.50 enters the HMAC as
        // 1.50 and not as 1.5.
        s.text = r.raw(0);
        // Read the token again for its value; raw() has only skipped it.
        std::string copy(s.text);
        // Works on a copy because the reader takes a writable buffer, and the original token must
        // stay as it is.
        Reader again(copy.data(), copy.data() + copy.size());
        s.number = again.number();
        break;
    }
    case Kind::Null: r.null(); break;
    case Kind::True:
    case Kind::False: s.text = r.raw(0); break;
    default: unreadable("A value nests deeper than the format allows.");
    }
    return s;
}

// Strings are escaped anew, while numbers, true and false are copied as tokens. White space
// between the file's tokens is thereby left out of the HMAC.
void appendCompact(QByteArray &out, const Scalar &s)
{
    switch (s.kind) {
    case Kind::String: BackupJson::appendString(out, s.text); break;
    case Kind::Null: out.append("null"); break;
    default: out.append(s.text.data(), qsizetype(s.text.size()));
    }
}

// An integer member without a fraction, within [lo, hi].
qint64 integerIn(const Scalar &s, qint64 lo, qint64 hi)
{
    if (s.kind != Kind::Number)
        unreadable("A number is missing.");
    // The range is tested on the double first, because converting one that does not fit into
    // qint64 is undefined.
    const double v = s.number.value();
    if (!std::isfinite(v) || v < double(lo) || v > double(hi))
        unreadable("A number is out of range.");
    // The fraction is cut after the range test: within 1 to 100, 16.9 becomes 16, but 0.5 is
    // refused and does not become 0.
    return s.number.integer ? s.number.i : qint64(std::trunc(v));
}

// Remembers member names so that a second one of a name fails.
class Once {
public:
    // The name is copied, so the set does not depend on the reader's buffer. Refusing a repeat
    // means no later member can silently replace an earlier one.
    void mark(std::string_view key)
    {
        if (!_seen.insert(std::string(key)).second)
            unreadable("A member stands twice.");
    }

private:
    std::unordered_set<std::string> _seen;
};

// kdf or cipher: texts and numbers only. Appends its compact form, members in the file's order.
struct Params {
    Scalar iterations, salt, iv;
};

void readParams(Reader &r, QByteArray &compact, Params &p)
{
    if (r.peek() != Kind::Object)
        unreadable("kdf and cipher must be objects.");
    Once once;
    bool first = true;
    compact.append('{');
    r.members([&](std::string_view key) {
        once.mark(key);
        const Scalar v = scalar(r);
        if (!first)
            compact.append(',');
        first = false;
        BackupJson::appendString(compact, key);
        compact.append(':');
        appendCompact(compact, v);
        // Other members, such as name, are not interpreted here, but they are in the compact text,
        // so the HMAC covers them as well.
        if (key == "iterations")
            p.iterations = v;
        else if (key == "salt")
            p.salt = v;
        else if (key == "iv")
            p.iv = v;
    });
    compact.append('}');
}

QByteArray decodeBase64(const Scalar &s)
{
    if (s.kind != Kind::String)
        unreadable("Base64 text is missing.");
    return BackupCrypto::base64Decode(QByteArrayView(s.text.data(), qsizetype(s.text.size())));
}

// Null and a text that is no time both give none; a value of another kind is refused.
std::optional<QDateTime> isoTime(const Scalar &s)
{
    if (s.kind == Kind::Null)
        return std::nullopt;
    if (s.kind != Kind::String)
        unreadable("A time must be a text.");
    const QString t = QString::fromUtf8(s.text.data(), qsizetype(s.text.size()));
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    // 23 characters reach exactly to the milliseconds: "2024-05-06T07:08:09.123456" is cut to
    // "2024-05-06T07:08:09.123". Whatever follows them is dropped too.
    if (!d.isValid())
        d = QDateTime::fromString(t.left(23), Qt::ISODateWithMs); // microseconds beyond the milliseconds
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// Order counts: the same names in another order make a different shape, because cells are stored
// in the order of their row.
bool sameShape(const std::vector<std::string_view> &keys, const std::vector<std::string> &shape)
{
    if (keys.size() != shape.size())
        return false;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != shape[i])
            return false;
    return true;
}

// The rows of one table: an array of objects of scalars, or null for none.
void readRows(Reader &r, DecryptedBackup &backup, DecryptedBackup::Table &table)
{
    if (r.peek() == Kind::Null) {
        r.null();
        return;
    }
    if (r.peek() != Kind::Array)
        unreadable("Rows must be an array.");
    // Text cells hold an offset from here and no pointer, so they stay right when the backup is
    // moved or copied.
    const char *base = backup.text.constData();
    // Rows with the same keys share one list of names. Two rows with id and name followed by one
    // with id alone get the shapes 0, 0 and 1.
    std::vector<std::vector<std::string>> shapes; // the keys of table.shapes, for comparison
    std::vector<std::string_view> keys;
    r.elements([&] {
        if (r.peek() != Kind::Object)
            unreadable("A row must be an object.");
        keys.clear();
        // The index of the row's first cell in the table's flat cell list: three rows of two cells
        // each start at 0, 2 and 4.
        const size_t start = table.cells.size();
        r.members([&](std::string_view key) {
            for (std::string_view k : keys)
                if (k == key)
                    unreadable("A column stands twice in a row.");
            keys.push_back(key);
            BackupCell cell;
            switch (r.peek()) {
            case Kind::Null:
                r.null();
                break;
            case Kind::String: {
                const std::string_view t = r.string();
                cell.type = BackupCell::Text;
                cell.text.offset = quint32(t.data() - base);
                cell.text.size = quint32(t.size());
                break;
            }
            case Kind::Number: {
                const BackupJson::Number n = r.number();
                if (n.integer) {
                    cell.type = BackupCell::Integer;
                    cell.integer = n.i;
                } else {
                    if (!std::isfinite(n.d))
                        unreadable("A number is not finite.");
                    cell.type = BackupCell::Real;
                    cell.real = n.d;
                }
                break;
            }
            // true, false, objects and arrays end up here; writeTable produces none of them as a
            // cell.
            default: unreadable("A row value must be an integer, a real number, a text or null.");
            }
            table.cells.push_back(cell);
        });
        size_t shape = 0;
        // When all rows look alike, the first comparison already matches, so the search stays
        // short.
        while (shape < shapes.size() && !sameShape(keys, shapes[shape]))
            ++shape;
        if (shape == shapes.size()) {
            std::vector<std::string> owned;
            QStringList names;
            for (std::string_view k : keys) {
                owned.emplace_back(k);
                names << QString::fromUtf8(k.data(), qsizetype(k.size()));
            }
            shapes.push_back(std::move(owned));
            table.shapes.push_back(names);
        }
        table.rowShape.push_back(quint32(shape));
        table.rowStart.push_back(quint64(start));
    });
}

// Takes the name from the first company_profiles row. Without the table, a row or a value,
// companyName stays as it was.
void setCompanyName(DecryptedBackup &backup)
{
    const DecryptedBackup::Table *t = backup.table(QStringLiteral("company_profiles"));
    if (!t || t->rowCount() == 0)
        return;
    const QVariant v = backup.row(t->name, 0).value(QStringLiteral("company_name"));
    if (v.isValid() && !v.isNull())
        backup.companyName = v.toString();
}

// Decrypted bytes as text: malformed UTF-8 becomes U+FFFD.
void toText(QByteArray &plain)
{
    // Replacement can change the length, so this has to run before any offset into the text is
    // taken. The digest check in readContainer sees the text after this step.
    if (!Utf8::isValid(std::string_view(plain.constData(), size_t(plain.size()))))
        plain = Utf8::sanitized(std::string_view(plain.constData(), size_t(plain.size())));
}

// The payload's one object, each member handed to member(reader, backup, key) once; a member twice or
// text after the object is refused. The backup owns the text its cells point into.
template <typename Member>
DecryptedBackup readPayloadObject(QByteArray plain, Member member)
{
    DecryptedBackup backup;
    // The text moves into the backup before parsing, because the offsets stored in cells are
    // measured from this very buffer.
    backup.text = std::move(plain);
    // The non-const data() detaches a shared buffer, so the reader does not work on bytes that
    // another QByteArray still uses.
    char *begin = backup.text.data();
    Reader r(begin, begin + backup.text.size());
    if (r.peek() != Kind::Object)
        unreadable("The payload is not an object.");
    Once once;
    r.members([&](std::string_view key) {
        once.mark(key);
        member(r, backup, key);
    });
    if (!r.atEnd())
        unreadable("Text follows the payload.");
    return backup;
}

DecryptedBackup readPayload(QByteArray plain)
{
    // Counts are only collected while parsing and compared at the end, because write puts
    // row_counts ahead of tables.
    std::vector<std::pair<std::string, qint64>> counts;
    bool haveCounts = false;
    Once tableNames;
    const auto member = [&](Reader &r, DecryptedBackup &into, std::string_view key) {
        if (key == "tables") {
            if (r.peek() == Kind::Null) {
                r.null();
                return;
            }
            if (r.peek() != Kind::Array)
                unreadable("tables must be an array.");
            r.elements([&] {
                if (r.peek() != Kind::Object)
                    unreadable("A table must be an object.");
                DecryptedBackup::Table table;
                bool named = false;
                Once members;
                r.members([&](std::string_view k) {
                    members.mark(k);
                    if (k == "name") {
                        if (r.peek() != Kind::String)
                            unreadable("A table name must be a text.");
                        const std::string_view n = r.string();
                        // Two tables of one name are refused, as a lookup by name could not tell
                        // them apart.
                        tableNames.mark(n);
                        table.name = QString::fromUtf8(n.data(), qsizetype(n.size()));
                        named = true;
                    } else if (k == "rows") {
                        readRows(r, into, table);
                    } else {
                        r.skip(0);
                    }
                });
                // Checked after the whole object is read, since the name may stand behind the
                // rows.
                if (!named)
                    unreadable("A table has no name.");
                into.tables.push_back(std::move(table));
            });
        } else if (key == "row_counts") {
            if (r.peek() == Kind::Null) {
                r.null();
                return;
            }
            if (r.peek() != Kind::Object)
                unreadable("row_counts must be an object.");
            haveCounts = true;
            Once names;
            r.members([&](std::string_view k) {
                names.mark(k);
                const Scalar v = scalar(r);
                // A null count is skipped, so that table's rows are not compared with anything.
                if (v.kind == Kind::Number)
                    counts.emplace_back(std::string(k), integerIn(v, 0, qint64(kMaxBytes)));
                else if (v.kind != Kind::Null)
                    unreadable("A row count must be a number.");
            });
        } else if (key == "schema_version") {
            const Scalar v = scalar(r);
            if (v.kind == Kind::Null)
                return;
            // This test comes before integerIn, which would report a schema that is too new as
            // merely unreadable.
            if (v.kind == Kind::Number && std::isfinite(v.number.value()) && v.number.value() > kNewestSchema)
                newer();
            into.schemaVersion = int(integerIn(v, 0, kNewestSchema));
        } else if (key == "created_at") {
            into.createdAt = isoTime(scalar(r));
        } else if (key == "backup_type") {
            // The value is checked for its kind and then dropped.
            const Scalar v = scalar(r);
            if (v.kind != Kind::String && v.kind != Kind::Null)
                unreadable("backup_type must be a text.");
        } else if (key == "version") {
            const Scalar v = scalar(r);
            if (v.kind == Kind::Number && v.number.value() > kVersion)
                newer();
        } else {
            r.skip(1);
        }
    };
    DecryptedBackup backup = readPayloadObject(std::move(plain), member);
    if (haveCounts)
        for (const auto &[name, count] : counts) {
            const QString n = QString::fromUtf8(name.data(), qsizetype(name.size()));
            // A count of 5 for a table with 4 rows fails the read. A count naming a table that is
            // not in the payload is passed over.
            if (const DecryptedBackup::Table *t = backup.table(n); t && t->rowCount() != count)
                unreadable("Backup row count validation failed.");
        }
    backup.version = 2;
    setCompanyName(backup);
    return backup;
}

// In the legacy form every member of the payload is a table: the key is its name and the value its
// rows. The creation time comes from the container, as the payload has no place for it.
DecryptedBackup readLegacy(QByteArray plain, std::optional<QDateTime> createdAt)
{
    const auto member = [](Reader &r, DecryptedBackup &into, std::string_view key) {
        DecryptedBackup::Table table;
        table.name = QString::fromUtf8(key.data(), qsizetype(key.size()));
        readRows(r, into, table);
        into.tables.push_back(std::move(table));
    };
    DecryptedBackup backup = readPayloadObject(std::move(plain), member);
    backup.version = 1;
    backup.createdAt = std::move(createdAt);
    setCompanyName(backup);
    return backup;
}

DecryptedBackup readContainer(QByteArray container, const QByteArray &password)
{
    if (container.size() > kMaxBytes)
        unreadable("The file is larger than 2 GiB.");
    if (!Utf8::isValid(std::string_view(container.constData(), size_t(container.size()))))
        unreadable("The container is not UTF-8.");
    // The scalars read below are views into this buffer, so the container must stay unchanged
    // until the last of them has been decoded or copied.
    char *begin = container.data();
    Reader r(begin, begin + container.size());
    if (r.peek() != Kind::Object)
        unreadable("Invalid backup file format.");

    // The eight members the HMAC covers, compact, in their fixed order; payload apart (it is large).
    enum { Format, Version, CreatedAt, BackupType, Kdf, Cipher, PayloadSha, kCompact };
    QByteArray compact[kCompact];
    Scalar format, version, createdAt, payloadSha, payload, hmac, legacyIv, legacyData, timestamp;
    Params kdf, cipher;
    bool havePayload = false;
    Once once;
    r.members([&](std::string_view key) {
        once.mark(key);
        auto keep = [&](int slot, Scalar &into) {
            // Keeps both the value for the checks below and its compact text for the HMAC.
            into = scalar(r);
            appendCompact(compact[slot], into);
        };
        if (key == "format")
            keep(Format, format);
        else if (key == "version")
            keep(Version, version);
        else if (key == "created_at")
            keep(CreatedAt, createdAt);
        else if (key == "backup_type") {
            Scalar unused;
            keep(BackupType, unused);
        } else if (key == "kdf")
            readParams(r, compact[Kdf], kdf);
        else if (key == "cipher")
            readParams(r, compact[Cipher], cipher);
        else if (key == "payload_sha256")
            keep(PayloadSha, payloadSha);
        else if (key == "payload") {
            // Kept as a view without a compact copy, which would double the memory for the largest
            // member.
            payload = scalar(r);
            havePayload = true;
        } else if (key == "hmac")
            hmac = scalar(r);
        else if (key == "iv")
            legacyIv = scalar(r);
        else if (key == "data")
            legacyData = scalar(r);
        else if (key == "timestamp")
            timestamp = scalar(r);
        else
            r.skip(2);
    });
    if (!r.atEnd())
        unreadable("Text follows the container.");

    const bool tagged = format.kind == Kind::String && format.text == kFormat;
    if (tagged && version.kind == Kind::Number && version.number.value() > kVersion)
        newer();
    // A tagged container with a lower version, or with one that is not an integer, also takes the
    // legacy path below.
    const bool v2 = tagged && version.kind == Kind::Number && version.number.integer && version.number.i == kVersion;

    if (!v2) {
        if (legacyIv.kind == Kind::Null || legacyData.kind == Kind::Null)
            unreadable("Invalid backup file format.");
        const QByteArray iv = decodeBase64(legacyIv);
        if (iv.size() != 16)
            unreadable("The initialisation vector is not 16 bytes.");
        const std::optional<QDateTime> created = isoTime(timestamp);
        QByteArray data = decodeBase64(legacyData);
        // Both members are decoded by now, so the container's memory can go before decryption.
        container = QByteArray();
        // The legacy key is the plain SHA-256 of the password, with no salt or iteration count.
        BackupCrypto::decryptAesCbcInPlace(data, BackupCrypto::sha256(password), iv);
        toText(data);
        return readLegacy(std::move(data), created);
    }

    // Everything is checked that can be before the key is derived: a huge count would take half an hour.
    if (compact[Kdf].isEmpty() || compact[Cipher].isEmpty() || payload.kind != Kind::String)
        unreadable("Invalid backup file format.");
    // The bounds also rule out zero and negative counts before the value reaches the key
    // derivation.
    const int iterations = int(integerIn(kdf.iterations, 1, kMaxIterations));
    const QByteArray salt = decodeBase64(kdf.salt);
    const QByteArray iv = decodeBase64(cipher.iv);
    if (iv.size() != 16)
        unreadable("The initialisation vector is not 16 bytes.");
    if (hmac.kind != Kind::String && hmac.kind != Kind::Null)
        unreadable("The HMAC must be a text.");

    // Of the 64 bytes, 0 to 31 are the cipher key and 32 to 63 the HMAC key; write splits them the
    // same way.
    const QByteArray keys = BackupCrypto::pbkdf2Sha256(password, salt, iterations, 64);
    BackupCrypto::HmacSha256 mac(QByteArrayView(keys).sliced(32, 32));
    static const char *const names[kCompact] = {"format", "version", "created_at", "backup_type",
                                                "kdf", "cipher", "payload_sha256"};
    // Rebuilds the bytes that write fed to its HMAC, from {"format": to the closing brace. Members
    // come in the order of names, which must match the enum above, so their order in the file does
    // not matter.
    for (int i = 0; i < kCompact; ++i) {
        QByteArray member = i == 0 ? QByteArray("{\"") : QByteArray(",\"");
        member.append(names[i]).append("\":");
        // A missing member counts as null, the same as one written as null.
        member.append(compact[i].isEmpty() ? QByteArray("null") : compact[i]);
        mac.add(member);
    }
    mac.add(",\"payload\":");
    // Base64 needs no escapes; anything else is compacted the long way.
    const QByteArrayView payloadText(payload.text.data(), qsizetype(payload.text.size()));
    if (payloadText.contains('"') || payloadText.contains('\\')) {
        QByteArray escaped;
        BackupJson::appendString(escaped, payload.text);
        mac.add(escaped);
    } else {
        mac.add("\"");
        mac.add(payloadText);
        mac.add("\"");
    }
    mac.add("}");
    const QByteArray expected = BackupCrypto::base64(mac.result());
    const QByteArrayView given = hmac.kind == Kind::String
                                     ? QByteArrayView(hmac.text.data(), qsizetype(hmac.text.size()))
                                     : QByteArrayView();
    // Stops a wrong password or a changed member before anything is decrypted. A missing HMAC is
    // an empty text here and cannot equal the 44 Base64 characters of a 32-byte result.
    if (!BackupCrypto::constantTimeEquals(expected, given))
        unreadable("Backup validation failed.");

    QByteArray plain = decodeBase64(payload);
    // Copied out because the view points into the container, which is released next.
    const QByteArray digest(payloadSha.kind == Kind::String
                                ? QByteArray(payloadSha.text.data(), qsizetype(payloadSha.text.size()))
                                : QByteArray());
    container = QByteArray(); // the ciphertext is decoded: the container's memory can go
    BackupCrypto::decryptAesCbcInPlace(plain, QByteArrayView(keys).first(32), iv);
    toText(plain);
    // Without a payload_sha256 text the digest is empty and the comparison fails.
    if (!BackupCrypto::constantTimeEquals(BackupCrypto::hex(BackupCrypto::sha256(plain)), digest))
        unreadable("Backup checksum failed.");
    return readPayload(std::move(plain));
}

} // namespace

// Table names cannot be bound as parameters, so they are quoted as identifiers with inner quotes
// doubled: a"b becomes "a""b".
QString quoted(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Converts to local time first and writes no zone, in the 23-character form that isoTime can read.
QString timestamp(const QDateTime &localTime)
{
    return localTime.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// Lists ordinary tables without views, indexes or SQLite's own tables. The order ignores case and
// sets the table order in the payload; blank names are left out.
QStringList tableNames(sqlite3 *db)
{
    Statement st(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                    "'sqlite_%' ORDER BY name COLLATE NOCASE"));
    QStringList out;
    while (st.step(db)) {
        if (sqlite3_column_type(st.s, 0) != SQLITE_TEXT)
            continue;
        const QString name = st.text(0);
        if (!name.trimmed().isEmpty())
            out << name;
    }
    return out;
}

// The database must not change during the call, for instance by being held in a read transaction.
// Rows are counted before they are exported, so a row added in between would give a container
// whose counts read refuses.
QByteArray write(sqlite3 *db, const WriteInput &input)
{
    if (input.salt.size() != 16 || input.iv.size() != 16)
        unwritable("The salt and the initialisation vector must be 16 bytes.");
    const QStringList tables = tableNames(db);
    int schema = 0;
    {
        Statement st(db, QStringLiteral("PRAGMA user_version;"));
        if (st.step(db))
            schema = sqlite3_column_int(st.s, 0);
    }

    const QByteArray keys = BackupCrypto::pbkdf2Sha256(input.password, input.salt, input.iterations, 64);
    QByteArray container;
    // The HMAC is taken over these very bytes, so the header must have no spaces and keep the
    // member order that readContainer rebuilds.
    container.append("{\"format\":\"").append(kFormat).append("\",\"version\":");
    BackupJson::appendInteger(container, kVersion);
    container.append(",\"created_at\":");
    appendQString(container, input.createdAt);
    container.append(",\"backup_type\":");
    appendQString(container, input.backupType);
    container.append(",\"kdf\":{\"name\":\"pbkdf2_hmac_sha256\",\"iterations\":");
    BackupJson::appendInteger(container, input.iterations);
    container.append(",\"salt\":\"").append(BackupCrypto::base64(input.salt));
    container.append("\"},\"cipher\":{\"name\":\"aes_256_cbc\",\"iv\":\"").append(BackupCrypto::base64(input.iv));
    container.append("\"},\"payload_sha256\":\"");
    // The digest is known only at the end; its 64 digits are written over this place then.
    const qsizetype digestAt = container.size();
    container.append(QByteArray(64, '0'));
    container.append("\",\"payload\":\"");

    // From here until finish the payload goes to b alone; the sink appends to the container.
    PayloadSink sink(container, QByteArrayView(keys).first(32), input.iv);
    QByteArray &b = sink.buf;
    b.append("{\"format\":\"").append(kFormat).append("\",\"version\":");
    BackupJson::appendInteger(b, kVersion);
    b.append(",\"schema_version\":");
    BackupJson::appendInteger(b, schema);
    b.append(",\"created_at\":");
    appendQString(b, input.createdAt);
    b.append(",\"backup_type\":");
    appendQString(b, input.backupType);
    b.append(",\"table_names\":[");
    for (qsizetype i = 0; i < tables.size(); ++i) {
        if (i)
            b.append(',');
        appendQString(b, tables[i]);
    }
    b.append("],\"row_counts\":{");
    for (qsizetype i = 0; i < tables.size(); ++i) {
        Statement st(db, QStringLiteral("SELECT COUNT(*) FROM ") + quoted(tables[i]));
        // COUNT(*) yields exactly one row, so a single step is enough; an error still throws.
        st.step(db);
        if (i)
            b.append(',');
        appendQString(b, tables[i]);
        b.append(':');
        BackupJson::appendInteger(b, sqlite3_column_int64(st.s, 0));
    }
    b.append("},\"tables\":[");
    for (qsizetype i = 0; i < tables.size(); ++i) {
        if (i)
            b.append(',');
        writeTable(db, tables[i], sink);
    }
    b.append("]}");
    // finish has to come first, as it passes on the last plaintext and so completes the digest. 32
    // bytes give the 64 hex digits copied below.
    const QByteArray digest = BackupCrypto::hex(sink.finish());
    // Done before the HMAC is computed, which has to cover the real digest and not the zeros.
    std::memcpy(container.data() + digestAt, digest.constData(), 64);

    // The HMAC covers everything written so far, closed as an object of its own.
    BackupCrypto::HmacSha256 mac(QByteArrayView(keys).sliced(32, 32));
    mac.add(container);
    // The container still ends inside the payload's string. These two characters close it for the
    // HMAC alone; in the file the hmac member follows the payload's quote instead.
    mac.add("\"}");
    container.append("\",\"hmac\":\"").append(BackupCrypto::base64(mac.result())).append("\"}");
    // Tested again because the end of the Base64 text and the HMAC were added after the sink's
    // last check.
    if (container.size() > kMaxBytes)
        unwritable("The backup would be larger than 2 GiB.");
    return container;
}

// Failures of the parser and the decryption that derive from std::exception leave here as
// ContainerError, so callers have one type to catch and can still tell a newer file from an
// unreadable one.
DecryptedBackup read(QByteArray container, const QByteArray &password)
{
    try {
        return readContainer(std::move(container), password);
    } catch (const ContainerError &e) {
        if (e.kind == ContainerError::Kind::Newer)
            throw;
        throw ContainerError(ContainerError::Kind::Unreadable, e.what());
    } catch (const std::exception &e) {
        throw ContainerError(ContainerError::Kind::Unreadable, e.what());
    }
}

} // namespace BackupContainer
