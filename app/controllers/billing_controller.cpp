/*
 * Keeps the billing data in memory (company profile, customers, items, documents and one invoice
 * draft) and serves it to QML together with figures worked out from it. A refresh reads the tables
 * one after another through coroutines, with customers ahead of documents because each document is
 * given a shared pointer to its customer. Database work is awaited through _alive, so a coroutine
 * stops with OwnerGone instead of touching a controller that no longer exists. After the document
 * list changes, _invoicesChanged renews the draft's number, the dashboard figures and the midnight
 * timer. Draft edits build a new list of lines and hand it to setInvoiceItems, which replaces the
 * old one and signals.
 */
#include "billing_controller.h"

#include "l10n/app_translations.h"
#include "services/database_service.h"
#include "utils/app_toast.h"
#include "utils/background_release.h"
#include "utils/error_text.h"
#include "utils/number_text.h"
#include "utils/value_bounds.h"

#include <QQmlEngine>
#include <QSet>

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace {

// Documents that fit in front of a freshly loaded list before it has to grow.
constexpr qsizetype kFrontRoom = 4096;

// Callers append their own WHERE or ORDER BY, so the text must end after the join. The join is an
// inner one: a line whose item_id matches no item row does not come back at all. LineColumns looks
// up the aliases item_name and hsn_code by these exact names.
const QString kInvoiceLinesSql = QStringLiteral(
    "SELECT ii.*, i.name AS item_name, i.hsn_code FROM invoice_items ii JOIN items i ON ii.item_id = i.id");


// Column positions of one statement made from kInvoiceLinesSql. They are resolved by name on the
// first row and reused for the rest, so each row is read by position without further name lookups.
struct LineColumns {
    InvoiceItemColumns line;
    int invoiceId = -1;
    int itemId = -1;
    int itemName = -1;
    int hsnCode = -1;

    static LineColumns of(const DbStatement &s)
    {
        return {InvoiceItem::resolveColumns(s), s.indexOf(QStringLiteral("invoice_id")),
                s.indexOf(QStringLiteral("item_id")), s.indexOf(QStringLiteral("item_name")),
                s.indexOf(QStringLiteral("hsn_code"))};
    }
};

// Names and HSN codes of one statement's items, read once per item: every line of an item joins the
// same text. Item ids are small and dense, so most are found by position rather than by hashing.
struct ItemTexts {
    // Ids from 0 to 65535 index straight into the vector, which grows to the highest id met and so
    // holds at most 65536 slots. Anything else, such as 70000 or a negative id, goes to the hash.
    static constexpr qint64 kDense = 1 << 16;
    std::vector<std::optional<QPair<QString, QString>>> dense;
    QHash<qint64, QPair<QString, QString>> sparse;

    // Completes a decoded line with the two joined texts. The first row of an item reads them from
    // the statement; later rows of that item copy the stored strings, which in Qt share one
    // buffer. One ItemTexts must serve a single statement run, or it would hand out texts from an
    // earlier read.
    void fill(InvoiceItem &line, const DbStatement &s, const LineColumns &c)
    {
        const qint64 itemId = s.toInt(c.itemId);
        // Reads from the statement's current row, so it has to run while that row is still the one
        // being visited. NULL becomes an empty string.
        auto read = [&] {
            return QPair<QString, QString>{s.isNull(c.itemName) ? QString() : s.toText(c.itemName),
                                           s.isNull(c.hsnCode) ? QString() : s.toText(c.hsnCode)};
        };
        const QPair<QString, QString> *texts = nullptr;
        if (itemId >= 0 && itemId < kDense) {
            // Growing may move the slots, so the reference below is taken after the resize. For id
            // 12 in an empty vector this makes 13 slots, of which 12 stay unset until their own
            // items turn up.
            if (std::size_t(itemId) >= dense.size())
                dense.resize(std::size_t(itemId) + 1);
            auto &slot = dense[std::size_t(itemId)];
            if (!slot)
                slot = read();
            texts = &*slot;
        } else {
            auto it = sparse.constFind(itemId);
            if (it == sparse.constEnd())
                it = sparse.insert(itemId, read());
            // Points into the container, which stays valid here because nothing is inserted before
            // the two copies below are made.
            texts = &*it;
        }
        line.itemName = texts->first;
        line.hsnCode = texts->second;
        // Overrides whatever the row decoder put there, as _invoiceLineFromRow does, so lines read
        // either way carry no discount.
        line.discount = 0;
    }
};

// What the worker hands to the UI thread. The two belong together by position: entry i of the
// index describes docs[i], and row numbers found in the index are later used to fetch documents.
struct LoadedDocuments {
    QList<Invoice> docs;
    DocumentIndex index;
};

// An empty doc means that the query found no row with the id, which _reloadInvoice takes as a
// deleted document.
struct ReloadedDocument {
    std::optional<Invoice> doc;
};

QVariantList toVariantList(const QList<Invoice> &docs)
{
    QVariantList out;
    out.reserve(docs.size());
    for (const Invoice &d : docs)
        out.append(QVariant::fromValue(d));
    return out;
}

} // namespace

// An empty clock is replaced by the system's, so _clock can be called without a check.
BillingController::BillingController(Clock clock, QObject *parent)
    : QObject(parent), db(DatabaseService::instance()),
      _clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    _invoiceDate = _clock();
    // Single shot, because _recomputeDerived starts it again with a newly measured delay. The
    // handler calls that method, so one midnight arms the next; nothing runs until the first call
    // has been made.
    _midnight.setSingleShot(true);
    connect(&_midnight, &QTimer::timeout, this, [this] {
        updateDashboardStats();
        _recomputeDerived();
    });
}

