/*
 * Checks the text of form fields and answers with a translated message, or an empty text when it
 * passes. Most checks trim the input, let a blank one through and then match an anchored pattern;
 * the numeric ones share parseNumber. The GSTIN check goes further and combines a pattern, a
 * computed check character and the state code rules. The object keeps no state, so the checks are
 * static and the single instance exists for QML to call them through.
 */
#include "app_validators.h"

#include "l10n/app_translations.h"

#include <QQmlEngine>
#include <QRegularExpression>

#include <cmath>

namespace {

// A character's position is its value in base 36: '0' is 0, 'A' is 10, 'Z' is 35. The check
// character is computed by reading this both ways, so the order must not change.
const QString kAlphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// Finds a match anywhere in the text, so each pattern needs its own ^ and $. Since $ also accepts
// a final newline, callers trim or filter the text first.
bool matches(const QRegularExpression &re, const QString &text) { return re.match(text).hasMatch(); }

// Lets users type "7" for "07". Callers deal with empty text beforehand, as it would become "00".
QString padStateCode(const QString &trimmed)
{
    return trimmed.length() < 2 ? trimmed.rightJustified(2, QLatin1Char('0')) : trimmed;
}

// The key arrives as a variable, which the translation tools can't collect, so call sites mark the
// literal with QT_TRANSLATE_NOOP.
QString withField(const char *key, const QString &fieldName)
{
    return AppTranslations::tr(key, {{QStringLiteral("fieldName"), fieldName}});
}

} // namespace

AppValidators *AppValidators::instance()
{
    static AppValidators *v = new AppValidators();
    return v;
}

AppValidators *AppValidators::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

// Wants exactly two digits, so "7" fails here unless padStateCode has run first. "00", "39" and
// "96" are refused.
bool AppValidators::isGstStateCode(const QString &code)
{
    // Latin digits only: QChar::isDigit would also take other scripts' digits.
    const auto latinDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (code.length() != 2 || !latinDigit(code[0]) || !latinDigit(code[1]))
        return false;
    const int n = code.toInt();
    return (n >= 1 && n <= 38) || n == 97;
}

// Characters are weighted 1, 2, 1, 2 and so on from the left, and the two base-36 digits of each
// product are added up. A 'Z' at an odd index gives 70, which counts as 1 + 34 = 35. Lower-case
// letters have no value here, so callers pass upper case.
std::optional<QChar> AppValidators::gstinCheckCharacter(const QString &first14)
{
    if (first14.length() != 14)
        return std::nullopt;
    int sum = 0;
    for (int i = 0; i < 14; ++i) {
        const int value = kAlphabet.indexOf(first14[i]);
        if (value < 0)
            return std::nullopt;
        const int product = value * (i % 2 == 0 ? 1 : 2);
        sum += product / 36 + product % 36;
    }
    // For "00000000000001" the sum is 2, so the character is at 34, 'Y'. The outer % 36 turns 36
    // into 0 when the sum is a multiple of 36; without it the index would run past the alphabet.
    return kAlphabet[(36 - sum % 36) % 36];
}

