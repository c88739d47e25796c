#pragma once

#include "services/pdf/pdf_canvas.h"
#include "services/pdf/pdf_theme.h"
#include "services/pdf/qr_matrix.h"

#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// A small block layout engine for PDF pages: blocks are measured at a width, then painted into a
// rectangle. Flowing pages split tables between rows and columns between children (see pdf_document.h).
namespace pdf {

enum class Align { Start, Center, End };
enum class MainAlign { Start, Center, End, SpaceBetween };
enum class CrossAlign { Start, Center, End, Stretch };

struct Paint {
    Canvas &canvas;
    const Theme &theme;
};

class Block;
using BlockPtr = std::shared_ptr<const Block>;
using Blocks = std::vector<BlockPtr>;

// The part of a block that fits into the space left on a page, and the rest. No head: nothing fits.
// A split is asked with the space left (`available`) and the height of a whole page (`page`).
struct Split {
    BlockPtr head;
    BlockPtr tail;
};

class Block {
public:
    virtual ~Block() = default;

    // The width the block takes when nothing limits it, and the least it needs to avoid breaking words.
    virtual qreal naturalWidth(const Theme &theme) const = 0;
    virtual qreal minWidth(const Theme &theme) const { return naturalWidth(theme); }
    // Blocks that fill whatever width they are given (tables, rules, spread rows, aligned boxes).
    virtual bool fillsWidth() const { return false; }
    qreal widthIn(const Theme &theme, qreal available) const;

    virtual qreal height(const Theme &theme, qreal width) const = 0;
    virtual void paint(const Paint &p, const QRectF &rect) const = 0;

    // Splits wherever it meets the end of a page (tables between rows, columns between children).
    virtual bool splittable() const { return false; }
    // Splits only when it is taller than a whole page: a kept part that fits a page moves whole.
    virtual bool breakable() const { return splittable(); }
    virtual Split split(const Theme &, qreal /*width*/, qreal /*available*/, qreal /*page*/) const { return {}; }

    // A space that takes whatever height its page leaves under the blocks after it (see fillRest()).
    virtual bool fillsRestOfPage() const { return false; }
};

struct Span {
    QString text;
    TextStyle style;
};

struct BoxStyle {
    QMarginsF padding{};
    QColor fill{};        // invalid: no fill
    QColor frame{};       // invalid: no frame
    qreal frameWidth = 0; // 0: no frame
    qreal radius = 0;
    std::optional<Radii> corners{}; // each corner of its own, in place of radius
    qreal width = 0;  // 0: as wide as the content
    qreal height = 0; // 0: as tall as the content
    // When set the box fills the width it is given and places its content this way.
    std::optional<Align> align{};
    Align verticalAlign = Align::Start;
};

struct RowItem {
    RowItem(BlockPtr b, qreal f = 0) : block(std::move(b)), flex(f) {}
    BlockPtr block;
    qreal flex = 0; // above 0: takes that share of the width the other items leave
};

struct TableColumn {
    enum Kind { Auto, Fixed, Flex };
    Kind kind = Auto;
    qreal value = 0; // points for Fixed, the share for Flex
};

struct TableRow {
    std::vector<BlockPtr> cells;
    QColor fill{}; // invalid: no fill
};

// Grid: frame and every rule between rows and columns. Horizontal: top, bottom and between rows, no
// side edges. Columns: the frame, the rules between columns and one rule under the header rows.
enum class TableLines { None, Grid, Horizontal, Columns };

struct TableSpec {
    std::vector<TableColumn> columns; // empty: every column sized by its content
    std::vector<TableRow> rows;
    int headerRows = 0;
    bool repeatHeader = false; // repeat the header rows at the top of every continuation
    TableLines lines = TableLines::None;
    QColor lineColor = QColor(0xBD, 0xBD, 0xBD);
    qreal lineWidth = 0.5;
};

// Builders.
// Text in any script and any mix of scripts, as typed: the text layer (text_layer.h) picks a face for
// every character, shapes it, makes each line as tall as its tallest face, wraps it to the width it is
// given (a line feed starts a new line) and keeps every character in the PDF's copyable text.
BlockPtr text(const QString &text, const TextStyle &style = {}, Align align = Align::Start);
// Styled spans that wrap as one text.
BlockPtr rich(std::vector<Span> spans, Align align = Align::Start);
// One line that never wraps: narrower than the text, it prints smaller (down to half its size), so a
// number in a fixed column stays whole.
BlockPtr fitText(const QString &text, const TextStyle &style = {}, Align align = Align::Start);
// A text or spans that, where a page ends inside them, are cut between their lines and go on on the
// next page (long notes, a long address). text() and rich() move whole instead.
BlockPtr flowText(const QString &text, const TextStyle &style = {}, Align align = Align::Start);
BlockPtr flowRich(std::vector<Span> spans, Align align = Align::Start);
BlockPtr gap(qreal height);
BlockPtr hspace(qreal width);
BlockPtr spacer(qreal width, qreal height);
// A horizontal line of the given thickness in the middle of a band (16 pt by default); width 0 fills.
BlockPtr rule(qreal thickness, const QColor &color, qreal width = 0, bool dashed = false, qreal band = 16);
BlockPtr row(std::vector<RowItem> items, MainAlign main = MainAlign::Start, CrossAlign cross = CrossAlign::Start);
// Where a page ends it splits between its children, and cuts the child there when that child can be
// cut (a table, a flowing text, column or row); any other child moves whole to the next page.
BlockPtr column(Blocks children, CrossAlign cross = CrossAlign::Start);
// A row cut where a page ends: its items that fit stay whole, the others are cut, and the rest of them
// goes on at the same places on the next page.
BlockPtr flowRow(std::vector<RowItem> items, MainAlign main = MainAlign::Start, CrossAlign cross = CrossAlign::Start);
// A column that never splits: it moves to the next page whole when it does not fit.
BlockPtr keepTogether(Blocks children, CrossAlign cross = CrossAlign::Start);
BlockPtr box(BlockPtr child, const BoxStyle &style);
BlockPtr padded(BlockPtr child, const QMarginsF &padding);
BlockPtr aligned(BlockPtr child, Align align);
// Exactly `width` wide, whatever its content wants.
BlockPtr sized(BlockPtr child, qreal width);
BlockPtr table(TableSpec spec);
// The children side by side, each at its own width, `spacing` apart; one that does not fit on the line
// starts the next, `runSpacing` below. Splits between its lines.
BlockPtr wrap(Blocks children, qreal spacing, qreal runSpacing);
// Among the blocks of a page flow: the blocks after it end at the bottom margin of their page (a footer
// pinned to the foot of the last page). When they do not fit under what is above, they move to the
// next page and stand at its foot. In a single page it takes the room left; on a roll it takes none.
BlockPtr fillRest();
BlockPtr qrCode(const QString &payload, qreal size, const QColor &color = Qt::black);

} // namespace pdf
