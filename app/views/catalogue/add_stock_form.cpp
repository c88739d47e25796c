/*
 * Backs the form that receives stock for one item, and the searchable picker it starts from.
 * Typing filters the picker, select() copies the chosen record into _picked, and the quantity then
 * feeds movement(). Both summaryRows() and confirm() read movement(), so the preview and the
 * stored log come from the same sums. Item details go through selected() on each read, so they
 * follow the catalogue. All properties but the matches model share the changed() signal, and
 * busyChanged is forwarded to it so that canConfirm follows a running write.
 */
#include "add_stock_form.h"

#include "item_history_screens.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "utils/currency_format.h"
#include "utils/decimal_input.h"
#include "utils/number_text.h"
#include "utils/registry.h"

#include <algorithm>
#include <cmath>

using T = AppTranslations;

namespace {

using CurrencyFormat::plain;
using ItemTexts::row;
using ItemTexts::dividerRow;

} // namespace

// ---- Picker ----

StockPickerModel::StockPickerModel(QObject *parent) : RecordSearchModel(2, parent) {}

// The pointer is set before watch(), so sourceSize() and keysOf() can already answer if the base
// class reads them while attaching.
void StockPickerModel::setSource(ItemListModel *source)
{
    _items = source;
    watch(source);
}

int StockPickerModel::sourceSize() const { return _items ? _items->size() : 0; }

// Writes the two keys announced to the base constructor. The name has to stay at 0, because
// orderMatches() sorts by that key.
void StockPickerModel::keysOf(int sourceRow, QString *out) const
{
    const Item &item = _items->at(sourceRow);
    out[0] = item.itemName.toLower();
    out[1] = item.hsnSacCode.toLower();
}

void StockPickerModel::orderMatches(std::vector<int> &matches) const
{
    // Character-code order of the lower-cased names; equal names keep the catalogue's order.
    std::stable_sort(matches.begin(), matches.end(),
                     [this](int a, int b) { return QString::compare(keyOf(a, 0), keyOf(b, 0), Qt::CaseSensitive) < 0; });
}

QHash<int, QByteArray> StockPickerModel::roleNames() const
{
    return {{ItemIdRole, "itemId"}, {NameRole, "name"}, {StockLineRole, "stockLine"}, {ToneRole, "tone"}};
}

// With a reorder level of 5, a stock of 0 is red, 5 is orange and 6 is green. The red test has to
// come first, or 0 would turn orange; a reorder level of 0 switches the orange step off.
QColor StockPickerModel::toneOf(const Item &item)
{
    if (item.currentStock <= 0)
        return QColor(0xDC, 0x26, 0x26);
    if (item.reorderLevel > 0 && item.currentStock <= item.reorderLevel)
        return QColor(0xEB, 0x5C, 0x10);
    return QColor(0x16, 0xA3, 0x4A);
}

QVariant StockPickerModel::data(const QModelIndex &index, int role) const
{
    const auto item = index.isValid() ? itemAt(index.row()) : std::nullopt;
    if (!item)
        return {};
    switch (role) {
    case ItemIdRole:
        return item->id ? QVariant(*item->id) : QVariant();
    case NameRole:
        return item->itemName;
    case StockLineRole:
        return T::tr("In stock: @fmt @unitOfMeasure", {{QStringLiteral("fmt"), ItemTexts::stock(item->currentStock)},
                                                       {QStringLiteral("unitOfMeasure"), item->unitOfMeasure}});
    case ToneRole:
        return toneOf(*item);
    default:
        return {};
    }
}

// The row counts matches, not catalogue entries; sourceRow() maps it to the catalogue. A negative
// result or a missing source gives no item, which data() turns into an empty variant.
std::optional<Item> StockPickerModel::itemAt(int row) const
{
    const int source = sourceRow(row);
    if (source < 0 || !_items)
        return std::nullopt;
    return _items->at(source);
}

// ---- Form ----

AddStockForm::AddStockForm(QObject *parent) : WritingForm(parent), _billing(Registry::find<BillingController>())
{
    if (_billing) {
        _matches.setSource(_billing->itemModel());
        // A stock change or a deletion elsewhere redraws the chosen item and the emptiness.
        connect(_billing, &BillingController::itemsChanged, this, &AddStockForm::changed);
    }
    connect(this, &WritingForm::busyChanged, this, &AddStockForm::changed);
}

void AddStockForm::setFixedItem(const QVariant &item)
{
    // An empty or null variant ends the fixed mode and clears the choice, which brings the picker
    // back.
    _fixed = item.isValid() && !item.isNull();
    if (_fixed)
        _picked = item.value<Item>();
    else
        _picked.reset();
    emit changed();
}

bool AddStockForm::hasItems() const { return _billing && !_billing->items().isEmpty(); }

