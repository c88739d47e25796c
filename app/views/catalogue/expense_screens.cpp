/*
 * Narrows the expense list by category, day range and text, totals the rows left, and starts the
 * writes that add, edit or delete an expense or add a category. The screen object passes filter
 * choices down to the filter model, and row changes come back up as filtersChanged, on which the
 * total and the labels are read again. The forms keep what the user typed, check it on a save,
 * then hand a copy to an asynchronous write and stay busy until it ends. The controller is looked
 * up in the registry at construction; without it the lists stay empty and no write starts.
 */
#include "expense_screens.h"

#include "controllers/purchase_controller.h"
#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/app_validators.h"
#include "utils/number_text.h"
#include "utils/registry.h"

#include <QLocale>

using T = AppTranslations;

namespace {

QString rupees(double value) { return QStringLiteral("₹") + NumberText::fixed(value, 2); }
// The C locale keeps English month names whatever the system language, as in "05 Mar 2024".
QString day(const QDate &d, const char *pattern) { return QLocale::c().toString(d, QString::fromLatin1(pattern)); }

} // namespace

// ---- Filter ----

ExpenseFilterModel::ExpenseFilterModel(QObject *parent) : RecordSearchModel(2, parent) {}

void ExpenseFilterModel::setSource(ExpenseListModel *source, PurchaseController *purchases)
{
    _expenses = source;
    _purchases = purchases;
    watch(source);
    // The category names on the cards follow the category list.
    if (purchases) {
        connect(purchases, &PurchaseController::expenseCategoriesChanged, this, [this] {
            if (rowCount() > 0)
                emit dataChanged(index(0), index(rowCount() - 1), {DetailRole});
        });
    }
}

// Gives 0 until a source is set. keysOf() and acceptsRow() use _expenses unchecked, so they must
// be called just for rows below this size.
int ExpenseFilterModel::sourceSize() const { return _expenses ? _expenses->size() : 0; }

// Fills the two keys announced to the base in the constructor. A missing description or reference
// becomes an empty key.
void ExpenseFilterModel::keysOf(int sourceRow, QString *out) const
{
    const Expense &e = _expenses->at(sourceRow);
    out[0] = e.description.value_or(QString()).toLower();
    out[1] = e.receiptReference.value_or(QString()).toLower();
}

bool ExpenseFilterModel::acceptsRow(int sourceRow) const
{
    const Expense &e = _expenses->at(sourceRow);
    // Both sides are optionals, so an expense without a category fails as soon as a category is
    // chosen.
    if (_category && e.categoryId != _category)
        return false;
    if (_start.isValid()) {
        // The time of day is dropped, so an expense at 18:30 on the end day still counts.
        const QDate d = e.expenseDate.date();
        if (d < _start || d > _end)
            return false;
    }
    return true;
}

void ExpenseFilterModel::setCategory(std::optional<qint64> id)
{
    if (id == _category)
        return;
    _category = id;
    refilter();
}

void ExpenseFilterModel::setRange(QDate start, QDate end)
{
    // Keeps the range either unset or with start ≤ end. A start of 10 May with an end of 3 May, or
    // with no end, becomes the single day 10 May.
    if (start.isValid() && (!end.isValid() || end < start))
        end = start;
    // An end without a start is dropped, which lets acceptsRow() test the start alone to know
    // whether a range is set.
    if (!start.isValid())
        end = QDate();
    if (start == _start && end == _end)
        return;
    _start = start;
    _end = end;
    refilter();
}

// Added up afresh at each call, so there is no stored sum to keep in step with the filters. Each
// row below count() must map to a source row, as the pointer is used unchecked.
double ExpenseFilterModel::total() const
{
    double sum = 0;
    for (int i = 0; i < count(); ++i)
        sum += expenseAt(i)->amount;
    return sum;
}

// Null when the row has no source row. The pointer leads into the source list, so use it at once
// and don't keep it across a change of that list.
const Expense *ExpenseFilterModel::expenseAt(int row) const
{
    const int source = sourceRow(row);
    return source >= 0 && _expenses ? &_expenses->at(source) : nullptr;
}

