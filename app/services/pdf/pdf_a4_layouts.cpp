// Layouts 2 to 10: nine looks of the A4 invoice around the shared item table and totals.
#include "services/pdf/pdf_service.h"

using namespace pdf;

namespace {

const QColor kGrey(0x75, 0x75, 0x75);
const QColor kLightGrey(0xE0, 0xE0, 0xE0);

// Tests only that a value is there: an empty string counts as present and still adds its line.
// hasGstin is stricter and also turns down a value of nothing but blanks.
bool present(const std::optional<QString> &v) { return v.has_value(); }
bool hasGstin(const std::optional<QString> &v) { return v && !v->trimmed().isEmpty(); }

// Without company details this is a null QString, which the layouts hand to text() as it is. That
// still makes one blank line of the font's height, so the place of the name is kept. customerName
// does the same for an invoice without a customer.
QString companyName(const Invoice &inv) { return inv.companyDetails ? inv.companyDetails->companyName : QString(); }
QString customerName(const Invoice &inv) { return inv.customer ? inv.customer->name : QString(); }
// The minimal and retail layouts print the date in patterns of their own and call dateText
// directly.
QString dayText(const Invoice &inv) { return PdfService::dateText(inv.invoiceDate, QStringLiteral("dd MMM yyyy")); }

// The shared table as most layouts call it: alternate rows grey, the header in the given colours.
BlockPtr itemTable(const Invoice &inv, const QColor &fill, const QColor &headerText, bool borders, bool vertical,
                   bool compact = false, bool alternate = true)
{
    // Options not set here keep the defaults of PdfItemTableOptions. `fill` and `headerText` have
    // to be chosen as a pair to stay readable: the layouts put white text on the plain brand
    // colour, and black text on white or on a tint of the brand.
    PdfItemTableOptions o;
    o.alternateRowColors = alternate;
    o.compact = compact;
    o.hasBorders = borders;
    o.hasVerticalBorders = vertical;
    o.headerTextColor = headerText;
    return PdfService::_itemTable(inv, fill, o);
}

// The customer's lines below a caption, each only when the customer has it.
void customerLines(Blocks &out, const Invoice &inv, qreal nameSize, bool gstin, bool phone)
{
    // The name line goes in even without a customer, so the caption above it never stands alone.
    // Every further line tests `c` first because the customer is optional, then the field itself.
    const auto &c = inv.customer;
    out.push_back(text(customerName(inv), bold(nameSize)));
    if (c && present(c->address))
        out.push_back(text(*c->address, regular(10)));
    // Two things must hold for this line: the layout asks for it through the flag, and the
    // customer has more than blanks in the field. Otherwise neither the label nor a gap is left
    // behind.
    if (gstin && c && hasGstin(c->gstin))
        out.push_back(text(QStringLiteral("GSTIN: ") + *c->gstin, regular(10)));
    if (phone && c && present(c->phone))
        out.push_back(text(QStringLiteral("Phone: ") + *c->phone, regular(10)));
}

// The closing part shared by the layouts that end in plain totals and a footer. `blocks` comes by
// value, so it can be extended and returned without changing a list the caller still holds. The
// order in the list is the order on the page.
Blocks withSummary(Blocks blocks, const Invoice &inv, const QColor &brand, bool footer)
{
    blocks.push_back(gap(20));
    blocks.push_back(PdfService::_summary(inv, brand));
    // The gap of 40 belongs to the footer: both go in or stay out together, so no empty space is
    // left at the end.
    if (footer) {
        blocks.push_back(gap(40));
        blocks.push_back(PdfService::_footer(inv));
    }
    return blocks;
}

} // namespace

