/*
 * Turns spreadsheet rows into rows of the customers, items or suppliers table. A header map built
 * from the first sheet row lets fields be read by any of several header names, and one function
 * for each entity checks a row and returns its values in the order of columns(). The run loop
 * skips keys already stored or already met in the sheet, inserts the rest and counts every
 * outcome. It opens no transaction, so the caller must supply one if the inserts are to stand or
 * fall together.
 */
#include "master_data_import.h"

#include "db_executor.h"

#include "utils/app_validators.h"
#include "utils/value_bounds.h"

#include <QSet>

#include <sqlite3.h>

#include <initializer_list>

namespace {

using V = AppValidators;

// Restores a leading zero that a number cell loses: "7" becomes "07" and "27" stays. Empty text
// would become "00", so callers deal with a blank state first.
QString padState(const QString &trimmed)
{
    return trimmed.length() < 2 ? trimmed.rightJustified(2, QLatin1Char('0')) : trimmed;
}

// The validators return an error text, and an empty one means the value is accepted.
bool passes(const QString &error) { return error.isEmpty(); }

// Names match without regard to case or outer spaces, phones after trimming only. The control
// character between them keeps the parts apart: "ab" with "c" and "a" with "bc" give different
// keys.
QString key(const QString &name, const QString &phone = {})
{
    return name.trimmed().toLower() + QChar(0x1f) + phone.trimmed();
}

// The indexes follow columns(): the phone is value 1 for customers but 2 for suppliers, where the
// GSTIN comes before it. Reordering the columns means changing these as well.
QString keyOf(MasterEntity entity, const QVariantList &values)
{
    switch (entity) {
    case MasterEntity::customers: return key(values.at(0).toString(), values.at(1).toString());
    case MasterEntity::items: return key(values.at(0).toString());
    case MasterEntity::suppliers: return key(values.at(0).toString(), values.at(2).toString());
    }
    return {};
}

QSet<QString> existingKeys(DbExecutor &ex, MasterEntity entity)
{
    QSet<QString> keys;
    // Items have no phone; the NULL column gives all three queries the same shape for the one
    // callback below.
    const QString sql = entity == MasterEntity::customers ? QStringLiteral("SELECT name, phone FROM customers")
                      : entity == MasterEntity::items     ? QStringLiteral("SELECT name, NULL FROM items")
                                                          : QStringLiteral("SELECT name, phone FROM suppliers");
    ex.forEachRow(sql, {}, [&](const DbStatement &s) {
        // A null phone counts as empty, so a stored "Acme Corp" without a phone matches a sheet
        // row "acme corp" whose phone is blank.
        keys.insert(key(s.isNull(0) ? QString() : s.toText(0), s.isNull(1) ? QString() : s.toText(1)));
    });
    return keys;
}

} // namespace

ImportSheet ImportSheet::fromSheet(std::shared_ptr<const XlsxSheet> sheet)
{
    ImportSheet out;
    // Row 1 holds the headers, so a sheet that ends there has no data and its column map stays
    // empty.
    if (sheet && sheet->lastRow() >= 2) {
        if (const XlsxRow *first = sheet->row(1)) {
            for (const XlsxCell &c : first->cells) {
                // Headers are stored in lower case, so the names passed to ImportRow::field must
                // be in lower case too.
                const QString name = c.text.trimmed().toLower();
                if (!name.isEmpty())
                    out.columns.insert(name, c.column);
            }
        }
    }
    out.sheet = std::move(sheet);
    return out;
}

QString ImportRow::field(std::initializer_list<const char *> headers) const
{
    // A sheet row without stored cells has a null pointer here and reads as blank in every field.
    if (!_cells)
        return {};
    // The first header with a non-empty value wins, not merely the first one present: with "phone"
    // blank and "mobile" filled, the mobile number is returned. The order of the names is
    // therefore their priority.
    for (const char *h : headers) {
        const auto it = _columns.constFind(QLatin1String(h));
        if (it == _columns.cend())
            continue;
        const QString v = _cells->text(*it).trimmed();
        if (!v.isEmpty())
            return v;
    }
    return {};
}

