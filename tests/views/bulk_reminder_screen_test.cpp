// "Send Reminders" of the home screen's overdue card in the real frame, against the fake's wallet:
// the confirmation with its cost, the progress dialog and how the run closes it, the counters and
// the stop rules of the summary, the early ends, and a run that outlives the card.
#include "views/home/bulk_reminder_run.h"
#include "views/messaging_screen_fixture.h"

using Route = FakeCloudServer::Route;
using namespace std::chrono_literals;

namespace {

QByteArray errorReply(const char *code, const char *message)
{
    const OrderedJson body = {{"ok", false}, {"error", {{"code", code}, {"message", message}}}};
    return QByteArray::fromStdString(body.dump());
}

} // namespace

class BulkReminderScreenTest : public QObject {
    Q_OBJECT

    MessagingScreenFixture _f;
    BulkReminderRun *_run = BulkReminderRun::instance();

    // An overdue invoice of a customer (Asha unless told), one day apart so the list's order is known:
    // the newest first.
    qint64 overdue(const QString &number, int day, QVariant customer = {})
    {
        BillingFixture::Doc d;
        d.number = number;
        d.date = QStringLiteral("2026-02-%1").arg(day, 2, 10, QLatin1Char('0'));
        d.due = QStringLiteral("2026-03-01");
        d.total = 1180;
        d.customerId = customer.isValid() ? customer : QVariant(_f.ashaId);
        d.status = QStringLiteral("ISSUED");
        return BillingFixture::addDoc(d);
    }

    // Opens the home screen with what the file holds and presses "Send Reminders".
    void press()
    {
        await(_f.billing->refreshData());
        if (!_f.window.view())
            _f.open();
        QVERIFY(_f.click(QStringLiteral("home.alerts.overdue.action")));
    }

    // Confirms and waits for the run to end; the summary it showed.
    QString confirmAndFinish()
    {
        if (!_f.window.waitOpened(QStringLiteral("reminderConfirmDialog")))
            return QStringLiteral("no confirmation");
        _f.click(QStringLiteral("reminderConfirmDialog.send"));
        if (!QTest::qWaitFor([this] { return !_run->running(); }, 10000))
            return QStringLiteral("still running");
        return _f.lastToast();
    }

    QList<QString> sentNumbers() const
    {
        QList<QString> numbers;
        for (const auto &r : _f.cloud.fake->requests)
            if (r.path.endsWith(QLatin1String("/sendInvoiceMessage")))
                numbers << QString::fromStdString(r.json()["invoice"]["number"].get<std::string>());
        return numbers;
    }

private slots:
    void initTestCase() { _f.initProcess(this); }
    void cleanup()
    {
        QTRY_VERIFY(!_run->running());
        _run->setSendTimeout(BulkReminderRun::kSendTimeout);
        if (_f.cloud.fake)
            _f.tearDown();
    }

