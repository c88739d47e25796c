/*
 * Keeps the queue of imported sales orders in memory and carries out what the screen asks for:
 * importing, mapping, editing, ignoring, deleting and turning orders into invoices. _orders holds
 * the whole queue and _filtered the part that passes the status filter and the search, so a change
 * to one has to be carried to the other. Changes run one after another through _queued; they write
 * to the database first and then usually read the order back, so that memory follows what was
 * stored. The slots for the screen hand their task to _start, which reports a failure as a
 * message, while the task-returning methods let the caller wait for the outcome.
 */
#include "imported_sales_orders_controller.h"

#include "billing_controller.h"
#include "invoice_review_route.h"

#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "services/database_service.h"
#include "utils/app_toast.h"
#include "utils/currency_format.h"
#include "utils/decimal_input.h"
#include "utils/error_text.h"
#include "utils/iso_date.h"
#include "utils/number_text.h"
#include "utils/value_bounds.h"

#include <QFileInfo>
#include <QQmlEngine>

namespace {

using T = AppTranslations;
using Status = ImportedSalesOrderStatus;

// The order here is the order of the chips and of the filter's options. A status left out would
// get no chip or option, and statusOfCode would not recognise its code.
constexpr Status kStatuses[] = {Status::needsReview, Status::ready, Status::invoiced, Status::ignored, Status::duplicate};

// A code that matches no status gives nullopt, which setStatusFilter takes as "no filter" and
// countFor as a count of 0.
std::optional<Status> statusOfCode(const QString &code)
{
    for (Status s : kStatuses) {
        if (ImportedSalesOrderStatuses::code(s) == code)
            return s;
    }
    return std::nullopt;
}

// The queue (or one order of it) with its lines, read on the database worker: newest first. Rows are
// decoded from the running statements, without a map per row.
QList<ImportedSalesOrder> readOrders(DbExecutor &ex, std::optional<qint64> only)
{
    // One argument list serves both queries: the same id is compared with imported_order_id in the
    // first and with id in the second.
    const QVariantList args = only ? QVariantList{*only} : QVariantList{};
    // Lines are read first and grouped by order, so two statements are enough for the whole queue
    // instead of one more for each order.
    QHash<qint64, QList<ImportedSalesOrderItem>> lines;
    auto line = RecordIo::statementDecoder<ImportedSalesOrderItem>();
    // The column's position is looked up on the first row, where a statement is at hand, and kept
    // for the rows after it.
    int owner = -1;
    ex.forEachRow(QStringLiteral("SELECT * FROM imported_sales_order_items") +
                      (only ? QStringLiteral(" WHERE imported_order_id = ?") : QString()) + QStringLiteral(" ORDER BY id ASC"),
                  args, [&](const DbStatement &s) {
                      ImportedSalesOrderItem l = line(s);
                      if (owner < 0)
                          owner = s.indexOf(QStringLiteral("imported_order_id"));
                      // A line whose order is not an integer belongs to no order.
                      if (l.importedOrderId && s.type(owner) == DbStatement::Type::Integer)
                          lines[*l.importedOrderId].append(std::move(l));
                  });
    QList<ImportedSalesOrder> out;
    auto order = RecordIo::statementDecoder<ImportedSalesOrder>();
    ex.forEachRow(QStringLiteral("SELECT * FROM imported_sales_orders") + (only ? QStringLiteral(" WHERE id = ?") : QString()) +
                      QStringLiteral(" ORDER BY created_at DESC, id DESC"),
                  args, [&](const DbStatement &s) {
                      ImportedSalesOrder o = order(s);
                      // take() moves the lines out of the hash instead of copying them. An order
                      // without lines gets an empty list, and lines whose order was not read are
                      // dropped with the hash.
                      if (o.id)
                          o.items = lines.take(*o.id);
                      out.append(std::move(o));
                  });
    return out;
}

QString stampNow() { return IsoDate::dateTimeText(QDateTime::currentDateTime()); }

// Only marked for translation here; _start translates it when a failure occurs and puts the reason
// in place of @e.
const char *const kMappingFailed = QT_TRANSLATE_NOOP("AppTranslations", "Failed to save mapping: @e");

} // namespace

ImportedSalesOrdersController::ImportedSalesOrdersController(BillingController *billing, QObject *parent)
    : QObject(parent), _db(DatabaseService::instance()), _billing(billing)
{
    // Without a billing controller both sources are null. The choice models then never call the
    // lambdas below, which use billing unchecked.
    QAbstractItemModel *customers = _billing ? static_cast<QAbstractItemModel *>(_billing->customerModel()) : nullptr;
    QAbstractItemModel *items = _billing ? static_cast<QAbstractItemModel *>(_billing->itemModel()) : nullptr;
    // The callbacks index customers() with the model's row, so the customer model and that list
    // must stay in the same order. The same holds for the items below.
    _customerChoices = std::make_unique<CatalogueChoiceModel>(
        customers, [billing](int row) { return billing->customers().at(row).id.value_or(-1); },
        [billing](int row, bool) {
            // Customers have one text for both forms, so the detail flag is ignored: the name,
            // followed by the GSTIN when it is not blank.
            const Customer &c = billing->customers().at(row);
            const QString gstin = c.gstin.value_or(QString()).trimmed();
            return gstin.isEmpty() ? c.name : c.name + QStringLiteral(" · ") + gstin;
        });
    _itemChoices = std::make_unique<CatalogueChoiceModel>(
        items, [billing](int row) { return billing->items().at(row).id.value_or(-1); },
        [billing](int row, bool detail) {
            const Item &i = billing->items().at(row);
            // The drop-down shows the tax rate and the detail form the price: "Pen (GST 18%)"
            // against "Pen (₹50.00)".
            if (detail)
                return i.itemName + QStringLiteral(" (") + CurrencyFormat::screen(i.sellingPrice) + QLatin1Char(')');
            return T::tr("@itemName (GST @gstRate%)", {{QStringLiteral("itemName"), i.itemName},
                                                       {QStringLiteral("gstRate"), NumberText::fixed(i.gstRate, 0)}});
        });
    // Labels and the lines' texts are built here: read again in the new language.
    LanguageService::onLanguageChanged(this, [this] {
        // The orders themselves do not change with the language. The models and signals below only
        // make the views fetch the texts again.
        _filtered.relabel();
        _customerChoices->relabel();
        _itemChoices->relabel();
        emit labelsChanged();
        emit ordersChanged();
    });
}

