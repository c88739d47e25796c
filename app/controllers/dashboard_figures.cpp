#include "dashboard_figures.h"

#include <algorithm>

namespace DashboardFigures {

QDateTime periodStart(const QString &period, const QDateTime &now)
{
    const QDate today = now.date();
    if (period == QLatin1String("Today"))
        return QDateTime(today, QTime(0, 0));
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
    return QDateTime::fromMSecsSinceEpoch(now.toMSecsSinceEpoch() - 604800LL * 1000);
}

Period period(const std::vector<DocumentKey> &keys, const QString &periodName, const QDateTime &now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const qint64 start = periodStart(periodName, now).toMSecsSinceEpoch();
    const qint64 previousStart = start - (nowMs - start);
    Period p;
    double previous = 0;
    for (const DocumentKey &k : keys) {
        if (k.dateMs >= start) {
            p.sales += k.grandTotal;
            ++p.count;
        }
    }
    for (const DocumentKey &k : keys) {
        if (k.dateMs >= previousStart && k.dateMs < start)
            previous += k.grandTotal;
    }
    p.growth = previous > 0 ? (p.sales - previous) / previous * 100 : 100.0;
    return p;
}

Derived derived(const std::vector<DocumentKey> &keys, const QDateTime &now)
{
    Derived d;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const QDate today = now.date();
    const qint64 todayJd = today.toJulianDay();
    const int year = today.year();
    const int month = today.month();
    // The calendar days of this month as Julian day numbers, so no document date is converted.
    const qint64 monthFirst = QDate(year, month, 1).toJulianDay();
    const qint64 monthEnd = monthFirst + today.daysInMonth();

    for (int row = 0; row < int(keys.size()); ++row) {
        const DocumentKey &k = keys[std::size_t(row)];
        const qint64 age = todayJd - k.julianDay;
        if (age >= 0 && age < 7)
            d.daily[std::size_t(6 - age)] += k.grandTotal;
        if (k.type != DocumentType::INVOICE)
            continue;
        auto it = d.customerSales.find(k.customerId);
        if (it == d.customerSales.end()) {
            it = d.customerSales.insert(k.customerId, {});
            d.customerOrder.append(k.customerId);
        }
        it->invoiceCount += 1;
        it->totalAmount += k.grandTotal;
        const double balance = k.grandTotal - k.paidAmount;
        if (balance > 0) {
            d.unpaidRows.push_back(row);
            if (k.hasDue && k.dueMs < nowMs)
                d.overdueRows.push_back(row);
            d.outstanding += balance;
        }
        if (k.julianDay >= monthFirst && k.julianDay < monthEnd) {
            d.thisMonthRows.push_back(row);
            d.monthSales += k.grandTotal;
        }
    }
    // Oldest first; the list runs newest first, so a stable sort of the reversed rows keeps the
    // documents of one date in a fixed order.
    std::reverse(d.unpaidRows.begin(), d.unpaidRows.end());
    std::stable_sort(d.unpaidRows.begin(), d.unpaidRows.end(), [&keys](int a, int b) {
        return keys[std::size_t(a)].dateMs < keys[std::size_t(b)].dateMs;
    });
    return d;
}

} // namespace DashboardFigures
