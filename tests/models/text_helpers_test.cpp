/*
 * Checks the money, number and ISO date helpers against fixed expected strings and dates. Most
 * tests come in pairs: a data slot fills a table, and the slot with the matching name runs once
 * per row, fetching its columns by name. The default QLocale is shared by the whole process, so
 * tests that switch it to Marathi set it to en_IN afterwards. The date rows with a zone also
 * depend on the process running at +05:30, since their expected values are local times.
 */
#include "support/test_env.h"
#include "utils/currency_format.h"
#include "utils/iso_date.h"
#include "utils/number_text.h"

#include <QLocale>
#include <QTimeZone>
#include <QtTest>

#include <limits>

class TextHelpersTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this slot once, before the first test function, so process-wide setup belongs
    // here and not in the tests.
    void initTestCase() { initTestProcess(); }

    void currency_data()
    {
        // The column names and types must match the QFETCH lines in the test slot. Plain literals
        // streamed into a QString column are converted from UTF-8, so the rupee sign survives
        // without QStringLiteral.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // The last three digits form one group and the rest go in pairs: 123456 becomes 1,23,456.
        QTest::newRow("screen lakhs") << "screen" << 123456.5 << QStringLiteral("₹1,23,456.50");
        QTest::newRow("screen negative") << "screen" << -50.0 << QStringLiteral("-₹50.00");
        // Rounding has to come before grouping: 999.999 becomes 1000.00, which then needs a comma
        // that the unrounded 999 would not get.
        QTest::newRow("screen below a thousand") << "screen" << 999.999 << QStringLiteral("₹1,000.00");
        QTest::newRow("screen crores") << "screen" << 123456789.0 << QStringLiteral("₹12,34,56,789.00");
        QTest::newRow("screen zero") << "screen" << 0.0 << QStringLiteral("₹0.00");
        // The sign follows the rounded amount: -0.001 rounds to 0.00, so a minus would be
        // misleading.
        QTest::newRow("screen tiny negative shows no minus") << "screen" << -0.001 << QStringLiteral("₹0.00");
        QTest::newRow("screen exact half rounds up") << "screen" << 0.125 << QStringLiteral("₹0.13");
        QTest::newRow("pdf ten lakhs") << "pdf" << 1234567.5 << QStringLiteral("Rs. 12,34,567.50");
        // The minus goes before the currency prefix, not between the prefix and the digits.
        QTest::newRow("pdf negative round-off") << "pdf" << -0.4 << QStringLiteral("-Rs. 0.40");
        QTest::newRow("pdf thousand") << "pdf" << 1180.0 << QStringLiteral("Rs. 1,180.00");
        // The exact half goes up, 123456.5 to 123457, while -1500.4 in the next row goes to the
        // nearer -1500.
        QTest::newRow("whole rupees") << "whole" << 123456.5 << QStringLiteral("₹1,23,457");
        QTest::newRow("whole rupees negative") << "whole" << -1500.4 << QStringLiteral("-₹1,500");
        // Same amount as the first row, but without any grouping commas.
        QTest::newRow("plain") << "plain" << 123456.5 << QStringLiteral("₹123456.50");
        QTest::newRow("plain small") << "plain" << 236.0 << QStringLiteral("₹236.00");
    }
    void currency()
    {
        QFETCH(QString, kind);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        // A Marathi default locale must not turn the digits into Devanagari.
        QLocale::setDefault(QLocale(QStringLiteral("mr_IN")));
        QString got;
        // The kind column picks the formatter. Any word other than these three falls through to
        // plain, so a mistyped kind in a new row would test the wrong function.
        if (kind == QLatin1String("screen"))
            got = CurrencyFormat::screen(amount);
        else if (kind == QLatin1String("pdf"))
            got = CurrencyFormat::pdf(amount);
        else if (kind == QLatin1String("whole"))
            got = CurrencyFormat::screenWhole(amount);
        else
            got = CurrencyFormat::plain(amount);
        // Set the locale back before comparing: a failed QCOMPARE returns from the function at
        // once, and Marathi would then stay the default for later rows and tests.
        QLocale::setDefault(QLocale(QStringLiteral("en_IN")));
        QCOMPARE(got, expected);
    }

    // The short form of the sales cards, written by hand: Debian's ICU 72 writes lakh crores as "₹1.5T".
    void compactMoney_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << "₹0.00";
        QTest::newRow("below a thousand keeps paise") << 999.5 << "₹999.50";
        // The unit is chosen from the rounded amount: 999.996 is 1000.00 to two decimals, so it is
        // shown in thousands, while 999.5 above stays below.
        QTest::newRow("999.996 rounds into thousands") << 999.996 << "₹1.0K";
        QTest::newRow("a thousand") << 1000.0 << "₹1.0K";
        QTest::newRow("1,500") << 1500.0 << "₹1.5K";
        QTest::newRow("1,050 half up") << 1050.0 << "₹1.1K";
        QTest::newRow("1,049.99 down") << 1049.99 << "₹1.0K";
        QTest::newRow("tens of thousands") << 12345.0 << "₹12.3K";
        QTest::newRow("99,949 stays K") << 99949.0 << "₹99.9K";
        // 99950 / 1000 is 99.95, which one decimal would turn into 100.0K. The amount moves to the
        // next unit instead: 0.9995 lakh, shown as 1.0L. The rows for Cr and KCr check the same
        // step higher up.
        QTest::newRow("99,950 rolls over to L") << 99950.0 << "₹1.0L";
        QTest::newRow("2,50,000") << 250000.0 << "₹2.5L";
        QTest::newRow("99,95,000 rolls over to Cr") << 9995000.0 << "₹1.0Cr";
        QTest::newRow("a crore") << 1e7 << "₹1.0Cr";
        QTest::newRow("999.95 crore rolls over to KCr") << 9999500000.0 << "₹1.0KCr";
        QTest::newRow("thousand crore") << 1.2e10 << "₹1.2KCr";
        QTest::newRow("lakh crore") << 1.5e12 << "₹1.5LCr";
        // LCr is the largest unit, so the number in front of it just grows: 3.45e14 / 1e12 =
        // 345.0.
        QTest::newRow("beyond the last unit") << 3.45e14 << "₹345.0LCr";
        // The unit depends on the size without the sign: -1500 is scaled like 1500 and the minus
        // is put in front of the rupee sign.
        QTest::newRow("negative keeps its sign") << -1500.0 << "-₹1.5K";
        QTest::newRow("negative below a thousand") << -12.0 << "-₹12.00";
        QTest::newRow("negative zero") << -0.001 << "₹0.00";
    }
    void compactMoney()
    {
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(CurrencyFormat::compact(amount), expected);
    }

    void grouping_data()
    {
        // The input is a string of digits, not a number, so these rows test only where the commas
        // go, apart from rounding and sign.
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("indian");
        QTest::addColumn<QString>("western");
        QTest::newRow("3") << "123" << "123" << "123";
        QTest::newRow("4") << "1234" << "1,234" << "1,234";
        QTest::newRow("6") << "123456" << "1,23,456" << "123,456";
        QTest::newRow("7") << "1234567" << "12,34,567" << "1,234,567";
        // Indian grouping reads from the right as 890, 67, 45, 23, 1; Western grouping takes
        // threes throughout. Up to four digits the two agree.
        QTest::newRow("10") << "1234567890" << "1,23,45,67,890" << "1,234,567,890";
    }
    void grouping()
    {
        QFETCH(QString, digits);
        QFETCH(QString, indian);
        QFETCH(QString, western);
        QCOMPARE(CurrencyFormat::groupDigits(digits, CurrencyFormat::Grouping::Indian), indian);
        QCOMPARE(CurrencyFormat::groupDigits(digits, CurrencyFormat::Grouping::Western), western);
    }

    void fixedDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // 0.125, 2.5 and 100.5 are exact binary values: halves go away from zero (printf would give
        // 0.12 and 2). 2.675 is really 2.67499999... and goes down.
        QTest::newRow("0.125") << 0.125 << 2 << "0.13";
        // With 0 decimals the result has no decimal point either.
        QTest::newRow("2.5") << 2.5 << 0 << "3";
        QTest::newRow("-2.5") << -2.5 << 0 << "-3";
        QTest::newRow("100.5") << 100.5 << 0 << "101";
        QTest::newRow("2.675") << 2.675 << 2 << "2.67";
        QTest::newRow("1180") << 1180.0 << 2 << "1180.00";
        QTest::newRow("118 one decimal") << 118.0 << 1 << "118.0";
        // No minus is left once the value has rounded to zero; the currency rows for -0.001 expect
        // the same.
        QTest::newRow("negative zero") << -0.001 << 2 << "0.00";
        QTest::newRow("big") << 12345678.9 << 2 << "12345678.90";
    }
    void fixedDecimals()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(NumberText::fixed(value, decimals), expected);
    }

    void shortest_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // The two forms differ only for whole numbers: shortest keeps a trailing ".0" and compact
        // drops it.
        QTest::addColumn<QString>("compact");
        QTest::newRow("500") << 500.0 << "500.0" << "500";
        QTest::newRow("123.5") << 123.5 << "123.5" << "123.5";
        QTest::newRow("15") << 15.0 << "15.0" << "15";
        QTest::newRow("0.1") << 0.1 << "0.1" << "0.1";
        // The sum is a different double from 0.3, and it takes all 17 digits to read back as the
        // same value. Both forms must keep them.
        QTest::newRow("0.1 + 0.2") << (0.1 + 0.2) << "0.30000000000000004" << "0.30000000000000004";
        QTest::newRow("negative") << -2.25 << "-2.25" << "-2.25";
        QTest::newRow("zero") << 0.0 << "0.0" << "0";
        // Whole values are written out in full, not in exponent form such as 1e+06.
        QTest::newRow("million") << 1e6 << "1000000.0" << "1000000";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "NaN" << "NaN";
    }
    void shortest()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QFETCH(QString, compact);
        QLocale::setDefault(QLocale(QStringLiteral("mr_IN")));
        // Both texts are produced while Marathi is the default and compared only after the switch
        // back, so a failed comparison cannot leave the locale changed.
        const QString got = NumberText::shortest(value);
        const QString gotCompact = NumberText::compact(value);
        QLocale::setDefault(QLocale(QStringLiteral("en_IN")));
        QCOMPARE(got, expected);
        QCOMPARE(gotCompact, compact);
    }

    void isoWriters()
    {
        QLocale::setDefault(QLocale(QStringLiteral("mr_IN")));
        // Without a time spec QDateTime means local time, so the writer is expected to give back
        // the same clock reading, with three millisecond digits and no zone suffix.
        const QDateTime t(QDate(2026, 3, 5), QTime(14, 30, 12, 345));
        QCOMPARE(IsoDate::dateTimeText(t), QStringLiteral("2026-03-05T14:30:12.345"));
        QCOMPARE(IsoDate::dateText(t), QStringLiteral("2026-03-05"));
        QCOMPARE(IsoDate::dateText(QDate(2024, 12, 31)), QStringLiteral("2024-12-31"));
        // A UTC value is written as the local time (Asia/Kolkata, +05:30).
        const QDateTime utc(QDate(2026, 3, 5), QTime(20, 0), Qt::UTC);
        // 20:00 UTC plus 5:30 is 01:30, so the date moves on to 6 March as well.
        QCOMPARE(IsoDate::dateTimeText(utc), QStringLiteral("2026-03-06T01:30:00.000"));
        QLocale::setDefault(QLocale(QStringLiteral("en_IN")));
    }

    void isoParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QDateTime>("expected");
        // Builds the expected value in local time; parts left out are zero, so a date alone means
        // midnight.
        const auto local = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
        };
        QTest::newRow("date alone is local midnight") << "2024-03-05" << true << local(2024, 3, 5);
        QTest::newRow("our own writer") << "2026-03-05T14:30:12.345" << true << local(2026, 3, 5, 14, 30, 12, 345);
        QTest::newRow("database default with a blank") << "2024-03-05 10:15:00" << true << local(2024, 3, 5, 10, 15);
        QTest::newRow("no seconds") << "2024-03-05T10:15" << true << local(2024, 3, 5, 10, 15);
        // QDateTime holds whole milliseconds, so .123456 comes back as 123 ms.
        QTest::newRow("microseconds") << "2024-03-05T10:15:00.123456" << true << local(2024, 3, 5, 10, 15, 0, 123);
        // The fraction is a decimal part of a second, not a count of milliseconds: .5 is 500 ms,
        // not 5.
        QTest::newRow("one fraction digit") << "2024-03-05T10:15:00.5" << true << local(2024, 3, 5, 10, 15, 0, 500);
        QTest::newRow("UTC zone") << "2024-03-05T10:00:00Z" << true << local(2024, 3, 5, 15, 30);
        QTest::newRow("offset zone") << "2024-03-05T10:00:00+05:30" << true << local(2024, 3, 5, 10, 0);
        // An offset of -01:00 puts 10:00 at 11:00 UTC, which is 16:30 at +05:30.
        QTest::newRow("compact offset") << "2024-03-05T10:00:00-0100" << true << local(2024, 3, 5, 16, 30);
        // For the rejected rows the expected date is only a filler; the test does not compare it.
        QTest::newRow("word") << "yesterday" << false << QDateTime();
        QTest::newRow("empty") << "" << false << QDateTime();
        QTest::newRow("one-digit month") << "2024-3-01" << false << QDateTime();
        // The right shape is not enough: the day must exist in that month, and the rows below ask
        // the same of month and hour.
        QTest::newRow("30 February") << "2024-02-30" << false << QDateTime();
        QTest::newRow("month 13") << "2024-13-01" << false << QDateTime();
        QTest::newRow("hour 25") << "2024-03-05T25:00:00" << false << QDateTime();
        QTest::newRow("trailing text") << "2024-03-05x" << false << QDateTime();
        QTest::newRow("Devanagari digits") << QStringLiteral("२०२४-०३-०५") << false << QDateTime();
    }
    void isoParse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> got = IsoDate::parse(text);
        QCOMPARE(got.has_value(), valid);
        // The check above has already matched has_value() to valid, so the optional is
        // dereferenced only when it holds a date.
        if (valid) {
            QCOMPARE(*got, expected);
            // QDateTime equality compares moments in time, so a result left in UTC would pass the
            // line above. This check makes sure it was converted to local time.
            QCOMPARE(got->timeSpec(), Qt::LocalTime);
        }
        // The lenient parser must accept and reject the same texts; only its verdict is compared
        // here, not its date.
        QCOMPARE(IsoDate::parseLenient(text).has_value(), valid);
    }

    void isoLenientNonText()
    {
        QVERIFY(!IsoDate::parseLenient(QVariant()).has_value());
        // A number is refused even when its digits read like a date, here 2024-03-05.
        QVERIFY(!IsoDate::parseLenient(QVariant::fromValue<qlonglong>(20240305)).has_value());
    }
};

// Runs on a QCoreApplication, without a GUI. The moc include below is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TextHelpersTest)
#include "text_helpers_test.moc"
