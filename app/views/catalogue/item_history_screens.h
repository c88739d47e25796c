#pragma once

#include "models/inventory_log.h"
#include "models/invoice.h"
#include "models/item.h"

#include <QAbstractListModel>
#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class BillingController;

namespace ItemTexts {
// "12,34,567.125": Indian grouping, up to three decimals without trailing zeros.
QString quantity(double value);
// A whole number without decimals ("12"), anything else with two ("12.50").
QString stock(double value);
// "18%" for a whole rate, else two decimals ("12.50%").
QString rate(double value);
// A caption–value row of a card or a calculation box, and the divider between rows.
QVariantMap row(const QString &label, const QString &value, bool bold = false);
QVariantMap dividerRow();
} // namespace ItemTexts

// A screen opened with one item: it shows the catalogue's current entry of that id, the record it was
// handed while the catalogue has none.
class ItemScreenBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant item READ itemForQml WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(QString itemName READ itemName NOTIFY itemChanged)
    Q_PROPERTY(QString hsn READ hsn NOTIFY itemChanged)
    Q_PROPERTY(QString unit READ unit NOTIFY itemChanged)

public:
    explicit ItemScreenBase(QObject *parent = nullptr);

    void setItem(const QVariant &item);
    Item current() const { return entryOf(_billing, _opened); }
    // The catalogue's entry with the record's id, the record itself while the catalogue has none.
    static Item entryOf(const BillingController *billing, const Item &opened);
    QString itemName() const { return current().itemName; }
    QString hsn() const { return current().hsnSacCode; }
    QString unit() const { return current().unitOfMeasure; }

signals:
    void itemChanged();

protected:
    QVariant itemForQml() const { return QVariant::fromValue(current()); }

    QPointer<BillingController> _billing;
    Item _opened;
};

// The sales invoices that hold the item, with only its own share of each.
class ItemInvoiceHistoryScreen : public ItemScreenBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *entries READ entries CONSTANT)
    Q_PROPERTY(int invoiceCount READ invoiceCount NOTIFY summaryChanged)
    Q_PROPERTY(QString quantityText READ quantityText NOTIFY summaryChanged)
    Q_PROPERTY(QString valueText READ valueText NOTIFY summaryChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY itemChanged)

public:
    // One invoice of the item, by its row in the list it was found in (the controller's documents).
    struct Entry {
        int row = 0;
        double quantity = 0;
        double unitPrice = 0; // the first line's rate
        double lineTotal = 0;
    };
    enum class Status { PAID, PARTIAL, DUE, CANCELLED };

    explicit ItemInvoiceHistoryScreen(QObject *parent = nullptr);

    QAbstractItemModel *entries();
    const QList<Entry> &entryList() const { return _entries; }
    int invoiceCount() const { return int(_entries.size()); }
    QString quantityText() const;
    QString valueText() const;
    QString emptyText() const;
    Q_INVOKABLE QVariant invoiceAt(int row) const;

    // The sales invoices (type INVOICE, any status) of the list that hold the item, in its order.
    static QList<Entry> entriesOf(const QList<Invoice> &documents, qint64 itemId);
    static Status statusOf(const Invoice &invoice);
    static QString statusLabel(Status status);
    static QColor statusColor(Status status);

signals:
    void summaryChanged();

private:
    void rebuild();
    const Invoice &invoiceOf(const Entry &e) const;

    class Model;
    Model *_model = nullptr;
    QList<Entry> _entries;
    double _quantity = 0;
    double _value = 0;
};

// The stock movements of one item, newest first, under the item's card; stock received for it is
// recorded through the shared add-stock form, after which the movements load again.
class InventoryLogScreen : public ItemScreenBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *logs READ logs CONSTANT)
    Q_PROPERTY(QString state READ state NOTIFY stateChanged) // "loading", "error", "ready"
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY itemChanged)
    Q_PROPERTY(QString stockPill READ stockPill NOTIFY itemChanged)
    Q_PROPERTY(bool low READ low NOTIFY itemChanged)
    Q_PROPERTY(QVariantList prices READ prices NOTIFY itemChanged)
    Q_PROPERTY(QVariantList badges READ badges NOTIFY itemChanged)

public:
    explicit InventoryLogScreen(QObject *parent = nullptr);

    QAbstractItemModel *logs();
    QString state() const { return _state; }
    QString errorText() const { return _error; }
    QString title() const;
    QVariantList chips() const;
    QString stockPill() const;
    bool low() const;
    // {label, value} each.
    QVariantList prices() const;
    QVariantList badges() const;

    // Starts a fresh load of the movements.
    Q_INVOKABLE void load();

signals:
    void stateChanged();

private:
    static QCoro::Task<> runLoad(QPointer<InventoryLogScreen> self, qint64 itemId, int generation);
    void setState(const QString &state, const QString &error = {});

    class Model;
    Model *_model = nullptr;
    QString _state = QStringLiteral("loading");
    QString _error;
    int _generation = 0;
};
