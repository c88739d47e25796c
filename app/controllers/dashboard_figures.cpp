/*
 * Works out sales figures and lists of invoice rows from a document index and a given time,
 * keeping no state of its own. Sales sums walk the index's per-day totals from the start of a
 * chosen day, adding whole paise and dividing by 100 only at the end. The row lists test single
 * document keys instead and return row numbers that are valid for the same index.
 */
#include "dashboard_figures.h"

namespace DashboardFigures {

namespace {

qint64 startOfDayMs(qint64 julianDay) { return QDate::fromJulianDay(julianDay).startOfDay().toMSecsSinceEpoch(); }

// The balance must be above zero, so a sale paid in full or overpaid does not count.
bool isUnpaidInvoice(const DocumentKey &k) { return isSale(k) && k.grandTotal - k.paidAmount > 0; }

} // namespace

QDateTime periodStart(const QString &period, const QDateTime &now)
{
    const QDate today = now.date();
    if (period == QLatin1String("Today"))
        return QDateTime(today, QTime(0, 0));
    // On 31 March 2025 this takes 1 February plus 30 days, so the period begins on 3 March.
    if (period == QLatin1String("Monthly")) {
        int year = today.year();
        int month = today.month() - 1;
        if (month == 0) {
            month = 12;
            --year;
        }
        // A day past the end of that month runs on into the next one.
        const QDate day = QDate(year, month, 1).addDays(today.day() - 1);
        return QDateTime(day, QTime(0, 0));
    }
    // Any other period name means seven days, today included.
    return QDateTime(today.addDays(-6), QTime(0, 0));
}

Period period(const DocumentIndex &index, const QString &periodName, const QDateTime &now)
{
    const qint64 startJd = periodStart(periodName, now).date().toJulianDay();
    // Both ends count, so a start six days ago gives 7. The comparison period is the same number
    // of days right before the start.
    const qint64 length = now.date().toJulianDay() - startJd + 1;
    const auto &days = index.days();
    qint64 current = 0, previous = 0;
    Period p;
    for (auto it = days.lower_bound(startOfDayMs(startJd)); it != days.end(); ++it) {
        current += it->second.salesPaise;
        p.count += it->second.salesCount;
    }
    for (auto it = days.lower_bound(startOfDayMs(startJd - length)); it != days.end() && it->second.julianDay < startJd;
         ++it)
        previous += it->second.salesPaise;
    p.sales = double(current) / 100;
    const double prev = double(previous) / 100;
    // Growth from 200 to 250 is 25 percent. Without a positive earlier sum, positive sales show as
    // 100 and anything else as 0.
    if (prev > 0)
        p.growth = (p.sales - prev) / prev * 100;
    else
        p.growth = current > 0 ? 100.0 : 0.0;
    return p;
}

Derived derived(const DocumentIndex &index, const QDateTime &now)
{
    Derived d;
    const QDate today = now.date();
    const qint64 todayJd = today.toJulianDay();
    const auto &days = index.days();
    std::array<qint64, 7> daily{};
    for (auto it = days.lower_bound(startOfDayMs(todayJd - 6)); it != days.end(); ++it) {
        // Slot 6 is today and slot 0 six days ago; a later day has a negative age and is left out.
        const qint64 age = todayJd - it->second.julianDay;
        if (age >= 0 && age < 7)
            daily[std::size_t(6 - age)] += it->second.salesPaise;
    }
    for (std::size_t i = 0; i < daily.size(); ++i)
        d.daily[i] = double(daily[i]) / 100;
    const qint64 monthFirst = QDate(today.year(), today.month(), 1).toJulianDay();
    const qint64 monthEnd = monthFirst + today.daysInMonth();
    qint64 month = 0;
    for (auto it = days.lower_bound(startOfDayMs(monthFirst)); it != days.end() && it->second.julianDay < monthEnd; ++it)
        month += it->second.salesPaise;
    d.monthSales = double(month) / 100;
    d.outstanding = index.outstanding();
    return d;
}

std::vector<int> unpaidRows(const DocumentIndex &index)
{
    // The list runs newest first, then higher id first: backwards it is oldest first, lower id first.
    std::vector<int> rows;
    for (int row = index.size() - 1; row >= 0; --row) {
        if (isUnpaidInvoice(index.at(row)))
            rows.push_back(row);
    }
    return rows;
}

bool isOverdue(const DocumentKey &key, qint64 nowMs) { return isUnpaidInvoice(key) && key.hasDue && key.dueMs < nowMs; }

std::vector<int> overdueRows(const DocumentIndex &index, const QDateTime &now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    std::vector<int> rows;
    // Runs forward, so unlike unpaidRows the result keeps the index's own order.
    for (int row = 0; row < index.size(); ++row) {
        if (isOverdue(index.at(row), nowMs))
            rows.push_back(row);
    }
    return rows;
}

std::vector<int> thisMonthRows(const DocumentIndex &index, const QDateTime &now)
{
    const QDate today = now.date();
    const qint64 monthFirst = QDate(today.year(), today.month(), 1).toJulianDay();
    const qint64 monthEnd = monthFirst + today.daysInMonth();
    std::vector<int> rows;
    // With the newest rows first, those before this position are dated from the first of the month
    // on; the check below still drops later months and documents that are not sales.
    const int from = index.rowsDatedFrom(startOfDayMs(monthFirst));
    for (int row = 0; row < from; ++row) {
        const DocumentKey &k = index.at(row);
        if (isSale(k) && k.julianDay >= monthFirst && k.julianDay < monthEnd)
            rows.push_back(row);
    }
    return rows;
}

} // namespace DashboardFigures
