// Document writes, their stock effects and payments.
#include "billing_controller.h"

#include "l10n/app_translations.h"
#include "services/database_service.h"
#include "utils/app_toast.h"
#include "utils/currency_format.h"
#include "utils/error_text.h"
#include "utils/iso_date.h"
#include "utils/number_text.h"
#include "utils/value_bounds.h"

#include <cmath>
#include <stdexcept>
#include <tuple>

namespace {

// Money is stored in whole paise. Callers bound the amount first, so the product stays finite.
double toPaise(double rupees) { return std::round(rupees * 100) / 100; }

// What a failure toast says for a document whose row was gone when the write came.
QString documentGoneText() { return AppTranslations::tr("This document no longer exists"); }

// The failure's text for a toast; a row that was gone has words of its own.
QString failureText(std::exception_ptr error)
{
    // Rethrowing is the way to learn the type inside an exception_ptr, so `error` must hold an
    // exception: rethrowing an empty pointer is undefined. Any other type falls out of the empty
    // catch to the general text below.
    try {
        std::rethrow_exception(error);
    } catch (const NoRowChangedError &) {
        return documentGoneText();
    } catch (...) {
    }
    return errorText(error);
}

bool isRowGone(std::exception_ptr error)
{
    // Tells a missing row from other failures; _reportWriteFailure() uses the answer to decide
    // whether the document has to be read again.
    try {
        std::rethrow_exception(error);
    } catch (const NoRowChangedError &) {
        return true;
    } catch (...) {
        return false;
    }
}

void showFailure(const char *key, std::exception_ptr error)
{
    // `key` is the untranslated message and has to contain the placeholder @e, which the failure's
    // text replaces.
    AppToast::showSnackbar(QStringLiteral("Error"),
                           AppTranslations::translate(QString::fromUtf8(key), {{QStringLiteral("e"), failureText(error)}}));
}

// A payment meant for a document that takes none (a cancelled one, an estimate, a credit note).
class NotPayableError : public std::runtime_error {
public:
    NotPayableError() : std::runtime_error("the document takes no payments") {}
};

// A cancellation of a document that is cancelled already.
class AlreadyCancelledError : public std::runtime_error {
public:
    AlreadyCancelledError() : std::runtime_error("the document is cancelled already") {}
};

QString notPayableText() { return AppTranslations::tr("Payments are recorded only on open invoices and debit notes"); }

// The stored balance of a document that takes payments, read inside the write's transaction, so two
// payments of one balance can never both be recorded. Throws NoRowChangedError when the document is
// gone and NotPayableError when it takes no payments (any more).
double storedBalance(DbExecutor &ex, qint64 id)
{
    // Amounts that are null count as 0, so a total of 500 with no paid amount stored gives 500.
    // The columns are read by position below: balance, type, status.
    const DbRows rows = ex.rawQuery(QStringLiteral("SELECT COALESCE(grand_total, 0) - COALESCE(paid_amount, 0), "
                                                   "document_type, status FROM invoices WHERE id = ?"),
                                    {RecordIo::integer(id)});
    // A missing row gets an error of its own, because callers treat it differently: addPayment()
    // has the document read again, recordCustomerPayment() skips it.
    if (rows.isEmpty())
        throw NoRowChangedError(QStringLiteral("invoices id %1").arg(id));
    const DbRow &r = rows.first();
    // Read as the list reads them.
    const auto type = RecordEnums::parseOr(r.at(1).isNull() ? std::nullopt : std::optional(r.at(1).toString()),
                                           DocumentType::INVOICE);
    // A null type reads as INVOICE and a null status as ISSUED, so a row with neither still takes
    // payments.
    const auto status = RecordEnums::parseOr(r.at(2).isNull() ? std::nullopt : std::optional(r.at(2).toString()),
                                             InvoiceStatus::ISSUED);
    if (!BillingController::takesPayments(type, status))
        throw NotPayableError();
    // Negative for an overpaid document, and not yet rounded; both callers bring it to whole paise
    // before comparing.
    return r.at(0).toDouble();
}

// A payment larger than what is owed, found inside the transaction.
class OverBalanceError : public std::runtime_error {
public:
    OverBalanceError() : std::runtime_error("the payment is more than the balance due") {}
};

// An imported order that has its invoice already, found inside the conversion's transaction.
class AlreadyConvertedError : public std::runtime_error {
public:
    AlreadyConvertedError() : std::runtime_error("the imported order has an invoice already") {}
};

const ToastOptions kPaidToast{.backgroundColor = QColor(0xF0, 0xFD, 0xF4), .colorText = QColor(0x16, 0xA3, 0x4A)};

QList<std::optional<qint64>> itemIdsOf(const QList<InvoiceItem> &lines)
{
    // Lines without an item and repeated items stay in the list; planStockReversal() sorts them
    // out by collecting the ids in a set.
    QList<std::optional<qint64>> ids;
    for (const InvoiceItem &l : lines)
        ids.append(l.itemId);
    return ids;
}

std::optional<QString> logTypeOf(DocumentType type)
{
    // The direction in which a document moves goods: invoices and debit notes send them out,
    // credit notes bring them in. No value means the type moves no stock, and both the queueing
    // and the undoing of stock stop on it.
    switch (type) {
    case DocumentType::INVOICE:
    case DocumentType::DEBIT_NOTE:
        return QStringLiteral("OUT");
    case DocumentType::CREDIT_NOTE:
        return QStringLiteral("IN");
    default:
        return std::nullopt;
    }
}

} // namespace

void BillingController::_setSaving(bool saving)
{
    if (_isSaving == saving)
        return;
    _isSaving = saving;
    emit isSavingChanged();
}

bool BillingController::_mayWriteDocuments()
{
    // The order decides which message appears. A load that failed, with no refresh running, names
    // its error; while a refresh runs the user is asked to wait, even after an earlier failure; a
    // save in progress comes last. This is only a check: callers take _savingScope() right after
    // it with no co_await in between, since a pause there would let a second write pass too.
    if (!_isReady && !_loadError.isEmpty() && _refreshRuns == 0) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("Your data could not be loaded, so saving is paused: @e",
                                                   {{QStringLiteral("e"), _loadError}}));
        return false;
    }
    if (!_isReady || _refreshRuns > 0) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Please wait until your invoices have loaded."));
        return false;
    }
    if (_isSaving) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("Please wait until the current save has finished."));
        return false;
    }
    return true;
}

bool BillingController::_isStoredDocument(const std::optional<qint64> &id)
{
    // A document without id and one that has left the list get the same answer and the same
    // message.
    if (id && _invoices.rowOfId(*id) >= 0)
        return true;
    AppToast::showSnackbar(QStringLiteral("Error"), documentGoneText());
    return false;
}

bool BillingController::takesPayments(DocumentType type, InvoiceStatus status)
{
    // Asked twice for a payment: for the listed copy before the write and for the stored row
    // inside the transaction. Both go through this rule, so they cannot disagree about which types
    // and states are payable.
    return (type == DocumentType::INVOICE || type == DocumentType::DEBIT_NOTE) && status != InvoiceStatus::CANCELLED;
}

std::optional<QString> BillingController::_linesProblem(const QList<InvoiceItem> &lines)
{
    using namespace ValueBounds;
    // Stops at the first bad line and returns one text that does not say which line it was. The
    // quantity has a check of its own, the tax rate another, and the amounts share a third.
    for (const InvoiceItem &l : lines) {
        if (!isPositiveAmount(l.quantity) || !isAmount(l.rate) || !isRate(l.taxRate) || !isAmount(l.taxableValue) ||
            !isAmount(l.cgst) || !isAmount(l.sgst) || !isAmount(l.igst) || !isAmount(l.cess) || !isAmount(l.total))
            return AppTranslations::tr("A line has an invalid quantity, price or amount");
    }
    return std::nullopt;
}

