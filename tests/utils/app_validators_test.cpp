/*
 * Feeds form text to the AppValidators functions and compares the message that comes back, where
 * an empty string means the value is accepted. The larger checks are table-driven: a data slot
 * fills the rows, and Qt Test calls the slot it is named after once per row. GSTIN has its own
 * table because it also takes a billing state, while the single-field validators share one table
 * by being stored as Check values. Expected texts are exact, so the slot that switches the
 * language to Hindi is declared after those that expect English.
 */
#include "l10n/language_service.h"
#include "support/test_env.h"
#include "utils/app_validators.h"

#include <functional>

using Check = std::function<QString(const QString &)>;
// Makes the function type known to Qt's meta-type system, so that a table column can hold a
// validator and QFETCH can read it back. The macro specialises a template and has to stay at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Check)

namespace {
// Separate messages let a row show which rule refused the GSTIN: its format or check character,
// its state code, or the match with the billing state.
const QString kGstinFormat = QStringLiteral("Enter a valid 15-character GSTIN");
const QString kGstinState = QStringLiteral("GSTIN has an invalid state code");
const QString kGstinBilling = QStringLiteral("GSTIN state code must match billing state");
} // namespace

class AppValidatorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    // Check characters worked out by hand from the published mod-36 rule; 27AAPFU0939F1ZV is a
    // registered GSTIN quoted in public GST guidance.
    void gstin_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("billing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank passes") << "   " << "" << "";
        // The 14 leading characters count as 0-9 and A=10 to Z=35, multiplied by 1 and 2 in turn;
        // each product adds its quotient and remainder by 36. Here the sum is 140, 140 mod 36 is
        // 32, and 36 - 32 gives the final 4.
        QTest::newRow("correct check character") << "07AAAAA0000A1Z4" << "" << "";
        QTest::newRow("lower case is upper-cased first") << " 07aaaaa0000a1z4 " << "" << "";
        QTest::newRow("registered gstin") << "27AAPFU0939F1ZV" << "27" << "";
        QTest::newRow("placeholder profile gstin has a wrong check character")
            << "07AAAAA0000A1Z5" << "" << kGstinFormat;
        QTest::newRow("wrong length") << "07AAAAA0000A1Z" << "" << kGstinFormat;
        QTest::newRow("14th character must be Z") << "07AAAAA0000A1Y4" << "" << kGstinFormat;
        QTest::newRow("13th character 0 not allowed") << "07AAAAA0000A0Z4" << "" << kGstinFormat;
        // The check character has to be right, or the row would no longer single out the state
        // rule. With 00 in place of 07 the sum drops from 140 to 126, 126 mod 36 is 18, and 36 -
        // 18 = 18 is the letter I.
        QTest::newRow("state 00 with right check character") << "00AAAAA0000A1ZI" << "" << kGstinState;
        QTest::newRow("state 39 with right check character") << "39AAAAA0000A1ZX" << "" << kGstinState;
        QTest::newRow("state 97 is a state code") << "97AAAAA0000A1ZV" << "" << "";
        // A one-digit billing state matches its two-digit form, so 9 agrees with the leading 09.
        // The next row sets the same 9 against 07 and gets the billing message.
        QTest::newRow("billing state 9 compares as 09") << "09ABCDE1234F1ZY" << "9" << "";
        QTest::newRow("billing state differs") << "07AAAAA0000A1Z4" << "9" << kGstinBilling;
        QTest::newRow("blank billing state needs no match") << "07AAAAA0000A1Z4" << "  " << "";
    }
    void gstin()
    {
        QFETCH(QString, text);
        QFETCH(QString, billing);
        QFETCH(QString, expected);
        QCOMPARE(AppValidators::optionalGstin(text, billing), expected);
    }

    void checks_data()
    {
        QTest::addColumn<Check>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // A validator that takes one string converts to Check directly. Those that also need a
        // field label are wrapped in lambdas below, and that label begins the expected message, as
        // in "Stock cannot be negative".
        const Check phone = &AppValidators::optionalIndianPhone;
        const Check state = &AppValidators::optionalStateCode;
        const Check requiredState = &AppValidators::requiredStateCode;
        const Check pin = &AppValidators::optionalPincode;
        const Check email = &AppValidators::optionalEmail;
        const Check hsn = &AppValidators::optionalHsnSac;
        const Check upi = &AppValidators::optionalUpiId;
        const Check ifsc = &AppValidators::optionalIfsc;
        const Check percent = [](const QString &t) { return AppValidators::optionalPercent(t, "Tax rate"); };
        const Check nonNeg = [](const QString &t) { return AppValidators::optionalNonNegativeNumber(t, "Stock"); };
        const Check amount = [](const QString &t) { return AppValidators::requiredPositiveAmount(t, "Amount"); };
        const Check name = [](const QString &t) { return AppValidators::requiredText(t, "Customer name"); };
        const QString badPhone = "Enter a valid 10-digit Indian mobile number";

        // The digits alone are 919876543210: twelve of them, accepted because they start with 91.
        // The row with 929876543210 has the same length and is refused.
        QTest::newRow("phone with +91 and blanks") << phone << "+91 98765 43210" << "";
        QTest::newRow("phone ten digits") << phone << "6000000000" << "";
        QTest::newRow("phone 11 digits starting 0") << phone << "09876543210" << badPhone;
        QTest::newRow("phone starting 5") << phone << "5876543210" << badPhone;
        // Text without a single digit counts as no phone number at all, so an optional field
        // accepts it like a blank.
        QTest::newRow("phone without digits passes") << phone << "n/a" << "";
        QTest::newRow("phone 12 digits not 91") << phone << "929876543210" << badPhone;

        QTest::newRow("state 7 as 07") << state << "7" << "";
        // Refused although its numeric value is 7, so a code cannot be judged by its number alone.
        QTest::newRow("state 007") << state << "007" << "Enter a valid GST state code";
        QTest::newRow("state 28") << state << "28" << "";
        // Valid codes are not one unbroken range: 97 passes while 39 and 40 are refused.
        QTest::newRow("state 97") << state << "97" << "";
        QTest::newRow("state 39") << state << "39" << "Enter a valid GST state code";
        QTest::newRow("state 0") << state << "0" << "Enter a valid GST state code";
        QTest::newRow("state blank passes") << state << " " << "";
        QTest::newRow("required state blank") << requiredState << " " << "State is required";
        QTest::newRow("required state bad") << requiredState << "40" << "Enter a valid GST state code";

        QTest::newRow("pincode") << pin << " 110001 " << "";
        QTest::newRow("pincode starting 0") << pin << "011001" << "Enter a valid 6-digit pincode";
        QTest::newRow("email") << email << "a.b@shop.in" << "";
        QTest::newRow("email without dot") << email << "a@shop" << "Enter a valid email address";
        QTest::newRow("email with blank inside") << email << "a b@shop.in" << "Enter a valid email address";
        // Spaces of other scripts and typographies look like nothing, or like a blank, in a form field.
        QTest::newRow("email with no-break space inside")
            << email << QString::fromUtf8("a\u00A0b@shop.in") << "Enter a valid email address";
        QTest::newRow("email with em space in the domain")
            << email << QString::fromUtf8("ab@shop\u2003.in") << "Enter a valid email address";
        QTest::newRow("email with ideographic space")
            << email << QString::fromUtf8("ab@sh\u3000op.in") << "Enter a valid email address";
        QTest::newRow("email with line separator")
            << email << QString::fromUtf8("ab\u2028@shop.in") << "Enter a valid email address";
        QTest::newRow("email with narrow no-break space")
            << email << QString::fromUtf8("ab@shop.i\u202Fn") << "Enter a valid email address";
        // A no-break space is dropped at the ends but refused inside, so trimming has to come
        // before the check for spaces.
        QTest::newRow("email with no-break spaces around is trimmed")
            << email << QString::fromUtf8("\u00A0ab@shop.in\u00A0") << "";
        QTest::newRow("hsn 4") << hsn << "1006" << "";
        QTest::newRow("hsn 8") << hsn << "10063010" << "";
        QTest::newRow("hsn 5") << hsn << "10063" << "HSN/SAC must be 4, 6, or 8 digits";
        QTest::newRow("upi") << upi << "shop.owner@okaxis" << "";
        // The part after the @ has a minimum length: two letters are too few, while okaxis in the
        // row above passes.
        QTest::newRow("upi short handle") << upi << "shop@ok" << "Enter a valid UPI ID";
        QTest::newRow("ifsc lower case") << ifsc << "sbin0001234" << "";
        QTest::newRow("ifsc fifth not 0") << ifsc << "SBIN1001234" << "Enter a valid IFSC code";

        // The upper bound is inclusive: 100 passes and 100.5 does not.
        QTest::newRow("percent 100") << percent << "100" << "";
        QTest::newRow("percent 100.5") << percent << "100.5" << "Tax rate must be between 0 and 100";
        QTest::newRow("percent -0.1") << percent << "-0.1" << "Tax rate must be between 0 and 100";
        QTest::newRow("percent letters") << percent << "12a" << "Tax rate must be a valid percentage";
        // QString's number parsing accepts "nan", and a NaN compares false with both bounds, so a
        // plain range test would let it through. It has to be refused as not being a number.
        QTest::newRow("percent nan is no number") << percent << "nan" << "Tax rate must be a valid percentage";
        QTest::newRow("percent blank passes") << percent << "" << "";
        QTest::newRow("non-negative 0") << nonNeg << "0" << "";
        QTest::newRow("non-negative exponent") << nonNeg << "1.5e2" << "";
        QTest::newRow("non-negative negative") << nonNeg << "-3" << "Stock cannot be negative";
        QTest::newRow("non-negative inf is no number") << nonNeg << "inf" << "Stock must be a valid number";
        QTest::newRow("non-negative grouped digits") << nonNeg << "1,000" << "Stock must be a valid number";
        // A required amount refuses empty text with the number message, whereas the optional
        // number checks let a blank pass.
        QTest::newRow("amount empty") << amount << "" << "Amount must be a valid number";
        QTest::newRow("amount 0") << amount << "0" << "Amount must be greater than zero";
        // Negative zero equals zero in floating point, so it fails the greater-than-zero rule and
        // not the number rule.
        QTest::newRow("amount -0") << amount << "-0" << "Amount must be greater than zero";
        // 1e999 lies beyond the largest double, about 1.8e308, so it has no finite value to
        // compare with zero.
        QTest::newRow("amount overflow is not finite") << amount << "1e999" << "Amount must be a valid number";
        QTest::newRow("amount Infinity") << amount << "Infinity" << "Amount must be a valid number";
        QTest::newRow("amount hex") << amount << "0x10" << "Amount must be a valid number";
        QTest::newRow("amount 0.01") << amount << " 0.01 " << "";
        QTest::newRow("required text blank") << name << " \t" << "Customer name is required";
        QTest::newRow("required text") << name << "Asha" << "";
    }
    void checks()
    {
        QFETCH(Check, check);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString result = check(text);
        QCOMPARE(result, expected);
        QCOMPARE(result.isEmpty(), expected.isEmpty());
    }

    void firstError_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty list") << QStringList{} << "";
        QTest::newRow("all pass") << QStringList{"", ""} << "";
        // Empty entries are passes and are skipped, so the result is b at index 1; the later c is
        // not reported.
        QTest::newRow("second is the first message") << QStringList{"", "b", "c"} << "b";
    }
    void firstError()
    {
        QFETCH(QStringList, results);
        QFETCH(QString, expected);
        QCOMPARE(AppValidators::firstError(results), expected);
    }

    // Qt Test runs slots in declaration order, so the switch to Hindi comes after the tables that
    // expect English.
    void messagesComeInTheCurrentLanguage()
    {
        LanguageService service(nullptr);
        // The switch is asynchronous and has to finish before the validators are called, because
        // they take their text from the language current at that moment.
        await(service.setLanguage(AppLanguage::hindi));
        QCOMPARE(AppValidators::requiredText("", "ग्राहक का नाम"), QStringLiteral("ग्राहक का नाम आवश्यक है"));
        QCOMPARE(AppValidators::optionalGstin("07AAAAA0000A1Z5"), QStringLiteral("मान्य 15-अक्षरों का GSTIN दर्ज करें"));
        QCOMPARE(AppValidators::optionalUpiId("x"), QStringLiteral("सही UPI ID डालें"));
    }

    void cleanUpper() { QCOMPARE(AppValidators::cleanUpper("  ab1z "), QStringLiteral("AB1Z")); }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(AppValidatorsTest)
#include "app_validators_test.moc"
