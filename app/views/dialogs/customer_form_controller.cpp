/*
 * Holds a customer form's texts, checks them and writes the result through the billing controller.
 * Loading a record or none decides between editing and adding; the setters then clean what is
 * typed and signal the view. saveNow() takes the steps in a fixed order: validation, the duplicate
 * check, building the record, then the awaited write. The saving flag spans that write and keeps a
 * second one from starting, and since the form may be destroyed meanwhile, its members are touched
 * again only after a check that it still exists.
 */
#include "customer_form_controller.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/app_validators.h"
#include "utils/registry.h"

namespace {

// Blank input becomes no value, so an optional field is stored either with trimmed text or not at
// all, never as an empty string.
std::optional<QString> orNone(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

} // namespace

CustomerFormController::CustomerFormController(QObject *parent) : QObject(parent)
{
    setBilling(Registry::find<BillingController>());
}

void CustomerFormController::setBilling(BillingController *billing)
{
    // The old controller is disconnected before the pointer is replaced; otherwise its state code
    // changes would go on signalling this form.
    if (_billing)
        disconnect(_billing, nullptr, this, nullptr);
    _billing = billing;
    if (_billing)
        connect(_billing, &BillingController::stateCodesChanged, this, &CustomerFormController::stateOptionsChanged);
    emit stateOptionsChanged();
}

void CustomerFormController::setExisting(std::optional<Customer> existing)
{
    _existing = std::move(existing);
    const Customer c = _existing.value_or(Customer{});
    _name = c.name;
    _phone = c.phone.value_or(QString());
    _email = c.email.value_or(QString());
    _gstin = c.gstin.value_or(QString());
    // Taken only from a given record, so whatever state code a default Customer carries does not
    // preselect a state for a new customer.
    _stateCode = _existing ? c.stateCode : QString();
    _address = c.address.value_or(QString());
    _city = c.city.value_or(QString());
    _pincode = c.pincode.value_or(QString());
    // Signals start only once all the fields are set, so a handler that reads several of them
    // never sees a mix of two customers.
    emit existingChanged();
    emit nameChanged();
    emit phoneChanged();
    emit emailChanged();
    emit gstinChanged();
    emit stateCodeChanged();
    emit addressChanged();
    emit cityChanged();
    emit pincodeChanged();
}

// A null value or one of another type switches the form to adding and clears its fields.
void CustomerFormController::setExistingFromQml(const QVariant &value)
{
    if (value.canConvert<Customer>() && !value.isNull())
        setExisting(value.value<Customer>());
    else
        setExisting(std::nullopt);
}

bool CustomerFormController::assign(QString &field, const QString &kept, const QString &typed)
{
    // With "400001" held and "400001x" typed, the kept text equals the field but not the typed
    // text, so this still answers true and the view is refreshed.
    if (kept == field && kept == typed)
        return false;
    field = kept;
    return true;
}

void CustomerFormController::setName(const QString &text)
{
    if (assign(_name, text, text))
        emit nameChanged();
}

void CustomerFormController::setPhone(const QString &text)
{
    if (assign(_phone, text, text))
        emit phoneChanged();
}

void CustomerFormController::setEmail(const QString &text)
{
    if (assign(_email, text, text))
        emit emailChanged();
}

void CustomerFormController::setGstin(const QString &text)
{
    if (assign(_gstin, text, text))
        emit gstinChanged();
}

void CustomerFormController::setStateCode(const QString &code)
{
    if (assign(_stateCode, code, code))
        emit stateCodeChanged();
}

int CustomerFormController::stateIndex() const
{
    const QVariantList options = stateOptions();
    for (int i = 0; i < options.size(); ++i) {
        // An empty state code selects nothing, even if some option had an empty value.
        if (options[i].toMap().value(QStringLiteral("value")).toString() == _stateCode && !_stateCode.isEmpty())
            return i;
    }
    return -1;
}

void CustomerFormController::setAddress(const QString &text)
{
    if (assign(_address, text, text))
        emit addressChanged();
}

// "navi mumbai" becomes "Navi Mumbai", and "McLeod ganj" keeps its inner capital. The typed text
// goes to assign() too, so the view is told when capitals were changed.
void CustomerFormController::setCity(const QString &text)
{
    QString kept = text;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept[i].isLetter() && (i == 0 || kept[i - 1].isSpace()))
            kept[i] = kept[i].toUpper();
    }
    if (assign(_city, kept, text))
        emit cityChanged();
}

// "400 001" is kept as "400001", and a seventh digit is dropped.
void CustomerFormController::setPincode(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && kept.size() < 6)
            kept += c;
    }
    if (assign(_pincode, kept, text))
        emit pincodeChanged();
}

QString CustomerFormController::pincodeError() const { return AppValidators::optionalPincode(_pincode); }

