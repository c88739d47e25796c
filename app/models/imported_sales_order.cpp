/*
 * Converts imported sales orders and their lines between database rows and structs, and their
 * validation messages between string lists and JSON array text. A row comes in as a QVariantMap or
 * as the current row of a statement; both are wrapped in a source object and pass through one
 * decoder per struct, so the two paths follow the same reading rules. The statement path needs
 * resolveColumns first, because fromStatement takes the indexes it returns. Writing goes through
 * toMap, which encodes the messages. An order's lines are not part of its row and have to be
 * stored and attached separately.
 */
#include "imported_sales_order.h"

#include "utils/iso_date.h"
#include "utils/number_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

using namespace RecordIo;

namespace ImportedSalesOrderMessages {

namespace {
// Gives a text for whatever element the array holds, so a number or object among the messages is
// still shown instead of dropped. Strings come back without JSON quotes; nested arrays and objects
// come back as compact JSON.
QString elementText(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Whole numbers print without a fraction or exponent: 3.0 gives "3", while 2.5 goes on to
        // NumberText. The bound lies just under 2^53 (about 9.007e15), so the double is exact
        // there and the cast to qint64 cannot overflow.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return QString::number(qint64(d));
        return NumberText::shortest(d);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    // Named instead of using a default label, so the compiler can warn when a value type has no
    // case. It ends in the empty string below.
    case QJsonValue::Undefined:
        break;
    }
    return QString();
}
} // namespace

// Wraps the variant in a Cell so that callers holding a map value and the row decoders share one
// parser.
QStringList decode(const QVariant &value) { return decodeCell(cellOf(value)); }

QStringList decodeCell(const Cell &c)
{
    if (c.isNone())
        return {};
    // Most rows hold no message at all.
    if (c.kind == Cell::Kind::Text && c.text == QLatin1String("[]"))
        return {};
    QJsonParseError error{};
    // An object such as {"a":1} parses without error, so the array test is needed besides the
    // error test.
    const QJsonDocument doc = QJsonDocument::fromJson(c.textForm().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return {};
    QStringList out;
    const QJsonArray array = doc.array();
    out.reserve(array.size());
    // Order and duplicates are kept: ["a",2,null] becomes "a", "2", "null".
    for (const QJsonValue &v : array)
        out.append(elementText(v));
    return out;
}

// Compact output matters: an empty list becomes exactly "[]", the text decodeCell recognises
// without parsing. Elements are written as JSON strings, so a 2 that was read as a number goes
// back as "2".
QString encode(const QStringList &messages)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(messages)).toJson(QJsonDocument::Compact));
}

} // namespace ImportedSalesOrderMessages

namespace {
// A name's position here is the index used by decodeOrder, and resolveIndexes gets the same list,
// so both agree after a reordering. Keep the array size equal to the number of names: a larger one
// compiles and leaves empty names at the end.
constexpr std::array<std::string_view, 23> kColumns = {
    "id",
    "source_app",
    "source_order_number",
    "source_file",
    "source_exported_at",
    "order_date",
    "source_status",
    "remarks",
    "customer_name",
    "customer_phone",
    "customer_email",
    "customer_gstin",
    "customer_address",
    "source_subtotal",
    "source_gst",
    "source_grand_total",
    "mapped_customer_id",
    "created_invoice_id",
    "status",
    "validation_messages",
    "raw_payload_json",
    "created_at",
    "updated_at",
};
// Runs at compile time, so reading a row costs no name search: col("order_date") is simply 5.
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

constexpr std::array<std::string_view, 9> kLineColumns = {
    "id",       "imported_order_id", "source_item_name", "source_description",  "quantity",
    "unit_price", "line_total",      "mapped_item_id",   "validation_messages",
};
// Belongs to kLineColumns alone. Mixing it up with col would compile and read another column:
// col("remarks") is 7, which is mapped_item_id in the line table.
consteval int lc(std::string_view name) { return columnIndex(kLineColumns, name); }

// A missing date becomes a null QVariant, not an empty text.
QVariant fullText(const std::optional<QDateTime> &d) { return d ? QVariant(IsoDate::dateTimeText(*d)) : QVariant(); }
} // namespace

