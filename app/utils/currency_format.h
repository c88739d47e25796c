#pragma once

#include <QString>

// Money as text. Screens write "₹1,23,456.50", PDFs "Rs. 12,34,567.50"; a negative amount puts its
// minus before the symbol ("-₹50.00", "-Rs. 0.40"). Digits are always Latin, whatever the language.
namespace CurrencyFormat {

enum class Grouping {
    Indian,  // the last three digits, then groups of two: 12,34,567
    Western, // groups of three: 1,234,567
    None,
};

struct Style {
    QString symbol = QStringLiteral("₹");
    int decimals = 2;
    Grouping grouping = Grouping::Indian;
};

QString format(double amount, const Style &style);

// "₹1,23,456.50": the on-screen currency text.
QString screen(double amount);
// "1,23,456.50": the on-screen amount without the symbol, for texts that write the "₹" themselves
// ("Payment of ₹@amount recorded successfully").
QString screenAmount(double amount);
// "₹1,23,457": on-screen, whole rupees (halves away from zero).
QString screenWhole(double amount);
// "Rs. 12,34,567.50": amounts printed in PDFs.
QString pdf(double amount);
// "₹123456.50": the plain form of the New Invoice screen, "₹" and the amount with two decimals, no
// grouping; a negative amount keeps its sign after the symbol ("₹-50.00"), as that screen writes it.
QString plain(double amount);

// "₹1.5K", "₹2.5L", "₹3.0Cr", "₹1.2KCr", "₹4.0LCr": the short form of the sales cards. From ₹1,000 one
// decimal of thousands (K), lakhs (L), crores (Cr), thousand crores (KCr) or lakh crores (LCr); below it
// "₹999.50". A figure that rounds up to the next unit is written in it (99,950 is ₹1.0L, not ₹100.0K).
QString compact(double amount);

// "₹1,234,567.05" of whole paise: groups of three, two decimals, worked out on the integer so no
// amount is ever rounded; the messaging features' one money text.
QString paise(qint64 paise);
// "194.30" of 19430 paise: no symbol, no grouping, two decimals, worked out on the integer.
QString plainPaise(qint64 paise);

// Groups a run of integer digits ("1234567") with "," the given way.
QString groupDigits(const QString &digits, Grouping grouping);

} // namespace CurrencyFormat
