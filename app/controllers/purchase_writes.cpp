// Purchase orders and purchase invoices: their writes, the stock a purchase invoice brings in, and what
// follows a commit.
#include "purchase_controller.h"
#include "purchase_loading.h"

#include "billing_controller.h"

#include "l10n/app_translations.h"
#include "services/database_service.h"
#include "utils/app_toast.h"
#include "utils/value_bounds.h"

#include <cmath>
#include <stdexcept>

namespace {
// Fixes the record kind to Document for this file, so a NoRowChangedError thrown by one of its
// writes reads "This document no longer exists". The inner call has to be qualified, or the lookup
// would find this function instead of the shared one.
QString failureText(std::exception_ptr error)
{
    return PurchaseLoading::failureText(error, PurchaseLoading::Record::Document);
}
} // namespace

namespace {

// The direction given to each stock movement a purchase invoice brings in, and the one used to
// find those movements again when the invoice is edited. Both sides must use the same word, or an
// edit would not match what the save wrote.
const QString kIn = QStringLiteral("IN");
const ToastOptions kRefusalToast{.backgroundColor = QColor(0xFE, 0xE2, 0xE2), .colorText = QColor(0xDC, 0x26, 0x26)};

// A write refused on its merits inside its transaction: shown as it stands, not as a failure.
class Refusal : public std::runtime_error {
public:
    // The message is kept twice: as bytes for what(), which the base class needs, and as the
    // QString that the catch in convertPOToPurchaseInvoice shows without converting it back.
    explicit Refusal(const QString &message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// Keeps the order of the lines and any repeats: two lines of item 7 give its id twice. The ids are
// optional because the stock refresh and the stock undo are handed lists of that type.
QList<std::optional<qint64>> itemIdsOf(const QList<PurchaseOrderItem> &lines)
{
    QList<std::optional<qint64>> ids;
    ids.reserve(lines.size());
    for (const PurchaseOrderItem &l : lines)
        ids.append(l.itemId);
    return ids;
}

// The state a GST code names: a stored state code padded to two digits, else the GSTIN's first two.
QString stateOf(const std::optional<QString> &stateCode, const std::optional<QString> &gstin)
{
    // The stored code wins over the GSTIN whenever it holds more than blanks; the two are not
    // compared with each other.
    const QString code = stateCode.value_or(QString()).trimmed();
    // Padding makes "7" and "07" the same state, which matters because isInterState compares the
    // results as plain text. A code that already has two or more characters is left as it is.
    if (!code.isEmpty())
        return code.rightJustified(2, u'0');
    const QString g = gstin.value_or(QString()).trimmed();
    // Both leading characters must be digits, so a GSTIN starting "29" gives "29", while a shorter
    // or malformed one gives an empty string, meaning that the state is unknown.
    if (g.size() >= 2 && g.at(0).isDigit() && g.at(1).isDigit())
        return g.left(2);
    return {};
}

// Keeps a NULL column apart from a stored text, in the form isInterState takes its arguments.
std::optional<QString> textOrNone(const QVariant &v) { return v.isNull() ? std::nullopt : std::optional(v.toString()); }

// Adds up the totals the lines already carry and works nothing out from quantity and rate. Both
// order writes store this as total_amount, so the header agrees with the lines written beside it.
double sumTotals(const QList<PurchaseOrderItem> &lines)
{
    double sum = 0.0;
    for (const PurchaseOrderItem &l : lines)
        sum += l.total;
    return sum;
}

// A document line row: the line's columns and its document's id.
QVariantMap lineRow(const PurchaseOrderItem &line, const QString &parentColumn, qint64 parentId)
{
    // Order lines and invoice lines share one type, so the caller names the column that ties the
    // row to its document: "po_id" or "pi_id".
    QVariantMap row = line.toMap();
    row.insert(parentColumn, RecordIo::integer(parentId));
    return row;
}

} // namespace

// ---- Checks ----

std::optional<QString> PurchaseController::lineProblem(const PurchaseOrderItem &l)
{
    using namespace ValueBounds;
    // The quantity must be above zero, so a line of quantity 0 is refused, whereas the rate and
    // the money fields go through the plain amount check. The checks look at each field alone;
    // whether the total matches its parts is not tested. An empty result means the line may be
    // written.
    if (!isPositiveAmount(l.quantity) || !isAmount(l.rate) || !isRate(l.taxRate) || !isAmount(l.taxableValue) ||
        !isAmount(l.cgst) || !isAmount(l.sgst) || !isAmount(l.igst) || !isAmount(l.cess) || !isAmount(l.total))
        return AppTranslations::tr("Please enter a valid amount");
    return std::nullopt;
}

// The business state must already have the form stateOf gives, as _businessState returns it; the
// supplier's is brought into that form here. With "27" for the business and a stored "7" for the
// supplier, the comparison is "07" against "27", so the supply is inter-state.
bool PurchaseController::isInterState(const QString &businessState, const std::optional<QString> &supplierState,
                                      const std::optional<QString> &supplierGstin)
{
    const QString supplier = stateOf(supplierState, supplierGstin);
    // When either state is unknown the answer is false, and splitTax then divides the tax into
    // CGST and SGST.
    return !businessState.isEmpty() && !supplier.isEmpty() && supplier != businessState;
}

// Moves a line's GST into the fields its supply calls for without changing the sum, so the line's
// total stays right and is not touched. With 90 of GST, an inter-state line ends with IGST 90, and
// any other with CGST 45 and SGST 45.
PurchaseOrderItem PurchaseController::splitTax(PurchaseOrderItem line, bool interState)
{
    // All three fields are added because the GST may arrive in any of them: a conversion puts it
    // whole into CGST, and an edited invoice may come already split. Splitting a line twice gives
    // the same result as splitting it once.
    const double gst = line.cgst + line.sgst + line.igst;
    if (interState) {
        line.igst = gst;
        line.cgst = line.sgst = 0;
    } else {
        line.cgst = line.sgst = gst / 2;
        line.igst = 0;
    }
    return line;
}

// Empty when there is no billing controller, no company profile, or a profile that names no state.
// Callers read it before starting their transaction and pass the text in, as the functions that
// run there have no controller to ask.
QString PurchaseController::_businessState() const
{
    const auto profile = _billing ? _billing->companyProfile() : nullptr;
    if (!profile)
        return {};
    return stateOf(profile->stateCode, profile->gstin);
}

std::optional<QString> PurchaseController::_invoiceNumberProblem(const QString &number) const
{
    // Credit notes write IN movements under their number, and editing or deleting one takes back every
    // IN movement under it on its items: a bill sharing the number would lose its stock.
    const DocumentNumbering::Parsed parsed = DocumentNumbering::parse(number);
    // The first test goes by form: a number that parses as one of the credit note series is
    // refused, whether or not such a note exists.
    bool creditNumber = parsed.counts() && parsed.prefix == qint8(DocumentType::CREDIT_NOTE);
    // The second test catches credit notes whose number does not follow the series, by comparing
    // with the loaded ones. The match is exact, so callers pass the number already trimmed.
    // Without a billing controller the test by form stands alone.
    if (!creditNumber && _billing) {
        const auto &keys = _billing->invoiceModel()->keys();
        // Keys and invoices run in parallel, so index i means the same document in both. The type
        // is read from the key first, and the number is compared for credit notes alone.
        for (std::size_t i = 0; i < keys.size() && !creditNumber; ++i)
            creditNumber = keys[i].type == DocumentType::CREDIT_NOTE &&
                           _billing->invoices().at(int(i)).invoiceNumber == number;
    }
    if (creditNumber)
        return AppTranslations::tr("A purchase invoice cannot carry a credit note number");
    return std::nullopt;
}

// Gives the text of the first problem found, or nothing when the order may be written. The order
// number is not looked at: a new order gets its number inside the transaction, and an edit leaves
// the stored one in place.
std::optional<QString> PurchaseController::_orderProblem(const PurchaseOrder &order,
                                                        const QList<PurchaseOrderItem> &lines) const
{
    if (order.supplierId <= 0 || lines.isEmpty())
        return AppTranslations::tr("Select a supplier and add items");
    for (const PurchaseOrderItem &l : lines) {
        if (auto problem = lineProblem(l))
            return problem;
    }
    return std::nullopt;
}

std::optional<QString> PurchaseController::_invoiceProblem(const PurchaseInvoice &invoice,
                                                          const QList<PurchaseOrderItem> &lines) const
{
    // The number is trimmed for this test, so one made of blanks counts as missing. An invoice
    // without lines is refused too, as it would have zero totals and bring in no stock.
    if (invoice.piNumber.trimmed().isEmpty() || invoice.supplierId <= 0 || lines.isEmpty())
        return AppTranslations::tr("Fill all required fields");
    // Checked before the lines, so a number clash is reported even when a line is wrong as well.
    if (auto problem = _invoiceNumberProblem(invoice.piNumber.trimmed()))
        return problem;
    for (const PurchaseOrderItem &l : lines) {
        if (auto problem = lineProblem(l))
            return problem;
    }
    return std::nullopt;
}

// ---- Worker side ----

bool PurchaseController::_supplierIsInterState(DbExecutor &ex, qint64 supplierId, const QString &businessState)
{
    // The supplier is read through the transaction's own connection, so the split follows the
    // state stored at the moment of writing and not the one in a loaded list.
    const DbRows rows =
        ex.rawQuery(QStringLiteral("SELECT state_code, gstin FROM suppliers WHERE id = ?"), {RecordIo::integer(supplierId)});
    // A missing supplier ends the write. Going on would treat the state as unknown and quietly
    // split the tax as CGST and SGST.
    if (rows.isEmpty())
        throw NoRowChangedError(QStringLiteral("supplier"));
    return isInterState(businessState, textOrNone(rows.first().at(0)), textOrNone(rows.first().at(1)));
}

// Queues the movement that brings one line into stock, valued at the line's taxable amount with
// its whole tax beside it. The movement is filed under the invoice number, which is how an edit
// finds it again. The four taxes are summed, so it makes no difference here how splitTax divided
// them.
void PurchaseController::_queueStockIn(DbBatch &batch, const PurchaseOrderItem &line, const QString &number,
                                       const QDateTime &when)
{
    BillingController::_queueStockMove(batch, line.itemId, line.quantity, when, kIn, number, line.taxableValue,
                                       line.cgst + line.sgst + line.igst + line.cess);
}

namespace {

// The six totals of an invoice, always from its lines.
void setTotals(PurchaseInvoice &invoice, const QList<PurchaseOrderItem> &lines)
{
    // Starts from zero, so totals the caller left in the header do not count. Call it after
    // splitTax: the line totals are the same before and after, but the CGST, SGST and IGST sums
    // would otherwise show the division from before the split.
    invoice.totalTaxable = invoice.totalCgst = invoice.totalSgst = invoice.totalIgst = invoice.totalCess =
        invoice.grandTotal = 0.0;
    for (const PurchaseOrderItem &l : lines) {
        invoice.totalTaxable += l.taxableValue;
        invoice.totalCgst += l.cgst;
        invoice.totalSgst += l.sgst;
        invoice.totalIgst += l.igst;
        invoice.totalCess += l.cess;
        invoice.grandTotal += l.total;
    }
}

} // namespace

// Writes a whole new invoice inside the caller's transaction: header, lines, stock movements and,
// when it names an order, that order's status. Both a direct save and a conversion end here, so
// they store the same things. It must stay a static member, because the lambdas that call it
// capture no controller. The invoice and the lines are taken by value because both are changed on
// the way.
qint64 PurchaseController::_writeNewInvoice(DbExecutor &ex, PurchaseInvoice invoice, QList<PurchaseOrderItem> lines,
                                            const QString &businessState, const QDateTime &when)
{
    // The split comes first, as the header's totals and the stored lines both depend on it.
    const bool inter = _supplierIsInterState(ex, invoice.supplierId, businessState);
    for (PurchaseOrderItem &l : lines)
        l = splitTax(l, inter);
    setTotals(invoice, lines);
    QVariantMap header = invoice.toMap();
    header.remove(QStringLiteral("id"));
    // The header goes in first because the lines need its new id. The id column was taken out of
    // the row, so the database assigns one.
    const qint64 id = ex.insert(QStringLiteral("purchase_invoices"), header);
    DbBatch batch;
    // Every line moves stock: its item is a foreign key, so it is always a catalogue item.
    for (const PurchaseOrderItem &l : lines) {
        batch.insert(QStringLiteral("purchase_invoice_items"), lineRow(l, QStringLiteral("pi_id"), id));
        _queueStockIn(batch, l, invoice.piNumber, when);
    }
    ex.applyBatch(batch, false);
    // The order becomes RECEIVED in the same transaction as the invoice. If no row matched, the
    // order is gone, and the throw keeps the invoice from being committed with a link to nothing.
    if (invoice.poId &&
        ex.rawUpdate(QStringLiteral("UPDATE purchase_orders SET status = ? WHERE id = ?"),
                     {RecordEnums::name(PurchaseOrderStatus::RECEIVED), RecordIo::integer(*invoice.poId)}) == 0)
        throw NoRowChangedError(QStringLiteral("purchase order"));
    return id;
}

// ---- After a commit ----

QCoro::Task<> PurchaseController::_afterWrite(AfterWrite what, QString failText)
{
    // The write is already committed when this runs, so a failed refresh must not look like a
    // failed save. Each step runs even if an earlier one threw, and the first failure is the one
    // reported.
    std::exception_ptr failure;
    // The lambda is itself a coroutine that reaches the failure slot through its capture, so it
    // must outlive every task it returns. As a named local of this frame it does; a temporary
    // lambda would not be sure to.
    const auto attempt = [&failure](QCoro::Task<> step) -> QCoro::Task<> {
        try {
            co_await std::move(step);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    };
    if (what.invoiceId)
        co_await attempt(_reloadInvoice(*what.invoiceId));
    if (what.orderId)
        co_await attempt(_reloadOrder(*what.orderId));
    if (what.expenseId)
        co_await attempt(_reloadExpense(*what.expenseId));
    // The ids cover each item whose movements were written or taken back. A write that moves no
    // stock leaves the list empty and skips this step.
    if (!what.stockItemIds.isEmpty() && _billing)
        co_await attempt(_billing->_refreshItemStock(what.stockItemIds));
    // The caller has already filled the document number into the text and left @e open for the
    // reason, which is put in here. Nothing is thrown, so the caller goes on to its own success
    // message.
    if (failure)
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::fill(failText, {{QStringLiteral("e"), failureText(failure)}}));
}

namespace {

// One document with its lines, read again; empty when its row is gone.
template <typename Doc>
QCoro::Task<QList<Doc>> readDocument(DatabaseService &db, const PurchaseLoading::DocumentQueries &queries, qint64 id)
{
    // The queries are captured by reference, which holds because orders() and invoices() return
    // function statics. A set of queries built on the caller's stack could be gone before the read
    // runs.
    auto op = db.withConnection<PurchaseLoading::Loaded<Doc>>(
        std::function<PurchaseLoading::Loaded<Doc>(DbExecutor &)>([&queries, id](DbExecutor &ex) {
            return PurchaseLoading::readDocuments<Doc>(ex, queries, id);
        }));
    auto loaded = co_await std::move(op);
    co_return std::move(loaded.rows);
}

} // namespace

QCoro::Task<> PurchaseController::_reloadOrder(qint64 id)
{
    // Reads the stored row again instead of putting the form's copy into the list, so columns the
    // form does not change, such as the number and status, appear as they are stored.
    auto read = readDocument<PurchaseOrder>(db, PurchaseLoading::orders(), id);
    _orders.update(id, co_await std::move(read));
    emit purchaseOrdersChanged();
}

QCoro::Task<> PurchaseController::_reloadInvoice(qint64 id)
{
    auto read = readDocument<PurchaseInvoice>(db, PurchaseLoading::invoices(), id);
    _invoices.update(id, co_await std::move(read));
    // Must follow the update of the invoice list, since the flags are worked out from its rows,
    // and come before the signal, so listeners find the invoices and the order flags in agreement.
    _recomputeConverted();
    emit purchaseInvoicesChanged();
}

void PurchaseController::_recomputeConverted()
{
    // Rebuilt from all loaded invoices instead of patched, so it is right after an invoice was
    // added, changed or removed. Two invoices naming order 5 give one entry, and invoices without
    // an order add nothing.
    QSet<qint64> named;
    for (const PurchaseInvoice &pi : _invoices.rows()) {
        if (pi.poId)
            named.insert(*pi.poId);
    }
    _orders.setConverted(std::move(named));
}

// ---- Purchase orders ----

QCoro::Task<bool> PurchaseController::savePurchaseOrder(PurchaseOrder order, QList<PurchaseOrderItem> lines)
{
    if (const auto problem = _orderProblem(order, lines))
        co_return _refuse(QStringLiteral("Error"), *problem);
    // One reading of the clock serves both the default date and the year in the number, so the two
    // cannot fall on different sides of midnight.
    const QDateTime when = now();
    if (!order.orderDate.isValid())
        order.orderDate = when;
    // Runs after the default is filled in, so an order without a date passes as today's, while a
    // date outside the accepted range is refused.
    if (!ValueBounds::isDocumentDate(order.orderDate))
        co_return _refuse(QStringLiteral("Error"), AppTranslations::tr("Please choose a date"));
    // Replaces whatever total the caller set, so the header follows from the lines.
    order.totalAmount = sumTotals(lines);
    // The year of the number is that of the moment of saving, not of the order date: an order
    // dated December 2025 and entered in January 2026 is numbered in the 2026 series.
    const int year = when.date().year();
    std::pair<qint64, QString> saved;
    try {
        // Numbered here, from what is stored: two saves at once get two numbers, a deleted order frees none.
        auto op = db.transaction<std::pair<qint64, QString>>(
            std::function<std::pair<qint64, QString>(DbExecutor &)>([order, lines, year](DbExecutor &ex) {
                const QString &prefix = PurchaseNumbering::kOrderPrefix;
                const DbRows highest =
                    ex.rawQuery(DocumentNumbering::highestSerialSql(QStringLiteral("purchase_orders"), QStringLiteral("po_number")),
                                DocumentNumbering::highestSerialArgs(prefix, year));
                // No row or a NULL both mean that the series has no number for this year yet. The
                // serial is then 0 and the order gets 1; with 41 as the highest stored, it gets
                // 42.
                const qint64 serial =
                    highest.isEmpty() || highest.first().at(0).isNull() ? 0 : highest.first().at(0).toLongLong();
                const QString number = DocumentNumbering::format(prefix, year, serial + 1);
                QVariantMap header = order.toMap();
                header.remove(QStringLiteral("id"));
                // Overwrites any number the caller's order carried. The final number goes back
                // with the id, because the messages below need it and the local order does not
                // have it.
                header.insert(QStringLiteral("po_number"), number);
                const qint64 id = ex.insert(QStringLiteral("purchase_orders"), header);
                DbBatch batch;
                for (const PurchaseOrderItem &l : lines)
                    batch.insert(QStringLiteral("purchase_order_items"), lineRow(l, QStringLiteral("po_id"), id));
                ex.applyBatch(batch, false);
                return std::pair<qint64, QString>{id, number};
            }));
        saved = co_await std::move(op);
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"), AppTranslations::tr("Failed to save PO: @e", {{QStringLiteral("e"), failureText(std::current_exception())}}));
    }
    const TrParams number{{QStringLiteral("poNumber"), saved.second}};
    // Once the transaction has committed, the result is true whatever happens to the refresh. A
    // failed refresh shows its own message, and the success message still follows.
    auto after = _afterWrite({.orderId = saved.first},
                             AppTranslations::tr("Purchase Order @poNumber saved, but the list could not be refreshed: @e", number));
    co_await std::move(after);
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Purchase Order @poNumber saved", number));
    co_return true;
}

QCoro::Task<bool> PurchaseController::updatePurchaseOrder(PurchaseOrder order, QList<PurchaseOrderItem> lines)
{
    const auto failed = [](const QString &e) {
        return AppTranslations::tr("Failed to update PO: @e", {{QStringLiteral("e"), e}});
    };
    // Without an id the lines would be written to no order at all.
    if (!order.id)
        co_return _refuse(QStringLiteral("Error"), failed(QStringLiteral("the purchase order has not been saved yet")));
    if (const auto problem = _orderProblem(order, lines))
        co_return _refuse(QStringLiteral("Error"), *problem);
    const qint64 id = *order.id;
    // The form changes the supplier and the lines; number, date, status and notes stay as stored.
    const QVariantMap values{{QStringLiteral("supplier_id"), RecordIo::integer(order.supplierId)},
                             {QStringLiteral("total_amount"), sumTotals(lines)}};
    // Filled from the database, so the messages name the order as it is stored and not by the
    // number on the caller's copy.
    QString number;
    try {
        auto op = db.transaction<QString>(std::function<QString(DbExecutor &)>([id, values, lines](DbExecutor &ex) {
            // Looked up before anything is queued: for an order deleted in the meantime, the lines
            // would otherwise be written under an id that has no header.
            const DbRows stored =
                ex.rawQuery(QStringLiteral("SELECT po_number FROM purchase_orders WHERE id = ?"), {RecordIo::integer(id)});
            if (stored.isEmpty())
                throw NoRowChangedError(QStringLiteral("purchase order"));
            DbBatch batch;
            batch.update(QStringLiteral("purchase_orders"), values, QStringLiteral("id = ?"), {RecordIo::integer(id)});
            // The lines are replaced as a whole, not compared one by one. The removal must be
            // queued ahead of the inserts, or it would take the new lines away too.
            batch.remove(QStringLiteral("purchase_order_items"), QStringLiteral("po_id = ?"), {RecordIo::integer(id)});
            for (const PurchaseOrderItem &l : lines)
                batch.insert(QStringLiteral("purchase_order_items"), lineRow(l, QStringLiteral("po_id"), id));
            ex.applyBatch(batch, false);
            return stored.first().at(0).toString();
        }));
        number = co_await std::move(op);
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"), failed(failureText(std::current_exception())));
    }
    const TrParams params{{QStringLiteral("poNumber"), number}};
    auto after = _afterWrite({.orderId = id},
                             AppTranslations::tr("Purchase Order @poNumber saved, but the list could not be refreshed: @e", params));
    co_await std::move(after);
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Purchase Order @poNumber updated", params));
    co_return true;
}

QCoro::Task<bool> PurchaseController::updatePOStatus(qint64 id, PurchaseOrderStatus status)
{
    try {
        auto op = db.update(QStringLiteral("purchase_orders"), {{QStringLiteral("status"), RecordEnums::name(status)}},
                            {RecordIo::integer(id)});
        // Zero changed rows means the order is gone. The throw stays inside the try, so it reaches
        // the user by the same route as a database error.
        if (co_await std::move(op) == 0)
            throw NoRowChangedError(QStringLiteral("purchase order"));
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"),
                          AppTranslations::tr("Failed to change PO status: @e", {{QStringLiteral("e"), failureText(std::current_exception())}}));
    }
    // The number is needed just for the text of a failed refresh. An order that is not in the
    // loaded list leaves it empty, which does not affect the status already stored. There is no
    // success message here.
    const auto stored = orderById(id);
    auto after = _afterWrite(
        {.orderId = id}, AppTranslations::tr("Purchase Order @poNumber saved, but the list could not be refreshed: @e",
                                             {{QStringLiteral("poNumber"), stored ? stored->poNumber : QString()}}));
    co_await std::move(after);
    co_return true;
}

QCoro::Task<bool> PurchaseController::deletePurchaseOrder(qint64 id)
{
    // The transaction's result: 0 when the order was deleted, otherwise the number of invoices
    // that name it, in which case nothing was written.
    qint64 invoices = 0;
    try {
        auto op = db.transaction<qint64>(std::function<qint64(DbExecutor &)>([id](DbExecutor &ex) {
            // Counted in the database within the deleting transaction, not taken from the
            // converted flags, which know just the loaded invoices.
            const qint64 named =
                PurchaseLoading::count(ex, QStringLiteral("SELECT COUNT(*) FROM purchase_invoices WHERE po_id = ?"), id);
            if (named > 0)
                return named;
            // The lines go before their order, so that no line points at a missing header in
            // between.
            ex.remove(QStringLiteral("purchase_order_items"), QStringLiteral("po_id = ?"), {RecordIo::integer(id)});
            // If the order itself was already gone, the throw ends the transaction as a failure
            // and the list is left as it was.
            if (ex.remove(QStringLiteral("purchase_orders"), QStringLiteral("id = ?"), {RecordIo::integer(id)}) == 0)
                throw NoRowChangedError(QStringLiteral("purchase order"));
            return qint64(0);
        }));
        invoices = co_await std::move(op);
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"),
                          AppTranslations::tr("Failed to delete PO: @e", {{QStringLiteral("e"), failureText(std::current_exception())}}));
    }
    // Being kept by its invoices is an expected answer and not an error, so it has its own title
    // and colours and skips _refuse.
    if (invoices > 0) {
        AppToast::showSnackbar(QStringLiteral("Cannot Delete"),
                               AppTranslations::tr("Purchase Order has @cnt purchase invoice(s).",
                                                   {{QStringLiteral("cnt"), QString::number(invoices)}}),
                               kRefusalToast);
        co_return false;
    }
    // The row is taken out directly, as there is nothing left to read again. An order that is not
    // in the list gives a negative row, which must not reach removeAt.
    const int row = _orders.rowOfId(id);
    if (row >= 0)
        _orders.removeAt(row);
    emit purchaseOrdersChanged();
    AppToast::showSnackbar(QStringLiteral("Deleted"), AppTranslations::tr("Purchase Order removed"));
    co_return true;
}

