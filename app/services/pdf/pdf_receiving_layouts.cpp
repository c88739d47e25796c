// Layouts 14, 15 and 16: invoices with a receiving copy that the buyer fills in and signs.
#include "services/pdf/pdf_service.h"

using namespace pdf;

namespace {

const QColor kFrameGrey(189, 189, 189);
const QColor kLineGrey(117, 117, 117);

// Tests only that a value is set: an empty string passes and still adds its line, unlike in
// hasGstin.
bool present(const std::optional<QString> &v) { return v.has_value(); }
// Trims only for the test, so a number made of spaces counts as missing; callers print the stored
// text untrimmed.
bool hasGstin(const std::optional<QString> &v) { return v && !v->trimmed().isEmpty(); }

// One inset serves all four sides. A caller that needs different ones, such as the title box of
// the receiving copy, replaces the padding afterwards.
BoxStyle roundBox(qreal inset, const QColor &fill, const QColor &frame, qreal frameWidth)
{
    BoxStyle s;
    s.radius = 4;
    s.padding = QMarginsF(inset, inset, inset, inset);
    s.fill = fill;
    s.frame = frame;
    s.frameWidth = frameWidth;
    return s;
}

// The shared item table as the classic layout calls it.
BlockPtr classicItemTable(const Invoice &invoice, const QColor &brand)
{
    PdfItemTableOptions o;
    o.alternateRowColors = true;
    o.headerTextColor = Qt::white;
    return PdfService::_itemTable(invoice, brand, o);
}

// Item name, quantity and price, with the amount when asked; rules 0.35 pt grey.
BlockPtr receivingList(const Invoice &invoice, std::vector<TableColumn> widths, const QStringList &headers,
                       bool amount, const PdfItemListStyle &look)
{
    // The widths and headers are matched by position and need at least three entries, or four with
    // the amount. Only the item name wraps; quantity and price stay on one line, so their fixed
    // widths need not suit the longest number.
    std::vector<PdfItemListColumn> columns{
        {headers.at(0), widths.at(0), Align::Start, [](qsizetype, const InvoiceItem &l) { return l.itemName; }, true},
        {headers.at(1), widths.at(1), Align::Center,
         [](qsizetype, const InvoiceItem &l) { return PdfService::quantityText(l.quantity); }},
        {headers.at(2), widths.at(2), Align::End,
         [](qsizetype, const InvoiceItem &l) { return PdfService::currencyFormat(l.rate); }},
    };
    // The fourth width and header are read only here, so a caller that passes false for the amount
    // may give three of each.
    if (amount)
        columns.push_back({headers.at(3), widths.at(3), Align::End,
                           [](qsizetype, const InvoiceItem &l) { return PdfService::currencyFormat(l.total); }});
    // Works on a copy of the look, in which the rule colour and width are overwritten; whatever a
    // caller sets for these two has no effect.
    PdfItemListStyle style = look;
    style.ruleColor = kFrameGrey;
    style.ruleWidth = 0.35;
    return PdfService::_itemList(invoice, columns, style);
}

} // namespace

