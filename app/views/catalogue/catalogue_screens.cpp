/*
 * Backs the item catalogue: a searchable list, the screen around it, and the form that creates or
 * edits an item. The search model keeps no items of its own; it maps each matching row to the
 * BillingController's model and words the columns on demand. The screen passes typed text through
 * a debouncer to that model and forwards its signals. The form holds its fields as typed text and
 * works out the companion prices on each read. submit() has built() check the fields and make one
 * Item, whose prices exclude tax whichever mode they were typed in.
 */
#include "catalogue_screens.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/app_validators.h"
#include "utils/number_text.h"
#include "utils/registry.h"

#include <cmath>

using T = AppTranslations;

namespace {

const QString kDash = QStringLiteral("—");

// Halves round away from zero: a rate of 12.5 reads 13, and a stock of 0.4 reads 0.
QString whole(double value) { return NumberText::fixed(std::round(value), 0); }
QString rupees(double value) { return QStringLiteral("Rs ") + NumberText::fixed(value, 2); }

// A field read as the form reads it: the trimmed text, 0 when empty or unreadable.
double readOrZero(const QString &text) { return AppValidators::parseNumber(text.trimmed()).value_or(0); }

} // namespace

// ---- Search ----

CatalogueSearchModel::CatalogueSearchModel(QObject *parent) : RecordSearchModel(2, parent) {}

void CatalogueSearchModel::setSource(ItemListModel *source)
{
    _items = source;
    watch(source);
}

int CatalogueSearchModel::sourceSize() const { return _items ? _items->size() : 0; }

void CatalogueSearchModel::keysOf(int sourceRow, QString *out) const
{
    const Item &item = _items->at(sourceRow);
    out[0] = item.itemName.toLower();
    out[1] = item.hsnSacCode.toLower();
}

// Delegates bind to these names, so a new role needs an entry here as well as a case in data().
QHash<int, QByteArray> CatalogueSearchModel::roleNames() const
{
    return {{ItemRole, "item"},         {ItemIdRole, "itemId"},     {NameRole, "name"},
            {HsnRole, "hsn"},           {HsnCellRole, "hsnCell"},   {UnitRole, "unit"},
            {PurchaseRole, "purchase"}, {SellingRole, "selling"},   {GstRole, "gst"},
            {CessRole, "cess"},         {StockRole, "stock"},       {StockUnitRole, "stockUnit"},
            {LowRole, "low"},           {CardLineRole, "cardLine"}};
}

QString CatalogueSearchModel::cardLine(const Item &item)
{
    // The cess part brings its own leading space and plus sign and is empty at 0, so rates of 28
    // and 12 end the line with "28% GST + 12% CESS", and 28 alone with "28% GST".
    const QString cess = item.cessRate > 0 ? T::tr(" + @cessRate% CESS", {{QStringLiteral("cessRate"), whole(item.cessRate)}})
                                           : QString();
    return T::tr("HSN: @hsnSacCode • Rs @sellingPrice • @gstRate% GST@value",
                 {{QStringLiteral("hsnSacCode"), item.hsnSacCode},
                  {QStringLiteral("sellingPrice"), whole(item.sellingPrice)},
                  {QStringLiteral("gstRate"), whole(item.gstRate)},
                  {QStringLiteral("value"), cess}});
}

QVariant CatalogueSearchModel::data(const QModelIndex &index, int role) const
{
    // The index counts matches, while _items is read by catalogue row; an invalid index becomes -1
    // and leaves by the same early return as an unmapped row.
    const int source = index.isValid() ? sourceRow(index.row()) : -1;
    if (source < 0 || !_items)
        return {};
    const Item &item = _items->at(source);
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(item);
    case ItemIdRole:
        return item.id ? QVariant(*item.id) : QVariant();
    case NameRole:
        return item.itemName;
    case HsnRole:
        return item.hsnSacCode;
    case HsnCellRole:
        // The cell shows a dash for a missing code, while HsnRole keeps the empty text.
        return item.hsnSacCode.isEmpty() ? kDash : item.hsnSacCode;
    case UnitRole:
        return item.unitOfMeasure;
    case PurchaseRole:
        return rupees(item.basePrice);
    case SellingRole:
        return rupees(item.sellingPrice);
    case GstRole:
        return whole(item.gstRate) + QLatin1Char('%');
    case CessRole:
        return item.cessRate > 0 ? whole(item.cessRate) + QLatin1Char('%') : kDash;
    case StockRole:
        return whole(item.currentStock);
    case StockUnitRole:
        return whole(item.currentStock) + QLatin1Char(' ') + item.unitOfMeasure;
    case LowRole:
        return isLow(item);
    case CardLineRole:
        return cardLine(item);
    default:
        return {};
    }
}

