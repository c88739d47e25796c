// Layout 1 (classic) and the blocks that most other layouts reuse.
#include "services/pdf/pdf_service.h"

#include <cmath>

using namespace pdf;

namespace {

// Counts an empty string as present, unlike filled(): _companyDetails prints a line for an address
// or phone that is set but empty, while _footer leaves out empty bank fields.
bool present(const std::optional<QString> &v) { return v.has_value(); }
bool filled(const std::optional<QString> &v) { return v.has_value() && !v->isEmpty(); }

const QColor kZebra(0xF5, 0xF5, 0xF5);

} // namespace

// Returns the blocks in order from top to bottom, with the spacing as blocks of their own. Each
// entry is placed separately by the page layout, so a page can end between two entries. The item
// table has to stay an entry of its own, because the flowing layout splits only what it takes
// directly from this list.
Blocks PdfService::_buildClassicTemplate(const Invoice &invoice, const QColor &brand)
{
    // Within this function the local name hides the table() builder. White header text relies on
    // the brand colour being passed to _itemTable as the header fill.
    ItemTableOptions table;
    table.alternateRowColors = true;
    table.headerTextColor = Qt::white;
    return {_header(invoice, brand),
            gap(20),
            rule(2, brand),
            gap(10),
            _billingInfo(invoice),
            gap(20),
            _itemTable(invoice, brand, table),
            gap(20),
            _summary(invoice, brand),
            gap(40),
            _footer(invoice)};
}

BlockPtr PdfService::_header(const Invoice &invoice, const QColor &brand)
{
    const BlockPtr title = column({text(invoice.documentTypeLabel().toUpper(), bold(24, brand)),
                                   text(QStringLiteral("Original for Recipient"), italic(10))});
    // The outer column stretches the row to the full width, which SpaceBetween needs to push the
    // title and the company details to opposite sides.
    return column({row({title, _companyDetails(invoice, Align::End)}, MainAlign::SpaceBetween, CrossAlign::Center),
                   gap(2.83), rule(1, Qt::black, 0, false, 1), gap(14.17)},
                  CrossAlign::Stretch);
}

// Works without company details too: the name line is then empty and the other lines are dropped,
// so the header keeps its two-part shape.
BlockPtr PdfService::_companyDetails(const Invoice &invoice, Align align)
{
    const auto &p = invoice.companyDetails;
    // Only Align::End moves the column to the right; Align::Center would still give a column set
    // to the start, although each text receives the alignment as passed.
    const CrossAlign cross = align == Align::End ? CrossAlign::End : CrossAlign::Start;
    Blocks lines{text(p ? p->companyName : QString(), bold(14), align)};
    // Trimming serves only the test, so a GSTIN of blanks gives no line, while a real one is
    // printed as stored.
    if (p && !p->gstin.trimmed().isEmpty())
        lines.push_back(text(QStringLiteral("GSTIN: ") + p->gstin, regular(9), align));
    if (p && present(p->address))
        lines.push_back(text(*p->address, regular(9), align));
    if (p && present(p->phone))
        lines.push_back(text(QStringLiteral("Ph: ") + *p->phone, regular(9), align));
    return column(std::move(lines), cross);
}

// The left column has four lines whatever is known about the customer. Without a customer, the
// name and address are empty texts and the last line reads "GSTIN: Unregistered".
BlockPtr PdfService::_billingInfo(const Invoice &invoice)
{
    const auto &c = invoice.customer;
    // A GSTIN left blank (as the spreadsheet import stores it) is no GSTIN.
    const bool hasGstin = c && c->gstin && !c->gstin->trimmed().isEmpty();
    const BlockPtr left = column({
        text(QStringLiteral("Bill To:"), bold(10)),
        text(c ? c->name : QString(), bold(12)),
        text(c && c->address ? *c->address : QString(), regular(9)),
        text(QStringLiteral("GSTIN: ") + (hasGstin ? *c->gstin : QStringLiteral("Unregistered")), regular(9)),
    });
    const BlockPtr right = column(
        {
            text(QStringLiteral("Invoice No: ") + invoice.invoiceNumber, bold(10), Align::End),
            text(QStringLiteral("Date: ") + invoice.invoiceDate.toString(QStringLiteral("dd-MM-yyyy")), regular(9),
                 Align::End),
            text(QStringLiteral("Place of Supply: ") + invoice.placeOfSupply, regular(9), Align::End),
        },
        CrossAlign::End);
    return row({left, right}, MainAlign::SpaceBetween, CrossAlign::Center);
}

