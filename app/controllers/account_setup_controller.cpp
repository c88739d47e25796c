/*
 * Holds the state of a two-step business form and writes it as the company profile. The screen
 * calls start() to load the held profile, setField() and chooseState() for edits, then
 * goToPayment() and finish(). Texts live in one map by key and the state in a code of its own;
 * messages are worked out from both whenever they are read, and only for fields already touched.
 * The save is a coroutine that can outlive the controller, so it writes the database first and
 * then updates the workspace source, the sync and the navigation without relying on this object.
 */
#include "account_setup_controller.h"

#include "controllers/workspace.h"
#include "controllers/workspace_source.h"
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "utils/registry.h"
#include "services/database_service.h"
#include "services/session_hooks.h"
#include "utils/app_toast.h"
#include "utils/app_validators.h"
#include "views/navigator.h"

#include <stdexcept>

namespace {

// The state shares the keys of the checks and messages but has no entry in _values; its value is
// _selectedStateCode.
const QString kState = QStringLiteral("state");

// Filters first and cuts afterwards, so refused characters do not use up the length: the pincode
// "411 0012" becomes "4110012" and then "411001".
QString keepOnly(const QString &text, bool (*allowed)(QChar), int maxLength)
{
    QString out;
    for (QChar c : text) {
        if (allowed(c))
            out.append(c);
    }
    return out.left(maxLength);
}

// Compares against ASCII ranges because QChar's own letter and digit tests also accept accented
// letters and the digits of other scripts.
bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isPhoneChar(QChar c) { return isDigit(c) || c == QLatin1Char('+') || c == QLatin1Char(' '); }

// The label is translated on its own before it goes into the message, so callers pass the source
// text marked with QT_TRANSLATE_NOOP, not a translated one.
QString required(const char *label)
{
    return AppTranslations::tr("@label is required", {{QStringLiteral("label"), AppTranslations::translate(
                                                                                    QString::fromUtf8(label))}});
}

} // namespace

const QStringList &AccountSetupController::businessKeys()
{
    static const QStringList keys{QStringLiteral("businessName"), QStringLiteral("gstin"), kState,
                                  QStringLiteral("phone"),        QStringLiteral("email"), QStringLiteral("address"),
                                  QStringLiteral("city"),         QStringLiteral("pincode")};
    return keys;
}

const QStringList &AccountSetupController::paymentKeys()
{
    static const QStringList keys{QStringLiteral("upiId"), QStringLiteral("bankName"), QStringLiteral("accountNumber"),
                                  QStringLiteral("ifscCode"), QStringLiteral("branch")};
    return keys;
}

AccountSetupController::AccountSetupController(QObject *parent) : QObject(parent)
{
    // Field messages are looked up when read; a language switch reads them again.
    LanguageService::onLanguageChanged(this, [this] { emit errorsChanged(); });
    // Every text key gets an entry here, since setField() accepts only keys already in the map.
    // The state is left out, so it can change only through chooseState(), a GSTIN prefix or
    // start().
    for (const QString &k : businessKeys()) {
        if (k != kState)
            _values.insert(k, QString());
    }
    for (const QString &k : paymentKeys())
        _values.insert(k, QString());
}

void AccountSetupController::setFirstRun(bool firstRun)
{
    if (_firstRun == firstRun)
        return;
    _firstRun = firstRun;
    emit firstRunChanged();
}

