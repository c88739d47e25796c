/*
 * Drives the form for one sales document on top of the draft that BillingController also uses for
 * the New Invoice screen. Customer and lines live in that draft; the item being entered, the
 * reason, the original invoice and the due date live here. open() sets the existing draft aside
 * and loads the form's, and the destructor puts it back, so a document to edit must be set before
 * open(). Changes to the draft go to the controller and return through its draftChanged signal,
 * which refreshes _lines. save() then updates the edited document or stores a new one.
 */
#include "document_form_controller.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/decimal_input.h"
#include "utils/iso_date.h"
#include "utils/number_text.h"
#include "utils/registry.h"

#include <cmath>

namespace {

using T = AppTranslations;

QVariantMap summaryRow(const QString &label, const QString &value, bool bold = false, bool dividerBefore = false)
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("bold"), bold},
            {QStringLiteral("dividerBefore"), dividerBefore}};
}

QString plainMoney(double amount) { return QStringLiteral("₹") + NumberText::fixed(amount, 2); }

} // namespace

DocumentFormController::DocumentFormController(QObject *parent)
    : DocumentFormController(Registry::find<BillingController>(), parent)
{
}

// _originals is limited to tax invoices before attach() gives it a source, so notes can only be
// raised against invoices.
DocumentFormController::DocumentFormController(BillingController *billing, QObject *parent)
    : QObject(parent), _billing(billing)
{
    _originals.setDocumentType(int(DocumentType::INVOICE));
    attach();
}

// _opened matters here: without open() the held customer and lines are empty, and restoring them
// would wipe the New Invoice draft.
DocumentFormController::~DocumentFormController()
{
    // However the form ends (back, the sidebar, a replaced screen), the New Invoice draft comes back.
    if (_opened && _billing)
        _billing->replaceDraft(std::move(_heldCustomer), std::move(_heldLines));
}

void DocumentFormController::attach()
{
    if (!_billing)
        return;
    _originals.setSource(_billing->invoiceModel());
    // Goes through a slot, not straight to the signal, because _lines must hold the new lines
    // before anyone hears draftChanged.
    connect(_billing, &BillingController::draftChanged, this, &DocumentFormController::onDraftChanged);
    connect(_billing, &BillingController::invoicesChanged, this, &DocumentFormController::draftChanged);
    connect(_billing, &BillingController::customersChanged, this, &DocumentFormController::draftChanged);
    // entryChanged follows because the entry's totals are worked out from the item at _itemIndex
    // in this list.
    connect(_billing, &BillingController::itemsChanged, this, [this] {
        emit itemsChanged();
        emit entryChanged();
    });
    // The original is shown by its row, and rows move as invoices come and go.
    connect(&_originals, &DocumentRowsModel::countChanged, this, &DocumentFormController::noteChanged);
    // The draft may already hold lines, and no signal will announce those.
    onDraftChanged();
}

void DocumentFormController::onDraftChanged()
{
    if (_billing)
        _lines.setLines(_billing->invoiceItems(), true);
    emit draftChanged();
}

void DocumentFormController::setDocumentType(int type)
{
    // An unknown number is ignored and the current type stays.
    if (type < int(DocumentType::INVOICE) || type > int(DocumentType::DEBIT_NOTE) || DocumentType(type) == _type)
        return;
    _type = DocumentType(type);
    emit setupChanged();
}

void DocumentFormController::setEditingFromQml(const QVariant &value)
{
    // An empty value, or one that is not an Invoice, means a new document.
    setEditing(value.isValid() && value.canConvert<Invoice>() ? std::optional<Invoice>(value.value<Invoice>())
                                                              : std::nullopt);
}

void DocumentFormController::setEditing(const std::optional<Invoice> &doc)
{
    _editing = doc;
    emit setupChanged();
}

