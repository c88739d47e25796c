#include "decimal_input.h"

#include <cmath>

namespace DecimalInput {

std::optional<double> read(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    const auto latinDigit = [&](qsizetype at) {
        return at < t.size() && t[at] >= QLatin1Char('0') && t[at] <= QLatin1Char('9');
    };
    qsizetype digits = 0;
    while (latinDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        while (latinDigit(i)) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0 || i != t.size())
        return std::nullopt;

    // The grammar above is a subset of what toDouble takes in the C locale.
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > kLargest)
        return std::nullopt;
    return value;
}

double toPaise(double rupees)
{
    // The product's binary error (1.005 * 100 = 100.49999…) must not decide a half: nudge by a
    // tolerance far below a paisa before rounding.
    const double scaled = rupees * 100;
    return std::round(scaled + std::copysign(1e-7, scaled)) / 100;
}

std::optional<double> readPaise(const QString &text)
{
    const std::optional<double> value = read(text);
    if (!value)
        return std::nullopt;
    return toPaise(*value);
}

} // namespace DecimalInput
