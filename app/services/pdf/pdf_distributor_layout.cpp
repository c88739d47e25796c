// Layouts 13 and 17: the ruled distributor invoice in black hairlines and greys; 17 adds the UPI QR panel
// and a receiving block.
#include "services/pdf/pdf_service.h"

#include <QMap>

#include <cmath>

using namespace pdf;

namespace {

// kMid fills the column headings of the item grid and the class table. kLight fills the
// information strip, the class table's TOTAL row and the heading of the receiving list. kPale
// fills the odd rows of the item grid.
const QColor kLight(238, 238, 238);
const QColor kMid(224, 224, 224);
const QColor kPale(245, 245, 245);
const QMarginsF kCellInset(3, 2, 3, 2);

// The layout's own cell: 8 pt, 3 pt inset left and right, 2 pt top and bottom.
BlockPtr cell(const QString &t, Align align = Align::Start, bool isBold = false, qreal size = 8,
              const QMarginsF &inset = kCellInset, bool wraps = false)
{
    // Wrapping is off unless asked for; among the cells made through this helper only the invoice
    // number asks for it.
    return PdfService::_cell(t, isBold ? bold(size) : regular(size), align, inset, wraps);
}

// A grid: outer frame and inner rules, all 0.5 pt black.
TableSpec grid(std::vector<TableColumn> columns)
{
    // Sets the columns and rules only. The caller adds the rows, and each row needs as many cells
    // as there are columns.
    TableSpec spec;
    spec.columns = std::move(columns);
    spec.lines = TableLines::Grid;
    spec.lineColor = Qt::black;
    spec.lineWidth = 0.5;
    return spec;
}

// Flex columns divide the width by their shares, fixed ones take points. In the 170 pt totals box,
// shares of 1.4 and 1 come to about 99 and 71 pt.
TableColumn flex(qreal share) { return {TableColumn::Flex, share}; }
TableColumn fixedWidth(qreal points) { return {TableColumn::Fixed, points}; }

bool filled(const std::optional<QString> &v) { return v && !v->isEmpty(); }

// The zero defaults matter: classTable adds to an entry the moment the map creates it.
struct ClassSums {
    double taxable = 0, cgst = 0, sgst = 0, igst = 0, cess = 0;
};

// A writing line: a 16 pt band ruled at its bottom, the caption at 7 pt under it.
BlockPtr writingLine(const QString &caption)
{
    return PdfService::_signingLine(caption, {.band = 16, .rule = 0.5, .ruleColor = Qt::black, .gap = 2, .captionSize = 7});
}

// Company lines without a value are dropped, whereas the customer's lines keep their captions and
// stay blank, so the right-hand cell has five lines even when the invoice has no customer.
BlockPtr partyHeader(const Invoice &invoice, bool qrPanel)
{
    const auto &p = invoice.companyDetails;
    const auto &c = invoice.customer;
    Blocks company{text(p ? p->companyName.toUpper() : QString(), bold(13))};
    if (p && p->address)
        company.push_back(text(*p->address, regular(8)));
    if (p && p->phone)
        company.push_back(text(QStringLiteral("Phone : ") + *p->phone, regular(8)));
    if (p && !p->gstin.trimmed().isEmpty())
        company.push_back(text(QStringLiteral("GSTIN : ") + p->gstin, regular(8)));
    auto value = [](const std::optional<QString> &v) { return v.value_or(QString()); };
    const Blocks party{
        text(QStringLiteral("M/s ") + (c ? c->name : QString()), bold(9)),
        text(c ? value(c->address) : QString(), regular(8)),
        text(QStringLiteral("State : ") + (c ? c->stateCode : QString()) + QLatin1Char(' ') + invoice.placeOfSupply,
             regular(8)),
        text(QStringLiteral("Ph.No.: ") + (c ? value(c->phone) : QString()), regular(8)),
        text(QStringLiteral("GST : ") + (c ? value(c->gstin) : QString()), regular(8)),
    };
    const QMarginsF six(6, 6, 6, 6);
    TableSpec spec = grid({flex(1), flex(1)});
    TableRow r{{padded(column(std::move(company)), six), padded(column(party), six)}};
    // The third column and its cell must be added under the same condition, or the row and the
    // grid would disagree. Of the 86 pt, the 5 pt insets leave 76 for a code 58 pt wide.
    if (qrPanel) {
        spec.columns.push_back(fixedWidth(86));
        r.cells.push_back(padded(PdfService::_distributorUpiQrPanel(invoice), QMarginsF(5, 5, 5, 5)));
    }
    spec.rows.push_back(std::move(r));
    return table(std::move(spec));
}

BlockPtr informationStrip(const Invoice &invoice)
{
    // Shares of 2, 1 and 1 give half the width to the invoice number, the one cell here that may
    // wrap.
    TableSpec spec = grid({flex(2), flex(1), flex(1)});
    const QMarginsF four(4, 4, 4, 4);
    spec.rows.push_back(
        {{cell(QStringLiteral("Invoice No. : ") + invoice.invoiceNumber, Align::Start, true, 9, four, true),
          cell(QStringLiteral("Date : ") + PdfService::dateText(invoice.invoiceDate, QStringLiteral("dd/MM/yyyy")),
               Align::Start, true, 9, four),
          cell(QStringLiteral("Sales Man :"), Align::Start, true, 9, four)},
         kLight});
    return table(std::move(spec));
}

// Describes each column by heading, width, alignment and a function that turns an item into text,
// then leaves the drawing to _itemList. PRODUCT is the only flexible column and takes what the
// fixed ones leave: they use 288 pt on a taxed invoice and 200 pt on a bill of supply, so product
// names gain 88 pt there.
BlockPtr itemGrid(const Invoice &invoice, bool intra, bool supply)
{
    using F = PdfService;
    auto one = [](double v) { return F::fixed(v, 1); };
    std::vector<PdfItemListColumn> columns{
        {QStringLiteral("SN"), fixedWidth(18), Align::Center,
         [](qsizetype i, const InvoiceItem &) { return QString::number(i + 1) + QLatin1Char('.'); }},
        {QStringLiteral("QTY."), fixedWidth(28), Align::Center,
         [](qsizetype, const InvoiceItem &l) { return F::quantityText(l.quantity); }},
        {QStringLiteral("PRODUCT"), flex(1), Align::Start, [](qsizetype, const InvoiceItem &l) { return l.itemName; },
         true},
        {QStringLiteral("HSN"), fixedWidth(48), Align::Center, [](qsizetype, const InvoiceItem &l) { return l.hsnCode; }},
        {QStringLiteral("RATE"), fixedWidth(36), Align::End, [one](qsizetype, const InvoiceItem &l) { return one(l.rate); }},
        {QStringLiteral("DIS"), fixedWidth(28), Align::End, [](qsizetype, const InvoiceItem &) { return QStringLiteral("0.00"); }},
    };
    if (!supply) {
        columns.push_back({QStringLiteral("CESS"), fixedWidth(28), Align::End, [one](qsizetype, const InvoiceItem &l) {
                               return l.cess > 0 ? one(l.cess) : QStringLiteral("0.00");
                           }});
        // Two tax columns are kept in both cases so the widths don't change. Within the state they
        // hold SGST and CGST; otherwise the first holds IGST and the second a dash under a dash
        // heading.
        columns.push_back({intra ? QStringLiteral("SGST") : QStringLiteral("IGST"), fixedWidth(30), Align::End,
                           [one, intra](qsizetype, const InvoiceItem &l) { return one(intra ? l.sgst : l.igst); }});
        columns.push_back({intra ? QStringLiteral("CGST") : QStringLiteral("-"), fixedWidth(30), Align::End,
                           [one, intra](qsizetype, const InvoiceItem &l) {
                               return intra ? one(l.cgst) : QStringLiteral("-");
                           }});
    }
    columns.push_back({QStringLiteral("AMOUNT"), fixedWidth(42), Align::End,
                       [one](qsizetype, const InvoiceItem &l) { return one(l.total); }});
    PdfItemListStyle style;
    style.lines = TableLines::Columns;
    style.ruleWidth = 0.5;
    style.ruleColor = Qt::black;
    style.headerFill = kMid;
    style.headerSize = 8;
    style.bodySize = 8;
    style.padding = kCellInset;
    style.centredHeader = true;
    style.oddRowFill = kPale;
    style.fillerRow = true;
    return F::_itemList(invoice, columns, style);
}

// Every rate the invoice has, beside the four usual ones, gets its own row, so the rows add up to TOTAL.
BlockPtr classTable(const Invoice &invoice, bool intra)
{
    // The map is sorted by rate, so the rows come out in ascending order whatever the order of the
    // items.
    QMap<double, ClassSums> sums;
    // Entering the usual rates first makes their rows appear with zeros even when no item uses
    // them. An invoice with items at 3 and 18 prints rows for 3, 5, 12, 18 and 28.
    for (const double rate : {5.0, 12.0, 18.0, 28.0})
        sums.insert(rate, {});
    for (const InvoiceItem &l : invoice.items) {
        // Looking up a rate that is not in the map yet inserts it with zero sums, which is how an
        // unusual rate gets its row. The reference is used up before the next lookup.
        ClassSums &s = sums[l.taxRate];
        s.taxable += l.taxableValue;
        s.cgst += l.cgst;
        s.sgst += l.sgst;
        s.igst += l.igst;
        s.cess += l.cess;
    }
    auto two = [](double v) { return PdfService::fixed(v, 2); };
    TableSpec spec = grid({flex(1.2), flex(1.5), flex(1), flex(1), flex(1.2)});
    spec.rows.push_back({{cell(QStringLiteral("CLASS"), Align::Center, true), cell(QStringLiteral("TAXABLE"), Align::Center, true),
                          cell(intra ? QStringLiteral("SGST") : QStringLiteral("IGST"), Align::Center, true),
                          cell(intra ? QStringLiteral("CGST") : QStringLiteral("-"), Align::Center, true),
                          cell(QStringLiteral("TOTAL GST"), Align::Center, true)},
                         kMid});
    spec.headerRows = 1;
    // The amount columns follow the item grid: SGST and CGST within the state, otherwise IGST and
    // a dash. TOTAL GST adds only these taxes; cess is left to the CESS AMT row of totalsBox.
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const ClassSums &s = it.value();
        spec.rows.push_back({{cell(QStringLiteral("GST ") + two(it.key()), Align::Center), cell(two(s.taxable), Align::End),
                              cell(two(intra ? s.sgst : s.igst), Align::End),
                              cell(intra ? two(s.cgst) : QStringLiteral("-"), Align::End),
                              cell(two(intra ? s.sgst + s.cgst : s.igst), Align::End)}});
    }
    // These figures are the invoice's stored totals, not sums of the rows above, so the table adds
    // up only while the invoice totals agree with its items.
    spec.rows.push_back(
        {{cell(QStringLiteral("TOTAL"), Align::Start, true), cell(two(invoice.totalTaxableValue), Align::End, true),
          cell(two(intra ? invoice.totalSgst : invoice.totalIgst), Align::End, true),
          cell(intra ? two(invoice.totalCgst) : QStringLiteral("-"), Align::End, true),
          cell(two(intra ? invoice.totalCgst + invoice.totalSgst : invoice.totalIgst), Align::End, true)},
         kLight});
    return table(std::move(spec));
}

