#include "services/pdf/pdf_service.h"

#include "services/pdf/pdf_error.h"
#include "utils/currency_format.h"

#include <QRegularExpression>
#include <QUrl>

#include <cmath>

using namespace pdf;

namespace {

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

const PageFormat kFlowingA4{kA4, 32, PageKind::Flowing};

} // namespace

QCoro::Task<QByteArray> PdfService::buildPdf(Invoice invoice)
{
    // Layout and serialisation are quick (a few milliseconds); they run here, on the caller's thread.
    co_return renderNow(invoice);
}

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

QColor PdfService::parseBrandColor(const QString &stored)
{
    static const QRegularExpression hex(QStringLiteral("^0[xX]([0-9A-Fa-f]+)$"));
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+$"));
    const QString t = stored.trimmed();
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
    const quint32 argb = quint32(v);
    return QColor::fromRgb((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, (argb >> 24) & 0xFF);
}

QColor PdfService::brandColor(const Invoice &invoice)
{
    return parseBrandColor(invoice.companyDetails ? invoice.companyDetails->primaryColor
                                                  : QStringLiteral("0xFFEB5C10"));
}

PdfService::LayoutChoice PdfService::layoutFor(int number)
{
    // The one table from layout numbers to builders and pages. Layouts 2 to 17 have not landed yet:
    // each falls back to the classic layout on flowing A4, as any unknown number does. When a layout
    // lands its row here gets its own builder and page (11: the 80 mm roll, 12: A5, 15: one fixed A4
    // sheet with 24 pt margins).
    const LayoutChoice classic{&PdfService::_buildClassicTemplate, kFlowingA4};
    switch (number) {
    case 1:
    default:
        return classic;
    }
}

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

QString PdfService::_titleFor(const Invoice &invoice, const QString &fallback)
{
    if (invoice.documentType == DocumentType::INVOICE &&
        invoice.registrationType == RegistrationType::EXEMPT_UNREGISTERED)
        return QStringLiteral("BILL OF SUPPLY");
    return fallback;
}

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

QString PdfService::plainAmount(double amount) { return QString::number(amount, 'f', 2); }

QString PdfService::percentEncode(const QString &component)
{
    // Letters, digits and - _ . ! ~ * ' ( ) stay; everything else as %XX of its UTF-8 bytes.
    return QString::fromLatin1(QUrl::toPercentEncoding(component, QByteArrayLiteral("!*'()")));
}

QString PdfService::_upiPaymentUri(const Invoice &invoice, const QString &upiId)
{
    const QString name = invoice.companyDetails ? invoice.companyDetails->companyName : QStringLiteral("ZUB");
    return QStringLiteral("upi://pay?pa=") + upiId + QStringLiteral("&pn=") + percentEncode(name) +
           QStringLiteral("&am=") + plainAmount(invoice.grandTotal) + QStringLiteral("&cu=INR&tn=") +
           percentEncode(QStringLiteral("Invoice ") + invoice.invoiceNumber);
}

QString PdfService::footerUpiUri(const Invoice &invoice)
{
    const auto &p = invoice.companyDetails;
    return QStringLiteral("upi://pay?pa=") + (p ? p->upiId.value_or(QString()) : QString()) +
           QStringLiteral("&pn=") + percentEncode(p ? p->companyName : QString()) + QStringLiteral("&am=") +
           plainAmount(invoice.grandTotal) + QStringLiteral("&cu=INR");
}
