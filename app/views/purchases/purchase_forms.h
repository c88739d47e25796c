#pragma once

#include "purchase_search_models.h"

#include "views/newinvoice/item_search_model.h"

#include "models/item.h"
#include "models/purchase_invoice.h"
#include "models/purchase_order.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BillingController;
class PurchaseController;

// What both purchase forms share: the supplier and the item picked (kept by id, so a reloaded list
// does not change the choice), the busy flag of the write and its end.
class PurchaseFormBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(int supplierRow READ supplierRow NOTIFY changed)
    Q_PROPERTY(QString supplierName READ supplierName NOTIFY changed)
    Q_PROPERTY(int itemRow READ itemRow NOTIFY entryChanged)
    Q_PROPERTY(QString itemName READ itemName NOTIFY entryChanged)
    Q_PROPERTY(QString quantityText READ quantityText WRITE setQuantityText NOTIFY entryChanged)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY entryChanged)
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit PurchaseFormBase(QObject *parent = nullptr);

    PurchaseController *purchases() const { return _purchases; }
    BillingController *billing() const { return _billing; }

    bool editing() const { return _editing; }
    // Rows of the controllers' supplier and item lists, -1 when none is chosen or it is gone.
    int supplierRow() const;
    QString supplierName() const;
    int itemRow() const;
    QString itemName() const;
    QString quantityText() const { return _quantityText; }
    void setQuantityText(const QString &text);
    QString priceText() const { return _priceText; }
    void setPriceText(const QString &text);
    virtual bool hasLines() const = 0;
    bool busy() const { return _busy; }

    // Rows of the controllers' lists, as the drop-downs give them.
    Q_INVOKABLE void chooseSupplier(int row);
    Q_INVOKABLE void chooseItem(int row);
    // Starts the write; finished() tells how it ended. False (with its toast) when the form is not
    // complete or a write is running.
    Q_INVOKABLE bool submit();

signals:
    void changed();
    void entryChanged();
    void busyChanged();
    // The write has ended: the dialog closes on success and keeps everything on failure.
    void finished(bool ok);

protected:
    const Item *chosenItem() const;
    // Called with the item just chosen.
    virtual void itemChosen(const Item &item) = 0;
    // The form's check before anything is written, with its toast; then the write itself.
    virtual bool complete() const = 0;
    virtual QCoro::Task<bool> write() = 0;
    void resetEntry();
    void setBusy(bool busy);
    static QCoro::Task<> runWrite(QPointer<PurchaseFormBase> self);

    QPointer<PurchaseController> _purchases;
    QPointer<BillingController> _billing;
    bool _editing = false;
    std::optional<qint64> _supplierId;
    std::optional<qint64> _itemId;
    QString _quantityText = QStringLiteral("1");
    QString _priceText;
    bool _busy = false;
};

// The purchase order form: a supplier, lines of an item, a quantity and a price including GST.
class PurchaseOrderForm : public PurchaseFormBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantList lines READ linesForQml NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)

public:
    explicit PurchaseOrderForm(QObject *parent = nullptr);

    Q_INVOKABLE void startCreate();
    // False when the list has no such order.
    Q_INVOKABLE bool startEdit(qint64 orderId);

    QString title() const;
    bool hasLines() const override { return !_lines.isEmpty(); }
    const QList<PurchaseOrderItem> &lines() const { return _lines; }
    QString totalText() const;

    // The entry row as a line: quantity (empty: 1) and price incl. GST (empty: the item's purchase
    // price times its factor); a text that does not read, a quantity not above 0 or a negative price is
    // refused with "Please enter a valid amount". Nothing happens while no item is chosen.
    Q_INVOKABLE bool addLine();
    Q_INVOKABLE void removeLine(int index);

    // 1 + (GST + cess) / 100.
    static double priceFactor(const Item &item);

protected:
    void itemChosen(const Item &item) override;
    bool complete() const override;
    QCoro::Task<bool> write() override;

private:
    QVariantList linesForQml() const;

    std::optional<PurchaseOrder> _order; // the order being edited
    QList<PurchaseOrderItem> _lines;
};

