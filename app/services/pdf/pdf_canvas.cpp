/*
 * Turns drawing calls in points from a page's top-left corner into the bytes of a PDF, or records
 * them in a list. The PDF side appends operators to the current page's content as each call
 * arrives, skipping settings already in force, and gives every glyph it draws a small number of
 * its own per face. Those numbers, their characters and the opacity pairs are shared by all pages.
 * finish() therefore runs after the drawing: it subsets each used face in number order, writes the
 * objects and closes with a table of their byte offsets. A page must have been begun first, since
 * drawing before that has no effect and finishing without one throws.
 */
#include "services/pdf/pdf_canvas.h"

#include "services/pdf/pdf_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace pdf {

namespace {

// Lengths with at most three decimals, never in exponent form and never with a locale's comma.
void num(QByteArray &out, double v)
{
    // An infinite or undefined value would be printed as a word, which is not a PDF number, so it
    // becomes 0.
    if (!std::isfinite(v))
        v = 0;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    char *end = r.ptr;
    // Fixed format with three decimals always prints a point, so the trimming stops there and
    // never eats the zeros of a whole number: 12.500 becomes 12.5, and 100.000 becomes 100. and
    // then 100.
    while (end > buf && end[-1] == '0')
        --end;
    if (end > buf && end[-1] == '.')
        --end;
    // A tiny negative such as -0.0001 is printed as -0.000 and trimmed to -0, which is written as
    // a plain 0.
    if (end - buf == 2 && buf[0] == '-' && buf[1] == '0')
        out.append('0');
    else
        out.append(buf, end - buf);
}

// Writes the low 16 bits as exactly four digits, highest first: 26 gives 001A. The fixed width
// matters because glyph codes in text strings are two bytes each and follow one another without
// separators.
void hex4(QByteArray &out, std::uint32_t v)
{
    static const char digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out.append(digits[(v >> shift) & 0xF]);
}

QByteArray deflated(const QByteArray &data)
{
    // qCompress puts the length in front of a plain zlib stream, which is what FlateDecode reads.
    return qCompress(data, 6).mid(4);
}

// What one face has been used for so far. `glyphs` and `texts` are indexed by the new number and
// must grow together; entry 0 is present from the start, so new numbers begin at 1.
struct FaceUse {
    std::vector<std::uint16_t> glyphs{0}; // new number -> the face's glyph; 0 is the missing-glyph outline
    std::vector<QString> texts{QString()}; // new number -> the characters it stands for in the text layer
    std::vector<int> numberOf;            // the face's glyph -> new number, -1 when unused; empty: face unused
};

// A UTF-16 text as big-endian hexadecimal digits, as ToUnicode maps and hex strings hold it.
void hexText(QByteArray &out, QStringView text)
{
    for (const QChar c : text)
        hex4(out, c.unicode());
}

// A cluster of nothing but spaces, where words end.
bool isSpace(const ShapedText &text, std::size_t cluster)
{
    const QStringView chars = text.clusterText(text.clusters[cluster]);
    // all_of is true for an empty range, so a cluster without characters counts as a space too.
    return std::all_of(chars.begin(), chars.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

// Everything gathered between the first page and finish(). The theme is held by reference and must
// outlive the canvas, because the faces are read again when the document is finished.
struct PdfCanvas::State {
    explicit State(const Theme &t) : theme(t) {}

    struct Page {
        QSizeF size;
        QByteArray content;
    };
    const Theme &theme;
    std::vector<Page> pages;
    FaceUse faces[Theme::kFontCount];
    // A pair's position here is its resource name, already written into page contents, so entries
    // may be appended but never removed or reordered.
    std::vector<std::pair<int, int>> alphas; // ExtGState /A<n>: fill and stroke alpha (0..255)

    // Graphics state of the current page, so unchanged settings are not written again.
    QRgb fill = 0, stroke = 0;
    bool fillSet = false, strokeSet = false;
    double lineWidth = 1;
    bool dashed = false;
    int alpha = -1;

    QByteArray &out() { return pages.back().content; }
    // PDF measures y upwards from the bottom edge, the layout downwards from the top: on a page
    // 800 high, y 100 becomes 700.
    double flip(double y) const { return pages.back().size.height() - y; }

    void setAlpha(int fillAlpha, int strokeAlpha)
    {
        // Both alphas are packed into one key because one graphics state entry sets them together:
        // fill 128 with stroke 255 gives 0x80FF. A page starts fully opaque, so 0xFFFF needs no
        // operator while nothing has been set on it yet.
        const int key = (fillAlpha << 8) | strokeAlpha;
        if (alpha == key || (alpha < 0 && key == 0xFFFF))
            return;
        auto it = std::find(alphas.begin(), alphas.end(), std::make_pair(fillAlpha, strokeAlpha));
        if (it == alphas.end())
            it = alphas.insert(alphas.end(), {fillAlpha, strokeAlpha});
        out() += "/A" + QByteArray::number(int(it - alphas.begin())) + " gs\n";
        alpha = key;
    }
    void color(const QColor &c, bool forStroke)
    {
        // Opacity is dropped here, as the colour operators cannot carry it; callers pass it
        // through setAlpha().
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        QRgb &current = forStroke ? stroke : fill;
        bool &set = forStroke ? strokeSet : fillSet;
        // The flag is needed beside the value: black is 0, the same as the initial value, and must
        // still count as not yet written on a new page.
        if (set && current == rgb)
            return;
        QByteArray &o = out();
        num(o, qRed(rgb) / 255.0);
        o += ' ';
        num(o, qGreen(rgb) / 255.0);
        o += ' ';
        num(o, qBlue(rgb) / 255.0);
        o += forStroke ? " RG\n" : " rg\n";
        current = rgb;
        set = true;
    }
    void width(double w)
    {
        if (w == lineWidth)
            return;
        num(out(), w);
        out() += " w\n";
        lineWidth = w;
    }
    void dash(bool on)
    {
        if (on == dashed)
            return;
        // As long as the pen: three points on, three off.
        out() += on ? "[3 3] 0 d\n" : "[] 0 d\n";
        dashed = on;
    }
    void point(double x, double y, const char *op)
    {
        QByteArray &o = out();
        num(o, x);
        o += ' ';
        num(o, flip(y));
        o += op;
    }
    void rect(const QRectF &r)
    {
        QByteArray &o = out();
        num(o, r.left());
        o += ' ';
        // The operator wants the lower left corner, which is the flipped bottom edge. On a page
        // 800 high, a box with top 100 and height 50 has its bottom at 150 and so starts at 650.
        num(o, flip(r.bottom()));
        o += ' ';
        num(o, r.width());
        o += ' ';
        num(o, r.height());
        o += " re\n";
    }
    void roundedRect(const QRectF &r, const Radii &radii)
    {
        // Each corner a quarter circle as one cubic curve, no larger than half the shorter side.
        const double most = std::min(r.width() / 2, r.height() / 2);
        // Keeps two corners on one side from overlapping: in a 100 by 40 box the limit is 20, so a
        // radius of 30 is drawn as 20. Negative radii become 0.
        auto clamp = [most](double v) { return std::max(0.0, std::min(v, most)); };
        const double tl = clamp(radii.topLeft), tr = clamp(radii.topRight), br = clamp(radii.bottomRight),
                     bl = clamp(radii.bottomLeft);
        // The usual factor for the control points of a cubic curve that stands in for a quarter
        // circle: each lies this share of the radius along the edge from the arc's end.
        constexpr double kappa = 0.5522847498;
        const double l = r.left(), t = r.top(), ri = r.right(), b = r.bottom();
        auto curve = [this](double x1, double y1, double x2, double y2, double x3, double y3) {
            QByteArray &o = out();
            for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}, std::pair{x3, y3}}) {
                num(o, x);
                o += ' ';
                num(o, flip(y));
                o += ' ';
            }
            o += "c\n";
        };
        // The outline runs clockwise from the end of the top left arc. A corner with radius 0
        // needs no curve, because the straight line before it already ends in the corner.
        point(l + tl, t, " m\n");
        point(ri - tr, t, " l\n");
        if (tr > 0)
            curve(ri - tr + tr * kappa, t, ri, t + tr - tr * kappa, ri, t + tr);
        point(ri, b - br, " l\n");
        if (br > 0)
            curve(ri, b - br + br * kappa, ri - br + br * kappa, b, ri - br, b);
        point(l + bl, b, " l\n");
        if (bl > 0)
            curve(l + bl - bl * kappa, b, l, b - bl + bl * kappa, l, b - bl);
        point(l, t + tl, " l\n");
        if (tl > 0)
            curve(l, t + tl - tl * kappa, l + tl - tl * kappa, t, l + tl, t);
        out() += "h\n";
    }
    int numberFor(int face, std::uint16_t glyph)
    {
        FaceUse &u = faces[face];
        if (u.numberOf.empty()) {
            // The table is made on the face's first glyph, and its being filled is what marks the
            // face as used for finish(). It has one slot per glyph of the face, so `glyph` must be
            // below glyphCount().
            u.numberOf.assign(std::size_t(theme.font(face)->glyphCount()), -1);
            u.numberOf[0] = 0;
        }
        // Numbers are handed out in order of first use: drawing glyphs 37, 52, 37 gives 1, 2, 1.
        // They are the codes written into the page and also the glyph positions in the embedded
        // subset.
        int &n = u.numberOf[glyph];
        if (n < 0) {
            n = int(u.glyphs.size());
            u.glyphs.push_back(glyph);
            u.texts.emplace_back();
        }
        return n;
    }
    // Whether the character map can carry the cluster: one glyph that stands for these characters
    // wherever it is drawn. Its first use decides what it stands for.
    bool mapsPlainly(int face, int number, QStringView chars)
    {
        // The missing-glyph outline can stand for any number of different characters, so it never
        // gets a mapping of its own.
        if (number == 0)
            return false;
        QString &t = faces[face].texts[std::size_t(number)];
        if (t.isEmpty())
            t = chars.toString();
        return t == chars;
    }
    // A glyph drawn only inside other clusters stands for the character the face maps to it, if any,
    // for readers that ignore the clusters' actual text.
    void guessText(int face, int number, std::uint16_t glyph)
    {
        QString &t = faces[face].texts[std::size_t(number)];
        // Text already claimed by a plain use is kept. A guess made here binds later uses as well:
        // if mapsPlainly() is then asked for other characters, the word carries its own text.
        if (t.isEmpty() && number != 0)
            if (const char32_t ch = theme.font(face)->charFor(glyph))
                t = QString::fromUcs4(&ch, 1);
    }
};

