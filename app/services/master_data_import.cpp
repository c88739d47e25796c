#include "master_data_import.h"

#include "db_executor.h"

#include "utils/app_validators.h"

#include <QSet>

#include <sqlite3.h>

#include <initializer_list>

namespace {

using V = AppValidators;

// The first accepted header present in the row with a non-empty value gives the field's text.
QString field(const QHash<QString, QString> &row, std::initializer_list<const char *> headers)
{
    for (const char *h : headers) {
        const auto it = row.constFind(QLatin1String(h));
        if (it != row.cend() && !it->isEmpty())
            return *it;
    }
    return {};
}

QString padState(const QString &trimmed)
{
    return trimmed.length() < 2 ? trimmed.rightJustified(2, QLatin1Char('0')) : trimmed;
}

bool passes(const QString &error) { return error.isEmpty(); }

QString key(const QString &name, const QString &phone = {})
{
    return name.trimmed().toLower() + QChar(0x1f) + phone.trimmed();
}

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
    const QString sql = entity == MasterEntity::customers ? QStringLiteral("SELECT name, phone FROM customers")
                      : entity == MasterEntity::items     ? QStringLiteral("SELECT name, NULL FROM items")
                                                          : QStringLiteral("SELECT name, phone FROM suppliers");
    ex.forEachRow(sql, {}, [&](const DbStatement &s) {
        keys.insert(key(s.isNull(0) ? QString() : s.toText(0), s.isNull(1) ? QString() : s.toText(1)));
    });
    return keys;
}

} // namespace

ImportSheet ImportSheet::fromSheet(const XlsxSheet &sheet)
{
    ImportSheet out;
    if (sheet.lastRow() < 2)
        return out;
    QList<QPair<int, QString>> headers; // column, name; the right-hand one of a repeated name wins below
    if (const XlsxRow *first = sheet.row(1)) {
        for (const XlsxCell &c : first->cells) {
            const QString name = c.text.trimmed().toLower();
            if (!name.isEmpty())
                headers.append({c.column, name});
        }
    }
    const int last = sheet.lastRow();
    out.rows.reserve(last - 1);
    out.sheetRows.reserve(last - 1);
    // Rows are walked in step with the sheet's stored rows: missing ones are blank rows, and count.
    auto stored = sheet.rows.cbegin();
    while (stored != sheet.rows.cend() && stored->row < 2)
        ++stored;
    for (int r = 2; r <= last; ++r) {
        const XlsxRow *row = nullptr;
        if (stored != sheet.rows.cend() && stored->row == r)
            row = &*stored++;
        QHash<QString, QString> map;
        map.reserve(headers.size());
        for (const auto &[column, name] : headers)
            map.insert(name, row ? row->text(column).trimmed() : QString());
        out.rows.append(std::move(map));
        out.sheetRows.append(r);
    }
    return out;
}

