#pragma once

#include "views/newinvoice/record_search_model.h"

#include "writing_form.h"

#include "models/item.h"
#include "utils/debouncer.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BillingController;
class ItemListModel;

// The catalogue items whose name or HSN/SAC code, lower-cased, holds the query, in the catalogue's
// order; each row carries its cells already written out.
class CatalogueSearchModel : public RecordSearchModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        ItemRole = Qt::UserRole + 1,
        ItemIdRole,
        NameRole,
        HsnRole,     // as stored
        HsnCellRole, // "—" when empty
        UnitRole,
        PurchaseRole,
        SellingRole,
        GstRole,
        CessRole, // "—" without cess
        StockRole,
        StockUnitRole,
        LowRole, // at or below the reorder level
        CardLineRole,
    };

    explicit CatalogueSearchModel(QObject *parent = nullptr);
    void setSource(ItemListModel *source);

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;
    std::optional<Item> itemAt(int row) const;
    QList<Item> shownItems() const;

    static bool isLow(const Item &item) { return item.currentStock <= item.reorderLevel; }
    // "HSN: 1001 • Rs 118 • 18% GST + 1% CESS".
    static QString cardLine(const Item &item);

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;

private:
    ItemListModel *_items = nullptr;
};

// The item catalogue screen: the search taken 250 ms after the last keystroke (as typed), the empty
// states and the deletion of an item.
class ItemCatalogueScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CatalogueSearchModel *items READ items CONSTANT)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY itemsChanged)
    Q_PROPERTY(QString noResultsText READ noResultsText NOTIFY queryChanged)

public:
    explicit ItemCatalogueScreen(QObject *parent = nullptr);

    CatalogueSearchModel *items() { return &_items; }
    QString query() const { return _items.query(); }
    bool hasItems() const;
    QString noResultsText() const;

    Q_INVOKABLE void search(const QString &text);
    // Empties the query at once, without waiting.
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE QVariant itemAt(int row) const;
    Q_INVOKABLE qint64 itemIdAt(int row) const;
    Q_INVOKABLE QString deleteMessage(int row) const;
    // Started; the controller's toast tells how it ended.
    Q_INVOKABLE void remove(qint64 itemId);
    // What the search shows, as the export takes it.
    Q_INVOKABLE QVariantList shownItems() const;

signals:
    void queryChanged();
    void itemsChanged();

private:
    QPointer<BillingController> _billing;
    CatalogueSearchModel _items;
    Debouncer _debouncer;
};

// The add/edit item form. Prices may be typed with or without GST; they are stored before GST. The GST
// multiplier uses the rates the save stores (an empty GST field is 18 %, an empty cess 0 %).
class ItemForm : public WritingForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString hsn READ hsn WRITE setHsn NOTIFY changed)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY changed)
    Q_PROPERTY(QString gstText READ gstText WRITE setGstText NOTIFY changed)
    Q_PROPERTY(QString cessText READ cessText WRITE setCessText NOTIFY changed)
    Q_PROPERTY(QString purchaseText READ purchaseText WRITE setPurchaseText NOTIFY changed)
    Q_PROPERTY(QString sellingText READ sellingText WRITE setSellingText NOTIFY changed)
    Q_PROPERTY(bool purchaseIncl READ purchaseIncl NOTIFY changed)
    Q_PROPERTY(bool sellingIncl READ sellingIncl NOTIFY changed)
    Q_PROPERTY(QString purchaseLabel READ purchaseLabel NOTIFY changed)
    Q_PROPERTY(QString purchaseHint READ purchaseHint NOTIFY changed)
    Q_PROPERTY(QString purchaseCompanionLabel READ purchaseCompanionLabel NOTIFY changed)
    Q_PROPERTY(QString purchaseCompanion READ purchaseCompanion NOTIFY changed)
    Q_PROPERTY(QString sellingLabel READ sellingLabel NOTIFY changed)
    Q_PROPERTY(QString sellingHint READ sellingHint NOTIFY changed)
    Q_PROPERTY(QString sellingCompanionLabel READ sellingCompanionLabel NOTIFY changed)
    Q_PROPERTY(QString sellingCompanion READ sellingCompanion NOTIFY changed)

public:
    explicit ItemForm(QObject *parent = nullptr);

    Q_INVOKABLE void startCreate();
    // False when the catalogue has no such item.
    Q_INVOKABLE bool startEdit(qint64 itemId);

    bool editing() const { return _edited.has_value(); }
    QString title() const;
    QString confirmText() const;
    QString name() const { return _name; }
    void setName(const QString &v) { set(_name, v); }
    QString hsn() const { return _hsn; }
    void setHsn(const QString &v) { set(_hsn, v); }
    QString unit() const { return _unit; }
    void setUnit(const QString &v) { set(_unit, v); }
    QString gstText() const { return _gst; }
    void setGstText(const QString &v) { set(_gst, v); }
    QString cessText() const { return _cess; }
    void setCessText(const QString &v) { set(_cess, v); }
    QString purchaseText() const { return _purchase; }
    void setPurchaseText(const QString &v) { set(_purchase, v); }
    QString sellingText() const { return _selling; }
    void setSellingText(const QString &v) { set(_selling, v); }
    bool purchaseIncl() const { return _purchaseIncl; }
    bool sellingIncl() const { return _sellingIncl; }
    QString purchaseLabel() const;
    QString purchaseHint() const;
    QString purchaseCompanionLabel() const;
    QString purchaseCompanion() const;
    QString sellingLabel() const;
    QString sellingHint() const;
    QString sellingCompanionLabel() const;
    QString sellingCompanion() const;

    // Either chip, the chosen one too; switching converts a typed price above 0 (two decimals).
    Q_INVOKABLE void setPurchaseMode(bool inclusive);
    Q_INVOKABLE void setSellingMode(bool inclusive);

    // 1 + (GST + cess) / 100 from the fields, an empty GST field as 18 and an empty cess as 0.
    double multiplier() const;
    // The item the save would hand over, or none after the refusal's toast.
    std::optional<Item> built() const;
    // Checks, then starts the write; finished() tells how it ended. False when refused or busy.
    Q_INVOKABLE bool submit();

signals:
    void changed();

private:
    void set(QString &field, const QString &value);
    static QString companion(double value);
    // The typed price before GST: the trimmed text read, divided by the multiplier when inclusive.
    double typed(const QString &text) const;

    QPointer<BillingController> _billing;
    std::optional<Item> _edited;
    QString _name, _hsn, _unit, _gst, _cess, _purchase, _selling;
    bool _purchaseIncl = false;
    bool _sellingIncl = false;
};
