// Customer, item and stock writes, and the reads the customer and item screens ask for.
#include "billing_controller.h"

#include "l10n/app_translations.h"
#include "services/database_service.h"
#include "utils/app_toast.h"
#include "utils/app_validators.h"
#include "utils/error_text.h"
#include "utils/number_text.h"
#include "utils/value_bounds.h"

#include <cmath>

namespace {

// Colours for a delete refused because the record is in use; failed writes keep the default look.
const ToastOptions kRefusedToast{.backgroundColor = QColor(0xFE, 0xE2, 0xE2), .colorText = QColor(0xDC, 0x26, 0x26)};

// A failed write of a customer or an item; a row that was gone has words of its own.
void writeFailed(const char *key, const char *goneKey, std::exception_ptr error)
{
    QString why;
    try {
        // Thrown again only to sort it by type: callers catch everything and pass the exception on
        // as a pointer.
        std::rethrow_exception(error);
    } catch (const NoRowChangedError &) {
        why = AppTranslations::translate(QString::fromUtf8(goneKey));
    } catch (...) {
        why = errorText(error);
    }
    // The reason takes the place of "@e", so each message given as key must contain that
    // placeholder.
    AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::translate(QString::fromUtf8(key), {{QStringLiteral("e"), why}}));
}

// Kept as marked source texts and translated when shown, so a message follows the language in use
// at that moment.
const char *const kCustomerFailed = QT_TRANSLATE_NOOP("AppTranslations", "Failed to save customer: @e");
const char *const kItemFailed = QT_TRANSLATE_NOOP("AppTranslations", "Failed to save item: @e");
const char *const kCustomerGone = QT_TRANSLATE_NOOP("AppTranslations", "This customer no longer exists");
const char *const kItemGone = QT_TRANSLATE_NOOP("AppTranslations", "This item no longer exists");

void customerFailed(std::exception_ptr e) { writeFailed(kCustomerFailed, kCustomerGone, e); }
void itemFailed(std::exception_ptr e) { writeFailed(kItemFailed, kItemGone, e); }

// What the forms check, checked again here: a caller that is not a form must not store less.
std::optional<QString> customerProblem(const Customer &c)
{
    if (c.name.trimmed().isEmpty())
        return AppTranslations::tr("Please enter the customer's name");
    // The validator answers with a message, and an empty one means the number is accepted. The
    // customer's state code goes along because the number is checked against it.
    const QString gstin = AppValidators::optionalGstin(c.gstin.value_or(QString()), c.stateCode);
    if (!gstin.isEmpty())
        return gstin;
    return std::nullopt;
}

// Reports the first problem only, in the order name, rates, amounts. The ranges themselves are set
// by ValueBounds.
std::optional<QString> itemProblem(const Item &item)
{
    using namespace ValueBounds;
    if (item.itemName.trimmed().isEmpty())
        return AppTranslations::tr("Please enter the item's name");
    if (!isRate(item.gstRate) || !isRate(item.cessRate))
        return AppTranslations::tr("GST and cess rates must be between 0 and 100");
    if (!isAmount(item.basePrice) || !isAmount(item.sellingPrice) || !isAmount(item.reorderLevel))
        return AppTranslations::tr("Please enter valid prices and stock levels");
    return std::nullopt;
}

// Shows the problem and returns true when there is one; the caller must then stop before any
// write.
bool refused(const std::optional<QString> &problem, const QString &title)
{
    if (!problem)
        return false;
    AppToast::showSnackbar(title, *problem);
    return true;
}

// Reads the first column of the first row; no row or a NULL counts as 0.
qint64 countOf(const DbRows &rows)
{
    if (rows.isEmpty() || rows.first().at(0).isNull())
        return 0;
    return rows.first().at(0).toLongLong();
}

} // namespace

// ---- Customers ----

