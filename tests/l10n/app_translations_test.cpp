/*
 * Checks the translation tables at two levels. One group of tests switches a LanguageService and
 * looks texts up through AppTranslations as a running program would, with the fallback to the
 * English key and the filling of @name placeholders. The other group leaves the service aside and
 * goes through the tables themselves: the compiled ones against the list of keys used in the code,
 * the .ts files against their own keys. The folder of .ts files and the key list come in as
 * macros.
 */
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "support/test_env.h"
#include "ts_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

class AppTranslationsTest : public QObject {
    Q_OBJECT

private:
    TestEnv _env;
    std::unique_ptr<LanguageService> _service;

    // Waits for the switch to finish, so that the lookups that follow meet the new language. A
    // failed check here leaves only this helper; the calling test goes on to its next statement.
    void switchTo(AppLanguage language)
    {
        await(_service->setLanguage(language));
        QCOMPARE(_service->currentLanguage(), language);
    }

    static QStringList tableFiles()
    {
        const QDir dir(QStringLiteral(TARVELLON_TS_DIR));
        QStringList files;
        for (const QString &f : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
            files << dir.filePath(f);
        return files;
    }

private slots:
    void initTestCase() { initTestProcess(); }

    void init() { _service = std::make_unique<LanguageService>(nullptr); }
    void cleanup() { _service.reset(); }

    void lookup_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("english shows the key") << AppLanguage::english << "Language" << "Language";
        QTest::newRow("hindi entry") << AppLanguage::hindi << "Language" << "भाषा";
        QTest::newRow("tamil entry") << AppLanguage::tamil << "Close" << "மூடு";
        QTest::newRow("bengali entry") << AppLanguage::bengali << "Close" << "বন্ধ করুন";
        QTest::newRow("kannada sidebar label") << AppLanguage::kannada << "Items & stock" << "ಐಟಂ ಮತ್ತು ಸ್ಟಾಕ್";
        // The keys are the English texts themselves, so a lookup that finds nothing can return the
        // key and still show readable English.
        QTest::newRow("key missing from hindi shows english")
            << AppLanguage::hindi << "Not a text of the program" << "Not a text of the program";
        QTest::newRow("codes and figures map to themselves") << AppLanguage::telugu << "CGST + SGST" << "CGST + SGST";
        QTest::newRow("leading blank kept") << AppLanguage::hindi << " + @cessRate% CESS" << " + @cessRate% CESS";
        QTest::newRow("leading blank of a key in the code kept") << AppLanguage::marathi << " incl. GST" << " GST सह";
        QTest::newRow("line break kept") << AppLanguage::hindi << "\nRef: @referenceId" << "\nसंदर्भ: @referenceId";
        // Blanks and line breaks are part of the key: the same words are found with the leading
        // line break in the row above, but not without it, so this one comes back in English.
        QTest::newRow("key without its line break is another key")
            << AppLanguage::hindi << "Ref: @referenceId" << "Ref: @referenceId";
    }
    void lookup()
    {
        QFETCH(AppLanguage, language);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        switchTo(language);
        QCOMPARE(AppTranslations::translate(key), expected);
    }

    // Asks for the same text once under a screen's context and once through AppTranslations; both
    // must reach the one table entry, or the screens would stay in English.
    void lookupIgnoresTheCallersContext()
    {
        switchTo(AppLanguage::hindi);
        // A screen's qsTr() names its own file as context; the tables hold English text alone.
        QCOMPARE(QCoreApplication::translate("HomeView", "Language"), QStringLiteral("भाषा"));
        QCOMPARE(AppTranslations::tr("Language"), QStringLiteral("भाषा"));
    }

    void switchingBackToEnglishDropsTheTable()
    {
        switchTo(AppLanguage::tamil);
        switchTo(AppLanguage::english);
        QCOMPARE(AppTranslations::tr("Language"), QStringLiteral("Language"));
    }

