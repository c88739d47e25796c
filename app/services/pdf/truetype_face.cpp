/*
 * Turns the bytes of a TrueType font into a face that can be measured, shaped and cut down to
 * chosen glyphs. parse() checks the tables, stores metrics, glyph offsets and the name, lets
 * readCmap() build the character maps and hands the same bytes to HarfBuzz, throwing PdfError on a
 * font it cannot use. The lookups then answer from the stored arrays. subset() writes a new font
 * file from the kept bytes, numbering glyphs by their place in the caller's list. Order matters in
 * parse(): the glyph count from maxp sizes and checks the tables read after it.
 */
#include "services/pdf/truetype_face.h"

#include "services/pdf/pdf_error.h"

#include <algorithm>
#include <bit>

namespace pdf {

namespace {

// Reads big-endian values; anything outside the bytes reads as 0, so a damaged table cannot reach
// beyond the file.
struct Bytes {
    const uchar *d;
    qsizetype n;

    explicit Bytes(const QByteArray &a) : d(reinterpret_cast<const uchar *>(a.constData())), n(a.size()) {}
    // Compares `len` with the room left, not `off + len` with the size, so large values cannot
    // overflow.
    bool has(qsizetype off, qsizetype len) const { return off >= 0 && len >= 0 && off <= n && len <= n - off; }
    std::uint16_t u16(qsizetype off) const { return has(off, 2) ? std::uint16_t((d[off] << 8) | d[off + 1]) : 0; }
    std::int16_t s16(qsizetype off) const { return std::int16_t(u16(off)); }
    std::uint32_t u32(qsizetype off) const
    {
        return has(off, 4) ? (std::uint32_t(d[off]) << 24) | (std::uint32_t(d[off + 1]) << 16) |
                                 (std::uint32_t(d[off + 2]) << 8) | std::uint32_t(d[off + 3])
                           : 0;
    }
};

void put16(QByteArray &out, std::uint32_t v)
{
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
}

void put32(QByteArray &out, std::uint32_t v)
{
    put16(out, v >> 16);
    put16(out, v & 0xFFFF);
}

void set16(QByteArray &out, qsizetype off, std::uint32_t v)
{
    if (off + 2 <= out.size()) {
        out[off] = char((v >> 8) & 0xFF);
        out[off + 1] = char(v & 0xFF);
    }
}

void set32(QByteArray &out, qsizetype off, std::uint32_t v)
{
    set16(out, off, v >> 16);
    set16(out, off + 2, v & 0xFFFF);
}

// Matches what u32() reads from a table directory, and being constexpr it can label switch cases:
// "head" is 0x68656164.
constexpr std::uint32_t tag(const char (&t)[5])
{
    return (std::uint32_t(uchar(t[0])) << 24) | (std::uint32_t(uchar(t[1])) << 16) |
           (std::uint32_t(uchar(t[2])) << 8) | std::uint32_t(uchar(t[3]));
}

} // namespace

std::shared_ptr<const TrueTypeFace> TrueTypeFace::parse(const QByteArray &data, const QString &name)
{
    auto fail = [&name](const QString &why) {
        return PdfError(QStringLiteral("Unable to load font asset \"%1\": %2").arg(name, why));
    };
    const Bytes b(data);
    // Data shorter than four bytes reads as 0 and fails here too. Fonts with PostScript outlines
    // ("OTTO") and collections ("ttcf") are turned away as well.
    const std::uint32_t version = b.u32(0);
    if (version != 0x00010000 && version != tag("true"))
        throw fail(QStringLiteral("not a usable TrueType font"));
    std::shared_ptr<TrueTypeFace> face(new TrueTypeFace);
    // Kept for the life of the face: glyphData(), subset() and HarfBuzz read from it.
    face->_data = data;
    Table cmap, os2, post, names;
    const int tables = b.u16(4);
    // The directory is a 12-byte header and 16 bytes per table, of which the tag, offset and
    // length are used; the checksum is not compared.
    if (!b.has(12, qsizetype(tables) * 16))
        throw fail(QStringLiteral("not a usable TrueType font"));
    for (int i = 0; i < tables; ++i) {
        const qsizetype r = 12 + 16 * i;
        const Table t{b.u32(r + 8), b.u32(r + 12)};
        // Checked for each table, known or not, so later copies of a whole table stay within the
        // data.
        if (!b.has(t.offset, t.length))
            throw fail(QStringLiteral("a table lies outside the file"));
        switch (b.u32(r)) {
        case tag("head"): face->_head = t; break;
        case tag("hhea"): face->_hhea = t; break;
        case tag("maxp"): face->_maxp = t; break;
        case tag("loca"): face->_loca = t; break;
        case tag("glyf"): face->_glyf = t; break;
        case tag("hmtx"): face->_hmtx = t; break;
        case tag("cvt "):
        case tag("fpgm"):
        case tag("prep"): face->_hinting.emplace_back(b.u32(r), t); break;
        case tag("cmap"): cmap = t; break;
        case tag("OS/2"): os2 = t; break;
        case tag("post"): post = t; break;
        case tag("name"): names = t; break;
        default: break;
        }
    }
    // The minimum lengths cover the fixed fields read below, such as the 16-bit metric count at
    // byte 34 of hhea, which needs 36 bytes.
    if (face->_head.length < 54 || face->_hhea.length < 36 || face->_maxp.length < 6 || !face->_loca.length ||
        !face->_glyf.length || !face->_hmtx.length || !cmap.length)
        throw fail(QStringLiteral("not a usable TrueType font"));

    const qsizetype head = face->_head.offset;
    face->_unitsPerEm = b.u16(head + 18);
    if (face->_unitsPerEm < 16 || face->_unitsPerEm > 16384)
        throw fail(QStringLiteral("units per em out of range"));
    face->_bbox = {b.s16(head + 36), b.s16(head + 38), b.s16(head + 40), b.s16(head + 42)};
    face->_longLoca = b.s16(head + 50) == 1;
    face->_glyphCount = b.u16(face->_maxp.offset + 4);
    if (face->_glyphCount == 0)
        throw fail(QStringLiteral("the font has no glyphs"));

    const qsizetype hhea = face->_hhea.offset;
    face->_ascender = b.s16(hhea + 4);
    face->_descender = b.s16(hhea + 6);
    const int metrics = b.u16(hhea + 34);
    const int n = face->_glyphCount;
    // Full entries take 4 bytes, the rest only a 2-byte bearing: 100 glyphs with 40 full entries
    // need 160 + 120 = 280 bytes.
    if (metrics == 0 || metrics > n ||
        qsizetype(metrics) * 4 + qsizetype(n - metrics) * 2 > qsizetype(face->_hmtx.length))
        throw fail(QStringLiteral("damaged horizontal metrics"));
    face->_advances.resize(std::size_t(n));
    face->_leftBearings.resize(std::size_t(n));
    const qsizetype hmtx = face->_hmtx.offset;
    for (int g = 0; g < n; ++g) {
        if (g < metrics) {
            face->_advances[std::size_t(g)] = b.u16(hmtx + 4 * g);
            face->_leftBearings[std::size_t(g)] = b.s16(hmtx + 4 * g + 2);
        } else {
            face->_advances[std::size_t(g)] = face->_advances[std::size_t(metrics - 1)];
            face->_leftBearings[std::size_t(g)] = b.s16(hmtx + 4 * metrics + 2 * (g - metrics));
        }
    }

    const qsizetype loca = face->_loca.offset;
    // One entry more than there are glyphs, because each glyph ends where the next one starts.
    const qsizetype locaSize = qsizetype(n + 1) * (face->_longLoca ? 4 : 2);
    if (locaSize > qsizetype(face->_loca.length))
        throw fail(QStringLiteral("damaged glyph index"));
    face->_glyphOffsets.resize(std::size_t(n + 1));
    for (int g = 0; g <= n; ++g) {
        // Short entries hold half the offset: 100 means byte 200.
        const std::uint32_t off = face->_longLoca ? b.u32(loca + 4 * g) : std::uint32_t(b.u16(loca + 2 * g)) * 2;
        // Offsets may repeat, for a glyph with no outline, but not fall, so the length `to - from`
        // in glyphData() cannot wrap.
        if (off > face->_glyf.length || (g > 0 && off < face->_glyphOffsets[std::size_t(g - 1)]))
            throw fail(QStringLiteral("damaged glyph index"));
        face->_glyphOffsets[std::size_t(g)] = off;
    }

    // Fallback for fonts without the field: an ascender of 1900 gives 1330. OS/2 has the cap
    // height from version 2 on, at bytes 88 and 89.
    face->_capHeight = face->_ascender * 7 / 10;
    if (os2.length >= 90 && b.u16(os2.offset) >= 2)
        face->_capHeight = b.s16(os2.offset + 88);
    // A signed 16.16 fixed-point number: 0xFFF40000 is -12 degrees.
    if (post.length >= 8)
        face->_italicAngle = double(std::int32_t(b.u32(post.offset + 4))) / 65536.0;

    // The PostScript name (name id 6), as the font's PDF name; only characters a PDF name keeps plainly.
    if (names.length >= 6) {
        const qsizetype base = names.offset;
        const int count = b.u16(base + 2);
        const qsizetype strings = base + b.u16(base + 4);
        for (int i = 0; i < count && face->_postScriptName.isEmpty(); ++i) {
            const qsizetype r = base + 6 + 12 * i;
            const int platform = b.u16(r), nameId = b.u16(r + 6), len = b.u16(r + 8), off = b.u16(r + 10);
            if (nameId != 6 || !b.has(strings + off, len))
                continue;
            QString s;
            if (platform == 3 || platform == 0) {
                for (int k = 0; k + 1 < len; k += 2)
                    s.append(QChar(b.u16(strings + off + k)));
            } else if (platform == 1) {
                s = QString::fromLatin1(reinterpret_cast<const char *>(b.d + strings + off), len);
            }
            QString clean;
            for (const QChar c : s)
                if (c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')))
                    clean.append(c);
            face->_postScriptName = clean;
        }
    }
    if (face->_postScriptName.isEmpty())
        face->_postScriptName = QStringLiteral("Font");

    face->readCmap(cmap);
    // HarfBuzz reads the layout tables itself, lazily, from the same bytes; its scale stays at the
    // face's units per em, so positions come in font units.
    hb_blob_t *blob = hb_blob_create(face->_data.constData(), unsigned(face->_data.size()), HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr);
    // Each HarfBuzz object holds its own reference to the one below, so the local handles can be
    // released at once and the font alone keeps them alive.
    hb_face_t *hbFace = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    face->_hbFont = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_font_make_immutable(face->_hbFont);
    return face;
}

// Picks the first Unicode subtable of each format and prefers 12, which reaches beyond U+FFFF, to
// 4, which cannot. With neither, every character maps to glyph 0.
void TrueTypeFace::readCmap(const Table &cmap)
{
    const Bytes b(_data);
    const qsizetype base = cmap.offset;
    qsizetype format4 = -1, format12 = -1;
    const int count = b.u16(base + 2);
    for (int i = 0; i < count; ++i) {
        const qsizetype r = base + 4 + 8 * i;
        const int platform = b.u16(r), encoding = b.u16(r + 2);
        const qsizetype sub = base + qsizetype(b.u32(r + 4));
        const int format = b.u16(sub);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!unicode)
            continue;
        if (format == 12 && format12 < 0)
            format12 = sub;
        else if (format == 4 && format4 < 0)
            format4 = sub;
    }
    // One slot per character up to U+FFFF, so a lookup there is a plain index; 0 stands for the
    // missing glyph.
    _bmp.assign(0x10000, 0);
    // Glyph numbers the font does not have become 0, so the table holds no index outside the glyph
    // arrays.
    auto valid = [this](std::uint32_t g) { return g < std::uint32_t(_glyphCount) ? std::uint16_t(g) : std::uint16_t(0); };
    if (format12 >= 0) {
        const std::uint32_t groups = b.u32(format12 + 12);
        for (std::uint32_t i = 0; i < groups && b.has(format12 + 16 + qsizetype(i) * 12, 12); ++i) {
            const qsizetype r = format12 + 16 + qsizetype(i) * 12;
            const std::uint32_t first = b.u32(r), last = std::min<std::uint32_t>(b.u32(r + 4), 0x10FFFF);
            const std::uint32_t glyph = b.u32(r + 8);
            if (last < first)
                continue;
            // A group may straddle U+FFFF. One from FFF0 to 1000F starting at glyph 100 fills 16
            // slots here and leaves a range from 10000 with glyph 116.
            for (std::uint32_t c = first; c <= std::min<std::uint32_t>(last, 0xFFFF); ++c)
                _bmp[c] = valid(glyph + (c - first));
            if (last > 0xFFFF)
                _supplementary.push_back({char32_t(std::max<std::uint32_t>(first, 0x10000)), char32_t(last),
                                          glyph + (std::max<std::uint32_t>(first, 0x10000) - first)});
        }
        std::sort(_supplementary.begin(), _supplementary.end(),
                  [](const Group &a, const Group &c) { return a.first < c.first; });
    } else if (format4 >= 0) {
        const int segments = b.u16(format4 + 6) / 2;
        const qsizetype ends = format4 + 14;
        const qsizetype starts = ends + 2 * segments + 2;
        const qsizetype deltas = starts + 2 * segments;
        const qsizetype ranges = deltas + 2 * segments;
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t start = b.u16(starts + 2 * s), end = b.u16(ends + 2 * s);
            const std::uint16_t delta = b.u16(deltas + 2 * s);
            const std::uint16_t range = b.u16(ranges + 2 * s);
            for (std::uint32_t c = start; c <= end && c < 0xFFFF; ++c) {
                std::uint32_t g = 0;
                if (range == 0) {
                    // The sum wraps at 16 bits: character 0x41 with delta 0xFFC3 gives 0x10004, so
                    // glyph 4.
                    g = (c + delta) & 0xFFFF;
                } else {
                    // `range` counts bytes from its own position in the table, not from the
                    // table's start. A raw 0 means missing and gets no delta.
                    const std::uint16_t raw = b.u16(ranges + 2 * s + range + 2 * qsizetype(c - start));
                    g = raw ? (raw + delta) & 0xFFFF : 0;
                }
                _bmp[c] = valid(g);
            }
        }
    }
    // Reverse map, glyph to character, with 0 for none. The characters up to U+FFFF fill it first,
    // so a higher one is used only for a glyph still without any.
    _chars.assign(std::size_t(_glyphCount), 0);
    for (std::uint32_t c = 0xFFFF; c > 0; --c) // downwards, so the lowest character wins
        if (const std::uint16_t g = _bmp[c]; g)
            _chars[g] = c;
    for (const Group &group : _supplementary) // sorted, so again the lowest character wins
        for (std::uint32_t g = group.glyph, c = group.first; c <= group.last && g < std::uint32_t(_glyphCount); ++g, ++c)
            if (g && !_chars[g])
                _chars[g] = c;
}

