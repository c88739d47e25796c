#pragma once

#include "models/customer.h"
#include "models/item.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// Customers, items and suppliers in and out of spreadsheets, as the customers, catalogue and suppliers
// screens reach them: one small interface, registered once by the part that provides it
// (Registry::put<MasterSpreadsheets>(new ...)). A screen that finds none shows no import menu.
class MasterSpreadsheets {
public:
    enum class Entity { items, suppliers, customers };

    virtual ~MasterSpreadsheets() = default;
    // The entity's import template, written into the documents folder and opened; failures in a toast.
    virtual QCoro::Task<> writeTemplate(Entity entity) = 0;
    // The workbook at the path imported whole, the entity's list reloaded: the number of rows added,
    // none when there was nothing to read. Throws when the file cannot be read or stored; nothing is
    // written then. Skipped rows are reported in a toast of its own.
    virtual QCoro::Task<std::optional<int>> importFile(Entity entity, QString path) = 0;
    // The records as given, written and opened; an empty list says there is nothing to export.
    virtual QCoro::Task<> exportItems(QList<Item> items) = 0;
    virtual QCoro::Task<> exportCustomers(QList<Customer> customers) = 0;
};

namespace SpreadsheetSeams {
// Registers the workbook import and export of this program.
void registerSpreadsheets();
} // namespace SpreadsheetSeams