std::optional<QString> BillingController::_documentProblem(const Invoice &doc)
{
    using namespace ValueBounds;
    // Dates come first, then lines, then totals, and the first problem found is the one reported.
    // A due date is checked only when there is one.
    if (!isDocumentDate(doc.invoiceDate) || (doc.dueDate && !isDocumentDate(*doc.dueDate)))
        return AppTranslations::tr("Please choose a valid date");
    if (const auto lines = _linesProblem(doc.items))
        return lines;
    // The round-off goes through the signed check because rounding can go down: 100.40 rounded to
    // 100 leaves -0.40. The other totals use the unsigned one.
    if (!isAmount(doc.totalTaxableValue) || !isAmount(doc.totalCgst) || !isAmount(doc.totalSgst) ||
        !isAmount(doc.totalIgst) || !isAmount(doc.totalCess) || !isAmount(doc.grandTotal) ||
        !isSignedAmount(doc.roundOff) || !isAmount(doc.paidAmount))
        return AppTranslations::tr("The document totals are not valid");
    return std::nullopt;
}

QSet<qint64> BillingController::_knownItemIds() const
{
    // A line can name an item that is no longer in the item list. _queueDocumentStock() skips such
    // lines, and this set, taken before the transaction starts, is what it compares with.
    QSet<qint64> ids;
    for (const Item &i : _items.rows()) {
        if (i.id)
            ids.insert(*i.id);
    }
    return ids;
}

// ---- Stock effects ----

void BillingController::_queueStockMove(DbBatch &batch, qint64 itemId, double change, const QDateTime &when,
                                        std::optional<QString> logType, std::optional<QString> referenceId,
                                        double taxableAmount, double gstAmount)
{
    // The change is added to whatever is stored, so a stock figure altered elsewhere is not
    // overwritten by an old one. With 10 in stock and a change of -3 the row ends at 7.
    batch.execute(QStringLiteral("UPDATE items SET current_stock = current_stock + ? WHERE id = ?"),
                  {change, RecordIo::integer(itemId)});
    // Without a log type the stock changes but leaves no log row, and a later reversal, which
    // works from the logs, will not find it.
    if (!logType)
        return;
    // The log holds the size of the move without its sign; the direction lies in transactionType.
    // A change of -3 is logged as 3 with OUT. The reference is the document number, by which
    // _readStockUndo() finds the row again.
    InventoryLog log{.itemId = itemId,
                     .transactionType = *logType,
                     .quantity = std::abs(change),
                     .taxableAmount = taxableAmount,
                     .gstAmount = gstAmount,
                     .transactionDate = when,
                     .referenceId = referenceId};
    batch.insert(QStringLiteral("sys_inventory_logs"), log.toMap());
}

void BillingController::_queueDocumentStock(DbBatch &batch, const QString &number, const QList<InvoiceItem> &lines,
                                            DocumentType type, const QSet<qint64> &known, const QDateTime &when)
{
    const auto logType = logTypeOf(type);
    if (!logType)
        return;
    for (const InvoiceItem &l : lines) {
        // Lines without an item, or with one that is not known, move no stock and get no log. They
        // are still stored as document lines by the caller.
        if (!l.itemId || !known.contains(*l.itemId))
            continue;
        // Goods going out are logged with the line's taxable value and the sum of its four taxes.
        // For goods coming in, both amounts stay at the parameters' defaults.
        if (*logType == QLatin1String("OUT"))
            _queueStockMove(batch, *l.itemId, -l.quantity, when, logType, number, l.taxableValue,
                            l.cgst + l.sgst + l.igst + l.cess);
        else
            _queueStockMove(batch, *l.itemId, l.quantity, when, logType, number);
    }
}

StockReversal BillingController::planStockReversal(const QList<std::optional<qint64>> &lineItemIds,
                                                   const QList<QVariantMap> &logRows, DocumentType type)
{
    // A type that moves no stock gives an empty plan, and applying that plan changes nothing.
    const auto expected = logTypeOf(type);
    return expected ? planStockReversal(lineItemIds, logRows, *expected) : StockReversal{};
}

StockReversal BillingController::planStockReversal(const QList<std::optional<qint64>> &lineItemIds,
                                                   const QList<QVariantMap> &logRows, const QString &logType)
{
    // Works out from log rows what has to be added back, without touching the database. With item
    // 7 on the lines and OUT logs of 3 and 2 for item 7 and 1 for item 9, the plan gives item 7 a
    // change of +5 and lists its two logs; the log of item 9 is left alone.
    StockReversal plan;
    QSet<qint64> onLines;
    for (const auto &id : lineItemIds) {
        if (id)
            onLines.insert(*id);
    }
    // A null or text value would turn into 0 or some other number in toLongLong(), so rows whose
    // ids are not integers are passed over.
    auto isInteger = [](const QVariant &v) { return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int; };
    for (const QVariantMap &row : logRows) {
        const QVariant id = row.value(QStringLiteral("id")), item = row.value(QStringLiteral("item_id"));
        // The rows were selected by a number text alone. Direction and item must fit as well, or a
        // log that merely carries the same reference would be reversed and deleted with them.
        if (!isInteger(id) || !isInteger(item) || row.value(QStringLiteral("transaction_type")).toString() != logType ||
            !onLines.contains(item.toLongLong()))
            continue;
        // A log without a quantity changes no stock, but its id still goes into the plan so that
        // the row is removed.
        const double qty = row.value(QStringLiteral("quantity")).isNull() ? 0 : row.value(QStringLiteral("quantity")).toDouble();
        // The reverse of the logged move: goods that went out come back as plus, goods that came
        // in leave as minus.
        const double change = logType == QLatin1String("OUT") ? qty : -qty;
        bool found = false;
        // Logs of one item are merged into a single change, so the undo runs one stock update per
        // item. The list keeps the order in which items first appear.
        for (auto &d : plan.itemDeltas) {
            if (d.first == item.toLongLong()) {
                d.second += change;
                found = true;
                break;
            }
        }
        if (!found)
            plan.itemDeltas.append({item.toLongLong(), change});
        plan.logIds.append(id.toLongLong());
    }
    return plan;
}

StockReversal BillingController::_readStockUndo(DbExecutor &ex, const QString &number,
                                                const QList<std::optional<qint64>> &lineItemIds, DocumentType type)
{
    const auto expected = logTypeOf(type);
    return expected ? _readStockUndo(ex, number, lineItemIds, *expected) : StockReversal{};
}

StockReversal BillingController::_readStockUndo(DbExecutor &ex, const QString &number,
                                                const QList<std::optional<qint64>> &lineItemIds, const QString &logType)
{
    // Has to be given the number under which the moves were logged. After an edit that changes the
    // number, this is the stored one, not the new one. Reading through the transaction's executor
    // ties the plan to the logs as they stand at the write.
    const DbRows rows = ex.rawQuery(
        QStringLiteral("SELECT id, item_id, transaction_type, quantity FROM sys_inventory_logs WHERE reference_id = ?"),
        {number});
    QList<QVariantMap> maps;
    for (const DbRow &r : rows)
        maps.append(r.toMap());
    return planStockReversal(lineItemIds, maps, logType);
}

