#pragma once

#include "record_search_model.h"

#include "models/customer.h"

class CustomerListModel;

// The customers of the billing store that the search dialog's query finds, by name, GSTIN, phone or
// address text, in the store's order.
class CustomerSearchModel : public RecordSearchModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { CustomerRole = Qt::UserRole + 1, NameRole, InitialRole, ContactRole, TaxLineRole };

    explicit CustomerSearchModel(QObject *parent = nullptr);

    void setSource(CustomerListModel *source);
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The customer at a row of this model; none for a row out of range.
    std::optional<Customer> customerAt(int row) const;

    // Address, city and pincode, those present and not blank, each as stored, joined with ", ".
    static QString addressFor(const Customer &c);

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;

private:
    CustomerListModel *_customers = nullptr;
};
