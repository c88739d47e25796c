#pragma once

#include "document_numbering.h"
#include "document_tax_summary.h"
#include "record_list_model.h"

#include "models/customer.h"
#include "models/invoice.h"
#include "models/item.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <limits>
#include <map>
#include <optional>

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
    bool cancelled = false;
    DocumentNumbering::Parsed number;
    // What the text searches of every list compare with: the number and the customer's name, lower-cased.
    QString numberKey;
    QString customerKey; // empty without a customer

    // `customerKey` is the customer's name lower-cased when the caller already has it (one text shared
    // by all documents of a customer); otherwise it is worked out here.
    static DocumentKey of(const Invoice &doc, const QString *customerKey = nullptr);
    PaymentStatus paymentStatus() const { return paymentStatusOf(paidAmount, grandTotal); }
};

// An invoice that is sold: type INVOICE, not cancelled.
inline bool isSale(const DocumentKey &k) { return k.type == DocumentType::INVOICE && !k.cancelled; }

// List order: later date first, then the higher id (a missing id counting as 0).
inline bool sortsBefore(const DocumentKey &a, const DocumentKey &b)
{
    if (a.dateMs != b.dateMs)
        return a.dateMs > b.dateMs;
    return a.id > b.id;
}

// Invoices and sales total of one customer (INVOICE documents that are not cancelled).
struct CustomerSalesSummary {
    Q_GADGET
    Q_PROPERTY(int invoiceCount MEMBER invoiceCount)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)

public:
    int invoiceCount = 0;
    double totalAmount = 0;

    bool operator==(const CustomerSalesSummary &) const = default;
};

// The keys of every document in list order, and what is summed over all of them, kept up to date one
// change at a time: a save, a payment or a re-read costs the same with ten years of documents as with
// one. Sums are whole paise, so adding and taking away a document leaves them exact.
class DocumentIndex {
public:
    using Keys = std::deque<DocumentKey>;

    DocumentIndex() = default;
    // Sorted into list order if they are not in it already; the tax summaries, when given, are of the
    // same documents in the same order and follow the keys. Without them the index keeps none.
    explicit DocumentIndex(Keys keys, std::optional<TaxSummaries> tax = std::nullopt);

    const Keys &keys() const { return _keys; }
    int size() const { return int(_keys.size()); }
    const DocumentKey &at(int row) const { return _keys[std::size_t(row)]; }

    // The row of the document with that id, or -1; a binary search through the stored date of the id.
    int rowOfId(qint64 id) const;
    // Where a document with this key goes: before the first row it sorts before.
    int insertionRow(const DocumentKey &key) const;
    // Rows [0, result) are dated at or after ms.
    int rowsDatedFrom(qint64 ms) const;

    // `doc` is the document of the key, for its tax summary.
    void insert(int row, const DocumentKey &key, const Invoice &doc);
    void erase(int row);
    // The caller keeps the order: the key sorts between the rows around it.
    void replace(int row, const DocumentKey &key, const Invoice &doc);

    // Of the key alone: an index that keeps tax summaries lets them all go, as it cannot follow.
    void insert(int row, const DocumentKey &key);
    void replace(int row, const DocumentKey &key);

    // The documents' tax summaries row by row, when the index keeps them.
    const TaxSummaries *taxSummaries() const { return _tax ? &*_tax : nullptr; }

    // What the documents of one date (one instant, mostly a midnight) add up to.
    struct DaySums {
        qint64 julianDay = 0;
        int count = 0;            // documents of every type and status
        qint64 paise = 0;         // their grand totals
        // Sales: the INVOICE documents among them that are not cancelled (a converted estimate would
        // count twice, a credit note is no revenue).
        int salesCount = 0;
        qint64 salesPaise = 0;
    };
    // By date, oldest first: a window of days reads one entry per date in it, however many
    // documents each holds.
    const std::map<qint64, DaySums> &days() const { return _days; }

    // INVOICE documents that are not cancelled.
    double outstanding() const { return double(_outstandingPaise) / 100; }
    // Of those, the ones with a balance, and the ones with a balance due before ms.
    int unpaidCount() const { return _unpaidCount; }
    int overdueCount(qint64 ms) const;
    CustomerSalesSummary salesOf(qint64 customerId) const;
    QHash<qint64, CustomerSalesSummary> salesByCustomer() const;
    // The highest serial of the (type, year) numbers, 0 when there is none.
    qint64 highestSerial(DocumentType type, int year) const;

    // An amount as whole paise (halves away from zero).
    static qint64 paise(double rupees);

private:
    struct CustomerSums {
        int count = 0;
        qint64 paise = 0;
    };
    void add(const DocumentKey &k, int sign);
    static qint64 bucketOf(DocumentType type, int year) { return (qint64(type) << 32) | quint32(year); }

    Keys _keys;
    std::optional<TaxSummaries> _tax;
    QHash<qint64, qint64> _dateOfId; // id -> dateMs
    QHash<qint64, CustomerSums> _customers;
    std::map<qint64, DaySums> _days;
    qint64 _outstandingPaise = 0;
    int _unpaidCount = 0;
    std::map<qint64, int> _unpaidDue; // due date -> unpaid invoices due then
    // The clock asks with a time that moves on a little between calls: the count below the last time
    // asked is kept, changes below it adjust it, and only the due dates in between are walked.
    mutable qint64 _overdueAt = std::numeric_limits<qint64>::min();
    mutable int _overdueBelow = 0;
    // Serial counts of the number series asked for so far; built on the first question.
    mutable QHash<qint64, std::map<qint64, int>> _serials;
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

    const DocumentIndex::Keys &keys() const { return _index.keys(); }
    const DocumentIndex &documentIndex() const { return _index; }

    // Rows and index are built apart (on the database worker) and swapped in; the old ones are
    // handed back, so the caller decides where the large list is freed.
    std::pair<QList<Invoice>, DocumentIndex> resetDocuments(QList<Invoice> docs, DocumentIndex index);
    // Puts the document where the order wants it: in place when its place does not change, otherwise
    // moved, or inserted when it was not in the list.
    void place(Invoice doc);
    // The row of the document with that id, or -1.
    int rowOfId(qint64 id) const { return _index.rowOfId(id); }
    void removeDocumentAt(int row);
    // Changes with every change of the rows, so what was worked out from them can tell it is stale.
    quint64 generation() const { return _generation; }

    static bool sortsBefore(const DocumentKey &a, const DocumentKey &b) { return ::sortsBefore(a, b); }

protected:
    QVariant roleValue(const Invoice &doc, int role) const override;

private:
    DocumentIndex _index;
    quint64 _generation = 0;
};
