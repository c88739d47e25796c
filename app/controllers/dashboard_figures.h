#pragma once

#include "billing_list_models.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>

#include <array>
#include <vector>

// Invoices and sales total of one customer (INVOICE documents of any status).
struct CustomerSalesSummary {
    Q_GADGET
    Q_PROPERTY(int invoiceCount MEMBER invoiceCount)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)

public:
    int invoiceCount = 0;
    double totalAmount = 0;

    bool operator==(const CustomerSalesSummary &) const = default;
};

// The dashboard's figures, computed from the documents' keys alone.
namespace DashboardFigures {

struct Period {
    double sales = 0;
    int count = 0;
    double growth = 100.0;
};

// "Today": since local midnight; "Monthly": since local midnight of today's day in the previous
// month (calendar overflow: 31 March gives 3 March); anything else: the last 604,800 s.
QDateTime periodStart(const QString &period, const QDateTime &now);
Period period(const std::vector<DocumentKey> &keys, const QString &periodName, const QDateTime &now);

struct Derived {
    std::vector<int> unpaidRows;    // rows of the list, oldest document date first
    std::vector<int> overdueRows;   // list order
    std::vector<int> thisMonthRows; // list order
    double outstanding = 0;
    double monthSales = 0;
    std::array<double, 7> daily{}; // index 6 is today
    QList<qint64> customerOrder;    // customer ids as first met
    QHash<qint64, CustomerSalesSummary> customerSales;
};

Derived derived(const std::vector<DocumentKey> &keys, const QDateTime &now);

} // namespace DashboardFigures
