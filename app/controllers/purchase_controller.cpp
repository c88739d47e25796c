// The purchasing controller: its lists and their loading, suppliers, expenses, totals and numbering.
// The document writes are in purchase_writes.cpp.
#include "purchase_controller.h"
#include "purchase_loading.h"

#include "billing_controller.h"

#include "l10n/app_translations.h"
#include "services/database_service.h"
#include "services/import_service.h"
#include "utils/app_toast.h"
#include "utils/app_validators.h"
#include "utils/value_bounds.h"
#include "utils/perf_log.h"

#include <QQmlEngine>

#include <cmath>
#include <stdexcept>

namespace {
// Words any failure caught in this file with the Other kind of record, so supplier, expense,
// category and loading errors all read the same way. The callers pass std::current_exception()
// from inside their catch blocks.
QString failureText(std::exception_ptr error)
{
    return PurchaseLoading::failureText(error, PurchaseLoading::Record::Other);
}
} // namespace

namespace {

// Only a supplier delete that is turned down because documents still name it gets these colours;
// the other toasts here keep the default look.
const ToastOptions kRefusalToast{.backgroundColor = QColor(0xFE, 0xE2, 0xE2), .colorText = QColor(0xDC, 0x26, 0x26)};

// Why a supplier cannot be stored, or none.
std::optional<QString> supplierProblem(const Supplier &s)
{
    // Trimmed for the test alone: a name of blanks is refused, but an accepted name is stored as
    // it was typed.
    if (s.name.trimmed().isEmpty())
        return AppTranslations::tr("Supplier name is required");
    const QString state = s.stateCode.value_or(QString());
    // A missing state or GSTIN goes in as an empty string, and an empty answer from firstError
    // means that nothing was wrong.
    const QString problem = AppValidators::firstError(
        {AppValidators::optionalStateCode(state), AppValidators::optionalGstin(s.gstin.value_or(QString()), state)});
    if (!problem.isEmpty())
        return problem;
    return std::nullopt;
}

// The first failed check decides the message, so an expense with both a bad amount and a bad date
// is refused for its amount. The amount has to be positive, while the tax goes through the
// separate isAmount check.
std::optional<QString> expenseProblem(const Expense &e)
{
    if (!ValueBounds::isPositiveAmount(e.amount) || !ValueBounds::isAmount(e.taxAmount))
        return AppTranslations::tr("Please enter a valid amount");
    if (!ValueBounds::isDocumentDate(e.expenseDate))
        return AppTranslations::tr("Please choose a date");
    return std::nullopt;
}

} // namespace

// The registry is asked only when no billing controller is passed, and it may have none, so code
// that uses _billing has to allow for null. An empty clock is replaced here because now() calls
// _clock without a check, and calling an empty std::function throws.
PurchaseController::PurchaseController(Clock clock, BillingController *billing, QObject *parent)
    : QObject(parent), db(DatabaseService::instance()),
      _billing(billing ? billing : Registry::find<BillingController>()),
      _clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
}

PurchaseController::~PurchaseController() = default;

