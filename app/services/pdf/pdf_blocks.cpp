/*
 * Lays out and paints a document as a tree of blocks: text, rules, QR codes and the rows, columns,
 * boxes, wraps and tables that hold them. A parent asks its children for their widths, then for
 * their height at the width chosen, and at last paints them into a rectangle of that size. Where a
 * page ends, split turns a block into a head and a tail that are blocks again. Several classes
 * keep their last measurement in mutable members without noting the theme, so a tree has to be
 * used with one theme and by one thread at a time.
 */
#include "services/pdf/pdf_blocks.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace pdf {

namespace {

// Tolerance for every "does it fit" test. Widths and heights are sums of fractions, so a text
// given exactly its own width could otherwise wrap, or a block that just fits could move to the
// next page, over a rounding error.
constexpr qreal kEpsilon = 0.01;
// Width for measuring without wrapping. A quarter of the largest number leaves room to add to it
// without reaching infinity.
constexpr qreal kUnbounded = std::numeric_limits<qreal>::max() / 4;

// Widths for parts that want `natural` and need at least `min`, sharing `available`: all get their
// natural width when it fits, else the minimum plus a share of what is left by how much more each wants.
std::vector<qreal> distribute(const std::vector<qreal> &min, const std::vector<qreal> &natural, qreal available,
                              bool fill)
{
    // `min` and `natural` must be of the same length, one entry per part. Example for the middle
    // case: minimums 20 and 40, natural widths 100 and 60, 120 available. Above the minimums 60 is
    // left, the parts want 80 and 20 more, so they get 20 + 48 = 68 and 40 + 12 = 52, together
    // 120.
    const qreal sumNatural = std::accumulate(natural.begin(), natural.end(), 0.0);
    const qreal sumMin = std::accumulate(min.begin(), min.end(), 0.0);
    std::vector<qreal> out(natural.size());
    for (std::size_t i = 0; i < natural.size(); ++i) {
        if (sumNatural <= available) {
            // With `fill` the spare room is shared in proportion: natural widths 100 and 60 in 320
            // become 200 and 120. The test for a sum above 0 avoids a division by zero when all
            // parts are empty.
            out[i] = fill && sumNatural > 0 ? natural[i] * available / sumNatural : natural[i];
        } else if (sumMin < available && sumNatural > sumMin) {
            out[i] = min[i] + (natural[i] - min[i]) * (available - sumMin) / (sumNatural - sumMin);
        } else {
            // Not even the minimums fit, so they shrink in proportion: 20 and 40 in 30 become 10
            // and 20. The sum still does not exceed what is available.
            out[i] = sumMin > 0 ? min[i] * available / sumMin : 0;
        }
    }
    return out;
}

// Stretch falls under the default like Start: a stretched item already has the full size, so there
// is nothing to move.
qreal crossOffset(CrossAlign a, qreal space, qreal size)
{
    switch (a) {
    case CrossAlign::Center:
        return (space - size) / 2;
    case CrossAlign::End:
        return space - size;
    default:
        return 0;
    }
}

// The result is negative when the content is larger than the space: centred content then sticks
// out evenly on both sides, end-aligned content at the start.
qreal alignOffset(Align a, qreal space, qreal size)
{
    switch (a) {
    case Align::Center:
        return (space - size) / 2;
    case Align::End:
        return space - size;
    default:
        return 0;
    }
}

// ---- text ------------------------------------------------------------------------------------------

// Spans of styled text, wrapped to the width it is given. Each span is shaped once per line of its own
// (between line feeds); lines break at the opportunities of the Unicode line-breaking rules (after
// spaces, after hyphens…), and a word wider than a whole line between clusters, so a conjunct, a vowel
// sign or a surrogate pair is never cut. A wrapped part is drawn from the shaped glyphs when the shaper
// says the text may be cut there, else shaped again on its own.
//
// A flowing paragraph (flowText) may also be cut between its lines where a page ends.
class Paragraph : public Block {
public:
    // Without spans one empty span is put in, because buildLine takes the height of a blank line
    // from the first span's style. The spans are shared and constant so that the parts made by
    // split can go on using them without a copy.
    Paragraph(std::vector<Span> spans, Align align, bool flows = false)
        : _spans(std::make_shared<const std::vector<Span>>(spans.empty() ? std::vector<Span>{Span{}} : std::move(spans))),
          _align(align), _flows(flows)
    {
    }

    qreal naturalWidth(const Theme &t) const override
    {
        // Measured at an unbounded width, so only line feeds break the text. The result is kept
        // because every call of lines() with another width replaces the lines remembered there.
        // flowWidth is used since that is the sum the line breaking compares with: a paragraph
        // given its natural width does not wrap.
        if (_natural < 0) {
            qreal w = 0;
            for (const Line &l : lines(t, kUnbounded))
                w = std::max(w, l.flowWidth);
            _natural = w;
        }
        return _natural;
    }

    qreal minWidth(const Theme &t) const override
    {
        if (_min < 0) {
            // The least width is that of the widest word without the spaces around it. Narrower
            // than that, lines() has to cut inside words.
            const std::vector<Unit> &units = prepared(t).units;
            qreal w = 0;
            for (std::size_t i = 0; i < units.size();) {
                const std::size_t j = wordEnd(units, i);
                w = std::max(w, measureWord(units, i, j).visible);
                // wordEnd returns i itself for a line feed, so the step of at least one is what
                // keeps this loop moving.
                i = std::max(j, i + 1);
            }
            _min = w;
        }
        return _min;
    }

    qreal height(const Theme &t, qreal width) const override
    {
        // Even an empty text has one line, so the height is never that of nothing.
        qreal h = 0;
        for (const Line &l : lines(t, width))
            h += l.ascent + l.descent;
        return h;
    }

    void paint(const Paint &p, const QRectF &rect) const override
    {
        // Breaks the lines at the width of the rectangle, so the caller has to paint at the width
        // it asked the height for; at another width the number of lines may differ.
        paintLines(p, rect, lines(p.theme, rect.width()), *_spans, _align);
    }

    bool splittable() const override { return _flows; }
    Split split(const Theme &t, qreal width, qreal available, qreal) const override
    {
        // The cut parts hold finished lines instead of text, so they keep the breaks made for this
        // width and are not shaped again.
        return splitLines(lines(t, width), _spans, _align, available);
    }

private:
    using Shaped = std::shared_ptr<const ShapedText>;
    using Spans = std::shared_ptr<const std::vector<Span>>;
    // A span, or the part of it between two line feeds, shaped as a whole. `span` leads back to
    // the style.
    struct Segment {
        int span;
        Shaped shaped;
    };
    // One cluster as line breaking sees it, or a line feed (segment -1).
    struct Unit {
        // Index into Prepared::segments; `cluster` then counts within that segment's shaped text.
        // Units of one segment follow each other in cluster order, which buildLine relies on.
        int segment;
        int cluster;
        qreal advance;
        bool space;
        bool breakBefore; // a line may start here
    };
    // What line breaking needs and no width changes, so it is made once per paragraph.
    struct Prepared {
        std::vector<Segment> segments;
        std::vector<Unit> units;
    };
    struct Piece {
        int span;
        Shaped shaped;
        qreal x;
    };
    struct Line {
        std::vector<Piece> pieces;
        qreal width = 0;     // as drawn
        qreal flowWidth = 0; // as the line breaking counted it, cluster by cluster
        qreal ascent = 0;
        qreal descent = 0;
    };
    struct WordWidth {
        qreal leading = 0; // spaces before it, dropped at the start of a line
        qreal visible = 0;
        qreal trailing = 0; // spaces after it, dropped at the end of a line
    };

