#pragma once

#include "decimal_input.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

// The one set of limits every write checks, in the controllers as well as in the screens: a value
// outside them is refused with a message, never stored. Amounts and quantities share the bound of
// the number reader, so whatever a field accepts a controller accepts too.
namespace ValueBounds {

inline constexpr double kLargest = DecimalInput::kLargest;
// Tax rates are percentages; cess is charged on top at no more than the same 100.
inline constexpr double kLargestRate = 100;
// Document dates: four-digit years, so stored texts sort by date and numbers carry a real year.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 9999;

// A sum of money or a count of goods: finite and from 0 to kLargest.
inline bool isAmount(double v) { return std::isfinite(v) && v >= 0 && v <= kLargest; }
// A quantity sold, paid or received: above 0 and at most kLargest.
inline bool isPositiveAmount(double v) { return isAmount(v) && v > 0; }
// Something that may go below zero (a round-off, a stock level): within kLargest either way.
inline bool isSignedAmount(double v) { return std::isfinite(v) && std::abs(v) <= kLargest; }
inline bool isRate(double v) { return std::isfinite(v) && v >= 0 && v <= kLargestRate; }
inline bool isDocumentDate(const QDate &d) { return d.isValid() && d.year() >= kFirstYear && d.year() <= kLastYear; }
inline bool isDocumentDate(const QDateTime &d) { return d.isValid() && isDocumentDate(d.date()); }

} // namespace ValueBounds
