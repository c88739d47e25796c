// The review queue's store: matching imported orders against the catalogues and writing a whole file
// of them in one transaction.
#include "sales_order_import_service.h"

#include "database_service.h"

#include "l10n/app_translations.h"
#include "utils/iso_date.h"
#include "utils/value_bounds.h"

#include <QFileInfo>

namespace {

using T = AppTranslations;

// Takes an order file from path to stored rows. importFromPath parses the file first and opens a
// transaction only once that has succeeded. Inside it, _persist loads the catalogues into an
// OrderMatcher, then looks up what the queue holds of an order before deciding whether to skip it,
// mark it, rewrite it or insert it. The lookup comes first because choices made in review are
// carried over from the stored rows, and those lines are deleted during a rewrite. Lookup keys are
// normalised by the same helpers when stored and when searched.
const QString kOrders = QStringLiteral("imported_sales_orders");
const QString kLines = QStringLiteral("imported_sales_order_items");

QString gstinKey(const QString &gstin) { return gstin.trimmed().toUpper(); }
// Customers, items and stored line mappings share this key, so " Steel Bolt" and "steel bolt"
// meet. Spaces inside the name still count. A change here shifts catalogue matching and the reuse
// of reviewed mappings together.
QString nameKey(const QString &name) { return name.trimmed().toLower(); }

// An empty QVariant is bound as SQL NULL, which keeps an absent date apart from an empty text.
QVariant dateOrNull(const std::optional<QDateTime> &d) { return d ? QVariant(IsoDate::dateTimeText(*d)) : QVariant(); }

// What the queue already holds of an order of the file.
struct StoredOrder {
    qint64 id = 0;
    // Taken from created_invoice_id, not from the status, so an order already marked DUPLICATE is
    // still recognised as invoiced on the next import.
    bool invoiced = false;
    bool ignored = false;
    std::optional<qint64> mappedCustomerId;
    // The customer texts as the last import stored them. They are compared with the new file to
    // tell whether a picked customer still applies.
    QString customerName;
    QString customerPhone;
    QString customerGstin;
};

// An order is identified by source app and number together, so the same number from two apps makes
// two orders. The query runs in the import's own transaction and therefore sees rows written
// moments ago: if a new order appears twice in one file, the first is inserted and the second
// updates it.
std::optional<StoredOrder> storedOrder(DbExecutor &ex, const QString &app, const QString &number)
{
    std::optional<StoredOrder> out;
    ex.forEachRow(QStringLiteral("SELECT id, created_invoice_id, status, mapped_customer_id, customer_name, "
                                 "customer_phone, customer_gstin FROM imported_sales_orders "
                                 "WHERE source_app = ? AND source_order_number = ? LIMIT 1"),
                  {app, number}, [&](const DbStatement &s) {
                      StoredOrder o;
                      o.id = s.toInt(0);
                      o.invoiced = !s.isNull(1);
                      o.ignored = s.toText(2) == QLatin1String("IGNORED");
                      if (!s.isNull(3))
                          o.mappedCustomerId = s.toInt(3);
                      o.customerName = s.toText(4);
                      o.customerPhone = s.toText(5);
                      o.customerGstin = s.toText(6);
                      out = o;
                  });
    return out;
}

// The item each stored line name was mapped to (the first line of a name that has a mapping).
QHash<QString, qint64> storedLineMappings(DbExecutor &ex, qint64 orderId)
{
    QHash<QString, qint64> out;
    ex.forEachRow(QStringLiteral("SELECT source_item_name, mapped_item_id FROM imported_sales_order_items "
                                 "WHERE imported_order_id = ? AND mapped_item_id IS NOT NULL ORDER BY id"),
                  {orderId}, [&](const DbStatement &s) {
                      // Rows come in id order and a key already present is left alone. With two
                      // "Bolt" lines mapped to items 4 and 9, the result is 4.
                      const QString key = nameKey(s.toText(0));
                      if (!out.contains(key))
                          out.insert(key, s.toInt(1));
                  });
    return out;
}

} // namespace

