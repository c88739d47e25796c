#pragma once

#include "record_enums.h"
#include "record_io.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Money received against one sales document (row of `payments`).
struct Payment {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(qint64 invoiceId MEMBER invoiceId)
    Q_PROPERTY(qint64 customerId MEMBER customerId)
    Q_PROPERTY(QDateTime paymentDate MEMBER paymentDate)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(PaymentMode paymentMode MEMBER paymentMode)
    Q_PROPERTY(QVariant transactionReference READ qmlReference)
    Q_PROPERTY(QVariant notes READ qmlNotes)

public:
    std::optional<qint64> id{};
    qint64 invoiceId = 0;
    qint64 customerId = 0;
    QDateTime paymentDate{};
    double amount = 0;
    PaymentMode paymentMode = PaymentMode::CASH;
    std::optional<QString> transactionReference{};
    std::optional<QString> notes{};

    // payment_date is the full local ISO-8601 date-time with milliseconds and no zone.
    QVariantMap toMap() const;
    static Payment fromMap(const QVariantMap &row);
    static RecordIo::StatementColumns<Payment> resolveColumns(const DbStatement &stmt);
    static Payment fromStatement(const DbStatement &stmt, const RecordIo::StatementColumns<Payment> &columns);

    bool operator==(const Payment &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
    QVariant qmlReference() const { return RecordIo::nullable(transactionReference); }
    QVariant qmlNotes() const { return RecordIo::nullable(notes); }
};
using PaymentColumns = RecordIo::StatementColumns<Payment>;
