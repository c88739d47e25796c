#include "invoice_preview_route.h"

#include "billing_controller.h"

#include "utils/registry.h"
#include "views/navigator.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<BillingController> &attached()
{
    static QPointer<BillingController> billing;
    return billing;
}

// The billing controller is registered at start-up before the frame shows its first screen, and no
// save can happen before that, so the frame's first report is the moment to connect. Start-up itself
// is not ours to change; following the navigator keeps the hook in this file.
void followNavigator()
{
    QObject::connect(Navigator::instance(), &Navigator::currentChanged, Navigator::instance(),
                     [] { InvoicePreviewRoute::attach(Registry::find<BillingController>()); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(followNavigator)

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
