// Layout 11, the thermal receipt on the 80 mm roll, and layout 12, the short invoice on A5.
#include "services/pdf/pdf_service.h"

using namespace pdf;

namespace {

// Item : Qty : Price : Total share the roll's width 4 : 1 : 2 : 2.
TableSpec receiptGrid()
{
    // The heading row and the item rows are two separate tables, and both start from this spec, so
    // their columns line up as long as neither changes its own copy. The weights are shares of
    // nine: on 180 points of width the item name takes 80, the quantity 20 and the two amounts 40
    // each.
    TableSpec spec;
    spec.columns = {{TableColumn::Flex, 4}, {TableColumn::Flex, 1}, {TableColumn::Flex, 2}, {TableColumn::Flex, 2}};
    return spec;
}

// Leaves the spare width between the label and the amount, so amounts of different lengths still
// end at the same edge.
BlockPtr spread(const QString &label, const QString &amount, const TextStyle &style)
{
    return row({text(label, style), text(amount, style, Align::End)}, MainAlign::SpaceBetween, CrossAlign::Start);
}

} // namespace

// Appends the blocks in print order. Whether the invoice is a bill of supply is decided once and
// acts in two places: it drops the tax lines and adds the note near the end, so a change to one
// usually concerns the other.
Blocks PdfService::_buildPhoneSlipTemplate(const Invoice &invoice)
{
    const auto &p = invoice.companyDetails;
    const bool supply = isBillOfSupply(invoice);
    // Without company details the name line is still there as an empty string, so the head column
    // always has at least one block.
    Blocks head{text(p ? p->companyName : QString(), bold(14), Align::Center)};
    if (p && p->address)
        head.push_back(text(*p->address, regular(8), Align::Center));
    if (p && p->phone)
        head.push_back(text(QStringLiteral("Ph: ") + *p->phone, regular(8), Align::Center));
    // A blank string counts as missing here. The trim serves the test alone; the number prints as
    // stored.
    if (p && !p->gstin.trimmed().isEmpty())
        head.push_back(text(QStringLiteral("GSTIN: ") + p->gstin, regular(8), Align::Center));
    auto thin = [] { return rule(0.5, Qt::black); };

    Blocks blocks{column(std::move(head), CrossAlign::Stretch),
                  gap(5),
                  thin(),
                  gap(5),
                  row({text(QStringLiteral("Inv: ") + invoice.invoiceNumber, regular(8)),
                       text(QStringLiteral("Date: ") + dateText(invoice.invoiceDate, QStringLiteral("dd/MM/yy")),
                            regular(8), Align::End)},
                      MainAlign::SpaceBetween)};
    // The gap belongs to the customer line and goes in with it, so a sale without a customer
    // leaves no extra space.
    if (invoice.customer) {
        blocks.push_back(gap(2));
        blocks.push_back(text(QStringLiteral("Customer: ") + invoice.customer->name, regular(8)));
    }
    blocks.push_back(gap(5));
    blocks.push_back(thin());
    blocks.push_back(gap(5));

    TableSpec heads = receiptGrid();
    const TextStyle headStyle = bold(8);
    heads.rows.push_back({{fitText(QStringLiteral("Item"), headStyle), fitText(QStringLiteral("Qty"), headStyle, Align::Center),
                           fitText(QStringLiteral("Price"), headStyle, Align::End),
                           fitText(QStringLiteral("Total"), headStyle, Align::End)}});
    blocks.push_back(table(std::move(heads)));
    blocks.push_back(gap(2));

    TableSpec lines = receiptGrid();
    // One point above and below and none at the sides, so the item cells keep the full column
    // widths the headings have.
    const QMarginsF space(0, 1, 0, 1);
    for (const InvoiceItem &line : invoice.items)
        lines.rows.push_back({{padded(text(line.itemName, regular(8)), space),
                               _cell(quantityText(line.quantity), regular(8), Align::Center, space),
                               _cell(plainAmount(line.rate), regular(8), Align::End, space),
                               _cell(plainAmount(line.total), regular(8), Align::End, space)}});
    // An invoice without items still prints the headings, but no empty table goes into the layout.
    if (!lines.rows.empty())
        blocks.push_back(table(std::move(lines)));

    blocks.push_back(gap(5));
    blocks.push_back(thin());
    blocks.push_back(gap(2));
    if (!supply) {
        blocks.push_back(spread(QStringLiteral("Taxable Amt:"), currencyFormat(invoice.totalTaxableValue), regular(8)));
        blocks.push_back(spread(QStringLiteral("Total Tax:"),
                                currencyFormat(invoice.totalCgst + invoice.totalSgst + invoice.totalIgst +
                                               invoice.totalCess),
                                regular(8)));
    }
    // Negative values print too: a round-off of -0.40 gets its line, exactly 0 gets none.
    if (invoice.roundOff != 0)
        blocks.push_back(spread(QStringLiteral("Round Off:"), currencyFormat(invoice.roundOff), regular(8)));
    blocks.push_back(gap(2));
    blocks.push_back(thin());
    blocks.push_back(spread(QStringLiteral("GRAND TOTAL:"), currencyFormat(invoice.grandTotal), bold(10)));
    if (supply) {
        blocks.push_back(gap(4));
        blocks.push_back(_billOfSupplyNote(invoice, 7, Align::Center));
    }
    blocks.push_back(gap(10));
    blocks.push_back(text(QStringLiteral("Thank You!"), bold(10), Align::Center));
    return blocks;
}