// SUB TOTAL already contains the taxes, and the tax rows under it break that figure down rather
// than add to it. With a taxable value of 100 and SGST and CGST of 9 each, it shows 118, then 9
// and 9. GRAND TOTAL is taken from the invoice, not worked out from these rows.
BlockPtr totalsBox(const Invoice &invoice, bool intra, bool supply)
{
    TableSpec spec = grid({flex(1.4), flex(1)});
    spec.rows.push_back(PdfService::_dravikSummaryRow(QStringLiteral("SUB TOTAL"),
                                                      invoice.totalTaxableValue + invoice.totalCgst +
                                                          invoice.totalSgst + invoice.totalIgst + invoice.totalCess));
    // A bill of supply skips the tax and cess rows, going straight from SUB TOTAL to the note and
    // grand total rows.
    if (!supply) {
        if (intra) {
            spec.rows.push_back(PdfService::_dravikSummaryRow(QStringLiteral("SGST PAYBLE"), invoice.totalSgst));
            spec.rows.push_back(PdfService::_dravikSummaryRow(QStringLiteral("CGST PAYBLE"), invoice.totalCgst));
        } else {
            spec.rows.push_back(PdfService::_dravikSummaryRow(QStringLiteral("IGST PAYBLE"), invoice.totalIgst));
        }
        spec.rows.push_back(PdfService::_dravikSummaryRow(QStringLiteral("CESS AMT"), invoice.totalCess));
    }
    spec.rows.push_back(PdfService::_dravikSummaryRow(QStringLiteral("CR/DR NOTE"), 0));
    spec.rows.push_back(PdfService::_dravikSummaryRow(QStringLiteral("GRAND TOTAL"), invoice.grandTotal, true));
    return table(std::move(spec));
}