// Call it once per controller, since each call adds another connection to the source. Without a
// source the state list stays empty, and saveProfile() asks the workspace for one again.
void AccountSetupController::start()
{
    _source = Workspace::source();
    if (_source) {
        // A new list can change both the labels and the position of the selected code, so both
        // signals go out. The code itself is kept, and its index becomes valid once the list
        // contains it.
        connect(_source, &WorkspaceSource::stateCodesChanged, this, [this] {
            emit stateOptionsChanged();
            emit stateChanged();
        });
        const auto held = _source->companyProfile();
        if (held && !held->isPlaceholder()) {
            // Replaces the whole map, so all twelve text keys must appear here; one left out would
            // make setField() ignore that field from then on. The stored texts are not passed
            // through cleaned(), and no field is marked as touched, so no message shows before an
            // edit or a validate().
            _values = {
                {QStringLiteral("businessName"), held->companyName},
                {QStringLiteral("gstin"), held->gstin},
                {QStringLiteral("phone"), held->phone.value_or(QString())},
                {QStringLiteral("email"), held->email.value_or(QString())},
                {QStringLiteral("address"), held->address.value_or(QString())},
                {QStringLiteral("city"), held->city.value_or(QString())},
                {QStringLiteral("pincode"), held->pincode.value_or(QString())},
                {QStringLiteral("upiId"), held->upiId.value_or(QString())},
                {QStringLiteral("bankName"), held->bankName.value_or(QString())},
                {QStringLiteral("accountNumber"), held->accountNo.value_or(QString())},
                {QStringLiteral("ifscCode"), held->ifscCode.value_or(QString())},
                {QStringLiteral("branch"), held->branchName.value_or(QString())},
            };
            _selectedStateCode = held->stateCode;
            emit valuesChanged();
        }
    }
    emit stateOptionsChanged();
    emit stateChanged();
    emit errorsChanged();
}

// Keys without a rule, such as the business name and the email, pass unchanged. Upper-casing comes
// after the filter, which leaves only ASCII, so it cannot lengthen the text past its limit.
QString AccountSetupController::cleaned(const QString &key, const QString &text) const
{
    if (key == QLatin1String("gstin"))
        return keepOnly(text, isAsciiLetterOrDigit, 15).toUpper();
    if (key == QLatin1String("ifscCode"))
        return keepOnly(text, isAsciiLetterOrDigit, 11).toUpper();
    if (key == QLatin1String("phone"))
        return keepOnly(text, isPhoneChar, 15);
    if (key == QLatin1String("pincode"))
        return keepOnly(text, isDigit, 6);
    if (key == QLatin1String("accountNumber"))
        return keepOnly(text, isDigit, 20);
    return text;
}

void AccountSetupController::setField(const QString &key, const QString &text)
{
    if (!_values.contains(key))
        return;
    const QString value = cleaned(key, text);
    _touched.insert(key);
    // Emitted even when the cleaned text equals the stored one, so a field that took a refused
    // character shows the stored text again.
    _values.insert(key, value);
    emit valuesChanged();
    // Runs after the new text is stored and before errorsChanged, because the GSTIN check reads
    // both the text and the state that the prefix may just have selected.
    if (key == QLatin1String("gstin"))
        onGstinChanged(value);
    emit errorsChanged();
}

// The first two characters of a GSTIN are its state code. With "29" selected, typing "27" moves
// the state to "27" if the list has it; a shorter text or an unknown prefix leaves the state
// alone.
void AccountSetupController::onGstinChanged(const QString &text)
{
    if (text.size() < 2)
        return;
    const QString prefix = text.left(2);
    if (!_source || prefix == _selectedStateCode)
        return;
    for (const QVariant &entry : _source->stateCodes()) {
        if (entry.toMap().value(QStringLiteral("code")).toString() == prefix) {
            _selectedStateCode = prefix;
            _stateFromGstin = true;
            // Goes up only when the GSTIN sets the state, not when the user picks one in
            // chooseState().
            ++_stateFieldVersion;
            emit stateChanged();
            return;
        }
    }
}

// Found again in the list on every read, so it follows a reloaded list. It is -1 without a source,
// without a selection, or when the list lacks the selected code.
int AccountSetupController::selectedStateIndex() const
{
    if (!_source || _selectedStateCode.isEmpty())
        return -1;
    const QVariantList codes = _source->stateCodes();
    for (int i = 0; i < codes.size(); ++i) {
        if (codes[i].toMap().value(QStringLiteral("code")).toString() == _selectedStateCode)
            return i;
    }
    return -1;
}

