#pragma once

#include "models/customer.h"
#include "models/invoice.h"
#include "models/purchase_invoice.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class DocumentIndex;

// The GST return summaries of a span of calendar days, worked out afresh from the lists handed in. Only
// documents that are returned count: cancelled ones and bills of supply stay out of every figure.
namespace GstrService {

struct TaxSums {
    double taxable = 0;
    double cgst = 0;
    double sgst = 0;
    double igst = 0;
    double cess = 0;
    double total = 0;

    double tax() const { return cgst + sgst + igst + cess; }
    void add(double t, double c, double s, double i, double ce, double tot, double sign = 1);
    void add(const TaxSums &o) { add(o.taxable, o.cgst, o.sgst, o.igst, o.cess, o.total); }
};

struct B2bEntry {
    QString gstin;
    QString invoiceNumber;
    QDate date;
    TaxSums sums;
};

struct NoteEntry {
    QString number;
    QDate date;
    QString reason;                          // credit notes; "" without one
    std::optional<qint64> originalInvoiceId; // debit notes
    double total = 0;
};

struct Gstr1 {
    QString period; // "2026-03-01 to 2026-03-31"
    std::vector<B2bEntry> b2b;
    TaxSums b2cTotal;
    std::vector<NoteEntry> creditNotes;
    std::vector<NoteEntry> debitNotes;
    // In the order each rate first occurs on an invoice line.
    std::vector<std::pair<double, TaxSums>> taxRateSummary;
    int totalInvoices = 0;

    // Every selected invoice, B2B and B2C.
    TaxSums invoiceTotals() const;
};

struct Gstr3b {
    TaxSums outward;    // taxable (0 % lines left out), the four taxes
    TaxSums inputCredit; // the four taxes of the purchase invoices
    TaxSums net;         // outward less input credit, tax by tax

    double netTotal() const { return net.tax(); }
};

struct Gstr9 {
    QString financialYear; // "2025-2026"
    Gstr1 gstr1;
    Gstr3b gstr3b;
};

// What the summaries read: the sales documents in list order (newest first) with, when there is one,
// the list's date index, so a span reads only its own rows.
struct Sources {
    const QList<Invoice> &documents;
    const QList<Customer> &customers;
    const QList<PurchaseInvoice> &purchases;
    const DocumentIndex *index = nullptr;
    // A lookup the caller already keeps over the customers; without one a lookup is built.
    std::function<const Customer *(qint64)> customerById = {};
};

// Both bounds inclusive, compared by the documents' local calendar day.
Gstr1 generateGstr1(const Sources &in, QDate first, QDate last);
Gstr3b generateGstr3B(const Sources &in, QDate first, QDate last);
// Both of one span from one pass over its documents.
std::pair<Gstr1, Gstr3b> generateBoth(const Sources &in, QDate first, QDate last);
// A month's GSTR-1 and GSTR-3B with GSTR-9 of the financial year holding it, from one pass over
// that year's documents and one over the bills.
struct MonthAndYear {
    Gstr1 gstr1;
    Gstr3b gstr3b;
    Gstr9 gstr9;
};
MonthAndYear generateMonthAndYear(const Sources &in, QDate month);
// The financial year that begins on 1 April of `year`.
Gstr9 generateGstr9(const Sources &in, int year);
// The year in which the financial year holding `day` begins: March 2026 gives 2025.
int financialYearOf(QDate day);

} // namespace GstrService