namespace MasterDataImport {

// This order is a contract: the insert statement takes its columns from here, and the values
// functions and keyOf rely on the same positions.
const QStringList &columns(MasterEntity entity)
{
    static const QStringList customers{
        QStringLiteral("name"),    QStringLiteral("phone"), QStringLiteral("email"),   QStringLiteral("gstin"),
        QStringLiteral("address"), QStringLiteral("city"),  QStringLiteral("pincode"), QStringLiteral("state_code"),
    };
    static const QStringList items{
        QStringLiteral("name"),          QStringLiteral("hsn_code"),      QStringLiteral("unit"),
        QStringLiteral("price"),         QStringLiteral("selling_price"), QStringLiteral("tax_rate"),
        QStringLiteral("cess_rate"),     QStringLiteral("current_stock"), QStringLiteral("reorder_level"),
    };
    static const QStringList suppliers{
        QStringLiteral("name"),         QStringLiteral("gstin"),          QStringLiteral("phone"),
        QStringLiteral("email"),        QStringLiteral("address"),        QStringLiteral("city"),
        QStringLiteral("pincode"),      QStringLiteral("state_code"),     QStringLiteral("bank_name"),
        QStringLiteral("account_number"), QStringLiteral("ifsc_code"),    QStringLiteral("branch_name"),
        QStringLiteral("upi_id"),
    };
    switch (entity) {
    case MasterEntity::customers: return customers;
    case MasterEntity::items: return items;
    case MasterEntity::suppliers: return suppliers;
    }
    return customers;
}

// The name becomes part of the SQL text, since a table name cannot be a bound parameter; it comes
// only from these fixed literals.
QString table(MasterEntity entity)
{
    switch (entity) {
    case MasterEntity::customers: return QStringLiteral("customers");
    case MasterEntity::items: return QStringLiteral("items");
    case MasterEntity::suppliers: return QStringLiteral("suppliers");
    }
    return {};
}

std::optional<QVariantList> customerValues(const ImportRow &row, const QString &defaultStateCode)
{
    const QString name = row.field({"customer name*", "customer name", "name"});
    if (name.trimmed().isEmpty())
        return std::nullopt;
    QString state = row.field({"state code", "state_code", "statecode"});
    // The row's own state goes before the default. A customer with neither is rejected just below,
    // while a supplier may do without.
    if (state.isEmpty())
        state = defaultStateCode.trimmed();
    if (state.isEmpty() || !passes(V::optionalStateCode(state)))
        return std::nullopt;
    state = padState(state);
    const QString gstin = V::cleanUpper(row.field({"gstin", "gst", "gst number", "gst no"}));
    const QString phone = row.field({"phone", "mobile", "contact"});
    const QString email = row.field({"email", "e-mail"});
    const QString pincode = row.field({"pincode", "pin", "billing_pincode", "zip"});
    // The GSTIN check is given the state, so the state has to be settled and padded first: "7"
    // arrives here as "07". One failing field rejects the whole row.
    if (!passes(V::optionalGstin(gstin, state)) || !passes(V::optionalIndianPhone(phone)) ||
        !passes(V::optionalEmail(email)) || !passes(V::optionalPincode(pincode)))
        return std::nullopt;
    // The values stand in the order of columns() for customers; swapping two would store them in
    // each other's column without any error.
    return QVariantList{name,
                        phone,
                        email,
                        gstin,
                        row.field({"billing address", "billing_address", "address"}),
                        row.field({"city", "billing_city", "billing city"}),
                        pincode,
                        state};
}

std::optional<QVariantList> itemValues(const ImportRow &row)
{
    const QString name = row.field({"name*", "name", "item name", "product name"});
    if (name.trimmed().isEmpty())
        return std::nullopt;
    const QString hsn = row.field({"hsn/sac code", "hsn_code", "hsn", "sac"});
    if (!passes(V::optionalHsnSac(hsn)))
        return std::nullopt;
    QString unit = row.field({"unit"});
    if (unit.isEmpty())
        unit = QStringLiteral("NOS");
    const QString price = row.field({"purchase price", "price", "base price"});
    const QString selling = row.field({"selling price", "selling_price", "sale price"});
    const QString gst = row.field({"gst%", "gst", "tax_rate", "tax rate"});
    const QString cess = row.field({"cess%", "cess", "cess_rate", "cess rate"});
    const QString stock = row.field({"stock", "current_stock", "current stock"});
    const QString reorder = row.field({"reorder level", "reorder_level"});
    const QString label; // the checks' messages are never shown
    // The texts are checked before any is parsed, so a malformed number rejects the row instead of
    // quietly turning into the fallback below.
    if (!passes(V::optionalNonNegativeNumber(price, label)) || !passes(V::optionalNonNegativeNumber(selling, label)) ||
        !passes(V::optionalPercent(gst, label)) || !passes(V::optionalPercent(cess, label)) ||
        !passes(V::optionalNonNegativeNumber(stock, label)) || !passes(V::optionalNonNegativeNumber(reorder, label)))
        return std::nullopt;
    // Only a blank cell is meant to take the fallback; a written "0" stays 0, so a GST rate of "0"
    // does not become 18.
    const auto number = [](const QString &text, double otherwise) {
        return text.trimmed().isEmpty() ? otherwise : V::parseNumber(text).value_or(otherwise);
    };
    // The declarators are evaluated from left to right, and sale needs purchase. A purchase price
    // of "100" with a blank selling price gives 100 for both; with both blank, each is 0.
    const double purchase = number(price, 0), sale = number(selling, purchase), onHand = number(stock, 0),
                 reorderAt = number(reorder, 0);
    // The bound every billing write holds amounts to: a row past it would be refused on its first edit.
    if (!ValueBounds::isAmount(purchase) || !ValueBounds::isAmount(sale) || !ValueBounds::isAmount(onHand) ||
        !ValueBounds::isAmount(reorderAt))
        return std::nullopt;
    return QVariantList{name, hsn, unit, purchase, sale, number(gst, 18), number(cess, 0), onHand, reorderAt};
}

std::optional<QVariantList> supplierValues(const ImportRow &row)
{
    const QString name = row.field({"name*", "name", "supplier name"});
    if (name.trimmed().isEmpty())
        return std::nullopt;
    QString state = row.field({"state code", "state_code", "statecode"}).trimmed();
    // The state is optional here and no company default is applied. It is padded before the check,
    // so "7" is tested as "07".
    if (!state.isEmpty()) {
        state = padState(state);
        if (!V::isGstStateCode(state))
            return std::nullopt;
    }
    const QString gstin = V::cleanUpper(row.field({"gstin", "gst", "gst number", "gst no"}));
    const QString phone = row.field({"phone", "mobile", "contact"});
    const QString email = row.field({"email", "e-mail"});
    const QString pincode = row.field({"pincode", "pin", "zip"});
    const QString ifsc = V::cleanUpper(row.field({"ifsc code", "ifsc_code", "ifsc"}));
    const QString upi = row.field({"upi id", "upi_id", "upi"});
    if (!passes(V::optionalGstin(gstin, state)) || !passes(V::optionalIndianPhone(phone)) ||
        !passes(V::optionalEmail(email)) || !passes(V::optionalPincode(pincode)) || !passes(V::optionalIfsc(ifsc)) ||
        !passes(V::optionalUpiId(upi)))
        return std::nullopt;
    return QVariantList{name,
                        gstin,
                        phone,
                        email,
                        row.field({"address", "billing address"}),
                        row.field({"city"}),
                        pincode,
                        // state_code references sys_state_codes: an empty text would fail that key.
                        state.isEmpty() ? QVariant() : QVariant(state),
                        row.field({"bank name", "bank_name", "bank"}),
                        row.field({"account number", "account_number", "account no"}),
                        ifsc,
                        row.field({"branch name", "branch_name", "branch"}),
                        upi};
}

ImportReport run(DbExecutor &ex, MasterEntity entity, const ImportSheet &sheet, const QString &defaultStateCode)
{
    ImportReport report;
    // Starts with the stored keys and grows with each insert, so a repeat within the sheet is
    // caught as well: two equal new rows count as one inserted and one present.
    QSet<QString> seen = existingKeys(ex, entity);
    const QString tableName = table(entity);
    const QStringList &cols = columns(entity);
    // Counts every rejected row but keeps only the first five row numbers, which is enough for the
    // message.
    const auto invalid = [&](int sheetRow) {
        ++report.invalid;
        if (report.invalidRows.size() < 5)
            report.invalidRows.append(sheetRow);
    };
    const QString statement = sql::insertStatement(tableName, cols);
    // Sheet rows in order, blank ones too: those missing from the stored rows have no cells.
    auto stored = sheet.sheet ? sheet.sheet->rows.cbegin() : QList<XlsxRow>::const_iterator();
    const auto end = sheet.sheet ? sheet.sheet->rows.cend() : stored;
    for (int r = sheet.firstRow(); r <= sheet.lastRow(); ++r) {
        // Walks the stored rows alongside the sheet numbers, which needs them in ascending order.
        // With stored rows 1, 2 and 4, r = 3 stops at row 4 and passes null cells, and r = 4 then
        // matches.
        while (stored != end && stored->row < r)
            ++stored;
        const ImportRow row(stored != end && stored->row == r ? &*stored : nullptr, sheet.columns);
        std::optional<QVariantList> values;
        switch (entity) {
        case MasterEntity::customers: values = customerValues(row, defaultStateCode); break;
        case MasterEntity::items: values = itemValues(row); break;
        case MasterEntity::suppliers: values = supplierValues(row); break;
        }
        // A blank row ends up here too, because it has no name.
        if (!values) {
            invalid(r);
            continue;
        }
        // The key is built from the checked values, not the raw cells, so it matches what is about
        // to be stored.
        const QString k = keyOf(entity, *values);
        if (seen.contains(k)) {
            ++report.present;
            continue;
        }
        try {
            ex.rawInsert(statement, *values);
        } catch (const DatabaseException &e) {
            // A constraint failure undoes only its statement; anything else may have ended the
            // transaction already, and going on would commit the later rows one by one.
            if (e.code() != SQLITE_CONSTRAINT)
                throw;
            invalid(r);
            continue;
        }
        // Remembered only after the insert succeeded, so a row refused by a constraint does not
        // make a later row with the same key count as present.
        seen.insert(k);
        ++report.inserted;
    }
    // Each row visited was counted once, so inserted, present and invalid add up to the rows of
    // the loop.
    return report;
}

} // namespace MasterDataImport