// Each bank line depends on its own field alone, so an account number is printed even without a
// bank name. The heading stays when all three are empty.
BlockPtr bankingTable(const Invoice &invoice)
{
    const auto &p = invoice.companyDetails;
    Blocks bank{text(QStringLiteral("BANKING DETAILS"), bold(8)), gap(3)};
    if (p && filled(p->bankName))
        bank.push_back(text(QStringLiteral("NAME - ") + *p->bankName, regular(8)));
    if (p && filled(p->accountNo))
        bank.push_back(text(QStringLiteral("A/C NO. - ") + *p->accountNo, regular(8)));
    if (p && filled(p->ifscCode))
        bank.push_back(text(QStringLiteral("IFSC - ") + *p->ifscCode, regular(8)));
    const QMarginsF five(5, 5, 5, 5);
    TableSpec spec = grid({flex(1.2), flex(1), flex(1)});
    // The 30 pt gaps leave blank space under RECEIVER and above the signatory caption for signing
    // by hand.
    spec.rows.push_back(
        {{padded(column(std::move(bank)), five),
          padded(column({text(QStringLiteral("RECEIVER"), bold(8), Align::Center), gap(30)}, CrossAlign::Stretch), five),
          padded(column({text(QStringLiteral("For ") + (p ? p->companyName.toUpper() : QString()), bold(8), Align::Center),
                         gap(30), text(QStringLiteral("Authorized Signatory"), bold(8), Align::Center)},
                        CrossAlign::Stretch),
                 five)}});
    return table(std::move(spec));
}

} // namespace