QCoro::Task<std::optional<Customer>> BillingController::addCustomer(Customer customer)
{
    if (refused(customerProblem(customer), QStringLiteral("Invalid Customer")))
        co_return std::nullopt;
    // An id set by the caller is dropped; the stored customer gets the one the insert returns.
    customer.id.reset();
    Customer stored = customer;
    try {
        auto op = db.insert(QStringLiteral("customers"), customer.toMap());
        stored.id = co_await _alive.whileAlive(std::move(op));
    } catch (const OwnerGone &) {
        // Caught ahead of the general handler so that the end of this controller is not reported
        // as a failed save. The exception goes on to whoever awaits the task, and no member is
        // touched on the way.
        throw;
    } catch (...) {
        customerFailed(std::current_exception());
        co_return std::nullopt;
    }
    // Sorted by name only on a full load: a new customer stands last until then.
    _customers.appendRow(stored);
    // Comes after the list change and before the signal, so handlers of customersChanged do not
    // meet references from the old rows.
    _rebuildCustomerRefs();
    emit customersChanged();
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Customer added successfully"));
    co_return stored;
}

QCoro::Task<> BillingController::updateCustomer(Customer customer)
{
    // Without an id there is no row to address, and the call ends without a message.
    if (!customer.id)
        co_return;
    if (refused(customerProblem(customer), QStringLiteral("Invalid Customer")))
        co_return;
    try {
        auto op = db.update(QStringLiteral("customers"), customer.toMap(), {RecordIo::integer(*customer.id)});
        // An update that matches no row is treated as an error, so a customer deleted in the
        // meantime gives the "no longer exists" message and not a success.
        requireRowChanged(co_await _alive.whileAlive(std::move(op)), QStringLiteral("customers id %1").arg(*customer.id));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        customerFailed(std::current_exception());
        co_return;
    }
    // The list changes only after the database has accepted the write, so a failure leaves it as
    // it was. A customer missing from the list is simply not replaced.
    for (int i = 0; i < _customers.size(); ++i) {
        if (_customers.at(i).id == customer.id) {
            _customers.replaceRow(i, customer);
            break;
        }
    }
    _rebuildCustomerRefs();
    emit customersChanged();
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Customer updated successfully"));
}

QCoro::Task<bool> BillingController::deleteCustomer(qint64 customerId)
{
    try {
        // Asks the database and not the loaded list, and does not filter by document type, so any
        // row that names the customer blocks the delete.
        auto count = db.rawQuery(QStringLiteral("SELECT COUNT(*) as cnt FROM invoices WHERE customer_id = ?"),
                                 {RecordIo::integer(customerId)});
        const qint64 documents = countOf(co_await _alive.whileAlive(std::move(count)));
        if (documents > 0) {
            AppToast::showSnackbar(QStringLiteral("Cannot Delete"),
                                   AppTranslations::tr("This customer has @count invoice(s). Delete invoices first.",
                                                       {{QStringLiteral("count"), QString::number(documents)}}),
                                   kRefusedToast);
            co_return false;
        }
        auto op = db.remove(QStringLiteral("customers"), QStringLiteral("id = ?"), {RecordIo::integer(customerId)});
        requireRowChanged(co_await _alive.whileAlive(std::move(op)), QStringLiteral("customers id %1").arg(customerId));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        customerFailed(std::current_exception());
        co_return false;
    }
    // Runs backwards because a removal shifts the rows behind it: taking out row 2 moves row 3 to
    // position 2, and row 3 has already been looked at.
    for (int i = _customers.size() - 1; i >= 0; --i) {
        if (_customers.at(i).id == customerId)
            _customers.removeRowAt(i);
    }
    _rebuildCustomerRefs();
    emit customersChanged();
    AppToast::showSnackbar(QStringLiteral("Deleted"), AppTranslations::tr("Customer removed successfully"));
    co_return true;
}

// Searches the light keys and fetches a full document only for a match; position i in the keys is
// position i in the list. Documents of every type are returned, unlike in getInvoicesForItem().
QList<Invoice> BillingController::getInvoicesForCustomer(qint64 customerId) const
{
    QList<Invoice> out;
    const auto &keys = _invoices.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].customerId == customerId)
            out.append(_invoices.at(int(i)));
    }
    return out;
}

// ---- Items and stock ----

QCoro::Task<bool> BillingController::addItem(Item item)
{
    // Stock comes in only through movements: the row and the list both start from 0.
    item.id.reset();
    item.currentStock = 0;
    item.reorderLevel = 0;
    if (refused(itemProblem(item), QStringLiteral("Invalid Item")))
        co_return false;
    try {
        auto op = db.insert(QStringLiteral("items"), item.toMap());
        // The id from the insert goes into the same item that joins the list, so a later edit or
        // delete can find it.
        item.id = co_await _alive.whileAlive(std::move(op));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        itemFailed(std::current_exception());
        co_return false;
    }
    _items.appendRow(item);
    emit itemsChanged();
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Item added successfully"));
    co_return true;
}

