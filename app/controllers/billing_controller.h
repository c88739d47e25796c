#pragma once

#include "billing_list_models.h"
#include "dashboard_figures.h"
#include "shared_completion.h"

#include "models/company_profile.h"
#include "models/customer.h"
#include "models/inventory_log.h"
#include "models/invoice.h"
#include "models/item.h"
#include "models/payment.h"
#include "utils/alive_guard.h"
#include "utils/registry.h"
#include "utils/scope_guard.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class DatabaseService;
class DbBatch;
class DbExecutor;

// What undoes a stored document's stock movements: the stock change per item (in the order the items
// were first met) and the log rows to delete.
struct StockReversal {
    QList<QPair<qint64, double>> itemDeltas;
    QList<qint64> logIds;

    bool isEmpty() const { return itemDeltas.isEmpty() && logIds.isEmpty(); }
    bool operator==(const StockReversal &) const = default;
};
class QQmlEngine;
class QJSEngine;

// The one in-memory store of the sales side: every sales document, the customers, the catalogue, the
// company profile, the draft invoice of the New Invoice screen and the dashboard figures. Every write
// of sales documents goes through it.
class BillingController : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QVariant companyProfile READ companyProfileForQml NOTIFY companyProfileChanged)
    Q_PROPERTY(bool needsBusinessSetup READ needsBusinessSetup NOTIFY companyProfileChanged)
    Q_PROPERTY(bool chargesGst READ chargesGst NOTIFY companyProfileChanged)
    Q_PROPERTY(CustomerListModel *customers READ customerModel CONSTANT)
    Q_PROPERTY(ItemListModel *items READ itemModel CONSTANT)
    Q_PROPERTY(InvoiceListModel *invoices READ invoiceModel CONSTANT)
    Q_PROPERTY(QVariant selectedCustomer READ selectedCustomerForQml NOTIFY selectedCustomerChanged)
    Q_PROPERTY(QVariantList invoiceItems READ invoiceItemsForQml NOTIFY invoiceItemsChanged)
    Q_PROPERTY(QString currentInvoiceNumber READ currentInvoiceNumber NOTIFY currentInvoiceNumberChanged)
    Q_PROPERTY(QDateTime invoiceDate READ invoiceDate WRITE setInvoiceDate NOTIFY invoiceDateChanged)
    Q_PROPERTY(SupplyType supplyType READ supplyType CONSTANT)
    Q_PROPERTY(QVariant currentInvoicePreview READ currentInvoicePreviewForQml NOTIFY draftChanged)
    Q_PROPERTY(QString selectedPeriod READ selectedPeriod WRITE changePeriod NOTIFY periodFiguresChanged)
    Q_PROPERTY(double periodSales READ periodSales NOTIFY periodFiguresChanged)
    Q_PROPERTY(int periodInvoiceCount READ periodInvoiceCount NOTIFY periodFiguresChanged)
    Q_PROPERTY(double salesGrowth READ salesGrowth NOTIFY periodFiguresChanged)
    Q_PROPERTY(QVariantList stateCodes READ stateCodes NOTIFY stateCodesChanged)
    Q_PROPERTY(QVariantList unpaidInvoices READ unpaidInvoicesForQml NOTIFY derivedFiguresChanged)
    Q_PROPERTY(QVariantList overdueInvoices READ overdueInvoicesForQml NOTIFY derivedFiguresChanged)
    Q_PROPERTY(QVariantList thisMonthInvoices READ thisMonthInvoicesForQml NOTIFY derivedFiguresChanged)
    Q_PROPERTY(double totalOutstanding READ totalOutstanding NOTIFY derivedFiguresChanged)
    Q_PROPERTY(double thisMonthSales READ thisMonthSales NOTIFY derivedFiguresChanged)
    Q_PROPERTY(QVariantList salesDataPoints READ salesDataPointsForQml NOTIFY derivedFiguresChanged)
    Q_PROPERTY(QVariantMap customerSales READ customerSalesForQml NOTIFY derivedFiguresChanged)
    Q_PROPERTY(QVariantList lowStockItems READ lowStockItemsForQml NOTIFY itemsChanged)
    Q_PROPERTY(bool isReady READ isReady NOTIFY isReadyChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged)

