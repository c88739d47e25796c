/*
 * Turns an invoice into PDF pages by picking a layout and a brand colour from the company profile,
 * having that layout build a list of blocks, and handing the blocks with the page format and the
 * font theme to the layout engine. Bytes and canvas output take the same path and differ only in
 * the last call. The rest are helpers that the layouts share for titles, tints, number and date
 * texts, tax decisions and UPI links. The font folder and the loaded theme are the state kept
 * between calls; changing the folder drops the theme.
 */
#include "services/pdf/pdf_service.h"

#include "services/pdf/pdf_error.h"
#include "utils/currency_format.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

using namespace pdf;

namespace {

// Handed out by reference so that callers can fill or reset the one shared pointer. No lock guards
// it, so loading and changing the folder must not overlap with rendering on other threads.
std::shared_ptr<const Theme> &themeCache()
{
    static std::shared_ptr<const Theme> theme;
    return theme;
}

QString &fontFolderSetting()
{
    static QString folder = QStringLiteral(":/assets/fonts");
    return folder;
}

// The content width follows from size and margin: 595.28 - 2 * 32 = 531.28 pt here.
const PageFormat kFlowingA4{kA4, 32, PageKind::Flowing};
const PageFormat kFlowingA5{kA5, 32, PageKind::Flowing};
// The height of 0 is a placeholder, as a roll grows with its content; 206.77 pt of the width
// remain between the margins.
const PageFormat kRoll{QSizeF(kRollWidth, 0), 10, PageKind::Roll};
// One A4 sheet when it fits; a longer half-page invoice goes on over more sheets.
const PageFormat kHalfPageSheets{kA4, 24, PageKind::Flowing};

// Tax sums up to this size count as zero, so rounding residue in a double does not decide which
// taxes a document has.
constexpr double kTaxEpsilon = 0.000001;

} // namespace

// Takes the invoice by value so that the coroutine owns its copy. A PdfError thrown while
// rendering is kept in the task and rethrown to whoever awaits it.
QCoro::Task<QByteArray> PdfService::buildPdf(Invoice invoice)
{
    // Layout and serialisation are quick (a few milliseconds); they run here, on the caller's thread.
    co_return renderNow(invoice);
}

// The local shared pointer keeps the theme alive until the bytes are done, even if the cache is
// reset meanwhile. A font failure throws here before any block is built.
QByteArray PdfService::renderNow(const Invoice &invoice)
{
    const int number = layoutNumber(invoice);
    const QColor brand = brandColor(invoice);
    const std::shared_ptr<const Theme> theme = _loadPdfTheme();
    const LayoutChoice choice = layoutFor(number);
    return renderPdf(choice.format, choice.build(invoice, brand), *theme);
}

void PdfService::render(const Invoice &invoice, Canvas &canvas)
{
    const std::shared_ptr<const Theme> theme = _loadPdfTheme();
    const LayoutChoice choice = layoutFor(layoutNumber(invoice));
    layOut(choice.format, choice.build(invoice, brandColor(invoice)), *theme, canvas);
}

int PdfService::layoutNumber(const Invoice &invoice)
{
    return invoice.companyDetails ? invoice.companyDetails->templateId : 1;
}

