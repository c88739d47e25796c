#include "gstr_service.h"

#include "controllers/billing_list_models.h"

#include <QHash>

#include <array>
#include <cmath>
#include <limits>

namespace GstrService {

namespace {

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
        all.add(e.sums);
    return all;
}

namespace {

// The figures of one span, fed one document at a time.
class Accumulator {
public:
    Accumulator(QDate first, QDate last) : _first(first.toJulianDay()), _last(last.toJulianDay())
    {
        r1.period = first.toString(Qt::ISODate) + QStringLiteral(" to ") + last.toString(Qt::ISODate);
    }
    bool holds(qint64 jd) const { return jd >= _first && jd <= _last; }

    void addRate(const RateBucket &b)
    {
        r1.taxRateSummary[slotOf(b.rate)].second.add(b.sums);
    }

    // `doc` is read only for what a note lists besides its number; `gstin` is the registered
    // customer's of an invoice.
    void addDocument(const DocumentTaxSummary &s, const Invoice &doc, const QString *gstin)
    {
        const double sign = s.type == DocumentType::CREDIT_NOTE ? -1 : 1;
        const GstrService::TaxSums &t = s.totals;
        r3.outward.add(t.taxable - s.nilRated, t.cgst, t.sgst, t.igst, t.cess, t.total, sign);
        const QDate date = QDate::fromJulianDay(s.julianDay);
        if (s.type == DocumentType::CREDIT_NOTE) {
            r1.creditNotes.push_back({s.number, date, doc.creditNoteReason.value_or(QString()), std::nullopt,
                                      t.total});
            return;
        }
        if (s.type == DocumentType::DEBIT_NOTE) {
            r1.debitNotes.push_back({s.number, date, QString(), doc.originalInvoiceId, t.total});
            return;
        }
        ++r1.totalInvoices;
        if (gstin) {
            B2bEntry &e = r1.b2b.emplace_back(B2bEntry{*gstin, s.number, date, {}});
            e.sums.add(t);
        } else {
            r1.b2cTotal.add(t);
        }
    }

    void addPurchase(const PurchaseInvoice &pi) { r3.inputCredit.add(0, pi.totalCgst, pi.totalSgst, pi.totalIgst, pi.totalCess, 0); }

    void finish()
    {
        r3.net.cgst = r3.outward.cgst - r3.inputCredit.cgst;
        r3.net.sgst = r3.outward.sgst - r3.inputCredit.sgst;
        r3.net.igst = r3.outward.igst - r3.inputCredit.igst;
        r3.net.cess = r3.outward.cess - r3.inputCredit.cess;
    }

    Gstr1 r1;
    Gstr3b r3;

private:
    // The summary's entry of a rate. Buckets come in any order of a handful of rates, so a search on
    // every one mispredicts; a small table by rate answers nearly every bucket at its first look.
    std::size_t slotOf(double rate)
    {
        const double scaled = rate * 8;
        const std::size_t h = std::fabs(scaled) < 1e15 ? std::size_t(qint64(scaled)) % _cache.size() : 0;
        Cached &c = _cache[h];
        if (c.rate == rate)
            return c.slot;
        auto &rates = r1.taxRateSummary;
        std::size_t slot = 0;
        while (slot < rates.size() && rates[slot].first != rate)
            ++slot;
        if (slot == rates.size())
            rates.push_back({rate, TaxSums{}});
        c = {rate, slot};
        return slot;
    }

    struct Cached {
        double rate = std::numeric_limits<double>::quiet_NaN(); // equal to no rate: an empty entry
        std::size_t slot = 0;
    };
    qint64 _first, _last;
    std::array<Cached, 64> _cache;
};

bool registered(const std::optional<QString> &gstin)
{
    return gstin && std::any_of(gstin->begin(), gstin->end(), [](QChar c) { return !c.isSpace(); });
}

// The registered customers' GSTINs: a GSTIN of blanks is none. Of two customers of one id the later
// one decides.
QHash<qint64, QString> gstinLookup(const QList<Customer> &customers)
{
    QHash<qint64, QString> gstinOf;
    for (const Customer &c : customers) {
        if (!c.id)
            continue;
        if (registered(c.gstin))
            gstinOf.insert(*c.id, *c.gstin);
        else
            gstinOf.remove(*c.id);
    }
    return gstinOf;
}

// The registered customers' GSTINs by id, looked up once per invoice: a table indexed by id while the
// ids are dense (as the database hands them out), else the caller's lookup or a hash.
class GstinTable {
public:
    explicit GstinTable(const Sources &in) : _in(in)
    {
        qint64 top = 0;
        for (const Customer &c : in.customers)
            if (c.id && *c.id > top)
                top = *c.id;
        if (top >= 0 && top <= 4 * qint64(in.customers.size()) + 1024) {
            _dense.assign(std::size_t(top) + 1, nullptr);
            // Of two customers of one id the later one decides.
            for (const Customer &c : in.customers)
                if (c.id && *c.id >= 0)
                    _dense[std::size_t(*c.id)] = registered(c.gstin) ? &*c.gstin : nullptr;
            _useDense = true;
        } else if (!in.customerById) {
            _hash = gstinLookup(in.customers);
        }
    }