std::optional<Item> CatalogueSearchModel::itemAt(int row) const
{
    const int source = sourceRow(row);
    if (source < 0 || !_items)
        return std::nullopt;
    return _items->at(source);
}

QList<Item> CatalogueSearchModel::shownItems() const
{
    QList<Item> out;
    for (int i = 0; i < count(); ++i)
        out.append(*itemAt(i));
    return out;
}

// ---- Screen ----

ItemCatalogueScreen::ItemCatalogueScreen(QObject *parent)
    : QObject(parent), _billing(Registry::find<BillingController>()), _debouncer(Debouncer::kSearchDelay)
{
    // Without a registered controller the list has no source, and hasItems() answers false.
    if (_billing) {
        _items.setSource(_billing->itemModel());
        connect(_billing, &BillingController::itemsChanged, this, &ItemCatalogueScreen::itemsChanged);
    }
    connect(&_items, &RecordSearchModel::queryChanged, this, &ItemCatalogueScreen::queryChanged);
    // A search that changes the number of matches is reported like a catalogue change, so whatever
    // listens for the items also updates after filtering.
    connect(&_items, &RecordSearchModel::countChanged, this, &ItemCatalogueScreen::itemsChanged);
}

bool ItemCatalogueScreen::hasItems() const { return _billing && !_billing->items().isEmpty(); }

QString ItemCatalogueScreen::noResultsText() const
{
    return T::tr("No results for \"@searchQuery\"", {{QStringLiteral("searchQuery"), query()}});
}

void ItemCatalogueScreen::search(const QString &text)
{
    // The text is captured by value because the callback can run after the caller's string is
    // gone.
    _debouncer.run([this, text] { _items.setQuery(text); });
}

void ItemCatalogueScreen::clearSearch()
{
    // Cancelled first, or a search still waiting would put the old text back after the clearing.
    _debouncer.cancel();
    _items.setQuery(QString());
}

QVariant ItemCatalogueScreen::itemAt(int row) const
{
    const auto item = _items.itemAt(row);
    return item ? QVariant::fromValue(*item) : QVariant();
}

// 0 stands both for a row that does not exist and for an item without an id.
qint64 ItemCatalogueScreen::itemIdAt(int row) const
{
    const auto item = _items.itemAt(row);
    return item ? item->id.value_or(0) : 0;
}

QString ItemCatalogueScreen::deleteMessage(int row) const
{
    const auto item = _items.itemAt(row);
    return T::tr("Delete \"@itemName\"? This cannot be undone.",
                 {{QStringLiteral("itemName"), item ? item->itemName : QString()}});
}

void ItemCatalogueScreen::remove(qint64 itemId)
{
    if (!_billing)
        return;
    // The task is not awaited: a QCoro coroutine starts at once and runs on after its handle is
    // dropped, so this returns without the outcome of the deletion.
    auto write = _billing->deleteItem(itemId);
    Q_UNUSED(write);
}

QVariantList ItemCatalogueScreen::shownItems() const
{
    QVariantList out;
    for (const Item &item : _items.shownItems())
        out.append(QVariant::fromValue(item));
    return out;
}

// ---- Item form ----

ItemForm::ItemForm(QObject *parent) : WritingForm(parent), _billing(Registry::find<BillingController>()) {}

void ItemForm::set(QString &field, const QString &value)
{
    // Only a real change is signalled, so a field that echoes its own value back causes no further
    // round of updates.
    if (field == value)
        return;
    field = value;
    emit changed();
}

void ItemForm::startCreate()
{
    // Dropping the edited record is what makes built() produce a new Item instead of a changed
    // copy.
    _edited.reset();
    _name.clear();
    _hsn.clear();
    _unit = QStringLiteral("PCS");
    _gst = QStringLiteral("18");
    _cess = QStringLiteral("0");
    _purchase.clear();
    _selling.clear();
    _purchaseIncl = _sellingIncl = false;
    emit changed();
}

