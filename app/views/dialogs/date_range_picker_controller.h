#pragma once

#include "date_grid_months.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// State of the date-range picker: the selectable days (first and last, either may stay open), the
// picked start and end, and the month DateGrid shows. The first tap picks the start, the second the
// end (a tap before the start moves the start instead); a third tap starts a new range.
class DateRangePickerController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Date-times at local midnight, as QML's Date objects reach them.
    Q_PROPERTY(QDateTime today READ todayDateTime WRITE setTodayDateTime NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime firstDate READ firstDateTime WRITE setFirstDateTime NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime lastDate READ lastDateTime WRITE setLastDateTime NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime startDate READ startDateTime NOTIFY selectionChanged)
    Q_PROPERTY(QDateTime endDate READ endDateTime NOTIFY selectionChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY selectionChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY selectionChanged)
    Q_PROPERTY(bool hasStart READ hasStart NOTIFY selectionChanged)
    Q_PROPERTY(bool hasEnd READ hasEnd NOTIFY selectionChanged)

    // The members DateGrid draws from; gridMonth counts from 0.
    Q_PROPERTY(int gridYear READ gridYear NOTIFY shownChanged)
    Q_PROPERTY(int gridMonth READ gridMonth NOTIFY shownChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY shownChanged)
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY shownChanged)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY shownChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    enum DayMark { Plain = 0, Selected = 1, Today = 2, Inside = 3 };
    Q_ENUM(DayMark)

    explicit DateRangePickerController(QObject *parent = nullptr);

    QDate today() const { return _today; }
    void setToday(QDate today);
    QDate firstDate() const { return _months.first; }
    void setFirstDate(QDate day);
    QDate lastDate() const { return _months.last; }
    void setLastDate(QDate day);
    QDate start() const { return _start; }
    QDate end() const { return _end; }
    // The range the picker opens with; an end before the start is dropped.
    void setRange(QDate start, QDate end);
    Q_INVOKABLE void setInitialRange(const QDateTime &start, const QDateTime &end)
    {
        setRange(DateGridMonths::localDay(start), DateGridMonths::localDay(end));
    }

    QDateTime todayDateTime() const { return DateGridMonths::midnight(_today); }
    void setTodayDateTime(const QDateTime &when) { setToday(DateGridMonths::localDay(when)); }
    QDateTime firstDateTime() const { return DateGridMonths::midnight(_months.first); }
    void setFirstDateTime(const QDateTime &when) { setFirstDate(DateGridMonths::localDay(when)); }
    QDateTime lastDateTime() const { return DateGridMonths::midnight(_months.last); }
    void setLastDateTime(const QDateTime &when) { setLastDate(DateGridMonths::localDay(when)); }
    QDateTime startDateTime() const { return DateGridMonths::midnight(_start); }
    // A range of one day when only the start is picked.
    QDateTime endDateTime() const { return DateGridMonths::midnight(_end.isValid() ? _end : _start); }
    QString startText() const { return dayText(_start); }
    QString endText() const { return dayText(_end); }
    bool hasStart() const { return _start.isValid(); }
    bool hasEnd() const { return _end.isValid(); }

    int gridYear() const { return _months.shown.year(); }
    int gridMonth() const { return _months.shown.month() - 1; }
    QString monthTitle() const { return _months.title(); }
    bool canShowPrevious() const { return _months.canShowPrevious(); }
    bool canShowNext() const { return _months.canShowNext(); }
    int revision() const { return _revision; }
    Q_INVOKABLE void showPrevious();
    Q_INVOKABLE void showNext();

    Q_INVOKABLE bool isSelectable(int year, int month0, int day) const;
    Q_INVOKABLE int dayMark(int year, int month0, int day) const;
    // A tap on a day; days outside the selectable ones are refused.
    Q_INVOKABLE bool pick(int year, int month0, int day);

    // "05 Mar 2026": English month names and Latin digits, whatever the interface language.
    static QString dayText(QDate day);

signals:
    void rangeChanged();
    void selectionChanged();
    void shownChanged();
    void revisionChanged();

private:
    void show(QDate firstOfMonth);
    void showDefaultMonth();

    int _revision = 0;
    QDate _today;
    QDate _start;
    QDate _end;
    DateGridMonths _months;
};
