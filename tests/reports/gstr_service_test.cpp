/*
 * Checks the GST report functions against two references: figures worked out by hand, and SQL run
 * over the same database file by a command-line tool. The fixture writes documents straight into
 * the database, the controllers load them into lists, and the reports are generated from those
 * lists rather than from the file. Both sides are then turned into text of one format, so a
 * mismatch shows the figures themselves. A second concern is the tax summaries kept beside the
 * invoice list, which have to stay equal to freshly built ones after a document changes. Data must
 * be stored before the controllers start, or be followed by a refresh or reload, for the reports
 * to see it.
 */
#include "report_fixture.h"

#include "controllers/billing_list_models.h"
#include "services/reports/gstr_service.h"

#include <algorithm>

using namespace ReportFixture;
using namespace GstrService;

namespace {

// What the command-line tool makes of the same file: the sums of one kind of returned document
// in a span (cancelled ones and bills of supply left out).
QString cliSums(const QString &type, const QString &first, const QString &last)
{
    // total() gives 0.0 where sum() would give NULL, so a span without documents still prints
    // zeros and a count of 0. date() drops a time of day, which keeps documents of the last day
    // inside BETWEEN. The format must match sumsText character for character.
    return cli(QStringLiteral("SELECT printf('%.2f %.2f %.2f %.2f %.2f %d', total(total_taxable_value), "
                              "total(total_cgst), total(total_sgst), total(total_igst), total(total_cess), count(*)) "
                              "FROM invoices WHERE document_type = '%1' AND status <> 'CANCELLED' AND "
                              "registration_type <> 'EXEMPT_UNREGISTERED' AND date(invoice_date) BETWEEN '%2' AND '%3'")
                   .arg(type, first, last))
        .trimmed();
}

// The count comes from the caller because TaxSums has none here; callers comparing money alone
// pass 0. The grand total is not printed, so it needs a check of its own.
QString sumsText(const TaxSums &s, int count)
{
    return QString::asprintf("%.2f %.2f %.2f %.2f %.2f %d", s.taxable, s.cgst, s.sgst, s.igst, s.cess, count);
}

// The tool's rate table of the returned invoices in a span, by rate: "rate:taxable:tax:total".
QString cliRates(const QString &first, const QString &last)
{
    // These figures come from the item lines, unlike cliSums, which reads the totals stored on the
    // document. An invoice without lines therefore counts there but not here. A span without lines
    // gives empty text, the same as ratesText makes of an empty table.
    return cli(QStringLiteral("SELECT printf('%g:%.2f:%.2f:%.2f', ii.tax_rate, total(ii.taxable_value), "
                              "total(ii.cgst + ii.sgst + ii.igst + ii.cess), total(ii.total)) FROM invoice_items ii "
                              "JOIN invoices i ON i.id = ii.invoice_id WHERE i.document_type = 'INVOICE' AND "
                              "i.status <> 'CANCELLED' AND i.registration_type <> 'EXEMPT_UNREGISTERED' AND "
                              "date(i.invoice_date) BETWEEN '%1' AND '%2' GROUP BY ii.tax_rate ORDER BY ii.tax_rate")
                   .arg(first, last))
        .trimmed();
}

// Takes its own copy because it sorts: the report lists rates in the order first met, while the
// SQL returns them ascending.
QString ratesText(std::vector<std::pair<double, TaxSums>> rates)
{
    std::sort(rates.begin(), rates.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList out;
    for (const auto &[rate, sums] : rates)
        out << QString::asprintf("%g:%.2f:%.2f:%.2f", rate, sums.taxable, sums.tax(), sums.total);
    return out.join(QLatin1Char('\n'));
}

// Where the list's summaries, kept one change at a time, differ from ones built afresh from its rows.
QStringList summaryDrift(const DocumentIndex &index, const QList<Invoice> &docs)
{
    // An empty result means no drift. Missing summaries and a differing row count are returned as
    // a message, so neither can pass for agreement.
    QStringList out;
    const TaxSummaries *kept = index.taxSummaries();
    if (!kept)
        return {QStringLiteral("no summaries kept")};
    const TaxSummaries fresh = TaxSummaries::of(docs);
    // The sizes must agree before the loop below, which uses one row number for both tables.
    if (kept->size() != fresh.size())
        return {QStringLiteral("%1 summaries for %2 rows").arg(kept->size()).arg(fresh.size())};
    // Renders one row with its identity, flags, totals and rate buckets. Money is rounded to two
    // decimals, so tiny floating-point remainders from adding and removing amounts do not count as
    // drift. Buckets are written in stored order, so a different order does count.
    const auto text = [](const TaxSummaries &t, int row) {
        const DocumentTaxSummary &d = t.at(row);
        const auto sums = [](const TaxSums &s) {
            return QString::asprintf("%.2f %.2f %.2f %.2f %.2f %.2f", s.taxable, s.cgst, s.sgst, s.igst, s.cess, s.total);
        };
        QString s = QString::asprintf("%s %lld %lld %d %d %.2f ", qPrintable(d.number), d.julianDay, d.customerId,
                                      int(d.type), d.returned, d.nilRated) +
                    sums(d.totals);
        // The buckets are asked of the table the row came from, so each row must be read together
        // with its own table.
        for (const RateBucket &b : t.rates(d))
            s += QString::asprintf(" [%g ", b.rate) + sums(b.sums) + QLatin1Char(']');
        return s;
    };
    for (int row = 0; row < fresh.size(); ++row) {
        if (text(*kept, row) != text(fresh, row))
            out << text(*kept, row) + QStringLiteral(" / ") + text(fresh, row);
    }
    return out;
}

} // namespace

// Qt Test runs init and cleanup around each test, and around each data row of a test, so a row
// that cancels or deletes an invoice leaves nothing behind for the next one.
class GstrServiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    Controllers c;
    // Ids of the rows init stores; tests use them to change one particular document.
    qint64 pen = 0, supplier = 0, b2b = 0, b2c = 0, blank = 0, gone = 0;
    qint64 inv1 = 0, inv2 = 0, inv3 = 0;

