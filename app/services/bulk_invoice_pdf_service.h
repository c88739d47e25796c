#pragma once

#include "controllers/billing_list_models.h"
#include "models/invoice.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// The outcome of one run: the folder and the files written, in the order written.
struct BulkInvoicePdfResult {
    QString directory;
    QStringList files;
};

// A run that stopped: the message names the invoice and how many files were written where.
class BulkInvoicePdfError : public std::runtime_error {
public:
    BulkInvoicePdfError(const QString &message, int written) : std::runtime_error(message.toStdString()), written(written) {}
    int written;
};

// Writes one PDF per invoice of a date range into a new dated folder under the documents folder.
// Static. Each PDF is rendered and written on a worker thread, one at a time, through a temporary file
// that is synced and then renamed, so no half-written PDF ever bears an invoice's name; the caller's
// thread only waits for each to finish.
class BulkInvoicePdfService {
public:
    BulkInvoicePdfService() = delete;

    using Progress = std::function<void(int written, int total)>;

    // Positions in `invoices` of the INVOICE documents dated on a day from start to end (both included)
    // that are not cancelled, oldest first, equal dates by number in plain text order. `keys` are the
    // documents' keys in the same order; only the positions [from, to) are looked at (to -1: the end).
    static std::vector<qsizetype> select(const QList<Invoice> &invoices, const DocumentIndex::Keys &keys, QDate start,
                                         QDate end, qsizetype from = 0, qsizetype to = -1);
    // The same over the billing list, which is in date order: only the rows of the range are read.
    static std::vector<qsizetype> select(const QList<Invoice> &invoices, const DocumentIndex &index, QDate start,
                                         QDate end);
    // The same documents themselves.
    static QList<Invoice> filterInvoicesByDateRange(const QList<Invoice> &invoices, QDate start, QDate end);

    // The document number as a file name part: trimmed, runs of < > : " / \ | ? * and control
    // characters as one "_", runs of white space as one space, "invoice" when nothing is left.
    static QString cleanNumber(const QString &number);
    // "001_INV_2026_0001.pdf": the position padded to three digits, the cleaned number, at most 255
    // bytes of UTF-8, cut between characters.
    static QString fileName(int position, const QString &number);

    // Creates the run's folder "Invoice_PDFs/Invoices_<start>_to_<end>_<yyyyMMdd_HHmmss>" in the
    // documents folder, readable by the user alone; a name in use gets "_2", "_3", ... Throws.
    static QString _createOutputDirectory(QDate start, QDate end, const QDateTime &now);

    // Writes the invoices in the order given, each with the profile as its company details when one is
    // given; reports after each file. Throws BulkInvoicePdfError; the files written before stay.
    static QCoro::Task<BulkInvoicePdfResult> generateInvoicePdfs(QList<Invoice> invoices,
                                                                 std::shared_ptr<const CompanyProfile> profile,
                                                                 QDate start, QDate end, Progress onProgress,
                                                                 QDateTime now = {});

    // Shows the folder in the file manager without waiting for it; false when that could not start.
    static QCoro::Task<bool> openOutputDirectory(QString directory);

    // Writes the bytes to the file through a synced temporary file renamed into place, 0600. Throws.
    static void writeFile(const QString &path, const QByteArray &bytes);
};
