#pragma once

#include <QString>

#include <optional>

// The one reader of decimal numbers typed by the user (quantities, prices, amounts).
namespace DecimalInput {

// Figures beyond this size are typing accidents, not amounts; refusing them keeps every total finite.
inline constexpr double kLargest = 1e11;

// Blanks around the text are ignored (fields are read as the user sees them); inside it only an
// optional sign, Latin digits and an optional fraction are allowed: "12." and ".5" read, "." does not.
// No exponent, hex, "inf"/"nan", grouping commas or inner blanks. None when it does not read or its
// size is above kLargest.
std::optional<double> read(const QString &text);

// An amount of money as stored: rounded to whole paise, halves away from zero.
double toPaise(double rupees);
// read(), then toPaise().
std::optional<double> readPaise(const QString &text);

} // namespace DecimalInput