// Works out the tax split and the bill of supply flag once and hands them to the item grid, class
// table and totals, so that all of them show the same tax columns and rows.
Blocks PdfService::_buildDravikStyleTemplate(const Invoice &invoice, const QColor &brand, bool includeReceivingAndUpiQr)
{
    const bool intra = _distributorIntraState(invoice);
    const bool supply = isBillOfSupply(invoice);
    // A credit note asks for no payment: no QR panel.
    const bool qrPanel = includeReceivingAndUpiQr && asksForPayment(invoice);

    // A bill of supply has no tax classes to list, so its note takes the place of the class table
    // beside the totals.
    const BlockPtr left =
        supply ? padded(_billOfSupplyNote(invoice, 8, Align::Start), QMarginsF(4, 4, 4, 4)) : classTable(invoice, intra);
    // The item grid is an entry of its own, which lets a flowing layout split it between rows. In
    // the row under it, the totals take 170 pt, the spacer 4 pt and the left block the rest.
    Blocks blocks{partyHeader(invoice, qrPanel),
                  informationStrip(invoice),
                  itemGrid(invoice, intra, supply),
                  gap(2),
                  gap(2),
                  row({RowItem(left, 1), RowItem(hspace(4)), RowItem(sized(totalsBox(invoice, intra, supply), 170))}),
                  gap(4),
                  bankingTable(invoice)};
    // Depends on the layout flag alone: a credit note loses the QR panel in the header but keeps
    // the receiving block.
    if (includeReceivingAndUpiQr) {
        blocks.push_back(gap(6));
        blocks.push_back(_distributorReceivingDetailsBlock(invoice, brand));
    }
    return blocks;
}

// Returns two cells to match the two columns of totalsBox; a grid with another number of columns
// can't take this row.
TableRow PdfService::_dravikSummaryRow(const QString &label, double amount, bool isBold)
{
    const QMarginsF inset(4, 2, 4, 2);
    return {{cell(label, Align::Start, isBold, 8, inset), cell(fixed(amount, 2), Align::End, isBold, 8, inset)}};
}

