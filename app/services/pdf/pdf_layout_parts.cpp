// Small parts that several layouts draw alike: pills, signing lines, ruled cells and item lists.
#include "services/pdf/pdf_service.h"

using namespace pdf;

// The horizontal inset goes to the left and right and the vertical one to the top and bottom, as
// QMarginsF takes left, top, right, bottom.
BlockPtr PdfService::_pill(BlockPtr content, const PdfPillStyle &style)
{
    BoxStyle s;
    s.fill = style.fill;
    s.frame = style.frame;
    s.frameWidth = style.frameWidth;
    s.radius = style.radius;
    s.padding = QMarginsF(style.horizontal, style.vertical, style.horizontal, style.vertical);
    return box(std::move(content), s);
}

// Kept together so that a page break cannot part the blank band or its rule from the caption that
// says what to write there.
BlockPtr PdfService::_signingLine(const QString &caption, const PdfSigningLine &line)
{
    return keepTogether({gap(line.band), rule(line.rule, line.ruleColor, 0, false, line.rule), gap(line.gap),
                         text(caption, regular(line.captionSize))},
                        CrossAlign::Stretch);
}

// Each caption has weight 1 and the spacers have none, so three captions 16 apart share the width
// left after two spacers, 32 pt in all.
BlockPtr PdfService::_signingRow(const QStringList &captions, qreal spacing, const PdfSigningLine &line)
{
    std::vector<RowItem> items;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        // The spacer goes before each line but the first, so none trails at the right edge.
        if (i > 0)
            items.emplace_back(hspace(spacing));
        items.emplace_back(_signingLine(captions[i], line), 1);
    }
    return row(std::move(items), MainAlign::Start, CrossAlign::Start);
}

// The alignment goes to both the box and the text inside it, so the two agree.
BlockPtr PdfService::_cell(const QString &content, const TextStyle &style, Align align, const QMarginsF &padding,
                           bool wraps)
{
    BoxStyle s;
    s.padding = padding;
    s.align = align;
    return box(wraps ? text(content, style, align) : fitText(content, style, align), s);
}

// Widths, headers and cells all come from the same column list, so each row has as many cells as
// the table has columns. The header row must be pushed first, as headerRows counts from the top.
BlockPtr PdfService::_itemList(const Invoice &invoice, const std::vector<PdfItemListColumn> &columns,
                               const PdfItemListStyle &style)
{
    TableSpec spec;
    TableRow header;
    header.fill = style.headerFill;
    for (const PdfItemListColumn &c : columns) {
        spec.columns.push_back(c.width);
        header.cells.push_back(
            _cell(c.header, bold(style.headerSize), style.centredHeader ? Align::Center : c.align, style.padding));
    }
    spec.rows.push_back(std::move(header));
    spec.headerRows = 1;
    // The column callbacks get this index counted from zero.
    for (qsizetype i = 0; i < invoice.items.size(); ++i) {
        TableRow r;
        for (const PdfItemListColumn &c : columns)
            r.cells.push_back(_cell(c.value(i, invoice.items[i]), regular(style.bodySize), c.align, style.padding, c.wraps));
        // Index 1 is the second line, so the first line under the header stays unfilled.
        if (style.oddRowFill.isValid() && i % 2 == 1)
            r.fill = style.oddRowFill;
        spec.rows.push_back(std::move(r));
    }
    if (style.fillerRow) {
        TableRow filler;
        for (std::size_t c = 0; c < columns.size(); ++c)
            filler.cells.push_back(_cell(QString(), regular(style.bodySize), Align::Start, style.padding));
        spec.rows.push_back(std::move(filler));
    }
    spec.lines = style.lines;
    spec.lineColor = style.ruleColor;
    spec.lineWidth = style.ruleWidth;
    return table(std::move(spec));
}