BillingController::~BillingController() = default;

// Gives QML the registered instance instead of making a second one. Ownership is set to C++ so
// that the engine's garbage collector does not delete an object that the rest of the program still
// uses. With no instance registered the result is null.
BillingController *BillingController::create(QQmlEngine *, QJSEngine *)
{
    auto *c = Registry::find<BillingController>();
    if (c)
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

// Starts the first load once; a repeated call finds the completion valid and does nothing. Holding
// it in a member lets others wait for the same load.
void BillingController::onInit()
{
    if (!_initialLoad.isValid())
        _initialLoad = SharedCompletion::start(refreshData());
}

// ---- Loading ----

QCoro::Task<> BillingController::refreshData()
{
    // Refreshes may overlap, so runs are counted and the signal goes out only when the first
    // begins and the last ends. Two overlapping runs count 1, 2, 1, 0 and give two signals, not
    // four.
    ++_refreshRuns;
    if (_refreshRuns == 1)
        emit isLoadingChanged();
    // The exception is kept while the counter, the error text and readiness are brought up to
    // date, and is thrown again at the end.
    std::exception_ptr failure;
    try {
        auto run = _runRefresh();
        co_await _alive.whileAlive(std::move(run));
    } catch (const OwnerGone &) {
        // Leaves at once, because the lines below write to members of an object that is gone.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    --_refreshRuns;
    if (failure) {
        // Some lists may be replaced and others not: no write may start from such a mixture.
        _setLoadError(errorText(failure));
        _setReady(false);
    } else {
        // The error is cleared before readiness is set, so a slot on isReadyChanged already sees
        // the matching error text.
        _setLoadError(QString());
        _setReady(true);
    }
    if (_refreshRuns == 0)
        emit isLoadingChanged();
    // Passed on so that whoever awaits the refresh learns of the failure too, not just those who
    // watch loadError.
    if (failure)
        std::rethrow_exception(failure);
}

// The steps run strictly one after another. _loadInvoices takes a copy of the customer pointers
// when it starts, so customers must be in place by then. The first step that throws ends the run:
// lists loaded before it stay replaced, and later ones keep their old content.
QCoro::Task<> BillingController::_runRefresh()
{
    auto states = _loadStateCodes();
    co_await _alive.whileAlive(std::move(states));
    auto profile = loadCompanyProfile();
    co_await _alive.whileAlive(std::move(profile));
    auto customers = _loadCustomers();
    co_await _alive.whileAlive(std::move(customers));
    auto items = _loadItems();
    co_await _alive.whileAlive(std::move(items));
    auto docs = _loadInvoices();
    co_await _alive.whileAlive(std::move(docs));
}

QCoro::Task<> BillingController::_loadStateCodes()
{
    auto op = db.rawQuery(QStringLiteral("SELECT state_code, state_name FROM sys_state_codes ORDER BY state_code ASC"));
    const DbRows rows = co_await _alive.whileAlive(std::move(op));
    QVariantList codes;
    codes.reserve(rows.size());
    for (const DbRow &r : rows) {
        // Read by position, so the order must match the SELECT above: code first, name second.
        // NULL becomes an empty string.
        const QVariant code = r.at(0), name = r.at(1);
        codes.append(QVariantMap{{QStringLiteral("code"), code.isNull() ? QString() : code.toString()},
                                 {QStringLiteral("name"), name.isNull() ? QString() : name.toString()}});
    }
    _stateCodes = std::move(codes);
    emit stateCodesChanged();
}

QCoro::Task<> BillingController::loadCompanyProfile()
{
    // By id, so a file that came back with two rows always gives the same one.
    auto op = db.rawQuery(QStringLiteral("SELECT * FROM company_profiles ORDER BY id LIMIT 1"));
    const DbRows rows = co_await _alive.whileAlive(std::move(op));
    // An empty table is not an error: the profile becomes null, needsBusinessSetup then answers
    // true and the preview falls back to a blank invoice.
    if (rows.isEmpty())
        _setCompanyProfile(nullptr);
    else
        _setCompanyProfile(std::make_shared<const CompanyProfile>(CompanyProfile::fromMap(rows.first().toMap())));
}

// Writes the row first and changes the profile in memory only once the database reports a changed
// row, so a failed update leaves the old profile in use. The parameter is taken by value because
// the coroutine still needs it after it has been suspended, when a caller's reference might have
// ended.
QCoro::Task<> BillingController::updateCompanyProfile(CompanyProfile profile)
{
    if (!profile.id)
        throw std::invalid_argument("the company profile has no id");
    auto op = db.update(QStringLiteral("company_profiles"), profile.toMap(), {RecordIo::integer(*profile.id)});
    const int changed = co_await _alive.whileAlive(std::move(op));
    // An id that matches no row makes the update succeed with a count of zero, so that case has to
    // be turned into an error here.
    if (changed == 0)
        throw NoRowChangedError(QStringLiteral("company_profiles id %1").arg(*profile.id));
    _setCompanyProfile(std::make_shared<const CompanyProfile>(std::move(profile)));
}

// Changes the profile in memory only; updateCompanyProfile is the one that also stores it.
void BillingController::setCompanyProfile(const CompanyProfile &profile)
{
    _setCompanyProfile(std::make_shared<const CompanyProfile>(profile));
}

// Swaps the pointer rather than editing the profile, so an invoice that holds the previous one
// keeps it unchanged. The draft signal is needed because the preview is built from the profile.
void BillingController::_setCompanyProfile(std::shared_ptr<const CompanyProfile> profile)
{
    _companyProfile = std::move(profile);
    emit companyProfileChanged();
    emit draftChanged();
}

bool BillingController::needsBusinessSetup() const { return !_companyProfile || _companyProfile->isPlaceholder(); }

QCoro::Task<> BillingController::_loadCustomers()
{
    auto op = db.read<Customer>(QStringLiteral("SELECT * FROM customers ORDER BY name ASC"), {},
                                RecordIo::statementDecoder<Customer>());
    QList<Customer> rows = co_await _alive.whileAlive(std::move(op));
    _customers.resetRows(std::move(rows));
    // Rebuilt before the signal, so slots that look up a customer find the same generation as the
    // list.
    _rebuildCustomerRefs();
    emit customersChanged();
}

// Makes one shared copy per customer id, so all documents of a customer can point to the same
// object. Customers without an id are left out, and if an id came twice the first row would win.
void BillingController::_rebuildCustomerRefs()
{
    _customerRefs.clear();
    _customerRefs.reserve(_customers.size());
    for (const Customer &c : _customers.rows()) {
        if (c.id && !_customerRefs.contains(*c.id))
            _customerRefs.insert(*c.id, std::make_shared<const Customer>(c));
    }
}

// Gives a null pointer for an id that is not loaded, so a document may be left without a customer.
std::shared_ptr<const Customer> BillingController::_customerRef(qint64 id) const { return _customerRefs.value(id); }

QCoro::Task<> BillingController::_loadItems()
{
    auto op = db.read<Item>(QStringLiteral("SELECT * FROM items ORDER BY name ASC"), {},
                            RecordIo::statementDecoder<Item>());
    QList<Item> rows = co_await _alive.whileAlive(std::move(op));
    _items.resetRows(std::move(rows));
    emit itemsChanged();
}

// Works in stages: read the documents and attach customers, hang the lines on them by document id,
// make a key for each document, sort if needed, then build the index. Only the final swap and its
// signals happen after the await.
QCoro::Task<> BillingController::_loadInvoices()
{
    // Both statements, the grouping and the keys run on the worker in one read transaction, so the
    // lines match the documents and the UI thread only swaps the list in.
    const auto customers = _customerRefs;
    // The lambda captures the local copy of the customer map, so the worker does not read a member
    // that the UI thread may replace in the meantime. Copying the QHash is cheap because its data
    // is shared.
    auto op = db.withConnection<LoadedDocuments>(std::function<LoadedDocuments(DbExecutor &)>(
        [customers](DbExecutor &ex) {
            return DatabaseService::runInTransaction<LoadedDocuments>(
                ex, QStringLiteral("BEGIN"), [&customers](DbExecutor &tx) {
                    LoadedDocuments out;
                    const DbRows counted = tx.rawQuery(QStringLiteral("SELECT COUNT(*) FROM invoices"));
                    // Only sizes the containers; a wrong count would cost a reallocation, not
                    // correctness.
                    const qsizetype expected = counted.isEmpty() ? 0 : counted.first().at(0).toLongLong();
                    // Room at the front for the documents saved after the load (they mostly go to the
                    // top): placeholders now, taken off the front once the rows are in, which keeps
                    // the room without a second, larger copy of the list.
                    out.docs.reserve(expected + kFrontRoom);
                    // From here until the room is removed, real documents start at position 4096.
                    // The row numbers in rowOfId include that offset, so the first document read
                    // is stored as 4096.
                    out.docs.resize(kFrontRoom);
                    QHash<qint64, int> rowOfId;
                    rowOfId.reserve(expected);
                    std::optional<InvoiceColumns> docCols;
                    int idColumn = -1;
                    tx.forEachRow(QStringLiteral("SELECT * FROM invoices ORDER BY invoice_date DESC, id DESC"), {},
                                  [&](const DbStatement &s) {
                                      // Columns can be resolved only once a statement is at hand,
                                      // and are the same for all its rows, so this is done on the
                                      // first one.
                                      if (!docCols) {
                                          docCols = Invoice::resolveColumns(s);
                                          idColumn = s.indexOf(QStringLiteral("id"));
                                      }
                                      auto decodeRow = [&]() -> Invoice {
                                          try {
                                              return Invoice::fromStatement(s, *docCols);
                                          } catch (const RecordReadError &e) {
                                              // One bad row must say which it is, or nobody can mend it.
                                              throw RecordReadError(
                                                  e.record(), e.column(),
                                                  QStringLiteral("in the invoices row with id %1: %2")
                                                      .arg(idColumn >= 0 ? s.toText(idColumn) : QStringLiteral("?"),
                                                           e.message()));
                                          }
                                      };
                                      Invoice doc = decodeRow();
                                      // The pointer is null when the customer is unknown; the
                                      // document is kept all the same.
                                      doc.customer = customers.value(doc.customerId);
                                      if (doc.id)
                                          rowOfId.insert(*doc.id, int(out.docs.size()));
                                      out.docs.append(std::move(doc));
                                  });
                    std::optional<LineColumns> lineCols;
                    ItemTexts texts;
                    // A document's lines were written together, so they mostly come one after another.
                    qint64 lastId = -1;
                    int lastRow = -1;
                    tx.forEachRow(kInvoiceLinesSql + QStringLiteral(" ORDER BY ii.id"), {}, [&](const DbStatement &s) {
                        if (!lineCols)
                            lineCols = LineColumns::of(s);
                        // A line whose invoice_id is not stored as an integer cannot be matched to
                        // a document and is skipped, as is one whose document is not in the list.
                        if (s.type(lineCols->invoiceId) != DbStatement::Type::Integer)
                            return;
                        const qint64 invoiceId = s.toInt(lineCols->invoiceId);
                        if (invoiceId != lastId) {
                            lastId = invoiceId;
                            lastRow = rowOfId.value(invoiceId, -1);
                        }
                        if (lastRow < 0)
                            return;
                        InvoiceItem line = InvoiceItem::fromStatement(s, lineCols->line);
                        texts.fill(line, s, *lineCols);
                        out.docs[lastRow].items.append(std::move(line));
                    });
                    DocumentIndex::Keys keys;
                    // One lower-cased name per customer, shared by all of its documents.
                    QHash<const Customer *, QString> names;
                    // Starts behind the front room, so keys[i] belongs to docs[kFrontRoom + i].
                    // The sort below and the index rely on this pairing.
                    for (qsizetype i = kFrontRoom; i < out.docs.size(); ++i) {
                        const Invoice &doc = out.docs.at(i);
                        // Stays null for a document without a customer. Otherwise it points into
                        // the hash and is used before the next insertion, which could move the
                        // entry.
                        const QString *name = nullptr;
                        if (doc.customer) {
                            // Looking names up by pointer works because documents of one customer
                            // share the same object from the customer map.
                            auto it = names.find(doc.customer.get());
                            if (it == names.end())
                                it = names.insert(doc.customer.get(), doc.customer->name.toLower());
                            name = &*it;
                        }
                        keys.push_back(DocumentKey::of(doc, name));
                    }
                    // The statement orders by the stored texts; the list's order is by the dates they
                    // read as. They differ only for odd texts (a time or a zone on some rows).
                    if (!std::is_sorted(keys.begin(), keys.end(), sortsBefore)) {
                        // Sorts positions instead of the documents themselves, then rearranges
                        // documents and keys by the same order. If order begins with 2, the new
                        // first document is the old docs[4096 + 2] and its key is keys[2]. The
                        // stable sort leaves equal keys as the statement returned them.
                        std::vector<int> order(keys.size());
                        std::iota(order.begin(), order.end(), 0);
                        std::stable_sort(order.begin(), order.end(),
                                         [&keys](int a, int b) { return sortsBefore(keys[std::size_t(a)], keys[std::size_t(b)]); });
                        QList<Invoice> docs;
                        docs.reserve(out.docs.size());
                        // The new list needs the same front room, because the steps below expect
                        // documents to start at kFrontRoom in either case.
                        docs.resize(kFrontRoom);
                        DocumentIndex::Keys sorted;
                        for (int i : order) {
                            docs.append(std::move(out.docs[kFrontRoom + i]));
                            sorted.push_back(keys[std::size_t(i)]);
                        }
                        out.docs = std::move(docs);
                        keys = std::move(sorted);
                    }
                    // The summaries are made while the placeholders are still in the list, hence
                    // the offset. Removing them afterwards brings document i and index entry i to
                    // the same row.
                    out.index = DocumentIndex(std::move(keys), TaxSummaries::of(out.docs, kFrontRoom));
                    out.docs.remove(0, kFrontRoom);
                    return out;
                });
        }));
    LoadedDocuments loaded = co_await _alive.whileAlive(std::move(op));
    releaseInBackground(_invoices.resetDocuments(std::move(loaded.docs), std::move(loaded.index)));
    _invoicesChanged();
}

// Map version of what ItemTexts::fill does for a statement row. The map needs the aliases of
// kInvoiceLinesSql; a missing key gives an empty text.
InvoiceItem BillingController::_invoiceLineFromRow(const QVariantMap &row)
{
    InvoiceItem line = InvoiceItem::fromMap(row);
    line.itemName = row.value(QStringLiteral("item_name")).toString();
    line.hsnCode = row.value(QStringLiteral("hsn_code")).toString();
    line.discount = 0;
    return line;
}

// Reads one document with its lines and places it in the list, or removes it from the list if its
// row is gone, and returns what it found. With notify false the signal, the draft number and the
// figures are not renewed, so the caller has to run _invoicesChanged itself, for instance once
// after several reloads.
QCoro::Task<std::optional<Invoice>> BillingController::_reloadInvoice(qint64 id, bool notify)
{
    auto op = db.withConnection<ReloadedDocument>(std::function<ReloadedDocument(DbExecutor &)>([id](DbExecutor &ex) {
        ReloadedDocument out;
        std::optional<InvoiceColumns> docCols;
        ex.forEachRow(QStringLiteral("SELECT * FROM invoices WHERE id = ?"), {RecordIo::integer(id)},
                      [&](const DbStatement &s) {
                          // Keeps the first row and ignores any further one.
                          if (out.doc)
                              return;
                          docCols = Invoice::resolveColumns(s);
                          out.doc = Invoice::fromStatement(s, *docCols);
                      });
        // Without a document there is nothing to hang lines on, so the second query is skipped.
        if (!out.doc)
            return out;
        std::optional<LineColumns> lineCols;
        ItemTexts texts;
        ex.forEachRow(kInvoiceLinesSql + QStringLiteral(" WHERE ii.invoice_id = ? ORDER BY ii.id"),
                      {RecordIo::integer(id)}, [&](const DbStatement &s) {
                          if (!lineCols)
                              lineCols = LineColumns::of(s);
                          InvoiceItem line = InvoiceItem::fromStatement(s, lineCols->line);
                          texts.fill(line, s, *lineCols);
                          out.doc->items.append(std::move(line));
                      });
        return out;
    }));
    ReloadedDocument loaded = co_await _alive.whileAlive(std::move(op));
    if (!loaded.doc) {
        // The list may not hold the id either, in which case the row is negative and there is
        // nothing to remove.
        const int row = _invoices.rowOfId(id);
        if (row >= 0)
            _invoices.removeDocumentAt(row);
        if (notify)
            _invoicesChanged();
        co_return std::nullopt;
    }
    Invoice doc = std::move(*loaded.doc);
    // Attached after the await rather than on the worker, so it uses the customers loaded at this
    // moment, not those from when the query began.
    doc.customer = _customerRef(doc.customerId);
    _invoices.place(doc);
    if (notify)
        _invoicesChanged();
    co_return doc;
}

// Has to follow a change to the document list, since the next number and both sets of figures are
// read from its index. Recomputing the derived figures also restarts the midnight timer.
void BillingController::_invoicesChanged()
{
    emit invoicesChanged();
    _setCurrentInvoiceNumber(generateNextInvoiceNumber());
    updateDashboardStats();
    _recomputeDerived();
}

QList<Invoice> BillingController::getDocumentsByType(DocumentType type) const
{
    QList<Invoice> out;
    // Filters on the compact keys and fetches only the documents that match; key i and document i
    // are the same row. The result keeps the order of the list.
    const auto &keys = _invoices.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].type == type)
            out.append(_invoices.at(int(i)));
    }
    return out;
}

