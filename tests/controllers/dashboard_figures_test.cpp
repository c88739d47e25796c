/*
 * Checks the dashboard's figures on documents built in memory, without touching a database. Short
 * D rows become real document keys through keyOf(), and keysOf() gathers them in the index that
 * the figure functions read. The clock is always passed in, so each window has fixed dates. The
 * last case changes one index step by step and compares it with an index built afresh from the
 * same documents, because sums kept up to date must not differ from sums taken anew.
 */
#include "support/test_env.h"

#include "controllers/dashboard_figures.h"

namespace {

// Filled by position in the tables below, so the order of the fields matters: a row that sets the
// id must also give paid, customer and due. Reordering them could silently change the meaning of
// rows.
struct D {
    QDate date;
    DocumentType type = DocumentType::INVOICE;
    double total = 0;
    double paid = 0;
    qint64 customer = 1;
    // Empty means no due date.
    std::optional<QDateTime> due{};
    qint64 id = 0;
    // Issued by default, so a row counts as live unless it says it is cancelled.
    InvoiceStatus status = InvoiceStatus::ISSUED;
};

// Goes through a full Invoice and DocumentKey::of(), so the tests use the same derivation of keys
// as other callers instead of filling key fields by hand.
DocumentKey keyOf(const D &d)
{
    Invoice inv;
    inv.id = d.id;
    inv.invoiceDate = QDateTime(d.date, QTime(0, 0));
    inv.documentType = d.type;
    inv.grandTotal = d.total;
    inv.paidAmount = d.paid;
    inv.customerId = d.customer;
    inv.dueDate = d.due;
    inv.status = d.status;
    // The id doubles as the serial, padded to four digits: id 64 in 2026 gives INV/2026/0064.
    // Estimates get the INV prefix too, which matters for highestSerial() below.
    inv.invoiceNumber = QStringLiteral("INV/%1/%2").arg(d.date.year()).arg(d.id, 4, 10, QLatin1Char('0'));
    return DocumentKey::of(inv);
}

// The index as the list keeps it. The documents are given in any order: the index sorts them.
DocumentIndex keysOf(QList<D> docs)
{
    DocumentIndex::Keys keys;
    for (const D &d : docs)
        keys.push_back(keyOf(d));
    return DocumentIndex(std::move(keys));
}

// The hour defaults to 10, so that "now" lies within a day; period starts pass 0 for midnight.
QDateTime at(int y, int m, int d, int h = 10) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

} // namespace

