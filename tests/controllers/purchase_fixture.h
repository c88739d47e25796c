#pragma once

#include "billing_fixture.h"

#include "controllers/purchase_controller.h"
#include "utils/registry.h"

#include <QAbstractItemModelTester>

#include <tuple>
#include <utility>

// The shop of BillingFixture with a purchasing controller beside its billing controller, both on the
// clock of 31 March 2026 10:00, and helpers that write purchasing rows directly.
namespace PurchaseFixture {

using namespace BillingFixture;

// The two controllers registered as the start-up order does, on that clock, and loaded.
inline std::pair<BillingController *, PurchaseController *> registerControllers()
{
    const auto clock = [] { return at(2026, 3, 31, 10); };
    auto *billing = Registry::put(new BillingController(clock));
    auto *purchase = Registry::put(new PurchaseController(clock, billing));
    await(billing->initialLoad().wait());
    await(purchase->initialLoad().wait());
    return {billing, purchase};
}

inline qint64 addSupplier(const QString &name, const QVariant &state = QStringLiteral("27"),
                          const QVariant &gstin = QVariant())
{
    return exec(QStringLiteral("INSERT INTO suppliers (name, state_code, gstin) VALUES (?, ?, ?)"), {name, state, gstin});
}

inline qint64 addOrder(const QString &number, qint64 supplier, const QString &date,
                       const QString &status = QStringLiteral("DRAFT"), double total = 0)
{
    return exec(QStringLiteral("INSERT INTO purchase_orders (po_number, supplier_id, order_date, status, total_amount) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {number, supplier, date, status, total});
}

inline qint64 addOrderLine(qint64 order, qint64 item, double qty, double rate)
{
    return exec(QStringLiteral("INSERT INTO purchase_order_items (po_id, item_id, quantity, rate, total) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {order, item, qty, rate, qty * rate});
}

inline qint64 addBill(const QString &number, qint64 supplier, const QString &date, const QVariant &po = QVariant(),
                      double total = 0)
{
    return exec(QStringLiteral("INSERT INTO purchase_invoices (pi_number, supplier_id, po_id, invoice_date, grand_total) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {number, supplier, po, date, total});
}

// A line as the invoice form builds it: CGST and SGST halves of the tax, no cess.
inline PurchaseOrderItem line(qint64 item, double qty, double rate, double taxRate = 18)
{
    PurchaseOrderItem l;
    l.itemId = item;
    l.quantity = qty;
    l.rate = rate;
    l.taxRate = taxRate;
    l.taxableValue = qty * rate;
    l.cgst = l.sgst = l.taxableValue * taxRate / 100 / 2;
    l.total = l.taxableValue + l.cgst + l.sgst;
    return l;
}

// An order line as the order form builds it: no tax, total = quantity x rate.
inline PurchaseOrderItem orderLine(qint64 item, double qty, double rate)
{
    PurchaseOrderItem l;
    l.itemId = item;
    l.quantity = qty;
    l.rate = rate;
    l.total = qty * rate;
    return l;
}

inline PurchaseInvoice bill(const QString &number, qint64 supplier, std::optional<qint64> id = std::nullopt)
{
    PurchaseInvoice pi;
    pi.id = id;
    pi.piNumber = number;
    pi.supplierId = supplier;
    pi.invoiceDate = at(2026, 3, 31);
    return pi;
}

// Every row a purchasing write may touch, read by the command-line tool.
inline QString purchaseSnapshot()
{
    return cli(QStringLiteral(
        "SELECT id, po_number, supplier_id, order_date, status, total_amount, notes FROM purchase_orders ORDER BY id;"
        "SELECT '--'; SELECT po_id, item_id, quantity, rate, total FROM purchase_order_items ORDER BY id;"
        "SELECT '--'; SELECT id, pi_number, supplier_id, po_id, invoice_date, total_taxable, total_cgst, total_sgst, "
        "total_igst, total_cess, grand_total FROM purchase_invoices ORDER BY id;"
        "SELECT '--'; SELECT pi_id, item_id, quantity, rate, tax_rate, taxable_value, cgst, sgst, igst, cess, total "
        "FROM purchase_invoice_items ORDER BY id;"
        "SELECT '--'; SELECT item_id, transaction_type, quantity, taxable_amount, gst_amount, reference_id "
        "FROM sys_inventory_logs ORDER BY id;"
        "SELECT '--'; SELECT id, current_stock FROM items ORDER BY id"));
}

// The IN movements, one "item:quantity:reference" each, in row order.
inline QString movements()
{
    return cli(QStringLiteral("SELECT group_concat(item_id || ':' || quantity || ':' || reference_id, ' ') FROM "
                              "(SELECT * FROM sys_inventory_logs WHERE transaction_type = 'IN' ORDER BY id)"));
}

inline QString stockOf(qint64 item)
{
    return cli(QStringLiteral("SELECT current_stock FROM items WHERE id = %1").arg(item));
}

// Billing and purchasing controllers on the year-end clock, both loaded, with testers on every list.
struct Controllers {
    std::unique_ptr<BillingController> billing;
    std::unique_ptr<PurchaseController> purchase;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;

    void start(bool loadBilling = true)
    {
        billing = yearEndController();
        if (loadBilling)
            await(billing->refreshData());
        purchase = std::make_unique<PurchaseController>([] { return at(2026, 3, 31, 10); }, billing.get());
        for (QAbstractItemModel *m :
             std::initializer_list<QAbstractItemModel *>{purchase->supplierModel(), purchase->orderModel(),
                                                         purchase->invoiceModel(), purchase->categoryModel(),
                                                         purchase->expenseModel()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                m, QAbstractItemModelTester::FailureReportingMode::QtTest));
        [&] { QVERIFY(await(purchase->loadAll())); }();
    }
    void reset()
    {
        testers.clear();
        purchase.reset();
        billing.reset();
    }
};

} // namespace PurchaseFixture
