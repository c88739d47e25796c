#include "sales_seams.h"

#include "excel_export_service.h"
#include "import_service.h"
#include "url_launcher.h"

#include "utils/registry.h"

#include <stdexcept>

namespace {

class ExcelWorkbookWriter : public InvoiceWorkbookWriter {
public:
    QCoro::Task<Written> exportInvoices(QList<Invoice> invoices, QString label, std::optional<QDate> first,
                                        std::optional<QDate> last) override
    {
        auto op = ExcelExportService::exportInvoices(std::move(invoices), std::move(label), first, last);
        const InvoiceExportOutcome outcome = co_await std::move(op);
        co_return Written{outcome.path, outcome.error};
    }
    QCoro::Task<> openFile(QString path) override
    {
        auto op = UrlLauncher::openFile(std::move(path));
        co_await std::move(op);
    }
};

class WorkbookCustomerSpreadsheets : public CustomerSpreadsheets {
public:
    QCoro::Task<> writeTemplate() override
    {
        auto op = ImportService::writeTemplate(MasterEntity::customers);
        co_await std::move(op);
    }
    QCoro::Task<int> importFile(QString path) override
    {
        auto op = ImportService::importFile(MasterEntity::customers, std::move(path));
        const std::optional<ImportReport> report = co_await std::move(op);
        if (!report)
            throw std::invalid_argument("no file was chosen");
        co_return report->inserted;
    }
    QCoro::Task<> exportCustomers(QList<Customer> customers) override
    {
        auto op = ImportService::exportCustomers(std::move(customers));
        co_await std::move(op);
    }
};

} // namespace

namespace SalesSeams {

void registerSpreadsheets()
{
    Registry::put<InvoiceWorkbookWriter>(new ExcelWorkbookWriter());
    Registry::put<CustomerSpreadsheets>(new WorkbookCustomerSpreadsheets());
}

} // namespace SalesSeams
