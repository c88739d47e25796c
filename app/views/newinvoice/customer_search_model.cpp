/*
 * Lets the base search model filter the billing customers: it hands over the number of source rows
 * and the lower-case texts to search, and turns a result row back into a customer. Every read goes
 * through customerAt(), which maps the row to the source list, and data() then writes the display
 * texts. The list is borrowed, and without one the model has no source rows.
 */
#include "customer_search_model.h"

#include "controllers/billing_list_models.h"
#include "l10n/app_translations.h"

// The 4 matches the four slots that keysOf() fills, so a further searchable field means changing
// both.
CustomerSearchModel::CustomerSearchModel(QObject *parent) : RecordSearchModel(4, parent) {}

void CustomerSearchModel::setSource(CustomerListModel *source)
{
    _customers = source;
    watch(source);
}

int CustomerSearchModel::sourceSize() const { return _customers ? _customers->size() : 0; }

void CustomerSearchModel::keysOf(int sourceRow, QString *out) const
{
    // There is no null check because sourceSize() gives 0 without a list, which leaves no source
    // row to ask for.
    const Customer &c = _customers->at(sourceRow);
    out[0] = c.name.toLower();
    out[1] = c.gstin.value_or(QString()).toLower();
    out[2] = c.phone.value_or(QString()).toLower();
    out[3] = addressFor(c).toLower();
}

QString CustomerSearchModel::addressFor(const Customer &c)
{
    QStringList parts;
    for (const std::optional<QString> &part : {c.address, c.city, c.pincode}) {
        // An address "12 Hill Road" with a blank city and pincode "560001" gives "12 Hill Road,
        // 560001", with no empty place between the commas.
        if (part && !part->trimmed().isEmpty())
            parts << *part;
    }
    return parts.join(QStringLiteral(", "));
}

QHash<int, QByteArray> CustomerSearchModel::roleNames() const
{
    return {{CustomerRole, "customer"},
            {NameRole, "name"},
            {InitialRole, "initial"},
            {ContactRole, "contactLine"},
            {TaxLineRole, "taxLine"}};
}

std::optional<Customer> CustomerSearchModel::customerAt(int row) const
{
    const int src = sourceRow(row);
    // The mapped row is also held against the list's present size, so a mapping older than the
    // list gives no customer instead of reading past the end.
    if (src < 0 || !_customers || src >= _customers->size())
        return std::nullopt;
    return _customers->at(src);
}

QVariant CustomerSearchModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const std::optional<Customer> found = customerAt(index.row());
    if (!found)
        return {};
    const Customer &c = *found;
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return c.name;
    case CustomerRole:
        return QVariant::fromValue(c);
    case InitialRole:
        return c.name.left(1).toUpper();
    case ContactRole: {
        const QString phone = c.phone.value_or(QString());
        const QString address = addressFor(c);
        return (phone.trimmed().isEmpty() ? AppTranslations::tr("Phone not provided") : phone)
               + QStringLiteral("  •  ")
               + (address.isEmpty() ? AppTranslations::tr("Address not provided") : address);
    }
    case TaxLineRole:
        if (c.gstin && !c.gstin->isEmpty())
            return *c.gstin + QStringLiteral(" • ") + c.stateCode;
        return AppTranslations::tr("Unregistered • @billingStateCode", {{QStringLiteral("billingStateCode"), c.stateCode}});
    }
    return {};
}