// ---- Matching ----

void OrderMatcher::addCustomer(qint64 id, const QString &name, const QString &phone, const QString &gstin)
{
    // Recorded even when the texts are all empty, because hasCustomer answers whether the id
    // exists, not whether it can be matched.
    _customerIds.insert(id);
    const QString g = gstinKey(gstin);
    // Empty keys stay out of the index; otherwise customers without a GSTIN would share one entry.
    // A later duplicate does not replace the earlier id, so the result depends on the order of the
    // calls.
    if (!g.isEmpty() && !_byGstin.contains(g))
        _byGstin.insert(g, id);
    const QString p = phone.trimmed();
    if (!p.isEmpty() && !_byPhone.contains(p))
        _byPhone.insert(p, id);
    const QString n = nameKey(name);
    if (!n.isEmpty() && !_byCustomerName.contains(n))
        _byCustomerName.insert(n, id);
}

void OrderMatcher::addItem(qint64 id, const QString &name)
{
    _itemIds.insert(id);
    const QString n = nameKey(name);
    if (!n.isEmpty() && !_byItemName.contains(n))
        _byItemName.insert(n, id);
}

std::optional<qint64> OrderMatcher::matchCustomer(const QString &name, const QString &phone, const QString &gstin) const
{
    // A key that is present but unknown does not end the search. An order with an unlisted GSTIN
    // and the phone of customer 7 still matches 7, even if its name belongs to customer 3.
    if (const QString g = gstinKey(gstin); !g.isEmpty()) {
        if (const auto it = _byGstin.constFind(g); it != _byGstin.constEnd())
            return *it;
    }
    if (const QString p = phone.trimmed(); !p.isEmpty()) {
        if (const auto it = _byPhone.constFind(p); it != _byPhone.constEnd())
            return *it;
    }
    if (const QString n = nameKey(name); !n.isEmpty()) {
        if (const auto it = _byCustomerName.constFind(n); it != _byCustomerName.constEnd())
            return *it;
    }
    return std::nullopt;
}

std::optional<qint64> OrderMatcher::matchItem(const QString &sourceName) const
{
    const QString n = nameKey(sourceName);
    if (n.isEmpty())
        return std::nullopt;
    if (const auto it = _byItemName.constFind(n); it != _byItemName.constEnd())
        return *it;
    return std::nullopt;
}

OrderMatcher OrderMatcher::read(DbExecutor &ex)
{
    OrderMatcher m;
    ex.forEachRow(QStringLiteral("SELECT id, name, phone, gstin FROM customers ORDER BY id"), {},
                  [&](const DbStatement &s) { m.addCustomer(s.toInt(0), s.toText(1), s.toText(2), s.toText(3)); });
    ex.forEachRow(QStringLiteral("SELECT id, name FROM items ORDER BY id"), {},
                  [&](const DbStatement &s) { m.addItem(s.toInt(0), s.toText(1)); });
    return m;
}

// ---- Line checks ----

QStringList SalesOrderImportService::lineProblems(const ImportedSalesOrderItem &line, bool translate)
{
    using namespace ValueBounds;
    QStringList out;
    // QT_TRANSLATE_NOOP merely marks the literal for extraction and returns it unchanged; the
    // translation happens here, at run time, when asked for.
    const auto add = [&](const char *text) { out << (translate ? T::translate(QString::fromUtf8(text)) : QString::fromUtf8(text)); };
    if (line.sourceItemName.trimmed().isEmpty())
        add(QT_TRANSLATE_NOOP("AppTranslations", "Item is missing a name"));
    // Written as a negated comparison so that NaN is reported too: NaN > 0 is false, and NaN <= 0
    // would be false as well.
    if (!(line.quantity > 0))
        add(QT_TRANSLATE_NOOP("AppTranslations", "Quantity must be greater than 0"));
    if (line.unitPrice < 0)
        add(QT_TRANSLATE_NOOP("AppTranslations", "Unit price cannot be negative"));
    // The general message is a fallback for values the checks above let through, so a line with a
    // specific problem does not get both.
    if (out.isEmpty() && !isValidLine(line))
        add(QT_TRANSLATE_NOOP("AppTranslations", "A line has an invalid quantity, price or amount"));
    return out;
}

