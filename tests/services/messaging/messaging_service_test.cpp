// MessagingService against the fake's wallet: the status with its cache and single refresh, the send
// of one message (local refusals, the body, retries, time-outs, replays, the server's refusals and
// replies, the balance it reports, the audit row, a second tap), top-up orders, lists and switches.
#include "services/auth_service.h"
#include "services/cloud/cloud_errors.h"
#include "services/cloud/cloud_fixture.h"
#include "services/cloud/local_secret_store.h"
#include "services/database_service.h"
#include "services/messaging/messaging_service.h"

using Route = FakeCloudServer::Route;
using namespace std::chrono_literals;

namespace {

const QDateTime kNow(QDate(2026, 3, 7), QTime(10, 5, 0, 250));

Invoice sale(std::optional<QString> phone = QStringLiteral("+91 98765-43210"), std::optional<qint64> id = 42)
{
    Invoice inv;
    inv.id = id;
    inv.invoiceNumber = QStringLiteral("INV/2026/0042");
    inv.grandTotal = 1180.5;
    inv.paidAmount = 180.25;
    inv.dueDate = QDateTime(QDate(2025, 4, 1), QTime(0, 0));
    auto c = std::make_shared<Customer>();
    c->name = QStringLiteral("Asha Stores");
    c->phone = std::move(phone);
    inv.customer = c;
    auto p = std::make_shared<CompanyProfile>();
    p->companyName = QStringLiteral("Sharma Traders");
    p->gstin = QStringLiteral("27AAPFU0939F1ZV");
    inv.companyDetails = p;
    return inv;
}

OrderedJson errorBody(const char *code, const char *message)
{
    return {{"ok", false}, {"error", {{"code", code}, {"message", message}}}};
}

QByteArray bytes(const OrderedJson &j) { return QByteArray::fromStdString(j.dump()); }

} // namespace

class MessagingServiceTest : public QObject {
    Q_OBJECT

    CloudFixture _f;
    MessagingService *_m = nullptr;
    QList<std::chrono::milliseconds> _waits;
    QList<QUrl> _opened;
    std::optional<QString> _deviceId = QStringLiteral("5b9f6c2e-1d4a-4e8b-9c3f-7a2d6e1b0c45");

    QList<FakeCloudServer::Request> calls(const QString &path) const
    {
        QList<FakeCloudServer::Request> out;
        for (const auto &r : _f.fake->requestsTo(Route::functions))
            if (r.path == path)
                out << r;
        return out;
    }

    SendMessageResult send(Invoice inv = sale(), MessageKind kind = MessageKind::invoice)
    {
        return await(_m->sendInvoiceMessage(MessageChannel::whatsapp, std::move(inv), kind, QStringLiteral("manual")));
    }

    void makeService()
    {
        MessagingService::Options o;
        o.clock = [this] { return _f.now; };
        o.sleep = [this](std::chrono::milliseconds wait) -> QCoro::Task<> {
            _waits << wait;
            co_return;
        };
        o.deviceId = [this]() -> QCoro::Task<std::optional<QString>> { co_return _deviceId; };
        o.openBrowser = [this](QUrl url) -> QCoro::Task<bool> {
            _opened << url;
            co_return true;
        };
        _m = Registry::put(new MessagingService(o));
    }

private slots:
    void initTestCase() { initTestProcess(); }

    void init()
    {
        _f.setUp(kNow);
        _f.link();
        _waits.clear();
        _opened.clear();
        makeService();
    }

    void cleanup()
    {
        _m = nullptr;
        _f.tearDown();
    }

    // ---- Status ----

    void refreshAppliesAndCaches()
    {
        QSignalSpy changed(_m, &MessagingService::statusChanged);
        const auto status = await(_m->refreshStatus());
        QVERIFY(status);
        QCOMPARE(status->balancePaise, qint64(100000));
        QCOMPARE(status->priceFor(MessageChannel::whatsapp), qint64(50));
        QCOMPARE(status->walletState, QStringLiteral("active"));
        QCOMPARE(status->senderName, QStringLiteral("Tarvellon"));
        QCOMPARE(status->fetchedAt, kNow);
        QCOMPARE(_m->status(), status);
        QCOMPARE(_m->lastError(), std::nullopt);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(calls("/walletStatus").value(0).body, QByteArray("{}"));

        const QString cached = Preferences::open()->value(QStringLiteral("wallet_status_cache_v1")).toString();
        QCOMPARE(cached, QStringLiteral(R"({"balancePaise":100000,"walletState":"active","services":{"whatsapp":true,)"
                                        R"("autoReminders":false},"senderName":"Tarvellon","prices":{"whatsappPaise":50},)"
                                        R"("platformServiceEnabled":{"whatsapp":true},"minTopupPaise":19900,"gatewayFeeBps":236,)"
                                        R"("gatewayFeeFixedPaise":0,"maxTopupPaise":5000000,"fetchedAt":"2026-03-07T10:05:00.250"})"));
    }