// Returns a flat list of blocks, so the page flow can break between the parties, the items, the
// summary and the acknowledgement. The company profile and the customer are both optional, and
// each is tested before its fields are read.
Blocks PdfService::_buildReceivingCopyTemplate(const Invoice &invoice, const QColor &brand)
{
    const QColor tint = _tint(brand, 0.92);
    const auto &p = invoice.companyDetails;
    const auto &c = invoice.customer;
    BoxStyle titleStyle = roundBox(0, tint, brand, 0.8);
    // Replaces the zero inset passed above with 14 pt at the sides and 10 pt above and below.
    titleStyle.padding = QMarginsF(14, 10, 14, 10);
    const BlockPtr title =
        box(column({text(QStringLiteral("RECEIVING COPY"), bold(20, brand), Align::End), gap(4),
                    text(QStringLiteral("#") + invoice.invoiceNumber, bold(10), Align::End),
                    text(dateText(invoice.invoiceDate, QStringLiteral("dd MMM yyyy")), regular(9), Align::End)},
                   CrossAlign::End),
            titleStyle);

    // Without a profile the heading still prints, over an empty name, so the two party columns
    // keep the same structure; the GSTIN and address lines are then left out.
    Blocks from{text(QStringLiteral("Received From"), bold(9, brand)), gap(4), text(p ? p->companyName : QString(), bold(12))};
    if (p && !p->gstin.trimmed().isEmpty())
        from.push_back(text(QStringLiteral("GSTIN: ") + p->gstin, regular(9)));
    if (p && present(p->address))
        from.push_back(text(*p->address, regular(9)));
    // The customer's GSTIN is optional, while the company's is a plain string, hence the separate
    // helper for the test here.
    Blocks to{text(QStringLiteral("Receiver"), bold(9, brand)), gap(4), text(c ? c->name : QString(), bold(12))};
    if (c && hasGstin(c->gstin))
        to.push_back(text(QStringLiteral("GSTIN: ") + *c->gstin, regular(9)));
    if (c && present(c->address))
        to.push_back(text(*c->address, regular(9)));

    // Each line leaves 22 pt of blank height for handwriting above a 1 pt rule. The same settings
    // serve both signing rows below, so their lines match.
    const PdfSigningLine line{.band = 22, .rule = 1, .ruleColor = kLineGrey, .gap = 3, .captionSize = 8};
    // The statement and both signing rows move to the next page as one, so nobody signs on a sheet
    // that lacks the text being signed. Stretch gives the signing rows the full width of the box,
    // which their weighted lines then share.
    const BlockPtr acknowledgement = box(
        keepTogether({text(QStringLiteral("Receiver Acknowledgement"), bold(11, brand)), gap(5),
                      text(QStringLiteral("Received the above goods/services in good condition against invoice ") +
                               invoice.invoiceNumber + QLatin1Char('.'),
                           regular(9)),
                      gap(14),
                      _signingRow({QStringLiteral("Receiver Name"), QStringLiteral("Mobile No."), QStringLiteral("Date")},
                                  16, line),
                      gap(12), _signingRow({QStringLiteral("Signature"), QStringLiteral("Company Stamp")}, 16, line)},
                     CrossAlign::Stretch),
        roundBox(12, tint, brand, 0.6));

    // In the top row only the company details carry a weight, so they take the width that the
    // title box leaves. In the parties row both columns have weight 1 and are equally wide on
    // either side of the 20 pt spacer.
    return {row({RowItem(_companyDetails(invoice), 1), RowItem(title)}),
            gap(16),
            box(row({RowItem(column(std::move(from)), 1), RowItem(hspace(20)), RowItem(column(std::move(to)), 1)}),
                roundBox(12, {}, kFrameGrey, 0.6)),
            gap(16),
            classicItemTable(invoice, brand),
            gap(14),
            _summary(invoice, brand),
            gap(18),
            acknowledgement,
            gap(18),
            _footer(invoice)};
}

// An ordinary invoice in the classic manner, built from the shared blocks, with the receiving part
// added as its last block. The goods are therefore listed twice: in full by the classic table,
// then in short form for the receiver.
Blocks PdfService::_buildFullInvoiceReceivingTemplate(const Invoice &invoice, const QColor &brand)
{
    return {_header(invoice, brand),
            gap(16),
            rule(2, brand),
            gap(8),
            _billingInfo(invoice),
            gap(16),
            classicItemTable(invoice, brand),
            gap(14),
            _summary(invoice, brand),
            gap(18),
            _receivingBottomBlock(invoice, brand)};
}

// Repeats the items with name, quantity and price but no line amounts, then prints the invoice's
// stored grand total rather than adding up the lines. The content is a plain column, not a
// kept-together group as in the receiving copy's acknowledgement, because the item list can grow
// to any length.
BlockPtr PdfService::_receivingBottomBlock(const Invoice &invoice, const QColor &brand)
{
    // Type and insets are a little larger than the list's defaults of 7.5 and 7 pt; the other
    // settings, such as the full grid, stay as they are.
    PdfItemListStyle look;
    look.headerSize = 8;
    look.bodySize = 7.5;
    look.padding = QMarginsF(5, 3, 5, 3);
    const PdfSigningLine line{.band = 20, .rule = 0.6, .ruleColor = kLineGrey, .gap = 3, .captionSize = 8};
    return box(
        column({text(QStringLiteral("Receiving"), bold(11, brand)), gap(4),
                text(QStringLiteral("Received goods/services against invoice ") + invoice.invoiceNumber +
                         QLatin1Char('.'),
                     regular(9)),
                gap(8),
                receivingList(invoice, {{TableColumn::Flex, 4}, {TableColumn::Fixed, 45}, {TableColumn::Fixed, 80}},
                              {QStringLiteral("Item Name"), QStringLiteral("Qty"), QStringLiteral("Price")}, false, look),
                gap(6),
                aligned(text(QStringLiteral("Total Amount: ") + currencyFormat(invoice.grandTotal), bold(10, brand)),
                        Align::End),
                gap(12),
                _signingRow({QStringLiteral("Receiver Signature"), QStringLiteral("Receiver Name / Mobile"),
                             QStringLiteral("Date")},
                            18, line)},
               CrossAlign::Stretch),
        roundBox(10, _tint(brand, 0.92), brand, 0.6));
}

