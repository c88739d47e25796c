#pragma once

#include <QByteArray>

#include <cstdint>
#include <stdexcept>
#include <string_view>

// JSON for the backup container: a strict reader that works in place over a buffer the caller owns
// (texts are unescaped where they stand, so the rows of a backup point into the decrypted payload
// instead of being copied), and the writer's escaping and number forms. The reader is strict: RFC 8259
// only, no trailing commas, no comments, a depth the caller sets.
namespace BackupJson {

class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Kind { Object, Array, String, Number, True, False, Null };

struct Number {
    bool integer = false; // no fraction or exponent, and within 64 bits
    qint64 i = 0;
    double d = 0;
    double value() const { return integer ? double(i) : d; }
};

class Reader {
public:
    // The buffer must stay put while views from string() are used; string() may rewrite it.
    Reader(char *begin, char *end) : _p(begin), _end(end) {}

    // The kind of the next value (white space skipped).
    Kind peek();
    bool atEnd();
    // The next text, unescaped in place. Only whole, valid UTF-8 buffers are given to the reader, and a
    // lone surrogate of a \u escape becomes U+FFFD.
    std::string_view string();
    Number number();
    void null();
    // A value of any kind, allowing `depth` more levels of objects and arrays under it.
    void skip(int depth);
    // The raw text of the next value, skipped with that depth.
    std::string_view raw(int depth);

    // Members of an object: f(key) must read the member's value.
    template <typename F>
    void members(F &&f)
    {
        expect('{');
        if (take('}'))
            return;
        do {
            const std::string_view key = string();
            expect(':');
            f(key);
        } while (take(','));
        expect('}');
    }

    // Elements of an array: f() must read one value.
    template <typename F>
    void elements(F &&f)
    {
        expect('[');
        if (take(']'))
            return;
        do
            f();
        while (take(','));
        expect(']');
    }

    [[noreturn]] static void fail(const char *why) { throw SyntaxError(why); }

private:
    void ws();
    void expect(char c);
    bool take(char c);
    void literal(const char *word);
    static char *putUtf8(char *out, uint32_t cp);
    uint32_t hex4();

    char *_p;
    char *_end;
};

// Appends the text as a JSON string; sequences that are not UTF-8 become U+FFFD.
void appendString(QByteArray &out, std::string_view text);
// Appends a finite number so that it reads back as a real number: the shortest form that gives the
// same value, with ".0" when it would otherwise read as an integer.
void appendReal(QByteArray &out, double value);
void appendInteger(QByteArray &out, qint64 value);

} // namespace BackupJson

// UTF-8 checks over whole buffers.
namespace Utf8 {
bool isValid(std::string_view bytes);
// The bytes with every malformed sequence replaced by U+FFFD (as QString::fromUtf8 would decode them).
QByteArray sanitized(std::string_view bytes);
} // namespace Utf8
