/*
 * Loads employees and salary records from the database into two list models, writes changes back,
 * and answers payroll totals and the next employee code. Rows are decoded through readAll inside
 * withConnection, and only finished lists are handed to the models. Employees have to be loaded
 * before records, because each record is given its employee from that list. A write is stored,
 * announced in a toast and followed by _reloadAfterWrite, which refreshes what the write touched,
 * or everything if the last load failed. The bool a write yields tells whether the change was
 * stored, not whether the refresh worked.
 */
#include "salary_controller.h"

#include "l10n/app_translations.h"
#include "services/database_service.h"
#include "utils/app_toast.h"
#include "utils/error_text.h"
#include "utils/value_bounds.h"

#include <QHash>
#include <QQmlEngine>

#include <cmath>
#include <limits>

namespace {

const QString kEmployees = QStringLiteral("employees");
const QString kRecords = QStringLiteral("salary_records");

void toastError(const QString &message) { AppToast::showSnackbar(QStringLiteral("Error"), message); }

// Fills the @e placeholder of the failure messages; what() is read as UTF-8.
TrParams because(const std::exception &e) { return {{QStringLiteral("e"), QString::fromUtf8(e.what())}}; }

void toastLoadFailure(const std::exception &e)
{
    toastError(AppTranslations::tr("Failed to load payroll data: @e", because(e)));
}

// The refusal of an employee the controller will not store, or none.
std::optional<QString> employeeRefusal(const Employee &e)
{
    // The amount is tested first, so a bad salary gets its own message even when other fields are
    // missing too.
    if (!ValueBounds::isAmount(e.monthlySalary))
        return AppTranslations::tr("Please enter a valid amount");
    // A code or name of blanks alone counts as missing, and an unusable joining date is refused
    // with the same message.
    if (e.employeeCode.trimmed().isEmpty() || e.name.trimmed().isEmpty() || !ValueBounds::isDocumentDate(e.joiningDate))
        return AppTranslations::tr("Employee code, name, and salary are required");
    return std::nullopt;
}

// Tells why a record will not be stored, or returns none. Amounts are tested before the employee,
// month and pay date, so of several faults only the first is reported.
std::optional<QString> recordRefusal(const SalaryRecord &r)
{
    // A net salary below zero is kept as it is, within the same bound.
    if (!ValueBounds::isAmount(r.basicSalary) || !ValueBounds::isAmount(r.allowances) ||
        !ValueBounds::isAmount(r.deductions) || !ValueBounds::isSignedAmount(r.netSalary))
        return AppTranslations::tr("Please enter a valid amount");
    if (r.employeeId <= 0 || !SalaryRecord::isMonthKey(r.salaryMonth) || !ValueBounds::isDocumentDate(r.payDate))
        return AppTranslations::tr("Employee, salary month, and salary amount are required");
    return std::nullopt;
}

// Works on its own copy of the map. An insert leaves the id to the database, and an update passes
// it as a separate argument, so it must not appear among the written columns.
QVariantMap withoutId(QVariantMap row)
{
    row.remove(QStringLiteral("id"));
    return row;
}

// Decodes every row of a select on the worker; a row that cannot be read fails the read, named by its
// table and id.
template <class Record>
QList<Record> readAll(DbExecutor &ex, const QString &sql, const QVariantList &args, const QString &table,
                      const std::function<void(const Record &)> &also = {}, qsizetype expected = 0)
{
    QList<Record> out;
    // Records are large: growing the list step by step would move every one of them several times.
    out.reserve(expected);
    // Column positions are looked up at the first row and reused for the rest; a select without
    // rows never resolves them.
    std::optional<RecordIo::StatementColumns<Record>> cols;
    int idColumn = -1;
    ex.forEachRow(sql, args, [&](const DbStatement &s) {
        if (!cols) {
            cols = Record::resolveColumns(s);
            idColumn = s.indexOf(QStringLiteral("id"));
        }
        try {
            out.append(Record::fromStatement(s, *cols));
        } catch (const RecordReadError &e) {
            // A select that has no id column still reports the failure, with the id left blank.
            const QString id = idColumn >= 0 ? s.value(idColumn).toString() : QString();
            // The new exception leaves forEachRow and readAll, so no partial list is returned. The
            // text reads like "salary_records row 42: " followed by the decoder's message.
            throw std::runtime_error(QStringLiteral("%1 row %2: %3").arg(table, id, e.message()).toStdString());
        }
        // Called after the append and in row order, so a caller can build a second list whose
        // index matches the returned one.
        if (also)
            also(out.constLast());
    });
    return out;
}

// Two lists of equal length and order: payMs[i] is the pay date of records[i] in milliseconds
// since the epoch. Sorting or filtering one without the other would break the totals.
struct LoadedRecords {
    QList<SalaryRecord> records;
    std::vector<qint64> payMs;
};

// Reads the first column of the first row; no row or a NULL there counts as 0.
qint64 countOf(const DbRows &rows)
{
    if (rows.isEmpty() || rows.first().at(0).isNull())
        return 0;
    return rows.first().at(0).toLongLong();
}

} // namespace

