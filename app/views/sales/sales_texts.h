#pragma once

#include "models/customer.h"
#include "models/invoice.h"
#include "models/record_enums.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts the sales screens write the same way everywhere.
namespace SalesTexts {

// "PAID", "PARTIAL", "DUE": the code of a payment status (screens translate it where they say so).
QString statusCode(PaymentStatus status);
// The customer's name, or the translated "Unknown".
QString customerLabel(const Invoice &doc);
// The customer's GSTIN, or the translated "Unregistered" when it has none (absent or empty).
QString gstinLabel(const Customer *customer);
// "05 Mar 2026", "5 Mar 2026", "05 Mar 26": English month names, Latin digits.
QString dayText(const QDate &day);
QString shortDayText(const QDate &day);
QString twoDigitYearText(const QDate &day);
// Convertible into an invoice: an estimate, proforma invoice or challan not cancelled (converted) yet.
bool isConvertible(const Invoice &doc);
// A quantity as stored, up to three decimals and without trailing zeros: 2.5, 0.4, 3.
QString quantityText(double quantity);

} // namespace SalesTexts

class QQmlEngine;
class QJSEngine;

// The few texts the sales screens' delegates write from their own row: the badge of a row.
class SalesFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SalesFormat *create(QQmlEngine *, QJSEngine *);
    // A row's place as its badge shows it: "01" … "99", "100".
    Q_INVOKABLE static QString badge(int row);
    // A list of one DocumentType: its title, the line under it, its empty text and its "New" button.
    Q_INVOKABLE static QString listTitle(int documentType);
    Q_INVOKABLE static QString listSubtitle(int documentType);
    Q_INVOKABLE static QString listEmptyText(int documentType);
    Q_INVOKABLE static QString newButtonText(int documentType);
    Q_INVOKABLE static QString listIcon(int documentType);
    // "No @title found" with the translated label in lower case.
    Q_INVOKABLE static QString noneFound(const QString &label);

private:
    explicit SalesFormat(QObject *parent = nullptr) : QObject(parent) {}
};
