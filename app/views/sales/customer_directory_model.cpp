/*
 * Feeds the customers list from the store that BillingController owns. The base class filters and
 * asks back through sourceSize, keysOf and orderMatches, while data and customerAt turn a shown
 * row into a customer through customerOf. Names and contact details come from the customer list;
 * invoice counts and sales are asked from the controller by customer id and are not kept here.
 * Changing the sort field or direction stores the new choice, emits sortChanged and calls
 * refilter.
 */
#include "customer_directory_model.h"

#include "sales_routes.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "utils/currency_format.h"
#include "utils/registry.h"

#include <algorithm>

namespace {

using T = AppTranslations;

// A missing text and an empty one count the same, so a blank phone or GSTIN gets the same fallback
// as none at all.
bool present(const std::optional<QString> &text) { return text && !text->isEmpty(); }

} // namespace

CustomerDirectoryModel::CustomerDirectoryModel(QObject *parent)
    : CustomerDirectoryModel(Registry::find<BillingController>(), parent)
{
}

// The 4 is the number of search keys per customer and must match the slots that keysOf fills.
CustomerDirectoryModel::CustomerDirectoryModel(BillingController *billing, QObject *parent)
    : RecordSearchModel(4, parent), _billing(billing)
{
    // Without a controller the model has no list: sourceSize answers 0 and the lookups return
    // nothing.
    if (!billing)
        return;
    _customers = billing->customerModel();
    connect(billing, &BillingController::customersChanged, this, &CustomerDirectoryModel::storeCountChanged);
    // The figures come from the documents: a sort by them, and the figures shown, follow every change.
    connect(billing, &BillingController::invoicesChanged, this, [this] {
        // Sorted by name, a changed document cannot move a row, so only the four roles built from
        // the figures are announced. Sorted by orders or sales, the order itself may change and is
        // built again. The row check matters because with no rows the last index would be row -1.
        if (_field != ByName)
            refilter();
        else if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {OrdersRole, SalesTextRole, SalesWholeRole, OrdersLineRole});
    });
    watch(_customers);
}

int CustomerDirectoryModel::sourceSize() const { return _customers ? _customers->size() : 0; }

// Lower-cased texts, one per slot. A missing value becomes an empty string, so each slot is
// written. Slot 0 must stay the name, because orderMatches reads it for the name order and for
// ties, which also makes that order ignore case.
void CustomerDirectoryModel::keysOf(int sourceRow, QString *out) const
{
    const Customer &c = _customers->at(sourceRow);
    out[0] = c.name.toLower();
    out[1] = c.gstin.value_or(QString()).toLower();
    out[2] = c.phone.value_or(QString()).toLower();
    out[3] = c.email.value_or(QString()).toLower();
}

// Reorders the matching source rows in place. Nothing is filtered here, so the same rows leave as
// came in.
void CustomerDirectoryModel::orderMatches(std::vector<int> &matches) const
{
    if (!_customers)
        return;
    // The figures once per customer, not once per comparison.
    std::vector<CustomerSalesSummary> figures;
    if (_field != ByName && _billing) {
        // Sized for the whole store and not just the matches, because the comparison looks figures
        // up by source row. With 100 customers and matches 7 and 42, only slots 7 and 42 are
        // filled.
        figures.resize(std::size_t(_customers->size()));
        for (int row : matches) {
            const Customer &c = _customers->at(row);
            // A customer without an id cannot be looked up and sorts with an empty summary.
            figures[std::size_t(row)] = c.id ? _billing->salesFor(*c.id) : CustomerSalesSummary{};
        }
    }
    const bool ascending = _ascending;
    const SortField field = _field;
    std::stable_sort(matches.begin(), matches.end(), [&](int a, int b) {
        int order = 0;
        if (field == ByName) {
            order = keyOf(a, 0).compare(keyOf(b, 0));
        } else {
            const auto &fa = figures[std::size_t(a)], &fb = figures[std::size_t(b)];
            if (field == ByOrders)
                order = fa.invoiceCount < fb.invoiceCount ? -1 : fa.invoiceCount > fb.invoiceCount ? 1 : 0;
            else
                order = fa.totalAmount < fb.totalAmount ? -1 : fa.totalAmount > fb.totalAmount ? 1 : 0;
        }
        // Direction is applied only to a real difference. Descending by orders, Asha 3, Bala 5 and
        // Chitra 3 come out as Bala, Asha, Chitra: the tie between Asha and Chitra falls through
        // to the names.
        if (order != 0)
            return ascending ? order < 0 : order > 0;
        // Ties read A to Z whichever the direction.
        return keyOf(a, 0).compare(keyOf(b, 0)) < 0;
    });
}

// A value outside the three fields is ignored, so the cast below only sees a valid SortField. The
// field is stored before refilter, because orderMatches reads it.
void CustomerDirectoryModel::setSortField(int field)
{
    if (field < ByName || field > BySales || field == int(_field))
        return;
    _field = SortField(field);
    emit sortChanged();
    refilter();
}

void CustomerDirectoryModel::setAscending(bool on)
{
    if (on == _ascending)
        return;
    _ascending = on;
    emit sortChanged();
    refilter();
}

// The name is the answer after the switch, so it also serves as the fallback for a value that is
// none of the fields.
QString CustomerDirectoryModel::fieldLabel(SortField field)
{
    switch (field) {
    case ByOrders:
        return T::tr("Orders");
    case BySales:
        return T::tr("Sales amount");
    case ByName:
        break;
    }
    return T::tr("Name");
}

QString CustomerDirectoryModel::sortText() const
{
    return T::tr("Sort: @sortField", {{QStringLiteral("sortField"), fieldLabel(_field)}});
}