QVariantList BillingController::documentsByType(DocumentType type) const { return toVariantList(getDocumentsByType(type)); }

// Brings the stock of the given items up to date without reloading the whole item list. Missing
// and repeated ids are dropped first: 5, none, 5, 8 becomes a query with two placeholders for 5
// and 8. Ids that are no longer in the table, or not in the loaded list, change nothing.
QCoro::Task<> BillingController::_refreshItemStock(QList<std::optional<qint64>> itemIds)
{
    QList<qint64> ids;
    for (const auto &id : itemIds) {
        if (id && !ids.contains(*id))
            ids.append(*id);
    }
    // Leaves before a query with an empty IN list is built.
    if (ids.isEmpty())
        co_return;
    // Marks and arguments grow together, so the number of placeholders matches the number of bound
    // values.
    QStringList marks;
    QVariantList args;
    for (qint64 id : ids) {
        marks.append(QStringLiteral("?"));
        args.append(RecordIo::integer(id));
    }
    auto op = db.rawQuery(QStringLiteral("SELECT id, current_stock FROM items WHERE id IN (") +
                              marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                          args);
    const DbRows rows = co_await _alive.whileAlive(std::move(op));
    bool changed = false;
    for (const DbRow &r : rows) {
        const qint64 id = r.at(0).toLongLong();
        for (int i = 0; i < _items.size(); ++i) {
            if (_items.at(i).id == id) {
                // The row is changed as a copy and put back through replaceRow, so the list itself
                // makes the replacement. A NULL stock counts as zero.
                Item updated = _items.at(i);
                updated.currentStock = r.at(1).isNull() ? 0.0 : r.at(1).toDouble();
                _items.replaceRow(i, std::move(updated));
                changed = true;
                break;
            }
        }
    }
    // One signal for the whole batch, and none if no loaded item was found.
    if (changed)
        emit itemsChanged();
}