// Accepts hexadecimal with a 0x prefix or a plain decimal: "0xFFEB5C10" and "4293614608" give the
// same colour, red 235, green 92, blue 16. Hexadecimal digits without the prefix match neither
// pattern, unless they are all decimal digits and are read as such.
QColor PdfService::parseBrandColor(const QString &stored)
{
    static const QRegularExpression hex(QStringLiteral("^0[xX]([0-9A-Fa-f]+)$"));
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+$"));
    const QString t = stored.trimmed();
    // These starting values stand when neither pattern matches, so such text falls through to the
    // default; a number too long for 64 bits clears ok as well.
    bool ok = false;
    qlonglong v = -1;
    if (const auto m = hex.match(t); m.hasMatch())
        v = m.captured(1).toLongLong(&ok, 16);
    else if (decimal.match(t).hasMatch())
        v = t.toLongLong(&ok, 10);
    // Only a value that is an ARGB colour counts; anything else (text, a negative number, more than
    // 32 bits from a hand-edited or restored file) gives the default orange, never a broken colour.
    if (!ok || v < 0 || v > 0xFFFFFFFFLL)
        v = kDefaultBrandColor;
    // Printed opaque: a colour stored without its alpha digits ("0xEB5C10") would otherwise hide the
    // titles and totals drawn in it.
    const quint32 argb = quint32(v);
    return QColor::fromRgb((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

QColor PdfService::brandColor(const Invoice &invoice)
{
    return parseBrandColor(invoice.companyDetails ? invoice.companyDetails->primaryColor
                                                  : QStringLiteral("0xFFEB5C10"));
}

// Builders that take exactly the invoice and the brand are stored as plain function pointers; the
// others need a lambda to fit the common signature.
PdfService::LayoutChoice PdfService::layoutFor(int number)
{
    // The one table from layout numbers to builders and pages; any other number is the classic layout.
    auto a4 = [](auto builder) { return LayoutChoice{builder, kFlowingA4}; };
    switch (number) {
    case 2:
        return a4(&PdfService::_buildModernTemplate);
    case 3:
        return a4(&PdfService::_buildBoldTemplate);
    case 4:
        return a4(&PdfService::_buildMinimalTemplate);
    case 5:
        return a4(&PdfService::_buildSidebarTemplate);
    case 6:
        return a4(&PdfService::_buildCreativeTemplate);
    case 7:
        return a4(&PdfService::_buildElegantTemplate);
    case 8:
        return a4(&PdfService::_buildCompactTemplate);
    case 9:
        return a4(&PdfService::_buildCorporateTemplate);
    case 10:
        return a4(&PdfService::_buildRetailTemplate);
    case 11:
        return {[](const Invoice &invoice, const QColor &) { return _buildPhoneSlipTemplate(invoice); }, kRoll};
    case 12:
        return {&PdfService::_buildShortInvoiceTemplate, kFlowingA5};
    case 13:
        // A function pointer does not carry default arguments, so the lambda is what lets the last
        // parameter keep its default of false.
        return a4([](const Invoice &invoice, const QColor &brand) { return _buildDravikStyleTemplate(invoice, brand); });
    case 14:
        return a4(&PdfService::_buildReceivingCopyTemplate);
    case 15:
        return {&PdfService::_buildHalfPageInvoiceReceivingTemplate, kHalfPageSheets};
    case 16:
        return a4(&PdfService::_buildFullInvoiceReceivingTemplate);
    case 17:
        return a4([](const Invoice &invoice, const QColor &brand) {
            return _buildDravikStyleTemplate(invoice, brand, true);
        });
    case 1:
    default:
        return a4(&PdfService::_buildClassicTemplate);
    }
}

// The cache must be dropped along with the change, or the old fonts would stay in use. Renderings
// already under way hold their own pointer and finish with the old theme.
void PdfService::setFontFolder(const QString &folder)
{
    fontFolderSetting() = folder;
    themeCache().reset();
}

QString PdfService::fontFolder() { return fontFolderSetting(); }

std::shared_ptr<const Theme> PdfService::_loadPdfTheme()
{
    if (!themeCache())
        themeCache() = Theme::load(fontFolderSetting()); // throws: the cache stays empty, the next call retries
    return themeCache();
}

// Only an invoice from an unregistered seller is renamed; any other document keeps the caller's
// title.
QString PdfService::_titleFor(const Invoice &invoice, const QString &fallback)
{
    if (invoice.documentType == DocumentType::INVOICE &&
        invoice.registrationType == RegistrationType::EXEMPT_UNREGISTERED)
        return QStringLiteral("BILL OF SUPPLY");
    return fallback;
}

QString PdfService::_fixedTitle(const Invoice &invoice, const QString &fallback)
{
    if (invoice.documentType != DocumentType::INVOICE)
        return invoice.documentTypeLabel().toUpper();
    return _titleFor(invoice, fallback);
}

// Moves each channel towards white by the share t: 0 keeps the colour and 1 gives white. With
// 0.92, a channel of 92 becomes 92 + 163 * 0.92, about 242. The result is opaque.
QColor PdfService::_tint(const QColor &color, double t)
{
    auto mix = [t](double c) { return c + (1 - c) * t; };
    return QColor::fromRgbF(float(mix(color.redF())), float(mix(color.greenF())), float(mix(color.blueF())), 1.0f);
}

bool PdfService::isBillOfSupply(const Invoice &invoice)
{
    return invoice.registrationType == RegistrationType::EXEMPT_UNREGISTERED;
}

BlockPtr PdfService::_billOfSupplyNote(const Invoice &invoice, qreal fontSize, Align textAlign)
{
    const QString note = invoice.documentType == DocumentType::INVOICE
                             ? QStringLiteral("Bill of Supply - GST not charged (supplier not registered under GST)")
                             : QStringLiteral("GST not charged (supplier not registered under GST)");
    return aligned(text(note, regular(fontSize, QColor(0x61, 0x61, 0x61)), textAlign), textAlign);
}

QString PdfService::currencyFormat(double amount) { return CurrencyFormat::pdf(amount); }

QString PdfService::plainAmount(double amount) { return fixed(amount, 2); }

// For two decimals the limit is 0.005, so -0.004 becomes 0 first. QString::number ignores the
// locale, which keeps the point and leaves out grouping.
QString PdfService::fixed(double value, int decimals)
{
    // What rounds to nothing prints without a sign: -0.001 is "0.00", not "-0.00".
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    return QString::number(value, 'f', decimals);
}

// Zeros are cut only back to the point: 10 goes from "10.000" to "10." and then "10", so the zero
// of the ten survives.
QString PdfService::quantityText(double quantity)
{
    QString t = fixed(quantity, 3);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

QString PdfService::dateText(const QDateTime &date, const QString &pattern)
{
    return QLocale::c().toString(date, pattern);
}

bool PdfService::asksForPayment(const Invoice &invoice) { return invoice.documentType != DocumentType::CREDIT_NOTE; }

// Integrated tax is tested first and settles the matter, even if split taxes are present too.
// Absolute values keep negative amounts from cancelling positive ones. Adding totals and lines may
// count a tax twice, which does no harm, as the sums are only compared with the threshold: CGST 90
// and SGST 90 in the totals alone already give 180 and so true.
bool PdfService::_distributorIntraState(const Invoice &invoice)
{
    double igst = std::abs(invoice.totalIgst), split = std::abs(invoice.totalCgst) + std::abs(invoice.totalSgst);
    for (const InvoiceItem &line : invoice.items) {
        igst += std::abs(line.igst);
        split += std::abs(line.cgst) + std::abs(line.sgst);
    }
    if (igst > kTaxEpsilon)
        return false;
    if (split > kTaxEpsilon)
        return true;
    const QString company = invoice.companyDetails ? invoice.companyDetails->stateCode : QString();
    const QString customer = invoice.customer ? invoice.customer->stateCode : QString();
    return company == customer;
}

// The encoder keeps letters, digits and - . _ ~ by itself; the second argument adds the rest. "A &
// B" becomes "A%20%26%20B".
QString PdfService::percentEncode(const QString &component)
{
    // Letters, digits and - _ . ! ~ * ' ( ) stay; everything else as %XX of its UTF-8 bytes.
    return QString::fromLatin1(QUrl::toPercentEncoding(component, QByteArrayLiteral("!*'()")));
}

// The name and the note are encoded because a raw & in either would start a new parameter. The
// amount uses plain digits, as grouping or a currency sign would not be a valid number in the
// link.
QString PdfService::_upiPaymentUri(const Invoice &invoice, const QString &upiId)
{
    const QString name = invoice.companyDetails ? invoice.companyDetails->companyName : QStringLiteral("ZUB");
    return QStringLiteral("upi://pay?pa=") + upiId + QStringLiteral("&pn=") + percentEncode(name) +
           QStringLiteral("&am=") + plainAmount(invoice.grandTotal) + QStringLiteral("&cu=INR&tn=") +
           percentEncode(QStringLiteral("Invoice ") + invoice.invoiceNumber);
}

// Unlike the link above, this one has no note and no substitute name; a missing profile or UPI id
// leaves the parameter empty, and the link is still built.
QString PdfService::footerUpiUri(const Invoice &invoice)
{
    const auto &p = invoice.companyDetails;
    return QStringLiteral("upi://pay?pa=") + (p ? p->upiId.value_or(QString()) : QString()) +
           QStringLiteral("&pn=") + percentEncode(p ? p->companyName : QString()) + QStringLiteral("&am=") +
           plainAmount(invoice.grandTotal) + QStringLiteral("&cu=INR");
}