void DocumentFormController::open()
{
    // Runs once per form. A second pass would set aside the form's own draft as if it were the New
    // Invoice one, and the real one would be lost.
    if (_opened || !_billing)
        return;
    _opened = true;
    // Both must be read before replaceDraft() below overwrites them.
    _heldCustomer = _billing->selectedCustomer();
    _heldLines = _billing->invoiceItems();
    std::shared_ptr<const Customer> customer;
    QList<InvoiceItem> lines;
    if (_editing) {
        // The customer's current record is preferred, found by id; the copy stored in the document
        // serves only when the list no longer has that customer.
        for (const Customer &c : _billing->customers()) {
            if (c.id && *c.id == _editing->customerId) {
                customer = std::make_shared<const Customer>(c);
                break;
            }
        }
        if (!customer)
            customer = _editing->customer;
        lines = _editing->items;
        _reason = _editing->creditNoteReason.value_or(QString());
        _originalId = _editing->originalInvoiceId;
        _dueDate = _editing->dueDate;
    }
    // For a new document both are still empty, so the form starts on a blank draft rather than on
    // the New Invoice lines.
    _billing->replaceDraft(customer, lines);
    // The reason, original and due date were written above without their setters, so their signals
    // are sent here.
    emit noteChanged();
    emit validityChanged();
}

// ---- Per type ----

QString DocumentFormController::title() const
{
    // There is no default case, so a compiler that warns about unhandled enum values points here
    // when a type is added. INVOICE leaves the switch for the general title.
    switch (_type) {
    case DocumentType::ESTIMATE:
        return T::tr("Create Estimate");
    case DocumentType::PROFORMA:
        return T::tr("Create ProForma Invoice");
    case DocumentType::DELIVERY_CHALLAN:
        return T::tr("Create Delivery Challan");
    case DocumentType::CREDIT_NOTE:
        return T::tr("Create Credit Note");
    case DocumentType::DEBIT_NOTE:
        return T::tr("Create Debit Note");
    case DocumentType::INVOICE:
        break;
    }
    return T::tr("Create Document");
}

QString DocumentFormController::routeName() const
{
    switch (_type) {
    case DocumentType::ESTIMATE:
        return QStringLiteral("estimates");
    case DocumentType::PROFORMA:
        return QStringLiteral("proforma");
    case DocumentType::DELIVERY_CHALLAN:
        return QStringLiteral("challans");
    case DocumentType::CREDIT_NOTE:
        return QStringLiteral("credit_notes");
    case DocumentType::DEBIT_NOTE:
        return QStringLiteral("debit_notes");
    case DocumentType::INVOICE:
        break;
    }
    return QStringLiteral("billing");
}

QString DocumentFormController::saveLabel() const
{
    QString word;
    switch (_type) {
    case DocumentType::ESTIMATE:
        word = T::tr("Estimate");
        break;
    case DocumentType::CREDIT_NOTE:
        word = T::tr("Credit Note");
        break;
    case DocumentType::DEBIT_NOTE:
        word = T::tr("Debit Note");
        break;
    default:
        // Pro-forma invoices and challans share this word and read "Save Document". The word is
        // translated first and then placed in the translated sentence.
        word = T::tr("Document");
    }
    return T::tr("Save @value", {{QStringLiteral("value"), word}});
}

QString DocumentFormController::noteLabel() const
{
    // Every type but the debit note gets "Credit Note"; the heading and the reason's label are
    // built from this.
    return _type == DocumentType::DEBIT_NOTE ? T::tr("Debit Note") : T::tr("Credit Note");
}

QString DocumentFormController::noteHeading() const
{
    return T::tr("@noteLabel Details", {{QStringLiteral("noteLabel"), noteLabel()}});
}

QString DocumentFormController::reasonLabel() const
{
    return T::tr("Reason for @noteLabel", {{QStringLiteral("noteLabel"), noteLabel()}});
}

// ---- Draft ----

QString DocumentFormController::draftNumberText() const
{
    return T::tr("Draft #@generateNextDocumentNumb",
                 {{QStringLiteral("generateNextDocumentNumb"), _billing ? _billing->generateNextDocumentNumber(_type) : QString()}});
}

QStringList DocumentFormController::customerOptions() const
{
    QStringList out;
    if (!_billing)
        return out;
    out.reserve(_billing->customers().size());
    // Keep the order of customers(): chooseCustomer() and customerIndex() use a position in this
    // list as a position in that one.
    for (const Customer &c : _billing->customers())
        out << c.name + QStringLiteral(" (") + c.stateCode + u')';
    return out;
}

int DocumentFormController::customerIndex() const
{
    const auto chosen = _billing ? _billing->selectedCustomer() : nullptr;
    // A chosen customer without an id cannot be matched with the list and shows as no selection.
    if (!chosen || !chosen->id)
        return -1;
    const auto &all = _billing->customers();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).id == chosen->id)
            return i;
    }
    return -1;
}