    // Gathers what the reports read from the running controllers. The last member points to the
    // list's document index, which holds the kept summaries; the hand-built sources in the last
    // test leave it out.
    Sources sources() const
    {
        return {c.billing->invoices(), c.billing->customers(), c.purchase->purchaseInvoices(),
                &c.billing->invoiceModel()->documentIndex()};
    }

private slots:
    void initTestCase() { initTestProcess(); }

    // The order matters: connect first, then the parties and items whose ids the documents need,
    // then the documents, and the controllers last. The expected figures in the tests below are
    // worked out from these rows, so a changed amount here has to be carried through to them.
    void init()
    {
        env = std::make_unique<TestEnv>();
        await(db().connect());
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27ABCDE1234F1Z5"), QStringLiteral("27"));
        pen = addItem(QStringLiteral("Pen"), 10);
        supplier = addSupplier(QStringLiteral("Mill"));
        b2b = addCustomerWithGstin(QStringLiteral("Bala Stores"), QStringLiteral("27AAAAA0000A1Z5"));
        b2c = addCustomerWithGstin(QStringLiteral("Walk-in"), QVariant());
        blank = addCustomerWithGstin(QStringLiteral("Blank"), QStringLiteral("   "));
        gone = addCustomerWithGstin(QStringLiteral("Gone"), QStringLiteral("27BBBBB0000B1Z5"));

        // March 2026: a B2B invoice with 18 % and 0 % lines, a B2C one at 12.5 %, a cancelled one, a bill
        // of supply, a credit and a debit note, and documents on both bounds of the month.
        const qint64 a = inv1 = addSale({"INV/1", "2026-03-01", "INVOICE", b2b, 1500, 90, 90, 0, 10});
        addSaleLine(a, pen, 18, 1000, false, 10);
        addSaleLine(a, pen, 0, 500);
        // 12.5 % of 800 is 100 IGST. The 0.4 at the end is a round-off, which makes the grand
        // total 900.4 and lets a test tell tax from total less taxable value.
        const qint64 b = inv2 = addSale({"INV/2", "2026-03-31", "INVOICE", b2c, 800, 0, 0, 100, 0, "ISSUED", "REGULAR", 0,
                                  QVariant(), QVariant(), 0.4});
        addSaleLine(b, pen, 12.5, 800, true);
        const qint64 blankDoc = inv3 = addSale({"INV/3", "2026-03-15", "INVOICE", blank, 200, 18, 18});
        addSaleLine(blankDoc, pen, 18.0, 200);
        addSale({"INV/4", "2026-03-16", "INVOICE", b2b, 5000, 450, 450, 0, 0, "CANCELLED"});
        addSale({"BOS/1", "2026-03-17", "INVOICE", b2c, 700, 0, 0, 0, 0, "ISSUED", "EXEMPT_UNREGISTERED"});
        addSale({"CN/1", "2026-03-20", "CREDIT_NOTE", b2b, 100, 9, 9, 0, 2, "ISSUED", "REGULAR", 0,
                 QStringLiteral("Damaged")});
        // This credit note carries the bill-of-supply registration type, so it must stay out of
        // the returns although it has tax amounts.
        addSale({"CN/2", "2026-03-21", "CREDIT_NOTE", b2c, 300, 27, 27, 0, 0, "ISSUED", "EXEMPT_UNREGISTERED"});
        addSale({"DN/1", "2026-03-22", "DEBIT_NOTE", b2b, 50, 4.5, 4.5, 0, 1, "ISSUED", "REGULAR", 0, QVariant(), a});
        addSale({"EST/1", "2026-03-10", "ESTIMATE", b2b, 999, 90, 90});
        // INV/0 and INV/9 lie one day outside March on either side, so a bound that is off by a
        // day changes the totals.
        addSale({"INV/0", "2026-02-28", "INVOICE", b2b, 400, 36, 36});
        addSale({"INV/9", "2026-04-01", "INVOICE", b2b, 300, 27, 27});
        addBillWithTax(QStringLiteral("PI/1"), supplier, QStringLiteral("2026-03-05"), 2000, 180, 180, 0, 5);
        addBillWithTax(QStringLiteral("PI/2"), supplier, QStringLiteral("2026-04-02"), 100, 9, 9, 0, 0);
        c.start();
        // The customer whose invoice stays behind after the customer was deleted.
        addSale({"INV/5", "2026-03-18", "INVOICE", gone, 100, 9, 9});
        // With enforcement off, the delete neither fails nor touches the invoice, so INV/5 keeps a
        // customer id that matches no customer.
        exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        exec(QStringLiteral("DELETE FROM customers WHERE id = ?"), {gone});
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // INV/5 and the deletion came after the start, so the lists have to be loaded again before
        // a test reads them.
        await(c.billing->refreshData());
    }