public:
    using Clock = std::function<QDateTime()>;

    // The clock gives the current local date and time (the figures, the numbering and the dates of
    // new documents); tests pin it.
    // No default constructor on purpose: QML would build its own empty controller from it instead of
    // asking create() for the registered one. An empty clock means the wall clock.
    explicit BillingController(Clock clock, QObject *parent = nullptr);
    ~BillingController() override;

    static BillingController *create(QQmlEngine *, QJSEngine *);

    // Starts the first full load; its outcome is initialLoad().
    void onInit() override;

    // ---- State and loading ----
    // The first full load, awaitable any number of times, carrying its failure. Invalid before onInit.
    SharedCompletion initialLoad() const { return _initialLoad; }
    // Reloads state codes, company profile, customers, items and documents, each step after the last.
    QCoro::Task<> refreshData();
    // Re-read one list alone, after a write elsewhere (the spreadsheet import) changed only that table.
    QCoro::Task<> reloadCustomers() { return _loadCustomers(); }
    QCoro::Task<> reloadItems() { return _loadItems(); }
    QCoro::Task<> loadCompanyProfile();
    // Writes the profile's row, then makes it the one in use.
    QCoro::Task<> updateCompanyProfile(CompanyProfile profile);
    // The setup wizard hands over the profile it has just written.
    Q_INVOKABLE void setCompanyProfile(const CompanyProfile &profile);

    std::shared_ptr<const CompanyProfile> companyProfile() const { return _companyProfile; }
    bool needsBusinessSetup() const;

    const QList<Customer> &customers() const { return _customers.rows(); }
    // The customer of that id as the list holds it, or none; kept up to date with the list.
    const Customer *customerById(qint64 id) const { return _customerRefs.value(id).get(); }
    const QList<Item> &items() const { return _items.rows(); }
    const QList<Invoice> &invoices() const { return _invoices.rows(); }
    CustomerListModel *customerModel() { return &_customers; }
    ItemListModel *itemModel() { return &_items; }
    InvoiceListModel *invoiceModel() { return &_invoices; }
    const DocumentIndex &documentIndex() const { return _invoices.documentIndex(); }
    QVariantList stateCodes() const { return _stateCodes; }

    QList<Invoice> getDocumentsByType(DocumentType type) const;
    Q_INVOKABLE QVariantList documentsByType(DocumentType type) const;

    // Re-reads one document and puts it at its place; none (and the entry removed) when the row is gone.
    QCoro::Task<std::optional<Invoice>> _reloadInvoice(qint64 id, bool notify = true);
    // After every change of the documents: next draft number, then the dashboard figures.
    void _invoicesChanged();
    static InvoiceItem _invoiceLineFromRow(const QVariantMap &row);

    // Re-reads the stored stock of these items into the catalogue list (repeats and unknown ids allowed).
    QCoro::Task<> _refreshItemStock(QList<std::optional<qint64>> itemIds);
    bool _isKnownItem(std::optional<qint64> itemId) const;

    bool isReady() const { return _isReady; }
    bool isLoading() const { return _refreshRuns > 0; }
    bool isSaving() const { return _isSaving; }
    QString loadError() const { return _loadError; }

    // ---- Dashboard figures ----
    void updateDashboardStats();
    void _recomputeDerived();
    Q_INVOKABLE void changePeriod(const QString &period);
    QString selectedPeriod() const { return _selectedPeriod; }
    double periodSales() const { return _period.sales; }
    int periodInvoiceCount() const { return _period.count; }
    double salesGrowth() const { return _period.growth; }
    // Built from the list as it stands when asked for, so they can never point past its end.
    QList<Invoice> unpaidInvoices() const;
    QList<Invoice> overdueInvoices() const;
    // The document of that id as the overdue list holds it now, or none when it is not on the list: a
    // lookup by id, not a walk of the documents.
    std::optional<Invoice> overdueInvoice(qint64 id) const;
    QList<Invoice> thisMonthInvoices() const;
    double totalOutstanding() const { return _derived.outstanding; }
    double thisMonthSales() const { return _derived.monthSales; }
    // Seven daily sums, six days ago first; empty before the first load.
    QList<double> getSalesDataPoints() const { return _salesDataPoints; }
    // In the order the customers were first met.
    QList<QPair<qint64, CustomerSalesSummary>> customerSales() const;
    Q_INVOKABLE CustomerSalesSummary salesFor(qint64 customerId) const;

    // ---- Numbering ----
    Q_INVOKABLE QString generateNextInvoiceNumber() const;
    Q_INVOKABLE QString generateNextDocumentNumber(DocumentType type) const;
    QCoro::Task<QString> _nextDocNumberFromDb(DocumentType type);

    // ---- Draft invoice ----
    bool chargesGst() const;
    Q_INVOKABLE double priceMultiplier(const Item &item) const;
    std::shared_ptr<const Customer> selectedCustomer() const { return _selectedCustomer; }
    const QList<InvoiceItem> &invoiceItems() const { return _invoiceItems; }
    QString currentInvoiceNumber() const { return _currentInvoiceNumber; }
    QDateTime invoiceDate() const { return _invoiceDate; }
    SupplyType supplyType() const { return SupplyType::B2B; }

    Q_INVOKABLE void selectCustomer(const Customer &customer);
    // The document form sets the customer to none, and replaces or clears the lines, directly.
    Q_INVOKABLE void clearSelectedCustomer();
    void setInvoiceItems(QList<InvoiceItem> lines);
    // Puts a draft back as it was set aside: its customer and lines exactly, nothing worked out again.
    void replaceDraft(std::shared_ptr<const Customer> customer, QList<InvoiceItem> lines);
    Q_INVOKABLE void clearInvoiceItems();
    // Stock is checked for the documents that take goods out (invoices and debit notes); `type` is
    // the document the draft is for.
    Q_INVOKABLE bool addMasterItemToInvoice(const Item &item, double quantity, double rate,
                                            DocumentType type = DocumentType::INVOICE);
    Q_INVOKABLE bool updateInvoiceItem(int index, double quantity, double price);
    // None (and nothing changed) for an index outside the lines.
    std::optional<InvoiceItem> removeInvoiceItem(int index);
    Q_INVOKABLE void removeInvoiceItemAt(int index) { removeInvoiceItem(index); }
    // Refuses, with a toast, a date that is invalid or outside the years documents may carry.
    void setInvoiceDate(const QDateTime &date);
    Invoice currentInvoicePreview() const;

    // ---- Customers, items and stock ----
    // Each write catches its own failure and reports it in a toast.
    QCoro::Task<std::optional<Customer>> addCustomer(Customer customer);
    QCoro::Task<> updateCustomer(Customer customer);
    QCoro::Task<bool> deleteCustomer(qint64 customerId);
    QList<Invoice> getInvoicesForCustomer(qint64 customerId) const;
    // Each completes with whether it stored; a refusal or failure has already been toasted.
    QCoro::Task<bool> addItem(Item item);
    QCoro::Task<bool> updateItem(Item item);
    // Refused ("Cannot Delete") while sales or purchase lines use the item.
    QCoro::Task<bool> deleteItem(qint64 itemId);
    // False for an item no longer in the catalogue ("This item is no longer in the catalogue").
    QCoro::Task<bool> addStock(InventoryLog log);
    QCoro::Task<QList<InventoryLog>> getInventoryLogs(qint64 itemId);
    QList<Item> lowStockItems() const;
    QList<Invoice> getInvoicesForItem(qint64 itemId) const;

    // ---- Document writes ----
    // Saves the draft as an invoice, with the amount received as its first payment.
    QCoro::Task<> saveInvoice(PaymentMode mode, double amountReceived);
    // Saves the draft as a document of the type, numbered from the database for the current year.
    QCoro::Task<> saveDocument(std::optional<QString> reason, DocumentType type, std::optional<QDateTime> dueDate,
                               std::optional<qint64> originalInvoiceId);
    // Rewrites a stored document with its lines and stock; its paid amount and date stay as stored.
    QCoro::Task<> updateInvoice(Invoice invoice);
    // Makes an invoice of an estimate, proforma invoice or delivery challan, which becomes CANCELLED.
    QCoro::Task<std::optional<Invoice>> convertDocument(Invoice source);
    QCoro::Task<std::optional<Invoice>> duplicateInvoice(Invoice source);
    // Marks it CANCELLED and, for an invoice or a note, gives back its stock movements in the same
    // transaction; a document cancelled already is refused and moves nothing.
    QCoro::Task<bool> cancelInvoice(Invoice invoice);
    QCoro::Task<bool> deleteInvoice(qint64 id);
    // Makes the invoice of an imported order and, in the same transaction, marks that order INVOICED
    // with the invoice's id; an order that has an invoice already gets no second one.
    QCoro::Task<std::optional<qint64>> createInvoiceFromImported(Customer customer, QList<InvoiceItem> lines,
                                                                 qint64 importedOrderId);
    // Writes only the GST compliance columns of the stored row; true once written. A bill of supply
    // (EXEMPT_UNREGISTERED) is refused for a document that carries tax.
    QCoro::Task<bool> updateInvoiceCompliance(Invoice invoice);
    // Whether the list holds a document of this id; answers "This document no longer exists" when not.
    bool _isStoredDocument(const std::optional<qint64> &id);
    // Payments go only to open (not cancelled) invoices and debit notes.
    static bool takesPayments(DocumentType type, InvoiceStatus status);
    // The refusal a document write gets while the documents are not there or another write runs.
    bool _mayWriteDocuments();
    // Why a document may not be written (a line or total out of bounds, no valid date), or none.
    static std::optional<QString> _documentProblem(const Invoice &doc);
    static std::optional<QString> _linesProblem(const QList<InvoiceItem> &lines);

    // ---- Stock effects ----
    static StockReversal planStockReversal(const QList<std::optional<qint64>> &lineItemIds,
                                           const QList<QVariantMap> &logRows, DocumentType type);
    // The same for the movements of one type ("IN", "OUT") on the lines' items, whoever wrote them.
    static StockReversal planStockReversal(const QList<std::optional<qint64>> &lineItemIds,
                                           const QList<QVariantMap> &logRows, const QString &logType);
    static void _queueStockMove(DbBatch &batch, qint64 itemId, double change, const QDateTime &when,
                                std::optional<QString> logType = {}, std::optional<QString> referenceId = {},
                                double taxableAmount = 0, double gstAmount = 0);
    // Movements of a document's lines whose items are in `known`.
    static void _queueDocumentStock(DbBatch &batch, const QString &number, const QList<InvoiceItem> &lines,
                                    DocumentType type, const QSet<qint64> &known, const QDateTime &when);
    static StockReversal _readStockUndo(DbExecutor &ex, const QString &number,
                                        const QList<std::optional<qint64>> &lineItemIds, DocumentType type);
    static StockReversal _readStockUndo(DbExecutor &ex, const QString &number,
                                        const QList<std::optional<qint64>> &lineItemIds, const QString &logType);
    static void _queueStockUndo(DbBatch &batch, const StockReversal &plan);
    QSet<qint64> _knownItemIds() const;

    // ---- Payments ----
    // Writes started without waiting: each reports its own failure in a toast.
    QCoro::Task<bool> addPayment(Invoice invoice, PaymentMode mode, QString reference, double amount);
    QCoro::Task<bool> markInvoicePaid(Invoice invoice);
    QCoro::Task<bool> recordCustomerPayment(qint64 customerId, PaymentMode mode, QString reference, double amount);
    QCoro::Task<QList<Payment>> getCustomerPayments(qint64 customerId);
    static void _queuePayment(DbBatch &batch, const Payment &payment);

    QDateTime now() const { return _clock(); }

