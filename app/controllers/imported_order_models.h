#pragma once

#include "record_list_model.h"

#include "models/imported_sales_order.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The orders the review screen shows (the queue after filter and search), with everything a card
// shows already worked out: labels, colours, money and the lines' texts.
class ImportedOrderListModel : public RecordListModel<ImportedSalesOrder> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        OrderIdRole = Qt::UserRole + 1,
        OrderNumberRole,
        StatusCodeRole,
        StatusLabelRole,
        StatusColorRole,
        CustomerLineRole,
        OrderDateTextRole,
        MappedCustomerIdRole,
        LinesRole,
        SubtotalTextRole,
        GstTextRole,
        TotalTextRole,
        SourceFileRole,
        MessagesRole,
        CanEditLinesRole,
        CanConvertRole,
        HasInvoiceRole,
        IsIgnoredRole,
    };
    using RecordListModel::RecordListModel;
    QHash<int, QByteArray> roleNames() const override;

    int rowOfId(qint64 id) const;
    // Every row again, after a language switch.
    void relabel();

    static QColor statusColor(ImportedSalesOrderStatus status);
    // "Needs Review", "Ready", … in the current language.
    static QString statusText(ImportedSalesOrderStatus status);
    // "(no customer)", then " · phone" and " · GSTIN gstin" when there are.
    static QString customerLine(const ImportedSalesOrder &order);
    // "Pen × 2 @ ₹50.00 = ₹100.00".
    static QString lineText(const ImportedSalesOrderItem &line);
    // What an input field starts with: whole numbers without decimals, else two decimals.
    static QString numberInput(double value);

protected:
    QVariant roleValue(const ImportedSalesOrder &order, int role) const override;
};

// A catalogue list (customers or items) as a drop-down shows it: "— Unmapped —" first, then every row
// of the billing controller's list, followed as it changes. One instance serves every card.
class CatalogueChoiceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    // Changes with every change of the rows, so a binding on rowOfId() is looked up again.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    enum Role { LabelRole = Qt::UserRole + 1, ChoiceIdRole, DetailRole };

    // `label(row, detail)` gives a source row's text: the drop-down's, or with `detail` the second form.
    using Labeller = std::function<QString(int sourceRow, bool detail)>;
    using IdOf = std::function<qint64(int sourceRow)>;

    CatalogueChoiceModel(QAbstractItemModel *source, IdOf idOf, Labeller label, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row of the id, 0 ("— Unmapped —") for -1 or an id the list does not hold.
    Q_INVOKABLE int rowOfId(qint64 id) const;
    // The id of a row, -1 for the first row and for rows outside the list.
    Q_INVOKABLE qint64 idAt(int row) const;
    // After a language switch.
    void relabel();
    int revision() const { return _revision; }

signals:
    void revisionChanged();

private:
    void forget()
    {
        _rows.clear();
        ++_revision;
        emit revisionChanged();
    }

    QPointer<QAbstractItemModel> _source;
    IdOf _idOf;
    Labeller _label;
    mutable QHash<qint64, int> _rows; // id → row, rebuilt on the first question after a change
    int _revision = 0;
};