    // Lines already broken at one width: the parts of a paragraph cut where pages end.
    class LineRun : public Block {
    public:
        // Shares the spans with the paragraph it came from, for their styles only; the glyphs are
        // already in the lines. The width passed to its methods does not change the breaks, only
        // the alignment when painting.
        LineRun(std::vector<Line> lines, Spans spans, Align align)
            : _lines(std::move(lines)), _spans(std::move(spans)), _align(align)
        {
        }
        qreal naturalWidth(const Theme &) const override
        {
            qreal w = 0;
            for (const Line &l : _lines)
                w = std::max(w, l.flowWidth);
            return w;
        }
        qreal height(const Theme &, qreal) const override
        {
            qreal h = 0;
            for (const Line &l : _lines)
                h += l.ascent + l.descent;
            return h;
        }
        void paint(const Paint &p, const QRectF &rect) const override { paintLines(p, rect, _lines, *_spans, _align); }
        // A single line cannot be cut, which ends the splitting of a long paragraph over many
        // pages.
        bool splittable() const override { return _lines.size() > 1; }
        Split split(const Theme &, qreal, qreal available, qreal) const override
        {
            return splitLines(_lines, _spans, _align, available);
        }

    private:
        std::vector<Line> _lines;
        Spans _spans;
        Align _align;
    };

    static void paintLines(const Paint &p, const QRectF &rect, const std::vector<Line> &lines,
                           const std::vector<Span> &spans, Align align)
    {
        // Alignment uses the width as drawn, not the one counted for breaking, so the ends of
        // right-aligned lines meet exactly. All pieces of a line share a baseline at the line's
        // largest ascent, so a small span stands level with a big one.
        qreal y = rect.top();
        for (const Line &l : lines) {
            const qreal x0 = rect.left() + alignOffset(align, rect.width(), l.width);
            for (const Piece &piece : l.pieces)
                p.canvas.drawText(QPointF(x0 + piece.x, y + l.ascent), *piece.shaped, spans[std::size_t(piece.span)].style);
            y += l.ascent + l.descent;
        }
    }

    // The lines that fit into `available`, and the rest; nothing when not even one fits, or all do.
    static Split splitLines(const std::vector<Line> &lines, const Spans &spans, Align align, qreal available)
    {
        // Three lines of 12 with 30 available: two make 24, a third would make 36, so two stay and
        // one goes on. An empty Split, without a head, tells the caller to move the whole block or
        // leave it whole.
        std::size_t n = 0;
        qreal used = 0;
        while (n < lines.size() && used + lines[n].ascent + lines[n].descent <= available + kEpsilon)
            used += lines[n].ascent + lines[n].descent, ++n;
        if (n == 0 || n >= lines.size())
            return {};
        return {std::make_shared<LineRun>(std::vector<Line>(lines.begin(), lines.begin() + qsizetype(n)), spans, align),
                std::make_shared<LineRun>(std::vector<Line>(lines.begin() + qsizetype(n), lines.end()), spans, align)};
    }