    // A status reply without "status" is "active" even with its own "walletState".
    void replyWithoutState()
    {
        _f.fake->fault(Route::functions, {.body = R"({"ok":true,"walletState":"frozen","balancePaise":5})"});
        QCOMPARE(await(_m->refreshStatus())->walletState, QStringLiteral("active"));
    }

    void cacheAtStart_data()
    {
        QTest::addColumn<QString>("cache");
        QTest::addColumn<qint64>("balance"); // -1: no status
        QTest::newRow("not JSON") << "{balancePaise: 5" << qint64(-1);
        QTest::newRow("an array") << "[1,2]" << qint64(-1);
        QTest::newRow("a cached status") << R"({"balancePaise":"777","walletState":"frozen"})" << qint64(777);
    }
    void cacheAtStart()
    {
        QFETCH(QString, cache);
        await(_f.cloud->unlink());
        Preferences::open()->setValue(QStringLiteral("wallet_status_cache_v1"), cache);
        await(_m->init());
        QFETCH(qint64, balance);
        QCOMPARE(_m->status() ? _m->status()->balancePaise : -1, balance);
        QCOMPARE(_f.fake->requestsTo(Route::functions).size(), 0);
        // Not linked: the refresh keeps what is held and says why.
        QCOMPARE(_m->lastErrorText(), QStringLiteral("Link a Google account in Settings first."));
        QCOMPARE(_m->isShowingStaleStatus(), balance >= 0);
    }

    // Linking starts a refresh of its own.
    void linkingRefreshes()
    {
        await(_f.cloud->unlink());
        await(_m->init());
        QVERIFY(!_m->hasStatus());
        _f.link();
        QTRY_VERIFY(_m->hasStatus());
        QCOMPARE(calls("/walletStatus").size(), 1);
    }

    void twoRefreshesMakeOneRequest()
    {
        await(_m->refreshStatus());
        _f.fake->wallet.balancePaise = 555;
        _f.fake->fault(Route::functions, {.delay = 100ms});
        auto first = _m->refreshStatus();
        QVERIFY(_m->isRefreshing());
        const auto second = await(_m->refreshStatus());
        QCOMPARE(second->balancePaise, qint64(100000)); // the one held before the request
        QCOMPARE(await(std::move(first))->balancePaise, qint64(555));
        QCOMPARE(calls("/walletStatus").size(), 2);
        QVERIFY(!_m->isRefreshing());
    }

    void failedRefreshKeepsTheStatus()
    {
        await(_m->refreshStatus());
        _f.fake->fault(Route::functions, {.status = 503, .body = bytes(errorBody("unavailable", "Try again soon."))});
        QCOMPARE(await(_m->refreshStatus()), std::nullopt);
        QCOMPARE(_m->lastErrorText(), QStringLiteral("Try again soon."));
        QCOMPARE(_m->status()->balancePaise, qint64(100000));
        QVERIFY(_m->isShowingStaleStatus());
        await(_m->refreshStatus());
        QVERIFY(!_m->isShowingStaleStatus());
    }

    void updateSettings()
    {
        const WalletStatus s = await(_m->updateSettings({{QStringLiteral("autoReminders"), true}}));
        QVERIFY(s.autoRemindersEnabled());
        QVERIFY(_f.fake->wallet.autoReminders);
        QCOMPARE(calls("/updateMessagingSettings").value(0).body, QByteArray(R"({"services":{"autoReminders":true}})"));
        QVERIFY(Preferences::open()->value(QStringLiteral("wallet_status_cache_v1")).toString().contains(
            QStringLiteral(R"("autoReminders":true)")));
    }

    // ---- One send ----

