#include "services/pdf/pdf_blocks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace pdf {

namespace {

constexpr qreal kEpsilon = 0.01;
constexpr qreal kUnbounded = std::numeric_limits<qreal>::max() / 4;

// Widths for parts that want `natural` and need at least `min`, sharing `available`: all get their
// natural width when it fits, else the minimum plus a share of what is left by how much more each wants.
std::vector<qreal> distribute(const std::vector<qreal> &min, const std::vector<qreal> &natural, qreal available,
                              bool fill)
{
    const qreal sumNatural = std::accumulate(natural.begin(), natural.end(), 0.0);
    const qreal sumMin = std::accumulate(min.begin(), min.end(), 0.0);
    std::vector<qreal> out(natural.size());
    for (std::size_t i = 0; i < natural.size(); ++i) {
        if (sumNatural <= available) {
            out[i] = fill && sumNatural > 0 ? natural[i] * available / sumNatural : natural[i];
        } else if (sumMin < available && sumNatural > sumMin) {
            out[i] = min[i] + (natural[i] - min[i]) * (available - sumMin) / (sumNatural - sumMin);
        } else {
            out[i] = sumMin > 0 ? min[i] * available / sumMin : 0;
        }
    }
    return out;
}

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

class Paragraph : public Block {
public:
    Paragraph(std::vector<Span> spans, Align align) : _spans(std::move(spans)), _align(align)
    {
        if (_spans.empty())
            _spans.push_back(Span{});
    }

    qreal naturalWidth(const Theme &t) const override
    {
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
            qreal w = 0, word = 0;
            for (const Atom &a : atoms(t)) {
                if (a.kind == Atom::Word)
                    word += a.width;
                else
                    word = 0;
                w = std::max(w, word);
            }
            _min = w;
        }
        return _min;
    }

    qreal height(const Theme &t, qreal width) const override
    {
        qreal h = 0;
        for (const Line &l : lines(t, width))
            h += l.ascent + l.descent;
        return h;
    }

    void paint(const Paint &p, const QRectF &rect) const override
    {
        qreal y = rect.top();
        for (const Line &l : lines(p.theme, rect.width())) {
            const qreal x0 = rect.left() + alignOffset(_align, rect.width(), l.width);
            for (const Piece &piece : l.pieces) {
                const TextStyle &s = _spans[std::size_t(piece.span)].style;
                if (s.letterSpacing == 0) {
                    p.canvas.drawText(QPointF(x0 + piece.x, y + l.ascent), piece.text, s, piece.width);
                    continue;
                }
                qreal x = x0 + piece.x;
                for (const QChar c : piece.text) {
                    const qreal w = p.theme.advance(s, QString(c));
                    p.canvas.drawText(QPointF(x, y + l.ascent), QString(c), s, w);
                    x += w;
                }
            }
            y += l.ascent + l.descent;
        }
    }

private:
    struct Atom {
        enum Kind { Word, Space, Newline } kind;
        int span;
        QString text;
        qreal width;
    };
    struct Piece {
        int span;
        QString text;
        qreal x;
        qreal width;
    };
    struct Line {
        std::vector<Piece> pieces;
        qreal width = 0;     // as drawn, runs measured whole
        qreal flowWidth = 0; // as the line breaking counted it, word by word
        qreal ascent = 0;
        qreal descent = 0;
    };

    const std::vector<Atom> &atoms(const Theme &t) const
    {
        if (_atomsReady)
            return _atoms;
        for (std::size_t si = 0; si < _spans.size(); ++si) {
            const QString &s = _spans[si].text;
            qsizetype i = 0;
            while (i < s.size()) {
                const QChar c = s.at(i);
                if (c == QLatin1Char('\n')) {
                    _atoms.push_back({Atom::Newline, int(si), {}, 0});
                    ++i;
                    continue;
                }
                const bool space = c == QLatin1Char(' ');
                qsizetype j = i;
                while (j < s.size() && s.at(j) != QLatin1Char('\n') && (s.at(j) == QLatin1Char(' ')) == space)
                    ++j;
                const QString part = s.mid(i, j - i);
                _atoms.push_back({space ? Atom::Space : Atom::Word, int(si), part, t.advance(_spans[si].style, part)});
                i = j;
            }
        }
        _atomsReady = true;
        return _atoms;
    }