void BillingController::_queueStockUndo(DbBatch &batch, const StockReversal &plan)
{
    // The stock goes back and the logs behind it are deleted in one batch. Once the logs are gone,
    // a later undo of the same document finds nothing and cannot give the goods back twice.
    for (const auto &d : plan.itemDeltas)
        batch.execute(QStringLiteral("UPDATE items SET current_stock = current_stock + ? WHERE id = ?"),
                      {d.second, RecordIo::integer(d.first)});
    // Without logs there is nothing to delete, and the IN list below would have no entries.
    if (plan.logIds.isEmpty())
        return;
    QStringList marks;
    QVariantList args;
    // One placeholder per id: logs 4 and 9 give "id IN (?,?)" with the two ids as arguments.
    for (qint64 id : plan.logIds) {
        marks.append(QStringLiteral("?"));
        args.append(RecordIo::integer(id));
    }
    batch.remove(QStringLiteral("sys_inventory_logs"), QStringLiteral("id IN (") + marks.join(u',') + u')', args);
}

// ---- Saving ----

QString BillingController::_refreshFailText(const Invoice &doc)
{
    // Only the type and number are filled in here. The placeholder @e stays in the text until
    // AppTranslations::fill() puts in the error, which is not known yet when this text is made.
    if (doc.documentType == DocumentType::INVOICE)
        return AppTranslations::tr("Invoice @invoiceNumber saved, but the list could not be refreshed: @e",
                                   {{QStringLiteral("invoiceNumber"), doc.invoiceNumber}});
    return AppTranslations::tr("@type @docNumber saved, but the list could not be refreshed: @e",
                               {{QStringLiteral("type"), AppTranslations::translate(doc.documentTypeLabel())},
                                {QStringLiteral("docNumber"), doc.invoiceNumber}});
}

std::shared_ptr<const Customer> BillingController::_customerOf(const Invoice &doc) const
{
    // The customer carried by the document wins over the list. Otherwise the listed customer is
    // copied, so the result does not depend on the list staying as it is. Null means neither has
    // one, and callers have to stop there.
    if (doc.customer)
        return doc.customer;
    for (const Customer &c : _customers.rows()) {
        if (c.id == doc.customerId)
            return std::make_shared<const Customer>(c);
    }
    return nullptr;
}

qint64 BillingController::_writeNewDocument(DbExecutor &ex, const Invoice &doc, const QSet<qint64> &known,
                                            const QDateTime &when,
                                            const std::function<void(DbBatch &, qint64)> &more)
{
    // The document row goes first because its lines need the new id. Lines, stock moves and
    // whatever `more` queues follow in one batch. No transaction is opened here: the caller must
    // be inside one, or a failing batch would leave a document without its lines.
    const qint64 id = ex.insert(QStringLiteral("invoices"), doc.toMap());
    DbBatch batch;
    _queueDocumentRows(batch, doc, id, known, when);
    if (more)
        more(batch, id);
    ex.applyBatch(batch, false);
    return id;
}

void BillingController::_queueDocumentRows(DbBatch &batch, const Invoice &doc, qint64 id, const QSet<qint64> &known,
                                           const QDateTime &when)
{
    // For an invoice each line is followed by its own stock move; for other types the lines come
    // first and the moves after them. The rows written are of the same kind either way, only the
    // order of the statements differs.
    if (doc.documentType == DocumentType::INVOICE) {
        for (const InvoiceItem &l : doc.items) {
            batch.insert(QStringLiteral("invoice_items"), l.toMap(id));
            _queueDocumentStock(batch, doc.invoiceNumber, {l}, DocumentType::INVOICE, known, when);
        }
        return;
    }
    for (const InvoiceItem &l : doc.items)
        batch.insert(QStringLiteral("invoice_items"), l.toMap(id));
    // Called for estimates and the like as well, where it returns without queueing anything.
    _queueDocumentStock(batch, doc.invoiceNumber, doc.items, doc.documentType, known, when);
}

// The write has committed whatever happens here, so a failure is reported on its own and the saved
// document still enters the list: the next number moves past it and nobody saves it twice.
QCoro::Task<Invoice> BillingController::_afterDocumentWrite(qint64 id, Invoice built,
                                                            QList<std::optional<qint64>> itemIds, QString failText,
                                                            std::optional<qint64> alsoReload)
{
    // Holds the first error of the three steps below. A failing step does not stop the next one,
    // and one message at the end reports the first failure, not a message for each.
    std::exception_ptr failure;
    try {
        auto stock = _refreshItemStock(itemIds);
        co_await _alive.whileAlive(std::move(stock));
    } catch (const OwnerGone &) {
        // Let through ahead of the catch-all, so that it ends the coroutine at once instead of
        // being kept as a refresh error while the code goes on using members.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // A conversion also changes its source document, which has to be read again for its new status
    // to show.
    if (alsoReload) {
        try {
            auto reload = _reloadInvoice(*alsoReload, false);
            co_await _alive.whileAlive(std::move(reload));
        } catch (const OwnerGone &) {
            throw;
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    std::optional<Invoice> reread;
    try {
        auto reload = _reloadInvoice(id);
        reread = co_await _alive.whileAlive(std::move(reload));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    // Nothing came back, through an error or because the re-read gave no document. The version
    // built before the write goes into the list under its new id instead.
    if (!reread) {
        built.id = id;
        _invoices.place(built);
        _invoicesChanged();
        reread = built;
    }
    // The first two steps can fail while the re-read succeeds, so the message depends on the
    // recorded failure and not on whether a document came back.
    if (failure)
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::fill(failText, {{QStringLiteral("e"), errorText(failure)}}));
    co_return *reread;
}

QCoro::Task<> BillingController::_reportWriteFailure(qint64 id, const char *failKey, std::exception_ptr failure)
{
    // Shown before the re-read, so the user learns of the failure whatever the re-read does.
    // `failKey` must contain @e.
    showFailure(failKey, failure);
    if (!isRowGone(failure))
        co_return;
    // The row was gone when the write came: the document leaves the list too.
    try {
        auto reload = _reloadInvoice(id);
        co_await _alive.whileAlive(std::move(reload));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        // The list catches up at the next load.
    }
}

// Numbers a new document, builds it with that number and writes it with its rows in one transaction;
// `alsoInside` runs in the same transaction with the new document's id and may throw to roll it all back. Throws what failed,
// a document that may not be written included.
QCoro::Task<std::pair<qint64, Invoice>> BillingController::_createNumberedDocument(
    DocumentType type, std::function<Invoice(const QString &)> build, std::function<void(DbExecutor &, qint64)> alsoInside)
{
    // The number is read before the transaction that uses it. Callers hold the saving scope across
    // this whole call, so that no other document write passes _mayWriteDocuments() and takes the
    // same number in between.
    auto numbering = _nextDocNumberFromDb(type);
    const QString number = co_await _alive.whileAlive(std::move(numbering));
    // Checked after the wait, because the profile can change while the number is being read and
    // `build` uses it directly afterwards.
    if (!_companyProfile)
        throw std::runtime_error("no company profile is loaded");
    // Runs here, outside the transaction. This is why the callers' `build` functions may use
    // controller members and capture their locals by reference: the callers are still waiting for
    // this task, so those locals are alive.
    const Invoice doc = build(number);
    if (const auto problem = _documentProblem(doc))
        throw std::invalid_argument(problem->toStdString());
    const QSet<qint64> known = _knownItemIds();
    const QDateTime when = now();
    // Everything is captured by value. The operation can still be running when the controller
    // changes or goes away, so it must not reach into it. `alsoInside` has to keep to the same
    // rule.
    auto op = db.transaction<qint64>(std::function<qint64(DbExecutor &)>([doc, known, when, alsoInside](DbExecutor &ex) {
        const qint64 id = _writeNewDocument(ex, doc, known, when);
        // Runs after the document and its lines are written, so it can store the new id elsewhere,
        // as the imported order does. An exception from it undoes those rows too.
        if (alsoInside)
            alsoInside(ex, id);
        return id;
    }));
    const qint64 id = co_await _alive.whileAlive(std::move(op));
    co_return std::pair<qint64, Invoice>{id, doc};
}

QCoro::Task<> BillingController::saveInvoice(PaymentMode mode, double amountReceived)
{
    if (!_mayWriteDocuments())
        co_return;
    if (!_selectedCustomer || _invoiceItems.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Cannot save empty invoice or without customer"));
        co_return;
    }
    if (!ValueBounds::isAmount(amountReceived)) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Please enter a valid amount"));
        co_return;
    }
    // Rounded once, before it is used twice: the invoice row's paid amount and the payment row
    // must hold the same figure. 99.994 becomes 99.99, 99.996 becomes 100.00.
    const double received = toPaise(amountReceived);
    Invoice doc;
    try {
        // Thrown inside the try so that a missing profile, a failed preview and an invalid
        // document all end in the same message.
        if (!_companyProfile)
            throw std::runtime_error("no company profile is loaded");
        // The document keeps the number the preview gives it; unlike saveDocument(), this path
        // does not ask for one. Type, status, reverse charge and paid amount are set over whatever
        // the preview holds.
        doc = currentInvoicePreview();
        doc.documentType = DocumentType::INVOICE;
        doc.status = InvoiceStatus::DRAFT;
        doc.isReverseCharge = false;
        doc.paidAmount = received;
        if (const auto problem = _documentProblem(doc))
            throw std::invalid_argument(problem->toStdString());
    } catch (...) {
        showFailure("Failed to save invoice: @e", std::current_exception());
        co_return;
    }
    const QSet<qint64> known = _knownItemIds();
    const QDateTime when = now();
    // The invoice id is not known yet. 0 stands in until the insert returns the real one, which is
    // set on a copy inside the transaction.
    const Payment firstPayment{.invoiceId = 0,
                               .customerId = doc.customerId,
                               .paymentDate = when,
                               .amount = received,
                               .paymentMode = mode,
                               .transactionReference = QStringLiteral("Initial Payment")};
    // Held to the end of the coroutine, so a second save is refused until the refresh after the
    // write is over as well.
    const auto saving = _savingScope();
    qint64 id = 0;
    try {
        auto op = db.transaction<qint64>(std::function<qint64(DbExecutor &)>([doc, known, when, firstPayment](DbExecutor &ex) {
            const qint64 newId = _writeNewDocument(ex, doc, known, when, [&firstPayment](DbBatch &batch, qint64 id) {
                // Saving without money received writes no payment row. Going through
                // _queuePayment() here would add the amount to the invoice a second time.
                if (firstPayment.amount > 0) {
                    // The invoice row already holds the amount: only the payment row is written.
                    Payment p = firstPayment;
                    p.invoiceId = id;
                    batch.insert(QStringLiteral("payments"), p.toMap());
                }
            });
            return newId;
        }));
        id = co_await _alive.whileAlive(std::move(op));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        // Returns before the draft is cleared, so its lines and customer are still there for
        // another try.
        showFailure("Failed to save invoice: @e", std::current_exception());
        co_return;
    }
    // Committed: from here on the save has happened, whatever else fails.
    auto after = _afterDocumentWrite(id, doc, itemIdsOf(doc.items), _refreshFailText(doc));
    co_await _alive.whileAlive(std::move(after));
    emit invoicePreviewRequested(doc);
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Invoice @invoiceNumber saved",
                                                                          {{QStringLiteral("invoiceNumber"), doc.invoiceNumber}}));
    // The draft is emptied only after the write has committed; left filled, it could be saved
    // again as a second invoice.
    clearInvoiceItems();
    clearSelectedCustomer();
    // Through the setter, so everything bound to the draft's date and number hears of it.
    setInvoiceDate(now());
}

