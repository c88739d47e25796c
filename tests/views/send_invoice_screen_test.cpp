// Sending an invoice from a screen: the send menu of SendInvoiceButton in the real frame (its entries,
// prices and reasons, a send from it), the feedback of every outcome, the low-balance dialog and its
// way to the wallet screen, a silent send, and a menu entry that waits while its message is on its way.
#include "controllers/invoice_message_actions.h"
#include "controllers/invoice_preview_route.h"
#include "services/sales_seams.h"
#include "views/sales/sales_routes.h"
#include "views/messaging_screen_fixture.h"

using Route = FakeCloudServer::Route;
using namespace std::chrono_literals;

// The fixture is a member shared by the tests, but each test calls setUp itself because the
// starting state differs: with or without a held status, a changed wallet, a removed service.
// cleanup then tears it down after every test row.
class SendInvoiceScreenTest : public QObject {
    Q_OBJECT

    MessagingScreenFixture _f;

    // Pushes a small test screen holding the send button over the current screen, so _f.open() has
    // to come first. The kind is passed as text and picks the tooltip and the message, as
    // "due_reminder" does in the low-balance test. It returns once the window has settled, so that
    // clicks land on the final layout.
    void host(const Invoice &invoice, const QString &kind = QStringLiteral("invoice"))
    {
        Navigator::instance()->pushScreen(QUrl::fromLocalFile(QFINDTESTDATA("SendButtonHost.qml")),
                                          {{QStringLiteral("invoice"), QVariant::fromValue(invoice)}, {QStringLiteral("kind"), kind}},
                                          QStringLiteral("SendButtonHost"));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("SendButtonHost"));
        QTRY_VERIFY(_f.window.settled());
    }

    // Opens the menu (once an earlier one has gone) and gives its WhatsApp entry.
    QQuickItem *whatsappEntry()
    {
        QQuickItem *button = _f.find(QStringLiteral("host.send"));
        // An earlier menu can still be closing, and a click now could hit that one. The openMenu
        // property turns null when it has gone; the wait ends after 300 rounds of 10 ms, about 3
        // seconds.
        for (int i = 0; i < 300 && button && button->property("openMenu").value<QObject *>(); ++i)
            QTest::qWait(10);
        if (!_f.click(QStringLiteral("host.send")))
            return nullptr;
        QObject *menu = nullptr;
        // The menu object can exist before its opening has finished, so the loop reads the
        // property again in each round and waits for "opened" as well.
        for (int i = 0; i < 300 && !(menu && menu->property("opened").toBool()); ++i) {
            QTest::qWait(10);
            menu = button->property("openMenu").value<QObject *>();
        }
        QQuickItem *entry = nullptr;
        if (menu)
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, 0));
        // The WhatsApp entry is expected at index 0. If another entry is there, or no menu came,
        // the result is null and the caller's QVERIFY(entry) fails instead of clicking something
        // else.
        return entry && entry->objectName() == QLatin1String("appMenuPopup.entry.whatsapp") ? entry : nullptr;
    }

    // The entry item carries its data as a map in the "entry" property. The subtitle in it gives
    // the reason an entry is disabled; a missing key gives an empty string.
    QString subtitleOf(QQuickItem *entry) const
    {
        return entry->property("entry").toMap().value(QStringLiteral("subtitle")).toString();
    }

    // Looks the dialog up afresh on each call, and null means that it does not exist. Callers
    // therefore test the pointer before reading "opened", and wait for null to know that the
    // dialog has been destroyed and not merely hidden.
    QObject *lowBalance() const
    {
        return _f.window.rootItem()->findChild<QObject *>(QStringLiteral("lowBalanceDialog"));
    }

