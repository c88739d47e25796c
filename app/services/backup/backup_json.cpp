/*
 * Reads strict JSON by moving one cursor, _p, through a buffer that it may rewrite, and appends
 * escaped texts and numbers to byte arrays. Callers walk a document with members() and elements(),
 * whose callbacks must consume one value each, while peek() tells them which kind comes next.
 * Token methods skip white space before they read, and a syntax error leaves through fail() as a
 * SyntaxError. Texts come back as views into the buffer, so they last only as long as it does. One
 * UTF-8 sequence check serves both appendString() and Utf8::isValid().
 */
#include "backup_json.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

const char kHex[] = "0123456789abcdef";

// The length of the valid UTF-8 sequence at p, or 0 when it is malformed.
int sequenceLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    // The bound is tested before the byte is read, so a sequence cut off by the end of the buffer
    // counts as malformed.
    auto cont = [&](int i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    // C0 and C1 are left out because they could only encode values below 0x80, which must take one
    // byte.
    if (c >= 0xC2 && c <= 0xDF)
        return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        if (c == 0xE0 && p[1] < 0xA0)
            return 0; // overlong
        if (c == 0xED && p[1] > 0x9F)
            return 0; // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        // F0 followed by less than 0x90 would be an overlong form of a value that fits in three
        // bytes.
        if (c == 0xF0 && p[1] < 0x90)
            return 0;
        // F4 followed by more than 0x8F would lie above U+10FFFF, the last Unicode code point.
        if (c == 0xF4 && p[1] > 0x8F)
            return 0;
        return 4;
    }
    return 0;
}

} // namespace

namespace BackupJson {

// JSON allows these four characters as white space and no others, so isspace() would accept too
// much.
void Reader::ws()
{
    while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t'))
        ++_p;
}

bool Reader::atEnd()
{
    ws();
    return _p >= _end;
}

void Reader::expect(char c)
{
    ws();
    if (_p >= _end || *_p != c)
        fail("Unexpected character in JSON.");
    ++_p;
}

// A mismatch consumes nothing but white space. That lets members() and elements() try a comma
// first and then expect the closing bracket at the same place.
bool Reader::take(char c)
{
    ws();
    if (_p < _end && *_p == c) {
        ++_p;
        return true;
    }
    return false;
}

// Judges by the first character and leaves it unread. A 't' therefore only suggests "true";
// literal() checks the whole word when the value is read.
Kind Reader::peek()
{
    ws();
    if (_p >= _end)
        fail("The JSON text ends early.");
    switch (*_p) {
    case '{': return Kind::Object;
    case '[': return Kind::Array;
    case '"': return Kind::String;
    case 't': return Kind::True;
    case 'f': return Kind::False;
    case 'n': return Kind::Null;
    default:
        if (*_p == '-' || (*_p >= '0' && *_p <= '9'))
            return Kind::Number;
        fail("Unexpected character in JSON.");
    }
}

void Reader::literal(const char *word)
{
    ws();
    const size_t n = std::strlen(word);
    // The remaining length is compared first, so memcmp() never reads past the end of the buffer.
    if (size_t(_end - _p) < n || std::memcmp(_p, word, n) != 0)
        fail("Unexpected word in JSON.");
    _p += n;
}

void Reader::null() { literal("null"); }

// Starts just after the 'u' and leaves the cursor behind the fourth digit. Each digit shifts the
// earlier ones up by four bits: "00e9" gives 0xE9.
uint32_t Reader::hex4()
{
    if (_end - _p < 4)
        fail("A \\u escape is cut short.");
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = *_p++;
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= uint32_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= uint32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= uint32_t(c - 'A' + 10);
        else
            fail("A \\u escape holds a character that is not hexadecimal.");
    }
    return v;
}