// Runs before the members go, so HarfBuzz lets go of the bytes while `_data` still holds them.
TrueTypeFace::~TrueTypeFace() { hb_font_destroy(_hbFont); }

std::uint16_t TrueTypeFace::glyphFor(char32_t ch) const
{
    if (ch < 0x10000)
        return _bmp[ch];
    // Finds the first group starting after `ch`; the one before it is the only one tried, and its
    // end is checked because there can be gaps between groups.
    auto it = std::upper_bound(_supplementary.begin(), _supplementary.end(), ch,
                               [](char32_t c, const Group &g) { return c < g.first; });
    if (it == _supplementary.begin())
        return 0;
    --it;
    if (ch > it->last)
        return 0;
    const std::uint32_t g = it->glyph + (ch - it->first);
    return g < std::uint32_t(_glyphCount) ? std::uint16_t(g) : 0;
}

int TrueTypeFace::advanceOf(std::uint16_t glyph) const
{
    return glyph < _advances.size() ? _advances[glyph] : 0;
}

QByteArray TrueTypeFace::glyphData(std::uint16_t glyph) const
{
    if (glyph >= _glyphCount)
        return {};
    const std::uint32_t from = _glyphOffsets[glyph], to = _glyphOffsets[std::size_t(glyph) + 1];
    return _data.mid(qsizetype(_glyf.offset + from), qsizetype(to - from));
}