// Header cells are centred, bold and 9 pt; body cells are 8 pt and pass no alignment, so the
// amounts in _itemTable are laid out like the descriptions.
BlockPtr PdfService::_tableCell(const QString &content, bool isHeader, const QColor &textColor)
{
    BoxStyle s;
    s.padding = QMarginsF(5, 5, 5, 5);
    if (isHeader) {
        s.align = Align::Center;
        return box(text(content, bold(9, textColor), Align::Center), s);
    }
    return box(text(content, regular(8, textColor)), s);
}

// Builds the header and every item row from the same two column flags, so a cell added under one
// condition must get its heading under the same condition and in the same position. A full table
// has 8 columns, a compact one 7 without Taxable, and a bill of supply 6 without Taxable and Tax.
BlockPtr PdfService::_itemTable(const Invoice &invoice, const QColor &headerFill, const ItemTableOptions &options)
{
    const bool supply = isBillOfSupply(invoice);
    // A bill of supply drops this column whether or not the table is compact; the compact option
    // never removes the Tax column.
    const bool taxableColumn = !options.compact && !supply;
    const bool taxColumn = !supply;

    QStringList headers{QStringLiteral("Sl"), QStringLiteral("Description"), QStringLiteral("HSN"),
                        QStringLiteral("Qty"), QStringLiteral("Rate")};
    if (taxableColumn)
        headers << QStringLiteral("Taxable");
    if (taxColumn)
        headers << QStringLiteral("Tax");
    headers << QStringLiteral("Total");

    TableSpec spec;
    TableRow header;
    for (const QString &h : headers)
        header.cells.push_back(_tableCell(h, true, options.headerTextColor));
    header.fill = headerFill;
    spec.rows.push_back(std::move(header));
    spec.headerRows = 1;
    spec.repeatHeader = false; // printed once, at the top of the table

    for (qsizetype i = 0; i < invoice.items.size(); ++i) {
        const InvoiceItem &line = invoice.items[i];
        TableRow r;
        r.cells = {_tableCell(QString::number(i + 1)), _tableCell(line.itemName), _tableCell(line.hsnCode),
                   // 0.4 kg is 0.4, never 0.
                   _tableCell(quantityText(line.quantity)),
                   _tableCell(currencyFormat(line.rate))};
        if (taxableColumn)
            r.cells.push_back(_tableCell(currencyFormat(line.taxableValue)));
        // One column carries all four levies: a line with CGST 9, SGST 9 and no IGST or cess shows
        // 18 here.
        if (taxColumn)
            r.cells.push_back(_tableCell(currencyFormat(line.cgst + line.sgst + line.igst + line.cess)));
        r.cells.push_back(_tableCell(currencyFormat(line.total)));
        // The index starts at 0 while Sl starts at 1, so the shaded rows are Sl 2, 4, 6 and so on.
        if (options.alternateRowColors && i % 2 == 1)
            r.fill = kZebra;
        spec.rows.push_back(std::move(r));
    }

    // Switching borders off wins over hasVerticalBorders, which matters only while borders are on.
    if (!options.hasBorders) {
        spec.lines = TableLines::None;
    } else if (options.hasVerticalBorders) {
        spec.lines = TableLines::Grid;
        spec.lineColor = QColor(0xBD, 0xBD, 0xBD);
    } else {
        spec.lines = TableLines::Horizontal;
        spec.lineColor = QColor(0xE0, 0xE0, 0xE0);
    }
    spec.lineWidth = 0.5;
    return table(std::move(spec));
}

// The amount sits in a box 80 pt wide and is set to its right edge. With the rows themselves ended
// at the right by _summary, the amounts line up under each other however long the labels are.
BlockPtr PdfService::_summaryRow(const QString &label, const QString &amount)
{
    BoxStyle amountBox;
    amountBox.width = 80;
    amountBox.align = Align::End;
    return row({text(label, regular(9)), hspace(20), box(text(amount, regular(9), Align::End), amountBox)});
}

