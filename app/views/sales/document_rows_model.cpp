/*
 * Turns the documents of an InvoiceListModel into a flat list of rows and follows that model's
 * signals to keep it in step. Each row carries its document's position in the store, and _rows
 * stays sorted by it, so firstAtOrAfter() can find a document's rows by binary search. A rebuild
 * goes through every document, while the handlers for single changes renumber the other rows and
 * replace only those concerned. A handler that adds, drops or overwrites a row must also pass it
 * to add(), or sumOf() drifts from the rows.
 */
#include "document_rows_model.h"

#include "controllers/billing_controller.h"
#include "controllers/billing_list_models.h"
#include "utils/registry.h"

#include <algorithm>

DocumentRowsModel::DocumentRowsModel(QObject *parent) : QAbstractListModel(parent) {}

int DocumentRowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(_rows.size()); }

int DocumentRowsModel::sourceCount() const { return _source ? _source->size() : 0; }

int DocumentRowsModel::sourceRow(int row) const
{
    const Row *r = rowAt(row);
    return r ? r->source : -1;
}

int DocumentRowsModel::rowOfDocument(qint64 id) const
{
    const int s = _source ? _source->rowOfId(id) : -1;
    if (s < 0)
        return -1;
    // A document that gives no rows makes the search land on the next document's row, or on the
    // end, so the position counts only if its source is really s.
    const std::size_t at = firstAtOrAfter(s);
    return at < _rows.size() && _rows[at].source == s ? int(at) : -1;
}

const DocumentRowsModel::Row *DocumentRowsModel::rowAt(int row) const
{
    return row >= 0 && row < int(_rows.size()) ? &_rows[std::size_t(row)] : nullptr;
}

void DocumentRowsModel::setSource(InvoiceListModel *source)
{
    if (_source == source)
        return;
    // Without this the old source's signals would go on editing rows that now belong to the new
    // one.
    if (_source)
        disconnect(_source, nullptr, this, nullptr);
    _source = source;
    if (source) {
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
                        documentChanged(r);
                });
        connect(source, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { documentsInserted(first, last); });
        // Rows go while the store still holds them, so every row shown reads its own document to the end.
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) { documentsAboutToBeRemoved(first, last); });
        connect(source, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { documentsRemoved(first, last); });
        connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this,
                [this](const QModelIndex &, int first, int last, const QModelIndex &, int) {
                    documentsAboutToBeMoved(first, last);
                });
        connect(source, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                    documentsMoved(first, last, destination);
                });
        connect(source, &QAbstractItemModel::modelReset, this, &DocumentRowsModel::rebuild);
        connect(source, &QAbstractItemModel::layoutChanged, this, &DocumentRowsModel::rebuild);
        // The rows are dropped here without asking the source: once destroyed is emitted only its
        // QObject part is left, so no document can be read from it.
        connect(source, &QObject::destroyed, this, [this] {
            beginResetModel();
            _rows.clear();
            _sums = {};
            endResetModel();
            emit countChanged();
        });
    }
    rebuild();
    emit sourceChanged();
}

// The subclass sets kind and paise; the position is stamped on here. Needs a live _source and a
// position inside its list.
int DocumentRowsModel::rowsFor(int sourceRow, Rows &out) const
{
    const int n = rowsOf(_source->documentIndex().at(sourceRow), out.data());
    for (int i = 0; i < n; ++i)
        out[std::size_t(i)].source = sourceRow;
    return n;
}

// Relies on _rows being sorted by source. With sources 0, 0, 2, 5, asking for 1 or 2 gives index
// 2, and asking for 6 gives 4, the end.
std::size_t DocumentRowsModel::firstAtOrAfter(int sourceRow) const
{
    return std::size_t(std::lower_bound(_rows.begin(), _rows.end(), sourceRow,
                                        [](const Row &r, int s) { return r.source < s; }) -
                       _rows.begin());
}

// kind is used as an index without a check, so rowsOf() must keep it from 0 to kKinds - 1.
void DocumentRowsModel::add(const Row &row, int sign) { _sums[std::size_t(row.kind)] += sign * row.paise; }

void DocumentRowsModel::fill()
{
    _rows.clear();
    _sums = {};
    if (!_source)
        return;
    const int n = _source->size();
    _rows.reserve(std::size_t(n));
    Rows found;
    for (int s = 0; s < n; ++s) {
        const int k = rowsFor(s, found);
        for (int i = 0; i < k; ++i) {
            _rows.push_back(found[std::size_t(i)]);
            add(found[std::size_t(i)], +1);
        }
    }
}

void DocumentRowsModel::rebuild()
{
    beginResetModel();
    fill();
    endResetModel();
    emit countChanged();
    emit sumsChanged();
}

// Compares the rows the document had with those it gives now: shared places are overwritten, then
// the surplus is inserted or removed at the tail. If it had rows 4 and 5 and now gives one, row 4
// is updated and row 5 removed.
void DocumentRowsModel::documentChanged(int sourceRow)
{
    Rows fresh;
    const int n = rowsFor(sourceRow, fresh);
    const std::size_t a = firstAtOrAfter(sourceRow);
    std::size_t b = a;
    while (b < _rows.size() && _rows[b].source == sourceRow)
        ++b;
    const int old = int(b - a);
    const int common = std::min(old, n);
    for (int i = 0; i < common; ++i) {
        Row &slot = _rows[a + std::size_t(i)];
        // The old amount has to leave the sums before the slot is overwritten, as nothing else
        // remembers it.
        add(slot, -1);
        slot = fresh[std::size_t(i)];
        add(slot, +1);
    }
    if (common > 0)
        emit dataChanged(index(int(a)), index(int(a) + common - 1));
    if (n > old) {
        beginInsertRows({}, int(a) + old, int(a) + n - 1);
        _rows.insert(_rows.begin() + std::ptrdiff_t(a) + old, fresh.begin() + old, fresh.begin() + n);
        for (int i = old; i < n; ++i)
            add(fresh[std::size_t(i)], +1);
        endInsertRows();
    } else if (n < old) {
        beginRemoveRows({}, int(a) + n, int(a) + old - 1);
        for (int i = n; i < old; ++i)
            add(_rows[a + std::size_t(i)], -1);
        _rows.erase(_rows.begin() + std::ptrdiff_t(a) + n, _rows.begin() + std::ptrdiff_t(b));
        endRemoveRows();
    }
    if (n != old)
        emit countChanged();
    emit sumsChanged();
}

