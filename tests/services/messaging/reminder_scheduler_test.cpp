// The automatic reminders against the fake's wallet, over a database with overdue invoices: when a run
// is due, which invoices and channels it covers, when it stops, whether the day counts, what it says.
#include "controllers/billing_fixture.h"
#include "services/auth_service.h"
#include "services/cloud/cloud_fixture.h"
#include "services/messaging/messaging_service.h"
#include "services/messaging/reminder_scheduler_service.h"

#include <QTimer>

using Route = FakeCloudServer::Route;
using namespace std::chrono_literals;
using BillingFixture::exec;

namespace {

// 10:30 on 31 March 2026 in India.
const QDateTime kNow(QDate(2026, 3, 31), QTime(10, 30));

// An empty QVariant as phone stores NULL, which is how a test gets a customer who cannot be
// reached. The returned row id is what overdue() takes as its customerId. The state code is the
// one init() gives the business profile.
qint64 customer(const QString &name, const QVariant &phone)
{
    return exec(QStringLiteral("INSERT INTO customers (name, phone, state_code) VALUES (?, ?, '27')"), {name, phone});
}

// The due date is thirty days before kNow, so only the status can keep such an invoice out of a
// run. Every call uses the same invoice date, so the run's order falls to the id and the invoice
// added last is reminded first. The returned id is what remindedIds() finds in the requests.
qint64 overdue(const QString &number, qint64 customerId, double total, const QString &status = QStringLiteral("ISSUED"))
{
    BillingFixture::Doc d;
    d.number = number;
    d.date = QStringLiteral("2026-02-01");
    d.due = QStringLiteral("2026-03-01");
    d.total = total;
    d.customerId = customerId;
    d.status = status;
    return BillingFixture::addDoc(d);
}

} // namespace

// Each test adds its customers and invoices first and calls start() after them, because the
// billing controller loads the invoices there and the scheduler works from that list. Most tests
// then call runIfDue() by hand and check three traces: the requests the fake received, the stored
// day and the toasts. Only timers() leaves the run to the timer and builds its own scheduler for
// it.
class ReminderSchedulerTest : public QObject {
    Q_OBJECT

    CloudFixture _f;
    // These three point at what Registry::put() returned. The class never deletes them; cleanup()
    // only sets them to null before the fixture is torn down.
    BillingController *_billing = nullptr;
    MessagingService *_messaging = nullptr;
    ReminderSchedulerService *_scheduler = nullptr;
    std::unique_ptr<BillingFixture::Toasts> _toasts;
    // The scheduler's clock reads this anew at each call, so a test can move the time after
    // start(). The billing controller's clock stays fixed at kNow.
    QDateTime _instant;

    // Gives the invoice ids in the order the requests arrived, over the whole test and not per
    // run. A request counts even if the fake refused it or reported a failed delivery; an attempt
    // that never reached the fake does not.
    QStringList remindedIds() const
    {
        QStringList ids;
        // The wallet status refresh uses the same route, so the path has to tell the sends apart.
        for (const auto &r : _f.fake->requestsTo(Route::functions))
            if (r.path == QLatin1String("/sendInvoiceMessage"))
                ids << QString::fromStdString(r.json()["invoice"]["localId"].get<std::string>());
        return ids;
    }
    // An unset key reads as an empty string, which is how the tests see that a run did not count
    // the day.
    QString storedDay() const { return Preferences::open()->value(QStringLiteral("last_auto_reminder_date")).toString(); }

    // The initial load is awaited before the scheduler exists, so a run cannot meet a half-filled
    // invoice list. With a first delay of one hour no timer fires within a test, and the only runs
    // are those started by hand.
    void start()
    {
        _billing = Registry::put(new BillingController([] { return kNow; }));
        await(_billing->initialLoad().wait());
        _scheduler = Registry::put(new ReminderSchedulerService(
            ReminderSchedulerService::Options{.clock = [this] { return _instant; }, .firstDelay = 1h, .interval = 6h}));
    }

private slots:
    void initTestCase() { initTestProcess(); }

