/*
 * Checks how records are read from database rows and written back. Rows are read in two ways, from
 * a map with fromMap and straight from a statement through a decoder, and both must give the same
 * record. The tests in the middle build their maps by hand to pin down defaults, fallbacks and
 * errors. The last two use the real database, which initTestCase opens once for the whole run;
 * rows inserted by one test stay for the next, so roundTripsThroughTheDatabase() has to come
 * before statementAndMapReadAlike().
 */
#include "models/company_profile.h"
#include "models/customer.h"
#include "models/employee.h"
#include "models/expense.h"
#include "models/imported_sales_order.h"
#include "models/inventory_log.h"
#include "models/invoice.h"
#include "models/item.h"
#include "models/item_bundle.h"
#include "models/payment.h"
#include "models/purchase_invoice.h"
#include "models/purchase_order.h"
#include "models/salary_record.h"
#include "models/supplier.h"
#include "services/database_service.h"
#include "support/test_env.h"

#include <QtTest>

#include <memory>

namespace {
// Both the helpers and the tests reach the one shared database service through this.
DatabaseService &db() { return DatabaseService::instance(); }

// Works on its own copy of the map, so the caller's row keeps its id. Without the key, the insert
// leaves the choice of an id to the database.
QVariantMap withoutId(QVariantMap m)
{
    m.remove(QStringLiteral("id"));
    return m;
}

// Inserts the row, then reads every row of the table back both ways: as a map and by statement.
template <class R>
QPair<R, R> roundTrip(const QString &table, const QVariantMap &row, qint64 *newId = nullptr)
{
    // The new id selects exactly the inserted row below, however many rows earlier tests left in
    // the table.
    const qint64 id = await(db().insert(table, row));
    if (newId)
        *newId = id;
    // A table name cannot be a bound parameter, so it is put into the text, while the id is bound.
    // The names come from the tests themselves.
    const DbRows rows = await(db().rawQuery(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(table), {id}));
    const R viaMap = R::fromMap(rows.first().toMap());
    const QList<R> viaStmt = await(db().read<R>(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(table), {id},
                                                RecordIo::statementDecoder<R>()));
    // Both results are returned rather than compared here, since the caller first has to adjust
    // its expected record, at least by the new id.
    return {viaMap, viaStmt.first()};
}
} // namespace

class RecordRowsTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that it is created after initTestProcess() and can be destroyed at a
    // chosen moment in cleanupTestCase().
    std::unique_ptr<TestEnv> _env;