QString ExpenseFilterModel::categoryName(const std::optional<qint64> &id) const
{
    if (id && _purchases) {
        for (const ExpenseCategory &c : _purchases->expenseCategories()) {
            if (c.id == id)
                return c.name;
        }
    }
    // Reached for an expense without a category and also for an id that the controller's list
    // doesn't hold.
    return T::tr("Uncategorized");
}

QHash<int, QByteArray> ExpenseFilterModel::roleNames() const
{
    // Starts from the base's names so that its roles stay reachable; data() likewise passes roles
    // it doesn't know to the base.
    QHash<int, QByteArray> names = RecordSearchModel::roleNames();
    names.insert(TitleRole, "title");
    names.insert(DetailRole, "detail");
    names.insert(ReferenceRole, "referenceLine");
    names.insert(AmountTextRole, "amountText");
    return names;
}

QVariant ExpenseFilterModel::data(const QModelIndex &index, int role) const
{
    const Expense *e = index.isValid() ? expenseAt(index.row()) : nullptr;
    if (!e)
        return {};
    switch (role) {
    case TitleRole:
        return e->description.value_or(QString());
    case DetailRole:
        return categoryName(e->categoryId) + QStringLiteral(" • ") + day(e->expenseDate.date(), "dd MMM yyyy");
    case ReferenceRole:
        return e->receiptReference && !e->receiptReference->isEmpty()
                   ? T::tr("Ref: @receiptReference", {{QStringLiteral("receiptReference"), *e->receiptReference}})
                   : QString();
    case AmountTextRole:
        return rupees(e->amount);
    default:
        return RecordSearchModel::data(index, role);
    }
}

// ---- Screen ----

ExpensesScreen::ExpensesScreen(QObject *parent)
    : QObject(parent), _purchases(Registry::find<PurchaseController>()), _debouncer(Debouncer::kSearchDelay)
{
    if (_purchases)
        _expenses.setSource(_purchases->expenseModel(), _purchases);
    // The total is computed on reading, so QML has to be told of each kind of row change. An
    // amount edited in place leaves the count as it was and shows up just as dataChanged.
    connect(&_expenses, &RecordSearchModel::countChanged, this, &ExpensesScreen::filtersChanged);
    connect(&_expenses, &QAbstractItemModel::modelReset, this, &ExpensesScreen::filtersChanged);
    connect(&_expenses, &QAbstractItemModel::dataChanged, this, &ExpensesScreen::filtersChanged);
}

QString ExpensesScreen::totalText() const { return rupees(total()); }

QVariant ExpensesScreen::selectedCategory() const
{
    return _expenses.category() ? QVariant(*_expenses.category()) : QVariant();
}

QString ExpensesScreen::rangeLabel() const
{
    if (!hasRange())
        return T::tr("Date Range");
    return day(_expenses.start(), "dd MMM") + QStringLiteral(" - ") + day(_expenses.end(), "dd MMM");
}

QDateTime ExpensesScreen::rangeStart() const { return hasRange() ? _expenses.start().startOfDay() : QDateTime(); }
// This is the start of the last day, not its end. The filter compares calendar dates, so that
// whole day is still included.
QDateTime ExpensesScreen::rangeEnd() const { return hasRange() ? _expenses.end().startOfDay() : QDateTime(); }
QDateTime ExpensesScreen::today() const
{
    return (_purchases ? _purchases->now() : QDateTime::currentDateTime()).date().startOfDay();
}

void ExpensesScreen::search(const QString &text)
{
    // The text is captured by value because the lambda runs after this call has returned. The
    // signal is sent even if the row count stays the same, since three other rows can have another
    // total.
    _debouncer.run([this, text] {
        _expenses.setQuery(text);
        emit filtersChanged();
    });
}

void ExpensesScreen::chooseCategory(const QVariant &id)
{
    // An id of 0 is passed on as a real category; just an undefined or null value lifts the
    // filter.
    _expenses.setCategory(id.isValid() && !id.isNull() ? std::optional<qint64>(id.toLongLong()) : std::nullopt);
    emit filtersChanged();
}

