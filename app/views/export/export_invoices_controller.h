#pragma once

#include "send_to_ca_controller.h"
#include "services/excel_export_service.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class BillingController;

// The state of the Export screen: the chosen period, the custom range, the count line and the export
// itself. Built by the screen and dropped with it, so every visit starts at "All".
//
// The screen opens the date-range picker when asked (pickRangeRequested) and answers with rangePicked
// or rangeCancelled; an export that needed the range goes on once it comes.
class ExportInvoicesController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int selectedPreset READ selectedPreset NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedIcon READ selectedIcon NOTIFY selectionChanged)
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY selectionChanged)
    Q_PROPERTY(bool hasCustomRange READ hasCustomRange NOTIFY selectionChanged)
    Q_PROPERTY(bool isCustom READ isCustom NOTIFY selectionChanged)
    Q_PROPERTY(int invoiceCount READ invoiceCount NOTIFY countChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
    // [{preset, label, icon}] in the order of the chips.
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    // The picker's selectable days and today.
    Q_PROPERTY(QDateTime pickerFirstDate READ pickerFirstDate CONSTANT)
    Q_PROPERTY(QDateTime pickerLastDate READ pickerLastDate CONSTANT)
    Q_PROPERTY(QDateTime today READ todayDateTime NOTIFY selectionChanged)

public:
    explicit ExportInvoicesController(QObject *parent = nullptr);
    ~ExportInvoicesController() override;

    int selectedPreset() const { return int(_preset); }
    QString selectedLabel() const { return ExcelExportService::displayLabel(_preset); }
    QString selectedIcon() const { return iconOf(_preset); }
    QString rangeLabel() const;
    bool hasCustomRange() const { return _custom.has_value(); }
    bool isCustom() const { return _preset == InvoiceExportPreset::custom; }
    int invoiceCount() const { return _count; }
    QString countText() const;
    bool exporting() const { return _exporting; }
    QVariantList presets() const;
    QDateTime pickerFirstDate() const { return QDate(2020, 1, 1).startOfDay(); }
    QDateTime pickerLastDate() const { return QDate(2101, 1, 1).startOfDay(); }
    QDateTime todayDateTime() const { return today().startOfDay(); }
    std::optional<InvoiceExportDateRange> customRange() const { return _custom; }

    // A chip tapped: Custom Range asks for the range first and is selected only when one comes back.
    Q_INVOKABLE void selectPreset(int preset);
    Q_INVOKABLE void editCustomRange();
    Q_INVOKABLE void rangePicked(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void rangeCancelled();
    Q_INVOKABLE void exportToExcel();
    // "Send to CA": the period's documents, or the "No Data" toast; asks for the range first when the
    // custom one is not chosen yet. Does not set `exporting`.
    Q_INVOKABLE void sendToCa();

    static QString iconOf(InvoiceExportPreset preset);

signals:
    void pickRangeRequested(const QDateTime &start, const QDateTime &end);
    // The workbook is written and opened; the screen shows the result dialog with `message`.
    void exportSucceeded(int count, const QString &path, const QString &message);
    // The send dialog's controller, made for the filtered documents (owned by this controller).
    void sendToCaReady(SendToCaController *send);
    void selectionChanged();
    void countChanged();
    void exportingChanged();

private:
    enum class Pending { none, select, exportAfter, sendAfter };

    QDate today() const;
    std::optional<InvoiceExportDateRange> range() const;
    void requestRange(Pending then);
    void recount();
    void setExporting(bool on);
    bool warnWhenEmpty(const std::optional<InvoiceExportDateRange> &range, const QList<Invoice> &all);
    QCoro::Task<> runExport();

    BillingController *_billing = nullptr;
    InvoiceExportPreset _preset = InvoiceExportPreset::all;
    std::optional<InvoiceExportDateRange> _custom;
    Pending _pending = Pending::none;
    int _count = 0;
    bool _exporting = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