    const std::vector<Line> &lines(const Theme &t, qreal width) const
    {
        if (width == _linesWidth)
            return _lines;
        const std::vector<Atom> &all = atoms(t);
        std::vector<Line> out;
        // Raw pieces per line, merged below.
        std::vector<std::vector<Piece>> raw(1);
        qreal x = 0;
        qreal pendingSpace = 0;
        int pendingSpan = -1;
        QString pendingText;
        auto newLine = [&] {
            raw.emplace_back();
            x = 0;
            pendingSpace = 0;
            pendingSpan = -1;
        };
        auto put = [&](int span, const QString &text, qreal w) {
            raw.back().push_back({span, text, x, w});
            x += w;
        };
        std::size_t i = 0;
        while (i < all.size()) {
            const Atom &a = all[i];
            if (a.kind == Atom::Newline) {
                newLine();
                ++i;
                continue;
            }
            if (a.kind == Atom::Space) {
                if (!raw.back().empty()) {
                    pendingSpace = a.width;
                    pendingSpan = a.span;
                    pendingText = a.text;
                }
                ++i;
                continue;
            }
            // A group of words from adjoining spans breaks only where a space is.
            std::size_t j = i;
            qreal groupWidth = 0;
            while (j < all.size() && all[j].kind == Atom::Word)
                groupWidth += all[j++].width;
            const bool lineEmpty = raw.back().empty();
            if (!lineEmpty && x + pendingSpace + groupWidth > width + kEpsilon)
                newLine();
            if (!raw.back().empty() && pendingSpan >= 0)
                put(pendingSpan, pendingText, pendingSpace);
            pendingSpace = 0;
            pendingSpan = -1;
            for (std::size_t k = i; k < j; ++k) {
                const Atom &w = all[k];
                if (x + w.width <= width + kEpsilon) {
                    put(w.span, w.text, w.width);
                    continue;
                }
                // Wider than a whole line: break between characters.
                const TextStyle &style = _spans[std::size_t(w.span)].style;
                QString rest = w.text;
                while (!rest.isEmpty()) {
                    qsizetype n = 0;
                    while (n < rest.size() && x + t.advance(style, rest.left(n + 1)) <= width + kEpsilon)
                        ++n;
                    if (n == 0 && x == 0)
                        n = 1; // not even one character fits: place it anyway
                    if (n == 0) {
                        newLine();
                        continue;
                    }
                    const QString part = rest.left(n);
                    put(w.span, part, t.advance(style, part));
                    rest = rest.mid(n);
                    if (!rest.isEmpty())
                        newLine();
                }
            }
            i = j;
        }
        for (const auto &pieces : raw) {
            Line line;
            for (const Piece &piece : pieces)
                line.flowWidth = std::max(line.flowWidth, piece.x + piece.width);
            for (const Piece &piece : pieces) {
                if (!line.pieces.empty() && line.pieces.back().span == piece.span)
                    line.pieces.back().text += piece.text;
                else
                    line.pieces.push_back({piece.span, piece.text, 0, 0});
            }
            qreal lx = 0;
            for (Piece &piece : line.pieces) {
                const TextStyle &s = _spans[std::size_t(piece.span)].style;
                piece.x = lx;
                piece.width = t.advance(s, piece.text);
                lx += piece.width;
                line.ascent = std::max(line.ascent, t.metrics(s).ascent());
                line.descent = std::max(line.descent, t.metrics(s).descent());
            }
            if (line.pieces.empty()) {
                const TextStyle &s = _spans.front().style;
                line.ascent = t.metrics(s).ascent();
                line.descent = t.metrics(s).descent();
            }
            line.width = lx;
            out.push_back(std::move(line));
        }
        _lines = std::move(out);
        _linesWidth = width;
        return _lines;
    }

    std::vector<Span> _spans;
    Align _align;
    mutable bool _atomsReady = false;
    mutable std::vector<Atom> _atoms;
    mutable qreal _linesWidth = -1;
    mutable std::vector<Line> _lines;
    mutable qreal _natural = -1;
    mutable qreal _min = -1;
};

// ---- simple blocks ---------------------------------------------------------------------------------

