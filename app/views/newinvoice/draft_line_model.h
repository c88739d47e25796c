#pragma once

#include "models/invoice_item.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The draft's lines as the New Invoice screen shows them, every figure already written out.
class DraftLineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantMap widestTexts READ widestTexts NOTIFY linesChanged)

public:
    enum Role {
        ItemNameRole = Qt::UserRole + 1,
        QuantityRole,
        TaxableRole,
        CgstRole,
        SgstRole,
        IgstRole,
        CessRole,
        TotalRole,
        QuantityLineRole,
        TotalLineRole,
        TaxableLineRole,
        TaxLineRole,
        // The document form's tile: "Qty: 2.0 | ₹100.0/unit", or without the price (challans).
        PricedQuantityLineRole,
        PlainQuantityLineRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // `intraState` picks the tax figure of the card line (CGST + SGST or IGST).
    void setLines(const QList<InvoiceItem> &lines, bool intraState);

    // For each figure column (role name to text), its longest text over the lines, so the table can
    // size the column to what it holds.
    QVariantMap widestTexts() const;

signals:
    void linesChanged();

private:
    QList<InvoiceItem> _lines;
    bool _intra = true;
};