bool BillingController::_isKnownItem(std::optional<qint64> itemId) const { return _findItem(itemId) != nullptr; }

// Searches the loaded items from the start. The pointer refers to a row of that list, so use it
// before the list changes and do not keep it across an await.
const Item *BillingController::_findItem(std::optional<qint64> id) const
{
    // Needed because two empty optionals compare equal: without it, a line with no item id would
    // match the first item that has no id.
    if (!id)
        return nullptr;
    for (const Item &item : _items.rows()) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

void BillingController::_setReady(bool ready)
{
    // Signals only on a real change, so a second successful refresh does not announce readiness
    // again.
    if (_isReady == ready)
        return;
    _isReady = ready;
    emit isReadyChanged();
}

void BillingController::_setLoadError(const QString &error)
{
    if (_loadError == error)
        return;
    _loadError = error;
    emit loadErrorChanged();
}

// ---- Dashboard figures ----

void BillingController::updateDashboardStats()
{
    // Depends on three things: the document index, the chosen period and the current time. It is
    // therefore called again when the list changes, when the period changes and at midnight.
    _period = DashboardFigures::period(_invoices.documentIndex(), _selectedPeriod, now());
    emit periodFiguresChanged();
}

void BillingController::_recomputeDerived()
{
    // The moment is kept because the overdue and this-month lists are later worked out against it.
    // That way they agree with the figures shown, even if they are asked for some time afterwards.
    _derivedAt = now();
    _derived = DashboardFigures::derived(_invoices.documentIndex(), _derivedAt);
    _salesDataPoints = QList<double>(_derived.daily.begin(), _derived.daily.end());
    // Milliseconds to the next midnight plus half a second, so the timer fires when the date has
    // already changed: at 23:59:30 that is 30000 + 500. The clamp rules out a negative delay and
    // anything beyond 24 hours. On a 25-hour day the timer may fire before midnight, and the
    // recomputation then arms it for the rest. Starting a running timer replaces its pending shot.
    const qint64 untilMidnight = _derivedAt.msecsTo(QDateTime(_derivedAt.date().addDays(1), QTime(0, 0)));
    _midnight.start(std::chrono::milliseconds(std::clamp<qint64>(untilMidnight, 0, 86400000) + 500));
    emit derivedFiguresChanged();
}

void BillingController::changePeriod(const QString &period)
{
    _selectedPeriod = period;
    updateDashboardStats();
}

// Copies the documents at the given rows in the given order. The rows must come from the present
// index, as they mean nothing after the list has changed.
QList<Invoice> BillingController::_documentsAtRows(const std::vector<int> &rows) const
{
    QList<Invoice> out;
    out.reserve(qsizetype(rows.size()));
    for (int r : rows)
        out.append(_invoices.at(r));
    return out;
}

QList<Invoice> BillingController::unpaidInvoices() const
{
    return _documentsAtRows(DashboardFigures::unpaidRows(_invoices.documentIndex()));
}

QList<Invoice> BillingController::overdueInvoices() const
{
    return _documentsAtRows(DashboardFigures::overdueRows(_invoices.documentIndex(), _derivedAt));
}

// Empty both for an unknown id and for a document that is not overdue. It tests against
// _derivedAt, the same moment that overdueInvoices uses.
std::optional<Invoice> BillingController::overdueInvoice(qint64 id) const
{
    const int row = _invoices.rowOfId(id);
    if (row < 0 || !DashboardFigures::isOverdue(_invoices.documentIndex().at(row), _derivedAt.toMSecsSinceEpoch()))
        return std::nullopt;
    return _invoices.at(row);
}

QList<Invoice> BillingController::thisMonthInvoices() const
{
    return _documentsAtRows(DashboardFigures::thisMonthRows(_invoices.documentIndex(), _derivedAt));
}

QList<QPair<qint64, CustomerSalesSummary>> BillingController::customerSales() const
{
    // In the order the customers are first met in the list; asked for rarely, so worked out here.
    QList<QPair<qint64, CustomerSalesSummary>> out;
    QSet<qint64> seen;
    for (const DocumentKey &k : _invoices.keys()) {
        // Other document types are passed over, so a customer who has only a credit note is not
        // listed. Invoices of customers 4, 9, 4 give two entries, 4 and then 9.
        if (k.type != DocumentType::INVOICE || seen.contains(k.customerId))
            continue;
        seen.insert(k.customerId);
        out.append({k.customerId, _invoices.documentIndex().salesOf(k.customerId)});
    }
    return out;
}

CustomerSalesSummary BillingController::salesFor(qint64 customerId) const
{
    return _invoices.documentIndex().salesOf(customerId);
}

// ---- Numbering ----

QString BillingController::_nextNumberInMemory(DocumentType type, int year) const
{
    // Takes the highest serial of that type and year, so a gap lower down is not filled: with 1, 2
    // and 41 in use the next is 42.
    return DocumentNumbering::format(type, year, _invoices.documentIndex().highestSerial(type, year) + 1);
}

QString BillingController::generateNextInvoiceNumber() const
{
    // Uses the year of the draft's date, not today's: a draft dated in December but written in
    // January is numbered in the old year.
    return _nextNumberInMemory(DocumentType::INVOICE, _invoiceDate.date().year());
}

QString BillingController::generateNextDocumentNumber(DocumentType type) const
{
    return _nextNumberInMemory(type, now().date().year());
}

// Counterpart of _nextNumberInMemory that asks the table itself, so it also counts documents that
// are stored but not in the loaded list.
QCoro::Task<QString> BillingController::_nextDocNumberFromDb(DocumentType type)
{
    // Read once before the await, so the query and the formatted number use the same year even if
    // the wait runs past New Year.
    const int year = now().date().year();
    const QString prefix = DocumentNumbering::prefix(type);
    auto op = db.rawQuery(DocumentNumbering::highestSerialSql(QStringLiteral("invoices"), QStringLiteral("invoice_number")),
                          DocumentNumbering::highestSerialArgs(prefix, year));
    const DbRows rows = co_await _alive.whileAlive(std::move(op));
    // No row or a NULL result means no number in this series yet, so numbering starts at 1.
    const qint64 highest = rows.isEmpty() || rows.first().at(0).isNull() ? 0 : rows.first().at(0).toLongLong();
    co_return DocumentNumbering::format(type, year, highest + 1);
}

void BillingController::_setCurrentInvoiceNumber(const QString &number)
{
    // Recomputing often gives the same number, as after a date change within one year; returning
    // here spares the preview a needless update.
    if (_currentInvoiceNumber == number)
        return;
    _currentInvoiceNumber = number;
    emit currentInvoiceNumberChanged();
    emit draftChanged();
}

// ---- Draft invoice ----

bool BillingController::chargesGst() const { return !_companyProfile || _companyProfile->hasGstin(); }

// Factor between a price before tax and the price with tax. With 18 percent GST and 2 percent cess
// it is 0.18 + 1 + 0.02 = 1.2. It is 1 when the loaded profile has no GSTIN; with no profile at
// all, chargesGst answers true and the rates apply.
double BillingController::priceMultiplier(const Item &item) const
{
    if (!chargesGst())
        return 1;
    return item.gstRate / 100 + 1 + item.cessRate / 100;
}

// Compares the state codes of company and customer. It is false when either is missing, so callers
// that need a real answer check for both first.
bool BillingController::_isIntraState() const
{
    return _companyProfile && _selectedCustomer && _companyProfile->stateCode == _selectedCustomer->stateCode;
}

// Keeps its own copy, so later changes to the customer list do not reach the draft. The lines are
// recalculated last because the intra-state flag depends on the new customer's state.
void BillingController::selectCustomer(const Customer &customer)
{
    _selectedCustomer = std::make_shared<const Customer>(customer);
    emit selectedCustomerChanged();
    emit draftChanged();
    _recalculateAllItems();
}

void BillingController::clearSelectedCustomer()
{
    if (!_selectedCustomer)
        return;
    _selectedCustomer.reset();
    emit selectedCustomerChanged();
    emit draftChanged();
}

// Replaces all lines at once and signals, even if they are equal to the old ones. Methods that
// edit a single line copy the list, change the copy and pass it here.
void BillingController::setInvoiceItems(QList<InvoiceItem> lines)
{
    _invoiceItems = std::move(lines);
    emit invoiceItemsChanged();
    emit draftChanged();
}

void BillingController::clearInvoiceItems() { setInvoiceItems({}); }

// Takes the lines exactly as given, without recalculating them for the customer, so they must
// already suit that customer's state. A null customer is accepted and leaves the draft with none.
void BillingController::replaceDraft(std::shared_ptr<const Customer> customer, QList<InvoiceItem> lines)
{
    _selectedCustomer = std::move(customer);
    emit selectedCustomerChanged();
    setInvoiceItems(std::move(lines));
}

// Works out each line again for the present customer and profile, keeping its quantity and its
// rate before tax. Without both of them there is no state to compare, so the lines stay untouched.
void BillingController::_recalculateAllItems()
{
    if (!_companyProfile || !_selectedCustomer || _invoiceItems.isEmpty())
        return;
    const bool intra = _isIntraState();
    const bool gst = chargesGst();
    QList<InvoiceItem> lines;
    lines.reserve(_invoiceItems.size());
    for (const InvoiceItem &line : std::as_const(_invoiceItems)) {
        const Item *item = _findItem(line.itemId);
        // Tax rates come from the item, so a line whose item is not loaded is carried over as it
        // is rather than dropped.
        if (!item) {
            lines.append(line);
            continue;
        }
        lines.append(InvoiceItem::calculate(
            {.item = *item, .quantity = line.quantity, .isIntraState = intra, .rate = line.rate, .applyGst = gst}));
    }
    setInvoiceItems(std::move(lines));
}

// Adds an item to the draft or merges it into the line that already has it. Checks come before any
// change, so on false the user has seen a message and the draft is as it was.
bool BillingController::addMasterItemToInvoice(const Item &item, double quantity, double rate, DocumentType type)
{
    if (!_companyProfile || !_selectedCustomer) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Please select a customer first."));
        return false;
    }
    // The finite test is needed because NaN would pass a plain comparison with zero.
    if (!std::isfinite(quantity) || quantity <= 0) {
        AppToast::showSnackbar(QStringLiteral("Invalid Quantity"),
                               AppTranslations::tr("Quantity must be greater than zero."));
        return false;
    }
    if (!ValueBounds::isAmount(quantity) || !ValueBounds::isAmount(rate)) {
        AppToast::showSnackbar(QStringLiteral("Invalid Values"),
                               AppTranslations::tr("Quantity and price must be greater than zero."));
        return false;
    }
    int existing = -1;
    // Items without an id are not searched for, since empty ids compare equal and would merge
    // unrelated lines.
    if (item.id) {
        for (int i = 0; i < _invoiceItems.size(); ++i) {
            if (_invoiceItems.at(i).itemId == item.id) {
                existing = i;
                break;
            }
        }
    }
    // Stock is checked against the total, not just the added part: with 10 in stock and 7 on the
    // draft, adding 4 asks for 11 and is refused.
    const double onDraft = existing >= 0 ? _invoiceItems.at(existing).quantity : 0;
    const double wanted = onDraft + quantity;
    // Only these take goods out: a credit note brings them back, the others move nothing.
    const bool takesStock = type == DocumentType::INVOICE || type == DocumentType::DEBIT_NOTE;
    if (takesStock && wanted > item.currentStock) {
        AppToast::showSnackbar(
            QStringLiteral("Insufficient Stock"),
            AppTranslations::tr("Only @currentStock @unitOfMeasure available for @itemName. The invoice already "
                                "contains @value @unitOfMeasure2.",
                                {{QStringLiteral("currentStock"), NumberText::shortest(item.currentStock)},
                                 {QStringLiteral("unitOfMeasure2"), item.unitOfMeasure},
                                 {QStringLiteral("unitOfMeasure"), item.unitOfMeasure},
                                 {QStringLiteral("itemName"), item.itemName},
                                 {QStringLiteral("value"),
                                  existing >= 0 ? NumberText::shortest(onDraft) : QStringLiteral("0")}}));
        return false;
    }
    // The line is calculated anew for the whole quantity at the rate just given. Merging 2 into a
    // line of 3 gives 5, all at the new rate, and the old rate is lost.
    const InvoiceItem line = InvoiceItem::calculate(
        {.item = item, .quantity = wanted, .isIntraState = _isIntraState(), .rate = rate, .applyGst = chargesGst()});
    QList<InvoiceItem> lines = _invoiceItems;
    if (existing < 0) {
        lines.append(line);
        setInvoiceItems(std::move(lines));
    } else {
        lines[existing] = line;
        setInvoiceItems(std::move(lines));
        AppToast::showSnackbar(QStringLiteral("Item Updated"),
                               AppTranslations::tr("@itemName quantity was merged into the existing line.",
                                                   {{QStringLiteral("itemName"), item.itemName}}));
    }
    return true;
}