private slots:
    void initTestCase()
    {
        initTestProcess();
        _env = std::make_unique<TestEnv>();
        // The test environment has to exist before the database is connected.
        await(db().connect());
    }
    void cleanupTestCase()
    {
        // The database is closed first, so it is no longer in use when the environment it was
        // opened in goes away.
        TestEnv::closeDatabase();
        _env.reset();
    }

    void enumerationNames()
    {
        QCOMPARE(RecordEnums::name(DocumentType::DELIVERY_CHALLAN), QStringLiteral("DELIVERY_CHALLAN"));
        // name() gives the bare key, text() puts the type in front of it with a dot.
        QCOMPARE(RecordEnums::text(DocumentType::INVOICE), QStringLiteral("DocumentType.INVOICE"));
        QCOMPARE(RecordEnums::text(PaymentMode::CASH), QStringLiteral("PaymentMode.CASH"));
        QCOMPARE(RecordEnums::parse<PaymentMode>(QStringLiteral("BANK_TRANSFER")), PaymentMode::BANK_TRANSFER);
        // Parsing accepts the exact key only. Lower case, a number and a name with its scope are
        // each refused, so a stray value in a row cannot turn into a valid mode.
        QVERIFY(!RecordEnums::parse<PaymentMode>(QStringLiteral("upi")));
        QVERIFY(!RecordEnums::parse<PaymentMode>(QStringLiteral("2")));
        QVERIFY(!RecordEnums::parse<InvoiceStatus>(QStringLiteral("InvoiceStatus::PAID")));
        // parseOr() gives the fallback where parse() would return nothing.
        QCOMPARE(RecordEnums::parseOr<PurchaseOrderStatus>(QStringLiteral("received"), PurchaseOrderStatus::DRAFT),
                 PurchaseOrderStatus::DRAFT);
        QCOMPARE(ImportedSalesOrderStatuses::fromName(QStringLiteral("DUPLICATE")), ImportedSalesOrderStatus::duplicate);
        // These statuses are matched in upper case although the enumerators are lower case:
        // "DUPLICATE" is found, "ready" is not. An unknown or missing name sends the order to
        // review.
        QCOMPARE(ImportedSalesOrderStatuses::fromName(QStringLiteral("ready")), ImportedSalesOrderStatus::needsReview);
        QCOMPARE(ImportedSalesOrderStatuses::fromName(std::nullopt), ImportedSalesOrderStatus::needsReview);
        QCOMPARE(ImportedSalesOrderStatuses::label(ImportedSalesOrderStatus::needsReview), QStringLiteral("Needs Review"));
    }

    // Each row changes one or two columns of a complete invoice, and the check word selects the
    // assertion that belongs to it.
    void invoiceReadingRules_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("check");
        // A status that cannot be read becomes ISSUED, not the DRAFT a newly made invoice starts
        // with.
        QTest::newRow("status null reads ISSUED") << QVariantMap{{"status", QVariant()}} << "ISSUED";
        QTest::newRow("status unknown reads ISSUED") << QVariantMap{{"status", "paid"}} << "ISSUED";
        QTest::newRow("document type unknown reads INVOICE") << QVariantMap{{"document_type", "QUOTE"}} << "INVOICE";
        QTest::newRow("registration unknown reads REGULAR") << QVariantMap{{"registration_type", "X"}} << "REGULAR";
        // The flag is not read as "anything but zero": the complete row has 1, and 2 counts as
        // false.
        QTest::newRow("reverse charge 2 reads false") << QVariantMap{{"is_reverse_charge", 2}} << "noreverse";
        // The due date is optional, so an unreadable one is dropped. An unreadable invoice date is
        // an error, as requiredValuesFail() shows.
        QTest::newRow("malformed due date reads none") << QVariantMap{{"due_date", "soon"}} << "nodue";
        QTest::newRow("no cess or paid columns read 0") << QVariantMap{{"total_cess", QVariant()}, {"paid_amount", QVariant()}}
                                                        << "zeros";
        QTest::newRow("integer totals read as reals") << QVariantMap{{"grand_total", 236}} << "real";
    }
    void invoiceReadingRules()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QString, check);
        QVariantMap row{{"id", 1}, {"customer_id", 2}, {"invoice_number", "INV/2026/0001"}, {"invoice_date", "2026-03-05"},
                        {"total_taxable_value", 200.0}, {"total_cgst", 18.0}, {"total_sgst", 18.0}, {"total_igst", 0.0},
                        {"round_off", 0.0}, {"grand_total", 236.0}, {"status", "DRAFT"}, {"is_reverse_charge", 1},
                        {"due_date", "2026-04-05"}, {"total_cess", 1.5}, {"paid_amount", 10.0}};
        // insert() replaces the value of a key that is already there, so the change wins over the
        // complete row.
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            row.insert(it.key(), it.value());
        const Invoice inv = Invoice::fromMap(row);
        // A date without a time is read as midnight, in local time.
        QCOMPARE(inv.invoiceDate, QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
        // A new check word in the table needs its own branch in this chain.
        if (check == QLatin1String("ISSUED"))
            QCOMPARE(inv.status, InvoiceStatus::ISSUED);
        else if (check == QLatin1String("INVOICE"))
            QCOMPARE(inv.documentType, DocumentType::INVOICE);
        else if (check == QLatin1String("REGULAR"))
            QCOMPARE(inv.registrationType, RegistrationType::REGULAR);
        else if (check == QLatin1String("noreverse"))
            QCOMPARE(inv.isReverseCharge, false);
        else if (check == QLatin1String("nodue"))
            QVERIFY(!inv.dueDate);
        else if (check == QLatin1String("zeros"))
            QVERIFY(inv.totalCess == 0 && inv.paidAmount == 0);
        else if (check == QLatin1String("real"))
            QCOMPARE(inv.grandTotal, 236.0);
        // The row has none of these three columns, so the values here are the defaults: company 1,
        // B2B and an empty place of supply.
        QCOMPARE(inv.companyId, qint64(1));
        QCOMPARE(inv.supplyType, SupplyType::B2B);
        QCOMPARE(inv.placeOfSupply, QString());
    }

    // Names one required column per row and damages it by leaving it out, setting it to null or
    // giving it the wrong kind of value.
    void requiredValuesFail_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value"); // an invalid value removes the key
        QTest::newRow("invoice without customer") << "Invoice" << "customer_id" << QVariant();
        QTest::newRow("invoice with text customer") << "Invoice" << "customer_id" << QVariant("two");
        // Dates are expected with the year first; day/month/year is not guessed at.
        QTest::newRow("invoice with bad date") << "Invoice" << "invoice_date" << QVariant("05/03/2026");
        // A QVariant built from a type alone is valid but null. The key stays in the map with a
        // null value, as a NULL column would give it, whereas QVariant() takes the key out.
        QTest::newRow("invoice with null grand total") << "Invoice" << "grand_total" << QVariant(QMetaType(QMetaType::Double));
        QTest::newRow("line with null quantity") << "InvoiceItem" << "quantity" << QVariant(QMetaType(QMetaType::Double));
        QTest::newRow("item without name") << "Item" << "name" << QVariant();
        // A number is not turned into text for this column.
        QTest::newRow("item with numeric unit") << "Item" << "unit" << QVariant(5);
        QTest::newRow("customer without state") << "Customer" << "state_code" << QVariant();
        QTest::newRow("payment with bad date") << "Payment" << "payment_date" << QVariant("yesterday");
        QTest::newRow("log with bad date") << "InventoryLog" << "transaction_date" << QVariant("never");
        QTest::newRow("purchase line with null quantity") << "PurchaseOrderItem" << "quantity" << QVariant(QMetaType(QMetaType::Double));
        QTest::newRow("expense without date") << "Expense" << "expense_date" << QVariant();
        QTest::newRow("employee without code") << "Employee" << "employee_code" << QVariant();
        QTest::newRow("salary with bad pay date") << "SalaryRecord" << "pay_date" << QVariant("March");
    }
    // Reads a complete row first, then the same row with one column damaged, and expects an error
    // that names this column.
    void requiredValuesFail()
    {
        QFETCH(QString, record);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        // The smallest rows that can be read. A record type used in the table above needs an entry
        // here and a branch in the lambda below.
        const QHash<QString, QVariantMap> rows = {
            {"Invoice", {{"customer_id", 2}, {"invoice_number", "X"}, {"invoice_date", "2026-03-05"},
                         {"total_taxable_value", 1.0}, {"total_cgst", 0.0}, {"total_sgst", 0.0}, {"total_igst", 0.0},
                         {"round_off", 0.0}, {"grand_total", 1.0}}},
            {"InvoiceItem", {{"quantity", 1.0}, {"rate", 1.0}, {"taxable_value", 1.0}, {"tax_rate", 0.0}, {"cgst", 0.0},
                             {"sgst", 0.0}, {"igst", 0.0}, {"total", 1.0}}},
            {"Item", {{"name", "Widget"}, {"unit", "NOS"}}},
            {"Customer", {{"name", "Ravi"}, {"state_code", "27"}}},
            {"Payment", {{"invoice_id", 1}, {"customer_id", 1}, {"payment_date", "2026-03-05T10:00:00.000"}, {"amount", 5.0}}},
            {"InventoryLog", {{"item_id", 1}, {"transaction_type", "IN"}, {"transaction_date", "2026-03-05"}}},
            {"PurchaseOrderItem", {{"item_id", 1}, {"quantity", 1.0}, {"rate", 1.0}, {"total", 1.0}}},
            {"Expense", {{"amount", 5.0}, {"expense_date", "2026-03-05"}}},
            {"Employee", {{"employee_code", "E1"}, {"name", "Asha"}, {"joining_date", "2024-01-01"}}},
            {"SalaryRecord", {{"employee_id", 1}, {"salary_month", "2024-03"}, {"pay_date", "2024-03-31"}}},
        };
        QVariantMap row = rows.value(record);
        // The complete row reads.
        const auto read = [&record](const QVariantMap &r) {
            // The records are thrown away, as only the exception matters.
            if (record == "Invoice") Invoice::fromMap(r);
            else if (record == "InvoiceItem") InvoiceItem::fromMap(r);
            else if (record == "Item") Item::fromMap(r);
            else if (record == "Customer") Customer::fromMap(r);
            else if (record == "Payment") Payment::fromMap(r);
            else if (record == "InventoryLog") InventoryLog::fromMap(r);
            else if (record == "PurchaseOrderItem") PurchaseOrderItem::fromMap(r);
            else if (record == "Expense") Expense::fromMap(r);
            else if (record == "Employee") Employee::fromMap(r);
            else if (record == "SalaryRecord") SalaryRecord::fromMap(r);
        };
        // If this threw, the failure further down would prove nothing about the damaged column.
        read(row);
        if (value.isValid())
            row.insert(column, value);
        else
            row.remove(column);
        try {
            read(row);
            QFAIL("the read should fail");
        } catch (const RecordReadError &e) {
            // The error carries the column both as a value and in quotes within its message, so a
            // bad row can be traced to its cause.
            QCOMPARE(e.column(), column);
            QVERIFY2(e.message().contains(QLatin1Char('"') + column + QLatin1Char('"')), qPrintable(e.message()));
        }
    }

    void nullDefaults()
    {
        const Item item = Item::fromMap({{"name", "Old"}, {"price", 120}, {"selling_price", QVariant()}});
        // With no selling price the item takes the value of the price column, 120. The tax rate,
        // unit and HSN code have fixed defaults.
        QCOMPARE(item.sellingPrice, 120.0);
        QCOMPARE(item.gstRate, 18.0);
        QCOMPARE(item.unitOfMeasure, QStringLiteral("NOS"));
        QCOMPARE(item.hsnSacCode, QString());
        const CompanyProfile p = CompanyProfile::fromMap({{"company_name", "A"}, {"gstin", ""}, {"state_code", "27"},
                                                          {"template_id", QVariant()}, {"primary_color", QVariant()},
                                                          {"show_logo", 2}});
        // Null design settings get the standard template and colour. As with other flags, 2 is not
        // true.
        QCOMPARE(p.templateId, 1);
        QCOMPARE(p.primaryColor, QStringLiteral("0xFFEB5C10"));
        QCOMPARE(p.showLogo, false);
        const Payment pay = Payment::fromMap({{"invoice_id", 1}, {"customer_id", 1}, {"amount", 5},
                                              {"payment_date", "2026-03-05 10:00:00"}, {"payment_mode", "upi"}});
        // The unknown mode "upi" becomes CASH and does not make the payment unreadable. The date
        // is accepted with a space in place of the T.
        QCOMPARE(pay.paymentMode, PaymentMode::CASH);
        QCOMPARE(pay.amount, 5.0);
        const PurchaseOrder po = PurchaseOrder::fromMap({{"po_number", "PO1"}, {"supplier_id", 1},
                                                         {"order_date", "2024-03-05"}, {"status", "CLOSED"}});
        // "CLOSED" is not a known status, so the order reads as a draft.
        QCOMPARE(po.status, PurchaseOrderStatus::DRAFT);
        const PurchaseOrderItem line = PurchaseOrderItem::fromMap(
            {{"item_id", 1}, {"quantity", 2}, {"rate", 5}, {"total", 10}, {"tax_rate", QVariant()}});
        QCOMPARE(line.taxRate, 0.0);
        // The line above had no po_id and was read without trouble. A po_id that is present but
        // not a number is an error, so a wrong link is not quietly lost.
        QVERIFY_THROWS_EXCEPTION(RecordReadError, PurchaseOrderItem::fromMap(
            {{"item_id", 1}, {"quantity", 2}, {"rate", 5}, {"total", 10}, {"po_id", "seven"}}));
        const Expense e = Expense::fromMap({{"amount", 5}, {"expense_date", "2024-03-05"}, {"tax_amount", QVariant()}});
        QCOMPARE(e.taxAmount, 0.0);
        const InventoryLog log = InventoryLog::fromMap({{"item_id", 1}, {"transaction_type", "OUT"}});
        // A missing transaction date becomes the current time, while a malformed one is an error.
        // The five seconds allow for the time between reading and checking.
        QVERIFY(qAbs(log.transactionDate.secsTo(QDateTime::currentDateTime())) < 5);
        QCOMPARE(log.quantity, 0.0);
    }

    void companyProfileValues()
    {
        CompanyProfile p;
        p.companyName = QStringLiteral(" My Business");
        p.gstin = QStringLiteral("07AAAAA0000A1Z5");
        // The placeholder is recognised here with this name and GSTIN; changing the GSTIN alone is
        // enough to end it.
        QVERIFY(p.isPlaceholder());
        p.gstin = QStringLiteral("27AAAAA0000A1Z5");
        QVERIFY(!p.isPlaceholder());
        p.gstin = QStringLiteral("   ");
        QVERIFY(!p.hasGstin());
        QCOMPARE(p.gstinLabel(), QStringLiteral("Unregistered"));
        p.gstin = QStringLiteral(" 27AAAAA0000A1Z5 ");
        QVERIFY(p.hasGstin());
        // The spaces are ignored when deciding whether there is a GSTIN, but the label shows the
        // text as it was entered.
        QCOMPARE(p.gstinLabel(), QStringLiteral(" 27AAAAA0000A1Z5 "));
    }

    void datesWrittenAsTheirDay()
    {
        Invoice inv;
        inv.invoiceDate = QDateTime(QDate(2026, 3, 5), QTime(14, 30));
        // Only the day is written, so the time 14:30 is lost. Records that must compare equal
        // after a round trip therefore use midnight.
        QCOMPARE(inv.toMap().value("invoice_date").toString(), QStringLiteral("2026-03-05"));
        QVERIFY(inv.toMap().value("due_date").isNull());
        // An unset id is still a key in the map, with a null value.
        QVERIFY(inv.toMap().contains("id") && inv.toMap().value("id").isNull());
        PurchaseOrder po;
        po.orderDate = QDateTime(QDate(2024, 3, 5), QTime(23, 59));
        // One minute before midnight must stay on the same day; a shift to another time zone or
        // rounding could move it.
        QCOMPARE(po.toMap().value("order_date").toString(), QStringLiteral("2024-03-05"));
        Payment pay;
        pay.paymentDate = QDateTime(QDate(2026, 3, 5), QTime(14, 30, 12, 345));
        // Payments keep their time down to the millisecond.
        QCOMPARE(pay.toMap().value("payment_date").toString(), QStringLiteral("2026-03-05T14:30:12.345"));
        const InventoryLog log{.itemId = 1, .transactionType = QStringLiteral("IN"), .quantity = 5};
        QVERIFY(log.toMap().value("transaction_date").toString().contains(QLatin1Char('T')));
        // A log made without a date takes the current time when it is created, not only when it is
        // written.
        QVERIFY(qAbs(log.transactionDate.secsTo(QDateTime::currentDateTime())) < 5);
        QVERIFY(Supplier{}.toMap().contains("id"));
    }

    void salaryRecordValues()
    {
        const SalaryRecord s = SalaryRecord::fromMap({{"id", 7}, {"employee_id", 3}, {"salary_month", "2024-03"},
                                                      {"pay_date", "2024-03-31"}, {"basic_salary", 20000},
                                                      {"allowances", 1500}, {"deductions", 500}});
        // The row has no net salary, so it is worked out: 20000 + 1500 - 500 = 21000.
        QCOMPARE(s.netSalary, 21000.0);
        QCOMPARE(s.paymentMode, QStringLiteral("CASH"));
        QCOMPARE(s.formattedSalaryMonth(), QStringLiteral("March 2024"));
        // The slip number is made of the month without its dash and the id padded to four digits.
        QCOMPARE(s.slipNumber(), QStringLiteral("PAY-202403-0007"));
        SalaryRecord noId = s;
        // Without an id of its own the slip falls back on the employee's id, 3, which gives 0003.
        noId.id.reset();
        noId.salaryMonth = QStringLiteral("2024-3");
        // A month that is not in the form year-two digits is shown as it stands instead of being
        // guessed.
        QCOMPARE(noId.formattedSalaryMonth(), QStringLiteral("2024-3"));
        QCOMPARE(noId.slipNumber(), QStringLiteral("PAY-20243-0003"));
        noId.id = 12345;
        // Four digits are a minimum width: 12345 is not cut.
        QCOMPARE(noId.slipNumber(), QStringLiteral("PAY-20243-12345"));
        // The key pads the month with a zero, which is the form formattedSalaryMonth() can read.
        QCOMPARE(SalaryRecord::monthKey(QDateTime(QDate(2024, 4, 9), QTime(8, 0))), QStringLiteral("2024-04"));
        // Only null falls back to active, as the check after this loop shows; 0 and 2 both mean
        // inactive.
        for (const QVariant &active : {QVariant(0), QVariant(2)})
            QCOMPARE(Employee::fromMap({{"employee_code", "E"}, {"name", "N"}, {"joining_date", "2024-01-01"},
                                        {"is_active", active}}).isActive, false);
        QCOMPARE(Employee::fromMap({{"employee_code", "E"}, {"name", "N"}, {"joining_date", "2024-01-01"},
                                    {"is_active", QVariant()}}).isActive, true);
    }

    void importedOrderMessages()
    {
        // The entries of a JSON array become text, so the number 3 is read as "3".
        QCOMPARE(ImportedSalesOrderMessages::decode(QStringLiteral(R"(["Missing GSTIN", 3])")),
                 QStringList({"Missing GSTIN", "3"}));
        // An object, broken text and a null value each give an empty list, so damaged messages do
        // not stop an order from being read.
        QCOMPARE(ImportedSalesOrderMessages::decode(QStringLiteral(R"({"a": 1})")), QStringList());
        QCOMPARE(ImportedSalesOrderMessages::decode(QStringLiteral("not json")), QStringList());
        QCOMPARE(ImportedSalesOrderMessages::decode(QVariant()), QStringList());
        // No messages are written as an empty array, not as null.
        QCOMPARE(ImportedSalesOrderMessages::encode({}), QStringLiteral("[]"));
        const ImportedSalesOrder o = ImportedSalesOrder::fromMap({{"source_app", "zub_sales"}, {"source_order_number", 42},
                                                                 {"source_exported_at", "last week"}, {"status", "ready"}});
        // Here a number is accepted and turned into text, unlike the unit of an item.
        QCOMPARE(o.sourceOrderNumber, QStringLiteral("42"));
        QVERIFY(!o.sourceExportedAt);
        QVERIFY(o.toMap().value("source_exported_at").isNull());
        // An unset creation time is left out of the map altogether, so a write cannot put a null
        // in that column.
        QVERIFY(!o.toMap().contains("created_at"));
        QCOMPARE(o.status, ImportedSalesOrderStatus::needsReview);
        ImportedSalesOrder mapped = o.copyWith({.mappedCustomerId = 5});
        // The second copy names only the status and must keep the customer from the first. An
        // option left out means no change.
        QCOMPARE(mapped.copyWith({.status = ImportedSalesOrderStatus::ready}).mappedCustomerId, std::optional<qint64>(5));
    }

    // Stores one record of each kind and compares what comes back. The order of the steps matters:
    // later rows use the ids of earlier ones, such as the invoice its customer and the line its
    // invoice, so a new record belongs after those it refers to.
    void roundTripsThroughTheDatabase()
    {
        CompanyProfile profile;
        profile.companyName = QStringLiteral("Acme");
        profile.gstin = QStringLiteral("27AAAAA0000A1Z5");
        profile.stateCode = QStringLiteral("27");
        profile.upiId = QStringLiteral("acme@upi");
        profile.templateId = 4;
        profile.showLogo = true;
        // The profile is written and read by hand, through the map only; the helper also needs a
        // statement decoder.
        const qint64 profileId = await(db().insert("company_profiles", profile.toMap()));
        profile.id = profileId;
        const DbRows pr = await(db().rawQuery("SELECT * FROM company_profiles WHERE id = ?", {profileId}));
        QCOMPARE(CompanyProfile::fromMap(pr.first().toMap()), profile);

        Customer cust{.name = QStringLiteral("Ravi"), .phone = QStringLiteral("98200"), .stateCode = QStringLiteral("27"),
                      .city = QStringLiteral("Pune")};
        qint64 id = 0;
        // The helper writes the new id into the shared variable, which is overwritten by the next
        // round trip. The record has to take it over before the comparison, since the stored row
        // has an id and the original has none.
        auto [c1, c2] = roundTrip<Customer>("customers", cust.toMap(), &id);
        cust.id = id;
        QCOMPARE(c1, cust);
        QCOMPARE(c2, cust);

        // Fractions in the stock and cess check that these columns keep real numbers.
        Item item{.itemName = QStringLiteral("Widget"), .hsnSacCode = QStringLiteral("8471"), .basePrice = 60,
                  .sellingPrice = 100, .gstRate = 18, .cessRate = 1.5, .currentStock = 12.5, .reorderLevel = 2};
        auto [i1, i2] = roundTrip<Item>("items", item.toMap(), &id);
        item.id = id;
        QCOMPARE(i1, item);
        QCOMPARE(i2, item);

        // By now the item has its stored id, so the line refers to a real row. It holds 200 + 18 +
        // 18 + 3 cess = 239.
        const InvoiceItem line = InvoiceItem::calculate({.item = item, .quantity = 2, .isIntraState = true});
        Invoice inv = Invoice::fromItems(profile, cust, QDateTime(QDate(2026, 3, 5), QTime(0, 0)), "INV/2026/0001",
                                         {line}, SupplyType::B2B, {.dueDate = QDateTime(QDate(2026, 4, 4), QTime(0, 0))});
        // CANCELLED is neither the status of a new invoice nor the fallback when reading, so it
        // comes back only if the column was really written and read.
        inv = inv.copyWith({.ewayBillNumber = QStringLiteral("EWB1"), .transportDistance = 12.5,
                            .isReverseCharge = true, .status = InvoiceStatus::CANCELLED});
        inv.paidAmount = 50;
        auto [v1, v2] = roundTrip<Invoice>("invoices", inv.toMap(), &id);
        // What a row cannot carry: the company id, place of supply, lines, customer and profile.
        Invoice expected = inv;
        expected.id = id;
        // A row without a company id reads as company 1, whatever id the profile has.
        expected.companyId = 1;
        expected.placeOfSupply.clear();
        expected.items.clear();
        expected.customer.reset();
        expected.companyDetails.reset();
        QCOMPARE(v1, expected);
        QCOMPARE(v2, expected);
        // Kept apart because the following round trips overwrite the shared id, while the line and
        // the payment still need this one.
        const qint64 invoiceId = id;

        // The invoice id is handed to toMap(), as the calculated line does not have one.
        auto [l1, l2] = roundTrip<InvoiceItem>("invoice_items", line.toMap(invoiceId), &id);
        InvoiceItem expectedLine = line;
        expectedLine.id = id;
        expectedLine.invoiceId = invoiceId;
        // The item's name and HSN code do not come back from this table, so the expected line must
        // have them empty.
        expectedLine.itemName.clear();
        expectedLine.hsnCode.clear();
        QCOMPARE(l1, expectedLine);
        QCOMPARE(l2, expectedLine);

        // The 250 milliseconds would be lost if the payment were stored by day like an invoice.
        Payment pay{.invoiceId = invoiceId, .customerId = *cust.id,
                    .paymentDate = QDateTime(QDate(2026, 3, 6), QTime(9, 15, 1, 250)), .amount = 50,
                    .paymentMode = PaymentMode::UPI, .transactionReference = QStringLiteral("Initial Payment")};
        auto [p1, p2] = roundTrip<Payment>("payments", pay.toMap(), &id);
        pay.id = id;
        QCOMPARE(p1, pay);
        QCOMPARE(p2, pay);

        // The millisecond part is 5, which has to be written with leading zeros to come back as 5
        // and not as 500.
        InventoryLog log{.itemId = *item.id, .transactionType = QStringLiteral("OUT"), .quantity = 2,
                         .taxableAmount = 200, .gstAmount = 36,
                         .transactionDate = QDateTime(QDate(2026, 3, 5), QTime(11, 0, 0, 5)),
                         .referenceId = QStringLiteral("INV/2026/0001")};
        auto [g1, g2] = roundTrip<InventoryLog>("sys_inventory_logs", log.toMap(), &id);
        log.id = id;
        QCOMPARE(g1, log);
        QCOMPARE(g2, log);

        Supplier sup{.name = QStringLiteral("Metro Supplies"), .stateCode = QStringLiteral("27"),
                     .bankName = QStringLiteral("SBI"), .upiId = QStringLiteral("metro@upi")};
        auto [s1, s2] = roundTrip<Supplier>("suppliers", sup.toMap(), &id);
        sup.id = id;
        QCOMPARE(s1, sup);
        QCOMPARE(s2, sup);

        // SENT differs from the DRAFT that an unreadable status would give, so a lost status would
        // be noticed.
        PurchaseOrder po{.poNumber = QStringLiteral("PO/1"), .supplierId = *sup.id,
                         .orderDate = QDateTime(QDate(2024, 3, 5), QTime(0, 0)), .status = PurchaseOrderStatus::SENT,
                         .totalAmount = 590, .notes = QStringLiteral("urgent")};
        auto [o1, o2] = roundTrip<PurchaseOrder>("purchase_orders", po.toMap(), &id);
        po.id = id;
        QCOMPARE(o1, po);
        QCOMPARE(o2, po);

        PurchaseOrderItem pol{.itemId = *item.id, .quantity = 5, .rate = 100, .taxRate = 18, .taxableValue = 500,
                              .igst = 90, .total = 590};
        QVariantMap polRow = pol.toMap();
        // The link to the order is added to the row beside the values from toMap().
        polRow.insert("po_id", *po.id);
        const qint64 polId = await(db().insert("purchase_order_items", polRow));
        // The item's name is not stored with the line but joined in under item_name, so both ways
        // of reading have to pick up this extra column.
        const QString lineSql = QStringLiteral("SELECT l.*, i.name AS item_name FROM purchase_order_items l "
                                               "JOIN items i ON i.id = l.item_id WHERE l.id = ?");
        const DbRows polRows = await(db().rawQuery(lineSql, {polId}));
        pol.itemName = item.itemName;
        QCOMPARE(PurchaseOrderItem::fromMap(polRows.first().toMap()), pol);
        QCOMPARE(await(db().read<PurchaseOrderItem>(lineSql, {polId}, RecordIo::statementDecoder<PurchaseOrderItem>()))
                     .first(),
                 pol);

        // Refers to both the supplier and the purchase order stored above.
        PurchaseInvoice pi{.piNumber = QStringLiteral("PI/1"), .supplierId = *sup.id, .poId = po.id,
                           .invoiceDate = QDateTime(QDate(2024, 3, 9), QTime(0, 0)), .totalTaxable = 500,
                           .totalIgst = 90, .grandTotal = 590};
        auto [n1, n2] = roundTrip<PurchaseInvoice>("purchase_invoices", pi.toMap(), &id);
        pi.id = id;
        QCOMPARE(n1, pi);
        QCOMPARE(n2, pi);

        const DbRows cats = await(db().rawQuery("SELECT * FROM expense_categories ORDER BY id"));
        const ExpenseCategory rent = ExpenseCategory::fromMap(cats.first().toMap());
        // The database already holds categories before the test adds one, and the first of them is
        // Rent.
        QCOMPARE(rent.name, QStringLiteral("Rent"));
        // The map's id is removed so that the new category gets its own number after those already
        // there.
        const qint64 catId = await(db().insert("expense_categories", withoutId(ExpenseCategory{.name = "Tea"}.toMap())));
        QCOMPARE(ExpenseCategory::fromMap(await(db().rawQuery("SELECT * FROM expense_categories WHERE id = ?", {catId}))
                                              .first().toMap()).name, QStringLiteral("Tea"));

        // The category is linked by the id of the row just read.
        Expense exp{.categoryId = rent.id, .description = QStringLiteral("March rent"), .amount = 15000,
                    .taxAmount = 0, .expenseDate = QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                    .paymentMode = QStringLiteral("BANK")};
        auto [e1, e2] = roundTrip<Expense>("expenses", exp.toMap(), &id);
        exp.id = id;
        QCOMPARE(e1, exp);
        QCOMPARE(e2, exp);
        const DbRows joined = await(db().rawQuery("SELECT e.*, c.name AS category_name FROM expenses e "
                                                  "JOIN expense_categories c ON c.id = e.category_id WHERE e.id = ?", {id}));
        // The joined category name is an extra column and must not change the expense that is
        // read.
        QCOMPARE(Expense::fromMap(joined.first().toMap()), exp);

        const qint64 bundleId = await(db().insert("item_bundles", {{"bundle_name", "Kit"}}));
        // These two reads have no comparison: they check that a row with just these columns filled
        // can be read without an error.
        ItemBundle::fromMap(await(db().rawQuery("SELECT * FROM item_bundles WHERE id = ?", {bundleId})).first().toMap());
        const qint64 compId = await(db().insert("item_bundle_components",
                                                {{"bundle_id", bundleId}, {"item_id", *item.id}, {"quantity", 2}}));
        ItemBundleComponent::fromMap(
            await(db().rawQuery("SELECT * FROM item_bundle_components WHERE id = ?", {compId})).first().toMap());

        ImportedSalesOrder order{.sourceApp = QStringLiteral("zub_sales"), .sourceOrderNumber = QStringLiteral("SO-9"),
                                 .orderDate = QDateTime(QDate(2026, 3, 1), QTime(10, 0)),
                                 .customerName = QStringLiteral("Ravi"), .sourceGrandTotal = 236,
                                 .status = ImportedSalesOrderStatus::ready,
                                 .validationMessages = {QStringLiteral("Check GSTIN")}};
        const qint64 orderId = await(db().insert("imported_sales_orders", order.toMap()));
        // The first row is kept as a map, because its two times are compared with those after the
        // update.
        const QVariantMap firstRow =
            await(db().rawQuery("SELECT * FROM imported_sales_orders WHERE id = ?", {orderId})).first().toMap();
        ImportedSalesOrder readOrder = ImportedSalesOrder::fromMap(firstRow);
        // The order was made without either time, yet both are there after the insert.
        QVERIFY(readOrder.createdAt && readOrder.updatedAt);
        ImportedSalesOrder expectedOrder = order;
        expectedOrder.id = orderId;
        // The times cannot be known in advance, so they are taken from the row that was read; the
        // other fields are still compared with the original.
        expectedOrder.createdAt = readOrder.createdAt;
        expectedOrder.updatedAt = readOrder.updatedAt;
        QCOMPARE(readOrder, expectedOrder);
        // A second write keeps created_at and moves updated_at.
        QTest::qWait(20);
        // The record written back carries the creation time it was read with. The pause before it
        // makes sure the clock has moved on.
        await(db().update("imported_sales_orders", readOrder.toMap(), {orderId}));
        const QVariantMap secondRow =
            await(db().rawQuery("SELECT * FROM imported_sales_orders WHERE id = ?", {orderId})).first().toMap();
        QCOMPARE(secondRow.value("created_at"), firstRow.value("created_at"));
        // The times are compared as text, which works as long as their format sorts in order of
        // time.
        QVERIFY(secondRow.value("updated_at").toString() > firstRow.value("updated_at").toString());

        // The price and total agree, 2 × 118 = 236, and the mapped item is the one stored above.
        ImportedSalesOrderItem oline{.sourceItemName = QStringLiteral("Widget"), .quantity = 2, .unitPrice = 118,
                                     .lineTotal = 236, .mappedItemId = item.id};
        const qint64 olineId = await(db().insert("imported_sales_order_items", oline.toMap(orderId)));
        oline.id = olineId;
        // The link is set only now, since toMap() received the order's id as an argument.
        oline.importedOrderId = orderId;
        QCOMPARE(ImportedSalesOrderItem::fromMap(
                     await(db().rawQuery("SELECT * FROM imported_sales_order_items WHERE id = ?", {olineId})).first().toMap()),
                 oline);

        // A missing flag reads as active, so the stored false shows that the column is really
        // read.
        Employee emp{.employeeCode = QStringLiteral("E001"), .name = QStringLiteral("Asha"),
                     .joiningDate = QDateTime(QDate(2023, 6, 1), QTime(0, 0)), .monthlySalary = 20000,
                     .ifscCode = QStringLiteral("SBIN0001"), .isActive = false};
        emp.id = await(db().insert("employees", emp.toMap()));
        QCOMPARE(Employee::fromMap(await(db().rawQuery("SELECT * FROM employees WHERE id = ?", {*emp.id})).first().toMap()),
                 emp);

        SalaryRecord sal{.employeeId = *emp.id, .salaryMonth = QStringLiteral("2024-03"),
                         .payDate = QDateTime(QDate(2024, 3, 31), QTime(0, 0)), .basicSalary = 20000,
                         .allowances = 1500, .deductions = 500, .netSalary = 21000,
                         .paymentMode = QStringLiteral("UPI")};
        sal.id = await(db().insert("salary_records", sal.toMap()));
        // The row holds only the employee's id. The record gets its employee from the second
        // argument of fromMap(), so the expected one needs it too.
        sal.employee = emp;
        QCOMPARE(SalaryRecord::fromMap(
                     await(db().rawQuery("SELECT * FROM salary_records WHERE id = ?", {*sal.id})).first().toMap(), emp),
                 sal);
    }

    // Compares the two ways of reading over whole tables. Besides the rows added here it uses
    // those left by the round trips, so it covers both complete and sparse rows.
    void statementAndMapReadAlike()
    {
        // Rows as other versions and imports leave them: nulls, integers in real columns, missing columns.
        await(db().rawQuery("INSERT INTO items (name, price, selling_price, tax_rate) VALUES ('Bare', 120, NULL, NULL)"));
        // This invoice has a null status, an unknown document type and an unreadable due date at
        // once, so both readers must apply the same fallbacks.
        await(db().rawQuery("INSERT INTO invoices (invoice_number, customer_id, invoice_date, grand_total, status, "
                            "document_type, due_date) VALUES ('OLD/1', 1, '2020-01-02 10:00:00', 100, NULL, 'QUOTE', "
                            "'soon')"));
        // The record type comes from the decoder's result type, so a caller passes only the query,
        // the decoder and the map reader.
        const auto compare = [](const QString &sql, auto decoder, auto fromMap) {
            // The same query runs twice and the rows are paired by position, so it must give the
            // same order both times.
            const DbRows rows = await(db().rawQuery(sql));
            const auto viaStmt = await(db().read<typename decltype(decoder)::result_type>(sql, {}, decoder));
            // Without this check a reader that dropped rows would go unnoticed, or the loop would
            // run past the end of the shorter list.
            QCOMPARE(viaStmt.size(), rows.size());
            for (int i = 0; i < rows.size(); ++i)
                QVERIFY(viaStmt.at(i) == fromMap(rows.at(i).toMap()));
        };
        compare("SELECT * FROM items", RecordIo::statementDecoder<Item>(), [](const QVariantMap &m) { return Item::fromMap(m); });
        // Most of the item's columns are missing here. The decoder must treat a column that was
        // not selected as the map reader treats a missing key.
        compare("SELECT id, name FROM items", RecordIo::statementDecoder<Item>(), [](const QVariantMap &m) { return Item::fromMap(m); });
        compare("SELECT * FROM invoices", RecordIo::statementDecoder<Invoice>(),
                [](const QVariantMap &m) { return Invoice::fromMap(m); });
        compare("SELECT * FROM customers", RecordIo::statementDecoder<Customer>(),
                [](const QVariantMap &m) { return Customer::fromMap(m); });
        // This has to run before the malformed payment is inserted further down, because one
        // unreadable date makes the whole read fail.
        compare("SELECT * FROM payments", RecordIo::statementDecoder<Payment>(),
                [](const QVariantMap &m) { return Payment::fromMap(m); });
        compare("SELECT * FROM suppliers", RecordIo::statementDecoder<Supplier>(),
                [](const QVariantMap &m) { return Supplier::fromMap(m); });
        compare("SELECT * FROM purchase_orders", RecordIo::statementDecoder<PurchaseOrder>(),
                [](const QVariantMap &m) { return PurchaseOrder::fromMap(m); });
        compare("SELECT * FROM purchase_invoices", RecordIo::statementDecoder<PurchaseInvoice>(),
                [](const QVariantMap &m) { return PurchaseInvoice::fromMap(m); });
        compare("SELECT * FROM expenses", RecordIo::statementDecoder<Expense>(),
                [](const QVariantMap &m) { return Expense::fromMap(m); });
        compare("SELECT * FROM invoice_items", RecordIo::statementDecoder<InvoiceItem>(),
                [](const QVariantMap &m) { return InvoiceItem::fromMap(m); });

        const DbRows old = await(db().rawQuery("SELECT * FROM invoices WHERE invoice_number = 'OLD/1'"));
        const Invoice inv = Invoice::fromMap(old.first().toMap());
        // Two readers could agree on a wrong value, so the fallbacks are also checked against
        // fixed ones.
        QCOMPARE(inv.status, InvoiceStatus::ISSUED);
        QCOMPARE(inv.documentType, DocumentType::INVOICE);
        QVERIFY(!inv.dueDate);
        // A time that is present in the column is kept on reading, although toMap() would write
        // only the day.
        QCOMPARE(inv.invoiceDate, QDateTime(QDate(2020, 1, 2), QTime(10, 0)));

        // A failing statement read names the column too.
        await(db().rawQuery("INSERT INTO payments (invoice_id, customer_id, payment_date, amount) VALUES (1, 1, 'x', 5)"));
        // The row with the date "x" stays in the table, so a later test that reads every payment
        // would meet it as well.
        QVERIFY_THROWS_EXCEPTION(RecordReadError, await(db().read<Payment>("SELECT * FROM payments", {},
                                                                           RecordIo::statementDecoder<Payment>())));
    }
};

// The .moc file below holds the generated code for the Q_OBJECT class above. These tests need no
// GUI application.
QTEST_GUILESS_MAIN(RecordRowsTest)
#include "record_rows_test.moc"