// The parent id comes from the argument and the importedOrderId field is ignored, so lines can be
// built before their order has an id.
QVariantMap ImportedSalesOrderItem::toMap(qint64 orderId) const
{
    return {
        {QStringLiteral("imported_order_id"), integer(orderId)},
        {QStringLiteral("source_item_name"), sourceItemName},
        {QStringLiteral("source_description"), sourceDescription},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("unit_price"), unitPrice},
        {QStringLiteral("line_total"), lineTotal},
        {QStringLiteral("mapped_item_id"), nullable(mappedItemId)},
        {QStringLiteral("validation_messages"), ImportedSalesOrderMessages::encode(validationMessages)},
    };
}

namespace {

ImportedSalesOrderItem decodeLine(const RowSource &src)
{
    const RowReader r(src);
    ImportedSalesOrderItem line;
    line.id = r.optionalInt(lc("id"));
    line.importedOrderId = r.optionalInt(lc("imported_order_id"));
    line.sourceItemName = r.anyText(lc("source_item_name"));
    line.sourceDescription = r.anyText(lc("source_description"));
    line.quantity = r.realOr(lc("quantity"), 0);
    line.unitPrice = r.realOr(lc("unit_price"), 0);
    line.lineTotal = r.realOr(lc("line_total"), 0);
    line.mappedItemId = r.optionalInt(lc("mapped_item_id"));
    line.validationMessages = ImportedSalesOrderMessages::decodeCell(r.cell(lc("validation_messages")));
    return line;
}

// Fills the columns of the order's own row; items stays empty for the caller or fromMap to set.
ImportedSalesOrder decodeOrder(const RowSource &src)
{
    const RowReader r(src);
    ImportedSalesOrder o;
    o.id = r.optionalInt(col("id"));
    o.sourceApp = r.anyText(col("source_app"));
    o.sourceOrderNumber = r.anyText(col("source_order_number"));
    o.sourceFile = r.anyOptionalText(col("source_file"));
    o.sourceExportedAt = r.lenientDate(col("source_exported_at"));
    o.orderDate = r.lenientDate(col("order_date"));
    o.sourceStatus = r.anyText(col("source_status"));
    o.remarks = r.anyText(col("remarks"));
    o.customerName = r.anyText(col("customer_name"));
    o.customerPhone = r.anyText(col("customer_phone"));
    o.customerEmail = r.anyText(col("customer_email"));
    o.customerGstin = r.anyText(col("customer_gstin"));
    o.customerAddress = r.anyText(col("customer_address"));
    o.sourceSubtotal = r.realOr(col("source_subtotal"), 0);
    o.sourceGst = r.realOr(col("source_gst"), 0);
    o.sourceGrandTotal = r.realOr(col("source_grand_total"), 0);
    o.mappedCustomerId = r.optionalInt(col("mapped_customer_id"));
    o.createdInvoiceId = r.optionalInt(col("created_invoice_id"));
    o.status = ImportedSalesOrderStatuses::fromName(r.enumText(col("status")));
    o.validationMessages = ImportedSalesOrderMessages::decodeCell(r.cell(col("validation_messages")));
    o.rawPayloadJson = r.anyText(col("raw_payload_json"));
    o.createdAt = r.lenientDate(col("created_at"));
    o.updatedAt = r.lenientDate(col("updated_at"));
    return o;
}

} // namespace

ImportedSalesOrderItem ImportedSalesOrderItem::fromMap(const QVariantMap &row)
{
    return decodeLine(MapSource(row, "ImportedSalesOrderItem", kLineColumns));
}

