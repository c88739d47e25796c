/*
 * Drives the language picker in a live window. load() builds a small QML host with two labels and
 * the picker, openPicker() and tap() then operate it, and the tests read the outcome from item
 * properties and from the shared LanguageService. The service and the test environment last for
 * the whole run, while init() and cleanup() make and drop the engine, window and root object
 * around each test. A test has to call load() before any of the other helpers.
 */
#include "l10n/language_service.h"
#include "support/test_env.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <memory>

// The picker as the user meets it: opened over a screen, a row tapped, every text redrawn.
class LanguagePickerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<QObject> _root;

    // The picker is a popup, a QObject but not a visual item, so it is found in the object tree,
    // unlike the rows and buttons inside it.
    QObject *picker() const { return _root->findChild<QObject *>("languagePicker"); }
    // Popups draw on the window's overlay, so search the whole visual tree, not the QObject tree.
    static QQuickItem *findItem(QQuickItem *from, const QString &name)
    {
        if (from->objectName() == name)
            return from;
        for (QQuickItem *c : from->childItems()) {
            if (QQuickItem *hit = findItem(c, name))
                return hit;
        }
        return nullptr;
    }
    QQuickItem *item(const char *name) const { return findItem(_window->contentItem(), QString::fromUtf8(name)); }
    QString probe() const { return _root->findChild<QObject *>("probe")->property("text").toString(); }

    void load(int width)
    {
        _window->resize(width, 800);
        QQmlComponent c(_engine.get());
        c.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import Tarvellon
            Item {
                anchors.fill: parent
                Label { objectName: "probe"; text: qsTranslate("AppTranslations", "Language") }
                Label { objectName: "idx"; text: LanguageService.currentIndex + ":" + LanguageService.currentCode }
                LanguagePicker {}
            })",
                  QUrl("qrc:/tests/PickerHost.qml"));
        // setData() compiles the host on the spot, so a QML error or a missing module shows up
        // here with its text rather than as a null root.
        QVERIFY2(c.isReady(), qPrintable(c.errorString()));
        _root.reset(c.create());
        QVERIFY(_root);
        auto *rootItem = qobject_cast<QQuickItem *>(_root.get());
        rootItem->setParentItem(_window->contentItem());
        rootItem->setSize(_window->size());
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }

    void openPicker()
    {
        QMetaObject::invokeMethod(picker(), "open");
        // opened turns true only after the enter transition, when the rows stand where a tap will
        // look for them.
        QTRY_VERIFY(picker()->property("opened").toBool());
    }

    void tap(QQuickItem *target)
    {
        QVERIFY(target);
        QVERIFY(target->isVisible());
        // mouseClick() takes window coordinates, so the centre is mapped from the item's own: an
        // unscaled item of 200 by 48 at scene position (10, 100) is clicked at (110, 124).
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        // The style has to be chosen before the first QML that imports Controls is loaded; it
        // can't be changed afterwards.
        QQuickStyle::setStyle("Material");
        _env = std::make_unique<TestEnv>();
    }

    void init()
    {
        LanguageService::setSystemLocaleOverride("en_IN");
        await(LanguageService::instance()->init());
        // All tests share the one service, so each starts from English here, whatever the test
        // before it chose or init() picked.
        await(LanguageService::instance()->setLanguage(AppLanguage::english));
        _engine = std::make_unique<QQmlEngine>();
        _engine->addImportPath("qrc:/");
        LanguageService::setQmlEngine(_engine.get());
        _window = std::make_unique<QQuickWindow>();
    }

    void cleanup()
    {
        // The root was created by the engine and sits in the window, so it has to go before both.
        _root.reset();
        _window.reset();
        _engine.reset();
    }

    void formFollowsTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("699 bottom sheet") << 699 << "sheet" << false;
        QTest::newRow("700 dialog") << 700 << "alert" << true;
    }
    void formFollowsTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, form);
        QFETCH(bool, closeButton);
        load(width);
        openPicker();
        QCOMPARE(picker()->property("form").toString(), form);
        QQuickItem *close = item("languagePicker.close");
        // A missing button and a hidden one both count as no button; the null test comes first
        // because findItem() may return nothing.
        QCOMPARE(close && close->isVisible(), closeButton);
        QCOMPARE(item("appDialog.title")->property("text").toString(), QStringLiteral("Language"));
        // Every language is listed; only English has no subtitle.
        for (const char *code : {"en", "hi", "gu", "ml", "or", "pa", "te", "ta", "mr", "bn", "kn"})
            QVERIFY2(item(qPrintable(QStringLiteral("languagePicker.row.") + QLatin1String(code))), code);
        QVERIFY(!item("languagePicker.subtitle.en")->isVisible());
        QVERIFY(item("languagePicker.subtitle.ta")->isVisible());
        QCOMPARE(item("languagePicker.subtitle.ta")->property("text").toString(), QStringLiteral("Tamil"));
    }

    // Resizing the window across 700 while the picker is open swaps its form, both ways.
    void formFollowsTheWidthWhileOpen()
    {
        load(699);
        openPicker();
        QCOMPARE(picker()->property("form").toString(), QStringLiteral("sheet"));
        _window->resize(700, 800);
        QTRY_COMPARE(picker()->property("form").toString(), QStringLiteral("alert"));
        // Checked at once, without waiting: the picker must still be open when its form has
        // changed.
        QVERIFY(picker()->property("opened").toBool());
        // The button is looked up afresh on each try, as the swap may create or destroy it.
        QTRY_VERIFY(item("languagePicker.close") && item("languagePicker.close")->isVisible());
        _window->resize(699, 800);
        QTRY_COMPARE(picker()->property("form").toString(), QStringLiteral("sheet"));
        QTRY_VERIFY(!item("languagePicker.close") || !item("languagePicker.close")->isVisible());
        QCOMPARE(picker()->property("width").toReal(), 699.0);
    }

    void choosingARowClosesAndRedrawsEveryText_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("sheet") << 699;
        QTest::newRow("dialog") << 700;
    }
    void choosingARowClosesAndRedrawsEveryText()
    {
        QFETCH(int, width);
        load(width);
        QCOMPARE(probe(), QStringLiteral("Language"));
        openPicker();
        QVERIFY(item("languagePicker.mark.en")->property("filled").toBool());
        tap(item("languagePicker.row.ta"));
        QTRY_VERIFY(!picker()->property("visible").toBool());
        QCOMPARE(LanguageService::instance()->currentLanguage(), AppLanguage::tamil);
        // The host was loaded before the tap, so Tamil here means that the existing binding was
        // evaluated again.
        QCOMPARE(probe(), QStringLiteral("மொழி"));

        openPicker();
        QCOMPARE(item("appDialog.title")->property("text").toString(), QStringLiteral("மொழி"));
        QVERIFY(item("languagePicker.mark.ta")->property("filled").toBool());
        QVERIFY(!item("languagePicker.mark.en")->property("filled").toBool());
        // Language names stay as they stand.
        QCOMPARE(item("languagePicker.subtitle.hi")->property("text").toString(), QStringLiteral("Hindi"));
        if (QQuickItem *close = item("languagePicker.close"); close && close->isVisible())
            QCOMPARE(close->property("text").toString(), QStringLiteral("மூடு"));
    }

    void tappingTheCurrentLanguageChangesNothing()
    {
        load(700);
        // Kannada is the last of the eleven languages, so counted from 0 its index is 10, which
        // gives the "10:kn" expected below. A second service made by QML would not know of this
        // switch.
        await(LanguageService::instance()->setLanguage(AppLanguage::kannada));
        openPicker();
        // QML must see the registered service, not a second one of its own.
        QCOMPARE(_root->findChild<QObject *>("idx")->property("text").toString(), QStringLiteral("10:kn"));
        QVERIFY(item("languagePicker.mark.kn")->property("filled").toBool());
        tap(item("languagePicker.row.kn"));
        QTRY_VERIFY(!picker()->property("visible").toBool());
        QCOMPARE(LanguageService::instance()->currentLanguage(), AppLanguage::kannada);
    }

    void closeButtonClosesTheDialog()
    {
        load(900);
        openPicker();
        tap(item("languagePicker.close"));
        QTRY_VERIFY(!picker()->property("visible").toBool());
        QCOMPARE(LanguageService::instance()->currentLanguage(), AppLanguage::english);
    }
};

// Windows and popups need a QGuiApplication, hence QTEST_MAIN rather than the guiless form.
QTEST_MAIN(LanguagePickerTest)
#include "language_picker_test.moc"
