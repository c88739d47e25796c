#pragma once

#include "pdf/pdf_samples.h"
#include "pdf/pdf_test_util.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

// What the bulk PDF tests read back from disk, with tools rather than our own code.
namespace BulkTestSupport {

inline const QDateTime kNow(QDate(2026, 3, 31), QTime(10, 0));

inline QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// Permission bits as stat prints them ("700", "600"), read by the tool, not by Qt.
inline QString mode(const QString &path)
{
    return PdfProbe::run(QStringLiteral("stat"), {QStringLiteral("-c"), QStringLiteral("%a"), path}).trimmed();
}

inline QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

inline Invoice doc(const QString &number, QDate day, DocumentType type = DocumentType::INVOICE,
            InvoiceStatus status = InvoiceStatus::ISSUED, double total = 1180)
{
    Invoice inv = pdf_samples::sampleInvoice();
    inv.invoiceNumber = number;
    inv.invoiceDate = day.startOfDay();
    inv.documentType = type;
    inv.status = status;
    inv.grandTotal = total;
    return inv;
}

inline bool validPdf(const QString &file, int *pages = nullptr)
{
    int code = -1;
    const QString out = PdfProbe::run(QStringLiteral("pdfinfo"), {file}, &code);
    if (pages) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
        *pages = m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    return code == 0 && out.contains(QStringLiteral("Pages:"));
}


} // namespace BulkTestSupport
