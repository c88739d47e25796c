#pragma once

#include "models/invoice.h"

#include <QString>

#include <cmath>
#include <memory>

// The invoice the PDF tests print: a registered business in Maharashtra billing a registered customer.
namespace pdf_samples {

inline std::shared_ptr<CompanyProfile> sampleProfile()
{
    auto p = std::make_shared<CompanyProfile>();
    p->id = 1;
    p->companyName = QStringLiteral("A & B Traders");
    p->gstin = QStringLiteral("27AABCA1234F1Z5");
    p->stateCode = QStringLiteral("27");
    p->address = QStringLiteral("12 MG Road, Pune");
    p->phone = QStringLiteral("9876543210");
    p->bankName = QStringLiteral("State Bank of India");
    p->accountNo = QStringLiteral("12345678901");
    p->ifscCode = QStringLiteral("SBIN0001234");
    p->branchName = QStringLiteral("Pune Camp");
    p->upiId = QStringLiteral("abtraders@okaxis");
    return p;
}

inline std::shared_ptr<Customer> sampleCustomer()
{
    auto c = std::make_shared<Customer>();
    c->id = 7;
    c->name = QStringLiteral("Ravi Kumar");
    c->address = QStringLiteral("45 Park Street, Mumbai");
    c->gstin = QStringLiteral("27AAAPL1234C1Z5");
    c->stateCode = QStringLiteral("27");
    return c;
}

// One intra-state line, its tax split into CGST and SGST.
inline InvoiceItem line(const QString &name, const QString &hsn, double qty, double rate, double taxRate)
{
    InvoiceItem i;
    i.itemName = name;
    i.hsnCode = hsn;
    i.quantity = qty;
    i.rate = rate;
    i.taxRate = taxRate;
    i.taxableValue = qty * rate;
    i.cgst = i.taxableValue * taxRate / 200;
    i.sgst = i.cgst;
    i.total = i.taxableValue + i.cgst + i.sgst;
    return i;
}

// The document's totals as the sums of its lines, the grand total in whole rupees with the round-off.
inline Invoice totalled(Invoice inv)
{
    inv.totalTaxableValue = inv.totalCgst = inv.totalSgst = inv.totalIgst = inv.totalCess = 0;
    double lines = 0;
    for (const InvoiceItem &i : inv.items) {
        inv.totalTaxableValue += i.taxableValue;
        inv.totalCgst += i.cgst;
        inv.totalSgst += i.sgst;
        inv.totalIgst += i.igst;
        inv.totalCess += i.cess;
        lines += i.total;
    }
    inv.grandTotal = std::round(lines);
    inv.roundOff = inv.grandTotal - lines;
    return inv;
}

// Steel Bottle 2 x 500 at 18 % (1000 + 180 = 1180) and Notebook 2.5 x 40 at 12 % (100 + 12 = 112):
// taxable 1100, tax 192, lines 1292, no round-off.
inline Invoice sampleInvoice(QList<InvoiceItem> items = {line(QStringLiteral("Steel Bottle"), QStringLiteral("7323"), 2, 500, 18),
                                                  line(QStringLiteral("Notebook"), QStringLiteral("4820"), 2.5, 40, 12)})
{
    Invoice inv;
    inv.invoiceNumber = QStringLiteral("INV/2025/0001");
    inv.invoiceDate = QDateTime(QDate(2025, 1, 5), QTime(0, 0));
    inv.placeOfSupply = QStringLiteral("27");
    inv.customer = sampleCustomer();
    inv.companyDetails = sampleProfile();
    inv.items = items;
    return totalled(inv);
}

// The same invoice of a business without a GSTIN: no tax on any line, EXEMPT_UNREGISTERED.
inline Invoice billOfSupply(Invoice inv)
{
    inv.registrationType = RegistrationType::EXEMPT_UNREGISTERED;
    auto p = std::make_shared<CompanyProfile>(*inv.companyDetails);
    p->gstin = QString();
    inv.companyDetails = p;
    for (InvoiceItem &i : inv.items) {
        i.cgst = i.sgst = i.igst = i.cess = 0;
        i.total = i.taxableValue;
    }
    return totalled(inv);
}

// "Item number 1" ... "Item number n", one of 100 at 18 % each.
inline QList<InvoiceItem> manyLines(int n)
{
    QList<InvoiceItem> items;
    for (int i = 1; i <= n; ++i)
        items << line(QStringLiteral("Item number %1").arg(i), QStringLiteral("8471"), 1, 100, 18);
    return items;
}

} // namespace pdf_samples
