#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <hb.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pdf {

// One TrueType face read straight from its file: the character map, advances and the figures a PDF
// font descriptor needs, the HarfBuzz font that shapes text in it, and a writer of subset fonts holding
// only the glyphs a document drew.
class TrueTypeFace {
public:
    // Throws PdfError naming `name` when the bytes are not a TrueType font with outlines.
    static std::shared_ptr<const TrueTypeFace> parse(const QByteArray &data, const QString &name);
    ~TrueTypeFace();
    TrueTypeFace(const TrueTypeFace &) = delete;
    TrueTypeFace &operator=(const TrueTypeFace &) = delete;

    // The glyph the character map gives, 0 (the missing glyph) when the face has none.
    std::uint16_t glyphFor(char32_t ch) const;
    bool covers(char32_t ch) const { return glyphFor(ch) != 0; }
    // The lowest character the character map sends to the glyph, 0 when none does (ligatures, forms).
    char32_t charFor(std::uint16_t glyph) const { return glyph < _chars.size() ? _chars[glyph] : 0; }
    int advanceOf(std::uint16_t glyph) const;

    // Shapes with the face's own GSUB and GPOS (kerning, ligatures, conjuncts, mark positioning);
    // positions come in font units.
    hb_font_t *shaper() const { return _hbFont; }

    int unitsPerEm() const { return _unitsPerEm; }
    int ascender() const { return _ascender; }
    int descender() const { return _descender; } // negative below the baseline
    int capHeight() const { return _capHeight; }
    double italicAngle() const { return _italicAngle; }
    const std::array<int, 4> &boundingBox() const { return _bbox; }
    const QString &postScriptName() const { return _postScriptName; }
    int glyphCount() const { return _glyphCount; }
    const QByteArray &data() const { return _data; }

    // A font of the given glyphs renumbered 0, 1, 2… in that order (the first is expected to be 0, the
    // missing-glyph outline). Glyphs that composites are built from are appended to `glyphs`, so on return
    // it maps every new number to the original one.
    QByteArray subset(std::vector<std::uint16_t> &glyphs) const;

private:
    TrueTypeFace() = default;
    struct Table {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    QByteArray tableBytes(const Table &t) const { return _data.mid(qsizetype(t.offset), qsizetype(t.length)); }
    void readCmap(const Table &cmap);
    QByteArray glyphData(std::uint16_t glyph) const;

    QByteArray _data;
    Table _head, _hhea, _maxp, _loca, _glyf, _hmtx;
    std::vector<std::pair<std::uint32_t, Table>> _hinting; // cvt, fpgm and prep, by tag, when present
    int _unitsPerEm = 1000;
    int _ascender = 0;
    int _descender = 0;
    int _capHeight = 0;
    double _italicAngle = 0;
    std::array<int, 4> _bbox{};
    QString _postScriptName;
    int _glyphCount = 0;
    bool _longLoca = false;
    std::vector<std::uint32_t> _glyphOffsets; // glyphCount + 1 entries into glyf
    std::vector<std::uint16_t> _advances;     // one per glyph
    std::vector<std::int16_t> _leftBearings;  // one per glyph
    std::vector<std::uint16_t> _bmp;          // 65,536 glyph numbers
    struct Group {
        char32_t first, last;
        std::uint32_t glyph;
    };
    std::vector<Group> _supplementary; // characters above the BMP, sorted
    std::vector<char32_t> _chars;      // one per glyph: the lowest character mapped to it
    hb_font_t *_hbFont = nullptr;
};

} // namespace pdf
