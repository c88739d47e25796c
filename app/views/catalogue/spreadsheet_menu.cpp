/*
 * Runs template download, export and import for whichever kind of record is set, through the
 * registered MasterSpreadsheets. Each action looks the service up again and starts a coroutine
 * without waiting for it. Only an import reports back: importFile() raises a flag that bars a
 * second one, and runImport() lowers it, signals the end and shows the toast importOutcome()
 * chose. The kind is passed along by value, so changing it midway does not affect a running import
 * or its message.
 */
#include "spreadsheet_menu.h"

#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/error_text.h"
#include "utils/registry.h"

using T = AppTranslations;
using Entity = MasterSpreadsheets::Entity;

namespace {

template <typename Record> QList<Record> records(const QVariantList &rows)
{
    QList<Record> out;
    out.reserve(rows.size());
    // A row holding exactly a Record is unpacked; anything else is read as a map. Each row gives
    // one record, so order and count are kept.
    for (const QVariant &v : rows)
        out.append(v.metaType() == QMetaType::fromType<Record>() ? v.value<Record>() : Record::fromMap(v.toMap()));
    return out;
}

// What the user is told once an import has ended: nothing, or a toast's title and text.
std::optional<std::pair<QString, QString>> importOutcome(Entity entity, std::optional<int> added, const QString &failure)
{
    // Reads *added, so it may be called only once added is known to hold a value.
    const auto count = [&] { return TrParams{{QStringLiteral("count"), QString::number(*added)}}; };
    switch (entity) {
    case Entity::items:
        // The catalogue's import says nothing of its own on success.
        if (!failure.isEmpty())
            return std::pair{QStringLiteral("Error"), T::tr("Failed to import items: @e", {{QStringLiteral("e"), failure}})};
        return std::nullopt;
    case Entity::suppliers:
        if (!failure.isEmpty())
            return std::pair{QStringLiteral("Error"),
                             T::tr("Failed to import suppliers: @e", {{QStringLiteral("e"), failure}})};
        // Failure has been ruled out by now. An import that ended with neither a failure nor a
        // count tells the user nothing.
        if (added)
            return std::pair{QStringLiteral("Import Successful"), T::tr("@count supplier(s) imported", count())};
        return std::nullopt;
    case Entity::customers:
        // The reason as the reader gives it: it names the file, the sheet or the cell.
        if (!failure.isEmpty())
            return std::pair{QStringLiteral("Import Failed"), failure};
        if (added)
            return std::pair{QStringLiteral("Import Successful"), T::tr("@count customer(s) imported", count())};
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// Availability is settled once, here, so the spreadsheets must be registered before the menu is
// created.
SpreadsheetMenu::SpreadsheetMenu(QObject *parent)
    : QObject(parent), _available(Registry::find<MasterSpreadsheets>() != nullptr)
{
}

QString SpreadsheetMenu::entity() const
{
    switch (_entity) {
    case Entity::items: return QStringLiteral("items");
    case Entity::suppliers: return QStringLiteral("suppliers");
    case Entity::customers: return QStringLiteral("customers");
    }
    return {};
}

void SpreadsheetMenu::setEntity(const QString &entity)
{
    // Any other text, including an empty one, selects items.
    const Entity e = entity == QLatin1String("suppliers")   ? Entity::suppliers
                     : entity == QLatin1String("customers") ? Entity::customers
                                                            : Entity::items;
    if (e == _entity)
        return;
    _entity = e;
    emit entityChanged();
}

void SpreadsheetMenu::downloadTemplate()
{
    // The lambda takes parameters instead of captures: parameters are copied into the coroutine's
    // frame, while captures would die with the temporary lambda at the first suspension.
    if (MasterSpreadsheets *sheets = Registry::find<MasterSpreadsheets>())
        [](MasterSpreadsheets *sheets, Entity entity) -> QCoro::Task<> {
            auto writing = sheets->writeTemplate(entity);
            co_await std::move(writing);
        }(sheets, _entity);
}

void SpreadsheetMenu::exportRows(const QVariantList &rows)
{
    MasterSpreadsheets *sheets = Registry::find<MasterSpreadsheets>();
    // Suppliers have no export, so the call does nothing for them.
    if (!sheets || _entity == Entity::suppliers)
        return;
    // The rows are converted before the coroutine starts, which then owns its list and does not
    // depend on the caller's.
    if (_entity == Entity::customers)
        [](MasterSpreadsheets *sheets, QList<Customer> list) -> QCoro::Task<> {
            auto writing = sheets->exportCustomers(std::move(list));
            co_await std::move(writing);
        }(sheets, records<Customer>(rows));
    else
        [](MasterSpreadsheets *sheets, QList<Item> list) -> QCoro::Task<> {
            auto writing = sheets->exportItems(std::move(list));
            co_await std::move(writing);
        }(sheets, records<Item>(rows));
}

bool SpreadsheetMenu::importFile(const QUrl &file)
{
    MasterSpreadsheets *sheets = Registry::find<MasterSpreadsheets>();
    // A URL that is not a local file leaves the path empty and is refused below.
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    if (!sheets || _importing || path.isEmpty())
        return false;
    // Raised before runImport(), which runs at once up to its first suspension. Set afterwards, it
    // would stay true for an import that ended within the call.
    _importing = true;
    emit importingChanged();
    runImport(this, sheets, _entity, path);
    return true;
}

QCoro::Task<> SpreadsheetMenu::runImport(QPointer<SpreadsheetMenu> self, MasterSpreadsheets *sheets, Entity entity,
                                         QString path)
{
    std::optional<int> added;
    QString failure;
    try {
        auto importing = sheets->importFile(entity, std::move(path));
        added = co_await std::move(importing);
    } catch (...) {
        failure = errorText(std::current_exception());
        if (failure.isEmpty())
            failure = QStringLiteral("unknown error");
    }
    // The screen closes its progress dialog first: a toast then shows over the screen, not under it.
    if (self) {
        // Lowered before the signals, so a handler that starts the next import is not turned away.
        self->_importing = false;
        emit self->importingChanged();
        emit self->importEnded();
    }
    // Outside the test of self: the outcome is told even when the menu has gone in the meantime.
    if (const auto told = importOutcome(entity, added, failure))
        AppToast::showSnackbar(told->first, told->second);
}