    void cleanup()
    {
        // The controllers go before the environment they were started in, the reverse of the order
        // in init.
        c.reset();
        env.reset();
    }

    void gstr1OfMarch()
    {
        const Gstr1 r = generateGstr1(sources(), QDate(2026, 3, 1), QDate(2026, 3, 31));
        QCOMPARE(r.period, QStringLiteral("2026-03-01 to 2026-03-31"));
        // Cancelled INV/4 and the bill of supply are out; INV/0 and INV/9 lie outside the month.
        QCOMPARE(r.totalInvoices, 4);
        QStringList b2bNumbers;
        for (const auto &e : r.b2b)
            b2bNumbers << e.invoiceNumber + QLatin1Char('@') + e.gstin;
        // A GSTIN of blanks is no GSTIN; a deleted customer's invoice is B2C. List order: newest first.
        QCOMPARE(b2bNumbers, QStringList{QStringLiteral("INV/1@27AAAAA0000A1Z5")});
        // INV/2, INV/3 and INV/5 make up B2C: taxable 800 + 200 + 100 = 1100, CGST 18 + 9 = 27,
        // and IGST 100 from INV/2.
        QCOMPARE(sumsText(r.b2cTotal, 0), QStringLiteral("1100.00 27.00 27.00 100.00 0.00 0"));
        QCOMPARE(r.b2cTotal.total, 800 + 100 + 0.4 + 236 + 118);
        // Tax collected is the four taxes, not grand total less taxable (that would add the round-off).
        QCOMPARE(r.invoiceTotals().tax(), 90 + 90 + 10 + 100 + 18 + 18 + 9 + 9.0);
        // CN/1 is the one left, since CN/2 is marked exempt.
        QCOMPARE(int(r.creditNotes.size()), 1);
        QCOMPARE(r.creditNotes.front().reason, QStringLiteral("Damaged"));
        QCOMPARE(int(r.debitNotes.size()), 1);
        QVERIFY(r.debitNotes.front().originalInvoiceId.has_value());
        // 18 and 18.0 are one rate; rates in the order first met (INV/3 is newer than INV/1).
        QStringList rates;
        // Cess is left out of the tax here: at 18 % it is 180 from INV/1 plus 36 from INV/3,
        // making 216, without INV/1's cess of 10. INV/5 has no lines and so adds nothing to this
        // table, though it counts in the totals above.
        for (const auto &[rate, sums] : r.taxRateSummary)
            rates << QString::asprintf("%g:%.2f:%.2f", rate, sums.taxable, sums.cgst + sums.sgst + sums.igst);
        QCOMPARE(rates, (QStringList{"12.5:800.00:100.00", "18:1200.00:216.00", "0:500.00:0.00"}));
    }