std::optional<double> AppValidators::parseNumber(const QString &text)
{
    static const QRegularExpression grammar(
        QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = text.trimmed();
    if (!matches(grammar, t))
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString AppValidators::cleanUpper(const QString &text) { return text.trimmed().toUpper(); }

// The order of the list decides which message the user sees, so put the most basic check first.
// Gives an empty text when all passed or the list is empty.
QString AppValidators::firstError(const QStringList &results)
{
    for (const QString &r : results) {
        if (!r.isEmpty())
            return r;
    }
    return {};
}

QString AppValidators::requiredText(const QString &text, const QString &fieldName)
{
    if (text.trimmed().isEmpty())
        return withField(QT_TRANSLATE_NOOP("AppTranslations", "@fieldName is required"), fieldName);
    return {};
}

// Handles blank input itself, because optionalStateCode would let it pass.
QString AppValidators::requiredStateCode(const QString &text)
{
    if (text.trimmed().isEmpty())
        return AppTranslations::tr("State is required");
    return optionalStateCode(text);
}

QString AppValidators::optionalStateCode(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    if (!isGstStateCode(padStateCode(t)))
        return AppTranslations::tr("Enter a valid GST state code");
    return {};
}

// Goes from shape to check character to state, so a mistyped number gets the general message
// before one about its state. The billing state is compared after padding, so "7" agrees with a
// GSTIN starting "07".
QString AppValidators::optionalGstin(const QString &text, const QString &billingStateCode)
{
    static const QRegularExpression format(
        QStringLiteral("^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z][1-9A-Z]Z[0-9A-Z]$"));
    const QString gstin = cleanUpper(text);
    if (gstin.isEmpty())
        return {};
    // The pattern guarantees 15 characters, which makes reading gstin[14] below valid. On a
    // mismatch check is empty and the condition stops before that read.
    const auto check = matches(format, gstin) ? gstinCheckCharacter(gstin.left(14)) : std::nullopt;
    if (!check || *check != gstin[14])
        return AppTranslations::tr("Enter a valid 15-character GSTIN");
    const QString state = gstin.left(2);
    if (!isGstStateCode(state))
        return AppTranslations::tr("GSTIN has an invalid state code");
    const QString billing = billingStateCode.trimmed();
    if (!billing.isEmpty() && padStateCode(billing) != state)
        return AppTranslations::tr("GSTIN state code must match billing state");
    return {};
}

QString AppValidators::optionalIndianPhone(const QString &text)
{
    static const QRegularExpression mobile(QStringLiteral("^[6-9][0-9]{9}$"));
    QString digits;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    if (digits.isEmpty())
        return {};
    // The length is tested too, because a ten-digit mobile number may itself begin with 91 and
    // must keep those digits.
    if (digits.length() == 12 && digits.startsWith(QLatin1String("91")))
        digits = digits.mid(2);
    if (!matches(mobile, digits))
        return AppTranslations::tr("Enter a valid 10-digit Indian mobile number");
    return {};
}

QString AppValidators::optionalPincode(const QString &text)
{
    // Six digits with no leading zero; a space in the middle is refused.
    static const QRegularExpression re(QStringLiteral("^[1-9][0-9]{5}$"));
    const QString t = text.trimmed();
    if (t.isEmpty() || matches(re, t))
        return {};
    return AppTranslations::tr("Enter a valid 6-digit pincode");
}

QString AppValidators::optionalEmail(const QString &text)
{
    // \s with Unicode properties: a no-break, em or ideographic space inside is refused like a blank.
    static const QRegularExpression re(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    const QString t = text.trimmed();
    if (t.isEmpty() || matches(re, t))
        return {};
    return AppTranslations::tr("Enter a valid email address");
}

QString AppValidators::optionalHsnSac(const QString &text)
{
    // Each length has its own anchors, so five or seven digits can't pass as a partial match.
    static const QRegularExpression re(QStringLiteral("^[0-9]{4}$|^[0-9]{6}$|^[0-9]{8}$"));
    const QString t = text.trimmed();
    if (t.isEmpty() || matches(re, t))
        return {};
    return AppTranslations::tr("HSN/SAC must be 4, 6, or 8 digits");
}

QString AppValidators::optionalUpiId(const QString &text)
{
    // The part after the @ starts with a letter, has at least three characters and needs no dot,
    // so "ab@upi" passes where an email check would refuse it.
    static const QRegularExpression re(
        QStringLiteral("^[a-zA-Z0-9._-]{2,256}@[a-zA-Z][a-zA-Z0-9.-]{2,64}$"));
    const QString t = text.trimmed();
    if (t.isEmpty() || matches(re, t))
        return {};
    return AppTranslations::tr("Enter a valid UPI ID");
}

QString AppValidators::optionalIfsc(const QString &text)
{
    // Eleven characters, the fifth being the digit 0. Lower-case input passes because cleanUpper
    // runs first.
    static const QRegularExpression re(QStringLiteral("^[A-Z]{4}0[A-Z0-9]{6}$"));
    const QString t = cleanUpper(text);
    if (t.isEmpty() || matches(re, t))
        return {};
    return AppTranslations::tr("Enter a valid IFSC code");
}

// Both 0 and 100 are allowed. "18%" is refused, as parseNumber takes no percent sign.
QString AppValidators::optionalPercent(const QString &text, const QString &fieldName)
{
    if (text.trimmed().isEmpty())
        return {};
    const auto value = parseNumber(text);
    if (!value)
        return withField(QT_TRANSLATE_NOOP("AppTranslations", "@fieldName must be a valid percentage"), fieldName);
    if (*value < 0 || *value > 100)
        return withField(QT_TRANSLATE_NOOP("AppTranslations", "@fieldName must be between 0 and 100"), fieldName);
    return {};
}

QString AppValidators::optionalNonNegativeNumber(const QString &text, const QString &fieldName)
{
    if (text.trimmed().isEmpty())
        return {};
    const auto value = parseNumber(text);
    if (!value)
        return withField(QT_TRANSLATE_NOOP("AppTranslations", "@fieldName must be a valid number"), fieldName);
    if (*value < 0)
        return withField(QT_TRANSLATE_NOOP("AppTranslations", "@fieldName cannot be negative"), fieldName);
    return {};
}

// Has no branch for blank text: parseNumber refuses it, so an empty field gets the "valid number"
// message, while "0.00" gets the "greater than zero" one.
QString AppValidators::requiredPositiveAmount(const QString &text, const QString &fieldName)
{
    const auto value = parseNumber(text);
    if (!value)
        return withField(QT_TRANSLATE_NOOP("AppTranslations", "@fieldName must be a valid number"), fieldName);
    if (*value <= 0)
        return withField(QT_TRANSLATE_NOOP("AppTranslations", "@fieldName must be greater than zero"), fieldName);
    return {};
}
