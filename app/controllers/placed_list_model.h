#pragma once

#include "record_list_model.h"

#include <algorithm>
#include <vector>

// Records kept newest date first, then higher id first (a missing id counting as 0), each with a key
// worked out once when it enters the list. A written record is put back where that order wants it, so
// a write never resets the list and a view of a long list keeps its place.
//
// K carries at least `qint64 id` (0 for a record without one) and `qint64 dateMs`, and
// `static K of(const T &)`.
template <typename T, typename K>
class PlacedListModel : public RecordListModel<T> {
public:
    using RecordListModel<T>::RecordListModel;

    const std::vector<K> &keys() const { return _keys; }

    // a before b: later date first, then the higher id.
    static bool sortsBefore(const K &a, const K &b)
    {
        if (a.dateMs != b.dateMs)
            return a.dateMs > b.dateMs;
        return a.id > b.id;
    }

    // Rows already in the list's order, as the load's statement gives them, with their keys.
    void resetPlaced(QList<T> rows, std::vector<K> keys)
    {
        this->beginResetModel();
        this->_rows = std::move(rows);
        _keys = std::move(keys);
        // A new record mostly goes to the top. Growing the list at its front once now, inside the load,
        // leaves room there, so the first save after a load does not move every record to make space.
        this->_rows.prepend(T{});
        this->_rows.removeFirst();
        _keys.reserve(_keys.size() + 1024);
        this->endResetModel();
    }

    // The row of the first record with that id, or -1.
    int rowOfId(qint64 id) const
    {
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            if (_keys[i].id == id)
                return int(i);
        }
        return -1;
    }

    void removeAt(int row)
    {
        this->beginRemoveRows({}, row, row);
        this->_rows.removeAt(row);
        _keys.erase(_keys.begin() + row);
        this->endRemoveRows();
    }

    // Puts the record where the order wants it: in place when its date stays or its place
    // does not change, otherwise moved, or inserted when no record of its id was in the list.
    void place(T row)
    {
        const K key = K::of(row);
        const int old = key.id != 0 ? rowOfId(key.id) : -1;
        const int n = int(_keys.size());

        auto replaceAt = [&](int at) {
            this->_rows[at] = std::move(row);
            _keys[std::size_t(at)] = key;
            const QModelIndex ix = this->index(at);
            emit this->dataChanged(ix, ix);
        };

        if (old >= 0 && _keys[std::size_t(old)].dateMs == key.dateMs) {
            replaceAt(old);
            return;
        }
        // First row (other than the old entry) that the record sorts before, as an index of the full list.
        int target = n;
        for (int i = 0; i < n; ++i) {
            if (i != old && sortsBefore(key, _keys[std::size_t(i)])) {
                target = i;
                break;
            }
        }
        if (old < 0) {
            this->beginInsertRows({}, target, target);
            this->_rows.insert(target, std::move(row));
            _keys.insert(_keys.begin() + target, key);
            this->endInsertRows();
            return;
        }
        const int dest = target > old ? target - 1 : target; // its row once moved
        if (dest == old) {
            replaceAt(old);
            return;
        }
        this->beginMoveRows({}, old, old, {}, target);
        this->_rows.move(old, dest);
        if (dest > old)
            std::rotate(_keys.begin() + old, _keys.begin() + old + 1, _keys.begin() + dest + 1);
        else
            std::rotate(_keys.begin() + dest, _keys.begin() + old, _keys.begin() + old + 1);
        this->endMoveRows();
        replaceAt(dest);
    }

    // After the record of that id was read again: the first one read is placed, or, when none was (its
    // row is gone), the record leaves the list.
    void update(qint64 id, QList<T> reread)
    {
        if (!reread.isEmpty()) {
            place(std::move(reread.first()));
            return;
        }
        const int row = rowOfId(id);
        if (row >= 0)
            removeAt(row);
    }

protected:
    std::vector<K> _keys;
};
