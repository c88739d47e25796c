/*
 * Checks how successive taps build a date range, how days are marked, where paging stops and what
 * the dialog returns. The controller tests feed DateRangePickerController dates and compare its
 * start and end, where an invalid end means that only the start is chosen. The dialog tests open
 * DateRangePickerDialog in DialogHarness, click through it and catch the finished signal, whose
 * argument is a map with start and end. The tap rules proven on the controller are the ones the
 * clicks then rely on.
 */
#include "dialog_harness.h"

#include "views/dialogs/date_range_picker_controller.h"

#include <QSignalSpy>
#include <QtQuickTest/quicktest.h>

using Taps = QList<QDate>;

// The date-range picker: the rules of its taps on the controller, then the dialog driven by clicks.
class DateRangePickerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTestProcess();
        QQuickStyle::setStyle("Material");
    }

    // Selectable 1 January 2020 to 1 January 2101, as the Export screen offers.
    void taps_data()
    {
        QTest::addColumn<Taps>("taps");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        // In calendar order a < b < c, with c in the next month, so the rows read as taps forwards
        // or backwards in time.
        const QDate a(2026, 3, 5), b(2026, 3, 20), c(2026, 4, 2);
        QTest::newRow("one tap: a start, ending there too") << Taps{a} << a << QDate();
        QTest::newRow("two taps: start and end") << Taps{a, b} << a << b;
        QTest::newRow("the same day twice: one day") << Taps{a, a} << a << a;
        // Tapping 20 March and then 5 March does not give the range 5 to 20: the earlier day
        // becomes a new start and the end stays open.
        QTest::newRow("a second tap before the start moves the start") << Taps{b, a} << a << QDate();
        QTest::newRow("a third tap starts again") << Taps{a, b, c} << c << QDate();
        QTest::newRow("a day before the first is refused") << Taps{QDate(2019, 12, 31)} << QDate() << QDate();
        QTest::newRow("the last day is offered") << Taps{a, QDate(2101, 1, 1)} << a << QDate(2101, 1, 1);
        // A refused tap changes nothing, so the start from the first tap survives and still waits
        // for its end.
        QTest::newRow("the day after the last is refused") << Taps{a, QDate(2101, 1, 2)} << a << QDate();
    }
    void taps()
    {
        QFETCH(Taps, taps);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        DateRangePickerController c;
        c.setFirstDate(QDate(2020, 1, 1));
        c.setLastDate(QDate(2101, 1, 1));
        // What pick returns is left aside because some rows contain refused taps; the state after
        // the last tap is what counts.
        for (const QDate &d : taps)
            c.pick(d.year(), d.month() - 1, d.day());
        QCOMPARE(c.start(), start);
        QCOMPARE(c.end(), end);
        // endDateTime falls back to the start while no end is chosen: after one tap on 5 March,
        // end() is invalid but endDateTime() is 5 March at the start of the day. With no start it
        // is invalid too.
        QCOMPARE(c.endDateTime(), start.isValid() ? (end.isValid() ? end : start).startOfDay() : QDateTime());
    }

    void marksTheDaysBetween()
    {
        DateRangePickerController c;
        c.setToday(QDate(2026, 3, 31));
        c.setRange(QDate(2026, 3, 5), QDate(2026, 3, 8));
        QCOMPARE(c.monthTitle(), QStringLiteral("March 2026"));
        // Both ends count as Selected and only the days strictly between them as Inside, so of 5
        // to 8 March the 6th is Inside and the 9th is Plain again. Month 2 is March.
        QCOMPARE(c.dayMark(2026, 2, 5), int(DateRangePickerController::Selected));
        QCOMPARE(c.dayMark(2026, 2, 6), int(DateRangePickerController::Inside));
        QCOMPARE(c.dayMark(2026, 2, 8), int(DateRangePickerController::Selected));
        QCOMPARE(c.dayMark(2026, 2, 9), int(DateRangePickerController::Plain));
        QCOMPARE(c.dayMark(2026, 2, 31), int(DateRangePickerController::Today));
        // An end before the start is dropped.
        c.setRange(QDate(2026, 3, 8), QDate(2026, 3, 5));
        QCOMPARE(c.start(), QDate(2026, 3, 8));
        QCOMPARE(c.end(), QDate());
    }

    void monthsStopAtTheBounds()
    {
        DateRangePickerController c;
        c.setFirstDate(QDate(2020, 1, 1));
        c.setLastDate(QDate(2101, 1, 1));
        // Setting a range also turns the grid to the month of its start; the invalid end leaves
        // the range open.
        c.setRange(QDate(2020, 2, 10), QDate());
        QCOMPARE(c.monthTitle(), QStringLiteral("February 2020"));
        c.showPrevious();
        QCOMPARE(c.monthTitle(), QStringLiteral("January 2020"));
        QVERIFY(!c.canShowPrevious());
        // The last day is 1 January 2101, so that month must stay reachable from December 2100
        // although it offers a single day.
        c.setRange(QDate(2100, 12, 31), QDate());
        c.showNext();
        QCOMPARE(c.monthTitle(), QStringLiteral("January 2101"));
        QVERIFY(!c.canShowNext());
    }

    void dialogPicksARange()
    {
        DialogHarness h;
        // The bounds and today are plain properties, set before Component.onCompleted runs, so
        // they already hold when the initial range is given.
        QVERIFY(h.open(QStringLiteral(R"(
            DateRangePickerDialog {
                objectName: "dialog"
                firstDate: new Date(2020, 0, 1)
                lastDate: new Date(2101, 0, 1)
                today: new Date(2026, 2, 31)
                Component.onCompleted: picker.setInitialRange(new Date(2026, 2, 1), new Date(2026, 2, 31))
            })")));
        QCOMPARE(h.text("dateRangePickerDialog.start"), QStringLiteral("01 Mar 2026"));
        QCOMPARE(h.text("dateRangePickerDialog.end"), QStringLiteral("31 Mar 2026"));
        // The initial range is complete, so this click acts as a third tap: the 10th becomes the
        // new start and the end field returns to its placeholder.
        QVERIFY(h.click("dateRangePickerDialog.day.10"));
        QTRY_COMPARE(h.text("dateRangePickerDialog.start"), QStringLiteral("10 Mar 2026"));
        QCOMPARE(h.text("dateRangePickerDialog.end"), QStringLiteral("End date"));
        QVERIFY(h.click("dateRangePickerDialog.next"));
        QTRY_COMPARE(h.text("dateRangePickerDialog.monthTitle"), QStringLiteral("April 2026"));
        // The grid lays April's days out after the title changes: click once they are in place.
        QVERIFY(QQuickTest::qWaitForPolish(h.window()));
        // Paging kept the open start, so this second tap closes a range across two months, 10
        // March to 4 April.
        QVERIFY(h.click("dateRangePickerDialog.day.4"));
        QTRY_COMPARE(h.text("dateRangePickerDialog.end"), QStringLiteral("04 Apr 2026"));
        h.screenshot(QStringLiteral("date_range_picker"));

        QSignalSpy finished(h.dialog(), SIGNAL(finished(QVariant)));
        QVERIFY(h.click("dateRangePickerDialog.ok"));
        QTRY_COMPARE(finished.size(), 1);
        const QVariantMap range = finished.first().first().toMap();
        QCOMPARE(range.value("start").toDateTime(), QDate(2026, 3, 10).startOfDay());
        QCOMPARE(range.value("end").toDateTime(), QDate(2026, 4, 4).startOfDay());
    }

    void cancelGivesNothing()
    {
        DialogHarness h;
        QVERIFY(h.open(QStringLiteral(R"(
            DateRangePickerDialog { objectName: "dialog" })")));
        // Without an initial range there is no start, and OK stays off.
        QVERIFY(!h.isEnabled("dateRangePickerDialog.ok"));
        QSignalSpy finished(h.dialog(), SIGNAL(finished(QVariant)));
        QVERIFY(h.click("dateRangePickerDialog.cancel"));
        QTRY_COMPARE(finished.size(), 1);
        // Cancel still emits finished once, but with an undefined or null argument in place of the
        // map.
        QVERIFY(!finished.first().first().isValid() || finished.first().first().isNull());
    }
};

QTEST_MAIN(DateRangePickerTest)
#include "date_range_picker_test.moc"
