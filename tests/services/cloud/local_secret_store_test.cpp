// The secret store against a real Secret Service (GNOME Keyring in the test's own D-Bus session),
// checked with secret-tool, and without one.
#include "services/cloud/local_secret_store.h"
#include "support/test_env.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

namespace {

bool haveKeyring() { return qEnvironmentVariableIsSet("TARVELLON_KEYRING_HOME"); }

// What secret-tool, not the store, finds under the store's item.
QByteArray lookUp(const QString &key)
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"),
               {QStringLiteral("lookup"), QStringLiteral("server"), QStringLiteral("Tarvellon"), QStringLiteral("user"), key});
    // Waits at most ten seconds and does not look at the outcome, so a missing item and a failed
    // run both come back as empty bytes.
    tool.waitForFinished(10000);
    return tool.readAllStandardOutput();
}

// Plants an item without going through the store, so a test can choose bytes that write(), which
// takes a QString, would not produce. True means that the tool exited with code 0 in time.
bool storeWithTool(const QString &key, const QByteArray &value, const QString &type)
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"),
               {QStringLiteral("store"), QStringLiteral("--label=planted"), QStringLiteral("server"), QStringLiteral("Tarvellon"),
                QStringLiteral("user"), key, QStringLiteral("type"), type});
    tool.waitForStarted();
    tool.write(value);
    // secret-tool reads the secret from standard input up to its end, so without this it would
    // keep waiting and the call below would time out.
    tool.closeWriteChannel();
    return tool.waitForFinished(10000) && tool.exitCode() == 0;
}

// Every file under the folder that holds the bytes.
QStringList filesHolding(const QString &folder, const QByteArray &needle)
{
    QStringList hits;
    // Hidden is needed because much of a home lies in dot files and dot folders, which the default
    // listing leaves out.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // A file that can't be opened counts as no hit.
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle))
            hits << f.fileName();
    }
    return hits;
}

