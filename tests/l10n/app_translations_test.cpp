#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <memory>

class AppTranslationsTest : public QObject {
    Q_OBJECT

private:
    TestEnv _env;
    std::unique_ptr<LanguageService> _service;

    void switchTo(AppLanguage language)
    {
        await(_service->setLanguage(language));
        QCOMPARE(_service->currentLanguage(), language);
    }

    static QStringList placeholders(const QString &text)
    {
        static const QRegularExpression re(QStringLiteral("@[A-Za-z0-9]+"));
        QStringList found;
        for (auto it = re.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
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
        QTest::newRow("key missing from hindi shows english")
            << AppLanguage::hindi << "Enter a valid UPI ID" << "Enter a valid UPI ID";
        QTest::newRow("language without entries shows english") << AppLanguage::bengali << "Close" << "Close";
        QTest::newRow("leading blank kept") << AppLanguage::hindi << " + @cessRate% CESS" << " + @cessRate% CESS";
        QTest::newRow("line break kept") << AppLanguage::hindi << "\nRef: @referenceId" << "\nसंदर्भ: @referenceId";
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

    void fill_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TrParams>("params");
        QTest::addColumn<QString>("expected");
        QTest::newRow("count") << "@count invoice(s)" << TrParams{{"count", "3"}} << "3 invoice(s)";
        QTest::newRow("no parameters") << "@count invoice(s)" << TrParams{} << "@count invoice(s)";
        QTest::newRow("every occurrence") << "@a and @a" << TrParams{{"a", "x"}} << "x and x";
        QTest::newRow("range summary, longer names first")
            << "@count invoice(s) · @displayDateFormat – @displayDateFormat2"
            << TrParams{{"displayDateFormat2", "31 Mar"}, {"displayDateFormat", "1 Mar"}, {"count", "12"}}
            << "12 invoice(s) · 1 Mar – 31 Mar";
        QTest::newRow("line summary, longer names first")
            << "@m x ₹@m2 + @m3% tax" << TrParams{{"m2", "50.00"}, {"m3", "18"}, {"m", "2"}}
            << "2 x ₹50.00 + 18% tax";
        QTest::newRow("shorter name first also hits the longer ones")
            << "@m x ₹@m2 + @m3% tax" << TrParams{{"m", "2"}, {"m2", "50.00"}, {"m3", "18"}}
            << "2 x ₹22 + 23% tax";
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
        switchTo(AppLanguage::hindi);
        QCOMPARE(AppTranslations::tr("@count invoice(s)", {{QStringLiteral("count"), QStringLiteral("3")}}),
                 QStringLiteral("3 इनवॉइस"));
        switchTo(AppLanguage::english);
        QCOMPARE(AppTranslations::tr("@count invoice(s)", {{QStringLiteral("count"), QStringLiteral("3")}}),
                 QStringLiteral("3 invoice(s)"));
    }

    // The tables are data that translators edit: each must stay in the one context and keep exactly the
    // placeholders of its keys, or a filled-in text would show a raw "@name".
    void tablesKeepTheirKeysPlaceholders_data()
    {
        QTest::addColumn<QString>("file");
        const QDir dir(QStringLiteral(TARVELLON_TS_DIR));
        const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 10);
        for (const QString &f : files)
            QTest::newRow(qPrintable(f)) << dir.filePath(f);
    }
    void tablesKeepTheirKeysPlaceholders()
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString source;
        QStringList contexts;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                contexts << xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                const QString translation = xml.readElementText();
                if (!translation.isEmpty())
                    QCOMPARE(placeholders(translation), placeholders(source));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(contexts, QStringList{QStringLiteral("AppTranslations")});
    }
};

QTEST_GUILESS_MAIN(AppTranslationsTest)
#include "app_translations_test.moc"