QCoro::Task<> BillingController::saveDocument(std::optional<QString> reason, DocumentType type,
                                              std::optional<QDateTime> dueDate, std::optional<qint64> originalInvoiceId)
{
    if (!_mayWriteDocuments())
        co_return;
    if (!_selectedCustomer || _invoiceItems.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Cannot save empty document or without customer"));
        co_return;
    }
    const auto saving = _savingScope();
    Invoice doc;
    qint64 id = 0;
    try {
        // The function runs once the number is known. It captures by reference, which holds
        // because this coroutine waits for `create` before its locals go away.
        auto create = _createNumberedDocument(type, [&](const QString &number) {
            // Dated with the moment of saving, not with a date from the draft. `type` also chose
            // the number series, so the two have to stay the same.
            return Invoice::fromItems(_companyProfile, _selectedCustomer, now(), number, _invoiceItems, SupplyType::B2B,
                                      {.documentType = type,
                                       .dueDate = dueDate,
                                       .creditNoteReason = reason,
                                       .originalInvoiceId = originalInvoiceId});
        });
        // Both values are assigned only on success; after an exception they are not used, since
        // the handlers leave the function.
        std::tie(id, doc) = co_await _alive.whileAlive(std::move(create));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        showFailure("Failed to save document: @e", std::current_exception());
        co_return;
    }
    const QString label = AppTranslations::translate(doc.documentTypeLabel());
    auto after = _afterDocumentWrite(id, doc, itemIdsOf(doc.items), _refreshFailText(doc));
    co_await _alive.whileAlive(std::move(after));
    emit invoicePreviewRequested(doc);
    AppToast::showSnackbar(QStringLiteral("Success"),
                           AppTranslations::tr("@type @docNumber saved", {{QStringLiteral("type"), label},
                                                                          {QStringLiteral("docNumber"), doc.invoiceNumber}}));
    clearInvoiceItems();
    clearSelectedCustomer();
}

