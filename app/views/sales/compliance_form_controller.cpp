/*
 * Keeps the compliance values of one invoice as editable text and turns them back into an invoice
 * to be stored. setInvoice() spreads the document over the fields, the setters change them one at
 * a time, and edited() lays them over the held copy again. save() passes that result to write(),
 * which waits for the billing controller and then reports through signals. The invoice has to be
 * set first, because everything the form does not show is taken from the held copy.
 */
#include "compliance_form_controller.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/decimal_input.h"
#include "utils/iso_date.h"
#include "utils/number_text.h"
#include "utils/registry.h"
#include "utils/value_bounds.h"

namespace {

using T = AppTranslations;

// Trimmed; an empty text is no value.
std::optional<QString> valueOf(const QString &text)
{
    // A field holding only blanks therefore clears the stored value, and " KA01 " is stored as
    // "KA01".
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

} // namespace

// Without a billing controller the fields still fill and can be edited, but save() returns at
// once.
ComplianceFormController::ComplianceFormController(QObject *parent)
    : ComplianceFormController(Registry::find<BillingController>(), parent)
{
}

ComplianceFormController::ComplianceFormController(BillingController *billing, QObject *parent)
    : QObject(parent), _billing(billing)
{
    // Connected before anyone outside can connect, so it runs first: a binding woken by the same
    // signal already reads the new revision.
    connect(this, &ComplianceFormController::fieldsChanged, this, [this] { ++_revision; });
}

QStringList ComplianceFormController::registrationTypes() const
{
    QStringList out;
    // A position in this list is cast straight to the enum by setRegistrationIndex(), so the order
    // here must stay that of the enum values.
    for (RegistrationType t : {RegistrationType::REGULAR, RegistrationType::COMPOSITION, RegistrationType::EXEMPT_UNREGISTERED})
        out << RecordEnums::name(t).replace(u'_', u' ');
    return out;
}

void ComplianceFormController::setInvoice(const Invoice &invoice)
{
    _invoice = invoice;
    if (_billing && invoice.id) {
        // The caller's copy may be older than the store's. An invoice without an id, or one the
        // store has no row for, is used as passed.
        const int row = _billing->invoiceModel()->rowOfId(*invoice.id);
        if (row >= 0)
            _invoice = _billing->invoices().at(row);
    }
    const Invoice &d = _invoice;
    _registration = d.registrationType;
    _reverseCharge = d.isReverseCharge;
    _eway = d.ewayBillNumber.value_or(QString());
    _vehicle = d.vehicleNumber.value_or(QString());
    _mode = d.transportMode.value_or(QString());
    _transporter = d.transporterName.value_or(QString());
    _transporterGstin = d.transporterGstin.value_or(QString());
    // No distance becomes an empty text, not "0", so edited() reads it back as none.
    _distance = d.transportDistance ? NumberText::shortest(*d.transportDistance) : QString();
    _dispatchFrom = d.dispatchFrom.value_or(QString());
    _shipTo = d.shipTo.value_or(QString());
    _supplyReason = d.supplyReason.value_or(QString());
    _irn = d.irnNumber.value_or(QString());
    _qr = d.qrCodeUrl.value_or(QString());
    _ackNumber = d.eInvoiceAckNumber.value_or(QString());
    _ackDate = d.eInvoiceAckDate ? IsoDate::dateText(*d.eInvoiceAckDate) : QString();
    _eStatus = d.eInvoiceStatus.value_or(QString());
    // Errors left from the document shown before would otherwise stand beside the new values.
    _distanceError.clear();
    _ackDateError.clear();
    // Both signals are needed: the invoice property listens to the first, the fields and their
    // errors to the second.
    emit loaded();
    emit fieldsChanged();
}

// Gives field() and setField() one shared table of names. The table holds member pointers, not
// addresses, so a single static copy serves every instance; the result points into this object and
// is null for an unknown name.
QString *ComplianceFormController::textField(const QString &key)
{
    static const QHash<QString, QString ComplianceFormController::*> fields{
        {QStringLiteral("ewayBillNumber"), &ComplianceFormController::_eway},
        {QStringLiteral("vehicleNumber"), &ComplianceFormController::_vehicle},
        {QStringLiteral("transportMode"), &ComplianceFormController::_mode},
        {QStringLiteral("transporterName"), &ComplianceFormController::_transporter},
        {QStringLiteral("transporterGstin"), &ComplianceFormController::_transporterGstin},
        {QStringLiteral("distanceText"), &ComplianceFormController::_distance},
        {QStringLiteral("dispatchFrom"), &ComplianceFormController::_dispatchFrom},
        {QStringLiteral("shipTo"), &ComplianceFormController::_shipTo},
        {QStringLiteral("supplyReason"), &ComplianceFormController::_supplyReason},
        {QStringLiteral("irnNumber"), &ComplianceFormController::_irn},
        {QStringLiteral("qrCodeUrl"), &ComplianceFormController::_qr},
        {QStringLiteral("ackNumber"), &ComplianceFormController::_ackNumber},
        {QStringLiteral("ackDateText"), &ComplianceFormController::_ackDate},
        {QStringLiteral("eInvoiceStatus"), &ComplianceFormController::_eStatus},
    };
    const auto it = fields.constFind(key);
    return it == fields.constEnd() ? nullptr : &(this->*(*it));
}

QString ComplianceFormController::field(const QString &key) const
{
    // The cast only reuses the lookup; nothing is written through the pointer, so the method stays
    // const in effect.
    const QString *f = const_cast<ComplianceFormController *>(this)->textField(key);
    return f ? *f : QString();
}

void ComplianceFormController::setField(const QString &key, const QString &value)
{
    QString *f = textField(key);
    // Setting the same text again neither bumps the revision nor clears an error that still
    // applies to it.
    if (!f || *f == value)
        return;
    *f = value;
    // An error goes as soon as its own text changes; the other field's error stays until edited()
    // checks again.
    if (key == QLatin1String("distanceText"))
        _distanceError.clear();
    else if (key == QLatin1String("ackDateText"))
        _ackDateError.clear();
    emit fieldsChanged();
}

void ComplianceFormController::setRegistrationIndex(int index)
{
    // The last enum value is the upper bound; -1, which a combo box gives for no selection, is
    // ignored.
    if (index < 0 || index > int(RegistrationType::EXEMPT_UNREGISTERED) || index == int(_registration))
        return;
    _registration = RegistrationType(index);
    emit fieldsChanged();
}

void ComplianceFormController::setReverseCharge(bool on)
{
    if (on == _reverseCharge)
        return;
    _reverseCharge = on;
    emit fieldsChanged();
}

std::optional<Invoice> ComplianceFormController::edited()
{
    // Built field by field: a copy that keeps what is not given could never clear a field.
    Invoice d = _invoice;
    d.registrationType = _registration;
    d.isReverseCharge = _reverseCharge;
    d.ewayBillNumber = valueOf(_eway);
    d.vehicleNumber = valueOf(_vehicle);
    d.transportMode = valueOf(_mode);
    d.transporterName = valueOf(_transporter);
    d.transporterGstin = valueOf(_transporterGstin);
    d.dispatchFrom = valueOf(_dispatchFrom);
    d.shipTo = valueOf(_shipTo);
    d.supplyReason = valueOf(_supplyReason);
    d.irnNumber = valueOf(_irn);
    d.qrCodeUrl = valueOf(_qr);
    d.eInvoiceAckNumber = valueOf(_ackNumber);
    d.eInvoiceStatus = valueOf(_eStatus);

    _distanceError.clear();
    _ackDateError.clear();
    // Emptied first, so a blank or refused text cannot leave the old distance in the result.
    d.transportDistance.reset();
    if (const auto text = valueOf(_distance)) {
        const std::optional<double> km = DecimalInput::read(*text);
        if (km && ValueBounds::isAmount(*km))
            d.transportDistance = *km;
        else
            _distanceError = T::tr("Please enter a valid number");
    }
    d.eInvoiceAckDate.reset();
    if (const auto text = valueOf(_ackDate)) {
        // The day as typed: a time or a zone after it does not move it to another day.
        const QDate day = QDate::fromString(text->left(10), QStringLiteral("yyyy-MM-dd"));
        // Two checks: the whole text must parse, and its first ten characters must give an
        // acceptable day. "2026-04-30T23:30:00Z" is cut to "2026-04-30" for the second.
        if (IsoDate::parse(*text) && ValueBounds::isDocumentDate(day))
            d.eInvoiceAckDate = day.startOfDay();
        else
            _ackDateError = T::tr("Please enter the date as YYYY-MM-DD");
    }
    // Sent on success too, so that errors from an earlier attempt disappear.
    emit fieldsChanged();
    // Both fields have been checked by now, so both errors show on the form, while the message
    // names one, the distance before the date.
    if (!_distanceError.isEmpty() || !_ackDateError.isEmpty()) {
        const QString field = !_distanceError.isEmpty() ? T::tr("Distance (km)") : T::tr("Acknowledgement Date (YYYY-MM-DD)");
        const QString problem = !_distanceError.isEmpty() ? _distanceError : _ackDateError;
        AppToast::showSnackbar(QStringLiteral("Invalid Values"), field + QStringLiteral(": ") + problem);
        return std::nullopt;
    }
    return d;
}

void ComplianceFormController::save()
{
    // write() sets the flag before it first waits, so a second press during a running write ends
    // here.
    if (_saving || !_billing)
        return;
    std::optional<Invoice> doc = edited();
    if (!doc)
        return;
    // Dropping the task does not cancel it; the coroutine runs on by itself.
    auto running = write(std::move(*doc));
    Q_UNUSED(running);
}

QCoro::Task<> ComplianceFormController::write(Invoice doc)
{
    // The dialog can be destroyed during the wait. The guard lives in the coroutine, not in the
    // object, so it can be asked afterwards before any member is touched.
    QPointer<ComplianceFormController> self(this);
    _saving = true;
    emit savingChanged();
    auto op = _billing->updateInvoiceCompliance(std::move(doc));
    const bool written = co_await std::move(op);
    if (!self)
        co_return;
    // Cleared before saved() goes out, so its handlers find the controller idle.
    _saving = false;
    emit savingChanged();
    if (written)
        emit saved();
}