// Two bands stand above the table: company and heading at opposite ends of a row, then one tinted
// panel with both addresses. The table is an entry of the list itself, not nested in a frame, so
// it can be cut between its rows without the panel being involved.
Blocks PdfService::_buildModernTemplate(const Invoice &invoice, const QColor &brand)
{
    // The font size below depends on the exact title that comes back: INVOICE gets 36, any other
    // text 28.
    const QString title = _fixedTitle(invoice, QStringLiteral("INVOICE"));
    const BlockPtr heading = column(
        {text(title, bold(title == QLatin1String("INVOICE") ? 36 : 28, brand), Align::End), gap(5),
         _pill(text(QStringLiteral("#") + invoice.invoiceNumber, bold(12, Qt::white)),
               {.fill = brand, .radius = 5, .horizontal = 10, .vertical = 5}),
         gap(5), text(QStringLiteral("Date: ") + dayText(invoice), regular(10), Align::End)},
        CrossAlign::End);

    Blocks billed{text(QStringLiteral("BILLED TO:"), bold(10, brand)), gap(5)};
    customerLines(billed, invoice, 12, true, true);
    const auto &c = invoice.customer;
    // The shipping side prints the same customer address as the billing side. Unlike customerLines
    // it keeps a blank line when there is no address, so the caption still has a line under it.
    const BlockPtr shipped = column({text(QStringLiteral("SHIPPED TO:"), bold(10, brand), Align::End), gap(5),
                                     text(c && c->address ? *c->address : QString(), regular(10), Align::End)},
                                    CrossAlign::End);
    BoxStyle panel;
    panel.fill = _tint(brand, 0.9);
    panel.frame = brand;
    panel.frameWidth = 0.5;
    panel.radius = 8;
    panel.padding = QMarginsF(15, 15, 15, 15);

    // Flex 1 on both halves shares the panel evenly, however long the texts are: of 530 pt the
    // padding takes 30 and each side gets 250. SpaceBetween makes the row above fill the width,
    // which is what moves the heading to the right edge.
    return withSummary({row({_companyDetails(invoice), heading}, MainAlign::SpaceBetween, CrossAlign::Center), gap(25),
                        box(row({RowItem(column(std::move(billed)), 1), RowItem(shipped, 1)}), panel), gap(30),
                        itemTable(invoice, brand, Qt::white, false, false)},
                       invoice, brand, true);
}

// The sender stands centred on top, with the customer and the numbers in a row below. aligned() is
// needed for the centring: a column of plain texts is only as wide as its widest line, and
// centring inside that width would not move it on the page.
Blocks PdfService::_buildBoldTemplate(const Invoice &invoice, const QColor &brand)
{
    const auto &p = invoice.companyDetails;
    Blocks top{text(companyName(invoice).toUpper(), bold(24, brand).withLetterSpacing(2), Align::Center), gap(5)};
    if (p && present(p->address))
        top.push_back(text(*p->address, regular(10), Align::Center));
    // The company's GSTIN is a plain string while the customer's is an optional, so here a blank
    // one stands for a missing one and hasGstin cannot be used.
    if (p && !p->gstin.trimmed().isEmpty())
        top.push_back(text(QStringLiteral("GSTIN: ") + p->gstin, regular(10), Align::Center));
    top.push_back(gap(15));
    // This pill has a frame and no fill, so its text takes the brand colour; the filled brand
    // pills of other layouts need white text.
    top.push_back(_pill(text(invoice.documentTypeLabel().toUpper(), bold(14, brand).withLetterSpacing(1)),
                        {.frame = brand, .frameWidth = 1, .radius = 20, .horizontal = 20, .vertical = 5}));

    Blocks to{text(QStringLiteral("INVOICE TO:"), regular(10, kGrey))};
    const auto &c = invoice.customer;
    to.push_back(text(customerName(invoice), bold(12)));
    if (c && present(c->address))
        to.push_back(text(*c->address, regular(10)));
    const BlockPtr numbers = column({text(QStringLiteral("Invoice No: ") + invoice.invoiceNumber, bold(12), Align::End),
                                     text(QStringLiteral("Date: ") + dayText(invoice), regular(10), Align::End)},
                                    CrossAlign::End);

    return withSummary({aligned(column(std::move(top), CrossAlign::Center), Align::Center), gap(30),
                        row({RowItem(column(std::move(to)), 1), RowItem(numbers, 1)}, MainAlign::Start,
                            CrossAlign::Center),
                        gap(20), itemTable(invoice, _tint(brand, 0.8), Qt::black, true, false)},
                       invoice, brand, true);
}