    const Prepared &prepared(const Theme &t) const
    {
        // Runs once, on the first measurement, as it needs the theme for shaping. Later calls
        // return the same units whatever the width.
        if (_ready)
            return _prepared;
        // The spans are joined before looking for breaks, so that a word made of two styles, such
        // as a bold word with a plain comma after it, is judged as one and not broken at the
        // change of style.
        QString all; // the spans' printable texts, line feeds between their lines
        std::vector<qsizetype> starts;
        std::vector<bool> afterFeed;
        const std::vector<Span> &spans = *_spans;
        for (std::size_t si = 0; si < spans.size(); ++si) {
            bool feed = false;
            // The text "a\n\nb" gives three parts, the middle one empty; the second and third are
            // marked as following a line feed. Spans themselves put no line feed between them.
            for (const QStringView part : QStringView(spans[si].text).split(QLatin1Char('\n'))) {
                if (feed)
                    all += QLatin1Char('\n');
                auto shaped = std::make_shared<const ShapedText>(t.shape(spans[si].style, part));
                // The offset is taken after the line feed and before the part's own text, so
                // starts[s] + textStart is the place of a cluster in `all`.
                starts.push_back(all.size());
                afterFeed.push_back(feed);
                // The shaped text is joined, not the source, because the clusters' offsets count
                // in it. This has to come before the next line, which moves `shaped` away.
                all += shaped->text;
                _prepared.segments.push_back({int(si), std::move(shaped)});
                feed = true;
            }
        }
        // One entry more than there are characters, because the finder also reports the boundary
        // at the very end.
        std::vector<char> opportunity(std::size_t(all.size()) + 1, 0);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, all);
        // The finder gives -1 after the last boundary. It also stops at places that are no break
        // opportunity, hence the test of the reasons.
        for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary())
            if (finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity)
                opportunity[std::size_t(at)] = 1;
        for (std::size_t s = 0; s < _prepared.segments.size(); ++s) {
            // The line feed becomes a unit of its own with no width, so that words end at it and
            // lines() can close the line there.
            if (afterFeed[s])
                _prepared.units.push_back({-1, 0, 0, false, true});
            const ShapedText &shaped = *_prepared.segments[s].shaped;
            for (std::size_t c = 0; c < shaped.clusters.size(); ++c) {
                const ShapedText::Cluster &cl = shaped.clusters[c];
                const QStringView chars = shaped.clusterText(cl);
                // Only the plain space counts. A no-break space stays visible text, so it is not
                // dropped at the ends of a line.
                const bool space = std::all_of(chars.begin(), chars.end(), [](QChar ch) { return ch == QLatin1Char(' '); });
                _prepared.units.push_back({int(s), int(c), cl.advance, space,
                                           bool(opportunity[std::size_t(starts[s] + cl.textStart)])});
            }
        }
        _ready = true;
        return _prepared;
    }

    // The end of the word that starts at i: the next place a line may start, or a line feed.
    static std::size_t wordEnd(const std::vector<Unit> &units, std::size_t i)
    {
        // Breaks come after spaces, so a word takes its trailing spaces with it: in "ab cd" the
        // word at 0 ends at 3, the next at 5. The first unit is not tested, since it may itself be
        // where a line can start. A line feed gives an empty word.
        std::size_t j = i + 1;
        while (j < units.size() && units[j].segment >= 0 && !units[j].breakBefore)
            ++j;
        return units[i].segment < 0 ? i : j;
    }

    static WordWidth measureWord(const std::vector<Unit> &units, std::size_t from, std::size_t to)
    {
        WordWidth w;
        // Spaces are taken from the front first, so a word of nothing but spaces counts as leading
        // and has a visible width of 0.
        std::size_t a = from;
        while (a < to && units[a].space)
            w.leading += units[a++].advance;
        std::size_t b = to;
        while (b > a && units[b - 1].space)
            w.trailing += units[--b].advance;
        for (std::size_t k = a; k < b; ++k)
            w.visible += units[k].advance;
        return w;
    }

    // Breaks greedily, word by word, and remembers the result for one width. The reference
    // returned is good only until the next call with another width, so don't hold it across one.
    const std::vector<Line> &lines(const Theme &t, qreal width) const
    {
        if (width == _linesWidth)
            return _lines;
        const Prepared &p = prepared(t);
        const std::vector<Unit> &units = p.units;
        // Half-open ranges of units, one per line. The glyphs are looked up only when all breaks
        // are known.
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        std::size_t lineStart = 0;
        qreal x = 0;          // from the line's first visible cluster, spaces after it included
        bool content = false; // the line has a visible cluster
        // Ends the current line before unit `end` and starts the next one there.
        auto close = [&](std::size_t end) {
            ranges.emplace_back(lineStart, end);
            lineStart = end;
            x = 0;
            content = false;
        };
        std::size_t i = 0;
        while (i < units.size()) {
            // The feed is stepped over and belongs to no line. Two in a row therefore leave an
            // empty range, which becomes a blank line.
            if (units[i].segment < 0) {
                close(i);
                lineStart = ++i;
                continue;
            }
            const std::size_t j = wordEnd(units, i);
            const WordWidth w = measureWord(units, i, j);
            // Spaces after the word are left out of the test, as they may hang over the edge. With
            // a width of 100 and x at 70, a word of 30 still fits and one of 31 closes the line.
            // `i` does not move then: the same word is tried again below as the first of the new
            // line.
            if (content && x + w.leading + w.visible > width + kEpsilon)
                close(i);
            if (content) {
                x += w.leading + w.visible + w.trailing;
                i = j;
                continue;
            }
            if (w.visible <= width + kEpsilon) {
                // Leading spaces are not counted, because buildLine drops them at the start of a
                // line. A word of spaces only leaves `content` false, so the next word is still
                // treated as the first.
                x = w.visible + w.trailing;
                content = w.visible > 0;
                i = j;
                continue;
            }
            // Wider than a whole line: as many clusters as fit (at least one), the rest on the next lines.
            std::size_t k = i;
            while (k < j && units[k].space)
                ++k;
            qreal used = 0;
            std::size_t m = k;
            // The test m == k lets one cluster through even when it is too wide, so the loop gets
            // on at any width. Five clusters of 10 in a width of 25 become lines of two, two and
            // one.
            while (m < j && (m == k || used + units[m].advance <= width + kEpsilon))
                used += units[m++].advance;
            close(m);
            i = m;
        }
        // Closes the last line in any case, so a paragraph has at least one line, and a text
        // ending in a line feed gets a blank one after it.
        close(units.size());

        std::vector<Line> out;
        out.reserve(ranges.size());
        for (auto [from, to] : ranges)
            out.push_back(buildLine(t, p, from, to));
        _lines = std::move(out);
        _linesWidth = width;
        return _lines;
    }

    Line buildLine(const Theme &t, const Prepared &p, std::size_t from, std::size_t to) const
    {
        const std::vector<Unit> &units = p.units;
        // Spaces at both ends go, on the first line of a paragraph as well, so spaces cannot be
        // used to indent a text.
        while (from < to && (units[from].space || units[from].segment < 0))
            ++from;
        while (to > from && units[to - 1].space)
            --to;
        Line line;
        for (std::size_t k = from; k < to; ++k)
            line.flowWidth += units[k].advance;
        // Each round takes the units of one segment and makes one piece of them, so a line has a
        // piece for each segment it touches.
        for (std::size_t k = from; k < to;) {
            const int s = units[k].segment;
            std::size_t e = k;
            while (e < to && units[e].segment == s)
                ++e;
            const Segment &segment = p.segments[std::size_t(s)];
            const ShapedText &whole = *segment.shaped;
            // The half-open range of clusters on this line. c1 may equal `count`, which is why it
            // is compared before it is used as an index below.
            const auto c0 = qsizetype(units[k].cluster), c1 = qsizetype(units[e - 1].cluster) + 1;
            const auto count = qsizetype(whole.clusters.size());
            Shaped shaped = segment.shaped;
            // A segment that stands on the line as a whole is shared as it is. For a part, both
            // cut places have to be safe before its glyphs can be taken out of the whole.
            if (c0 > 0 || c1 < count) {
                const bool safe = (c0 == 0 || whole.clusters[std::size_t(c0)].safeBreakBefore) &&
                                  (c1 == count || whole.clusters[std::size_t(c1)].safeBreakBefore);
                if (safe) {
                    shaped = std::make_shared<const ShapedText>(t.slice(whole, c0, c1));
                } else {
                    // At an unsafe place the glyphs depend on their neighbours across the cut, so
                    // the part's text is shaped again alone. Its width may then differ from the
                    // sum of the advances, which is why Line keeps `width` and `flowWidth` apart.
                    const qsizetype a = whole.clusters[std::size_t(c0)].textStart;
                    const qsizetype b = whole.clusters[std::size_t(c1 - 1)].textEnd;
                    shaped = std::make_shared<const ShapedText>(
                        t.shape((*_spans)[std::size_t(segment.span)].style, QStringView(whole.text).mid(a, b - a)));
                }
            }
            line.ascent = std::max(line.ascent, shaped->ascent);
            line.descent = std::max(line.descent, shaped->descent);
            line.pieces.push_back({segment.span, shaped, line.width});
            line.width += shaped->width;
            k = e;
        }
        // A line without visible text still takes up height, by the style of the first span,
        // whichever span the blank line lies in.
        if (line.pieces.empty()) {
            const LineMetrics m = t.metrics(_spans->front().style);
            line.ascent = m.ascent();
            line.descent = m.descent();
        }
        return line;
    }

    Spans _spans;
    Align _align;
    bool _flows;
    // Filled by the constant measuring methods above. -1 marks a width or result not worked out
    // yet, which no real width can equal.
    mutable bool _ready = false;
    mutable Prepared _prepared;
    mutable qreal _linesWidth = -1;
    mutable std::vector<Line> _lines;
    mutable qreal _natural = -1;
    mutable qreal _min = -1;
};

// One line at its style's size, or smaller when the width given is less than the text needs. The line
// keeps the height and baseline of the full size, so a smaller number stays level with its neighbours.
class FitText : public Block {
public:
    // The text shrinks to half its size at most, 12 to 6. In a space narrower still it stays at
    // that size and sticks out.
    static constexpr qreal kLeastScale = 0.5;

    FitText(QString text, TextStyle style, Align align) : _text(std::move(text)), _style(style), _align(align) {}

    qreal naturalWidth(const Theme &t) const override { return shaped(t).width; }
    // Lets a row or an auto column of a table squeeze this text to half its natural width before
    // shares fall below the minimum.
    qreal minWidth(const Theme &t) const override { return shaped(t).width * kLeastScale; }
    qreal height(const Theme &t, qreal) const override
    {
        const ShapedText &s = shaped(t);
        return s.ascent + s.descent;
    }
    void paint(const Paint &p, const QRectF &rect) const override
    {
        const ShapedText &full = shaped(p.theme);
        // The test for a width of 0 keeps an empty text from reaching the division below.
        if (full.width <= rect.width() + kEpsilon || full.width <= 0) {
            p.canvas.drawText(QPointF(rect.left() + alignOffset(_align, rect.width(), full.width), rect.top() + full.ascent),
                              full, _style);
            return;
        }
        // A text 120 wide in a space of 90 gets a scale of 0.75, so 12 becomes 9. It is shaped
        // anew at that size and aligned by its new width, while the baseline comes from the full
        // size.
        const qreal scale = std::max(kLeastScale, rect.width() / full.width);
        const TextStyle smaller = _style.withSize(_style.size * scale);
        const ShapedText s = p.theme.shape(smaller, _text);
        p.canvas.drawText(QPointF(rect.left() + alignOffset(_align, rect.width(), s.width), rect.top() + full.ascent),
                          s, smaller);
    }

private:
    const ShapedText &shaped(const Theme &t) const
    {
        // Shaped on first use, as the constructor has no theme.
        if (!_shaped)
            _shaped = std::make_unique<ShapedText>(t.shape(_style, _text));
        return *_shaped;
    }

