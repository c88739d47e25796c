/*
 * Supplies the base search model with the catalogue's item names in lower case and turns result
 * rows back into items. The detail line is not written here but by the function the owner sets,
 * called each time the role is read.
 */
#include "item_search_model.h"

#include "controllers/billing_list_models.h"

// One key per row, the single slot that keysOf() fills.
ItemSearchModel::ItemSearchModel(QObject *parent) : RecordSearchModel(1, parent) {}

void ItemSearchModel::setSource(ItemListModel *source)
{
    _items = source;
    watch(source);
}

int ItemSearchModel::sourceSize() const { return _items ? _items->size() : 0; }

void ItemSearchModel::keysOf(int sourceRow, QString *out) const { out[0] = _items->at(sourceRow).itemName.toLower(); }

QHash<int, QByteArray> ItemSearchModel::roleNames() const
{
    return {{ItemRole, "item"}, {NameRole, "itemName"}, {DetailRole, "detailLine"}};
}

std::optional<Item> ItemSearchModel::itemAt(int row) const
{
    const int src = sourceRow(row);
    if (src < 0 || !_items || src >= _items->size())
        return std::nullopt;
    return _items->at(src);
}

QVariant ItemSearchModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const std::optional<Item> item = itemAt(index.row());
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return item->itemName;
    case ItemRole:
        return QVariant::fromValue(*item);
    case DetailRole:
        // Calling an empty std::function would throw, so without a describer the line stays empty.
        return _describe ? _describe(*item) : QString();
    }
    return {};
}
