/*
 * Writes money amounts as text for screens, PDFs, short cards and messages. The double versions
 * mostly go through format, which rounds first, then groups the whole part and puts the sign
 * before the symbol. compact instead picks a unit and rounds to tenths with integer arithmetic.
 * The two paise functions start from an integer and never pass through a double.
 */
#include "currency_format.h"

#include "number_text.h"

#include <cmath>

namespace CurrencyFormat {

// Expects bare digits: a sign or decimal point would be counted as a digit and shift the commas.
QString groupDigits(const QString &digits, Grouping grouping)
{
    if (grouping == Grouping::None || digits.size() <= 3)
        return digits;
    QString out;
    out.reserve(digits.size() + digits.size() / 2);
    const int n = int(digits.size());
    if (grouping == Grouping::Western) {
        // A comma goes in wherever a multiple of three digits remains. "1234567" gets one before
        // index 1 (six left) and index 4 (three left), giving 1,234,567.
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                out += QLatin1Char(',');
            out += digits.at(i);
        }
        return out;
    }
    // Indian: the head (everything before the last three digits) goes in pairs from the right.
    const int head = n - 3;
    // For "1234567" the head is "1234", with a comma before index 2, so "12,34" is followed by
    // ",567".
    for (int i = 0; i < head; ++i) {
        if (i > 0 && (head - i) % 2 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    out += QLatin1Char(',');
    out += QStringView(digits).mid(head);
    return out;
}

QString format(double amount, const Style &style)
{
    if (std::isnan(amount))
        return style.symbol + QStringLiteral("NaN");
    if (std::isinf(amount))
        return (amount < 0 ? QStringLiteral("-") : QString()) + style.symbol + QStringLiteral("∞");
    // Round first, then decide the sign, so -0.001 shows as ₹0.00 and not -₹0.00.
    const QString text = NumberText::fixed(std::fabs(amount), style.decimals);
    const bool negative = amount < 0 && text != NumberText::fixed(0.0, style.decimals);
    // Only the whole part is grouped. The fraction keeps its point, and with 0 decimals there is
    // none to split off.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    return (negative ? QStringLiteral("-") : QString()) + style.symbol + groupDigits(whole, style.grouping) + fraction;
}

QString screen(double amount) { return format(amount, Style{}); }

QString screenAmount(double amount) { return format(amount, Style{QString(), 2, Grouping::Indian}); }

QString screenWhole(double amount) { return format(amount, Style{QStringLiteral("₹"), 0, Grouping::Indian}); }

QString pdf(double amount) { return format(amount, Style{QStringLiteral("Rs. "), 2, Grouping::Indian}); }

QString compact(double amount)
{
    // llround below has no usable result for NaN or infinity, so format writes those.
    if (!std::isfinite(amount))
        return screen(amount);
    // Whole paise, then whole tenths of the unit: integers all the way, so 1,050 is ₹1.1K and not
    // whatever 1.05 in binary rounds to.
    const __int128 paise = __int128(std::llround(std::fabs(amount) * 100.0L));
    const bool negative = amount < 0 && paise > 0;
    const QString sign = negative ? QStringLiteral("-") : QString();
    // Tested on rounded paise, so 999.996 counts as 100000 paise and is written ₹1.0K.
    if (paise < 100000)
        return sign + QStringLiteral("₹") + NumberText::fixed(double(paise) / 100, 2);
    struct Unit {
        qint64 rupees;
        const char *suffix;
    };
    // Must stay in rising order, as the loop below stops at the first unit that is too large.
    static constexpr Unit kUnits[] = {{1000, "K"},
                                      {100000, "L"},
                                      {10000000, "Cr"},
                                      {10000000000LL, "KCr"},
                                      {1000000000000LL, "LCr"}};
    constexpr int kLast = int(std::size(kUnits)) - 1;
    int unit = 0;
    while (unit < kLast && paise >= __int128(kUnits[unit + 1].rupees) * 100)
        ++unit;
    // 1,050 rupees is 105000 paise and a tenth of K is 10000, so (105000 + 5000) / 10000 = 11
    // tenths, shown as 1.1K.
    auto tenthsIn = [&](int u) {
        const __int128 perTenth = __int128(kUnits[u].rupees) * 10; // paise in a tenth of the unit
        return (paise + perTenth / 2) / perTenth;                  // halves away from zero
    };
    __int128 tenths = tenthsIn(unit);
    // Rounding can reach the next unit: 99,950 gives 1000 tenths of K, which equals one L. It is
    // then rounded again from the paise, giving 10 tenths, ₹1.0L.
    if (unit < kLast && tenths * kUnits[unit].rupees >= __int128(kUnits[unit + 1].rupees) * 10) {
        ++unit;
        tenths = tenthsIn(unit);
    }
    const qint64 t = qint64(tenths);
    return sign + QStringLiteral("₹") + QString::number(t / 10) + u'.' + QString::number(t % 10) +
           QLatin1String(kUnits[unit].suffix);
}

QString plain(double amount) { return QStringLiteral("₹") + NumberText::fixed(amount, 2); }

QString paise(qint64 paise)
{
    // Unsigned, so the most negative amount has a magnitude too.
    const quint64 magnitude = paise < 0 ? quint64(0) - quint64(paise) : quint64(paise);
    const QString whole = groupDigits(QString::number(magnitude / 100), Grouping::Western);
    // Padded to two digits, so 5 paise reads ₹0.05 and not ₹0.5.
    const QString cents = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return (paise < 0 ? QStringLiteral("-₹") : QStringLiteral("₹")) + whole + QLatin1Char('.') + cents;
}

// The sign is written separately, because -5 / 100 is 0 in integers and would lose the minus; -5
// gives "-0.05".
QString plainPaise(qint64 paise)
{
    const quint64 magnitude = paise < 0 ? quint64(0) - quint64(paise) : quint64(paise);
    return QStringLiteral("%1%2.%3")
        .arg(paise < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace CurrencyFormat
