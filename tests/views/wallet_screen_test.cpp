// The "Wallet & Messages" screen in the real frame, reached from the sidebar, against the fake's
// wallet: the balance card in each state, the add-money dialog's limits and fee, a top-up from the
// order through the browser to the payment noticed, the poll that gives up, the payment link, and the
// rows of both lists.
#include "controllers/wallet_controller.h"
#include "views/messaging_screen_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

using Route = FakeCloudServer::Route;
using namespace std::chrono_literals;

// Each test calls _f.setUp() itself, since the order matters: first setUp(), then the values on
// the fake wallet and a fastPolls() controller if one is wanted, then openWallet(). What is
// changed on the fake after openWallet() reaches the screen only with a later request, and
// topupFailures() relies on that.
class WalletScreenTest : public QObject {
    Q_OBJECT

    MessagingScreenFixture _f;
    // The controller the screen under test uses, held here only as a borrowed pointer. It is null
    // until fastPolls() or openWallet() sets it.
    WalletController *_wallet = nullptr;

    // The screen as a user reaches it: Settings from the sidebar, then Messages → Wallet & Messages.
    void openWallet(QSize size = {1280, 800})
    {
        _f.open(size);
        Registry::find<SidebarController>()->openItem(QStringLiteral("settings"));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("SettingsView"));
        QTRY_VERIFY(_f.window.settled());
        if (size.width() < 600) // the sidebar slides in from the header's menu button
            QVERIFY(_f.click(QStringLiteral("SettingsView.menu")));
        // Opening the group may already lead to the wallet page. The item is clicked only when it
        // has not, so both sidebar behaviours end in WalletView.
        QVERIFY(_f.click(QStringLiteral("sidebar.group.messages")));
        if (Navigator::instance()->currentName() != QLatin1String("WalletView"))
            QVERIFY(_f.click(QStringLiteral("sidebar.item.wallet")));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("WalletView"));
        QTRY_VERIFY(_f.window.settled());
        // Finds the controller that fastPolls() put in the registry, if a test called it. That is
        // why fastPolls() must run before this function.
        _wallet = Registry::find<WalletController>();
        QVERIFY(_wallet);
        // Ledger, history and messaging status load separately. Waiting for all three lets a test
        // read the screen, or count later requests, without the opening loads getting in between.
        QTRY_VERIFY(!_wallet->loadingLedger() && !_wallet->loadingHistory() && !_f.messaging->isRefreshing());
    }

    // A controller that polls quickly, registered before the screen so the screen takes it.
    void fastPolls(std::chrono::milliseconds interval)
    {
        // The pointer is kept at once, but openWallet() reads it again from the registry and so
        // works with or without this call.
        _wallet = Registry::put(new WalletController(WalletController::Options{.pollInterval = interval}));
    }

    // Looks the dialog up afresh on each call and gives null when there is none in the window, so
    // openAddMoney() tests the pointer before it reads a property.
    QObject *dialog() const
    {
        return _f.window.rootItem()->findChild<QObject *>(QStringLiteral("WalletView.addMoneyDialog"));
    }

    void openAddMoney()
    {
        QVERIFY(_f.click(QStringLiteral("WalletView.addMoney")));
        // Waits for "opened" and not just for the object, because the dialog may exist while it is
        // still closed.
        QTRY_VERIFY(dialog() && dialog()->property("opened").toBool());
    }


