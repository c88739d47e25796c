/*
 * Bridges the MasterSpreadsheets interface to ImportService: each call maps its entity or moves
 * its list across, then awaits the service's task.
 */
#include "spreadsheet_seams.h"

#include "import_service.h"

#include "utils/registry.h"

namespace {

// Maps the interface's entity to the service's own enum by name, so the two may be ordered
// differently; a new entity needs a case here, or it ends up as items.
MasterEntity masterEntity(MasterSpreadsheets::Entity entity)
{
    switch (entity) {
    case MasterSpreadsheets::Entity::items: return MasterEntity::items;
    case MasterSpreadsheets::Entity::suppliers: return MasterEntity::suppliers;
    case MasterSpreadsheets::Entity::customers: return MasterEntity::customers;
    }
    return MasterEntity::items;
}

class WorkbookSpreadsheets : public MasterSpreadsheets {
public:
    QCoro::Task<> writeTemplate(Entity entity) override
    {
        auto op = ImportService::writeTemplate(masterEntity(entity));
        co_await std::move(op);
    }
    QCoro::Task<std::optional<int>> importFile(Entity entity, QString path) override
    {
        auto op = ImportService::importFile(masterEntity(entity), std::move(path));
        const std::optional<ImportReport> report = co_await std::move(op);
        // No report becomes none, while a report with nothing inserted gives 0, so the caller can
        // tell the two apart.
        if (!report)
            co_return std::nullopt;
        co_return report->inserted;
    }
    QCoro::Task<> exportItems(QList<Item> items) override
    {
        auto op = ImportService::exportItems(std::move(items));
        co_await std::move(op);
    }
    QCoro::Task<> exportCustomers(QList<Customer> customers) override
    {
        auto op = ImportService::exportCustomers(std::move(customers));
        co_await std::move(op);
    }
};

} // namespace

namespace SpreadsheetSeams {

void registerSpreadsheets() { Registry::put<MasterSpreadsheets>(new WorkbookSpreadsheets()); }

} // namespace SpreadsheetSeams
