/*
 * Turns customers, items and sales documents into list rows for QML and keeps an index of sums,
 * serial counts and row positions beside the sales documents. Each document is reduced to a
 * DocumentKey, which gives its place in the list and is added to or taken out of the running
 * figures, so a change needs no recount. Rows and index run in parallel: row i of one must
 * describe the same document as row i of the other. An id is found through its stored date, so the
 * date map has to agree with the keys.
 */
#include "billing_list_models.h"

#include <algorithm>
#include <cmath>
#include <numeric>

DocumentKey DocumentKey::of(const Invoice &doc, const QString *customerKey)
{
    DocumentKey k;
    k.id = doc.id.value_or(0);
    k.dateMs = doc.invoiceDate.toMSecsSinceEpoch();
    // Taken from the date as the QDateTime itself shows it, since one instant can fall on
    // different calendar days in different time zones.
    k.julianDay = doc.invoiceDate.date().toJulianDay();
    // A due date that is present but invalid counts as none, so it cannot enter the overdue
    // figures.
    k.hasDue = doc.dueDate.has_value() && doc.dueDate->isValid();
    k.dueMs = k.hasDue ? doc.dueDate->toMSecsSinceEpoch() : 0;
    k.customerId = doc.customerId;
    k.grandTotal = doc.grandTotal;
    k.paidAmount = doc.paidAmount;
    k.type = doc.documentType;
    k.cancelled = doc.status == InvoiceStatus::CANCELLED;
    k.number = DocumentNumbering::parse(doc.invoiceNumber);
    k.numberKey = doc.invoiceNumber.toLower();
    if (customerKey)
        k.customerKey = *customerKey;
    else if (doc.customer)
        k.customerKey = doc.customer->name.toLower();
    return k;
}

QHash<int, QByteArray> CustomerListModel::roleNames() const
{
    return {{CustomerRole, "customer"}, {IdRole, "customerId"}, {NameRole, "name"},
            {PhoneRole, "phone"},       {EmailRole, "email"},   {GstinRole, "gstin"},
            {StateCodeRole, "stateCode"}, {CityRole, "city"}};
}

QVariant CustomerListModel::roleValue(const Customer &c, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return c.name;
    case CustomerRole:
        return QVariant::fromValue(c);
    case IdRole:
        return RecordIo::nullable(c.id);
    case PhoneRole:
        return c.phone.value_or(QString());
    case EmailRole:
        return c.email.value_or(QString());
    case GstinRole:
        return c.gstin.value_or(QString());
    case StateCodeRole:
        return c.stateCode;
    case CityRole:
        return c.city.value_or(QString());
    }
    return {};
}

QHash<int, QByteArray> ItemListModel::roleNames() const
{
    return {{ItemRole, "item"},
            {IdRole, "itemId"},
            {ItemNameRole, "itemName"},
            {HsnSacCodeRole, "hsnSacCode"},
            {UnitRole, "unitOfMeasure"},
            {SellingPriceRole, "sellingPrice"},
            {GstRateRole, "gstRate"},
            {CurrentStockRole, "currentStock"},
            {ReorderLevelRole, "reorderLevel"}};
}

QVariant ItemListModel::roleValue(const Item &item, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case ItemNameRole:
        return item.itemName;
    case ItemRole:
        return QVariant::fromValue(item);
    case IdRole:
        return RecordIo::nullable(item.id);
    case HsnSacCodeRole:
        return item.hsnSacCode;
    case UnitRole:
        return item.unitOfMeasure;
    case SellingPriceRole:
        return item.sellingPrice;
    case GstRateRole:
        return item.gstRate;
    case CurrentStockRole:
        return item.currentStock;
    case ReorderLevelRole:
        return item.reorderLevel;
    }
    return {};
}

QHash<int, QByteArray> InvoiceListModel::roleNames() const
{
    return {{InvoiceRole, "invoice"},
            {IdRole, "invoiceId"},
            {InvoiceNumberRole, "invoiceNumber"},
            {InvoiceDateRole, "invoiceDate"},
            {DocumentTypeRole, "documentType"},
            {DocumentTypeLabelRole, "documentTypeLabel"},
            {StatusRole, "status"},
            {CustomerNameRole, "customerName"},
            {GrandTotalRole, "grandTotal"},
            {PaidAmountRole, "paidAmount"},
            {FormattedTotalRole, "formattedTotal"},
            {FormattedDueRole, "formattedDue"},
            {PaymentStatusRole, "paymentStatus"}};
}