// Keeps the order of stateCodes(), because chooseState() and selectedStateIndex() use positions in
// that same list. A label reads like "Maharashtra (27)".
QStringList AccountSetupController::stateLabels() const
{
    QStringList labels;
    if (!_source)
        return labels;
    for (const QVariant &entry : _source->stateCodes()) {
        const QVariantMap m = entry.toMap();
        labels << m.value(QStringLiteral("name")).toString() + QStringLiteral(" (") +
                      m.value(QStringLiteral("code")).toString() + QLatin1Char(')');
    }
    return labels;
}

void AccountSetupController::chooseState(int index)
{
    if (!_source)
        return;
    const QVariantList codes = _source->stateCodes();
    // Also drops the -1 of a selector that has nothing chosen.
    if (index < 0 || index >= codes.size())
        return;
    _selectedStateCode = codes[index].toMap().value(QStringLiteral("code")).toString();
    _stateFromGstin = false;
    _touched.insert(kState);
    emit stateChanged();
    // The GSTIN is checked against the selected state, so its message can change here too, not
    // only that of the state.
    emit errorsChanged();
}

// Only the business name and the state are required; the other checked fields may stay blank. Keys
// with no branch, such as phone, city and account number, have no message.
QString AccountSetupController::check(const QString &key) const
{
    const QString text = _values.value(key).toString();
    const bool blank = text.trimmed().isEmpty();
    if (key == QLatin1String("businessName"))
        return blank ? required(QT_TRANSLATE_NOOP("AppTranslations", "Business name")) : QString();
    if (key == QLatin1String("gstin"))
        return AppValidators::optionalGstin(text, _selectedStateCode);
    // Tests the position and not the code, so a held code that the current list lacks counts as
    // not selected.
    if (key == kState)
        return selectedStateIndex() < 0 ? AppTranslations::tr("Select your state") : QString();
    if (key == QLatin1String("email"))
        return !blank && !text.contains(QLatin1Char('@')) ? AppTranslations::tr("Enter a valid email") : QString();
    // Typed text is already cut to six digits by cleaned(), so there this catches one that is too
    // short; a text loaded by start() can also be too long.
    if (key == QLatin1String("pincode"))
        return !blank && text.size() != 6 ? AppTranslations::tr("Pincode must be 6 digits") : QString();
    if (key == QLatin1String("upiId"))
        return !blank && !text.contains(QLatin1Char('@')) ? AppTranslations::tr("UPI ID looks like name@bank")
                                                           : QString();
    if (key == QLatin1String("ifscCode"))
        return !blank && text.size() != 11 ? AppTranslations::tr("IFSC must be 11 characters") : QString();
    return {};
}

// Only touched fields are listed, so an untouched form shows no messages. They are translated at
// each read, which is why a language switch needs no more than errorsChanged.
QVariantMap AccountSetupController::errors() const
{
    QVariantMap out;
    for (const QString &key : _touched) {
        const QString message = check(key);
        if (!message.isEmpty())
            out.insert(key, message);
    }
    return out;
}

bool AccountSetupController::validate(const QStringList &keys)
{
    bool ok = true;
    // Does not stop at the first failure: every key must become touched, so that all the messages
    // appear at once.
    for (const QString &key : keys) {
        _touched.insert(key);
        if (!check(key).isEmpty())
            ok = false;
    }
    emit errorsChanged();
    return ok;
}

bool AccountSetupController::goToPayment()
{
    if (!validate(businessKeys()))
        return false;
    emit clearFocusRequested();
    setStep(1);
    return true;
}

void AccountSetupController::goToBusiness()
{
    emit clearFocusRequested();
    setStep(0);
}

void AccountSetupController::finish()
{
    // The flag is set before saveProfile() first suspends, so a second click during a save ends
    // here.
    if (_saving)
        return;
    // Saving from step 0 skips the payment checks; saveProfile() still insists on a business name
    // and a state.
    if (_step == 1 && !validate(paymentKeys()))
        return;
    // The task starts running at the call and goes on after this handle is dropped, so nothing
    // waits for it; results come through signals and toasts.
    auto saving = saveProfile(QPointer<AccountSetupController>(this));
    Q_UNUSED(saving)
}

