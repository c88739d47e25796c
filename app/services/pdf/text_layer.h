#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// The text layer of the PDF pages. Layouts never see it: they build text() and rich() blocks
// (pdf_blocks.h) from plain strings in any script, and the blocks measure, wrap and draw through it.
//
// Theme::shape() turns one line of text into a ShapedText:
// - each grapheme (a base with its vowel signs and marks, a surrogate pair, a ZWJ sequence) gets the
//   first face of its fallback list (pdf_theme.h) that has all its characters; spaces, digits and
//   punctuation stay in the face of the text around them;
// - consecutive graphemes of one face and script are one run, shaped by HarfBuzz with that script, so
//   conjuncts form, vowel signs reorder and marks sit on their bases; ZWJ and ZWNJ reach the shaper
//   and then take no room; Latin keeps Roboto's kerning and ligatures;
// - the glyphs come out in clusters: the characters a group of glyphs draws, which are measured,
//   wrapped, spaced and copied as one and never split.
// The PDF writer maps every cluster back to its characters, so a reader copies the text exactly.
namespace pdf {

struct ShapedText {
    struct Glyph {
        std::uint16_t id; // in the cluster's face
        double x;         // points from the start of the text
        double y;         // points above the baseline (marks)
    };
    struct Cluster {
        qsizetype textStart, textEnd;       // its characters in `text`
        std::uint32_t glyphStart, glyphEnd; // its glyphs in `glyphs`; none for characters that take no room
        int font;                           // Theme::font number
        double x, advance;                  // points; letter spacing included
        bool safeBreakBefore;               // the text can be cut before it without shaping again
    };

    QString text; // what the glyphs draw: the input less its control characters
    double size = 0;
    double width = 0;
    double ascent = 0, descent = 0; // of the tallest face used, and at least of the layout face
    int layoutFont = 0;
    std::vector<Glyph> glyphs;
    std::vector<Cluster> clusters;

    QStringView clusterText(const Cluster &c) const { return QStringView(text).mid(c.textStart, c.textEnd - c.textStart); }
};

// The text as it is printed: control characters and invisible format marks (a carriage return pasted
// into an address, a byte-order mark, a zero-width space) removed, a tab or a line separator made a
// space; ZWJ, ZWNJ and variation selectors stay for the shaper. Line feeds are the caller's.
QString printableText(QStringView text);

} // namespace pdf
