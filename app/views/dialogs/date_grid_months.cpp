/*
 * Builds the grid's heading from the month on show: an English month name is picked by number and
 * translated afresh on each call, then joined to the year.
 */
#include "date_grid_months.h"

#include "l10n/app_translations.h"

namespace {

const char *const kMonths[] = {
    QT_TRANSLATE_NOOP("AppTranslations", "January"),   QT_TRANSLATE_NOOP("AppTranslations", "February"),
    QT_TRANSLATE_NOOP("AppTranslations", "March"),     QT_TRANSLATE_NOOP("AppTranslations", "April"),
    QT_TRANSLATE_NOOP("AppTranslations", "May"),       QT_TRANSLATE_NOOP("AppTranslations", "June"),
    QT_TRANSLATE_NOOP("AppTranslations", "July"),      QT_TRANSLATE_NOOP("AppTranslations", "August"),
    QT_TRANSLATE_NOOP("AppTranslations", "September"), QT_TRANSLATE_NOOP("AppTranslations", "October"),
    QT_TRANSLATE_NOOP("AppTranslations", "November"),  QT_TRANSLATE_NOOP("AppTranslations", "December"),
};

} // namespace

QString DateGridMonths::title() const
{
    // month() counts from 1 and the table from 0, so March 2026 reads kMonths[2].
    return AppTranslations::translate(QString::fromLatin1(kMonths[shown.month() - 1])) + QLatin1Char(' ') +
           QString::number(shown.year());
}
