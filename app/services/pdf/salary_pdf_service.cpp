/*
 * Lays out an employee's salary slip and either returns it as PDF bytes or draws it on a given
 * canvas. Both ways build the same list of blocks and take the same cached theme, so they cannot
 * differ in content. The company profile is optional throughout; it supplies the accent colour,
 * the header texts and the name under the signature. Texts in places that cannot be cut across
 * pages are shortened first, while the address and the notes flow on to the next page.
 */
#include "services/pdf/salary_pdf_service.h"

#include "services/pdf/pdf_service.h"
#include "utils/currency_format.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

using namespace pdf;

namespace {

const QColor kLabelGrey(0x61, 0x61, 0x61);
const QColor kLines(0xE0, 0xE0, 0xE0);
const QColor kFooterRule(0xBD, 0xBD, 0xBD);
const QColor kShade(0xF5, 0xF5, 0xF5);
const QColor kDeductions(0xD3, 0x2F, 0x2F);

// Table cells and payment fields cannot be cut across pages: a text longer than any real one (a name
// or an account number of hundreds of characters) prints its beginning and "…", so it never takes more
// than a page. Notes and the address flow instead and print whole.
constexpr qsizetype kLongestFieldText = 300;

// The limit counts UTF-16 units, not visible characters. A text of 300 units comes back unchanged;
// one of 301 keeps at most 300 and gains the ellipsis.
QString bounded(const QString &text)
{
    if (text.size() <= kLongestFieldText)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(kLongestFieldText);
    // The limit may fall inside a surrogate pair or between a letter and its combining mark.
    // Stepping back to the previous boundary drops that character whole: a pair at units 299 and
    // 300 leaves 299 units.
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    return text.left(graphemes.position()) + QStringLiteral("…");
}

// The dash stands for an absent value. A present one is shortened, since the results go into table
// cells and payment fields.
QString orDash(const std::optional<QString> &value) { return value ? bounded(*value) : QStringLiteral("-"); }

// Folds absent and empty into one case, so callers need a single isEmpty() test. Nothing is
// shortened here, which suits the flowing texts it is used for.
QString nonEmpty(const std::optional<QString> &value) { return value ? *value : QString(); }

// A table cell: 8 pt of padding around a text that keeps to one side of the column.
BlockPtr amountCell(const QString &value, const TextStyle &style, Align align)
{
    BoxStyle s;
    s.padding = QMarginsF(8, 8, 8, 8);
    s.align = align;
    return box(text(value, style, align), s);
}

// Characters a file name may keep; everything else is written as "_".
QString fileNamePart(const QString &text)
{
    // Works unit by unit and replaces rather than removes: "EMP/01 é" becomes "EMP_01__".
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The ranges are spelled out to keep the result in ASCII; QChar's own letter test would
        // also accept accented and non-Latin letters.
        const bool kept = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                          c == QLatin1Char('_') || c == QLatin1Char('-');
        out += kept ? c : QLatin1Char('_');
        // One character outside the BMP is one "_".
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return out;
}

} // namespace

// The arguments are taken by value so that the coroutine owns them and does not depend on the
// caller's objects staying alive.
QCoro::Task<QByteArray> SalaryPdfService::buildSalarySlipPdf(std::optional<CompanyProfile> profile, Employee employee,
                                                             SalaryRecord record)
{
    // Laying out and writing one slip takes a few milliseconds: it runs here, on the caller's thread.
    co_return renderNow(profile, employee, record);
}

QByteArray SalaryPdfService::renderNow(const std::optional<CompanyProfile> &profile, const Employee &employee,
                                       const SalaryRecord &record)
{
    // Holding the pointer in a local keeps this theme alive for the whole rendering, even if the
    // cached one is replaced meanwhile.
    const std::shared_ptr<const Theme> theme = _theme();
    return renderPdf(kPage, slipBlocks(profile, employee, record), *theme);
}

// Draws the same blocks on a canvas the caller owns, without making a PDF. Like renderNow(), it
// throws when the layout faces cannot be loaded.
void SalaryPdfService::render(const std::optional<CompanyProfile> &profile, const Employee &employee,
                              const SalaryRecord &record, Canvas &canvas)
{
    const std::shared_ptr<const Theme> theme = _theme();
    layOut(kPage, slipBlocks(profile, employee, record), *theme, canvas);
}