// Sets a line's quantity and price outright instead of adding to them. An index outside the list
// returns false without a message; the other refusals show one.
bool BillingController::updateInvoiceItem(int index, double quantity, double price)
{
    if (index < 0 || index >= _invoiceItems.size())
        return false;
    if (!_companyProfile || !_selectedCustomer) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Please select a customer first."));
        return false;
    }
    if (!ValueBounds::isPositiveAmount(quantity) || !ValueBounds::isPositiveAmount(price)) {
        AppToast::showSnackbar(QStringLiteral("Invalid Values"),
                               AppTranslations::tr("Quantity and price must be greater than zero."));
        return false;
    }
    // The line alone is not enough: stock, tax rates and the unit come from the master item, so a
    // line whose item is no longer loaded cannot be edited.
    const Item *item = _findItem(_invoiceItems.at(index).itemId);
    if (!item) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("The original item could not be found."));
        return false;
    }
    if (quantity > item->currentStock) {
        AppToast::showSnackbar(QStringLiteral("Insufficient Stock"),
                               AppTranslations::tr("Only @currentStock @unitOfMeasure available for @itemName.",
                                                   {{QStringLiteral("currentStock"), NumberText::shortest(item->currentStock)},
                                                    {QStringLiteral("unitOfMeasure"), item->unitOfMeasure},
                                                    {QStringLiteral("itemName"), item->itemName}}));
        return false;
    }
    // The price given here includes tax while a line stores its rate before tax, so it is divided
    // back: 118 at 18 percent GST and no cess gives 100.
    const double rate = price / priceMultiplier(*item);
    QList<InvoiceItem> lines = _invoiceItems;
    lines[index] = InvoiceItem::calculate(
        {.item = *item, .quantity = quantity, .isIntraState = _isIntraState(), .rate = rate, .applyGst = chargesGst()});
    setInvoiceItems(std::move(lines));
    return true;
}