    QString _text;
    TextStyle _style;
    Align _align;
    mutable std::unique_ptr<ShapedText> _shaped;
};

// ---- simple blocks ---------------------------------------------------------------------------------

class Spacer : public Block {
public:
    // The height is kept whatever the width, and nothing is painted. With a width of 0 it only
    // separates blocks above each other, with a height of 0 only items side by side.
    Spacer(qreal w, qreal h) : _w(w), _h(h) {}
    qreal naturalWidth(const Theme &) const override { return _w; }
    qreal height(const Theme &, qreal) const override { return _h; }
    void paint(const Paint &, const QRectF &) const override {}

private:
    qreal _w, _h;
};

class Rule : public Block {
public:
    Rule(qreal thickness, QColor color, qreal width, bool dashed, qreal band)
        : _thickness(thickness), _color(color), _width(width), _dashed(dashed), _band(band)
    {
    }
    qreal naturalWidth(const Theme &) const override { return _width; }
    // A width of 0 or less means the full width offered.
    bool fillsWidth() const override { return _width <= 0; }
    // `band` is the height the rule takes up in the layout, with the line in its middle: a
    // thickness of 1 in a band of 10 is drawn at 5. A band smaller than the thickness has no
    // effect.
    qreal height(const Theme &, qreal) const override { return std::max(_band, _thickness); }
    void paint(const Paint &p, const QRectF &rect) const override
    {
        const qreal y = rect.top() + height(p.theme, rect.width()) / 2;
        p.canvas.drawLine(QPointF(rect.left(), y), QPointF(rect.left() + rect.width(), y), _color, _thickness,
                          _dashed);
    }

private:
    qreal _thickness;
    QColor _color;
    qreal _width;
    bool _dashed;
    qreal _band;
};

class QrBlock : public Block {
public:
    // The code is worked out once here and not again on each painting.
    QrBlock(const QString &payload, qreal size, QColor color)
        : _payload(payload), _matrix(encodeQr(payload)), _size(size), _color(color)
    {
    }
    qreal naturalWidth(const Theme &) const override { return _size; }
    qreal height(const Theme &, qreal) const override { return _size; }
    void paint(const Paint &p, const QRectF &rect) const override
    {
        // A square of the size asked for from the top left corner, even when the rectangle is
        // narrower, since neither side is fitted to it.
        p.canvas.drawQr(QRectF(rect.topLeft(), QSizeF(_size, _size)), _payload, _matrix, _color);
    }

private:
    QString _payload;
    QrMatrix _matrix;
    qreal _size;
    QColor _color;
};

// ---- containers ------------------------------------------------------------------------------------

class Row : public Block {
public:
    Row(std::vector<RowItem> items, MainAlign main, CrossAlign cross, bool flows = false)
        : _items(std::move(items)), _main(main), _cross(cross), _flows(flows)
    {
    }

    bool splittable() const override
    {
        // Only a flowing row offers itself for cutting at a page end. Other rows can still be cut
        // through breakable(), when they are taller than a page.
        return _flows && std::any_of(_items.begin(), _items.end(), [](const RowItem &i) { return i.block->splittable(); });
    }
    qreal naturalWidth(const Theme &t) const override
    {
        qreal w = 0;
        for (const RowItem &i : _items)
            w += i.block->naturalWidth(t);
        return w;
    }
    qreal minWidth(const Theme &t) const override
    {
        qreal w = 0;
        // Flexible items count as 0 here because they take only what is left over, though
        // naturalWidth does include what they would like.
        for (const RowItem &i : _items)
            w += i.flex > 0 ? 0 : i.block->minWidth(t);
        return w;
    }
    bool fillsWidth() const override
    {
        // Free space can be placed or shared only when the row has the whole width, so each
        // alignment but Start asks for it, as does a flexible item.
        return _main != MainAlign::Start ||
               std::any_of(_items.begin(), _items.end(), [](const RowItem &i) { return i.flex > 0; });
    }
    bool breakable() const override
    {
        return std::any_of(_items.begin(), _items.end(), [](const RowItem &i) { return i.block->breakable(); });
    }
    qreal height(const Theme &t, qreal width) const override
    {
        const std::vector<qreal> &w = widths(t, width);
        qreal h = 0;
        for (std::size_t i = 0; i < _items.size(); ++i)
            h = std::max(h, _items[i].block->height(t, w[i]));
        return h;
    }
    void paint(const Paint &p, const QRectF &rect) const override
    {
        // Items are placed from widths() and offsets(), the same numbers split uses, so a cut row
        // continues exactly where the uncut one would have been.
        const std::vector<qreal> w = widths(p.theme, rect.width());
        const std::vector<qreal> x = offsets(w, rect.width());
        const qreal rowHeight = rect.height();
        for (std::size_t i = 0; i < _items.size(); ++i) {
            // Under Stretch an item gets the row's height to paint in, otherwise its own, and the
            // cross alignment moves it.
            const qreal h = _cross == CrossAlign::Stretch ? rowHeight : _items[i].block->height(p.theme, w[i]);
            _items[i].block->paint(p, QRectF(rect.left() + x[i], rect.top() + crossOffset(_cross, rowHeight, h), w[i], h));
        }
    }

    // A row taller than a page, or a flowing one (flowRow) where a page ends: the items that fit stay
    // whole on this page, the others split, and the rest of those continues at the same places on the
    // next page (a side panel stays on the first). A flowing row that fits a page cuts only the items
    // that flow; a kept part in it moves the whole row.
    Split split(const Theme &t, qreal width, qreal available, qreal page) const override
    {
        // Head and tail are built side by side with the same widths in the same places. For a
        // panel of 160, a space of 20 and a long body, the tail starts with blank spaces of 160
        // and 20, and the rest of the body goes on at 180.
        const std::vector<qreal> w = widths(t, width);
        const std::vector<qreal> x = offsets(w, width);
        const bool tallerThanPage = height(t, width) > page + kEpsilon;
        std::vector<RowItem> head, tail;
        bool any = false;
        qreal end = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            // Space that came from the main alignment is turned into real spacers, because the new
            // rows are aligned to Start.
            if (x[i] > end + kEpsilon) {
                head.emplace_back(hspace(x[i] - end));
                tail.emplace_back(hspace(x[i] - end));
            }
            end = x[i] + w[i];
            const BlockPtr &b = _items[i].block;
            // What fits stays whole in the head, and an empty space of its width holds its place
            // in the tail.
            if (b->height(t, w[i]) <= available + kEpsilon) {
                head.emplace_back(sized(b, w[i]));
                tail.emplace_back(hspace(w[i]));
                continue;
            }
            // One item that does not fit and may not be cut makes the whole cut fail, so the row
            // moves in one piece. A part that is merely breakable is cut only when the row could
            // not fit on any page.
            if (!b->splittable() && !(tallerThanPage && b->breakable()))
                return {};
            const Split s = b->split(t, w[i], available, page);
            if (!s.head)
                return {};
            head.emplace_back(sized(s.head, w[i]));
            tail.emplace_back(sized(s.tail, w[i]));
            any = true;
        }
        // Every item fitted, so there is nothing to carry over.
        if (!any)
            return {};
        // The parts line up at the top: with Center or End an item would move up or down by the
        // height of the other parts on its page. Stretch is kept, as it starts at the top anyway.
        const CrossAlign cross = _cross == CrossAlign::Stretch ? CrossAlign::Stretch : CrossAlign::Start;
        return {std::make_shared<Row>(std::move(head), MainAlign::Start, cross, _flows),
                std::make_shared<Row>(std::move(tail), MainAlign::Start, cross, _flows)};
    }

