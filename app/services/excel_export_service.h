#pragma once

#include "models/invoice.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The export periods, in the order the screens offer them.
enum class InvoiceExportPreset { all, weekly, monthly, custom };

// An inclusive range of local calendar days.
struct InvoiceExportDateRange {
    QDate first;
    QDate last;

    QDateTime firstDay() const { return first.startOfDay(); }
    QDateTime lastDay() const { return last.startOfDay(); }
    bool contains(QDate day) const { return day.isValid() && !(day < first) && !(day > last); }
    // The date part of the date-time, as the user's calendar shows it.
    bool contains(const QDateTime &when) const { return contains(when.date()); }
    bool operator==(const InvoiceExportDateRange &) const = default;
};

// What an export produced: the written file, or the reason it failed.
struct InvoiceExportOutcome {
    QString path;
    QString error;
    int documents = 0;
    bool ok() const { return !path.isEmpty(); }
};

// The invoice workbook: "Invoices" (one summary row per document) and "Invoice Items" (one row per
// line), documents by date and then by number, every amount a number cell and every date text.
class ExcelExportService {
public:
    // One sheet's data rows, the header row aside.
    static constexpr qint64 kMaxDataRows = 1048575;

    static QString displayLabel(InvoiceExportPreset preset); // "All", "This Week", "This Month", "Custom Range"
    static QString fileLabel(InvoiceExportPreset preset);    // "All", "This_Week", "This_Month", "Custom"

    static const QStringList &summaryHeaders(); // the 24 of "Invoices"
    static const QStringList &itemHeaders();    // the 15 of "Invoice Items"

    // None for all; the week Monday to Sunday and the month around today; the custom days as given.
    // Throws std::invalid_argument for a custom range without both days or with the end before the start.
    static std::optional<InvoiceExportDateRange> resolveDateRange(InvoiceExportPreset preset,
                                                                  std::optional<QDateTime> start,
                                                                  std::optional<QDateTime> end, QDate today);

    // The documents inside the range (all for none), without copying or sorting any.
    static int countInvoices(const QList<Invoice> &invoices, const std::optional<InvoiceExportDateRange> &range);

    // A new, sorted list of the documents inside the preset's range; the given list is untouched.
    static QList<Invoice> filterInvoices(const QList<Invoice> &invoices, InvoiceExportPreset preset,
                                         std::optional<QDateTime> start, std::optional<QDateTime> end, QDate today);

    // Document date-time ascending, then document number in character-code order.
    static bool compareInvoices(const Invoice &a, const Invoice &b);

    // The workbook of the documents (sorted here; callers need not), or none when the writer produced
    // no bytes. A value that cannot go into a cell, or a sheet that would overflow, throws
    // XlsxWriteError naming the document and column, or the count.
    static std::optional<QByteArray> buildInvoicesWorkbookBytes(const QList<Invoice> &invoices,
                                                                qint64 maxDataRows = kMaxDataRows);

    // Builds the workbook of the documents inside `only` (every one when none) on a pool thread and
    // writes it into the documents folder under a new name; the list is shared, never copied on the
    // calling thread. Never throws: a failure comes back as the outcome's error.
    static QCoro::Task<InvoiceExportOutcome> exportInvoices(QList<Invoice> invoices, QString label,
                                                            std::optional<QDate> first, std::optional<QDate> last,
                                                            std::optional<InvoiceExportDateRange> only = {},
                                                            QDateTime now = {}, qint64 maxDataRows = kMaxDataRows);

    // "Invoices", the safe label, "yyyyMMdd_to_yyyyMMdd" when both days are given, the stamp; ".xlsx".
    static QString invoiceFileName(std::optional<QDate> first, const QString &label, std::optional<QDate> last,
                                   const QDateTime &now);
    // Trimmed, each run of characters other than A-Z, a-z and 0-9 made one "_".
    static QString safeFileLabel(const QString &label);
};
