/*
 * Runs the language service against an INI file in the test home and checks which language it
 * starts in, what it stores and when it signals. Before every test, init() deletes that file and
 * sets the system locale to en_IN, so a test starts in English with nothing stored. store()
 * prepares a choice through Preferences and storedLanguage() reads it back through a separate
 * QSettings. A service reads its stored choice in init(), so most tests await that before they
 * look at it.
 */
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "support/test_env.h"
#include "utils/preferences.h"

#include <QFile>
#include <QSignalSpy>

#include <memory>

class LanguageServiceTest : public QObject {
    Q_OBJECT

private:
    TestEnv _env;
    QString _prefsFile;

    // Read the stored file itself, not through the service's own handle.
    QVariant storedLanguage() const
    {
        QSettings file(_prefsFile, QSettings::IniFormat);
        return file.value(QStringLiteral("app_language"));
    }

    // A null code removes the key while an empty one is written as an empty string. The
    // startLanguage rows rely on that difference: QString() means nothing was stored, "" means a
    // stored blank.
    void store(const QString &code)
    {
        auto prefs = Preferences::open();
        if (code.isNull())
            prefs->remove(QStringLiteral("app_language"));
        else
            prefs->setValue(QStringLiteral("app_language"), code);
        prefs->sync();
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        _prefsFile = Preferences::open()->fileName();
        // init() deletes this path before every test, so the run must stop here if it lies outside
        // the test home. A failure in initTestCase keeps the tests from running.
        QVERIFY(_prefsFile.startsWith(_env.home()));
    }

    void init()
    {
        QFile::remove(_prefsFile);
        LanguageService::setSystemLocaleOverride(QStringLiteral("en_IN"));
    }

