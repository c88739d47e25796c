/*
 * Prepares the texts, flags and lines that the invoice detail screen shows for one document.
 * setInvoice() keeps the document it was given, and refresh() prefers the billing store's present
 * version of it, found by id, then looks up its customer, hands the items to the line model and
 * emits changed. The getters work out their results on each call from _current, _billed and the
 * company profile, so they are right only after refresh() has run. Changes of invoices, customers,
 * profile or language run it again.
 */
#include "invoice_detail_controller.h"

#include "sales_texts.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "utils/currency_format.h"
#include "utils/number_text.h"
#include "utils/registry.h"

namespace {

using T = AppTranslations;

// Shown the same in every language, unlike "Unknown" and "Unregistered", which go through T::tr.
const QString kNotAvailable = QStringLiteral("N/A");

// A missing text and an empty one count as the same, so neither leaves a bare label or a stray
// separator.
bool present(const std::optional<QString> &text) { return text && !text->isEmpty(); }

// Phone and e-mail, those present and not empty, joined by " • ".
QString contactLine(const std::optional<QString> &phone, const std::optional<QString> &email)
{
    QStringList parts;
    if (present(phone))
        parts << *phone;
    if (present(email))
        parts << *email;
    return parts.join(QStringLiteral(" • "));
}

// One entry of totalRows(). The keys are looked up by name, so renaming one here means renaming it
// wherever the rows are read. The tone is "paid", "due" or empty.
QVariantMap totalRow(const QString &label, const QString &value, bool emphasis = false, const QString &tone = {},
                     bool dividerBefore = false)
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("emphasis"), emphasis},
            {QStringLiteral("tone"), tone},
            {QStringLiteral("dividerBefore"), dividerBefore}};
}

} // namespace

// ---- Lines ----

int DocumentLineModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(_lines.size()); }

// The ...Text roles hold bare values, while the ...Line roles hold the same facts with their
// label, such as "HSN: " or "Qty: ", for a layout without column headings.
QHash<int, QByteArray> DocumentLineModel::roleNames() const
{
    return {{NameRole, "name"},         {HsnLineRole, "hsnLine"},           {QuantityRole, "quantityText"},
            {RateRole, "rateText"},     {GstRole, "gstText"},               {CessRole, "cessText"},
            {AmountRole, "amountText"}, {QuantityLineRole, "quantityLine"}, {GstLineRole, "gstLine"},
            {HasCessRole, "hasCess"},   {CessLineRole, "cessLine"}};
}

// With the same number of lines the model announces changed data instead of a reset, so a view
// keeps its place: 3 lines replaced by 3 report rows 0 to 2, while 3 replaced by 4 reset. An empty
// list takes the reset, because there is no row 0 to report.
void DocumentLineModel::setLines(const QList<InvoiceItem> &lines)
{
    if (lines.size() == _lines.size() && !lines.isEmpty()) {
        _lines = lines;
        emit dataChanged(index(0), index(int(_lines.size()) - 1));
        return;
    }
    beginResetModel();
    _lines = lines;
    endResetModel();
}

QVariant DocumentLineModel::data(const QModelIndex &index, int role) const
{
    // Refuses invalid, out of range and child indexes, which is what lets at() below go without a
    // check of its own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const InvoiceItem &l = _lines.at(index.row());
    using M = InvoiceDetailController;
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return l.itemName;
    case HsnLineRole:
        return T::tr("HSN: @hsnSacCode", {{QStringLiteral("hsnSacCode"), l.hsnCode}});
    case QuantityRole:
        return SalesTexts::quantityText(l.quantity);
    case RateRole:
        return M::money(l.rate);
    case GstRole:
        return NumberText::shortest(l.taxRate) + u'%';
    case CessRole:
        // The cess column shows a dash when there is none. CessLineRole formats the amount
        // regardless, so its reader has to ask HasCessRole first.
        return l.cess > 0 ? M::money(l.cess) : QStringLiteral("-");
    case AmountRole:
        return M::money(l.total);
    case QuantityLineRole:
        // @quantity and @format are filled in by name; the @ standing alone between them is part
        // of the text and reads as "at".
        return T::tr("Qty: @quantity @ @format", {{QStringLiteral("quantity"), SalesTexts::quantityText(l.quantity)},
                                                  {QStringLiteral("format"), M::money(l.rate)}});
    case GstLineRole:
        return T::tr("GST: @gstRate%", {{QStringLiteral("gstRate"), NumberText::shortest(l.taxRate)}});
    case HasCessRole:
        return l.cess > 0;
    case CessLineRole:
        return T::tr("Cess: @format", {{QStringLiteral("format"), M::money(l.cess)}});
    }
    return {};
}

