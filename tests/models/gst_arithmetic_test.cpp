/*
 * Checks the money side of invoices, from a single line up to the finished document.
 * InvoiceItem::calculate turns an item, a quantity and the intra-state flag into line amounts, and
 * Invoice::fromItems adds the lines up, rounds the grand total and strips the tax when the company
 * has no GSTIN. The helpers build small records with fixed ids and names, which the tests later
 * look for in the results. Data tables hold inputs beside expected figures; the tests share no
 * state, so they can run in any order.
 */
#include "models/invoice.h"
#include "support/test_env.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// The base price is half the selling price, so a calculation that picked the wrong one would give
// visibly wrong figures: 50 in place of 100. The id, name and HSN code are checked again in
// lineAmounts().
Item makeItem(double sellingPrice, double gstRate, double cessRate = 0)
{
    Item it;
    it.id = 7;
    it.itemName = QStringLiteral("Widget");
    it.hsnSacCode = QStringLiteral("8471");
    it.sellingPrice = sellingPrice;
    it.basePrice = sellingPrice / 2;
    it.gstRate = gstRate;
    it.cessRate = cessRate;
    return it;
}

// Sets a line's total directly, so the rounding tests can use totals such as 100.49 without
// finding a price and rate that lead to them.
InvoiceItem lineWithTotal(double total)
{
    InvoiceItem line;
    line.taxableValue = total;
    line.total = total;
    return line;
}

// The state is fixed at 27 and only the GSTIN varies, since a blank GSTIN is what switches the tax
// off in fromItems.
CompanyProfile company(const QString &gstin)
{
    CompanyProfile p;
    p.id = 1;
    p.companyName = QStringLiteral("Acme Traders");
    p.gstin = gstin;
    p.stateCode = QStringLiteral("27");
    return p;
}

// The state code is passed in because the document takes its place of supply from it.
Customer customer(const QString &stateCode)
{
    Customer c;
    c.id = 42;
    c.name = QStringLiteral("Ravi");
    c.stateCode = stateCode;
    return c;
}
} // namespace

class GstArithmeticTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void lineAmounts_data()
    {
        QTest::addColumn<double>("sellingPrice");
        QTest::addColumn<double>("gstRate");
        QTest::addColumn<double>("cessRate");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("intraState");
        QTest::addColumn<QVariant>("rate");
        QTest::addColumn<bool>("gst");
        // expected: rate, taxable, cgst, sgst, igst, cess, total
        QTest::addColumn<QList<double>>("expected");

        // The taxable value is 100 × 2 = 200. Inside one state the 18% is split into two halves of
        // 9%, 18 each, which makes 236.
        QTest::newRow("18% intra-state") << 100.0 << 18.0 << 0.0 << 2.0 << true << QVariant() << true
                                         << QList<double>{100, 200, 18, 18, 0, 0, 236};
        // Between states the same 18% goes into IGST as one amount of 36, so the total does not
        // change.
        QTest::newRow("18% inter-state") << 100.0 << 18.0 << 0.0 << 2.0 << false << QVariant() << true
                                         << QList<double>{100, 200, 0, 0, 36, 0, 236};
        // Cess is worked out on the taxable value, not on top of the GST: 28% of 1000 is 280, 12%
        // of 1000 is 120, together 1400.
        QTest::newRow("28% plus 12% cess inter-state") << 1000.0 << 28.0 << 12.0 << 1.0 << false << QVariant() << true
                                                       << QList<double>{1000, 1000, 0, 0, 280, 120, 1400};
        // Cess is not halved inside a state; only the GST is, into 140 and 140.
        QTest::newRow("cess intra-state") << 1000.0 << 28.0 << 12.0 << 1.0 << true << QVariant() << true
                                          << QList<double>{1000, 1000, 140, 140, 0, 120, 1400};
        // A given rate replaces the selling price: 9% of 50 is 4.5 for each half, so the total is
        // 59.
        QTest::newRow("given rate used") << 100.0 << 18.0 << 0.0 << 1.0 << true << QVariant(50.0) << true
                                         << QList<double>{50, 50, 4.5, 4.5, 0, 0, 59};
        // A given rate of 0 or below counts as not given, and the selling price of 100 is used
        // again.
        QTest::newRow("rate 0 falls back") << 100.0 << 18.0 << 0.0 << 1.0 << true << QVariant(0.0) << true
                                           << QList<double>{100, 100, 9, 9, 0, 0, 118};
        QTest::newRow("negative rate falls back") << 100.0 << 18.0 << 0.0 << 1.0 << false << QVariant(-5.0) << true
                                                  << QList<double>{100, 100, 0, 0, 18, 0, 118};
        // A quantity of 0 or below makes the amounts 0, but the rate stays 100 and the line keeps
        // the quantity as it was passed in, -3 in the next row.
        QTest::newRow("quantity 0") << 100.0 << 18.0 << 5.0 << 0.0 << true << QVariant() << true
                                    << QList<double>{100, 0, 0, 0, 0, 0, 0};
        QTest::newRow("negative quantity") << 100.0 << 18.0 << 5.0 << -3.0 << false << QVariant() << true
                                           << QList<double>{100, 0, 0, 0, 0, 0, 0};
        // Switching GST off drops the cess as well, and the line's tax rate becomes 0.
        QTest::newRow("GST off") << 100.0 << 18.0 << 12.0 << 2.0 << true << QVariant() << false
                                 << QList<double>{100, 200, 0, 0, 0, 0, 200};
        // (5 / 2) * 33.3 / 100 in that order is 0.8325000000000001; 33.3 * 2.5 / 100 would be 0.8325.
        QTest::newRow("order of operations") << 33.3 << 5.0 << 0.0 << 1.0 << true << QVariant() << true
                                             << QList<double>{33.3, 33.3, (5.0 / 2) * 33.3 / 100,
                                                              (5.0 / 2) * 33.3 / 100, 0, 0,
                                                              33.3 + (5.0 / 2) * 33.3 / 100 + (5.0 / 2) * 33.3 / 100};
    }
    void lineAmounts()
    {
        QFETCH(double, sellingPrice);
        QFETCH(double, gstRate);
        QFETCH(double, cessRate);
        QFETCH(double, quantity);
        QFETCH(bool, intraState);
        QFETCH(QVariant, rate);
        QFETCH(bool, gst);
        QFETCH(QList<double>, expected);

        const Item item = makeItem(sellingPrice, gstRate, cessRate);
        // An invalid QVariant in the rate column stands for a rate that was not given and is
        // passed on as nullopt, which differs from a given 0.
        const InvoiceItem line = InvoiceItem::calculate({
            .item = item,
            .quantity = quantity,
            .isIntraState = intraState,
            .rate = rate.isValid() ? std::optional<double>(rate.toDouble()) : std::nullopt,
            .applyGst = gst,
        });
        // QCOMPARE allows doubles a tiny relative difference, but an expected 0 is met only by an
        // exact 0. A tax that should not be charged therefore has to be truly absent.
        QCOMPARE(line.rate, expected[0]);
        QCOMPARE(line.taxableValue, expected[1]);
        QCOMPARE(line.cgst, expected[2]);
        QCOMPARE(line.sgst, expected[3]);
        QCOMPARE(line.igst, expected[4]);
        QCOMPARE(line.cess, expected[5]);
        QCOMPARE(line.total, expected[6]);
        // The tax rate is the GST rate alone, without the cess, and it stays in place when the
        // quantity is 0.
        QCOMPARE(line.taxRate, gst ? gstRate : 0.0);
        QCOMPARE(line.discount, 0.0);
        QCOMPARE(line.quantity, quantity);
        QCOMPARE(line.itemId, std::optional<qint64>(7));
        QCOMPARE(line.itemName, QStringLiteral("Widget"));
        QCOMPARE(line.hsnCode, QStringLiteral("8471"));
        // A calculated line belongs to no invoice yet and has no id of its own.
        QVERIFY(!line.id && !line.invoiceId);
    }

    // Every ordered comparison with NaN is false, so a plain "quantity <= 0" check would let it
    // through and it would spread into the total. It has to end as 0 like a negative quantity.
    void notANumberQuantityIsZero()
    {
        const Item item = makeItem(100, 18);
        const InvoiceItem line = InvoiceItem::calculate(
            {.item = item, .quantity = std::numeric_limits<double>::quiet_NaN(), .isIntraState = true});
        QCOMPARE(line.taxableValue, 0.0);
        QCOMPARE(line.total, 0.0);
    }

    void withoutGstKeepsIdentity()
    {
        // Before the tax is removed the line holds 300 taxable, 54 IGST and 6 cess, 360 in total.
        InvoiceItem line = InvoiceItem::calculate({.item = makeItem(100, 18, 2), .quantity = 3, .isIntraState = false});
        line.id = 5;
        line.invoiceId = 9;
        // Tax amounts and rate go to 0 and the total falls back to the taxable 300, while both
        // ids, the quantity and the rate stay. The line remains the same stored line.
        const InvoiceItem bare = line.withoutGst();
        QCOMPARE(bare.id, line.id);
        QCOMPARE(bare.invoiceId, line.invoiceId);
        QCOMPARE(bare.quantity, 3.0);
        QCOMPARE(bare.rate, 100.0);
        QCOMPARE(bare.taxableValue, 300.0);
        QCOMPARE(bare.taxRate, 0.0);
        QCOMPARE(bare.igst + bare.cgst + bare.sgst + bare.cess, 0.0);
        QCOMPARE(bare.total, 300.0);
    }

    void grandTotal_data()
    {
        QTest::addColumn<QList<double>>("lineTotals");
        QTest::addColumn<double>("grandTotal");
        QTest::addColumn<double>("roundOff");
        // The round-off is the grand total minus the sum of the lines: 100.25 + 0.25 = 100.50
        // rounds to 101, so it is 0.5. It is negative when the total is rounded down.
        QTest::newRow("100.50 rounds up") << QList<double>{100.25, 0.25} << 101.0 << 0.5;
        // The difference is written as an expression because 100.49 has no exact binary form, so
        // the result is not quite -0.49.
        QTest::newRow("100.49 rounds down") << QList<double>{100.49} << 100.0 << (100.0 - 100.49);
        // Halves move away from zero on both sides. Rounding half upwards would give -100 here.
        QTest::newRow("-100.50 away from zero") << QList<double>{-100.5} << -101.0 << -0.5;
        QTest::newRow("thirds") << QList<double>{33.33, 33.33, 33.34} << 100.0 << (100.0 - (33.33 + 33.33 + 33.34));
        QTest::newRow("no lines") << QList<double>{} << 0.0 << 0.0;
    }
    void grandTotal()
    {
        QFETCH(QList<double>, lineTotals);
        QFETCH(double, grandTotal);
        QFETCH(double, roundOff);
        QList<InvoiceItem> lines;
        for (double t : lineTotals)
            lines.append(lineWithTotal(t));
        // The company needs a GSTIN here, or fromItems would treat it as unregistered and rebuild
        // the lines without tax.
        const Invoice inv = Invoice::fromItems(company(QStringLiteral("27AAAAA0000A1Z5")), customer(QStringLiteral("27")),
                                               QDateTime(QDate(2026, 3, 5), QTime(14, 30)), QStringLiteral("INV/2026/0001"),
                                               lines, SupplyType::B2B);
        QCOMPARE(inv.grandTotal, grandTotal);
        QCOMPARE(inv.roundOff, roundOff);
        // Rounding to a whole rupee can move the total by half a rupee at most.
        QVERIFY(std::fabs(inv.roundOff) <= 0.5);
    }

    // Follows two inter-state lines into an estimate. The first gives 200 + 36 IGST, the second
    // 1000 + 280 IGST + 120 cess. The sums are 1200, 316 and 120, together 1636, already whole, so
    // nothing is rounded off.
    void documentFromLines()
    {
        const Item a = makeItem(100, 18);
        const Item b = makeItem(1000, 28, 12);
        const QList<InvoiceItem> lines = {
            InvoiceItem::calculate({.item = a, .quantity = 2, .isIntraState = false}),
            InvoiceItem::calculate({.item = b, .quantity = 1, .isIntraState = false}),
        };
        const QDateTime when(QDate(2026, 3, 5), QTime(14, 30));
        const Invoice inv = Invoice::fromItems(company(QStringLiteral("27AAAAA0000A1Z5")), customer(QStringLiteral("29")),
                                               when, QStringLiteral("EST/2026/0003"), lines, SupplyType::B2B,
                                               {.documentType = DocumentType::ESTIMATE, .creditNoteReason = QStringLiteral("x")});
        QCOMPARE(inv.totalTaxableValue, 1200.0);
        QCOMPARE(inv.totalIgst, 316.0);
        QCOMPARE(inv.totalCgst, 0.0);
        QCOMPARE(inv.totalSgst, 0.0);
        QCOMPARE(inv.totalCess, 120.0);
        QCOMPARE(inv.grandTotal, 1636.0);
        QCOMPARE(inv.roundOff, 0.0);
        QCOMPARE(inv.documentType, DocumentType::ESTIMATE);
        QCOMPARE(inv.creditNoteReason, std::optional<QString>(QStringLiteral("x")));
        // The options named only the document type and the reason, so the values from here to the
        // reverse charge flag are defaults.
        QCOMPARE(inv.status, InvoiceStatus::DRAFT);
        QCOMPARE(inv.registrationType, RegistrationType::REGULAR);
        QCOMPARE(inv.paidAmount, 0.0);
        QCOMPARE(inv.isReverseCharge, false);
        // The place of supply is the customer's state 29, not the company's 27.
        QCOMPARE(inv.placeOfSupply, QStringLiteral("29"));
        QCOMPARE(inv.customerId, qint64(42));
        QCOMPARE(inv.companyId, qint64(1));
        QCOMPARE(inv.invoiceDate, when);
        // The id stays empty until the document is stored.
        QVERIFY(!inv.id);
        // For a company with a GSTIN the lines are taken over unchanged.
        QCOMPARE(inv.items, lines);
        QVERIFY(inv.customer && inv.companyDetails);
        QCOMPARE(inv.documentTypeLabel(), QStringLiteral("Estimate"));
    }

    void noGstinChargesNoTax_data()
    {
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("label");
        QTest::newRow("empty GSTIN invoice") << "" << int(DocumentType::INVOICE) << "Bill of Supply";
        // Spaces alone count as no GSTIN.
        QTest::newRow("blank GSTIN invoice") << "   " << int(DocumentType::INVOICE) << "Bill of Supply";
        QTest::newRow("unregistered estimate") << "  " << int(DocumentType::ESTIMATE) << "Estimate";
    }
    void noGstinChargesNoTax()
    {
        QFETCH(QString, gstin);
        QFETCH(int, type);
        QFETCH(QString, label);
        const Item a = makeItem(100, 18, 5);
        // The line arrives with tax: 200 + 18 + 18 + 10 cess = 246. fromItems must therefore
        // rewrite the line itself to 200, not just leave the tax out of the document's sums.
        const QList<InvoiceItem> lines = {InvoiceItem::calculate({.item = a, .quantity = 2, .isIntraState = true})};
        const Invoice inv = Invoice::fromItems(company(gstin), customer(QStringLiteral("27")), QDateTime::currentDateTime(),
                                               QStringLiteral("X/1"), lines, SupplyType::B2B,
                                               {.documentType = DocumentType(type)});
        QCOMPARE(inv.registrationType, RegistrationType::EXEMPT_UNREGISTERED);
        QCOMPARE(inv.totalCgst + inv.totalSgst + inv.totalIgst + inv.totalCess, 0.0);
        QCOMPARE(inv.items.first().taxRate, 0.0);
        QCOMPARE(inv.items.first().total, 200.0);
        QCOMPARE(inv.grandTotal, 200.0);
        // The missing GSTIN turns an invoice into a bill of supply, while an estimate keeps its
        // own label.
        QCOMPARE(inv.documentTypeLabel(), label);
    }

    // A null company or customer is refused with an exception, even when there are no lines to
    // work on.
    void missingProfileOrCustomerFails()
    {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 Invoice::fromItems(nullptr, std::make_shared<const Customer>(customer("27")),
                                                    QDateTime::currentDateTime(), "X", {}, SupplyType::B2B));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 Invoice::fromItems(std::make_shared<const CompanyProfile>(company("27A")), nullptr,
                                                    QDateTime::currentDateTime(), "X", {}, SupplyType::B2B));
    }

    void labels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("registration");
        QTest::addColumn<QString>("label");
        QTest::newRow("tax invoice") << int(DocumentType::INVOICE) << int(RegistrationType::REGULAR) << "Tax Invoice";
        QTest::newRow("composition invoice") << int(DocumentType::INVOICE) << int(RegistrationType::COMPOSITION) << "Tax Invoice";
        // The registration changes the label of an INVOICE only when it is EXEMPT_UNREGISTERED.
        // The proforma row has the same registration and keeps its own name.
        QTest::newRow("bill of supply") << int(DocumentType::INVOICE) << int(RegistrationType::EXEMPT_UNREGISTERED) << "Bill of Supply";
        QTest::newRow("proforma") << int(DocumentType::PROFORMA) << int(RegistrationType::EXEMPT_UNREGISTERED) << "Proforma Invoice";
        QTest::newRow("challan") << int(DocumentType::DELIVERY_CHALLAN) << int(RegistrationType::REGULAR) << "Delivery Challan";
        QTest::newRow("credit note") << int(DocumentType::CREDIT_NOTE) << int(RegistrationType::REGULAR) << "Credit Note";
        QTest::newRow("debit note") << int(DocumentType::DEBIT_NOTE) << int(RegistrationType::REGULAR) << "Debit Note";
    }
    void labels()
    {
        QFETCH(int, type);
        QFETCH(int, registration);
        QFETCH(QString, label);
        Invoice inv;
        inv.documentType = DocumentType(type);
        inv.registrationType = RegistrationType(registration);
        QCOMPARE(inv.documentTypeLabel(), label);
    }

    void paymentStatus_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("status");
        QTest::newRow("nothing paid") << 0.0 << 500.0 << int(PaymentStatus::DUE);
        QTest::newRow("part paid") << 200.0 << 500.0 << int(PaymentStatus::PARTIAL);
        QTest::newRow("paid in full") << 500.0 << 500.0 << int(PaymentStatus::PAID);
        QTest::newRow("paid beyond") << 600.0 << 500.0 << int(PaymentStatus::PAID);
        // Nothing paid comes before the comparison with the total. Otherwise 0 of 0 would count as
        // paid in full.
        QTest::newRow("zero of zero") << 0.0 << 0.0 << int(PaymentStatus::DUE);
        // A shortfall of 0.001 is still a part payment; the comparison is not softened by
        // rounding.
        QTest::newRow("no tolerance") << 499.999 << 500.0 << int(PaymentStatus::PARTIAL);
        QTest::newRow("negative paid") << -10.0 << 500.0 << int(PaymentStatus::DUE);
        // Any payment above 0 reaches a negative total, so 5 against -100 is PAID.
        QTest::newRow("paid on a credit note") << 5.0 << -100.0 << int(PaymentStatus::PAID);
    }
    void paymentStatus()
    {
        QFETCH(double, paid);
        QFETCH(double, total);
        QFETCH(int, status);
        Invoice inv;
        inv.paidAmount = paid;
        inv.grandTotal = total;
        inv.status = InvoiceStatus::CANCELLED; // the stored status plays no part
        QCOMPARE(int(inv.paymentStatus()), status);
    }

    void formattedAmounts()
    {
        Invoice inv;
        inv.grandTotal = 236;
        inv.paidAmount = 36;
        QCOMPARE(inv.formattedTotal(), QStringLiteral("₹236.00"));
        // The amount due is worked out from the two fields: 236 - 36 = 200.
        QCOMPARE(inv.formattedDue(), QStringLiteral("₹200.00"));
        inv.grandTotal = 123456.5;
        inv.paidAmount = 123506.5;
        // Digits are grouped the Indian way, the last three together and then in pairs.
        QCOMPARE(inv.formattedTotal(), QStringLiteral("₹1,23,456.50"));
        // Paying 50 too much gives a negative due, with the minus sign in front of the rupee sign.
        QCOMPARE(inv.formattedDue(), QStringLiteral("-₹50.00"));
    }

    void copyWithKeepsTotals()
    {
        const Item a = makeItem(100, 18);
        Invoice inv = Invoice::fromItems(company("27AAAAA0000A1Z5"), customer("27"), QDateTime::currentDateTime(), "INV/1",
                                         {InvoiceItem::calculate({.item = a, .quantity = 2, .isIntraState = true})},
                                         SupplyType::B2B);
        inv.paidAmount = 100;
        inv.dueDate = QDateTime(QDate(2026, 4, 1), QTime());
        // Only the named field changes. The totals are carried over, not worked out again, and the
        // paid amount set by hand comes along too.
        const Invoice copy = inv.copyWith({.status = InvoiceStatus::CANCELLED});
        QCOMPARE(copy.status, InvoiceStatus::CANCELLED);
        QCOMPARE(copy.grandTotal, inv.grandTotal);
        QCOMPARE(copy.totalCgst, inv.totalCgst);
        QCOMPARE(copy.paidAmount, 100.0);
        QCOMPARE(copy.items, inv.items);
        QCOMPARE(copy.dueDate, inv.dueDate); // a change left out keeps the value
        QCOMPARE(copy.customer, inv.customer);
        const Invoice renumbered = inv.copyWith({.id = 12, .invoiceNumber = QStringLiteral("INV/2")});
        QCOMPARE(renumbered.id, std::optional<qint64>(12));
        QCOMPARE(renumbered.invoiceNumber, QStringLiteral("INV/2"));
        // The second copy starts from inv again and is still a DRAFT, which shows that the
        // cancelled copy left the original alone.
        QCOMPARE(renumbered.status, InvoiceStatus::DRAFT);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its generated .moc file has to be included
// below.
QTEST_GUILESS_MAIN(GstArithmeticTest)
#include "gst_arithmetic_test.moc"
