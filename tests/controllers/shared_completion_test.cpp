/*
 * Checks that work wrapped in a SharedCompletion can be awaited through several copies and that
 * the waiters get the same result, be it success or an exception. The work comes from a short
 * timed coroutine or is settled by hand. Results are turned into text, "ok" or the exception's
 * message, so success and failure are compared the same way.
 */
#include "support/test_env.h"

#include "controllers/shared_completion.h"

#include <QTimer>
#include <QCoroTimer>

#include <stdexcept>

namespace {

QCoro::Task<> later(int ms, bool fail)
{
    QTimer t;
    t.setSingleShot(true);
    t.start(ms);
    co_await t;
    // Throwing after the wait makes the failure reach waiters that are already suspended.
    if (fail)
        throw std::runtime_error("boom");
}

QString outcome(const SharedCompletion &c)
{
    try {
        await(c.wait());
        return QStringLiteral("ok");
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace

class SharedCompletionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void everyWaiterGetsTheOutcome_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("success") << false << "ok";
        QTest::newRow("failure carried to every waiter") << true << "boom";
    }
    void everyWaiterGetsTheOutcome()
    {
        QFETCH(bool, fail);
        QFETCH(QString, expected);
        const SharedCompletion c = SharedCompletion::start(later(20, fail));
        QVERIFY(!c.isFinished());
        // Two waiters while it runs, both resumed by the one outcome.
        QStringList seen;
        // The completion is taken by value so the coroutine holds its own copy, while seen is
        // captured by reference and has to outlive both waiters.
        auto waiter = [&seen](SharedCompletion sc) -> QCoro::Task<> {
            try {
                co_await sc.wait();
                seen << QStringLiteral("ok");
            } catch (const std::exception &e) {
                seen << QString::fromUtf8(e.what());
            }
        };
        auto a = waiter(c);
        auto b = waiter(c);
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen, QStringList({expected, expected}));
        QVERIFY(c.isFinished());
        QCOMPARE(c.isFailed(), fail);
        // And again after it has finished, as often as asked.
        QCOMPARE(outcome(c), expected);
        QCOMPARE(outcome(c), expected);
    }

    void settledByHand()
    {
        const SharedCompletion c = SharedCompletion::pending();
        const SharedCompletion copy = c;
        // One copy is settled while another is waited on, which shows that copies share one state.
        QTimer::singleShot(5, [c] { c.complete(); });
        QCOMPARE(outcome(copy), QStringLiteral("ok"));
        c.fail(std::make_exception_ptr(std::runtime_error("late"))); // a settled completion stays as it was
        QCOMPARE(outcome(c), QStringLiteral("ok"));
    }

    void notStartedFails()
    {
        // A default-made completion has no work behind it, so waiting throws at once instead of
        // hanging.
        const SharedCompletion none;
        QVERIFY(!none.isValid());
        QCOMPARE(outcome(none), QStringLiteral("the work has not been started"));
    }
};

QTEST_GUILESS_MAIN(SharedCompletionTest)
#include "shared_completion_test.moc"