    void localRefusals_data()
    {
        QTest::addColumn<QVariant>("phone");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("cancelledReminder");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no phone, even unsaved") << QVariant() << false << false << "missing_recipient" << "Customer has no phone number";
        QTest::newRow("blank phone") << QVariant("  ") << true << false << "missing_recipient" << "Customer has no phone number";
        QTest::newRow("four digits") << QVariant("1234") << true << false << "invalid_recipient" << "Customer phone number is not valid";
        QTest::newRow("unsaved with a valid phone") << QVariant("9876543210") << false << false << "error"
                                                    << "Save the invoice before sending it.";
        QTest::newRow("reminder of a cancelled invoice") << QVariant("9876543210") << true << true << "error" << "This invoice is cancelled.";
    }
    void localRefusals()
    {
        QFETCH(QVariant, phone);
        QFETCH(bool, saved);
        QFETCH(bool, cancelledReminder);
        Invoice inv = sale(phone.isValid() ? std::optional<QString>(phone.toString()) : std::nullopt,
                           saved ? std::optional<qint64>(42) : std::nullopt);
        if (cancelledReminder)
            inv.status = InvoiceStatus::CANCELLED;
        const SendMessageResult r = send(inv, cancelledReminder ? MessageKind::dueReminder : MessageKind::invoice);
        QTEST(r.status, "status");
        QTEST(r.userMessage.value_or(QString()), "message");
        QCOMPARE(r.errorCode, std::nullopt);
        QCOMPARE(r.pricePaise, qint64(0));
        QCOMPARE(r.balancePaise, std::nullopt);
        QCOMPARE(_f.fake->requestsTo(Route::functions).size(), 0);
    }

    void body()
    {
        const SendMessageResult r = send();
        QCOMPARE(r.status, QStringLiteral("sent"));
        const auto sent = calls("/sendInvoiceMessage");
        QCOMPARE(sent.size(), 1);
        const QString id = QString::fromStdString(sent[0].json()["messageId"].get<std::string>());
        QCOMPARE(sent[0].body,
                 (QStringLiteral(R"({"messageId":"%1","channel":"whatsapp","kind":"invoice","origin":"manual",)"
                                 R"("recipient":{"phone":"919876543210"},"invoice":{"number":"INV/2026/0042","localId":"42",)"
                                 R"("dueDateIso":"2025-03-31T18:30:00.000Z","balanceDuePaise":100025,"totalPaise":118050,)"
                                 R"("customerName":"Asha Stores","businessName":"Sharma Traders · GSTIN 27AAPFU0939F1ZV"},)"
                                 R"("deviceId":"5b9f6c2e-1d4a-4e8b-9c3f-7a2d6e1b0c45"})")
                      .arg(id))
                     .toUtf8());

        // Without a device id, a due date, a customer name or a profile.
        _deviceId.reset();
        Invoice bare = sale(QStringLiteral("9876543210"), 7);
        bare.dueDate.reset();
        bare.companyDetails.reset();
        auto c = std::make_shared<Customer>(*bare.customer);
        c->name.clear();
        bare.customer = c;
        send(bare, MessageKind::dueReminder);
        const OrderedJson second = calls("/sendInvoiceMessage").value(1).json();
        QVERIFY(second["deviceId"].is_null());
        QVERIFY(second["invoice"]["dueDateIso"].is_null());
        QCOMPARE(second["invoice"]["customerName"], "Customer");
        QCOMPARE(second["invoice"]["businessName"], "My Business");
        QCOMPARE(second["kind"], "due_reminder");
    }

