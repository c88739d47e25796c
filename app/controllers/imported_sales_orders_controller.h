#pragma once

#include "imported_order_models.h"

#include "models/imported_sales_order.h"
#include "services/sales_order_import_service.h"
#include "utils/alive_guard.h"
#include "utils/registry.h"
#include "utils/scope_guard.h"
#include "utils/serial_queue.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <stdexcept>

class BillingController;
class DatabaseService;
class QQmlEngine;
class QJSEngine;
struct Customer;
struct Item;

// The review queue of imported sales orders: the whole queue in memory, filter and search, manual
// mapping of customers and lines, re-running the matching, ignoring and deleting, and turning mapped
// orders into invoices one by one or all ready ones at once.
//
// Every write runs in one queue, one after the other, each on the order as the previous one left it,
// and ends by reading that order back; so a line mapped right after another never undoes it. The
// awaitable operations throw what failed; the screen's invokables catch it and say so in a toast.
class ImportedSalesOrdersController : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(ImportedOrderListModel *orders READ ordersModel CONSTANT)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY ordersChanged)
    // [{code, label, color, count}] in the table's order, counted over the whole queue.
    Q_PROPERTY(QVariantList statusChips READ statusChips NOTIFY ordersChanged)
    // [{code, label}]: "All statuses" (code "") and the five statuses, for the filter.
    Q_PROPERTY(QVariantList statusOptions READ statusOptions NOTIFY labelsChanged)
    Q_PROPERTY(QString statusFilter READ statusFilter WRITE setStatusFilter NOTIFY filterChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filterChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY isBusyChanged)
    Q_PROPERTY(CatalogueChoiceModel *customerChoices READ customerChoices CONSTANT)
    Q_PROPERTY(CatalogueChoiceModel *itemChoices READ itemChoices CONSTANT)

public:
    // No default constructor on purpose: QML would build an instance of its own from it instead of
    // asking create() for the registered one.
    explicit ImportedSalesOrdersController(BillingController *billing, QObject *parent = nullptr);
    ~ImportedSalesOrdersController() override;

    // The registered controller, registered on the first call: the screen builds it this way.
    static ImportedSalesOrdersController *create(QQmlEngine *, QJSEngine *);

    // Starts the first reload.
    void onInit() override;

    // ---- The queue ----
    const QList<ImportedSalesOrder> &allOrders() const { return _orders; }
    QList<ImportedSalesOrder> filteredOrders() const { return _filtered.rows(); }
    std::optional<ImportedSalesOrder> order(qint64 id) const;
    Q_INVOKABLE int countFor(const QString &statusCode) const;
    int countFor(ImportedSalesOrderStatus status) const;
    int totalCount() const { return int(_orders.size()); }

    ImportedOrderListModel *ordersModel() { return &_filtered; }
    QVariantList statusChips() const;
    QVariantList statusOptions() const;
    QString statusFilter() const;
    void setStatusFilter(const QString &code);
    QString searchText() const { return _searchText; }
    void setSearchText(const QString &text);
    bool isBusy() const { return _busyRuns > 0; }
    bool isImporting() const { return _importing; }
    CatalogueChoiceModel *customerChoices() { return _customerChoices.get(); }
    CatalogueChoiceModel *itemChoices() { return _itemChoices.get(); }

    // ---- Awaitable operations (they throw what failed) ----
    QCoro::Task<> refreshAll();
    // The file's orders into the queue, then a reload and the summary toast. A failure (a missing or
    // unreadable file, a refused write, another import running) is shown as "Import failed" and gives none.
    QCoro::Task<std::optional<ImportedOrderImportSummary>> importFromPath(QString path);
    QCoro::Task<> revalidate(qint64 orderId);
    QCoro::Task<> setMappedCustomer(qint64 orderId, qint64 customerId);
    QCoro::Task<> setMappedItem(qint64 orderId, qint64 lineId, std::optional<qint64> itemId);
    // False, after an "Invalid item" toast, when the line is refused; nothing is stored then.
    QCoro::Task<bool> saveImportedItem(qint64 orderId, std::optional<qint64> lineId, std::optional<qint64> mappedItemId,
                                       QString description, QString name, double quantity, double unitPrice);
    QCoro::Task<> deleteImportedItem(qint64 orderId, qint64 lineId);
    QCoro::Task<> setStatus(qint64 orderId, ImportedSalesOrderStatus status);
    // False when refused: an order with an invoice stays in the queue.
    QCoro::Task<bool> deleteOrder(qint64 orderId);
    QCoro::Task<bool> convertToInvoice(qint64 orderId);
    // The READY orders among those shown, one after another; the number of invoices made.
    QCoro::Task<int> convertReadyInBatch();

    // Why a line may not be saved, translated; none when it may.
    static std::optional<QString> lineRefusal(const QString &name, double quantity, double unitPrice);

    // ---- The screen's side: each catches its own failure and shows it ----
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void importFile(const QUrl &file);
    Q_INVOKABLE void revalidateOrder(qint64 orderId);
    Q_INVOKABLE void mapCustomer(qint64 orderId, qint64 customerId);
    // itemId -1 clears the mapping.
    Q_INVOKABLE void mapItem(qint64 orderId, qint64 lineId, qint64 itemId);
    // The dialog's save (lineId -1 for a new line, mappedItemId -1 for none): the refusal's text, shown
    // in a toast too, or "" when the line is being saved. An unreadable quantity counts as 0, an empty
    // or unreadable price as -1.
    Q_INVOKABLE QString saveItem(qint64 orderId, qint64 lineId, qint64 mappedItemId, const QString &description,
                                 const QString &name, const QString &quantity, const QString &unitPrice);
    Q_INVOKABLE void removeItem(qint64 orderId, qint64 lineId);
    Q_INVOKABLE void ignoreOrder(qint64 orderId);
    Q_INVOKABLE void removeOrder(qint64 orderId);
    Q_INVOKABLE void createInvoice(qint64 orderId);
    Q_INVOKABLE void convertReady();
    // Opens the invoice review of the order's invoice; nothing when the invoice is not listed.
    Q_INVOKABLE bool openInvoice(qint64 orderId);

    // The item dialog's helpers. What choosing a catalogue item fills in: {name, price} (the texts the
    // fields get, unchanged where the rule keeps what was typed).
    Q_INVOKABLE QVariantMap prefillFor(qint64 itemId, const QString &name, const QString &originalName,
                                       const QString &price) const;
    // "Stock: 12 · GST 18%" of a catalogue item, "" for none.
    Q_INVOKABLE QString itemStockLine(qint64 itemId) const;