QCoro::Task<bool> BillingController::updateItem(Item item)
{
    // Returns false without a message, since an item without an id has no row to update.
    if (!item.id)
        co_return false;
    if (refused(itemProblem(item), QStringLiteral("Invalid Item")))
        co_return false;
    // Stock moves only through movements: an edit must not undo one made since the form opened.
    QVariantMap values = item.toMap();
    values.remove(QStringLiteral("current_stock"));
    try {
        auto op = db.update(QStringLiteral("items"), values, {RecordIo::integer(*item.id)});
        requireRowChanged(co_await _alive.whileAlive(std::move(op)), QStringLiteral("items id %1").arg(*item.id));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        itemFailed(std::current_exception());
        co_return false;
    }
    for (int i = 0; i < _items.size(); ++i) {
        if (_items.at(i).id == item.id) {
            // The list keeps its own stock for the same reason the column is left out above. If
            // the form opened at 10 and 5 came in since, the list holds 15, and saving the form's
            // copy would show 10 again.
            item.currentStock = _items.at(i).currentStock;
            _items.replaceRow(i, item);
            break;
        }
    }
    emit itemsChanged();
    AppToast::showSnackbar(QStringLiteral("Success"), AppTranslations::tr("Item updated successfully"));
    co_return true;
}

QCoro::Task<bool> BillingController::deleteItem(qint64 itemId)
{
    try {
        auto count = db.rawQuery(QStringLiteral("SELECT COUNT(*) as cnt FROM invoice_items WHERE item_id = ?"),
                                 {RecordIo::integer(itemId)});
        // Counts lines, not invoices: an item on two lines of one invoice gives 2.
        const qint64 lines = countOf(co_await _alive.whileAlive(std::move(count)));
        if (lines > 0) {
            AppToast::showSnackbar(QStringLiteral("Cannot Delete"),
                                   AppTranslations::tr("This item is used in @count invoice line(s). Remove from invoices first.",
                                                       {{QStringLiteral("count"), QString::number(lines)}}),
                                   kRefusedToast);
            co_return false;
        }
        // Purchase lines hold the item by a foreign key: refused in words rather than by the constraint.
        auto bought = db.rawQuery(QStringLiteral("SELECT (SELECT COUNT(*) FROM purchase_order_items WHERE item_id = ?) + "
                                                 "(SELECT COUNT(*) FROM purchase_invoice_items WHERE item_id = ?)"),
                                  {RecordIo::integer(itemId), RecordIo::integer(itemId)});
        // The two counts are added in the query, so 2 order lines and 1 purchase invoice line are
        // reported as 3. The id is bound twice because each subquery has its own placeholder.
        const qint64 purchaseLines = countOf(co_await _alive.whileAlive(std::move(bought)));
        if (purchaseLines > 0) {
            AppToast::showSnackbar(QStringLiteral("Cannot Delete"),
                                   AppTranslations::tr("This item is used in @count purchase line(s).",
                                                       {{QStringLiteral("count"), QString::number(purchaseLines)}}),
                                   kRefusedToast);
            co_return false;
        }
        // Both deletes share one transaction, with the movements first because they refer to the
        // item. If the item row is already gone, requireRowChanged() throws inside the
        // transaction, so the movements are not removed on their own. The id is captured by value,
        // so the function does not depend on this coroutine's frame.
        auto op = db.transaction<int>(std::function<int(DbExecutor &)>([itemId](DbExecutor &ex) {
            ex.remove(QStringLiteral("sys_inventory_logs"), QStringLiteral("item_id = ?"), {RecordIo::integer(itemId)});
            return requireRowChanged(
                ex.remove(QStringLiteral("items"), QStringLiteral("id = ?"), {RecordIo::integer(itemId)}),
                QStringLiteral("items id %1").arg(itemId));
        }));
        co_await _alive.whileAlive(std::move(op));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        itemFailed(std::current_exception());
        co_return false;
    }
    // Reached only after the transaction has finished; it runs backwards for the same reason as in
    // deleteCustomer().
    for (int i = _items.size() - 1; i >= 0; --i) {
        if (_items.at(i).id == itemId)
            _items.removeRowAt(i);
    }
    emit itemsChanged();
    AppToast::showSnackbar(QStringLiteral("Deleted"), AppTranslations::tr("Item removed successfully"));
    co_return true;
}

