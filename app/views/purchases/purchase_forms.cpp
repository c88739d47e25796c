/*
 * Collects what the user enters for a purchase order or invoice and hands it to the purchase
 * controller as one write. A form is first filled by startCreate() or startEdit(); choosing an
 * item then proposes a price, addLine() turns the entry row into a line priced before tax, and
 * submit() checks the form and starts the write. The supplier and the item are held by id and
 * looked up again at each read, so reloaded lists need only a signal. Changes of the entry row are
 * told by entryChanged, those of the supplier, the lines and the header by changed.
 */
#include "purchase_forms.h"
#include "purchase_texts.h"

#include "controllers/billing_controller.h"
#include "controllers/purchase_controller.h"
#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/decimal_input.h"
#include "utils/number_text.h"
#include "utils/registry.h"
#include "utils/scope_guard.h"

using T = AppTranslations;

namespace {

void refuseAmount() { AppToast::showSnackbar(QStringLiteral("Error"), T::tr("Please enter a valid amount")); }

// An entry field: its default when empty, none when it does not read.
std::optional<double> readOr(const QString &text, double whenEmpty)
{
    // Blanks count as empty: "  " as a quantity gives the default 1, while a text such as "abc" is
    // passed on to the reader. Callers must therefore test the result before using it, even though
    // a default is given.
    if (text.trimmed().isEmpty())
        return whenEmpty;
    return DecimalInput::read(text);
}

QString plain(double amount) { return QStringLiteral("₹") + NumberText::fixed(amount, 2); }

} // namespace

// ---- Shared ----

PurchaseFormBase::PurchaseFormBase(QObject *parent) : QObject(parent), _purchases(Registry::find<PurchaseController>())
{
    // With a purchase controller its own billing controller is used; the registry is asked only
    // when there is no purchase controller.
    _billing = _purchases ? _purchases->billing() : Registry::find<BillingController>();
    // A reloaded supplier list may move or drop the chosen supplier, so the row and the name have
    // to be read again.
    if (_purchases)
        connect(_purchases, &PurchaseController::suppliersChanged, this, &PurchaseFormBase::changed);
    if (_billing)
        connect(_billing, &BillingController::itemsChanged, this, &PurchaseFormBase::entryChanged);
}

int PurchaseFormBase::supplierRow() const
{
    // The row comes from the supplier model but supplierName() uses it as an index into
    // suppliers(), so both must keep the same order.
    return _supplierId && _purchases ? _purchases->supplierModel()->rowOfId(*_supplierId) : -1;
}

QString PurchaseFormBase::supplierName() const
{
    const int row = supplierRow();
    return row >= 0 ? _purchases->suppliers().at(row).name : QString();
}

int PurchaseFormBase::itemRow() const
{
    // The test for an unset choice matters: two empty optionals compare equal, so without it an
    // item that has no id would pass for the chosen one.
    if (!_itemId || !_billing)
        return -1;
    const auto &items = _billing->items();
    for (int i = 0; i < int(items.size()); ++i) {
        if (items.at(i).id == _itemId)
            return i;
    }
    return -1;
}

// The pointer leads into the billing controller's own list and is good only until that list
// changes. Use it within one call and do not keep it, least of all across a co_await.
const Item *PurchaseFormBase::chosenItem() const
{
    const int row = itemRow();
    return row >= 0 ? &_billing->items().at(row) : nullptr;
}

QString PurchaseFormBase::itemName() const
{
    const Item *item = chosenItem();
    return item ? item->itemName : QString();
}

void PurchaseFormBase::setQuantityText(const QString &text)
{
    // An unchanged text sends no signal, which keeps a field bound in both directions from
    // answering itself.
    if (text == _quantityText)
        return;
    _quantityText = text;
    emit entryChanged();
}

void PurchaseFormBase::setPriceText(const QString &text)
{
    if (text == _priceText)
        return;
    _priceText = text;
    emit entryChanged();
}

void PurchaseFormBase::chooseSupplier(int row)
{
    if (!_purchases || row < 0 || row >= int(_purchases->suppliers().size()))
        return;
    _supplierId = _purchases->suppliers().at(row).id;
    emit changed();
}

void PurchaseFormBase::chooseItem(int row)
{
    if (!_billing || row < 0 || row >= int(_billing->items().size()))
        return;
    // The id is set first, then itemChosen() fills the price, and the signal comes last, so that
    // listeners find the item and its price together.
    const Item item = _billing->items().at(row);
    _itemId = item.id;
    itemChosen(item);
    emit entryChanged();
}

