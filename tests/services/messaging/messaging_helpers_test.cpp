// The small rules of the messaging features, each a table: phone numbers, paise, the sender line,
// message ids, provider errors, the device identifier (checked with the openssl command), why a send
// is not offered, the India day, the amount typed for a top-up and the rows of the wallet's lists.
#include "controllers/invoice_message_actions.h"
#include "controllers/wallet_controller.h"
#include "services/messaging/device_identity_service.h"
#include "services/messaging/messaging_service.h"
#include "services/messaging/reminder_scheduler_service.h"
#include "support/test_env.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A phone of std::nullopt gives a customer without a number, while withCustomer = false leaves the
// invoice with no customer at all.
Invoice invoiceFor(std::optional<QString> phone, InvoiceStatus status = InvoiceStatus::ISSUED, bool withCustomer = true)
{
    Invoice inv;
    inv.id = 7;
    inv.invoiceNumber = QStringLiteral("INV/2026/0007");
    inv.status = status;
    if (withCustomer) {
        auto c = std::make_shared<Customer>();
        c->name = QStringLiteral("Asha");
        c->phone = std::move(phone);
        inv.customer = c;
    }
    return inv;
}

// Fills in WhatsApp alone. offered is the platform's switch and on is the user's own; they lead to
// different reasons in sendDisabledReason().
WalletStatus statusWith(qint64 balance, qint64 price, bool offered = true, bool on = true)
{
    WalletStatus s;
    s.balancePaise = balance;
    // Prices are kept under "whatsappPaise", while both switches use the plain channel name.
    s.prices = {{QStringLiteral("whatsappPaise"), price}};
    s.platformServiceEnabled = {{QStringLiteral("whatsapp"), offered}};
    s.services = {{QStringLiteral("whatsapp"), on}};
    return s;
}

} // namespace

// Mostly calls to static functions with no state between them. The device identifier is the
// exception: its file list and the id it keeps belong to the whole process, so the order of steps
// inside deviceIdFiles() matters.
class MessagingHelpersTest : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;

