/*
 * Keeps the document it was handed apart from the one it shows: shownInvoice() works out the
 * second from the first, the billing controller's list and its profile. The setters and the
 * billing signals lead to refresh(), which renders only when that result differs from the last one
 * rendered, while rerender() renders regardless. Without a billing controller the handed document
 * is shown as it is.
 */
#include "invoice_preview_controller.h"

#include "billing_controller.h"

#include "services/pdf/pdf_service.h"
#include "utils/registry.h"

InvoicePreviewController::InvoicePreviewController(QObject *parent)
    : InvoicePreviewController(Registry::find<BillingController>(), parent)
{
}

InvoicePreviewController::InvoicePreviewController(BillingController *billing, QObject *parent)
    : PdfPreviewController(parent)
{
    _attach(billing);
}

void InvoicePreviewController::_attach(BillingController *billing)
{
    _billing = billing;
    if (!billing)
        return;
    // Every change of the list or the profile is looked at; only a change of what this screen shows
    // renders again (a payment on another document does not).
    connect(billing, &BillingController::invoicesChanged, this, &InvoicePreviewController::refresh);
    connect(billing, &BillingController::companyProfileChanged, this, &InvoicePreviewController::refresh);
}

QVariant InvoicePreviewController::invoiceForQml() const
{
    return _handed ? QVariant::fromValue(*_handed) : QVariant();
}

void InvoicePreviewController::setInvoice(const QVariant &invoice)
{
    if (!invoice.isValid())
        return; // QML binds before the screen's document is set
    if (!invoice.canConvert<Invoice>()) {
        qWarning("InvoicePreviewController: not a document: %s", invoice.typeName());
        return;
    }
    setInvoice(invoice.value<Invoice>());
}

void InvoicePreviewController::setInvoice(const Invoice &invoice)
{
    if (_handed && *_handed == invoice)
        return;
    _handed = invoice;
    emit invoiceChanged();
    refresh();
}

void InvoicePreviewController::setKeepOwnProfile(bool keep)
{
    if (keep == _keepOwnProfile)
        return;
    _keepOwnProfile = keep;
    // invoiceChanged is also the notify signal of keepOwnProfile, though the handed document stays
    // the same.
    emit invoiceChanged();
    refresh();
}

std::optional<Invoice> InvoicePreviewController::shownInvoice() const
{
    if (!_handed)
        return std::nullopt;
    Invoice shown = *_handed;
    if (_billing && !_keepOwnProfile) {
        // Without an id there is nothing to match by, so such a document shows as handed, with
        // only the profile replaced.
        if (_handed->id) {
            for (const Invoice &doc : _billing->invoices()) {
                if (doc.id == _handed->id) {
                    shown = doc;
                    break;
                }
            }
        }
        // Stored documents carry no profile: they print with today's layout and company details.
        if (auto profile = _billing->companyProfile())
            shown.companyDetails = profile;
    }
    return shown;
}

void InvoicePreviewController::refresh()
{
    std::optional<Invoice> shown = shownInvoice();
    if (!shown || (_rendered && *_rendered == *shown))
        return;
    _render(std::move(*shown));
}

void InvoicePreviewController::rerender()
{
    // Skips the comparison in refresh(), so the same document can be rendered again.
    if (std::optional<Invoice> shown = shownInvoice())
        _render(std::move(*shown));
}

void InvoicePreviewController::_render(Invoice shown)
{
    // Recorded before rendering, so a refresh() arriving meanwhile with the same document does
    // nothing. The callable borrows shown and may be used only until this function returns.
    _rendered = shown;
    showRendered([&shown] { return PdfService::renderNow(shown); });
}
