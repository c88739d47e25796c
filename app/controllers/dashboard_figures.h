#pragma once

#include "billing_list_models.h"

#include <QDateTime>
#include <QList>

#include <array>
#include <vector>

// The dashboard's figures, from the documents' index alone: the index keeps sums per date and over
// all documents up to date change by change, so a figure reads one entry per date of its window and
// costs the same with ten years of documents as with one. Sums are whole paise.
namespace DashboardFigures {

struct Period {
    double sales = 0;
    int count = 0;
    double growth = 100.0;
};

// Periods are runs of local calendar days up to today (later dates count too): "Today" is today;
// "Monthly" starts on today's day number in the previous month (calendar overflow: 31 March gives 3
// March); anything else is the last seven days, today included. The start is that day's midnight.
QDateTime periodStart(const QString &period, const QDateTime &now);
// Sales are invoices that are not cancelled. The trend compares with as many days just before the
// start ("Today" with yesterday); no sales in either window is 0 %, sales after none 100 %.
Period period(const DocumentIndex &index, const QString &periodName, const QDateTime &now);

struct Derived {
    double outstanding = 0;
    double monthSales = 0;
    std::array<double, 7> daily{}; // sales by day, index 6 is today
};

Derived derived(const DocumentIndex &index, const QDateTime &now);

// The lists, as rows of the index as it stands when they are asked for; cancelled invoices are in none.
// Unpaid invoices, oldest document date first (then lower id first).
std::vector<int> unpaidRows(const DocumentIndex &index);
// Unpaid invoices with a due date before now, in list order.
std::vector<int> overdueRows(const DocumentIndex &index, const QDateTime &now);
// Whether one document is on that list.
bool isOverdue(const DocumentKey &key, qint64 nowMs);
// Invoices of now's calendar month, in list order.
std::vector<int> thisMonthRows(const DocumentIndex &index, const QDateTime &now);

} // namespace DashboardFigures