PurchaseController *PurchaseController::create(QQmlEngine *, QJSEngine *)
{
    // The object belongs to C++. Without the explicit ownership the QML engine would take the
    // singleton as its own and delete it when the engine goes down. Null is returned when no
    // controller is registered.
    auto *c = Registry::find<PurchaseController>();
    if (c)
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

namespace {
// A free function rather than a coroutine lambda, because a parameter is copied into the
// coroutine's frame while a lambda's captures stay in the lambda object. The weak pointer turns a
// call after the controller's end into a finished task that does nothing.
QCoro::Task<> reloadSuppliersOf(QPointer<PurchaseController> self)
{
    if (!self)
        co_return;
    auto load = self->loadSuppliers();
    co_await std::move(load);
}
} // namespace

void PurchaseController::onInit()
{
    // A second call keeps the first load and its completion, so those already waiting on
    // initialLoad() are not left with a replaced one.
    if (_initialLoad.isValid())
        return;
    // A supplier import writes its rows itself and then has the list read again. The hook outlives
    // nothing: once the controller is gone it reloads nothing, and it is never cleared from here,
    // since the import's own storage may already be gone when the registry lets this go at exit.
    ImportService::setSuppliersReload([self = QPointer<PurchaseController>(this)] { return reloadSuppliersOf(self); });
    // The controller is passed as an argument and not captured: this lambda is a temporary that is
    // gone after the statement, while the coroutine's frame keeps its own copy of the parameter.
    // The result of loadAll is dropped here, since loadAll reports a failure in its own toast.
    _initialLoad = SharedCompletion::start([](PurchaseController *self) -> QCoro::Task<> {
        auto all = self->loadAll();
        co_await std::move(all);
    }(this));
}

// Defined here because the header only declares BillingController, and turning the QPointer into a
// plain pointer needs the full class. The result is null once the billing controller is gone.
BillingController *PurchaseController::billing() const { return _billing; }

std::optional<PurchaseOrder> PurchaseController::orderById(qint64 id) const
{
    // Looks in the loaded list, not in the database. The caller gets a copy, which later changes
    // to the list do not touch.
    const int row = _orders.rowOfId(id);
    return row >= 0 ? std::optional(_orders.at(row)) : std::nullopt;
}

std::optional<PurchaseInvoice> PurchaseController::invoiceById(qint64 id) const
{
    const int row = _invoices.rowOfId(id);
    return row >= 0 ? std::optional(_invoices.at(row)) : std::nullopt;
}

// ---- Loading ----

void PurchaseController::_loadStarted()
{
    // Loads may overlap, so they are counted and the signal is sent only when isLoading really
    // changes. Two overlapping loads take the count through 1, 2, 1, 0, and only the first 1 and
    // the final 0 are announced.
    if (++_loads == 1)
        emit isLoadingChanged();
}

void PurchaseController::_loadFinished()
{
    // Has to be called exactly once for each _loadStarted; a missed call would leave isLoading
    // true for good.
    if (--_loads == 0)
        emit isLoadingChanged();
}

QCoro::Task<bool> PurchaseController::loadAll()
{
    _loadStarted();
    // A list that cannot be read must not keep the others empty.
    const std::function<QCoro::Task<>()> loaders[] = {
        [this] { return loadSuppliers(); },         [this] { return loadPurchaseOrders(); },
        [this] { return loadPurchaseInvoices(); },  [this] { return loadExpenseCategories(); },
        [this] { return loadExpenses(); },
    };
    std::optional<QString> firstFailure;
    auto all = PerfLog::time([&]() -> QCoro::Task<> {
        for (const auto &load : loaders) {
            try {
                auto step = load();
                co_await std::move(step);
            } catch (...) {
                // Later failures are swallowed. If both suppliers and expenses fail, the toast
                // gives the suppliers' reason, because that loader runs first.
                if (!firstFailure)
                    firstFailure = failureText(std::current_exception());
            }
        }
    });
    co_await std::move(all);
    // Reached after a failed loader too, since the loop catches what the loaders throw. The busy
    // state therefore ends before the error is shown.
    _loadFinished();
    if (firstFailure)
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Failed to load purchase data: @e",
                                                                            {{QStringLiteral("e"), *firstFailure}}));
    co_return !firstFailure;
}

QCoro::Task<> PurchaseController::loadSuppliers()
{
    auto op = db.read<Supplier>(QStringLiteral("SELECT * FROM suppliers ORDER BY name ASC"), {},
                                RecordIo::statementDecoder<Supplier>());
    // A failed read throws at this await, before the model is touched; that is how the old list
    // survives. The other loaders keep the same order of read first, replace after.
    QList<Supplier> rows = co_await std::move(op);
    _suppliers.resetRows(std::move(rows));
    emit suppliersChanged();
}

QCoro::Task<> PurchaseController::loadPurchaseOrders()
{
    auto op = db.withConnection<PurchaseLoading::Loaded<PurchaseOrder>>(
        std::function<PurchaseLoading::Loaded<PurchaseOrder>(DbExecutor &)>([](DbExecutor &ex) {
            // Rows and keys are both built inside the callback, so all that is left for the model
            // afterwards is to take them over by move.
            return PurchaseLoading::readDocuments<PurchaseOrder>(ex, PurchaseLoading::orders(), {});
        }));
    auto loaded = co_await std::move(op);
    // resetPlaced does not sort. It relies on the rows arriving in the model's order and on each
    // key standing at the same position as its row.
    _orders.resetPlaced(std::move(loaded.rows), std::move(loaded.keys));
    // Whether an order counts as converted depends on the orders and the invoices together, so
    // loading either list works it out again. In loadAll the orders come first, and the invoices'
    // own call then settles the marks.
    _recomputeConverted();
    emit purchaseOrdersChanged();
}