// The table has no borders and a white header, so brand-coloured rules mark off the parts instead.
// The closing part is written out rather than taken from withSummary, because a rule and a gap of
// 10 come between table and totals where that helper puts a gap of 20.
Blocks PdfService::_buildMinimalTemplate(const Invoice &invoice, const QColor &brand)
{
    // The document's own due date when it has one; else the customary fifteen days.
    const QDateTime due = invoice.dueDate ? *invoice.dueDate : invoice.invoiceDate.addSecs(15 * 24 * 3600);
    const QString pattern = QStringLiteral("MMM dd, yyyy");
    const BlockPtr dates = column({text(QStringLiteral("Date"), regular(10, kGrey), Align::End),
                                   text(dateText(invoice.invoiceDate, pattern), bold(12), Align::End), gap(10),
                                   text(QStringLiteral("Due Date"), regular(10, kGrey), Align::End),
                                   text(dateText(due, pattern), bold(12), Align::End)},
                                  CrossAlign::End);
    // customerLines appends at the end, so the gap and the caption have to be in the vector before
    // the call.
    Blocks bill{gap(20), text(QStringLiteral("Bill To"), regular(10, kGrey))};
    customerLines(bill, invoice, 12, false, false);

    Blocks blocks{row({text(_fixedTitle(invoice, QStringLiteral("INVOICE")), bold(28, brand)),
                       text(QStringLiteral("#") + invoice.invoiceNumber, regular(16))},
                      MainAlign::SpaceBetween, CrossAlign::Center),
                  gap(10),
                  rule(1, brand),
                  gap(10),
                  row({_companyDetails(invoice), dates}, MainAlign::SpaceBetween, CrossAlign::Start),
                  column(std::move(bill)),
                  gap(30),
                  itemTable(invoice, Qt::white, Qt::black, false, false),
                  rule(1, brand),
                  gap(10),
                  _summary(invoice, brand),
                  gap(40),
                  _footer(invoice)};
    return blocks;
}

// Everything sits in one row: the coloured panel, a space, and a body column that takes what is
// left. The item table is therefore narrower than in the other layouts: of 530 pt, 160 go to the
// panel and 20 to the space, which leaves 350.
Blocks PdfService::_buildSidebarTemplate(const Invoice &invoice, const QColor &brand)
{
    const auto &p = invoice.companyDetails;
    // A longer title (ESTIMATE, DELIVERY CHALLAN) is smaller, so its words fit the 130 pt of the panel.
    const QString title = _fixedTitle(invoice, QStringLiteral("INVOICE"));
    // A missing address leaves a blank line in the panel, while a missing phone further down
    // leaves nothing.
    Blocks side{text(title, bold(title == QLatin1String("INVOICE") ? 24 : 16, Qt::white).withLetterSpacing(2)),
                gap(20),
                text(QStringLiteral("FROM"), regular(10, kLightGrey)),
                gap(5),
                text(companyName(invoice), bold(12, Qt::white)),
                text(p && p->address ? *p->address : QString(), regular(10, Qt::white))};
    if (p && present(p->phone))
        side.push_back(text(QStringLiteral("Ph: ") + *p->phone, regular(10, Qt::white)));
    side.push_back(gap(30));
    side.push_back(text(QStringLiteral("INVOICE DETAILS"), regular(10, kLightGrey)));
    side.push_back(gap(5));
    side.push_back(text(QStringLiteral("No: ") + invoice.invoiceNumber, bold(10, Qt::white)));
    side.push_back(text(QStringLiteral("Date: ") + dayText(invoice), regular(10, Qt::white)));
    BoxStyle panel;
    // The width includes the padding: 160 less 15 on either side leaves the 130 pt for the texts.
    // Changing one of these numbers changes the room for the title too.
    panel.width = 160;
    panel.fill = brand;
    panel.padding = QMarginsF(15, 15, 15, 15);
    panel.corners = Radii{10, 0, 0, 10}; // rounded on the left only

    // The body is a plain column, so its table can be cut where a page ends, while keepTogether
    // holds the panel in one piece as long as it fits.
    Blocks body{text(QStringLiteral("BILL TO"), bold(12, brand)), gap(5)};
    customerLines(body, invoice, 16, true, false);
    body.push_back(gap(30));
    body.push_back(itemTable(invoice, _tint(brand, 0.9), Qt::black, true, true));
    body.push_back(gap(20));
    body.push_back(_summary(invoice, brand));

    // One row: when the body is taller than a page the panel stays on the first and the table goes on.
    return {row({RowItem(box(keepTogether(std::move(side)), panel)), RowItem(hspace(20)),
                 RowItem(column(std::move(body)), 1)})};
}