void PurchaseFormBase::resetEntry()
{
    // Clears only what belongs to one line. The tax rate and the price mode of the invoice form
    // stay, so the next line starts with the same ones.
    _itemId.reset();
    _quantityText = QStringLiteral("1");
    _priceText.clear();
    emit entryChanged();
}

void PurchaseFormBase::setBusy(bool busy)
{
    if (busy == _busy)
        return;
    _busy = busy;
    emit busyChanged();
}

bool PurchaseFormBase::submit()
{
    // The order of the tests counts: while a write runs, the call ends before complete() and so
    // shows no toast.
    if (_busy || !_purchases || !complete())
        return false;
    // Must come before runWrite(): a QCoro task starts at once, and a write that ends without
    // suspending clears the flag before that call returns. Set afterwards, the flag would stay on.
    setBusy(true);
    runWrite(this);
    return true;
}

// Static, with a guarded pointer, because the form may be deleted while the write is suspended;
// the pointer is tested again before each use after the wait.
QCoro::Task<> PurchaseFormBase::runWrite(QPointer<PurchaseFormBase> self)
{
    // However the write ends, the form takes input again.
    const ScopeGuard idle([self] {
        if (self)
            self->setBusy(false);
    });
    // Stays false when the write throws, so finished(false) stands for a refused write and for an
    // exception alike.
    bool ok = false;
    try {
        auto writing = self->write();
        ok = co_await std::move(writing);
    } catch (...) {
        // The controller reports its failures itself; the form only stays open.
    }
    // The guard clears the busy flag only when the coroutine is left, after this signal. A handler
    // that calls submit() directly still finds the form busy and gets false.
    if (self)
        emit self->finished(ok);
}

// ---- Purchase order form ----

PurchaseOrderForm::PurchaseOrderForm(QObject *parent) : PurchaseFormBase(parent) {}

// Converts between a price with tax and one without: GST 18 and cess 2 give 1.2, so 120 with tax
// is 100 before it. Rates that add up to -100 or less give 1, which keeps the division in
// addLine() from meeting zero or a negative factor.
double PurchaseOrderForm::priceFactor(const Item &item)
{
    const double f = 1 + item.gstRate / 100 + item.cessRate / 100;
    return f > 0 ? f : 1;
}

void PurchaseOrderForm::startCreate()
{
    // The same form object serves one order after another, so everything left from the last one is
    // cleared. The empty _order is also what makes write() save a new order instead of updating
    // one.
    _editing = false;
    _order.reset();
    _supplierId.reset();
    _lines.clear();
    resetEntry();
    emit changed();
}

bool PurchaseOrderForm::startEdit(qint64 orderId)
{
    // Looked up before anything is changed: when the order is not found, the form keeps its
    // present content.
    const auto order = _purchases ? _purchases->orderById(orderId) : std::nullopt;
    if (!order)
        return false;
    _editing = true;
    _order = order;
    // A supplier that is no longer in the list leaves the choice empty, and complete() then
    // refuses the form until another is picked.
    _supplierId = _purchases->supplierById(order->supplierId) ? std::optional(order->supplierId) : std::nullopt;
    _lines = order->items;
    resetEntry();
    emit changed();
    return true;
}

QString PurchaseOrderForm::title() const
{
    return _order ? T::tr("Edit Purchase Order – @poNumber", {{QStringLiteral("poNumber"), _order->poNumber}})
                  : T::tr("Create Purchase Order");
}

// A base price of 100 with GST 18 and no cess fills in "118.00". Rounding to two decimals can
// shift the rate a little on the way back: 99.99 becomes "117.99", which addLine() turns into
// about 99.9915.
void PurchaseOrderForm::itemChosen(const Item &item) { _priceText = NumberText::fixed(item.basePrice * priceFactor(item), 2); }

