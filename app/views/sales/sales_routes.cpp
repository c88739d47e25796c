/*
 * Opens each sales screen by packing its arguments into a property map and passing that to the
 * navigator. Most routes go through the local open, which pushes the screen or replaces the
 * current one; the preview and the payment dialog take their own way. The map's keys must match
 * the property names of the QML screens.
 */
#include "sales_routes.h"

#include "controllers/invoice_preview_route.h"
#include "views/navigator.h"

namespace SalesRoutes {

namespace {

void open(const QString &screen, const QVariantMap &properties, bool replaceCurrent = false)
{
    // The screen's name serves twice, as the QML file's base name and as the navigator's third
    // argument.
    const QUrl url = Navigator::screenUrl(screen + QStringLiteral(".qml"));
    if (replaceCurrent)
        Navigator::instance()->replaceScreen(url, properties, screen);
    else
        Navigator::instance()->pushScreen(url, properties, screen);
}

} // namespace

void openReview(const Invoice &invoice, bool replaceCurrent)
{
    open(QStringLiteral("InvoiceDetailView"), {{QStringLiteral("invoice"), QVariant::fromValue(invoice)}},
         replaceCurrent);
}

void openPreview(const Invoice &invoice) { InvoicePreviewRoute::open(invoice); }

void openForm(DocumentType type, const std::optional<Invoice> &editing)
{
    QVariantMap properties{{QStringLiteral("documentType"), int(type)}};
    // For a new document the key is left out altogether, not sent empty.
    if (editing)
        properties.insert(QStringLiteral("editing"), QVariant::fromValue(*editing));
    open(QStringLiteral("DocumentCreateView"), properties);
}

void openCustomer(const Customer &customer)
{
    open(QStringLiteral("CustomerDetailView"), {{QStringLiteral("customer"), QVariant::fromValue(customer)}});
}

void openNewInvoice() { open(QStringLiteral("NewInvoiceView"), {}); }

void collectPayment(const Invoice &invoice)
{
    Navigator::instance()->showDialog(Navigator::screenUrl(QStringLiteral("dialogs/CollectPaymentDialog.qml")),
                                      {{QStringLiteral("invoice"), QVariant::fromValue(invoice)}});
}

} // namespace SalesRoutes
