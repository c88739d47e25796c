/*
 * Turns imported sales orders into finished text, colours and flags for QML, and puts an unmapped
 * entry in front of a catalogue list for drop-downs. A view asks the order list for a role and
 * roleValue works the answer out from the stored order at that moment, so after a language switch
 * relabel() only has to make the views ask again. The drop-down model holds no rows of its own: it
 * passes on the source model's signals shifted by one row and reads labels and ids through two
 * callbacks, with a lookup cache that forget() empties when the source changes.
 */
#include "imported_order_models.h"

#include "l10n/app_translations.h"
#include "utils/currency_format.h"
#include "utils/number_text.h"

#include <QLocale>

#include <cmath>

namespace {

// Packs the lines for LinesRole as maps, which QML reads by key. An id of -1 stands for a line
// without an id or without a mapped item; CatalogueChoiceModel::rowOfId takes that -1 to row 0.
QVariantList linesOf(const ImportedSalesOrder &order)
{
    QVariantList out;
    out.reserve(order.items.size());
    for (const ImportedSalesOrderItem &l : order.items)
        out << QVariantMap{
            {QStringLiteral("lineId"), l.id ? *l.id : -1},
            {QStringLiteral("text"), ImportedOrderListModel::lineText(l)},
            {QStringLiteral("mappedItemId"), l.mappedItemId ? *l.mappedItemId : -1},
            {QStringLiteral("messages"), l.validationMessages},
            {QStringLiteral("name"), l.sourceItemName},
            {QStringLiteral("description"), l.sourceDescription},
            {QStringLiteral("quantityInput"), ImportedOrderListModel::numberInput(l.quantity)},
            {QStringLiteral("priceInput"), ImportedOrderListModel::numberInput(l.unitPrice)},
        };
    return out;
}

} // namespace

QHash<int, QByteArray> ImportedOrderListModel::roleNames() const
{
    return {
        {OrderIdRole, "orderId"},
        {OrderNumberRole, "orderNumber"},
        {StatusCodeRole, "statusCode"},
        {StatusLabelRole, "statusLabel"},
        {StatusColorRole, "statusColor"},
        {CustomerLineRole, "customerLine"},
        {OrderDateTextRole, "orderDateText"},
        {MappedCustomerIdRole, "mappedCustomerId"},
        {LinesRole, "lines"},
        {SubtotalTextRole, "subtotalText"},
        {GstTextRole, "gstText"},
        {TotalTextRole, "totalText"},
        {SourceFileRole, "sourceFile"},
        {MessagesRole, "messages"},
        {CanEditLinesRole, "canEditLines"},
        {CanConvertRole, "canConvert"},
        {HasInvoiceRole, "hasInvoice"},
        {IsIgnoredRole, "isIgnored"},
    };
}

int ImportedOrderListModel::rowOfId(qint64 id) const
{
    for (int i = 0; i < _rows.size(); ++i) {
        if (_rows.at(i).id == id)
            return i;
    }
    return -1;
}

void ImportedOrderListModel::relabel()
{
    // dataChanged without a role list covers all roles. An empty list is skipped because it has no
    // valid first and last index.
    if (!_rows.isEmpty())
        emit dataChanged(index(0), index(int(_rows.size()) - 1));
}

QColor ImportedOrderListModel::statusColor(ImportedSalesOrderStatus status)
{
    switch (status) {
    case ImportedSalesOrderStatus::ready: return QColor(0x16, 0xA3, 0x4A);
    case ImportedSalesOrderStatus::invoiced: return QColor(0xF0, 0x6A, 0x32);
    case ImportedSalesOrderStatus::ignored: return QColor(0x94, 0xA3, 0xB8);
    // These two share the colour after the switch. There is no default, so a compiler can point
    // out an enumerator added later without a case.
    case ImportedSalesOrderStatus::needsReview:
    case ImportedSalesOrderStatus::duplicate: break;
    }
    return QColor(0xEB, 0x5C, 0x10);
}

QString ImportedOrderListModel::statusText(ImportedSalesOrderStatus status)
{
    // The record's English labels, marked here for the translation tables.
    static const char *const kLabels[] = {
        QT_TRANSLATE_NOOP("AppTranslations", "Needs Review"), QT_TRANSLATE_NOOP("AppTranslations", "Ready"),
        QT_TRANSLATE_NOOP("AppTranslations", "Invoiced"),     QT_TRANSLATE_NOOP("AppTranslations", "Ignored"),
        QT_TRANSLATE_NOOP("AppTranslations", "Duplicate"),
    };
    Q_UNUSED(kLabels);
    return AppTranslations::translate(ImportedSalesOrderStatuses::label(status));
}

QString ImportedOrderListModel::customerLine(const ImportedSalesOrder &order)
{
    QString out = order.customerName.isEmpty() ? QStringLiteral("(no customer)") : order.customerName;
    if (!order.customerPhone.isEmpty())
        out += QStringLiteral(" · ") + order.customerPhone;
    if (!order.customerGstin.isEmpty())
        out += QStringLiteral(" · GSTIN ") + order.customerGstin;
    return out;
}

QString ImportedOrderListModel::lineText(const ImportedSalesOrderItem &line)
{
    return line.sourceItemName + QStringLiteral(" × ") + NumberText::compact(line.quantity) + QStringLiteral(" @ ") +
           CurrencyFormat::screen(line.unitPrice) + QStringLiteral(" = ") + CurrencyFormat::screen(line.lineTotal);
}

