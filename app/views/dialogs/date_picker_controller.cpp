/*
 * Holds the state behind a single-date grid: the bounds, the chosen day and the month on show. The
 * date setters ignore an unchanged value, store a new one, emit their signal and then move the
 * grid to its default month, while pick() checks a tap against the bounds first and moves the grid
 * only when the day lies in another month.
 */
#include "date_picker_controller.h"

#include <QLocale>

DatePickerController::DatePickerController(QObject *parent)
    : QObject(parent), _today(QDate::currentDate())
{
    _months.shown = DateGridMonths::monthOf(_today);
    const auto bump = [this] {
        ++_revision;
        emit revisionChanged();
    };
    // Both signals are emitted after the state has changed, so days redrawn for a new revision
    // read the new values.
    connect(this, &DatePickerController::rangeChanged, this, bump);
    connect(this, &DatePickerController::selectedChanged, this, bump);
}

void DatePickerController::setInvoiceDateRange(bool on)
{
    if (on == _invoiceRange)
        return;
    // Switching off leaves both bounds in place; they merely stop following today.
    _invoiceRange = on;
    if (on)
        applyInvoiceRange();
    emit rangeChanged();
    showDefaultMonth();
}

void DatePickerController::applyInvoiceRange()
{
    // For 31 Mar 2026 this gives 1 Jan 2023 to 30 Apr 2026.
    _months.first = invoiceDateFirst(_today);
    _months.last = invoiceDateLast(_today);
}

void DatePickerController::setToday(QDate today)
{
    if (today == _today || !today.isValid())
        return;
    _today = today;
    // The bounds move before the signal, so its listeners do not see the new today with the old
    // range.
    if (_invoiceRange)
        applyInvoiceRange();
    emit rangeChanged();
    showDefaultMonth();
}

void DatePickerController::setFirstDate(QDate date)
{
    if (date == _months.first)
        return;
    // A bound set by hand ends the invoice range; otherwise the next change of today would
    // overwrite it.
    _invoiceRange = false;
    _months.first = date;
    emit rangeChanged();
    showDefaultMonth();
}

void DatePickerController::setLastDate(QDate date)
{
    if (date == _months.last)
        return;
    _invoiceRange = false;
    _months.last = date;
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

QString DatePickerController::monthTitle() const { return _months.title(); }

bool DatePickerController::canShowPrevious() const { return _months.canShowPrevious(); }

bool DatePickerController::canShowNext() const { return _months.canShowNext(); }

void DatePickerController::showPrevious()
{
    if (canShowPrevious())
        show(_months.shown.addMonths(-1));
}

void DatePickerController::showNext()
{
    if (canShowNext())
        show(_months.shown.addMonths(1));
}

void DatePickerController::setYearView(bool on)
{
    if (on == _yearView)
        return;
    _yearView = on;
    emit shownChanged();
}

QVariantList DatePickerController::years() const
{
    // With both bounds open and today in 2026, the list runs from 2016 to 2036.
    const int from = _months.first.isValid() ? _months.first.year() : _today.year() - 10;
    const int to = _months.last.isValid() ? _months.last.year() : _today.year() + 10;
    QVariantList out;
    for (int y = from; y <= to; ++y)
        out << y;
    return out;
}

void DatePickerController::showYear(int year)
{
    const QDate month(year, _months.shown.month(), 1);
    // With March 2026 on show and a last day in January 2027, choosing 2027 lands on January 2027.
    // A year QDate rejects, such as 0, only closes the year view.
    if (month.isValid())
        show(_months.monthFor(month));
    setYearView(false);
}

bool DatePickerController::isSelectable(int year, int month0, int day) const
{
    return _months.contains(QDate(year, month0 + 1, day));
}

int DatePickerController::dayMark(int year, int month0, int day) const
{
    const QDate d(year, month0 + 1, day);
    // The chosen day is tested first, so it is marked Selected even when it is today.
    if (d.isValid() && d == _selected)
        return Selected;
    return d.isValid() && d == _today ? Today : Plain;
}

bool DatePickerController::pick(int year, int month0, int day)
{
    const QDate d(year, month0 + 1, day);
    if (!_months.contains(d))
        return false;
    if (d != _selected) {
        _selected = d;
        emit selectedChanged();
    }
    // A day of the neighbouring month shown in the grid brings its month into view.
    if (DateGridMonths::monthOf(d) != _months.shown)
        show(DateGridMonths::monthOf(d));
    return true;
}

void DatePickerController::show(QDate firstOfMonth)
{
    if (firstOfMonth == _months.shown)
        return;
    _months.shown = firstOfMonth;
    emit shownChanged();
}

void DatePickerController::showDefaultMonth()
{
    // A chosen day outside the bounds stays chosen, but the grid opens on the nearest month
    // allowed.
    show(_months.monthFor(_selected.isValid() ? _selected : _today));
}