    void gstr3bAgainstTheFile_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("March, both bounds inside") << QDate(2026, 3, 1) << QDate(2026, 3, 31);
        QTest::newRow("one day: 31 March") << QDate(2026, 3, 31) << QDate(2026, 3, 31);
        QTest::newRow("financial year 2025-26") << QDate(2025, 4, 1) << QDate(2026, 3, 31);
        // Both sides must give zeros here, not an error or an empty result.
        QTest::newRow("a span without documents") << QDate(2021, 1, 1) << QDate(2021, 1, 31);
    }

    // Compares in three steps, each with its own query: the invoices, the outward supplies with
    // notes signed, and the input credit from purchase bills. The net figures are then checked
    // against the parts they are made of.
    void gstr3bAgainstTheFile()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const auto [r1, r3] = generateBoth(sources(), first, last);
        const QString a = first.toString(Qt::ISODate), b = last.toString(Qt::ISODate);
        // Invoices alone, as the file sums them.
        QCOMPARE(sumsText(r1.invoiceTotals(), r1.totalInvoices), cliSums(QStringLiteral("INVOICE"), a, b));
        // Outward = invoices - credit notes + debit notes, cess included; taxable without 0 % lines.
        const QString outward = cli(QStringLiteral(
            "SELECT printf('%.2f %.2f %.2f %.2f %.2f', total(s * t) - (SELECT total(i.taxable_value) FROM invoice_items i "
            "JOIN invoices v ON v.id = i.invoice_id WHERE i.tax_rate = 0 AND v.status <> 'CANCELLED' AND "
            "date(v.invoice_date) BETWEEN '%1' AND '%2'), total(s * c), total(s * g), total(s * x), total(s * e)) FROM "
            "(SELECT CASE document_type WHEN 'CREDIT_NOTE' THEN -1 ELSE 1 END s, total_taxable_value t, total_cgst c, "
            "total_sgst g, total_igst x, total_cess e FROM invoices WHERE document_type IN ('INVOICE', 'CREDIT_NOTE', "
            "'DEBIT_NOTE') AND status <> 'CANCELLED' AND registration_type <> 'EXEMPT_UNREGISTERED' AND "
            "date(invoice_date) BETWEEN '%1' AND '%2')").arg(a, b)).trimmed();
        QCOMPARE(QString::asprintf("%.2f %.2f %.2f %.2f %.2f", r3.outward.taxable, r3.outward.cgst, r3.outward.sgst,
                                   r3.outward.igst, r3.outward.cess),
                 outward);
        const QString itc = cli(QStringLiteral("SELECT printf('%.2f %.2f %.2f %.2f', total(total_cgst), total(total_sgst), "
                                               "total(total_igst), total(total_cess)) FROM purchase_invoices WHERE "
                                               "invoice_date BETWEEN '%1' AND '%2'").arg(a, b)).trimmed();
        QCOMPARE(QString::asprintf("%.2f %.2f %.2f %.2f", r3.inputCredit.cgst, r3.inputCredit.sgst, r3.inputCredit.igst,
                                   r3.inputCredit.cess),
                 itc);
        QCOMPARE(r3.net.cess, r3.outward.cess - r3.inputCredit.cess);
        // The net total is a plain sum, so a negative tax offsets the others. For March it is
        // -67.5 - 67.5 + 100 + 4 = -31.
        QCOMPARE(r3.netTotal(), r3.net.cgst + r3.net.sgst + r3.net.igst + r3.net.cess);
    }

    // Pins the March figures to fixed numbers, independent of the SQL in the test above.
    void gstr3bByHand()
    {
        const Gstr3b r = generateGstr3B(sources(), QDate(2026, 3, 1), QDate(2026, 3, 31));
        // 1500 - 500 nil-rated + 800 + 200 + 100 (deleted customer) - 100 (CN/1) + 50 (DN/1).
        QCOMPARE(r.outward.taxable, 2050.0);
        QCOMPARE(r.outward.cess, 10 - 2 + 1.0);
        // The bill's 180 CGST outweighs the month's 90 + 18 + 9 - 9 + 4.5.
        QCOMPARE(r.net.cgst, 112.5 - 180);
        // A credit larger than the tax due must show as a negative amount, here -67.5, and not be
        // cut off at zero.
        QVERIFY(r.net.cgst < 0);
        QCOMPARE(r.net.cess, 9.0 - 5);
    }

    void gstr9Bounds_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("invoices");
        // The five are INV/0 from February and INV/1, INV/2, INV/3 and INV/5 from March; INV/9 of
        // 1 April falls to the next year.
        QTest::newRow("2025 runs to 31 March 2026, which counts") << 2025 << "2025-2026" << 5;
        QTest::newRow("2026 starts on 1 April") << 2026 << "2026-2027" << 1;
    }

    void gstr9Bounds()
    {
        QFETCH(int, year);
        QFETCH(QString, label);
        QFETCH(int, invoices);
        const Gstr9 r = generateGstr9(sources(), year);
        QCOMPARE(r.financialYear, label);
        QCOMPARE(r.gstr1.totalInvoices, invoices);
    }

    // The screen's one pass gives what the three separate summaries give.
    void monthAndYearInOnePass()
    {
        // A day in the middle of the month is enough: the month and the financial year are both
        // derived from it. March 2026 lies in the year begun in April 2025, hence the 2025 below.
        const MonthAndYear all = generateMonthAndYear(sources(), QDate(2026, 3, 15));
        const auto [r1, r3] = generateBoth(sources(), QDate(2026, 3, 1), QDate(2026, 3, 31));
        const Gstr9 r9 = generateGstr9(sources(), 2025);
        QCOMPARE(all.gstr1.period, r1.period);
        QCOMPARE(sumsText(all.gstr1.invoiceTotals(), all.gstr1.totalInvoices), sumsText(r1.invoiceTotals(), r1.totalInvoices));
        QCOMPARE(sumsText(all.gstr3b.net, 0), sumsText(r3.net, 0));
        QCOMPARE(all.gstr9.financialYear, r9.financialYear);
        QCOMPARE(sumsText(all.gstr9.gstr3b.outward, all.gstr9.gstr1.totalInvoices),
                 sumsText(r9.gstr3b.outward, r9.gstr1.totalInvoices));
        QCOMPARE(all.gstr9.gstr1.taxRateSummary.size(), r9.gstr1.taxRateSummary.size());
    }

    // The list's summaries follow each kind of change of one document, as the file has it afterwards.
    void summariesFollowTheList_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a line's rate changed in place") << "rate";
        QTest::newRow("a line at a new rate outgrows the buckets") << "grown";
        QTest::newRow("moved to another month") << "moved";
        QTest::newRow("cancelled") << "cancelled";
        QTest::newRow("deleted") << "deleted";
        QTest::newRow("a new document") << "new";
    }

    // Each branch makes one change and waits until the list has taken it in. The checks after the
    // branches are shared: first the kept summaries against fresh ones, then the reports against
    // the file.
    void summariesFollowTheList()
    {
        QFETCH(QString, change);
        // Finds the list's copy of a document by id. The id must still be listed, since rowOfId
        // gives -1 for a deleted one.
        const auto listed = [this](qint64 id) { return c.billing->invoices().at(c.billing->invoiceModel()->rowOfId(id)); };
        if (change == QLatin1String("rate")) {
            // INV/2: its one line from 12.5 % IGST to 5 %.
            exec(QStringLiteral("UPDATE invoice_items SET tax_rate = 5, igst = 40, total = 840 WHERE invoice_id = ?"), {inv2});
            // The SQL went past the controller, so the list learns of it through this reload. The
            // invoice header still says 100 IGST while the line now says 40; that does no harm, as
            // rates are compared with lines and invoice sums with headers.
            QVERIFY(await(c.billing->_reloadInvoice(inv2)));
        } else if (change == QLatin1String("grown")) {
            // INV/3 had the single rate 18; with 28 and 5 it needs three buckets instead of one.
            addSaleLine(inv3, pen, 28, 50);
            addSaleLine(inv3, pen, 5, 20, true);
            QVERIFY(await(c.billing->_reloadInvoice(inv3)));
        } else if (change == QLatin1String("moved")) {
            // Both months change: March loses the 1500 of INV/1 and February rises from 400 to
            // 1900.
            exec(QStringLiteral("UPDATE invoices SET invoice_date = '2026-02-10' WHERE id = ?"), {inv1});
            QVERIFY(await(c.billing->_reloadInvoice(inv1)));
        } else if (change == QLatin1String("cancelled")) {
            QVERIFY(await(c.billing->cancelInvoice(listed(inv1))));
        } else if (change == QLatin1String("deleted")) {
            QVERIFY(await(c.billing->deleteInvoice(inv1)));
            QCOMPARE(c.billing->invoiceModel()->rowOfId(inv1), -1);
        } else {
            // INV/6 is not in the list yet, so this reload has to add a document rather than
            // replace one.
            const qint64 id = addSale({"INV/6", "2026-03-25", "INVOICE", b2c, 300, 9, 9, 30, 0});
            addSaleLine(id, pen, 28, 100, true);
            addSaleLine(id, pen, 6, 200);
            QVERIFY(await(c.billing->_reloadInvoice(id)));
        }
        // Comparing with an empty list makes a failure print the drifted row, kept text first and
        // fresh text after it.
        QCOMPARE(summaryDrift(c.billing->documentIndex(), c.billing->invoices()), QStringList());
        // February is checked too because the moved invoice lands there; a summary left under its
        // old month would show up in one of the two spans.
        for (const auto &[a, b] : {std::pair{QStringLiteral("2026-02-01"), QStringLiteral("2026-02-28")},
                                   std::pair{QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31")}}) {
            const Gstr1 r = generateGstr1(sources(), QDate::fromString(a, Qt::ISODate), QDate::fromString(b, Qt::ISODate));
            QCOMPARE(ratesText(r.taxRateSummary), cliRates(a, b));
            QCOMPARE(sumsText(r.invoiceTotals(), r.totalInvoices), cliSums(QStringLiteral("INVOICE"), a, b));
        }
    }

    void financialYearOfMonth_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("year");
        QTest::newRow("March belongs to the year begun the April before") << QDate(2026, 3, 15) << 2025;
        QTest::newRow("April begins one") << QDate(2026, 4, 1) << 2026;
        QTest::newRow("December") << QDate(2026, 12, 31) << 2026;
    }

    // January to March belong to the year before: 15 March 2026 gives 2025, while 1 April 2026
    // gives 2026.
    void financialYearOfMonth()
    {
        QFETCH(QDate, day);
        QFETCH(int, year);
        QCOMPARE(financialYearOf(day), year);
    }

    void documentWithTimeOfDayCountsOnItsDay()
    {
        // A document just saved carries a time of day: 31 March 18:00 is in a span ending on 31 March.
        QList<Invoice> docs;
        Invoice late;
        late.invoiceNumber = QStringLiteral("INV/L");
        // The year 2025 ends on this very day, so comparing against midnight at its start would
        // drop the document.
        late.invoiceDate = QDateTime(QDate(2026, 3, 31), QTime(18, 0));
        late.totalTaxableValue = 100;
        late.grandTotal = 100;
        docs << late;
        const QList<Customer> none;
        const QList<PurchaseInvoice> noBills;
        // No index is given, so this report has to work from the documents alone. With an empty
        // customer list the invoice finds no customer and lands in B2C, as the check below
        // expects.
        const Gstr9 r = generateGstr9({docs, none, noBills}, 2025);
        QCOMPARE(r.gstr1.totalInvoices, 1);
        QCOMPARE(r.gstr1.b2cTotal.taxable, 100.0);
    }
};

// The tests need an event loop for awaited calls but no GUI. The moc output is included after this
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(GstrServiceTest)
#include "gstr_service_test.moc"
