#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <vector>

class InvoiceListModel;
struct DocumentKey;

// A list worked out from the billing store's documents: each document gives none, one or two rows,
// kept in the documents' own order. A change of one document (a payment, a cancellation, a re-read)
// changes only that document's rows, so an open list keeps its place and its delegates; only a change
// of what the rows are chosen by (a filter) builds the whole list again. The rows are chosen from the
// documents' keys alone, never from the records, and each row keeps its amount in whole paise, so the
// sums of every kind of row stay exact through any number of changes.
class DocumentRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(InvoiceListModel *source READ source WRITE setSource NOTIFY sourceChanged)
    // Told together: the store's count changes with the rows.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // How many documents the store holds: a list tells "nothing yet" from "nothing matches".
    Q_PROPERTY(int sourceCount READ sourceCount NOTIFY countChanged)

    // The date range of the list's chip: documents dated on the start day, the end day or between.
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime rangeStart READ rangeStart NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime rangeEnd READ rangeEnd NOTIFY rangeChanged)
    // "01 Apr - 30 Apr" while a range is set.
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY rangeChanged)
    // The picker's selectable days: 1 January 2020 to today.
    Q_PROPERTY(QDateTime pickerFirstDate READ pickerFirstDate CONSTANT)
    Q_PROPERTY(QDateTime today READ today NOTIFY rangeChanged)

public:
    static constexpr int kMaxRowsPerDocument = 2;
    static constexpr int kKinds = 4;

    struct Row {
        int source = 0; // the document's row in the store's list
        int kind = 0;   // what the row shows of it; the subclass's numbering, below kKinds
        qint64 paise = 0;
    };

    explicit DocumentRowsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;

    InvoiceListModel *source() const { return _source; }
    void setSource(InvoiceListModel *source);
    int count() const { return int(_rows.size()); }
    int sourceCount() const;

    // The document's row in the store's list for a row of this one, or -1.
    Q_INVOKABLE int sourceRow(int row) const;
    // The first row of this list that shows the document with that id, or -1.
    Q_INVOKABLE int rowOfDocument(qint64 id) const;
    const Row *rowAt(int row) const;
    // The paise of every row of the kind, added up.
    qint64 sumOf(int kind) const { return kind >= 0 && kind < kKinds ? _sums[std::size_t(kind)] : 0; }

    bool hasRange() const { return _first.isValid(); }
    QDateTime rangeStart() const { return _first.startOfDay(); }
    QDateTime rangeEnd() const { return _last.startOfDay(); }
    QString rangeText() const;
    QDateTime pickerFirstDate() const { return QDate(2020, 1, 1).startOfDay(); }
    QDateTime today() const;
    // The days of the two moments, in either order; an invalid one clears the range.
    Q_INVOKABLE void setRange(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void clearRange();

signals:
    void sourceChanged();
    void countChanged();
    // After any change of the rows' amounts.
    void sumsChanged();
    void rangeChanged();

protected:
    // The rows that the document of this key gives (kind and paise of each), written into `out`;
    // returns how many (0 to kMaxRowsPerDocument).
    virtual int rowsOf(const DocumentKey &key, Row *out) const = 0;
    // What the rows are chosen by has changed: the list is built again (a reset).
    void rebuild();
    // Whether the document's day is inside the range (always, without one).
    bool inRange(const DocumentKey &key) const;

private:
    using Rows = std::array<Row, kMaxRowsPerDocument>;
    int rowsFor(int sourceRow, Rows &out) const;
    // The first row of the document at sourceRow or after it.
    std::size_t firstAtOrAfter(int sourceRow) const;
    void add(const Row &row, int sign);
    void documentChanged(int sourceRow);
    void documentsInserted(int first, int last);
    void documentsAboutToBeRemoved(int first, int last);
    void documentsRemoved(int first, int last);
    void documentsAboutToBeMoved(int first, int last);
    void documentsMoved(int first, int last, int destination);
    // Adds the rows of the store's documents first to first + n - 1, once the other rows' sources
    // have made room for them.
    void insertRowsOf(int first, int n);
    void fill();

    QPointer<InvoiceListModel> _source;
    QDate _first, _last;
    qint64 _firstDay = 0, _lastDay = 0;
    std::vector<Row> _rows;
    std::array<qint64, kKinds> _sums{};
};