bool ItemForm::startEdit(qint64 itemId)
{
    if (!_billing)
        return false;
    for (const Item &item : _billing->items()) {
        // The id is optional, and an empty one never equals a number, so items without an id are
        // passed over. If none matches, the fields stay as they were and the answer is false.
        if (item.id != itemId)
            continue;
        _edited = item;
        _name = item.itemName;
        _hsn = item.hsnSacCode;
        _unit = item.unitOfMeasure;
        _gst = NumberText::shortest(item.gstRate);
        _cess = NumberText::shortest(item.cessRate);
        _purchase = NumberText::shortest(item.basePrice);
        _selling = NumberText::shortest(item.sellingPrice);
        // Stored prices exclude tax, so both modes have to start exclusive; a mode left on
        // inclusive would make built() take tax out of them again.
        _purchaseIncl = _sellingIncl = false;
        emit changed();
        return true;
    }
    return false;
}

QString ItemForm::title() const { return editing() ? T::tr("Edit Item") : T::tr("Add Item"); }
QString ItemForm::confirmText() const { return editing() ? T::tr("Update") : T::tr("Create"); }

// The factor from a price without tax to one with it: 18 and 0 give 1.18, 28 and 12 give 1.40. An
// empty GST text counts as 18, the same default built() uses, so the companion shown agrees with
// the price stored.
double ItemForm::multiplier() const
{
    const double gst = _gst.trimmed().isEmpty() ? 18 : readOrZero(_gst);
    const double cess = readOrZero(_cess);
    return 1 + (gst + cess) / 100;
}

// An empty, unreadable or zero price gives a dash instead of an amount.
QString ItemForm::companion(double value) { return value > 0 ? QStringLiteral("₹ ") + NumberText::fixed(value, 2) : kDash; }

static QString inclLabel() { return AppTranslations::tr("Incl. GST (₹)"); }
static QString exclLabel() { return AppTranslations::tr("Excl. GST (₹)"); }

QString ItemForm::purchaseLabel() const { return _purchaseIncl ? inclLabel() : exclLabel(); }
QString ItemForm::purchaseHint() const { return _purchaseIncl ? T::tr("Cost with tax") : T::tr("Base cost"); }
QString ItemForm::purchaseCompanionLabel() const { return _purchaseIncl ? exclLabel() : inclLabel(); }
// Shows the typed price in the mode not chosen: at 18%, 100 typed without tax gives 118.00, and
// 118 typed with tax gives 100.00.
QString ItemForm::purchaseCompanion() const
{
    const double v = readOrZero(_purchase);
    return companion(_purchaseIncl ? v / multiplier() : v * multiplier());
}
QString ItemForm::sellingLabel() const { return _sellingIncl ? inclLabel() : exclLabel(); }
QString ItemForm::sellingHint() const { return _sellingIncl ? T::tr("Sale price with tax") : T::tr("Sale price"); }
QString ItemForm::sellingCompanionLabel() const { return _sellingIncl ? exclLabel() : inclLabel(); }
// Follows the selling mode alone, so the two prices may be typed in different modes.
QString ItemForm::sellingCompanion() const
{
    const double v = readOrZero(_selling);
    return companion(_sellingIncl ? v / multiplier() : v * multiplier());
}

// Rewrites the typed price so that it keeps its meaning in the new mode: with m at 1.18, 100
// becomes 118.00. Choosing the mode already active changes nothing, which keeps tax from being
// added twice. Each switch rounds to two decimals, so a round trip can drift: 10 with tax becomes
// 8.47 and returns as 9.99.
static void switchMode(QString &text, bool &incl, bool toIncl, double m)
{
    const double v = readOrZero(text);
    if (v > 0 && toIncl && !incl)
        text = NumberText::fixed(v * m, 2);
    else if (v > 0 && !toIncl && incl)
        text = NumberText::fixed(v / m, 2);
    // Set last, because the tests above compare the old mode with the new one; it changes even
    // when there is no price to convert.
    incl = toIncl;
}

void ItemForm::setPurchaseMode(bool inclusive)
{
    switchMode(_purchase, _purchaseIncl, inclusive, multiplier());
    emit changed();
}