// ---- Purchase invoices ----

QCoro::Task<bool> PurchaseController::savePurchaseInvoice(PurchaseInvoice invoice, QList<PurchaseOrderItem> lines)
{
    // Trimmed once at the start, so the check, the stored number, the stock movements and the
    // message all use the same text. A stray blank would file the movements under a different
    // number.
    invoice.piNumber = invoice.piNumber.trimmed();
    if (const auto problem = _invoiceProblem(invoice, lines))
        co_return _refuse(QStringLiteral("Error"), *problem);
    invoice.id.reset();
    const QDateTime when = now();
    if (!invoice.invoiceDate.isValid())
        invoice.invoiceDate = when;
    if (!ValueBounds::isDocumentDate(invoice.invoiceDate))
        co_return _refuse(QStringLiteral("Error"), AppTranslations::tr("Please choose a date"));
    // Read before the work is handed over, because it comes from the billing controller's profile
    // and the lambda captures plain values only.
    const QString business = _businessState();
    qint64 id = 0;
    try {
        auto op = db.transaction<qint64>(std::function<qint64(DbExecutor &)>([invoice, lines, business, when](DbExecutor &ex) {
            return _writeNewInvoice(ex, invoice, lines, business, when);
        }));
        id = co_await std::move(op);
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"),
                          AppTranslations::tr("Failed to save Purchase Invoice: @e", {{QStringLiteral("e"), failureText(std::current_exception())}}));
    }
    const TrParams number{{QStringLiteral("piNumber"), invoice.piNumber}};
    // The order is read again too when the invoice names one, since writing the invoice set its
    // status to RECEIVED. Without an order the field is empty and that step is skipped.
    auto after = _afterWrite(
        {.invoiceId = id, .orderId = invoice.poId, .stockItemIds = itemIdsOf(lines)},
        AppTranslations::tr("Purchase Invoice @piNumber saved, but the list could not be refreshed: @e", number));
    co_await std::move(after);
    AppToast::showSnackbar(QStringLiteral("Success"),
                           AppTranslations::tr("Purchase Invoice @piNumber saved. Stock updated.", number));
    co_return true;
}