bool SalesOrderImportService::isValidLine(const ImportedSalesOrderItem &line)
{
    return ValueBounds::isPositiveAmount(line.quantity) && ValueBounds::isAmount(line.unitPrice);
}

// ---- Storing ----

ImportedOrderImportSummary SalesOrderImportService::_persist(DbExecutor &ex, const QList<ParsedOrder> &orders,
                                                             const QString &sourceFile, const QDateTime &now)
{
    ImportedOrderImportSummary summary;
    // Counts skipped orders too. After a completed run it equals inserted + updated + duplicates +
    // skipped, since an order takes exactly one of those paths.
    summary.total = int(orders.size());
    if (orders.isEmpty()) {
        summary.messages << QString::fromUtf8(QT_TRANSLATE_NOOP("AppTranslations", "No orders found in file."));
        return summary;
    }
    const OrderMatcher matcher = OrderMatcher::read(ex);
    const QString stamp = IsoDate::dateTimeText(now);

    for (const ParsedOrder &order : orders) {
        // Without a number the order has no identity to look up later. It is passed over with a
        // message and the rest of the file goes on.
        if (order.orderNumber.isEmpty()) {
            ++summary.skipped;
            summary.messages << QString::fromUtf8(QT_TRANSLATE_NOOP("AppTranslations", "Skipped order with missing order number"));
            continue;
        }
        const std::optional<StoredOrder> stored = storedOrder(ex, order.sourceApp, order.orderNumber);
        if (stored && stored->invoiced) {
            // Already an invoice: only marked, so its lines and mappings stay what was invoiced.
            requireRowChanged(ex.rawUpdate(QStringLiteral("UPDATE imported_sales_orders SET status = 'DUPLICATE', "
                                                          "source_file = ?, updated_at = ? WHERE id = ?"),
                                           {sourceFile, stamp, stored->id}),
                              QStringLiteral("imported order %1").arg(stored->id));
            ++summary.duplicates;
            continue;
        }

        // What the review decided stays while the file says the same: the customer picked for this
        // customer, the item picked for a line of this name.
        std::optional<qint64> customer = matcher.matchCustomer(order.customerName, order.customerPhone, order.customerGstin);
        QHash<QString, qint64> keptLines;
        if (stored) {
            // The reviewed customer wins over the matcher's answer if it still exists and the
            // three texts are exactly unchanged. With 12 picked and 5 matched, an unchanged order
            // keeps 12; an edited phone number gives it the matcher's result again.
            if (stored->mappedCustomerId && matcher.hasCustomer(*stored->mappedCustomerId) &&
                stored->customerName == order.customerName && stored->customerPhone == order.customerPhone &&
                stored->customerGstin == order.customerGstin)
                customer = stored->mappedCustomerId;
            // Must be read before the old lines are removed further down, or the picked items
            // would be lost.
            keptLines = storedLineMappings(ex, stored->id);
        }

        QStringList messages;
        QList<ImportedSalesOrderItem> lines = order.items;
        bool allGood = true;
        for (ImportedSalesOrderItem &line : lines) {
            line.validationMessages = lineProblems(line, false);
            // A reviewed item takes precedence over a name match. If that item has left the
            // catalogue, the line falls back to matching by name.
            const auto kept = keptLines.constFind(nameKey(line.sourceItemName));
            if (kept != keptLines.constEnd() && matcher.hasItem(*kept))
                line.mappedItemId = *kept;
            else
                line.mappedItemId = matcher.matchItem(line.sourceItemName);
            if (!line.mappedItemId) {
                allGood = false;
                messages << QStringLiteral("Item \"%1\" needs manual mapping").arg(line.sourceItemName);
            } else if (!isValidLine(line)) {
                allGood = false;
            }
        }
        if (!customer)
            messages << QStringLiteral("Customer \"%1\" needs manual mapping").arg(order.customerName);
        if (lines.isEmpty())
            messages << QStringLiteral("Order has no items");
        // The check for no lines is needed because allGood starts true and the loop never clears
        // it for an empty order.
        ImportedSalesOrderStatus status = customer && !lines.isEmpty() && allGood ? ImportedSalesOrderStatus::ready
                                                                                    : ImportedSalesOrderStatus::needsReview;
        // An order the user set aside stays aside: the batch conversion must not pick it up again.
        if (stored && stored->ignored)
            status = ImportedSalesOrderStatus::ignored;

        // Never created_invoice_id: only a conversion writes it.
        QVariantMap row{
            {QStringLiteral("source_app"), order.sourceApp},
            {QStringLiteral("source_order_number"), order.orderNumber},
            {QStringLiteral("source_file"), sourceFile},
            {QStringLiteral("source_exported_at"), dateOrNull(order.exportedAt)},
            {QStringLiteral("order_date"), dateOrNull(order.orderDate)},
            {QStringLiteral("source_status"), order.status},
            {QStringLiteral("remarks"), order.remarks},
            {QStringLiteral("customer_name"), order.customerName},
            {QStringLiteral("customer_phone"), order.customerPhone},
            {QStringLiteral("customer_email"), order.customerEmail},
            {QStringLiteral("customer_gstin"), order.customerGstin},
            {QStringLiteral("customer_address"), order.customerAddress},
            {QStringLiteral("source_subtotal"), order.subtotal},
            {QStringLiteral("source_gst"), order.gstAmount},
            {QStringLiteral("source_grand_total"), order.grandTotal},
            {QStringLiteral("mapped_customer_id"), RecordIo::nullable(customer)},
            {QStringLiteral("status"), ImportedSalesOrderStatuses::code(status)},
            {QStringLiteral("validation_messages"), ImportedSalesOrderMessages::encode(messages)},
            {QStringLiteral("raw_payload_json"), order.rawPayloadJson},
            {QStringLiteral("updated_at"), stamp},
        };
        qint64 id = 0;
        if (stored) {
            id = stored->id;
            requireRowChanged(ex.update(kOrders, row, {id}), QStringLiteral("imported order %1").arg(id));
            // The order row is updated in place and keeps its id, while its lines are replaced as
            // a set. Deleting has to come before the inserts below, which use the same order id.
            ex.remove(kLines, QStringLiteral("imported_order_id = ?"), {id});
            ++summary.updated;
        } else {
            // Set on insertion alone, so a later import moves updated_at and leaves the creation
            // time as it was.
            row.insert(QStringLiteral("created_at"), stamp);
            id = ex.insert(kOrders, row);
            ++summary.inserted;
        }
        for (const ImportedSalesOrderItem &line : lines)
            ex.insert(kLines, line.toMap(id));
    }
    return summary;
}

// The path is taken by value because the coroutine can outlive the caller's string while it is
// suspended.
QCoro::Task<ImportedOrderImportSummary> SalesOrderImportService::importFromPath(QString path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        throw BridgeFileError(T::tr("File does not exist"));
    auto reading = parseFileAsync(path);
    // std::function needs a copyable callable; through the shared pointer its copies refer to one
    // parsed list instead of duplicating the orders.
    auto orders = std::make_shared<const QList<ParsedOrder>>(co_await std::move(reading));
    const QString sourceFile = info.fileName();
    // Read once and captured by value, so the orders of one file carry the same timestamp.
    const QDateTime now = QDateTime::currentDateTime();
    // One transaction for the whole file: a failure anywhere stores nothing.
    auto writing = _db.transaction<ImportedOrderImportSummary>(std::function<ImportedOrderImportSummary(DbExecutor &)>(
        [orders, sourceFile, now](DbExecutor &ex) { return _persist(ex, *orders, sourceFile, now); }));
    co_return co_await std::move(writing);
}
