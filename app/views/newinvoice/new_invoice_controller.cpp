/*
 * Backs the New Invoice screen from the first choice of a customer to saving. The draft itself
 * lives in the billing controller, and the texts are worked out from it whenever they are read.
 * Billing signals lead to onDraftChanged(), which refills the line model and emits changed().
 * Three things are held here, each with its own signal: the line being entered (entryChanged), the
 * line being edited (editChanged) and the confirmation with its snapshot of the invoice
 * (confirmChanged). User actions are checked here and then passed to billing, which may still
 * refuse them.
 */
#include "new_invoice_controller.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "utils/app_toast.h"
#include "utils/currency_format.h"
#include "utils/decimal_input.h"
#include "utils/number_text.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QMetaEnum>

#include <cmath>

namespace {

QString itemCount(int n)
{
    return n == 1 ? AppTranslations::tr("1 item") : AppTranslations::tr("@count items", {{QStringLiteral("count"), QString::number(n)}});
}

QString whole(double v) { return NumberText::fixed(v, 0); }

QVariantMap row(const QString &label, const QString &value, bool highlight = false, bool small = false)
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("highlight"), highlight},
            {QStringLiteral("small"), small}};
}

// The order is the one the payment picker shows. _modeIndex counts in this list and not in the
// enum's values, so names and index have to come from here alike.
const QList<PaymentMode> kModes{PaymentMode::UPI, PaymentMode::BANK_TRANSFER, PaymentMode::CASH,
                                PaymentMode::CREDIT_CARD, PaymentMode::CHEQUE};

} // namespace

NewInvoiceController::NewInvoiceController(QObject *parent) : QObject(parent)
{
    attach(Registry::find<BillingController>());
}

NewInvoiceController::NewInvoiceController(BillingController *billing, QObject *parent) : QObject(parent)
{
    attach(billing);
}

void NewInvoiceController::attach(BillingController *billing)
{
    _billing = billing;
    // Set before the null check below, since describeItem() also works without billing. Capturing
    // this holds because the search model is a member and does not outlive the controller.
    _itemSearch.setDescriber([this](const Item &item) { return describeItem(item); });
    // Every text here is built in C++ when read: a language switch has the screen read them again.
    LanguageService::onLanguageChanged(this, [this] {
        onDraftChanged();
        emit entryChanged();
        emit editChanged();
        emit confirmChanged();
    });
    // The language hook above is already in place, so a controller without billing still has its
    // texts read again after a switch.
    if (!billing)
        return;
    _customerSearch.setSource(billing->customerModel());
    _itemSearch.setSource(billing->itemModel());
    // Each of these can alter a total, a text or the kind of tax, so they all share one full
    // refresh.
    for (auto signal : {&BillingController::draftChanged, &BillingController::selectedCustomerChanged,
                        &BillingController::invoiceItemsChanged, &BillingController::currentInvoiceNumberChanged,
                        &BillingController::invoiceDateChanged, &BillingController::companyProfileChanged})
        connect(billing, signal, this, &NewInvoiceController::onDraftChanged);
    // A profile change also reaches onDraftChanged() through the loop above. That covers the
    // draft; this covers the picker's detail lines and the entry texts, which depend on whether
    // GST is charged.
    connect(billing, &BillingController::companyProfileChanged, this, [this] {
        _itemSearch.refresh();
        emit entryChanged();
    });
    connect(billing, &BillingController::itemsChanged, this, &NewInvoiceController::entryChanged);
    connect(billing, &BillingController::isReadyChanged, this, &NewInvoiceController::changed);
    connect(billing, &BillingController::isSavingChanged, this, &NewInvoiceController::changed);
    // The connections tell only of later changes, so a draft that already exists is loaded here.
    onDraftChanged();
}

void NewInvoiceController::onDraftChanged()
{
    // The model is filled before changed() goes out, so a handler that looks at the lines finds
    // the new ones. The state comparison is made anew each time, because choosing another customer
    // can turn CGST and SGST into IGST.
    _lines.setLines(_billing ? _billing->invoiceItems() : QList<InvoiceItem>{}, intraState());
    emit changed();
}

QString NewInvoiceController::money(double amount) { return CurrencyFormat::plain(amount); }

Invoice NewInvoiceController::preview() const { return _billing ? _billing->currentInvoicePreview() : Invoice{}; }