// Texts are trimmed only here, so the form keeps what was typed. A field left blank is stored as
// an empty string, not as a missing value.
CompanyProfile AccountSetupController::buildProfile(const std::optional<CompanyProfile> &held) const
{
    const auto text = [this](const char *key) { return _values.value(QString::fromLatin1(key)).toString().trimmed(); };
    CompanyProfile p;
    // The id decides between insert and update in saveProfile().
    p.id = held ? held->id : std::nullopt;
    p.companyName = text("businessName");
    p.gstin = text("gstin");
    p.phone = text("phone");
    p.email = text("email");
    p.address = text("address");
    p.city = text("city");
    p.pincode = text("pincode");
    p.bankName = text("bankName");
    p.accountNo = text("accountNumber");
    p.ifscCode = text("ifscCode");
    p.branchName = text("branch");
    p.upiId = text("upiId");
    p.stateCode = _selectedStateCode;
    if (held) {
        // Layout, colour and logo are chosen on the invoice templates screen; the wizard keeps them.
        p.templateId = held->templateId;
        p.primaryColor = held->primaryColor;
        p.logoPath = held->logoPath;
        p.showLogo = held->showLogo;
    } else {
        p.templateId = 1;
        p.primaryColor = QStringLiteral("0xFFEB5C10");
        p.logoPath = std::nullopt;
        p.showLogo = false;
    }
    return p;
}

// Static, with a guarded pointer, because the screen and its controller may go while the database
// works. Up to the first co_await it runs inside finish(), so self is certain there; after it,
// each use must test self first.
QCoro::Task<> AccountSetupController::saveProfile(QPointer<AccountSetupController> self)
{
    if (self->_values.value(QStringLiteral("businessName")).toString().trimmed().isEmpty() ||
        self->_selectedStateCode.isEmpty()) {
        self->setStep(0);
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Business name and state are required."));
        // Leaves before the saving flag is set, so there is nothing to clear.
        co_return;
    }
    self->setSaving(true);
    // Copied now, because the controller may be gone when the message and the navigation need it.
    const bool firstRun = self->_firstRun;
    QString failure;
    try {
        // A local guarded pointer: it outlasts the controller and turns null if the source itself
        // is destroyed during the write.
        QPointer<WorkspaceSource> source = self->_source ? self->_source.data() : Workspace::source();
        if (!source)
            throw std::runtime_error("the sales data is not available");
        CompanyProfile profile = self->buildProfile(source->companyProfile());
        auto &db = DatabaseService::instance();
        if (!profile.id) {
            auto inserting = db.insert(QStringLiteral("company_profiles"), profile.toMap());
            // The new id goes into the profile handed to the source below, so the next save
            // updates this row and does not insert a second one.
            profile.id = co_await std::move(inserting);
        } else {
            auto updating = db.update(QStringLiteral("company_profiles"), profile.toMap(),
                                      {QVariant::fromValue<qlonglong>(*profile.id)});
            co_await std::move(updating);
        }
        // Tested again after the wait. The row is written by now; the throw skips the source, the
        // sync and the navigation and shows the message.
        if (!source)
            throw std::runtime_error("the sales data is not available");
        source->setCompanyProfile(profile);
        SessionHooks::scheduleProfileSync(source->companyProfile());
        AppToast::showSnackbar(QStringLiteral("Success"), firstRun
                                                              ? AppTranslations::tr("You're all set!")
                                                              : AppTranslations::tr("Profile saved successfully."));
        // Sent before the navigation below, which leaves the screen this controller belongs to.
        if (self)
            emit self->saved();
        if (firstRun)
            Navigator::instance()->replaceAll(QStringLiteral("/home"));
        else
            Navigator::instance()->pop();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Error"), failure);
        if (self)
            emit self->saveFailed(failure);
    }
    // Reached after success and after a caught failure alike, so the form accepts another save
    // either way.
    if (self)
        self->setSaving(false);
}

void AccountSetupController::setStep(int step)
{
    if (_step == step)
        return;
    _step = step;
    emit stepChanged();
}

void AccountSetupController::setSaving(bool saving)
{
    if (_saving == saving)
        return;
    _saving = saving;
    emit savingChanged();
}