class Spacer : public Block {
public:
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
    bool fillsWidth() const override { return _width <= 0; }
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
    QrBlock(const QString &payload, qreal size, QColor color)
        : _payload(payload), _matrix(encodeQr(payload)), _size(size), _color(color)
    {
    }
    qreal naturalWidth(const Theme &) const override { return _size; }
    qreal height(const Theme &, qreal) const override { return _size; }
    void paint(const Paint &p, const QRectF &rect) const override
    {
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
    Row(std::vector<RowItem> items, MainAlign main, CrossAlign cross)
        : _items(std::move(items)), _main(main), _cross(cross)
    {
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
        for (const RowItem &i : _items)
            w += i.flex > 0 ? 0 : i.block->minWidth(t);
        return w;
    }
    bool fillsWidth() const override
    {
        return _main != MainAlign::Start ||
               std::any_of(_items.begin(), _items.end(), [](const RowItem &i) { return i.flex > 0; });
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
        const std::vector<qreal> w = widths(p.theme, rect.width());
        const qreal used = std::accumulate(w.begin(), w.end(), 0.0);
        const qreal free = std::max<qreal>(0, rect.width() - used);
        qreal x = rect.left();
        qreal between = 0;
        if (_main == MainAlign::Center)
            x += free / 2;
        else if (_main == MainAlign::End)
            x += free;
        else if (_main == MainAlign::SpaceBetween && _items.size() > 1)
            between = free / qreal(_items.size() - 1);
        const qreal rowHeight = rect.height();
        for (std::size_t i = 0; i < _items.size(); ++i) {
            const qreal h = _cross == CrossAlign::Stretch ? rowHeight : _items[i].block->height(p.theme, w[i]);
            _items[i].block->paint(p, QRectF(x, rect.top() + crossOffset(_cross, rowHeight, h), w[i], h));
            x += w[i] + between;
        }
    }

private:
    const std::vector<qreal> &widths(const Theme &t, qreal width) const
    {
        if (width == _widthsFor)
            return _widths;
        std::vector<qreal> min, natural;
        int flexTotal = 0;
        for (const RowItem &i : _items) {
            if (i.flex > 0) {
                flexTotal += i.flex;
                continue;
            }
            min.push_back(i.block->minWidth(t));
            natural.push_back(i.block->naturalWidth(t));
        }
        const std::vector<qreal> fixed = distribute(min, natural, width, false);
        const qreal rest = std::max<qreal>(0, width - std::accumulate(fixed.begin(), fixed.end(), 0.0));
        _widths.clear();
        std::size_t k = 0;
        for (const RowItem &i : _items)
            _widths.push_back(i.flex > 0 ? rest * i.flex / flexTotal : fixed[k++]);
        _widthsFor = width;
        return _widths;
    }

    std::vector<RowItem> _items;
    MainAlign _main;
    CrossAlign _cross;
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
        return _cross == CrossAlign::Stretch ||
               std::any_of(_children.begin(), _children.end(), [](const BlockPtr &c) { return c->fillsWidth(); });
    }
    qreal height(const Theme &t, qreal width) const override
    {
        qreal h = 0;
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
    bool splittable() const override { return _splittable && _children.size() > 1; }
    Split split(const Theme &t, qreal width, qreal available) const override
    {
        qreal used = 0;
        std::size_t n = 0;
        while (n < _children.size()) {
            const qreal h = _children[n]->height(t, childWidth(t, *_children[n], width));
            if (used + h > available + kEpsilon)
                break;
            used += h;
            ++n;
        }
        if (n == 0)
            return {};
        Blocks head(_children.begin(), _children.begin() + qsizetype(n));
        Blocks tail(_children.begin() + qsizetype(n), _children.end());
        return {std::make_shared<Column>(std::move(head), _cross, true),
                std::make_shared<Column>(std::move(tail), _cross, true)};
    }

private:
    qreal childWidth(const Theme &t, const Block &c, qreal width) const
    {
        return _cross == CrossAlign::Stretch ? width : c.widthIn(t, width);
    }

    Blocks _children;
    CrossAlign _cross;
    bool _splittable;
};

class Box : public Block {
public:
    Box(BlockPtr child, BoxStyle style) : _child(std::move(child)), _style(std::move(style)) {}

    qreal naturalWidth(const Theme &t) const override
    {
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
        return _style.width <= 0 && (_style.align.has_value() || (_child && _child->fillsWidth()));
    }
    qreal height(const Theme &t, qreal width) const override
    {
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
            const qreal inset = framed ? _style.frameWidth / 2 : 0;
            p.canvas.drawBox(rect.adjusted(inset, inset, -inset, -inset), _style.fill, _style.frame,
                             framed ? _style.frameWidth : 0, _style.radius);
        }
        if (!_child)
            return;
        const QRectF inner = rect.marginsRemoved(_style.padding);
        const qreal w = _child->widthIn(p.theme, inner.width());
        const qreal h = _child->height(p.theme, w);
        const qreal x = inner.left() + alignOffset(_style.align.value_or(Align::Start), inner.width(), w);
        const qreal y = inner.top() + alignOffset(_style.verticalAlign, inner.height(), h);
        _child->paint(p, QRectF(x, y, w, h));
    }
    bool splittable() const override { return _style.height <= 0 && _child && _child->splittable(); }
    Split split(const Theme &t, qreal width, qreal available) const override
    {
        const qreal inner = innerWidth(width);
        Split s =
            _child->split(t, _child->widthIn(t, inner), available - _style.padding.top() - _style.padding.bottom());
        if (!s.head)
            return {};
        return {std::make_shared<Box>(s.head, _style), std::make_shared<Box>(s.tail, _style)};
    }

private:
    qreal innerWidth(qreal width) const
    {
        const qreal outer = _style.width > 0 ? _style.width : width;
        return std::max<qreal>(0, outer - _style.padding.left() - _style.padding.right());
    }

    BlockPtr _child;
    BoxStyle _style;
};

// ---- tables ----------------------------------------------------------------------------------------