    const QString *of(qint64 id) const
    {
        if (_useDense)
            return id >= 0 && std::size_t(id) < _dense.size() ? _dense[std::size_t(id)] : nullptr;
        if (_in.customerById) {
            const Customer *c = _in.customerById(id);
            return c && registered(c->gstin) ? &*c->gstin : nullptr;
        }
        const auto it = _hash.constFind(id);
        return it == _hash.constEnd() ? nullptr : &*it;
    }

private:
    const Sources &_in;
    bool _useDense = false;
    std::vector<const QString *> _dense;
    QHash<qint64, QString> _hash;
};

// One pass over the rows of the widest span feeds every span: its documents, then the bills.
void feed(const Sources &in, std::initializer_list<Accumulator *> spans, QDate first, QDate last)
{
    Q_ASSERT(spans.size() <= 8);
    const GstinTable gstins(in);
    // The list's summaries when its index is of these documents; else they are worked out here.
    const TaxSummaries *tax = in.index && in.index->size() == in.documents.size() ? in.index->taxSummaries() : nullptr;
    std::optional<TaxSummaries> made;
    if (!tax)
        tax = &made.emplace(TaxSummaries::of(in.documents));
    const auto [from, to] = rowsOf(in, first, last);
    Accumulator *holding[8];
    for (int row = from; row < to; ++row) {
        const DocumentTaxSummary &s = tax->at(row);
        // Estimates, challans, cancelled documents and bills of supply are passed over untouched.
        if (!s.returned)
            continue;
        int held = 0;
        for (Accumulator *a : spans) {
            if (a->holds(s.julianDay) && held < 8)
                holding[held++] = a;
        }
        if (held == 0)
            continue;
        const bool invoice = s.type == DocumentType::INVOICE;
        if (invoice)
            for (const RateBucket &b : tax->rates(s))
                for (int k = 0; k < held; ++k)
                    holding[k]->addRate(b);
        const QString *gstin = invoice ? gstins.of(s.customerId) : nullptr;
        const Invoice &doc = in.documents.at(row);
        for (int k = 0; k < held; ++k)
            holding[k]->addDocument(s, doc, gstin);
    }
    for (const PurchaseInvoice &pi : in.purchases) {
        const qint64 jd = pi.invoiceDate.date().toJulianDay();
        for (Accumulator *a : spans) {
            if (a->holds(jd))
                a->addPurchase(pi);
        }
    }
    for (Accumulator *a : spans)
        a->finish();
}

QString yearLabel(int year) { return QString::number(year) + QLatin1Char('-') + QString::number(year + 1); }

} // namespace

std::pair<Gstr1, Gstr3b> generateBoth(const Sources &in, QDate first, QDate last)
{
    Accumulator span(first, last);
    feed(in, {&span}, first, last);
    return {std::move(span.r1), span.r3};
}

MonthAndYear generateMonthAndYear(const Sources &in, QDate month)
{
    const QDate first(month.year(), month.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    const int year = financialYearOf(first);
    const QDate yearFirst(year, 4, 1), yearLast(year + 1, 3, 31);
    Accumulator m(first, last), y(yearFirst, yearLast);
    feed(in, {&m, &y}, yearFirst, yearLast);
    return {std::move(m.r1), m.r3, {yearLabel(year), std::move(y.r1), y.r3}};
}

Gstr1 generateGstr1(const Sources &in, QDate first, QDate last) { return generateBoth(in, first, last).first; }

Gstr3b generateGstr3B(const Sources &in, QDate first, QDate last) { return generateBoth(in, first, last).second; }

Gstr9 generateGstr9(const Sources &in, int year)
{
    auto [r1, r3] = generateBoth(in, QDate(year, 4, 1), QDate(year + 1, 3, 31));
    return {yearLabel(year), std::move(r1), r3};
}

int financialYearOf(QDate day) { return day.month() >= 4 ? day.year() : day.year() - 1; }

} // namespace GstrService