std::shared_ptr<const Theme> SalaryPdfService::_theme()
{
    // Read from the invoices' font folder, and again whenever that folder changes.
    static QString folder;
    static std::shared_ptr<const Theme> theme;
    const QString wanted = PdfService::fontFolder();
    // The folder is recorded after the load has succeeded. If a changed folder fails, the earlier
    // theme and its folder stay paired, so the mismatch remains and the next call tries the new
    // folder again.
    if (!theme || folder != wanted) {
        theme = Theme::load(wanted, kLiberationSansFaces); // throws: nothing is kept, the next call retries
        folder = wanted;
    }
    return theme;
}

// Reads a colour written as an ARGB number, in hex or decimal: "0xFF336699" and "4281558681" are
// the same colour. Text in another form, such as "#336699", does not match and leaves the default
// accent.
QColor SalaryPdfService::_parseColor(const std::optional<QString> &text)
{
    // Group 1 is the sign, group 2 the hex digits without their prefix, group 3 the decimal
    // digits. Only one of groups 2 and 3 takes part in a match, which is how the base is chosen
    // below.
    static const QRegularExpression number(QStringLiteral("^([+-]?)(?:0[xX]([0-9A-Fa-f]+)|([0-9]+))$"));
    quint32 argb = kDefaultAccent;
    const QString t = text ? text->trimmed() : QString();
    if (const QRegularExpressionMatch m = number.match(t); !t.isEmpty() && m.hasMatch()) {
        bool ok = false;
        const bool hex = m.hasCaptured(2) && !m.captured(2).isEmpty();
        const qlonglong v = hex ? m.captured(2).toLongLong(&ok, 16) : m.captured(3).toLongLong(&ok, 10);
        // A number too large for 64 bits does not read. Only the low 32 bits are the colour.
        if (ok)
            argb = quint32(quint64(m.captured(1) == QLatin1String("-") ? -v : v) & 0xFFFFFFFFu);
    }
    // "0xEB5C10" has 0 in the top byte and becomes opaque with red 235, green 92 and blue 16,
    // while "0x80336699" keeps its alpha of 128.
    const int alpha = int(argb >> 24);
    // Six hex digits ("0xEB5C10") carry no alpha byte: the colour is meant, not an invisible accent.
    return QColor::fromRgb((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, alpha == 0 ? 255 : alpha);
}

// Month and code are cleaned separately, so a code like "E/7" becomes "E_7" and cannot introduce a
// folder separator.
QString SalaryPdfService::fileName(const Employee &employee, const SalaryRecord &record)
{
    return QStringLiteral("salary_slip_") + fileNamePart(record.salaryMonth) + QLatin1Char('_') +
           fileNamePart(employee.employeeCode) + QStringLiteral(".pdf");
}

// The list is in print order. The footer has to stay last, after fillRest(), which stands between
// it and the payment panel.
Blocks SalaryPdfService::slipBlocks(const std::optional<CompanyProfile> &profile, const Employee &employee,
                                    const SalaryRecord &record)
{
    // Without a profile the parser receives no text and returns the default accent, so the blocks
    // below can rely on having a colour.
    const QColor accent = _parseColor(profile ? std::optional<QString>(profile->primaryColor) : std::nullopt);
    return {
        _header(profile, record, accent),
        gap(22),
        _employeeBlock(employee, record),
        gap(18),
        _salaryBreakup(record, accent),
        gap(22),
        _paymentBlock(employee, record),
        fillRest(),
        _footer(profile),
    };
}

BlockPtr SalaryPdfService::_header(const std::optional<CompanyProfile> &profile, const SalaryRecord &record,
                                   const QColor &accent)
{
    // A missing profile and an empty name are treated alike. The header needs some name here,
    // whereas the footer simply leaves its name line out.
    const QString name = profile && !profile->companyName.isEmpty() ? profile->companyName : QStringLiteral("My Business");
    Blocks left{flowText(name, bold(18, accent))};
    const QString address = profile ? nonEmpty(profile->address) : QString();
    if (!address.isEmpty()) {
        left.push_back(gap(4));
        left.push_back(flowText(address, regular(10)));
    }
    // Empty parts are dropped before joining, so a profile with just a phone number prints no
    // stray separator, and one with neither prints no line or gap.
    QStringList contact;
    for (const QString &part : {profile ? nonEmpty(profile->phone) : QString(), profile ? nonEmpty(profile->email) : QString()})
        if (!part.isEmpty())
            contact << part;
    if (!contact.isEmpty()) {
        left.push_back(gap(3));
        left.push_back(flowText(contact.join(QStringLiteral(" | ")), regular(10)));
    }
    // These texts do not flow, so the month and the slip number are shortened, unlike the name and
    // address on the left.
    const BlockPtr right = column(
        {
            text(QStringLiteral("SALARY SLIP"), bold(22, accent), Align::End),
            gap(6),
            text(bounded(record.formattedSalaryMonth()), regular(12), Align::End),
            text(QStringLiteral("Slip No: ") + bounded(record.slipNumber()), regular(10), Align::End),
        },
        CrossAlign::End);
    BoxStyle style;
    style.frame = accent;
    style.frameWidth = 1.2;
    style.radius = 8;
    style.padding = QMarginsF(18, 18, 18, 18);
    // A very long name or address goes on inside the frame on the next page.
    return box(flowRow({RowItem(column(std::move(left)), 1), RowItem(hspace(12)), RowItem(right)}, MainAlign::Start,
                       CrossAlign::Start),
               style);
}

// The flag changes the style alone. Labels and values share the same padding, which keeps them
// level within a row.
BlockPtr SalaryPdfService::_infoCell(const QString &value, bool isLabel)
{
    return padded(text(value, isLabel ? bold(10, kLabelGrey) : regular(10)), QMarginsF(8, 7, 8, 7));
}

// Makes exactly four cells, label and value twice, to match the four columns that _employeeBlock()
// declares. The empty second part is the row's fill, left unset.
TableRow SalaryPdfService::_infoRow(const QString &label1, const QString &value1, const QString &label2,
                                    const QString &value2)
{
    return TableRow{{_infoCell(label1, true), _infoCell(value1), _infoCell(label2, true), _infoCell(value2)}, {}};
}

BlockPtr SalaryPdfService::_employeeBlock(const Employee &employee, const SalaryRecord &record)
{
    TableSpec spec;
    // Flexible widths in the ratio 1.1 : 1.4 : 1.1 : 1.4.
    spec.columns = {{TableColumn::Flex, 11}, {TableColumn::Flex, 14}, {TableColumn::Flex, 11}, {TableColumn::Flex, 14}};
    spec.lines = TableLines::Grid;
    spec.lineColor = kLines;
    spec.lineWidth = 0.5;
    spec.rows = {
        _infoRow(QStringLiteral("Employee"), bounded(employee.name), QStringLiteral("Employee Code"),
                 bounded(employee.employeeCode)),
        _infoRow(QStringLiteral("Designation"), orDash(employee.designation), QStringLiteral("Department"),
                 orDash(employee.department)),
        _infoRow(QStringLiteral("Joining Date"), SalaryRecord::dayText(employee.joiningDate), QStringLiteral("Pay Date"),
                 SalaryRecord::dayText(record.payDate)),
    };
    return table(std::move(spec));
}

// Builds one titled table of amounts; the earnings and the deductions differ just in what they
// pass in. The title row is marked as a header that repeats, so a continued table keeps its
// heading.
BlockPtr SalaryPdfService::_amountTable(const QColor &headerColor, const std::vector<std::pair<QString, double>> &rows,
                                        const QString &title)
{
    const TextStyle headerText = bold(12, Qt::white);
    TableSpec spec;
    // Shares of 14 and 10: of 240 points the label gets 140 and the amount 100.
    spec.columns = {{TableColumn::Flex, 14}, {TableColumn::Flex, 10}};
    spec.lines = TableLines::Grid;
    spec.lineColor = kLines;
    spec.lineWidth = 0.5;
    spec.headerRows = 1;
    spec.repeatHeader = true;
    spec.rows.push_back({{amountCell(title, headerText, Align::Start),
                          amountCell(QStringLiteral("Amount"), headerText, Align::End)},
                         headerColor});
    for (const auto &[label, amount] : rows) {
        // The emphasis depends on the label's wording, and case matters: "Total Earnings" and "Net
        // Salary" print bold on a shaded row, "Basic Salary" does not. Rewording a label can
        // therefore change how its row looks.
        const bool strong = label.contains(QLatin1String("Total")) || label.contains(QLatin1String("Net"));
        const TextStyle style = strong ? bold(10) : regular(10);
        spec.rows.push_back({{amountCell(label, style, Align::Start),
                              amountCell(CurrencyFormat::pdf(amount), style, Align::End)},
                             strong ? kShade : QColor()});
    }
    return table(std::move(spec));
}

BlockPtr SalaryPdfService::_salaryBreakup(const SalaryRecord &record, const QColor &accent)
{
    // The total is added up here, so 20000 basic and 5000 allowances print 25000. It is the one
    // figure on the slip that is not taken directly from the record.
    const BlockPtr earnings = _amountTable(accent,
                                           {{QStringLiteral("Basic Salary"), record.basicSalary},
                                            {QStringLiteral("Allowances"), record.allowances},
                                            {QStringLiteral("Total Earnings"), record.basicSalary + record.allowances}},
                                           QStringLiteral("Earnings"));
    // The net salary as stored: the slip shows the record, it does not recompute it.
    const BlockPtr deductions = _amountTable(kDeductions,
                                             {{QStringLiteral("Deductions"), record.deductions},
                                              {QStringLiteral("Net Salary"), record.netSalary}},
                                             QStringLiteral("Deductions"));
    // Equal weights give both tables the same width beside the fixed 16 point gap, and they start
    // level at the top though their row counts differ.
    return row({RowItem(earnings, 1), RowItem(hspace(16)), RowItem(deductions, 1)}, MainAlign::Start, CrossAlign::Start);
}

// The fixed width gives the fields in the wrapped group a common measure, whatever their text. The
// value is printed as given, so callers must shorten it first.
BlockPtr SalaryPdfService::_paymentText(const QString &label, const QString &value)
{
    BoxStyle fixed;
    fixed.width = 150;
    return box(rich({{label + QStringLiteral(": "), bold(9, kLabelGrey)}, {value, regular(9)}}), fixed);
}

BlockPtr SalaryPdfService::_paymentBlock(const Employee &employee, const SalaryRecord &record)
{
    // All five fields are present on every slip, with a dash for an absent optional one, so the
    // panel keeps the same arrangement from one employee to the next.
    Blocks content{
        text(QStringLiteral("Payment Details"), bold(12)),
        gap(8),
        wrap(
            {
                _paymentText(QStringLiteral("Mode"), bounded(record.paymentMode)),
                _paymentText(QStringLiteral("Reference"), orDash(record.paymentReference)),
                _paymentText(QStringLiteral("Bank"), orDash(employee.bankName)),
                _paymentText(QStringLiteral("Account"), orDash(employee.accountNumber)),
                _paymentText(QStringLiteral("IFSC"), orDash(employee.ifscCode)),
            },
            24, 8),
    };
    // Notes bring their own gap and are left out entirely when absent or empty. They are not
    // shortened, because flowing text can continue on another page.
    if (const QString notes = nonEmpty(record.notes); !notes.isEmpty()) {
        content.push_back(gap(10));
        content.push_back(flowText(QStringLiteral("Notes: ") + notes, regular(9)));
    }
    BoxStyle panel;
    panel.fill = kShade;
    panel.radius = 8;
    panel.padding = QMarginsF(14, 14, 14, 14);
    panel.align = Align::Start;
    // Long notes go on inside the panel on the next page.
    return box(column(std::move(content)), panel);
}

BlockPtr SalaryPdfService::_footer(const std::optional<CompanyProfile> &profile)
{
    Blocks parts{
        rule(1, kFooterRule, 0, false, 1),
        gap(6),
        row({RowItem(text(QStringLiteral("This is a computer generated salary slip."), regular(9, kLabelGrey))),
             RowItem(text(QStringLiteral("Authorized Signatory"), bold(10)))},
            MainAlign::SpaceBetween, CrossAlign::Start),
    };
    // The name is shortened here though the header prints it whole: the footer is kept together as
    // one piece and must fit on a page.
    if (profile && !profile->companyName.isEmpty())
        parts.push_back(aligned(text(bounded(profile->companyName), regular(9), Align::End), Align::End));
    return keepTogether(std::move(parts), CrossAlign::Stretch);
}