private slots:
    void initTestCase() { initTestProcess(); }

    void normalizeWhatsAppPhone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number"); // empty: none
        // Ten digits are taken for an Indian number and get 91 in front.
        QTest::newRow("ten digits") << "9876543210" << "919876543210";
        // The leading 0 is dropped before 91 is added: 09876543210 becomes 9876543210, then
        // 919876543210.
        QTest::newRow("leading 0") << "09876543210" << "919876543210";
        QTest::newRow("+91 with blanks and dashes") << "+91 98765-43210" << "919876543210";
        // Already twelve digits with the country code, so no second 91 is added.
        QTest::newRow("91 and ten digits") << "919876543210" << "919876543210";
        // Blanks and the plus sign go, the digits stay: 2 + 4 + 6 + 1 = 13, and no Indian prefix
        // is added.
        QTest::newRow("foreign, 13 digits") << "+44 7911 123456 7" << "4479111234567";
        QTest::newRow("fifteen digits") << "123456789012345" << "123456789012345";
        // One digit above the longest number accepted, which has fifteen.
        QTest::newRow("sixteen digits") << "1234567890123456" << "";
        // Eleven digits are shortened only after a leading 0. This one passes unchanged, as a
        // number that already has its country code.
        QTest::newRow("eleven digits without 0") << "19876543210" << "19876543210";
        QTest::newRow("five digits") << "12345" << "";
        // QChar::isDigit() would accept these characters, so the rule has to look for 0 to 9
        // itself.
        QTest::newRow("Devanagari digits are not digits") << "९८७६५४३२१०" << "";
        QTest::newRow("nothing") << "  " << "";
    }
    void normalizeWhatsAppPhone()
    {
        QFETCH(QString, text);
        QFETCH(QString, number);
        // No value and an empty string compare equal here, which lets the table use plain text for
        // both.
        QCOMPARE(MessagingService::normalizeWhatsAppPhone(text).value_or(QString()), number);
    }

    void toPaise_data()
    {
        QTest::addColumn<double>("rupees");
        QTest::addColumn<qint64>("paise");
        // 0.125 is a power of two and so exact in binary, and 0.125 × 100 is exactly 12.5.
        // Rounding away from zero gives 13, where rounding to even would give 12.
        QTest::newRow("0.125 is exactly a half: away from zero") << 0.125 << qint64(13);
        // The double nearest to 1.005 lies slightly below it, so the product stays under 100.5 and
        // rounds down to 100. No correction is made for what was typed.
        QTest::newRow("1.005 is 100.4999… in double") << 1.005 << qint64(100);
        QTest::newRow("199.99") << 199.99 << qint64(19999);
        // A negative amount becomes 0 and is not carried on as a debt.
        QTest::newRow("negative") << -5.0 << qint64(0);
        QTest::newRow("-0.004 rounds to none") << -0.004 << qint64(0);
        // Converting NaN or infinity to an integer is undefined in C++, so both must be caught
        // before the conversion. They give 0, unlike a finite value that is too large.
        QTest::newRow("not a number") << std::nan("") << qint64(0);
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << qint64(0);
        // Finite but far beyond qint64, so the result stops at the maximum; a plain cast would be
        // undefined here too.
        QTest::newRow("beyond 64 bits") << 1e300 << std::numeric_limits<qint64>::max();
    }
    void toPaise()
    {
        QFETCH(double, rupees);
        QTEST(MessagingService::toPaise(rupees), "paise");
    }

    void businessLabel_data()
    {
        // QVariant columns, because an invalid QVariant can stand for a missing value while ""
        // stays an empty one. Both cases occur in the table.
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QVariant>("gstin");
        QTest::addColumn<QString>("label");
        // The name is trimmed; the GSTIN is trimmed and also put in upper case.
        QTest::newRow("name and GSTIN") << QVariant(" Sharma Traders ") << QVariant(" 27aapfu0939f1zv ")
                                        << "Sharma Traders · GSTIN 27AAPFU0939F1ZV";
        QTest::newRow("no GSTIN") << QVariant("Sharma Traders") << QVariant("") << "Sharma Traders";
        // The sample GSTIN counts as none, even in lower case, so the case must be settled before
        // it is compared. The blank name falls back to "My Business".
        QTest::newRow("blank name and the sample GSTIN in lower case") << QVariant("  ") << QVariant("07aaaaa0000a1z5")
                                                                        << "My Business";
        QTest::newRow("nothing at all") << QVariant() << QVariant() << "My Business";
    }
    void businessLabel()
    {
        QFETCH(QVariant, name);
        QFETCH(QVariant, gstin);
        const auto opt = [](const QVariant &v) { return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt; };
        QTEST(MessagingService::businessLabel(opt(name), opt(gstin)), "label");
    }

    void generateMessageId()
    {
        // Checks the version 4 layout: the third group starts with 4 and the fourth with 8, 9, a
        // or b. The anchors at both ends rule out extra characters.
        static const QRegularExpression layout(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> seen;
        for (int i = 0; i < 500; ++i) {
            const QString id = MessagingService::generateMessageId();
            QVERIFY2(layout.match(id).hasMatch(), qPrintable(id));
            seen.insert(id);
        }
        // The set drops repeats, so its size is 500 only when no two ids were equal.
        QCOMPARE(seen.size(), 500);
    }

    void friendlyProviderError_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QString>("message");
        const QString notOn = QStringLiteral("This phone number is not on WhatsApp.");
        const QString tooMany = QStringLiteral("Too many messages right now. Try again in a minute.");
        const QString unavailable = QStringLiteral("WhatsApp sending is not available right now. Try again later or contact support.");
        const QString generic = QStringLiteral("The message could not be sent.");
        QTest::newRow("none") << QVariant() << generic;
        QTest::newRow("blank") << QVariant("   ") << generic;
        // Blanks around the text and its case are ignored before the code is read.
        QTest::newRow("status form, any case, blanks") << QVariant("  META_STATUS_131026 ") << notOn;
        // The number after the colon decides, not the HTTP status before it: 400 is skipped and
        // 131056 is looked up.
        QTest::newRow("http form 400: 131056") << QVariant("meta_http_400: 131056") << tooMany;
        QTest::newRow("http form without blank") << QVariant("meta_http_500:131000") << unavailable;
        // Code 0 has its own message, so it must not be mistaken for a code that could not be
        // read, which would give the generic text.
        QTest::newRow("code 0") << QVariant("meta_status_0") << unavailable;
        QTest::newRow("code 4") << QVariant("meta_status_4") << tooMany;
        QTest::newRow("unknown code") << QVariant("meta_status_999") << generic;
        // The start of the text is enough here; what follows the colon is not shown to the user.
        QTest::newRow("invalid phone") << QVariant("invalid_phone: 123") << QStringLiteral("Customer phone number is not valid");
        // A known code is honoured only at the start of the text, so one quoted inside another
        // message does not count.
        QTest::newRow("code later in the text") << QVariant("error meta_status_131026") << generic;
    }
    void friendlyProviderError()
    {
        QFETCH(QVariant, text);
        QTEST(MessagingService::friendlyProviderError(text.isValid() ? std::optional<QString>(text.toString()) : std::nullopt),
              "message");
    }

    void retryDelays()
    {
        // The argument counts from 1. These two values fit both doubling and adding 1500 ms each
        // time, so the test leaves the growth beyond them open.
        QCOMPARE(MessagingService::retryDelay(1), std::chrono::milliseconds(1500));
        QCOMPARE(MessagingService::retryDelay(2), std::chrono::milliseconds(3000));
    }

    // The id sent is HMAC-SHA-256(machine id, application id) in the v4 layout, as openssl works it out.
    void deviceIdFromMachineId()
    {
        // 32 hex characters, so 16 bytes once decoded. The decoded bytes are the HMAC key, not the
        // text, which is why openssl gets it below as "hexkey:".
        const QByteArray machineId = "0a1b2c3d4e5f60718293a4b5c6d7e8f9";
        const QString appIdFile = _dir.filePath(QStringLiteral("app-id"));
        {
            // The inner block closes the file, and so flushes it, before openssl reads it.
            QFile f(appIdFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The constant is hex text, and the message to be signed is its raw bytes.
            f.write(QByteArray::fromHex(DeviceIdentityService::kApplicationId));
        }
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-mac"),
                                                  QStringLiteral("HMAC"), QStringLiteral("-macopt"),
                                                  QStringLiteral("hexkey:") + QString::fromLatin1(machineId), QStringLiteral("-r"),
                                                  appIdFile});
        QVERIFY(openssl.waitForFinished(10000));
        // With -r the digest comes first on the line, followed by a blank and the file name, so
        // the first piece is enough. SHA-256 gives 32 bytes and an id in this layout has room for
        // 16, so the rest is cut off.
        QByteArray digest = QByteArray::fromHex(openssl.readAllStandardOutput().split(' ').value(0)).left(16);
        QCOMPARE(digest.size(), 16);
        // Keeps the low four bits and sets the version to 4: 0xAB becomes 0x4B.
        digest[6] = char((quint8(digest[6]) & 0x0F) | 0x40);
        // Keeps the low six bits and sets the top two to 10: 0xFF becomes 0xBF. This is why the
        // fourth group can start only with 8, 9, a or b.
        digest[8] = char((quint8(digest[8]) & 0x3F) | 0x80);
        const QByteArray h = digest.toHex();
        // Cuts the 32 hex characters into groups of 8, 4, 4, 4 and 12.
        const QString expected = QString::fromLatin1(h.mid(0, 8) + '-' + h.mid(8, 4) + '-' + h.mid(12, 4) + '-' + h.mid(16, 4) +
                                                     '-' + h.mid(20));
        // A machine-id file ends with a line break, which must not change the result.
        QCOMPARE(DeviceIdentityService::deriveFromMachineId(machineId + "\n"), expected);
        // The id that is sent must not reveal the machine id; finding its first eight characters
        // in the result would mean it had been copied instead of hashed.
        QVERIFY(!expected.contains(QString::fromLatin1(machineId.left(8))));
        QCOMPARE(DeviceIdentityService::deriveFromMachineId("not-a-machine-id"), std::nullopt);
        // The right length but not hex, so checking the length alone would let it through.
        QCOMPARE(DeviceIdentityService::deriveFromMachineId(QByteArray(32, 'g')), std::nullopt);
    }

    // The first file that holds a machine id wins; the result is kept; nothing readable fails and
    // keeps nothing, so a later call tries again.
    void deviceIdFiles()
    {
        const QString missing = _dir.filePath(QStringLiteral("none"));
        const QString bad = _dir.filePath(QStringLiteral("bad"));
        const QString good = _dir.filePath(QStringLiteral("good"));
        // Opening for writing creates the file, and the temporary closes it again at once, so
        // "bad" exists but is empty. "none" is never created, and "good" does not exist yet.
        QFile(bad).open(QIODevice::WriteOnly);
        DeviceIdentityService::setMachineIdFiles({missing, bad, good});
        // This has to come before any successful call, because an id once found is kept and the
        // files would no longer be read.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(DeviceIdentityService::getMachineId()));
        {
            QFile f(good);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ffeeddccbbaa99887766554433221100\n");
        }
        // The same list now succeeds through its third entry, which shows that the failure above
        // was not remembered.
        const QString id = await(DeviceIdentityService::getMachineId());
        QCOMPARE(id, DeviceIdentityService::deriveFromMachineId("ffeeddccbbaa99887766554433221100"));
        QFile::remove(good);
        // The file is gone, so the same id can only come from memory.
        QCOMPARE(await(DeviceIdentityService::getMachineId()), id);
        // The list is static and outlasts this test, so the usual places are put back.
        DeviceIdentityService::setMachineIdFiles({QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")});
    }

    void sendDisabledReason_data()
    {
        QTest::addColumn<QVariant>("phone");
        QTest::addColumn<bool>("hasStatus");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("on");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        // Written with a blank on purpose: the phone is judged after it is normalised, not as
        // typed.
        const QVariant ok("98765 43210");
        const int invoice = int(MessageKind::invoice), reminder = int(MessageKind::dueReminder);
        // Without a status the switches and amounts of this row are not used; the test passes
        // std::nullopt instead.
        QTest::newRow("no status") << ok << false << true << true << qint64(100) << qint64(50) << false << invoice
                                   << "Connect to the internet once to load prices";
        QTest::newRow("not offered") << ok << true << false << true << qint64(100) << qint64(50) << false << invoice << "Not available yet";
        QTest::newRow("switched off") << ok << true << true << false << qint64(100) << qint64(50) << false << invoice << "Turn on in Settings";
        // Together with the next row: a cancelled invoice blocks the reminder to pay, but the
        // invoice itself can still be sent.
        QTest::newRow("reminder of a cancelled invoice") << ok << true << true << true << qint64(100) << qint64(50) << true << reminder
                                                         << "This invoice is cancelled.";
        QTest::newRow("the invoice itself of a cancelled one") << ok << true << true << true << qint64(100) << qint64(50) << true
                                                               << invoice << "";
        QTest::newRow("no phone") << QVariant() << true << true << true << qint64(100) << qint64(50) << false << invoice
                                  << "Customer has no phone number";
        // Blanks alone count as no number, while the four digits further down count as a wrong
        // one. The user gets a different text for each.
        QTest::newRow("blank phone") << QVariant("   ") << true << true << true << qint64(100) << qint64(50) << false << invoice
                                     << "Customer has no phone number";
        QTest::newRow("four digits") << QVariant("1234") << true << true << true << qint64(100) << qint64(50) << false << invoice
                                     << "Customer phone number is not valid";
        // 49 against 50 is too low and 50 against 50 is enough, so the balance may be used down to
        // exactly zero.
        QTest::newRow("balance below the price") << ok << true << true << true << qint64(49) << qint64(50) << false << invoice
                                                 << "Wallet balance too low";
        QTest::newRow("balance equal to the price") << ok << true << true << true << qint64(50) << qint64(50) << false << invoice << "";
        // A free message needs no money, so an empty wallet must not block it.
        QTest::newRow("price 0, balance 0") << ok << true << true << true << qint64(0) << qint64(0) << false << reminder << "";
    }
    void sendDisabledReason()
    {
        QFETCH(QVariant, phone);
        QFETCH(bool, hasStatus);
        QFETCH(bool, offered);
        QFETCH(bool, on);
        QFETCH(qint64, balance);
        QFETCH(qint64, price);
        QFETCH(bool, cancelled);
        QFETCH(int, kind);
        const Invoice inv = invoiceFor(phone.isValid() ? std::optional<QString>(phone.toString()) : std::nullopt,
                                       cancelled ? InvoiceStatus::CANCELLED : InvoiceStatus::ISSUED);
        const std::optional<WalletStatus> status =
            hasStatus ? std::optional<WalletStatus>(statusWith(balance, price, offered, on)) : std::nullopt;
        // No value means that the message can be sent; the table writes that as an empty string.
        QTEST(InvoiceMessageActions::sendDisabledReason(inv, MessageChannel::whatsapp, status, MessageKind(kind)).value_or(QString()),
              "reason");
    }

    void lowBalanceText()
    {
        SendMessageResult r;
        r.pricePaise = 50;
        r.balancePaise = 20;
        // With no wallet status the minimum top-up falls back to ₹199.00. The amounts are the
        // paise divided by 100: 50 gives ₹0.50 and 20 gives ₹0.20.
        QCOMPARE(InvoiceMessageActions::lowBalanceText(r, std::nullopt),
                 QStringLiteral("This message needs ₹0.50 but your wallet has ₹0.20. Add at least ₹199.00 to continue."));
        WalletStatus s;
        // The status carries its own minimum, 50000 paise, which replaces the fallback and shows
        // as ₹500.00. The balance missing from the result is shown as ₹0.00.
        s.minTopupPaise = 50000;
        r.balancePaise.reset();
        QCOMPARE(InvoiceMessageActions::lowBalanceText(r, s),
                 QStringLiteral("This message needs ₹0.50 but your wallet has ₹0.00. Add at least ₹500.00 to continue."));
    }

    void istDayStamp_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("stamp");
        // India is 5 hours 30 minutes ahead of UTC all year, so 23:00 becomes 04:30 on the next
        // day.
        QTest::newRow("23:00 UTC on 30 March is 31 March in India")
            << QDateTime(QDate(2026, 3, 30), QTime(23, 0), Qt::UTC) << "20260331";
        // The last second before midnight in India: 18:29:59 + 5:30 = 23:59:59. One second later,
        // in the next row, the day changes.
        QTest::newRow("18:29:59 UTC is still the same day") << QDateTime(QDate(2026, 3, 5), QTime(18, 29, 59), Qt::UTC) << "20260305";
        QTest::newRow("18:30 UTC is the next") << QDateTime(QDate(2026, 3, 5), QTime(18, 30), Qt::UTC) << "20260306";
        // 20:00 in New York in winter is 01:00 UTC on 1 January and 06:30 in India, so the day,
        // the month and the year all change. Using the date of the given zone would give 20261231.
        QTest::newRow("whatever the local zone") << QDateTime(QDate(2026, 12, 31), QTime(20, 0), QTimeZone("America/New_York"))
                                                 << "20270101";
    }
    void istDayStamp()
    {
        QFETCH(QDateTime, instant);
        QTEST(ReminderSchedulerService::istDayStamp(instant), "stamp");
    }

    // Whole rupees as typed: digits only, and too many digits are above any maximum, never a wrapped value.
    void rupeesToPaise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("paise"); // -1: none
        // An empty field is an amount of 0 and not an error, unlike text with characters that are
        // not digits.
        QTest::newRow("empty is 0") << "" << qint64(0);
        QTest::newRow("199") << " 199 " << qint64(19900);
        // Twenty digits do not fit in 64 bits even before the multiplication, so the conversion
        // itself has to be caught.
        QTest::newRow("twenty digits") << "12345678901234567890" << std::numeric_limits<qint64>::max();
        // Times 100 this is 9223372036854775800, just below the maximum of 9223372036854775807.
        // One more rupee would need 100 more and overflow, so the next row stops at the maximum.
        QTest::newRow("the largest that fits") << "92233720368547758" << qint64(9223372036854775800);
        QTest::newRow("one more rupee") << "92233720368547759" << std::numeric_limits<qint64>::max();
        // Refused as a whole, not rounded or cut to 199.
        QTest::newRow("a fraction") << "199.5" << qint64(-1);
        QTest::newRow("a minus") << "-5" << qint64(-1);
    }
    void rupeesToPaise()
    {
        QFETCH(QString, text);
        // -1 can stand for "none" because a minus sign is refused, so no real result is negative.
        QTEST(WalletController::rupeesToPaise(text).value_or(-1), "paise");
    }

    void formatMs_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        // 05 Mar 2025 14:07 in India is 08:37 UTC.
        QTest::newRow("a number") << QByteArray("1741163820000") << "05 Mar 2025, 02:07 PM";
        // Some entries carry the number as a JSON string, and both forms must read the same.
        QTest::newRow("its text") << QByteArray("\"1741163820000\"") << "05 Mar 2025, 02:07 PM";
        // 9 hours and 7 minutes before the first row. The hour is written with two digits, "05:00
        // AM".
        QTest::newRow("morning") << QByteArray("1741131000000") << "05 Mar 2025, 05:00 AM";
        // The same instant written as a real is not accepted. Like null it gives an empty text,
        // not a date from 1970.
        QTest::newRow("a real") << QByteArray("1741163820000.0") << "";
        QTest::newRow("null") << QByteArray("null") << "";
    }
    void formatMs()
    {
        QFETCH(QByteArray, value);
        QTEST(WalletController::formatMs(OrderedJson::parse(value.constData())), "text");
    }

    void ledgerRow_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("incoming");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("balance");
        // The amounts are paise: 19430 is ₹194.30 and 119430 is ₹1,194.30. The sign in front comes
        // from the direction, since amountPaise itself is positive.
        QTest::newRow("credit") << QByteArray(R"({"type":"credit","amountPaise":19430,"balanceAfterPaise":119430})") << true
                                << "Money added (Razorpay)" << "+ ₹194.30" << "Balance ₹1,194.30";
        // The amount is text here and still counts. The channel from ref is added to the title.
        QTest::newRow("debit with channel") << QByteArray(R"({"type":"debit","amountPaise":"50","balanceAfterPaise":99950,"ref":{"channel":"whatsapp"}})")
                                            << false << "Message sent — whatsapp" << "- ₹0.50" << "Balance ₹999.50";
        // Without ref the title has no dash and no empty channel after it, and the missing balance
        // is shown as ₹0.00.
        QTest::newRow("debit without ref") << QByteArray(R"({"type":"debit","amountPaise":50})") << false << "Message sent" << "- ₹0.50"
                                           << "Balance ₹0.00";
        QTest::newRow("refund") << QByteArray(R"({"type":"refund","amountPaise":50})") << true << "Refund — message failed" << "+ ₹0.50"
                                << "Balance ₹0.00";
        // An adjustment can go either way, so its type does not settle the sign; ref.direction
        // does. The next row is the same entry with the other direction.
        QTest::newRow("adjustment in favour") << QByteArray(R"({"type":"adjustment","amountPaise":100,"ref":{"direction":"credit"}})")
                                              << true << "Adjusted by support" << "+ ₹1.00" << "Balance ₹0.00";
        QTest::newRow("adjustment debit is outgoing") << QByteArray(R"({"type":"adjustment","amountPaise":100,"ref":{"direction":"debit"}})")
                                                      << false << "Adjusted by support" << "- ₹1.00" << "Balance ₹0.00";
        // An unknown type is shown under its own name and treated as outgoing. 1.5 is not a whole
        // number of paise, so it counts as 0 and is not rounded.
        QTest::newRow("unknown type as it is") << QByteArray(R"({"type":"bonus","amountPaise":1.5})") << false << "bonus" << "- ₹0.00"
                                               << "Balance ₹0.00";
        // An entry with no fields still gives a complete row, so the list needs no special case
        // for it.
        QTest::newRow("no type") << QByteArray(R"({})") << false << "" << "- ₹0.00" << "Balance ₹0.00";
    }
    void ledgerRow()
    {
        QFETCH(QByteArray, entry);
        const QVariantMap row = WalletController::ledgerRow(OrderedJson::parse(entry.constData()));
        QTEST(row.value(QStringLiteral("incoming")).toBool(), "incoming");
        QTEST(row.value(QStringLiteral("title")).toString(), "title");
        QTEST(row.value(QStringLiteral("amount")).toString(), "amount");
        QTEST(row.value(QStringLiteral("balance")).toString(), "balance");
    }

    void historyRow_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("icon");
        // The delivery status is further along than the status, so the pill says READ and not
        // SENT.
        QTest::newRow("sent and read") << QByteArray(R"({"status":"sent","deliveryStatus":"read","channel":"whatsapp","kind":"invoice",
                "invoice":{"number":"INV/2026/0001","customerName":"Asha"},"recipient":{"phone":"919876543210"},"createdAtMs":1741163820000})")
                                       << "Invoice INV/2026/0001 — Asha" << "919876543210 · 05 Mar 2025, 02:07 PM" << "" << "READ" << "good" << "chat";
        // Missing parts are left out one by one: no dash without a customer name, the email when
        // there is no phone, and nothing after the separator without a time.
        QTest::newRow("refunded reminder with the provider's problem")
            << QByteArray(R"({"status":"refunded","kind":"due_reminder","channel":"sms","invoice":{"number":"INV/2026/0002"},
                "recipient":{"email":"a@b.in"},"providerError":"meta_status_131026"})")
            << "Due alert INV/2026/0002" << "a@b.in · " << "This phone number is not on WhatsApp." << "REFUNDED" << "bad" << "sms";
        // Both errors are present with different codes. The text belongs to 131056, from
        // deliveryError; providerError's 131026 would have said that the number is not on
        // WhatsApp.
        QTest::newRow("delivery error before the provider's")
            << QByteArray(R"({"status":"failed","channel":"email","deliveryError":"meta_http_400: 131056","providerError":"meta_status_131026"})")
            << "Invoice" << " · " << "Too many messages right now. Try again in a minute." << "FAILED" << "bad" << "mail";
        // A channel without an icon of its own gets the general "send" icon, and a message still
        // under way is neither good nor bad.
        QTest::newRow("pending, unknown channel") << QByteArray(R"({"status":"pending","channel":"fax"})") << "Invoice" << " · " << ""
                                                  << "PENDING" << "neutral" << "send";
        // The title falls back to "Invoice" when kind and number are both missing, and the
        // separator of the subtitle stays even with nothing on either side.
        QTest::newRow("no status") << QByteArray(R"({})") << "Invoice" << " · " << "" << "" << "neutral" << "send";
    }
    void historyRow()
    {
        QFETCH(QByteArray, entry);
        const QVariantMap row = WalletController::historyRow(OrderedJson::parse(entry.constData()));
        QTEST(row.value(QStringLiteral("title")).toString(), "title");
        QTEST(row.value(QStringLiteral("subtitle")).toString(), "subtitle");
        QTEST(row.value(QStringLiteral("problem")).toString(), "problem");
        QTEST(row.value(QStringLiteral("pill")).toString(), "pill");
        QTEST(row.value(QStringLiteral("tone")).toString(), "tone");
        QTEST(row.value(QStringLiteral("icon")).toString(), "icon");
    }
};

// The class is declared in this source file, so the moc output is included below; without it the
// test's slots could not be found or run.
QTEST_GUILESS_MAIN(MessagingHelpersTest)
#include "messaging_helpers_test.moc"