    // Every counter, in the overdue list's order, with the cost confirmed first.
    void aRunCountsEachOutcome()
    {
        _f.setUp();
        const qint64 walkIn = BillingFixture::exec(QStringLiteral("INSERT INTO customers (name, state_code) VALUES ('Walk-in', '27')"));
        overdue(QStringLiteral("INV/5"), 5);
        overdue(QStringLiteral("INV/4"), 4);
        overdue(QStringLiteral("INV/3"), 3, walkIn);
        overdue(QStringLiteral("INV/2"), 2);
        const qint64 remindedToday = overdue(QStringLiteral("INV/1"), 1);
        // A paid invoice and a cancelled one owe nothing: neither is counted nor sent.
        BillingFixture::Doc paid{QStringLiteral("INV/P"), QStringLiteral("2026-02-06"), QStringLiteral("INVOICE"), 500, 500,
                                 _f.ashaId, QStringLiteral("2026-03-01"), QStringLiteral("PAID")};
        BillingFixture::addDoc(paid);
        BillingFixture::Doc cancelled = paid;
        cancelled.number = QStringLiteral("INV/C");
        cancelled.paid = 0;
        cancelled.status = QStringLiteral("CANCELLED");
        BillingFixture::addDoc(cancelled);
        await(_f.billing->refreshData());
        // INV/1 got its reminder today already: the server says so and charges nothing.
        const Invoice first = _f.billing->invoices().at(_f.billing->invoiceModel()->rowOfId(remindedToday));
        QCOMPARE(await(_f.messaging->sendInvoiceMessage(MessageChannel::whatsapp, first, MessageKind::dueReminder,
                                                        QStringLiteral("manual"))).status,
                 QStringLiteral("sent"));
        _f.cloud.fake->requests.clear();
        _f.cloud.fake->wallet.outcomes = {QStringLiteral("sent"), QStringLiteral("queued"), QStringLiteral("refunded")};
        const int charged = _f.cloud.fake->chargedSends;

        press();
        // Each row has its own reminder button, for that invoice alone.
        QQuickItem *rowButton = _f.find(QStringLiteral("home.alerts.overdue.send0"));
        QVERIFY(rowButton && _f.shown(rowButton));
        QCOMPARE(rowButton->property("tooltip").toString(), QStringLiteral("Send payment reminder"));
        QVERIFY(_f.window.waitOpened(QStringLiteral("reminderConfirmDialog")));
        QCOMPARE(_f.text(QStringLiteral("reminderConfirmDialog.message")),
                 QStringLiteral("5 overdue invoices will get a reminder on: WhatsApp.\n\nMaximum cost: ₹2.50 from your wallet "
                                "(invoices already reminded today are skipped free of charge)."));
        _f.shot(QStringLiteral("reminders-confirm"));
        // The first send is held, so the progress dialog shows, and a second press does nothing.
        _f.cloud.fake->fault(Route::functions, {.delay = 600ms});
        QVERIFY(_f.click(QStringLiteral("reminderConfirmDialog.send")));
        QVERIFY(_f.window.waitOpened(QStringLiteral("reminderProgressDialog")));
        QCOMPARE(_f.text(QStringLiteral("reminderProgressDialog.text")), QStringLiteral("0 of 5 messages processed"));
        _f.shot(QStringLiteral("reminders-progress"));
        _run->start();
        QVERIFY(!_f.window.opened(QStringLiteral("reminderConfirmDialog")));
        QTRY_VERIFY_WITH_TIMEOUT(!_run->running(), 10000);
        QVERIFY(_f.window.waitGone(QStringLiteral("reminderProgressDialog")));

        QCOMPARE(sentNumbers(), (QList<QString>{"INV/5", "INV/4", "INV/2", "INV/1"}));
        QCOMPARE(_f.lastToast(), QStringLiteral("Reminders Finished | 1 sent, 1 already sent today, 1 still sending, "
                                                "1 without a valid phone number, 1 failed."));
        QCOMPARE(_f.toasts.last().duration, 5000ms);
        QCOMPARE(_f.toasts.last().backgroundColor, AppToast::kNormalColor);
        // sent, queued and refunded were charged (the refund came back); the duplicate was not.
        QCOMPARE(_f.cloud.fake->chargedSends - charged, 3);
        for (const auto &r : _f.cloud.fake->requestsTo(Route::functions))
            if (r.path.endsWith(QLatin1String("/sendInvoiceMessage")))
                QCOMPARE(r.json()["origin"], "bulk");
    }