// ---- The screen ----

InvoiceDetailController::InvoiceDetailController(QObject *parent)
    : QObject(parent), _billing(Registry::find<BillingController>())
{
    // Without a registered BillingController the screen still shows the document it was given, but
    // customer and company details fall back to their placeholder texts.
    if (_billing) {
        connect(_billing, &BillingController::invoicesChanged, this, &InvoiceDetailController::refresh);
        connect(_billing, &BillingController::customersChanged, this, &InvoiceDetailController::refresh);
        connect(_billing, &BillingController::companyProfileChanged, this, &InvoiceDetailController::refresh);
        // State codes matter only to placeText(), which reads them on each call, so announcing a
        // change is enough and nothing has to be looked up again.
        connect(_billing, &BillingController::stateCodesChanged, this, &InvoiceDetailController::changed);
    }
    // A full refresh rather than just changed: the line texts are translated inside the line
    // model, and setLines() is what makes its views read them again.
    LanguageService::onLanguageChanged(this, [this] { refresh(); });
}

// A value that holds no Invoice becomes a default-constructed one.
void InvoiceDetailController::setInvoiceFromQml(const QVariant &value) { setInvoice(value.value<Invoice>()); }

void InvoiceDetailController::setInvoice(const Invoice &invoice)
{
    _opening = invoice;
    refresh();
}

// Starts again from _opening each time, so a document that has left the store stays on screen as
// it was opened, with _stored false. The steps depend on their order: the store's version is
// chosen first because its customerId decides which customer is looked up.
void InvoiceDetailController::refresh()
{
    _current = _opening;
    _stored = false;
    if (_billing && _opening.id) {
        // The row found in the model is used as an index into invoices(), so both must list the
        // documents in the same order.
        const int row = _billing->invoiceModel()->rowOfId(*_opening.id);
        if (row >= 0) {
            _current = _billing->invoices().at(row);
            _stored = true;
        }
    }
    // Cleared before the search, so a customer who is no longer in the store does not linger from
    // the last refresh.
    _billed.reset();
    if (_billing) {
        for (const Customer &c : _billing->customers()) {
            if (c.id && *c.id == _current.customerId) {
                _billed = c;
                break;
            }
        }
    }
    // The lines are replaced before changed is emitted, so whoever reacts to it finds lines and
    // totals of the same document.
    _lines.setLines(_current.items);
    emit changed();
}

// Shared by the totals and DocumentLineModel, so amounts look alike across the screen. Indian
// grouping sets off the last three digits and then pairs, as in 12,34,567.
QString InvoiceDetailController::money(double amount)
{
    return CurrencyFormat::format(amount, {QStringLiteral("₹ "), 2, CurrencyFormat::Grouping::Indian});
}

QString InvoiceDetailController::statusCode() const { return SalesTexts::statusCode(_current.paymentStatus()); }

QString InvoiceDetailController::dateText() const { return SalesTexts::dayText(_current.invoiceDate.date()); }

QString InvoiceDetailController::mobileDateText() const
{
    return _current.invoiceDate.date().toString(QStringLiteral("dd MMM, yyyy"));
}

QString InvoiceDetailController::dueText() const
{
    // A missing due date and an invalid one both read "Not set".
    if (!_current.dueDate || !_current.dueDate->isValid())
        return T::tr("Not set");
    return SalesTexts::dayText(_current.dueDate->date());
}