QVariantList CustomerFormController::stateOptions() const
{
    QVariantList out;
    if (!_billing)
        return out;
    const QVariantList codes = _billing->stateCodes();
    for (const QVariant &v : codes) {
        const QVariantMap m = v.toMap();
        const QString code = m.value(QStringLiteral("code")).toString();
        out << QVariantMap{{QStringLiteral("value"), code},
                           {QStringLiteral("text"), code + QStringLiteral(" - ") + m.value(QStringLiteral("name")).toString()}};
    }
    return out;
}

QString CustomerFormController::validationMessage() const
{
    // Cleaned the same way as in buildCustomer(), so the GSTIN that is checked is the one that is
    // written.
    const QString gstin = AppValidators::cleanUpper(_gstin);
    return AppValidators::firstError({
        AppValidators::requiredText(_name, AppTranslations::tr("Customer name")),
        AppValidators::requiredStateCode(_stateCode),
        AppValidators::optionalGstin(gstin, _stateCode),
        AppValidators::optionalIndianPhone(_phone),
        AppValidators::optionalEmail(_email),
        AppValidators::optionalPincode(_pincode),
    });
}

// A missing phone compares as empty text, so two customers of the same name without phones are
// duplicates. Phones are compared as text: "98765 43210" and "9876543210" differ.
bool CustomerFormController::isDuplicate() const
{
    if (!_billing)
        return false;
    const QString name = _name.trimmed();
    const QString phone = _phone.trimmed();
    const bool editing = _existing && _existing->id.has_value();
    const qint64 selfId = editing ? *_existing->id : 0;
    for (const Customer &c : _billing->customers()) {
        if (editing && c.id.has_value() && *c.id == selfId)
            continue; // the customer being edited is not its own duplicate
        if (c.name.trimmed().compare(name, Qt::CaseInsensitive) == 0 && c.phone.value_or(QString()).trimmed() == phone)
            return true;
    }
    return false;
}

// An edited record keeps its id and company, which tie it to the stored one. A new record gets no
// id here and takes the company from the loaded profile, or 0 without one.
Customer CustomerFormController::buildCustomer() const
{
    Customer c;
    if (_existing) {
        c.id = _existing->id;
        c.companyId = _existing->companyId;
    } else {
        const auto profile = _billing ? _billing->companyProfile() : nullptr;
        c.companyId = profile ? profile->id.value_or(0) : 0;
    }
    c.name = _name.trimmed();
    c.phone = orNone(_phone);
    c.email = orNone(_email);
    c.gstin = orNone(AppValidators::cleanUpper(_gstin));
    c.stateCode = _stateCode;
    c.address = orNone(_address);
    c.city = orNone(_city);
    c.pincode = orNone(_pincode);
    return c;
}

void CustomerFormController::setSaving(bool saving)
{
    if (saving == _saving)
        return;
    _saving = saving;
    emit savingChanged();
}

void CustomerFormController::save()
{
    // Detached: the task ends on its own and reports through `saved` and the write's toasts.
    auto task = saveNow();
    Q_UNUSED(task);
}

QCoro::Task<std::optional<Customer>> CustomerFormController::saveNow()
{
    // Nothing is awaited between this test and setSaving(true), so a second call made during the
    // write ends here.
    if (_saving || !_billing)
        co_return std::nullopt;
    const QString problem = validationMessage();
    if (!problem.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Invalid Customer"), problem);
        co_return std::nullopt;
    }
    if (isDuplicate()) {
        AppToast::showSnackbar(QStringLiteral("Duplicate Customer"),
                               AppTranslations::tr("A customer with the same name and phone already exists."));
        co_return std::nullopt;
    }

    const Customer customer = buildCustomer();
    // The form may be closed while the write runs; its controller goes with it.
    QPointer<CustomerFormController> self(this);
    // A local copy, because the member goes away with the form while the write is awaited.
    QPointer<BillingController> billing = _billing;
    setSaving(true);
    std::optional<Customer> stored;
    if (editing()) {
        auto write = billing->updateCustomer(customer);
        co_await std::move(write);
        // The list takes the record only once the row is written; a failed write leaves the old one
        // there (and has shown its toast).
        if (billing) {
            for (const Customer &c : billing->customers()) {
                // The id alone would also match the old record after a failed write; comparing the
                // whole record shows that the new values arrived.
                if (c.id == customer.id && c == customer)
                    stored = customer;
            }
        }
    } else {
        auto write = billing->addCustomer(customer);
        stored = co_await std::move(write);
    }
    // With the form gone, the caller still gets the result, but no member is touched and no signal
    // is sent.
    if (!self)
        co_return stored;
    // Lowered before saved() is emitted, so its handlers find the form ready for another save.
    setSaving(false);
    if (stored)
        emit saved(QVariant::fromValue(*stored));
    co_return stored;
}