PdfCanvas::PdfCanvas(const Theme &theme) : _s(std::make_unique<State>(theme)) {}

PdfCanvas::~PdfCanvas() = default;

void PdfCanvas::beginPage(QSizeF size)
{
    // Each page's content starts from the PDF defaults, whatever the page before left set, so the
    // remembered settings go back to them. Without this, a colour or width equal to the last one
    // of the previous page would be skipped and the page drawn with the default.
    _s->pages.push_back({size, {}});
    _s->fillSet = _s->strokeSet = false;
    _s->lineWidth = 1;
    _s->dashed = false;
    _s->alpha = -1;
}

void PdfCanvas::drawText(QPointF origin, const ShapedText &text, const TextStyle &style)
{
    // out() works on the last page, so there has to be one before anything is written.
    if (_s->pages.empty() || text.glyphs.empty())
        return;
    _s->setAlpha(style.color.alpha(), 255);
    _s->color(style.color, false);
    QByteArray &o = _s->out();
    // Shaped positions are in points at text.size, while TJ adjustments count thousandths of the
    // font size. At size 10, a glyph 6 points into the run lies at 600.
    const double toThousandths = 1000.0 / text.size;
    const std::size_t count = text.clusters.size();
    for (std::size_t run = 0; run < count;) {
        // One text object per run of clusters in one face. Glyphs are placed where the shaper put them:
        // each TJ adjustment moves from where the font's own advance left the pen to the next glyph, and
        // marks raised or lowered by the shaper are drawn with a text rise.
        const int font = text.clusters[run].font;
        std::size_t end = run;
        while (end < count && text.clusters[end].font == font)
            ++end;
        const ShapedText::Cluster &first = text.clusters[run];
        if (first.glyphStart == text.clusters[end - 1].glyphEnd) { // only characters that take no room
            run = end;
            continue;
        }
        const TrueTypeFace &face = *_s->theme.font(font);
        const double widthScale = 1000.0 / face.unitsPerEm();
        o += "BT /F" + QByteArray::number(font) + ' ';
        num(o, text.size);
        o += " Tf ";
        num(o, origin.x() + first.x);
        o += ' ';
        num(o, _s->flip(origin.y()));
        o += " Td ";
        // Follows where a reader's pen stands, computed from the same advances that finish()
        // writes as the font's widths. If the two differed, every adjustment in the run would be
        // off.
        double pen = 0; // thousandths of the font size from the run's start
        double rise = 0;
        bool inArray = false, inHex = false;
        // Operators such as Ts, BDC and EMC cannot stand inside a TJ array, so it is closed before
        // each of them. `pen` stays valid across this because none of them moves the text
        // position.
        auto closeArray = [&] {
            if (inHex)
                o += '>';
            if (inArray)
                o += "] TJ ";
            inArray = inHex = false;
        };
        // Words (clusters between spaces) whose glyphs the character map cannot carry (conjuncts,
        // reordered vowel signs, marks, missing glyphs) carry their characters themselves, so a reader
        // copies them whole and in order. A word rather than a cluster: readers take a span as wide as
        // its glyphs, and a cluster ending in a mark placed back under its base would leave a gap that
        // they read as a space.
        for (std::size_t c = run; c < end;) {
            // A space forms a group of its own; any other cluster extends to the next space or the
            // end of the run.
            std::size_t w = c + 1;
            if (!isSpace(text, c))
                while (w < end && !isSpace(text, w))
                    ++w;
            // Decided for the whole word before any of it is drawn, as the opening mark must come
            // before the first glyph. The loop does not stop at the first failure, so the
            // remaining single-glyph clusters still claim their characters in the map.
            bool actual = false;
            for (std::size_t k = c; k < w; ++k) {
                const ShapedText::Cluster &cl = text.clusters[k];
                if (cl.glyphStart == cl.glyphEnd)
                    continue;
                const int single =
                    cl.glyphEnd - cl.glyphStart == 1 ? _s->numberFor(font, text.glyphs[cl.glyphStart].id) : -1;
                if (single < 0 || !_s->mapsPlainly(font, single, text.clusterText(cl)))
                    actual = true;
            }
            if (actual) {
                closeArray();
                // The leading FEFF marks the text as big-endian UTF-16, the form hexText() writes.
                o += "/Span <</ActualText <FEFF";
                hexText(o, QStringView(text.text).mid(text.clusters[c].textStart,
                                                      text.clusters[w - 1].textEnd - text.clusters[c].textStart));
                o += ">>> BDC ";
            }
            for (std::uint32_t g = text.clusters[c].glyphStart; g < text.clusters[w - 1].glyphEnd; ++g) {
                const ShapedText::Glyph &glyph = text.glyphs[g];
                if (glyph.y != rise) {
                    closeArray();
                    num(o, glyph.y);
                    o += " Ts ";
                    rise = glyph.y;
                }
                if (!inArray) {
                    o += '[';
                    inArray = true;
                }
                const double target = (glyph.x - first.x) * toThousandths;
                const double move = target - pen;
                // A smaller move would round to 0 at three decimals, so it is left out and the hex
                // string continues unbroken. TJ subtracts its numbers, hence the sign: with the
                // pen at 556 and the glyph at 600, -44 is written to move right by 44.
                if (move > 0.0005 || move < -0.0005) {
                    if (inHex)
                        o += "> ";
                    num(o, -move);
                    o += ' ';
                    inHex = false;
                }
                if (!inHex) {
                    o += '<';
                    inHex = true;
                }
                const int number = _s->numberFor(font, glyph.id);
                if (actual)
                    _s->guessText(font, number, glyph.id);
                hex4(o, std::uint32_t(number));
                // Counted from the target rather than from the old pen, since any adjustment
                // needed has just brought the pen there.
                pen = target + face.advanceOf(glyph.id) * widthScale;
            }
            if (actual) {
                closeArray();
                o += "EMC ";
            }
            c = w;
        }
        closeArray();
        // Text rise outlasts the text object, so a run ending on a raised mark would lift the text
        // after it, which starts out assuming 0.
        if (rise != 0)
            o += "0 Ts ";
        o += "ET\n";
        run = end;
    }
}

