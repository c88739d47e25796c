/*
 * Runs the document filter list and the ledger over one in-memory invoice store and compares their
 * rows and totals as text. Before every test, and every data row of it, init() loads the nine
 * documents of shop() into a new store, connects both models to it and attaches model testers. The
 * tests then set filters or change the store and read the models back. Single changes go through
 * the store's place() and removeDocumentAt(), while load() resets it whole. Nearly all expected
 * values come from shop(), so changing one of its documents touches several data tables.
 */
#include "support/test_env.h"

#include "controllers/billing_list_models.h"
#include "views/sales/document_filter_model.h"
#include "views/sales/ledger_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

// Fields not set here keep their defaults. There is no GSTIN, for one.
std::shared_ptr<const Customer> customer(qint64 id, const QString &name)
{
    Customer c;
    c.id = id;
    c.name = name;
    c.stateCode = QStringLiteral("27");
    return std::make_shared<const Customer>(c);
}

// Documents share these objects and do not copy them. They stand before D because D names kAcme as
// its default customer.
const auto kAcme = customer(1, QStringLiteral("ACME Traders"));
const auto kAsha = customer(2, QStringLiteral("Asha Stores"));
// The blank after a two-letter word is what the search for "om " relies on.
const auto kSpaced = customer(3, QStringLiteral("Om Sai"));

// Rows are filled in by position, so the order of the fields matters: a new one belongs at the
// end, with a default, or every doc({...}) below shifts.
struct D {
    qint64 id;
    QString number;
    QDateTime date;
    DocumentType type = DocumentType::INVOICE;
    double total = 0;
    double paid = 0;
    // Leaving the customer out means ACME. A document without a customer has to pass nullptr.
    std::shared_ptr<const Customer> customer = kAcme;
    InvoiceStatus status = InvoiceStatus::ISSUED;
};

// Copies the fields without checking that they agree, so a row can be overpaid, or cancelled with
// money paid on it.
Invoice doc(const D &d)
{
    Invoice inv;
    inv.id = d.id;
    inv.invoiceNumber = d.number;
    inv.invoiceDate = d.date;
    inv.documentType = d.type;
    inv.grandTotal = d.total;
    inv.paidAmount = d.paid;
    inv.customer = d.customer;
    // A document without a customer gets customer id 0. The customer's own id is optional and is
    // read unchecked, so a customer passed in must have one.
    inv.customerId = d.customer ? *d.customer->id : 0;
    inv.status = d.status;
    return inv;
}

// Without a time it is midnight, the very start of the day, which is what the tests of range ends
// build on.
QDateTime day(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

// The store of a shop: newest first, as the billing store keeps it.
QList<Invoice> shop()
{
    // Each row has its use: 9 is partly paid, 8 falls in the last minute of its day, 6 is paid
    // exactly, 5 is overpaid by 100, 4 has neither total nor customer, and 2 and 1 are cancelled
    // with payments on them. Dates and ids both fall from top to bottom, and a new row has to keep
    // to that.
    return {
        doc({9, "INV/2026/0009", day(2026, 1, 8), DocumentType::INVOICE, 500, 200, kAcme}),
        doc({8, "EST/2026/0002", day(2026, 1, 7, 23, 59), DocumentType::ESTIMATE, 300, 0, kAsha}),
        doc({7, "CN/2026/0001", day(2026, 1, 7), DocumentType::CREDIT_NOTE, 250, 40, kAcme}),
        doc({6, "INV/2026/0006", day(2026, 1, 6), DocumentType::INVOICE, 1000, 1000, kAsha}),
        doc({5, "INV/2026/0005", day(2026, 1, 5), DocumentType::INVOICE, 800, 900, kAcme}),
        doc({4, "ACME/INV/0004", day(2026, 1, 4), DocumentType::INVOICE, 0, 0, nullptr}),
        doc({3, "DN/2026/0001", day(2026, 1, 3), DocumentType::DEBIT_NOTE, 120, 0, kSpaced}),
        doc({2, "INV/2026/0002", day(2026, 1, 2), DocumentType::INVOICE, 700, 100, kAsha, InvoiceStatus::CANCELLED}),
        doc({1, "CN/2026/0000", day(2026, 1, 1), DocumentType::CREDIT_NOTE, 60, 60, kAsha, InvoiceStatus::CANCELLED}),
    };
}

void load(InvoiceListModel &store, QList<Invoice> docs)
{
    DocumentIndex::Keys keys;
    // The keys are collected in the documents' order, and before docs is moved into the store and
    // can no longer be read.
    for (const Invoice &d : docs)
        keys.push_back(DocumentKey::of(d));
    store.resetDocuments(std::move(docs), DocumentIndex(std::move(keys)));
}

// Works on the filter and on any other model that gives the document number as its display text in
// column 0.
QStringList numbers(const QAbstractItemModel &m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, 0).data(Qt::DisplayRole).toString();
    return out;
}

