/*
 * Lays out a sample text in the theme's body font for four languages and looks at the fonts Qt
 * really used for it. Asking the font for its family would only return the request, so the test
 * goes through QTextLayout and its glyph runs.
 */
#include "support/test_env.h"
#include "views/app_theme.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

// Inter has no Indic glyphs: the theme's fonts must fall back to the Noto face of the language's script,
// or the text would show as empty boxes.
class ScriptFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void sampleUsesTheScriptsNotoFace_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("family");
        QTest::newRow("hindi") << AppLanguage::hindi << "भाषा चुनें" << "Noto Sans Devanagari";
        QTest::newRow("tamil") << AppLanguage::tamil << "மொழியைத் தேர்ந்தெடுக்கவும்" << "Noto Sans Tamil";
        QTest::newRow("odia") << AppLanguage::odia << "ଓଡ଼ିଆ" << "Noto Sans Oriya";
        QTest::newRow("punjabi") << AppLanguage::punjabi << "ਪੰਜਾਬੀ" << "Noto Sans Gurmukhi";
    }
    void sampleUsesTheScriptsNotoFace()
    {
        QFETCH(AppLanguage, language);
        QFETCH(QString, sample);
        QFETCH(QString, family);
        const AppTheme theme(language);
        QTextLayout layout(sample, theme.bodyMedium);
        layout.beginLayout();
        // Without a line laid out between begin and end there would be no glyph runs to inspect.
        layout.createLine();
        layout.endLayout();

        QStringList families;
        const auto runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun &run : runs) {
            families << run.rawFont().familyName();
            // Index 0 is a font's missing-glyph box.
            for (quint32 index : run.glyphIndexes())
                QVERIFY2(index != 0, qPrintable("missing glyph in " + run.rawFont().familyName()));
        }
        // A text can be split over several fonts, so the Noto face need only be among them.
        QVERIFY2(families.contains(family), qPrintable(families.join(", ")));
    }
};

// Shaping text needs a GUI application, unlike the guiless tests.
QTEST_MAIN(ScriptFontTest)
#include "script_font_test.moc"