private:
    const std::vector<qreal> &widths(const Theme &t, qreal width) const
    {
        // Kept for the last width, as height, paint and split all ask for it. The reference is
        // overwritten by a call with another width.
        if (width == _widthsFor)
            return _widths;
        std::vector<qreal> min, natural;
        qreal flexTotal = 0;
        for (const RowItem &i : _items) {
            if (i.flex > 0) {
                flexTotal += i.flex;
                continue;
            }
            min.push_back(i.block->minWidth(t));
            natural.push_back(i.block->naturalWidth(t));
        }
        // Items without flex are served first. `rest` is what they leave, never below 0, and is
        // shared by flex: 300 left at 2 to 1 gives 200 and 100.
        const std::vector<qreal> fixed = distribute(min, natural, width, false);
        const qreal rest = std::max<qreal>(0, width - std::accumulate(fixed.begin(), fixed.end(), 0.0));
        _widths.clear();
        // `fixed` has entries only for the items without flex, in their order, so k moves on only
        // at those.
        std::size_t k = 0;
        for (const RowItem &i : _items)
            _widths.push_back(i.flex > 0 ? rest * i.flex / flexTotal : fixed[k++]);
        _widthsFor = width;
        return _widths;
    }

    // Where each item starts, by the main alignment.
    std::vector<qreal> offsets(const std::vector<qreal> &w, qreal width) const
    {
        // Items of 100 and 80 in 300 leave 120 free; SpaceBetween puts it all between them, so
        // they start at 0 and 220. A single item has no space between and starts at 0.
        const qreal used = std::accumulate(w.begin(), w.end(), 0.0);
        const qreal free = std::max<qreal>(0, width - used);
        qreal x = 0;
        qreal between = 0;
        if (_main == MainAlign::Center)
            x += free / 2;
        else if (_main == MainAlign::End)
            x += free;
        else if (_main == MainAlign::SpaceBetween && _items.size() > 1)
            between = free / qreal(_items.size() - 1);
        std::vector<qreal> out;
        out.reserve(w.size());
        for (const qreal wi : w) {
            out.push_back(x);
            x += wi + between;
        }
        return out;
    }

    std::vector<RowItem> _items;
    MainAlign _main;
    CrossAlign _cross;
    bool _flows;
    mutable qreal _widthsFor = -1;
    mutable std::vector<qreal> _widths;
};

class Column : public Block {
public:
    Column(Blocks children, CrossAlign cross, bool splittable)
        : _children(std::move(children)), _cross(cross), _splittable(splittable)
    {
    }

    qreal naturalWidth(const Theme &t) const override
    {
        qreal w = 0;
        for (const BlockPtr &c : _children)
            w = std::max(w, c->naturalWidth(t));
        return w;
    }
    qreal minWidth(const Theme &t) const override
    {
        qreal w = 0;
        for (const BlockPtr &c : _children)
            w = std::max(w, c->minWidth(t));
        return w;
    }
    bool fillsWidth() const override
    {
        // A child that fills the width needs a column that does so too, or a full-width rule would
        // end at the widest text.
        return _cross == CrossAlign::Stretch ||
               std::any_of(_children.begin(), _children.end(), [](const BlockPtr &c) { return c->fillsWidth(); });
    }
    qreal height(const Theme &t, qreal width) const override
    {
        qreal h = 0;
        // Each child is measured at the width it will be painted at, as that decides how its text
        // wraps.
        for (const BlockPtr &c : _children)
            h += c->height(t, childWidth(t, *c, width));
        return h;
    }
    void paint(const Paint &p, const QRectF &rect) const override
    {
        qreal y = rect.top();
        for (const BlockPtr &c : _children) {
            const qreal w = childWidth(p.theme, *c, rect.width());
            const qreal h = c->height(p.theme, w);
            c->paint(p, QRectF(rect.left() + crossOffset(_cross, rect.width(), w), y, w, h));
            y += h;
        }
    }
    bool splittable() const override
    {
        // False for keepTogether. With one child, cutting means cutting that child, so it has to
        // allow it.
        return _splittable && (_children.size() > 1 || (_children.size() == 1 && _children.front()->splittable()));
    }
    bool breakable() const override
    {
        // Ignores the wish to be kept together, so that a part taller than a page can still be
        // placed.
        return _children.size() > 1 || (_children.size() == 1 && _children.front()->breakable());
    }
    // Children that fit stay; of the first that does not, a table splits between its rows and a kept
    // part taller than a page splits too; any other part moves whole to the next page.
    Split split(const Theme &t, qreal width, qreal available, qreal page) const override
    {
        // With children of 30, 200 and 50 and 100 available, the first stays. If the second can be
        // cut it gets the 70 left and its tail goes before the third; if not, the second and third
        // move together.
        qreal used = 0;
        std::size_t n = 0;
        for (; n < _children.size(); ++n) {
            const Block &c = *_children[n];
            const qreal w = childWidth(t, c, width);
            const qreal h = c.height(t, w);
            if (used + h <= available + kEpsilon) {
                used += h;
                continue;
            }
            // A kept part is cut only when its height exceeds a whole page; a shorter one has room
            // on the next page.
            if (c.splittable() || (c.breakable() && h > page + kEpsilon)) {
                const Split s = c.split(t, w, available - used, page);
                if (s.head) {
                    Blocks head(_children.begin(), _children.begin() + qsizetype(n));
                    head.push_back(s.head);
                    Blocks tail{s.tail};
                    tail.insert(tail.end(), _children.begin() + qsizetype(n) + 1, _children.end());
                    return {std::make_shared<Column>(std::move(head), _cross, _splittable),
                            std::make_shared<Column>(std::move(tail), _cross, _splittable)};
                }
            }
            break;
        }
        // No child fits, or all do: in neither case is there a cut between children.
        if (n == 0 || n >= _children.size())
            return {};
        Blocks head(_children.begin(), _children.begin() + qsizetype(n));
        Blocks tail(_children.begin() + qsizetype(n), _children.end());
        // Both parts keep the cross alignment and the flag, so the tail can be cut again on the
        // next page by the same rules.
        return {std::make_shared<Column>(std::move(head), _cross, _splittable),
                std::make_shared<Column>(std::move(tail), _cross, _splittable)};
    }

private:
    qreal childWidth(const Theme &t, const Block &c, qreal width) const
    {
        // Stretch gives the child the whole width even if it needs less; otherwise crossOffset
        // places the child by the width it takes.
        return _cross == CrossAlign::Stretch ? width : c.widthIn(t, width);
    }

    Blocks _children;
    CrossAlign _cross;
    bool _splittable;
};

class Box : public Block {
public:
    // The child may be null: the box is then only its fill and frame, sized by the style or by
    // what its parent gives it.
    Box(BlockPtr child, BoxStyle style) : _child(std::move(child)), _style(std::move(style)) {}

