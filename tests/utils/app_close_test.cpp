// The program's own close: the main window's top-level window gets the close a user's click would
// send; without a window the event loop ends with 0.
#include "support/test_env.h"
#include "utils/app_close.h"

#include <QCloseEvent>
#include <QWindow>

namespace {

class CloseCounter : public QWindow {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        ++closes;
        e->ignore(); // the host decides what a close does
    }
};

} // namespace

class AppCloseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void closesTheTopLevelOfTheMainWindow()
    {
        CloseCounter top;
        QWindow view(&top);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        AppClose::setMainWindow(&view);
        AppClose::closeOrderly();
        QTRY_COMPARE(top.closes, 1);
        AppClose::setMainWindow(nullptr);
    }

    void withoutAWindowTheLoopEndsWithZero()
    {
        AppClose::setMainWindow(nullptr);
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(7); });
        AppClose::closeOrderly();
        QCOMPARE(loop.exec(), 0);
    }
};

QTEST_MAIN(AppCloseTest)
#include "app_close_test.moc"