const Customer *NewInvoiceController::customer() const
{
    // The pointer is borrowed from billing's selection. Callers use it at once and must not keep
    // it across a change of customer.
    return _billing && _billing->selectedCustomer() ? _billing->selectedCustomer().get() : nullptr;
}

const Item *NewInvoiceController::catalogueItem(std::optional<qint64> id) const
{
    if (!_billing || !id)
        return nullptr;
    // The result points into billing's own list, so it is good only until that list changes. A
    // line without an item id, or whose item is no longer in the catalogue, gives null, and
    // callers have to allow for that.
    for (const Item &item : _billing->items()) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// ---- The draft ----

bool NewInvoiceController::customerChosen() const { return customer() != nullptr; }
bool NewInvoiceController::hasLines() const { return _billing && !_billing->invoiceItems().isEmpty(); }
// Billing is dereferenced right after ready(), so ready() has to be false when there is none.
// canConfirm() makes that check itself and does not ask for ready().
bool NewInvoiceController::canGenerate() const { return ready() && _billing->isReady() && !_billing->isSaving(); }
bool NewInvoiceController::canConfirm() const { return _billing && _billing->isReady() && !_billing->isSaving(); }
bool NewInvoiceController::chargesGst() const { return !_billing || _billing->chargesGst(); }

QString NewInvoiceController::draftNumberText() const
{
    return AppTranslations::tr(
        "Draft @invoiceNumber",
        {{QStringLiteral("invoiceNumber"), _billing ? _billing->currentInvoiceNumber() : QString()}});
}

QString NewInvoiceController::customerMetricText() const
{
    return customerChosen() ? AppTranslations::tr("Customer selected") : AppTranslations::tr("No customer");
}

QString NewInvoiceController::itemCountText() const
{
    return itemCount(_billing ? int(_billing->invoiceItems().size()) : 0);
}

QString NewInvoiceController::grandTotalText() const { return money(preview().grandTotal); }
bool NewInvoiceController::totalActive() const { return preview().grandTotal > 0; }

QString NewInvoiceController::statusLine() const
{
    // The missing customer is named before the missing lines, and both at once get a text of their
    // own. The item count appears only when neither is missing.
    if (!customerChosen())
        return hasLines() ? AppTranslations::tr("Select a customer to continue")
                          : AppTranslations::tr("Select a customer and add items");
    if (!hasLines())
        return AppTranslations::tr("Add at least one item");
    return itemCountText() + QStringLiteral(" • ") + (chargesGst() ? QStringLiteral("incl. GST") : QStringLiteral("no GST"));
}

// ---- Customer section ----

QString NewInvoiceController::customerFieldText() const
{
    const Customer *c = customer();
    return c ? c->name + QStringLiteral(" (") + c->stateCode + QLatin1Char(')')
             : AppTranslations::tr("Select customer");
}

QString NewInvoiceController::taxMode() const
{
    // The result is a code that the texts below compare with, so it stays untranslated. "none"
    // wins over any state codes. Unlike intraState(), a missing profile together with a missing
    // customer gives "inter" here.
    if (!chargesGst())
        return QStringLiteral("none");
    const Customer *c = customer();
    const auto profile = _billing ? _billing->companyProfile() : nullptr;
    return profile && c && profile->stateCode == c->stateCode ? QStringLiteral("intra") : QStringLiteral("inter");
}

QString NewInvoiceController::taxModeTitle() const
{
    const QString mode = taxMode();
    if (mode == QLatin1String("none"))
        return AppTranslations::tr("Bill of Supply");
    return mode == QLatin1String("intra") ? AppTranslations::tr("Intrastate transaction")
                                          : AppTranslations::tr("Interstate transaction");
}

QString NewInvoiceController::taxModeMessage() const
{
    const QString mode = taxMode();
    if (mode == QLatin1String("none"))
        return AppTranslations::tr("Your business has no GSTIN, so no GST is added to this bill.");
    return mode == QLatin1String("intra")
               ? AppTranslations::tr("CGST and SGST will be applied for this invoice.")
               : AppTranslations::tr("IGST will be applied for this invoice.");
}

QString NewInvoiceController::customerLine() const
{
    const Customer *c = customer();
    if (!c)
        return {};
    const QString sep = QStringLiteral("  •  ");
    const QString mode = taxMode();
    const QString tax = mode == QLatin1String("none")    ? AppTranslations::tr("No GST")
                        : mode == QLatin1String("intra") ? AppTranslations::tr("CGST + SGST")
                                                         : QStringLiteral("IGST");
    return c->name + sep + gstinText() + sep + c->stateCode + sep + tax;
}

QString NewInvoiceController::gstinText() const
{
    const Customer *c = customer();
    if (!c)
        return {};
    return c->gstin && !c->gstin->isEmpty() ? *c->gstin : AppTranslations::tr("Unregistered");
}

QString NewInvoiceController::placeOfSupplyText() const
{
    const Customer *c = customer();
    return c ? c->stateCode : QString();
}

QString NewInvoiceController::phoneText() const
{
    const Customer *c = customer();
    return c ? c->phone.value_or(QString()) : QString();
}

QString NewInvoiceController::emailText() const
{
    const Customer *c = customer();
    return c ? c->email.value_or(QString()) : QString();
}

QString NewInvoiceController::prefixNotice() const
{
    // The first two characters of the GSTIN are held against the customer's state code: a GSTIN
    // starting with 27 and a state code of 29 give the notice, 27 and 27 do not. A GSTIN shorter
    // than two characters has no prefix to compare and gives none.
    const Customer *c = customer();
    if (!c || !c->gstin || c->gstin->size() < 2 || c->gstin->left(2) == c->stateCode)
        return {};
    return AppTranslations::tr(
        "GSTIN state prefix (@gstin) does not match billing state (@billingStateCode). Please verify place "
        "of supply.",
        {{QStringLiteral("gstin"), c->gstin->left(2)}, {QStringLiteral("billingStateCode"), c->stateCode}});
}

// Drops the query of the previous search, which the model would otherwise still apply.
void NewInvoiceController::startCustomerSearch() { _customerSearch.setQuery(QString()); }

bool NewInvoiceController::chooseCustomerAt(int row)
{
    // The row counts in the search results, not in the store, so the model has to map it. A row
    // that no longer exists returns false and leaves the selected customer as it was.
    const std::optional<Customer> c = _customerSearch.customerAt(row);
    if (!c || !_billing)
        return false;
    _billing->selectCustomer(*c);
    return true;
}

void NewInvoiceController::chooseCustomer(const QVariant &value)
{
    // The value comes from QML untyped; anything that is not a customer is ignored.
    if (_billing && value.canConvert<Customer>())
        _billing->selectCustomer(value.value<Customer>());
}

// ---- Draft lines ----

bool NewInvoiceController::intraState() const
{
    // A missing profile or customer is a missing state code; two missing codes are equal.
    const auto profile = _billing ? _billing->companyProfile() : nullptr;
    const Customer *c = customer();
    if (!profile || !c)
        return !profile && !c;
    return profile->stateCode == c->stateCode;
}

bool NewInvoiceController::anyCess() const
{
    if (!_billing)
        return false;
    for (const InvoiceItem &l : _billing->invoiceItems()) {
        if (l.cess > 0)
            return true;
    }
    return false;
}

void NewInvoiceController::removeLine(int index)
{
    // The index comes from the view, so one outside the present lines is ignored and does not
    // reach billing.
    if (_billing && index >= 0 && index < _billing->invoiceItems().size())
        _billing->removeInvoiceItemAt(index);
}

void NewInvoiceController::clearItems()
{
    if (_billing)
        _billing->clearInvoiceItems();
}

// ---- Summary ----

NewInvoiceController::ShownTotals NewInvoiceController::shownTotals(const Invoice &invoice)
{
    // Rounds to two decimals, with halves going away from zero: 10.126 becomes 1012.6, then 1013,
    // then 10.13.
    const auto paise = [](double amount) { return std::round(amount * 100) / 100; };
    ShownTotals t;
    // Every line is rounded before it is added, so the totals equal the sum of the line figures at
    // two decimals. Two lines of 10.004 give 20.00, where rounding their sum would give 20.01.
    for (const InvoiceItem &line : invoice.items) {
        t.taxable += paise(line.taxableValue);
        t.cgst += paise(line.cgst);
        t.sgst += paise(line.sgst);
        t.igst += paise(line.igst);
        t.cess += paise(line.cess);
    }
    // The round-off takes up what the rounded figures leave, so the rows add up to the grand total shown.
    t.roundOff = paise(invoice.grandTotal - (t.taxable + t.cgst + t.sgst + t.igst + t.cess));
    // With a grand total of 118, a taxable sum of 100.03 and 9.00 each of CGST and SGST, the rows
    // come to 118.03 and the round-off is -0.03.
    return t;
}

QVariantList NewInvoiceController::summaryRows() const
{
    // The preview is taken once for all rows, so the heading, the taxes and the round-off belong
    // to the same state of the draft.
    const Invoice p = preview();
    const ShownTotals t = shownTotals(p);
    QVariantList rows;
    rows << row(p.registrationType == RegistrationType::EXEMPT_UNREGISTERED ? AppTranslations::tr("Subtotal") : AppTranslations::tr("Subtotal (Taxable)"),
                money(t.taxable));
    // A tax that comes to zero gets no row, so a draft with IGST only shows neither CGST nor SGST.
    // The subtotal and the round-off are shown even at zero.
    if (t.cgst > 0)
        rows << row(AppTranslations::tr("Total CGST"), money(t.cgst));
    if (t.sgst > 0)
        rows << row(AppTranslations::tr("Total SGST"), money(t.sgst));
    if (t.igst > 0)
        rows << row(AppTranslations::tr("Total IGST"), money(t.igst));
    if (t.cess > 0)
        rows << row(AppTranslations::tr("Total CESS"), money(t.cess), true);
    rows << row(AppTranslations::tr("Round Off"), money(t.roundOff), false, true);
    return rows;
}

QString NewInvoiceController::summaryCountText() const
{
    const int n = _billing ? int(_billing->invoiceItems().size()) : 0;
    // One key per form: an English "s" glued to the word would also land on the translated word.
    const TrParams params{{QStringLiteral("invoiceItems"), QString::number(n)},
                          {QStringLiteral("invoiceNumber"), preview().invoiceNumber}};
    return n == 1 ? AppTranslations::tr("@invoiceItems item on @invoiceNumber", params)
                  : AppTranslations::tr("@invoiceItems items on @invoiceNumber", params);
}

QDate NewInvoiceController::invoiceDate() const { return _billing ? _billing->invoiceDate().date() : QDate(); }

QString NewInvoiceController::invoiceDateText() const
{
    // Without billing the date is invalid, and QDate writes an invalid date as an empty text.
    return invoiceDate().toString(QStringLiteral("dd MMM yyyy"));
}

QDate NewInvoiceController::firstSelectableDate() const
{
    // Billing's clock is preferred to the system's, here and in lastSelectableDate(), so both ends
    // of the range start from the same today.
    const QDate today = _billing ? _billing->now().date() : QDate::currentDate();
    // Counts back in calendar years, not in days: on any day of 2030 the first date is 1 January
    // 2027.
    return QDate(today.year() - 3, 1, 1);
}

QDate NewInvoiceController::lastSelectableDate() const
{
    const QDate today = _billing ? _billing->now().date() : QDate::currentDate();
    return today.addDays(30);
}

QString NewInvoiceController::customerCheckText() const
{
    const Customer *c = customer();
    return c ? c->name : AppTranslations::tr("Select a customer");
}

QString NewInvoiceController::linesCheckText() const
{
    return hasLines() ? AppTranslations::tr("Line items added")
                      : AppTranslations::tr("Add at least one item");
}

void NewInvoiceController::setInvoiceDate(const QDate &date)
{
    // An invalid date leaves the draft's date alone. A valid one is stored at midnight, as only
    // the day is chosen.
    if (_billing && date.isValid())
        _billing->setInvoiceDate(QDateTime(date, QTime(0, 0)));
}

void NewInvoiceController::openPreview()
{
    if (!ready())
        return;
    // The screen receives a copy of the invoice as it stands now, so later changes to the draft do
    // not show in an open preview.
    Navigator::instance()->pushScreen(Navigator::screenUrl(QStringLiteral("InvoicePreviewView.qml")),
                                      {{QStringLiteral("invoice"), QVariant::fromValue(preview())}},
                                      QStringLiteral("InvoicePreviewView"));
}

// ---- The line being entered ----

double NewInvoiceController::quantity() const { return DecimalInput::read(_quantityText).value_or(0); }
// For this and quantity(), text that cannot be read counts as 0. readyToAdd() asks for more than
// 0, so half-typed input blocks adding without raising an error.
double NewInvoiceController::price() const { return DecimalInput::read(_priceText).value_or(0); }

QString NewInvoiceController::describeItem(const Item &item) const
{
    // The stored selling price is multiplied to get the one shown: 100 with a multiplier of 1.18
    // reads as 118. selectedItemLabel() and pickItemAt() do the same, so the list, the label and
    // the price field agree.
    const QString price = money(item.sellingPrice * (_billing ? _billing->priceMultiplier(item) : 1));
    const TrParams common{{QStringLiteral("money"), price},
                          {QStringLiteral("gstRate"), whole(item.gstRate)},
                          {QStringLiteral("currentStock"), whole(item.currentStock)},
                          {QStringLiteral("unitOfMeasure"), item.unitOfMeasure}};
    return chargesGst() ? AppTranslations::tr(
                              "@money incl. GST | @gstRate% GST | Stock @currentStock @unitOfMeasure", common)
                        : AppTranslations::tr("@money | Stock @currentStock @unitOfMeasure", common);
}

QString NewInvoiceController::selectedItemLabel() const
{
    if (!_selected)
        return AppTranslations::tr("Select item");
    const double multiplier = _billing ? _billing->priceMultiplier(*_selected) : 1;
    return _selected->itemName + QStringLiteral(" (") + money(_selected->sellingPrice * multiplier) +
           (chargesGst() ? AppTranslations::tr(" incl. GST") : QString()) + QLatin1Char(')');
}

void NewInvoiceController::setQuantityText(const QString &text)
{
    if (text == _quantityText)
        return;
    _quantityText = text;
    emit entryChanged();
}

void NewInvoiceController::setPriceText(const QString &text)
{
    if (text == _priceText)
        return;
    _priceText = text;
    emit entryChanged();
}

double NewInvoiceController::taxablePerUnit() const
{
    // Undoes the multiplication made in pickItemAt(): a typed price of 118 with a multiplier of
    // 1.18 leaves 100 per unit. With no item chosen there is no multiplier to take out, and the
    // price is returned as typed.
    if (!_selected || !_billing)
        return price();
    return price() / _billing->priceMultiplier(*_selected);
}

QString NewInvoiceController::lineTaxableText() const
{
    // Written to two decimals first, then shown from that text, so the figure is rounded once.
    return money(NumberText::fixed(quantity() * taxablePerUnit(), 2).toDouble());
}

QString NewInvoiceController::lineTotalText() const
{
    // Starts from the typed price and not from the taxable one, so the division in
    // taxablePerUnit() has no effect on it: 2 at 118 is 236.
    return money(NumberText::fixed(quantity() * price(), 2).toDouble());
}

QString NewInvoiceController::selectedGstText() const
{
    return _selected ? AppTranslations::tr("@gstRate% GST",
                                           {{QStringLiteral("gstRate"), whole(_selected->gstRate)}})
                     : QString();
}

// With no item chosen there is no stock to exceed, so this is true. Asking for exactly what is in
// stock is allowed.
bool NewInvoiceController::withinStock() const { return !_selected || quantity() <= _selected->currentStock; }

bool NewInvoiceController::readyToAdd() const
{
    return _selected && quantity() > 0 && price() > 0 && withinStock();
}

QString NewInvoiceController::stockNotice() const
{
    if (withinStock())
        return {};
    // _selected needs no check here, since withinStock() is false only when an item is chosen.
    return AppTranslations::tr("Only @currentStock @unitOfMeasure available for this item.",
                               {{QStringLiteral("currentStock"), whole(_selected->currentStock)},
                                {QStringLiteral("unitOfMeasure"), _selected->unitOfMeasure}});
}

void NewInvoiceController::startItemSearch() { _itemSearch.setQuery(QString()); }

bool NewInvoiceController::pickItemAt(int row)
{
    const std::optional<Item> item = _itemSearch.itemAt(row);
    if (!item)
        return false;
    // A copy is kept, so the entry goes on working with the item as it was when picked, even if
    // the catalogue changes afterwards.
    _selected = *item;
    // Overwrites whatever price was typed before. 99.99 with a multiplier of 1.18 is 117.9882 and
    // is filled in as 117.99.
    _priceText = NumberText::fixed(item->sellingPrice * (_billing ? _billing->priceMultiplier(*item) : 1), 2);
    emit entryChanged();
    return true;
}

bool NewInvoiceController::addSelectedItem()
{
    if (!_selected || !_billing)
        return false;
    // Billing is given the taxable price per unit, not the typed one. If it refuses, the entry is
    // left untouched so that the user can correct it; only a line that was added clears the
    // fields.
    if (!_billing->addMasterItemToInvoice(*_selected, quantity(), taxablePerUnit()))
        return false;
    _selected.reset();
    _quantityText = QStringLiteral("1");
    _priceText.clear();
    emit entryChanged();
    return true;
}

// ---- The line editor ----

double NewInvoiceController::editQuantity() const { return DecimalInput::read(_editQuantityText).value_or(0); }
double NewInvoiceController::editPrice() const { return DecimalInput::read(_editPriceText).value_or(0); }

bool NewInvoiceController::beginEdit(int index)
{
    if (!_billing || index < 0 || index >= _billing->invoiceItems().size())
        return false;
    const InvoiceItem &line = _billing->invoiceItems().at(index);
    const Item *item = catalogueItem(line.itemId);
    // The line holds its rate before tax, while the editor shows it with tax. A rate of 100 with
    // 18% tax and 12% cess has the factor 1.30 and shows as 130.00. The cess rate is taken from
    // the catalogue item, so a line whose item is not found counts without it. When no GST is
    // charged the factor is 1.
    const double m = chargesGst() ? 1 + line.taxRate / 100 + (item ? item->cessRate : 0) / 100 : 1;
    _editIndex = index;
    // A copy, because the reference points into billing's list. Its presence is also what marks an
    // edit as open for canUpdate().
    _editLine = line;
    // Whole quantities are written without decimals, others with two: 3 gives "3" and 2.5 gives
    // "2.50".
    _editQuantityText = line.quantity == std::floor(line.quantity) ? NumberText::fixed(line.quantity, 0)
                                                                    : NumberText::fixed(line.quantity, 2);
    _editPriceText = NumberText::fixed(line.rate * m, 2);
    emit editChanged();
    return true;
}

void NewInvoiceController::setEditQuantityText(const QString &text)
{
    if (text == _editQuantityText)
        return;
    _editQuantityText = text;
    emit editChanged();
}

void NewInvoiceController::setEditPriceText(const QString &text)
{
    if (text == _editPriceText)
        return;
    _editPriceText = text;
    emit editChanged();
}

QString NewInvoiceController::editTotalText() const { return money(editQuantity() * editPrice()); }

QString NewInvoiceController::editQuantityError() const
{
    // The stock is looked up in the catalogue at each call, not remembered from beginEdit(). With
    // no edit open, or no catalogue item for the line, there is no limit to check and so no error.
    const Item *item = _editLine ? catalogueItem(_editLine->itemId) : nullptr;
    if (!item || editQuantity() <= item->currentStock)
        return {};
    return AppTranslations::tr("Only @currentStock @unitOfMeasure available",
                               {{QStringLiteral("currentStock"), whole(item->currentStock)},
                                {QStringLiteral("unitOfMeasure"), item->unitOfMeasure}});
}

bool NewInvoiceController::canUpdate() const
{
    return _editLine && editQuantity() > 0 && editPrice() > 0 && editQuantityError().isEmpty();
}

bool NewInvoiceController::commitEdit()
{
    if (!canUpdate() || !_billing)
        return false;
    // The price goes over as typed, tax included, whereas addSelectedItem() passes the taxable
    // one. If billing refuses, the editor keeps its texts and stays open.
    if (!_billing->updateInvoiceItem(_editIndex, editQuantity(), editPrice()))
        return false;
    endEdit();
    return true;
}

void NewInvoiceController::endEdit()
{
    // An index of -1 and an empty line together mean that no edit is open.
    _editIndex = -1;
    _editLine.reset();
    _editQuantityText.clear();
    _editPriceText.clear();
    emit editChanged();
}

// ---- The confirmation ----

void NewInvoiceController::beginConfirm()
{
    // The rows, lines and totals of the confirmation all read this one snapshot, so they agree
    // with each other. It has to be taken before they are read, and the amount and error of an
    // earlier confirmation are cleared with it.
    _confirm = preview();
    _amountText.clear();
    _amountError.clear();
    // Cash is looked up and not written as a number, so reordering kModes keeps it preselected; at
    // present it is index 2.
    _modeIndex = int(kModes.indexOf(PaymentMode::CASH));
    emit confirmChanged();
}

QVariantList NewInvoiceController::confirmRows() const
{
    const QString name = _confirm.customer ? _confirm.customer->name : AppTranslations::tr("N/A");
    return {row(AppTranslations::tr("Customer"), name),
            row(AppTranslations::tr("Invoice #"), _confirm.invoiceNumber),
            row(AppTranslations::tr("Invoice Date"),
                _confirm.invoiceDate.date().toString(QStringLiteral("dd MMM yyyy"))),
            row(AppTranslations::tr("Place of Supply"), _confirm.placeOfSupply)};
}

QVariantList NewInvoiceController::confirmLines() const
{
    QVariantList out;
    for (const InvoiceItem &l : _confirm.items) {
        const QString qty = NumberText::shortest(l.quantity);
        out << QVariantMap{{QStringLiteral("itemName"), l.itemName},
                           {QStringLiteral("quantityText"), qty},
                           {QStringLiteral("rateText"), money(l.rate)},
                           {QStringLiteral("totalText"), money(l.total)},
                           {QStringLiteral("quantityLine"), qty + QStringLiteral(" x ₹") + NumberText::fixed(l.rate, 2)}};
    }
    return out;
}

QVariantList NewInvoiceController::confirmTotals() const
{
    // The same rounding as in summaryRows(), so the confirmation and the screen show the same
    // figures for the same invoice.
    const ShownTotals t = shownTotals(_confirm);
    QVariantList rows{row(AppTranslations::tr("Subtotal"), money(t.taxable))};
    if (t.cgst > 0)
        rows << row(QStringLiteral("CGST"), money(t.cgst));
    if (t.sgst > 0)
        rows << row(QStringLiteral("SGST"), money(t.sgst));
    if (t.igst > 0)
        rows << row(QStringLiteral("IGST"), money(t.igst));
    if (t.cess > 0)
        rows << row(QStringLiteral("CESS"), money(t.cess));
    rows << row(AppTranslations::tr("Round Off"), money(t.roundOff), false, true);
    return rows;
}

void NewInvoiceController::setAmountText(const QString &text)
{
    if (text == _amountText)
        return;
    _amountText = text;
    // The error spoke of the previous text, so it goes as soon as the text changes and comes back
    // only from confirmSave().
    _amountError.clear();
    emit confirmChanged();
}

void NewInvoiceController::setPaymentModeIndex(int index)
{
    // Also turns away the -1 that a combo box reports when nothing is selected. confirmSave() uses
    // the index unchecked, so it must stay within kModes.
    if (index == _modeIndex || index < 0 || index >= kModes.size())
        return;
    _modeIndex = index;
    emit confirmChanged();
}

QStringList NewInvoiceController::paymentModes() const
{
    QStringList names;
    // The names are the enum's own keys, such as "BANK_TRANSFER", untranslated and in the order of
    // kModes, so a position in this list is a valid payment mode index.
    const QMetaEnum e = QMetaEnum::fromType<PaymentMode>();
    for (PaymentMode m : kModes)
        names << QString::fromLatin1(e.valueToKey(int(m)));
    return names;
}

std::optional<double> NewInvoiceController::readAmount(const QString &text)
{
    // Blank is a valid answer, meaning that nothing was paid, and gives 0. No value at all is the
    // sign of an error: "-5" gives none.
    if (text.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> value = DecimalInput::read(text);
    // The comparison with 0 alone would let NaN and positive infinity through.
    if (!value || !std::isfinite(*value) || *value < 0)
        return std::nullopt;
    return *value;
}

bool NewInvoiceController::confirmSave()
{
    // Asked again at the moment of saving, since a save may have begun after the dialog was drawn.
    // It also guarantees that billing exists for the call below.
    if (!canConfirm())
        return false;
    const std::optional<double> amount = readAmount(_amountText);
    if (!amount) {
        // Read as 0 it would record an unpaid invoice the user believes paid.
        _amountError = AppTranslations::tr("Please enter a valid amount");
        emit confirmChanged();
        AppToast::showSnackbar(QStringLiteral("Error"), _amountError);
        return false;
    }
    // Not awaited: the controller reports the outcome and asks for the preview.
    auto saving = _billing->saveInvoice(kModes.at(_modeIndex), *amount);
    Q_UNUSED(saving);
    // True means only that saving was started, not that the invoice has been stored.
    return true;
}
