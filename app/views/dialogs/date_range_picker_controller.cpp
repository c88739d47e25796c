/*
 * Tracks a start and an end day set by successive taps, together with the bounds and the month on
 * show. pick() refuses days outside the bounds, whereas setRange() loads a range without checking
 * it against them. Changes to the bounds, today or the selection raise the revision, and a
 * language change repeats shownChanged so that the title is read again.
 */
#include "date_range_picker_controller.h"

#include "l10n/language_service.h"

#include <QLocale>

DateRangePickerController::DateRangePickerController(QObject *parent)
    : QObject(parent), _today(QDate::currentDate())
{
    _months.shown = DateGridMonths::monthOf(_today);
    const auto bump = [this] {
        ++_revision;
        emit revisionChanged();
    };
    connect(this, &DateRangePickerController::rangeChanged, this, bump);
    connect(this, &DateRangePickerController::selectionChanged, this, bump);
    // The month's name is the interface language's.
    LanguageService::onLanguageChanged(this, [this] { emit shownChanged(); });
}

void DateRangePickerController::setToday(QDate today)
{
    if (today == _today || !today.isValid())
        return;
    _today = today;
    emit rangeChanged();
    showDefaultMonth();
}

void DateRangePickerController::setFirstDate(QDate day)
{
    if (day == _months.first)
        return;
    _months.first = day;
    emit rangeChanged();
    showDefaultMonth();
}

void DateRangePickerController::setLastDate(QDate day)
{
    if (day == _months.last)
        return;
    _months.last = day;
    emit rangeChanged();
    showDefaultMonth();
}

void DateRangePickerController::setRange(QDate start, QDate end)
{
    // An end without a start is dropped too. A range of 10 March to 5 March becomes a start on 10
    // March with no end.
    if (end.isValid() && (!start.isValid() || end < start))
        end = QDate();
    if (start == _start && end == _end)
        return;
    _start = start;
    _end = end;
    emit selectionChanged();
    showDefaultMonth();
}

void DateRangePickerController::showPrevious()
{
    if (canShowPrevious())
        show(_months.shown.addMonths(-1));
}

void DateRangePickerController::showNext()
{
    if (canShowNext())
        show(_months.shown.addMonths(1));
}

bool DateRangePickerController::isSelectable(int year, int month0, int day) const
{
    return _months.contains(QDate(year, month0 + 1, day));
}

int DateRangePickerController::dayMark(int year, int month0, int day) const
{
    const QDate d(year, month0 + 1, day);
    if (!d.isValid())
        return Plain;
    // The order sets the priority: today shows as Selected at either end of the range, as Inside
    // between them, and as Today elsewhere.
    if (d == _start || d == _end)
        return Selected;
    if (_start.isValid() && _end.isValid() && d > _start && d < _end)
        return Inside;
    return d == _today ? Today : Plain;
}

bool DateRangePickerController::pick(int year, int month0, int day)
{
    const QDate d(year, month0 + 1, day);
    if (!_months.contains(d))
        return false;
    // Taps on 10, 14 and 12 March give a start of 10, then 10 to 14, then a new start of 12.
    // Tapping the start again makes a one-day range.
    if (!_start.isValid() || _end.isValid() || d < _start) {
        _start = d;
        _end = QDate();
    } else {
        _end = d;
    }
    // Each branch above changes the start or the end, so no comparison is needed before the
    // signal.
    emit selectionChanged();
    if (DateGridMonths::monthOf(d) != _months.shown)
        show(DateGridMonths::monthOf(d));
    return true;
}

QString DateRangePickerController::dayText(QDate day)
{
    if (!day.isValid())
        return {};
    return QLocale::c().toString(day, QStringLiteral("dd MMM yyyy"));
}

void DateRangePickerController::show(QDate firstOfMonth)
{
    if (firstOfMonth == _months.shown)
        return;
    _months.shown = firstOfMonth;
    emit shownChanged();
}

void DateRangePickerController::showDefaultMonth() { show(_months.monthFor(_start.isValid() ? _start : _today)); }