signals:
    // A saved document's preview is wanted; the preview screen connects here.
    void invoicePreviewRequested(const Invoice &invoice);
    void companyProfileChanged();
    void selectedCustomerChanged();
    void invoiceItemsChanged();
    void currentInvoiceNumberChanged();
    void invoiceDateChanged();
    void draftChanged();
    void periodFiguresChanged();
    void derivedFiguresChanged();
    void stateCodesChanged();
    void customersChanged();
    void itemsChanged();
    void invoicesChanged();
    void isReadyChanged();
    void isLoadingChanged();
    void isSavingChanged();
    void loadErrorChanged();

private:
    QCoro::Task<> _runRefresh();
    QCoro::Task<> _loadStateCodes();
    QCoro::Task<> _loadCustomers();
    QCoro::Task<> _loadItems();
    QCoro::Task<> _loadInvoices();

    // After a commit: stock and list catch up (`alsoReload` first, without notifying); a failure is
    // reported on its own. The result is the document as the list now holds it.
    QCoro::Task<Invoice> _afterDocumentWrite(qint64 id, Invoice built, QList<std::optional<qint64>> itemIds,
                                             QString failText, std::optional<qint64> alsoReload = {});
    static QString _refreshFailText(const Invoice &doc);
    std::shared_ptr<const Customer> _customerOf(const Invoice &doc) const;
    // The line rows of a new document, each INVOICE line followed by its movement, other types' after all.
    static void _queueDocumentRows(DbBatch &batch, const Invoice &doc, qint64 id, const QSet<qint64> &known,
                                   const QDateTime &when);
    // Inserts a new document with its line rows and movements (and what `more` queues) on the executor.
    static qint64 _writeNewDocument(DbExecutor &ex, const Invoice &doc, const QSet<qint64> &known,
                                    const QDateTime &when,
                                    const std::function<void(DbBatch &, qint64)> &more = {});
    QCoro::Task<std::pair<qint64, Invoice>> _createNumberedDocument(DocumentType type,
                                                                    std::function<Invoice(const QString &)> build,
                                                                    std::function<void(DbExecutor &, qint64)> alsoInside = {});
    void _setSaving(bool saving);
    // Marks a write as running until the scope ends, however it ends.
    [[nodiscard]] auto _savingScope()
    {
        _setSaving(true);
        return ScopeGuard([this, alive = _alive.token()] {
            if (alive)
                _setSaving(false);
        });
    }
    void _setCompanyProfile(std::shared_ptr<const CompanyProfile> profile);
    void _setCurrentInvoiceNumber(const QString &number);
    void _setReady(bool ready);
    void _setLoadError(const QString &error);
    void _recalculateAllItems();
    bool _isIntraState() const;
    void _rebuildCustomerRefs();
    std::shared_ptr<const Customer> _customerRef(qint64 id) const;
    const Item *_findItem(std::optional<qint64> id) const;
    QString _nextNumberInMemory(DocumentType type, int year) const;
    QList<Invoice> _documentsAtRows(const std::vector<int> &rows) const;
    // The failure toast of a write; when the document's row was gone, the document leaves the list too.
    QCoro::Task<> _reportWriteFailure(qint64 id, const char *failKey, std::exception_ptr failure);

    QVariant companyProfileForQml() const;
    QVariant selectedCustomerForQml() const;
    QVariantList invoiceItemsForQml() const;
    QVariant currentInvoicePreviewForQml() const;
    QVariantList unpaidInvoicesForQml() const;
    QVariantList overdueInvoicesForQml() const;
    QVariantList thisMonthInvoicesForQml() const;
    QVariantList salesDataPointsForQml() const;
    QVariantMap customerSalesForQml() const;
    QVariantList lowStockItemsForQml() const;

    DatabaseService &db;
    Clock _clock;

    std::shared_ptr<const CompanyProfile> _companyProfile;
    CustomerListModel _customers;
    QHash<qint64, std::shared_ptr<const Customer>> _customerRefs; // first customer of each id
    ItemListModel _items;
    std::shared_ptr<const Customer> _selectedCustomer;
    QList<InvoiceItem> _invoiceItems;
    QString _currentInvoiceNumber = QStringLiteral("INV-2026-001");
    QDateTime _invoiceDate;
    InvoiceListModel _invoices;
    QString _selectedPeriod = QStringLiteral("Weekly");
    DashboardFigures::Period _period{0, 0, 0.0};
    QVariantList _stateCodes;
    SharedCompletion _initialLoad;
    DashboardFigures::Derived _derived;
    // The moment the figures were worked out for; the derived lists are read against it.
    QDateTime _derivedAt;
    QList<double> _salesDataPoints;
    // Today, this month and the seven days move on at local midnight, with or without a change.
    QTimer _midnight;

    bool _isReady = false;
    bool _isSaving = false;
    int _refreshRuns = 0;
    QString _loadError;
    // Last, so it is the first to go: a database answer after that finds the controller gone.
    AliveGuard _alive;
};
