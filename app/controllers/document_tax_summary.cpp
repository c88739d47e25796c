/*
 * Keeps one tax summary per document row and stores its sums per rate as a block in a shared pool.
 * insert and replace let summarise collect the buckets in _scratch, settle on a block and copy
 * them there; blocks given up by erase or by growth wait in a free list for reuse. A summary
 * refers to its block by index, so rows can shift or be reordered without touching the pool.
 */
#include "document_tax_summary.h"

TaxSummaries TaxSummaries::of(const QList<Invoice> &docs, qsizetype from)
{
    TaxSummaries out;
    // Nothing has been freed yet, so each block lands at the end of the pool, in list order.
    for (qsizetype i = from; i < docs.size(); ++i)
        out.insert(out.size(), docs.at(i));
    out._pool.shrink_to_fit();
    return out;
}

DocumentTaxSummary TaxSummaries::summarise(const Invoice &doc)
{
    DocumentTaxSummary s;
    s.julianDay = doc.invoiceDate.date().toJulianDay();
    s.customerId = doc.customerId;
    s.number = doc.invoiceNumber;
    s.totals = {doc.totalTaxableValue, doc.totalCgst, doc.totalSgst, doc.totalIgst, doc.totalCess, doc.grandTotal};
    s.type = doc.documentType;
    s.returned = doc.status != InvoiceStatus::CANCELLED && doc.registrationType != RegistrationType::EXEMPT_UNREGISTERED &&
                 (doc.documentType == DocumentType::INVOICE || doc.documentType == DocumentType::CREDIT_NOTE ||
                  doc.documentType == DocumentType::DEBIT_NOTE);
    // The buckets stay here only until the next call, so the caller must copy them into the pool
    // first.
    _scratch.clear();
    const bool bucketed = s.returned && doc.documentType == DocumentType::INVOICE;
    for (const InvoiceItem &line : doc.items) {
        // Added up before the test below, so documents that keep no buckets have this sum too.
        s.nilRated += line.taxRate == 0 ? line.taxableValue : 0.0;
        if (!bucketed)
            continue;
        // A document holds a handful of rates: a look along them beats any table.
        auto b = _scratch.begin();
        // Rates match by exact value: lines at 18, 5 and 18 give two buckets, 18 first with the
        // sums of two lines.
        while (b != _scratch.end() && b->rate != line.taxRate)
            ++b;
        if (b == _scratch.end())
            b = _scratch.insert(_scratch.end(), RateBucket{line.taxRate});
        b->sums.add(line.taxableValue, line.cgst, line.sgst, line.igst, line.cess, line.total);
    }
    s.rateCount = quint32(_scratch.size());
    return s;
}

void TaxSummaries::release(const DocumentTaxSummary &s)
{
    // Filed under the full room rather than the count in use, so a partly filled block loses no
    // space.
    if (s.rateRoom > 0)
        _free[s.rateRoom].push_back(s.firstRate);
}

namespace {

// Gives `s` a block of at least its count: a freed one that holds it, else new room at the end.
void place(DocumentTaxSummary &s, std::vector<RateBucket> &pool, std::map<quint32, std::vector<quint32>> &free)
{
    if (s.rateCount == 0) {
        s.firstRate = 0;
        s.rateRoom = 0;
        return;
    }
    // Finds the smallest freed room that is large enough: for 2 buckets with rooms 1 and 3 free it
    // takes the 3, and the summary keeps room 3.
    const auto it = free.lower_bound(s.rateCount);
    if (it != free.end()) {
        s.firstRate = it->second.back();
        s.rateRoom = it->first;
        it->second.pop_back();
        // An empty list left in the map would be found by a later search, and back() on it is
        // undefined.
        if (it->second.empty())
            free.erase(it);
        return;
    }
    s.firstRate = quint32(pool.size());
    s.rateRoom = s.rateCount;
    pool.resize(pool.size() + s.rateCount);
}

} // namespace

void TaxSummaries::insert(int row, const Invoice &doc)
{
    DocumentTaxSummary s = summarise(doc);
    place(s, _pool, _free);
    std::copy(_scratch.begin(), _scratch.end(), _pool.begin() + s.firstRate);
    _rows.insert(_rows.begin() + row, s);
}

void TaxSummaries::replace(int row, const Invoice &doc)
{
    DocumentTaxSummary &slot = _rows[std::size_t(row)];
    DocumentTaxSummary s = summarise(doc);
    // A cancelled invoice drops to 0 buckets but keeps its room, so it can be restored in place.
    if (s.rateCount <= slot.rateRoom) {
        // Mostly a payment or a status: the same buckets, written over in place.
        s.firstRate = slot.firstRate;
        s.rateRoom = slot.rateRoom;
    } else {
        // The old block is too small for the new count, so place cannot hand it straight back.
        release(slot);
        place(s, _pool, _free);
    }
    std::copy(_scratch.begin(), _scratch.end(), _pool.begin() + s.firstRate);
    slot = s;
}

void TaxSummaries::erase(int row)
{
    release(_rows[std::size_t(row)]);
    _rows.erase(_rows.begin() + row);
}

void TaxSummaries::reorder(const std::vector<int> &order)
{
    // The order must name each row exactly once: a row left out would lose its block without
    // freeing it, and a repeated one would make two rows share a block.
    std::deque<DocumentTaxSummary> rows;
    for (int from : order)
        rows.push_back(_rows[std::size_t(from)]);
    _rows = std::move(rows);
}

std::size_t TaxSummaries::bytes() const
{
    std::size_t freed = 0;
    for (const auto &[room, blocks] : _free)
        freed += blocks.capacity() * sizeof(quint32);
    return _rows.size() * sizeof(DocumentTaxSummary) + _pool.capacity() * sizeof(RateBucket) + freed +
           _scratch.capacity() * sizeof(RateBucket);
}
