/*
 * Holds a copy of the draft's lines and writes their figures out as text when a view reads them.
 * setLines() replaces the lines and the tax kind together, then announces the change twice: the
 * model reset is for the rows, linesChanged() for the widestTexts property. widestTexts() reads
 * through data(), so the widths it reports come from exactly the texts the table shows.
 */
#include "draft_line_model.h"

#include "l10n/app_translations.h"
#include "utils/currency_format.h"
#include "utils/number_text.h"

int DraftLineModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(_lines.size()); }

QHash<int, QByteArray> DraftLineModel::roleNames() const
{
    return {{ItemNameRole, "itemName"},   {QuantityRole, "quantityText"},  {TaxableRole, "taxableText"},
            {CgstRole, "cgstText"},       {SgstRole, "sgstText"},          {IgstRole, "igstText"},
            {CessRole, "cessText"},       {TotalRole, "totalText"},        {QuantityLineRole, "quantityLine"},
            {TotalLineRole, "totalLine"}, {TaxableLineRole, "taxableLine"}, {TaxLineRole, "taxLine"},
            {PricedQuantityLineRole, "pricedQuantityLine"}, {PlainQuantityLineRole, "plainQuantityLine"}};
}

void DraftLineModel::setLines(const QList<InvoiceItem> &lines, bool intraState)
{
    // Both members change inside one reset, so no view reads the new lines with the old tax kind.
    beginResetModel();
    _lines = lines;
    _intra = intraState;
    endResetModel();
    // Bindings on widestTexts follow this signal; the model reset alone would not make them read
    // the property again.
    emit linesChanged();
}

QVariantMap DraftLineModel::widestTexts() const
{
    const QHash<int, QByteArray> names = roleNames();
    QVariantMap out;
    for (int role : {QuantityRole, TaxableRole, CgstRole, SgstRole, IgstRole, CessRole, TotalRole}) {
        QString widest;
        for (int row = 0; row < rowCount(); ++row) {
            const QString text = data(index(row), role).toString();
            // Length is counted in characters, not in drawn width, and on a tie the earlier row
            // stays. A text of 8 characters replaces one of 6. Without lines each column gets an
            // empty text.
            if (text.size() > widest.size())
                widest = text;
        }
        out.insert(QString::fromLatin1(names.value(role)), widest);
    }
    return out;
}

QVariant DraftLineModel::data(const QModelIndex &index, int role) const
{
    // A row outside the list has to stop here, because QList::at() below requires an index in
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const InvoiceItem &l = _lines.at(index.row());
    using CurrencyFormat::plain;
    switch (role) {
    case Qt::DisplayRole:
    case ItemNameRole:
        return l.itemName;
    case QuantityRole:
        return NumberText::shortest(l.quantity);
    case TaxableRole:
        return plain(l.taxableValue);
    case CgstRole:
        return plain(l.cgst);
    case SgstRole:
        return plain(l.sgst);
    case IgstRole:
        return plain(l.igst);
    case CessRole:
        return l.cess > 0 ? plain(l.cess) : QStringLiteral("-");
    case TotalRole:
        return plain(l.total);
    case QuantityLineRole:
        return AppTranslations::tr("Qty: @quantity", {{QStringLiteral("quantity"), NumberText::shortest(l.quantity)}});
    case TotalLineRole:
        return AppTranslations::tr("Total: ₹@lineTotal", {{QStringLiteral("lineTotal"), NumberText::fixed(l.total, 2)}});
    case TaxableLineRole:
        return AppTranslations::tr("Taxable: ₹@taxableValue",
                                   {{QStringLiteral("taxableValue"), NumberText::fixed(l.taxableValue, 2)}});
    case PricedQuantityLineRole:
    case PlainQuantityLineRole: {
        // The price part brings its own separator, so one template serves both roles and no bar is
        // left hanging when the price is omitted.
        const QString price = role == PricedQuantityLineRole
                                  ? AppTranslations::tr(" | ₹@unitPrice/unit", {{QStringLiteral("unitPrice"), NumberText::shortest(l.rate)}})
                                  : QString();
        return AppTranslations::tr("Qty: @quantity@value",
                                   {{QStringLiteral("quantity"), NumberText::shortest(l.quantity)}, {QStringLiteral("value"), price}});
    }
    case TaxLineRole:
        // The two halves are added before rounding: 4.504 and 4.504 show as 9.01, where rounding
        // each first would give 9.00.
        if (_intra)
            return AppTranslations::tr("GST: ₹@value", {{QStringLiteral("value"), NumberText::fixed(l.cgst + l.sgst, 2)}});
        return AppTranslations::tr("IGST: ₹@igstAmount", {{QStringLiteral("igstAmount"), NumberText::fixed(l.igst, 2)}});
    }
    return {};
}