// Hands the removed line back to the caller. An index outside the list gives an empty result and
// sends no signal.
std::optional<InvoiceItem> BillingController::removeInvoiceItem(int index)
{
    if (index < 0 || index >= _invoiceItems.size())
        return std::nullopt;
    QList<InvoiceItem> lines = _invoiceItems;
    InvoiceItem removed = lines.takeAt(index);
    setInvoiceItems(std::move(lines));
    return removed;
}

void BillingController::setInvoiceDate(const QDateTime &date)
{
    // Saved as it is, an invalid date would become '' in the row, "INV/0/..." as its number, and a
    // list that no longer loads.
    if (!ValueBounds::isDocumentDate(date)) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Please choose a valid date"));
        return;
    }
    _invoiceDate = date;
    emit invoiceDateChanged();
    emit draftChanged();
    // Runs after the date is stored, because the number depends on its year. If the year changes
    // the number, the draft signal goes out a second time, and a preview read then has both new
    // values.
    _setCurrentInvoiceNumber(generateNextInvoiceNumber());
}

// Built afresh on each call from the draft's present state. Until both profile and customer are
// set it returns a blank draft with ids of zero, which still shows the current number and date but
// none of the lines.
Invoice BillingController::currentInvoicePreview() const
{
    if (_companyProfile && _selectedCustomer)
        return Invoice::fromItems(_companyProfile, _selectedCustomer, _invoiceDate, _currentInvoiceNumber,
                                  _invoiceItems, SupplyType::B2B);
    Invoice blank;
    blank.companyId = 0;
    blank.customerId = 0;
    blank.invoiceNumber = _currentInvoiceNumber;
    blank.invoiceDate = _invoiceDate;
    blank.documentType = DocumentType::INVOICE;
    blank.supplyType = SupplyType::B2C;
    blank.placeOfSupply = QStringLiteral("00");
    blank.registrationType = RegistrationType::REGULAR;
    blank.status = InvoiceStatus::DRAFT;
    return blank;
}

