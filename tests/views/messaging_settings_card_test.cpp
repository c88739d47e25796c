// The settings screen's "Messaging Services" card in the real frame, reached from the sidebar, against
// the fake's wallet: the card without a status (connecting, then why not, and Retry), the note over a
// stale status, the two switches with the add-money question, and a refused change.
#include "controllers/messaging_settings_controller.h"
#include "views/messaging_screen_fixture.h"

using Route = FakeCloudServer::Route;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Joins the parts as raw text with no JSON escaping, so neither argument may hold a quote or a
// backslash. envelope("unavailable", "Server busy") gives
// {"ok":false,"error":{"code":"unavailable","message":"Server busy"}}.
QByteArray envelope(const char *code, const char *message)
{
    return QByteArray(R"({"ok":false,"error":{"code":")") + code + R"(","message":")" + message + R"("}})";
}

} // namespace

// One fixture serves all the tests and is rebuilt for each data row. Each test calls setUp itself,
// because some must set the clock before it or choose to start without a linked account; cleanup()
// undoes it afterwards. Faults are queued on the fake's functions route, which carries both status
// refreshes and setting changes, so a test has to know which request will meet the fault.
class MessagingSettingsCardTest : public QObject {
    Q_OBJECT

    MessagingScreenFixture _f;

    // Needs setUp first. Navigates through the sidebar's controller and returns once the view has
    // changed and the window has settled, so callers can look up items straight away. Opening the
    // card also starts a status refresh, which the tests below either wait out or make fail.
    void openSettings(QSize size = {1280, 860})
    {
        _f.open(size);
        Registry::find<SidebarController>()->openItem(u"settings"_s);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"SettingsView"_s);
        QTRY_VERIFY(_f.window.settled());
    }
    // The card's own controller, looked up in the window, so it is there only while the settings
    // screen is.
    MessagingSettingsController *card() const
    {
        return _f.window.find<MessagingSettingsController>(u"settings.messaging.controller"_s);
    }
    // Takes the row's full name, such as "settings.messaging.reminders", and adds ".switch". The
    // row must be on screen, as the found item is used without a null check.
    bool switchOn(const QString &row) const
    {
        return _f.find(row + u".switch"_s)->property("checked").toBool();
    }
    // Filters by path because status refreshes use the same route. Refused requests count too,
    // since the fake records what arrived and not what it accepted.
    QList<FakeCloudServer::Request> settingChanges() const
    {
        QList<FakeCloudServer::Request> out;
        for (const auto &r : _f.cloud.fake->requestsTo(Route::functions))
            if (r.path.endsWith(u"/updateMessagingSettings"_s))
                out << r;
        return out;
    }

