/*
 * Serves the supplier list with its search and delete, and the form that adds or edits a supplier,
 * all over the registered PurchaseController. Search text goes through a debouncer to the
 * directory model, which gives its base class three keys per supplier and adds display lines. In
 * the form, startCreate() or startEdit() fills the fields and sets the mode; submit() then has
 * built() check them and passes the result to the controller. Without a controller the list stays
 * empty and no write starts.
 */
#include "supplier_screens.h"

#include "controllers/billing_controller.h"
#include "controllers/purchase_controller.h"
#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/app_validators.h"
#include "utils/registry.h"

using T = AppTranslations;

namespace {

std::optional<QString> orNone(const QString &text)
{
    // Blank input becomes no value instead of an empty text, so optional fields have a single form
    // for "not given".
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional(t);
}

} // namespace

// ---- Search ----

SupplierDirectoryModel::SupplierDirectoryModel(QObject *parent) : RecordSearchModel(3, parent) {}

void SupplierDirectoryModel::setSource(SupplierListModel *source)
{
    // Assigned before watch(), since sourceSize() and keysOf() read it.
    _suppliers = source;
    watch(source);
}

int SupplierDirectoryModel::sourceSize() const { return _suppliers ? _suppliers->size() : 0; }

void SupplierDirectoryModel::keysOf(int sourceRow, QString *out) const
{
    // Expects a source to be set, a row within it and room for three strings in out, the count
    // given to the base constructor. A missing GSTIN or phone gives an empty key.
    const Supplier &s = _suppliers->at(sourceRow);
    out[0] = s.name.toLower();
    out[1] = s.gstin.value_or(QString()).toLower();
    out[2] = s.phone.value_or(QString()).toLower();
}

QHash<int, QByteArray> SupplierDirectoryModel::roleNames() const
{
    // Starts from the base roles, which data() answers through its default branch.
    QHash<int, QByteArray> names = RecordSearchModel::roleNames();
    names.insert(InitialRole, "initial");
    names.insert(GstinLineRole, "gstinLine");
    names.insert(PhoneLineRole, "phoneLine");
    return names;
}

const Supplier *SupplierDirectoryModel::supplierAt(int row) const
{
    // Maps a row of the filtered list to one of the full list; a negative result means there is
    // none. The pointer leads into the source list, so use it before that list changes.
    const int source = sourceRow(row);
    return source >= 0 && _suppliers ? &_suppliers->at(source) : nullptr;
}

QVariant SupplierDirectoryModel::data(const QModelIndex &index, int role) const
{
    const Supplier *s = index.isValid() ? supplierAt(index.row()) : nullptr;
    if (!s)
        return {};
    switch (role) {
    case InitialRole:
        return s->name.left(1).toUpper();
    case GstinLineRole:
        // A missing and an empty GSTIN both give an empty line, so no caption appears without a
        // value. The phone line works the same way.
        return s->gstin && !s->gstin->isEmpty() ? T::tr("GSTIN: @gstin", {{QStringLiteral("gstin"), *s->gstin}}) : QString();
    case PhoneLineRole:
        return s->phone && !s->phone->isEmpty() ? T::tr("Phone: @phone", {{QStringLiteral("phone"), *s->phone}}) : QString();
    default:
        return RecordSearchModel::data(index, role);
    }
}

// ---- Screen ----

SupplierScreen::SupplierScreen(QObject *parent)
    : QObject(parent), _purchases(Registry::find<PurchaseController>()), _debouncer(Debouncer::kSearchDelay)
{
    if (_purchases)
        _suppliers.setSource(_purchases->supplierModel());
    connect(&_suppliers, &RecordSearchModel::queryChanged, this, &SupplierScreen::queryChanged);
}

void SupplierScreen::search(const QString &text)
{
    // The text is captured by value because the query is set later, after this call has returned.
    _debouncer.run([this, text] { _suppliers.setQuery(text); });
}

void SupplierScreen::clearSearch()
{
    // Cancelled first, or a search still waiting would put its old text back after the clearing.
    _debouncer.cancel();
    _suppliers.setQuery(QString());
}

qint64 SupplierScreen::supplierIdAt(int row) const
{
    const Supplier *s = _suppliers.supplierAt(row);
    // 0 stands for "no supplier", whether the row is out of range or the record has no id.
    return s ? s->id.value_or(0) : 0;
}

QString SupplierScreen::deleteMessage(qint64 supplierId) const
{
    const Supplier *s = _purchases ? _purchases->supplierById(supplierId) : nullptr;
    return T::tr("Delete supplier \"@name\"? This cannot be undone.", {{QStringLiteral("name"), s ? s->name : QString()}});
}

void SupplierScreen::remove(qint64 supplierId)
{
    if (!_purchases)
        return;
    // Returns at once: the delete is started here and not awaited.
    auto write = _purchases->deleteSupplier(supplierId);
    Q_UNUSED(write);
}

// ---- Form ----

SupplierForm::SupplierForm(QObject *parent) : WritingForm(parent), _purchases(Registry::find<PurchaseController>()) {}

