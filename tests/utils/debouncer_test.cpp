/*
 * Checks that a burst of calls to the debouncer ends in one run of the last callback, that a
 * pending run can be cancelled, and that a JavaScript function works as the callback.
 */
#include "support/test_env.h"
#include "utils/debouncer.h"

#include <QElapsedTimer>
#include <QJSEngine>

class DebouncerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void fiveQuickKeystrokesFilterOnce()
    {
        Debouncer debouncer;
        QCOMPARE(debouncer.delay(), 250);
        QStringList runs;
        QElapsedTimer sinceLast;
        // Stays outside the accepted range unless a callback has run.
        qint64 waited = -1;
        QString text;
        for (const QChar c : QStringLiteral("chair")) {
            text += c;
            // Copied per keystroke, so the callback reports the text it was queued with.
            const QString query = text;
            sinceLast.start();
            debouncer.run([&, query] {
                runs << query;
                waited = sinceLast.elapsed();
            });
            // 40 ms is well below the 250 ms delay, so each new call arrives while the previous
            // one is pending.
            QTest::qWait(40);
        }
        QVERIFY(debouncer.pending());
        QTRY_COMPARE_WITH_TIMEOUT(runs.size(), 1, 2000);
        QCOMPARE(runs, QStringList{"chair"});
        QVERIFY2(waited >= 250 && waited < 450, qPrintable(QString::number(waited)));
        // Longer than the delay, so a second queued run would show up here.
        QTest::qWait(300);
        QCOMPARE(runs.size(), 1);
        QVERIFY(!debouncer.pending());
    }

    void cancelDropsThePendingRun()
    {
        Debouncer debouncer(std::chrono::milliseconds(30));
        int runs = 0;
        debouncer.run([&] { ++runs; });
        debouncer.cancel();
        QVERIFY(!debouncer.pending());
        QTest::qWait(80);
        QCOMPARE(runs, 0);
    }

    void runsAQmlFunction()
    {
        QJSEngine engine;
        Debouncer debouncer(std::chrono::milliseconds(10));
        engine.globalObject().setProperty("hits", 0);
        debouncer.run(engine.evaluate("(function() { hits = hits + 1; })"));
        QTRY_COMPARE_WITH_TIMEOUT(engine.globalObject().property("hits").toInt(), 1, 1000);
    }
};

QTEST_GUILESS_MAIN(DebouncerTest)
#include "debouncer_test.moc"
