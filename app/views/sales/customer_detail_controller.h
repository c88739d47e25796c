#pragma once

#include "models/customer.h"
#include "models/invoice.h"
#include "models/payment.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class BillingController;

// One customer's details: who it is, its four figures (invoices that were not cancelled: how many,
// billed, paid, balance), the latest invoices and payments, and one lump-sum payment spread over what
// it owes. The payments are read once per change of the documents, never per redraw; a read that
// fails says so.
class CustomerDetailController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant customer READ customerForQml WRITE setCustomerFromQml NOTIFY customerChanged)
    Q_PROPERTY(QString initials READ initials NOTIFY customerChanged)
    Q_PROPERTY(QString name READ name NOTIFY customerChanged)
    Q_PROPERTY(QString gstinLine READ gstinLine NOTIFY customerChanged)
    Q_PROPERTY(QString contactLine READ contactLine NOTIFY customerChanged)
    Q_PROPERTY(QString addressLine READ addressLine NOTIFY customerChanged)

    Q_PROPERTY(int invoiceCount READ invoiceCount NOTIFY figuresChanged)
    Q_PROPERTY(QString billedText READ billedText NOTIFY figuresChanged)
    Q_PROPERTY(QString paidText READ paidText NOTIFY figuresChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY figuresChanged)
    Q_PROPERTY(bool balanceDue READ balanceDue NOTIFY figuresChanged)
    Q_PROPERTY(bool canCollect READ canCollect NOTIFY figuresChanged)
    Q_PROPERTY(QString collectText READ collectText NOTIFY figuresChanged)
    // {invoice, number, line, total, status, tone} for up to six invoices, newest first.
    Q_PROPERTY(QVariantList invoiceRows READ invoiceRows NOTIFY figuresChanged)
    Q_PROPERTY(QString invoiceHead READ invoiceHead NOTIFY figuresChanged)

    Q_PROPERTY(bool paymentsLoading READ paymentsLoading NOTIFY paymentsChanged)
    Q_PROPERTY(QString paymentsError READ paymentsError NOTIFY paymentsChanged)
    // {mode, modeKey, title, line, amount, invoice (or none)} for up to twelve payments, newest first.
    Q_PROPERTY(QVariantList paymentRows READ paymentRows NOTIFY paymentsChanged)
    Q_PROPERTY(QString paymentHead READ paymentHead NOTIFY paymentsChanged)

    // The "Record Customer Payment" dialog.
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY entryChanged)
    Q_PROPERTY(int modeIndex READ modeIndex WRITE setModeIndex NOTIFY entryChanged)
    Q_PROPERTY(QString reference READ reference WRITE setReference NOTIFY entryChanged)
    Q_PROPERTY(QStringList modeLabels READ modeLabels CONSTANT)
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)

public:
    static constexpr int kInvoiceRows = 6;
    static constexpr int kPaymentRows = 12;

    explicit CustomerDetailController(QObject *parent = nullptr);
    explicit CustomerDetailController(BillingController *billing, QObject *parent = nullptr);

    void setCustomer(const Customer &customer);
    QString initials() const { return initialsOf(_customer.name); }
    QString name() const { return _customer.name; }
    QString gstinLine() const;
    QString contactLine() const;
    QString addressLine() const;

    int invoiceCount() const { return _count; }
    QString billedText() const;
    QString paidText() const;
    QString balanceText() const;
    bool balanceDue() const { return _balancePaise > 0; }
    bool canCollect() const { return balanceDue() && _customer.id.has_value(); }
    QString collectText() const;
    QVariantList invoiceRows() const { return _invoiceRows; }
    QString invoiceHead() const { return _invoiceHead; }

    bool paymentsLoading() const { return _reads > 0 && !_paymentsRead; }
    QString paymentsError() const { return _paymentsError; }
    QVariantList paymentRows() const { return _paymentRows; }
    QString paymentHead() const { return _paymentHead; }

    QString amountText() const { return _amountText; }
    void setAmountText(const QString &text);
    int modeIndex() const { return int(_mode); }
    void setModeIndex(int index);
    QString reference() const { return _reference; }
    void setReference(const QString &text);
    QStringList modeLabels() const;
    bool recording() const { return _recording; }

    // Empties the dialog's entries (amount, reference, CASH) for a new opening.
    Q_INVOKABLE void beginPayment();
    // Records the lump sum: `recorded` once the store took it (the dialog closes), nothing when
    // refused or failed (the dialog stays with its entries).
    Q_INVOKABLE void recordPayment();
    // Opens the review screen of the invoice of a row, or of a payment's invoice when it has one.
    Q_INVOKABLE void openInvoice(const QVariant &invoice);

    // Trimmed name at runs of blanks: "?" for none, one part's first letter, else first and last.
    static QString initialsOf(const QString &name);
    // "Upi", "Bank Transfer", "Cash", "Credit Card", "Cheque", translated.
    static QString modeLabel(PaymentMode mode);

signals:
    void customerChanged();
    void figuresChanged();
    void paymentsChanged();
    void entryChanged();
    void recordingChanged();
    void recorded();

private:
    void documentsChanged();
    QCoro::Task<> readPayments(quint64 generation);
    QCoro::Task<> paying(double amount);
    void buildPaymentRows();
    QVariant customerForQml() const { return QVariant::fromValue(_customer); }
    void setCustomerFromQml(const QVariant &value) { setCustomer(value.value<Customer>()); }

    QPointer<BillingController> _billing;
    Customer _customer;
    QList<Invoice> _invoices; // of type INVOICE, every status, newest first

    int _count = 0;
    qint64 _billedPaise = 0, _paidPaise = 0, _balancePaise = 0;
    QVariantList _invoiceRows;
    QString _invoiceHead;

    quint64 _generation = 0;
    int _reads = 0;
    bool _paymentsRead = false;
    QList<Payment> _payments;
    QString _paymentsError;
    QVariantList _paymentRows;
    QString _paymentHead;

    QString _amountText;
    PaymentMode _mode = PaymentMode::CASH;
    QString _reference;
    bool _recording = false;
};
