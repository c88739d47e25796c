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
        connect(source, &QAbstractItemModel::modelReset, this, changed);
        connect(source, &QAbstractItemModel::rowsInserted, this, changed);
        connect(source, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(source, &QAbstractItemModel::rowsMoved, this, changed);
        connect(source, &QAbstractItemModel::layoutChanged, this, changed);
        connect(source, &QAbstractItemModel::dataChanged, this, changed);
    }
    rebuildKeys();
}

void RecordSearchModel::rebuildKeys()
{
    const int n = _source ? sourceSize() : 0;
    _keys.assign(size_t(n) * size_t(_keysPerRow), QString());
    for (int row = 0; row < n; ++row)
        keysOf(row, &_keys[size_t(row) * size_t(_keysPerRow)]);
    refilter();
}

void RecordSearchModel::refilter()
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
    const int before = int(_matches.size());
    // A changed source may have changed what the rows show, so the rows are always redrawn.
    beginResetModel();
    _matches = std::move(matches);
    endResetModel();
    if (before != int(_matches.size()))
        emit countChanged();
}