// Returns the position after the last byte written. For example, 0x20AC takes the three-byte
// branch and becomes E2 82 AC. Surrogates are not checked here, so string() replaces or combines
// them first.
char *Reader::putUtf8(char *out, uint32_t cp)
{
    if (cp < 0x80) {
        *out++ = char(cp);
    } else if (cp < 0x800) {
        *out++ = char(0xC0 | (cp >> 6));
        *out++ = char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = char(0xE0 | (cp >> 12));
        *out++ = char(0x80 | ((cp >> 6) & 0x3F));
        *out++ = char(0x80 | (cp & 0x3F));
    } else {
        *out++ = char(0xF0 | (cp >> 18));
        *out++ = char(0x80 | ((cp >> 12) & 0x3F));
        *out++ = char(0x80 | ((cp >> 6) & 0x3F));
        *out++ = char(0x80 | (cp & 0x3F));
    }
    return out;
}

// The first loop looks for the closing quote or a backslash without writing. Only a text with an
// escape enters the second loop, where out writes behind the reading cursor. In a\nb, the line
// feed lands on the backslash and the b on the letter n, so the returned view is three bytes long.
std::string_view Reader::string()
{
    expect('"');
    char *const start = _p;
    // The common case, a text without escapes, is read where it stands.
    char *p = _p;
    while (p < _end && *p != '"' && *p != '\\') {
        if (static_cast<unsigned char>(*p) < 0x20)
            fail("A control character stands unescaped in a JSON text.");
        ++p;
    }
    if (p >= _end)
        fail("A JSON text is not closed.");
    if (*p == '"') {
        _p = p + 1;
        return {start, size_t(p - start)};
    }
    // Escapes: the unescaped form is never longer, so it is written over the text itself.
    char *out = p;
    _p = p;
    while (true) {
        if (_p >= _end)
            fail("A JSON text is not closed.");
        const char c = *_p;
        if (c == '"') {
            ++_p;
            return {start, size_t(out - start)};
        }
        if (static_cast<unsigned char>(c) < 0x20)
            fail("A control character stands unescaped in a JSON text.");
        if (c != '\\') {
            *out++ = c;
            ++_p;
            continue;
        }
        if (++_p >= _end)
            fail("A JSON text is not closed.");
        const char e = *_p++;
        switch (e) {
        case '"': *out++ = '"'; break;
        case '\\': *out++ = '\\'; break;
        case '/': *out++ = '/'; break;
        case 'b': *out++ = '\b'; break;
        case 'f': *out++ = '\f'; break;
        case 'n': *out++ = '\n'; break;
        case 'r': *out++ = '\r'; break;
        case 't': *out++ = '\t'; break;
        case 'u': {
            uint32_t cp = hex4();
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                // A high surrogate takes the low one of a following escape; alone it is malformed.
                if (_end - _p >= 6 && _p[0] == '\\' && _p[1] == 'u') {
                    char *mark = _p;
                    _p += 2;
                    const uint32_t low = hex4();
                    // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    if (low >= 0xDC00 && low <= 0xDFFF)
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    else {
                        _p = mark;
                        cp = 0xFFFD;
                    }
                } else {
                    cp = 0xFFFD;
                }
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                cp = 0xFFFD;
            }
            // Six escaped characters give at most four bytes (twelve give four): it always fits.
            out = putUtf8(out, cp);
            break;
        }
        default: fail("Unknown escape in a JSON text.");
        }
    }
}

// The grammar is checked by hand before any conversion, because std::from_chars also accepts forms
// that JSON forbids, such as leading zeros or "inf". The conversion must then end exactly where
// this scan ended.
Number Reader::number()
{
    ws();
    const char *start = _p;
    const char *p = _p;
    if (p < _end && *p == '-')
        ++p;
    if (p >= _end)
        fail("A JSON number is cut short.");
    // A leading zero ends the integer part. In "012" only the 0 is taken, and the 1 is left for
    // the next read to meet.
    if (*p == '0') {
        ++p;
    } else if (*p >= '1' && *p <= '9') {
        while (p < _end && *p >= '0' && *p <= '9')
            ++p;
    } else {
        fail("A JSON number has no digits.");
    }
    bool integral = true;
    if (p < _end && *p == '.') {
        integral = false;
        ++p;
        if (p >= _end || *p < '0' || *p > '9')
            fail("A JSON number has no digits after its point.");
        while (p < _end && *p >= '0' && *p <= '9')
            ++p;
    }
    if (p < _end && (*p == 'e' || *p == 'E')) {
        integral = false;
        ++p;
        if (p < _end && (*p == '+' || *p == '-'))
            ++p;
        if (p >= _end || *p < '0' || *p > '9')
            fail("A JSON number has no digits in its exponent.");
        while (p < _end && *p >= '0' && *p <= '9')
            ++p;
    }
    _p = const_cast<char *>(p);
    Number n;
    // An integer too large for 64 bits is not refused. 9223372036854775808 fails this conversion,
    // falls through to the double below and is returned with integer still false.
    if (integral) {
        const auto r = std::from_chars(start, p, n.i);
        if (r.ec == std::errc() && r.ptr == p) {
            n.integer = true;
            return n;
        }
    }
    const auto r = std::from_chars(start, p, n.d);
    if (r.ptr != p || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range))
        fail("A JSON number could not be read.");
    if (r.ec == std::errc::result_out_of_range && std::abs(n.d) < 1)
        n.d = 0; // underflow: as good as zero
    else if (r.ec == std::errc::result_out_of_range)
        n.d = start[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return n;
}