// Runs the task to its end and returns the message of what it threw, or a null string if it
// succeeded. Comparing the result with an expected message therefore also fails when nothing was
// thrown.
QString errorOf(QCoro::Task<> &&task)
{
    try {
        await(std::move(task));
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

class LocalSecretStoreTest : public QObject {
    Q_OBJECT

private:
    // Made anew by init() before each test function and each data row, so files left in one home
    // can't affect the next search. The keyring is outside it and keeps its items between tests.
    std::unique_ptr<TestEnv> _env;
    LocalSecretStore _store;

private slots:
    void initTestCase() { initTestProcess(); }
    void init() { _env = std::make_unique<TestEnv>(); }
    void cleanup() { _env.reset(); }

    void keysAreSanitised_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sanitised");
        QTest::newRow("kept") << "cloud_account_refresh_token_v1" << "cloud_account_refresh_token_v1";
        QTest::newRow("slash") << "a/b" << "a_b";
        QTest::newRow("colon") << "a:b" << "a_b";
        QTest::newRow("dot and hyphen kept") << "x.y-z" << "x.y-z";
        // Three characters but five bytes in UTF-8: three underscores show that replacement goes
        // by character, not by byte.
        QTest::newRow("each character once") << "é ü" << "___";
    }
    void keysAreSanitised()
    {
        QFETCH(QString, key);
        QTEST(LocalSecretStore::sanitizedKey(key), "sanitised");
    }

    void neverWrittenReadsNothing()
    {
        if (!haveKeyring())
            QSKIP("needs the test keyring");
        QCOMPARE(await(_store.read(QStringLiteral("never_written_v1"))), std::nullopt);
        // Removing a key that has no item must finish without throwing.
        await(_store.remove(QStringLiteral("never_written_v1")));
    }

    void roundTrips_data()
    {
        QTest::addColumn<QString>("writeKey");
        QTest::addColumn<QString>("readKey");
        QTest::addColumn<QStringList>("texts"); // written in order; the last one reads back
        QTest::newRow("ascii") << "plain_v1" << "plain_v1" << QStringList{"1//0gAbc-def_ghi"};
        QTest::newRow("devanagari") << "hindi_v1" << "hindi_v1" << QStringList{"गुप्त पासवर्ड ₹"};
        // Both keys sanitise to a_b, so what is written under one is read and removed through the
        // other.
        QTest::newRow("a/b and a:b share one item") << "a/b" << "a:b" << QStringList{"shared"};
        QTest::newRow("second write wins") << "twice_v1" << "twice_v1" << QStringList{"first", "second"};
    }
    void roundTrips()
    {
        if (!haveKeyring())
            QSKIP("needs the test keyring");
        QFETCH(QString, writeKey);
        QFETCH(QString, readKey);
        QFETCH(QStringList, texts);
        for (const QString &t : texts)
            await(_store.write(writeKey, t));
        QCOMPARE(await(_store.read(readKey)), std::optional<QString>(texts.last()));
        // The item is the Secret Service's, under the sanitised key: secret-tool sees the UTF-8 bytes
        // (QtKeychain keeps binary data base64-encoded).
        QCOMPARE(QByteArray::fromBase64(lookUp(LocalSecretStore::sanitizedKey(writeKey))), texts.last().toUtf8());
        // Removes through the reading key and then reads through the writing key, so the shared
        // row also proves that one removal clears both names.
        await(_store.remove(readKey));
        QCOMPARE(await(_store.read(writeKey)), std::nullopt);
    }

    void noFileHoldsTheSecret()
    {
        if (!haveKeyring())
            QSKIP("needs the test keyring");
        const QString secret = QStringLiteral("1//refresh-token-that-must-stay-hidden");
        await(_store.write(QStringLiteral("cloud_account_refresh_token_v1"), secret));
        // The keyring reaches the disk some time after the write returns. Searching an empty
        // folder would pass without proving anything.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(qEnvironmentVariable("TARVELLON_KEYRING_HOME") + "/data/keyrings").isEmpty(), 5000);
        for (const QString &folder : {qEnvironmentVariable("TARVELLON_KEYRING_HOME"), _env->home()}) {
            QCOMPARE(filesHolding(folder, secret.toUtf8()), QStringList());
            // The item is kept base64-encoded, so a search for the plain text alone would miss it.
            QCOMPARE(filesHolding(folder, secret.toUtf8().toBase64()), QStringList());
        }
    }

    void malformedUtf8FailsToRead()
    {
        if (!haveKeyring())
            QSKIP("needs the test keyring");
        // The three bytes travel as the base64 text "//7D". 0xFF never occurs in UTF-8 and 0xC3
        // lacks its second byte, so decoding the base64 works and the text conversion must fail.
        QVERIFY(storeWithTool(QStringLiteral("bad_utf8_v1"), QByteArray("\xff\xfe\xc3", 3).toBase64(), QStringLiteral("base64")));
        QString why;
        try {
            await(_store.read(QStringLiteral("bad_utf8_v1")));
        } catch (const LocalSecretError &e) {
            // If read() returns normally, why stays empty and the comparison below fails.
            why = QString::fromUtf8(e.what());
        }
        QCOMPARE(why, QStringLiteral("The local secret is not valid UTF-8."));
    }

    // Run by its own ctest entry, with a session bus address that leads nowhere.
    void noSecretService()
    {
        if (haveKeyring())
            QSKIP("runs without a Secret Service only");
        const QString secret = QStringLiteral("secret-without-a-keyring");
        // errorOf accepts any std::exception, so this checks the message alone, while the read
        // below must throw a LocalSecretError.
        QCOMPARE(errorOf(_store.write(QStringLiteral("cloud_account_refresh_token_v1"), secret)),
                 QStringLiteral("Unable to protect local secret."));
        QString why;
        try {
            await(_store.read(QStringLiteral("cloud_account_refresh_token_v1")));
        } catch (const LocalSecretError &e) {
            why = QString::fromUtf8(e.what());
        }
        QCOMPARE(why, QStringLiteral("Unable to read local secret."));
        // No plain fallback anywhere in the home.
        QCOMPARE(filesHolding(_env->home(), secret.toUtf8()), QStringList());
        QCOMPARE(filesHolding(_env->home(), secret.toUtf8().toBase64()), QStringList());
    }
};

// The guiless main creates a QCoreApplication, which gives an event loop without needing a
// display.
QTEST_GUILESS_MAIN(LocalSecretStoreTest)
#include "local_secret_store_test.moc"