QCoro::Task<bool> BillingController::addStock(InventoryLog log)
{
    // Points into the loaded list, so it may be used only until the first co_await; the list can
    // change while the coroutine is suspended.
    const Item *item = _findItem(log.itemId);
    if (!item) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("This item is no longer in the catalogue"));
        co_return false;
    }
    if (!ValueBounds::isAmount(log.quantity) || !ValueBounds::isAmount(log.taxableAmount) ||
        !ValueBounds::isAmount(log.gstAmount)) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Please enter a valid amount"));
        co_return false;
    }
    if (log.quantity == 0)
        co_return false; // nothing received: no movement to record
    // Copied out now because the messages after the write still need both values, when the pointer
    // may no longer hold.
    const QString name = item->itemName;
    const double oldStock = item->currentStock;
    log.id.reset();
    // Set here whatever the caller passed, because this method only ever adds to the stock.
    log.transactionType = QStringLiteral("IN");
    try {
        auto op = db.transaction<int>(std::function<int(DbExecutor &)>([log](DbExecutor &ex) {
            // Adds to the value in the database and does not write a total worked out from the
            // list. If the list shows 10 but the row holds 12, receiving 5 gives 17, not 15.
            requireRowChanged(ex.rawUpdate(QStringLiteral("UPDATE items SET current_stock = current_stock + ? WHERE id = ?"),
                                           {log.quantity, RecordIo::integer(log.itemId)}),
                              QStringLiteral("items id %1").arg(log.itemId));
            // Written in the same transaction as the new stock, so the total and its movements
            // change together.
            ex.insert(QStringLiteral("sys_inventory_logs"), log.toMap());
            // The transaction is typed to return an int; the value is not used.
            return 0;
        }));
        co_await _alive.whileAlive(std::move(op));
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        itemFailed(std::current_exception());
        co_return false;
    }
    // An estimate from the list, used in the message when the refresh below fails or the item is
    // no longer listed.
    double newStock = oldStock + log.quantity;
    try {
        // Has its own try block because the stock is already stored: a failed reload shows its own
        // message, and the method still reports success, so the caller has no cause to enter the
        // receipt again.
        auto stock = _refreshItemStock({log.itemId});
        co_await _alive.whileAlive(std::move(stock));
        if (const Item *now = _findItem(log.itemId))
            newStock = now->currentStock;
    } catch (const OwnerGone &) {
        throw;
    } catch (...) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("The list could not be refreshed: @e",
                                                                            {{QStringLiteral("e"), errorText(std::current_exception())}}));
    }
    AppToast::showSnackbar(QStringLiteral("Stock Added"),
                           AppTranslations::tr("Current stock for @itemName is now @newStock",
                                               {{QStringLiteral("itemName"), name},
                                                {QStringLiteral("newStock"), NumberText::shortest(newStock)}}));
    co_return true;
}

// Newest movement first. Unlike the writes above, it catches nothing: a failed read goes to the
// awaiting caller, who can then tell it from an item with no movements.
QCoro::Task<QList<InventoryLog>> BillingController::getInventoryLogs(qint64 itemId)
{
    auto op = db.read<InventoryLog>(
        QStringLiteral("SELECT * FROM sys_inventory_logs WHERE item_id = ? ORDER BY transaction_date DESC"),
        {RecordIo::integer(itemId)}, RecordIo::statementDecoder<InventoryLog>());
    co_return co_await _alive.whileAlive(std::move(op));
}

QList<Invoice> BillingController::getInvoicesForItem(qint64 itemId) const
{
    QList<Invoice> out;
    const auto &keys = _invoices.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The type is read from the key, so documents of other types are passed over before their
        // lines are fetched.
        if (keys[i].type != DocumentType::INVOICE)
            continue;
        const Invoice &doc = _invoices.at(int(i));
        for (const InvoiceItem &line : doc.items) {
            if (line.itemId == itemId) {
                out.append(doc);
                break;
            }
        }
    }
    return out;
}
