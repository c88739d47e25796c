#pragma once

#include "document_rows_model.h"

#include "models/invoice.h"

#include <optional>

// The documents a list screen shows, in the store's order (newest first): of one type or of every
// type, narrowed by a payment-status chip, the date range and a text search. The search compares the
// lower-cased query, as typed (not trimmed), with the number and the customer's name that the store
// keeps lower-cased beside each document; a document without a customer is found by its number.
//
// Every role of the store's list reads through; the roles below add what the rows write.
class DocumentFilterModel : public DocumentRowsModel {
    Q_OBJECT
    QML_ELEMENT
    // A DocumentType, or -1 for every type.
    Q_PROPERTY(int documentType READ documentType WRITE setDocumentType NOTIFY filterChanged)
    // "ALL", "DUE", "PARTIAL" or "PAID"; any other text counts as "ALL".
    Q_PROPERTY(QString statusFilter READ statusFilter WRITE setStatusFilter NOTIFY filterChanged)
    // The query as it is applied (screens set it once the debouncer fires).
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY filterChanged)

public:
    enum Role {
        CustomerLabelRole = Qt::UserRole + 100,
        GstinLabelRole,
        DateTextRole,
        CardDateTextRole,
        ToLineRole,
        HasBalanceRole,
        BalanceLineRole,
        StatusCodeRole,
        StatusLabelRole,
        ItemCountRole,
        TaxableCompactRole,
        TaxCompactRole,
        PaidCompactRole,
        ConvertibleRole,
        CancelledRole,
        TotalLineRole,
        CustomerDateLineRole,
        OptionLabelRole,
    };

    explicit DocumentFilterModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int documentType() const { return _type ? int(*_type) : -1; }
    void setDocumentType(int type);
    QString statusFilter() const { return _statusText; }
    void setStatusFilter(const QString &status);
    QString query() const { return _query; }
    void setQuery(const QString &query);

    // The document at a row of this list (an empty one for a row outside it).
    Q_INVOKABLE QVariant invoiceAt(int row) const;
    // The record itself, or none.
    const Invoice *documentAt(int row) const;

    // The test every row passes; public so the benchmark can time a plain loop against it.
    static bool matches(const DocumentKey &key, std::optional<DocumentType> type, std::optional<PaymentStatus> status,
                        const QString &needle);

signals:
    void filterChanged();

protected:
    int rowsOf(const DocumentKey &key, Row *out) const override;

private:
    std::optional<DocumentType> _type;
    std::optional<PaymentStatus> _status;
    QString _statusText = QStringLiteral("ALL");
    QString _query;
    QString _needle;
};
