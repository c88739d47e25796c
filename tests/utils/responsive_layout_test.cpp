/*
 * Pins the window widths at which the layout changes and the form a dialog takes on either side of
 * them. Widths below 600 are mobile, widths from 1200 are desktop, and those between are neither.
 * The static functions take a width directly, while the layout singleton follows the window size
 * given to ResponsiveSizing, so both routes are compared.
 */
#include "support/test_env.h"
#include "utils/responsive_layout.h"
#include "utils/responsive_sizing.h"

class ResponsiveLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void layouts_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("390") << 390.0 << true << false;
        QTest::newRow("599.9") << 599.9 << true << false;
        // Each bound belongs to the wider layout: 599.9 is still mobile, 600 is not.
        QTest::newRow("600") << 600.0 << false << false;
        QTest::newRow("1199.9") << 1199.9 << false << false;
        QTest::newRow("1200") << 1200.0 << false << true;
    }
    void layouts()
    {
        QFETCH(double, width);
        QFETCH(bool, mobile);
        QFETCH(bool, desktop);
        QCOMPARE(ResponsiveLayout::isMobile(width), mobile);
        QCOMPARE(ResponsiveLayout::isDesktop(width), desktop);
        // Has to come before the singleton is read, since its answers depend on this size.
        ResponsiveSizing::instance()->setWindowSize(width, 800);
        QCOMPARE(ResponsiveLayout::instance()->mobile(), mobile);
        QCOMPARE(ResponsiveLayout::instance()->desktop(), desktop);
    }

    void dialogForm_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("hasChild");
        QTest::addColumn<QString>("expected");
        QTest::newRow("599 sheet") << 599.0 << false << "sheet" << false << "sheet";
        QTest::newRow("599 page") << 599.0 << false << "page" << false << "page";
        // Below 600, fullScreen overrides the requested mobile form.
        QTest::newRow("599 fullScreen beats sheet") << 599.0 << true << "sheet" << false << "page";
        QTest::newRow("599 child keeps the sheet") << 599.0 << false << "sheet" << true << "sheet";
        QTest::newRow("600 fullScreen is a centred dialog") << 600.0 << true << "sheet" << false << "alert";
        // From 600 up the mobile form no longer counts: a dialog with its own child is plain,
        // otherwise it is an alert, even with fullScreen set.
        QTest::newRow("600 child") << 600.0 << false << "page" << true << "plain";
        QTest::newRow("1200") << 1200.0 << false << "page" << false << "alert";
    }
    void dialogForm()
    {
        QFETCH(double, width);
        QFETCH(bool, fullScreen);
        QFETCH(QString, mobile);
        QFETCH(bool, hasChild);
        QFETCH(QString, expected);
        QCOMPARE(ResponsiveLayout::dialogForm(width, fullScreen, mobile, hasChild), expected);
    }
};

QTEST_GUILESS_MAIN(ResponsiveLayoutTest)
#include "responsive_layout_test.moc"
