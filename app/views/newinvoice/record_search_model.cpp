#include "record_search_model.h"

#include "l10n/language_service.h"

RecordSearchModel::RecordSearchModel(int keysPerRow, QObject *parent)
    : QAbstractListModel(parent), _keysPerRow(keysPerRow)
{
    // Rows carry texts looked up when read ("Phone not provided", "incl. GST"): read them again.
    LanguageService::onLanguageChanged(this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1));
    });
}

int RecordSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_matches.size());
}

QVariant RecordSearchModel::data(const QModelIndex &index, int role) const
{
    if (!_source || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return _source->data(_source->index(sourceRow(index.row()), 0), role);
}

QHash<int, QByteArray> RecordSearchModel::roleNames() const
{
    return _source ? _source->roleNames() : QAbstractListModel::roleNames();
}

int RecordSearchModel::sourceRow(int row) const
{
    return row >= 0 && row < int(_matches.size()) ? _matches[size_t(row)] : -1;
}

void RecordSearchModel::setQuery(const QString &query)
{
    if (query == _query)
        return;
    _query = query;
    _needle = query.toLower();
    emit queryChanged();
    refilter();
}

void RecordSearchModel::watch(QAbstractItemModel *source)
{
    if (_source)
        disconnect(_source, nullptr, this, nullptr);
    _source = source;
    if (source) {
        const auto changed = [this] { rebuildKeys(); };
        connect(source, &QAbstractItemModel::modelReset, this, [this] {
            _edit = {SourceEdit::Reset, 0, 0, 0};
            rebuildKeys();
        });
        // A row or a few of a long list: only their keys are worked out again.
        connect(source, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            _edit = {SourceEdit::Insert, first, last - first + 1, 0};
            keysInserted(first, last);
        });
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
            _edit = {SourceEdit::Remove, first, last - first + 1, 0};
            keysRemoved(first, last);
        });
        connect(source, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int start, int end, const QModelIndex &, int row) {
                    // One row moved: where it lands once out of its old place.
                    if (start == end)
                        _edit = {SourceEdit::Move, start, 1, row > start ? row - 1 : row};
                    rebuildKeys();
                });
        connect(source, &QAbstractItemModel::layoutChanged, this, changed);
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) { keysChanged(from.row(), to.row()); });
    }
    rebuildKeys();
}

void RecordSearchModel::rebuildKeys()
{
    const int n = _source ? sourceSize() : 0;
    _keys.assign(size_t(n) * size_t(_keysPerRow), QString());
    for (int row = 0; row < n; ++row)
        keysOf(row, &_keys[size_t(row) * size_t(_keysPerRow)]);
    match(_source && _edit.kind != SourceEdit::Reset);
}

void RecordSearchModel::keysInserted(int first, int last)
{
    const auto k = size_t(_keysPerRow);
    if (first < 0 || size_t(first) * k > _keys.size() || last < first)
        return rebuildKeys();
    _keys.insert(_keys.begin() + qsizetype(size_t(first) * k), size_t(last - first + 1) * k, QString());
    for (int row = first; row <= last; ++row)
        keysOf(row, &_keys[size_t(row) * k]);
    match(true);
}

void RecordSearchModel::keysRemoved(int first, int last)
{
    const auto k = size_t(_keysPerRow);
    if (first < 0 || last < first || size_t(last + 1) * k > _keys.size())
        return rebuildKeys();
    _keys.erase(_keys.begin() + qsizetype(size_t(first) * k), _keys.begin() + qsizetype(size_t(last + 1) * k));
    match(true);
}

void RecordSearchModel::keysChanged(int first, int last)
{
    const auto k = size_t(_keysPerRow);
    if (first < 0 || last < first || size_t(last + 1) * k > _keys.size())
        return rebuildKeys();
    for (int row = first; row <= last; ++row)
        keysOf(row, &_keys[size_t(row) * k]);
    match(true);
}

void RecordSearchModel::refilter() { match(false); }

void RecordSearchModel::match(bool narrow)
{
    const int n = int(_keys.size() / size_t(_keysPerRow));
    std::vector<int> matches;
    matches.reserve(size_t(n));
    for (int row = 0; row < n; ++row) {
        if (!acceptsRow(row))
            continue;
        if (_needle.isEmpty()) {
            matches.push_back(row);
            continue;
        }
        const QString *keys = &_keys[size_t(row) * size_t(_keysPerRow)];
        for (int k = 0; k < _keysPerRow; ++k) {
            if (keys[k].contains(_needle)) {
                matches.push_back(row);
                break;
            }
        }
    }
    orderMatches(matches);
    const int before = int(_matches.size());
    std::vector<int> shown(_matches.size());
    for (std::size_t k = 0; k < _matches.size(); ++k)
        shown[k] = translated(_matches[k]);
    _edit = {};
    if (!narrow || !applyNarrowChange(shown, std::move(matches))) {
        // A changed source may have changed what the rows show, so the rows are always redrawn.
        beginResetModel();
        _matches = std::move(matches);
        endResetModel();
    }
    if (before != int(_matches.size()))
        emit countChanged();
}

int RecordSearchModel::translated(int row) const
{
    switch (_edit.kind) {
    case SourceEdit::None:
    case SourceEdit::Reset:
        return row;
    case SourceEdit::Insert:
        return row >= _edit.first ? row + _edit.count : row;
    case SourceEdit::Remove:
        if (row >= _edit.first + _edit.count)
            return row - _edit.count;
        return row >= _edit.first ? -1 : row;
    case SourceEdit::Move:
        if (row == _edit.first)
            return _edit.to;
        if (_edit.first < _edit.to && row > _edit.first && row <= _edit.to)
            return row - 1;
        if (_edit.to < _edit.first && row >= _edit.to && row < _edit.first)
            return row + 1;
        return row;
    }
    return row;
}

// The rows shown before (as source rows after the change, -1 for one that is gone) against the
// matches now: the same rows, or one more, or one fewer, are told as such, so a view keeps its
// delegates and its place (a row's menu stays open while the row's status changes). Anything else
// is a reset.
bool RecordSearchModel::applyNarrowChange(const std::vector<int> &before, std::vector<int> &&after)
{
    const std::size_t n = before.size(), m = after.size();
    std::size_t k = 0;
    while (k < std::min(n, m) && before[k] == after[k])
        ++k;
    if (m == n) {
        if (k != n)
            return false;
        _matches = std::move(after);
    } else if (m == n + 1 || m + 1 == n) {
        const bool inserted = m > n;
        const std::vector<int> &longer = inserted ? after : before;
        const std::vector<int> &shorter = inserted ? before : after;
        for (std::size_t i = k; i < shorter.size(); ++i) {
            if (longer[i + 1] != shorter[i])
                return false;
        }
        // The rows kept are the source's rows as they stand now, while the row count is still the old one.
        _matches = before;
        if (inserted) {
            beginInsertRows({}, int(k), int(k));
            _matches = std::move(after);
            endInsertRows();
        } else {
            beginRemoveRows({}, int(k), int(k));
            _matches = std::move(after);
            endRemoveRows();
        }
    } else {
        return false;
    }
    // What the rows show may have changed with the source: they are drawn again.
    if (!_matches.empty())
        emit dataChanged(index(0), index(int(_matches.size()) - 1));
    return true;
}
