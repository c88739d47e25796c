// The font folders watched for the program's font reload: real folders in a temporary home.
#include "font_folder_watcher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvellon::host;

namespace {
// The settle time given to the watchers under test. The waits are multiples of it: 600 ms without
// a signal counts as quiet, and a change may take up to 2000 ms to arrive.
constexpr int kSettleMs = 100;

// False if the file cannot be opened or written. It is closed on return, so the watcher finds it
// complete.
bool writeFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("not really a font") > 0;
}
} // namespace

// The first test asks fontconfig for its real folders; the others hand the watcher a folder list
// of their own, so they do not depend on the machine's fonts.
class FontFolderWatcherTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _home;

    // No signal within a few settle periods.
    static bool staysQuiet(QSignalSpy &spy) { return !spy.wait(kSettleMs * 6); }

private slots:
    void initTestCase()
    {
        QVERIFY(_home.isValid());
        // Before fontconfig first reads its configuration.
        qputenv("HOME", _home.path().toLocal8Bit());
        // With XDG_DATA_HOME set, the user's font folder would not be looked for below the
        // temporary home.
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("FONTCONFIG_FILE");
        qunsetenv("FONTCONFIG_PATH");
    }

    void testFontconfigNamesTheUserFolderBeforeItExists()
    {
        const QString user = _home.filePath(QStringLiteral(".local/share/fonts"));
        QVERIFY(!QFileInfo::exists(user));
        const QStringList folders = FontFolderWatcher::fontconfigFolders();
        QVERIFY2(folders.contains(user), qPrintable(folders.join(QLatin1Char('\n'))));
        QVERIFY(folders.contains(QStringLiteral("/usr/share/fonts")));
        // A system folder and the folders below it are watched, and the home for the missing one.
        FontFolderWatcher watcher;
        const QStringList watched = watcher.watchedPaths();
        QVERIFY(watched.contains(QStringLiteral("/usr/share/fonts")));
        QVERIFY(watched.contains(QStringLiteral("/usr/share/fonts/truetype")));
        // None of .local, share and fonts exists yet, so the home is the nearest existing folder
        // above the missing one.
        QVERIFY2(watched.contains(_home.path()), qPrintable(watched.join(QLatin1Char('\n'))));
    }

    void testFolderThatAppears()
    {
        QTemporaryDir root;
        const QString fonts = root.filePath(QStringLiteral("share/fonts"));
        // The list names a folder that does not exist yet, and its parent is missing as well.
        FontFolderWatcher watcher([&] { return QStringList{fonts}; }, kSettleMs);
        QSignalSpy changed(&watcher, &FontFolderWatcher::fontsChanged);
        QCOMPARE(watcher.watchedPaths(), QStringList{root.path()});

        // A folder on the way is no font folder yet.
        QVERIFY(QDir().mkdir(root.filePath(QStringLiteral("share"))));
        // The new folder sends no signal, but it is now watched, since the font folder would
        // appear inside it.
        QVERIFY(staysQuiet(changed));
        QVERIFY(watcher.watchedPaths().contains(root.filePath(QStringLiteral("share"))));

        // The font folder's own appearance counts as a change, even while it is empty.
        QVERIFY(QDir().mkdir(fonts));
        QVERIFY(changed.wait(kSettleMs * 20));
        QCOMPARE(changed.count(), 1);
        QVERIFY(watcher.watchedPaths().contains(fonts));

        // A second signal shows that the new folder is really watched, not just listed.
        QVERIFY(writeFile(fonts + QStringLiteral("/A.ttf")));
        QVERIFY(changed.wait(kSettleMs * 20));
        QCOMPARE(changed.count(), 2);
    }

    void testChanges_data()
    {
        QTest::addColumn<QStringList>("folders"); // made inside the font folder, in order
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("changes");
        QTest::newRow("a burst of files settles into one change")
            << QStringList() << QStringList{QStringLiteral("A.ttf"), QStringLiteral("B.ttf"), QStringLiteral("C.otf")} << 1;
        QTest::newRow("a font in a new folder below") << QStringList{QStringLiteral("noto")}
                                                      << QStringList{QStringLiteral("noto/N.ttf")} << 1;
    }
    void testChanges()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QFETCH(int, changes);
        QTemporaryDir root;
        FontFolderWatcher watcher([&] { return QStringList{root.path()}; }, kSettleMs);
        QSignalSpy changed(&watcher, &FontFolderWatcher::fontsChanged);
        // No event loop runs between these steps, so a file may be in a new folder before the
        // watcher has noticed that folder. The change must still be reported, and only once.
        for (const QString &folder : folders)
            QVERIFY(QDir(root.path()).mkdir(folder));
        for (const QString &file : files)
            QVERIFY(writeFile(root.filePath(file)));
        QVERIFY(changed.wait(kSettleMs * 20));
        // The count is compared only after a quiet period, so a late second signal would be
        // caught.
        QVERIFY(staysQuiet(changed));
        QCOMPARE(changed.count(), changes);
        for (const QString &folder : folders)
            QVERIFY(watcher.watchedPaths().contains(root.filePath(folder)));
    }

    void testUnrelatedChangeAboveIsIgnored()
    {
        QTemporaryDir root;
        const QString fonts = root.filePath(QStringLiteral("fonts"));
        FontFolderWatcher watcher([&] { return QStringList{fonts}; }, kSettleMs);
        QSignalSpy changed(&watcher, &FontFolderWatcher::fontsChanged);
        // The font folder is missing, so its parent is watched and both of these touch a watched
        // folder. Neither brings the font folder closer, so no signal may follow.
        QVERIFY(writeFile(root.filePath(QStringLiteral(".bash_history"))));
        QVERIFY(QDir().mkdir(root.filePath(QStringLiteral("Documents"))));
        QVERIFY(staysQuiet(changed));
    }
};

// The watcher needs an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(FontFolderWatcherTest)
#include "font_folder_watcher_test.moc"
