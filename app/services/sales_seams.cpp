/*
 * Lets screens export invoices and open files through the registry: the adapter registered here
 * passes each call on to ExcelExportService or UrlLauncher and awaits it.
 */
#include "sales_seams.h"

#include "excel_export_service.h"
#include "url_launcher.h"

#include "utils/registry.h"

namespace {

class ExcelWorkbookWriter : public InvoiceWorkbookWriter {
public:
    QCoro::Task<Written> exportInvoices(QList<Invoice> invoices, QString label, std::optional<QDate> first,
                                        std::optional<QDate> last) override
    {
        auto op = ExcelExportService::exportInvoices(std::move(invoices), std::move(label), first, last);
        const InvoiceExportOutcome outcome = co_await std::move(op);
        // Of the outcome, the path and the error are handed on.
        co_return Written{outcome.path, outcome.error};
    }
    QCoro::Task<> openFile(QString path) override
    {
        auto op = UrlLauncher::openFile(std::move(path));
        // The launcher's true or false is dropped, since this interface returns nothing.
        co_await std::move(op);
    }
};

} // namespace

namespace SalesSeams {

void registerWorkbookWriter() { Registry::put<InvoiceWorkbookWriter>(new ExcelWorkbookWriter()); }

} // namespace SalesSeams