    // Which failures are tried again (with the same message id, after 1.5 s and 3 s) and which not.
    void retries_data()
    {
        QTest::addColumn<int>("faultStatus");
        QTest::addColumn<QByteArray>("faultBody");
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("errorCode");
        QTest::newRow("503 three times") << 503 << QByteArray("<html>busy</html>") << 3 << 3 << "error" << "request_failed";
        QTest::newRow("503 once, then sent") << 503 << QByteArray() << 1 << 2 << "sent" << "";
        QTest::newRow("internal with 400 is tried again")
            << 400 << bytes(errorBody("internal", "Internal error.")) << 2 << 3 << "sent" << "";
        QTest::newRow("another 400 is not") << 400 << bytes(errorBody("invalid_argument", "Bad phone.")) << 1 << 1 << "error"
                                            << "invalid_argument";
        QTest::newRow("wallet frozen") << 403 << bytes(errorBody("wallet_frozen", "Frozen.")) << 1 << 1 << "error" << "wallet_frozen";
    }
    void retries()
    {
        QFETCH(int, faultStatus);
        QFETCH(QByteArray, faultBody);
        QFETCH(int, times);
        FakeCloudServer::Fault fault{.status = faultStatus, .times = times};
        if (!faultBody.isEmpty())
            fault.body = faultBody;
        _f.fake->fault(Route::functions, fault);
        const SendMessageResult r = send();
        QTEST(r.status, "status");
        QTEST(r.errorCode.value_or(QString()), "errorCode");
        QFETCH(int, requests);
        const auto sent = calls("/sendInvoiceMessage");
        QCOMPARE(sent.size(), requests);
        for (const auto &s : sent)
            QCOMPARE(s.json()["messageId"], sent[0].json()["messageId"]);
        QList<std::chrono::milliseconds> waits;
        for (int i = 1; i < requests; ++i)
            waits << std::chrono::milliseconds(1500 * i);
        QCOMPARE(_waits, waits);
        if (r.status == QLatin1String("error"))
            QCOMPARE(r.balancePaise, std::nullopt);
    }

    void offlineAfterThreeTimeouts()
    {
        _f.cloud->http().setDeadline(200ms);
        await(_f.cloud->getIdToken()); // the token first: only the sends time out
        _f.fake->fault(Route::functions, {.delivery = FakeCloudServer::Delivery::noReply, .times = 3});
        const SendMessageResult r = send();
        QCOMPARE(r.status, QStringLiteral("error"));
        QCOMPARE(r.errorCode, QStringLiteral("offline"));
        QCOMPARE(r.userMessage, QStringLiteral("Could not reach the server. Check your internet connection."));
        QCOMPARE(calls("/sendInvoiceMessage").size(), 3);
        QCOMPARE(_waits, (QList<std::chrono::milliseconds>{1500ms, 3000ms}));
    }

    // The first attempt reached the server, its answer did not come back: the second attempt carries
    // the same message id, and the server answers with the first outcome instead of charging again.
    void replayAfterALostReply()
    {
        _f.cloud->http().setDeadline(300ms);
        await(_f.cloud->getIdToken());
        _f.fake->fault(Route::functions, {.delivery = FakeCloudServer::Delivery::noReply});
        const SendMessageResult r = send();
        QCOMPARE(r.status, QStringLiteral("sent"));
        QVERIFY(r.replayed);
        QCOMPARE(_f.fake->chargedSends, 1);
        QCOMPARE(_f.fake->wallet.balancePaise, qint64(100000 - 50));
        QCOMPARE(r.balancePaise, qint64(100000 - 50));
    }

    void unauthenticated()
    {
        _f.fake->setRefreshToken(QStringLiteral("1//a-token-the-program-does-not-hold"));
        const SendMessageResult r = send();
        QCOMPARE(r.status, QStringLiteral("error"));
        QCOMPARE(r.errorCode, QStringLiteral("unauthenticated"));
        QVERIFY(r.userMessage->startsWith(QStringLiteral("Your Google session expired.")));
        QCOMPARE(calls("/sendInvoiceMessage").size(), 0);
        QVERIFY(_waits.isEmpty());

        await(_f.cloud->unlink());
        QCOMPARE(send().userMessage, QStringLiteral("Sign in with Google first."));
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<bool>("refunded");
        QTest::addColumn<QString>("message");
        QTest::newRow("queued is pending") << QByteArray(R"({"ok":true,"status":"queued","pricePaise":50})") << "pending" << qint64(50)
                                           << false << "";
        QTest::newRow("refunded is failed") << QByteArray(R"({"ok":true,"status":"refunded","pricePaise":50,"error":"meta_status_131026"})")
                                            << "failed" << qint64(50) << true << "This phone number is not on WhatsApp.";
        QTest::newRow("refunded flag on a failure") << QByteArray(R"({"ok":true,"status":"failed","refunded":true,"pricePaise":"50"})")
                                                    << "failed" << qint64(50) << true << "The message could not be sent.";
        QTest::newRow("no status") << QByteArray(R"({"ok":true})") << "failed" << qint64(0) << false << "The message could not be sent.";
        QTest::newRow("a status the client does not know") << QByteArray(R"({"ok":true,"status":"scheduled","pricePaise":50.0})")
                                                           << "scheduled" << qint64(0) << false << "";
    }
    void replies()
    {
        QFETCH(QByteArray, reply);
        _f.fake->fault(Route::functions, {.body = reply});
        const SendMessageResult r = send();
        QTEST(r.status, "status");
        QTEST(r.pricePaise, "price");
        QTEST(r.refunded, "refunded");
        QTEST(r.userMessage.value_or(QString()), "message");
        QCOMPARE(r.errorCode, std::nullopt);
        QVERIFY(!r.replayed);
    }