bool DocumentFormController::hasLines() const { return _billing && !_billing->invoiceItems().isEmpty(); }

QVariantList DocumentFormController::summaryRows() const
{
    QVariantList rows;
    if (!_billing)
        return rows;
    // A challan shows no money. Quantities are added up, not lines: one line of 2 and one of 3
    // give "5 units".
    if (_type == DocumentType::DELIVERY_CHALLAN) {
        double units = 0;
        for (const InvoiceItem &l : _billing->invoiceItems())
            units += l.quantity;
        rows << summaryRow(T::tr("Total Items"), NumberText::fixed(units, 0) + QStringLiteral(" units"), true);
        return rows;
    }
    const Invoice preview = _billing->currentInvoicePreview();
    const bool billOfSupply = preview.registrationType == RegistrationType::EXEMPT_UNREGISTERED;
    rows << summaryRow(billOfSupply ? T::tr("Amount") : T::tr("Taxable Amount"), plainMoney(preview.totalTaxableValue));
    if (billOfSupply)
        rows << summaryRow(QStringLiteral("GST"), T::tr("Not charged (no GSTIN)"));
    // Only the tax heads that carry an amount get a row: with CGST 90, SGST 90 and IGST 0, two
    // rows appear.
    if (preview.totalCgst > 0)
        rows << summaryRow(QStringLiteral("CGST"), plainMoney(preview.totalCgst));
    if (preview.totalSgst > 0)
        rows << summaryRow(QStringLiteral("SGST"), plainMoney(preview.totalSgst));
    if (preview.totalIgst > 0)
        rows << summaryRow(QStringLiteral("IGST"), plainMoney(preview.totalIgst));
    if (preview.totalCess > 0)
        rows << summaryRow(T::tr("Cess"), plainMoney(preview.totalCess));
    rows << summaryRow(T::tr("Grand Total"), plainMoney(preview.grandTotal), true, true);
    return rows;
}

// ---- Entry ----

QStringList DocumentFormController::itemOptions() const
{
    QStringList out;
    if (!_billing)
        return out;
    // Same order as items(), since chooseItem() takes a position in this list.
    for (const Item &i : _billing->items())
        out << i.itemName + QStringLiteral(" (₹") + NumberText::shortest(i.sellingPrice) + u')';
    return out;
}

const Item *DocumentFormController::selectedItem() const
{
    if (!_billing || _itemIndex < 0 || _itemIndex >= _billing->items().size())
        return nullptr;
    // Points into the controller's item list; fetch it again after that list may have changed
    // rather than storing it.
    return &_billing->items().at(_itemIndex);
}

void DocumentFormController::setQuantityText(const QString &text)
{
    if (text == _quantityText)
        return;
    _quantityText = text;
    emit entryChanged();
}

void DocumentFormController::setPriceText(const QString &text)
{
    if (text == _priceText)
        return;
    _priceText = text;
    emit entryChanged();
}

// Text that cannot be read counts as 0 here, which suits totals that follow the typing. addLine()
// checks the same texts with readTyped() and refuses them instead.
double DocumentFormController::quantityValue() const { return DecimalInput::read(_quantityText).value_or(0); }
double DocumentFormController::priceValue() const { return DecimalInput::read(_priceText).value_or(0); }

// The price field holds the price with tax, so the multiplier is divided out: with a multiplier of
// 1.18, 118 typed gives 100. With no item chosen there is no rate to remove and the price is
// returned as it is.
double DocumentFormController::taxablePerUnit() const
{
    const Item *item = selectedItem();
    const double price = priceValue();
    return item && _billing ? price / _billing->priceMultiplier(*item) : price;
}

QString DocumentFormController::entryTotalsText() const
{
    if (!selectedItem())
        return {};
    const double q = quantityValue();
    const QString total = T::tr("Total: ₹@lineTotalWithTax",
                                {{QStringLiteral("lineTotalWithTax"), NumberText::fixed(q * priceValue(), 2)}});
    // Without GST the taxable value would only repeat the total. With it, 2 units at 118 and a
    // multiplier of 1.18 read "Taxable: ₹200.00 Total: ₹236.00"; the space ending the first text
    // separates the two.
    if (_billing && !_billing->chargesGst())
        return total;
    return T::tr("Taxable: ₹@lineTotal ", {{QStringLiteral("lineTotal"), NumberText::fixed(q * taxablePerUnit(), 2)}}) + total;
}