QCoro::Task<> BillingController::updateInvoice(Invoice invoice)
{
    if (!invoice.id)
        co_return;
    const qint64 id = *invoice.id;
    if (!_isStoredDocument(id))
        co_return;
    if (!_mayWriteDocuments())
        co_return;
    // A copy, not a reference: the list can change during the waits below, while the old number,
    // lines and type are still needed to undo the stock.
    const Invoice stored = _invoices.at(_invoices.rowOfId(id));
    // The form cannot re-date a document: the check takes the stored date, which is what stays.
    Invoice checked = invoice;
    checked.invoiceDate = stored.invoiceDate;
    // The screen's paid amount is neither checked nor written, for the same reason as its date.
    checked.paidAmount = stored.paidAmount;
    if (const auto problem = _documentProblem(checked)) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("Failed to update invoice: @e", {{QStringLiteral("e"), *problem}}));
        co_return;
    }
    const QList<std::optional<qint64>> storedIds = itemIdsOf(stored.items);
    // Kept as stored: the paid amount belongs to the payments recorded meanwhile, the status to the
    // operations that own it (a cancellation, a conversion), the compliance details to their own
    // dialog. A screen's copy of the document may be older than any of them.
    static const char *const kKept[] = {
        "id",           "paid_amount",          "invoice_date",       "status",           "irn_number",
        "qr_code_url",  "e_invoice_ack_number", "e_invoice_ack_date", "e_invoice_status", "eway_bill_number",
        "vehicle_number", "transport_mode",     "transporter_name",   "transporter_gstin", "transport_distance",
        "dispatch_from", "ship_to",             "supply_reason",      "is_reverse_charge", "registration_type",
    };
    // Starts from all columns and takes the kept ones out. A column newly added to
    // Invoice::toMap() is therefore overwritten by an edit unless it is also named in kKept.
    QVariantMap values = invoice.toMap();
    for (const char *column : kKept)
        values.remove(QString::fromLatin1(column));
    const QSet<qint64> known = _knownItemIds();
    const QDateTime when = now();
    const auto saving = _savingScope();
    std::exception_ptr failure;
    try {
        auto op = db.transaction<int>(std::function<int(DbExecutor &)>(
            [stored, storedIds, values, invoice, id, known, when](DbExecutor &ex) {
                // A cancelled document gave its goods back when it was cancelled: an edit moves none.
                const DbRows status = ex.rawQuery(QStringLiteral("SELECT status FROM invoices WHERE id = ?"),
                                                  {RecordIo::integer(id)});
                // Read inside the transaction, because the listed copy may predate a cancellation.
                // A null status reads as an empty text and so counts as not cancelled.
                const bool cancelled = !status.isEmpty() && status.first().at(0).toString() == QLatin1String("CANCELLED");
                // First half of the edit: the old stock moves are reversed and the old lines
                // removed. It has to run before the new moves are logged, or the undo would find
                // those as well. An item that goes from 5 to 8 sold gets +5 here and -8 below, 3
                // less in all.
                DbBatch undo;
                if (!cancelled)
                    _queueStockUndo(undo, _readStockUndo(ex, stored.invoiceNumber, storedIds, stored.documentType));
                // Lines are replaced even on a cancelled document; only its stock stays untouched.
                undo.remove(QStringLiteral("invoice_items"), QStringLiteral("invoice_id = ?"), {RecordIo::integer(id)});
                ex.applyBatch(undo, false);
                // Throws when no row has this id any more, which also rolls back the stock and
                // lines changed just before.
                requireRowChanged(ex.updateWhere(QStringLiteral("invoices"), values, QStringLiteral("id = ?"),
                                                 {RecordIo::integer(id)}),
                                  QStringLiteral("invoices id %1").arg(id));
                // Second half: the new lines and, unless cancelled, their stock moves, logged
                // under the possibly changed number. The next undo will look for them under that
                // number.
                DbBatch redo;
                for (const InvoiceItem &l : invoice.items)
                    redo.insert(QStringLiteral("invoice_items"), l.toMap(id));
                if (!cancelled)
                    _queueDocumentStock(redo, invoice.invoiceNumber, invoice.items, invoice.documentType, known, when);
                ex.applyBatch(redo, false);
                return 0;
            }));
        co_await _alive.whileAlive(std::move(op));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        auto report = _reportWriteFailure(id, "Failed to update invoice: @e", failure);
        co_await _alive.whileAlive(std::move(report));
        co_return;
    }
    // What the list shows if the re-read brings nothing. Date, paid amount and status are put back
    // to the stored values because the update left those columns alone.
    Invoice shown = invoice;
    shown.paidAmount = stored.paidAmount;
    shown.invoiceDate = stored.invoiceDate;
    shown.status = stored.status;
    // Old and new lines both count: an item taken off the document had its stock given back, so
    // its figure changed too.
    auto after = _afterDocumentWrite(id, shown, storedIds + itemIdsOf(invoice.items), _refreshFailText(invoice));
    co_await _alive.whileAlive(std::move(after));
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Invoice @invoiceNumber updated",
                                                                          {{QStringLiteral("invoiceNumber"), invoice.invoiceNumber}}));
}

QCoro::Task<std::optional<Invoice>> BillingController::convertDocument(Invoice source)
{
    // A screen may hold an old copy: the stored version says whether it was converted meanwhile.
    if (source.id) {
        // If the document is not in the list, the status passed in is used for this first check.
        // The update inside the transaction decides in the end.
        const int row = _invoices.rowOfId(*source.id);
        if (row >= 0)
            source.status = _invoices.at(row).status;
    }
    // An invoice or a note already moved its stock; converting it would move it a second time.
    if (source.documentType != DocumentType::ESTIMATE && source.documentType != DocumentType::PROFORMA &&
        source.documentType != DocumentType::DELIVERY_CHALLAN) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("Only estimates, proforma invoices and delivery challans can be converted"));
        co_return std::nullopt;
    }
    const QString converted = AppTranslations::tr("This document has already been converted");
    // Conversion marks its source as CANCELLED, so a source with that status is refused here
    // whichever way it got it.
    if (source.status == InvoiceStatus::CANCELLED) {
        AppToast::showSnackbar(QStringLiteral("Error"), converted);
        co_return std::nullopt;
    }
    const auto customer = _customerOf(source);
    if (!customer) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Customer not found for this document"));
        co_return std::nullopt;
    }
    if (!_mayWriteDocuments())
        co_return std::nullopt;
    const auto saving = _savingScope();
    Invoice doc;
    qint64 id = 0;
    try {
        // Taken out as a value of its own for the function that runs inside the transaction, which
        // must not refer to this coroutine's locals.
        const std::optional<qint64> sourceId = source.id;
        // The first function builds the invoice from the source's lines, the second marks the
        // source. If the source is cancelled by then, its update changes no row and the exception
        // takes the new invoice and its stock moves back with it.
        auto create = _createNumberedDocument(
            DocumentType::INVOICE,
            [&](const QString &number) {
                return Invoice::fromItems(_companyProfile, customer, now(), number, source.items, SupplyType::B2B,
                                          {.documentType = DocumentType::INVOICE, .convertedFromId = sourceId});
            },
            [sourceId, converted](DbExecutor &ex, qint64) {
                // The status is the mark of a conversion: of two conversions of one source only one commits.
                if (sourceId &&
                    ex.rawUpdate(QStringLiteral("UPDATE invoices SET status = ? WHERE id = ? AND status <> ?"),
                                 {QStringLiteral("CANCELLED"), RecordIo::integer(*sourceId), QStringLiteral("CANCELLED")}) == 0)
                    throw std::runtime_error(converted.toStdString());
            });
        std::tie(id, doc) = co_await _alive.whileAlive(std::move(create));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        showFailure("Conversion failed: @e", std::current_exception());
        co_return std::nullopt;
    }
    // The source's id goes along so that its changed status is read again too.
    auto after = _afterDocumentWrite(id, doc, itemIdsOf(doc.items), _refreshFailText(doc), source.id);
    Invoice result = co_await _alive.whileAlive(std::move(after));
    co_return result;
}

QCoro::Task<std::optional<Invoice>> BillingController::duplicateInvoice(Invoice source)
{
    const auto customer = _customerOf(source);
    if (!customer || !_companyProfile) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Customer or company profile not found"));
        co_return std::nullopt;
    }
    if (!_mayWriteDocuments())
        co_return std::nullopt;
    const auto saving = _savingScope();
    Invoice doc;
    qint64 id = 0;
    try {
        // Numbered in the series of the source's own type, so a copied credit note gets a credit
        // note number.
        auto create = _createNumberedDocument(source.documentType, [&](const QString &number) {
            Invoice copy = Invoice::fromItems(_companyProfile, customer, now(), number, source.items, source.supplyType,
                                              {.documentType = source.documentType,
                                               .dueDate = source.dueDate,
                                               .creditNoteReason = source.creditNoteReason,
                                               .originalInvoiceId = source.originalInvoiceId});
            // The copy starts as a draft whatever state the source is in, so duplicating a
            // cancelled document gives one that is open.
            copy.status = InvoiceStatus::DRAFT;
            copy.isReverseCharge = source.isReverseCharge;
            // When no GST is charged, the copy becomes exempt even if the source was not;
            // otherwise it keeps the source's registration type.
            copy.registrationType = chargesGst() ? source.registrationType : RegistrationType::EXEMPT_UNREGISTERED;
            return copy;
        });
        std::tie(id, doc) = co_await _alive.whileAlive(std::move(create));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        showFailure("Failed to duplicate invoice: @e", std::current_exception());
        co_return std::nullopt;
    }
    auto after = _afterDocumentWrite(id, doc, itemIdsOf(doc.items), _refreshFailText(doc));
    Invoice result = co_await _alive.whileAlive(std::move(after));
    AppToast::showSnackbar(QStringLiteral("Success"),
                           AppTranslations::tr("Duplicated as @docNumber", {{QStringLiteral("docNumber"), doc.invoiceNumber}}));
    co_return result;
}

