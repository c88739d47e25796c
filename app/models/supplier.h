/*
 * Holds one supplier row as a plain value for both C++ and QML. Columns that may be NULL are
 * optionals, and the private getters turn them into QVariants, since QML has no notion of
 * std::optional. Rows enter through fromMap or fromStatement and leave through toMap.
 */
#pragma once

#include "record_io.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A party that sells to the business (row of `suppliers`).
struct Supplier {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant gstin READ qmlGstin)
    Q_PROPERTY(QVariant stateCode READ qmlStateCode)
    Q_PROPERTY(QVariant phone READ qmlPhone)

public:
    std::optional<qint64> id{};
    QString name{};
    std::optional<QString> gstin{};
    std::optional<QString> stateCode{};
    std::optional<QString> address{};
    std::optional<QString> city{};
    std::optional<QString> pincode{};
    std::optional<QString> phone{};
    std::optional<QString> email{};
    std::optional<QString> bankName{};
    std::optional<QString> accountNumber{};
    std::optional<QString> ifscCode{};
    std::optional<QString> branchName{};
    std::optional<QString> upiId{};

    // All 14 columns, absent values as null.
    QVariantMap toMap() const;
    static Supplier fromMap(const QVariantMap &row);
    // The type is written out because the SupplierColumns alias is declared after the struct.
    static RecordIo::StatementColumns<Supplier> resolveColumns(const DbStatement &stmt);
    static Supplier fromStatement(const DbStatement &stmt, const RecordIo::StatementColumns<Supplier> &columns);

    // Compares every field, the id included, so two suppliers that differ in id alone are not
    // equal.
    bool operator==(const Supplier &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
    QVariant qmlGstin() const { return RecordIo::nullable(gstin); }
    QVariant qmlStateCode() const { return RecordIo::nullable(stateCode); }
    QVariant qmlPhone() const { return RecordIo::nullable(phone); }
};
using SupplierColumns = RecordIo::StatementColumns<Supplier>;
