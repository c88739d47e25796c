#pragma once

#include "services/pdf/text_layer.h"
#include "services/pdf/truetype_face.h"

#include <QColor>
#include <QString>

#include <array>
#include <memory>
#include <mutex>

namespace pdf {

enum class FontFace { Regular, Bold, Italic };

struct TextStyle {
    qreal size = 12;
    FontFace face = FontFace::Regular;
    QColor color = Qt::black;
    qreal letterSpacing = 0;

    TextStyle withSize(qreal s) const { auto t = *this; t.size = s; return t; }
    TextStyle withFace(FontFace f) const { auto t = *this; t.face = f; return t; }
    TextStyle withColor(const QColor &c) const { auto t = *this; t.color = c; return t; }
    TextStyle withLetterSpacing(qreal l) const { auto t = *this; t.letterSpacing = l; return t; }
};

inline TextStyle regular(qreal size, const QColor &color = Qt::black) { return {size, FontFace::Regular, color, 0}; }
inline TextStyle bold(qreal size, const QColor &color = Qt::black) { return {size, FontFace::Bold, color, 0}; }
inline TextStyle italic(qreal size, const QColor &color = Qt::black) { return {size, FontFace::Italic, color, 0}; }

// The three layout faces of a theme, as file names in its font folder.
struct LayoutFaces {
    const char *regular;
    const char *bold;
    const char *italic;
};
inline constexpr LayoutFaces kRobotoFaces{"Roboto-Regular.ttf", "Roboto-Bold.ttf", "Roboto-Italic.ttf"};
// Liberation Sans has Helvetica's widths for every printable ASCII character, so a document drawn for
// the standard base fonts keeps its measures; unlike them it is embedded, so every viewer shows it.
inline constexpr LayoutFaces kLiberationSansFaces{"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                                  "LiberationSans-Italic.ttf"};

// The height of a line of one text style, in points.
class LineMetrics {
public:
    LineMetrics(qreal ascent, qreal descent) : _ascent(ascent), _descent(descent) {}
    qreal ascent() const { return _ascent; }
    qreal descent() const { return _descent; }
    qreal height() const { return _ascent + _descent; }

private:
    qreal _ascent;
    qreal _descent;
};

// The faces of the PDF pages and the text set in them. Lengths are points. The faces are read by our
// own code rather than the platform's font system: the PDF writer embeds exactly the glyphs shaped
// here, so widths agree to the last digit and nothing depends on which fonts the machine has.
//
// Every text goes through shape(): a character the style's layout face lacks is set in the Noto Sans
// face of its script (Devanagari, Bengali, Gurmukhi, Gujarati, Oriya, Tamil, Telugu, Kannada,
// Malayalam; bold for bold, regular for regular and italic), else in DejaVu Sans, else in Noto Sans
// Symbols 2; one that none has prints the layout face's missing-glyph box. Layouts need no script handling.
class Theme {
public:
    // Face numbers, as the PDF writer names its fonts. The first three are the layout faces.
    static constexpr int kFontCount = 24;

    // Loads the three layout faces from the folder (throws PdfError naming the first that does not
    // load); the fallback faces are read from it when first needed.
    static std::shared_ptr<const Theme> load(const QString &folder, const LayoutFaces &faces = kRobotoFaces);
    Theme(const Theme &) = delete;
    Theme &operator=(const Theme &) = delete;

    const TrueTypeFace &face(FontFace f) const { return *_fonts[int(f)]; }
    // The face with the number, read on first use; nullptr when its file is missing or damaged.
    const TrueTypeFace *font(int number) const;
    // The file of a face number in the Roboto theme.
    static QString fontFile(int number);

    // The style's layout face; a line is at least this tall.
    LineMetrics metrics(const TextStyle &style) const;
    // One line of text, shaped (see text_layer.h). Control characters are dropped, a tab is a space.
    ShapedText shape(const TextStyle &style, QStringView text) const;
    // Clusters [from, to) of a shaped text as a text of their own, placed from 0.
    ShapedText slice(const ShapedText &text, qsizetype from, qsizetype to) const;
    qreal advance(const TextStyle &style, const QString &text) const { return shape(style, text).width; }

private:
    Theme() = default;
    // The faces a character of the script is looked for in, best first; returns how many.
    int fallbacks(FontFace face, hb_script_t script, int (&out)[4]) const;
    void measure(ShapedText &text) const;

    QString _folder;
    mutable std::array<std::shared_ptr<const TrueTypeFace>, kFontCount> _fonts;
    mutable std::array<std::once_flag, kFontCount> _loaded;
};

} // namespace pdf