// The purchase invoice form: a number, a supplier, and lines priced with or without GST at a tax rate
// the user types. The list screen's copies pick through search pickers, the detail screen's through
// drop-downs; all three share this.
class PurchaseInvoiceForm : public PurchaseFormBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(bool inclusive READ inclusive WRITE setInclusive NOTIFY entryChanged)
    Q_PROPERTY(bool alwaysInclusive READ alwaysInclusive WRITE setAlwaysInclusive NOTIFY entryChanged)
    Q_PROPERTY(QString taxText READ taxText WRITE setTaxText NOTIFY entryChanged)
    Q_PROPERTY(QString priceLabel READ priceLabel NOTIFY entryChanged)
    Q_PROPERTY(QString priceHint READ priceHint NOTIFY entryChanged)
    Q_PROPERTY(QString priceNote READ priceNote NOTIFY entryChanged)
    Q_PROPERTY(QVariantList lines READ linesForQml NOTIFY changed)
    Q_PROPERTY(QString taxSummary READ taxSummary NOTIFY changed)
    Q_PROPERTY(QString totalSummary READ totalSummary NOTIFY changed)
    Q_PROPERTY(SupplierSearchModel *supplierSearch READ supplierSearch CONSTANT)
    Q_PROPERTY(ItemSearchModel *itemSearch READ itemSearch CONSTANT)

public:
    // A line as the form keeps it: the tax as one amount.
    struct Line {
        qint64 itemId = 0;
        QString itemName;
        double quantity = 0;
        double rate = 0; // before tax
        double taxRate = 0;
        double taxable = 0;
        double tax = 0;
    };

    explicit PurchaseInvoiceForm(QObject *parent = nullptr);

    Q_INVOKABLE void startCreate();
    Q_INVOKABLE bool startEdit(qint64 invoiceId);

    QString title() const;
    QString confirmText() const;
    QString number() const { return _number; }
    void setNumber(const QString &number);
    bool inclusive() const { return _inclusive; }
    // Either chip, the chosen one too, sets the mode and clears the price.
    void setInclusive(bool inclusive);
    Q_INVOKABLE void choosePriceMode(bool inclusive) { setInclusive(inclusive); }
    // The detail screen's copy has no mode chips: prices always include GST, under their own labels.
    bool alwaysInclusive() const { return _alwaysInclusive; }
    void setAlwaysInclusive(bool always);
    QString taxText() const { return _taxText; }
    void setTaxText(const QString &text);
    QString priceLabel() const;
    QString priceHint() const;
    QString priceNote() const;
    bool hasLines() const override { return !_lines.isEmpty(); }
    const QList<Line> &lines() const { return _lines; }
    QString taxSummary() const;
    QString totalSummary() const;
    SupplierSearchModel *supplierSearch() { return &_supplierSearch; }
    ItemSearchModel *itemSearch() { return &_itemSearch; }

    // The pickers: a fresh query, and a row of what they show.
    Q_INVOKABLE void startSupplierSearch() { _supplierSearch.setQuery(QString()); }
    Q_INVOKABLE void startItemSearch() { _itemSearch.setQuery(QString()); }
    Q_INVOKABLE bool chooseFoundSupplier(int row);
    Q_INVOKABLE bool chooseFoundItem(int row);

    // The entry row as a line: quantity (empty: 1), tax % (empty: 18) and price (empty: the item's
    // purchase price, with the tax in the inclusive mode); a text that does not read, a quantity not
    // above 0, a negative price or a tax outside 0 to 100 is refused with "Please enter a valid amount".
    Q_INVOKABLE bool addLine();
    Q_INVOKABLE void removeLine(int index);

    // The lines as the invoice stores them: the tax in CGST and SGST halves (the controller splits it
    // by the supplier's state when it writes).
    QList<PurchaseOrderItem> builtLines() const;

protected:
    void itemChosen(const Item &item) override;
    bool complete() const override;
    QCoro::Task<bool> write() override;

private:
    QVariantList linesForQml() const;
    // The tax % field as a number: 18 when empty, none when it does not read or is outside 0 to 100.
    std::optional<double> taxPercent() const;

    std::optional<PurchaseInvoice> _invoice; // the invoice being edited
    QString _number;
    bool _inclusive = true;
    bool _alwaysInclusive = false;
    QString _taxText = QStringLiteral("18");
    QList<Line> _lines;
    SupplierSearchModel _supplierSearch;
    ItemSearchModel _itemSearch;
};