// An empty clock falls back to the system time. The current year and month are taken only from
// this clock, so a caller can fix the date by passing its own.
SalaryController::SalaryController(Clock clock, QObject *parent)
    : QObject(parent), db(DatabaseService::instance()),
      _clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
}

SalaryController::~SalaryController() = default;

SalaryController *SalaryController::create(QQmlEngine *, QJSEngine *)
{
    auto *c = Registry::find<SalaryController>();
    // The QML engine would otherwise take ownership of an object handed out by a singleton factory
    // and delete it, although it is registered elsewhere. If none is registered, null is returned.
    if (c)
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

void SalaryController::onInit()
{
    // Nobody waits for the first load; its failure is shown in a toast.
    reload();
}

// ---- Loading ----

QCoro::Task<> SalaryController::loadAll()
{
    // Loads may overlap, so they are counted and the signal marks only the first start and the
    // last end. Two overlapping loads take the count through 1, 2, 1, 0 and signal at the first 1
    // and at 0.
    if (++_loadRuns == 1)
        emit isLoadingChanged();
    // The failure is held rather than thrown at once, so that the error text is set and the count
    // lowered before the caller sees it. Leaving early would keep the loading state on for good.
    std::exception_ptr failure;
    try {
        auto employees = loadEmployees();
        co_await std::move(employees);
        // Comes second because loadSalaryRecords looks up employees in the list just filled. If
        // the employees fail to load, the records are not read and the old ones stay.
        auto records = loadSalaryRecords();
        co_await std::move(records);
    } catch (...) {
        failure = std::current_exception();
    }
    // Set before the loading signal, so a listener that reacts to the end of loading already sees
    // the outcome. A successful load clears an earlier error.
    _setLoadError(failure ? errorText(failure) : QString());
    if (--_loadRuns == 0)
        emit isLoadingChanged();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> SalaryController::loadEmployees()
{
    auto op = db.withConnection<QList<Employee>>(std::function<QList<Employee>(DbExecutor &)>([](DbExecutor &ex) {
        return readAll<Employee>(ex, QStringLiteral("SELECT * FROM employees ORDER BY is_active DESC, name ASC"), {},
                                 kEmployees);
    }));
    QList<Employee> rows = co_await std::move(op);
    _employees.resetRows(std::move(rows));
    _employeesReplaced();
}

// Recomputes the totals that depend on the employee list, and must run after each reset of it.
// Inactive employees stay listed but do not count: active salaries of 3000 and 2000 beside an
// inactive 1500 give a payroll of 5000 and a count of 2.
void SalaryController::_employeesReplaced()
{
    double payroll = 0;
    int active = 0;
    for (const Employee &e : _employees.rows()) {
        if (!e.isActive)
            continue;
        payroll += e.monthlySalary;
        ++active;
    }
    // Both totals are stored before the signal, so its listeners never read a new list with old
    // figures.
    _activePayroll = payroll;
    _activeCount = active;
    emit employeesChanged();
}

QCoro::Task<> SalaryController::loadSalaryRecords()
{
    auto op = db.withConnection<LoadedRecords>(std::function<LoadedRecords(DbExecutor &)>([](DbExecutor &ex) {
        LoadedRecords out;
        const DbRows counted = ex.rawQuery(QStringLiteral("SELECT COUNT(*) FROM salary_records"));
        // The count only sizes the lists in advance. If it differs from the rows the select then
        // yields, the lists still hold the right rows.
        const qsizetype expected = counted.isEmpty() ? 0 : qsizetype(counted.first().at(0).toLongLong());
        out.payMs.reserve(std::size_t(expected));
        out.records = readAll<SalaryRecord>(
            ex, QStringLiteral("SELECT * FROM salary_records ORDER BY salary_month DESC, pay_date DESC, id DESC"), {},
            kRecords, [&out](const SalaryRecord &r) { out.payMs.push_back(r.payDate.toMSecsSinceEpoch()); },
            expected);
        return out;
    }));
    LoadedRecords loaded = co_await std::move(op);
    // The employees as the list stands now, first of each id.
    QHash<qint64, const Employee *> byId;
    // The map points into the employee list instead of copying it. That holds only because nothing
    // between here and the last lookup suspends or changes the list; a co_await in between could
    // leave the pointers dangling.
    byId.reserve(_employees.size());
    for (const Employee &e : _employees.rows())
        if (e.id && !byId.contains(*e.id))
            byId.insert(*e.id, &e);
    for (SalaryRecord &r : loaded.records) {
        if (const Employee *e = byId.value(r.employeeId))
            r.employee = *e;
    }
    _records.resetRecords(std::move(loaded.records), std::move(loaded.payMs));
    emit salaryRecordsChanged();
}

void SalaryController::_setLoadError(const QString &error)
{
    if (error == _loadError)
        return;
    _loadError = error;
    emit loadErrorChanged();
}

void SalaryController::reload()
{
    // The controller is passed as a parameter, not captured: a parameter is copied into the
    // coroutine's frame, while captures would die with this temporary lambda at the first
    // suspension.
    auto loading = [](SalaryController *self) -> QCoro::Task<> {
        try {
            auto load = self->loadAll();
            co_await std::move(load);
        } catch (const std::exception &e) {
            toastLoadFailure(e);
        }
    }(this);
    Q_UNUSED(loading);
}

// Brings the lists up to date after a write that has already succeeded. A failure in here is shown
// in a toast and not passed on, so the write still reports success.
QCoro::Task<> SalaryController::_reloadAfterWrite(bool employees, std::optional<qint64> renamedEmployee,
                                                 std::optional<qint64> recordId)
{
    try {
        // After a failed load neither list can be trusted: both are read again.
        if (!_loadError.isEmpty()) {
            auto op = loadAll();
            co_await std::move(op);
            co_return;
        }
        // The employee list is refreshed first, because findEmployee below has to return the new
        // values.
        if (employees) {
            auto op = loadEmployees();
            co_await std::move(op);
        }
        // Records carry their employee: a changed one is attached again to each of them.
        if (renamedEmployee)
            _records.setEmployeeOf(*renamedEmployee, findEmployee(*renamedEmployee));
        // Only the row written is read again, so a save costs the same with ten years of records.
        if (recordId) {
            auto op = db.withConnection<QList<SalaryRecord>>(
                std::function<QList<SalaryRecord>(DbExecutor &)>([id = *recordId](DbExecutor &ex) {
                    return readAll<SalaryRecord>(ex, QStringLiteral("SELECT * FROM salary_records WHERE id = ?"),
                                                 {RecordIo::integer(id)}, kRecords);
                }));
            QList<SalaryRecord> rows = co_await std::move(op);
            // No row means the record is gone from the database, so it leaves the list as well;
            // deleteSalaryRecord relies on this.
            if (rows.isEmpty()) {
                _records.removeRecord(*recordId);
            } else {
                SalaryRecord r = std::move(rows.first());
                r.employee = findEmployee(r.employeeId);
                _records.place(std::move(r));
            }
        }
        if (renamedEmployee || recordId)
            emit salaryRecordsChanged();
    } catch (const std::exception &e) {
        toastLoadFailure(e);
    }
}

// ---- Employees ----

QCoro::Task<bool> SalaryController::addEmployee(Employee employee)
{
    if (const auto refusal = employeeRefusal(employee)) {
        toastError(*refusal);
        co_return false;
    }
    try {
        auto op = db.insert(kEmployees, withoutId(employee.toMap()));
        co_await std::move(op);
    } catch (const std::exception &e) {
        toastError(AppTranslations::tr("Failed to add employee: @e", because(e)));
        co_return false;
    }
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Employee added"));
    // A new employee has no records yet.
    auto reload = _reloadAfterWrite(true);
    co_await std::move(reload);
    co_return true;
}

QCoro::Task<bool> SalaryController::updateEmployee(Employee employee)
{
    // Without an id there is no row to update; this ends without a toast.
    if (!employee.id)
        co_return false;
    if (const auto refusal = employeeRefusal(employee)) {
        toastError(*refusal);
        co_return false;
    }
    try {
        auto op = db.update(kEmployees, withoutId(employee.toMap()), {RecordIo::integer(*employee.id)});
        requireRowChanged(co_await std::move(op), QStringLiteral("employees id %1").arg(*employee.id));
    } catch (const NoRowChangedError &) {
        // Reached when the update matched no row, for example because the employee was deleted in
        // the meantime. The list is not reloaded here.
        toastError(AppTranslations::tr("This employee no longer exists"));
        co_return false;
    } catch (const std::exception &e) {
        toastError(AppTranslations::tr("Failed to update employee: @e", because(e)));
        co_return false;
    }
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Employee updated"));
    // Every record carries its employee: each of this one's shows the new name.
    auto reload = _reloadAfterWrite(true, employee.id);
    co_await std::move(reload);
    co_return true;
}

QCoro::Task<bool> SalaryController::deleteEmployee(qint64 employeeId)
{
    try {
        auto counting = db.rawQuery(QStringLiteral("SELECT COUNT(*) AS cnt FROM salary_records WHERE employee_id = ?"),
                                    {RecordIo::integer(employeeId)});
        // Counted in the database, not in the loaded list, so records that are not loaded also
        // block the deletion.
        const qint64 count = countOf(co_await std::move(counting));
        if (count > 0) {
            AppToast::showSnackbar(QStringLiteral("Cannot Delete"),
                                   AppTranslations::tr("Employee has @count salary record(s).",
                                                       {{QStringLiteral("count"), QString::number(count)}}));
            co_return false;
        }
        // A record written since the count is refused by the foreign key, and told below.
        auto op = db.remove(kEmployees, QStringLiteral("id = ?"), {RecordIo::integer(employeeId)});
        requireRowChanged(co_await std::move(op), QStringLiteral("employees id %1").arg(employeeId));
    } catch (const NoRowChangedError &) {
        toastError(AppTranslations::tr("This employee no longer exists"));
        co_return false;
    } catch (const std::exception &e) {
        toastError(AppTranslations::tr("Failed to delete employee: @e", because(e)));
        co_return false;
    }
    AppToast::showSnackbar(QStringLiteral("Deleted"), AppTranslations::tr("Employee removed"));
    auto reload = _reloadAfterWrite(true);
    co_await std::move(reload);
    co_return true;
}

// ---- Salary records ----

QCoro::Task<bool> SalaryController::saveSalaryRecord(SalaryRecord record)
{
    if (const auto refusal = recordRefusal(record)) {
        toastError(*refusal);
        co_return false;
    }
    const bool isNew = !record.id;
    qint64 storedId = record.id.value_or(0);
    try {
        if (isNew) {
            auto op = db.insert(kRecords, withoutId(record.toMap()));
            // The id given by the insert lets the reload fetch just this row; for an update the
            // record's own id serves.
            storedId = co_await std::move(op);
        } else {
            auto op = db.update(kRecords, withoutId(record.toMap()), {RecordIo::integer(*record.id)});
            requireRowChanged(co_await std::move(op), QStringLiteral("salary_records id %1").arg(*record.id));
        }
    } catch (const NoRowChangedError &) {
        toastError(AppTranslations::tr("This salary record no longer exists"));
        co_return false;
    } catch (const DatabaseException &e) {
        // This handler has to stand before the one for std::exception, which would otherwise catch
        // the same error and lose the hint about a duplicate month.
        if (e.isUniqueConstraint())
            toastError(AppTranslations::tr("Failed to save salary record. Check duplicate month entries."));
        else
            toastError(AppTranslations::tr("Failed to save salary record: @e", because(e)));
        co_return false;
    } catch (const std::exception &e) {
        toastError(AppTranslations::tr("Failed to save salary record: @e", because(e)));
        co_return false;
    }
    AppToast::showSnackbar(QStringLiteral("Success"), isNew ? AppTranslations::tr("Salary record added")
                                                           : AppTranslations::tr("Salary record updated"));
    // A salary record does not alter any employee, so that list is not read again.
    auto reload = _reloadAfterWrite(false, std::nullopt, storedId);
    co_await std::move(reload);
    co_return true;
}

QCoro::Task<bool> SalaryController::deleteSalaryRecord(qint64 recordId)
{
    try {
        auto op = db.remove(kRecords, QStringLiteral("id = ?"), {RecordIo::integer(recordId)});
        requireRowChanged(co_await std::move(op), QStringLiteral("salary_records id %1").arg(recordId));
    } catch (const NoRowChangedError &) {
        toastError(AppTranslations::tr("This salary record no longer exists"));
        co_return false;
    } catch (const std::exception &e) {
        toastError(AppTranslations::tr("Failed to delete salary record: @e", because(e)));
        co_return false;
    }
    AppToast::showSnackbar(QStringLiteral("Deleted"), AppTranslations::tr("Salary record removed"));
    // Reading the deleted row again finds nothing and takes it out of the list.
    auto reload = _reloadAfterWrite(false, std::nullopt, recordId);
    co_await std::move(reload);
    co_return true;
}

void SalaryController::removeEmployee(const QVariant &employeeId)
{
    // An employee without an id was never stored: nothing to delete.
    if (!employeeId.isValid() || employeeId.isNull())
        return;
    // The deletion goes on after the task object is dropped; its outcome reaches the user through
    // toasts and the model.
    auto running = deleteEmployee(employeeId.toLongLong());
    Q_UNUSED(running);
}

void SalaryController::removeSalaryRecord(const QVariant &recordId)
{
    if (!recordId.isValid() || recordId.isNull())
        return;
    auto running = deleteSalaryRecord(recordId.toLongLong());
    Q_UNUSED(running);
}

// ---- Reads ----

QString SalaryController::generateEmployeeCode() const
{
    // Serials start again each year, since only codes with the current year's prefix are compared.
    // With EMP/2025/0007 and EMP/2025/0012 loaded, the next code in 2025 is EMP/2025/0013.
    const QString prefix = QStringLiteral("EMP/") + QString::number(_clock().date().year()) + QLatin1Char('/');
    qint64 largest = 0;
    for (const Employee &e : _employees.rows()) {
        if (!e.employeeCode.startsWith(prefix, Qt::CaseSensitive))
            continue;
        const QStringList parts = e.employeeCode.split(QLatin1Char('/'));
        // The prefix already holds two slashes, so exactly three parts means that the serial
        // contains none; EMP/2025/01/2 is passed over.
        if (parts.size() != 3)
            continue;
        // Only Latin digits make a serial; anything else, or a number too long to count on, counts as 0.
        const QString &serial = parts.at(2);
        // Eighteen digits always fit in a qint64, with room for the 1 added below.
        bool digits = !serial.isEmpty() && serial.size() <= 18;
        for (const QChar c : serial)
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digits)
            largest = std::max(largest, serial.toLongLong());
    }
    // Padding never shortens: without any matching code the result ends in 0001, and after 9999
    // comes 10000.
    return prefix + QString::number(largest + 1).rightJustified(4, QLatin1Char('0'));
}

double SalaryController::getPaidSalaryTotal(const QDateTime &from, const QDateTime &to) const
{
    if (!from.isValid() || !to.isValid())
        return 0;
    // Both ends belong to the range, and a start later than the end simply matches nothing.
    const qint64 a = from.toMSecsSinceEpoch(), b = to.toMSecsSinceEpoch();
    const std::vector<qint64> &paid = _records.payMs();
    const QList<SalaryRecord> &rows = _records.rows();
    double sum = 0;
    // Only the compact list of dates is scanned, and a record is touched just when its date falls
    // in the range. This needs payMs and rows to keep the same order.
    for (std::size_t i = 0; i < paid.size(); ++i)
        if (paid[i] >= a && paid[i] <= b)
            sum += rows.at(qsizetype(i)).netSalary;
    return sum;
}

double SalaryController::paidThisMonth() const
{
    const QDate today = _clock().date();
    const QDate first(today.year(), today.month(), 1);
    // Going to the next month and one day back gives the right last day for any month: February
    // 2024 leads to 1 March and then to 29 February.
    const QDate last = first.addMonths(1).addDays(-1);
    return getPaidSalaryTotal(first.startOfDay(), last.startOfDay());
}

// Uses the sum kept by _employeesReplaced, whereas the paid total below is added up anew at each
// call.
QString SalaryController::activeMonthlyPayrollText() const { return payrollAmountText(_activePayroll); }

QString SalaryController::paidThisMonthText() const { return payrollAmountText(paidThisMonth()); }

// Returns a copy, so the result outlives a reset of the list. An employee without an id never
// matches, and the first match wins, as in loadSalaryRecords.
std::optional<Employee> SalaryController::findEmployee(qint64 id) const
{
    for (const Employee &e : _employees.rows())
        if (e.id == id)
            return e;
    return std::nullopt;
}