QCoro::Task<> PurchaseController::loadPurchaseInvoices()
{
    auto op = db.withConnection<PurchaseLoading::Loaded<PurchaseInvoice>>(
        std::function<PurchaseLoading::Loaded<PurchaseInvoice>(DbExecutor &)>([](DbExecutor &ex) {
            return PurchaseLoading::readDocuments<PurchaseInvoice>(ex, PurchaseLoading::invoices(), {});
        }));
    auto loaded = co_await std::move(op);
    _invoices.resetPlaced(std::move(loaded.rows), std::move(loaded.keys));
    _recomputeConverted();
    emit purchaseInvoicesChanged();
}

QCoro::Task<> PurchaseController::loadExpenseCategories()
{
    auto op = db.rawQuery(QStringLiteral("SELECT * FROM expense_categories ORDER BY name ASC"));
    const DbRows rows = co_await std::move(op);
    QList<ExpenseCategory> categories;
    categories.reserve(rows.size());
    for (const DbRow &r : rows)
        categories.append(ExpenseCategory::fromMap(r.toMap()));
    _categories.resetRows(std::move(categories));
    emit expenseCategoriesChanged();
}

QCoro::Task<> PurchaseController::loadExpenses()
{
    auto op = db.withConnection<PurchaseLoading::Loaded<Expense>>(
        std::function<PurchaseLoading::Loaded<Expense>(DbExecutor &)>([](DbExecutor &ex) {
            // An empty condition reads all expenses. _reloadExpense uses the same reader with a
            // condition, so a single re-read row has the same shape as a loaded one.
            return PurchaseLoading::readExpenses(ex, QString(), {});
        }));
    auto loaded = co_await std::move(op);
    _expenses.resetPlaced(std::move(loaded.rows), std::move(loaded.keys));
    emit expensesChanged();
}

QCoro::Task<> PurchaseController::_reloadExpense(qint64 id)
{
    auto op = db.withConnection<PurchaseLoading::Loaded<Expense>>(
        std::function<PurchaseLoading::Loaded<Expense>(DbExecutor &)>([id](DbExecutor &ex) {
            // The condition relies on the alias e that the statement of readExpenses gives to the
            // expenses.
            return PurchaseLoading::readExpenses(ex, QStringLiteral(" WHERE e.id = ?"), {RecordIo::integer(id)});
        }));
    auto loaded = co_await std::move(op);
    _expenses.update(id, std::move(loaded.rows));
    emit expensesChanged();
}

// ---- Suppliers ----

bool PurchaseController::_refuse(const QString &title, const QString &message)
{
    // Returns false so that a caller can show the toast and complete with the failure in one
    // co_return.
    AppToast::showSnackbar(title, message);
    return false;
}

QCoro::Task<bool> PurchaseController::addSupplier(Supplier supplier)
{
    // Wraps a reason in the sentence for the toast. A blank name, for instance, gives "Failed to
    // save supplier: Supplier name is required".
    const auto failed = [](const QString &e) {
        return AppTranslations::tr("Failed to save supplier: @e", {{QStringLiteral("e"), e}});
    };
    if (const auto problem = supplierProblem(supplier))
        co_return _refuse(QStringLiteral("Error"), failed(*problem));
    // An id the caller left in the record must not reach the insert; the one the insert returns is
    // set afterwards.
    supplier.id.reset();
    qint64 id = 0;
    try {
        auto op = db.insert(QStringLiteral("suppliers"), supplier.toMap());
        id = co_await std::move(op);
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"), failed(failureText(std::current_exception())));
    }
    // At the end until the next load puts it in its place by name.
    supplier.id = id;
    _suppliers.appendRow(std::move(supplier));
    emit suppliersChanged();
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Supplier added"));
    co_return true;
}