private slots:
    void initTestCase()
    {
        _f.initProcess(this);
    }
    void cleanup() { _f.tearDown(); }

    void menuWithoutStatus()
    {
        // Passing false starts without a held messaging status, so there is no price to show: the
        // label stays plain "WhatsApp" and the subtitle tells why the entry is disabled.
        _f.setUp(false);
        _f.open();
        host(_f.addInvoice());
        QQuickItem *entry = whatsappEntry();
        QVERIFY(entry);
        QCOMPARE(entry->property("text").toString(), QStringLiteral("WhatsApp"));
        QVERIFY(!entry->isEnabled());
        QCOMPARE(subtitleOf(entry), QStringLiteral("Connect to the internet once to load prices"));
        _f.shot(QStringLiteral("send-menu-no-status"));
    }

    void sendFromTheMenu()
    {
        _f.setUp();
        _f.open();
        host(_f.addInvoice());
        QCOMPARE(_f.find(QStringLiteral("host.send"))->property("tooltip").toString(), QStringLiteral("Send to customer"));
        QQuickItem *entry = whatsappEntry();
        QVERIFY(entry);
        QCOMPARE(entry->property("text").toString(), QStringLiteral("WhatsApp — ₹0.50"));
        QVERIFY(entry->isEnabled());
        _f.shot(QStringLiteral("send-menu"));
        _f.window.click(entry);
        // The send runs through the fake server and its toast comes later, so this waits. Once the
        // toast is there the reply has been handled, and the history and request checks below can
        // read the fake directly.
        QTRY_COMPARE(_f.lastToast(), QStringLiteral("WhatsApp Sent | Invoice details sent to Asha Stores (₹0.50 used)."));
        QCOMPARE(_f.toasts.last().backgroundColor, AppToast::kNormalColor);
        QCOMPARE(_f.cloud.fake->history.size(), 1);
        QCOMPARE(_f.cloud.fake->requestsTo(Route::functions).last().json()["origin"], "manual");
    }

    // The feedback of each outcome: title, message, colours and how long it stays.
    void feedback_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("problemColours");
        QTest::addColumn<int>("ms");
        // The table's column is an int, so the enum values are cast here and cast back to
        // MessageKind in the test.
        const int invoice = int(MessageKind::invoice), reminder = int(MessageKind::dueReminder);
        QTest::newRow("reminder sent") << "" << reminder << "WhatsApp Sent | Payment reminder sent to Asha Stores (₹0.50 used)." << false << 2000;
        QTest::newRow("already reminded today") << "duplicate" << reminder
                                                << "Already Sent Today | This invoice already got a reminder today. Try again tomorrow."
                                                << false << 2000;
        QTest::newRow("queued") << "queued" << invoice
                                << "Still Sending | This message is still being processed. Check Wallet & Messages in a minute "
                                   "before sending it again."
                                << false << 4000;
        QTest::newRow("refunded") << "refunded" << invoice
                                  << "Message Failed | This phone number is not on WhatsApp. The amount was returned to your wallet."
                                  << true << 4000;
        QTest::newRow("wallet frozen") << "frozen" << invoice << "Could Not Send | This wallet is frozen. Contact support." << true << 2000;
        QTest::newRow("unsaved invoice") << "unsaved" << invoice << "Could Not Send | Save the invoice before sending it." << true << 2000;
    }
    void feedback()
    {
        QFETCH(QString, setup);
        QFETCH(int, kind);
        _f.setUp();
        // A copy that can be changed: the "unsaved" row clears its id, while the other rows send
        // the invoice as stored.
        Invoice inv = _f.addInvoice();
        // The first reminder goes straight through the service, without the UI wrapper, and leaves
        // no toast. The send under test is then the second one of the day, and its toast is the
        // single one counted at the end.
        if (setup == QLatin1String("duplicate"))
            await(_f.messaging->sendInvoiceMessage(MessageChannel::whatsapp, inv, MessageKind::dueReminder, QStringLiteral("auto")));
        // Scripts the fake's outcome for the coming send; the setup text doubles as the outcome's
        // name. It must be in place before the send starts.
        if (setup == QLatin1String("queued") || setup == QLatin1String("refunded"))
            _f.cloud.fake->wallet.outcomes = {setup};
        if (setup == QLatin1String("frozen"))
            _f.cloud.fake->wallet.state = QStringLiteral("frozen");
        if (setup == QLatin1String("unsaved"))
            inv.id.reset();
        const SendMessageResult r = await(InvoiceMessageActions::sendInvoiceMessageWithUi(
            MessageChannel::whatsapp, inv, MessageKind(kind), QStringLiteral("manual")));
        QTRY_VERIFY(!_f.toasts.isEmpty());
        QTEST(_f.lastToast(), "toast");
        QFETCH(bool, problemColours);
        // Compares two booleans, so a row with false also proves that the red problem background
        // is absent, and the next line does the same for the text colour.
        QCOMPARE(_f.toasts.last().backgroundColor == QColor(0xFE, 0xE2, 0xE2), problemColours);
        QCOMPARE(_f.toasts.last().textColor == QColor(0xDC, 0x26, 0x26), problemColours);
        QTEST(int(_f.toasts.last().duration.count()), "ms");
        // One outcome gives one toast: a refunded message, for example, must not report a send
        // first and the failure after it.
        QCOMPARE(_f.toasts.size(), 1);
        QVERIFY(!r.status.isEmpty());
    }

    // An empty wallet: the dialog with price, balance and least top-up; "Later" only closes it, "Add
    // Money" opens the wallet screen over the current one.
    void lowBalanceDialog()
    {
        _f.setUp();
        // 20 paise is ₹0.20, less than the ₹0.50 price. It is set after setUp, so the app still
        // holds the earlier balance and leaves the entry enabled; the server's answer is what
        // brings up the dialog.
        _f.cloud.fake->wallet.balancePaise = 20;
        _f.open();
        const Invoice inv = _f.addInvoice();
        host(inv, QStringLiteral("due_reminder"));
        QCOMPARE(_f.find(QStringLiteral("host.send"))->property("tooltip").toString(), QStringLiteral("Send payment reminder"));
        QQuickItem *entry = whatsappEntry();
        QVERIFY(entry && entry->isEnabled()); // the held status still says ₹1,000.00
        _f.window.click(entry);
        QTRY_VERIFY(lowBalance() && lowBalance()->property("opened").toBool());
        QCOMPARE(_f.text(QStringLiteral("lowBalanceDialog.message")),
                 QStringLiteral("This message needs ₹0.50 but your wallet has ₹0.20. Add at least ₹199.00 to continue."));
        _f.shot(QStringLiteral("send-low-balance"));
        QVERIFY(_f.click(QStringLiteral("lowBalanceDialog.later")));
        // Waits until the dialog object is gone, so that the lookup in the second half of the test
        // cannot find this first one.
        QTRY_VERIFY(!lowBalance());
        QCOMPARE(Navigator::instance()->currentName(), QStringLiteral("SendButtonHost"));
        QVERIFY(_f.toasts.isEmpty());

        entry = whatsappEntry();
        QVERIFY(entry);
        QCOMPARE(subtitleOf(entry), QStringLiteral("Wallet balance too low")); // the reply corrected the balance
        QVERIFY(!entry->isEnabled());
        // The entry is disabled now, so the second send cannot start from the menu. Close it
        // before calling the action directly, or it would stay open behind the dialog.
        QMetaObject::invokeMethod(_f.find(QStringLiteral("host.send"))->property("openMenu").value<QObject *>(), "close");
        // The task is kept and not awaited here, because the test has to go on and click inside
        // the dialog that this send opens. It is awaited after that click.
        auto sending = InvoiceMessageActions::sendInvoiceMessageWithUi(MessageChannel::whatsapp, inv, MessageKind::dueReminder,
                                                                       QStringLiteral("manual"));
        QTRY_VERIFY(lowBalance() && lowBalance()->property("opened").toBool());
        QVERIFY(_f.click(QStringLiteral("lowBalanceDialog.addMoney")));
        // Choosing "Add Money" does not change the result: the message was not sent, and the
        // caller still gets "insufficient".
        QCOMPARE(await(std::move(sending)).status, QStringLiteral("insufficient"));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("WalletView"));
        // Three screens: the one the fixture opened, SendButtonHost and WalletView on top. A depth
        // of 2 would mean that the wallet had replaced the current screen, and going back would
        // miss the invoice.
        QCOMPARE(Navigator::instance()->depth(), 3);
    }

    void silent()
    {
        _f.setUp();
        _f.cloud.fake->wallet.balancePaise = 0;
        _f.open();
        // The last argument, true, asks for a silent send, as a bulk run needs: the outcome is
        // returned to the caller and not shown.
        const SendMessageResult r = await(InvoiceMessageActions::sendInvoiceMessageWithUi(
            MessageChannel::whatsapp, _f.addInvoice(), MessageKind::dueReminder, QStringLiteral("bulk"), true));
        QCOMPARE(r.status, QStringLiteral("insufficient"));
        // Nothing can be waited for when nothing should happen, so the event loop runs for 50 ms
        // to let a late dialog or toast appear before the checks.
        QTest::qWait(50);
        QVERIFY(!lowBalance());
        QVERIFY(_f.toasts.isEmpty());
    }

    // The sales screens send through the seam the messaging service registers: on a phone the invoices
    // list's row sheet, and the review's send button, with the same rules as every other send; without
    // a held status both stay disabled with the first rule's reason.
    void fromTheSalesScreens_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("messaging set up") << true;
        QTest::newRow("no status yet") << false;
    }
    void fromTheSalesScreens()
    {
        QFETCH(bool, linked);
        _f.setUp(linked);
        _f.open({390, 844});
        // The sender is registered in both rows, with or without a status. The unlinked row
        // therefore tests a disabled entry, not a missing one.
        QVERIFY(Registry::find<InvoiceMessageSender>());
        const Invoice inv = _f.addInvoice();
        // The predicate given to qWaitFor can return just a bool, so the menu is passed out
        // through the captured variable. The button is looked up again in each round because its
        // menu appears some time after the click.
        const auto openedMenu = [&](const QString &button) {
            QObject *menu = nullptr;
            QTest::qWaitFor([&] {
                menu = _f.find(button)->property("openMenu").value<QObject *>();
                return menu && menu->property("opened").toBool();
            });
            return menu;
        };
        Navigator::instance()->pushScreen(Navigator::screenUrl(QStringLiteral("InvoicesListView.qml")), {},
                                          QStringLiteral("InvoicesListView"));
        QVERIFY(_f.click(QStringLiteral("invoicesList.card0.menu")));
        QVERIFY(openedMenu(QStringLiteral("invoicesList.card0.menu")));
        QQuickItem *tile = _f.find(QStringLiteral("appMenuSheet.tile.whatsapp"));
        QVERIFY(tile);
        QCOMPARE(tile->isEnabled(), linked);
        // A linked tile has no subtitle, since there is no reason to give; the unlinked one shows
        // the same text as the frame's menu.
        QCOMPARE(subtitleOf(tile), linked ? QString() : QStringLiteral("Connect to the internet once to load prices"));
        _f.shot(QStringLiteral("sales-list-send-") + (linked ? "linked" : "unlinked"));
        if (linked) {
            _f.window.click(tile);
            QTRY_COMPARE(_f.lastToast(), QStringLiteral("WhatsApp Sent | Invoice details sent to Asha Stores (₹0.50 used)."));
            QTRY_COMPARE(_f.cloud.fake->chargedSends, 1);
        } else {
            // No tile can be tapped in the unlinked row, so Escape closes the sheet. Both rows
            // then meet at the wait below, which keeps the review from opening while the list's
            // sheet is still there.
            _f.window.key(Qt::Key_Escape);
        }
        QTRY_VERIFY(!_f.find(QStringLiteral("invoicesList.card0.menu"))->property("openMenu").value<QObject *>());

        SalesRoutes::openReview(inv);
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("InvoiceDetailView"));
        QTRY_VERIFY(_f.window.settled());
        QVERIFY(_f.click(QStringLiteral("review.send")));
        QVERIFY(openedMenu(QStringLiteral("review.send")));
        // The review's sheet names its entries "row" where the list's sheet names them "tile", and
        // here the price is checked in the label.
        QQuickItem *row = _f.find(QStringLiteral("appMenuSheet.row.whatsapp"));
        QVERIFY(row);
        QCOMPARE(row->property("entry").toMap().value(QStringLiteral("label")).toString(),
                 linked ? QStringLiteral("WhatsApp — ₹0.50") : QStringLiteral("WhatsApp"));
        QCOMPARE(row->isEnabled(), linked);
        if (!linked) {
            QCOMPARE(subtitleOf(row), QStringLiteral("Connect to the internet once to load prices"));
            QCOMPARE(_f.cloud.fake->chargedSends, 0);
            return;
        }
        _f.window.click(row);
        // The count runs on from the list's send: one charge there, one here. The same invoice may
        // be sent by hand twice, unlike the reminder that is refused on the same day.
        QTRY_COMPARE(_f.cloud.fake->chargedSends, 2);
        QTRY_COMPARE(_f.toasts.size(), 2);
    }

    // While its message is on its way the entry waits; a second tap cannot send it twice.
    void entryWaitsWhileSending()
    {
        _f.setUp();
        _f.open();
        const Invoice inv = _f.addInvoice();
        host(inv);
        // The delay holds the server's reply for 400 ms, which leaves time to see the sending
        // state and open the menu again. It must be set before the click.
        _f.cloud.fake->fault(Route::functions, {.delay = 400ms});
        QQuickItem *entry = whatsappEntry();
        QVERIFY(entry);
        _f.window.click(entry);
        // The sending state is kept by invoice, channel and kind together, so the query has to
        // name all three.
        QTRY_VERIFY(_f.messaging->isSending(*inv.id, MessageChannel::whatsapp, MessageKind::invoice));
        entry = whatsappEntry();
        QVERIFY(entry);
        QVERIFY(!entry->isEnabled());
        QCOMPARE(subtitleOf(entry), QStringLiteral("Sending..."));
        _f.shot(QStringLiteral("send-menu-sending"));
        QMetaObject::invokeMethod(_f.find(QStringLiteral("host.send"))->property("openMenu").value<QObject *>(), "close");
        // Let the delayed reply arrive before counting charges; an earlier count could read 0, and
        // the send would still be running at tear-down.
        QTRY_VERIFY(!_f.messaging->isSending(*inv.id, MessageChannel::whatsapp, MessageKind::invoice));
        QCOMPARE(_f.cloud.fake->chargedSends, 1);
    }

    // A saved invoice's preview carries the menu: the invoice goes to its customer from there.
    void fromTheInvoicePreview()
    {
        _f.setUp();
        _f.open();
        InvoicePreviewRoute::open(_f.addInvoice());
        QTRY_COMPARE(Navigator::instance()->currentName(), QString::fromLatin1(InvoicePreviewRoute::kScreenName));
        QTRY_VERIFY(_f.window.settled());
        QVERIFY(_f.click(QStringLiteral("invoicePreview.send")));
        QQuickItem *button = _f.find(QStringLiteral("invoicePreview.send"));
        // The menu is created after the click. Wait for the object first, then for "opened", since
        // the entry is clicked at its place on the screen.
        QTRY_VERIFY(button->property("openMenu").value<QObject *>());
        QObject *menu = button->property("openMenu").value<QObject *>();
        QTRY_VERIFY(menu->property("opened").toBool());
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, 0));
        QVERIFY(entry && entry->isEnabled());
        _f.shot(QStringLiteral("send-from-preview"));
        _f.window.click(entry);
        QTRY_COMPARE(_f.lastToast(), QStringLiteral("WhatsApp Sent | Invoice details sent to Asha Stores (₹0.50 used)."));
    }

    void disabledWithoutMessaging()
    {
        _f.setUp();
        // The service is taken out before the window opens, so the button finds none when it is
        // created. The fixture's pointer is cleared as well, so that it does not go on naming a
        // service that is no longer registered.
        Registry::remove<MessagingService>();
        _f.messaging = nullptr;
        _f.open();
        host(_f.addInvoice());
        QVERIFY(!_f.find(QStringLiteral("host.send"))->isEnabled());
    }
};

QTEST_MAIN(SendInvoiceScreenTest)
#include "send_invoice_screen_test.moc"