// The indexes belong to this statement's result columns; resolve them once and reuse them for its
// rows.
RecordIo::StatementColumns<ImportedSalesOrderItem> ImportedSalesOrderItem::resolveColumns(const DbStatement &stmt)
{
    return {resolveIndexes(stmt, kLineColumns)};
}

// Pass the columns resolved from this same statement. Their type carries the record type, so an
// order's indexes cannot be passed here by mistake.
ImportedSalesOrderItem ImportedSalesOrderItem::fromStatement(const DbStatement &stmt,
                                                             const RecordIo::StatementColumns<ImportedSalesOrderItem> &columns)
{
    return decodeLine(StatementSource(stmt, columns.index, "ImportedSalesOrderItem", kLineColumns));
}

// The updatedAt field is not read, so two calls on an unchanged order can give different maps.
// Items are left out as well; they are written with ImportedSalesOrderItem::toMap and this order's
// id.
QVariantMap ImportedSalesOrder::toMap() const
{
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("source_app"), sourceApp},
        {QStringLiteral("source_order_number"), sourceOrderNumber},
        {QStringLiteral("source_file"), nullable(sourceFile)},
        {QStringLiteral("source_exported_at"), fullText(sourceExportedAt)},
        {QStringLiteral("order_date"), fullText(orderDate)},
        {QStringLiteral("source_status"), sourceStatus},
        {QStringLiteral("remarks"), remarks},
        {QStringLiteral("customer_name"), customerName},
        {QStringLiteral("customer_phone"), customerPhone},
        {QStringLiteral("customer_email"), customerEmail},
        {QStringLiteral("customer_gstin"), customerGstin},
        {QStringLiteral("customer_address"), customerAddress},
        {QStringLiteral("source_subtotal"), sourceSubtotal},
        {QStringLiteral("source_gst"), sourceGst},
        {QStringLiteral("source_grand_total"), sourceGrandTotal},
        {QStringLiteral("mapped_customer_id"), nullable(mappedCustomerId)},
        {QStringLiteral("created_invoice_id"), nullable(createdInvoiceId)},
        {QStringLiteral("status"), ImportedSalesOrderStatuses::code(status)},
        {QStringLiteral("validation_messages"), ImportedSalesOrderMessages::encode(validationMessages)},
        {QStringLiteral("raw_payload_json"), rawPayloadJson},
        {QStringLiteral("updated_at"), IsoDate::dateTimeText(QDateTime::currentDateTime())},
    };
}

ImportedSalesOrder ImportedSalesOrder::fromMap(const QVariantMap &row, const QList<ImportedSalesOrderItem> &items)
{
    ImportedSalesOrder o = decodeOrder(MapSource(row, "ImportedSalesOrder", kColumns));
    o.items = items;
    return o;
}

RecordIo::StatementColumns<ImportedSalesOrder> ImportedSalesOrder::resolveColumns(const DbStatement &stmt)
{
    return {resolveIndexes(stmt, kColumns)};
}

ImportedSalesOrder ImportedSalesOrder::fromStatement(const DbStatement &stmt,
                                                     const RecordIo::StatementColumns<ImportedSalesOrder> &columns)
{
    return decodeOrder(StatementSource(stmt, columns.index, "ImportedSalesOrder", kColumns));
}

// Starts from a full copy, so fields that Changes does not offer, such as createdInvoiceId and
// updatedAt, carry over unchanged.
ImportedSalesOrder ImportedSalesOrder::copyWith(const Changes &c) const
{
    ImportedSalesOrder out = *this;
    // No value and an empty list differ here: the first keeps the current lines, the second
    // removes them.
    if (c.items)
        out.items = *c.items;
    if (c.mappedCustomerId)
        out.mappedCustomerId = c.mappedCustomerId;
    if (c.status)
        out.status = *c.status;
    if (c.validationMessages)
        out.validationMessages = *c.validationMessages;
    return out;
}
