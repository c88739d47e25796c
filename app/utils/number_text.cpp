/*
 * Turns doubles into locale-free text. fixed() and shortest() sort out non-finite values first,
 * then format and strip the sign of a zero; compact() only chooses between a plain whole number
 * and shortest().
 */
#include "number_text.h"

#include <QLocale>

#include <cmath>

namespace NumberText {

namespace {

QString nonFinite(double value)
{
    // NaN is tested first because NaN < 0 is false and would otherwise come out as Infinity.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

// "-0", "-0.00": the sign of a value too small to show.
QString dropNegativeZero(QString text)
{
    if (text.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (int i = 1; i < text.size() && allZero; ++i)
            allZero = text.at(i) == QLatin1Char('0') || text.at(i) == QLatin1Char('.');
        if (allZero)
            text.remove(0, 1);
    }
    return text;
}

} // namespace

QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    // QString::number is locale-free and rounds the exact binary value half away from zero.
    return dropNegativeZero(QString::number(value, 'f', qMax(0, decimals)));
}

QString shortest(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    QString text = dropNegativeZero(QString::number(value, 'f', QLocale::FloatingPointShortest));
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

QString compact(double value)
{
    // Whole numbers from 1e15 up, and non-finite values, go to shortest(), so 1e15 keeps its ".0".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return dropNegativeZero(QString::number(value, 'f', 0));
    return shortest(value);
}

} // namespace NumberText
