/*
 * Connects the catalogue's spreadsheet interface to ImportService: each call translates the
 * entity, awaits the service's task and lets its exceptions through, and registerSpreadsheets puts
 * the one adapter into the Registry, where the screens look it up.
 */
#include "catalogue_seams.h"

#include "import_service.h"

#include "utils/registry.h"

namespace {

MasterEntity masterEntity(CatalogueSpreadsheets::Entity entity)
{
    return entity == CatalogueSpreadsheets::Entity::items ? MasterEntity::items : MasterEntity::suppliers;
}

class WorkbookCatalogueSpreadsheets : public CatalogueSpreadsheets {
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
        // No report and an empty result stay apart: the first gives nullopt, a report with nothing
        // inserted gives 0.
        if (!report)
            co_return std::nullopt;
        co_return report->inserted;
    }
    QCoro::Task<> exportItems(QList<Item> items) override
    {
        auto op = ImportService::exportItems(std::move(items));
        co_await std::move(op);
    }
};

} // namespace

namespace CatalogueSeams {

void registerSpreadsheets() { Registry::put<CatalogueSpreadsheets>(new WorkbookCatalogueSpreadsheets()); }

} // namespace CatalogueSeams
