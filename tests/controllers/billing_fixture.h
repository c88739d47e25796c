#pragma once

#include "support/test_env.h"

#include "controllers/billing_controller.h"
#include "services/database_service.h"
#include "utils/app_toast.h"

#include <QProcess>

#include <memory>

// A fresh database and a controller on a pinned clock, with helpers that write rows directly.
namespace BillingFixture {

inline DatabaseService &db() { return DatabaseService::instance(); }

inline qint64 exec(const QString &sql, const QVariantList &args = {})
{
    auto op = db().withConnection<qint64>(
        std::function<qint64(DbExecutor &)>([sql, args](DbExecutor &ex) { return ex.rawInsert(sql, args); }));
    return await(std::move(op));
}

inline qint64 addProfile(const QString &name, const QString &gstin, const QString &state)
{
    return exec(QStringLiteral("INSERT INTO company_profiles (company_name, gstin, state_code) VALUES (?, ?, ?)"),
                {name, gstin, state});
}

inline qint64 addCustomer(const QString &name, const QString &state = QStringLiteral("27"))
{
    return exec(QStringLiteral("INSERT INTO customers (name, state_code) VALUES (?, ?)"), {name, state});
}

inline qint64 addItem(const QString &name, double stock, double gst = 18, const QString &hsn = QStringLiteral("1001"),
                      double reorder = 0)
{
    return exec(QStringLiteral("INSERT INTO items (name, hsn_code, unit, tax_rate, cess_rate, price, selling_price, "
                               "current_stock, reorder_level) VALUES (?, ?, 'NOS', ?, 0, 50, 100, ?, ?)"),
                {name, hsn, gst, stock, reorder});
}

// An order waiting in the import review queue, for the conversion to mark.
inline qint64 addImportedOrder(const QString &number = QStringLiteral("SO-1"))
{
    return exec(QStringLiteral("INSERT INTO imported_sales_orders (source_app, source_order_number) VALUES ('zub_sales', ?)"),
                {number});
}

struct Doc {
    QString number;
    QString date;
    QString type = QStringLiteral("INVOICE");
    double total = 0;
    double paid = 0;
    QVariant customerId = QVariant();
    QVariant due = QVariant();
    QString status = QStringLiteral("DRAFT");
};

inline qint64 addDoc(Doc d)
{
    // Documents need a customer: without one given they go to a walk-in customer.
    if (!d.customerId.isValid()) {
        auto op = db().rawQuery(QStringLiteral("SELECT id FROM customers WHERE name = 'Walk-in'"));
        const DbRows rows = await(std::move(op));
        d.customerId = rows.isEmpty() ? addCustomer(QStringLiteral("Walk-in")) : rows.first().at(0).toLongLong();
    }
    return exec(QStringLiteral("INSERT INTO invoices (invoice_number, customer_id, invoice_date, due_date, "
                               "document_type, total_taxable_value, grand_total, paid_amount, status) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {d.number, d.customerId, d.date, d.due, d.type, d.total, d.total, d.paid, d.status});
}

inline qint64 addLine(qint64 invoiceId, qint64 itemId, double qty, double rate)
{
    return exec(QStringLiteral("INSERT INTO invoice_items (invoice_id, item_id, quantity, rate, tax_rate, taxable_value, "
                               "cgst, sgst, igst, cess, total) VALUES (?, ?, ?, ?, 18, ?, 0, 0, ?, 0, ?)"),
                {invoiceId, itemId, qty, rate, qty * rate, qty * rate * 0.18, qty * rate * 1.18});
}

// Reads the file with the sqlite3 command-line tool, independent of our own code.
inline QString cli(const QString &sql) { return sqliteShell(DatabaseService::getDatabaseFilePath(), sql); }

// Every row a document write may touch, read by the command-line tool, one table after another.
inline QString snapshot()
{
    return cli(QStringLiteral(
        "SELECT id, invoice_number, invoice_date, document_type, status, grand_total, paid_amount, converted_from_id "
        "FROM invoices ORDER BY id; SELECT '--';"
        "SELECT invoice_id, item_id, quantity, rate, taxable_value, total FROM invoice_items ORDER BY id; SELECT '--';"
        "SELECT item_id, transaction_type, quantity, taxable_amount, gst_amount, reference_id FROM sys_inventory_logs "
        "ORDER BY id; SELECT '--';"
        "SELECT invoice_id, customer_id, amount, payment_mode, transaction_reference FROM payments ORDER BY id;"
        "SELECT '--'; SELECT id, current_stock FROM items ORDER BY id"));
}

inline QDateTime at(int y, int m, int d, int h = 10, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

// The shop most cases start from: Acme Traders in 27, customer Asha (id 1) in 27, Pen (id 1) with stock
// 10 at 18 %. Returns the Pen's id.
inline qint64 addShop()
{
    addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27ABCDE1234F1Z5"), QStringLiteral("27"));
    addCustomer(QStringLiteral("Asha"));
    return addItem(QStringLiteral("Pen"), 10, 18);
}

// A controller whose clock stands at the last day of a financial year, 31 March 2026 10:00.
inline std::unique_ptr<BillingController> yearEndController()
{
    return std::make_unique<BillingController>([] { return at(2026, 3, 31, 10); });
}

// Collects every toast at once: the queue otherwise shows them one after another.
class Toasts {
public:
    Toasts()
    {
        auto *q = ToastQueue::instance();
        q->clear();
        q->setSlideDuration(std::chrono::milliseconds(0));
        // Each toast leaves as soon as it is shown, so the next one starts without waiting.
        QObject::connect(q, &ToastQueue::toastShown, &_ctx, [q](const ToastRecord &) {
            QMetaObject::invokeMethod(q, [q] { q->dismiss(); }, Qt::QueuedConnection);
        });
    }
    QStringList take()
    {
        for (int i = 0; i < 200 && ToastQueue::instance()->active(); ++i)
            QTest::qWait(1);
        QStringList out;
        for (const ToastRecord &r : _rec.records())
            out << r.title + QStringLiteral(" | ") + r.message;
        _rec.clear();
        return out;
    }
    // What take() gives, once at least `count` toasts have come (or after five seconds).
    QStringList takeOnceShown(int count = 1)
    {
        QStringList got;
        // Short of `count`, the caller's comparison shows what did come.
        (void)QTest::qWaitFor([&] {
            got << take();
            return got.size() >= count;
        }, 5000);
        return got;
    }

private:
    QObject _ctx;
    ToastRecorder _rec;
};

} // namespace BillingFixture