Blocks PdfService::_buildCreativeTemplate(const Invoice &invoice, const QColor &brand)
{
    // The bar has neither a child nor a width, so on its own it would be 0 wide. The Stretch given
    // to keepTogether below is what draws it across the page. Its height is set here because there
    // is no content to give it one.
    BoxStyle bar;
    bar.height = 15;
    bar.fill = brand;
    bar.radius = 10;
    const BlockPtr heading =
        row({text(companyName(invoice), bold(28, brand)),
             column({text(_fixedTitle(invoice, QStringLiteral("INVOICE")), bold(20).withLetterSpacing(2), Align::End),
                     text(QStringLiteral("#") + invoice.invoiceNumber, bold(12, brand), Align::End)},
                    CrossAlign::End)},
            MainAlign::SpaceBetween, CrossAlign::Center);
    // Bar and heading are kept together so that a page end does not fall between them. The padding
    // of 10 at the sides sets the heading in from the ends of the bar.
    return withSummary({keepTogether({box(nullptr, bar), gap(15), padded(heading, QMarginsF(10, 0, 10, 0))},
                                     CrossAlign::Stretch),
                        gap(30), _billingInfo(invoice), gap(20), itemTable(invoice, brand, Qt::white, true, false)},
                       invoice, brand, true);
}

Blocks PdfService::_buildElegantTemplate(const Invoice &invoice, const QColor &brand)
{
    const BlockPtr numbers =
        column({text(QStringLiteral("Invoice: ") + invoice.invoiceNumber, bold(12), Align::End),
                text(QStringLiteral("Date: ") + dayText(invoice), regular(10), Align::End)},
               CrossAlign::End);
    // A box takes a single child, so everything the frames enclose, the totals included, has to be
    // in this one column. That is why the summary is placed here and not by withSummary.
    const BlockPtr inner = column({text(invoice.documentTypeLabel().toUpper(), bold(22, brand).withLetterSpacing(4),
                                        Align::Center),
                                   gap(10), rule(1, brand), gap(10),
                                   row({_companyDetails(invoice), numbers}, MainAlign::SpaceBetween, CrossAlign::Center),
                                   gap(30), _billingInfo(invoice), gap(30),
                                   itemTable(invoice, _tint(brand, 0.95), Qt::black, true, true), gap(20),
                                   _summary(invoice, brand)},
                                  CrossAlign::Center);
    // The paddings of both frames add up to 30 + 2 on each side, so of 530 pt the content gets
    // 466.
    BoxStyle innerFrame;
    innerFrame.frame = brand;
    innerFrame.frameWidth = 2;
    innerFrame.padding = QMarginsF(30, 30, 30, 30);
    BoxStyle outerFrame;
    outerFrame.frame = brand;
    outerFrame.frameWidth = 0.5;
    outerFrame.padding = QMarginsF(2, 2, 2, 2);
    // The frames go on around each page's part; the item table splits between its rows inside them.
    return {box(box(inner, innerFrame), outerFrame)};
}

// Saves height: title, number and date share one tinted line such as "INVOICE #17", the two
// parties stand side by side in equal halves, the gaps are 15, and the item table is asked for in
// its compact form. No footer is added.
Blocks PdfService::_buildCompactTemplate(const Invoice &invoice, const QColor &brand)
{
    BoxStyle panel;
    panel.fill = _tint(brand, 0.9);
    panel.radius = 8;
    panel.padding = QMarginsF(10, 10, 10, 10);
    // SpaceBetween makes this row fill the width, and the box around it takes that over from its
    // child, so the tint reaches from edge to edge.
    const BlockPtr heading = row({text(_fixedTitle(invoice, QStringLiteral("INVOICE")) + QStringLiteral(" #") +
                                           invoice.invoiceNumber,
                                       bold(16, brand)),
                                  text(dayText(invoice), bold(12))},
                                 MainAlign::SpaceBetween, CrossAlign::Center);
    return {box(heading, panel),
            gap(15),
            row({RowItem(_companyDetails(invoice), 1), RowItem(_billingInfo(invoice), 1)}),
            gap(15),
            itemTable(invoice, brand, Qt::white, true, false, true),
            gap(15),
            _summary(invoice, brand)};
}

