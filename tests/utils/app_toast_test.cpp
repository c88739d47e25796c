/*
 * Checks how a toast gets its colours and duration, and how the shared queue shows toasts in turn.
 * AppToast::resolve turns title, message and options into a record, which the first tests compare
 * directly; the later ones call showSnackbar and follow the ToastQueue through its signals. The
 * queue is a single instance that lives across tests, so its slide time is set once and it is
 * cleared after each test.
 */
#include "support/test_env.h"
#include "utils/app_toast.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace std::chrono_literals;

class AppToastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTestProcess();
        // Keeps the tests quick; the timing checks below count these 20 ms once for sliding in and
        // once for sliding out.
        ToastQueue::instance()->setSlideDuration(20ms);
    }
    void cleanup() { ToastQueue::instance()->clear(); }

    void colourRule_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("expected");
        const QColor red(0xDC, 0x26, 0x26);
        const QColor dark(0x0F, 0x17, 0x2A);
        QTest::newRow("Success") << "Success" << dark;
        QTest::newRow("Restore Failed") << "Restore Failed" << red;
        QTest::newRow("Cannot Delete") << "Cannot Delete" << red;
        QTest::newRow("Invalid Quantity") << "Invalid Quantity" << red;
        QTest::newRow("Employee Required") << "Employee Required" << red;
        QTest::newRow("ERROR in capitals") << "ERROR" << red;
        // The word is matched in any case and also inside a longer word.
        QTest::newRow("inside a word") << "Validationerrors" << red;
        // This title and the next report problems too, but hold none of the words that turn a
        // toast red, so they stay dark.
        QTest::newRow("Could Not Save") << "Could Not Save" << dark;
        QTest::newRow("Insufficient Stock") << "Insufficient Stock" << dark;
        QTest::newRow("empty title") << "" << dark;
    }
    void colourRule()
    {
        QFETCH(QString, title);
        QFETCH(QColor, expected);
        const ToastRecord t = AppToast::resolve(title, "m", {});
        QCOMPARE(t.backgroundColor, expected);
        QCOMPARE(t.textColor, QColor(Qt::white));
        QCOMPARE(t.duration, 2000ms);
    }

    void callerChoicesWin()
    {
        // The title alone would give red, so the result shows that the caller's colour goes first.
        const ToastRecord t = AppToast::resolve("Export Failed", "saved",
                                                {.backgroundColor = QColor("#F0FDF4"),
                                                 .colorText = QColor("#16A34A"),
                                                 .duration = 4s});
        QCOMPARE(t.backgroundColor, QColor(0xF0, 0xFD, 0xF4));
        QCOMPARE(t.textColor, QColor(0x16, 0xA3, 0x4A));
        QCOMPARE(t.duration, 4000ms);
    }

    void optionsFromQml()
    {
        // A colour may come as text or as a QColor, and the duration is a number of milliseconds.
        const ToastOptions o = ToastOptions::fromMap(
            {{"backgroundColor", "#FEE2E2"}, {"colorText", QColor("#DC2626")}, {"duration", 3000}});
        QCOMPARE(o.backgroundColor.value(), QColor(0xFE, 0xE2, 0xE2));
        QCOMPARE(o.colorText.value(), QColor(0xDC, 0x26, 0x26));
        QCOMPARE(o.duration.value(), 3000ms);
        const ToastOptions bad = ToastOptions::fromMap({{"backgroundColor", "no colour"}, {"duration", -5}});
        // Unusable values leave their options unset, so they are not passed on.
        QVERIFY(!bad.backgroundColor && !bad.duration);
    }

    void threeAtOnceShowOneAfterAnother()
    {
        ToastRecorder recorder;
        ToastQueue *queue = ToastQueue::instance();
        QSignalSpy hidden(queue, &ToastQueue::toastHidden);
        QElapsedTimer clock;
        clock.start();
        QList<qint64> shownAt;
        QObject watch;
        // The lambda holds references to locals. watch is declared after them and so destroyed
        // first, which ends the connection in time.
        connect(queue, &ToastQueue::toastShown, &watch, [&] { shownAt << clock.elapsed(); });

        AppToast::showSnackbar("Success", "one", {.duration = 150ms});
        AppToast::showSnackbar("Error", "two", {.duration = 60ms});
        AppToast::showSnackbar("Info", "three", {.duration = 60ms});

        // Only the first is on screen; the others wait.
        QCOMPARE(recorder.messages(), QStringList{"one"});
        QCOMPARE(queue->message(), QStringLiteral("one"));
        // The toast on screen is not counted as pending.
        QCOMPARE(queue->pendingCount(), 2);
        // The three need at least 190 + 100 + 100 = 390 ms, so the limit leaves ample room for a
        // slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(hidden.size(), 3, 5000);
        QCOMPARE(recorder.messages(), (QStringList{"one", "two", "three"}));
        QCOMPARE(recorder.records().at(1).backgroundColor, AppToast::kProblemColor);
        // Each waits for the one before it to slide in, stay its own time and slide out.
        QCOMPARE(shownAt.size(), 3);
        // At least 190 ms; there is no upper bound, because timers may fire late.
        QVERIFY2(shownAt[1] - shownAt[0] >= 20 + 150 + 20, qPrintable(QString::number(shownAt[1])));
        QVERIFY2(shownAt[2] - shownAt[1] >= 20 + 60 + 20, qPrintable(QString::number(shownAt[2])));
        QVERIFY(!queue->active());
    }

    void swipeDismissesEarly()
    {
        ToastQueue *queue = ToastQueue::instance();
        QSignalSpy hidden(queue, &ToastQueue::toastHidden);
        // A minute is far beyond the wait below, so only dismiss can end this toast in time.
        AppToast::showSnackbar("Success", "long", {.duration = 60s});
        QVERIFY(queue->shown());
        queue->dismiss();
        // shown drops at once, while toastHidden may follow later and is waited for.
        QVERIFY(!queue->shown());
        QTRY_COMPARE_WITH_TIMEOUT(hidden.size(), 1, 2000);
        QVERIFY(!queue->active());
    }
};

QTEST_GUILESS_MAIN(AppToastTest)
#include "app_toast_test.moc"