ImportedSalesOrdersController::~ImportedSalesOrdersController() = default;

ImportedSalesOrdersController *ImportedSalesOrdersController::create(QQmlEngine *, QJSEngine *)
{
    // The registered instance is used again if there is one, so QML and C++ code work on the same
    // queue.
    ImportedSalesOrdersController *c = Registry::find<ImportedSalesOrdersController>();
    if (!c)
        c = Registry::put(new ImportedSalesOrdersController(Registry::find<BillingController>()));
    // An object returned to the QML engine from such a function would otherwise belong to the
    // engine and be deleted with it, while the Registry still refers to it.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

void ImportedSalesOrdersController::onInit() { refresh(); }

// ---- The queue ----

std::optional<ImportedSalesOrder> ImportedSalesOrdersController::order(qint64 id) const
{
    // Returns a copy, which callers may hold across a co_await while _orders is replaced. An order
    // without an id compares unequal to any number and is not found.
    for (const ImportedSalesOrder &o : _orders) {
        if (o.id == id)
            return o;
    }
    return std::nullopt;
}

// Counts over the whole queue, not the filtered list, so the chips keep their numbers while a
// filter or search is active.
int ImportedSalesOrdersController::countFor(Status status) const
{
    int n = 0;
    for (const ImportedSalesOrder &o : _orders)
        n += o.status == status ? 1 : 0;
    return n;
}

int ImportedSalesOrdersController::countFor(const QString &statusCode) const
{
    const auto s = statusOfCode(statusCode);
    return s ? countFor(*s) : 0;
}

QVariantList ImportedSalesOrdersController::statusChips() const
{
    QVariantList out;
    for (Status s : kStatuses)
        out << QVariantMap{{QStringLiteral("code"), ImportedSalesOrderStatuses::code(s)},
                           {QStringLiteral("label"), ImportedOrderListModel::statusText(s)},
                           {QStringLiteral("color"), ImportedOrderListModel::statusColor(s)},
                           {QStringLiteral("count"), countFor(s)}};
    return out;
}

QVariantList ImportedSalesOrdersController::statusOptions() const
{
    // The first entry's code belongs to no status, so choosing it makes setStatusFilter clear the
    // filter.
    QVariantList out{QVariantMap{{QStringLiteral("code"), QString()}, {QStringLiteral("label"), T::tr("All statuses")}}};
    for (Status s : kStatuses)
        out << QVariantMap{{QStringLiteral("code"), ImportedSalesOrderStatuses::code(s)},
                           {QStringLiteral("label"), ImportedOrderListModel::statusText(s)}};
    return out;
}

QString ImportedSalesOrdersController::statusFilter() const
{
    return _statusFilter ? ImportedSalesOrderStatuses::code(*_statusFilter) : QString();
}

void ImportedSalesOrdersController::setStatusFilter(const QString &code)
{
    // An unknown code ends up as nullopt like "All statuses". Setting the same filter again stops
    // here, which spares the views a reset of the list.
    const std::optional<Status> s = statusOfCode(code);
    if (s == _statusFilter)
        return;
    _statusFilter = s;
    _refilter();
    emit filterChanged();
}

void ImportedSalesOrdersController::setSearchText(const QString &text)
{
    if (text == _searchText)
        return;
    _searchText = text;
    _refilter();
    emit filterChanged();
}

bool ImportedSalesOrdersController::_passes(const ImportedSalesOrder &o) const
{
    // Status and search must both match. The search ignores case and outer spaces and looks in the
    // order number and the customer name: " po-1 " finds "PO-17".
    if (_statusFilter && o.status != *_statusFilter)
        return false;
    const QString q = _searchText.trimmed().toLower();
    return q.isEmpty() || o.sourceOrderNumber.toLower().contains(q) || o.customerName.toLower().contains(q);
}

void ImportedSalesOrdersController::_refilter()
{
    // Walks _orders in sequence, so the list keeps the queue's order. resetRows replaces the whole
    // list, which is why _placeOrder changes a single row where it can.
    QList<ImportedSalesOrder> shown;
    for (const ImportedSalesOrder &o : _orders) {
        if (_passes(o))
            shown.append(o);
    }
    _filtered.resetRows(std::move(shown));
}

// One order read back: in place in the queue and, when it still passes the filter, in the list.
void ImportedSalesOrdersController::_placeOrder(const ImportedSalesOrder &order)
{
    bool found = false;
    for (ImportedSalesOrder &o : _orders) {
        if (o.id == order.id) {
            o = order;
            found = true;
            break;
        }
    }
    // An order not yet in the queue goes to the front, where the newest ones are.
    if (!found)
        _orders.prepend(order);
    // Four cases follow: shown and still passing is replaced, shown and no longer passing is
    // removed, hidden and now passing needs a full refilter to land at its place in the queue, and
    // hidden and still not passing leaves the list alone.
    const int row = _filtered.rowOfId(order.id.value_or(-1));
    if (row >= 0 && _passes(order))
        _filtered.replaceRow(row, order);
    else if (row >= 0)
        _filtered.removeRowAt(row);
    else if (_passes(order))
        _refilter();
    emit ordersChanged();
}

void ImportedSalesOrdersController::_removeOrder(qint64 id)
{
    // The order is taken out of the queue and the list separately, since a filter may be hiding it
    // and the list then has no row for it.
    _orders.removeIf([id](const ImportedSalesOrder &o) { return o.id == id; });
    if (const int row = _filtered.rowOfId(id); row >= 0)
        _filtered.removeRowAt(row);
    emit ordersChanged();
}

void ImportedSalesOrdersController::_setBusy(bool busy)
{
    // A counter rather than a flag, because runs can overlap: the first one to finish must not
    // clear the state for the others. Every call with true needs its call with false. The signal
    // goes out only when the answer of isBusy() flips.
    const bool was = isBusy();
    _busyRuns += busy ? 1 : -1;
    if (was != isBusy())
        emit isBusyChanged();
}

QCoro::Task<> ImportedSalesOrdersController::refreshAll()
{
    // Takes a turn in the queue and leaves the work to _refresh. importFromPath calls _refresh
    // directly from inside its own turn, where queuing again would mean waiting behind itself.
    return _queued<void>([this]() { return _refresh(); });
}

QCoro::Task<> ImportedSalesOrdersController::_refresh()
{
    // Lives in the coroutine's frame, so the busy state lasts through the co_await and also ends
    // when the read throws.
    const auto busy = _busyScope();
    auto reading = _db.withConnection<QList<ImportedSalesOrder>>(
        std::function<QList<ImportedSalesOrder>(DbExecutor &)>([](DbExecutor &ex) { return readOrders(ex, std::nullopt); }));
    // Awaited through _alive because the lines after it touch members, which must not happen once
    // the controller is gone. The other awaits of this kind have the same reason.
    QList<ImportedSalesOrder> orders = co_await _alive.whileAlive(std::move(reading));
    // The queue is replaced only after the read has succeeded; a failed read leaves the old one on
    // the screen.
    _orders = std::move(orders);
    _refilter();
    emit ordersChanged();
}

QCoro::Task<> ImportedSalesOrdersController::_reloadOrder(qint64 id)
{
    // Run after a write so that memory takes over what the database holds, including ids given to
    // new lines and a status the UPDATE chose to keep. No row means the order was deleted, and it
    // leaves the queue as well.
    auto reading = _db.withConnection<QList<ImportedSalesOrder>>(
        std::function<QList<ImportedSalesOrder>(DbExecutor &)>([id](DbExecutor &ex) { return readOrders(ex, id); }));
    const QList<ImportedSalesOrder> one = co_await _alive.whileAlive(std::move(reading));
    if (one.isEmpty())
        _removeOrder(id);
    else
        _placeOrder(one.first());
}

// ---- Importing ----

QCoro::Task<std::optional<ImportedOrderImportSummary>> ImportedSalesOrdersController::importFromPath(QString path)
{
    // A second import is refused instead of queued. There is no suspension between this check and
    // setting the flag, so two calls on the same thread cannot both get through.
    if (_importing) {
        AppToast::showSnackbar(QStringLiteral("Import failed"), T::tr("Another import is still running"));
        co_return std::nullopt;
    }
    _importing = true;
    const auto busy = _busyScope();
    // Clears the flag on every way out, including exceptions. The guard holds its own alive token
    // because the frame may be destroyed after the controller, and then no member may be touched.
    const auto importing = ScopeGuard([this, alive = _alive.token()] {
        if (!alive)
            return;
        _importing = false;
        emit isBusyChanged();
    });
    // Created on the first import and kept for later ones.
    if (!_importService)
        _importService = std::make_unique<SalesOrderImportService>(_db);
    std::optional<ImportedOrderImportSummary> summary;
    std::exception_ptr failure;
    try {
        auto op = _queued<ImportedOrderImportSummary>([this, path]() -> QCoro::Task<ImportedOrderImportSummary> {
            // The coroutine is a lambda without captures that gets self and path as parameters.
            // Parameters are copied into the coroutine's frame, whereas captures live in the
            // lambda object and would dangle if that were destroyed while the coroutine is
            // suspended. _change, setStatus and deleteOrder are built the same way.
            return [](ImportedSalesOrdersController *self, QString path) -> QCoro::Task<ImportedOrderImportSummary> {
                auto storing = self->_importService->importFromPath(path);
                ImportedOrderImportSummary s = co_await self->_alive.whileAlive(std::move(storing));
                // Reloading within the same turn means that the next queued change already finds
                // the imported orders in _orders, and that the list is up to date before the
                // closing message appears.
                auto reload = self->_refresh();
                co_await self->_alive.whileAlive(std::move(reload));
                co_return s;
            }(this, path);
        });
        summary = co_await _alive.whileAlive(std::move(op));
    } catch (const OwnerGone &) {
        // The controller going away is not a failed import, so it is passed on without a message
        // and without touching members.
        throw;
    } catch (const BridgeFileError &e) {
        failure = std::current_exception();
        AppToast::showSnackbar(QStringLiteral("Import failed"), e.message());
    } catch (const DatabaseException &e) {
        failure = std::current_exception();
        AppToast::showSnackbar(QStringLiteral("Import failed"), e.message());
    } catch (...) {
        failure = std::current_exception();
        // For other exception types the text comes from errorText; the two types above bring their
        // own message.
        AppToast::showSnackbar(QStringLiteral("Import failed"), errorText(failure));
    }
    // The failure has already been shown, so the caller gets nullopt instead of an exception and
    // _start does not show a second message.
    if (failure)
        co_return std::nullopt;
    // The counts first, then what they leave out: "0 new, 0 updated, 0 duplicate, 0 skipped. No orders found in file."
    QString text = T::tr("@inserted new, @updated updated, @duplicates duplicate, @skipped skipped",
                         {{QStringLiteral("inserted"), QString::number(summary->inserted)},
                          {QStringLiteral("updated"), QString::number(summary->updated)},
                          {QStringLiteral("duplicates"), QString::number(summary->duplicates)},
                          {QStringLiteral("skipped"), QString::number(summary->skipped)}}) +
                   QLatin1Char('.');
    // Each message appears once, compared before translation, and ends with exactly one full stop:
    // two copies of "No orders found in file" add a single " No orders found in file." to the
    // text.
    QStringList seen;
    for (const QString &m : summary->messages) {
        if (seen.contains(m))
            continue;
        seen << m;
        const QString said = T::translate(m);
        text += QLatin1Char(' ') + said + (said.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."));
    }
    AppToast::showSnackbar(QStringLiteral("Import complete"), text);
    emit importFinished(text);
    co_return summary;
}

// ---- Manual changes ----

ImportedSalesOrderStatus ImportedSalesOrdersController::_computeStatus(const ImportedSalesOrder &o) const
{
    // An order that became an invoice keeps what says so, and one set aside stays aside.
    if (o.createdInvoiceId || o.status == Status::invoiced || o.status == Status::ignored)
        return o.status;
    // A duplicate without an invoice is not held by the check above, so an edit moves it on to
    // ready or needs review like other orders.
    if (!o.mappedCustomerId)
        return Status::needsReview;
    // Without this check an order with no lines would pass through the loop below untouched and
    // come out as ready.
    if (o.items.isEmpty())
        return Status::needsReview;
    for (const ImportedSalesOrderItem &l : o.items) {
        // One line that is unmapped or invalid is enough to hold back the whole order.
        if (!l.mappedItemId || !SalesOrderImportService::isValidLine(l))
            return Status::needsReview;
    }
    return Status::ready;
}

QStringList ImportedSalesOrdersController::_recomputeMessages(const ImportedSalesOrder &o) const
{
    // Rebuilds the order's messages from scratch, so a solved problem disappears by itself. Only
    // mapping and missing lines are reported here; problems with a line's numbers are kept on the
    // line, from _ownMessages.
    QStringList out;
    if (!o.mappedCustomerId)
        out << QStringLiteral("Customer \"%1\" needs manual mapping").arg(o.customerName);
    if (o.items.isEmpty())
        out << QStringLiteral("Order has no items");
    for (const ImportedSalesOrderItem &l : o.items) {
        if (!l.mappedItemId)
            out << T::tr("Item \"@name\" needs manual mapping", {{QStringLiteral("name"), l.sourceItemName}});
    }
    return out;
}

QStringList ImportedSalesOrdersController::_ownMessages(const ImportedSalesOrderItem &line)
{
    // Depends on the line's numbers and its mapping, so it has to be called after both are set, as
    // setMappedItem and saveImportedItem do.
    QStringList out = SalesOrderImportService::lineProblems(line, true);
    if (!line.mappedItemId)
        out << T::tr("Item needs manual mapping");
    return out;
}

// The order's mapping columns and its lines in one transaction; never the columns the file owns nor
// created_invoice_id, so a copy older than a conversion cannot make the order convertible again.
QCoro::Task<> ImportedSalesOrdersController::_saveMapping(ImportedSalesOrder before, ImportedSalesOrder after,
                                                         bool mayLeaveIgnored)
{
    if (!after.id)
        co_return;
    const qint64 id = *after.id;
    QSet<qint64> keptIds;
    for (const ImportedSalesOrderItem &l : after.items) {
        if (l.id)
            keptIds.insert(*l.id);
    }
    QList<qint64> gone;
    for (const ImportedSalesOrderItem &l : before.items) {
        if (l.id && !keptIds.contains(*l.id))
            gone << *l.id;
    }
    const QString stamp = stampNow();
    // Captured by value, since the lambda runs on the database worker while this coroutine is
    // suspended. In the UPDATE, COALESCE keeps the stored customer when the new copy has none. The
    // stored status wins in two cases: the row has an invoice the copy does not know of, or the
    // row is ignored and mayLeaveIgnored is false. Otherwise the computed status is written.
    auto op = _db.transaction<int>(std::function<int(DbExecutor &)>([after, id, gone, stamp, mayLeaveIgnored](DbExecutor &ex) {
        const QString what = QStringLiteral("imported order %1").arg(id);
        // A status computed without knowing of an invoice never replaces the status of one that has it.
        requireRowChanged(
            ex.rawUpdate(QStringLiteral("UPDATE imported_sales_orders SET "
                                        "mapped_customer_id = COALESCE(?, mapped_customer_id), "
                                        "status = CASE WHEN created_invoice_id IS NOT NULL AND ? = 0 THEN status "
                                        "WHEN status = 'IGNORED' AND ? = 0 THEN status ELSE ? END, "
                                        "validation_messages = ?, updated_at = ? WHERE id = ?"),
                         {RecordIo::nullable(after.mappedCustomerId), after.createdInvoiceId ? 1 : 0, mayLeaveIgnored ? 1 : 0,
                          ImportedSalesOrderStatuses::code(after.status),
                          ImportedSalesOrderMessages::encode(after.validationMessages), stamp, id}),
            what);
        // Only lines that the earlier copy contained can be deleted; a line added to the database
        // in the meantime stays. The condition on the order id keeps a line of another order out
        // of reach.
        for (qint64 lineId : gone)
            ex.remove(QStringLiteral("imported_sales_order_items"), QStringLiteral("id = ? AND imported_order_id = ?"),
                      {lineId, id});
        for (const ImportedSalesOrderItem &l : after.items) {
            const QVariantMap row = l.toMap(id);
            // A line without an id is new. Its id reaches memory when the caller reloads the
            // order.
            if (!l.id) {
                ex.insert(QStringLiteral("imported_sales_order_items"), row);
                continue;
            }
            // An update that hits no row counts as a failure, so a line that has vanished
            // meanwhile is not silently skipped.
            requireRowChanged(ex.updateWhere(QStringLiteral("imported_sales_order_items"), row,
                                             QStringLiteral("id = ? AND imported_order_id = ?"), {*l.id, id}),
                              what);
        }
        return 0;
    }));
    // Needs no alive check of its own, as nothing after it touches a member; the callers await
    // this task through _alive.
    co_await std::move(op);
}

// The common path for manual edits. The edit function gets the current order and returns a changed
// copy, or nullopt when there is nothing to save. Status and messages are then computed from that
// copy, the difference is saved and the order is read back, so an edit function only has to change
// the mapping or the lines.
QCoro::Task<> ImportedSalesOrdersController::_change(
    qint64 orderId, std::function<std::optional<ImportedSalesOrder>(const ImportedSalesOrder &)> edit)
{
    // The lambda is not a coroutine itself: it only passes its captures on as parameters, and can
    // go away once the inner coroutine has its copies.
    return _queued<void>([this, orderId, edit]() {
        return [](ImportedSalesOrdersController *self, qint64 orderId,
                  std::function<std::optional<ImportedSalesOrder>(const ImportedSalesOrder &)> edit) -> QCoro::Task<> {
            // Taken when its turn comes, so it carries every change queued before it.
            const std::optional<ImportedSalesOrder> current = self->order(orderId);
            // The order may have been deleted by a change that was ahead in the queue.
            if (!current)
                co_return;
            std::optional<ImportedSalesOrder> changed = edit(*current);
            if (!changed)
                co_return;
            // Worked out after the edit, because both depend on the customer, the mappings and the
            // lines it may have changed.
            changed->status = self->_computeStatus(*changed);
            changed->validationMessages = self->_recomputeMessages(*changed);
            // Passing false means that editing an ignored order does not bring it back;
            // _revalidate is the path that does.
            auto saving = self->_saveMapping(*current, *changed, false);
            co_await self->_alive.whileAlive(std::move(saving));
            auto reload = self->_reloadOrder(orderId);
            co_await self->_alive.whileAlive(std::move(reload));
        }(this, orderId, edit);
    });
}

QCoro::Task<> ImportedSalesOrdersController::setMappedCustomer(qint64 orderId, qint64 customerId)
{
    // A customer the billing list does not hold is not stored; the caller gets a task that is
    // already finished.
    if (!_customer(customerId))
        return []() -> QCoro::Task<> { co_return; }();
    return _change(orderId, [customerId](const ImportedSalesOrder &o) -> std::optional<ImportedSalesOrder> {
        ImportedSalesOrder out = o;
        out.mappedCustomerId = customerId;
        return out;
    });
}

QCoro::Task<> ImportedSalesOrdersController::setMappedItem(qint64 orderId, qint64 lineId, std::optional<qint64> itemId)
{
    // nullopt is allowed and clears the mapping. An id that is given must exist in the catalogue.
    if (itemId && !_item(*itemId))
        return []() -> QCoro::Task<> { co_return; }();
    return _change(orderId, [lineId, itemId](const ImportedSalesOrder &o) -> std::optional<ImportedSalesOrder> {
        ImportedSalesOrder out = o;
        for (ImportedSalesOrderItem &l : out.items) {
            if (l.id == lineId) {
                l.mappedItemId = itemId;
                // Computed again because the line's own messages include the one about a missing
                // mapping.
                l.validationMessages = _ownMessages(l);
                return out;
            }
        }
        // The line is no longer part of the order, so nothing is saved.
        return std::nullopt;
    });
}

std::optional<QString> ImportedSalesOrdersController::lineRefusal(const QString &name, double quantity, double unitPrice)
{
    if (name.trimmed().isEmpty())
        return T::tr("Item name is required");
    // Written as a negation so that NaN is refused as well; every comparison with NaN is false. A
    // price of 0 passes the next check, since only negative prices are refused there.
    if (!(quantity > 0))
        return T::tr("Quantity must be greater than 0");
    if (unitPrice < 0)
        return T::tr("Unit price cannot be negative");
    // Catches what has the right sign but lies outside the limits of ValueBounds.
    if (!ValueBounds::isPositiveAmount(quantity) || !ValueBounds::isAmount(unitPrice))
        return T::tr("A line has an invalid quantity, price or amount");
    return std::nullopt;
}

QCoro::Task<bool> ImportedSalesOrdersController::saveImportedItem(qint64 orderId, std::optional<qint64> lineId,
                                                                  std::optional<qint64> mappedItemId, QString description,
                                                                  QString name, double quantity, double unitPrice)
{
    // saveItem makes the same check before it starts the task, to be able to return the reason;
    // here it covers callers that come directly.
    if (const auto why = lineRefusal(name, quantity, unitPrice)) {
        AppToast::showSnackbar(QStringLiteral("Invalid item"), *why);
        co_return false;
    }
    const std::optional<ImportedSalesOrder> current = order(orderId);
    if (!current)
        co_return false;
    // Lines of an invoiced order are what was invoiced.
    if (current->status == Status::invoiced || current->createdInvoiceId) {
        AppToast::showSnackbar(QStringLiteral("Skipped"), T::tr("Already converted to invoice"));
        co_return false;
    }
    // An item that has left the catalogue does not block the save. The line is stored unmapped,
    // which puts an open order under review.
    if (mappedItemId && !_item(*mappedItemId))
        mappedItemId.reset();
    // Built in full from the input, because it replaces the stored line as a whole. The total is
    // worked out again rather than taken from the file: 2 at 50 gives 100.
    ImportedSalesOrderItem line;
    line.id = lineId;
    line.importedOrderId = orderId;
    line.sourceItemName = name.trimmed();
    line.sourceDescription = description.trimmed();
    line.quantity = quantity;
    line.unitPrice = unitPrice;
    line.lineTotal = quantity * unitPrice;
    line.mappedItemId = mappedItemId;
    // Comes last because it reads the numbers and the mapping set above.
    line.validationMessages = _ownMessages(line);
    auto change = _change(orderId, [line](const ImportedSalesOrder &o) -> std::optional<ImportedSalesOrder> {
        ImportedSalesOrder out = o;
        // Without an id the line is appended and _saveMapping inserts it; with one, the line with
        // the same id is replaced.
        if (!line.id) {
            out.items.append(line);
            return out;
        }
        for (ImportedSalesOrderItem &l : out.items) {
            if (l.id == line.id) {
                l = line;
                return out;
            }
        }
        // The line was removed before this change had its turn, and it is not added back.
        return std::nullopt;
    });
    co_await std::move(change);
    co_return true;
}

QCoro::Task<> ImportedSalesOrdersController::deleteImportedItem(qint64 orderId, qint64 lineId)
{
    return _change(orderId, [lineId](const ImportedSalesOrder &o) -> std::optional<ImportedSalesOrder> {
        // Checked inside the edit function, so it sees the order as it is when the change has its
        // turn and not as it was on the click.
        if (o.status == Status::invoiced || o.createdInvoiceId)
            return std::nullopt;
        ImportedSalesOrder out = o;
        // removeIf returns how many lines it removed; 0 means the line is already gone and nothing
        // needs saving. Removing the last line is allowed and leaves an open order under review as
        // having no items.
        if (out.items.removeIf([lineId](const ImportedSalesOrderItem &l) { return l.id == lineId; }) == 0)
            return std::nullopt;
        return out;
    });
}

// ---- Matching again ----

QCoro::Task<> ImportedSalesOrdersController::revalidate(qint64 orderId)
{
    // Queued like the manual changes, so it works on the result of those made before it.
    return _queued<void>([this, orderId]() { return _revalidate(orderId); });
}

QCoro::Task<> ImportedSalesOrdersController::_revalidate(qint64 orderId)
{
    // Looked up before the read only to avoid loading the catalogues for an order that is gone;
    // the copy that gets changed is taken after it.
    const std::optional<ImportedSalesOrder> current = order(orderId);
    if (!current)
        co_return;
    // The matcher is built from the database on the worker, not from the lists the billing
    // controller holds.
    auto reading = _db.withConnection<OrderMatcher>(
        std::function<OrderMatcher(DbExecutor &)>([](DbExecutor &ex) { return OrderMatcher::read(ex); }));
    const OrderMatcher matcher = co_await _alive.whileAlive(std::move(reading));
    // The order may have changed while the catalogues were read.
    const std::optional<ImportedSalesOrder> fresh = order(orderId);
    if (!fresh)
        co_return;
    ImportedSalesOrder o = *fresh;
    const std::optional<qint64> customer = matcher.matchCustomer(o.customerName, o.customerPhone, o.customerGstin);
    QStringList messages;
    bool allMapped = true;
    for (ImportedSalesOrderItem &l : o.items) {
        // A match replaces the line's mapping, even one set by hand. Without a match the earlier
        // mapping stays and still counts for allMapped, while the message is added.
        const std::optional<qint64> item = matcher.matchItem(l.sourceItemName);
        // Taken before the mapping is settled, since these are the problems of the line's own
        // values; a missing match is reported in the order's messages.
        l.validationMessages = SalesOrderImportService::lineProblems(l, true);
        if (item)
            l.mappedItemId = item;
        else
            messages << T::tr("Item \"@name\" needs manual mapping", {{QStringLiteral("name"), l.sourceItemName}});
        if (!l.mappedItemId || !SalesOrderImportService::isValidLine(l))
            allMapped = false;
    }
    if (!customer)
        messages << QStringLiteral("Customer \"%1\" needs manual mapping").arg(o.customerName);
    // Without a match the stored customer remains, and COALESCE in _saveMapping would keep it in
    // any case.
    if (customer)
        o.mappedCustomerId = customer;
    if (o.createdInvoiceId)
        // Still an invoice: a duplicate stays one, anything else says what it is.
        o.status = o.status == Status::duplicate ? Status::duplicate : Status::invoiced;
    else
        o.status = customer && !o.items.isEmpty() && allMapped ? Status::ready : Status::needsReview;
    o.validationMessages = messages;
    // true lets an ignored order take the new status, so matching again is the way back into the
    // queue. The fresh copy is passed as the earlier state, and since no line was removed none is
    // deleted.
    auto saving = _saveMapping(*fresh, o, true);
    co_await _alive.whileAlive(std::move(saving));
    auto reload = _reloadOrder(orderId);
    co_await _alive.whileAlive(std::move(reload));
}

// ---- Ignoring and deleting ----

QCoro::Task<> ImportedSalesOrdersController::setStatus(qint64 orderId, Status status)
{
    // Writes the given status as it is, without _computeStatus. That is how an order becomes
    // ignored, which later edits then respect.
    return _queued<void>([this, orderId, status]() {
        return [](ImportedSalesOrdersController *self, qint64 orderId, Status status) -> QCoro::Task<> {
            if (!self->order(orderId))
                co_return;
            auto op = self->_db.withConnection<int>(
                std::function<int(DbExecutor &)>([orderId, status, stamp = stampNow()](DbExecutor &ex) {
                    // The time stamp is taken in the capture, before the work goes to the database
                    // worker. An order deleted meanwhile makes the update fail instead of passing
                    // unnoticed.
                    return requireRowChanged(
                        ex.rawUpdate(QStringLiteral("UPDATE imported_sales_orders SET status = ?, updated_at = ? WHERE id = ?"),
                                     {ImportedSalesOrderStatuses::code(status), stamp, orderId}),
                        QStringLiteral("imported order %1").arg(orderId));
                }),
                DbWorker::AtQuit::Run);
            co_await self->_alive.whileAlive(std::move(op));
            // Reading back moves the order in or out of the list if the active status filter now
            // treats it differently.
            auto reload = self->_reloadOrder(orderId);
            co_await self->_alive.whileAlive(std::move(reload));
        }(this, orderId, status);
    });
}

QCoro::Task<bool> ImportedSalesOrdersController::deleteOrder(qint64 orderId)
{
    return _queued<bool>([this, orderId]() {
        return [](ImportedSalesOrdersController *self, qint64 orderId) -> QCoro::Task<bool> {
            const auto current = self->order(orderId);
            if (!current)
                co_return false;
            // One text for both refusals below: the invoice may be known already, or turn up only
            // when the DELETE runs.
            const QString kept = T::tr("Invoiced orders stay in the queue, so a new import of them is caught as a duplicate");
            if (current->createdInvoiceId) {
                AppToast::showSnackbar(QStringLiteral("Cannot delete"), kept);
                co_return false;
            }
            // The condition on created_invoice_id repeats the check in the database, because the
            // copy in memory may be older than a conversion.
            auto op = self->_db.withConnection<int>(std::function<int(DbExecutor &)>([orderId](DbExecutor &ex) {
                                                        return ex.remove(QStringLiteral("imported_sales_orders"),
                                                                         QStringLiteral("id = ? AND created_invoice_id IS NULL"),
                                                                         {orderId});
                                                    }),
                                                    DbWorker::AtQuit::Run);
            const int removed = co_await self->_alive.whileAlive(std::move(op));
            // Takes the order out of the queue if it is gone, or shows its present state if the
            // DELETE left it in place.
            auto reload = self->_reloadOrder(orderId);
            co_await self->_alive.whileAlive(std::move(reload));
            // Still there: it became an invoice meanwhile.
            if (removed == 0 && self->order(orderId)) {
                AppToast::showSnackbar(QStringLiteral("Cannot delete"), kept);
                co_return false;
            }
            // False also when the order had already been deleted elsewhere; then there is nothing
            // to refuse and no message is shown.
            co_return removed > 0;
        }(this, orderId);
    });
}

// ---- Converting ----

const Customer *ImportedSalesOrdersController::_customer(qint64 id) const
{
    // The pointer leads into the billing controller's own list, so it must be used before the next
    // co_await, after which that list may have changed. The same goes for _item.
    if (!_billing)
        return nullptr;
    for (const Customer &c : _billing->customers()) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

const Item *ImportedSalesOrdersController::_item(qint64 id) const
{
    if (!_billing)
        return nullptr;
    for (const Item &i : _billing->items()) {
        if (i.id == id)
            return &i;
    }
    return nullptr;
}

QCoro::Task<bool> ImportedSalesOrdersController::convertToInvoice(qint64 orderId)
{
    // Each conversion takes its own turn, so a second click runs after the first has finished and
    // finds the order already invoiced.
    return _queued<bool>([this, orderId]() { return _convert(orderId); });
}

// Checks the order step by step, stops with a message at the first obstacle, then builds the
// invoice lines and hands them to the billing controller. No co_await happens before the invoice
// is requested, so the customer and item pointers hold until then.
QCoro::Task<bool> ImportedSalesOrdersController::_convert(qint64 orderId)
{
    const std::optional<ImportedSalesOrder> o = order(orderId);
    if (!o || !_billing)
        co_return false;
    if (o->status == Status::invoiced || o->createdInvoiceId) {
        AppToast::showSnackbar(QStringLiteral("Skipped"), T::tr("Already converted to invoice"));
        co_return false;
    }
    // A mapped customer who is no longer in the list is treated like a missing mapping.
    const Customer *customer = o->mappedCustomerId ? _customer(*o->mappedCustomerId) : nullptr;
    if (!customer) {
        AppToast::showSnackbar(QStringLiteral("Mapping needed"), T::tr("Map a customer first"));
        co_return false;
    }
    // Starts as false for an order without lines, which would otherwise pass the loop and lead to
    // an empty invoice.
    bool everyItem = !o->items.isEmpty();
    for (const ImportedSalesOrderItem &l : o->items)
        everyItem = everyItem && l.mappedItemId.has_value();
    if (!everyItem) {
        AppToast::showSnackbar(QStringLiteral("Mapping needed"), T::tr("Map every item first"));
        co_return false;
    }
    for (const ImportedSalesOrderItem &l : o->items) {
        // Only the first problem is shown; the next one comes up on the following attempt.
        if (const QStringList problems = SalesOrderImportService::lineProblems(l, true); !problems.isEmpty()) {
            AppToast::showSnackbar(QStringLiteral("Invalid item"), problems.first());
            co_return false;
        }
    }
    const auto profile = _billing->companyProfile();
    // Equal state codes of company and customer make the sale intra-state. Without a company
    // profile the answer is false.
    const bool intraState = profile && profile->stateCode == customer->stateCode;
    // A profile with a blank GSTIN switches GST off, while a missing profile leaves it on.
    const bool applyGst = !profile || !profile->gstin.trimmed().isEmpty();
    QList<InvoiceItem> lines;
    for (const ImportedSalesOrderItem &l : o->items) {
        // The mapping can name an item that has since left the catalogue, so having an id is not
        // enough. In the calculation below, a price of 0 is passed as no rate at all, which leaves
        // the rate to InvoiceItem::calculate.
        const Item *item = _item(*l.mappedItemId);
        if (!item) {
            AppToast::showSnackbar(QStringLiteral("Mapping needed"), T::tr("Mapped item missing in catalog"));
            co_return false;
        }
        // The file's price is the rate before tax; its totals play no part.
        lines << InvoiceItem::calculate({.item = *item,
                                         .quantity = l.quantity,
                                         .isIntraState = intraState,
                                         .rate = l.unitPrice > 0 ? std::optional<double>(l.unitPrice) : std::nullopt,
                                         .applyGst = applyGst});
    }
    // The invoice marks the order in its own transaction.
    auto creating = _billing->createInvoiceFromImported(*customer, lines, orderId);
    const std::optional<qint64> invoiceId = co_await _alive.whileAlive(std::move(creating));
    if (invoiceId) {
        // The transaction that wrote the invoice set exactly these: no read back needed.
        if (std::optional<ImportedSalesOrder> marked = order(orderId)) {
            // Changes a copy looked up after the co_await, because the one from the start may be
            // outdated. _placeOrder then updates the queue, the list and the counts together.
            marked->status = Status::invoiced;
            marked->createdInvoiceId = invoiceId;
            marked->updatedAt = QDateTime::currentDateTime();
            _placeOrder(*marked);
            co_return true;
        }
    }
    // Reached when no invoice was made or the order has left the queue; reading it back shows what
    // the database holds now.
    auto reload = _reloadOrder(orderId);
    co_await _alive.whileAlive(std::move(reload));
    co_return invoiceId.has_value();
}

QCoro::Task<int> ImportedSalesOrdersController::convertReadyInBatch()
{
    // The ids are collected first because each conversion changes _filtered, which must not happen
    // while it is being walked. Only orders in the filtered list are taken, so what the filter or
    // search hides is not converted.
    QList<qint64> ready;
    for (const ImportedSalesOrder &o : _filtered.rows()) {
        if (o.status == Status::ready && o.id)
            ready << *o.id;
    }
    int made = 0;
    // One after the other, each with its own invoice. A refused order counts as 0 and the loop
    // goes on, whereas an exception ends the batch and leaves the invoices made so far.
    for (qint64 id : ready) {
        auto one = convertToInvoice(id);
        made += co_await _alive.whileAlive(std::move(one)) ? 1 : 0;
    }
    co_return made;
}

// ---- The screen's side ----

void ImportedSalesOrdersController::_start(QCoro::Task<> task, const char *failText)
{
    // Nobody awaits this coroutine, so exceptions must end here. Task, text and alive token are
    // parameters and thereby live in its frame; the controller is not captured, since it may be
    // gone when the task ends.
    [](QCoro::Task<> task, QString failText, AliveGuard::Token alive) -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            // The general text is the fallback. Rethrowing only serves to tell the types apart,
            // and the two known ones replace it with something more fitting.
            QString why = errorText(failure);
            try {
                std::rethrow_exception(failure);
            } catch (const DatabaseException &e) {
                why = e.message();
            } catch (const NoRowChangedError &) {
                why = T::tr("This imported order no longer exists");
            } catch (...) {
            }
            // No message once the controller is gone, which also covers the OwnerGone that ends a
            // pending task.
            if (alive)
                AppToast::showSnackbar(QStringLiteral("Error"), T::translate(failText, {{QStringLiteral("e"), why}}));
        }
    }(std::move(task), QString::fromUtf8(failText), _alive.token());
}

void ImportedSalesOrdersController::refresh()
{
    _start(refreshAll(), QT_TRANSLATE_NOOP("AppTranslations", "Failed to load imported orders: @e"));
}

void ImportedSalesOrdersController::importFile(const QUrl &file)
{
    // Local file URLs are converted, and a URL without a scheme is taken as a plain path. Other
    // schemes give an empty path and are ignored.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.scheme().isEmpty() ? file.path() : QString();
    if (path.isEmpty())
        return;
    // Wraps the call because _start takes a task without a result; importFromPath has already
    // shown the outcome itself.
    _start([](ImportedSalesOrdersController *self, QString path) -> QCoro::Task<> {
        auto op = self->importFromPath(path);
        co_await std::move(op);
    }(this, path),
           QT_TRANSLATE_NOOP("AppTranslations", "Import failed: @e"));
}

void ImportedSalesOrdersController::revalidateOrder(qint64 orderId) { _start(revalidate(orderId), kMappingFailed); }

void ImportedSalesOrdersController::mapCustomer(qint64 orderId, qint64 customerId)
{
    _start(setMappedCustomer(orderId, customerId), kMappingFailed);
}

void ImportedSalesOrdersController::mapItem(qint64 orderId, qint64 lineId, qint64 itemId)
{
    // A negative id is what CatalogueChoiceModel::idAt gives for the unmapped row, so choosing
    // that row clears the mapping.
    _start(setMappedItem(orderId, lineId, itemId >= 0 ? std::optional<qint64>(itemId) : std::nullopt), kMappingFailed);
}

QString ImportedSalesOrdersController::saveItem(qint64 orderId, qint64 lineId, qint64 mappedItemId,
                                                const QString &description, const QString &name, const QString &quantity,
                                                const QString &unitPrice)
{
    // Unreadable input becomes a value that lineRefusal rejects: "abc" as quantity turns into 0
    // and as price into -1. A price typed as 0 remains valid.
    const double qty = DecimalInput::read(quantity).value_or(0);
    const double price = DecimalInput::read(unitPrice).value_or(-1);
    if (const auto why = lineRefusal(name, qty, price)) {
        AppToast::showSnackbar(QStringLiteral("Invalid item"), *why);
        return *why;
    }
    // The wrapper drops the bool, as a refusal shows its own message. Negative ids become nullopt,
    // meaning a new line or one without an item.
    _start([](QCoro::Task<bool> saving) -> QCoro::Task<> { co_await std::move(saving); }(saveImportedItem(
               orderId, lineId >= 0 ? std::optional<qint64>(lineId) : std::nullopt,
               mappedItemId >= 0 ? std::optional<qint64>(mappedItemId) : std::nullopt, description, name, qty, price)),
           kMappingFailed);
    // An empty text means the input was accepted and saving has begun, not that it has finished; a
    // later failure is shown by _start.
    return {};
}

void ImportedSalesOrdersController::removeItem(qint64 orderId, qint64 lineId)
{
    _start(deleteImportedItem(orderId, lineId), kMappingFailed);
}

void ImportedSalesOrdersController::ignoreOrder(qint64 orderId)
{
    _start(setStatus(orderId, Status::ignored), QT_TRANSLATE_NOOP("AppTranslations", "Failed to update order: @e"));
}

void ImportedSalesOrdersController::removeOrder(qint64 orderId)
{
    // The result is dropped because deleteOrder explains a refusal itself.
    _start([](QCoro::Task<bool> deleting) -> QCoro::Task<> { co_await std::move(deleting); }(deleteOrder(orderId)),
           QT_TRANSLATE_NOOP("AppTranslations", "Failed to delete order: @e"));
}

void ImportedSalesOrdersController::createInvoice(qint64 orderId)
{
    _start([](QCoro::Task<bool> converting) -> QCoro::Task<> { co_await std::move(converting); }(convertToInvoice(orderId)),
           QT_TRANSLATE_NOOP("AppTranslations", "Failed to create invoice from imported order: @e"));
}

void ImportedSalesOrdersController::convertReady()
{
    _start([](ImportedSalesOrdersController *self, AliveGuard::Token alive) -> QCoro::Task<> {
        auto batch = self->convertReadyInBatch();
        const int made = co_await std::move(batch);
        // The signal belongs to the controller, so the token is checked after the wait and before
        // self is touched.
        if (alive)
            emit self->batchConverted(made);
    }(this, _alive.token()),
           QT_TRANSLATE_NOOP("AppTranslations", "Failed to create invoice from imported order: @e"));
}

bool ImportedSalesOrdersController::openInvoice(qint64 orderId)
{
    const auto o = order(orderId);
    if (!o || !o->createdInvoiceId || !_billing)
        return false;
    // The row found in the invoice model is used as an index into invoices(), so the two must run
    // in the same order. False means that nothing was opened: no invoice, or one the list does not
    // hold.
    const int row = _billing->invoiceModel()->rowOfId(*o->createdInvoiceId);
    if (row < 0)
        return false;
    InvoiceReviewRoute::open(_billing->invoices().at(row));
    return true;
}

QVariantMap ImportedSalesOrdersController::prefillFor(qint64 itemId, const QString &name, const QString &originalName,
                                                      const QString &price) const
{
    // Starts from what the fields contain, so an unknown or negative item id changes nothing.
    QVariantMap out{{QStringLiteral("name"), name}, {QStringLiteral("price"), price}};
    const Item *item = itemId >= 0 ? _item(itemId) : nullptr;
    if (!item)
        return out;
    // The name is replaced only if it is blank or still the original one; a name typed by the user
    // stays. With "Pen" in both and the item "Blue Pen", the field becomes "Blue Pen".
    if (name.trimmed().isEmpty() || (!originalName.isEmpty() && name == originalName))
        out.insert(QStringLiteral("name"), item->itemName);
    const std::optional<double> typed = DecimalInput::read(price);
    // Only an unreadable price or 0 gives way to the catalogue's: "0" with a selling price of 12.5
    // becomes "12.50", while "9" stays.
    if (!typed || *typed == 0)
        out.insert(QStringLiteral("price"), ImportedOrderListModel::numberInput(item->sellingPrice));
    return out;
}

QString ImportedSalesOrdersController::itemStockLine(qint64 itemId) const
{
    // The unmapped choice and an item missing from the catalogue both give an empty line.
    const Item *item = itemId >= 0 ? _item(itemId) : nullptr;
    if (!item)
        return {};
    return T::tr("Stock: @qty · GST @gstRate%", {{QStringLiteral("qty"), NumberText::compact(item->currentStock)},
                                                 {QStringLiteral("gstRate"), NumberText::fixed(item->gstRate, 0)}});
}
