#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// What every controller behind DateGrid shares: the month on show within the selectable days (either
// bound may be open), its title, and the day conversions from QML's Date objects.
struct DateGridMonths {
    QDate first; // first selectable day, or invalid for no bound
    QDate last;  // last selectable day, or invalid for no bound
    QDate shown; // first day of the month on show

    static QDate monthOf(QDate day) { return QDate(day.year(), day.month(), 1); }
    static QDateTime midnight(QDate day) { return day.isValid() ? day.startOfDay() : QDateTime(); }
    // QML hands dates over as Date objects; their local day is the one the user tapped.
    static QDate localDay(const QDateTime &when) { return when.isValid() ? when.toLocalTime().date() : QDate(); }

    bool contains(QDate day) const
    {
        return day.isValid() && !(first.isValid() && day < first) && !(last.isValid() && day > last);
    }
    bool canShowPrevious() const { return !first.isValid() || shown > monthOf(first); }
    bool canShowNext() const { return !last.isValid() || shown < monthOf(last); }
    // The month of the focus day, kept inside the bounds.
    QDate monthFor(QDate focus) const
    {
        QDate month = monthOf(focus);
        if (last.isValid() && month > monthOf(last))
            month = monthOf(last);
        if (first.isValid() && month < monthOf(first))
            month = monthOf(first);
        return month;
    }
    // "March 2026", the month's name in the interface language.
    QString title() const;
};
