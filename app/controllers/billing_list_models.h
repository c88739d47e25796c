#pragma once

#include "document_numbering.h"
#include "record_list_model.h"

#include "models/customer.h"
#include "models/invoice.h"
#include "models/item.h"

#include <QtQml/qqmlregistration.h>

#include <vector>

// What the list keeps of each document besides the record, worked out once when it is read, so the
// figures and the numbering touch neither dates nor number texts on every change.
struct DocumentKey {
    qint64 id = 0;          // 0 for a document without id
    qint64 dateMs = 0;      // the document date as milliseconds since the epoch
    qint64 julianDay = 0;   // its local calendar day
    qint64 dueMs = 0;       // meaningful when hasDue
    qint64 customerId = 0;
    double grandTotal = 0;
    double paidAmount = 0;
    DocumentType type = DocumentType::INVOICE;
    bool hasDue = false;
    DocumentNumbering::Parsed number;

    static DocumentKey of(const Invoice &doc);
};

class CustomerListModel : public RecordListModel<Customer> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { CustomerRole = Qt::UserRole + 1, IdRole, NameRole, PhoneRole, EmailRole, GstinRole, StateCodeRole, CityRole };
    using RecordListModel::RecordListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleValue(const Customer &c, int role) const override;
};

class ItemListModel : public RecordListModel<Item> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        ItemRole = Qt::UserRole + 1,
        IdRole,
        ItemNameRole,
        HsnSacCodeRole,
        UnitRole,
        SellingPriceRole,
        GstRateRole,
        CurrentStockRole,
        ReorderLevelRole,
    };
    using RecordListModel::RecordListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleValue(const Item &item, int role) const override;
};

// Every sales document, newest date first, then higher id first. Keys are kept in step with rows.
class InvoiceListModel : public RecordListModel<Invoice> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        InvoiceRole = Qt::UserRole + 1,
        IdRole,
        InvoiceNumberRole,
        InvoiceDateRole,
        DocumentTypeRole,
        DocumentTypeLabelRole,
        StatusRole,
        CustomerNameRole,
        GrandTotalRole,
        PaidAmountRole,
        FormattedTotalRole,
        FormattedDueRole,
        PaymentStatusRole,
    };
    using RecordListModel::RecordListModel;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<DocumentKey> &keys() const { return _keys; }

    void resetDocuments(QList<Invoice> docs, std::vector<DocumentKey> keys);
    // Puts the document where the order wants it: in place when it stays on the same day or its
    // place does not change, otherwise moved, or inserted when it was not in the list.
    void place(Invoice doc);
    // The row of the first document with that id, or -1.
    int rowOfId(qint64 id) const;
    void removeDocumentAt(int row);

    // a before b: later date first, then the higher id (a missing id counting as 0).
    static bool sortsBefore(const DocumentKey &a, const DocumentKey &b)
    {
        if (a.dateMs != b.dateMs)
            return a.dateMs > b.dateMs;
        return a.id > b.id;
    }

protected:
    QVariant roleValue(const Invoice &doc, int role) const override;

private:
    std::vector<DocumentKey> _keys;
};
