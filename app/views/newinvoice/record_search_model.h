#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The rows of a source list that a typed query finds. Each source row has a fixed number of search
// keys, lower-cased once whenever the source changes, so a keystroke only compares texts. A query
// matches a row when one key contains it; it is never matched across two keys.
class RecordSearchModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit RecordSearchModel(int keysPerRow, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    // The source's roles at the matched row, unless a subclass draws its rows itself.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString query() const { return _query; }
    // Used as typed: not trimmed, and a query of blanks is not empty.
    void setQuery(const QString &query);
    int count() const { return int(_matches.size()); }

    // The source row shown at a row of this model, or -1.
    Q_INVOKABLE int sourceRow(int row) const;

signals:
    void queryChanged();
    void countChanged();

protected:
    // Watches the source list; any change of it recomputes the keys and the matches.
    void watch(QAbstractItemModel *source);
    virtual int sourceSize() const = 0;
    // Writes the row's keys, already lower-cased, into `out` (keysPerRow of them).
    virtual void keysOf(int sourceRow, QString *out) const = 0;
    // Recomputes the keys now (a subclass whose keys depend on more than the source calls it too).
    void rebuildKeys();
    // Whether a source row may be shown at all, whatever the query (a status filter, say).
    virtual bool acceptsRow(int sourceRow) const
    {
        Q_UNUSED(sourceRow);
        return true;
    }
    // Matches again after what acceptsRow looks at has changed; the rows are shown anew.
    void refilter();
    // A source row's key as keysOf wrote it.
    const QString &keyOf(int sourceRow, int field) const { return _keys[size_t(sourceRow) * size_t(_keysPerRow) + size_t(field)]; }
    // Puts the matched source rows in the order to show them; the source's order unless overridden.
    virtual void orderMatches(std::vector<int> &matches) const { Q_UNUSED(matches); }

private:
    // The last change of the source, so the rows shown before can be found again after it.
    struct SourceEdit {
        enum Kind { None, Insert, Remove, Move, Reset } kind = None;
        int first = 0;
        int count = 0;
        int to = 0; // a moved row's new row
    };
    int translated(int oldSourceRow) const;
    // The keys of the rows a change of the source touched, the others kept; then matched narrowly.
    void keysInserted(int first, int last);
    void keysRemoved(int first, int last);
    void keysChanged(int first, int last);
    // A new query or filter shows its rows anew; a change of the source is told as narrowly as it can be.
    void match(bool narrow);
    bool applyNarrowChange(const std::vector<int> &before, std::vector<int> &&after);
    SourceEdit _edit;
    const int _keysPerRow;
    QPointer<QAbstractItemModel> _source;
    std::vector<QString> _keys; // row-major: sourceRow * keysPerRow + field
    std::vector<int> _matches;
    QString _query;
    QString _needle;
};