// Lets lists of D pass through the test data table as QVariants.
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
        // One month back from 31 March is 31 February, which runs over: February 2026 has 28 days,
        // so 31 - 28 = 3 March. QDate::addMonths() would stop at 28 February instead, so it can't
        // simply replace this calculation.
        QTest::newRow("monthly on 31 March runs into 3 March") << "Monthly" << at(2026, 3, 31) << at(2026, 3, 3, 0);
        QTest::newRow("monthly on 31 March of a leap year: 2 March")
            << "Monthly" << at(2024, 3, 31) << at(2024, 3, 2, 0);
        QTest::newRow("monthly in January: December before") << "Monthly" << at(2026, 1, 15) << at(2025, 12, 15, 0);
        QTest::newRow("today: midnight") << "Today" << at(2026, 3, 31, 17) << at(2026, 3, 31, 0);
        // The last seven calendar days, today included, whatever the time of day.
        QTest::newRow("weekly: six days back, at midnight") << "Weekly" << at(2026, 3, 31, 17) << at(2026, 3, 25, 0);
        // An unknown period name isn't an error; it falls back to the weekly window.
        QTest::newRow("other text behaves as weekly") << "Yearly" << at(2026, 3, 31, 17) << at(2026, 3, 25, 0);
    }
    void periodStart()
    {
        QFETCH(QString, period);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, start);
        QCOMPARE(DashboardFigures::periodStart(period, now), start);
    }

    // Growth is (current - previous) / previous * 100, the previous window being as long as the
    // current one and ending the day before it starts. With nothing sold before there is no
    // divisor, so growth is 0 when both windows are empty and 100 when only the previous one is.
    void periodFigures_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QList<D>>("docs");
        QTest::addColumn<double>("sales");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("growth");
        QTest::newRow("no sales in either window: 0 %") << "Weekly" << QList<D>{} << 0.0 << 0 << 0.0;
        // Weekly on 31 March: 25 to 31 March against 18 to 24 March.
        QTest::newRow("growth against the previous week")
            << "Weekly"
            << QList<D>{{QDate(2026, 3, 30), DocumentType::INVOICE, 150},
                        {QDate(2026, 3, 20), DocumentType::ESTIMATE, 100, 0, 1, {}, 2},
                        {QDate(2026, 3, 24), DocumentType::INVOICE, 999, 0, 1, {}, 3},
                        {QDate(2026, 3, 10), DocumentType::INVOICE, 5000, 0, 1, {}, 4}}
            << 150.0 << 1 << ((150.0 - 999.0) / 999.0 * 100);
        // The window has no upper end at "now": the invoice of 1 April counts, giving 60 + 25 = 85
        // from 2 documents. The previous week is empty, hence 100 %.
        QTest::newRow("a converted estimate and a credit note are no sales; tomorrow's invoice is")
            << "Weekly"
            << QList<D>{{QDate(2026, 4, 1), DocumentType::CREDIT_NOTE, 40},
                        {QDate(2026, 3, 31), DocumentType::ESTIMATE, 60, 0, 1, {}, 1, InvoiceStatus::CANCELLED},
                        {QDate(2026, 3, 31), DocumentType::INVOICE, 60, 0, 1, {}, 2},
                        {QDate(2026, 4, 1), DocumentType::INVOICE, 25, 0, 1, {}, 3}}
            << 85.0 << 2 << 100.0;
        // Cancelled invoices are left out of both windows: 0 now against 100 before gives -100 %.
        // Counting the 800 would not change the growth but the 700 would.
        QTest::newRow("a cancelled invoice is no sale")
            << "Weekly"
            << QList<D>{{QDate(2026, 3, 31), DocumentType::INVOICE, 700, 0, 1, {}, 1, InvoiceStatus::CANCELLED},
                        {QDate(2026, 3, 20), DocumentType::INVOICE, 100, 0, 1, {}, 2},
                        {QDate(2026, 3, 19), DocumentType::INVOICE, 800, 0, 1, {}, 3, InvoiceStatus::CANCELLED}}
            << 0.0 << 0 << -100.0;
        // (70 - 500) / 500 * 100 = -86.
        QTest::newRow("today compares with yesterday")
            << "Today" << QList<D>{{QDate(2026, 3, 31), DocumentType::INVOICE, 70}, {QDate(2026, 3, 30), DocumentType::INVOICE, 500, 0, 1, {}, 1}}
            << 70.0 << 1 << -86.0;
        // The invoice of 29 March lies before yesterday, so the previous window is empty.
        QTest::newRow("today after an empty yesterday: 100 %")
            << "Today" << QList<D>{{QDate(2026, 3, 31), DocumentType::INVOICE, 70}, {QDate(2026, 3, 29), DocumentType::INVOICE, 500, 0, 1, {}, 1}}
            << 70.0 << 1 << 100.0;
        // 3 to 31 March (29 days) against 2 February to 2 March.
        QTest::newRow("monthly from 3 March")
            << "Monthly"
            << QList<D>{{QDate(2026, 3, 3), DocumentType::INVOICE, 10}, {QDate(2026, 3, 2), DocumentType::INVOICE, 20, 0, 1, {}, 1},
                        {QDate(2026, 2, 2), DocumentType::INVOICE, 20, 0, 1, {}, 2}, {QDate(2026, 2, 1), DocumentType::INVOICE, 900, 0, 1, {}, 3}}
            << 10.0 << 1 << -75.0;
    }
    void periodFigures()
    {
        QFETCH(QString, period);
        QFETCH(QList<D>, docs);
        QFETCH(double, sales);
        QFETCH(int, count);
        QFETCH(double, growth);
        // "Now" is 10:00 while the documents are dated at midnight; the second half of this case
        // moves them past that hour.
        const auto p = DashboardFigures::period(keysOf(docs), period, at(2026, 3, 31));
        QCOMPARE(p.sales, sales);
        QCOMPARE(p.count, count);
        QCOMPARE(p.growth, growth);
        // A document saved just now carries its time of day: it counts on its day all the same.
        QList<D> timed = docs;
        // Gives the shifted documents other ids and numbers; neither may affect the sales.
        for (D &d : timed)
            d.id += 100;
        const DocumentIndex shifted = [&] {
            DocumentIndex::Keys keys;
            for (const D &d : timed) {
                DocumentKey k = keyOf(d);
                // Moves the date to 13:00 of the same day, in milliseconds. Today's documents then
                // lie after the 10:00 "now", and those on the last day of the previous window must
                // still not slip into the current one.
                k.dateMs += 13 * 3600 * 1000;
                keys.push_back(k);
            }
            return DocumentIndex(std::move(keys));
        }();
        QCOMPARE(DashboardFigures::period(shifted, period, at(2026, 3, 31)).sales, sales);
    }

    void derivedFigures()
    {
        // Now: 31 March 2026 10:00 (a Tuesday).
        const QList<D> docs = {
            {QDate(2026, 3, 31), DocumentType::ESTIMATE, 500, 0, 7, {}, 10},                   // today, not a sale
            {QDate(2026, 3, 31), DocumentType::INVOICE, 1180, 180, 1, at(2026, 3, 31, 0), 9}, // due today: overdue
            {QDate(2026, 3, 25), DocumentType::INVOICE, 300, 300, 2, {}, 8},                  // six days ago, paid
            {QDate(2026, 3, 24), DocumentType::INVOICE, 200, 50, 1, at(2026, 4, 30, 0), 7},   // seven days: no point
            {QDate(2026, 4, 1), DocumentType::INVOICE, 90, 0, 2, {}, 6},                      // tomorrow
            {QDate(2026, 2, 28), DocumentType::INVOICE, 100, 150, 3, at(2026, 3, 1, 0), 5},   // overpaid
            {QDate(2026, 1, 5), DocumentType::INVOICE, 400, 0, 1, at(2026, 2, 5, 0), 4},      // overdue since February
            {QDate(2026, 3, 27), DocumentType::INVOICE, 650, 0, 1, at(2026, 3, 28, 0), 3, InvoiceStatus::CANCELLED},
        };
        // The daily array runs from six days ago to today: 300 on 25 March comes first and 1180 on
        // 31 March last. The 24th and tomorrow fall outside it.
        const auto d = DashboardFigures::derived(keysOf(docs), at(2026, 3, 31));
        // Sales alone: neither the estimate of today nor the cancelled invoice of the 27th.
        const std::array<double, 7> daily = {300, 0, 0, 0, 0, 0, 1180};
        QCOMPARE(d.daily, daily);
        // Unpaid: balances 1000 (31 Mar), 150 (24 Mar), 90 (1 Apr), 400 (5 Jan); oldest first. The
        // cancelled one is owed by nobody: no reminder, nothing to collect.
        const DocumentIndex index = keysOf(docs);
        // The functions return positions in the sorted index. Turning them into ids keeps the
        // expected lists readable and independent of where a document happens to be sorted.
        auto idsAt = [&](const std::vector<int> &rows) {
            QList<qint64> ids;
            for (int r : rows)
                ids << index.at(r).id;
            return ids;
        };
        // Document 5 is overpaid, 150 on 100, so it isn't unpaid, and its surplus of 50 must not
        // lower the outstanding sum either.
        QCOMPARE(idsAt(DashboardFigures::unpaidRows(index)), QList<qint64>({4, 7, 9, 6}));
        // Document 9 was due at midnight today, so at 10:00 it is already overdue. The order here
        // is the reverse of unpaidRows(): 9 before 4.
        QCOMPARE(idsAt(DashboardFigures::overdueRows(index, at(2026, 3, 31))), QList<qint64>({9, 4}));
        QCOMPARE(d.outstanding, 1000.0 + 150 + 90 + 400);
        QCOMPARE(index.unpaidCount(), 4);
        QCOMPARE(index.overdueCount(at(2026, 3, 31).toMSecsSinceEpoch()), 2);
        // The calendar month of "now", newest first. The invoice of 1 April belongs to the next
        // month, and the estimate and the cancelled invoice are no sales.
        QCOMPARE(idsAt(DashboardFigures::thisMonthRows(index, at(2026, 3, 31))), QList<qint64>({9, 8, 7}));
        QCOMPARE(d.monthSales, 1180.0 + 300 + 200);
        // A customer's sales leave the cancelled invoice out: 1180 + 200 + 400.
        QCOMPARE(index.salesOf(1), (CustomerSalesSummary{3, 1780}));
        // 300 + 90: a customer's sales have no date limit, so tomorrow's invoice is included.
        QCOMPARE(index.salesOf(2), (CustomerSalesSummary{2, 390}));
        // Customer 7 has only an estimate, so the summary equals that of a customer without
        // documents.
        QCOMPARE(index.salesOf(7), (CustomerSalesSummary{}));
    }

    void derivedOnEmptyList()
    {
        const DocumentIndex empty;
        const auto d = DashboardFigures::derived(empty, at(2026, 1, 1));
        QCOMPARE(d.daily, (std::array<double, 7>{}));
        QVERIFY(DashboardFigures::unpaidRows(empty).empty());
        QCOMPARE(d.outstanding, 0.0);
    }

    // The index follows every change; its sums must equal those of an index built afresh from the
    // list as it then stands, paisa for paisa, whatever was added and taken away in between.
    void indexFollowsChanges()
    {
        QList<D> docs;
        for (int i = 1; i <= 60; ++i)
            docs.append({QDate(2026, 1, 1).addDays(i % 17), i % 5 == 0 ? DocumentType::ESTIMATE : DocumentType::INVOICE,
                         100.1 * i, i % 3 == 0 ? 100.1 * i : 10.05 * i, qint64(i % 4),
                         i % 2 ? std::optional(at(2026, 1, 20).addDays(i % 9)) : std::nullopt, i});
        DocumentIndex index = keysOf(docs);
        // Document 60 is an estimate, as 60 is divisible by 5, yet 60 is expected: the series is
        // told by the number, which begins with INV, not by the document's type.
        QCOMPARE(index.highestSerial(DocumentType::INVOICE, 2026), 60); // asked now, kept up to date from here on
        QVERIFY(index.overdueCount(at(2026, 1, 24).toMSecsSinceEpoch()) > 0); // likewise
        // Take away every third, pay some in place, add new ones on other days.
        for (int id = 3; id <= 60; id += 3)
            index.erase(index.rowOfId(id));
        for (int id = 1; id <= 60; id += 7) {
            // Ids 15, 36 and 57 come up here but were erased above, so rowOfId() gives -1 for them
            // and they are skipped.
            const int row = index.rowOfId(id);
            if (row < 0)
                continue;
            D paid = docs[id - 1];
            paid.paid = paid.total;
            // Only the paid amount changes. The date and id stay, so the key keeps its sorted
            // place and can be replaced where it stands.
            index.replace(row, keyOf(paid));
            // Keeps the plain list in step with the index, since the fresh index is built from it.
            docs[id - 1] = paid;
        }
        QList<D> remaining;
        for (const D &d : docs) {
            if (d.id % 3 != 0)
                remaining.append(d);
        }
        for (int id = 61; id <= 70; ++id) {
            const D d{QDate(2026, 2, 1).addDays(id % 3), DocumentType::INVOICE, 55.55 * id, 0, qint64(id % 4), {}, id};
            const DocumentKey k = keyOf(d);
            // insertionRow() finds the place that keeps the index sorted; the key must go in at
            // that row.
            index.insert(index.insertionRow(k), k);
            remaining.append(d);
        }
        const DocumentIndex fresh = keysOf(remaining);
        QCOMPARE(index.size(), fresh.size());
        // Same documents in the same order, row by row, so that the sums below are compared over
        // equal contents.
        for (int row = 0; row < index.size(); ++row)
            QCOMPARE(index.at(row).id, fresh.at(row).id);
        QCOMPARE(index.outstanding(), fresh.outstanding());
        QCOMPARE(index.unpaidCount(), fresh.unpaidCount());
        // The overdue count, asked forward and back in time, against a plain count over the keys.
        for (const QDateTime &when : {at(2026, 1, 25), at(2026, 1, 20), at(2026, 1, 29), at(2026, 1, 29), at(2026, 1, 1)}) {
            const qint64 ms = when.toMSecsSinceEpoch();
            int plain = 0;
            // Each overdue key adds 1, as the bool converts to an int.
            for (int row = 0; row < fresh.size(); ++row)
                plain += DashboardFigures::isOverdue(fresh.at(row), ms);
            QCOMPARE(index.overdueCount(ms), plain);
        }
        // Makes sure the comparison above isn't just zero against zero.
        QVERIFY(fresh.overdueCount(at(2026, 1, 25).toMSecsSinceEpoch()) > 0);
        // On 3 February the weekly window starts on 28 January, so the documents inserted on 1 to
        // 3 February fall inside it, while the monthly one reaches back over the January documents
        // that were erased or paid.
        const QDateTime now = at(2026, 2, 3);
        QCOMPARE(DashboardFigures::derived(index, now).daily, DashboardFigures::derived(fresh, now).daily);
        QCOMPARE(DashboardFigures::derived(index, now).monthSales, DashboardFigures::derived(fresh, now).monthSales);
        for (const char *name : {"Today", "Weekly", "Monthly"}) {
            QCOMPARE(DashboardFigures::period(index, name, now).sales, DashboardFigures::period(fresh, name, now).sales);
            QCOMPARE(DashboardFigures::period(index, name, now).count, DashboardFigures::period(fresh, name, now).count);
        }
        // Customer ids were given as the remainder of 4, so 0 to 3 covers every document.
        for (qint64 c = 0; c < 4; ++c)
            QCOMPARE(index.salesOf(c), fresh.salesOf(c));
        QCOMPARE(index.rowOfId(3), -1);
        QCOMPARE(index.at(index.rowOfId(64)).id, 64);
        // The highest serial of a series follows additions and removals too.
        QCOMPARE(index.highestSerial(DocumentType::INVOICE, 2026), fresh.highestSerial(DocumentType::INVOICE, 2026));
        // With the highest number gone, the answer must drop to the next one still present, 69,
        // rather than stay at a remembered maximum.
        index.erase(index.rowOfId(70));
        QCOMPARE(index.highestSerial(DocumentType::INVOICE, 2026), 69);
    }
};

QTEST_GUILESS_MAIN(DashboardFiguresTest)
#include "dashboard_figures_test.moc"
