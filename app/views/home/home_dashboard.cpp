/*
 * Turns billing and stock data into the texts, counts and short row lists that the home screen
 * binds to. The constructor connects the controllers' signals, and from then on data moves in two
 * ways. Invoice and stock summaries are recounted into member fields before their change signal
 * goes out, while the period figures, names and recent rows are read from the controllers whenever
 * a getter runs. Both controllers are looked up once and may be null, in which case the getters
 * fall back to neutral values. The customer name cache is shared by the recount and the recent
 * rows, so it has to be cleared before either runs again.
 */
#include "home_dashboard.h"

#include "controllers/billing_controller.h"
#include "controllers/dashboard_figures.h"
#include "services/auth_service.h"
#include "utils/currency_format.h"
#include "utils/number_text.h"
#include "utils/registry.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

HomeDashboard::HomeDashboard(QObject *parent)
    : QObject(parent), _billing(Registry::find<BillingController>()), _auth(Registry::find<AuthService>())
{
    if (_auth)
        connect(_auth, &AuthService::currentUserChanged, this, &HomeDashboard::userChanged);
    if (_billing) {
        connect(_billing, &BillingController::companyProfileChanged, this, &HomeDashboard::userChanged);
        connect(_billing, &BillingController::periodFiguresChanged, this, &HomeDashboard::periodChanged);
        // The recount emits derivedChanged itself once its fields are refilled. Forwarding the
        // controller's signal straight to derivedChanged would let QML read the old rows.
        connect(_billing, &BillingController::derivedFiguresChanged, this, &HomeDashboard::recountDerived);
        connect(_billing, &BillingController::derivedFiguresChanged, this, &HomeDashboard::documentsChanged);
        // Slots run in the order they were connected, so this one has to stay ahead of the two
        // customersChanged connections below. Both lead to customerName, which would otherwise
        // still answer with the old names.
        connect(_billing, &BillingController::customersChanged, this, [this] {
            _names.clear();
            emit customersChanged();
        });
        connect(_billing, &BillingController::customersChanged, this, &HomeDashboard::documentsChanged);
        connect(_billing, &BillingController::customersChanged, this, &HomeDashboard::recountDerived);
        connect(_billing, &BillingController::itemsChanged, this, &HomeDashboard::recountStock);
    }
    // The controller may already hold data whose signals were sent before this object existed, so
    // both caches are filled once here.
    recountDerived();
    recountStock();
}

QString HomeDashboard::money(double amount)
{
    return CurrencyFormat::format(amount, {QStringLiteral("₹"), 0, CurrencyFormat::Grouping::Western});
}

QString HomeDashboard::stockNumber(double value)
{
    // The sign is dropped here so that grouping sees digits only; it is put back on the last line.
    QString text = NumberText::fixed(std::fabs(value), 3);
    // Zeros are stripped only behind a decimal point, since a plain "100" would otherwise shrink
    // to "1". "2.500" becomes "2.5", and "3.000" becomes "3." and then "3".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // Only the whole part is grouped and the fraction is appended with its point: 1234567.5 gives
    // "12,34,567" and ".5".
    const int point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    const QString grouped = CurrencyFormat::groupDigits(whole, CurrencyFormat::Grouping::Indian) + fraction;
    // A tiny negative such as -0.0001 has been rounded to "0" by now and must not show as "-0".
    return value < 0 && grouped != QLatin1String("0") ? QLatin1Char('-') + grouped : grouped;
}

QString HomeDashboard::percent(double value) { return NumberText::fixed(value, 1) + QLatin1Char('%'); }

HomeDashboard::StockStatus HomeDashboard::statusOf(const Item &item)
{
    // Tested before the reorder level, so an item with stock 0 and level 5 is Out and not Low.
    // Negative stock is Out as well.
    if (item.currentStock <= 0)
        return StockStatus::Out;
    // A reorder level of 0 switches the low warning off. The limit itself counts: stock 5 at level
    // 5 is Low.
    if (item.reorderLevel > 0 && item.currentStock <= item.reorderLevel)
        return StockStatus::Low;
    return StockStatus::Healthy;
}

QString HomeDashboard::pointText(double value) { return QStringLiteral("₹ ") + NumberText::fixed(value, 0); }

QString HomeDashboard::userName() const
{
    if (!_auth || !_auth->currentUser())
        return {};
    const AppUser &u = *_auth->currentUser();
    // An unset display name and an empty one both fall back to the username.
    return u.displayName && !u.displayName->isEmpty() ? *u.displayName : u.username;
}

QString HomeDashboard::businessName() const
{
    const auto profile = _billing ? _billing->companyProfile() : nullptr;
    return profile ? profile->companyName : QString();
}

QString HomeDashboard::dateText() const
{
    // An explicit locale keeps this text independent of the process default that MyApp sets.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The controller's clock comes first, so the date shown agrees with the one recountDerived
    // uses for overdue invoices and the current month.
    const QDateTime now = _billing ? _billing->now() : QDateTime::currentDateTime();
    return english.toString(now.date(), QStringLiteral("dddd, MMMM d, yyyy"));
}

