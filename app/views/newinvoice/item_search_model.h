#pragma once

#include "record_search_model.h"

#include "models/item.h"

#include <functional>

class ItemListModel;

// The catalogue items whose name holds the item picker's query, in the catalogue's order.
class ItemSearchModel : public RecordSearchModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { ItemRole = Qt::UserRole + 1, NameRole, DetailRole };
    using Describe = std::function<QString(const Item &)>;

    explicit ItemSearchModel(QObject *parent = nullptr);

    void setSource(ItemListModel *source);
    // The line under each name (price, rate, stock); it depends on the company profile, so the owner
    // sets it and calls refresh() when that changes.
    void setDescriber(Describe describe) { _describe = std::move(describe); }
    void refresh() { rebuildKeys(); }

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;
    std::optional<Item> itemAt(int row) const;

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;

private:
    ItemListModel *_items = nullptr;
    Describe _describe;
};
