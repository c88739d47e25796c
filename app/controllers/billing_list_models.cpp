#include "billing_list_models.h"

#include <algorithm>

DocumentKey DocumentKey::of(const Invoice &doc)
{
    DocumentKey k;
    k.id = doc.id.value_or(0);
    k.dateMs = doc.invoiceDate.toMSecsSinceEpoch();
    k.julianDay = doc.invoiceDate.date().toJulianDay();
    k.hasDue = doc.dueDate.has_value() && doc.dueDate->isValid();
    k.dueMs = k.hasDue ? doc.dueDate->toMSecsSinceEpoch() : 0;
    k.customerId = doc.customerId;
    k.grandTotal = doc.grandTotal;
    k.paidAmount = doc.paidAmount;
    k.type = doc.documentType;
    k.number = DocumentNumbering::parse(doc.invoiceNumber);
    return k;
}

QHash<int, QByteArray> CustomerListModel::roleNames() const
{
    return {{CustomerRole, "customer"}, {IdRole, "customerId"}, {NameRole, "name"},
            {PhoneRole, "phone"},       {EmailRole, "email"},   {GstinRole, "gstin"},
            {StateCodeRole, "stateCode"}, {CityRole, "city"}};
}

QVariant CustomerListModel::roleValue(const Customer &c, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return c.name;
    case CustomerRole:
        return QVariant::fromValue(c);
    case IdRole:
        return RecordIo::nullable(c.id);
    case PhoneRole:
        return c.phone.value_or(QString());
    case EmailRole:
        return c.email.value_or(QString());
    case GstinRole:
        return c.gstin.value_or(QString());
    case StateCodeRole:
        return c.stateCode;
    case CityRole:
        return c.city.value_or(QString());
    }
    return {};
}

QHash<int, QByteArray> ItemListModel::roleNames() const
{
    return {{ItemRole, "item"},
            {IdRole, "itemId"},
            {ItemNameRole, "itemName"},
            {HsnSacCodeRole, "hsnSacCode"},
            {UnitRole, "unitOfMeasure"},
            {SellingPriceRole, "sellingPrice"},
            {GstRateRole, "gstRate"},
            {CurrentStockRole, "currentStock"},
            {ReorderLevelRole, "reorderLevel"}};
}

QVariant ItemListModel::roleValue(const Item &item, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case ItemNameRole:
        return item.itemName;
    case ItemRole:
        return QVariant::fromValue(item);
    case IdRole:
        return RecordIo::nullable(item.id);
    case HsnSacCodeRole:
        return item.hsnSacCode;
    case UnitRole:
        return item.unitOfMeasure;
    case SellingPriceRole:
        return item.sellingPrice;
    case GstRateRole:
        return item.gstRate;
    case CurrentStockRole:
        return item.currentStock;
    case ReorderLevelRole:
        return item.reorderLevel;
    }
    return {};
}

QHash<int, QByteArray> InvoiceListModel::roleNames() const
{
    return {{InvoiceRole, "invoice"},
            {IdRole, "invoiceId"},
            {InvoiceNumberRole, "invoiceNumber"},
            {InvoiceDateRole, "invoiceDate"},
            {DocumentTypeRole, "documentType"},
            {DocumentTypeLabelRole, "documentTypeLabel"},
            {StatusRole, "status"},
            {CustomerNameRole, "customerName"},
            {GrandTotalRole, "grandTotal"},
            {PaidAmountRole, "paidAmount"},
            {FormattedTotalRole, "formattedTotal"},
            {FormattedDueRole, "formattedDue"},
            {PaymentStatusRole, "paymentStatus"}};
}

QVariant InvoiceListModel::roleValue(const Invoice &doc, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case InvoiceNumberRole:
        return doc.invoiceNumber;
    case InvoiceRole:
        return QVariant::fromValue(doc);
    case IdRole:
        return RecordIo::nullable(doc.id);
    case InvoiceDateRole:
        return doc.invoiceDate;
    case DocumentTypeRole:
        return QVariant::fromValue(doc.documentType);
    case DocumentTypeLabelRole:
        return doc.documentTypeLabel();
    case StatusRole:
        return QVariant::fromValue(doc.status);
    case CustomerNameRole:
        return doc.customerName();
    case GrandTotalRole:
        return doc.grandTotal;
    case PaidAmountRole:
        return doc.paidAmount;
    case FormattedTotalRole:
        return doc.formattedTotal();
    case FormattedDueRole:
        return doc.formattedDue();
    case PaymentStatusRole:
        return QVariant::fromValue(doc.paymentStatus());
    }
    return {};
}

void InvoiceListModel::resetDocuments(QList<Invoice> docs, std::vector<DocumentKey> keys)
{
    beginResetModel();
    _rows = std::move(docs);
    _keys = std::move(keys);
    // A new document mostly goes to the top. Growing the list at its front once now, inside the load,
    // leaves room there, so the first save after a load does not move every document to make space.
    _rows.prepend(Invoice{});
    _rows.removeFirst();
    _keys.reserve(_keys.size() + 1024);
    endResetModel();
}

int InvoiceListModel::rowOfId(qint64 id) const
{
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i].id == id)
            return int(i);
    }
    return -1;
}

void InvoiceListModel::removeDocumentAt(int row)
{
    beginRemoveRows({}, row, row);
    _rows.removeAt(row);
    _keys.erase(_keys.begin() + row);
    endRemoveRows();
}

void InvoiceListModel::place(Invoice doc)
{
    const DocumentKey key = DocumentKey::of(doc);
    const int old = doc.id ? rowOfId(*doc.id) : -1;
    const int n = int(_keys.size());

    auto replaceAt = [&](int row) {
        _rows[row] = std::move(doc);
        _keys[std::size_t(row)] = key;
        const QModelIndex ix = index(row);
        emit dataChanged(ix, ix);
    };

    if (old >= 0 && _keys[std::size_t(old)].julianDay == key.julianDay) {
        replaceAt(old);
        return;
    }
    // First row (other than the old entry) that the document sorts before, as an index of the full list.
    int target = n;
    for (int i = 0; i < n; ++i) {
        if (i != old && sortsBefore(key, _keys[std::size_t(i)])) {
            target = i;
            break;
        }
    }
    if (old < 0) {
        beginInsertRows({}, target, target);
        _rows.insert(target, std::move(doc));
        _keys.insert(_keys.begin() + target, key);
        endInsertRows();
        return;
    }
    const int dest = target > old ? target - 1 : target; // its row once moved
    if (dest == old) {
        replaceAt(old);
        return;
    }
    beginMoveRows({}, old, old, {}, target);
    _rows.move(old, dest);
    if (dest > old)
        std::rotate(_keys.begin() + old, _keys.begin() + old + 1, _keys.begin() + dest + 1);
    else
        std::rotate(_keys.begin() + dest, _keys.begin() + old, _keys.begin() + old + 1);
    endMoveRows();
    replaceAt(dest);
}