// Called only when the header has its QR column. It fills that cell even without a UPI ID, showing
// a message instead of a code.
BlockPtr PdfService::_distributorUpiQrPanel(const Invoice &invoice)
{
    // A missing company, a missing ID and an ID of blanks all end as an empty string, so one test
    // covers them. The trimmed ID is also what goes into the payment URI and the caption.
    const QString upi = invoice.companyDetails ? invoice.companyDetails->upiId.value_or(QString()).trimmed() : QString();
    BlockPtr code;
    if (upi.isEmpty()) {
        BoxStyle empty;
        // The same 58 pt as the code, so the header row needs the same space for this part with or
        // without an ID.
        empty.height = 58;
        empty.align = Align::Center;
        empty.verticalAlign = Align::Center;
        code = box(text(QStringLiteral("UPI ID not configured"), regular(6.5), Align::Center), empty);
    } else {
        code = aligned(qrCode(_upiPaymentUri(invoice, upi), 58), Align::Center);
    }
    return column({text(QStringLiteral("SCAN TO PAY"), bold(7.5), Align::Center), gap(4), code, gap(3),
                   text(upi.isEmpty() ? QStringLiteral("Set UPI ID") : upi, regular(6.2), Align::Center)},
                  CrossAlign::Stretch);
}

// Repeats the items in a short list for the receiver, with lines to fill in by hand, beside a
// narrower cell for amount and signature.
BlockPtr PdfService::_distributorReceivingDetailsBlock(const Invoice &invoice, const QColor &brand)
{
    // No tax columns here, so the list is the same for taxed invoices and bills of supply. The
    // fixed columns take 163 pt and ITEM DETAILS, the only flexible one, gets the rest, whatever
    // its share. Rates and amounts are asked for with two decimals, against one in the item grid.
    const std::vector<PdfItemListColumn> columns{
        {QStringLiteral("SN"), fixedWidth(18), Align::Center,
         [](qsizetype i, const InvoiceItem &) { return QString::number(i + 1); }},
        {QStringLiteral("ITEM DETAILS"), flex(3), Align::Start, [](qsizetype, const InvoiceItem &l) { return l.itemName; },
         true},
        {QStringLiteral("QTY"), fixedWidth(35), Align::Center,
         [](qsizetype, const InvoiceItem &l) { return quantityText(l.quantity); }},
        {QStringLiteral("RATE"), fixedWidth(50), Align::End, [](qsizetype, const InvoiceItem &l) { return fixed(l.rate, 2); }},
        {QStringLiteral("AMOUNT"), fixedWidth(60), Align::End,
         [](qsizetype, const InvoiceItem &l) { return fixed(l.total, 2); }},
    };
    // Only the rule colour and header fill are set; sizes, padding and the rest stay at the
    // defaults of PdfItemListStyle, unlike in itemGrid.
    PdfItemListStyle list;
    list.ruleColor = Qt::black;
    list.headerFill = kLight;
    // Stretching gives the list and the writing lines the full cell width; the two lines share
    // equally what the 12 pt spacer leaves.
    const BlockPtr leftCell = column(
        {text(QStringLiteral("RECEIVING ACKNOWLEDGEMENT"), bold(8)), gap(4),
         text(QStringLiteral("Received goods/services against invoice ") + invoice.invoiceNumber +
                  QStringLiteral(" in good condition."),
              regular(8)),
         gap(6), _itemList(invoice, columns, list), gap(7),
         row({RowItem(writingLine(QStringLiteral("Receiver Name / Mobile")), 1), RowItem(hspace(12)),
              RowItem(writingLine(QStringLiteral("Date")), 1)})},
        CrossAlign::Stretch);
    // The amount is the only part of this layout drawn in the brand colour passed in.
    const BlockPtr rightCell =
        column({text(QStringLiteral("PAYMENT / SIGNATURE"), bold(8)), gap(5),
                text(QStringLiteral("Amount: ") + currencyFormat(invoice.grandTotal), bold(8, brand)), gap(8),
                writingLine(QStringLiteral("Receiver Signature"))},
               CrossAlign::Stretch);
    const QMarginsF five(5, 5, 5, 5);
    // Out of 340 pt, the acknowledgement would get 240 and the signature cell 100.
    TableSpec spec = grid({flex(2.4), flex(1)});
    spec.rows.push_back({{padded(leftCell, five), padded(rightCell, five)}});
    return table(std::move(spec));
}