QCoro::Task<bool> PurchaseController::updateSupplier(Supplier supplier)
{
    // Without an id there is no row to aim at. This is the one refusal here that completes with
    // false without a toast.
    if (!supplier.id)
        co_return false;
    const auto failed = [](const QString &e) {
        return AppTranslations::tr("Failed to save supplier: @e", {{QStringLiteral("e"), e}});
    };
    if (const auto problem = supplierProblem(supplier))
        co_return _refuse(QStringLiteral("Error"), failed(*problem));
    try {
        auto op = db.update(QStringLiteral("suppliers"), supplier.toMap(), {RecordIo::integer(*supplier.id)});
        // An update that matches no row is not an error to the database, so it is turned into one
        // here. The catch below then reports it like any other failure instead of claiming
        // success.
        if (co_await std::move(op) == 0)
            throw NoRowChangedError(QStringLiteral("supplier"));
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"), failed(failureText(std::current_exception())));
    }
    // The row is replaced where it stands, so a renamed supplier keeps its old place until the
    // next load sorts by name. A supplier that is not in the list is still updated in the
    // database.
    const int row = _suppliers.rowOfId(*supplier.id);
    if (row >= 0)
        _suppliers.replaceRow(row, std::move(supplier));
    emit suppliersChanged();
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Supplier updated"));
    co_return true;
}

QCoro::Task<bool> PurchaseController::deleteSupplier(qint64 id)
{
    // Brings the counts out of the transaction. A count above zero means that nothing was deleted,
    // and the refusal is worded from it after the await.
    struct Outcome {
        qint64 orders = 0;
        qint64 invoices = 0;
    };
    Outcome out;
    try {
        // Counted and deleted in one transaction, so a document saved meanwhile cannot slip in between.
        auto op = db.transaction<Outcome>(std::function<Outcome(DbExecutor &)>([id](DbExecutor &ex) {
            Outcome o;
            o.orders = PurchaseLoading::count(ex, QStringLiteral("SELECT COUNT(*) FROM purchase_orders WHERE supplier_id = ?"), id);
            o.invoices =
                PurchaseLoading::count(ex, QStringLiteral("SELECT COUNT(*) FROM purchase_invoices WHERE supplier_id = ?"), id);
            // The order of the conditions matters: remove runs only when both counts are zero.
            // With 2 orders and 0 invoices it is never called and the counts are returned; with 0
            // and 0 a supplier that no longer exists throws.
            if (o.orders == 0 && o.invoices == 0 &&
                ex.remove(QStringLiteral("suppliers"), QStringLiteral("id = ?"), {RecordIo::integer(id)}) == 0)
                throw NoRowChangedError(QStringLiteral("supplier"));
            return o;
        }));
        out = co_await std::move(op);
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"), AppTranslations::tr("Failed to delete supplier: @e",
                                                                      {{QStringLiteral("e"), failureText(std::current_exception())}}));
    }
    if (out.orders > 0 || out.invoices > 0) {
        // Only one kind of document is named, orders first. With 2 orders and 3 invoices the
        // message speaks of the 2 orders, and the invoices are named only once no order is left.
        const QString message =
            out.orders > 0 ? AppTranslations::tr("Supplier has @cnt purchase order(s).",
                                                 {{QStringLiteral("cnt"), QString::number(out.orders)}})
                           : AppTranslations::tr("Supplier has @cnt purchase invoice(s).",
                                                 {{QStringLiteral("cnt"), QString::number(out.invoices)}});
        AppToast::showSnackbar(QStringLiteral("Cannot Delete"), message, kRefusalToast);
        co_return false;
    }
    // Removes each row that carries the id, not just the first, and ends when rowOfId answers -1.
    for (int row = _suppliers.rowOfId(id); row >= 0; row = _suppliers.rowOfId(id))
        _suppliers.removeRowAt(row);
    emit suppliersChanged();
    AppToast::showSnackbar(QStringLiteral("Deleted"), AppTranslations::tr("Supplier removed"));
    co_return true;
}

// ---- Expenses ----