void SupplierForm::startCreate()
{
    // Without _edited, built() leaves the id empty and the duplicate check compares against every
    // supplier.
    _edited.reset();
    for (QString *f : {&name, &gstin, &phone, &email, &address, &stateCode, &bankName, &accountNumber, &ifsc, &branchName, &upiId})
        f->clear();
    emit changed();
}

bool SupplierForm::startEdit(qint64 supplierId)
{
    const Supplier *s = _purchases ? _purchases->supplierById(supplierId) : nullptr;
    if (!s)
        return false;
    // A copy, so the form does not depend on the list while it is open. An unknown id has already
    // returned false with the fields untouched.
    _edited = *s;
    name = s->name;
    gstin = s->gstin.value_or(QString());
    phone = s->phone.value_or(QString());
    email = s->email.value_or(QString());
    address = s->address.value_or(QString());
    stateCode = s->stateCode.value_or(QString());
    bankName = s->bankName.value_or(QString());
    accountNumber = s->accountNumber.value_or(QString());
    ifsc = s->ifscCode.value_or(QString());
    branchName = s->branchName.value_or(QString());
    upiId = s->upiId.value_or(QString());
    emit changed();
    return true;
}

QString SupplierForm::title() const { return editing() ? T::tr("Edit Supplier") : T::tr("Add Supplier"); }
QString SupplierForm::confirmText() const { return editing() ? T::tr("Update") : T::tr("Add"); }

bool SupplierForm::knownState(const QString &twoDigits) const
{
    const BillingController *billing = _purchases ? _purchases->billing() : nullptr;
    // With no state table to consult, the code counts as known, so the lookup does not block
    // saving.
    if (!billing)
        return true;
    for (const QVariant &entry : billing->stateCodes()) {
        if (entry.toMap().value(QStringLiteral("code")).toString() == twoDigits)
            return true;
    }
    return false;
}

std::optional<Supplier> SupplierForm::built() const
{
    // Cleaned before the checks, so the text that is checked is also the text that is saved.
    const QString cleanGstin = AppValidators::cleanUpper(gstin);
    const QString state = stateCode.trimmed();
    const QString cleanIfsc = AppValidators::cleanUpper(ifsc);
    QString problem = AppValidators::firstError(
        {AppValidators::requiredText(name, T::tr("Supplier name")), AppValidators::optionalStateCode(state),
         AppValidators::optionalGstin(cleanGstin, state), AppValidators::optionalIndianPhone(phone),
         AppValidators::optionalEmail(email), AppValidators::optionalIfsc(cleanIfsc), AppValidators::optionalUpiId(upiId)});
    // "7" becomes "07", the form knownState() compares. An empty code is left alone, as padding
    // would turn it into "00".
    const QString padded = state.isEmpty() ? QString() : state.rightJustified(2, QLatin1Char('0'));
    // A code the state table lacks would be refused by its foreign key only after the dialog closed.
    if (problem.isEmpty() && !padded.isEmpty() && !knownState(padded))
        problem = T::tr("Enter a valid GST state code");
    if (!problem.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Invalid Supplier"), problem);
        return std::nullopt;
    }
    const QString trimmedName = name.trimmed();
    const QString trimmedPhone = phone.trimmed();
    if (_purchases) {
        for (const Supplier &other : _purchases->suppliers()) {
            // Names match regardless of case and outer spaces, and two missing phones count as
            // equal: "abc" and " ABC ", both without a phone, are duplicates. The edited supplier
            // is skipped, or saving it unchanged would collide with itself.
            if (other.name.trimmed().compare(trimmedName, Qt::CaseInsensitive) == 0 &&
                other.phone.value_or(QString()).trimmed() == trimmedPhone && (!_edited || other.id != _edited->id)) {
                AppToast::showSnackbar(QStringLiteral("Duplicate Supplier"),
                                       T::tr("A supplier with the same name and phone already exists."));
                return std::nullopt;
            }
        }
    }
    Supplier s;
    s.id = _edited ? _edited->id : std::nullopt;
    s.name = trimmedName;
    s.gstin = orNone(cleanGstin);
    s.stateCode = orNone(padded);
    s.address = orNone(address);
    s.phone = orNone(phone);
    s.email = orNone(email);
    s.bankName = orNone(bankName);
    s.accountNumber = orNone(accountNumber);
    s.ifscCode = orNone(cleanIfsc);
    s.branchName = orNone(branchName);
    s.upiId = orNone(upiId);
    // The form fills neither city nor pincode, so they are carried over; otherwise the update
    // would receive a supplier without them.
    if (_edited) {
        s.city = _edited->city;
        s.pincode = _edited->pincode;
    }
    return s;
}

bool SupplierForm::submit()
{
    if (busy() || !_purchases)
        return false;
    // built() has already shown the reason in a toast, so a plain false is enough here.
    const auto supplier = built();
    if (!supplier)
        return false;
    QPointer<PurchaseController> purchases = _purchases;
    // The mode is read now and captured with the supplier, so the write does not depend on later
    // changes to the form. The controller is held weakly and tested again when the write runs.
    const bool editing = this->editing();
    return startWrite([purchases, supplier = *supplier, editing]() -> QCoro::Task<bool> {
        if (!purchases)
            co_return false;
        auto write = editing ? purchases->updateSupplier(supplier) : purchases->addSupplier(supplier);
        co_return co_await std::move(write);
    });
}