void DocumentFormController::chooseCustomer(int index)
{
    if (!_billing || index < 0 || index >= _billing->customers().size())
        return;
    _billing->selectCustomer(_billing->customers().at(index));
}

void DocumentFormController::chooseItem(int index)
{
    if (!_billing || index < 0 || index >= _billing->items().size())
        return;
    _itemIndex = index;
    const Item &item = _billing->items().at(index);
    // The opposite of taxablePerUnit(): a catalogue price of 100 and a multiplier of 1.18 fill the
    // field with 118.00.
    _priceText = NumberText::fixed(item.sellingPrice * _billing->priceMultiplier(item), 2);
    emit entryChanged();
}

// Keeps blank apart from unreadable. Blank returns true with out empty, so the caller can use its
// default; unreadable text shows a message and returns false.
bool DocumentFormController::readTyped(const QString &text, std::optional<double> &out)
{
    out.reset();
    if (text.trimmed().isEmpty())
        return true;
    out = DecimalInput::read(text);
    if (out)
        return true;
    // "2,5" would otherwise add one unit and "1,180" the catalogue price.
    AppToast::showSnackbar(QStringLiteral("Invalid Values"), T::tr("Please enter a valid number"));
    return false;
}

bool DocumentFormController::addLine()
{
    const Item *item = selectedItem();
    if (!item || !_billing)
        return false;
    std::optional<double> quantity, price;
    // Both fields are checked before anything is added, and the second only if the first is
    // readable, so at most one message appears.
    if (!readTyped(_quantityText, quantity) || !readTyped(_priceText, price))
        return false;
    const double rate = price ? taxablePerUnit() : 0; // no price: the catalogue's
    // A blank quantity counts as 1. The rate passed on is the one without tax, not the typed
    // price. item must be used before the entry is reset below.
    const bool added = _billing->addMasterItemToInvoice(*item, quantity.value_or(1), rate, _type);
    _itemIndex = -1;
    _quantityText = QStringLiteral("1");
    _priceText.clear();
    emit entryChanged();
    return added;
}

void DocumentFormController::removeLine(int index)
{
    if (_billing)
        _billing->removeInvoiceItemAt(index);
}

// ---- Note details ----

int DocumentFormController::originalIndex() const { return _originalId ? _originals.rowOfDocument(*_originalId) : -1; }

QString DocumentFormController::originalText() const
{
    // The original is remembered by id and its row looked up each time. A document that is not in
    // the list gives row -1 and an empty text.
    const int row = originalIndex();
    return row >= 0 ? _originals.index(row, 0).data(DocumentFilterModel::OptionLabelRole).toString() : QString();
}

void DocumentFormController::setReason(const QString &text)
{
    if (text == _reason)
        return;
    _reason = text;
    emit noteChanged();
}

void DocumentFormController::chooseOriginal(int row)
{
    const Invoice *doc = _originals.documentAt(row);
    // A note refers to its original by id, so an invoice without one cannot be chosen.
    if (!doc || !doc->id || !_billing)
        return;
    _originalId = *doc->id;
    // Copied because doc points into the store's list, while the calls below change the
    // controller's state and set off its signals.
    const Invoice original = *doc;
    for (const Customer &c : _billing->customers()) {
        if (c.id && *c.id == original.customerId) {
            _billing->selectCustomer(c);
            break;
        }
    }
    // The lines exactly as stored, in place of whatever the draft held.
    _billing->setInvoiceItems(original.items);
    emit noteChanged();
}

// ---- Validity ----

QDate DocumentFormController::today() const { return _billing ? _billing->now().date() : QDate::currentDate(); }

QString DocumentFormController::validityText() const
{
    if (!_dueDate)
        return T::tr("No expiry date set");
    return T::tr("Valid Until: @toIso8601String", {{QStringLiteral("toIso8601String"), IsoDate::dateText(*_dueDate)}});
}

QDateTime DocumentFormController::pickerFirstDate() const { return today().startOfDay(); }
// The picker offers today and the 365 days after it.
QDateTime DocumentFormController::pickerLastDate() const { return today().addDays(365).startOfDay(); }