    // The stop rules: which outcome ends the run, how far it got, and the summary's tail.
    void stopRules_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QList<QString>>("attempted");
        QTest::addColumn<QString>("summary");
        QTest::newRow("wallet balance too low at once")
            << "insufficient" << QList<QString>{"INV/3"} << "0 sent, 0 already sent today — stopped: wallet balance too low.";
        QTest::newRow("rate limited on the second")
            << "rate_limited" << QList<QString>{"INV/3", "INV/2"}
            << "1 sent, 0 already sent today, 1 failed — Reminders stopped: Slow down, please.";
        QTest::newRow("an unknown server code only fails its invoice")
            << "unknown_code" << QList<QString>{"INV/3", "INV/2", "INV/1"} << "2 sent, 0 already sent today, 1 failed.";
        QTest::newRow("a send that does not come back in time")
            << "timeout" << QList<QString>{"INV/3", "INV/2"}
            << "1 sent, 0 already sent today, 1 failed — Reminders stopped: Could not reach the server. Check your "
               "internet connection.";
    }
    void stopRules()
    {
        QFETCH(QString, fault);
        QFETCH(QList<QString>, attempted);
        QFETCH(QString, summary);
        _f.setUp();
        overdue(QStringLiteral("INV/3"), 3);
        overdue(QStringLiteral("INV/2"), 2);
        overdue(QStringLiteral("INV/1"), 1);
        auto *fake = _f.cloud.fake.get();
        fake->requests.clear();
        if (fault == QLatin1String("insufficient")) {
            fake->wallet.balancePaise = 10;
        } else {
            // The first send goes through as the wallet answers it; the fault meets the second.
            fake->fault(Route::functions, {});
            if (fault == QLatin1String("rate_limited"))
                fake->fault(Route::functions, {.status = 429, .body = errorReply("rate_limited", "Slow down, please.")});
            else if (fault == QLatin1String("unknown_code"))
                fake->fault(Route::functions, {.status = 400, .body = errorReply("brand_new_rule", "Not today.")});
            else {
                _run->setSendTimeout(300ms);
                fake->fault(Route::functions, {.delay = 1500ms});
            }
        }
        press();
        QCOMPARE(confirmAndFinish(), QStringLiteral("Reminders Finished | ") + summary);
        QCOMPARE(sentNumbers(), attempted);
        QCOMPARE(_run->processed(), attempted.size());
        QCOMPARE(_run->total(), 3);
        QVERIFY(_f.window.waitGone(QStringLiteral("reminderProgressDialog")));
        // The send given up on still ends before the test does.
        if (fault == QLatin1String("timeout"))
            QTest::qWait(1700);
    }

    // The run ends before the confirmation with one toast, or silently when it is not confirmed.
    void earlyEnds_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no status and no account") << "unlinked" << "No Connection | Connect to the internet to send reminders.";
        QTest::newRow("WhatsApp switched off") << "off" << "No Active Service | Turn on WhatsApp messages in Settings first.";
        QTest::newRow("WhatsApp not offered") << "not offered" << "No Active Service | Turn on WhatsApp messages in Settings first.";
        QTest::newRow("no price known, even after a refresh") << "no price" << "No Connection | Connect to the internet to send reminders.";
        QTest::newRow("the confirmation cancelled") << "cancel" << "";
    }
    void earlyEnds()
    {
        QFETCH(QString, setup);
        QFETCH(QString, toast);
        _f.setUp(setup != QLatin1String("unlinked"));
        auto &wallet = _f.cloud.fake->wallet;
        overdue(QStringLiteral("INV/1"), 1);
        if (setup == QLatin1String("off") || setup == QLatin1String("not offered") || setup == QLatin1String("no price")) {
            wallet.whatsappOn = setup != QLatin1String("off");
            wallet.whatsappOffered = setup != QLatin1String("not offered");
            if (setup == QLatin1String("no price"))
                wallet.pricePaise = 0;
            QVERIFY(await(_f.messaging->refreshStatus()).has_value());
        }
        _f.cloud.fake->requests.clear();
        press();
        if (setup == QLatin1String("cancel")) {
            QVERIFY(_f.window.waitOpened(QStringLiteral("reminderConfirmDialog")));
            QVERIFY(_f.click(QStringLiteral("reminderConfirmDialog.cancel")));
        }
        QTRY_VERIFY(!_run->running());
        QVERIFY(!_f.window.opened(QStringLiteral("reminderConfirmDialog")));
        QVERIFY(!_f.window.opened(QStringLiteral("reminderProgressDialog")));
        QCOMPARE(_f.lastToast(), toast);
        QVERIFY(sentNumbers().isEmpty());
        // Without a price the run asked the server once more before giving up.
        if (setup == QLatin1String("no price"))
            QCOMPARE(_f.cloud.fake->requestsTo(Route::functions).size(), 1);
    }

    // A resize below 600 wide destroys the card mid-run: the run goes on and closes its own dialog.
    void theRunOutlivesTheCard()
    {
        _f.setUp();
        overdue(QStringLiteral("INV/2"), 2);
        overdue(QStringLiteral("INV/1"), 1);
        _f.cloud.fake->fault(Route::functions, {.delay = 400ms, .times = 2});
        press();
        QVERIFY(_f.window.waitOpened(QStringLiteral("reminderConfirmDialog")));
        QVERIFY(_f.click(QStringLiteral("reminderConfirmDialog.send")));
        QVERIFY(_f.window.waitOpened(QStringLiteral("reminderProgressDialog")));
        _f.window.resize({390, 844});
        QTRY_VERIFY(!_f.window.item(QStringLiteral("home.alerts.overdue")));
        QTRY_VERIFY_WITH_TIMEOUT(!_run->running(), 10000);
        QVERIFY(_f.window.waitGone(QStringLiteral("reminderProgressDialog")));
        QCOMPARE(_f.lastToast(), QStringLiteral("Reminders Finished | 2 sent, 0 already sent today."));
    }

    // The cost is exact to the paisa; the summary's pieces in their order.
    void texts_data()
    {
        QTest::addColumn<qint64>("paise");
        QTest::addColumn<int>("invoices");
        QTest::addColumn<QString>("cost");
        QTest::newRow("75 paise, 3 invoices") << qint64(75) << 3 << "2.25";
        QTest::newRow("nothing overdue") << qint64(50) << 0 << "0.00";
        QTest::newRow("lakhs ungrouped") << qint64(99) << 100000 << "99000.00";
    }
    void texts()
    {
        QFETCH(qint64, paise);
        QFETCH(int, invoices);
        QFETCH(QString, cost);
        QCOMPARE(BulkReminderRun::costText(paise, invoices), cost);
        BulkReminderRun::Counts c;
        c.sent = 3;
        c.alreadySentToday = 1;
        c.failed = 1;
        QCOMPARE(BulkReminderRun::summary(c), QStringLiteral("3 sent, 1 already sent today, 1 failed."));
    }
};

QTEST_MAIN(BulkReminderScreenTest)
#include "bulk_reminder_screen_test.moc"
