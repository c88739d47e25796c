#pragma once

#include "models/invoice.h"
#include "services/reports/gstr_service.h"

#include <QList>

#include <cstddef>
#include <deque>
#include <map>
#include <span>
#include <vector>

// One rate's lines of a document added up, in line order.
struct RateBucket {
    double rate = 0;
    GstrService::TaxSums sums;
};

// What the GST returns read of one document, worked out once when the list takes it in: a month pick
// then walks a few contiguous records per document instead of the document and each of its lines.
struct DocumentTaxSummary {
    qint64 julianDay = 0; // the document's local calendar day
    qint64 customerId = 0;
    GstrService::TaxSums totals; // the document's, its grand total as the total
    double nilRated = 0;         // the taxable value of its 0 % lines
    // The record's number (one shared text), which the B2B entries and the notes list: so they need
    // not reach into the record.
    QString number;
    DocumentType type = DocumentType::INVOICE;
    // An invoice, credit or debit note that is neither cancelled nor a bill of supply.
    bool returned = false;
    // Where its rate buckets lie in the pool: only returned invoices keep any, as only those feed the
    // rate table; in the order each rate first occurs on its lines.
    quint32 firstRate = 0;
    quint32 rateCount = 0;
    quint32 rateRoom = 0;
};

// The summaries of every document in list order, changed one document at a time like the list's keys.
// The buckets of all documents share one pool, laid out in list order at a load; a document whose
// buckets outgrow their room moves into a freed block or onto the end, so no change rewrites the pool.
class TaxSummaries {
public:
    TaxSummaries() = default;
    // Of docs[from..] in their order.
    static TaxSummaries of(const QList<Invoice> &docs, qsizetype from = 0);

    int size() const { return int(_rows.size()); }
    const DocumentTaxSummary &at(int row) const { return _rows[std::size_t(row)]; }
    std::span<const RateBucket> rates(const DocumentTaxSummary &s) const
    {
        if (s.rateCount == 0)
            return {};
        return {_pool.data() + s.firstRate, s.rateCount};
    }

    void insert(int row, const Invoice &doc);
    void replace(int row, const Invoice &doc);
    void erase(int row);
    // Row k takes what row order[k] held.
    void reorder(const std::vector<int> &order);

    // What the summaries take in memory, bytes.
    std::size_t bytes() const;

private:
    DocumentTaxSummary summarise(const Invoice &doc);
    void release(const DocumentTaxSummary &s);

    std::deque<DocumentTaxSummary> _rows;
    std::vector<RateBucket> _pool;
    // Freed blocks by their room; a block is taken for any count it can hold.
    std::map<quint32, std::vector<quint32>> _free;
    // The buckets of the document being summarised, before they get their place.
    std::vector<RateBucket> _scratch;
};
