#pragma once

#include <QDateTime>
#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class BillingController;

// The invoices list's export menu: every document of a period (all, this week, this month or a range
// the user picks), whatever the list's own filters, written to the invoice workbook and opened. Offered
// only where a workbook writer is registered; one export at a time.
class InvoiceExportController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    // The custom range picker: 1 January 2020 to 1 January 2101, opening on this month so far.
    Q_PROPERTY(QDateTime pickerFirstDate READ pickerFirstDate CONSTANT)
    Q_PROPERTY(QDateTime pickerLastDate READ pickerLastDate CONSTANT)
    Q_PROPERTY(QDateTime pickerStart READ pickerStart NOTIFY exportingChanged)
    Q_PROPERTY(QDateTime pickerEnd READ pickerEnd NOTIFY exportingChanged)

public:
    explicit InvoiceExportController(QObject *parent = nullptr);
    explicit InvoiceExportController(BillingController *billing, QObject *parent = nullptr);

    bool available() const;
    bool exporting() const { return _exporting; }
    // {value, label, icon} of all, weekly, monthly, custom.
    QVariantList presets() const;
    QDateTime pickerFirstDate() const { return QDate(2020, 1, 1).startOfDay(); }
    QDateTime pickerLastDate() const { return QDate(2101, 1, 1).startOfDay(); }
    QDateTime pickerStart() const;
    QDateTime pickerEnd() const;

    // A preset other than custom exports at once; custom waits for exportRange.
    Q_INVOKABLE void exportPreset(int preset);
    Q_INVOKABLE void exportRange(const QDateTime &start, const QDateTime &end);

signals:
    void exportingChanged();
    // The workbook was written and handed to its default program.
    void exported(const QString &message);

private:
    QCoro::Task<> run(int preset, std::optional<QDateTime> start, std::optional<QDateTime> end);
    QDate today() const;

    BillingController *_billing = nullptr;
    bool _exporting = false;
};
