/*
 * Loads the AppDialog component into a real window and checks its form, its geometry, its buttons
 * and the result it reports. Each test gets a fresh engine and window from init; openIn then
 * builds the QML host and opens the dialog, and the test reads properties by name or finds items
 * by objectName. The checks depend on real layout, so the window has to be exposed first, and
 * changes that arrive through the event loop are waited for.
 */
#include "support/test_env.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>

// The dialog shell opened in real windows of different widths.
class AppDialogTest : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so this order also lets the QML objects go first and
    // the engine last.
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<QObject> _root;

    QObject *dialog() const { return _root->findChild<QObject *>("dialog"); }
    // Follows visual children, depth first, and returns null if no name matches. findChild would
    // follow QObject ownership instead, which need not match where an item is shown.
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

    // Builds a host with one dialog and returns once it is open. The buttons are named action0,
    // action1 and so on, for item() to find.
    void openIn(int width, const QString &mobile, int actionCount)
    {
        _window->resize(width, 800);
        QStringList buttons;
        for (int i = 0; i < actionCount; ++i)
            buttons << QStringLiteral("AppButton { objectName: \"action%1\"; text: \"A%1\" }").arg(i);
        // The commas make the buttons one QML list for the actions property.
        const QString actions = buttons.join(QLatin1Char(','));
        QQmlComponent c(_engine.get());
        c.setData(QStringLiteral(R"(
            import QtQuick
            import QtQuick.Controls
            import Tarvellon
            Item {
                anchors.fill: parent
                AppDialog {
                    objectName: "dialog"
                    title: "Delete item?"
                    mobile: "%1"
                    Label { text: "It will be gone." }
                    actions: [ %2 ]
                }
            })").arg(mobile, actions).toUtf8(),
                  QUrl("qrc:/tests/DialogHost.qml"));
        // A QML mistake shows up here with its text; create() would just return null.
        QVERIFY2(c.isReady(), qPrintable(c.errorString()));
        _root.reset(c.create());
        auto *rootItem = qobject_cast<QQuickItem *>(_root.get());
        // create() sets no visual parent. Without one the item is in no scene, and its anchors
        // have nothing to fill.
        rootItem->setParentItem(_window->contentItem());
        rootItem->setSize(_window->size());
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        QMetaObject::invokeMethod(dialog(), "open");
        // opened turns true only after the enter transition, so callers read final positions.
        QTRY_VERIFY(dialog()->property("opened").toBool());
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        // The style has to be set before any QML that imports Controls is loaded.
        QQuickStyle::setStyle("Material");
    }
    void init()
    {
        _engine = std::make_unique<QQmlEngine>();
        _engine->addImportPath("qrc:/");
        _window = std::make_unique<QQuickWindow>();
    }
    void cleanup()
    {
        // QML objects must not outlive their engine, so it goes last.
        _root.reset();
        _window.reset();
        _engine.reset();
    }

    void formByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("fullWidth");
        QTest::newRow("599 sheet") << 599 << "sheet" << "sheet" << true;
        QTest::newRow("599 page") << 599 << "page" << "page" << true;
        // 599 and 600 are the two sides of the switch. From 600 on, the mobile choice no longer
        // matters: "sheet" and "page" both give "alert".
        QTest::newRow("600 centred") << 600 << "sheet" << "alert" << false;
        QTest::newRow("1200 centred") << 1200 << "page" << "alert" << false;
    }
    void formByWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, mobile);
        QFETCH(QString, form);
        QFETCH(bool, fullWidth);
        openIn(width, mobile, 2);
        QCOMPARE(dialog()->property("form").toString(), form);
        const qreal w = dialog()->property("width").toReal();
        const qreal x = dialog()->property("x").toReal();
        if (fullWidth) {
            QCOMPARE(w, qreal(width));
        } else {
            // 40 clear of each side at least, and centred.
            QVERIFY(w <= width - 80);
            QCOMPARE(x, (width - w) / 2);
        }
        if (form == "sheet") {
            const qreal y = dialog()->property("y").toReal();
            const qreal h = dialog()->property("height").toReal();
            // The sheet stands on the window's bottom edge and may be at most 736 of the 800 high.
            QCOMPARE(y + h, 800.0);
            QVERIFY(h <= 800 * 0.92);
        }
        // In the alert form both of these close buttons have to be hidden.
        QCOMPARE(item("appDialog.closeTrailing")->isVisible(), form == "sheet");
        QCOMPARE(item("appDialog.closeLeading")->isVisible(), form == "page");
    }

    void mobileActionsShareTheRowOrStack_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("two share the row") << 2 << false;
        QTest::newRow("five stack") << 5 << true;
    }
    void mobileActionsShareTheRowOrStack()
    {
        QFETCH(int, count);
        QFETCH(bool, stacked);
        openIn(390, "sheet", count);
        QQuickItem *first = item("action0");
        QQuickItem *second = item("action1");
        QVERIFY(first && second);
        // The height settles with the layout, so positions are compared only after this wait.
        QTRY_COMPARE(first->height(), 52.0);
        if (stacked) {
            QCOMPARE(first->x(), second->x());
            QVERIFY(second->y() > first->y());
        } else {
            QCOMPARE(first->y(), second->y());
            QCOMPARE(first->width(), second->width());
            QVERIFY(second->x() > first->x());
        }
    }

    void resizingAcross600SwitchesForm()
    {
        openIn(1000, "sheet", 1);
        QCOMPARE(dialog()->property("form").toString(), QStringLiteral("alert"));
        _window->resize(500, 800);
        // The resize reaches the dialog through events, so the new form may take a moment.
        QTRY_COMPARE(dialog()->property("form").toString(), QStringLiteral("sheet"));
    }

    void doneReportsTheResult()
    {
        openIn(1000, "sheet", 1);
        // dialog() is a plain QObject here, so the signal is looked up by its text signature at
        // run time.
        QSignalSpy finished(dialog(), SIGNAL(finished(QVariant)));
        QMetaObject::invokeMethod(dialog(), "done", Q_ARG(QVariant, QVariant(true)));
        QTRY_VERIFY(!dialog()->property("visible").toBool());
        // Waiting for both closing and signal leaves open which comes first.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
    }
};

QTEST_MAIN(AppDialogTest)
#include "app_dialog_test.moc"