    // The balance a reply reports corrects the held status; the cache keeps the last status reply.
    void balanceCorrection()
    {
        await(_m->refreshStatus());
        const QString cached = Preferences::open()->value(QStringLiteral("wallet_status_cache_v1")).toString();
        QSignalSpy changed(_m, &MessagingService::statusChanged);
        const SendMessageResult r = send();
        QCOMPARE(r.balancePaise, qint64(99950));
        QCOMPARE(_m->status()->balancePaise, qint64(99950));
        QCOMPARE(_m->status()->priceFor(MessageChannel::whatsapp), qint64(50));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(Preferences::open()->value(QStringLiteral("wallet_status_cache_v1")).toString(), cached);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("errorCode");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("balance"); // -1: none
        QTest::newRow("empty wallet") << "balance 20" << "insufficient" << "insufficient_balance" << qint64(50) << qint64(20);
        QTest::newRow("not set up") << "unconfigured" << "inactive" << "service_unconfigured" << qint64(0) << qint64(-1);
        QTest::newRow("switched off") << "off" << "inactive" << "service_disabled" << qint64(0) << qint64(-1);
        QTest::newRow("not offered") << "not offered" << "inactive" << "service_inactive" << qint64(0) << qint64(-1);
    }
    void refusals()
    {
        QFETCH(QString, setup);
        await(_m->refreshStatus());
        auto &w = _f.fake->wallet;
        if (setup == QLatin1String("balance 20"))
            w.balancePaise = 20;
        w.configured = setup != QLatin1String("unconfigured");
        w.whatsappOn = setup != QLatin1String("off");
        w.whatsappOffered = setup != QLatin1String("not offered");
        const SendMessageResult r = send();
        QTEST(r.status, "status");
        QTEST(r.errorCode.value_or(QString()), "errorCode");
        QTEST(r.pricePaise, "price");
        QFETCH(qint64, balance);
        QCOMPARE(r.balancePaise.value_or(-1), balance);
        QCOMPARE(_m->status()->balancePaise, balance >= 0 ? balance : qint64(100000));
        QVERIFY(!r.userMessage.value_or(QString()).isEmpty());
        QCOMPARE(calls("/sendInvoiceMessage").size(), 1); // not tried again
    }

    void auditRow()
    {
        auto *auth = Registry::put(new AuthService(nullptr));
        await(auth->ensureLocalSession());
        send(sale(QStringLiteral("9876543210"), 42), MessageKind::dueReminder);
        const QString db = DatabaseService::getDatabaseFilePath();
        QTRY_COMPARE(sqliteShell(db, QStringLiteral("SELECT action, entity_type, entity_id, new_values_json FROM sys_audit_log "
                                                    "WHERE action LIKE 'message.%'"))
                         .trimmed(),
                     QStringLiteral(R"(message.whatsapp.sent|invoice|42|{"kind":"due_reminder","origin":"manual"})"));
        // A refusal writes none.
        _f.fake->wallet.balancePaise = 0;
        send();
        QTest::qWait(50);
        QCOMPARE(sqliteShell(db, QStringLiteral("SELECT count(*) FROM sys_audit_log WHERE action LIKE 'message.%'")).trimmed(),
                 QStringLiteral("1"));
    }

    // A second tap while the first send is on its way sends nothing and says it is still sending.
    void secondTapWhileSending()
    {
        _f.fake->fault(Route::functions, {.delay = 150ms});
        QSignalSpy sends(_m, &MessagingService::sendsChanged);
        auto first = _m->sendInvoiceMessage(MessageChannel::whatsapp, sale(), MessageKind::invoice, QStringLiteral("manual"));
        QVERIFY(_m->isSending(42, MessageChannel::whatsapp, MessageKind::invoice));
        QVERIFY(!_m->isSending(42, MessageChannel::whatsapp, MessageKind::dueReminder));
        const SendMessageResult second = send(sale(), MessageKind::invoice);
        QCOMPARE(second.status, QStringLiteral("pending"));
        QCOMPARE(await(std::move(first)).status, QStringLiteral("sent"));
        QCOMPARE(calls("/sendInvoiceMessage").size(), 1);
        QCOMPARE(_f.fake->chargedSends, 1);
        QVERIFY(!_m->isSending(42, MessageChannel::whatsapp, MessageKind::invoice));
        QCOMPARE(sends.size(), 2);
        // Once done, the next tap sends again.
        QCOMPARE(send().status, QStringLiteral("sent"));
        QCOMPARE(_f.fake->chargedSends, 2);
    }

