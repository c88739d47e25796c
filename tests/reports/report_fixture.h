/*
 * Helpers that insert sales documents, their lines, customers and supplier bills with plain SQL,
 * so that a test decides each stored figure itself. Nothing here reconciles the rows: a document's
 * totals come from its Sale value and its lines are added separately by id, so the caller keeps
 * the two in step. The functions that return a value pass on the result of exec, which the tests
 * use as the id of the new row.
 */
#pragma once

#include "controllers/purchase_fixture.h"

// Sales documents and bills with their tax columns, written straight into the file.
namespace ReportFixture {

using namespace PurchaseFixture;

// Tests fill this by position in braces, so the order of the fields is part of its use. A new
// field belongs at the end with a default, or existing calls would shift their values.
struct Sale {
    QString number;
    QString date;
    QString type = QStringLiteral("INVOICE");
    qint64 customer = 0;
    double taxable = 0, cgst = 0, sgst = 0, igst = 0, cess = 0;
    QString status = QStringLiteral("DRAFT");
    QString registration = QStringLiteral("REGULAR");
    double paid = 0;
    QVariant reason = QVariant();
    QVariant original = QVariant();
    double roundOff = 0;
};

inline qint64 addSale(const Sale &s)
{
    // The round-off carries its own sign: 200 + 24 + 0.4 gives 224.4. Credit notes are stored with
    // positive amounts too, and the document type tells the reports to subtract them.
    const double grand = s.taxable + s.cgst + s.sgst + s.igst + s.cess + s.roundOff;
    return exec(QStringLiteral("INSERT INTO invoices (invoice_number, customer_id, invoice_date, document_type, "
                               "total_taxable_value, total_cgst, total_sgst, total_igst, total_cess, round_off, "
                               "grand_total, paid_amount, status, registration_type, credit_note_reason, "
                               "original_invoice_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {s.number, s.customer, s.date, s.type, s.taxable, s.cgst, s.sgst, s.igst, s.cess, s.roundOff, grand,
                 s.paid, s.status, s.registration, s.reason, s.original});
}

// One line at a rate, its tax split as CGST/SGST (igst false) or IGST.
inline void addSaleLine(qint64 doc, qint64 item, double rate, double taxable, bool igst = false, double cess = 0)
{
    // 1000 at 18 gives 180, stored as 90 CGST and 90 SGST, or as 180 IGST. The quantity is fixed
    // at 1, so the unit rate equals the taxable value.
    const double tax = taxable * rate / 100;
    exec(QStringLiteral("INSERT INTO invoice_items (invoice_id, item_id, quantity, rate, tax_rate, taxable_value, "
                        "cgst, sgst, igst, cess, total) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {doc, item, taxable, rate, taxable, igst ? 0 : tax / 2, igst ? 0 : tax / 2, igst ? tax : 0, cess,
          taxable + tax + cess});
}

// An empty QVariant stores NULL, which makes a customer without GSTIN. The state code is 27 for
// each customer.
inline qint64 addCustomerWithGstin(const QString &name, const QVariant &gstin)
{
    return exec(QStringLiteral("INSERT INTO customers (name, state_code, gstin) VALUES (?, '27', ?)"), {name, gstin});
}

inline qint64 addBillWithTax(const QString &number, qint64 supplier, const QString &date, double taxable, double cgst,
                             double sgst, double igst, double cess)
{
    // The total is the plain sum with no round-off, and no bill lines are written.
    return exec(QStringLiteral("INSERT INTO purchase_invoices (pi_number, supplier_id, invoice_date, total_taxable, "
                               "total_cgst, total_sgst, total_igst, total_cess, grand_total) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {number, supplier, date, taxable, cgst, sgst, igst, cess, taxable + cgst + sgst + igst + cess});
}

} // namespace ReportFixture