// Collects the lines first and keeps them together at the end. A bill of supply shows neither
// Taxable nor Tax. A round-off of 0.004 gives no line, while 0.50 or -0.50 does, since the test
// uses the absolute value.
BlockPtr PdfService::_summary(const Invoice &invoice, const QColor &brand)
{
    const bool supply = isBillOfSupply(invoice);
    Blocks lines;
    if (!supply) {
        lines.push_back(_summaryRow(QStringLiteral("Taxable:"), currencyFormat(invoice.totalTaxableValue)));
        lines.push_back(_summaryRow(QStringLiteral("Tax:"), currencyFormat(invoice.totalCgst + invoice.totalSgst +
                                                                           invoice.totalIgst + invoice.totalCess)));
    }
    // A round-off that would print as 0.00 (a residue of the floating-point sums) is no round-off.
    if (std::abs(invoice.roundOff) >= 0.005)
        lines.push_back(_summaryRow(QStringLiteral("Round Off:"), currencyFormat(invoice.roundOff)));
    lines.push_back(rule(1, brand, 160));
    lines.push_back(text(QStringLiteral("Total: ") + currencyFormat(invoice.grandTotal), bold(16, brand)));
    // The note is added to the same list as the total, so both move to the next page together.
    if (supply) {
        lines.push_back(gap(4));
        lines.push_back(_billOfSupplyNote(invoice, 8, Align::End));
    }
    // The totals move to the next page whole rather than leaving the grand total behind.
    return aligned(keepTogether(std::move(lines), CrossAlign::End), Align::End);
}

// Sets up to three parts side by side: terms with bank and UPI details, the payment QR code, and
// the signature block. The code is left out when there is no UPI ID or no payment is asked for,
// and the signature block is present in either case.
BlockPtr PdfService::_footer(const Invoice &invoice)
{
    const auto &p = invoice.companyDetails;
    // The bank name decides for the whole bank section: an account number stored without a bank
    // name is not printed.
    const bool bank = p && filled(p->bankName);
    const bool upi = p && filled(p->upiId);

    Blocks terms{text(QStringLiteral("Terms & Conditions:"), bold(10)),
                 text(QStringLiteral("1. Goods once sold will not be taken back."), regular(8)),
                 text(QStringLiteral("2. Subject to local jurisdiction."), regular(8))};
    // Separates the terms from whichever section comes first. With a UPI ID but no bank, the 8 pt
    // gap below adds to it, making 23 pt.
    if (bank || upi)
        terms.push_back(gap(15));
    if (bank) {
        terms.push_back(text(QStringLiteral("Bank Details:"), bold(10)));
        terms.push_back(text(QStringLiteral("Bank Name: ") + *p->bankName, regular(9)));
        if (filled(p->accountNo))
            terms.push_back(text(QStringLiteral("Account No: ") + *p->accountNo, regular(9)));
        if (filled(p->ifscCode))
            terms.push_back(text(QStringLiteral("IFSC: ") + *p->ifscCode, regular(9)));
        if (filled(p->branchName))
            terms.push_back(text(QStringLiteral("Branch: ") + *p->branchName, regular(9)));
    }
    if (upi) {
        terms.push_back(gap(8));
        terms.push_back(text(QStringLiteral("UPI ID: ") + *p->upiId, bold(10)));
    }

    // The share of 1 gives the terms the width that the other parts leave over.
    std::vector<RowItem> parts{RowItem(column(std::move(terms)), 1)};
    // The UPI ID is already printed as text above whenever it is filled; only the code depends on
    // asksForPayment as well.
    if (upi && asksForPayment(invoice)) {
        BoxStyle around;
        around.padding = QMarginsF(0, 10, 20, 0);
        parts.emplace_back(box(column({qrCode(footerUpiUri(invoice), 60), gap(4),
                                       text(QStringLiteral("Scan to Pay"), regular(8))},
                                      CrossAlign::Center),
                               around));
    }
    // The 40 pt gap leaves room to sign above the caption.
    parts.emplace_back(column({gap(40), text(QStringLiteral("Authorized Signatory"), bold(10)),
                               text(p ? p->companyName : QString(), regular(9))},
                              CrossAlign::Center));
    // This gap adds to the 40 pt that _buildClassicTemplate puts before the footer, so on the same
    // page the parts start 60 pt below the totals.
    return column({gap(20), row(std::move(parts), MainAlign::SpaceBetween, CrossAlign::Start)}, CrossAlign::Stretch);
}