QString HomeDashboard::period() const { return _billing ? _billing->selectedPeriod() : QStringLiteral("Weekly"); }
QString HomeDashboard::revenueText() const { return money(_billing ? _billing->periodSales() : 0); }
int HomeDashboard::periodCount() const { return _billing ? _billing->periodInvoiceCount() : 0; }
QString HomeDashboard::trendText() const { return percent(_billing ? _billing->salesGrowth() : 0); }
// Zero growth counts as up, and so does a missing controller, which matches the 0 that trendText
// shows then.
bool HomeDashboard::trendUp() const { return !_billing || _billing->salesGrowth() >= 0; }
QString HomeDashboard::toCollectText() const { return money(_billing ? _billing->totalOutstanding() : 0); }
QString HomeDashboard::thisMonthText() const { return money(_billing ? _billing->thisMonthSales() : 0); }

QVariantList HomeDashboard::salesPoints() const
{
    QVariantList points;
    if (_billing) {
        for (double v : _billing->getSalesDataPoints())
            points << v;
    }
    return points;
}

// Fills the id-to-name hash on first use, which is why the field is mutable. An empty hash means
// "not built yet", so while no customer has an id each call walks the list again. An id that is
// not found gives "Unknown".
QString HomeDashboard::customerName(qint64 id) const
{
    // The first customer of an id names it.
    if (_names.isEmpty() && _billing) {
        for (const Customer &c : _billing->customers()) {
            if (c.id && !_names.contains(*c.id))
                _names.insert(*c.id, c.name);
        }
    }
    return _names.value(id, QStringLiteral("Unknown"));
}

// Resets all results first, so a missing controller or an index out of step publishes zeros and
// empty lists instead of old figures.
void HomeDashboard::recountDerived()
{
    _collect.clear();
    _overdueRows.clear();
    _unpaid = _thisMonth = _overdue = 0;
    if (_billing) {
        const DocumentIndex &index = _billing->documentIndex();
        const QDateTime now = _billing->now();
        const QList<Invoice> &docs = _billing->invoices();
        // The stored row is a position in invoices(), the same number documentAt takes back. It
        // goes stale once that list changes, so rows must be rebuilt with it.
        const auto rowOf = [&](int row, bool withDueFlag) {
            const Invoice &d = docs.at(row);
            QVariantMap m{{QStringLiteral("row"), row},
                          {QStringLiteral("number"), d.invoiceNumber},
                          {QStringLiteral("customer"), customerName(d.customerId)},
                          {QStringLiteral("balance"), money(d.grandTotal - d.paidAmount)}};
            // Only the collect list needs the flag, because the overdue list holds nothing but
            // overdue rows. A missing or invalid due date is never overdue.
            if (withDueFlag)
                m.insert(QStringLiteral("overdue"), d.dueDate && d.dueDate->isValid() && *d.dueDate < now);
            return m;
        };
        const auto unpaid = [](const DocumentKey &k) { return isSale(k) && k.grandTotal - k.paidAmount > 0; };
        // Index rows are used below as positions in docs. With different sizes they would name the
        // wrong invoice or run past the end, so nothing is counted until a later recount finds
        // them equal.
        if (index.size() == docs.size()) {
            // Counts come from the index; only the few rows shown are looked for, from the right end.
            const qint64 nowMs = now.toMSecsSinceEpoch();
            _unpaid = index.unpaidCount();
            // Documents run from newest to oldest, so the oldest unpaid ones are found from the
            // back. Bounding by the count as well ends the scan early: with 2 unpaid invoices it
            // stops at the second instead of reading on to row 0.
            for (int row = index.size() - 1; row >= 0 && _collect.size() < std::min(kCollectRows, _unpaid); --row) {
                if (unpaid(index.at(row)))
                    _collect << rowOf(row, true);
            }
            _overdue = index.overdueCount(nowMs);
            // Runs from the front, so the newest overdue invoices are listed. With 7 overdue, 5
            // rows are built while the count stays 7.
            for (int row = 0; row < index.size() && _overdueRows.size() < std::min(kAlertRows, _overdue); ++row) {
                const DocumentKey &k = index.at(row);
                if (unpaid(k) && k.hasDue && k.dueMs < nowMs)
                    _overdueRows << rowOf(row, false);
            }
            const QDate today = now.date();
            const QDate first(today.year(), today.month(), 1);
            const auto &days = index.days();
            // Sums the days from the first of this month up to, but not including, the first of
            // the next. On 15 December the end is 1 January of the following year, as addMonths
            // carries the year.
            for (auto it = days.lower_bound(first.startOfDay().toMSecsSinceEpoch());
                 it != days.end() && it->second.julianDay < first.addMonths(1).toJulianDay(); ++it)
                _thisMonth += it->second.salesCount;
        }
    }
    emit derivedChanged();
}

