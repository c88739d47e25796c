#pragma once

#include "support/app_window.h"
#include "controllers/billing_fixture.h"

#include "controllers/salary_controller.h"
#include "controllers/sidebar_controller.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QQuickStyle>

// The payroll screen in the application's own frame, on a fresh database and a pinned clock, with the
// rows a case writes directly beforehand.
namespace PayrollScreen {

using namespace BillingFixture;

inline qint64 addEmployee(const QString &code, const QString &name, double salary = 20000, int active = 1,
                          const QString &designation = {}, const QString &department = {})
{
    return exec(QStringLiteral("INSERT INTO employees (employee_code, name, joining_date, monthly_salary, is_active, "
                               "designation, department) VALUES (?, ?, '2024-04-01', ?, ?, ?, ?)"),
                {code, name, salary, active, designation.isEmpty() ? QVariant() : QVariant(designation),
                 department.isEmpty() ? QVariant() : QVariant(department)});
}

inline qint64 addRecord(qint64 employeeId, const QString &month, const QString &paid, double net,
                        const QString &mode = QStringLiteral("CASH"), const QString &reference = {})
{
    return exec(QStringLiteral("INSERT INTO salary_records (employee_id, salary_month, pay_date, basic_salary, "
                               "net_salary, payment_mode, payment_reference) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {employeeId, month, paid, net, net, mode, reference.isEmpty() ? QVariant() : QVariant(reference)});
}

inline QString employeeRows()
{
    return cli(QStringLiteral("SELECT employee_code, name, designation, joining_date, monthly_salary, is_active "
                              "FROM employees ORDER BY id"));
}

inline QString recordRows()
{
    return cli(QStringLiteral("SELECT employee_id, salary_month, pay_date, basic_salary, allowances, deductions, "
                              "net_salary, payment_mode, payment_reference, notes FROM salary_records ORDER BY id"));
}

// The toasts shown from now on, waiting until `count` of them have come (at most 5 s).
inline QStringList toastsUntil(Toasts &toasts, int count)
{
    QStringList all;
    if (!QTest::qWaitFor([&] {
            all += toasts.take();
            return all.size() >= count;
        }))
        all += toasts.take();
    return all;
}

class Fixture {
public:
    QDateTime now = at(2025, 3, 15, 10);
    SalaryController *salary = nullptr;
    BillingController *billing = nullptr;
    AppWindow window;

    static void initCase()
    {
        initTestProcess();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        ToastQueue::instance()->setSlideDuration(std::chrono::milliseconds(0));
    }

    void start()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        Registry::put(new SidebarController(nullptr));
    }

    // Registers the controllers as start-up does, waits for their loads and opens the screen.
    bool open(QSize size)
    {
        billing = Registry::put(new BillingController([this] { return now; }));
        await(billing->initialLoad().wait());
        salary = Registry::put(new SalaryController([this] { return now; }));
        if (!QTest::qWaitFor([this] { return !salary->isLoading(); }))
            return false;
        return window.openScreen(QStringLiteral("SalaryView"), size);
    }

    void stop()
    {
        window.close();
        Registry::clear();
        salary = nullptr;
        billing = nullptr;
        ToastQueue::instance()->clear();
        _env.reset();
    }

    // Opens a row's menu and picks an entry, in the pop-up on wide windows and the sheet on mobile.
    bool choose(const QString &menu, const QString &value)
    {
        if (!window.click(menu))
            return false;
        const QString popup = QStringLiteral("appMenuPopup.entry.") + value;
        const QString sheet = QStringLiteral("appMenuSheet.row.") + value;
        if (!QTest::qWaitFor([&] { return window.shown(popup) || window.shown(sheet); }))
            return false;
        return window.click(window.shown(popup) ? popup : sheet);
    }

    // The names shown by the list's delegates, top to bottom.
    QStringList shownNames(const QString &tilePrefix, int rows) const
    {
        QStringList out;
        for (int i = 0; i < rows; ++i) {
            QQuickItem *name = window.item(QStringLiteral("%1.%2.name").arg(tilePrefix).arg(i));
            if (!name || !AppWindow::shown(name))
                break;
            out << name->property("text").toString();
        }
        return out;
    }

private:
    std::unique_ptr<TestEnv> _env;
};

} // namespace PayrollScreen
