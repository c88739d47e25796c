#pragma once

#include "views/newinvoice/record_search_model.h"

#include "writing_form.h"

#include "models/inventory_log.h"
#include "models/item.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BillingController;
class ItemListModel;

// The catalogue items offered to receive stock into: those whose name or HSN/SAC code holds the trimmed
// search, sorted by lower-cased name; each row coloured by its stock.
class StockPickerModel : public RecordSearchModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { ItemIdRole = Qt::UserRole + 1, NameRole, StockLineRole, ToneRole };

    explicit StockPickerModel(QObject *parent = nullptr);
    void setSource(ItemListModel *source);

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;
    std::optional<Item> itemAt(int row) const;

    // Red at or below 0, orange at or below a reorder level above 0, green otherwise.
    static QColor toneOf(const Item &item);

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;
    void orderMatches(std::vector<int> &matches) const override;

private:
    ItemListModel *_items = nullptr;
};

// Stock received outside a purchase invoice, for one item: picked from the catalogue, or fixed by the
// screen that opens the form (the item's stock history, which words its form in its own way). The item
// shown and stored is the catalogue's entry of the chosen id, the record picked while it has none. The
// movement is written by BillingController.addStock; finished(true) once it stored.
class AddStockForm : public WritingForm {
    Q_OBJECT
    QML_ELEMENT
    // Set by a screen that is about one item: no picker, the stock history's wording.
    Q_PROPERTY(QVariant fixedItem READ fixedItemForQml WRITE setFixedItem NOTIFY changed)
    Q_PROPERTY(bool fixed READ fixed NOTIFY changed)
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY changed)
    Q_PROPERTY(bool picking READ picking NOTIFY changed)
    Q_PROPERTY(StockPickerModel *matches READ matches CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY changed)
    Q_PROPERTY(QString itemName READ itemName NOTIFY changed)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    Q_PROPERTY(QString currentStockText READ currentStockText NOTIFY changed)
    Q_PROPERTY(QString quantityText READ quantityText WRITE setQuantityText NOTIFY changed)
    // {label, value, bold, divider} each.
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)

public:
    explicit AddStockForm(QObject *parent = nullptr);

    void setFixedItem(const QVariant &item);
    bool fixed() const { return _fixed; }
    bool hasItems() const;
    bool picking() const { return !_picked.has_value(); }
    StockPickerModel *matches() { return &_matches; }
    QString searchText() const { return _search; }
    void setSearchText(const QString &text);
    QString noMatchText() const;
    QString itemName() const { return selected().itemName; }
    QString unit() const { return selected().unitOfMeasure; }
    QString currentStockText() const;
    QString quantityText() const { return _quantity; }
    void setQuantityText(const QString &text);
    QVariantList summaryRows() const;
    bool canConfirm() const;

    // The quantity field's trimmed text as a number, 0 when empty or unreadable.
    double quantity() const;
    // The catalogue's entry of the chosen item, or the record as it was chosen.
    Item selected() const;
    // The movement a confirm would write now.
    InventoryLog movement() const;

    // A fresh form: empty fields, and no choice unless the item is fixed.
    Q_INVOKABLE void start();
    Q_INVOKABLE bool select(int row);
    // Back to the picker with the search kept and the quantity emptied.
    Q_INVOKABLE void change();
    // Starts the write; false while nothing may be stored or one runs.
    Q_INVOKABLE bool confirm();

signals:
    void changed();

private:
    QVariant fixedItemForQml() const { return _fixed && _picked ? QVariant::fromValue(*_picked) : QVariant(); }

    QPointer<BillingController> _billing;
    StockPickerModel _matches;
    bool _fixed = false;
    std::optional<Item> _picked;
    QString _search;
    QString _quantity;
};