Blocks PdfService::_buildCorporateTemplate(const Invoice &invoice, const QColor &brand)
{
    const auto &p = invoice.companyDetails;
    Blocks left{text(companyName(invoice), bold(24, brand))};
    if (p && !p->gstin.trimmed().isEmpty())
        left.push_back(text(QStringLiteral("GSTIN: ") + p->gstin, regular(10)));
    left.push_back(gap(5));
    // Added even when there is no address, as a blank line. The GSTIN above is left out altogether
    // when blank.
    left.push_back(text(p && p->address ? *p->address : QString(), regular(10)));
    const BlockPtr right =
        column({_pill(text(invoice.documentTypeLabel().toUpper(), bold(12, Qt::white).withLetterSpacing(1)),
                      {.fill = brand, .radius = 4, .horizontal = 15, .vertical = 8}),
                gap(10), text(QStringLiteral("Invoice No: ") + invoice.invoiceNumber, bold(12), Align::End),
                text(QStringLiteral("Date: ") + dayText(invoice), regular(10), Align::End)},
               CrossAlign::End);

    // The bar has a width but no height and no child, so its own height is 0. The Stretch of its
    // row gives it the height of the billing panel beside it; with another cross alignment there
    // would be nothing to see.
    BoxStyle barStyle;
    barStyle.width = 4;
    barStyle.fill = brand;
    BoxStyle panel;
    panel.fill = _tint(brand, 0.95);
    panel.padding = QMarginsF(15, 15, 15, 15);
    // Flex 2 to 1 fixes the shares whatever the texts are: of 600 pt the company gets 400 and the
    // numbers 200. In the second row the bar keeps its 4 and the panel takes the other 596.
    return withSummary({row({RowItem(column(std::move(left)), 2), RowItem(right, 1)}), gap(30),
                        row({RowItem(box(nullptr, barStyle)), RowItem(box(_billingInfo(invoice), panel), 1)},
                            MainAlign::Start, CrossAlign::Stretch),
                        gap(30), itemTable(invoice, brand, Qt::white, true, true)},
                       invoice, brand, true);
}

// Centred head, dashed rules between the parts, and a closing line of thanks where withSummary
// would put the footer.
Blocks PdfService::_buildRetailTemplate(const Invoice &invoice, const QColor &brand)
{
    const auto &p = invoice.companyDetails;
    Blocks head{text(companyName(invoice), bold(28, brand), Align::Center), gap(5)};
    if (p && !p->gstin.trimmed().isEmpty())
        head.push_back(text(QStringLiteral("GSTIN: ") + p->gstin, regular(10), Align::Center));
    if (p && present(p->address))
        head.push_back(text(*p->address, regular(10), Align::Center));
    if (p && present(p->phone))
        head.push_back(text(QStringLiteral("Ph: ") + *p->phone, regular(10), Align::Center));
    // Each call makes a new rule, and the width of 0 lets it fill whatever width it is given. The
    // lambda holds `brand` by reference, so it must not outlive this method.
    auto dashed = [&] { return rule(1, brand, 0, true); };
    // A stored document carries its day only: then no time is printed, never a made-up 12:00 AM.
    const bool timed = invoice.invoiceDate.time() != QTime(0, 0);
    // A time of exactly midnight counts as no time, so an invoice really made at that moment
    // prints its day only too.
    const QString when = dateText(invoice.invoiceDate, timed ? QStringLiteral("dd-MMM-yyyy hh:mm AP")
                                                             : QStringLiteral("dd-MMM-yyyy"));
    // Walk-in is printed only when the invoice has no customer at all; a customer with an empty
    // name prints an empty name. customerName cannot tell these two cases apart, so it is not used
    // here.
    const QString customer = invoice.customer ? invoice.customer->name : QStringLiteral("Walk-in");
    return {aligned(column(std::move(head), CrossAlign::Center), Align::Center),
            gap(15),
            dashed(),
            gap(10),
            row({text(QStringLiteral("Customer: ") + customer, bold(12)),
                 text(QStringLiteral("Inv: #") + invoice.invoiceNumber, bold(12, brand))},
                MainAlign::SpaceBetween, CrossAlign::Center),
            text(QStringLiteral("Date: ") + when, regular(10)),
            gap(10),
            dashed(),
            gap(10),
            itemTable(invoice, _tint(brand, 0.9), Qt::black, false, false),
            gap(10),
            dashed(),
            gap(10),
            _summary(invoice, brand),
            gap(30),
            aligned(_pill(text(QStringLiteral("THANK YOU FOR YOUR BUSINESS!"), bold(12, brand).withLetterSpacing(1)),
                          {.fill = _tint(brand, 0.9), .radius = 20, .horizontal = 20, .vertical = 10}),
                    Align::Center)};
}