void ExpensesScreen::setRange(const QDateTime &start, const QDateTime &end)
{
    // An invalid start leaves the present range alone, so removing the range goes through
    // clearRange().
    if (!start.isValid())
        return;
    _expenses.setRange(start.date(), end.isValid() ? end.date() : start.date());
    emit filtersChanged();
}

void ExpensesScreen::clearRange()
{
    _expenses.setRange(QDate(), QDate());
    emit filtersChanged();
}

qint64 ExpensesScreen::expenseIdAt(int row) const
{
    const Expense *e = _expenses.expenseAt(row);
    // 0 stands for both a row that doesn't exist and an expense without an id.
    return e ? e->id.value_or(0) : 0;
}

QString ExpensesScreen::menuTitle(int row) const
{
    const Expense *e = _expenses.expenseAt(row);
    return e ? e->description.value_or(QString()) : QString();
}

void ExpensesScreen::remove(qint64 expenseId)
{
    if (!_purchases)
        return;
    // Nothing here waits for the deletion or reads its result.
    auto write = _purchases->deleteExpense(expenseId);
    Q_UNUSED(write);
}

// ---- Expense form ----

const QStringList ExpenseForm::kPaymentModes{QStringLiteral("CASH"), QStringLiteral("UPI"), QStringLiteral("BANK"),
                                              QStringLiteral("CARD"), QStringLiteral("CHEQUE")};

ExpenseForm::ExpenseForm(QObject *parent) : WritingForm(parent), _purchases(Registry::find<PurchaseController>())
{
    // A changed list can put the chosen category on another row, so categoryRow must be read again
    // although the stored id is the same.
    if (_purchases)
        connect(_purchases, &PurchaseController::expenseCategoriesChanged, this, &ExpenseForm::changed);
}

void ExpenseForm::startCreate()
{
    // Clearing _edited is what turns the form back to adding: editing(), the titles and the choice
    // of write in submit() all follow from it.
    _edited.reset();
    description.clear();
    amountText.clear();
    reference.clear();
    _categoryId.reset();
    _paymentMode = QStringLiteral("CASH");
    emit changed();
}

// Returns false and leaves the fields as they were when no expense has this id.
bool ExpenseForm::startEdit(qint64 expenseId)
{
    if (!_purchases)
        return false;
    for (const Expense &e : _purchases->expenses()) {
        if (e.id != expenseId)
            continue;
        // A full copy, so later changes to the controller's list don't reach the form. built()
        // takes the id and the date from it.
        _edited = e;
        description = e.description.value_or(QString());
        amountText = NumberText::shortest(e.amount);
        reference = e.receiptReference.value_or(QString());
        _categoryId = e.categoryId;
        // A missing or unlisted mode is shown as CASH, and a save then stores CASH.
        _paymentMode = kPaymentModes.contains(e.paymentMode.value_or(QString())) ? *e.paymentMode : QStringLiteral("CASH");
        emit changed();
        return true;
    }
    return false;
}

QString ExpenseForm::title() const { return editing() ? T::tr("Edit Expense") : T::tr("Add Expense"); }
QString ExpenseForm::confirmText() const { return editing() ? T::tr("Update") : T::tr("Add"); }

// The form stores the id and not the row, so the row is searched for on each read; -1 also covers
// a category that has left the list.
int ExpenseForm::categoryRow() const
{
    if (!_categoryId || !_purchases)
        return -1;
    const auto &all = _purchases->expenseCategories();
    for (int i = 0; i < int(all.size()); ++i) {
        if (all.at(i).id == _categoryId)
            return i;
    }
    return -1;
}

void ExpenseForm::chooseCategory(int row)
{
    if (!_purchases)
        return;
    const auto &all = _purchases->expenseCategories();
    // A row outside the list, such as -1, clears the category, whereas choosePaymentMode() ignores
    // such a row and keeps the current mode.
    _categoryId = row >= 0 && row < int(all.size()) ? all.at(row).id : std::nullopt;
    emit changed();
}

void ExpenseForm::choosePaymentMode(int row)
{
    if (row < 0 || row >= int(kPaymentModes.size()))
        return;
    _paymentMode = kPaymentModes.at(row);
    emit changed();
}