namespace MasterDataImport {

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

QString table(MasterEntity entity)
{
    switch (entity) {
    case MasterEntity::customers: return QStringLiteral("customers");
    case MasterEntity::items: return QStringLiteral("items");
    case MasterEntity::suppliers: return QStringLiteral("suppliers");
    }
    return {};
}

std::optional<QVariantList> customerValues(const QHash<QString, QString> &row, const QString &defaultStateCode)
{
    const QString name = field(row, {"customer name*", "customer name", "name"});
    if (name.trimmed().isEmpty())
        return std::nullopt;
    QString state = field(row, {"state code", "state_code", "statecode"});
    if (state.isEmpty())
        state = defaultStateCode.trimmed();
    if (state.isEmpty() || !passes(V::optionalStateCode(state)))
        return std::nullopt;
    state = padState(state);
    const QString gstin = V::cleanUpper(field(row, {"gstin", "gst", "gst number", "gst no"}));
    const QString phone = field(row, {"phone", "mobile", "contact"});
    const QString email = field(row, {"email", "e-mail"});
    const QString pincode = field(row, {"pincode", "pin", "billing_pincode", "zip"});
    if (!passes(V::optionalGstin(gstin, state)) || !passes(V::optionalIndianPhone(phone)) ||
        !passes(V::optionalEmail(email)) || !passes(V::optionalPincode(pincode)))
        return std::nullopt;
    return QVariantList{name,
                        phone,
                        email,
                        gstin,
                        field(row, {"billing address", "billing_address", "address"}),
                        field(row, {"city", "billing_city", "billing city"}),
                        pincode,
                        state};
}

std::optional<QVariantList> itemValues(const QHash<QString, QString> &row)
{
    const QString name = field(row, {"name*", "name", "item name", "product name"});
    if (name.trimmed().isEmpty())
        return std::nullopt;
    const QString hsn = field(row, {"hsn/sac code", "hsn_code", "hsn", "sac"});
    if (!passes(V::optionalHsnSac(hsn)))
        return std::nullopt;
    QString unit = field(row, {"unit"});
    if (unit.isEmpty())
        unit = QStringLiteral("NOS");
    const QString price = field(row, {"purchase price", "price", "base price"});
    const QString selling = field(row, {"selling price", "selling_price", "sale price"});
    const QString gst = field(row, {"gst%", "gst", "tax_rate", "tax rate"});
    const QString cess = field(row, {"cess%", "cess", "cess_rate", "cess rate"});
    const QString stock = field(row, {"stock", "current_stock", "current stock"});
    const QString reorder = field(row, {"reorder level", "reorder_level"});
    const QString label; // the checks' messages are never shown
    if (!passes(V::optionalNonNegativeNumber(price, label)) || !passes(V::optionalNonNegativeNumber(selling, label)) ||
        !passes(V::optionalPercent(gst, label)) || !passes(V::optionalPercent(cess, label)) ||
        !passes(V::optionalNonNegativeNumber(stock, label)) || !passes(V::optionalNonNegativeNumber(reorder, label)))
        return std::nullopt;
    const auto number = [](const QString &text, double otherwise) {
        return text.trimmed().isEmpty() ? otherwise : V::parseNumber(text).value_or(otherwise);
    };
    const double purchase = number(price, 0);
    return QVariantList{name,
                        hsn,
                        unit,
                        purchase,
                        number(selling, purchase),
                        number(gst, 18),
                        number(cess, 0),
                        number(stock, 0),
                        number(reorder, 0)};
}

std::optional<QVariantList> supplierValues(const QHash<QString, QString> &row)
{
    const QString name = field(row, {"name*", "name", "supplier name"});
    if (name.trimmed().isEmpty())
        return std::nullopt;
    QString state = field(row, {"state code", "state_code", "statecode"}).trimmed();
    if (!state.isEmpty()) {
        state = padState(state);
        if (!V::isGstStateCode(state))
            return std::nullopt;
    }
    const QString gstin = V::cleanUpper(field(row, {"gstin", "gst", "gst number", "gst no"}));
    const QString phone = field(row, {"phone", "mobile", "contact"});
    const QString email = field(row, {"email", "e-mail"});
    const QString pincode = field(row, {"pincode", "pin", "zip"});
    const QString ifsc = V::cleanUpper(field(row, {"ifsc code", "ifsc_code", "ifsc"}));
    const QString upi = field(row, {"upi id", "upi_id", "upi"});
    if (!passes(V::optionalGstin(gstin, state)) || !passes(V::optionalIndianPhone(phone)) ||
        !passes(V::optionalEmail(email)) || !passes(V::optionalPincode(pincode)) || !passes(V::optionalIfsc(ifsc)) ||
        !passes(V::optionalUpiId(upi)))
        return std::nullopt;
    return QVariantList{name,
                        gstin,
                        phone,
                        email,
                        field(row, {"address", "billing address"}),
                        field(row, {"city"}),
                        pincode,
                        // state_code references sys_state_codes: an empty text would fail that key.
                        state.isEmpty() ? QVariant() : QVariant(state),
                        field(row, {"bank name", "bank_name", "bank"}),
                        field(row, {"account number", "account_number", "account no"}),
                        ifsc,
                        field(row, {"branch name", "branch_name", "branch"}),
                        upi};
}

ImportReport run(DbExecutor &ex, MasterEntity entity, const ImportSheet &sheet, const QString &defaultStateCode)
{
    ImportReport report;
    QSet<QString> seen = existingKeys(ex, entity);
    const QString tableName = table(entity);
    const QStringList &cols = columns(entity);
    const auto invalid = [&](int sheetRow) {
        ++report.invalid;
        if (report.invalidRows.size() < 5)
            report.invalidRows.append(sheetRow);
    };
    for (qsizetype i = 0; i < sheet.rows.size(); ++i) {
        const auto &row = sheet.rows.at(i);
        std::optional<QVariantList> values;
        switch (entity) {
        case MasterEntity::customers: values = customerValues(row, defaultStateCode); break;
        case MasterEntity::items: values = itemValues(row); break;
        case MasterEntity::suppliers: values = supplierValues(row); break;
        }
        if (!values) {
            invalid(sheet.sheetRows.at(i));
            continue;
        }
        const QString k = keyOf(entity, *values);
        if (seen.contains(k)) {
            ++report.present;
            continue;
        }
        try {
            ex.insert(tableName, cols, *values);
        } catch (const DatabaseException &e) {
            // A constraint failure undoes only its statement; anything else may have ended the
            // transaction already, and going on would commit the later rows one by one.
            if (e.code() != SQLITE_CONSTRAINT)
                throw;
            invalid(sheet.sheetRows.at(i));
            continue;
        }
        seen.insert(k);
        ++report.inserted;
    }
    return report;
}

} // namespace MasterDataImport
