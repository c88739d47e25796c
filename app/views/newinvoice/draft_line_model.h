#pragma once

#include "models/invoice_item.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The draft's lines as the New Invoice screen shows them, every figure already written out.
class DraftLineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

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
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // `intraState` picks the tax figure of the card line (CGST + SGST or IGST).
    void setLines(const QList<InvoiceItem> &lines, bool intraState);

private:
    QList<InvoiceItem> _lines;
    bool _intra = true;
};