QDateTime DocumentFormController::pickerStartDate() const
{
    // A stored due date before today lies outside the days offered: the picker starts on today.
    if (_dueDate && _dueDate->date().isValid())
        return std::max(_dueDate->date(), today()).startOfDay();
    // With no due date yet the picker starts 30 days ahead: on 10 March it opens on 9 April.
    return today().addDays(30).startOfDay();
}

void DocumentFormController::pickDueDate(const QDateTime &day)
{
    if (!day.isValid())
        return;
    // The time of day is dropped, so a pick at 14:30 is stored as the start of that day.
    _dueDate = day.date().startOfDay();
    emit validityChanged();
}

// ---- Reset and save ----

void DocumentFormController::reset()
{
    if (!_billing)
        return;
    // Empties only the form's draft. The New Invoice draft held since open() is not touched and
    // still returns when the form closes.
    _billing->clearInvoiceItems();
    _billing->clearSelectedCustomer();
}

std::optional<Invoice> DocumentFormController::editedDocument() const
{
    // Without a customer or any lines there is nothing to store; save() turns this empty result
    // into its message.
    if (!_billing || !_editing || !_billing->selectedCustomer() || _billing->invoiceItems().isEmpty())
        return std::nullopt;
    const Invoice &stored = *_editing;
    // The draft's lines and totals; everything else the stored document's, field by field, so an
    // emptied reason is cleared rather than kept.
    Invoice doc = _billing->currentInvoicePreview();
    // The preview is built from the draft, so the stored document's identity is put back onto it.
    doc.id = stored.id;
    doc.invoiceNumber = stored.invoiceNumber;
    doc.invoiceDate = stored.invoiceDate;
    doc.documentType = _type;
    // A type without note details carries neither a reason nor an original, even if the form still
    // holds them.
    doc.creditNoteReason = hasNoteDetails() && !_reason.isEmpty() ? std::optional<QString>(_reason) : std::nullopt;
    doc.originalInvoiceId = hasNoteDetails() ? _originalId : std::nullopt;
    // Types with a validity take the form's date, which open() loaded from the document. The
    // others offer no date to edit, so the stored one is kept rather than lost.
    doc.dueDate = hasValidity() ? _dueDate : stored.dueDate;
    doc.convertedFromId = stored.convertedFromId;
    doc.status = stored.status;
    doc.paidAmount = stored.paidAmount;
    // These have no field on the form. A new field of Invoice that the draft does not supply needs
    // its own line here, or editing a document would drop its value.
    doc.irnNumber = stored.irnNumber;
    doc.qrCodeUrl = stored.qrCodeUrl;
    doc.eInvoiceAckNumber = stored.eInvoiceAckNumber;
    doc.eInvoiceAckDate = stored.eInvoiceAckDate;
    doc.eInvoiceStatus = stored.eInvoiceStatus;
    doc.ewayBillNumber = stored.ewayBillNumber;
    doc.vehicleNumber = stored.vehicleNumber;
    doc.transportMode = stored.transportMode;
    doc.transporterName = stored.transporterName;
    doc.transporterGstin = stored.transporterGstin;
    doc.transportDistance = stored.transportDistance;
    doc.dispatchFrom = stored.dispatchFrom;
    doc.shipTo = stored.shipTo;
    doc.supplyReason = stored.supplyReason;
    doc.isReverseCharge = stored.isReverseCharge;
    doc.registrationType = stored.registrationType;
    return doc;
}

void DocumentFormController::save()
{
    if (!_billing)
        return;
    if (_editing) {
        const std::optional<Invoice> doc = editedDocument();
        if (!doc) {
            AppToast::showSnackbar(QStringLiteral("Error"), T::tr("Cannot save empty document or without customer"));
            return;
        }
        // The result is held but not examined, so save() itself reports no outcome to its caller.
        auto updating = _billing->updateInvoice(*doc);
        Q_UNUSED(updating);
        return;
    }
    const std::optional<QString> reason = hasNoteDetails() ? std::optional<QString>(_reason) : std::nullopt;
    // Customer and lines are not passed, being in the controller's draft already; only what this
    // form keeps for itself goes along, and only where the type uses it.
    auto saving = _billing->saveDocument(reason, _type, hasValidity() ? _dueDate : std::nullopt,
                                         hasNoteDetails() ? _originalId : std::nullopt);
    Q_UNUSED(saving);
}