    qreal naturalWidth(const Theme &t) const override
    {
        // A width that is set is the outer one: the padding goes inside it and the child's wishes
        // no longer count.
        if (_style.width > 0)
            return _style.width;
        return (_child ? _child->naturalWidth(t) : 0) + _style.padding.left() + _style.padding.right();
    }
    qreal minWidth(const Theme &t) const override
    {
        if (_style.width > 0)
            return _style.width;
        return (_child ? _child->minWidth(t) : 0) + _style.padding.left() + _style.padding.right();
    }
    bool fillsWidth() const override
    {
        // An alignment needs room to move the child in, so it makes the box take the whole width.
        // A fixed width rules that out.
        return _style.width <= 0 && (_style.align.has_value() || (_child && _child->fillsWidth()));
    }
    qreal height(const Theme &t, qreal width) const override
    {
        // A fixed height holds even if the child is taller, and the child is then not cut.
        if (_style.height > 0)
            return _style.height;
        const qreal inner = innerWidth(width);
        return (_child ? _child->height(t, _child->widthIn(t, inner)) : 0) + _style.padding.top() +
               _style.padding.bottom();
    }
    void paint(const Paint &p, const QRectF &rect) const override
    {
        const bool framed = _style.frameWidth > 0 && _style.frame.isValid();
        if (_style.fill.isValid() || framed) {
            // Drawn in by half the frame's width, 1 for a frame of 2, so that a line centred on
            // the edge stays inside the box's own rectangle.
            const qreal inset = framed ? _style.frameWidth / 2 : 0;
            p.canvas.drawBox(rect.adjusted(inset, inset, -inset, -inset), _style.fill, _style.frame,
                             framed ? _style.frameWidth : 0, _style.corners.value_or(Radii::all(_style.radius)));
        }
        if (!_child)
            return;
        // The rectangle can be larger than the child, in a stretched row or a box of fixed size;
        // the two alignments then place the child in what the padding leaves.
        const QRectF inner = rect.marginsRemoved(_style.padding);
        const qreal w = _child->widthIn(p.theme, inner.width());
        const qreal h = _child->height(p.theme, w);
        const qreal x = inner.left() + alignOffset(_style.align.value_or(Align::Start), inner.width(), w);
        const qreal y = inner.top() + alignOffset(_style.verticalAlign, inner.height(), h);
        _child->paint(p, QRectF(x, y, w, h));
    }
    bool splittable() const override { return _style.height <= 0 && _child && _child->splittable(); }
    bool breakable() const override { return _style.height <= 0 && _child && _child->breakable(); }
    // Frame and fill go on around each part.
    Split split(const Theme &t, qreal width, qreal available, qreal page) const override
    {
        // Both parts get the full padding, so it is taken off the space left and off the page:
        // paddings of 30 above and below turn 400 into 340 for the child. There has to be a child
        // here, so ask splittable() or breakable() first.
        const qreal inner = innerWidth(width);
        const qreal vertical = _style.padding.top() + _style.padding.bottom();
        Split s = _child->split(t, _child->widthIn(t, inner), available - vertical, page - vertical);
        if (!s.head)
            return {};
        return {std::make_shared<Box>(s.head, _style), std::make_shared<Box>(s.tail, _style)};
    }

private:
    qreal innerWidth(qreal width) const
    {
        // Used for both measuring and cutting, so the text wraps alike in either. Padding wider
        // than the box gives 0, not a negative width.
        const qreal outer = _style.width > 0 ? _style.width : width;
        return std::max<qreal>(0, outer - _style.padding.left() - _style.padding.right());
    }

    BlockPtr _child;
    BoxStyle _style;
};

class Wrap : public Block {
public:
    Wrap(Blocks children, qreal spacing, qreal runSpacing)
        : _children(std::move(children)), _spacing(spacing), _runSpacing(runSpacing)
    {
    }

    qreal naturalWidth(const Theme &t) const override
    {
        qreal w = 0;
        for (const BlockPtr &c : _children)
            w += c->naturalWidth(t);
        // With no children the count is raised to 1 before subtracting, as the unsigned 0 - 1
        // would be a huge number.
        return w + _spacing * qreal(std::max<std::size_t>(_children.size(), 1) - 1);
    }
    qreal minWidth(const Theme &t) const override
    {
        qreal w = 0;
        for (const BlockPtr &c : _children)
            w = std::max(w, c->minWidth(t));
        return w;
    }
    qreal height(const Theme &t, qreal width) const override
    {
        const Layout &l = layout(t, width);
        qreal h = 0;
        for (const Run &r : l.runs)
            h += r.height;
        return h + _runSpacing * qreal(std::max<std::size_t>(l.runs.size(), 1) - 1);
    }
    void paint(const Paint &p, const QRectF &rect) const override
    {
        const Layout &l = layout(p.theme, rect.width());
        qreal y = rect.top();
        for (const Run &r : l.runs) {
            qreal x = rect.left();
            for (std::size_t i = r.first; i < r.last; ++i) {
                const qreal w = l.widths[i];
                _children[i]->paint(p, QRectF(x, y, w, _children[i]->height(p.theme, w)));
                x += w + _spacing;
            }
            y += r.height + _runSpacing;
        }
    }
    bool splittable() const override { return _children.size() > 1; }
    Split split(const Theme &t, qreal width, qreal available, qreal) const override
    {
        const Layout &l = layout(t, width);
        qreal used = 0;
        std::size_t runs = 0;
        // The spacing is added only after a run has passed the test, so none is needed below the
        // last run. Runs of 20 with a spacing of 5 in 46: the second ends at 45 and stays, the
        // third goes on.
        while (runs < l.runs.size() && used + l.runs[runs].height <= available + kEpsilon)
            used += l.runs[runs++].height + _runSpacing;
        if (runs == 0 || runs == l.runs.size())
            return {};
        // The cut falls before the first child of a run. As runs are filled from their first child
        // on, the tail breaks into the same runs as before.
        const auto cut = qsizetype(l.runs[runs].first);
        return {std::make_shared<Wrap>(Blocks(_children.begin(), _children.begin() + cut), _spacing, _runSpacing),
                std::make_shared<Wrap>(Blocks(_children.begin() + cut, _children.end()), _spacing, _runSpacing)};
    }

private:
    struct Run {
        // The children of a run, from `first` up to but not including `last`.
        std::size_t first, last;
        qreal height;
    };
    struct Layout {
        std::vector<qreal> widths;
        std::vector<Run> runs;
    };

    const Layout &layout(const Theme &t, qreal width) const
    {
        if (width == _layoutFor)
            return _layout;
        Layout l;
        qreal x = 0;
        for (std::size_t i = 0; i < _children.size(); ++i) {
            const qreal w = _children[i]->widthIn(t, width);
            // The first child opens a run in any case, as widthIn has already limited it to the
            // width. Widths of 60, 50 and 40 with a spacing of 10 in 120: the first two make
            // exactly 120, the third starts a new run.
            if (l.runs.empty() || x + _spacing + w > width + kEpsilon) {
                l.runs.push_back({i, i, 0});
                x = w;
            } else {
                x += _spacing + w;
            }
            Run &run = l.runs.back();
            run.last = i + 1;
            run.height = std::max(run.height, _children[i]->height(t, w));
            l.widths.push_back(w);
        }
        _layout = std::move(l);
        _layoutFor = width;
        return _layout;
    }

    Blocks _children;
    qreal _spacing;
    qreal _runSpacing;
    mutable qreal _layoutFor = -1;
    mutable Layout _layout;
};

class FillRest : public Block {
public:
    // Takes up no room itself. The containers in this code don't ask for fillsRestOfPage, so
    // within one of them it has no effect.
    qreal naturalWidth(const Theme &) const override { return 0; }
    qreal height(const Theme &, qreal) const override { return 0; }
    void paint(const Paint &, const QRectF &) const override {}
    bool fillsRestOfPage() const override { return true; }
};

// ---- tables ----------------------------------------------------------------------------------------