QString CustomerDirectoryModel::directionText() const { return _ascending ? T::tr("Ascending") : T::tr("Descending"); }

QString CustomerDirectoryModel::sortIcon() const
{
    return _field == ByName ? QStringLiteral("sort_alpha") : _field == ByOrders ? QStringLiteral("shopping_bag")
                                                                                : QStringLiteral("rupee");
}

// One entry per field. Its value is the number that setSortField accepts. The current field shows
// a check in place of its own icon and is the only entry with a color key.
QVariantList CustomerDirectoryModel::sortMenu() const
{
    QVariantList out;
    for (SortField f : {ByName, ByOrders, BySales}) {
        const bool current = f == _field;
        const QString icon = current ? QStringLiteral("check")
                             : f == ByName ? QStringLiteral("sort_alpha")
                             : f == ByOrders ? QStringLiteral("shopping_bag")
                                             : QStringLiteral("rupee");
        QVariantMap e{{QStringLiteral("value"), int(f)},
                      {QStringLiteral("label"), T::tr("Sort by @field", {{QStringLiteral("field"), fieldLabel(f)}})},
                      {QStringLiteral("icon"), icon}};
        if (current)
            e.insert(QStringLiteral("color"), QStringLiteral("#F06A32"));
        out << e;
    }
    return out;
}

int CustomerDirectoryModel::storeCount() const { return sourceSize(); }

QString CustomerDirectoryModel::noResultsText() const
{
    return T::tr("No results for \"@searchQuery\"", {{QStringLiteral("searchQuery"), query()}});
}

// Maps a shown row to its source row and returns a pointer into the store's own list. Use it at
// once and do not keep it, since a change of that list can leave it dangling. Null means there is
// no such row, or the mapped source row lies beyond the list's present end.
const Customer *CustomerDirectoryModel::customerOf(int row) const
{
    const int src = sourceRow(row);
    if (src < 0 || !_customers || src >= _customers->size())
        return nullptr;
    return &_customers->at(src);
}

QVariantList CustomerDirectoryModel::shownCustomers() const
{
    QVariantList out;
    out.reserve(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        out << QVariant::fromValue(*customerOf(r));
    return out;
}

// An unknown row gives an invalid QVariant, not a blank customer.
QVariant CustomerDirectoryModel::customerAt(int row) const
{
    const Customer *c = customerOf(row);
    return c ? QVariant::fromValue(*c) : QVariant();
}

QHash<int, QByteArray> CustomerDirectoryModel::roleNames() const
{
    return {{CustomerRole, "customer"},   {NameRole, "name"},         {InitialRole, "initial"},
            {EmailRole, "email"},         {OrdersRole, "orders"},     {SalesTextRole, "salesText"},
            {SalesWholeRole, "salesWhole"}, {PhoneTextRole, "phoneText"}, {GstinTextRole, "gstinText"},
            {HasGstinRole, "hasGstin"},   {StateCodeRole, "stateCode"}, {CardLineRole, "cardLine"},
            {OrdersLineRole, "ordersLine"}};
}

QVariant CustomerDirectoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Customer *c = customerOf(index.row());
    if (!c)
        return {};
    // A customer without an id, or a controller that is gone, yields an empty summary, so the
    // figure roles still return a value.
    const CustomerSalesSummary figures = c->id && _billing ? _billing->salesFor(*c->id) : CustomerSalesSummary{};
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return c->name;
    case CustomerRole:
        return QVariant::fromValue(*c);
    case InitialRole:
        return c->name.left(1).toUpper();
    case EmailRole:
        return c->email.value_or(QString());
    case OrdersRole:
        return figures.invoiceCount;
    case SalesTextRole:
        return CurrencyFormat::screen(figures.totalAmount);
    case SalesWholeRole:
        return CurrencyFormat::screenWhole(figures.totalAmount);
    case PhoneTextRole:
        return present(c->phone) ? *c->phone : QStringLiteral("—");
    case GstinTextRole:
        return present(c->gstin) ? *c->gstin : T::tr("Unregistered");
    case HasGstinRole:
        return present(c->gstin);
    case StateCodeRole:
        return c->stateCode;
    // Phone and GSTIN joined by a dot. A missing phone is dropped together with its separator,
    // while a missing GSTIN is spelled out, so a customer with neither reads just "Unregistered".
    case CardLineRole: {
        QStringList parts;
        if (present(c->phone))
            parts << *c->phone;
        parts << (present(c->gstin) ? *c->gstin : T::tr("Unregistered"));
        return parts.join(QStringLiteral(" • "));
    }
    case OrdersLineRole:
        return QString::number(figures.invoiceCount) + QStringLiteral(" orders");
    }
    return {};
}

QString CustomerDirectoryModel::deleteText(const QVariant &customer) const
{
    return AppTranslations::tr("Delete \"@customerName\"? This cannot be undone.",
                               {{QStringLiteral("customerName"), customer.value<Customer>().name}});
}

// A customer that carries no id has nothing to delete in the store, and the call ends silently.
void CustomerDirectoryModel::deleteCustomer(const QVariant &customer)
{
    const Customer c = customer.value<Customer>();
    if (!_billing || !c.id)
        return;
    // The controller and id are passed as parameters because the coroutine frame copies them.
    // Captures would live in the lambda object, which is gone at the end of this statement while
    // the delete may still be running.
    [](QPointer<BillingController> billing, qint64 id) -> QCoro::Task<> {
        if (billing)
            co_await billing->deleteCustomer(id);
    }(_billing, *c.id);
}

void CustomerDirectoryModel::openDetails(const QVariant &customer) { SalesRoutes::openCustomer(customer.value<Customer>()); }
