#include <QtTest>
class StubTest : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_GUILESS_MAIN(StubTest)
#include "schema_upgrade_test.moc"