    // fill() replaces one name after the other in the order of the list, each time over the text
    // as it stands by then. A caller with names that begin alike must therefore put the longer one
    // first.
    void fill_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TrParams>("params");
        QTest::addColumn<QString>("expected");
        QTest::newRow("count") << "@count invoice(s)" << TrParams{{"count", "3"}} << "3 invoice(s)";
        QTest::newRow("no parameters") << "@count invoice(s)" << TrParams{} << "@count invoice(s)";
        QTest::newRow("every occurrence") << "@a and @a" << TrParams{{"a", "x"}} << "x and x";
        // With displayDateFormat first, its value would also go into @displayDateFormat2 and leave
        // "1 Mar2" as the end of the range.
        QTest::newRow("range summary, longer names first")
            << "@count invoice(s) · @displayDateFormat – @displayDateFormat2"
            << TrParams{{"displayDateFormat2", "31 Mar"}, {"displayDateFormat", "1 Mar"}, {"count", "12"}}
            << "12 invoice(s) · 1 Mar – 31 Mar";
        QTest::newRow("line summary, longer names first")
            << "@m x ₹@m2 + @m3% tax" << TrParams{{"m2", "50.00"}, {"m3", "18"}, {"m", "2"}}
            << "2 x ₹50.00 + 18% tax";
        // Replacing @m by 2 already turns the text into "2 x ₹22 + 23% tax"; @m2 and @m3 are gone
        // by then, so 50.00 and 18 find no place.
        QTest::newRow("shorter name first also hits the longer ones")
            << "@m x ₹@m2 + @m3% tax" << TrParams{{"m", "2"}, {"m2", "50.00"}, {"m3", "18"}}
            << "2 x ₹22 + 23% tax";
        // The first step gives "@b @b", the second turns both into y.
        QTest::newRow("a value is searched again by later names")
            << "@a @b" << TrParams{{"a", "@b"}, {"b", "y"}} << "y y";
    }
    void fill()
    {
        QFETCH(QString, text);
        QFETCH(TrParams, params);
        QFETCH(QString, expected);
        QCOMPARE(AppTranslations::fill(text, params), expected);
    }

    void parametersAreFilledAfterTranslation()
    {
        // The key is the text with its placeholder still in it. Filled first, it would be looked
        // up as "3 invoice(s)", and the tables would need an entry for every number.
        switchTo(AppLanguage::hindi);
        QCOMPARE(AppTranslations::tr("@count invoice(s)", {{QStringLiteral("count"), QStringLiteral("3")}}),
                 QStringLiteral("3 इनवॉइस"));
        switchTo(AppLanguage::english);
        QCOMPARE(AppTranslations::tr("@count invoice(s)", {{QStringLiteral("count"), QStringLiteral("3")}}),
                 QStringLiteral("3 invoice(s)"));
    }

    // Every key the code looks up (as lupdate collected them from this build's sources) has an entry in
    // each compiled table, and each entry keeps its key's placeholders and its blanks at either end. A
    // screen text added without its ten translations fails here.
    void everyKeyTheCodeLooksUpIsInEveryTable_data()
    {
        QTest::addColumn<AppLanguage>("language");
        for (AppLanguage l : AppLanguages::all()) {
            if (l != AppLanguage::english)
                QTest::newRow(qPrintable(AppLanguages::code(l))) << l;
        }
    }
    void everyKeyTheCodeLooksUpIsInEveryTable()
    {
        QFETCH(AppLanguage, language);
        const QStringList keys = TsTable::readFile(QStringLiteral(TARVELLON_TRANSLATION_KEYS)).keys();
        // The program's texts number in the hundreds; an empty list means the collection broke.
        QVERIFY2(keys.size() > 300, qPrintable(QString::number(keys.size())));
        QVERIFY(keys.contains(QStringLiteral("My Business")));
        QVERIFY(keys.contains(QStringLiteral("STEP @value OF 2")));

        // Loads the compiled table into a bare QTranslator, which returns a null string for a
        // missing key; through the service, the fallback would hide the gap behind the English
        // text.
        QTranslator table;
        QVERIFY(table.load(AppTranslations::tableFile(language)));
        QStringList faults;
        for (const QString &key : keys) {
            const QString t = table.translate(AppTranslations::kContext, key.toUtf8().constData());
            const QString problem = t.isNull() ? QStringLiteral("missing") : TsText::problem(key, t);
            if (!problem.isEmpty())
                faults << QStringLiteral("\"%1\": %2").arg(TsText::escape(key), problem);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 of %2 keys: ").arg(faults.size()).arg(keys.size())
                                              + faults.mid(0, 12).join(QStringLiteral("; "))));
    }

    // Entries whose keys are not in the code yet (another branch's texts) are held to the same rules,
    // and the files keep the one context.
    void tablesKeepTheirKeysPlaceholders_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = tableFiles();
        QCOMPARE(files.size(), 10);
        for (const QString &f : files)
            QTest::newRow(qPrintable(QFileInfo(f).fileName())) << f;
    }
    void tablesKeepTheirKeysPlaceholders()
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QStringList contexts;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("name"))
                contexts << xml.readElementText();
        }
        // atEnd() also turns true on a parse error, so without this check a broken file would look
        // like one that simply ended early.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(contexts, QStringList{QStringLiteral("AppTranslations")});

        const TsTable table = TsTable::readFile(file);
        QVERIFY2(table.warnings.isEmpty(), qPrintable(table.warnings.join(QStringLiteral("; "))));
        for (const TsEntry &e : table.entries()) {
            if (!e.translation.isEmpty())
                QVERIFY2(TsText::problem(e.source, e.translation).isEmpty(), qPrintable(e.source));
        }
    }
};

// A QCoreApplication is enough, as nothing is drawn. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(AppTranslationsTest)
#include "app_translations_test.moc"
