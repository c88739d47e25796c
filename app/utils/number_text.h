#pragma once

#include <QString>

// Number texts that never depend on the interface language: Latin digits, "." as the decimal point,
// no grouping. Everything that shows an amount, a quantity or a rate builds on these.
namespace NumberText {

// Exactly `decimals` digits after the point. Exact halves round away from zero (0.125 -> "0.13"),
// which plain printf would round to even. A result that rounds to zero carries no minus sign.
QString fixed(double value, int decimals);

// The shortest text that reads back as the same double, always with a fractional part:
// 500 -> "500.0", 123.5 -> "123.5", 0.1 -> "0.1". Non-finite values give "NaN", "Infinity", "-Infinity".
QString shortest(double value);

// A whole number without decimals ("2"), anything else in its shortest form ("2.5").
QString compact(double value);

} // namespace NumberText