// An amount that does not apply leaves its field empty, so an invoice ends in a bar and a payment
// has two bars before its sum.
QStringList ledgerRows(const LedgerModel &m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) {
        const QModelIndex ix = m.index(r, 0);
        out << QStringList{ix.data(LedgerModel::DateTextRole).toString(), ix.data(LedgerModel::TypeTextRole).toString(),
                           ix.data(LedgerModel::NumberRole).toString(), ix.data(LedgerModel::CustomerRole).toString(),
                           ix.data(LedgerModel::DebitTextRole).toString(), ix.data(LedgerModel::CreditTextRole).toString()}
                   .join(u'|');
    }
    return out;
}

// Counts what a model told its views, so a test can say "one row changed, nothing reset".
struct Told {
    // Counting starts here, so a Told is made after the filters are set and just before the change
    // to be measured.
    explicit Told(QAbstractItemModel *m)
        : reset(m, &QAbstractItemModel::modelReset), changed(m, &QAbstractItemModel::dataChanged),
          inserted(m, &QAbstractItemModel::rowsInserted), removed(m, &QAbstractItemModel::rowsRemoved)
    {
    }
    QSignalSpy reset, changed, inserted, removed;
    QString summary() const
    {
        // These are signals, not rows: one rowsInserted covering three rows would count as 1.
        return QStringLiteral("reset %1 changed %2 inserted %3 removed %4")
            .arg(reset.count())
            .arg(changed.count())
            .arg(inserted.count())
            .arg(removed.count());
    }
};

} // namespace

// The filter and the ledger are connected to the same store and follow it separately, so one edit
// of the store tests both.
class DocumentModelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<InvoiceListModel> _store;
    std::unique_ptr<DocumentFilterModel> _filter;
    std::unique_ptr<LedgerModel> _ledger;
    // One tester for each model, checking its signals and indices throughout a test, also where
    // the test itself compares only texts.
    std::unique_ptr<QAbstractItemModelTester> _filterTester, _ledgerTester, _storeTester;