QCoro::Task<bool> BillingController::cancelInvoice(Invoice invoice)
{
    if (!invoice.id)
        co_return false;
    if (!_isStoredDocument(invoice.id))
        co_return false;
    if (!_mayWriteDocuments())
        co_return false;
    const qint64 id = *invoice.id;
    // Number, type and lines come from the listed copy, since the screen's may have been edited
    // and the logs would not be found under a changed number.
    const Invoice stored = _invoices.at(_invoices.rowOfId(id));
    const QList<std::optional<qint64>> lineIds = itemIdsOf(stored.items);
    StockReversal plan;
    bool cancelledBefore = false;
    {
        // The scope ends with this block, so other writes are allowed again while the list is
        // being refreshed below.
        const auto saving = _savingScope();
        std::exception_ptr failure;
        try {
            // The status is compared with IS NOT, which also holds for a null status; with <> such
            // a row would not match and could not be cancelled.
            auto op = db.transaction<StockReversal>(std::function<StockReversal(DbExecutor &)>([id, stored, lineIds](DbExecutor &ex) {
                // Only the first cancellation gives the goods back: a second one must not count them twice.
                if (ex.rawUpdate(QStringLiteral("UPDATE invoices SET status = ? WHERE id = ? AND status IS NOT ?"),
                                 {QStringLiteral("CANCELLED"), RecordIo::integer(id), QStringLiteral("CANCELLED")}) == 0) {
                    // No row changed has two possible causes, and this query tells them apart: the
                    // document is gone, or it was cancelled before.
                    if (ex.rawQuery(QStringLiteral("SELECT 1 FROM invoices WHERE id = ?"), {RecordIo::integer(id)}).isEmpty())
                        throw NoRowChangedError(QStringLiteral("invoices id %1").arg(id));
                    throw AlreadyCancelledError();
                }
                // Planned after the status has changed, in the same transaction. If giving the
                // goods back fails, the cancellation is rolled back too.
                const StockReversal p = _readStockUndo(ex, stored.invoiceNumber, lineIds, stored.documentType);
                DbBatch batch;
                _queueStockUndo(batch, p);
                ex.applyBatch(batch, false);
                return p;
            }));
            plan = co_await _alive.whileAlive(std::move(op));
        } catch (const AlreadyCancelledError &) {
            // Cancelled behind this copy's back: the list catches up below, nothing was written.
            cancelledBefore = true;
        } catch (const OwnerGone &) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            auto report = _reportWriteFailure(id, "Failed to cancel invoice: @e", failure);
            co_await _alive.whileAlive(std::move(report));
            co_return false;
        }
    }
    // Taken from the plan, not from the lines, so just the items whose stock was changed are read
    // again. It is empty when the document had been cancelled before.
    QList<std::optional<qint64>> touched;
    for (const auto &d : plan.itemDeltas)
        touched.append(d.first);
    try {
        auto stock = _refreshItemStock(touched);
        co_await _alive.whileAlive(std::move(stock));
        auto reload = _reloadInvoice(id);
        co_await _alive.whileAlive(std::move(reload));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::fill(_refreshFailText(invoice),
                                                                              {{QStringLiteral("e"), errorText(std::current_exception())}}));
    }
    // Reported after the refresh, so that the list already shows the cancelled state when the
    // message appears.
    if (cancelledBefore) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("This document is cancelled already"));
        co_return false;
    }
    AppToast::showSnackbar(QStringLiteral("Cancelled"), stored.invoiceNumber + QStringLiteral(" cancelled"));
    co_return true;
}

QCoro::Task<std::optional<qint64>> BillingController::createInvoiceFromImported(Customer customer,
                                                                                 QList<InvoiceItem> lines,
                                                                                 qint64 importedOrderId)
{
    if (!_companyProfile) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("No active company profile"));
        co_return std::nullopt;
    }
    if (lines.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Imported order has no items"));
        co_return std::nullopt;
    }
    if (!_mayWriteDocuments())
        co_return std::nullopt;
    const auto saving = _savingScope();
    Invoice doc;
    qint64 id = 0;
    // Made into text before the transaction starts, so the operation carries a plain value.
    const QString stamp = IsoDate::dateTimeText(now());
    try {
        // The second function links order and invoice both ways of failing included: if the order
        // already has an invoice, or is gone, it throws and the invoice just written is rolled
        // back.
        auto create = _createNumberedDocument(
            DocumentType::INVOICE,
            [&](const QString &number) {
                return Invoice::fromItems(_companyProfile, std::make_shared<const Customer>(customer), now(), number,
                                          lines, SupplyType::B2B);
            },
            [importedOrderId, stamp](DbExecutor &ex, qint64 invoiceId) {
                // The mark of a conversion: of two conversions of one order only one commits, and the
                // order never stays convertible beside its invoice.
                if (ex.rawUpdate(QStringLiteral("UPDATE imported_sales_orders SET status = 'INVOICED', "
                                                "created_invoice_id = ?, updated_at = ? "
                                                "WHERE id = ? AND created_invoice_id IS NULL"),
                                 {RecordIo::integer(invoiceId), stamp, RecordIo::integer(importedOrderId)}) > 0)
                    return;
                // The update also matches nothing when the order does not exist. That is an error
                // to report, whereas an existing invoice merely means the order is skipped.
                if (ex.rawQuery(QStringLiteral("SELECT 1 FROM imported_sales_orders WHERE id = ?"),
                                {RecordIo::integer(importedOrderId)})
                        .isEmpty())
                    throw NoRowChangedError(QStringLiteral("imported order %1").arg(importedOrderId));
                throw AlreadyConvertedError();
            });
        std::tie(id, doc) = co_await _alive.whileAlive(std::move(create));
    } catch (const AlreadyConvertedError &) {
        // Caught apart from the other failures because nothing went wrong: the order already has
        // what was asked for.
        AppToast::showSnackbar(QStringLiteral("Skipped"), AppTranslations::tr("Already converted to invoice"));
        co_return std::nullopt;
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        showFailure("Failed to create invoice from imported order: @e", std::current_exception());
        co_return std::nullopt;
    }
    // Committed with the order marked: the id goes back even when the refresh fails.
    auto after = _afterDocumentWrite(id, doc, itemIdsOf(doc.items), _refreshFailText(doc));
    co_await _alive.whileAlive(std::move(after));
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Invoice @docNumber created from imported order",
                                                                          {{QStringLiteral("docNumber"), doc.invoiceNumber}}));
    co_return id;
}

