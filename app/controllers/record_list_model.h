#pragma once

#include <QAbstractListModel>
#include <QList>

// A list of records as QML sees it: one row per record, roles chosen by the subclass. Changes of one
// record are signalled for its row alone, so a view of a long list is never reset for them.
template <typename T>
class RecordListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(_rows.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return roleValue(_rows.at(index.row()), role);
    }

    const QList<T> &rows() const { return _rows; }
    int size() const { return int(_rows.size()); }
    const T &at(int i) const { return _rows.at(i); }

    void resetRows(QList<T> rows)
    {
        beginResetModel();
        _rows = std::move(rows);
        endResetModel();
    }
    void appendRow(T row)
    {
        beginInsertRows({}, int(_rows.size()), int(_rows.size()));
        _rows.append(std::move(row));
        endInsertRows();
    }
    void replaceRow(int i, T row)
    {
        _rows[i] = std::move(row);
        const QModelIndex ix = index(i);
        emit dataChanged(ix, ix);
    }
    void removeRowAt(int i)
    {
        beginRemoveRows({}, i, i);
        _rows.removeAt(i);
        endRemoveRows();
    }

protected:
    virtual QVariant roleValue(const T &row, int role) const = 0;

    QList<T> _rows;
};