QString ImportedOrderListModel::numberInput(double value)
{
    // Below 1e15 a whole value is exact in a double and fits qint64, so the cast loses nothing:
    // 1200.0 gives "1200". Infinities, NaN and larger values must not reach the cast; they take
    // the two-decimal form, as 12.5 does.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return NumberText::fixed(value, 2);
}

QVariant ImportedOrderListModel::roleValue(const ImportedSalesOrder &o, int role) const
{
    switch (role) {
    case OrderIdRole: return o.id ? *o.id : -1;
    case OrderNumberRole: return o.sourceOrderNumber;
    case StatusCodeRole: return o.statusCode();
    case StatusLabelRole: return statusText(o.status);
    case StatusColorRole: return statusColor(o.status);
    case CustomerLineRole: return customerLine(o);
    case OrderDateTextRole:
        // The C locale keeps the month names English whatever language the screen uses. An order
        // without a date gives an empty text.
        return o.orderDate ? QLocale::c().toString(o.orderDate->toLocalTime(), QStringLiteral("dd MMM yyyy HH:mm")) : QString();
    case MappedCustomerIdRole: return o.mappedCustomerId ? *o.mappedCustomerId : -1;
    case LinesRole: return linesOf(o);
    case SubtotalTextRole: return CurrencyFormat::screen(o.sourceSubtotal);
    case GstTextRole: return CurrencyFormat::screen(o.sourceGst);
    case TotalTextRole: return CurrencyFormat::screen(o.sourceGrandTotal);
    case SourceFileRole: return o.sourceFile.value_or(QString());
    case MessagesRole: return o.validationMessages;
    // Status and invoice id are both checked, because an order with an invoice can carry another
    // status: the controller's _revalidate leaves a duplicate a duplicate.
    case CanEditLinesRole: return o.status != ImportedSalesOrderStatus::invoiced && !o.createdInvoiceId;
    case CanConvertRole: return o.status == ImportedSalesOrderStatus::ready && !o.createdInvoiceId;
    case HasInvoiceRole: return o.createdInvoiceId.has_value();
    case IsIgnoredRole: return o.status == ImportedSalesOrderStatus::ignored;
    default: return {};
    }
}

// ---- The catalogue drop-downs ----

CatalogueChoiceModel::CatalogueChoiceModel(QAbstractItemModel *source, IdOf idOf, Labeller label, QObject *parent)
    : QAbstractListModel(parent), _source(source), _idOf(std::move(idOf)), _label(std::move(label))
{
    if (!source)
        return;
    // Every change of the source arrives here one row further down.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    // In the handlers that finish a change, forget() comes before the end call: views may ask
    // rowOfId() as soon as the end signal goes out and must not get rows from the old cache.
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        forget();
        endResetModel();
    });
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { beginInsertRows({}, first + 1, last + 1); });
    connect(source, &QAbstractItemModel::rowsInserted, this, [this] {
        forget();
        endInsertRows();
    });
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { beginRemoveRows({}, first + 1, last + 1); });
    connect(source, &QAbstractItemModel::rowsRemoved, this, [this] {
        forget();
        endRemoveRows();
    });
    connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                // The destination names the row the block lands before, so it shifts by one as the
                // block does: source rows 2 to 3 moved before 0 become rows 3 to 4 moved before 1.
                beginMoveRows({}, first + 1, last + 1, {}, to + 1);
            });
    connect(source, &QAbstractItemModel::rowsMoved, this, [this] {
        forget();
        endMoveRows();
    });
    connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { emit layoutAboutToBeChanged(); });
    connect(source, &QAbstractItemModel::layoutChanged, this, [this] {
        forget();
        emit layoutChanged();
    });
    connect(source, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        forget();
        emit dataChanged(index(from.row() + 1), index(to.row() + 1));
    });
}

int CatalogueChoiceModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // The unmapped row is there even without a source, or once the source is destroyed and the
    // QPointer has become null.
    return 1 + (_source ? _source->rowCount() : 0);
}

QVariant CatalogueChoiceModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
    case DetailRole:
        // The callback counts in source rows, so row 0 must be answered before it; row 1 asks for
        // source row 0.
        if (row == 0)
            return AppTranslations::tr("— Unmapped —");
        return _label(row - 1, role == DetailRole);
    case ChoiceIdRole:
        return idAt(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> CatalogueChoiceModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {LabelRole, "label"}, {ChoiceIdRole, "choiceId"}, {DetailRole, "detail"}};
}

int CatalogueChoiceModel::rowOfId(qint64 id) const
{
    if (id < 0 || !_source)
        return 0;
    // The first lookup after a change walks the source once, later ones use the hash. Among rows
    // with the same id the first wins. The id at source row 3 is stored as 4, and an unknown id
    // falls back to 0.
    if (_rows.isEmpty()) {
        const int n = _source->rowCount();
        _rows.reserve(n);
        for (int r = 0; r < n; ++r) {
            const qint64 rowId = _idOf(r);
            if (!_rows.contains(rowId))
                _rows.insert(rowId, r + 1);
        }
    }
    return _rows.value(id, 0);
}

qint64 CatalogueChoiceModel::idAt(int row) const
{
    // With five source rows, rows 1 to 5 are valid; others must not reach the callback, which is
    // handed the row unchecked.
    if (row <= 0 || !_source || row > _source->rowCount())
        return -1;
    return _idOf(row - 1);
}

void CatalogueChoiceModel::relabel()
{
    // Row 0 is included because its text is translated too. Ids do not change with the language,
    // so the cache and the revision stay.
    const int n = rowCount();
    if (n > 0)
        emit dataChanged(index(0), index(n - 1));
}
