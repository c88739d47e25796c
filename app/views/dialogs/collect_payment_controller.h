#pragma once

#include "models/invoice.h"
#include "models/record_enums.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class BillingController;

// The collect payment dialog's state: one document's balance, the amount typed against it, the mode
// and the reference. The balance is the document's as handed over; a payment recorded elsewhere while
// the dialog is open changes neither the prefill nor the limit.
class CollectPaymentController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant invoice READ invoiceForQml WRITE setInvoiceFromQml NOTIFY invoiceChanged)
    Q_PROPERTY(QString customerName READ customerName NOTIFY invoiceChanged)
    Q_PROPERTY(QString customerInitial READ customerInitial NOTIFY invoiceChanged)
    Q_PROPERTY(QString documentLine READ documentLine NOTIFY invoiceChanged)
    Q_PROPERTY(QString formattedDue READ formattedDue NOTIFY invoiceChanged)
    Q_PROPERTY(QString fullChipText READ fullChipText NOTIFY invoiceChanged)
    Q_PROPERTY(QString halfChipText READ halfChipText NOTIFY invoiceChanged)

    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountChanged)
    Q_PROPERTY(double amount READ amount NOTIFY amountChanged)
    Q_PROPERTY(bool fullSelected READ fullSelected NOTIFY amountChanged)
    Q_PROPERTY(bool halfSelected READ halfSelected NOTIFY amountChanged)
    Q_PROPERTY(bool settlesBalance READ settlesBalance NOTIFY amountChanged)
    Q_PROPERTY(bool canRecord READ canRecord NOTIFY amountChanged)
    Q_PROPERTY(QString recordText READ recordText NOTIFY amountChanged)

    Q_PROPERTY(int paymentMode READ paymentModeValue WRITE chooseMode NOTIFY paymentModeChanged)
    Q_PROPERTY(QVariantList modes READ modes CONSTANT)
    Q_PROPERTY(QString reference READ reference WRITE setReference NOTIFY referenceChanged)

public:
    explicit CollectPaymentController(QObject *parent = nullptr);

    // Where the payment goes; the registered controller unless set.
    void setBilling(BillingController *billing) { _billing = billing; }

    void setInvoice(const Invoice &invoice);
    const Invoice &invoice() const { return _invoice; }

    double balance() const { return _invoice.grandTotal - _invoice.paidAmount; }
    QString customerName() const;
    QString customerInitial() const;
    QString documentLine() const;
    QString formattedDue() const { return _invoice.formattedDue(); }
    QString fullChipText() const;
    QString halfChipText() const;

    QString amountText() const { return _amountText; }
    // Keeps only the digits 0-9 and ".", whether typed or pasted.
    void setAmountText(const QString &text);
    // The text read as a number; what does not read counts as 0.
    double amount() const;
    bool fullSelected() const;
    bool halfSelected() const;
    bool settlesBalance() const;
    bool canRecord() const;
    QString recordText() const;

    PaymentMode paymentMode() const { return _mode; }
    int paymentModeValue() const { return int(_mode); }
    void chooseMode(int mode);
    // {mode, label} for every mode in its order: "Upi", "Bank Transfer", "Cash", "Credit Card", "Cheque".
    QVariantList modes() const;
    static QString modeLabel(PaymentMode mode);

    QString reference() const { return _reference; }
    void setReference(const QString &text);

    Q_INVOKABLE void chooseFull();
    Q_INVOKABLE void chooseHalf();
    // Starts the payment without waiting for it and answers true, so the dialog closes at once;
    // answers false (with a toast) when the amount is not one to record.
    Q_INVOKABLE bool submit();

signals:
    void invoiceChanged();
    void amountChanged();
    void paymentModeChanged();
    void referenceChanged();

private:
    QVariant invoiceForQml() const { return QVariant::fromValue(_invoice); }
    void setInvoiceFromQml(const QVariant &value);

    QPointer<BillingController> _billing;
    Invoice _invoice;
    QString _amountText;
    PaymentMode _mode = PaymentMode::CASH;
    QString _reference;
};