    // ---- Top-ups and lists ----

    void topupOrders()
    {
        const TopupOrder order = await(_m->createTopupOrder(19900));
        QCOMPARE(order.orderId, QStringLiteral("order_1"));
        QCOMPARE(order.amountPaise, qint64(19900));
        QCOMPARE(order.checkoutUrl, QStringLiteral("https://checkout.razorpay.example/pay/order_1"));
        QCOMPARE(calls("/createWalletTopupOrder").value(0).body, QByteArray(R"({"amountPaise":19900})"));
        QVERIFY(await(_m->openTopupPage(order)));
        QCOMPARE(_opened, QList<QUrl>{QUrl(QStringLiteral("https://checkout.razorpay.example/pay/order_1"))});

        _f.fake->fault(Route::functions, {.body = R"({"ok":true,"amountPaise":19900})"});
        try {
            await(_m->createTopupOrder(19900));
            QFAIL("an order without id was taken");
        } catch (const CloudApiException &e) {
            QCOMPARE(e.code, QStringLiteral("bad_response"));
            QCOMPARE(e.message, QStringLiteral("The wallet service returned an invalid order. Try again."));
            QCOMPARE(e.statusCode, std::nullopt);
            QCOMPARE(e.details, std::nullopt);
        }
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, await(_m->createTopupOrder(0)));
        QVERIFY_THROWS_EXCEPTION(CloudApiException, await(_m->createTopupOrder(100))); // below the server's minimum
    }

    // With no account linked the calls that need one say so before the keyring or the server is asked,
    // even when the keyring still holds a refresh token of an account gone.
    void callsNeedALinkedAccount()
    {
        await(_f.cloud->unlink());
        await(LocalSecretStore().write(QString::fromLatin1(CloudAccountService::kRefreshTokenKey), QStringLiteral("left-over")));
        _f.fake->requests.clear();
        const auto needsAccount = [](auto call) {
            try {
                call();
            } catch (const CloudAccountException &e) {
                return e.message == QLatin1String("Sign in with Google first.");
            }
            return false;
        };
        QVERIFY(needsAccount([&] { await(_m->createTopupOrder(19900)); }));
        QVERIFY(needsAccount([&] { await(_m->fetchLedger()); }));
        QVERIFY(needsAccount([&] { await(_m->fetchMessageHistory()); }));
        QVERIFY(needsAccount([&] { await(_m->updateSettings({{QStringLiteral("whatsapp"), false}})); }));
        QCOMPARE(_f.fake->requests.size(), 0);
    }

    void lists()
    {
        send();
        const QList<OrderedJson> ledger = await(_m->fetchLedger());
        QCOMPARE(ledger.size(), 1);
        QCOMPARE(ledger[0]["type"], "debit");
        QCOMPARE(await(_m->fetchMessageHistory()).value(0)["status"], "sent");
        QCOMPARE(calls("/walletLedger").value(0).body, QByteArray(R"({"limit":50})"));
        QCOMPARE(calls("/messageHistory").value(0).body, QByteArray(R"({"limit":50})"));

        _f.fake->fault(Route::functions, {.body = R"({"ok":true,"entries":[{"type":"credit"},3,"x",null,{"type":"debit"}]})"});
        QCOMPARE(await(_m->fetchLedger()).size(), 2);
        _f.fake->fault(Route::functions, {.body = R"({"ok":true,"entries":{"type":"credit"}})"});
        QCOMPARE(await(_m->fetchLedger()).size(), 0);
        _f.fake->fault(Route::functions, {.status = 500});
        QVERIFY_THROWS_EXCEPTION(CloudApiException, await(_m->fetchMessageHistory()));
    }
};

QTEST_GUILESS_MAIN(MessagingServiceTest)
#include "messaging_service_test.moc"