QVariant InvoiceListModel::roleValue(const Invoice &doc, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case InvoiceNumberRole:
        return doc.invoiceNumber;
    case InvoiceRole:
        return QVariant::fromValue(doc);
    case IdRole:
        return RecordIo::nullable(doc.id);
    case InvoiceDateRole:
        return doc.invoiceDate;
    case DocumentTypeRole:
        return QVariant::fromValue(doc.documentType);
    case DocumentTypeLabelRole:
        return doc.documentTypeLabel();
    case StatusRole:
        return QVariant::fromValue(doc.status);
    case CustomerNameRole:
        return doc.customerName();
    case GrandTotalRole:
        return doc.grandTotal;
    case PaidAmountRole:
        return doc.paidAmount;
    case FormattedTotalRole:
        return doc.formattedTotal();
    case FormattedDueRole:
        return doc.formattedDue();
    case PaymentStatusRole:
        return QVariant::fromValue(doc.paymentStatus());
    }
    return {};
}

// ---- Index ----

qint64 DocumentIndex::paise(double rupees)
{
    // Amounts are bounded where they are written; a stored value beyond any bound still must not
    // overflow the sums.
    if (!std::isfinite(rupees))
        return 0;
    // 0.125 gives 12.5 and rounds to 13 paise; -0.125 rounds to -13.
    const double p = std::round(rupees * 100);
    // The cap of 9e15 lies about a thousand times below the qint64 limit, so a handful of absurd
    // amounts can still be summed without overflow.
    return p > 9e15 ? qint64(9e15) : p < -9e15 ? qint64(-9e15) : qint64(p);
}

DocumentIndex::DocumentIndex(Keys keys, std::optional<TaxSummaries> tax) : _keys(std::move(keys)), _tax(std::move(tax))
{
    Q_ASSERT(!_tax || _tax->size() == int(_keys.size()));
    // With a different count, row numbers would point at the wrong summaries, so a release build
    // goes on without them.
    if (_tax && _tax->size() != int(_keys.size()))
        _tax.reset();
    if (!std::is_sorted(_keys.begin(), _keys.end(), ::sortsBefore)) {
        std::vector<int> order(_keys.size());
        std::iota(order.begin(), order.end(), 0);
        // Positions are sorted instead of keys, so the same permutation can be applied to the tax
        // summaries. Keys dated 10, 30, 20 give the order 1, 2, 0: new row 0 comes from old row 1.
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return ::sortsBefore(_keys[std::size_t(a)], _keys[std::size_t(b)]);
        });
        Keys sorted;
        for (int from : order)
            sorted.push_back(std::move(_keys[std::size_t(from)]));
        _keys = std::move(sorted);
        if (_tax)
            _tax->reorder(order);
    }
    _dateOfId.reserve(qsizetype(_keys.size()));
    for (const DocumentKey &k : _keys) {
        _dateOfId.insert(k.id, k.dateMs);
        add(k, +1);
    }
}

// Adds a document's share to the figures (+1) or takes it out (-1). Taking out must use the very
// key that was added, or the sums drift; replace() therefore subtracts the stored key before
// overwriting it.
void DocumentIndex::add(const DocumentKey &k, int sign)
{
    for (auto it = _serials.begin(); it != _serials.end(); ++it) {
        // Undoes bucketOf(): type value 2 and year 2024 are stored as 2 * 2^32 + 2024, the shift
        // gives back 2 and the 32-bit cast 2024.
        const qint64 bucket = it.key();
        if (!k.number.countsFor(DocumentType(bucket >> 32), int(quint32(bucket))))
            continue;
        // A serial seen for the first time starts at 0. Counts that fall to 0 are erased, because
        // highestSerial() takes the last key of the map as a serial in use.
        int &n = it.value()[k.number.serial];
        n += sign;
        if (n <= 0)
            it.value().erase(k.number.serial);
    }
    const qint64 total = paise(k.grandTotal);
    DaySums &day = _days[k.dateMs];
    day.julianDay = k.julianDay;
    day.count += sign;
    day.paise += sign * total;
    if (isSale(k)) {
        day.salesCount += sign;
        day.salesPaise += sign * total;
    }
    // The count covers documents of every type, so a date without sales keeps its entry while any
    // document has that date.
    if (day.count <= 0)
        _days.erase(k.dateMs);
    if (k.type != DocumentType::INVOICE)
        return;
    // A cancelled invoice was never a sale.
    if (!k.cancelled) {
        CustomerSums &c = _customers[k.customerId];
        c.count += sign;
        c.paise += sign * total;
        if (c.count == 0)
            _customers.remove(k.customerId);
    }
    // A total of 1000 with 400 paid adds 60000 paise and one unpaid invoice. An overpaid invoice
    // adds nothing, so it does not lower what others owe.
    const double balance = k.grandTotal - k.paidAmount;
    if (!k.cancelled && balance > 0) {
        _outstandingPaise += sign * paise(balance);
        _unpaidCount += sign;
        if (k.hasDue) {
            int &n = _unpaidDue[k.dueMs];
            n += sign;
            // Keeps the count cached by overdueCount() right, with the same strict comparison as
            // there.
            if (k.dueMs < _overdueAt)
                _overdueBelow += sign;
            if (n <= 0)
                _unpaidDue.erase(k.dueMs);
        }
    }
}

