#pragma once

#include "purchase_list_models.h"
#include "shared_completion.h"

#include "models/expense.h"
#include "models/purchase_invoice.h"
#include "models/purchase_order.h"
#include "models/supplier.h"
#include "utils/registry.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class BillingController;
class DatabaseService;
class DbBatch;
class DbExecutor;
class QQmlEngine;
class QJSEngine;

// The one in-memory owner of the purchasing side: suppliers, purchase orders, purchase invoices, expense
// categories and expenses, and the only writer of their tables. A purchase invoice is the one purchasing
// document that moves stock: each of its lines raises its item's stock and writes an IN movement in the
// invoice's own transaction, and BillingController then re-reads those items.
//
// Every write checks what it is given, runs in one transaction on the database worker (what it needs of
// memory is read before; stored numbers, lines and movements are read inside), reports its outcome in a
// toast and completes with whether it was done. After the commit only the record it changed is re-read
// and put at its place; a failure there is reported on its own and the write still counts as done.
class PurchaseController : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(SupplierListModel *suppliers READ supplierModel CONSTANT)
    Q_PROPERTY(PurchaseOrderListModel *purchaseOrders READ orderModel CONSTANT)
    Q_PROPERTY(PurchaseInvoiceListModel *purchaseInvoices READ invoiceModel CONSTANT)
    Q_PROPERTY(ExpenseCategoryListModel *expenseCategories READ categoryModel CONSTANT)
    Q_PROPERTY(ExpenseListModel *expenses READ expenseModel CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    using Clock = std::function<QDateTime()>;

    // No default constructor on purpose: QML would build its own empty controller from it instead of
    // asking create() for the registered one. An empty clock means the wall clock; without a billing
    // controller the registered one is used (registered first by the start-up order).
    explicit PurchaseController(Clock clock, BillingController *billing = nullptr, QObject *parent = nullptr);
    ~PurchaseController() override;

    static PurchaseController *create(QQmlEngine *, QJSEngine *);

    // Starts loadAll without waiting for it (its outcome is initialLoad()) and has the supplier import
    // reload the suppliers through loadSuppliers.
    void onInit() override;
    SharedCompletion initialLoad() const { return _initialLoad; }

    // ---- Lists ----
    const QList<Supplier> &suppliers() const { return _suppliers.rows(); }
    const QList<PurchaseOrder> &purchaseOrders() const { return _orders.rows(); }
    const QList<PurchaseInvoice> &purchaseInvoices() const { return _invoices.rows(); }
    const QList<ExpenseCategory> &expenseCategories() const { return _categories.rows(); }
    const QList<Expense> &expenses() const { return _expenses.rows(); }
    SupplierListModel *supplierModel() { return &_suppliers; }
    PurchaseOrderListModel *orderModel() { return &_orders; }
    PurchaseInvoiceListModel *invoiceModel() { return &_invoices; }
    ExpenseCategoryListModel *categoryModel() { return &_categories; }
    ExpenseListModel *expenseModel() { return &_expenses; }
    BillingController *billing() const;
    bool isLoading() const { return _loads > 0; }

    // The stored record of that id as the list holds it, if any.
    std::optional<PurchaseOrder> orderById(qint64 id) const;
    std::optional<PurchaseInvoice> invoiceById(qint64 id) const;
    const Supplier *supplierById(qint64 id) const { return _suppliers.find(id); }
    // Whether a loaded purchase invoice names the order.
    Q_INVOKABLE bool isConverted(qint64 orderId) const { return _orders.isConverted(orderId); }

    // ---- Loading ----
    // Every list, one after the other. A list that fails keeps what it held and the others still load;
    // the first failure is shown ("Failed to load purchase data: @e"). True when all five loaded.
    QCoro::Task<bool> loadAll();
    // Each refills its list or throws, leaving the list as it was.
    QCoro::Task<> loadSuppliers();
    QCoro::Task<> loadPurchaseOrders();
    QCoro::Task<> loadPurchaseInvoices();
    QCoro::Task<> loadExpenseCategories();
    QCoro::Task<> loadExpenses();

    // ---- Suppliers, expenses and categories ----
    QCoro::Task<bool> addSupplier(Supplier supplier);
    QCoro::Task<bool> updateSupplier(Supplier supplier);
    // Refused (false, "Cannot Delete") while orders or invoices name the supplier.
    QCoro::Task<bool> deleteSupplier(qint64 id);
    QCoro::Task<bool> addExpense(Expense expense);
    QCoro::Task<bool> updateExpense(Expense expense);
    QCoro::Task<bool> deleteExpense(qint64 id);
    QCoro::Task<bool> addExpenseCategory(QString name);

    // ---- Totals of a period ----
    // Records dated within [start, end], both optional and inclusive, compared as full date-times.
    double getTotalExpenses(std::optional<QDateTime> start = {}, std::optional<QDateTime> end = {}) const;
    double getTotalPurchases(std::optional<QDateTime> start = {}, std::optional<QDateTime> end = {}) const;
    // Sales invoices of BillingController's list; cancelled ones are left out.
    double getTotalRevenue(std::optional<QDateTime> start = {}, std::optional<QDateTime> end = {}) const;
    // The same for QML: a bound that is not a valid date-time means none.
    Q_INVOKABLE double totalExpenses(const QVariant &start, const QVariant &end) const;
    Q_INVOKABLE double totalPurchases(const QVariant &start, const QVariant &end) const;
    Q_INVOKABLE double totalRevenue(const QVariant &start, const QVariant &end) const;

    // ---- Numbering ----
    // "PO/<year>/<serial>" and "PIN/<year>/<serial>": one past the highest serial of this year's loaded
    // numbers of the series. A new order is numbered again from the database inside its save.
    Q_INVOKABLE QString generatePONumber() const;
    Q_INVOKABLE QString generatePINumber() const;

    // ---- Purchase orders ----
    // Numbered inside the transaction; the order's own number is not used.
    QCoro::Task<bool> savePurchaseOrder(PurchaseOrder order, QList<PurchaseOrderItem> lines);
    // Rewrites the header (the stored notes stay) and replaces every line.
    QCoro::Task<bool> updatePurchaseOrder(PurchaseOrder order, QList<PurchaseOrderItem> lines);
    QCoro::Task<bool> updatePOStatus(qint64 id, PurchaseOrderStatus status);
    // Refused (false, "Cannot Delete") while a purchase invoice names the order.
    QCoro::Task<bool> deletePurchaseOrder(qint64 id);

    // ---- Purchase invoices ----
    QCoro::Task<bool> savePurchaseInvoice(PurchaseInvoice invoice, QList<PurchaseOrderItem> lines);
    // Takes back the stock and the IN movements of the stored lines, then writes the new ones.
    QCoro::Task<bool> updatePurchaseInvoice(PurchaseInvoice invoice, QList<PurchaseOrderItem> lines);
    // The order's stored lines become a purchase invoice dated now, priced from their items' stored
    // GST and cess rates; the order becomes RECEIVED. An order is converted at most once. A blank number
    // takes generatePINumber().
    QCoro::Task<bool> convertPOToPurchaseInvoice(PurchaseOrder order, QString number);

    // Why a line cannot be stored (quantity above 0, rate and amounts finite and not negative, tax rate
    // 0 to 100, nothing beyond the input bound), or none.
    static std::optional<QString> lineProblem(const PurchaseOrderItem &line);
    // An invoice's GST heads: IGST when the supplier's state (its state code, else its GSTIN's first two
    // digits) is known and differs from the business's, else CGST and SGST in halves. Cess stays cess.
    static PurchaseOrderItem splitTax(PurchaseOrderItem line, bool interState);
    static bool isInterState(const QString &businessState, const std::optional<QString> &supplierState,
                             const std::optional<QString> &supplierGstin);

    QDateTime now() const { return _clock(); }

signals:
    void isLoadingChanged();
    void suppliersChanged();
    void purchaseOrdersChanged();
    void purchaseInvoicesChanged();
    void expenseCategoriesChanged();
    void expensesChanged();

private:
    struct AfterWrite {
        // Defaulted so callers name only what they changed: {.orderId = id}.
        std::optional<qint64> invoiceId = std::nullopt;
        std::optional<qint64> orderId = std::nullopt;
        std::optional<qint64> expenseId = std::nullopt;
        QList<std::optional<qint64>> stockItemIds = {};
    };
    // After a commit: the changed records re-read and placed, the stock of the items refreshed. A failure
    // is toasted with failText (its "@e" filled in); the write stays done.
    QCoro::Task<> _afterWrite(AfterWrite what, QString failText);
    QCoro::Task<> _reloadOrder(qint64 id);
    QCoro::Task<> _reloadInvoice(qint64 id);
    QCoro::Task<> _reloadExpense(qint64 id);
    void _recomputeConverted();
    void _loadStarted();
    void _loadFinished();

    // Refusals decided in memory, before any write: a toast and false.
    bool _refuse(const QString &title, const QString &message);
    // The refusal of a purchase invoice's number, or none.
    std::optional<QString> _invoiceNumberProblem(const QString &number) const;
    // Why an order or an invoice with these lines cannot be written, checked before any write; or none.
    std::optional<QString> _orderProblem(const PurchaseOrder &order, const QList<PurchaseOrderItem> &lines) const;
    std::optional<QString> _invoiceProblem(const PurchaseInvoice &invoice, const QList<PurchaseOrderItem> &lines) const;
    QString _businessState() const;
    QString _nextNumber(const std::vector<DatedKey> &keys, const QString &prefix) const;
    double _total(const std::vector<DatedKey> &keys, const std::optional<QDateTime> &start,
                  const std::optional<QDateTime> &end) const;

    // Worker side: the rows of a new invoice (its header, lines, stock and IN movements), with the lines
    // split by the supplier's state read from the database. Returns the new id.
    static qint64 _writeNewInvoice(DbExecutor &ex, PurchaseInvoice invoice, QList<PurchaseOrderItem> lines,
                                   const QString &businessState, const QDateTime &when);
    static void _queueStockIn(DbBatch &batch, const PurchaseOrderItem &line, const QString &number,
                              const QDateTime &when);
    static bool _supplierIsInterState(DbExecutor &ex, qint64 supplierId, const QString &businessState);

    DatabaseService &db;
    QPointer<BillingController> _billing;
    Clock _clock;

    SupplierListModel _suppliers;
    PurchaseOrderListModel _orders;
    PurchaseInvoiceListModel _invoices;
    ExpenseCategoryListModel _categories;
    ExpenseListModel _expenses;
    SharedCompletion _initialLoad;
    int _loads = 0;
};