// Collects the totals in a list of their own first, because they go into one tinted box at the
// end, while the other parts are placed directly in the returned list.
Blocks PdfService::_buildShortInvoiceTemplate(const Invoice &invoice, const QColor &brand)
{
    const bool supply = isBillOfSupply(invoice);
    const auto &c = invoice.customer;
    const BlockPtr heading =
        column({text(_fixedTitle(invoice, QStringLiteral("INVOICE")), bold(18, brand), Align::End),
                text(QStringLiteral("#") + invoice.invoiceNumber, bold(12), Align::End),
                text(dateText(invoice.invoiceDate, QStringLiteral("dd MMM yyyy")), regular(9), Align::End)},
               CrossAlign::End);
    // The separators stay even when a part is missing, so the line keeps its shape: a customer
    // "Asha" with neither address nor GSTIN gives "Asha |  | GSTIN: N/A". The customer is tested
    // before each use, as an invoice may have none.
    const QString party = (c ? c->name : QString()) + QStringLiteral(" | ") +
                          (c && c->address ? *c->address : QString()) + QStringLiteral(" | GSTIN: ") +
                          (c && c->gstin ? *c->gstin : QStringLiteral("N/A"));

    PdfItemTableOptions table;
    table.compact = true;
    table.hasVerticalBorders = false;

    Blocks totals;
    if (!supply) {
        totals.push_back(_summaryRow(QStringLiteral("Taxable:"), currencyFormat(invoice.totalTaxableValue)));
        // The four taxes print as one sum: 90 CGST and 90 SGST with no IGST or cess show as 180.
        totals.push_back(_summaryRow(QStringLiteral("Tax:"), currencyFormat(invoice.totalCgst + invoice.totalSgst +
                                                                            invoice.totalIgst + invoice.totalCess)));
        totals.push_back(gap(4));
    }
    totals.push_back(text(QStringLiteral("Total: ") + currencyFormat(invoice.grandTotal), bold(12, brand), Align::End));
    if (supply) {
        totals.push_back(gap(3));
        totals.push_back(_billOfSupplyNote(invoice, 7, Align::End));
    }
    BoxStyle totalBox;
    totalBox.fill = _tint(brand, 0.9);
    totalBox.radius = 4;
    totalBox.padding = QMarginsF(8, 8, 8, 8);

    // The totals list is moved into its box here, so nothing can be added to it after this point.
    return {row({_companyDetails(invoice), heading}, MainAlign::SpaceBetween, CrossAlign::Start),
            gap(10),
            rule(1, brand),
            gap(5),
            row({text(QStringLiteral("Bill To: "), bold(10)), RowItem(text(party, regular(9)), 1)}),
            gap(10),
            _itemTable(invoice, _tint(brand, 0.9), table),
            gap(10),
            aligned(box(keepTogether(std::move(totals), CrossAlign::End), totalBox), Align::End)};
}