// ---- Items ----

QList<Item> BillingController::lowStockItems() const
{
    QList<Item> out;
    for (const Item &item : _items.rows()) {
        // A reorder level of zero or less switches the warning off for that item. Reaching the
        // level counts as low: with a level of 5, a stock of 5 is listed and 6 is not.
        if (item.reorderLevel > 0 && item.currentStock <= item.reorderLevel)
            out.append(item);
    }
    return out;
}

// ---- QML views of the values ----

QVariant BillingController::companyProfileForQml() const
{
    // An invalid QVariant reaches QML as undefined, so bindings must check for it before reading a
    // field.
    return _companyProfile ? QVariant::fromValue(*_companyProfile) : QVariant();
}

QVariant BillingController::selectedCustomerForQml() const
{
    return _selectedCustomer ? QVariant::fromValue(*_selectedCustomer) : QVariant();
}

QVariantList BillingController::invoiceItemsForQml() const
{
    QVariantList out;
    for (const InvoiceItem &line : _invoiceItems)
        out.append(QVariant::fromValue(line));
    return out;
}

// The calls here recompute or copy their result each time, so QML sees a snapshot and edits to it
// do not come back to the controller.
QVariant BillingController::currentInvoicePreviewForQml() const { return QVariant::fromValue(currentInvoicePreview()); }
QVariantList BillingController::unpaidInvoicesForQml() const { return toVariantList(unpaidInvoices()); }
QVariantList BillingController::overdueInvoicesForQml() const { return toVariantList(overdueInvoices()); }
QVariantList BillingController::thisMonthInvoicesForQml() const { return toVariantList(thisMonthInvoices()); }

QVariantList BillingController::salesDataPointsForQml() const
{
    QVariantList out;
    for (double v : _salesDataPoints)
        out.append(v);
    return out;
}

// QVariantMap keys are strings, so QML has to look a customer up by the id as decimal text. The
// map sorts them as text, which puts "10" before "9"; customerSales is the one that follows the
// order of the list.
QVariantMap BillingController::customerSalesForQml() const
{
    QVariantMap out;
    // Held in a local so that both iterators of the loop come from the same hash.
    const QHash<qint64, CustomerSalesSummary> sales = _invoices.documentIndex().salesByCustomer();
    for (auto it = sales.constBegin(); it != sales.constEnd(); ++it)
        out.insert(QString::number(it.key()), QVariant::fromValue(it.value()));
    return out;
}

QVariantList BillingController::lowStockItemsForQml() const
{
    QVariantList out;
    for (const Item &item : lowStockItems())
        out.append(QVariant::fromValue(item));
    return out;
}