void ItemForm::setSellingMode(bool inclusive)
{
    switchMode(_selling, _sellingIncl, inclusive, multiplier());
    emit changed();
}

double ItemForm::typed(const QString &text) const { return readOrZero(text); }

// Turns the fields into an Item, or shows the reason itself and returns nothing, so submit() has
// no message to add.
std::optional<Item> ItemForm::built() const
{
    const auto refuse = [](const QString &message) {
        AppToast::showSnackbar(QStringLiteral("Invalid Item"), message);
        return std::nullopt;
    };
    // One problem is reported at a time, and an empty text means that none was found.
    const QString problem = AppValidators::firstError(
        {AppValidators::requiredText(_name, T::tr("Item name")), AppValidators::optionalHsnSac(_hsn),
         AppValidators::requiredPositiveAmount(_purchase, T::tr("Purchase price")),
         AppValidators::optionalNonNegativeNumber(_selling, T::tr("Selling price")),
         AppValidators::optionalPercent(_gst, T::tr("GST rate")), AppValidators::optionalPercent(_cess, T::tr("CESS rate"))});
    if (!problem.isEmpty())
        return refuse(problem);
    const QString name = _name.trimmed();
    if (_billing) {
        for (const Item &other : _billing->items()) {
            // Names are compared trimmed and in lower case, so "Pen" and " pen " clash. An edited
            // item skips its own entry by id; otherwise saving it under an unchanged name would be
            // refused.
            if (other.itemName.trimmed().toLower() == name.toLower() && (!_edited || other.id != _edited->id)) {
                AppToast::showSnackbar(QStringLiteral("Duplicate Item"),
                                       T::tr("An item named \"@trimmedName\" already exists.",
                                             {{QStringLiteral("trimmedName"), name}}));
                return std::nullopt;
            }
        }
    }
    const double m = multiplier();
    // Tax is taken out without rounding: 118 typed with tax at 18% is stored as 100.
    const double purchase = _purchaseIncl ? typed(_purchase) / m : typed(_purchase);
    // Tested before the fallback below, which would otherwise replace an edited item's selling
    // price with its purchase price.
    if (_selling.trimmed().isEmpty() && editing())
        return refuse(T::tr("Selling price cannot be empty when editing an item. Please enter a value or cancel."));
    // A new item without a selling price takes the purchase price, which is already free of tax
    // and so is not divided again.
    const double selling = _selling.trimmed().isEmpty() ? purchase : (_sellingIncl ? typed(_selling) / m : typed(_selling));
    // Only an empty text means 18; a typed 0 stays 0.
    const double gst = _gst.trimmed().isEmpty() ? 18 : typed(_gst);
    const double cess = _cess.trimmed().isEmpty() ? 0 : typed(_cess);
    if (_edited) {
        // Only the fields on the form are passed, so an edit sets no stock or reorder level.
        return _edited->copyWith({.itemName = name,
                                  .hsnSacCode = _hsn.trimmed(),
                                  .unitOfMeasure = _unit.trimmed(),
                                  .basePrice = purchase,
                                  .sellingPrice = selling,
                                  .gstRate = gst,
                                  .cessRate = cess});
    }
    // Without a profile that has an id, the new item gets company 0.
    const auto profile = _billing ? _billing->companyProfile() : nullptr;
    return Item{.companyId = profile && profile->id ? *profile->id : 0,
                .itemName = name,
                .itemType = ItemType::GOODS,
                .hsnSacCode = _hsn.trimmed(),
                .unitOfMeasure = _unit.trimmed(),
                .basePrice = purchase,
                .sellingPrice = selling,
                .gstRate = gst,
                .cessRate = cess,
                .currentStock = 0,
                .reorderLevel = 0};
}

bool ItemForm::submit()
{
    // Checked before built(), so a second press during a write shows no validation message either.
    if (busy() || !_billing)
        return false;
    const auto item = built();
    if (!item)
        return false;
    QPointer<BillingController> billing = _billing;
    // The mode and the item are captured as values, so the job does not depend on the form's
    // fields if they are reset while it runs.
    const bool editing = this->editing();
    return startWrite([billing, item = *item, editing]() -> QCoro::Task<bool> {
        if (!billing)
            co_return false;
        auto write = editing ? billing->updateItem(item) : billing->addItem(item);
        co_return co_await std::move(write);
    });
}
