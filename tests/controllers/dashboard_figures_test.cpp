#include "support/test_env.h"

#include "controllers/dashboard_figures.h"

namespace {

struct D {
    QDate date;
    DocumentType type = DocumentType::INVOICE;
    double total = 0;
    double paid = 0;
    qint64 customer = 1;
    std::optional<QDateTime> due{};
    qint64 id = 0;
};

// Keys as the list keeps them, in list order (newest first, then higher id).
std::vector<DocumentKey> keysOf(QList<D> docs)
{
    std::stable_sort(docs.begin(), docs.end(), [](const D &a, const D &b) {
        return a.date != b.date ? a.date > b.date : a.id > b.id;
    });
    std::vector<DocumentKey> keys;
    for (const D &d : docs) {
        Invoice inv;
        inv.id = d.id;
        inv.invoiceDate = QDateTime(d.date, QTime(0, 0));
        inv.documentType = d.type;
        inv.grandTotal = d.total;
        inv.paidAmount = d.paid;
        inv.customerId = d.customer;
        inv.dueDate = d.due;
        inv.invoiceNumber = QStringLiteral("X");
        keys.push_back(DocumentKey::of(inv));
    }
    return keys;
}

QDateTime at(int y, int m, int d, int h = 10) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

} // namespace

Q_DECLARE_METATYPE(D)

class DashboardFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void periodStart_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("start");
        QTest::newRow("monthly on 31 March runs into 3 March") << "Monthly" << at(2026, 3, 31) << at(2026, 3, 3, 0);
        QTest::newRow("monthly on 31 March of a leap year: 2 March")
            << "Monthly" << at(2024, 3, 31) << at(2024, 3, 2, 0);
        QTest::newRow("monthly in January: December before") << "Monthly" << at(2026, 1, 15) << at(2025, 12, 15, 0);
        QTest::newRow("today: midnight") << "Today" << at(2026, 3, 31, 17) << at(2026, 3, 31, 0);
        QTest::newRow("weekly keeps the time of day") << "Weekly" << at(2026, 3, 31, 17) << at(2026, 3, 24, 17);
        QTest::newRow("other text behaves as weekly") << "Yearly" << at(2026, 3, 31, 17) << at(2026, 3, 24, 17);
    }
    void periodStart()
    {
        QFETCH(QString, period);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, start);
        QCOMPARE(DashboardFigures::periodStart(period, now), start);
    }

    void periodFigures_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QList<D>>("docs");
        QTest::addColumn<double>("sales");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("growth");
        QTest::newRow("no documents") << "Weekly" << QList<D>{} << 0.0 << 0 << 100.0;
        // Weekly on 31 March 10:00: window from 24 March 10:00; previous from 17 March 10:00.
        QTest::newRow("growth against the previous week")
            << "Weekly"
            << QList<D>{{QDate(2026, 3, 30), DocumentType::INVOICE, 150},
                        {QDate(2026, 3, 20), DocumentType::ESTIMATE, 100, 0, 1, {}, 2},
                        {QDate(2026, 3, 24), DocumentType::INVOICE, 999, 0, 1, {}, 3}, // midnight 24th: previous
                        {QDate(2026, 3, 10), DocumentType::INVOICE, 5000, 0, 1, {}, 4}}
            << 150.0 << 1 << ((150.0 - 1099.0) / 1099.0 * 100);
        QTest::newRow("tomorrow counts, every type and status")
            << "Weekly"
            << QList<D>{{QDate(2026, 4, 1), DocumentType::CREDIT_NOTE, 40}, {QDate(2026, 3, 31), DocumentType::ESTIMATE, 60, 0, 1, {}, 1}}
            << 100.0 << 2 << 100.0;
        QTest::newRow("today: the previous window holds nothing")
            << "Today" << QList<D>{{QDate(2026, 3, 31), DocumentType::INVOICE, 70}, {QDate(2026, 3, 30), DocumentType::INVOICE, 500, 0, 1, {}, 1}}
            << 70.0 << 1 << 100.0;
        QTest::newRow("monthly from 3 March")
            << "Monthly"
            << QList<D>{{QDate(2026, 3, 3), DocumentType::INVOICE, 10}, {QDate(2026, 3, 2), DocumentType::INVOICE, 20, 0, 1, {}, 1}}
            << 10.0 << 1 << -50.0;
    }
    void periodFigures()
    {
        QFETCH(QString, period);
        QFETCH(QList<D>, docs);
        QFETCH(double, sales);
        QFETCH(int, count);
        QFETCH(double, growth);
        const auto p = DashboardFigures::period(keysOf(docs), period, at(2026, 3, 31));
        QCOMPARE(p.sales, sales);
        QCOMPARE(p.count, count);
        QCOMPARE(p.growth, growth);
    }

    void derivedFigures()
    {
        // Now: 31 March 2026 10:00 (a Tuesday).
        const QList<D> docs = {
            {QDate(2026, 3, 31), DocumentType::ESTIMATE, 500, 0, 7, {}, 10},                   // today, not an invoice
            {QDate(2026, 3, 31), DocumentType::INVOICE, 1180, 180, 1, at(2026, 3, 31, 0), 9}, // due today: overdue
            {QDate(2026, 3, 25), DocumentType::INVOICE, 300, 300, 2, {}, 8},                  // six days ago, paid
            {QDate(2026, 3, 24), DocumentType::INVOICE, 200, 50, 1, at(2026, 4, 30, 0), 7},   // seven days: no point
            {QDate(2026, 4, 1), DocumentType::INVOICE, 90, 0, 2, {}, 6},                      // tomorrow
            {QDate(2026, 2, 28), DocumentType::INVOICE, 100, 150, 3, at(2026, 3, 1, 0), 5},   // overpaid
            {QDate(2026, 1, 5), DocumentType::INVOICE, 400, 0, 1, at(2026, 2, 5, 0), 4},      // cancelled counts too
        };
        const auto d = DashboardFigures::derived(keysOf(docs), at(2026, 3, 31));
        const std::array<double, 7> daily = {300, 0, 0, 0, 0, 0, 1680};
        QCOMPARE(d.daily, daily);
        // Unpaid: balances 1000 (31 Mar), 150 (24 Mar), 90 (1 Apr), 400 (5 Jan); oldest first.
        auto idsAt = [&](const std::vector<int> &rows) {
            const auto keys = keysOf(docs);
            QList<qint64> ids;
            for (int r : rows)
                ids << keys[std::size_t(r)].id;
            return ids;
        };
        QCOMPARE(idsAt(d.unpaidRows), QList<qint64>({4, 7, 9, 6}));
        QCOMPARE(idsAt(d.overdueRows), QList<qint64>({9, 4}));
        QCOMPARE(d.outstanding, 1000.0 + 150 + 90 + 400);
        QCOMPARE(idsAt(d.thisMonthRows), QList<qint64>({9, 8, 7}));
        QCOMPARE(d.monthSales, 1180.0 + 300 + 200);
        // Customers in the order first met (list order: 6 on 1 April comes first).
        QCOMPARE(d.customerOrder, QList<qint64>({2, 1, 3}));
        QCOMPARE(d.customerSales.value(1), (CustomerSalesSummary{3, 1780}));
        QCOMPARE(d.customerSales.value(2), (CustomerSalesSummary{2, 390}));
        QVERIFY(!d.customerSales.contains(7));
    }

    void derivedOnEmptyList()
    {
        const auto d = DashboardFigures::derived({}, at(2026, 1, 1));
        QCOMPARE(d.daily, (std::array<double, 7>{}));
        QVERIFY(d.unpaidRows.empty());
        QCOMPARE(d.outstanding, 0.0);
    }
};

QTEST_GUILESS_MAIN(DashboardFiguresTest)
#include "dashboard_figures_test.moc"
