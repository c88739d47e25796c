#pragma once

#include "services/pdf/truetype_face.h"

#include <QColor>
#include <QString>

#include <memory>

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

// The three TrueType faces of the PDF pages and the measurements of every text style. Lengths are
// points. The faces are read by our own code rather than the platform's font system: the PDF writer
// embeds exactly the glyphs measured here, so widths agree to the last digit and nothing depends on
// which fonts the machine has.
class Theme {
public:
    // Loads Roboto-Regular.ttf, Roboto-Bold.ttf and Roboto-Italic.ttf from the folder; throws PdfError
    // naming the first face that does not load.
    static std::shared_ptr<const Theme> load(const QString &folder);
    Theme(const Theme &) = delete;
    Theme &operator=(const Theme &) = delete;

    const TrueTypeFace &face(FontFace f) const { return *_faces[int(f)]; }
    LineMetrics metrics(const TextStyle &style) const;
    // Letter spacing is added after every character, as the painter places spaced text one by one.
    qreal advance(const TextStyle &style, const QString &text) const;

private:
    Theme() = default;
    std::shared_ptr<const TrueTypeFace> _faces[3];
};

} // namespace pdf