void PdfCanvas::drawBox(const QRectF &rect, const QColor &fill, const QColor &frame, qreal frameWidth,
                        const Radii &radii)
{
    if (_s->pages.empty())
        return;
    const bool filled = fill.isValid() && fill.alpha() > 0;
    const bool framed = frameWidth > 0 && frame.isValid() && frame.alpha() > 0;
    if (!filled && !framed)
        return;
    // A part that is not drawn counts as opaque, so that it adds no needless opacity pairs. All
    // settings come before the outline, because PDF allows no state changes between building a
    // path and painting it.
    _s->setAlpha(filled ? fill.alpha() : 255, framed ? frame.alpha() : 255);
    if (filled)
        _s->color(fill, false);
    if (framed) {
        _s->color(frame, true);
        _s->width(frameWidth);
        // A dashed line drawn earlier on the page would otherwise leave the frame dashed.
        _s->dash(false);
    }
    if (!radii.isZero())
        _s->roundedRect(rect, radii);
    else
        _s->rect(rect);
    _s->out() += filled && framed ? "B\n" : filled ? "f\n" : "S\n";
}

void PdfCanvas::drawLine(QPointF from, QPointF to, const QColor &color, qreal width, bool dashed)
{
    if (_s->pages.empty() || !color.isValid() || width <= 0)
        return;
    _s->setAlpha(255, color.alpha());
    _s->color(color, true);
    _s->width(width);
    _s->dash(dashed);
    _s->point(from.x(), from.y(), " m ");
    _s->point(to.x(), to.y(), " l S\n");
}