int DocumentIndex::overdueCount(qint64 ms) const
{
    // Moving forward adds the due dates passed, moving back takes them off. With 3 counted below
    // 100 and entries 100:1, 150:2, 200:4, asking for 200 gives 3 + 1 + 2 = 6; asking for 150 next
    // takes 2 off and gives 4.
    if (ms >= _overdueAt) {
        for (auto it = _unpaidDue.lower_bound(_overdueAt); it != _unpaidDue.end() && it->first < ms; ++it)
            _overdueBelow += it->second;
    } else {
        for (auto it = _unpaidDue.lower_bound(ms); it != _unpaidDue.end() && it->first < _overdueAt; ++it)
            _overdueBelow -= it->second;
    }
    _overdueAt = ms;
    return _overdueBelow;
}

int DocumentIndex::rowOfId(qint64 id) const
{
    const auto date = _dateOfId.constFind(id);
    if (date == _dateOfId.constEnd())
        return -1;
    DocumentKey probe;
    probe.dateMs = *date;
    probe.id = id;
    const auto it = std::lower_bound(_keys.begin(), _keys.end(), probe, ::sortsBefore);
    // The search stops at the first key that does not sort before the probe, which may be another
    // document.
    if (it == _keys.end() || it->id != id)
        return -1;
    return int(it - _keys.begin());
}

int DocumentIndex::insertionRow(const DocumentKey &key) const
{
    // The first row the key sorts before; equal keys keep the new one after the old ones.
    return int(std::upper_bound(_keys.begin(), _keys.end(), key, [](const DocumentKey &a, const DocumentKey &b) {
                   return ::sortsBefore(a, b);
               }) -
               _keys.begin());
}

int DocumentIndex::rowsDatedFrom(qint64 ms) const
{
    // Relies on newest first: dates 30, 20, 20, 10 with ms = 20 give 3.
    return int(std::partition_point(_keys.begin(), _keys.end(), [ms](const DocumentKey &k) { return k.dateMs >= ms; }) -
               _keys.begin());
}

void DocumentIndex::insert(int row, const DocumentKey &key, const Invoice &doc)
{
    _keys.insert(_keys.begin() + row, key);
    if (_tax)
        _tax->insert(row, doc);
    _dateOfId.insert(key.id, key.dateMs);
    add(key, +1);
}

void DocumentIndex::insert(int row, const DocumentKey &key)
{
    // Dropped before delegating, so the empty Invoice passed on is not read for a summary.
    _tax.reset();
    insert(row, key, Invoice());
}

void DocumentIndex::replace(int row, const DocumentKey &key)
{
    _tax.reset();
    replace(row, key, Invoice());
}

void DocumentIndex::erase(int row)
{
    const DocumentKey k = _keys[std::size_t(row)];
    _keys.erase(_keys.begin() + row);
    if (_tax)
        _tax->erase(row);
    const auto date = _dateOfId.constFind(k.id);
    // The entry goes only if it still holds this row's date; another row with the same id may have
    // replaced it.
    if (date != _dateOfId.constEnd() && *date == k.dateMs)
        _dateOfId.remove(k.id);
    add(k, -1);
}

