#include "spreadsheet_menu.h"

#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/error_text.h"
#include "utils/registry.h"

using T = AppTranslations;
using Entity = CatalogueSpreadsheets::Entity;

SpreadsheetMenu::SpreadsheetMenu(QObject *parent)
    : QObject(parent), _available(Registry::find<CatalogueSpreadsheets>() != nullptr)
{
}

QString SpreadsheetMenu::entity() const
{
    return _entity == Entity::items ? QStringLiteral("items") : QStringLiteral("suppliers");
}

void SpreadsheetMenu::setEntity(const QString &entity)
{
    const Entity e = entity == QLatin1String("suppliers") ? Entity::suppliers : Entity::items;
    if (e == _entity)
        return;
    _entity = e;
    emit entityChanged();
}

void SpreadsheetMenu::downloadTemplate()
{
    if (CatalogueSpreadsheets *sheets = Registry::find<CatalogueSpreadsheets>())
        [](CatalogueSpreadsheets *sheets, Entity entity) -> QCoro::Task<> {
            auto writing = sheets->writeTemplate(entity);
            co_await std::move(writing);
        }(sheets, _entity);
}

void SpreadsheetMenu::exportItems(const QVariantList &items)
{
    CatalogueSpreadsheets *sheets = Registry::find<CatalogueSpreadsheets>();
    if (!sheets)
        return;
    QList<Item> list;
    list.reserve(items.size());
    for (const QVariant &v : items)
        list.append(v.metaType() == QMetaType::fromType<Item>() ? v.value<Item>() : Item::fromMap(v.toMap()));
    [](CatalogueSpreadsheets *sheets, QList<Item> list) -> QCoro::Task<> {
        auto writing = sheets->exportItems(std::move(list));
        co_await std::move(writing);
    }(sheets, std::move(list));
}

bool SpreadsheetMenu::importFile(const QUrl &file)
{
    CatalogueSpreadsheets *sheets = Registry::find<CatalogueSpreadsheets>();
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    if (!sheets || _importing || path.isEmpty())
        return false;
    _importing = true;
    emit importingChanged();
    runImport(this, sheets, _entity, path);
    return true;
}

QCoro::Task<> SpreadsheetMenu::runImport(QPointer<SpreadsheetMenu> self, CatalogueSpreadsheets *sheets, Entity entity,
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
        self->_importing = false;
        emit self->importingChanged();
        emit self->importEnded();
    }
    const bool suppliers = entity == Entity::suppliers;
    if (!failure.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               suppliers ? T::tr("Failed to import suppliers: @e", {{QStringLiteral("e"), failure}})
                                         : T::tr("Failed to import items: @e", {{QStringLiteral("e"), failure}}));
    } else if (added && suppliers) {
        // The catalogue's import says nothing of its own on success.
        AppToast::showSnackbar(QStringLiteral("Import Successful"),
                               T::tr("@count supplier(s) imported", {{QStringLiteral("count"), QString::number(*added)}}));
    }
}