QCoro::Task<bool> PurchaseController::updatePurchaseInvoice(PurchaseInvoice invoice, QList<PurchaseOrderItem> lines)
{
    const auto failed = [](const QString &e) {
        return AppTranslations::tr("Failed to update Purchase Invoice: @e", {{QStringLiteral("e"), e}});
    };
    // Without an id the new lines would belong to no invoice and their stock would come in all the same.
    if (!invoice.id)
        co_return _refuse(QStringLiteral("Error"), failed(QStringLiteral("the purchase invoice has not been saved yet")));
    invoice.piNumber = invoice.piNumber.trimmed();
    if (const auto problem = _invoiceProblem(invoice, lines))
        co_return _refuse(QStringLiteral("Error"), *problem);
    const qint64 id = *invoice.id;
    const QDateTime when = now();
    const QString business = _businessState();
    // The items on the invoice before the edit, brought out of the transaction because their stock
    // has to be refreshed as well as that of the new ones.
    QList<std::optional<qint64>> oldItems;
    try {
        auto op = db.transaction<QList<std::optional<qint64>>>(std::function<QList<std::optional<qint64>>(DbExecutor &)>(
            [id, invoice, lines, business, when](DbExecutor &ex) {
                const DbRows stored = ex.rawQuery(QStringLiteral("SELECT pi_number FROM purchase_invoices WHERE id = ?"),
                                                  {RecordIo::integer(id)});
                if (stored.isEmpty())
                    throw NoRowChangedError(QStringLiteral("purchase invoice"));
                // The number before the edit. The form may have changed it, and the existing
                // movements can be found only under the old one.
                const QString storedNumber = stored.first().at(0).toString();
                QList<std::optional<qint64>> storedItems;
                for (const DbRow &r : ex.rawQuery(QStringLiteral("SELECT item_id FROM purchase_invoice_items WHERE pi_id = ?"),
                                                  {RecordIo::integer(id)})) {
                    if (!r.at(0).isNull())
                        storedItems.append(r.at(0).toLongLong());
                }
                // The movements the stored lines brought in, under the stored number, go back out.
                const StockReversal undo = BillingController::_readStockUndo(ex, storedNumber, storedItems, kIn);
                // Works on a copy, because the captured lines are const inside the lambda. The tax
                // is split again, as the edit may have chosen a supplier in another state.
                QList<PurchaseOrderItem> split = lines;
                const bool inter = _supplierIsInterState(ex, invoice.supplierId, business);
                for (PurchaseOrderItem &l : split)
                    l = splitTax(l, inter);
                PurchaseInvoice header = invoice;
                setTotals(header, split);
                // The form has no date or order field: both stay as stored.
                QVariantMap values = header.toMap();
                for (const char *kept : {"id", "po_id", "invoice_date"})
                    values.remove(QString::fromLatin1(kept));
                DbBatch batch;
                // The undo was read before any new movement existed, and it is queued ahead of
                // them. This order matters when the number stays the same, because old and new
                // movements then share it. Taking a line from 10 to 4 pieces therefore puts 10
                // back out and brings 4 in, a net change of 6 fewer.
                BillingController::_queueStockUndo(batch, undo);
                batch.remove(QStringLiteral("purchase_invoice_items"), QStringLiteral("pi_id = ?"), {RecordIo::integer(id)});
                batch.update(QStringLiteral("purchase_invoices"), values, QStringLiteral("id = ?"), {RecordIo::integer(id)});
                for (const PurchaseOrderItem &l : split) {
                    batch.insert(QStringLiteral("purchase_invoice_items"), lineRow(l, QStringLiteral("pi_id"), id));
                    // Filed under the number as edited, so that the next edit, which looks under
                    // the stored number, finds these movements.
                    _queueStockIn(batch, l, header.piNumber, when);
                }
                ex.applyBatch(batch, false);
                return storedItems;
            }));
        oldItems = co_await std::move(op);
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"), failed(failureText(std::current_exception())));
    }
    const TrParams number{{QStringLiteral("piNumber"), invoice.piNumber}};
    // Old and new items together: going from items 4 and 7 to 7 and 9 passes 4, 7, 7, 9. Item 4 is
    // no longer on the invoice, yet its stock has changed. No order is read again, since an edit
    // leaves po_id and the order's status alone.
    auto after = _afterWrite(
        {.invoiceId = id, .stockItemIds = oldItems + itemIdsOf(lines)},
        AppTranslations::tr("Purchase Invoice @piNumber saved, but the list could not be refreshed: @e", number));
    co_await std::move(after);
    AppToast::showSnackbar(QStringLiteral("Success"),
                           AppTranslations::tr("Purchase Invoice @piNumber updated. Stock adjusted.", number));
    co_return true;
}