// A glyph's new number is its index in `glyphs`. Parts of composite glyphs are appended to that
// list, so the caller's own entries keep their numbers and it sees what was added.
QByteArray TrueTypeFace::subset(std::vector<std::uint16_t> &glyphs) const
{
    std::vector<int> renumbered(std::size_t(_glyphCount), -1);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        if (glyphs[i] < _glyphCount && renumbered[glyphs[i]] < 0)
            renumbered[glyphs[i]] = int(i);

    // glyf, with the parts of composite glyphs added and renumbered.
    QByteArray glyf;
    QByteArray loca;
    // The size is read again each time, so appended parts, and parts of parts, are written too.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        put32(loca, std::uint32_t(glyf.size()));
        QByteArray g = glyphData(glyphs[i]);
        if (g.size() >= 10 && std::int16_t((uchar(g[0]) << 8) | uchar(g[1])) < 0) {
            const Bytes cb(g);
            qsizetype p = 10;
            while (cb.has(p, 4)) {
                const std::uint16_t flags = cb.u16(p);
                const std::uint16_t part = cb.u16(p + 2);
                std::uint16_t partNew = 0;
                // With glyphs {0, 36} and 36 built from 5 and 80, these two become 2 and 3.
                if (part < _glyphCount) {
                    if (renumbered[part] < 0) {
                        renumbered[part] = int(glyphs.size());
                        glyphs.push_back(part);
                    }
                    partNew = std::uint16_t(renumbered[part]);
                }
                set16(g, p + 2, partNew);
                // Flags and part number take 4 bytes, the two arguments 4 or 2, and the optional
                // scale 2, 4 or 8; a wrong step would misread the next record.
                p += 4 + ((flags & 0x1) ? 4 : 2);
                if (flags & 0x8)
                    p += 2;
                else if (flags & 0x40)
                    p += 4;
                else if (flags & 0x80)
                    p += 8;
                if (!(flags & 0x20))
                    break;
            }
        }
        glyf.append(g);
        // The padding comes before the next offset is noted, so every glyph starts on a 4-byte
        // boundary.
        while (glyf.size() % 4)
            glyf.append('\0');
    }
    put32(loca, std::uint32_t(glyf.size()));
    const std::uint32_t count = std::uint32_t(glyphs.size());

    QByteArray hmtx;
    // Every glyph gets a full advance and bearing, so the metric count set in hhea below equals
    // the glyph count.
    for (std::uint16_t old : glyphs) {
        put16(hmtx, advanceOf(old));
        put16(hmtx, std::uint16_t(old < _leftBearings.size() ? _leftBearings[old] : 0));
    }
    QByteArray head = tableBytes(_head);
    set32(head, 8, 0); // checkSumAdjustment: optional for embedded fonts
    set16(head, 50, 1); // long glyph offsets
    QByteArray hhea = tableBytes(_hhea);
    set16(hhea, 34, count);
    QByteArray maxp = tableBytes(_maxp);
    set16(maxp, 4, count);
    // An empty Unicode map: text is addressed by glyph number, but some readers want the table there.
    QByteArray cmap;
    put16(cmap, 0);
    put16(cmap, 1);
    put16(cmap, 3);
    put16(cmap, 1);
    put32(cmap, 12);
    // A format 4 table of 24 bytes with only the closing segment: 0xFFFF plus delta 1 wraps to
    // glyph 0.
    for (std::uint32_t v : {4u, 24u, 0u, 2u, 2u, 0u, 0u, 0xFFFFu, 0u, 0xFFFFu, 1u, 0u})
        put16(cmap, v);

    struct Entry {
        std::uint32_t tag;
        QByteArray bytes;
    };
    std::vector<Entry> entries{{tag("cmap"), cmap}, {tag("glyf"), glyf}, {tag("head"), head},
                               {tag("hhea"), hhea}, {tag("hmtx"), hmtx}, {tag("loca"), loca},
                               {tag("maxp"), maxp}};
    // Hinting programs travel with the outlines that may call them.
    for (const auto &[t, table] : _hinting)
        entries.push_back({t, tableBytes(table)});
    // The directory must be in ascending tag order, since readers may search it by halves.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &c) { return a.tag < c.tag; });

    const int n = int(entries.size());
    // The header fields built from this describe such a search: 10 tables give 128, 3 and 160 -
    // 128 = 32.
    const int log2 = std::bit_width(unsigned(n)) - 1;
    QByteArray out;
    put32(out, 0x00010000);
    put16(out, std::uint32_t(n));
    put16(out, std::uint32_t(16 << log2));
    put16(out, std::uint32_t(log2));
    put16(out, std::uint32_t(n * 16 - (16 << log2)));
    std::uint32_t offset = std::uint32_t(12 + 16 * n);
    for (Entry &e : entries) {
        // Taken before the padding, so the directory gives the true length while offsets and
        // checksum work on whole 4-byte words.
        const std::uint32_t length = std::uint32_t(e.bytes.size());
        while (e.bytes.size() % 4)
            e.bytes.append('\0');
        const Bytes eb(e.bytes);
        std::uint32_t sum = 0;
        for (qsizetype k = 0; k < e.bytes.size(); k += 4)
            sum += eb.u32(k);
        put32(out, e.tag);
        put32(out, sum);
        put32(out, offset);
        put32(out, length);
        offset += std::uint32_t(e.bytes.size());
    }
    for (const Entry &e : entries)
        out.append(e.bytes);
    return out;
}

} // namespace pdf