private slots:
    void initTestCase() { _f.initProcess(this); }
    // setUp passes the clock on only when one is set, and tearDown leaves it alone, so without
    // this reset the fixed date of staleStatus would carry over into later tests.
    void init() { _f.clock = nullptr; }
    void cleanup() { _f.tearDown(); }

    // No status held: a spinner while the first refresh runs, then the crossed-out Wi-Fi, the reason and
    // an enabled Retry; a good Retry brings the balance.
    void withoutStatus_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the server refuses") << true << "Wallet store is down";
        QTest::newRow("no Google account linked") << false << "Link a Google account in Settings first.";
    }
    void withoutStatus()
    {
        QFETCH(bool, linked);
        QFETCH(QString, reason);
        _f.setUp(linked);
        // With a linked account setUp returns only once a status is held, so it has to be dropped
        // to get the empty card.
        _f.messaging->clearStatus();
        // Set after setUp, so the first fetch there succeeds and the refresh started by opening
        // the card fails. The 400 ms delay keeps the spinner up long enough to be checked, and a
        // single use leaves Retry a normal answer.
        if (linked)
            _f.cloud.fake->fault(Route::functions, {.status = 500, .body = envelope("internal", "Wallet store is down"),
                                                    .delay = 400ms, .times = 1});
        openSettings();
        if (linked) {
            QTRY_VERIFY(_f.window.shown(u"settings.messaging.spinner"_s));
            QCOMPARE(_f.text(u"settings.messaging.emptyText"_s), u"Connecting to your wallet... (internet required once)"_s);
            QVERIFY(!_f.find(u"settings.messaging.retry"_s)->isEnabled());
            _f.shot(u"settings-messaging-connecting"_s);
        }
        QTRY_VERIFY(_f.window.shown(u"settings.messaging.offline"_s));
        QVERIFY(!_f.window.shown(u"settings.messaging.spinner"_s));
        QCOMPARE(_f.text(u"settings.messaging.emptyText"_s), reason);
        QVERIFY(!_f.window.shown(u"settings.messaging.balance"_s));
        _f.shot(u"settings-messaging-offline-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        // Without an account there is no wallet for Retry to load.
        if (!linked)
            return;
        QVERIFY(_f.click(u"settings.messaging.retry"_s));
        QTRY_COMPARE(_f.text(u"settings.messaging.balance"_s), u"Balance: ₹1,000.00"_s);
        QVERIFY(!_f.window.shown(u"settings.messaging.stale"_s));
        QVERIFY(_f.click(u"settings.messaging.openWallet"_s));
        QTRY_COMPARE(Navigator::instance()->currentName(), u"WalletView"_s);
    }

    // A status fetched on 2 January 2026 and a failed refresh: the note with that date and the error,
    // WhatsApp's availability unknown; its Retry clears the note.
    void staleStatus()
    {
        // Must come before setUp, which copies the clock into the service's options. The status
        // fetched there is then dated 2 January, shown day first as 02/01/2026.
        _f.clock = [] { return QDateTime(QDate(2026, 1, 2), QTime(18, 30)); };
        _f.setUp();
        // Changed after setUp has fetched a status, so the held one still has the old offer until
        // a refresh succeeds.
        _f.cloud.fake->wallet.whatsappOffered = false;
        _f.cloud.fake->fault(Route::functions, {.status = 503, .body = envelope("unavailable", "Server busy"), .times = 1});
        openSettings();
        QTRY_VERIFY(_f.window.shown(u"settings.messaging.stale"_s));
        // The note can be up while a refresh is still running; the error text is read once that
        // has ended.
        QTRY_VERIFY(!_f.messaging->isRefreshing());
        QCOMPARE(_f.text(u"settings.messaging.staleText"_s),
                 u"Could not refresh from the server. Showing details saved on 02/01/2026."_s);
        QCOMPARE(_f.text(u"settings.messaging.staleError"_s), u"Server busy"_s);
        // The held status still offers WhatsApp; only a fresh one says it is not offered.
        QCOMPARE(_f.text(u"settings.messaging.whatsapp.subtitle"_s), u"Send invoice details and due alerts — ₹0.50 per message"_s);
        _f.shot(u"settings-messaging-stale"_s);
        QVERIFY(_f.click(u"settings.messaging.staleRetry"_s));
        QTRY_VERIFY(!_f.window.shown(u"settings.messaging.stale"_s));
        QCOMPARE(_f.text(u"settings.messaging.whatsapp.subtitle"_s), u"Coming soon — this service is not available yet"_s);
        QVERIFY(!_f.find(u"settings.messaging.whatsapp.switch"_s)->isEnabled());
        QVERIFY(_f.find(u"settings.messaging.reminders.switch"_s)->isEnabled());
        // Not offered and stale: the reason is unknown.
        _f.cloud.fake->fault(Route::functions, {.status = 503, .body = envelope("unavailable", "Server busy"), .times = 1});
        // Called directly, because the note and its Retry button are hidden after the good
        // refresh.
        card()->retry();
        QTRY_VERIFY(_f.window.shown(u"settings.messaging.stale"_s));
        QCOMPARE(_f.text(u"settings.messaging.whatsapp.subtitle"_s), u"Availability could not be checked — press Retry above"_s);
    }

    // Each switch sends its one key; turning one on with an empty wallet asks first, and sends whatever
    // the answer. The switch shows the server's answer.
    void switches_data()
    {
        QTest::addColumn<QString>("row");
        // The row names the items on screen and the key goes into the request; they differ for
        // reminders, "reminders" against "autoReminders".
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("balance");
        // The switch's state before the click, so the expected state afterwards is !from. A
        // question is expected only where from is false and the balance is 0.
        QTest::addColumn<bool>("from");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("answer"); // "later", "add" or "" when nothing is asked
        QTest::newRow("WhatsApp on at ₹0: Later still sends") << "whatsapp" << "whatsapp" << qint64(0) << false << true << "later";
        QTest::newRow("WhatsApp on at ₹0: Add opens the wallet") << "whatsapp" << "whatsapp" << qint64(0) << false << true << "add";
        // The boundary: 1 paisa is far below the ₹199.00 the question suggests, yet only an empty
        // wallet asks.
        QTest::newRow("WhatsApp on with one paisa asks nothing") << "whatsapp" << "whatsapp" << qint64(1) << false << false << "";
        QTest::newRow("WhatsApp off at ₹0 asks nothing") << "whatsapp" << "whatsapp" << qint64(0) << true << false << "";
        QTest::newRow("reminders on at ₹0: Later still sends") << "reminders" << "autoReminders" << qint64(0) << false << true << "later";
        QTest::newRow("reminders off at ₹0 asks nothing") << "reminders" << "autoReminders" << qint64(0) << true << false << "";
    }
    void switches()
    {
        QFETCH(QString, row);
        QFETCH(QString, key);
        QFETCH(qint64, balance);
        QFETCH(bool, from);
        QFETCH(bool, asks);
        QFETCH(QString, answer);
        const QString name = u"settings.messaging."_s + row;
        // Starts unlinked so the wallet can be arranged before the first status is fetched.
        // Linking comes after that, and the wait for a status is repeated here because setUp does
        // it only for a linked start.
        _f.setUp(false);
        _f.cloud.fake->wallet.balancePaise = balance;
        _f.cloud.fake->wallet.whatsappOn = key == u"whatsapp"_s ? from : false;
        _f.cloud.fake->wallet.autoReminders = key == u"autoReminders"_s ? from : false;
        _f.cloud.link();
        QTRY_VERIFY(_f.messaging->hasStatus());
        openSettings();
        QTRY_VERIFY(!_f.messaging->isRefreshing());
        QTRY_COMPARE(switchOn(name), from);
        QVERIFY(_f.click(name + u".switch"_s));
        if (asks) {
            QVERIFY(_f.window.waitOpened(u"settings.messaging.addMoneyDialog"_s));
            QCOMPARE(_f.text(u"settings.messaging.addMoneyMessage"_s),
                     u"Your wallet balance is ₹0. To send messages, add at least ₹199.00 to your wallet. The service will stay "
                     "on, but messages can only be sent when the wallet has enough balance."_s);
            QCOMPARE(_f.text(u"settings.messaging.addMoneyOpen"_s), u"Add ₹199.00"_s);
            // While the question is open nothing has been sent and the switch still shows its old
            // state.
            QVERIFY(settingChanges().isEmpty());
            QCOMPARE(switchOn(name), from);
            _f.shot(u"settings-messaging-add-money"_s);
            QVERIFY(_f.click(answer == u"add"_s ? u"settings.messaging.addMoneyOpen"_s : u"settings.messaging.addMoneyLater"_s));
        } else {
            // A dialog that should not open cannot be waited for, so this gives a wrong one time
            // to appear.
            QTest::qWait(100);
            QVERIFY(!_f.window.opened(u"settings.messaging.addMoneyDialog"_s));
        }
        QTRY_COMPARE(settingChanges().size(), 1);
        // Compares the whole body, so a second key would fail. Turning reminders on sends
        // {"services":{"autoReminders":true}}.
        QCOMPARE(QString::fromUtf8(settingChanges().first().body),
                 u"{\"services\":{\"%1\":%2}}"_s.arg(key, from ? u"false"_s : u"true"_s));
        QTRY_COMPARE(key == u"whatsapp"_s ? _f.cloud.fake->wallet.whatsappOn : _f.cloud.fake->wallet.autoReminders, !from);
        QTRY_COMPARE(Navigator::instance()->currentName(), answer == u"add"_s ? u"WalletView"_s : u"SettingsView"_s);
        // Add leaves the settings screen, so the switch is read only when the card is still
        // showing. The held status below is checked for both answers.
        if (answer != u"add"_s)
            QTRY_COMPARE(switchOn(name), !from);
        QTRY_COMPARE(key == u"whatsapp"_s ? _f.messaging->status()->serviceEnabled(MessageChannel::whatsapp)
                                          : _f.messaging->status()->autoRemindersEnabled(),
                     !from);
    }

    // A refused change: "Could Not Save" with the reason, and the switch stays where it was.
    void refusedChange_data()
    {
        QTest::addColumn<int>("fault"); // 0 refusal, 1 broken connection, 2 account unlinked
        QTest::addColumn<QString>("reason");
        QTest::newRow("the server refuses") << 0 << "Settings are locked for this wallet.";
        QTest::newRow("the connection breaks") << 1 << "Check your internet connection and try again.";
        QTest::newRow("no account linked") << 2 << "Sign in with Google first.";
    }
    void refusedChange()
    {
        QFETCH(int, fault);
        QFETCH(QString, reason);
        _f.setUp();
        openSettings({390, 844});
        // Lets the refresh from opening the card finish first, otherwise that request could meet
        // the fault meant for the change.
        QTRY_VERIFY(!_f.messaging->isRefreshing());
        QTRY_VERIFY(_f.window.shown(u"settings.messaging.balance"_s));
        _f.shot(u"settings-messaging-mobile"_s);
        if (fault == 0)
            _f.cloud.fake->fault(Route::functions,
                                 {.status = 403, .body = envelope("permission_denied", "Settings are locked for this wallet.")});
        else if (fault == 1)
            _f.cloud.fake->fault(Route::functions, {.delivery = FakeCloudServer::Delivery::closeMidBody});
        else
            await(_f.cloud.cloud->unlink());
        // The fault applies to the click alone, so the change is counted against this number, and
        // the toasts are emptied so that lastToast() cannot return an earlier one.
        const int before = settingChanges().size();
        _f.toasts.clear();
        QVERIFY(_f.click(u"settings.messaging.reminders.switch"_s));
        QTRY_COMPARE(_f.lastToast(), u"Could Not Save | "_s + reason);
        // The switch and the status are read after the save has ended, not halfway through it.
        QTRY_VERIFY(!card()->isSaving());
        QVERIFY(!switchOn(u"settings.messaging.reminders"_s));
        QVERIFY(!_f.messaging->status()->autoRemindersEnabled());
        // The refusal and the cut connection both happen after the request reached the server, so
        // each counts 1; without an account nothing is sent.
        QCOMPARE(settingChanges().size() - before, fault == 2 ? 0 : 1);
    }

    // The controller checks its own input: an unknown key, or WhatsApp while the server does not offer it.
    void refusesUnknownChanges()
    {
        _f.setUp(false);
        _f.cloud.fake->wallet.whatsappOffered = false;
        _f.cloud.link();
        QTRY_VERIFY(_f.messaging->hasStatus());
        // A controller of its own, with no settings screen open, so the checks are shown to be in
        // the controller and not just in disabled switches.
        MessagingSettingsController c;
        QTRY_VERIFY(!_f.messaging->isRefreshing());
        // False means the change was turned down on the spot. True means only that saving has
        // begun, hence the waits after the accepted one.
        QVERIFY(!c.setService(u"sms"_s, true));
        QVERIFY(!c.setService(u"whatsapp"_s, true));
        QVERIFY(c.setService(u"autoReminders"_s, true));
        QTRY_VERIFY(_f.cloud.fake->wallet.autoReminders);
        QTRY_VERIFY(!c.isSaving());
        // The single request is the accepted change, which proves that the two refused ones sent
        // nothing.
        QCOMPARE(settingChanges().size(), 1);
    }
};

// Supplies main() with the application object the window needs. The .moc include has to follow
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(MessagingSettingsCardTest)
#include "messaging_settings_card_test.moc"