QString InvoiceDetailController::supplyText() const { return RecordEnums::name(_current.supplyType); }

// Takes payments only for a document found in the store at the last refresh, with something still
// owed, and of a type and status that BillingController accepts payments for.
bool InvoiceDetailController::canCollect() const
{
    return _stored && balanceDue() && BillingController::takesPayments(_current.documentType, _current.status);
}

bool InvoiceDetailController::canConvert() const { return _stored && SalesTexts::isConvertible(_current); }

QString InvoiceDetailController::customerName() const { return billedName(); }

// The document's own place of supply comes first, then the customer's state code, then "Not set";
// a code of spaces alone counts as empty. Code 27 reads "27 - Maharashtra" if the state list has
// it, otherwise just "27".
QString InvoiceDetailController::placeText() const
{
    QString code = _current.placeOfSupply.trimmed();
    if (code.isEmpty() && billedCustomer())
        code = billedCustomer()->stateCode.trimmed();
    if (code.isEmpty())
        return T::tr("Not set");
    if (_billing) {
        for (const QVariant &v : _billing->stateCodes()) {
            const QVariantMap state = v.toMap();
            if (state.value(QStringLiteral("code")).toString() == code)
                return code + QStringLiteral(" - ") + state.value(QStringLiteral("name")).toString();
        }
    }
    return code;
}

// Points into _billed, so it must not be kept across a refresh(). Null when no customer has the
// document's customerId.
const Customer *InvoiceDetailController::billedCustomer() const { return _billed ? &*_billed : nullptr; }

QString InvoiceDetailController::billedName() const
{
    return billedCustomer() ? billedCustomer()->name : T::tr("Unknown");
}

// An unknown customer reads "Unregistered", just like one without a GSTIN.
QString InvoiceDetailController::billedGstinLine() const
{
    const Customer *c = billedCustomer();
    const QString gstin = c && c->gstin ? *c->gstin : T::tr("Unregistered");
    return T::tr("GSTIN: @gstin", {{QStringLiteral("gstin"), gstin}});
}

QString InvoiceDetailController::billedAddress() const
{
    const Customer *c = billedCustomer();
    return c && c->address ? *c->address : kNotAvailable;
}

QString InvoiceDetailController::billedContact() const
{
    const Customer *c = billedCustomer();
    return c ? contactLine(c->phone, c->email) : QString();
}

QString InvoiceDetailController::fromName() const
{
    const auto profile = _billing ? _billing->companyProfile() : nullptr;
    return profile && !profile->companyName.isEmpty() ? profile->companyName : kNotAvailable;
}

QString InvoiceDetailController::fromGstinLine() const
{
    const auto profile = _billing ? _billing->companyProfile() : nullptr;
    // Tells two cases apart: no company profile at all gives "N/A", a profile without a GSTIN
    // gives "Unregistered".
    const QString gstin = !profile                   ? kNotAvailable
                          : profile->hasGstin() ? profile->gstin
                                                : T::tr("Unregistered");
    return T::tr("GSTIN: @gstin", {{QStringLiteral("gstin"), gstin}});
}

QString InvoiceDetailController::fromAddress() const
{
    const auto profile = _billing ? _billing->companyProfile() : nullptr;
    return profile && profile->address ? *profile->address : kNotAvailable;
}

QString InvoiceDetailController::fromContact() const
{
    const auto profile = _billing ? _billing->companyProfile() : nullptr;
    return profile ? contactLine(profile->phone, profile->email) : QString();
}

// One filled field, reverse charge or a registration other than REGULAR is enough. This cannot be
// judged from complianceChips() being empty, because that list has the registration chip in any
// case.
bool InvoiceDetailController::showCompliance() const
{
    const Invoice &d = _current;
    return present(d.ewayBillNumber) || present(d.vehicleNumber) || present(d.irnNumber) || present(d.eInvoiceAckNumber) ||
           present(d.transportMode) || d.isReverseCharge || d.registrationType != RegistrationType::REGULAR;
}

