/*
 * Checks the factors that scale the views and the theme built for each language. The table-driven
 * tests feed widths and window sizes to ResponsiveSizing, and the last test asks MyApp for themes
 * and compares the pointers it gets back. Both classes are reached through a shared instance whose
 * state outlives a test row, so factors sets the window size before it reads anything, and the
 * theme test measures builds against a starting count.
 */
#include "support/test_env.h"

#include "utils/responsive_sizing.h"
#include "views/my_app.h"

#include <cmath>
#include <limits>

class ResponsiveSizingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void designSizeFollowsWidth_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QSizeF>("design");
        QTest::newRow("599") << 599.0 << QSizeF(390, 844);
        QTest::newRow("600") << 600.0 << QSizeF(834, 1112);
        QTest::newRow("1199") << 1199.0 << QSizeF(834, 1112);
        QTest::newRow("1200") << 1200.0 << QSizeF(1280, 800);
        // NaN compares false with any number, so it lies neither below 600 nor below 1200; the row
        // pins the desktop design as its result.
        QTest::newRow("not a number") << std::numeric_limits<qreal>::quiet_NaN() << QSizeF(1280, 800);
    }

    void designSizeFollowsWidth()
    {
        QFETCH(qreal, width);
        QFETCH(QSizeF, design);
        QCOMPARE(ResponsiveSizing::designSizeFor(width), design);
    }

    void factors_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<qreal>("widthFactor");
        QTest::addColumn<qreal>("heightFactor");
        // 500 high counts as 700: heights scale by 700 / 800, never by 500 / 800.
        QTest::newRow("desktop, short window") << QSizeF(1280, 500) << 1.0 << 0.875;
        // 2560 / 1280 and 1600 / 800 both give 2, so the factors are not capped at 1.
        QTest::newRow("desktop, tall window") << QSizeF(2560, 1600) << 2.0 << 2.0;
        QTest::newRow("phone") << QSizeF(390, 844) << 1.0 << 1.0;
        // 556 also counts as 700, here against the tablet design's 1112: about 0.63 instead of
        // 0.5.
        QTest::newRow("tablet") << QSizeF(834, 556) << 1.0 << 700.0 / 1112.0;
    }

    void factors()
    {
        QFETCH(QSizeF, window);
        QFETCH(qreal, widthFactor);
        QFETCH(qreal, heightFactor);
        ResponsiveSizing *s = ResponsiveSizing::instance();
        s->setWindowSize(window.width(), window.height());
        QCOMPARE(s->widthFactor(), widthFactor);
        QCOMPARE(s->heightFactor(), heightFactor);
        // Radii follow the smaller factor: 0.875 for the short desktop window, whose width factor
        // is 1.
        QCOMPARE(s->radiusFactor(), qMin(widthFactor, heightFactor));
        QCOMPARE(s->w(10), 10 * widthFactor);
        QCOMPARE(s->h(10), 10 * heightFactor);
    }

    void oneThemePerLanguage()
    {
        MyApp *app = MyApp::instance();
        // Themes may have been built before this test, so the check below is on the difference:
        // four calls, two builds.
        const int before = app->themeBuildCount();
        AppTheme *hindi = app->themeFor(AppLanguage::hindi);
        AppTheme *english = app->themeFor(AppLanguage::english);
        QCOMPARE(app->themeFor(AppLanguage::hindi), hindi);
        QCOMPARE(app->themeFor(AppLanguage::english), english);
        QCOMPARE(app->themeBuildCount(), before + 2);
        // Marathi shares Devanagari with Hindi but is a language of its own.
        AppTheme *marathi = app->themeFor(AppLanguage::marathi);
        QVERIFY(marathi != hindi);
        QCOMPARE(hindi->bodyMedium.families(), QStringList({"Inter", "Noto Sans Devanagari"}));
        QCOMPARE(english->bodyMedium.families(), QStringList({"Inter"}));
        QCOMPARE(hindi->primary, QColor("#F06A32"));
        QCOMPARE(hindi->headlineLarge.pixelSize(), 28);
        QCOMPARE(hindi->headlineLarge.weight(), QFont::Bold);
        QCOMPARE(hindi->titleMedium.weight(), QFont::DemiBold);
    }
};

QTEST_MAIN(ResponsiveSizingTest)
#include "responsive_sizing_test.moc"
