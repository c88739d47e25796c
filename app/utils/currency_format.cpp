#include "currency_format.h"

#include "number_text.h"

#include <cmath>

namespace CurrencyFormat {

QString groupDigits(const QString &digits, Grouping grouping)
{
    if (grouping == Grouping::None || digits.size() <= 3)
        return digits;
    QString out;
    out.reserve(digits.size() + digits.size() / 2);
    const int n = int(digits.size());
    if (grouping == Grouping::Western) {
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                out += QLatin1Char(',');
            out += digits.at(i);
        }
        return out;
    }
    // Indian: the head (everything before the last three digits) goes in pairs from the right.
    const int head = n - 3;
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
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    return (negative ? QStringLiteral("-") : QString()) + style.symbol + groupDigits(whole, style.grouping) + fraction;
}

QString screen(double amount) { return format(amount, Style{}); }

QString screenAmount(double amount) { return format(amount, Style{QString(), 2, Grouping::Indian}); }

QString screenWhole(double amount) { return format(amount, Style{QStringLiteral("₹"), 0, Grouping::Indian}); }

QString pdf(double amount) { return format(amount, Style{QStringLiteral("Rs. "), 2, Grouping::Indian}); }

QString plain(double amount) { return QStringLiteral("₹") + NumberText::fixed(amount, 2); }

} // namespace CurrencyFormat