QStringList InvoiceDetailController::complianceChips() const
{
    const Invoice &d = _current;
    QStringList chips;
    const auto chip = [&chips](const QString &label, const std::optional<QString> &value) {
        if (present(value))
            chips << label + QStringLiteral(": ") + *value;
    };
    chip(T::tr("E-way"), d.ewayBillNumber);
    chip(T::tr("Vehicle"), d.vehicleNumber);
    chip(QStringLiteral("IRN"), d.irnNumber);
    chip(T::tr("Ack"), d.eInvoiceAckNumber);
    if (d.isReverseCharge)
        chips << QStringLiteral("RCM: ") + T::tr("Applicable");
    // Added without a condition; underscores in the enum's name become spaces for display.
    chips << T::tr("Registration") + QStringLiteral(": ") +
                 RecordEnums::name(d.registrationType).replace(u'_', u' ');
    return chips;
}

QString InvoiceDetailController::lineCountText() const
{
    const qsizetype n = _current.items.size();
    // @value carries the plural ending: 1 gives "1 line item", while 0 and 3 give "0 line items"
    // and "3 line items".
    return T::tr("@items line item@value",
                 {{QStringLiteral("items"), QString::number(n)}, {QStringLiteral("value"), n == 1 ? QString() : QStringLiteral("s")}});
}

// Taxes get a row only when above zero; the other five rows are always there. A document with CGST
// and SGST but no IGST or cess has seven rows: Sub Total, CGST, SGST, Round Off, Grand Total, Paid
// Amount and Balance Due.
QVariantList InvoiceDetailController::totalRows() const
{
    const Invoice &d = _current;
    QVariantList rows;
    rows << totalRow(T::tr("Sub Total"), money(d.totalTaxableValue));
    if (d.totalCgst > 0)
        rows << totalRow(QStringLiteral("CGST"), money(d.totalCgst));
    if (d.totalSgst > 0)
        rows << totalRow(QStringLiteral("SGST"), money(d.totalSgst));
    if (d.totalIgst > 0)
        rows << totalRow(QStringLiteral("IGST"), money(d.totalIgst));
    if (d.totalCess > 0)
        rows << totalRow(T::tr("Cess"), money(d.totalCess));
    rows << totalRow(T::tr("Round Off"), money(d.roundOff), false, {}, true);
    rows << totalRow(T::tr("Grand Total"), money(d.grandTotal), true);
    rows << totalRow(T::tr("Paid Amount"), money(d.paidAmount), false, QStringLiteral("paid"), true);
    // The tone follows balanceDue(), so a settled document shows its balance in the same tone as
    // the paid amount.
    rows << totalRow(T::tr("Balance Due"), money(balance()), true, balanceDue() ? QStringLiteral("due") : QStringLiteral("paid"));
    return rows;
}

QString InvoiceDetailController::convertQuestion() const
{
    // The type's label is translated by itself before it goes into the sentence, which is
    // translated as a pattern.
    return T::tr("Convert this @typeLabel to a Sales Invoice?",
                 {{QStringLiteral("typeLabel"), T::translate(_current.documentTypeLabel())}});
}

QString InvoiceDetailController::convertSummary() const
{
    // The name comes from the customer carried by the document, not from billedCustomer(), so the
    // two can differ after the customer's record is edited.
    const QString name = _current.customer ? _current.customer->name : T::tr("Unknown");
    return name + QStringLiteral(" • ") + _current.formattedTotal();
}

// Only the texts of the confirmation; calling this converts nothing.
QStringList InvoiceDetailController::convertPoints() const
{
    return {T::tr("• A new Sales Invoice will be created"), T::tr("• Stock will be deducted for all items"),
            T::tr("• This @typeLabel will be marked as converted",
                  {{QStringLiteral("typeLabel"), T::translate(_current.documentTypeLabel())}})};
}