class Table : public Block {
public:
    // The longest row sets the number of columns. Missing column entries are filled with defaults
    // and surplus ones dropped, so the loops below can index both columns and widths by it.
    // Shorter rows are allowed.
    explicit Table(TableSpec spec) : _spec(std::move(spec))
    {
        for (const TableRow &r : _spec.rows)
            _columnCount = std::max(_columnCount, r.cells.size());
        _spec.columns.resize(_columnCount);
    }

    qreal naturalWidth(const Theme &t) const override
    {
        qreal w = 0;
        for (std::size_t c = 0; c < _columnCount; ++c)
            w += _spec.columns[c].kind == TableColumn::Fixed ? _spec.columns[c].value : columnNatural(t, c);
        return w;
    }
    qreal minWidth(const Theme &t) const override
    {
        qreal w = 0;
        for (std::size_t c = 0; c < _columnCount; ++c)
            w += _spec.columns[c].kind == TableColumn::Fixed ? _spec.columns[c].value : columnMin(t, c);
        return w;
    }
    // The table takes the whole width offered, so naturalWidth matters only where a parent shares
    // out its width.
    bool fillsWidth() const override { return true; }

    qreal height(const Theme &t, qreal width) const override
    {
        const Layout &l = layout(t, width);
        return std::accumulate(l.rowHeights.begin(), l.rowHeights.end(), 0.0);
    }

    void paint(const Paint &p, const QRectF &rect) const override
    {
        const Layout &l = layout(p.theme, rect.width());
        qreal y = rect.top();
        for (std::size_t r = 0; r < _spec.rows.size(); ++r) {
            const TableRow &row = _spec.rows[r];
            const qreal h = l.rowHeights[r];
            // The fill goes under the row's cells, and the lines are drawn after all rows so that
            // no later fill covers them.
            if (row.fill.isValid())
                p.canvas.drawBox(QRectF(rect.left(), y, rect.width(), h), row.fill, {}, 0, Radii{});
            qreal x = rect.left();
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                // A null cell is left empty but still takes its column's width. A real cell gets
                // the full height of the row, so a box in it can align its content vertically or
                // fill it.
                if (row.cells[c])
                    row.cells[c]->paint(p, QRectF(x, y, l.columnWidths[c], h));
                x += l.columnWidths[c];
            }
            y += h;
        }
        if (_spec.lines == TableLines::None || _spec.rows.empty())
            return;
        const QColor color = _spec.lineColor;
        const qreal lw = _spec.lineWidth;
        const qreal left = rect.left(), right = rect.left() + rect.width(), top = rect.top();
        const qreal bottom = top + std::accumulate(l.rowHeights.begin(), l.rowHeights.end(), 0.0);
        auto hline = [&](qreal at) { p.canvas.drawLine(QPointF(left, at), QPointF(right, at), color, lw, false); };
        auto vline = [&](qreal at) { p.canvas.drawLine(QPointF(at, top), QPointF(at, bottom), color, lw, false); };
        if (_spec.lines == TableLines::Columns) {
            hline(top);
            // Limited to 0 and the number of rows, as headerRows comes from the caller. The line
            // under the header is left out when no row follows, where it would fall on the bottom
            // line.
            const std::size_t header = std::min<std::size_t>(std::size_t(std::max(0, _spec.headerRows)), l.rowHeights.size());
            if (header > 0 && header < l.rowHeights.size())
                hline(top + std::accumulate(l.rowHeights.begin(), l.rowHeights.begin() + qsizetype(header), 0.0));
            hline(bottom);
        } else {
            // Grid and the remaining kinds draw a line above the first row and below every row;
            // only Grid goes on to the upright lines.
            qreal at = top;
            hline(at);
            for (const qreal h : l.rowHeights) {
                at += h;
                hline(at);
            }
        }
        if (_spec.lines == TableLines::Grid || _spec.lines == TableLines::Columns) {
            qreal x = left;
            vline(x);
            for (const qreal w : l.columnWidths) {
                x += w;
                vline(x);
            }
        }
    }

    bool splittable() const override { return _spec.rows.size() > 1; }
    bool breakable() const override
    {
        // A table of one row cannot be cut between rows, but it can be inside a cell that allows
        // it.
        if (splittable())
            return true;
        for (const TableRow &r : _spec.rows)
            for (const BlockPtr &c : r.cells)
                if (c && c->breakable())
                    return true;
        return false;
    }

    // Between rows; a row taller than a whole page splits its cells, the grid going on around both parts.
    Split split(const Theme &t, qreal width, qreal available, qreal page) const override
    {
        const Layout &l = layout(t, width);
        // Callers here ask only for a table that does not fit, so some row is left over for the
        // tail.
        qreal used = 0;
        std::size_t n = 0;
        while (n < _spec.rows.size() && used + l.rowHeights[n] <= available + kEpsilon)
            used += l.rowHeights[n++];
        std::optional<std::pair<TableRow, TableRow>> cut;
        // A row is cut inside only when no page could hold it; any other row moves whole.
        if (n < _spec.rows.size() && l.rowHeights[n] > page + kEpsilon)
            cut = splitRow(t, _spec.rows[n], l.columnWidths, available - used, page);
        const std::size_t header = std::size_t(std::max(0, _spec.headerRows));
        // A row that was cut counts, as its upper part stays on this page. The test below asks for
        // at least one row beyond the header, so a repeated header cannot keep the tail as long as
        // before.
        const std::size_t count = n + (cut ? 1 : 0);
        // A header without any of its rows is no use on its own.
        if (count == 0 || (count <= header && header < _spec.rows.size()))
            return {};
        TableSpec head = _spec, tail = _spec;
        // Both parts get the widths worked out for the whole table as fixed ones. Measured again
        // from their own rows, the auto columns would change from page to page.
        head.columns.clear();
        for (const qreal w : l.columnWidths)
            head.columns.push_back({TableColumn::Fixed, w});
        tail.columns = head.columns;
        head.rows.assign(_spec.rows.begin(), _spec.rows.begin() + qsizetype(n));
        tail.rows.clear();
        // If the header is not repeated, the tail keeps only those header rows that had no place
        // yet, mostly none, and so draws no header line under an ordinary row.
        if (_spec.repeatHeader && n >= header)
            tail.rows.assign(_spec.rows.begin(), _spec.rows.begin() + qsizetype(header));
        else
            tail.headerRows = n >= header ? 0 : int(header - n);
        // The cut row is already in both parts, so the copy of the remaining rows starts after it.
        std::size_t rest = n;
        if (cut) {
            head.rows.push_back(std::move(cut->first));
            tail.rows.push_back(std::move(cut->second));
            ++rest;
        }
        tail.rows.insert(tail.rows.end(), _spec.rows.begin() + qsizetype(rest), _spec.rows.end());
        return {std::make_shared<Table>(std::move(head)), std::make_shared<Table>(std::move(tail))};
    }