QCoro::Task<bool> PurchaseController::addExpense(Expense expense)
{
    const auto failed = [](const QString &e) {
        return AppTranslations::tr("Failed to save expense: @e", {{QStringLiteral("e"), e}});
    };
    if (const auto problem = expenseProblem(expense))
        co_return _refuse(QStringLiteral("Error"), failed(*problem));
    expense.id.reset();
    qint64 id = 0;
    try {
        auto op = db.insert(QStringLiteral("expenses"), expense.toMap());
        id = co_await std::move(op);
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"), failed(failureText(std::current_exception())));
    }
    // The expense is read back from the database and placed by its date rather than added as it
    // was given. The "@e" is left unfilled here because _afterWrite fills it in when the re-read
    // fails; the success toast still follows, since the row is already stored.
    auto after = _afterWrite({.expenseId = id}, AppTranslations::tr("Expense recorded, but the list could not be refreshed: @e"));
    co_await std::move(after);
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Expense recorded"));
    co_return true;
}

QCoro::Task<bool> PurchaseController::updateExpense(Expense expense)
{
    if (!expense.id)
        co_return false;
    const auto failed = [](const QString &e) {
        return AppTranslations::tr("Failed to save expense: @e", {{QStringLiteral("e"), e}});
    };
    if (const auto problem = expenseProblem(expense))
        co_return _refuse(QStringLiteral("Error"), failed(*problem));
    try {
        auto op = db.update(QStringLiteral("expenses"), expense.toMap(), {RecordIo::integer(*expense.id)});
        if (co_await std::move(op) == 0)
            throw NoRowChangedError(QStringLiteral("expense"));
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"), failed(failureText(std::current_exception())));
    }
    // Re-reading also handles a changed date, because placing the record moves its row to where
    // the new date belongs.
    auto after = _afterWrite({.expenseId = expense.id},
                             AppTranslations::tr("Expense updated, but the list could not be refreshed: @e"));
    co_await std::move(after);
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Expense updated"));
    co_return true;
}

QCoro::Task<bool> PurchaseController::deleteExpense(qint64 id)
{
    try {
        auto op = db.remove(QStringLiteral("expenses"), QStringLiteral("id = ?"), {RecordIo::integer(id)});
        // An expense that is already gone from the table counts as a failure, and its row in the
        // list is then left alone.
        if (co_await std::move(op) == 0)
            throw NoRowChangedError(QStringLiteral("expense"));
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"), AppTranslations::tr("Failed to delete expense: @e",
                                                                      {{QStringLiteral("e"), failureText(std::current_exception())}}));
    }
    // There is nothing left to read back after a delete, so the row is taken out of the list
    // directly.
    const int row = _expenses.rowOfId(id);
    if (row >= 0)
        _expenses.removeAt(row);
    emit expensesChanged();
    AppToast::showSnackbar(QStringLiteral("Deleted"), AppTranslations::tr("Expense removed"));
    co_return true;
}

QCoro::Task<bool> PurchaseController::addExpenseCategory(QString name)
{
    const auto failed = [](const QString &e) {
        return AppTranslations::tr("Failed to add category: @e", {{QStringLiteral("e"), e}});
    };
    if (name.trimmed().isEmpty())
        co_return _refuse(QStringLiteral("Error"), failed(AppTranslations::tr("Category name is required")));
    try {
        // Stored as typed; names may repeat.
        auto op = db.insert(QStringLiteral("expense_categories"),
                            {{QStringLiteral("name"), name}, {QStringLiteral("is_default"), 0}});
        co_await std::move(op);
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"), failed(failureText(std::current_exception())));
    }
    // Kept apart from the insert's try block, because the category is already stored by now. A
    // failed reload gets its own message and the result stays true; false would suggest adding the
    // name again, and names may repeat.
    try {
        auto reload = loadExpenseCategories();
        co_await std::move(reload);
    } catch (...) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("Category added, but the list could not be refreshed: @e",
                                                   {{QStringLiteral("e"), failureText(std::current_exception())}}));
    }
    co_return true;
}

// ---- Totals ----