void AddStockForm::setSearchText(const QString &text)
{
    // Equal text emits nothing, so a field that writes its own value back sets off no further
    // updates.
    if (text == _search)
        return;
    _search = text;
    // At once, not debounced: the picker is a short list in a dialog.
    _matches.setQuery(text.trimmed());
    emit changed();
}

QString AddStockForm::noMatchText() const
{
    return T::tr("No item matches \"@searchCtrl\"", {{QStringLiteral("searchCtrl"), _search.trimmed()}});
}

// With nothing picked this is a default Item, so itemName() and unit() can read it without a check
// of their own.
Item AddStockForm::selected() const { return _picked ? ItemScreenBase::entryOf(_billing, *_picked) : Item{}; }

QString AddStockForm::currentStockText() const
{
    const Item item = selected();
    return T::tr("Current stock @fmt @unitOfMeasure", {{QStringLiteral("fmt"), ItemTexts::stock(item.currentStock)},
                                                       {QStringLiteral("unitOfMeasure"), item.unitOfMeasure}});
}

void AddStockForm::setQuantityText(const QString &text)
{
    if (text == _quantity)
        return;
    _quantity = text;
    emit changed();
}

double AddStockForm::quantity() const { return DecimalInput::read(_quantity).value_or(0); }

// Valued at the item's base price, with tax on top: 10 units at 50 with 18% GST and 2% cess give a
// taxable amount of 500 and (18 + 2) * 500 / 100 = 100 of tax. An item without an id gets 0 here
// for the preview only, since canConfirm() refuses it.
InventoryLog AddStockForm::movement() const
{
    const Item item = selected();
    const double q = quantity();
    const double taxable = q * item.basePrice;
    return InventoryLog{.itemId = item.id.value_or(0),
                        .transactionType = QStringLiteral("IN"),
                        .quantity = q,
                        .taxableAmount = taxable,
                        .gstAmount = (item.gstRate + item.cessRate) * taxable / 100,
                        .transactionDate = _billing ? _billing->now() : QDateTime::currentDateTime()};
}

QVariantList AddStockForm::summaryRows() const
{
    if (!_picked)
        return {};
    const Item item = selected();
    const InventoryLog log = movement();
    // Only the shown rate is rounded to a whole percent; the amounts use the exact one, so 2.5
    // reads as 3% while 2.5% is charged.
    const QString rate = NumberText::fixed(std::round(item.gstRate + item.cessRate), 0) + QLatin1Char('%');
    if (_fixed) {
        return {row(T::tr("Base Price / unit"), plain(item.basePrice)),
                row(T::tr("GST Rate"), rate),
                dividerRow(),
                row(T::tr("Taxable Amount"), plain(log.taxableAmount)),
                row(T::tr("GST Amount"), plain(log.gstAmount)),
                dividerRow(),
                row(T::tr("Total Amount"), plain(log.taxableAmount + log.gstAmount), true)};
    }
    QVariantList rows{row(T::tr("Purchase price / unit"), plain(item.basePrice)),
                      row(T::tr("GST rate"), rate),
                      dividerRow(),
                      row(T::tr("Taxable amount"), plain(log.taxableAmount)),
                      row(T::tr("GST amount"), plain(log.gstAmount)),
                      dividerRow(),
                      row(T::tr("Total"), plain(log.taxableAmount + log.gstAmount), true)};
    // Left out until there is a quantity, since the row would only repeat the present stock.
    if (log.quantity > 0)
        rows.append(row(T::tr("Stock after"),
                        ItemTexts::stock(item.currentStock + log.quantity) + QLatin1Char(' ') + item.unitOfMeasure, true));
    return rows;
}

bool AddStockForm::canConfirm() const { return _picked && _picked->id && quantity() > 0 && !busy(); }

// The text and the model's query are cleared separately because setSearchText() is bypassed;
// clearing one alone would leave the list out of step with the field.
void AddStockForm::start()
{
    _search.clear();
    _matches.setQuery(QString());
    _quantity.clear();
    if (!_fixed)
        _picked.reset();
    emit changed();
}

bool AddStockForm::select(int row)
{
    if (_fixed || busy())
        return false;
    const auto item = _matches.itemAt(row);
    if (!item)
        return false;
    _picked = *item;
    emit changed();
    return true;
}

void AddStockForm::change()
{
    if (_fixed || busy())
        return;
    _picked.reset();
    _quantity.clear();
    emit changed();
}

bool AddStockForm::confirm()
{
    if (!canConfirm() || !_billing)
        return false;
    // The log is built now and captured by value, so later edits to the form do not reach the
    // write. The QPointer turns null if the controller is deleted before the job starts, and the
    // job then reports failure.
    QPointer<BillingController> billing = _billing;
    return startWrite([billing, log = movement()]() -> QCoro::Task<bool> {
        if (!billing)
            co_return false;
        auto write = billing->addStock(log);
        co_return co_await std::move(write);
    });
}