bool PurchaseOrderForm::addLine()
{
    const Item *item = chosenItem();
    if (!item)
        return false;
    // The typed price includes tax, while the line keeps its rate and total before tax: 2 pieces
    // at 118 with GST 18 give a rate of 100 and a total of 200. A price of 0 is accepted, a
    // quantity of 0 is not.
    const double factor = priceFactor(*item);
    const auto quantity = readOr(_quantityText, 1);
    const auto inclusive = readOr(_priceText, item->basePrice * factor);
    if (!quantity || *quantity <= 0 || !inclusive || *inclusive < 0) {
        refuseAmount();
        return false;
    }
    PurchaseOrderItem line;
    line.itemId = item->id.value_or(0);
    line.itemName = item->itemName;
    line.quantity = *quantity;
    line.rate = *inclusive / factor;
    line.total = line.quantity * line.rate;
    _lines.append(line);
    resetEntry();
    emit changed();
    return true;
}

void PurchaseOrderForm::removeLine(int index)
{
    if (index < 0 || index >= int(_lines.size()))
        return;
    _lines.removeAt(index);
    emit changed();
}

QVariantList PurchaseOrderForm::linesForQml() const
{
    QVariantList out;
    for (const PurchaseOrderItem &l : _lines)
        out << QVariantMap{{QStringLiteral("name"), l.itemName.value_or(QString())},
                           {QStringLiteral("caption"), T::tr("Qty: @quantity x ₹@rate",
                                                             {{QStringLiteral("quantity"), NumberText::shortest(l.quantity)},
                                                              {QStringLiteral("rate"), NumberText::fixed(l.rate, 2)}})},
                           {QStringLiteral("amount"), plain(l.total)}};
    return out;
}

QString PurchaseOrderForm::totalText() const
{
    // Adds the unrounded line totals, which are before tax, and formats only the sum, so it can
    // differ slightly from the sum of the amounts shown.
    double sum = 0.0;
    for (const PurchaseOrderItem &l : _lines)
        sum += l.total;
    return T::tr("Total: ₹@fold", {{QStringLiteral("fold"), NumberText::fixed(sum, 2)}});
}

bool PurchaseOrderForm::complete() const
{
    // Asks for the row and not just the id, so a supplier removed while the form was open is
    // refused too. A row also proves that _supplierId is set, which write() relies on when it
    // dereferences it.
    if (supplierRow() >= 0 && !_lines.isEmpty())
        return true;
    AppToast::showSnackbar(QStringLiteral("Error"), T::tr("Select a supplier and add items"));
    return false;
}

QCoro::Task<bool> PurchaseOrderForm::write()
{
    // An edited order starts from the stored copy and so keeps its id, number, date and status;
    // only a new one is dated now and made a draft. The lines are handed over separately.
    PurchaseOrder order = _order.value_or(PurchaseOrder{});
    order.supplierId = *_supplierId;
    order.notes.reset();
    if (!_order) {
        order.orderDate = _purchases->now();
        order.status = PurchaseOrderStatus::DRAFT;
    }
    auto writing = _order ? _purchases->updatePurchaseOrder(order, _lines) : _purchases->savePurchaseOrder(order, _lines);
    // No member is read after this wait, as the form may be gone by the time the controller
    // answers.
    co_return co_await std::move(writing);
}

// ---- Purchase invoice form ----

PurchaseInvoiceForm::PurchaseInvoiceForm(QObject *parent) : PurchaseFormBase(parent)
{
    if (_purchases)
        _supplierSearch.setSource(_purchases->supplierModel());
    // The picker shows the base price as it is, without tax, whichever price mode the form is in.
    _itemSearch.setDescriber([](const Item &item) { return plain(item.basePrice); });
    if (_billing)
        _itemSearch.setSource(_billing->itemModel());
}

void PurchaseInvoiceForm::startCreate()
{
    _editing = false;
    _invoice.reset();
    // Only a proposal: the user can overwrite it through setNumber(). Without a controller the
    // number stays empty, and complete() would refuse it.
    _number = _purchases ? _purchases->generatePINumber() : QString();
    _supplierId.reset();
    _lines.clear();
    _inclusive = true;
    _taxText = QStringLiteral("18");
    resetEntry();
    emit changed();
}

bool PurchaseInvoiceForm::startEdit(qint64 invoiceId)
{
    const auto invoice = _purchases ? _purchases->invoiceById(invoiceId) : std::nullopt;
    if (!invoice)
        return false;
    _editing = true;
    _invoice = invoice;
    _number = invoice->piNumber;
    _supplierId = _purchases->supplierById(invoice->supplierId) ? std::optional(invoice->supplierId) : std::nullopt;
    _lines.clear();
    // The tax parts of a stored line are folded into one amount: CGST 27 and SGST 27 become 54.
    // The taxable value and the tax are taken as stored, not worked out again from the rate, so
    // lines left alone keep their amounts.
    for (const PurchaseOrderItem &l : invoice->items)
        _lines.append({l.itemId, PurchaseScreenTexts::itemLabel(l), l.quantity, l.rate, l.taxRate, l.taxableValue,
                       l.cgst + l.sgst + l.igst + l.cess});
    _inclusive = true;
    _taxText = QStringLiteral("18");
    resetEntry();
    emit changed();
    return true;
}

