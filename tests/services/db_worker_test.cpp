#include "support/test_env.h"

#include "services/db_worker.h"

#include <atomic>
#include <chrono>
#include <thread>

// Quitting while the worker is busy: the job that runs finishes, a queued write still runs (a save is
// written whole or not at all, never left half done), a queued read is dropped, and no caller is
// resumed any more, so nothing runs on into objects that are being taken down.
class DbWorkerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void quitWhileBusy()
    {
        DbWorker worker;
        std::atomic<bool> longJobEnded{false}, writeRan{false}, readRan{false}, lastRan{false};
        bool resumedAfterLong = false, resumedAfterWrite = false, resumedAfterRead = false;
        std::atomic<bool> started{false};

        // The closures outlive their coroutines: a coroutine keeps only a reference to its lambda.
        auto longReadFn = [&]() -> QCoro::Task<> {
            co_await worker.run<void>([&] {
                started = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                longJobEnded = true;
            });
            resumedAfterLong = true;
        };
        auto writeFn = [&]() -> QCoro::Task<> {
            co_await worker.run<void>([&] { writeRan = true; }, DbWorker::AtQuit::Run);
            resumedAfterWrite = true;
        };
        auto readFn = [&]() -> QCoro::Task<> {
            co_await worker.run<void>([&] { readRan = true; });
            resumedAfterRead = true;
        };
        auto longRead = longReadFn();
        auto write = writeFn();
        auto read = readFn();
        while (!started)
            std::this_thread::yield();

        worker.shutdown([&] { lastRan = true; });
        QVERIFY(longJobEnded);
        QVERIFY(writeRan);
        QVERIFY(!readRan);
        QVERIFY(lastRan);
        QVERIFY(worker.isShutDown());
        // Whatever the jobs posted back is never run.
        QCoreApplication::processEvents();
        QVERIFY(!resumedAfterLong);
        QVERIFY(!resumedAfterWrite);
        QVERIFY(!resumedAfterRead);
        // Later requests are refused and their callers stay suspended.
        bool ranLater = false;
        auto laterFn = [&]() -> QCoro::Task<> {
            co_await worker.run<void>([&] { ranLater = true; }, DbWorker::AtQuit::Run);
        };
        auto later = laterFn();
        QCoreApplication::processEvents();
        QVERIFY(!ranLater);
        worker.shutdown(); // a second call is harmless
    }

    void resumesNormallyUntilThen()
    {
        DbWorker worker;
        auto seven = [&]() -> QCoro::Task<int> { co_return co_await worker.run<int>([] { return 7; }); };
        const int got = await(seven());
        QCOMPARE(got, 7);
    }
};

QTEST_GUILESS_MAIN(DbWorkerTest)
#include "db_worker_test.moc"
