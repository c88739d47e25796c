#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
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

// The three TrueType faces of the PDF pages, registered with the font database, and the fonts and
// measurements of every text style. Lengths are points: pages are laid out and painted at 72 dpi.
class Theme {
public:
    // Loads Roboto-Regular.ttf, Roboto-Bold.ttf and Roboto-Italic.ttf from the folder; throws PdfError
    // naming the first face that does not load, leaving nothing registered.
    static std::shared_ptr<const Theme> load(const QString &folder);
    ~Theme();
    Theme(const Theme &) = delete;
    Theme &operator=(const Theme &) = delete;

    // The font of a style; letter spacing is not part of it (see advance()).
    QFont font(const TextStyle &style) const;
    const QFontMetricsF &metrics(const TextStyle &style) const;
    qreal advance(const TextStyle &style, const QString &text) const;

private:
    Theme() = default;
    QString _family[3];
    int _fontIds[3] = {-1, -1, -1};
    mutable QHash<QString, std::shared_ptr<QFontMetricsF>> _metrics;
};

} // namespace pdf
