#include "gstr_service.h"

#include "controllers/billing_list_models.h"

#include <QHash>

namespace GstrService {

namespace {

QString dayText(const QDateTime &d) { return d.date().toString(Qt::ISODate); }

bool returned(const Invoice &doc)
{
    return doc.status != InvoiceStatus::CANCELLED && doc.registrationType != RegistrationType::EXEMPT_UNREGISTERED &&
           (doc.documentType == DocumentType::INVOICE || doc.documentType == DocumentType::CREDIT_NOTE ||
            doc.documentType == DocumentType::DEBIT_NOTE);
}

// The taxable value of the document's 0 % lines: nil-rated supplies are no outward taxable supply.
double nilRatedValue(const Invoice &doc)
{
    double v = 0;
    for (const InvoiceItem &line : doc.items) {
        if (line.taxRate == 0)
            v += line.taxableValue;
    }
    return v;
}

// Rows [from, to) of the list that may fall in the span: all of them without an index.
std::pair<int, int> rowsOf(const Sources &in, QDate first, QDate last)
{
    if (!in.index || in.index->size() != in.documents.size())
        return {0, int(in.documents.size())};
    const int from = in.index->rowsDatedFrom(last.addDays(1).startOfDay().toMSecsSinceEpoch());
    const int to = in.index->rowsDatedFrom(first.startOfDay().toMSecsSinceEpoch());
    return {from, to};
}

} // namespace

void TaxSums::add(double t, double c, double s, double i, double ce, double tot, double sign)
{
    taxable += sign * t;
    cgst += sign * c;
    sgst += sign * s;
    igst += sign * i;
    cess += sign * ce;
    total += sign * tot;
}

TaxSums Gstr1::invoiceTotals() const
{
    TaxSums all = b2cTotal;
    for (const B2bEntry &e : b2b)
        all.add(e.sums.taxable, e.sums.cgst, e.sums.sgst, e.sums.igst, e.sums.cess, e.sums.total);
    return all;
}

std::pair<Gstr1, Gstr3b> generateBoth(const Sources &in, QDate first, QDate last)
{
    Gstr1 r1;
    Gstr3b r3;
    r1.period = first.toString(Qt::ISODate) + QStringLiteral(" to ") + last.toString(Qt::ISODate);
    QHash<qint64, QString> gstinOf;
    for (const Customer &c : in.customers) {
        if (c.id)
            gstinOf.insert(*c.id, c.gstin.value_or(QString()));
    }
    const qint64 firstJd = first.toJulianDay();
    const qint64 lastJd = last.toJulianDay();
    const auto [from, to] = rowsOf(in, first, last);
    for (int row = from; row < to; ++row) {
        const Invoice &doc = in.documents.at(row);
        const qint64 jd = doc.invoiceDate.date().toJulianDay();
        if (jd < firstJd || jd > lastJd || !returned(doc))
            continue;
        const double sign = doc.documentType == DocumentType::CREDIT_NOTE ? -1 : 1;
        r3.outward.add(doc.totalTaxableValue - nilRatedValue(doc), doc.totalCgst, doc.totalSgst, doc.totalIgst,
                       doc.totalCess, doc.grandTotal, sign);
        if (doc.documentType == DocumentType::CREDIT_NOTE) {
            r1.creditNotes.push_back({doc.invoiceNumber, dayText(doc.invoiceDate), doc.creditNoteReason.value_or(QString()),
                                      std::nullopt, doc.grandTotal});
            continue;
        }
        if (doc.documentType == DocumentType::DEBIT_NOTE) {
            r1.debitNotes.push_back({doc.invoiceNumber, dayText(doc.invoiceDate), QString(), doc.originalInvoiceId,
                                     doc.grandTotal});
            continue;
        }
        ++r1.totalInvoices;
        const auto gstin = gstinOf.constFind(doc.customerId);
        if (gstin != gstinOf.constEnd() && !gstin->trimmed().isEmpty()) {
            B2bEntry e{*gstin, doc.invoiceNumber, dayText(doc.invoiceDate), {}};
            e.sums.add(doc.totalTaxableValue, doc.totalCgst, doc.totalSgst, doc.totalIgst, doc.totalCess, doc.grandTotal);
            r1.b2b.push_back(std::move(e));
        } else {
            r1.b2cTotal.add(doc.totalTaxableValue, doc.totalCgst, doc.totalSgst, doc.totalIgst, doc.totalCess,
                            doc.grandTotal);
        }
        for (const InvoiceItem &line : doc.items) {
            auto it = std::find_if(r1.taxRateSummary.begin(), r1.taxRateSummary.end(),
                                   [&](const auto &e) { return e.first == line.taxRate; });
            if (it == r1.taxRateSummary.end())
                it = r1.taxRateSummary.insert(r1.taxRateSummary.end(), {line.taxRate, TaxSums{}});
            it->second.add(line.taxableValue, line.cgst, line.sgst, line.igst, line.cess, line.total);
        }
    }
    for (const PurchaseInvoice &pi : in.purchases) {
        const qint64 jd = pi.invoiceDate.date().toJulianDay();
        if (jd >= firstJd && jd <= lastJd)
            r3.inputCredit.add(0, pi.totalCgst, pi.totalSgst, pi.totalIgst, pi.totalCess, 0);
    }
    r3.net.cgst = r3.outward.cgst - r3.inputCredit.cgst;
    r3.net.sgst = r3.outward.sgst - r3.inputCredit.sgst;
    r3.net.igst = r3.outward.igst - r3.inputCredit.igst;
    r3.net.cess = r3.outward.cess - r3.inputCredit.cess;
    return {std::move(r1), r3};
}

Gstr1 generateGstr1(const Sources &in, QDate first, QDate last) { return generateBoth(in, first, last).first; }

Gstr3b generateGstr3B(const Sources &in, QDate first, QDate last) { return generateBoth(in, first, last).second; }

Gstr9 generateGstr9(const Sources &in, int year)
{
    auto [r1, r3] = generateBoth(in, QDate(year, 4, 1), QDate(year + 1, 3, 31));
    return {QString::number(year) + QLatin1Char('-') + QString::number(year + 1), std::move(r1), r3};
}

int financialYearOf(QDate day) { return day.month() >= 4 ? day.year() : day.year() - 1; }

} // namespace GstrService