// Renumbers first, so the new positions are free when insertRowsOf() looks for its place. Two
// documents inserted at 3 turn source 3 into 5, and the new rows take 3 and 4.
void DocumentRowsModel::documentsInserted(int first, int last)
{
    const int n = last - first + 1;
    // Rows after the new documents follow them down the store's list.
    for (std::size_t i = firstAtOrAfter(first); i < _rows.size(); ++i)
        _rows[i].source += n;
    insertRowsOf(first, n);
}

// Later rows keep their numbers here, because the store has not shifted its documents yet;
// documentsRemoved() renumbers them. It also emits countChanged, since sourceCount() is still the
// old one now.
void DocumentRowsModel::documentsAboutToBeRemoved(int first, int last)
{
    const std::size_t a = firstAtOrAfter(first), b = firstAtOrAfter(last + 1);
    if (a == b)
        return;
    beginRemoveRows({}, int(a), int(b) - 1);
    for (std::size_t i = a; i < b; ++i)
        add(_rows[i], -1);
    _rows.erase(_rows.begin() + std::ptrdiff_t(a), _rows.begin() + std::ptrdiff_t(b));
    endRemoveRows();
    emit sumsChanged();
}

void DocumentRowsModel::documentsRemoved(int first, int last)
{
    const int n = last - first + 1;
    // The removed documents' rows are already gone, so the rest still carry the old numbers. After
    // removing 2 to 3, source 4 becomes 2.
    for (std::size_t i = firstAtOrAfter(last + 1); i < _rows.size(); ++i)
        _rows[i].source -= n;
    emit countChanged();
}

// A move is shown as a removal followed by an insertion, so between the two signals the sums lack
// the moved documents.
void DocumentRowsModel::documentsAboutToBeMoved(int first, int last) { documentsAboutToBeRemoved(first, last); }

void DocumentRowsModel::documentsMoved(int first, int last, int destination)
{
    // The moved documents' rows went before the move; the others take their new places, then the
    // moved documents come back at theirs, from their keys as they stand now.
    const int n = last - first + 1;
    // Qt gives the destination in the numbering before the move. Moving 1 to 2 before 5 lands them
    // at 3, and the documents at 3 and 4 become 1 and 2. Moving 4 before 1 lands it at 1, and 1 to
    // 3 become 2 to 4.
    const int landed = destination > last ? destination - n : destination;
    for (Row &r : _rows) {
        if (destination > last && r.source > last && r.source < destination)
            r.source -= n;
        else if (destination < first && r.source >= destination && r.source < first)
            r.source += n;
    }
    insertRowsOf(landed, n);
}

// The rows are gathered first because beginInsertRows() needs the exact range and an empty one
// must not be announced. countChanged goes out even without rows, since the store's count may have
// changed.
void DocumentRowsModel::insertRowsOf(int first, int n)
{
    std::vector<Row> fresh;
    Rows found;
    for (int s = first; s < first + n; ++s) {
        const int k = rowsFor(s, found);
        fresh.insert(fresh.end(), found.begin(), found.begin() + k);
    }
    if (!fresh.empty()) {
        const std::size_t at = firstAtOrAfter(first);
        beginInsertRows({}, int(at), int(at + fresh.size()) - 1);
        _rows.insert(_rows.begin() + std::ptrdiff_t(at), fresh.begin(), fresh.end());
        for (const Row &r : fresh)
            add(r, +1);
        endInsertRows();
        emit sumsChanged();
    }
    emit countChanged();
}

QString DocumentRowsModel::rangeText() const
{
    if (!hasRange())
        return {};
    return _first.toString(QStringLiteral("dd MMM")) + QStringLiteral(" - ") + _last.toString(QStringLiteral("dd MMM"));
}

QDateTime DocumentRowsModel::today() const
{
    const auto *billing = Registry::find<BillingController>();
    return (billing ? billing->now().date() : QDate::currentDate()).startOfDay();
}

// The days may come in either order, and setting the same range again does nothing. The Julian
// days are stored too, so inRange() compares plain integers for each document.
void DocumentRowsModel::setRange(const QDateTime &start, const QDateTime &end)
{
    QDate first = start.date(), last = end.date();
    if (!first.isValid() || !last.isValid()) {
        clearRange();
        return;
    }
    if (last < first)
        std::swap(first, last);
    if (first == _first && last == _last)
        return;
    _first = first;
    _last = last;
    _firstDay = first.toJulianDay();
    _lastDay = last.toJulianDay();
    emit rangeChanged();
    rebuild();
}

void DocumentRowsModel::clearRange()
{
    if (!hasRange())
        return;
    // _firstDay and _lastDay keep their old values; inRange() asks hasRange() before it reads
    // them.
    _first = _last = QDate();
    emit rangeChanged();
    rebuild();
}

bool DocumentRowsModel::inRange(const DocumentKey &key) const
{
    return !hasRange() || (key.julianDay >= _firstDay && key.julianDay <= _lastDay);
}
