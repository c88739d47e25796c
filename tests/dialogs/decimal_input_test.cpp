/*
 * Pins down which typed texts DecimalInput::read accepts as a number and which it refuses. Each
 * row of read_data pairs a text with the value expected, or with an empty optional for a refusal,
 * and read() compares the two. Accepted is an optional sign and plain ASCII digits with at most
 * one point, within a size limit.
 */
#include "support/test_env.h"
#include "utils/decimal_input.h"

#include <limits>

using Reading = std::optional<double>;
// Registers the optional with Qt's meta-type system, so that a test column can store it and QFETCH
// can take it out.
Q_DECLARE_METATYPE(Reading)

class DecimalInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Reading>("expected");
        // Refusal is an empty optional, never 0, so a caller can tell bad text from a typed zero.
        const Reading none = std::nullopt;
        QTest::newRow("whole") << "200" << Reading(200);
        QTest::newRow("two decimals") << "200.00" << Reading(200);
        QTest::newRow("minus") << "-3" << Reading(-3);
        QTest::newRow("plus with decimals") << "+2.50" << Reading(2.5);
        QTest::newRow("trailing point reads while typing") << "12." << Reading(12);
        QTest::newRow("leading point") << ".5" << Reading(0.5);
        QTest::newRow("minus leading point") << "-.25" << Reading(-0.25);
        QTest::newRow("blanks around are trimmed") << " 7 " << Reading(7);
        QTest::newRow("tab and newline around") << "\t7.5\n" << Reading(7.5);
        // The limit of 1e11 is inclusive on both sides. At that size a double still resolves steps
        // far below 0.01, so 100000000000.01 is seen as larger.
        QTest::newRow("largest allowed size") << "100000000000" << Reading(1e11);
        QTest::newRow("largest allowed negative") << "-100000000000" << Reading(-1e11);
        QTest::newRow("just above the size limit") << "100000000000.01" << none;
        QTest::newRow("1e308 has an exponent") << "1e308" << none;
        // This value, just under 1e308, still fits a double, so it is the size limit that refuses
        // it and not an overflow to infinity.
        QTest::newRow("308 digits is too large") << QString(308, QLatin1Char('9')) << none;
        // 1000 would be well within the limit; the notation alone is refused.
        QTest::newRow("exponent") << "1e3" << none;
        QTest::newRow("capital exponent") << "2E2" << none;
        QTest::newRow("inf") << "inf" << none;
        QTest::newRow("Infinity") << "Infinity" << none;
        QTest::newRow("nan") << "nan" << none;
        QTest::newRow("hex") << "0x10" << none;
        QTest::newRow("grouped 1,000 is not read as 0 or 1") << "1,000" << none;
        QTest::newRow("decimal comma") << "1,5" << none;
        QTest::newRow("blank inside") << "1 000" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("blanks only") << "   " << none;
        QTest::newRow("lone point") << "." << none;
        QTest::newRow("lone sign") << "-" << none;
        QTest::newRow("sign and point") << "+." << none;
        QTest::newRow("two points") << "1.2.3" << none;
        QTest::newRow("two signs") << "--1" << none;
        QTest::newRow("sign after blank") << "- 1" << none;
        QTest::newRow("rupee sign") << "₹5" << none;
        // Unicode classes this character as a digit, so a general digit test would let it through.
        QTest::newRow("Devanagari digits") << QString::fromUtf8("५") << none;
        QTest::newRow("letters after digits") << "12abc" << none;
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(Reading, expected);
        // Exact comparison works because the fractions used, such as 2.5 and -0.25, have exact
        // binary forms.
        QCOMPARE(DecimalInput::read(text), expected);
    }
};

// Only text is parsed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(DecimalInputTest)
#include "decimal_input_test.moc"
