/*
 * Turns a billing controller's preview request into a pushed screen that receives the document as
 * its "invoice" property.
 */
#include "invoice_preview_route.h"

#include "billing_controller.h"

#include "utils/registry.h"
#include "views/navigator.h"

#include <QPointer>

namespace {

// The QPointer turns null when the controller is destroyed, so a later one at the same address
// still counts as new and gets its connection.
QPointer<BillingController> &attached()
{
    static QPointer<BillingController> billing;
    return billing;
}

} // namespace

void InvoicePreviewRoute::attach(BillingController *billing)
{
    if (!billing || attached() == billing)
        return;
    attached() = billing;
    QObject::connect(billing, &BillingController::invoicePreviewRequested, Navigator::instance(),
                     [](const Invoice &invoice) { open(invoice); });
}

void InvoicePreviewRoute::open(const Invoice &invoice)
{
    Navigator::instance()->pushScreen(Navigator::screenUrl(QString::fromLatin1(kScreenFile)),
                                      {{QStringLiteral("invoice"), QVariant::fromValue(invoice)}},
                                      QString::fromLatin1(kScreenName));
}