double PurchaseController::_total(const std::vector<DatedKey> &keys, const std::optional<QDateTime> &start,
                                  const std::optional<QDateTime> &end) const
{
    // A missing bound becomes the lowest or highest possible value, so the loop needs no special
    // case and no bounds at all means every record. With records at 1000, 2000 and 3000 ms, a
    // start of 2000 and no end adds up the last two. A start after the end gives 0.
    const qint64 from = start ? start->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    const qint64 to = end ? end->toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    double sum = 0.0;
    for (const DatedKey &k : keys) {
        if (k.dateMs >= from && k.dateMs <= to)
            sum += k.amount;
    }
    return sum;
}

double PurchaseController::getTotalExpenses(std::optional<QDateTime> start, std::optional<QDateTime> end) const
{
    return _total(_expenses.keys(), start, end);
}

double PurchaseController::getTotalPurchases(std::optional<QDateTime> start, std::optional<QDateTime> end) const
{
    return _total(_invoices.keys(), start, end);
}

double PurchaseController::getTotalRevenue(std::optional<QDateTime> start, std::optional<QDateTime> end) const
{
    // Also covers a billing controller destroyed since construction, as the QPointer is null by
    // then.
    if (!_billing)
        return 0.0;
    // The documents are kept newest first: the range is one run of rows, found by two searches.
    const DocumentIndex &index = _billing->invoiceModel()->documentIndex();
    // rowsDatedFrom gives the number of leading rows dated at or after a moment. Asking for one
    // millisecond past the end skips only later documents, which keeps the end inclusive. With
    // dates 5000, 4000, 3000 and 2000, a start of 3000 and an end of 4000 give first = 1 and last
    // = 3, so rows 1 and 2 are added. A start after the end leaves last no greater than first, and
    // the sum is 0.
    const int first = end ? index.rowsDatedFrom(end->toMSecsSinceEpoch() + 1) : 0;
    const int last = start ? index.rowsDatedFrom(start->toMSecsSinceEpoch()) : index.size();
    const QList<Invoice> &docs = _billing->invoices();
    double sum = 0.0;
    for (int row = first; row < last; ++row) {
        // The same row number is used for the index and for the list of invoices, so the two have
        // to stay in step. Type and total come from the key, the status from the document itself.
        const DocumentKey &k = index.at(row);
        if (k.type == DocumentType::INVOICE && docs.at(row).status != InvoiceStatus::CANCELLED)
            sum += k.grandTotal;
    }
    return sum;
}

namespace {
// An undefined or null value from QML converts to an invalid date-time and so sets no limit. A
// plain date converts to the start of its day, so as an end it leaves out the rest of that day.
std::optional<QDateTime> bound(const QVariant &v)
{
    const QDateTime d = v.toDateTime();
    return d.isValid() ? std::optional(d) : std::nullopt;
}
} // namespace

double PurchaseController::totalExpenses(const QVariant &start, const QVariant &end) const
{
    return getTotalExpenses(bound(start), bound(end));
}

double PurchaseController::totalPurchases(const QVariant &start, const QVariant &end) const
{
    return getTotalPurchases(bound(start), bound(end));
}

double PurchaseController::totalRevenue(const QVariant &start, const QVariant &end) const
{
    return getTotalRevenue(bound(start), bound(end));
}

// ---- Numbering ----

QString PurchaseController::_nextNumber(const std::vector<DatedKey> &keys, const QString &prefix) const
{
    // The year comes from the clock, not from the date of the document being numbered.
    const int year = now().date().year();
    qint64 highest = 0;
    for (const DatedKey &k : keys) {
        // Numbers that do not count for this year are passed over, so each year starts again at 1.
        // With serials 3 and 7 this year and 12 last year the next is 8; the gaps below 7 are not
        // filled.
        if (k.number.countsFor(year))
            highest = std::max(highest, k.number.serial);
    }
    return DocumentNumbering::format(prefix, year, highest + 1);
}

// Nothing is reserved: two calls with no change to the loaded orders in between give the same
// number.
QString PurchaseController::generatePONumber() const { return _nextNumber(_orders.keys(), PurchaseNumbering::kOrderPrefix); }

QString PurchaseController::generatePINumber() const
{
    return _nextNumber(_invoices.keys(), PurchaseNumbering::kInvoicePrefix);
}