QStringList ExpenseForm::paymentModeLabels() const
{
    // Must stay in the order of kPaymentModes, because one row number indexes both. The codes
    // there are what gets stored; these are just the words shown.
    return {T::tr("Cash"), QStringLiteral("UPI"), T::tr("Bank"), T::tr("Card"), T::tr("Cheque")};
}

std::optional<Expense> ExpenseForm::built() const
{
    if (description.trimmed().isEmpty() || amountText.trimmed().isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Error"), T::tr("Description and amount are required"));
        return std::nullopt;
    }
    // "1,500" or a negative amount is refused rather than stored as 0.
    const QString amountProblem = AppValidators::requiredPositiveAmount(amountText, T::tr("Amount"));
    if (!amountProblem.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Error"), amountProblem);
        return std::nullopt;
    }
    Expense e;
    e.id = _edited ? _edited->id : std::nullopt;
    e.categoryId = _categoryId;
    e.description = description.trimmed();
    // Dereferenced without a test, which relies on the check above refusing any text that
    // parseNumber() can't read.
    e.amount = *AppValidators::parseNumber(amountText);
    e.taxAmount = 0;
    // An edit keeps the expense's own date; a new expense gets the start of today by the
    // controller's clock.
    e.expenseDate = _edited ? _edited->expenseDate
                            : (_purchases ? _purchases->now() : QDateTime::currentDateTime()).date().startOfDay();
    e.paymentMode = _paymentMode;
    const QString ref = reference.trimmed();
    // A reference of nothing but spaces is stored as none rather than as an empty string.
    e.receiptReference = ref.isEmpty() ? std::nullopt : std::optional(ref);
    return e;
}

bool ExpenseForm::submit()
{
    if (busy() || !_purchases)
        return false;
    // built() has already shown the toast for a refusal, so there is nothing more to report here.
    const auto expense = built();
    if (!expense)
        return false;
    QPointer<PurchaseController> purchases = _purchases;
    const bool editing = this->editing();
    // The lambda holds copies and not the form, so typing or a new startEdit() during the write
    // can't change what is saved. A controller deleted before the write begins counts as a failed
    // write.
    return startWrite([purchases, expense = *expense, editing]() -> QCoro::Task<bool> {
        if (!purchases)
            co_return false;
        auto write = editing ? purchases->updateExpense(expense) : purchases->addExpense(expense);
        co_return co_await std::move(write);
    });
}

// ---- Categories ----

ExpenseCategoryForm::ExpenseCategoryForm(QObject *parent) : QObject(parent), _purchases(Registry::find<PurchaseController>()) {}

bool ExpenseCategoryForm::add()
{
    const QString trimmed = name.trimmed();
    if (_busy || !_purchases || trimmed.isEmpty())
        return false;
    // Two chips of one name would each total part of that category's expenses.
    for (const ExpenseCategory &c : _purchases->expenseCategories()) {
        // With "Travel" in the list, " travel " is refused.
        if (c.name.trimmed().compare(trimmed, Qt::CaseInsensitive) == 0) {
            AppToast::showSnackbar(QStringLiteral("Error"), T::tr("A category with this name already exists"));
            return false;
        }
    }
    // Set before runWrite(), because a QCoro task runs at once up to its first suspension and may
    // even finish there; setting it afterwards could leave the form busy for good.
    _busy = true;
    emit changed();
    runWrite(this, trimmed);
    return true;
}

// Static, with its parameters taken by value, so they live in the coroutine's own frame even if
// the form is destroyed while the write is awaited.
QCoro::Task<> ExpenseCategoryForm::runWrite(QPointer<ExpenseCategoryForm> self, QString name)
{
    QPointer<PurchaseController> purchases = self->_purchases;
    bool ok = false;
    // An exception counts as a failed write; letting it out would skip the lines that end the busy
    // state.
    try {
        auto write = purchases->addExpenseCategory(name);
        ok = co_await std::move(write);
    } catch (...) {
    }
    // The dialog may have been closed during the wait and the form deleted with it.
    if (!self)
        co_return;
    self->_busy = false;
    // After a failure the typed name stays in the field for another try.
    if (ok)
        self->name.clear();
    emit self->changed();
    emit self->finished(ok);
}