QCoro::Task<bool> BillingController::updateInvoiceCompliance(Invoice invoice)
{
    if (!invoice.id)
        co_return false;
    if (!_isStoredDocument(invoice.id))
        co_return false;
    if (!_mayWriteDocuments())
        co_return false;
    const qint64 id = *invoice.id;
    // A bill of supply says no GST was charged: a document that charges some cannot be one.
    const Invoice &stored = _invoices.at(_invoices.rowOfId(id));
    // The stored taxes decide, not those of the copy passed in. `stored` refers into the list, so
    // it must not be used after the first co_await, when the list may have changed.
    if (invoice.registrationType == RegistrationType::EXEMPT_UNREGISTERED &&
        stored.totalCgst + stored.totalSgst + stored.totalIgst + stored.totalCess > 0) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("A document that charges GST cannot be a bill of supply"));
        co_return false;
    }
    if (invoice.eInvoiceAckDate && !ValueBounds::isDocumentDate(*invoice.eInvoiceAckDate)) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Please choose a valid date"));
        co_return false;
    }
    static const char *const kColumns[] = {
        "irn_number",       "qr_code_url",      "e_invoice_ack_number", "e_invoice_ack_date", "e_invoice_status",
        "eway_bill_number", "vehicle_number",   "transport_mode",       "transporter_name",   "transporter_gstin",
        "transport_distance", "dispatch_from",  "ship_to",              "supply_reason",      "is_reverse_charge",
        "registration_type",
    };
    if (invoice.transportDistance && !ValueBounds::isAmount(*invoice.transportDistance)) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Failed to update compliance details: @e",
                                                                            {{QStringLiteral("e"), AppTranslations::tr("Please enter a valid amount")}}));
        co_return false;
    }
    // The row is built from the whole document but only the named columns are taken over, so an
    // old screen copy cannot overwrite amounts or status. These columns are also in kKept of
    // updateInvoice(); a new compliance column has to be added in both places.
    const QVariantMap row = invoice.toMap();
    QVariantMap values;
    // A name that toMap() does not know gives an empty value here without any error, so the
    // spelling has to match exactly.
    for (const char *column : kColumns)
        values.insert(QString::fromLatin1(column), row.value(QString::fromLatin1(column)));
    {
        const auto saving = _savingScope();
        std::exception_ptr failure;
        try {
            auto op = db.update(QStringLiteral("invoices"), values, {RecordIo::integer(id)});
            // A single statement, so no transaction is opened. An update that matches no row is
            // turned into an exception and handled as a document that is gone.
            requireRowChanged(co_await _alive.whileAlive(std::move(op)), QStringLiteral("invoices id %1").arg(id));
        } catch (const OwnerGone &) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            auto report = _reportWriteFailure(id, "Failed to update compliance details: @e", failure);
            co_await _alive.whileAlive(std::move(report));
            co_return false;
        }
    }
    // Written: a failed re-read is reported on its own, never as a failed save.
    try {
        auto reload = _reloadInvoice(id);
        co_await _alive.whileAlive(std::move(reload));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("The list could not be refreshed: @e",
                                                                            {{QStringLiteral("e"), errorText(std::current_exception())}}));
    }
    AppToast::showSnackbar(QStringLiteral("Saved"), AppTranslations::tr("Compliance details updated"));
    co_return true;
}

QCoro::Task<bool> BillingController::deleteInvoice(qint64 id)
{
    const int row = _invoices.rowOfId(id);
    // A document that is not listed ends the call without a message, unlike in the other
    // operations.
    if (row < 0)
        co_return false;
    if (!_mayWriteDocuments())
        co_return false;
    // Copied, because the row is removed from the list before the last message still needs the
    // number.
    const Invoice doc = _invoices.at(row);
    const QList<std::optional<qint64>> lineIds = itemIdsOf(doc.items);
    const auto saving = _savingScope();
    StockReversal plan;
    std::exception_ptr failure;
    try {
        auto op = db.transaction<StockReversal>(std::function<StockReversal(DbExecutor &)>([doc, lineIds, id](DbExecutor &ex) {
            // A document cancelled earlier had its logs removed then, so this plan is empty for it
            // and its goods are not given back a second time.
            const StockReversal p = _readStockUndo(ex, doc.invoiceNumber, lineIds, doc.documentType);
            DbBatch batch;
            _queueStockUndo(batch, p);
            // Payments and lines go before the invoice row they refer to. All of it is one
            // transaction, so a failure leaves the document whole.
            batch.remove(QStringLiteral("payments"), QStringLiteral("invoice_id = ?"), {RecordIo::integer(id)});
            batch.remove(QStringLiteral("invoice_items"), QStringLiteral("invoice_id = ?"), {RecordIo::integer(id)});
            ex.applyBatch(batch, false);
            // Gone already: nothing to give back either, so the whole write goes.
            requireRowChanged(ex.remove(QStringLiteral("invoices"), QStringLiteral("id = ?"), {RecordIo::integer(id)}),
                              QStringLiteral("invoices id %1").arg(id));
            return p;
        }));
        plan = co_await _alive.whileAlive(std::move(op));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        auto report = _reportWriteFailure(id, "Failed to delete invoice: @e", failure);
        co_await _alive.whileAlive(std::move(report));
        co_return false;
    }
    QList<std::optional<qint64>> touched;
    for (const auto &d : plan.itemDeltas)
        touched.append(d.first);
    try {
        auto stock = _refreshItemStock(touched);
        co_await _alive.whileAlive(std::move(stock));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        // The document is gone already: only the stock shown is behind.
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("The list could not be refreshed: @e",
                                                                            {{QStringLiteral("e"), errorText(std::current_exception())}}));
    }
    // The row is gone: the entry leaves the list whatever the re-read says.
    const int now = _invoices.rowOfId(id);
    // Looked up again, since rows can have moved, or this one can have gone, during the waits. The
    // row number from the start must not be reused.
    if (now >= 0)
        _invoices.removeDocumentAt(now);
    _invoicesChanged();
    AppToast::showSnackbar(QStringLiteral("Deleted"),
                           plan.itemDeltas.isEmpty()
                               ? doc.invoiceNumber
                               : AppTranslations::tr("Invoice @invoiceNumber has been deleted and stock restored",
                                                     {{QStringLiteral("invoiceNumber"), doc.invoiceNumber}}));
    co_return true;
}

// ---- Payments ----

void BillingController::_queuePayment(DbBatch &batch, const Payment &payment)
{
    // The payment row and the invoice's paid amount change in one batch, so they cannot part.
    // Rounding in the statement keeps binary remainders from piling up: 0.1 + 0.2 is stored as
    // 0.3.
    batch.insert(QStringLiteral("payments"), payment.toMap());
    batch.execute(QStringLiteral("UPDATE invoices SET paid_amount = ROUND(COALESCE(paid_amount, 0) + ?, 2) WHERE id = ?"),
                  {payment.amount, RecordIo::integer(payment.invoiceId)});
}

QCoro::Task<bool> BillingController::addPayment(Invoice invoice, PaymentMode mode, QString reference, double amount)
{
    if (!ValueBounds::isAmount(amount)) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Please enter a valid amount"));
        co_return false;
    }
    const double paise = toPaise(amount);
    // An amount that rounds to nothing, such as 0.004, is refused without a message.
    if (paise <= 0 || !invoice.id)
        co_return false;
    if (!_isStoredDocument(invoice.id))
        co_return false;
    // The stored version decides: a screen's copy may predate a cancellation.
    const Invoice &stored = _invoices.at(_invoices.rowOfId(*invoice.id));
    if (!takesPayments(stored.documentType, stored.status)) {
        AppToast::showSnackbar(QStringLiteral("Error"), notPayableText());
        co_return false;
    }
    // A second payment while one is being written is refused like a second save.
    if (!_mayWriteDocuments())
        co_return false;
    const qint64 id = *invoice.id;
    // The customer comes from the stored document. The amount is what was asked for; the
    // transaction may still adjust it by a remainder below half a paisa.
    const Payment requested{.invoiceId = id,
                            .customerId = stored.customerId,
                            .paymentDate = now(),
                            .amount = paise,
                            .paymentMode = mode,
                            .transactionReference = reference};
    const auto saving = _savingScope();
    double recorded = 0;
    std::exception_ptr failure;
    try {
        auto op = db.transaction<double>(std::function<double(DbExecutor &)>([requested](DbExecutor &ex) {
            // The balance as stored now, not as the screen's copy shows it.
            const double balance = toPaise(storedBalance(ex, requested.invoiceId));
            // `requested` is constant inside the function, so the amount is adjusted on a copy.
            Payment payment = requested;
            // Both figures are rounded to paise, so a real difference is at least 0.01 and
            // anything under 0.005 is binary noise. Against a balance of 100.00, a payment of
            // 99.99 is recorded as a part payment and one of 100.01 is refused.
            if (std::abs(payment.amount - balance) < 0.005)
                payment.amount = balance; // within half a paisa: the balance itself
            else if (payment.amount > balance)
                throw OverBalanceError();
            DbBatch batch;
            _queuePayment(batch, payment);
            ex.applyBatch(batch, false);
            // The amount really recorded goes back, and the success message shows this one.
            return payment.amount;
        }));
        recorded = co_await _alive.whileAlive(std::move(op));
    } catch (const OverBalanceError &) {
        // The exception came before anything was queued, so nothing has been written.
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Amount exceeds balance due"));
        co_return false;
    } catch (const NotPayableError &) {
        AppToast::showSnackbar(QStringLiteral("Error"), notPayableText());
        co_return false;
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        auto report = _reportWriteFailure(id, "Failed to record payment: @e", failure);
        co_await _alive.whileAlive(std::move(report));
        co_return false;
    }
    // Recorded: a failed re-read must not read as a failed payment, or it gets recorded again.
    try {
        auto reload = _reloadInvoice(id);
        co_await _alive.whileAlive(std::move(reload));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("Payment recorded, but the list could not be refreshed: @e",
                                                   {{QStringLiteral("e"), errorText(std::current_exception())}}));
    }
    AppToast::showSnackbar(QStringLiteral("Success"),
                           AppTranslations::tr("Payment of ₹@amount recorded successfully",
                                               {{QStringLiteral("amount"), CurrencyFormat::screenAmount(recorded)}}),
                           kPaidToast);
    co_return true;
}

