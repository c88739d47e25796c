/*
 * Checks which days a single-date picker offers, how far its months can be paged and what its
 * dialog hands back. The first tests call DatePickerController directly with a fixed today, so the
 * outcome does not hang on the day of the run. The later ones load DatePickerDialog through
 * DialogHarness, click items by object name and read the answer from the finished signal. Months
 * count from zero in the controller's calls and in QML dates but from one in QDate, hence the "-
 * 1" in the calls.
 */
#include "dialog_harness.h"

#include "views/dialogs/date_picker_controller.h"

#include <QSignalSpy>

// The single-date picker: its rules on the controller, then the dialog driven by clicks.
class DatePickerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTestProcess();
        // The style has to be chosen before any QML that imports Qt Quick Controls is loaded, so
        // it is set once here, ahead of every test.
        QQuickStyle::setStyle("Material");
    }

    // Today 31 March 2026: 1 January 2023 to 30 April 2026.
    void invoiceDateRange_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("selectable");
        const QDate march31(2026, 3, 31);
        QTest::newRow("day before the first") << march31 << QDate(2022, 12, 31) << false;
        QTest::newRow("first day") << march31 << QDate(2023, 1, 1) << true;
        QTest::newRow("today") << march31 << march31 << true;
        QTest::newRow("30th day after today") << march31 << QDate(2026, 4, 30) << true;
        QTest::newRow("31st day after today") << march31 << QDate(2026, 5, 1) << false;
        // The first day is 1 January three years before today's year: a today in 2027 moves it to
        // 1 January 2024, so 31 December 2023 drops out.
        QTest::newRow("new year moves the first day") << QDate(2027, 1, 1) << QDate(2023, 12, 31) << false;
        QTest::newRow("leap day as the 30th day") << QDate(2028, 1, 30) << QDate(2028, 2, 29) << true;
    }
    void invoiceDateRange()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, day);
        QFETCH(bool, selectable);
        DatePickerController c;
        c.setToday(today);
        c.setInvoiceDateRange(true);
        QCOMPARE(c.isSelectable(day.year(), day.month() - 1, day.day()), selectable);
        // pick must agree with isSelectable, and a refused pick leaves the selection as it was,
        // here the invalid QDate of a new controller.
        QCOMPARE(c.pick(day.year(), day.month() - 1, day.day()), selectable);
        QCOMPARE(c.selectedDate(), selectable ? day : QDate());
    }

    void monthsStopAtTheRange()
    {
        DatePickerController c;
        c.setToday(QDate(2026, 3, 31));
        c.setInvoiceDateRange(true);
        c.setSelectedDate(QDate(2026, 3, 5));
        QCOMPARE(c.monthTitle(), QStringLiteral("March 2026"));
        QVERIFY(c.canShowNext());
        c.showNext();
        QCOMPARE(c.monthTitle(), QStringLiteral("April 2026"));
        QVERIFY(!c.canShowNext());
        // A step past the last month does nothing: the grid stays on April, which is 3 when
        // counted from zero.
        c.showNext();
        QCOMPARE(c.gridMonth(), 3);
        // April 2026 back to January 2023 is 39 steps, so the other 21 calls must leave the month
        // alone.
        for (int i = 0; i < 60; ++i)
            c.showPrevious();
        QCOMPARE(c.monthTitle(), QStringLiteral("January 2023"));
        QVERIFY(!c.canShowPrevious());
    }

    // A stored day before the first selectable one opens the first month, still marked as chosen.
    void storedDayBeforeTheRangeOpensOnTheFirstMonth()
    {
        DatePickerController c;
        c.setToday(QDate(2026, 3, 31));
        c.setInvoiceDateRange(true);
        // Unlike pick, setting a date does not refuse one outside the range; only the month shown
        // is held to the bounds.
        c.setSelectedDate(QDate(2020, 6, 1));
        QCOMPARE(c.monthTitle(), QStringLiteral("January 2023"));
        QVERIFY(c.hasSelection());
    }

    void dialogPicksADay()
    {
        DialogHarness h;
        // The harness finds the dialog by objectName "dialog". Component.onCompleted runs while
        // the item is being created, so today and the date are in place before the harness opens
        // the dialog. Month 2 is March.
        QVERIFY(h.open(QStringLiteral(R"(
            DatePickerDialog {
                objectName: "dialog"
                helpText: "Select invoice date"
                invoiceDateRange: true
                Component.onCompleted: {
                    picker.today = new Date(2026, 2, 31)
                    selectedDate = new Date(2026, 2, 5, 0, 0)
                }
            })")));
        QCOMPARE(h.text("datePickerDialog.help"), QStringLiteral("Select invoice date"));
        QCOMPARE(h.text("datePickerDialog.selected"), QStringLiteral("Thu, 5 Mar 2026"));
        QCOMPARE(h.text("datePickerDialog.monthTitle"), QStringLiteral("March 2026"));

        QVERIFY(h.click("datePickerDialog.next"));
        QTRY_COMPARE(h.text("datePickerDialog.monthTitle"), QStringLiteral("April 2026"));
        QVERIFY(!h.isEnabled("datePickerDialog.next"));
        // 30 April is the last day offered; there is no 31st.
        QVERIFY(h.isEnabled("datePickerDialog.day.30"));
        QVERIFY(h.click("datePickerDialog.day.15"));
        QTRY_COMPARE(h.text("datePickerDialog.selected"), QStringLiteral("Wed, 15 Apr 2026"));
        h.screenshot(QStringLiteral("date_picker_wide"));

        // The spy counts only what is emitted after it is made, so it has to exist before the
        // click on OK.
        QSignalSpy finished(h.dialog(), SIGNAL(finished(QVariant)));
        QVERIFY(h.click("datePickerDialog.ok"));
        QTRY_COMPARE(finished.size(), 1);
        // The chosen day comes back as midnight local time.
        QCOMPARE(finished.first().first().toDateTime(), QDateTime(QDate(2026, 4, 15), QTime(0, 0)));
    }

    void daysAfterTheLastAreDisabled()
    {
        DialogHarness h;
        QVERIFY(h.open(QStringLiteral(R"(
            DatePickerDialog {
                objectName: "dialog"
                Component.onCompleted: {
                    picker.today = new Date(2026, 2, 10)
                    picker.firstDate = new Date(2026, 2, 10)
                    picker.lastDate = new Date(2026, 2, 20)
                }
            })")));
        // No date was given, so there is nothing to confirm until a day is picked.
        QVERIFY(!h.isEnabled("datePickerDialog.ok"));
        QVERIFY(!h.isEnabled("datePickerDialog.day.9"));
        QVERIFY(!h.isEnabled("datePickerDialog.day.21"));
        // The harness sends no mouse event to a disabled item and returns false, so the dialog
        // still has no choice when day 20 is clicked.
        QVERIFY(!h.click("datePickerDialog.day.21"));
        QVERIFY(h.click("datePickerDialog.day.20"));
        QTRY_VERIFY(h.isEnabled("datePickerDialog.ok"));
        QSignalSpy finished(h.dialog(), SIGNAL(finished(QVariant)));
        QVERIFY(h.click("datePickerDialog.cancel"));
        QTRY_COMPARE(finished.size(), 1);
        // Day 20 was chosen, yet cancelling must not deliver it. QML's undefined arrives as an
        // invalid QVariant and null as a null one; either counts as no date.
        QVERIFY(!finished.first().first().isValid() || finished.first().first().isNull());
    }
};

QTEST_MAIN(DatePickerTest)
#include "date_picker_test.moc"