private slots:
    void initTestCase() { initTestProcess(); }
    void init()
    {
        _store = std::make_unique<InvoiceListModel>();
        // The store is filled before the models are connected, so setSource() has to take up rows
        // that are already there.
        load(*_store, shop());
        _filter = std::make_unique<DocumentFilterModel>();
        _ledger = std::make_unique<LedgerModel>();
        _filter->setSource(_store.get());
        _ledger->setSource(_store.get());
        _storeTester = std::make_unique<QAbstractItemModelTester>(_store.get());
        _filterTester = std::make_unique<QAbstractItemModelTester>(_filter.get());
        _ledgerTester = std::make_unique<QAbstractItemModelTester>(_ledger.get());
    }
    void cleanup()
    {
        // Taken down against the order of dependence: testers first, then the two models reading
        // the store, and the store last, so nothing is left pointing at a deleted model.
        _filterTester.reset();
        _ledgerTester.reset();
        _storeTester.reset();
        _filter.reset();
        _ledger.reset();
        _store.reset();
    }

    void filter_data()
    {
        // A type of -1 stands for all types, and an invalid date for no range.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        const QDate none;
        QTest::newRow("everything in the store's order")
            << -1 << "ALL" << none << none << ""
            << QStringList{"INV/2026/0009", "EST/2026/0002", "CN/2026/0001", "INV/2026/0006", "INV/2026/0005",
                           "ACME/INV/0004", "DN/2026/0001", "INV/2026/0002", "CN/2026/0000"};
        // The status follows from the payment alone. Invoice 4 has 0 paid of 0, and having nothing
        // paid wins over being paid in full, so it is due.
        QTest::newRow("unpaid: a zero total counts as due, every type")
            << -1 << "DUE" << none << none << "" << QStringList{"EST/2026/0002", "ACME/INV/0004", "DN/2026/0001"};
        // 200 of 500, 40 of 250 and 100 of 700. The last is cancelled, which this filter does not
        // look at.
        QTest::newRow("partial, cancelled ones too")
            << -1 << "PARTIAL" << none << none << "" << QStringList{"INV/2026/0009", "CN/2026/0001", "INV/2026/0002"};
        // 1000 of 1000, 900 of 800 and 60 of 60: anything from the total upwards is paid.
        QTest::newRow("paid includes overpaid") << -1 << "PAID" << none << none << ""
                                                << QStringList{"INV/2026/0006", "INV/2026/0005", "CN/2026/0000"};
        // One of the two credit notes is partly paid and the other paid in full, so seeing both
        // proves that no status was applied.
        QTest::newRow("unknown status counts as all") << int(DocumentType::CREDIT_NOTE) << "SOMETIMES" << none << none
                                                      << "" << QStringList{"CN/2026/0001", "CN/2026/0000"};
        // The end is given as the start of 7 January, yet the estimate of 23:59 that day stays in.
        // Invoice 9, at midnight on the 8th, is out.
        QTest::newRow("range keeps the whole end day, not the next")
            << -1 << "ALL" << QDate(2026, 1, 5) << QDate(2026, 1, 7) << ""
            << QStringList{"EST/2026/0002", "CN/2026/0001", "INV/2026/0006", "INV/2026/0005"};
        QTest::newRow("a one-day range") << -1 << "ALL" << QDate(2026, 1, 7) << QDate(2026, 1, 7) << ""
                                         << QStringList{"EST/2026/0002", "CN/2026/0001"};
        // The first three are found by their customer. The last has no customer and is found by
        // its number.
        QTest::newRow("acme finds the customer and the number in any case")
            << -1 << "ALL" << none << none << "acme"
            << QStringList{"INV/2026/0009", "CN/2026/0001", "INV/2026/0005", "ACME/INV/0004"};
        // ACME/INV/0004 is an invoice too but does not contain the whole text, so it stays out.
        QTest::newRow("capitals are lowered") << int(DocumentType::INVOICE) << "ALL" << none << none << "INV/2026/000"
                                              << QStringList{"INV/2026/0009", "INV/2026/0006", "INV/2026/0005",
                                                             "INV/2026/0002"};
        // Every customer's name here has a blank in it. Only invoice 4, with no customer and no
        // blank in its number, drops out.
        QTest::newRow("a blank is not trimmed") << -1 << "ALL" << none << none << " " << QStringList{"INV/2026/0009", "EST/2026/0002", "CN/2026/0001", "INV/2026/0006", "INV/2026/0005", "DN/2026/0001", "INV/2026/0002", "CN/2026/0000"};
        QTest::newRow("a trailing blank must match a blank") << -1 << "ALL" << none << none << "om "
                                                             << QStringList{"DN/2026/0001"};
        // Asha has two invoices. Number 6 is paid in full, which leaves number 2, dated on the
        // first day of the range.
        QTest::newRow("every filter at once")
            << int(DocumentType::INVOICE) << "PARTIAL" << QDate(2026, 1, 2) << QDate(2026, 1, 8) << "asha"
            << QStringList{"INV/2026/0002"};
    }
    void filter()
    {
        QFETCH(int, type);
        QFETCH(QString, status);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        _filter->setDocumentType(type);
        _filter->setStatusFilter(status);
        // A new filter has no range, so cases without dates leave it untouched.
        if (from.isValid())
            _filter->setRange(from.startOfDay(), to.startOfDay());
        _filter->setQuery(query);
        QCOMPARE(numbers(*_filter), expected);
        QCOMPARE(_filter->count(), expected.size());
        // The source count stays at nine whatever the filters hide.
        QCOMPARE(_filter->sourceCount(), 9);
    }

    void rangeText()
    {
        QVERIFY(!_filter->hasRange());
        QCOMPARE(_filter->rangeText(), QString());
        // Either order of the two days reads the same.
        _filter->setRange(day(2026, 4, 30, 15), day(2026, 4, 1));
        QCOMPARE(_filter->rangeText(), QStringLiteral("01 Apr - 30 Apr"));
        // The later day came first and at 15:00. The two are swapped and the time is dropped, so
        // the range starts at midnight of 1 April.
        QCOMPARE(_filter->rangeStart(), day(2026, 4, 1));
        _filter->clearRange();
        QVERIFY(!_filter->hasRange());
        QCOMPARE(_filter->count(), 9);
    }

    // What a row writes; the badge is the row's index and is not a role.
    void rowTexts()
    {
        // Without filters the rows stand as in shop(), so row 0 is document 9, row 1 the estimate,
        // row 4 the overpaid invoice, row 5 the one without a customer and row 7 a cancelled one.
        const auto at = [this](int row, int role) { return _filter->index(row, 0).data(role).toString(); };
        QCOMPARE(at(0, DocumentFilterModel::ToLineRole), QStringLiteral("To: ACME Traders • ₹500.00"));
        // 500 less the 200 paid.
        QCOMPARE(at(0, DocumentFilterModel::BalanceLineRole), QStringLiteral("Balance Due: ₹300.00"));
        QCOMPARE(at(0, DocumentFilterModel::StatusCodeRole), QStringLiteral("PARTIAL"));
        QCOMPARE(at(0, DocumentFilterModel::DateTextRole), QStringLiteral("08 Jan 2026"));
        // The card writes the day without a leading zero, the table with one.
        QCOMPARE(at(0, DocumentFilterModel::CardDateTextRole), QStringLiteral("8 Jan 2026"));
        QCOMPARE(at(5, DocumentFilterModel::ToLineRole), QStringLiteral("To: Unknown • ₹0.00"));
        QCOMPARE(at(5, DocumentFilterModel::GstinLabelRole), QStringLiteral("Unregistered"));
        QCOMPARE(at(5, DocumentFilterModel::StatusCodeRole), QStringLiteral("DUE"));
        QCOMPARE(_filter->index(4, 0).data(DocumentFilterModel::HasBalanceRole).toBool(), false); // overpaid
        QCOMPARE(at(4, DocumentFilterModel::PaidCompactRole), QStringLiteral("₹900.00"));
        QCOMPARE(_filter->index(1, 0).data(DocumentFilterModel::ConvertibleRole).toBool(), true);
        QCOMPARE(_filter->index(7, 0).data(DocumentFilterModel::CancelledRole).toBool(), true);
        // A role of the store reads through.
        QCOMPARE(_filter->index(1, 0).data(InvoiceListModel::InvoiceNumberRole).toString(),
                 QStringLiteral("EST/2026/0002"));
        // The id is optional, so the expected value is written as an optional of the same type for
        // QCOMPARE. A row out of range gives an invalid variant.
        QCOMPARE(_filter->invoiceAt(1).value<Invoice>().id, std::optional<qint64>(8));
        QVERIFY(!_filter->invoiceAt(99).isValid());
    }

    // One document's change reaches an open list as that change alone: no reset, so the scroll stays.
    void oneDocumentChanges_data()
    {
        // The unpaid column lists what the DUE filter shows after the change, and told holds the
        // signals it sent on the way.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("unpaid");
        QTest::addColumn<QString>("told");
        // 150 of 300 makes the estimate partly paid, so it leaves the unpaid list: one removal and
        // no data change.
        QTest::newRow("a payment on a row kept changes that row")
            << "pay estimate half" << QStringList{"ACME/INV/0004", "DN/2026/0001"} << "reset 0 changed 0 inserted 0 removed 1";
        QTest::newRow("a partial payment keeps a due debit note out")
            << "pay debit note" << QStringList{"EST/2026/0002", "ACME/INV/0004"} << "reset 0 changed 0 inserted 0 removed 1";
        // A cancelled document with nothing paid is still due, so its row stays and only its data
        // changes.
        QTest::newRow("a cancellation keeps a row and redraws it")
            << "cancel invoice 4" << QStringList{"EST/2026/0002", "ACME/INV/0004", "DN/2026/0001"}
            << "reset 0 changed 1 inserted 0 removed 0";
        // The invoice comes back at its place in the store's order, between documents 8 and 4, and
        // not at the end.
        QTest::newRow("a refund makes a paid invoice due again")
            << "unpay invoice 6" << QStringList{"EST/2026/0002", "INV/2026/0006", "ACME/INV/0004", "DN/2026/0001"}
            << "reset 0 changed 0 inserted 1 removed 0";
        QTest::newRow("a new document at the top")
            << "insert" << QStringList{"INV/2026/0010", "EST/2026/0002", "ACME/INV/0004", "DN/2026/0001"}
            << "reset 0 changed 0 inserted 1 removed 0";
        QTest::newRow("a deleted document") << "delete debit note" << QStringList{"EST/2026/0002", "ACME/INV/0004"}
                                            << "reset 0 changed 0 inserted 0 removed 1";
        // The new date puts document 4 at the top. The filter tells this as a removal and an
        // insertion, with one data change besides.
        QTest::newRow("a re-dated document moves") << "redate 4" << QStringList{"ACME/INV/0004", "EST/2026/0002", "DN/2026/0001"}
                                                   << "reset 0 changed 1 inserted 1 removed 1";
    }
    void oneDocumentChanges()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, unpaid);
        QFETCH(QString, told);
        // Set before the spies are made, so that the filter's own signals are not counted with
        // those of the change.
        _filter->setStatusFilter(QStringLiteral("DUE"));
        Told filterTold(_filter.get()), ledgerTold(_ledger.get());
        // Returns a copy. Editing it changes nothing until place() hands it back, and place()
        // finds the row to replace by the document's id.
        auto edited = [this](qint64 id) { return _store->at(_store->rowOfId(id)); };
        // These texts have to match the change column letter for letter. Anything not recognised
        // ends in the last branch, which re-dates document 4.
        if (change == "pay estimate half") {
            Invoice d = edited(8);
            d.paidAmount = 150;
            _store->place(d);
        } else if (change == "pay debit note") {
            Invoice d = edited(3);
            d.paidAmount = 20;
            _store->place(d);
        } else if (change == "cancel invoice 4") {
            Invoice d = edited(4);
            d.status = InvoiceStatus::CANCELLED;
            _store->place(d);
        } else if (change == "unpay invoice 6") {
            Invoice d = edited(6);
            d.paidAmount = 0;
            _store->place(d);
        } else if (change == "insert") {
            _store->place(doc({10, "INV/2026/0010", day(2026, 2, 1), DocumentType::INVOICE, 90, 0, kAsha}));
        } else if (change == "delete debit note") {
            _store->removeDocumentAt(_store->rowOfId(3));
        } else {
            Invoice d = edited(4);
            d.invoiceDate = day(2026, 3, 1);
            _store->place(d);
        }
        QCOMPARE(numbers(*_filter), unpaid);
        QCOMPARE(filterTold.summary(), told);
        // Only resets are ruled out for the ledger. One document can give it two rows or none, so
        // its other signals differ from case to case.
        QCOMPARE(ledgerTold.reset.count(), 0);
        // The ledger follows the same change without a reset, and reads as if built afresh.
        LedgerModel fresh;
        fresh.setSource(_store.get());
        QCOMPARE(ledgerRows(*_ledger), ledgerRows(fresh));
        QCOMPARE(_ledger->outstandingText(), fresh.outstandingText());
        QCOMPARE(_ledger->totalReceivedText(), fresh.totalReceivedText());
    }

    void ledger_data()
    {
        QTest::addColumn<qint64>("customerId");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");
        // In the order invoiced, received, outstanding. For all customers that is 500 + 1000 + 800
        // = 2300 against 200 + 250 + 1000 + 900 + 100 = 2450, which leaves -150. A credit note
        // counts as received with its whole total, whatever was paid on it.
        QTest::addColumn<QStringList>("totals");
        const QDate none;
        // Estimates and debit notes give no rows; a cancelled invoice keeps only what was paid on it, a
        // cancelled credit note gives nothing; an overpaid invoice credits what was paid.
        QTest::newRow("all customers")
            << qint64(0) << none << none
            << QStringList{"08 Jan 26|INVOICE|INV/2026/0009|ACME Traders|₹500.00|",
                           "08 Jan 26|PAYMENT|INV/2026/0009|ACME Traders||₹200.00",
                           "07 Jan 26|CREDIT NOTE|CN/2026/0001|ACME Traders||₹250.00",
                           "06 Jan 26|INVOICE|INV/2026/0006|Asha Stores|₹1000.00|",
                           "06 Jan 26|PAYMENT|INV/2026/0006|Asha Stores||₹1000.00",
                           "05 Jan 26|INVOICE|INV/2026/0005|ACME Traders|₹800.00|",
                           "05 Jan 26|PAYMENT|INV/2026/0005|ACME Traders||₹900.00",
                           "04 Jan 26|INVOICE|ACME/INV/0004|Unknown||",
                           "02 Jan 26|PAYMENT|INV/2026/0002|Asha Stores||₹100.00"}
            << QStringList{"₹2300.00", "₹2450.00", "₹-150.00"};
        // The 100 paid on the cancelled invoice still counts while the invoice does not, so Asha
        // is 100 in credit.
        QTest::newRow("one customer") << qint64(2) << none << none
                                      << QStringList{"06 Jan 26|INVOICE|INV/2026/0006|Asha Stores|₹1000.00|",
                                                     "06 Jan 26|PAYMENT|INV/2026/0006|Asha Stores||₹1000.00",
                                                     "02 Jan 26|PAYMENT|INV/2026/0002|Asha Stores||₹100.00"}
                                      << QStringList{"₹1000.00", "₹1100.00", "₹-100.00"};
        // The range applies to the payment through its invoice's date, so both rows of invoice 9
        // stay: 500 less 200 leaves 300.
        QTest::newRow("a payment is dated with its invoice")
            << qint64(1) << QDate(2026, 1, 8) << QDate(2026, 1, 8)
            << QStringList{"08 Jan 26|INVOICE|INV/2026/0009|ACME Traders|₹500.00|",
                           "08 Jan 26|PAYMENT|INV/2026/0009|ACME Traders||₹200.00"}
            << QStringList{"₹500.00", "₹200.00", "₹300.00"};
        // This customer has only a debit note, which gives no row.
        QTest::newRow("nothing") << qint64(3) << none << none << QStringList{}
                                 << QStringList{"₹0.00", "₹0.00", "₹0.00"};
    }
    void ledger()
    {
        QFETCH(qint64, customerId);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, totals);
        _ledger->setCustomerId(customerId);
        if (from.isValid())
            _ledger->setRange(from.startOfDay(), to.startOfDay());
        QCOMPARE(ledgerRows(*_ledger), rows);
        QCOMPARE((QStringList{_ledger->totalInvoicedText(), _ledger->totalReceivedText(), _ledger->outstandingText()}),
                 totals);
        // Of the cases above only this one ends above zero. A new case with another positive sum
        // has to be allowed for here.
        QCOMPARE(_ledger->outstandingPositive(), totals[2] == "₹300.00");
    }

    // Sums are whole paise: ten thousand payments of ₹0.10 come to exactly ₹1,000.00.
    void ledgerSumsInPaise()
    {
        // Counting down keeps the highest id on top, as in shop(). 0.1 has no exact binary form,
        // so adding it up as a double would drift, while 10,000 times 10 paise is exactly 100,000.
        QList<Invoice> docs;
        for (int i = 10000; i >= 1; --i)
            docs << doc({i, QStringLiteral("INV/2026/%1").arg(i), day(2026, 1, 1), DocumentType::INVOICE, 0.1, 0.1, kAcme});
        // The ledger is already connected to this store, so it has to rebuild its rows and sums
        // when the store resets.
        load(*_store, docs);
        QCOMPARE(_ledger->totalInvoicedText(), QStringLiteral("₹1000.00"));
        QCOMPARE(_ledger->totalReceivedText(), QStringLiteral("₹1000.00"));
        QCOMPARE(_ledger->outstandingText(), QStringLiteral("₹0.00"));
        // A payment made on one of them changes the sums by that alone.
        Invoice d = _store->at(0);
        // 10 of the 100,000 paise received go, which leaves 99,990, and those 10 become the
        // outstanding sum.
        d.paidAmount = 0;
        _store->place(d);
        QCOMPARE(_ledger->totalReceivedText(), QStringLiteral("₹999.90"));
        QCOMPARE(_ledger->outstandingText(), QStringLiteral("₹0.10"));
    }
};

// As the class is defined in this .cpp file, its moc output is included after it.
QTEST_MAIN(DocumentModelsTest)
#include "document_models_test.moc"
