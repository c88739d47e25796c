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

} // namespace DecimalInput