QCoro::Task<bool> BillingController::markInvoicePaid(Invoice invoice)
{
    if (!invoice.id)
        co_return false;
    if (!_isStoredDocument(invoice.id))
        co_return false;
    // The balance of the stored version: a screen's copy may predate a payment recorded since. The
    // payment itself checks it again inside its transaction.
    invoice = _invoices.at(_invoices.rowOfId(*invoice.id));
    // Rounded so that a binary remainder is not taken for a debt. With nothing owed, or too much
    // paid, the call ends without a message.
    const double balance = toPaise(invoice.grandTotal - invoice.paidAmount);
    if (balance < 0.005)
        co_return false;
    // addPayment() does the refusing: cancelled documents, types without payments and a save in
    // progress are all checked there.
    auto pay = addPayment(invoice, PaymentMode::CASH, QStringLiteral("Marked as paid"), balance);
    co_return co_await _alive.whileAlive(std::move(pay));
}

QCoro::Task<bool> BillingController::recordCustomerPayment(qint64 customerId, PaymentMode mode, QString reference,
                                                          double amount)
{
    if (!ValueBounds::isAmount(amount)) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Please enter a valid amount"));
        co_return false;
    }
    if (amount <= 0)
        co_return false;
    // Open invoices of the customer, oldest first; one date keeps the list's order. Which invoices
    // take part is decided here; how much each still owes, inside the transaction.
    QList<int> rows;
    // Keys and rows share their numbering, so customer and type are tested on the small keys
    // before a whole record is touched. The reference is used only before the first co_await.
    const auto &keys = _invoices.keys();
    for (int i = 0; i < int(keys.size()); ++i) {
        const DocumentKey &k = keys[std::size_t(i)];
        if (k.customerId != customerId || k.type != DocumentType::INVOICE)
            continue;
        const Invoice &d = _invoices.at(i);
        if (d.status != InvoiceStatus::CANCELLED && d.paymentStatus() != PaymentStatus::PAID && d.id)
            rows.append(i);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [&keys](int a, int b) { return keys[std::size_t(a)].dateMs < keys[std::size_t(b)].dateMs; });
    QList<qint64> candidates;
    for (int r : rows)
        candidates.append(*_invoices.at(r).id);
    if (candidates.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Nothing is owed on open invoices"));
        co_return false;
    }
    if (!_mayWriteDocuments())
        co_return false;
    const QDateTime when = now();
    // The sharing below counts in whole paise, so the shares add up to the amount exactly.
    const qint64 wanted = std::llround(amount * 100);
    const auto saving = _savingScope();
    QList<Payment> payments;
    try {
        auto op = db.transaction<QList<Payment>>(std::function<QList<Payment>(DbExecutor &)>(
            [candidates, customerId, when, mode, reference, wanted](DbExecutor &ex) {
                // Pays the candidates in turn until the money is used up. With 150.00 wanted and
                // 100.00 and 80.00 owed, the shares are 10000 and 5000 paise; the second invoice
                // stays open with 30.00. If less is owed than was paid, the rest is not recorded
                // anywhere.
                qint64 remaining = wanted;
                QList<Payment> made;
                DbBatch batch;
                for (qint64 id : candidates) {
                    if (remaining <= 0)
                        break;
                    qint64 owed = 0;
                    try {
                        // Balances are read before the batch is applied. That works because each
                        // candidate appears once, so no earlier share can have changed the balance
                        // read here.
                        owed = std::llround(storedBalance(ex, id) * 100);
                    } catch (const NoRowChangedError &) {
                        continue; // deleted meanwhile: it owes nothing
                    } catch (const NotPayableError &) {
                        continue; // cancelled meanwhile
                    }
                    const qint64 share = std::min(remaining, owed);
                    // An invoice that has been settled or overpaid since the list was read takes
                    // no share.
                    if (share <= 0)
                        continue;
                    made.append({.invoiceId = id,
                                 .customerId = customerId,
                                 .paymentDate = when,
                                 .amount = double(share) / 100,
                                 .paymentMode = mode,
                                 .transactionReference = reference});
                    // The same payment is queued and kept in `made`, so what is reported
                    // afterwards is what was written.
                    _queuePayment(batch, made.last());
                    remaining -= share;
                }
                // All shares are written together at the end; an error on the way leaves no
                // invoice paid.
                ex.applyBatch(batch, false);
                return made;
            }));
        payments = co_await _alive.whileAlive(std::move(op));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        showFailure("Failed to record customer payment: @e", std::current_exception());
        co_return false;
    }
    // Reached when the candidates were paid, cancelled or deleted between the list's last reading
    // and the transaction.
    if (payments.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Nothing is owed on open invoices"));
        co_return false;
    }
    // Adds up what was shared out, which can be less than the amount entered; the message shows
    // this sum.
    qint64 allocatedPaise = 0;
    for (const Payment &p : payments)
        allocatedPaise += std::llround(p.amount * 100);
    try {
        // One payment was made per invoice, so each invoice concerned is read again once. The
        // change is announced after the loop, also when a re-read failed.
        for (const Payment &p : payments) {
            auto reload = _reloadInvoice(p.invoiceId, false);
            co_await _alive.whileAlive(std::move(reload));
        }
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("Payment recorded, but the list could not be refreshed: @e",
                                                   {{QStringLiteral("e"), errorText(std::current_exception())}}));
    }
    _invoicesChanged();
    AppToast::showSnackbar(QStringLiteral("Success"),
                           AppTranslations::tr("Payment of ₹@amount recorded successfully",
                                               {{QStringLiteral("amount"), CurrencyFormat::screenAmount(double(allocatedPaise) / 100)}}),
                           kPaidToast);
    co_return true;
}

QCoro::Task<QList<Payment>> BillingController::getCustomerPayments(qint64 customerId)
{
    // Newest first. It only reads, so it is not held back by a save in progress or by a load that
    // has not finished.
    auto op = db.read<Payment>(QStringLiteral("SELECT * FROM payments WHERE customer_id = ? ORDER BY payment_date DESC"),
                               {RecordIo::integer(customerId)}, RecordIo::statementDecoder<Payment>());
    co_return co_await _alive.whileAlive(std::move(op));
}
