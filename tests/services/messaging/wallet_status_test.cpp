// The wallet status as the server sends it and as the cache keeps it, top-up orders, the gateway fee
// and the one money format of the messaging features.
#include "services/messaging/wallet_status.h"
#include "support/test_env.h"
#include "utils/currency_format.h"

#include <QtTest>

namespace {

// The 123 milliseconds are there to show that the cached time keeps them.
const QDateTime kNow(QDate(2025, 3, 31), QTime(14, 5, 9, 123));

OrderedJson parse(const char *text) { return OrderedJson::parse(text); }

// The names come in the object's own order, so a comparison with a list checks the order of
// writing as well as the set of members.
QStringList members(const OrderedJson &object)
{
    QStringList names;
    for (const auto &[k, v] : object.items())
        names << QString::fromStdString(k);
    return names;
}

} // namespace

// Most tests here are tables: the function ending in _data fills the rows, and its namesake runs
// once per row, with QTEST comparing a result to the named column. The only state shared between
// tests is the environment variable for the top-up page, set by topupOrder_data() and removed at
// the end.
class WalletStatusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    // Integers are read from their text: a JSON real, even 500.0, and a text with a fraction are not
    // integers and take the default, which Qt's own JSON could not tell apart.
    void integerMembers_data()
    {
        // A row that leaves a member out expects its default: 19900 for the minimum top-up and 0
        // for the balance. Null, true and a real number end up at the same defaults as a missing
        // member.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qint64>("minTopup");
        QTest::addColumn<qint64>("balance");
        QTest::newRow("integer") << QByteArray(R"({"minTopupPaise": 500, "balancePaise": 7})") << qint64(500) << qint64(7);
        QTest::newRow("text 500") << QByteArray(R"({"minTopupPaise": "500"})") << qint64(500) << qint64(0);
        QTest::newRow("real 500.0") << QByteArray(R"({"minTopupPaise": 500.0})") << qint64(19900) << qint64(0);
        QTest::newRow("text 199.5") << QByteArray(R"({"minTopupPaise": "199.5"})") << qint64(19900) << qint64(0);
        QTest::newRow("null") << QByteArray(R"({"minTopupPaise": null, "balancePaise": null})") << qint64(19900) << qint64(0);
        QTest::newRow("true") << QByteArray(R"({"minTopupPaise": true})") << qint64(19900) << qint64(0);
        // The largest 64-bit value is 9223372036854775807. A larger number takes the default and
        // is neither wrapped nor cut to the limit.
        QTest::newRow("above 64 bits") << QByteArray(R"({"balancePaise": 99999999999999999999})") << qint64(19900) << qint64(0);
        // A negative balance is a valid integer and is kept as it is, not raised to zero.
        QTest::newRow("negative balance") << QByteArray(R"({"balancePaise": -250})") << qint64(19900) << qint64(-250);
    }
    void integerMembers()
    {
        QFETCH(QByteArray, reply);
        const WalletStatus s = WalletStatus::fromJson(OrderedJson::parse(reply.constData()), kNow);
        QTEST(s.minTopupPaise, "minTopup");
        QTEST(s.balancePaise, "balance");
    }

    // One reply mixes valid members with ones of the wrong type, to show that a bad member falls
    // back by itself and does not spoil the others.
    void otherMembers()
    {
        const WalletStatus s = WalletStatus::fromJson(
            parse(R"({"status": "frozen", "services": {"whatsapp": true, "autoReminders": "true"},
                      "prices": {"whatsappPaise": "75", "smsPaise": 2.5},
                      "platformServiceEnabled": {"whatsapp": 1}, "senderName": null})"),
            kNow);
        QCOMPARE(s.walletState, QStringLiteral("frozen"));
        QVERIFY(s.isFrozen());
        QVERIFY(s.serviceEnabled(MessageChannel::whatsapp));
        QVERIFY(!s.autoRemindersEnabled()); // the text "true" is not JSON true
        // The number 1 does not count as true either; a switch is on only for a JSON true.
        QVERIFY(!s.platformOffers(MessageChannel::whatsapp));
        // A price follows the integer rule too: the text "75" gives 75, while the 2.5 for SMS
        // gives 0 and is not rounded to 2 or 3.
        QCOMPARE(s.priceFor(MessageChannel::whatsapp), qint64(75));
        QCOMPARE(s.prices.value(1).second, qint64(0));
        QCOMPARE(s.senderName, std::nullopt);
        QCOMPARE(s.fetchedAt, kNow);
        // Both members are missing from the reply, so these are the defaults: 236 basis points are
        // 2.36 %, and 5000000 paise are ₹50,000.00.
        QCOMPARE(s.gatewayFeeBps, qint64(236));
        QCOMPARE(s.maxTopupPaise, qint64(5000000));

        // "walletState" wins over "status"; neither gives "active".
        QCOMPARE(WalletStatus::fromJson(parse(R"({"walletState": "frozen", "status": "active"})"), kNow).walletState,
                 QStringLiteral("frozen"));
        // A null walletState counts as missing and lets "status" through. An unknown state such as
        // "x" is kept as text.
        QCOMPARE(WalletStatus::fromJson(parse(R"({"walletState": null, "status": "x"})"), kNow).walletState,
                 QStringLiteral("x"));
        QCOMPARE(WalletStatus::fromJson(parse("{}"), kNow).walletState, QStringLiteral("active"));
        // An array where an object is expected gives no switches at all, and the reply is still
        // accepted.
        QCOMPARE(WalletStatus::fromJson(parse(R"({"services": [true]})"), kNow).services, WalletStatus::Switches{});
    }

    // The reply names the state "status" but the cache writes it as "walletState", so reading the
    // cache relies on fromJson() knowing both names. The reading back passes a null time on
    // purpose: the statuses can be equal only if the time comes from the stored "fetchedAt" and
    // not from the argument.
    void cachedForm()
    {
        WalletStatus s = WalletStatus::fromJson(
            parse(R"({"balancePaise": 19430, "status": "active", "services": {"whatsapp": true, "autoReminders": false},
                      "senderName": "Sharma Traders", "prices": {"whatsappPaise": 50},
                      "platformServiceEnabled": {"whatsapp": true}, "minTopupPaise": 19900, "gatewayFeeBps": 236,
                      "gatewayFeeFixedPaise": 0, "maxTopupPaise": 5000000})"),
            kNow);
        const OrderedJson json = s.toJson();
        QCOMPARE(members(json), (QStringList{"balancePaise", "walletState", "services", "senderName", "prices",
                                             "platformServiceEnabled", "minTopupPaise", "gatewayFeeBps",
                                             "gatewayFeeFixedPaise", "maxTopupPaise", "fetchedAt"}));
        // Compares the exact text, so a change in member order, spacing or time format shows up
        // here. The time carries milliseconds and no zone suffix.
        QCOMPARE(QString::fromUtf8(JsonBody::encode(json)),
                 QStringLiteral(R"({"balancePaise":19430,"walletState":"active","services":{"whatsapp":true,"autoReminders":false},)"
                                R"("senderName":"Sharma Traders","prices":{"whatsappPaise":50},"platformServiceEnabled":{"whatsapp":true},)"
                                R"("minTopupPaise":19900,"gatewayFeeBps":236,"gatewayFeeFixedPaise":0,"maxTopupPaise":5000000,)"
                                R"("fetchedAt":"2025-03-31T14:05:09.123"})"));
        // Read back it is the same status; a missing sender is written as null.
        QCOMPARE(WalletStatus::fromJson(json, QDateTime()), s);
        s.senderName.reset();
        QVERIFY(s.toJson()["senderName"].is_null());
    }

    // The fee shown before paying: ceiling of bps × A / 10000 plus the fixed part, never the whole amount.
    void topupFee_data()
    {
        QTest::addColumn<qint64>("bps");
        QTest::addColumn<qint64>("fixed");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("fee");
        QTest::newRow("₹199.00 at 2.36 %: 469.64 rounds up") << qint64(236) << qint64(0) << qint64(19900) << qint64(470);
        QTest::newRow("exact: no rounding") << qint64(250) << qint64(0) << qint64(10000) << qint64(250);
        // 200 × 10000 / 10000 = 200, plus the fixed 300, gives 500.
        QTest::newRow("with a fixed part") << qint64(200) << qint64(300) << qint64(10000) << qint64(500);
        // The fee is held at the amount less one: 19900 − 1 = 19899, although the fixed part alone
        // is 50000. Something is thus always left to credit.
        QTest::newRow("fixed part above the amount leaves one paisa") << qint64(0) << qint64(50000) << qint64(19900) << qint64(19899);
        QTest::newRow("rate of 100 % leaves one paisa") << qint64(10000) << qint64(0) << qint64(1000) << qint64(999);
        // −500 × 10000 / 10000 is −500, which is raised to 0, so a negative rate never adds to the
        // credit.
        QTest::newRow("a negative fee is none") << qint64(-500) << qint64(0) << qint64(10000) << qint64(0);
        // The product would be 2 × 10^25, far above the 64-bit limit of about 9.2 × 10^18. The
        // result must be the cap of 4999999 and not whatever a wrapped product happens to give.
        QTest::newRow("a rate that would wrap 64 bits") << qint64(4000000000000000000LL) << qint64(0) << qint64(5000000)
                                                        << qint64(4999999);
    }
    void topupFee()
    {
        QFETCH(qint64, bps);
        QFETCH(qint64, fixed);
        QFETCH(qint64, amount);
        // Only the two fee members are set, since the fee depends on nothing else in these rows.
        WalletStatus s;
        s.gatewayFeeBps = bps;
        s.gatewayFeeFixedPaise = fixed;
        QTEST(s.topupFee(amount), "fee");
    }

    void formatPaise_data()
    {
        QTest::addColumn<qint64>("paise");
        QTest::addColumn<QString>("text");
        QTest::newRow("₹199.00") << qint64(19900) << QStringLiteral("₹199.00");
        QTest::newRow("five paise") << qint64(5) << QStringLiteral("₹0.05");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("₹0.00");
        // Indian grouping would give 12,34,567.89; the messaging features group by thousands.
        QTest::newRow("groups of three, not lakhs") << qint64(123456789) << QStringLiteral("₹1,234,567.89");
        // The minus sign stands before the currency symbol, not between the symbol and the digits.
        QTest::newRow("negative") << qint64(-19430) << QStringLiteral("-₹194.30");
        QTest::newRow("the largest") << std::numeric_limits<qint64>::max() << QStringLiteral("₹92,233,720,368,547,758.07");
        // The smallest value has no positive counterpart in 64 bits, so simply negating it to get
        // the digits would overflow. Its last digit is 8 where the largest value ends in 7.
        QTest::newRow("the smallest") << std::numeric_limits<qint64>::min() << QStringLiteral("-₹92,233,720,368,547,758.08");
    }
    void formatPaise()
    {
        QFETCH(qint64, paise);
        QTEST(CurrencyFormat::paise(paise), "text");
    }

    // The plain form: no symbol, no grouping.
    void formatPlainPaise_data()
    {
        QTest::addColumn<qint64>("paise");
        QTest::addColumn<QString>("text");
        QTest::newRow("a rise") << qint64(19430) << QStringLiteral("194.30");
        // Paise are padded to two digits and the rupee part is never empty, so 5 becomes 0.05 and
        // not .5 or 0.5.
        QTest::newRow("five paise") << qint64(5) << QStringLiteral("0.05");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0.00");
        QTest::newRow("ungrouped") << qint64(123456789) << QStringLiteral("1234567.89");
        QTest::newRow("negative") << qint64(-19430) << QStringLiteral("-194.30");
        // The plain form meets the same limit: the sign has to be split off without negating the
        // value as a signed 64-bit number.
        QTest::newRow("the smallest") << std::numeric_limits<qint64>::min() << QStringLiteral("-92233720368547758.08");
    }
    void formatPlainPaise()
    {
        QFETCH(qint64, paise);
        QTEST(CurrencyFormat::plainPaise(paise), "text");
    }

    // Only an https page opens; anything else is the maker's top-up page of the order.
    void topupOrder_data()
    {
        // Set here because the data function runs before the rows, and fromJson() needs the
        // address to build the page of an order. The value ends in a slash, while the expected
        // addresses have just one before "topup", so the slash must not be doubled.
        qputenv("TARVELLON_TOPUP_PAGE_URL", "https://pay.tarvellon.example/");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("orderId");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("checkout");
        // (moc reads a "//" inside a raw string as a comment: these are plain strings.)
        QTest::newRow("https kept") << QByteArray("{\"orderId\": \"order_1\", \"amountPaise\": 19900, \"checkoutUrl\": \"https://rzp.io/i/abc\"}")
                                    << "order_1" << qint64(19900) << "https://rzp.io/i/abc";
        // The order id is encoded for the query: the blank becomes a plus sign here, and the
        // ampersand in the next row becomes %26. Left as it is, that ampersand would end the
        // parameter and cut the id to "o".
        QTest::newRow("relative path, blank in the id")
            << QByteArray("{\"orderId\": \"order 7\", \"amountPaise\": \"500\", \"checkoutUrl\": \"/pay/7\"}") << "order 7" << qint64(500)
            << "https://pay.tarvellon.example/topup/?order=order+7";
        QTest::newRow("plain http is not opened")
            << QByteArray("{\"orderId\": \"o&1\", \"checkoutUrl\": \"http://rzp.io/i/abc\"}") << "o&1" << qint64(0)
            << "https://pay.tarvellon.example/topup/?order=o%261";
        // A secure address further along in the text does not help; what counts is the scheme the
        // text begins with.
        QTest::newRow("a scheme the browser would run")
            << QByteArray("{\"orderId\": \"o1\", \"checkoutUrl\": \"javascript:alert(1)//https://x\"}") << "o1" << qint64(0)
            << "https://pay.tarvellon.example/topup/?order=o1";
        // The amount follows the integer rule as well: 1.5 gives 0, just as the missing amounts
        // above do.
        QTest::newRow("no address") << QByteArray("{\"orderId\": \"o2\", \"amountPaise\": 1.5}") << "o2" << qint64(0)
                                    << "https://pay.tarvellon.example/topup/?order=o2";
    }
    void topupOrder()
    {
        QFETCH(QByteArray, reply);
        const TopupOrder order = TopupOrder::fromJson(OrderedJson::parse(reply.constData()));
        QTEST(order.orderId, "orderId");
        QTEST(order.amountPaise, "amount");
        QTEST(order.checkoutUrl, "checkout");
    }
    // Removed only after the last test, because every row of topupOrder() reads it.
    void cleanupTestCase() { qunsetenv("TARVELLON_TOPUP_PAGE_URL"); }
};

QTEST_GUILESS_MAIN(WalletStatusTest)
#include "wallet_status_test.moc"