signals:
    void ordersChanged();
    void filterChanged();
    void isBusyChanged();
    void labelsChanged();
    // A batch conversion has finished with this many invoices.
    void batchConverted(int created);
    // An import has stored its orders.
    void importFinished(const QString &summary);

private:
    QCoro::Task<> _refresh();
    QCoro::Task<> _reloadOrder(qint64 id);
    void _placeOrder(const ImportedSalesOrder &order);
    void _removeOrder(qint64 id);
    void _refilter();
    bool _passes(const ImportedSalesOrder &order) const;
    void _setBusy(bool busy);
    [[nodiscard]] auto _busyScope()
    {
        _setBusy(true);
        return ScopeGuard([this, alive = _alive.token()] {
            if (alive)
                _setBusy(false);
        });
    }
    // Runs a write in the queue; a job whose turn comes after the controller is gone does not start.
    template <typename T>
    QCoro::Task<T> _queued(std::function<QCoro::Task<T>()> job)
    {
        std::function<QCoro::Task<T>()> guarded = [alive = _alive.token(), job = std::move(job)]() {
            alive.check();
            return job();
        };
        if constexpr (std::is_void_v<T>)
            return _queue.run(std::move(guarded));
        else
            return _queue.run<T>(std::move(guarded));
    }

    ImportedSalesOrderStatus _computeStatus(const ImportedSalesOrder &order) const;
    QStringList _recomputeMessages(const ImportedSalesOrder &order) const;
    static QStringList _ownMessages(const ImportedSalesOrderItem &line);
    QCoro::Task<> _saveMapping(ImportedSalesOrder before, ImportedSalesOrder after, bool mayLeaveIgnored);
    QCoro::Task<> _revalidate(qint64 orderId);
    QCoro::Task<> _change(qint64 orderId, std::function<std::optional<ImportedSalesOrder>(const ImportedSalesOrder &)> edit);
    QCoro::Task<bool> _convert(qint64 orderId);

    const Customer *_customer(qint64 id) const;
    const Item *_item(qint64 id) const;
    // Starts an operation from the screen: its failure goes to a toast with the translated text.
    void _start(QCoro::Task<> task, const char *failText);

    DatabaseService &_db;
    BillingController *_billing = nullptr;
    std::unique_ptr<SalesOrderImportService> _importService;
    QList<ImportedSalesOrder> _orders;
    ImportedOrderListModel _filtered;
    std::optional<ImportedSalesOrderStatus> _statusFilter;
    QString _searchText;
    int _busyRuns = 0;
    bool _importing = false;
    SerialQueue _queue;
    std::unique_ptr<CatalogueChoiceModel> _customerChoices;
    std::unique_ptr<CatalogueChoiceModel> _itemChoices;
    AliveGuard _alive;
};