    void fromCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<AppLanguage>("expected");
        // Case and region do not matter, and an unknown or empty code reads as English. In the
        // last row both separators occur: cutting at the first leaves "ta", cutting only at the
        // underscore would leave "ta-IN".
        QTest::newRow("hi") << "hi" << AppLanguage::hindi;
        QTest::newRow("HI") << "HI" << AppLanguage::hindi;
        QTest::newRow("hi_IN") << "hi_IN" << AppLanguage::hindi;
        QTest::newRow("hi-IN") << "hi-IN" << AppLanguage::hindi;
        QTest::newRow("or_IN") << "or_IN" << AppLanguage::odia;
        QTest::newRow("kn") << "kn" << AppLanguage::kannada;
        QTest::newRow("en_US") << "en_US" << AppLanguage::english;
        QTest::newRow("fr") << "fr" << AppLanguage::english;
        QTest::newRow("xx") << "xx" << AppLanguage::english;
        QTest::newRow("empty") << "" << AppLanguage::english;
        QTest::newRow("cut at the first separator") << "ta-IN_x" << AppLanguage::tamil;
    }
    void fromCode()
    {
        QFETCH(QString, code);
        QFETCH(AppLanguage, expected);
        QCOMPARE(AppLanguages::fromCode(code), expected);
    }

    void startLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<AppLanguage>("expected");
        QTest::newRow("nothing stored, system marathi") << QString() << "mr_IN" << AppLanguage::marathi;
        QTest::newRow("nothing stored, system en_GB") << QString() << "en_GB" << AppLanguage::english;
        QTest::newRow("nothing stored, system de_DE") << QString() << "de_DE" << AppLanguage::english;
        QTest::newRow("empty stored follows the system") << "" << "bn_IN" << AppLanguage::bengali;
        QTest::newRow("stored tamil beats the system") << "ta" << "mr_IN" << AppLanguage::tamil;
        // A stored code that is not known gives English and does not fall through to the system's
        // Hindi.
        QTest::newRow("stored unknown code") << "zz" << "hi_IN" << AppLanguage::english;
    }
    void startLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, system);
        QFETCH(AppLanguage, expected);
        store(stored);
        LanguageService::setSystemLocaleOverride(system);
        LanguageService service(nullptr);
        // Until init() has run the service reports English, even when another code is stored.
        QCOMPARE(service.currentLanguage(), AppLanguage::english);
        await(service.init());
        QCOMPARE(service.currentLanguage(), expected);
    }

    void choiceIsStoredAndSurvivesARestart()
    {
        {
            // The inner block ends the first service before the file is read and a second one
            // starts.
            LanguageService service(nullptr);
            await(service.init());
            QSignalSpy changed(&service, &LanguageService::currentLanguageChanged);
            await(service.setLanguage(AppLanguage::tamil));
            QCOMPARE(changed.size(), 1);
            QCOMPARE(service.currentLanguage(), AppLanguage::tamil);
        }
        QCOMPARE(storedLanguage().toString(), QStringLiteral("ta"));
        // With Marathi as the system locale, a restart that ignored the stored "ta" would show up
        // as Marathi.
        LanguageService::setSystemLocaleOverride(QStringLiteral("mr_IN"));
        LanguageService next(nullptr);
        await(next.init());
        QCOMPARE(next.currentLanguage(), AppLanguage::tamil);
    }

    void choosingTheCurrentLanguageWritesNothing()
    {
        LanguageService service(nullptr);
        await(service.init());
        QSignalSpy changed(&service, &LanguageService::currentLanguageChanged);
        // English is already current here, so there must be no signal and the key must stay
        // absent.
        await(service.setLanguage(AppLanguage::english));
        QCOMPARE(changed.size(), 0);
        QVERIFY(!storedLanguage().isValid());
    }

    // Controllers rebuild their texts on the signal; by then the new table must already answer.
    void textsAreInTheNewLanguageWhenTheSignalArrives()
    {
        LanguageService service(nullptr);
        await(service.init());
        QString seen;
        connect(&service, &LanguageService::currentLanguageChanged, this,
                [&] { seen = AppTranslations::tr("Close"); });
        await(service.setLanguage(AppLanguage::hindi));
        QCOMPARE(seen, QStringLiteral("बंद करें"));
    }

    void chooseLanguageFromAListIndex()
    {
        LanguageService service(nullptr);
        await(service.init());
        // The argument is the enum's integer value. There is nothing to await, so the switch must
        // hold as soon as the call returns.
        service.chooseLanguage(int(AppLanguage::kannada));
        QCOMPARE(service.currentLanguage(), AppLanguage::kannada);
        // An index past the end is ignored: both the current language and the stored "kn" stay.
        service.chooseLanguage(99);
        QCOMPARE(service.currentLanguage(), AppLanguage::kannada);
        QCOMPARE(storedLanguage().toString(), QStringLiteral("kn"));
    }

    void withoutPreferencesTheSwitchStillHolds()
    {
        LanguageService service(nullptr); // init never ran: no preferences handle
        // The language changes in memory although there is nowhere to store it.
        await(service.setLanguage(AppLanguage::gujarati));
        QCOMPARE(service.currentLanguage(), AppLanguage::gujarati);
        QVERIFY(!storedLanguage().isValid());
    }

    void entriesListEveryLanguageInOrder()
    {
        LanguageService service(nullptr);
        const QVariantList entries = service.languageEntries();
        QCOMPARE(entries.size(), 11);
        QCOMPARE(entries.first().toMap().value("nativeName").toString(), QStringLiteral("English"));
        // The position counts, because chooseLanguage() takes such an index. Inter comes first in
        // the font, and the Noto face supplies the glyphs it lacks.
        const QVariantMap tamil = entries.at(7).toMap();
        QCOMPARE(tamil.value("code").toString(), QStringLiteral("ta"));
        QCOMPARE(tamil.value("nativeName").toString(), QStringLiteral("தமிழ்"));
        QCOMPARE(tamil.value("englishName").toString(), QStringLiteral("Tamil"));
        QCOMPARE(tamil.value("font").value<QFont>().families(),
                 (QStringList{QStringLiteral("Inter"), QStringLiteral("Noto Sans Tamil")}));
    }
};

QTEST_GUILESS_MAIN(LanguageServiceTest)
#include "language_service_test.moc"