void PdfCanvas::drawQr(const QRectF &rect, const QString &, const QrMatrix &matrix, const QColor &color)
{
    if (_s->pages.empty() || matrix.size <= 0)
        return;
    // One filled path of squares (runs merged along rows): vector modules that print sharp at any size.
    const qreal module = rect.width() / matrix.size;
    _s->setAlpha(color.alpha(), 255);
    _s->color(color, false);
    // Modules are square and sized by the rectangle's width alone. At 100 points and 25 modules
    // each is 4 points, so a run of 3 starting at x 2 becomes one rectangle 12 wide, 8 from the
    // left.
    matrix.forEachDarkRun([&](int x, int y, int length) {
        _s->rect(QRectF(rect.left() + x * module, rect.top() + y * module, length * module, module));
    });
    _s->out() += "f\n";
}

// Only reads the collected state, writing into a buffer of its own.
QByteArray PdfCanvas::finish()
{
    if (_s->pages.empty())
        throw PdfError(QStringLiteral("The document has no pages"));
    QByteArray pdf;
    pdf.reserve(64 * 1024);
    pdf += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // Byte position of each object by its number, for the table at the end. Entry 0 is the free
    // entry every such table starts with.
    std::vector<qsizetype> offsets{0};
    auto begin = [&](int id) {
        if (std::size_t(id) >= offsets.size())
            offsets.resize(std::size_t(id) + 1, 0);
        offsets[std::size_t(id)] = pdf.size();
        pdf += QByteArray::number(id) + " 0 obj\n";
    };
    auto end = [&] { pdf += "\nendobj\n"; };
    auto stream = [&](int id, const QByteArray &data, const QByteArray &extra) {
        // /Length must be the compressed size, so the data is deflated before the object's header
        // is written. The line feed before endstream is not counted in it.
        const QByteArray z = deflated(data);
        begin(id);
        pdf += "<< /Length " + QByteArray::number(z.size()) + " /Filter /FlateDecode" + extra + " >>\nstream\n";
        pdf += z;
        pdf += "\nendstream";
        end();
    };
    int next = 1;
    // Numbers are reserved before anything is written, so objects can refer to later ones. Pages
    // name the shared resources, number 3, whose contents are known only once the fonts are done.
    // The first page is 5 with contents 6, the second 7 and 8.
    const int catalog = next++, pagesId = next++, resources = next++, info = next++;
    std::vector<int> pageIds, contentIds;
    for (std::size_t i = 0; i < _s->pages.size(); ++i) {
        pageIds.push_back(next++);
        contentIds.push_back(next++);
    }

    begin(catalog);
    pdf += "<< /Type /Catalog /Pages " + QByteArray::number(pagesId) + " 0 R >>";
    end();
    begin(pagesId);
    pdf += "<< /Type /Pages /Count " + QByteArray::number(qsizetype(pageIds.size())) + " /Kids [";
    for (int id : pageIds)
        pdf += QByteArray::number(id) + " 0 R ";
    pdf += "] >>";
    end();
    begin(info);
    pdf += "<< /Producer (Tarvellon) /Creator (Tarvellon) >>";
    end();

    for (std::size_t i = 0; i < _s->pages.size(); ++i) {
        const State::Page &page = _s->pages[i];
        begin(pageIds[i]);
        pdf += "<< /Type /Page /Parent " + QByteArray::number(pagesId) + " 0 R /MediaBox [0 0 ";
        num(pdf, page.size.width());
        pdf += ' ';
        num(pdf, page.size.height());
        pdf += "] /Resources " + QByteArray::number(resources) + " 0 R /Contents " +
               QByteArray::number(contentIds[i]) + " 0 R >>";
        end();
        stream(contentIds[i], page.content, {});
    }

    QByteArray fontEntries;
    for (int f = 0; f < Theme::kFontCount; ++f) {
        FaceUse &use = _s->faces[f];
        if (use.numberOf.empty())
            continue;
        const TrueTypeFace &face = *_s->theme.font(f);
        // Five objects per used face. Each number taken here must be written below, or its entry
        // in the offset table would stay 0.
        const int type0 = next++, cid = next++, descriptor = next++, file = next++, toUnicode = next++;
        fontEntries += "/F" + QByteArray::number(f) + ' ' + QByteArray::number(type0) + " 0 R ";

        // Remembered because subsetting may lengthen the list. Appended parts are never addressed
        // by a page, so they need neither a width nor characters.
        const std::size_t drawn = use.glyphs.size();
        std::vector<std::uint16_t> glyphs = use.glyphs;
        const QByteArray program = face.subset(glyphs); // may append the parts of composite glyphs

        // The subset's tag follows from its glyphs, so the same document gives the same bytes.
        std::uint32_t h = 2166136261u ^ std::uint32_t(f);
        for (std::uint16_t g : use.glyphs)
            h = (h ^ g) * 16777619u;
        QByteArray name(6, 'A');
        // Takes six base-26 digits of the hash, lowest first, as letters: a remainder of 3 gives
        // D.
        for (int k = 0; k < 6; ++k, h /= 26)
            name[k] = char('A' + h % 26);
        name += '+' + face.postScriptName().toLatin1();

        const double scale = 1000.0 / face.unitsPerEm();
        begin(type0);
        pdf += "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
               QByteArray::number(cid) + " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R >>";
        end();
        // With identity encoding and identity glyph mapping, a code in the page is directly the
        // glyph's position in the subset.
        begin(cid);
        pdf += "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
               " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
               QByteArray::number(descriptor) + " 0 R /CIDToGIDMap /Identity /W [0 [";
        for (std::size_t g = 0; g < drawn; ++g) {
            num(pdf, face.advanceOf(glyphs[g]) * scale);
            pdf += ' ';
        }
        pdf += "]] >>";
        end();
        begin(descriptor);
        const auto &box = face.boundingBox();
        const bool italic = face.italicAngle() != 0;
        pdf += "<< /Type /FontDescriptor /FontName /" + name + " /Flags " + QByteArray::number(italic ? 96 : 32) +
               " /FontBBox [";
        for (int v : box) {
            num(pdf, v * scale);
            pdf += ' ';
        }
        pdf += "] /ItalicAngle ";
        num(pdf, face.italicAngle());
        pdf += " /Ascent ";
        num(pdf, face.ascender() * scale);
        pdf += " /Descent ";
        num(pdf, face.descender() * scale);
        pdf += " /CapHeight ";
        num(pdf, face.capHeight() * scale);
        const bool boldFace = face.postScriptName().contains(QLatin1String("Bold"));
        pdf += " /StemV " + QByteArray(boldFace ? "120" : "80") + " /FontFile2 " +
               QByteArray::number(file) + " 0 R >>";
        end();
        // /Length1 is the size of the font program before compression, unlike the /Length that
        // stream() adds.
        stream(file, program, " /Length1 " + QByteArray::number(program.size()));

        QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                          "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                          "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                          "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        // Every number after the missing-glyph outline that stands for characters of its own.
        std::vector<std::size_t> mapped;
        for (std::size_t g = 1; g < drawn; ++g)
            if (!use.texts[g].isEmpty())
                mapped.push_back(g);
        // A bfchar block may hold at most 100 entries, so 250 mapped glyphs are written as blocks
        // of 100, 100 and 50.
        for (std::size_t k = 0; k < mapped.size(); k += 100) {
            const std::size_t n = std::min<std::size_t>(100, mapped.size() - k);
            cmap += QByteArray::number(qsizetype(n)) + " beginbfchar\n";
            for (std::size_t i = k; i < k + n; ++i) {
                cmap += '<';
                hex4(cmap, std::uint32_t(mapped[i]));
                cmap += "> <";
                hexText(cmap, use.texts[mapped[i]]);
                cmap += ">\n";
            }
            cmap += "endbfchar\n";
        }
        cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        stream(toUnicode, cmap, {});
    }

    begin(resources);
    pdf += "<< /ProcSet [/PDF /Text] /Font << " + fontEntries + ">>";
    if (!_s->alphas.empty()) {
        pdf += " /ExtGState << ";
        // Must use the same index as the name setAlpha() wrote into the pages. Alphas go from
        // 0..255 to 0..1, so 128 becomes 0.502.
        for (std::size_t i = 0; i < _s->alphas.size(); ++i) {
            pdf += "/A" + QByteArray::number(qsizetype(i)) + " << /ca ";
            num(pdf, _s->alphas[i].first / 255.0);
            pdf += " /CA ";
            num(pdf, _s->alphas[i].second / 255.0);
            pdf += " >> ";
        }
        pdf += ">>";
    }
    pdf += " >>";
    end();

    const qsizetype xref = pdf.size();
    const int count = next;
    pdf += "xref\n0 " + QByteArray::number(count) + "\n0000000000 65535 f \n";
    char line[32];
    // Every entry has to be exactly 20 bytes, as readers find them by multiplication; the space
    // before the line feed is part of that. The catalog, right after the 15 bytes of header, gets
    // 0000000015.
    for (int id = 1; id < count; ++id) {
        std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(offsets[std::size_t(id)]));
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(count) + " /Root " + QByteArray::number(catalog) +
           " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" + QByteArray::number(xref) +
           "\n%%EOF\n";
    return pdf;
}

