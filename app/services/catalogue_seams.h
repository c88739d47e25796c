#pragma once

#include "models/item.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// Items and suppliers in and out of spreadsheets, as the catalogue and the suppliers screen reach them:
// one small interface, registered once by the part that provides it
// (Registry::put<CatalogueSpreadsheets>(new ...)). A screen that finds none shows no import menu.
class CatalogueSpreadsheets {
public:
    enum class Entity { items, suppliers };

    virtual ~CatalogueSpreadsheets() = default;
    // The entity's import template, written into the documents folder and opened; failures in a toast.
    virtual QCoro::Task<> writeTemplate(Entity entity) = 0;
    // The workbook at the path imported whole, the entity's list reloaded: the number of rows added,
    // none when there was nothing to read. Throws when the file cannot be read or stored; nothing is
    // written then. Skipped rows are reported in a toast of its own.
    virtual QCoro::Task<std::optional<int>> importFile(Entity entity, QString path) = 0;
    // The items as given, written and opened; an empty list says there is nothing to export.
    virtual QCoro::Task<> exportItems(QList<Item> items) = 0;
};

namespace CatalogueSeams {
// Registers the workbook import and export of this program.
void registerSpreadsheets();
} // namespace CatalogueSeams