// Only objects and arrays use up depth: skip(1) accepts [1,2] but refuses [[1]], and skip(0) still
// accepts a plain number or text. The limit also bounds the recursion. Skipped values pass through
// the same methods as values that are read, so their syntax is checked too.
void Reader::skip(int depth)
{
    switch (peek()) {
    case Kind::Object:
        if (depth <= 0)
            fail("The JSON nests deeper than the format allows.");
        members([&](std::string_view) { skip(depth - 1); });
        return;
    case Kind::Array:
        if (depth <= 0)
            fail("The JSON nests deeper than the format allows.");
        elements([&] { skip(depth - 1); });
        return;
    case Kind::String: string(); return;
    case Kind::Number: number(); return;
    case Kind::True: literal("true"); return;
    case Kind::False: literal("false"); return;
    case Kind::Null: literal("null"); return;
    }
}

std::string_view Reader::raw(int depth)
{
    ws();
    // Taken after the white space, so the view begins at the value's first character.
    const char *start = _p;
    skip(depth);
    return {start, size_t(_p - start)};
}

// Bytes that need no change are not copied one by one: they collect between run and p until
// flush() appends them together. After every replacement run must move past the replaced byte, or
// the next flush would write it again.
void appendString(QByteArray &out, std::string_view text)
{
    out.append('"');
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    const auto *run = p;
    auto flush = [&](const unsigned char *upTo) {
        if (upTo > run)
            out.append(reinterpret_cast<const char *>(run), upTo - run);
    };
    while (p < end) {
        const unsigned char c = *p;
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++p;
            continue;
        }
        if (c >= 0x80) {
            const int n = sequenceLength(p, end);
            if (n > 0) {
                p += n;
                continue;
            }
            // Replaces one byte and tries again at the next, so the scan finds its place after
            // damage. E2 82 followed by A gives two replacement characters and then A.
            flush(p);
            out.append("\xEF\xBF\xBD");
            ++p;
            run = p;
            continue;
        }
        flush(p);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        default: {
            const char esc[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            out.append(esc, 6);
        }
        }
        ++p;
        run = p;
    }
    flush(p);
    out.append('"');
}

void appendReal(QByteArray &out, double value)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    const std::string_view text(buf, size_t(r.ptr - buf));
    out.append(text.data(), qsizetype(text.size()));
    // The shortest form of 3.0 is "3", which number() would read back as an integer. The suffix
    // keeps it real; a form with a point or an exponent already is.
    if (text.find_first_of(".eE") == std::string_view::npos)
        out.append(".0");
}

void appendInteger(QByteArray &out, qint64 value)
{
    // The longest value, -9223372036854775808, takes 20 characters.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr - buf);
}

} // namespace BackupJson

namespace Utf8 {

bool isValid(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        // Eight ASCII bytes at a time: the bulk of a payload.
        if (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            // The mask picks the top bit of each of the eight bytes, so byte order does not
            // matter. memcpy() allows the load at any alignment. When a bit is set, the code below
            // advances by one character and this test is tried again from there.
            if ((word & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int n = sequenceLength(p, end);
        if (n == 0)
            return false;
        p += n;
    }
    return true;
}

QByteArray sanitized(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).toUtf8();
}

} // namespace Utf8
