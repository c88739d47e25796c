#pragma once

#include "views/newinvoice/record_search_model.h"

#include "models/record_enums.h"

#include <QString>

#include <optional>

class PurchaseOrderListModel;
class PurchaseInvoiceListModel;
class SupplierListModel;

// The purchase orders a screen shows: those of the status filter ("ALL" or a status name) whose number,
// lower-cased, holds the query. Rows carry the roles of the controller's list.
class PurchaseOrderSearchModel : public RecordSearchModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString statusFilter READ statusFilter WRITE setStatusFilter NOTIFY statusFilterChanged)

public:
    explicit PurchaseOrderSearchModel(QObject *parent = nullptr);
    void setSource(PurchaseOrderListModel *source);

    QString statusFilter() const { return _status; }
    void setStatusFilter(const QString &status);

signals:
    void statusFilterChanged();

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;
    bool acceptsRow(int sourceRow) const override;

private:
    PurchaseOrderListModel *_orders = nullptr;
    QString _status = QStringLiteral("ALL");
    std::optional<PurchaseOrderStatus> _only;
};

// The purchase invoices whose number holds the query.
class PurchaseInvoiceSearchModel : public RecordSearchModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PurchaseInvoiceSearchModel(QObject *parent = nullptr);
    void setSource(PurchaseInvoiceListModel *source);

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;

private:
    PurchaseInvoiceListModel *_invoices = nullptr;
};

// The suppliers whose name holds the picker's query, in the list's order.
class SupplierSearchModel : public RecordSearchModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SupplierSearchModel(QObject *parent = nullptr);
    void setSource(SupplierListModel *source);

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;

private:
    SupplierListModel *_suppliers = nullptr;
};
