#pragma once

#include "date_grid_months.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// State of a single-date picker: the selectable days, the chosen day and the month the grid shows.
// DateGrid draws any controller that offers the grid members below (gridYear … dayMark), so the
// date-range pickers bring their own controller and reuse the grid.
class DatePickerController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // QML hands dates over as Date objects, which reach a QDate as their UTC day; these take the local
    // day of a date-time instead, so midnight in India stays the same day.
    Q_PROPERTY(QDateTime today READ todayDateTime WRITE setTodayDateTime NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime firstDate READ firstDateTime WRITE setFirstDateTime NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime lastDate READ lastDateTime WRITE setLastDateTime NOTIFY rangeChanged)
    // Keeps firstDate and lastDate at the invoice date's days for the current today.
    Q_PROPERTY(bool invoiceDateRange READ invoiceDateRange WRITE setInvoiceDateRange NOTIFY rangeChanged)
    // The chosen day at local midnight, as BillingController.invoiceDate takes it.
    Q_PROPERTY(QDateTime selectedDate READ selectedDateTime WRITE setSelectedDateTime NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectedChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectedChanged)

    // Grid members. gridMonth counts from 0, as MonthGrid does.
    Q_PROPERTY(int gridYear READ gridYear NOTIFY shownChanged)
    Q_PROPERTY(int gridMonth READ gridMonth NOTIFY shownChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY shownChanged)
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY shownChanged)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY shownChanged)
    // The year view: the selectable years in place of the days; picking one shows its month.
    Q_PROPERTY(bool yearView READ yearView WRITE setYearView NOTIFY shownChanged)
    Q_PROPERTY(QVariantList years READ years NOTIFY rangeChanged)
    // Grows whenever isSelectable or dayMark may answer differently, so the days redraw.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    enum DayMark { Plain = 0, Selected = 1, Today = 2 };
    Q_ENUM(DayMark)

    explicit DatePickerController(QObject *parent = nullptr);

    // The invoice date: 1 January three years before today's year to the 30th day after today.
    static QDate invoiceDateFirst(QDate today) { return QDate(today.year() - 3, 1, 1); }
    static QDate invoiceDateLast(QDate today) { return today.addDays(30); }
    bool invoiceDateRange() const { return _invoiceRange; }
    void setInvoiceDateRange(bool on);

    QDate today() const { return _today; }
    void setToday(QDate today);
    QDate firstDate() const { return _months.first; }
    void setFirstDate(QDate date);
    QDate lastDate() const { return _months.last; }
    void setLastDate(QDate date);
    QDate selectedDate() const { return _selected; }
    // Any day, even one outside the range: a stored date may lie before it. The grid opens on its month.
    void setSelectedDate(QDate date);
    QDateTime selectedDateTime() const { return midnight(_selected); }
    void setSelectedDateTime(const QDateTime &when) { setSelectedDate(localDay(when)); }
    QDateTime todayDateTime() const { return midnight(_today); }
    void setTodayDateTime(const QDateTime &when) { setToday(localDay(when)); }
    QDateTime firstDateTime() const { return midnight(_months.first); }
    void setFirstDateTime(const QDateTime &when) { setFirstDate(localDay(when)); }
    QDateTime lastDateTime() const { return midnight(_months.last); }
    void setLastDateTime(const QDateTime &when) { setLastDate(localDay(when)); }
    QString selectedText() const;
    bool hasSelection() const { return _selected.isValid(); }

    int gridYear() const { return _months.shown.year(); }
    int gridMonth() const { return _months.shown.month() - 1; }
    QString monthTitle() const;
    bool canShowPrevious() const;
    bool canShowNext() const;
    int revision() const { return _revision; }
    Q_INVOKABLE void showPrevious();
    Q_INVOKABLE void showNext();
    bool yearView() const { return _yearView; }
    void setYearView(bool on);
    // From the first selectable year to the last; ten years either side of today where a bound is open.
    QVariantList years() const;
    // The shown month's month in that year (kept inside the range), back in the day view.
    Q_INVOKABLE void showYear(int year);

    // Months count from 0 here too, as the grid's delegates hand them over.
    Q_INVOKABLE bool isSelectable(int year, int month0, int day) const;
    Q_INVOKABLE int dayMark(int year, int month0, int day) const;
    // A tap on a day; days outside the range are refused.
    Q_INVOKABLE bool pick(int year, int month0, int day);

signals:
    void rangeChanged();
    void selectedChanged();
    void shownChanged();
    void revisionChanged();

private:
    static QDateTime midnight(QDate day) { return DateGridMonths::midnight(day); }
    static QDate localDay(const QDateTime &when) { return DateGridMonths::localDay(when); }
    void show(QDate firstOfMonth);
    // The month to open on: the chosen day's, else today's, kept inside the range.
    void showDefaultMonth();

    void applyInvoiceRange();

    int _revision = 0;
    bool _invoiceRange = false;
    bool _yearView = false;
    QDate _today;
    QDate _selected;
    DateGridMonths _months;
};
