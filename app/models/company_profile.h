#pragma once

#include "record_io.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The business itself: the first row of `company_profiles`.
struct CompanyProfile {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString gstin MEMBER gstin)
    Q_PROPERTY(QString stateCode MEMBER stateCode)
    Q_PROPERTY(QVariant address READ qmlAddress)
    Q_PROPERTY(QVariant city READ qmlCity)
    Q_PROPERTY(QVariant pincode READ qmlPincode)
    Q_PROPERTY(QVariant phone READ qmlPhone)
    Q_PROPERTY(QVariant email READ qmlEmail)
    Q_PROPERTY(QVariant upiId READ qmlUpiId)
    Q_PROPERTY(int templateId MEMBER templateId)
    Q_PROPERTY(QString primaryColor MEMBER primaryColor)
    Q_PROPERTY(bool showLogo MEMBER showLogo)
    Q_PROPERTY(bool hasGstin READ hasGstin)
    Q_PROPERTY(QString gstinLabel READ gstinLabel)
    Q_PROPERTY(bool isPlaceholder READ isPlaceholder)

public:
    std::optional<qint64> id{};
    QString companyName{};
    QString gstin{}; // "" for an unregistered business
    QString stateCode{};
    std::optional<QString> address{};
    std::optional<QString> city{};
    std::optional<QString> pincode{};
    std::optional<QString> phone{};
    std::optional<QString> email{};
    std::optional<QString> bankName{};
    std::optional<QString> accountNo{};
    std::optional<QString> ifscCode{};
    std::optional<QString> branchName{};
    std::optional<QString> upiId{};
    int templateId = 1;                              // the invoice layout number
    QString primaryColor = QStringLiteral("0xFFEB5C10"); // "0x" and eight upper-case ARGB hex digits
    std::optional<QString> logoPath{};
    bool showLogo = false;

    // Whether the GSTIN, trimmed, is not empty: a business without one charges no GST.
    bool hasGstin() const;
    // The GSTIN as stored, or "Unregistered".
    QString gstinLabel() const;
    // The sample profile ("My Business", "07AAAAA0000A1Z5") that still has to be set up.
    bool isPlaceholder() const;

    // All eighteen columns, show_logo as 1 or 0.
    QVariantMap toMap() const;
    static CompanyProfile fromMap(const QVariantMap &row);

    bool operator==(const CompanyProfile &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
    QVariant qmlAddress() const { return RecordIo::nullable(address); }
    QVariant qmlCity() const { return RecordIo::nullable(city); }
    QVariant qmlPincode() const { return RecordIo::nullable(pincode); }
    QVariant qmlPhone() const { return RecordIo::nullable(phone); }
    QVariant qmlEmail() const { return RecordIo::nullable(email); }
    QVariant qmlUpiId() const { return RecordIo::nullable(upiId); }
};
