/*
 * Defines the customer as a plain value that C++ code can copy and compare and that Qt's
 * meta-object system can read. Optional fields keep "no value" apart from empty text, and private
 * getters hand them to the properties as QVariants. Rows come in through fromMap, or through
 * resolveColumns followed by fromStatement, and copyWith applies edits to a copy.
 */
#pragma once

#include "record_io.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A party that is billed (row of `customers`).
struct Customer {
    // Properties with only READ cannot be written through the meta-object; the MEMBER ones, name
    // and stateCode, can.
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant email READ qmlEmail)
    Q_PROPERTY(QVariant phone READ qmlPhone)
    Q_PROPERTY(QVariant gstin READ qmlGstin)
    Q_PROPERTY(QString stateCode MEMBER stateCode)
    Q_PROPERTY(QVariant city READ qmlCity)
    Q_PROPERTY(QVariant pincode READ qmlPincode)
    Q_PROPERTY(QVariant address READ qmlAddress)

public:
    std::optional<qint64> id{};
    // Not among the mapped columns: a decoded customer has 1 here, copyWith keeps the current
    // value, and equality compares it.
    qint64 companyId = 1;
    QString name{};
    std::optional<QString> email{};
    std::optional<QString> phone{};
    std::optional<QString> gstin{};
    QString stateCode{}; // two-digit GST state code
    std::optional<QString> city{};
    std::optional<QString> pincode{};
    std::optional<QString> address{};

    // Keys: id, name, phone, email, gstin, address, state_code, city, pincode.
    QVariantMap toMap() const;
    static Customer fromMap(const QVariantMap &row);
    static RecordIo::StatementColumns<Customer> resolveColumns(const DbStatement &stmt);
    static Customer fromStatement(const DbStatement &stmt, const RecordIo::StatementColumns<Customer> &columns);

    // The name given replaces the current one; other values left out keep theirs.
    struct Changes {
        // The optional tells "leave as it is" from a new value: an empty string given here
        // replaces the name with empty text.
        std::optional<QString> name{};
        std::optional<QString> phone{};
        std::optional<QString> email{};
        std::optional<QString> gstin{};
        std::optional<QString> address{};
        std::optional<QString> stateCode{};
        std::optional<QString> city{};
        std::optional<QString> pincode{};
    };
    Customer copyWith(const Changes &changes) const;

    // The id counts too, and a phone of none differs from an empty one.
    bool operator==(const Customer &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
    QVariant qmlEmail() const { return RecordIo::nullable(email); }
    QVariant qmlPhone() const { return RecordIo::nullable(phone); }
    QVariant qmlGstin() const { return RecordIo::nullable(gstin); }
    QVariant qmlCity() const { return RecordIo::nullable(city); }
    QVariant qmlPincode() const { return RecordIo::nullable(pincode); }
    QVariant qmlAddress() const { return RecordIo::nullable(address); }
};
using CustomerColumns = RecordIo::StatementColumns<Customer>;