QVariantList HomeDashboard::recentRows() const
{
    QVariantList rows;
    if (!_billing)
        return rows;
    const QList<Invoice> &docs = _billing->invoices();
    // The list starts with the newest document, so the first six are the recent ones; a shorter
    // list is shown whole.
    for (int i = 0; i < std::min<int>(kRecent, docs.size()); ++i) {
        const Invoice &d = docs.at(i);
        rows << QVariantMap{{QStringLiteral("number"), d.invoiceNumber},
                            {QStringLiteral("customer"), customerName(d.customerId)},
                            {QStringLiteral("amount"), money(d.grandTotal)},
                            {QStringLiteral("paid"), !(d.grandTotal - d.paidAmount > 0)}};
    }
    return rows;
}

int HomeDashboard::customerCount() const { return _billing ? int(_billing->customers().size()) : 0; }
int HomeDashboard::itemCount() const { return _billing ? int(_billing->items().size()) : 0; }

// One pass gathers totals, counts and alert rows in catalogue order; the table rows are then
// picked by urgency from a sorted copy.
void HomeDashboard::recountStock()
{
    _lowStock = _lowOnly = _outOfStock = 0;
    _stockRows.clear();
    _lowStockRows.clear();
    double units = 0, value = 0;
    QList<Item> sorted;
    // A copy of the list, so the sort below leaves the controller's own order alone.
    if (_billing)
        sorted = _billing->items();
    for (const Item &it : sorted) {
        units += it.currentStock;
        // Negative stock lowers both totals: -2 pieces at 50 take 100 off the value.
        value += it.currentStock * it.basePrice;
        const StockStatus s = statusOf(it);
        _outOfStock += s == StockStatus::Out;
        _lowOnly += s == StockStatus::Low;
        // Overlaps with the statuses on purpose of the count: stock 0 at level 5 adds to
        // _outOfStock and _lowStock, but not to _lowOnly.
        if (it.reorderLevel > 0 && it.currentStock <= it.reorderLevel) {
            // The old count is compared and then raised, so the sixth match is still counted but
            // gets no row.
            if (_lowStock++ < kAlertRows)
                _lowStockRows << QVariantMap{{QStringLiteral("name"), it.itemName},
                                             {QStringLiteral("left"), NumberText::fixed(it.currentStock, 0)}};
        }
    }
    _unitsText = stockNumber(units);
    _stockValueText = money(value);
    // Only the first rows are shown: a partial sort keeps a large catalogue cheap.
    const auto urgentFirst = [](const Item &a, const Item &b) {
        const StockStatus sa = statusOf(a), sb = statusOf(b);
        // The enum's numeric order is the urgency order, so reordering StockStatus would reorder
        // the table.
        if (sa != sb)
            return int(sa) < int(sb);
        return a.itemName.toLower() < b.itemName.toLower();
    };
    // Without this limit, begin() + shown would pass the end of a catalogue with fewer than eight
    // items.
    const int shown = std::min<int>(kStockRows, sorted.size());
    std::partial_sort(sorted.begin(), sorted.begin() + shown, sorted.end(), urgentFirst);
    // Indexed by the value of StockStatus, so a new or moved status needs the same change here.
    static const char *const statusNames[] = {"out", "low", "healthy"};
    for (int i = 0; i < shown; ++i) {
        const Item &it = sorted.at(i);
        // An item without an id is sent as 0, and itemById skips items that have none.
        _stockRows << QVariantMap{{QStringLiteral("itemId"), QVariant::fromValue<qlonglong>(it.id.value_or(0))},
                                  {QStringLiteral("name"), it.itemName},
                                  {QStringLiteral("unit"), it.unitOfMeasure},
                                  {QStringLiteral("cost"), money(it.basePrice)},
                                  {QStringLiteral("stock"), stockNumber(it.currentStock)},
                                  {QStringLiteral("reorder"), stockNumber(it.reorderLevel)},
                                  {QStringLiteral("status"), QString::fromLatin1(statusNames[int(statusOf(it))])}};
    }
    emit stockChanged();
}

void HomeDashboard::changePeriod(const QString &period)
{
    static const QStringList known = {QStringLiteral("Today"), QStringLiteral("Weekly"), QStringLiteral("Monthly")};
    // Unknown names and the period already selected are dropped. Nothing is emitted here:
    // periodChanged follows the controller's periodFiguresChanged.
    if (_billing && known.contains(period) && period != _billing->selectedPeriod())
        _billing->changePeriod(period);
}

QVariant HomeDashboard::documentAt(int row) const
{
    // A row kept by QML may outlive the list it came from, so an out-of-range one gives an invalid
    // QVariant.
    if (!_billing || row < 0 || row >= _billing->invoices().size())
        return {};
    return QVariant::fromValue(_billing->invoices().at(row));
}

QVariant HomeDashboard::itemById(qint64 id) const
{
    if (!_billing)
        return {};
    for (const Item &it : _billing->items()) {
        if (it.id && *it.id == id)
            return QVariant::fromValue(it);
    }
    return {};
}
