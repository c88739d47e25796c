#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

// Checks of one input field. Each returns the translated message for the user, or an empty text when
// the input passes. An empty or blank input passes every check except the three "required" ones.
class AppValidators : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AppValidators *instance();
    static AppValidators *create(QQmlEngine *, QJSEngine *);

    // The GST state codes "01" to "38" and "97".
    static bool isGstStateCode(const QString &twoDigits);
    // The check character of the first 14 characters of a GSTIN; none when one is outside 0-9, A-Z.
    static std::optional<QChar> gstinCheckCharacter(const QString &first14);
    // The whole trimmed text as a finite decimal number: optional sign, digits with an optional
    // fraction, optional exponent. "inf", "nan", "1e999", "0x10" and "1,000" are not numbers.
    static std::optional<double> parseNumber(const QString &text);

    Q_INVOKABLE static QString cleanUpper(const QString &text);
    Q_INVOKABLE static QString firstError(const QStringList &results);
    Q_INVOKABLE static QString requiredText(const QString &text, const QString &fieldName);
    Q_INVOKABLE static QString requiredStateCode(const QString &text);
    Q_INVOKABLE static QString optionalStateCode(const QString &text);
    Q_INVOKABLE static QString optionalGstin(const QString &text, const QString &billingStateCode = {});
    Q_INVOKABLE static QString optionalIndianPhone(const QString &text);
    Q_INVOKABLE static QString optionalPincode(const QString &text);
    Q_INVOKABLE static QString optionalEmail(const QString &text);
    Q_INVOKABLE static QString optionalHsnSac(const QString &text);
    Q_INVOKABLE static QString optionalUpiId(const QString &text);
    Q_INVOKABLE static QString optionalIfsc(const QString &text);
    Q_INVOKABLE static QString optionalPercent(const QString &text, const QString &fieldName);
    Q_INVOKABLE static QString optionalNonNegativeNumber(const QString &text, const QString &fieldName);
    Q_INVOKABLE static QString requiredPositiveAmount(const QString &text, const QString &fieldName);

private:
    explicit AppValidators(QObject *parent = nullptr) : QObject(parent) {}
};
