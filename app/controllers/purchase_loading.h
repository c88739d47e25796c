#pragma once

#include "purchase_list_models.h"

#include "l10n/app_translations.h"
#include "services/db_executor.h"
#include "utils/error_text.h"

#include <QHash>

#include <exception>
#include <optional>
#include <vector>

// How the purchasing lists are read on the database worker: the headers, then the lines of all of them
// in one statement, grouped under their document in memory, with the keys the lists keep. The same code
// reads one document again after a write.
namespace PurchaseLoading {

// The failure's text for a toast, whatever was thrown; a row that was gone (deleted meanwhile) has
// words of its own: an order's or an invoice's, or a supplier's or an expense's.
enum class Record { Document, Other };
inline QString failureText(std::exception_ptr error, Record record)
{
    try {
        std::rethrow_exception(error);
    } catch (const NoRowChangedError &) {
        return record == Record::Document ? AppTranslations::tr("This document no longer exists")
                                          : AppTranslations::tr("This record no longer exists");
    } catch (...) {
    }
    return errorText(error);
}

template <typename T>
struct Loaded {
    QList<T> rows;
    std::vector<DatedKey> keys;
};

// The statements of one kind of document: all of them in the list's order, or the one of an id.
struct DocumentQueries {
    QString headers;      // ends where a WHERE can follow
    QString headerWhere;  // for one document
    QString headerOrder;
    QString lines;
    QString lineWhere;
    QString lineOrder;
    QString parentColumn; // "po_id", "pi_id"
};

inline const DocumentQueries &orders()
{
    static const DocumentQueries q{
        QStringLiteral("SELECT * FROM purchase_orders"),
        QStringLiteral(" WHERE id = ?"),
        QStringLiteral(" ORDER BY order_date DESC, id DESC"),
        QStringLiteral("SELECT poi.*, i.name AS item_name FROM purchase_order_items poi JOIN items i ON poi.item_id = i.id"),
        QStringLiteral(" WHERE poi.po_id = ?"),
        QStringLiteral(" ORDER BY poi.id"),
        QStringLiteral("po_id"),
    };
    return q;
}

inline const DocumentQueries &invoices()
{
    static const DocumentQueries q{
        QStringLiteral("SELECT * FROM purchase_invoices"),
        QStringLiteral(" WHERE id = ?"),
        QStringLiteral(" ORDER BY invoice_date DESC, id DESC"),
        QStringLiteral(
            "SELECT pii.*, i.name AS item_name FROM purchase_invoice_items pii JOIN items i ON pii.item_id = i.id"),
        QStringLiteral(" WHERE pii.pi_id = ?"),
        QStringLiteral(" ORDER BY pii.id"),
        QStringLiteral("pi_id"),
    };
    return q;
}

// Every document of the kind with its lines, or only the one of `one`. A line whose item row is gone is
// not read (the join is an inner one); a line without a document is skipped.
template <typename Doc>
Loaded<Doc> readDocuments(DbExecutor &ex, const DocumentQueries &q, std::optional<qint64> one)
{
    Loaded<Doc> out;
    const QVariantList args = one ? QVariantList{qlonglong(*one)} : QVariantList{};
    QHash<qint64, int> rowOfId;
    auto decode = RecordIo::statementDecoder<Doc>();
    ex.forEachRow(q.headers + (one ? q.headerWhere : QString()) + q.headerOrder, args, [&](const DbStatement &s) {
        Doc doc = decode(s);
        if (doc.id)
            rowOfId.insert(*doc.id, int(out.rows.size()));
        out.rows.append(std::move(doc));
    });
    if (!out.rows.isEmpty()) {
        std::optional<PurchaseOrderItemColumns> cols;
        int parent = -1;
        // Every line of an item shares one copy of its name.
        QHash<qint64, QString> names;
        ex.forEachRow(q.lines + (one ? q.lineWhere : QString()) + q.lineOrder, args, [&](const DbStatement &s) {
            if (!cols) {
                cols = PurchaseOrderItem::resolveColumns(s);
                parent = s.indexOf(q.parentColumn);
            }
            if (s.type(parent) != DbStatement::Type::Integer)
                return;
            const auto row = rowOfId.constFind(s.toInt(parent));
            if (row == rowOfId.constEnd())
                return;
            PurchaseOrderItem line = PurchaseOrderItem::fromStatement(s, *cols);
            if (line.itemName) {
                auto name = names.constFind(line.itemId);
                if (name == names.constEnd())
                    name = names.insert(line.itemId, *line.itemName);
                line.itemName = *name;
            }
            out.rows[*row].items.append(std::move(line));
        });
    }
    out.keys.reserve(std::size_t(out.rows.size()));
    for (const Doc &d : std::as_const(out.rows))
        out.keys.push_back(DatedKey::of(d));
    return out;
}

// Expenses with their category's name joined (checked, not kept); `where` narrows them (" WHERE e.id = ?").
inline Loaded<Expense> readExpenses(DbExecutor &ex, const QString &where, const QVariantList &args)
{
    Loaded<Expense> out;
    out.rows = ex.read<Expense>(QStringLiteral("SELECT e.*, ec.name AS category_name FROM expenses e LEFT JOIN "
                                               "expense_categories ec ON e.category_id = ec.id") +
                                    where + QStringLiteral(" ORDER BY e.expense_date DESC, e.id DESC"),
                                args, RecordIo::statementDecoder<Expense>());
    out.keys.reserve(std::size_t(out.rows.size()));
    for (const Expense &e : std::as_const(out.rows))
        out.keys.push_back(DatedKey::of(e));
    return out;
}

// The one integer of a "SELECT COUNT(*) ... = ?" on an id; a missing count reads 0.
inline qint64 count(DbExecutor &ex, const QString &sql, qint64 id)
{
    const DbRows rows = ex.rawQuery(sql, {qlonglong(id)});
    return rows.isEmpty() || rows.first().at(0).isNull() ? 0 : rows.first().at(0).toLongLong();
}

} // namespace PurchaseLoading