QString PurchaseInvoiceForm::title() const
{
    return _invoice ? T::tr("Edit Purchase Invoice – @piNumber", {{QStringLiteral("piNumber"), _invoice->piNumber}})
                    : T::tr("Record Purchase Invoice");
}

QString PurchaseInvoiceForm::confirmText() const { return _invoice ? T::tr("Update") : T::tr("Save"); }

void PurchaseInvoiceForm::setNumber(const QString &number)
{
    if (number == _number)
        return;
    _number = number;
    emit changed();
}

void PurchaseInvoiceForm::setInclusive(bool inclusive)
{
    // A form that always includes GST ignores a request for the other mode. The price is cleared
    // because the same number would mean something else now; left empty, addLine() takes the
    // item's base price in the new mode.
    _inclusive = inclusive || _alwaysInclusive;
    _priceText.clear();
    emit entryChanged();
}

void PurchaseInvoiceForm::setAlwaysInclusive(bool always)
{
    if (always == _alwaysInclusive)
        return;
    _alwaysInclusive = always;
    if (always)
        _inclusive = true;
    emit entryChanged();
}

void PurchaseInvoiceForm::setTaxText(const QString &text)
{
    // The price field is not recalculated. In the inclusive mode the price with tax therefore
    // stands and the rate before tax moves: 118 gives 100 at 18%, but about 112.38 at 5%.
    if (text == _taxText)
        return;
    _taxText = text;
    emit entryChanged();
}

QString PurchaseInvoiceForm::priceLabel() const
{
    // Tested first, because _inclusive is true as well in this case and would give the other
    // label.
    if (_alwaysInclusive)
        return T::tr("Purchase Price (Incl. GST)");
    return _inclusive ? T::tr("Price (Incl. GST)") : T::tr("Price (Excl. GST)");
}

QString PurchaseInvoiceForm::priceHint() const
{
    if (_alwaysInclusive)
        return T::tr("Price including tax");
    return _inclusive ? T::tr("With tax") : T::tr("Without tax");
}

QString PurchaseInvoiceForm::priceNote() const { return _inclusive ? T::tr("Incl. GST") : T::tr("Excl. GST"); }

std::optional<double> PurchaseInvoiceForm::taxPercent() const
{
    // 0 and 100 are both allowed. As the result is never negative, the divisor 1 + p / 100 in
    // addLine() is at least 1.
    const auto p = readOr(_taxText, 18);
    if (!p || *p < 0 || *p > 100)
        return std::nullopt;
    return p;
}

bool PurchaseInvoiceForm::chooseFoundSupplier(int row)
{
    // The row counts the search results, so it is translated into a row of the full supplier list
    // before it is chosen.
    const int src = _supplierSearch.sourceRow(row);
    if (src < 0)
        return false;
    chooseSupplier(src);
    return true;
}

bool PurchaseInvoiceForm::chooseFoundItem(int row)
{
    // The search gives the item itself, not its place, so the id is looked up in the billing list
    // to get the row chooseItem() expects. False means that the item has left that list.
    const auto item = _itemSearch.itemAt(row);
    if (!item || !_billing)
        return false;
    const auto &items = _billing->items();
    for (int i = 0; i < int(items.size()); ++i) {
        if (items.at(i).id == item->id) {
            chooseItem(i);
            return true;
        }
    }
    return false;
}

void PurchaseInvoiceForm::itemChosen(const Item &item)
{
    // A tax text that cannot be used counts as 18 here, just to propose a price; addLine() still
    // refuses it.
    const double p = taxPercent().value_or(18);
    _priceText = NumberText::fixed(item.basePrice * (_inclusive ? 1 + p / 100 : 1), 2);
}