QCoro::Task<bool> PurchaseController::convertPOToPurchaseInvoice(PurchaseOrder order, QString number)
{
    const auto failed = [](const QString &e) {
        return AppTranslations::tr("Failed to save Purchase Invoice: @e", {{QStringLiteral("e"), e}});
    };
    // The id is the one thing taken from the order passed in. Supplier, quantities and rates are
    // read from the database below, so edits on a form that were not saved do not reach the
    // invoice.
    if (!order.id)
        co_return _refuse(QStringLiteral("Error"), failed(QStringLiteral("the purchase order has not been saved yet")));
    number = number.trimmed();
    if (number.isEmpty())
        number = generatePINumber();
    // Applies to a generated number as well as a typed one. It is called directly because this
    // path does not go through _invoiceProblem.
    if (const auto problem = _invoiceNumberProblem(number))
        co_return _refuse(QStringLiteral("Error"), *problem);
    const qint64 orderId = *order.id;
    const QDateTime when = now();
    const QString business = _businessState();
    const QString converted = AppTranslations::tr("This purchase order has already been converted");
    const QString invalid = AppTranslations::tr("Please enter a valid amount");
    // Carries both results out of the transaction: the id for reading the invoice again and the
    // items for refreshing their stock. The items are known only in there, where the order's lines
    // are read.
    struct Written {
        qint64 id = 0;
        QList<std::optional<qint64>> items;
    };
    Written written;
    try {
        auto op = db.transaction<Written>(std::function<Written(DbExecutor &)>(
            [orderId, number, when, business, converted, invalid](DbExecutor &ex) {
                const DbRows stored = ex.rawQuery(QStringLiteral("SELECT supplier_id FROM purchase_orders WHERE id = ?"),
                                                  {RecordIo::integer(orderId)});
                if (stored.isEmpty())
                    throw NoRowChangedError(QStringLiteral("purchase order"));
                // Asked in the same transaction that inserts the invoice, so a second conversion
                // of the order is refused even if the list on screen does not show the first one
                // yet.
                if (PurchaseLoading::count(ex, QStringLiteral("SELECT COUNT(*) FROM purchase_invoices WHERE po_id = ?"),
                                           orderId) > 0)
                    throw Refusal(converted);
                // Priced from the items as stored now: taxable = quantity x rate, GST and cess on it.
                QList<PurchaseOrderItem> lines;
                for (const DbRow &r : ex.rawQuery(
                         QStringLiteral("SELECT poi.item_id, poi.quantity, poi.rate, i.tax_rate, i.cess_rate FROM "
                                        "purchase_order_items poi JOIN items i ON poi.item_id = i.id WHERE poi.po_id = ? "
                                        "ORDER BY poi.id"),
                         {RecordIo::integer(orderId)})) {
                    PurchaseOrderItem l;
                    l.itemId = r.at(0).toLongLong();
                    l.quantity = r.at(1).toDouble();
                    l.rate = r.at(2).toDouble();
                    // An item without a tax rate counts as 18 percent, and one without a cess rate
                    // as 0. A stored rate of 0 is not NULL and stays 0.
                    l.taxRate = r.at(3).isNull() ? 18.0 : r.at(3).toDouble();
                    const double cessRate = r.at(4).isNull() ? 0.0 : r.at(4).toDouble();
                    // For 3 pieces at 200 with 18 percent GST and 2 percent cess: taxable 600, GST
                    // 108, cess 12, total 720. Written for a supplier in the same state, the 108
                    // becomes 54 CGST and 54 SGST, and the total remains 720.
                    l.taxableValue = l.quantity * l.rate;
                    l.cgst = l.taxableValue * l.taxRate / 100; // split by the supplier's state when written
                    l.cess = l.taxableValue * cessRate / 100;
                    l.total = l.taxableValue + l.cgst + l.cess;
                    // Stored rows have not passed the form's checks in this call, so they get the
                    // same test here, with the whole GST still in CGST. One bad line refuses the
                    // whole conversion.
                    if (lineProblem(l))
                        throw Refusal(invalid);
                    lines.append(l);
                }
                // A plain error and not a Refusal, so it is shown behind "Failed to save Purchase
                // Invoice".
                if (lines.isEmpty())
                    throw std::runtime_error("the purchase order has no items");
                PurchaseInvoice invoice;
                invoice.piNumber = number;
                invoice.supplierId = stored.first().at(0).toLongLong();
                // This link marks the order as converted: _writeNewInvoice uses it to set the
                // status, the count above finds it on a second try, and _recomputeConverted reads
                // it for the list.
                invoice.poId = orderId;
                invoice.invoiceDate = when;
                return Written{_writeNewInvoice(ex, invoice, lines, business, when), itemIdsOf(lines)};
            }));
        written = co_await std::move(op);
    } catch (const Refusal &r) {
        // The handler for Refusal must stand before the general one, which would otherwise catch
        // it too and present it as a failed save.
        co_return _refuse(QStringLiteral("Error"), r.text);
    } catch (...) {
        co_return _refuse(QStringLiteral("Error"), failed(failureText(std::current_exception())));
    }
    const TrParams params{{QStringLiteral("piNumber"), number}};
    // Reads the invoice again first, which also renews the converted flags, then the order for its
    // new status, then the stock of the items brought in.
    auto after = _afterWrite(
        {.invoiceId = written.id, .orderId = orderId, .stockItemIds = written.items},
        AppTranslations::tr("Purchase Invoice @piNumber saved, but the list could not be refreshed: @e", params));
    co_await std::move(after);
    AppToast::showSnackbar(QStringLiteral("Success"),
                           AppTranslations::tr("Purchase Invoice @piNumber saved. Stock updated.", params));
    co_return true;
}
