/*
 * Adapts the lists of purchase orders, purchase invoices and suppliers to RecordSearchModel.
 * setSource() stores the list and has the base watch it; sourceSize() and keysOf() then describe
 * its rows, one lower-cased text per row. Orders also pass through acceptsRow(), which applies the
 * status filter.
 */
#include "purchase_search_models.h"

#include "controllers/purchase_list_models.h"

PurchaseOrderSearchModel::PurchaseOrderSearchModel(QObject *parent) : RecordSearchModel(1, parent) {}

void PurchaseOrderSearchModel::setSource(PurchaseOrderListModel *source)
{
    _orders = source;
    watch(source);
}

void PurchaseOrderSearchModel::setStatusFilter(const QString &status)
{
    if (status == _status)
        return;
    _status = status;
    _only = RecordEnums::parse<PurchaseOrderStatus>(status); // none for "ALL"
    emit statusFilterChanged();
    // Must come after _only is set, because acceptsRow() reads it for each row it is asked about.
    refilter();
}

// Reports no rows until setSource() has given a list, so keysOf() and acceptsRow(), which
// dereference _orders unchecked, have no valid row to be called with.
int PurchaseOrderSearchModel::sourceSize() const { return _orders ? _orders->size() : 0; }

void PurchaseOrderSearchModel::keysOf(int sourceRow, QString *out) const
{
    out[0] = _orders->at(sourceRow).poNumber.toLower();
}

bool PurchaseOrderSearchModel::acceptsRow(int sourceRow) const
{
    return !_only || _orders->at(sourceRow).status == *_only;
}

PurchaseInvoiceSearchModel::PurchaseInvoiceSearchModel(QObject *parent) : RecordSearchModel(1, parent) {}

void PurchaseInvoiceSearchModel::setSource(PurchaseInvoiceListModel *source)
{
    _invoices = source;
    watch(source);
}

int PurchaseInvoiceSearchModel::sourceSize() const { return _invoices ? _invoices->size() : 0; }

void PurchaseInvoiceSearchModel::keysOf(int sourceRow, QString *out) const
{
    out[0] = _invoices->at(sourceRow).piNumber.toLower();
}

SupplierSearchModel::SupplierSearchModel(QObject *parent) : RecordSearchModel(1, parent) {}

void SupplierSearchModel::setSource(SupplierListModel *source)
{
    _suppliers = source;
    watch(source);
}

int SupplierSearchModel::sourceSize() const { return _suppliers ? _suppliers->size() : 0; }

void SupplierSearchModel::keysOf(int sourceRow, QString *out) const
{
    out[0] = _suppliers->at(sourceRow).name.toLower();
}