bool PurchaseInvoiceForm::addLine()
{
    const Item *item = chosenItem();
    if (!item)
        return false;
    // The tax is settled before the price, because both the default price and the division below
    // depend on it.
    const auto quantity = readOr(_quantityText, 1);
    const auto percent = taxPercent();
    if (!quantity || *quantity <= 0 || !percent) {
        refuseAmount();
        return false;
    }
    const double d = 1 + *percent / 100;
    const auto price = readOr(_priceText, _inclusive ? item->basePrice * d : item->basePrice);
    if (!price || *price < 0) {
        refuseAmount();
        return false;
    }
    // Filled by position, so the order of the fields in Line matters. With 3 pieces at 118
    // including 18% tax the rate is 100, the taxable value 300 and the tax 54; 100 in the
    // exclusive mode gives the same line.
    Line line{item->id.value_or(0), item->itemName, *quantity, _inclusive ? *price / d : *price, *percent, 0, 0};
    line.taxable = line.quantity * line.rate;
    line.tax = line.taxable * line.taxRate / 100;
    _lines.append(line);
    resetEntry();
    emit changed();
    return true;
}

void PurchaseInvoiceForm::removeLine(int index)
{
    if (index < 0 || index >= int(_lines.size()))
        return;
    _lines.removeAt(index);
    emit changed();
}

QVariantList PurchaseInvoiceForm::linesForQml() const
{
    // The caption gives the rate before tax, while the amount of the line includes it.
    QVariantList out;
    for (const Line &l : _lines)
        // "@m" shares the beginning of "@m2" and "@m3": the longer names go first.
        out << QVariantMap{{QStringLiteral("name"), l.itemName},
                           {QStringLiteral("caption"), T::tr("@m x ₹@m2 + @m3% tax",
                                                             {{QStringLiteral("m2"), NumberText::fixed(l.rate, 2)},
                                                              {QStringLiteral("m3"), NumberText::shortest(l.taxRate)},
                                                              {QStringLiteral("m"), NumberText::shortest(l.quantity)}})},
                           {QStringLiteral("amount"), plain(l.taxable + l.tax)}};
    return out;
}

QString PurchaseInvoiceForm::taxSummary() const
{
    double tax = 0.0;
    for (const Line &l : _lines)
        tax += l.tax;
    return T::tr("Tax: ₹@tax", {{QStringLiteral("tax"), NumberText::fixed(tax, 2)}});
}

QString PurchaseInvoiceForm::totalSummary() const
{
    double taxable = 0.0, tax = 0.0;
    for (const Line &l : _lines) {
        taxable += l.taxable;
        tax += l.tax;
    }
    return T::tr("Total: ₹@value", {{QStringLiteral("value"), NumberText::fixed(taxable + tax, 2)}});
}

QList<PurchaseOrderItem> PurchaseInvoiceForm::builtLines() const
{
    // Here the total includes the tax, unlike the lines of an order. A line with 300 taxable and
    // 54 tax gets 27 as CGST, 27 as SGST and a total of 354.
    QList<PurchaseOrderItem> out;
    for (const Line &l : _lines) {
        PurchaseOrderItem item;
        item.itemId = l.itemId;
        item.itemName = l.itemName;
        item.quantity = l.quantity;
        item.rate = l.rate;
        item.taxRate = l.taxRate;
        item.taxableValue = l.taxable;
        item.cgst = item.sgst = l.tax / 2;
        item.total = l.taxable + l.tax;
        out.append(item);
    }
    return out;
}

bool PurchaseInvoiceForm::complete() const
{
    // The number is trimmed here as it is in write(), so one made of blanks alone counts as
    // missing.
    if (supplierRow() >= 0 && !_lines.isEmpty() && !_number.trimmed().isEmpty())
        return true;
    AppToast::showSnackbar(QStringLiteral("Error"), T::tr("Fill all required fields"));
    return false;
}

QCoro::Task<bool> PurchaseInvoiceForm::write()
{
    PurchaseInvoice invoice = _invoice.value_or(PurchaseInvoice{});
    invoice.piNumber = _number.trimmed();
    invoice.supplierId = *_supplierId;
    if (!_invoice)
        invoice.invoiceDate = _purchases->now();
    // A copy of its own, held by this coroutine until the write ends, so changes to the form's
    // lines in the meantime do not reach it.
    const QList<PurchaseOrderItem> lines = builtLines();
    auto writing = _invoice ? _purchases->updatePurchaseInvoice(invoice, lines) : _purchases->savePurchaseInvoice(invoice, lines);
    co_return co_await std::move(writing);
}
