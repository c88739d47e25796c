// The engine project and the command-line arguments, without a display.
#include "engine_project.h"

#include <QTest>

using namespace tarvellon::host;

// Checks the derived project paths, the UTF-8 validator and the argument reader by comparing plain
// return values, so no engine or window has to start. The slots share no state and can run in any
// order.
class EngineProjectTest : public QObject {
    Q_OBJECT
private slots:
    void testPaths()
    {
        const EngineProject p = EngineProject::forProgramDir("/opt/tarvellon");
        QCOMPARE(p.assetsPath, std::string("/opt/tarvellon/data/assets"));
        QCOMPARE(p.icuDataPath, std::string("/opt/tarvellon/data/icudtl.dat"));
        QCOMPARE(p.appLibraryPath, std::string("/opt/tarvellon/data/app.so"));
        QVERIFY(p.entryPointName.empty());
        QVERIFY(p.entryPointArguments.empty());
        QCOMPARE(p.gpuPreference, 0);
        QCOMPARE(p.uiThreadPolicy, 0);
    }

    // Qt Test runs this first, then calls testUtf8 once per row.
    void testUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("--demo") << true;
        QTest::newRow("devanagari ja") << QByteArray("\xE0\xA4\x9C") << true;
        QTest::newRow("rupee sign and emoji") << QByteArray("\xE2\x82\xB9 \xF0\x9F\x98\x80") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("lone ff byte") << QByteArray("\xFF") << false;
        // C0 AF would decode to 2F, a slash that fits in one byte, so the longer form must be
        // rejected.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << false;
        // ED A0 80 would decode to U+D800, a surrogate, which UTF-8 may not encode.
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << false;
        // F4 90 80 80 would decode to 0x110000, one past the last code point.
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("truncated sequence") << QByteArray("ab\xE0\xA4") << false;
        QTest::newRow("stray continuation") << QByteArray("a\x80") << false;
    }
    void testUtf8()
    {
        QFETCH(QByteArray, bytes);
        QTEST(isValidUtf8(bytes.toStdString()), "valid");
    }

    void testArguments()
    {
        const char *argv[] = {"/opt/tarvellon/tarvellon", "\xE0\xA4\x9C", "\xFF", "-platform", ""};
        const std::vector<std::string> args = readCommandLineArguments(5, argv);
        // The invalid FF argument becomes an empty string rather than being dropped, so later
        // arguments keep their positions.
        const std::vector<std::string> expected{"\xE0\xA4\x9C", "", "-platform", ""};
        QCOMPARE(args, expected);
        const char *only[] = {"/opt/tarvellon/tarvellon"};
        QVERIFY(readCommandLineArguments(1, only).empty()); // the program path is never among them
    }
};

QTEST_APPLESS_MAIN(EngineProjectTest)
#include "engine_project_test.moc"
