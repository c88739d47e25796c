#pragma once

#include "purchase_search_models.h"

#include "models/purchase_invoice.h"
#include "models/purchase_order.h"
#include "utils/debouncer.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class PurchaseController;

// What the purchase order screens do with one order: its menu, the status moves, the delete
// confirmation and the conversion into a purchase invoice. The list and the detail screen share it;
// each finds the registered PurchaseController itself.
class PurchaseOrderActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the actions of the purchase order screens")

public:
    explicit PurchaseOrderActions(QObject *parent = nullptr);

    PurchaseController *purchases() const { return _purchases; }

    // The entries of the order's menu as it stands now. The list's menu offers the conversion; the
    // detail screen has its own button for it.
    Q_INVOKABLE QVariantList menuEntries(qint64 orderId, bool withConvert) const;
    // "sent", "received" or "cancelled": started, not awaited; the list redraws when it is written.
    Q_INVOKABLE void setStatus(qint64 orderId, const QString &value);
    Q_INVOKABLE QString deleteMessage(qint64 orderId) const;
    // Started; removed() tells how it ended.
    Q_INVOKABLE void remove(qint64 orderId);
    // RECEIVED and named by no purchase invoice.
    Q_INVOKABLE bool canConvert(qint64 orderId) const;
    Q_INVOKABLE QString proposedInvoiceNumber() const;
    Q_INVOKABLE QString convertingLine(qint64 orderId) const;
    Q_INVOKABLE QString convertSummary(qint64 orderId) const;
    // False with "Required" / "Please enter the invoice number" for a blank number; otherwise starts
    // the conversion (its toasts report the outcome) and answers true.
    Q_INVOKABLE bool convert(qint64 orderId, const QString &number);

signals:
    void removed(qint64 orderId, bool ok);

protected:
    std::optional<PurchaseOrder> order(qint64 id) const;

    QPointer<PurchaseController> _purchases;
};

// The purchase orders screen: the orders of the status filter whose number holds the search, taken
// 250 ms after the last keystroke.
class PurchaseOrdersScreen : public PurchaseOrderActions {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PurchaseOrderSearchModel *orders READ orders CONSTANT)
    Q_PROPERTY(QString statusFilter READ statusFilter WRITE setStatusFilter NOTIFY statusFilterChanged)

public:
    explicit PurchaseOrdersScreen(QObject *parent = nullptr);

    PurchaseOrderSearchModel *orders() { return &_orders; }
    QString statusFilter() const { return _orders.statusFilter(); }
    void setStatusFilter(const QString &status) { _orders.setStatusFilter(status); }

    // Each keystroke restarts the wait; the text is used as typed.
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE QVariant orderAt(int row) const;
    Q_INVOKABLE qint64 orderIdAt(int row) const;
    Q_INVOKABLE static QColor statusColor(const QString &status);

signals:
    void statusFilterChanged();

private:
    PurchaseOrderSearchModel _orders;
    Debouncer _debouncer;
};

// One purchase order as its detail screen shows it: the list's current version of the order it was
// opened with (that one while the list has none of its id).
class PurchaseOrderDetailScreen : public PurchaseOrderActions {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ orderForQml WRITE setOrder NOTIFY changed)
    Q_PROPERTY(qint64 orderId READ orderId NOTIFY changed)
    Q_PROPERTY(QString poNumber READ poNumber NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY changed)
    Q_PROPERTY(QString bannerIcon READ bannerIcon NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY changed)
    Q_PROPERTY(QStringList orderLines READ orderLines NOTIFY changed)
    Q_PROPERTY(QStringList supplierLines READ supplierLines NOTIFY changed)
    Q_PROPERTY(QString sheetSubtitle READ sheetSubtitle NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(bool showConvert READ showConvert NOTIFY changed)

public:
    explicit PurchaseOrderDetailScreen(QObject *parent = nullptr);

    void setOrder(const QVariant &order);
    qint64 orderId() const { return _opened.id.value_or(0); }
    PurchaseOrder current() const;
    QString poNumber() const { return current().poNumber; }
    QString status() const { return RecordEnums::name(current().status); }
    QString bannerText() const;
    QString bannerIcon() const;
    QColor statusColor() const;
    QStringList orderLines() const;
    QStringList supplierLines() const;
    QString sheetSubtitle() const;
    // {item, quantity, rate, total} per line, in the order's order.
    QVariantList rows() const;
    QString totalText() const;
    bool showConvert() const { return canConvert(orderId()); }

signals:
    void changed();

private:
    QVariant orderForQml() const { return QVariant::fromValue(current()); }

    PurchaseOrder _opened;
};

// The purchase invoices screen: the invoices whose number holds the search.
class PurchaseInvoicesScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PurchaseInvoiceSearchModel *invoices READ invoices CONSTANT)

public:
    explicit PurchaseInvoicesScreen(QObject *parent = nullptr);

    PurchaseInvoiceSearchModel *invoices() { return &_invoices; }
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE QVariant invoiceAt(int row) const;
    Q_INVOKABLE qint64 invoiceIdAt(int row) const;
    // The one entry of a card's menu.
    Q_INVOKABLE static QVariantList menuEntries();

private:
    QPointer<PurchaseController> _purchases;
    PurchaseInvoiceSearchModel _invoices;
    Debouncer _debouncer;
};

// One purchase invoice as its detail screen shows it, following the list as the order screen does.
class PurchaseInvoiceDetailScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant invoice READ invoiceForQml WRITE setInvoice NOTIFY changed)
    Q_PROPERTY(qint64 invoiceId READ invoiceId NOTIFY changed)
    Q_PROPERTY(QString piNumber READ piNumber NOTIFY changed)
    Q_PROPERTY(QStringList invoiceLines READ invoiceLines NOTIFY changed)
    Q_PROPERTY(QStringList supplierLines READ supplierLines NOTIFY changed)
    Q_PROPERTY(QString sheetSubtitle READ sheetSubtitle NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantList totals READ totals NOTIFY changed)

public:
    explicit PurchaseInvoiceDetailScreen(QObject *parent = nullptr);

    void setInvoice(const QVariant &invoice);
    qint64 invoiceId() const { return _opened.id.value_or(0); }
    PurchaseInvoice current() const;
    QString piNumber() const { return current().piNumber; }
    QStringList invoiceLines() const;
    QStringList supplierLines() const;
    QString sheetSubtitle() const;
    // {item, gst, quantity, rate, total} per line; gst is empty for a line without tax.
    QVariantList rows() const;
    // The totals card, top to bottom: {label, value, emphasis, accent, divider} (a divider row has
    // only divider set).
    QVariantList totals() const;

signals:
    void changed();

private:
    QVariant invoiceForQml() const { return QVariant::fromValue(current()); }

    QPointer<PurchaseController> _purchases;
    PurchaseInvoice _opened;
};