void RecordingCanvas::drawText(QPointF origin, const ShapedText &text, const TextStyle &style)
{
    // Unlike the PDF writer, recording filters nothing: empty texts and invisible boxes are kept
    // as well, and anything drawn before the first page gets page -1.
    Op op{Kind::Text, currentPage(), QRectF(origin, QSizeF(text.width, style.size)), text.text, style, {}, {}, 0, false,
          text};
    _ops.push_back(std::move(op));
}

void RecordingCanvas::drawBox(const QRectF &rect, const QColor &fill, const QColor &frame, qreal frameWidth,
                              const Radii &radii)
{
    _ops.push_back(Op{Kind::Box, currentPage(), rect, {}, {}, fill, frame, frameWidth, false, {}, radii});
}

void RecordingCanvas::drawLine(QPointF from, QPointF to, const QColor &color, qreal width, bool dashed)
{
    // The line's colour is kept as the stroke. The rectangle runs from start to end as given, so a
    // line drawn leftwards or upwards has a negative width or height.
    _ops.push_back(Op{Kind::Line, currentPage(), QRectF(from, to), {}, {}, {}, color, width, dashed, {}});
}

void RecordingCanvas::drawQr(const QRectF &rect, const QString &payload, const QrMatrix &, const QColor &color)
{
    // The colour is kept as the fill and the payload as the text; the modules themselves are not
    // recorded.
    _ops.push_back(Op{Kind::Qr, currentPage(), rect, payload, {}, color, {}, 0, false, {}});
}

QStringList RecordingCanvas::texts(int page) const
{
    QStringList out;
    for (const Op &op : _ops)
        if (op.kind == Kind::Text && (page < 0 || op.page == page))
            out << op.text;
    return out;
}

QStringList RecordingCanvas::qrPayloads() const
{
    QStringList out;
    for (const Op &op : _ops)
        if (op.kind == Kind::Qr)
            out << op.text;
    return out;
}

const RecordingCanvas::Op *RecordingCanvas::findText(const QString &text) const
{
    // The result points into the list of ops, so it must not be kept across further drawing, which
    // may move the list in memory.
    for (const Op &op : _ops)
        if (op.kind == Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

} // namespace pdf