class Table : public Block {
public:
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
            if (row.fill.isValid())
                p.canvas.drawBox(QRectF(rect.left(), y, rect.width(), h), row.fill, {}, 0, 0);
            qreal x = rect.left();
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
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
        auto hline = [&](qreal at) { p.canvas.drawLine(QPointF(left, at), QPointF(right, at), color, lw, false); };
        qreal at = top;
        hline(at);
        for (const qreal h : l.rowHeights) {
            at += h;
            hline(at);
        }
        if (_spec.lines == TableLines::Grid) {
            qreal x = left;
            p.canvas.drawLine(QPointF(x, top), QPointF(x, at), color, lw, false);
            for (const qreal w : l.columnWidths) {
                x += w;
                p.canvas.drawLine(QPointF(x, top), QPointF(x, at), color, lw, false);
            }
        }
    }

    bool splittable() const override { return _spec.rows.size() > 1; }

    Split split(const Theme &t, qreal width, qreal available) const override
    {
        const Layout &l = layout(t, width);
        qreal used = 0;
        std::size_t n = 0;
        while (n < _spec.rows.size() && used + l.rowHeights[n] <= available + kEpsilon)
            used += l.rowHeights[n++];
        const std::size_t header = std::size_t(std::max(0, _spec.headerRows));
        // A header without any of its rows is no use on its own.
        if (n == 0 || (n <= header && header < _spec.rows.size()))
            return {};
        TableSpec head = _spec, tail = _spec;
        head.columns.clear();
        for (const qreal w : l.columnWidths)
            head.columns.push_back({TableColumn::Fixed, w});
        tail.columns = head.columns;
        head.rows.assign(_spec.rows.begin(), _spec.rows.begin() + qsizetype(n));
        tail.rows.clear();
        if (_spec.repeatHeader)
            tail.rows.assign(_spec.rows.begin(), _spec.rows.begin() + qsizetype(header));
        else
            tail.headerRows = 0;
        tail.rows.insert(tail.rows.end(), _spec.rows.begin() + qsizetype(n), _spec.rows.end());
        return {std::make_shared<Table>(std::move(head)), std::make_shared<Table>(std::move(tail))};
    }

private:
    struct Layout {
        std::vector<qreal> columnWidths;
        std::vector<qreal> rowHeights;
    };

    qreal columnNatural(const Theme &t, std::size_t c) const
    {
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
        Layout l;
        l.columnWidths.assign(_columnCount, 0);
        qreal fixed = 0;
        int flexTotal = 0;
        std::vector<std::size_t> autoCols;
        std::vector<qreal> min, natural;
        for (std::size_t c = 0; c < _columnCount; ++c) {
            const TableColumn &col = _spec.columns[c];
            if (col.kind == TableColumn::Fixed) {
                l.columnWidths[c] = col.value;
                fixed += col.value;
            } else if (col.kind == TableColumn::Flex) {
                flexTotal += std::max(1, int(col.value));
            } else {
                autoCols.push_back(c);
                min.push_back(columnMin(t, c));
                natural.push_back(columnNatural(t, c));
            }
        }
        const qreal forAuto = std::max<qreal>(0, width - fixed);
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
                    l.columnWidths[c] = rest * std::max(1, int(_spec.columns[c].value)) / flexTotal;
        }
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
    return fillsWidth() ? available : std::min(naturalWidth(theme), available);
}

BlockPtr text(const QString &text, const TextStyle &style, Align align)
{
    return std::make_shared<Paragraph>(std::vector<Span>{Span{text, style}}, align);
}
BlockPtr rich(std::vector<Span> spans, Align align) { return std::make_shared<Paragraph>(std::move(spans), align); }
BlockPtr gap(qreal height) { return std::make_shared<Spacer>(0, height); }
BlockPtr hspace(qreal width) { return std::make_shared<Spacer>(width, 0); }
BlockPtr spacer(qreal width, qreal height) { return std::make_shared<Spacer>(width, height); }
BlockPtr rule(qreal thickness, const QColor &color, qreal width, bool dashed, qreal band)
{
    return std::make_shared<Rule>(thickness, color, width, dashed, band);
}
BlockPtr row(std::vector<RowItem> items, MainAlign main, CrossAlign cross)
{
    return std::make_shared<Row>(std::move(items), main, cross);
}
BlockPtr column(Blocks children, CrossAlign cross) { return std::make_shared<Column>(std::move(children), cross, true); }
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
BlockPtr aligned(BlockPtr child, Align align)
{
    BoxStyle s;
    s.align = align;
    return box(std::move(child), s);
}
BlockPtr table(TableSpec spec) { return std::make_shared<Table>(std::move(spec)); }
BlockPtr qrCode(const QString &payload, qreal size, const QColor &color)
{
    return std::make_shared<QrBlock>(payload, size, color);
}

} // namespace pdf