    void init()
    {
        _f.setUp(kNow);
        _f.link();
        _f.fake->wallet.autoReminders = true;
        // 10:30 in India is 05:00 UTC. The instant is handed over in UTC so that the scheduler has
        // to work out the Indian day itself.
        _instant = kNow.toUTC();
        auto *auth = Registry::put(new AuthService(nullptr));
        await(auth->ensureLocalSession());
        BillingFixture::addProfile(QStringLiteral("Sharma Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        MessagingService::Options o;
        // Any wait the service makes through this hook ends at once, so pauses between attempts or
        // sends cost the tests no time.
        o.sleep = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
        o.deviceId = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
        _messaging = Registry::put(new MessagingService(o));
        _toasts = std::make_unique<BillingFixture::Toasts>();
    }

    void cleanup()
    {
        _toasts.reset();
        _billing = nullptr;
        _messaging = nullptr;
        _scheduler = nullptr;
        _f.tearDown();
    }

    void remindsEveryOverdueInvoiceOnce()
    {
        const qint64 asha = customer(QStringLiteral("Asha"), QStringLiteral("9876543210"));
        const qint64 ravi = customer(QStringLiteral("Ravi"), QStringLiteral("9123456780"));
        const qint64 a = overdue(QStringLiteral("INV/2026/0001"), asha, 1000);
        const qint64 b = overdue(QStringLiteral("INV/2026/0002"), ravi, 500);
        // Same customer and same due date as an overdue invoice, so only its being paid keeps it
        // out of the run.
        BillingFixture::Doc paid{.number = QStringLiteral("INV/2026/0003"), .date = QStringLiteral("2026-02-01"), .total = 200,
                                 .paid = 200, .customerId = asha, .due = QStringLiteral("2026-03-01"), .status = QStringLiteral("PAID")};
        BillingFixture::addDoc(paid);
        start();
        // 23:00 UTC on 30 March is already 31 March in India.
        _instant = QDateTime(QDate(2026, 3, 30), QTime(23, 0), Qt::UTC);
        await(_scheduler->runIfDue());
        QCOMPARE(remindedIds(), (QStringList{QString::number(b), QString::number(a)})); // list order: newest first, then id
        QCOMPARE(storedDay(), QStringLiteral("20260331"));
        QCOMPARE(_toasts->take(), QStringList{"Payment Reminders | Auto reminders: 2 sent, 0 already sent today"});
        const OrderedJson body = _f.fake->requestsTo(Route::functions).last().json();
        QCOMPARE(body["origin"], "auto");
        QCOMPARE(body["kind"], "due_reminder");
        QCOMPARE(body["invoice"]["businessName"], "Sharma Traders · GSTIN 27AAPFU0939F1ZV");

        // The rest of the Indian day makes no further run.
        _instant = QDateTime(QDate(2026, 3, 31), QTime(18, 0), Qt::UTC);
        // 18:00 UTC is 23:30 in India, still 31 March. All requests are counted, not just the
        // sends: the second run must stop at the stored day, before it even asks for the wallet
        // status.
        const qsizetype before = _f.fake->requests.size();
        await(_scheduler->runIfDue());
        QCOMPARE(_f.fake->requests.size(), before);

        // A later run of a new day: the server says they were reminded that day already.
        Preferences::open()->remove(QStringLiteral("last_auto_reminder_date"));
        // The first argument of runEnded is the text of the toast, empty when there is nothing to
        // tell the user.
        QSignalSpy ended(_scheduler, &ReminderSchedulerService::runEnded);
        await(_scheduler->runIfDue());
        QCOMPARE(ended.value(0).value(0).toString(), QString()); // no toast
        // The day is stored again although no new reminder went out: a run that finds everyone
        // already reminded is a completed run.
        QCOMPARE(storedDay(), QStringLiteral("20260331"));
        QCOMPARE(_toasts->take(), QStringList{});
    }

    // The second column separates two kinds of silence. In the rows with false a condition for
    // running is missing, so the day stays open and a later tick can still run. In the cancelled
    // row the run goes through, finds nothing to remind, and the day is used up.
    void nothingIsDue_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<bool>("storesDay");
        QTest::newRow("automatic reminders off") << "auto off" << false;
        QTest::newRow("WhatsApp offered but switched off") << "whatsapp off" << false;
        QTest::newRow("WhatsApp not offered") << "not offered" << false;
        QTest::newRow("not linked") << "unlinked" << false;
        QTest::newRow("no session user") << "no user" << false;
        QTest::newRow("only a cancelled invoice is overdue") << "cancelled" << true;
    }
    void nothingIsDue()
    {
        QFETCH(QString, why);
        const qint64 asha = customer(QStringLiteral("Asha"), QStringLiteral("9876543210"));
        overdue(QStringLiteral("INV/2026/0001"), asha, 1000, why == QLatin1String("cancelled") ? "CANCELLED" : "ISSUED");
        auto &w = _f.fake->wallet;
        // All three switches are on except the one the row names, so each row fails for a single
        // reason.
        w.autoReminders = why != QLatin1String("auto off");
        w.whatsappOn = why != QLatin1String("whatsapp off");
        w.whatsappOffered = why != QLatin1String("not offered");
        // Unlinking and logging out come before start(), so the scheduler is created in that
        // state.
        if (why == QLatin1String("unlinked"))
            await(_f.cloud->unlink());
        if (why == QLatin1String("no user"))
            await(Registry::find<AuthService>()->logout());
        start();
        await(_scheduler->runIfDue());
        QCOMPARE(remindedIds(), QStringList{});
        QFETCH(bool, storesDay);
        QCOMPARE(storedDay(), storesDay ? QStringLiteral("20260331") : QString());
        QCOMPARE(_toasts->take(), QStringList{});
    }

    // 10 paise do not pay for one reminder. The first send reaches the fake and is refused, and
    // the second invoice is not tried, hence one request and 0 sent. Unlike the offline case the
    // day is stored, so the remaining ticks of the day do not try again.
    void lowBalanceStopsAndCountsTheDay()
    {
        const qint64 asha = customer(QStringLiteral("Asha"), QStringLiteral("9876543210"));
        overdue(QStringLiteral("INV/2026/0001"), asha, 1000);
        overdue(QStringLiteral("INV/2026/0002"), asha, 500);
        _f.fake->wallet.balancePaise = 10;
        start();
        await(_scheduler->runIfDue());
        QCOMPARE(remindedIds().size(), 1);
        QCOMPARE(storedDay(), QStringLiteral("20260331"));
        QCOMPARE(_toasts->take(),
                 QStringList{"Payment Reminders | Auto reminders: 0 sent, 0 already sent today, stopped — wallet balance too low"});
    }

    void offlineStopsWithoutTheDay()
    {
        const qint64 asha = customer(QStringLiteral("Asha"), QStringLiteral("9876543210"));
        overdue(QStringLiteral("INV/2026/0001"), asha, 1000);
        overdue(QStringLiteral("INV/2026/0002"), asha, 500);
        start();
        // The status and the id token are fetched while the server can still be reached. The run
        // then passes its checks and fails at the send itself, which is the case meant here.
        await(_messaging->refreshStatus());
        await(_f.cloud->getIdToken());
        // The functions now sit behind a closed port; the held status still says reminders are on.
        qputenv("TARVELLON_CLOUD_FUNCTIONS_URL", "http://127.0.0.1:9");
        await(_scheduler->runIfDue());
        QCOMPARE(storedDay(), QString());
        QCOMPARE(_toasts->take(), QStringList{"Payment Reminders | Auto reminders: 0 sent, 0 already sent today, 1 failed — stopped: "
                                              "Could not reach the server. Check your internet connection."});
        // The next tick of the same day tries again.
        _f.fake->configureEnvironment();
        await(_scheduler->runIfDue());
        // The attempt during the outage never reached the fake, so both requests belong to the
        // second run.
        QCOMPARE(remindedIds().size(), 2);
        QCOMPARE(storedDay(), QStringLiteral("20260331"));
    }

    void aFailedDeliveryIsCountedAndTheRunGoesOn()
    {
        const qint64 asha = customer(QStringLiteral("Asha"), QStringLiteral("9876543210"));
        const qint64 nobody = customer(QStringLiteral("Walk-in"), QVariant());
        overdue(QStringLiteral("INV/2026/0001"), asha, 1000);
        overdue(QStringLiteral("INV/2026/0002"), nobody, 300);
        overdue(QStringLiteral("INV/2026/0003"), asha, 500);
        // One outcome for two sends: one reminder is reported as failed and the other is delivered
        // as usual. A failed delivery does not stop the run, in contrast to a low balance or a
        // lost connection.
        _f.fake->wallet.outcomes = {QStringLiteral("failed")};
        start();
        await(_scheduler->runIfDue());
        QCOMPARE(remindedIds().size(), 2); // the customer without phone is skipped without a word
        QCOMPARE(storedDay(), QStringLiteral("20260331"));
        QCOMPARE(_toasts->take(), QStringList{"Payment Reminders | Auto reminders: 1 sent, 0 already sent today, 1 failed"});
    }

    // A payment recorded while a reminder is on its way rebuilds the overdue list: the run neither
    // walks the freed list nor reminds the invoice that is now paid.
    void paymentRecordedMidRun()
    {
        const qint64 asha = customer(QStringLiteral("Asha"), QStringLiteral("9876543210"));
        const qint64 a = overdue(QStringLiteral("INV/2026/0001"), asha, 1000);
        const qint64 b = overdue(QStringLiteral("INV/2026/0002"), asha, 500);
        const qint64 c = overdue(QStringLiteral("INV/2026/0003"), asha, 700);
        const qint64 d = overdue(QStringLiteral("INV/2026/0004"), asha, 900, QStringLiteral("CANCELLED"));
        start();
        // The cancelled one is owed by nobody, so it is not overdue at all.
        QCOMPARE(_billing->overdueInvoices().size(), 3);
        _f.fake->fault(Route::functions, {.delay = 150ms, .times = 2}); // the status refresh and the first send
        bool paid = false;
        // The slot cannot wait for the payments, so it leaves their task here. It has to outlive
        // the slot and is awaited once the run is over.
        std::optional<QCoro::Task<>> paying;
        // The run goes c, b, a, the highest id first. The signal can come more than once, so the
        // slot waits for the moment the reminder for c is in flight and uses the flag to pay only
        // once.
        connect(_messaging, &MessagingService::sendsChanged, this, [&] {
            if (paid || !_messaging->isSending(c, MessageChannel::whatsapp, MessageKind::dueReminder))
                return;
            paid = true;
            // Pays the second invoice of the run in full, then the last one in part.
            paying = [](BillingController *billing, qint64 full, qint64 part) -> QCoro::Task<> {
                // Each lookup goes by id at the time of use, because the first payment changes the
                // list the second one reads. The controller and the ids are parameters and not
                // captures: the closure is a temporary that is gone when the statement ends, while
                // the coroutine keeps its own copies of the parameters.
                const auto find = [billing](qint64 id) { return billing->invoices().at(billing->invoiceModel()->rowOfId(id)); };
                co_await billing->markInvoicePaid(find(full));
                co_await billing->addPayment(find(part), PaymentMode::CASH, QString(), 100);
            }(_billing, b, a);
        });
        await(_scheduler->runIfDue());
        QVERIFY(paid);
        await(std::move(*paying));
        // c was already on its way, b was paid in full before its turn, and a still owes 1000 −
        // 100 = 900 rupees, or 90000 paise.
        QCOMPARE(remindedIds(), (QStringList{QString::number(c), QString::number(a)}));
        QVERIFY(!remindedIds().contains(QString::number(d)));
        // The reminder of the part-paid invoice asks for what is left.
        QCOMPARE(_f.fake->requestsTo(Route::functions).last().json()["invoice"]["balanceDuePaise"], 90000);
        // The payments may raise toasts of their own, so the list is searched and not compared
        // whole.
        QVERIFY(_toasts->take().contains(QStringLiteral("Payment Reminders | Auto reminders: 2 sent, 0 already sent today")));
    }

    void runsDoNotOverlap()
    {
        const qint64 asha = customer(QStringLiteral("Asha"), QStringLiteral("9876543210"));
        overdue(QStringLiteral("INV/2026/0001"), asha, 1000);
        start();
        _f.fake->fault(Route::functions, {.delay = 100ms});
        // A QCoro task starts running when it is called and returns at its first suspension. The
        // delayed answer keeps this run open, so isRunning() is already true on the next line.
        auto first = _scheduler->runIfDue();
        QVERIFY(_scheduler->isRunning());
        await(_scheduler->runIfDue()); // returns at once
        QVERIFY(_scheduler->isRunning());
        await(std::move(first));
        QVERIFY(!_scheduler->isRunning());
        QCOMPARE(remindedIds().size(), 1);
    }

    void timers()
    {
        const qint64 asha = customer(QStringLiteral("Asha"), QStringLiteral("9876543210"));
        overdue(QStringLiteral("INV/2026/0001"), asha, 1000);
        _billing = Registry::put(new BillingController([] { return kNow; }));
        await(_billing->initialLoad().wait());
        // Built here and not by start(), because the first delay must be short enough to wait for.
        // The six-hour interval leaves room for one run only.
        _scheduler = Registry::put(new ReminderSchedulerService(
            ReminderSchedulerService::Options{.clock = [this] { return _instant; }, .firstDelay = 20ms, .interval = 6h}));
        await(_scheduler->init());
        QVERIFY(_scheduler->timerActive());
        // Keeps the event loop turning until the day appears, which lets the timer fire and the
        // run finish its requests.
        QTRY_COMPARE(storedDay(), QStringLiteral("20260331"));
        QCOMPARE(remindedIds().size(), 1);
        _scheduler->onClose();
        QVERIFY(!_scheduler->timerActive());
    }
};

QTEST_GUILESS_MAIN(ReminderSchedulerTest)
#include "reminder_scheduler_test.moc"