private slots:
    void initTestCase()
    {
        _f.initProcess(this);
    }

    void init() { _wallet = nullptr; }

    void cleanup()
    {
        // Dropped before the fixture is torn down, so the pointer does not outlive the set-up it
        // came from.
        _wallet = nullptr;
        _f.tearDown();
    }

    // Switching WhatsApp off changes only the price chip, and money can still be added. A frozen
    // wallet keeps its chip on but refuses new money.
    void balanceCard_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("whatsappOn");
        QTest::addColumn<bool>("addMoney");
        QTest::newRow("active, WhatsApp on") << "active" << true << true;
        QTest::newRow("WhatsApp switched off") << "active" << false << true;
        QTest::newRow("frozen") << "frozen" << true << false;
    }
    void balanceCard()
    {
        QFETCH(QString, state);
        QFETCH(bool, whatsappOn);
        _f.setUp();
        // Amounts on the fake are in paise: 123456 is shown as ₹1,234.56. The value is set
        // directly, without a ledger entry, which is why the ledger is still expected to be empty
        // below.
        _f.cloud.fake->wallet.balancePaise = 123456;
        _f.cloud.fake->wallet.state = state;
        _f.cloud.fake->wallet.whatsappOn = whatsappOn;
        openWallet();
        QTRY_COMPARE(_f.text(QStringLiteral("WalletView.balance")), QStringLiteral("₹1,234.56"));
        const bool frozen = state == QLatin1String("frozen");
        // Comparing the colour test with the flag checks both directions: the balance must be this
        // red when frozen and must not be when active.
        QCOMPARE(_f.find(QStringLiteral("WalletView.balance"))->property("color").value<QColor>() == QColor(0xDC, 0x26, 0x26), frozen);
        QCOMPARE(MessagingScreenFixture::shown(_f.find(QStringLiteral("WalletView.frozen"))), frozen);
        QVERIFY(MessagingScreenFixture::shown(_f.find(QStringLiteral("WalletView.priceChip"))));
        QCOMPARE(_f.find(QStringLiteral("WalletView.priceChip"))->property("on").toBool(), whatsappOn);
        QCOMPARE(_f.text(QStringLiteral("WalletView.price")), QStringLiteral("₹0.50 / message"));
        QTEST(_f.find(QStringLiteral("WalletView.addMoney"))->isEnabled(), "addMoney");
        QVERIFY(MessagingScreenFixture::shown(_f.find(QStringLiteral("WalletView.ledgerEmpty"))));
        // The row's name becomes part of the picture's name, with blanks turned into hyphens:
        // "WhatsApp switched off" gives "wallet-WhatsApp-switched-off".
        _f.shot(QStringLiteral("wallet-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    // Without any status (never linked, nothing cached): ₹0.00, no price, limits 1000–5000000 paise.
    void withoutStatus()
    {
        _f.setUp(false);
        // A width of 390 is below the 600 that openWallet() tests for, so this also covers the way
        // through the menu button.
        openWallet({390, 844});
        QCOMPARE(_f.text(QStringLiteral("WalletView.balance")), QStringLiteral("₹0.00"));
        QVERIFY(!MessagingScreenFixture::shown(_f.find(QStringLiteral("WalletView.priceChip"))));
        _f.shot(QStringLiteral("wallet-mobile-no-status"));
        openAddMoney();
        // The field starts at the minimum in whole rupees: 1000 paise give "10".
        QCOMPARE(_f.text(QStringLiteral("WalletView.amount.input")), QStringLiteral("10"));
        QCOMPARE(_f.text(QStringLiteral("WalletView.amountHint")), QStringLiteral("Minimum ₹10.00"));
        // Without a status there is no fee to show, so the breakdown stays hidden. The amount is
        // still valid, and the button is enabled all the same.
        QVERIFY(!MessagingScreenFixture::shown(_f.find(QStringLiteral("WalletView.breakdown"))));
        QVERIFY(_f.find(QStringLiteral("WalletView.continueToPayment"))->isEnabled());
        QCOMPARE(dialog()->property("form").toString(), QStringLiteral("sheet"));
        _f.shot(QStringLiteral("wallet-mobile-add-money"));
        QVERIFY(_f.click(QStringLiteral("WalletView.addMoneyCancel")));
        QTRY_VERIFY(!dialog()->property("visible").toBool());
    }

    // What the dialog says of what is typed, and the fee it shows before paying.
    void addMoneyDialog_data()
    {
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("fixedFee");
        QTest::addColumn<QString>("typed"); // "-": the field's first text
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("added");
        // The fee and what is added make up the amount: 470 + 19430 = 19900 paise. The rows
        // without a fixed fee fit a rate of 2.36 %: 19900 paise give 469.64, shown as 470, 25000
        // give 590 and 5000000 give 118000.
        QTest::newRow("₹199.00: fee ₹4.70, adds ₹194.30") << qint64(19900) << qint64(0) << "-" << "199" << true << "" << "- ₹4.70"
                                                          << "₹194.30";
        // The first text is the minimum cut to whole rupees, so 19950 paise start as "199", which
        // is 50 paise short. The dialog must then open with the error and a disabled button.
        QTest::newRow("a minimum of ₹199.50 starts below itself")
            << qint64(19950) << qint64(0) << "-" << "199" << false << "Enter at least ₹199.50." << "" << "";
        // An empty field gets the same error as zero and is not treated as untouched.
        QTest::newRow("empty") << qint64(19900) << qint64(0) << "" << "199" << false << "Enter at least ₹199.00." << "" << "";
        QTest::newRow("zero") << qint64(19900) << qint64(0) << "0" << "199" << false << "Enter at least ₹199.00." << "" << "";
        // This number does not fit a signed 64-bit integer. It must still be reported as too
        // large, and not wrap round or fail to parse and so count as too small.
        QTest::newRow("twenty digits are above the maximum")
            << qint64(19900) << qint64(0) << "12345678901234567890" << "199" << false << "Maximum per top-up is ₹50,000.00." << "" << "";
        // The upper limit is inclusive: 5000000 paise are accepted, and 5000000 - 118000 = 4882000
        // are added.
        QTest::newRow("the maximum itself") << qint64(19900) << qint64(0) << "50000" << "199" << true << "" << "- ₹1,180.00" << "₹48,820.00";
        // The fixed fee of 25000 paise is more than the 20000 typed. The fee shown is held at
        // 19999, so what is added never becomes zero or negative.
        QTest::newRow("a fixed fee above the amount leaves one paisa")
            << qint64(19900) << qint64(25000) << "200" << "199" << true << "" << "- ₹199.99" << "₹0.01";
        // The field drops the letters while typing, so "2x5y0" arrives as 250: 25000 - 590 = 24410
        // paise are added.
        QTest::newRow("letters are not typed") << qint64(19900) << qint64(0) << "2x5y0" << "199" << true << "" << "- ₹5.90" << "₹244.10";
    }
    void addMoneyDialog()
    {
        QFETCH(qint64, min);
        QFETCH(qint64, fixedFee);
        QFETCH(QString, typed);
        _f.setUp();
        // Set before the screen opens, so that the status it loads already carries this minimum
        // and fee.
        _f.cloud.fake->wallet.minTopupPaise = min;
        _f.cloud.fake->wallet.gatewayFeeFixedPaise = fixedFee;
        openWallet();
        openAddMoney();
        // Checked before anything is typed, as typing replaces the first text.
        QTEST(_f.text(QStringLiteral("WalletView.amount.input")), "initial");
        // The marker is "-" because an empty string is itself a case: it stands for a field that
        // has been emptied.
        if (typed != QLatin1String("-"))
            _f.typeInto(QStringLiteral("WalletView.amount.input"), typed);
        QFETCH(bool, valid);
        // Only this check waits. Error and breakdown depend on the same input and exclude each
        // other, so they are compared directly once the button has followed.
        QTRY_COMPARE(_f.find(QStringLiteral("WalletView.continueToPayment"))->isEnabled(), valid);
        QCOMPARE(MessagingScreenFixture::shown(_f.find(QStringLiteral("WalletView.amountError"))), !valid);
        if (!valid)
            QTEST(_f.text(QStringLiteral("WalletView.amountError")), "error");
        QCOMPARE(MessagingScreenFixture::shown(_f.find(QStringLiteral("WalletView.breakdown"))), valid);
        if (valid) {
            QTEST(_f.text(QStringLiteral("WalletView.fee.value")), "fee");
            QTEST(_f.text(QStringLiteral("WalletView.added.value")), "added");
        }
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("₹199.00")))
            _f.shot(QStringLiteral("wallet-add-money"));
        // Nothing is ordered from the dialog alone.
        QCOMPARE(_f.cloud.fake->topupOrders().size(), 0);
    }

    // Continue to Payment: the order, its page in the browser, the poll, and the payment noticed.
    void topupPaid()
    {
        _f.setUp();
        // Short enough for several polls within the test, yet long enough to look at the waiting
        // state before the payment.
        fastPolls(30ms);
        openWallet();
        openAddMoney();
        QVERIFY(_f.click(QStringLiteral("WalletView.continueToPayment")));
        QTRY_VERIFY(!dialog()->property("visible").toBool());
        QTRY_COMPARE(_f.opened, QList<QUrl>{QUrl(QStringLiteral("https://checkout.razorpay.example/pay/order_1"))});
        QTRY_VERIFY(_wallet->awaitingPayment());
        QCOMPARE(_f.text(QStringLiteral("WalletView.topupProgress")), QStringLiteral("Waiting for payment in your browser..."));
        // The balance before the order, 100000 paise, is what the later ₹1,194.30 is measured
        // against: 100000 + 19430 = 119430.
        QCOMPARE(_wallet->balanceBeforeTopup(), qint64(100000));
        // At least two polls must have passed without money, which shows that an unchanged balance
        // keeps the wait going.
        QTRY_VERIFY(_wallet->pollCount() >= 2);
        _f.shot(QStringLiteral("wallet-waiting"));

        // Plays the payment in the browser. The screen is told nothing; it has to find out by its
        // next poll.
        QVERIFY(_f.cloud.fake->payTopup(QStringLiteral("order_1")));
        QTRY_VERIFY(!_wallet->awaitingPayment());
        QTRY_COMPARE(_wallet->ledgerRows().size(), 1);
        // Once the money is seen, the order is dropped and the timer stops. The copy link
        // disappears with the order, as checked further down.
        QVERIFY(!_wallet->pendingOrder());
        QVERIFY(!_wallet->polling());
        QTRY_VERIFY(!_f.toasts.isEmpty());
        QCOMPARE(_f.toasts.last().title, QStringLiteral("Money Added"));
        // The toast writes "Rs." where the screen writes "₹", and it names the amount after the
        // fee, not the ₹199.00 paid.
        QCOMPARE(_f.toasts.last().message, QStringLiteral("Rs. 194.30 was added to your wallet."));
        QTRY_COMPARE(_f.text(QStringLiteral("WalletView.balance")), QStringLiteral("₹1,194.30"));
        QTRY_COMPARE(_f.text(QStringLiteral("WalletView.ledgerTitle")), QStringLiteral("Money added (Razorpay)"));
        QCOMPARE(_f.text(QStringLiteral("WalletView.ledgerAmount")), QStringLiteral("+ ₹194.30"));
        QVERIFY(!MessagingScreenFixture::shown(_f.find(QStringLiteral("WalletView.copyLink"))));
        _f.shot(QStringLiteral("wallet-paid"));
    }

    // Thirty polls without the money: the poll ends without a word, the order stays to reopen or copy.
    void thirtyPollsGiveUp()
    {
        _f.setUp();
        fastPolls(5ms);
        openWallet();
        // The number of requests made so far. Counting starts here, so the status calls made while
        // opening the screen are left out.
        const qsizetype statusCalls = _f.cloud.fake->requests.size();
        openAddMoney();
        QVERIFY(_f.click(QStringLiteral("WalletView.continueToPayment")));
        QTRY_VERIFY(_wallet->awaitingPayment());
        // Thirty polls with their requests may take longer than the default wait of the QTRY
        // macros on a slow machine, hence the longer limit.
        QTRY_VERIFY_WITH_TIMEOUT(!_wallet->awaitingPayment(), 10000);
        QCOMPARE(_wallet->pollCount(), 30);
        QVERIFY(!_wallet->polling());
        QVERIFY(_wallet->pendingOrder());
        // Counts the status requests that reached the fake; each comparison adds 0 or 1. The check
        // allows fewer requests than polls but never more, so a poll may go without a request of
        // its own.
        qsizetype polls = 0;
        for (qsizetype i = statusCalls; i < _f.cloud.fake->requests.size(); ++i)
            polls += _f.cloud.fake->requests[i].path == QLatin1String("/walletStatus");
        QVERIFY2(polls >= 1 && polls <= 30, qPrintable(QString::number(polls)));
        QVERIFY(_f.toasts.isEmpty());
        QTRY_VERIFY(MessagingScreenFixture::shown(_f.find(QStringLiteral("WalletView.copyLink"))));
        _f.shot(QStringLiteral("wallet-gave-up"));

        QVERIFY(_f.click(QStringLiteral("WalletView.copyLink")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://checkout.razorpay.example/pay/order_1"));
        QTRY_VERIFY(!_f.toasts.isEmpty());
        QCOMPARE(_f.toasts.last().title + " | " + _f.toasts.last().message,
                 QStringLiteral("Payment link copied | Paste it into any browser to pay ₹199.00."));

        _f.browserFails = true;
        QVERIFY(_f.click(QStringLiteral("WalletView.reopenPage")));
        // The failed attempt is recorded too: the first page and this one make two.
        QTRY_COMPARE(_f.opened.size(), 2);
        QTRY_COMPARE(_f.toasts.last().title, QStringLiteral("Could not open your browser"));
        QCOMPARE(_f.toasts.last().message, QStringLiteral("Use \"Copy payment link\" and open it in any browser."));

        // A payment after the last poll is not announced; the next refresh shows it, the link stays.
        _f.toasts.clear();
        // The order can still be paid after the poll has ended, since giving up is a matter of the
        // screen and not of the order.
        QVERIFY(_f.cloud.fake->payTopup(QStringLiteral("order_1")));
        QVERIFY(_f.click(QStringLiteral("WalletView.refresh")));
        QTRY_COMPARE(_f.text(QStringLiteral("WalletView.balance")), QStringLiteral("₹1,194.30"));
        QVERIFY(_f.toasts.isEmpty());
        QVERIFY(MessagingScreenFixture::shown(_f.find(QStringLiteral("WalletView.reopenPage"))));
    }

    // "polls" tells whether the screen waits for a payment afterwards. It does so only in the
    // browser case, where the order exists and can still be paid through its link; in the others
    // there is no order to wait for.
    void topupFailures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("polls");
        QTest::newRow("signed out") << "unlinked" << "Google account needed" << "Sign in with Google first." << false;
        QTest::newRow("refused by the wallet service") << "refused" << "Could not start the top-up"
                                                       << "The amount is outside the top-up limits." << false;
        QTest::newRow("no order id") << "bad order" << "Could not start the top-up"
                                     << "The wallet service returned an invalid order. Try again." << false;
        QTest::newRow("unreachable") << "unreachable" << "Could not start the top-up"
                                     << "Could not reach the wallet service. Check your internet connection and try again." << false;
        QTest::newRow("no browser") << "browser" << "Could not open your browser"
                                    << "Use \"Copy payment link\" on the Wallet screen and open it in any browser." << true;
    }
    void topupFailures()
    {
        QFETCH(QString, how);
        _f.setUp();
        // With an hour between polls, none falls due during the test. A wait that has begun
        // therefore cannot give up before it is checked.
        fastPolls(1h);
        openWallet();
        // The faults are set up after the screen has loaded, so that the button is still enabled
        // from the status it holds and the failure comes from the click.
        if (how == QLatin1String("unlinked"))
            await(_f.cloud.cloud->unlink());
        if (how == QLatin1String("refused"))
            _f.cloud.fake->wallet.minTopupPaise = 30000; // the held status still says 199
        // The reply claims success but carries an empty order id, so "ok" alone must not be taken
        // for an order.
        if (how == QLatin1String("bad order"))
            _f.cloud.fake->fault(Route::functions, {.body = R"({"ok":true,"orderId":""})"});
        if (how == QLatin1String("unreachable")) {
            // The token is fetched before the address changes. The address is replaced with the
            // screen already open, so this row holds only if it is read again for the call.
            await(_f.cloud.cloud->getIdToken());
            qputenv("TARVELLON_CLOUD_FUNCTIONS_URL", "http://127.0.0.1:9");
        }
        _f.browserFails = how == QLatin1String("browser");
        openAddMoney();
        QVERIFY(_f.click(QStringLiteral("WalletView.continueToPayment")));
        QTRY_VERIFY(!_f.toasts.isEmpty());
        QTEST(_f.toasts.last().title, "title");
        QTEST(_f.toasts.last().message, "message");
        // The toast may appear before the request is fully wound up, so this is waited for before
        // the final state is compared.
        QTRY_VERIFY(!_wallet->creatingOrder());
        QTEST(_wallet->awaitingPayment(), "polls");
        // No failure may leave the button blocked; the user must be able to try again.
        QVERIFY(_wallet->canAddMoney());
    }

    void lists()
    {
        _f.setUp();
        // Two messages through the fake: one sent, one refunded.
        const Invoice inv = _f.addInvoice();
        // Outcomes are used up in the order of sending. Each send is awaited, so the invoice is
        // the one sent and the reminder the one refunded.
        _f.cloud.fake->wallet.outcomes = {QStringLiteral("sent"), QStringLiteral("refunded")};
        await(_f.messaging->sendInvoiceMessage(MessageChannel::whatsapp, inv, MessageKind::invoice, QStringLiteral("manual")));
        await(_f.messaging->sendInvoiceMessage(MessageChannel::whatsapp, inv, MessageKind::dueReminder, QStringLiteral("manual")));
        openWallet();
        // Two charges and one refund at 50 paise each: 100000 → 99950 → 99900 → 99950. The newest
        // row comes first, so the refund is on top with ₹999.50.
        QTRY_COMPARE(_wallet->ledgerRows().size(), 3);
        // The controller's rows and the list on the screen are compared separately, as the list
        // could lag behind or leave rows out.
        QCOMPARE(_f.find(QStringLiteral("WalletView.ledger"))->property("count").toInt(), 3);
        const QVariantMap refund = _wallet->ledgerRows().first().toMap();
        QCOMPARE(refund.value(QStringLiteral("title")).toString(), QStringLiteral("Refund — message failed"));
        QCOMPARE(refund.value(QStringLiteral("balance")).toString(), QStringLiteral("Balance ₹999.50"));
        _f.shot(QStringLiteral("wallet-ledger"));

        QVERIFY(_f.click(QStringLiteral("WalletView.historyTab")));
        QTRY_VERIFY(MessagingScreenFixture::shown(_f.find(QStringLiteral("WalletView.history"))));
        // The history is newest first as well, so its top row is the refunded reminder, which also
        // carries the reason for the failure.
        QTRY_COMPARE(_f.text(QStringLiteral("WalletView.historyTitle")), QStringLiteral("Due alert INV/2026/0001 — Asha Stores"));
        QCOMPARE(_f.text(QStringLiteral("WalletView.historyPill")), QStringLiteral("REFUNDED"));
        QCOMPARE(_f.text(QStringLiteral("WalletView.historyProblem")), QStringLiteral("This phone number is not on WhatsApp."));
        _f.shot(QStringLiteral("wallet-history"));
    }
};

// The class is declared in a .cpp file, so its meta-object code has to be included after it;
// without that include the program does not link.
QTEST_MAIN(WalletScreenTest)
#include "wallet_screen_test.moc"
