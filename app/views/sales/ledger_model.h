#pragma once

#include "document_rows_model.h"

// The payment ledger: every invoice is a debit of its grand total and, once something is paid on it,
// a credit of the paid amount dated with the invoice; every credit note is a credit of its grand
// total. A cancelled invoice owes nothing, so it gives no debit (what was paid on it stays a credit);
// a cancelled credit note gives no credit. Rows keep the store's order, newest first, an invoice's
// payment right after it, for all customers or one, inside the date range. The totals are whole paise.
class LedgerModel : public DocumentRowsModel {
    Q_OBJECT
    QML_ELEMENT
    // A customer id, or 0 for every customer.
    Q_PROPERTY(qint64 customerId READ customerId WRITE setCustomerId NOTIFY customerIdChanged)
    Q_PROPERTY(QString totalInvoicedText READ totalInvoicedText NOTIFY sumsChanged)
    Q_PROPERTY(QString totalReceivedText READ totalReceivedText NOTIFY sumsChanged)
    Q_PROPERTY(QString outstandingText READ outstandingText NOTIFY sumsChanged)
    Q_PROPERTY(bool outstandingPositive READ outstandingPositive NOTIFY sumsChanged)
    // The customer drop-down: "All Customers", then every customer of the store in its order.
    Q_PROPERTY(QStringList customerOptions READ customerOptions NOTIFY customerOptionsChanged)
    Q_PROPERTY(int customerIndex READ customerIndex NOTIFY customerOptionsChanged)

public:
    enum Kind { InvoiceRow = 0, PaymentRow = 1, CreditNoteRow = 2 };
    enum Role {
        DateTextRole = Qt::UserRole + 1,
        TypeTextRole,
        IsPaymentRole,
        NumberRole,
        CustomerRole,
        DebitTextRole,
        CreditTextRole,
        DebitLineRole,
        CreditLineRole,
        KindRole,
    };

    explicit LedgerModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    qint64 customerId() const { return _customerId; }
    void setCustomerId(qint64 id);

    qint64 invoicedPaise() const { return sumOf(InvoiceRow); }
    qint64 receivedPaise() const { return sumOf(PaymentRow) + sumOf(CreditNoteRow); }
    qint64 outstandingPaise() const { return invoicedPaise() - receivedPaise(); }
    // "₹" and two decimals, no grouping; a negative amount as ₹-12.00.
    QString totalInvoicedText() const;
    QString totalReceivedText() const;
    QString outstandingText() const;
    bool outstandingPositive() const { return outstandingPaise() > 0; }

    static QString amountText(qint64 paise);

    QStringList customerOptions() const;
    int customerIndex() const;
    // 0 for every customer, else the store's customer at index - 1.
    Q_INVOKABLE void chooseCustomer(int index);

signals:
    void customerIdChanged();
    void customerOptionsChanged();

protected:
    int rowsOf(const DocumentKey &key, Row *out) const override;

private:
    qint64 _customerId = 0;
};
