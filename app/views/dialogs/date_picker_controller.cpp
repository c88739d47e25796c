#include "date_picker_controller.h"

#include "l10n/app_translations.h"

#include <QLocale>

namespace {

QDate monthOf(QDate date) { return QDate(date.year(), date.month(), 1); }

const char *const kMonths[] = {
    QT_TRANSLATE_NOOP("AppTranslations", "January"),   QT_TRANSLATE_NOOP("AppTranslations", "February"),
    QT_TRANSLATE_NOOP("AppTranslations", "March"),     QT_TRANSLATE_NOOP("AppTranslations", "April"),
    QT_TRANSLATE_NOOP("AppTranslations", "May"),       QT_TRANSLATE_NOOP("AppTranslations", "June"),
    QT_TRANSLATE_NOOP("AppTranslations", "July"),      QT_TRANSLATE_NOOP("AppTranslations", "August"),
    QT_TRANSLATE_NOOP("AppTranslations", "September"), QT_TRANSLATE_NOOP("AppTranslations", "October"),
    QT_TRANSLATE_NOOP("AppTranslations", "November"),  QT_TRANSLATE_NOOP("AppTranslations", "December"),
};

} // namespace

DatePickerController::DatePickerController(QObject *parent)
    : QObject(parent), _today(QDate::currentDate()), _shown(monthOf(_today))
{
    const auto bump = [this] {
        ++_revision;
        emit revisionChanged();
    };
    connect(this, &DatePickerController::rangeChanged, this, bump);
    connect(this, &DatePickerController::selectedChanged, this, bump);
}

void DatePickerController::setInvoiceDateRange(bool on)
{
    if (on == _invoiceRange)
        return;
    _invoiceRange = on;
    if (on)
        applyInvoiceRange();
    emit rangeChanged();
    showDefaultMonth();
}

void DatePickerController::applyInvoiceRange()
{
    _first = invoiceDateFirst(_today);
    _last = invoiceDateLast(_today);
}

void DatePickerController::setToday(QDate today)
{
    if (today == _today || !today.isValid())
        return;
    _today = today;
    if (_invoiceRange)
        applyInvoiceRange();
    emit rangeChanged();
    showDefaultMonth();
}

void DatePickerController::setFirstDate(QDate date)
{
    if (date == _first)
        return;
    _invoiceRange = false;
    _first = date;
    emit rangeChanged();
    showDefaultMonth();
}

void DatePickerController::setLastDate(QDate date)
{
    if (date == _last)
        return;
    _invoiceRange = false;
    _last = date;
    emit rangeChanged();
    showDefaultMonth();
}

void DatePickerController::setSelectedDate(QDate date)
{
    if (date == _selected)
        return;
    _selected = date;
    emit selectedChanged();
    showDefaultMonth();
}

QString DatePickerController::selectedText() const
{
    if (!_selected.isValid())
        return {};
    // English day and month names, Latin digits, whatever the interface language: "Tue, 31 Mar 2026".
    return QLocale(QLocale::English, QLocale::India).toString(_selected, QStringLiteral("ddd, d MMM yyyy"));
}

QString DatePickerController::monthTitle() const
{
    return AppTranslations::translate(QString::fromLatin1(kMonths[_shown.month() - 1])) + QLatin1Char(' ')
         + QString::number(_shown.year());
}

bool DatePickerController::canShowPrevious() const { return !_first.isValid() || _shown > monthOf(_first); }

bool DatePickerController::canShowNext() const { return !_last.isValid() || _shown < monthOf(_last); }

void DatePickerController::showPrevious()
{
    if (canShowPrevious())
        show(_shown.addMonths(-1));
}

void DatePickerController::showNext()
{
    if (canShowNext())
        show(_shown.addMonths(1));
}

bool DatePickerController::isSelectable(int year, int month0, int day) const
{
    return inRange(QDate(year, month0 + 1, day));
}

int DatePickerController::dayMark(int year, int month0, int day) const
{
    const QDate d(year, month0 + 1, day);
    if (d.isValid() && d == _selected)
        return Selected;
    return d.isValid() && d == _today ? Today : Plain;
}

bool DatePickerController::pick(int year, int month0, int day)
{
    const QDate d(year, month0 + 1, day);
    if (!inRange(d))
        return false;
    if (d != _selected) {
        _selected = d;
        emit selectedChanged();
    }
    // A day of the neighbouring month shown in the grid brings its month into view.
    if (monthOf(d) != _shown)
        show(monthOf(d));
    return true;
}

bool DatePickerController::inRange(QDate date) const
{
    if (!date.isValid())
        return false;
    if (_first.isValid() && date < _first)
        return false;
    return !_last.isValid() || date <= _last;
}

void DatePickerController::show(QDate firstOfMonth)
{
    if (firstOfMonth == _shown)
        return;
    _shown = firstOfMonth;
    emit shownChanged();
}

void DatePickerController::showDefaultMonth()
{
    QDate month = monthOf(_selected.isValid() ? _selected : _today);
    if (_last.isValid() && month > monthOf(_last))
        month = monthOf(_last);
    if (_first.isValid() && month < monthOf(_first))
        month = monthOf(_first);
    show(month);
}