void DocumentIndex::replace(int row, const DocumentKey &key, const Invoice &doc)
{
    if (_tax)
        _tax->replace(row, doc);
    DocumentKey &slot = _keys[std::size_t(row)];
    add(slot, -1);
    if (slot.id != key.id)
        _dateOfId.remove(slot.id);
    slot = key;
    _dateOfId.insert(key.id, key.dateMs);
    add(key, +1);
}

CustomerSalesSummary DocumentIndex::salesOf(qint64 customerId) const
{
    const auto it = _customers.constFind(customerId);
    if (it == _customers.constEnd())
        return {};
    return {it->count, double(it->paise) / 100};
}

QHash<qint64, CustomerSalesSummary> DocumentIndex::salesByCustomer() const
{
    QHash<qint64, CustomerSalesSummary> out;
    out.reserve(_customers.size());
    for (auto it = _customers.constBegin(); it != _customers.constEnd(); ++it)
        out.insert(it.key(), {it->count, double(it->paise) / 100});
    return out;
}

qint64 DocumentIndex::highestSerial(DocumentType type, int year) const
{
    const qint64 bucket = bucketOf(type, year);
    auto it = _serials.find(bucket);
    if (it == _serials.end()) {
        // The first question scans every key; add() keeps the result current afterwards. An empty
        // series is stored too, so asking again does not scan again.
        std::map<qint64, int> counts;
        for (const DocumentKey &k : _keys) {
            if (k.number.countsFor(type, year))
                ++counts[k.number.serial];
        }
        it = _serials.insert(bucket, std::move(counts));
    }
    return it->empty() ? 0 : it->rbegin()->first;
}

// ---- Model ----

std::pair<QList<Invoice>, DocumentIndex> InvoiceListModel::resetDocuments(QList<Invoice> docs, DocumentIndex index)
{
    beginResetModel();
    std::swap(_rows, docs);
    std::swap(_index, index);
    ++_generation;
    endResetModel();
    return {std::move(docs), std::move(index)};
}

void InvoiceListModel::removeDocumentAt(int row)
{
    beginRemoveRows({}, row, row);
    _rows.removeAt(row);
    _index.erase(row);
    ++_generation;
    endRemoveRows();
}

void InvoiceListModel::place(Invoice doc)
{
    const DocumentKey key = DocumentKey::of(doc);
    const int old = doc.id ? rowOfId(*doc.id) : -1;
    ++_generation;

    if (old >= 0) {
        // In place when it still sorts between its neighbours (a re-read on the same day, a payment).
        const bool afterPrevious = old == 0 || ::sortsBefore(_index.at(old - 1), key);
        // Both comparisons are strict, so a key equal to a neighbour's takes the longer way below.
        const bool beforeNext = old + 1 >= _index.size() || ::sortsBefore(key, _index.at(old + 1));
        auto replaceAt = [&](int row) {
            // The index must read doc before the next line moves it away.
            _index.replace(row, key, doc);
            _rows[row] = std::move(doc);
            const QModelIndex ix = index(row);
            emit dataChanged(ix, ix);
        };
        if (afterPrevious && beforeNext) {
            replaceAt(old);
            return;
        }
        // With the old entry taken out, insertionRow() gives the final row of the document, not
        // one shifted by its own old place.
        const DocumentKey stored = _index.at(old);
        _index.erase(old);
        const int target = _index.insertionRow(key);
        // beginMoveRows counts the destination in the list as it stands before the move.
        const int dest = target >= old ? target + 1 : target;
        // Qt refuses a move onto the same place, so the stored entry goes back and is replaced
        // where it was. For a real move of row 0 behind row 2, target is 2 and dest 3; for row 3
        // to row 1 both are 1.
        if (dest == old || dest == old + 1) {
            _index.insert(old, stored, _rows.at(old));
            replaceAt(old);
            return;
        }
        beginMoveRows({}, old, old, {}, dest);
        _rows.move(old, target);
        _index.insert(target, key, doc);
        endMoveRows();
        // The new content goes in after the move has ended and is announced by its own
        // dataChanged.
        _rows[target] = std::move(doc);
        const QModelIndex ix = index(target);
        emit dataChanged(ix, ix);
        return;
    }
    const int target = _index.insertionRow(key);
    beginInsertRows({}, target, target);
    _index.insert(target, key, doc);
    _rows.insert(target, std::move(doc));
    endInsertRows();
}