private:
    struct Layout {
        std::vector<qreal> columnWidths;
        std::vector<qreal> rowHeights;
    };

    // A share as given, fractions included (1.2 : 1.5 : 1); none or a negative one counts as 1.
    static qreal flexWeight(const TableColumn &col) { return col.value > 0 ? col.value : 1; }

    // The parts of a row above and below `available`: cells that fit stay whole above, the others split.
    static std::optional<std::pair<TableRow, TableRow>> splitRow(const Theme &t, const TableRow &row,
                                                                const std::vector<qreal> &widths, qreal available,
                                                                qreal page)
    {
        TableRow above{{}, row.fill}, below{{}, row.fill};
        bool any = false;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const BlockPtr &cell = row.cells[c];
            // The null put below keeps the following cells in their columns.
            if (!cell || cell->height(t, widths[c]) <= available + kEpsilon) {
                above.cells.push_back(cell);
                below.cells.push_back(nullptr);
                continue;
            }
            // One cell that can't be cut stops the whole cut, since the parts of a row have to
            // stay side by side.
            if (!cell->splittable() && !cell->breakable())
                return std::nullopt;
            const Split s = cell->split(t, widths[c], available, page);
            if (!s.head)
                return std::nullopt;
            above.cells.push_back(s.head);
            below.cells.push_back(s.tail);
            any = true;
        }
        if (!any)
            return std::nullopt;
        return std::make_pair(std::move(above), std::move(below));
    }

    qreal columnNatural(const Theme &t, std::size_t c) const
    {
        // Rows too short for this column and null cells are passed over; a column without any
        // content is 0 wide.
        qreal w = 0;
        for (const TableRow &r : _spec.rows)
            if (c < r.cells.size() && r.cells[c])
                w = std::max(w, r.cells[c]->naturalWidth(t));
        return w;
    }
    qreal columnMin(const Theme &t, std::size_t c) const
    {
        qreal w = 0;
        for (const TableRow &r : _spec.rows)
            if (c < r.cells.size() && r.cells[c])
                w = std::max(w, r.cells[c]->minWidth(t));
        return w;
    }

    const Layout &layout(const Theme &t, qreal width) const
    {
        if (width == _layoutFor)
            return _layout;
        // Fixed columns are served first, then auto ones, then flexible ones share what is left.
        // With a width of 500, a fixed 40, auto columns of 80 and 60 and flex shares of 1 and 3,
        // 320 are left and become 80 and 240.
        Layout l;
        l.columnWidths.assign(_columnCount, 0);
        qreal fixed = 0;
        qreal flexTotal = 0;
        std::vector<std::size_t> autoCols;
        std::vector<qreal> min, natural;
        for (std::size_t c = 0; c < _columnCount; ++c) {
            const TableColumn &col = _spec.columns[c];
            if (col.kind == TableColumn::Fixed) {
                l.columnWidths[c] = col.value;
                fixed += col.value;
            } else if (col.kind == TableColumn::Flex) {
                flexTotal += flexWeight(col);
            } else {
                autoCols.push_back(c);
                min.push_back(columnMin(t, c));
                natural.push_back(columnNatural(t, c));
            }
        }
        const qreal forAuto = std::max<qreal>(0, width - fixed);
        // Auto columns stretch over the spare width only when no flexible column is there to take
        // it. `autoCols` remembers which column each result belongs to.
        const std::vector<qreal> autoWidths = distribute(min, natural, forAuto, flexTotal == 0);
        qreal used = fixed;
        for (std::size_t i = 0; i < autoCols.size(); ++i) {
            l.columnWidths[autoCols[i]] = autoWidths[i];
            used += autoWidths[i];
        }
        if (flexTotal > 0) {
            const qreal rest = std::max<qreal>(0, width - used);
            for (std::size_t c = 0; c < _columnCount; ++c)
                if (_spec.columns[c].kind == TableColumn::Flex)
                    l.columnWidths[c] = rest * flexWeight(_spec.columns[c]) / flexTotal;
        }
        // Has to come after the widths, because they decide how the cells wrap. A row is as high
        // as its tallest cell, and 0 high when it has none.
        for (const TableRow &r : _spec.rows) {
            qreal h = 0;
            for (std::size_t c = 0; c < r.cells.size(); ++c)
                if (r.cells[c])
                    h = std::max(h, r.cells[c]->height(t, l.columnWidths[c]));
            l.rowHeights.push_back(h);
        }
        _layout = std::move(l);
        _layoutFor = width;
        return _layout;
    }

    TableSpec _spec;
    std::size_t _columnCount = 0;
    mutable qreal _layoutFor = -1;
    mutable Layout _layout;
};

} // namespace

qreal Block::widthIn(const Theme &theme, qreal available) const
{
    // A block of natural width 80 gets 80 of 100, but 50 of 50, and then has to wrap or shrink.
    // One that fills gets all there is.
    return fillsWidth() ? available : std::min(naturalWidth(theme), available);
}

// Not cut at a page end: the paragraph moves whole. Use flowText for long texts that may go on
// over the page.
BlockPtr text(const QString &text, const TextStyle &style, Align align)
{
    return std::make_shared<Paragraph>(std::vector<Span>{Span{text, style}}, align);
}
BlockPtr rich(std::vector<Span> spans, Align align) { return std::make_shared<Paragraph>(std::move(spans), align); }
BlockPtr fitText(const QString &text, const TextStyle &style, Align align)
{
    return std::make_shared<FitText>(text, style, align);
}
BlockPtr flowText(const QString &text, const TextStyle &style, Align align)
{
    return std::make_shared<Paragraph>(std::vector<Span>{Span{text, style}}, align, true);
}
BlockPtr flowRich(std::vector<Span> spans, Align align)
{
    return std::make_shared<Paragraph>(std::move(spans), align, true);
}
BlockPtr gap(qreal height) { return std::make_shared<Spacer>(0, height); }
BlockPtr hspace(qreal width) { return std::make_shared<Spacer>(width, 0); }
BlockPtr spacer(qreal width, qreal height) { return std::make_shared<Spacer>(width, height); }
BlockPtr rule(qreal thickness, const QColor &color, qreal width, bool dashed, qreal band)
{
    return std::make_shared<Rule>(thickness, color, width, dashed, band);
}
// Cut only when taller than a page, unlike flowRow.
BlockPtr row(std::vector<RowItem> items, MainAlign main, CrossAlign cross)
{
    return std::make_shared<Row>(std::move(items), main, cross);
}
BlockPtr column(Blocks children, CrossAlign cross) { return std::make_shared<Column>(std::move(children), cross, true); }
BlockPtr flowRow(std::vector<RowItem> items, MainAlign main, CrossAlign cross)
{
    return std::make_shared<Row>(std::move(items), main, cross, true);
}
// The same class as column(), with cutting at a page end turned off; the children move to the next
// page as one.
BlockPtr keepTogether(Blocks children, CrossAlign cross)
{
    return std::make_shared<Column>(std::move(children), cross, false);
}
BlockPtr box(BlockPtr child, const BoxStyle &style) { return std::make_shared<Box>(std::move(child), style); }
BlockPtr padded(BlockPtr child, const QMarginsF &padding)
{
    BoxStyle s;
    s.padding = padding;
    return box(std::move(child), s);
}
// The box fills the width only because the alignment is set, and the child keeps its own width
// inside it.
BlockPtr aligned(BlockPtr child, Align align)
{
    BoxStyle s;
    s.align = align;
    return box(std::move(child), s);
}
// Fixes the width without padding. Row::split relies on this to hold each part at the width it had
// before the cut.
BlockPtr sized(BlockPtr child, qreal width)
{
    BoxStyle s;
    s.width = width;
    return box(std::move(child), s);
}
BlockPtr table(TableSpec spec) { return std::make_shared<Table>(std::move(spec)); }
BlockPtr wrap(Blocks children, qreal spacing, qreal runSpacing)
{
    return std::make_shared<Wrap>(std::move(children), spacing, runSpacing);
}
BlockPtr fillRest() { return std::make_shared<FillRest>(); }
BlockPtr qrCode(const QString &payload, qreal size, const QColor &color)
{
    return std::make_shared<QrBlock>(payload, size, color);
}

} // namespace pdf
