#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pdf {

// One TrueType face read straight from its file: the character map, advances, pair kerning and the
// figures a PDF font descriptor needs, and a writer of subset fonts holding only the glyphs a document
// drew. Measuring and painting both go through shape(), so what the layout measured is what is drawn.
class TrueTypeFace {
public:
    struct Glyph {
        std::uint16_t id;
        char32_t ch;
        int advance; // font units
        int kern;    // font units added before this glyph (pair kerning with the one before)
    };

    // Throws PdfError naming `name` when the bytes are not a TrueType font with outlines.
    static std::shared_ptr<const TrueTypeFace> parse(const QByteArray &data, const QString &name);

    std::uint16_t glyphFor(char32_t ch) const;
    int advanceOf(std::uint16_t glyph) const;
    // The horizontal adjustment between two glyphs from the font's pair kerning, in font units.
    int kerning(std::uint16_t left, std::uint16_t right) const;

    // Maps the text to glyphs with kerning; surrogate pairs count as one character.
    void shape(QStringView text, std::vector<Glyph> &out) const;
    // The advance of the shaped text in font units.
    int advance(QStringView text) const;

    int unitsPerEm() const { return _unitsPerEm; }
    int ascender() const { return _ascender; }
    int descender() const { return _descender; } // negative below the baseline
    int capHeight() const { return _capHeight; }
    double italicAngle() const { return _italicAngle; }
    const std::array<int, 4> &boundingBox() const { return _bbox; }
    const QString &postScriptName() const { return _postScriptName; }
    int glyphCount() const { return _glyphCount; }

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
    void readKerning(const Table &gpos);
    QByteArray glyphData(std::uint16_t glyph) const;
    template<typename Visit>
    void eachGlyph(QStringView text, Visit visit) const;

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
    // Pair kerning, indexed by the first glyph: the subtables that cover it in lookup order, so a pair
    // costs a few array reads instead of searching every subtable.
    struct PairTable {
        std::uint32_t offset;                     // of the subtable in the file
        int lookup;                               // the lookup it belongs to
        std::vector<std::uint16_t> secondClasses; // class-based tables: the second glyph's class
    };
    struct Cover {
        std::uint16_t table;
        std::uint16_t index; // the first glyph's coverage index in that table
    };
    std::vector<PairTable> _pairTables;
    std::vector<std::uint32_t> _coverStart; // glyphCount + 1 entries into _covers
    std::vector<Cover> _covers;
};

} // namespace pdf
