#pragma once

#include "views/newinvoice/record_search_model.h"

#include "models/customer.h"

#include <QPointer>
#include <QVariantList>

class BillingController;
class CustomerListModel;

// The customers list: the store's customers that the query finds by name, GSTIN, phone or e-mail,
// sorted by name, number of invoices or sales, either way; ties always read A to Z by name. The
// figures follow the documents, so a sort by them is redone when a document changes.
class CustomerDirectoryModel : public RecordSearchModel {
    Q_OBJECT
    QML_ELEMENT
    // 0 name, 1 orders, 2 sales
    Q_PROPERTY(int sortField READ sortField WRITE setSortField NOTIFY sortChanged)
    Q_PROPERTY(bool ascending READ ascending WRITE setAscending NOTIFY sortChanged)
    Q_PROPERTY(QString sortText READ sortText NOTIFY sortChanged)
    Q_PROPERTY(QString directionText READ directionText NOTIFY sortChanged)
    Q_PROPERTY(QString sortIcon READ sortIcon NOTIFY sortChanged)
    Q_PROPERTY(QVariantList sortMenu READ sortMenu NOTIFY sortChanged)
    // How many customers the store holds (the empty state wins over any search).
    Q_PROPERTY(int storeCount READ storeCount NOTIFY storeCountChanged)
    Q_PROPERTY(QString noResultsText READ noResultsText NOTIFY queryChanged)

public:
    enum Role {
        CustomerRole = Qt::UserRole + 1,
        NameRole,
        InitialRole,
        EmailRole,
        OrdersRole,
        SalesTextRole,
        SalesWholeRole,
        PhoneTextRole,
        GstinTextRole,
        HasGstinRole,
        StateCodeRole,
        CardLineRole,
        OrdersLineRole,
    };
    enum SortField { ByName = 0, ByOrders = 1, BySales = 2 };

    explicit CustomerDirectoryModel(QObject *parent = nullptr);
    explicit CustomerDirectoryModel(BillingController *billing, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;

    int sortField() const { return int(_field); }
    void setSortField(int field);
    bool ascending() const { return _ascending; }
    void setAscending(bool on);
    Q_INVOKABLE void toggleDirection() { setAscending(!_ascending); }
    QString sortText() const;
    QString directionText() const;
    QString sortIcon() const;
    QVariantList sortMenu() const;
    int storeCount() const;
    QString noResultsText() const;

    // The customers as shown, in the order shown (what the export writes), as Customer values.
    Q_INVOKABLE QVariantList shownCustomers() const;
    Q_INVOKABLE QVariant customerAt(int row) const;
    // "Delete \"@customerName\"? This cannot be undone." for the delete question.
    Q_INVOKABLE QString deleteText(const QVariant &customer) const;
    // The customer's details screen over this one.
    Q_INVOKABLE void openDetails(const QVariant &customer);
    // Deletes the customer through the store, which reports the outcome; not awaited.
    Q_INVOKABLE void deleteCustomer(const QVariant &customer);

    static QString fieldLabel(SortField field);

signals:
    void sortChanged();
    void storeCountChanged();

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;
    void orderMatches(std::vector<int> &matches) const override;

private:
    const Customer *customerOf(int row) const;

    QPointer<BillingController> _billing;
    CustomerListModel *_customers = nullptr;
    SortField _field = ByName;
    bool _ascending = true;
};