// Draws the same section twice, once as the invoice and once as the receiver's copy, with a
// cutting line between them. Both halves read the same invoice, so their items and totals cannot
// differ; the flag passed to the section only switches labels, the tax note, the signing row and
// the size of the total.
Blocks PdfService::_buildHalfPageInvoiceReceivingTemplate(const Invoice &invoice, const QColor &brand)
{
    const QColor tint = _tint(brand, 0.92);
    const auto &p = invoice.companyDetails;
    const auto &c = invoice.customer;
    // Label and value are runs of one rich text, so they stay on a common baseline and are aligned
    // as a unit.
    auto detailLine = [](const QString &label, const QString &value, Align align = Align::Start) {
        return rich({{label + QStringLiteral(": "), bold(7)}, {value, regular(7)}}, align);
    };
    PdfItemListStyle look;
    look.headerFill = tint;
    look.padding = QMarginsF(4, 3, 4, 3);
    const PdfSigningLine line{.band = 18, .rule = 0.6, .ruleColor = kLineGrey, .gap = 2, .captionSize = 7};

    // Each half is kept whole: a receiving copy that does not fit below the invoice starts a new sheet.
    auto halfSection = [&](const QString &title, bool receiving) {
        Blocks company{text(p ? p->companyName : QString(), bold(10))};
        if (p && !p->gstin.trimmed().isEmpty())
            company.push_back(text(QStringLiteral("GSTIN: ") + p->gstin, regular(7)));
        if (p && present(p->phone))
            company.push_back(text(QStringLiteral("Ph: ") + *p->phone, regular(7)));
        // The pill has no weight and so keeps its own width, while the company column takes the
        // rest of the row.
        Blocks parts{
            row({RowItem(column(std::move(company)), 1),
                 RowItem(_pill(text(title, bold(10, Qt::white)),
                               {.fill = brand, .radius = 3, .horizontal = 10, .vertical = 5}))}),
            gap(6),
            row({RowItem(detailLine(receiving ? QStringLiteral("Receiver") : QStringLiteral("Bill To"),
                                    c ? c->name : QString()),
                         1),
                 RowItem(hspace(8)),
                 RowItem(column({detailLine(QStringLiteral("Invoice No"), invoice.invoiceNumber, Align::End),
                                 detailLine(QStringLiteral("Date"),
                                            dateText(invoice.invoiceDate, QStringLiteral("dd-MM-yyyy")), Align::End)},
                                CrossAlign::End))})};
        // An address that is set but empty is skipped as well, as it would leave a bare label; the
        // small gap before it goes with it.
        if (c && c->address && !c->address->isEmpty()) {
            parts.push_back(gap(2));
            parts.push_back(detailLine(QStringLiteral("Address"), *c->address));
        }
        parts.push_back(gap(6));
        // On A4 with 24 pt margins and an 8 pt inset, about 531 pt are left inside the box. The
        // three fixed columns take 32 + 58 + 64 = 154, which leaves the item name at most about
        // 377.
        parts.push_back(receivingList(invoice,
                                      {{TableColumn::Flex, 4}, {TableColumn::Fixed, 32}, {TableColumn::Fixed, 58},
                                       {TableColumn::Fixed, 64}},
                                      {QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Price"),
                                       QStringLiteral("Amount")},
                                      true, look));
        parts.push_back(gap(6));
        parts.push_back(aligned(_pill(text(QStringLiteral("Total Amount: ") + currencyFormat(invoice.grandTotal),
                                           bold(receiving ? 8.5 : 9, brand)),
                                      {.fill = tint, .frame = brand, .frameWidth = 0.5, .radius = 3, .horizontal = 10,
                                       .vertical = 6}),
                                Align::End));
        // The note belongs to the invoice half only. The test looks at the registration and not at
        // the document type, so an estimate from an unregistered seller carries the note too.
        if (!receiving && isBillOfSupply(invoice)) {
            parts.push_back(gap(3));
            parts.push_back(_billOfSupplyNote(invoice, 7));
        }
        // Only the receiver's half is signed, so the invoice half comes out shorter by this row
        // and its gap.
        if (receiving) {
            parts.push_back(gap(12));
            parts.push_back(_signingRow({QStringLiteral("Receiver Signature"), QStringLiteral("Date")}, 18, line));
        }
        return box(keepTogether(std::move(parts), CrossAlign::Stretch), roundBox(8, {}, kFrameGrey, 0.6));
    };

    // The two rules have equal weight, which keeps the words in the middle of the sheet, and
    // centring across the row sets the rules at half the height of the text.
    const BlockPtr cut = padded(row({RowItem(rule(0.6, kFrameGrey), 1), RowItem(hspace(8)),
                                     RowItem(text(QStringLiteral("CUT HERE"), regular(7, kLineGrey))), RowItem(hspace(8)),
                                     RowItem(rule(0.6, kFrameGrey), 1)},
                                    MainAlign::Start, CrossAlign::Center),
                                QMarginsF(0, 6, 0, 6));
    // The three parts are wrapped in one stretched column because a flowing page gives each
    // top-level block only its own width; this way both boxes and the cutting line span the sheet.
    // Only the first title follows the document type.
    return {column({halfSection(_fixedTitle(invoice, QStringLiteral("SHORT INVOICE")), false), cut,
                    halfSection(QStringLiteral("RECEIVING COPY"), true)},
                   CrossAlign::Stretch)};
}
