// The Settings screen in the real frame, reached from the sidebar's "settings" entry: the encrypted
// export to a file and its restore driven through the screen's dialogs, the database checked with the
// sqlite3 tool, and the two layouts.
#include "controllers/billing_fixture.h"
#include "support/app_window.h"
#include "support/test_env.h"

#include "controllers/settings_controller.h"
#include "services/backup/drive_auto_backup_service.h"
#include "services/cloud/cloud_account_service.h"
#include "support/fake_drive_backups.h"
#include "controllers/sidebar_controller.h"
#include "controllers/splash_controller.h"
#include "services/auth_service.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QQuickStyle>
#include <QtQuickTest/quicktest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace BillingFixture;

// Each test gets its own environment, toast recorder and registry from init(), while the one frame
// object is shared and only opened and closed. The helpers that return void use QVERIFY inside: a
// failed check there marks the test as failed but leaves just the helper, so the calling test
// still runs its next line.
class SettingsScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<Toasts> _toasts;
    AppWindow _frame;
    // Every toast taken since init(), in order. Cleared for each test, so a message from one test
    // cannot satisfy the next.
    QStringList _seen;

    // Moves the newly recorded toasts into _seen and returns the whole list as one string. That
    // lets a QTRY_ macro poll it repeatedly without losing a message an earlier poll took. As the
    // text only grows, contains() proves that a toast appeared at some point in the test, not that
    // it is the latest.
    QString toasts()
    {
        for (const QString &t : _toasts->take())
            _seen << t;
        return _seen.join(u" / "_s);
    }
    // Clicks a named control once the window has finished its pending layout, so the click does
    // not land where the control used to be. False when the layout never settles, which the caller
    // has to check.
    bool click(const QString &name)
    {
        if (!QQuickTest::qWaitForPolish(_frame.view()))
            return false;
        QTest::qWait(150); // past a dialog's opening fade
        return _frame.click(name);
    }
    // Runs the statement outside the program's own connection, so comparisons see what is stored
    // in the file and not what a controller still holds in memory.
    QString db(const QString &sql) const { return sqliteShell(_env->databasePath(), sql); }

    // Null except in the tests that call useFakeDrive(); cleanup() resets it either way.
    std::unique_ptr<FakeCloudServer> _fake;
    TestBrowser _browser;

    // The fake's Drive behind the automatic backup and the controller, the consent played by the browser.
    void useFakeDrive()
    {
        _fake = std::make_unique<FakeCloudServer>();
        QVERIFY(_fake->listen());
        _fake->configureEnvironment();
        // The service first: the controller follows it from its start.
        const GoogleDriveService::Options drive = registerFakeDriveBackups(_browser, *_env);
        SettingsController::instance()->setDriveOptions(drive);
    }

    // Takes the route a user takes: startup, Home, then the sidebar. The sidebar entry is opened
    // only after /home is current, because startup itself navigates there and could otherwise
    // replace the settings screen. Tests that need the fake Drive call useFakeDrive() before this.
    void openSettings(QSize size = {1280, 860})
    {
        // The clock is fixed at 19 December 2026, so dates read through this controller are the
        // same in each run. Its first load is awaited before the window opens, so the screens
        // start on loaded data.
        auto *billing = Registry::put(new BillingController([] { return at(2026, 12, 19); }));
        await(billing->initialLoad().wait());
        QVERIFY(_frame.open(size));
        QTRY_COMPARE(Navigator::instance()->currentName(), u"/home"_s);
        Registry::find<SidebarController>()->openItem(u"settings"_s);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"SettingsView"_s);
        QTRY_VERIFY(_frame.settled());
    }

    // Types into the password dialog that is open and confirms it.
    void enterPassword(const QString &password, const QString &confirmation = {})
    {
        // The password dialog is known by a different object name for each use (export, restore,
        // Drive), but the fields and button inside keep the backupPasswordDialog prefix. Any of
        // the four names therefore means the fields typed into next are there.
        QTRY_VERIFY(_frame.opened(u"backupPasswordDialog"_s) || _frame.opened(u"settings.exportPassword"_s)
                    || _frame.opened(u"settings.restorePassword"_s) || _frame.opened(u"settings.drivePassword"_s));
        QVERIFY(_frame.type(u"backupPasswordDialog.password"_s, password));
        // Tests for null, not for empty: the default argument is null and leaves the second field
        // alone, while an empty string passed on purpose would still go through the typing step.
        if (!confirmation.isNull())
            QVERIFY(_frame.type(u"backupPasswordDialog.confirmation"_s, confirmation));
        QVERIFY(click(u"backupPasswordDialog.confirm"_s));
    }

    // What a user picks in the open dialog: the file is chosen in it before it opens (the platform's dialog
    // cannot be driven), then the dialog is accepted as its Open button would.
    void pickFile(const QString &dialog, const QString &path, const QString &card)
    {
        QObject *d = _frame.object(dialog);
        QVERIFY(d);
        d->setProperty("selectedFile", QUrl::fromLocalFile(path));
        QVERIFY(click(card));
        QTRY_VERIFY(d->property("visible").toBool());
        // Called by name through the meta-object, so the test needs no C++ type for the platform
        // dialog.
        QMetaObject::invokeMethod(d, "accept");
    }

    // Saved under the name the dialog proposes, in the documents folder.
    QString exportBackup(const QString &password)
    {
        // The spy exists before the first click, so no exportFinished can go unrecorded. Its first
        // argument is the path of the written file, which is what this helper returns. An empty
        // string means that a click failed, the save dialog was missing or no signal came within
        // 20 seconds.
        QSignalSpy finished(SettingsController::instance(), &SettingsController::exportFinished);
        if (!click(u"settings.backupData"_s))
            return {};
        enterPassword(password, password);
        QObject *d = _frame.object(u"settings.saveDialog"_s);
        if (!d)
            return {};
        // On failure QTRY_VERIFY executes a bare return, which does not compile in a function
        // returning QString. The lambda gives it a void function to leave. A failure is recorded,
        // and the code after the lambda still runs.
        [&] { QTRY_VERIFY(d->property("visible").toBool()); }();
        QMetaObject::invokeMethod(d, "accept");
        if (!finished.wait(20000))
            return {};
        return finished.first().first().toString();
    }

    // The reverse order of an export: here the file is picked first and the password asked
    // afterwards. Returns as soon as the password is confirmed, so the caller waits for the
    // outcome, either the preview or an error toast.
    void openBackup(const QString &path, const QString &password)
    {
        pickFile(u"settings.openDialog"_s, path, u"settings.restoreData"_s);
        enterPassword(password);
    }

private slots:
    // The controls style has to be chosen before any QML using Qt Quick Controls is loaded, so it
    // is set once here and not in init().
    void initTestCase()
    {
        initTestProcess();
        QQuickStyle::setStyle(u"Material"_s);
    }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        _toasts = std::make_unique<Toasts>();
        _seen.clear();
        SplashController::setTimings({0ms, 3000ms});
        Registry::put(new AuthService(nullptr));
        // Fills the new database with the data the tests count on: the company Acme Traders, the
        // customer Asha and the item Pen. Changing it changes the expected preview counts and
        // names below.
        addShop();
    }

    // The order matters: the window goes first, while the services its QML is bound to still
    // exist, and the environment goes last because it holds the database they use.
    void cleanup()
    {
        _frame.close();
        _fake.reset();
        FakeCloudServer::clearEnvironment();
        // Objects released with deleteLater() would otherwise linger until a later event loop and
        // be destroyed after the registry and the environment they may refer to. The null receiver
        // covers all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Registry::clear();
        _toasts.reset();
        _env.reset();
    }

    // Export, change the data, restore through the preview: the data is back and the screen is Home.
    void exportThenRestore()
    {
        openSettings();
        const QString path = exportBackup(u"  shop secret  "_s);
        QVERIFY(toasts().contains(u"Export Successful | Encrypted backup saved to "_s + path));
        QVERIFY(QFile::exists(path));
        QVERIFY(QFileInfo(path).fileName().startsWith(u"zub_backup_"_s));
        QVERIFY(path.endsWith(u".zubbak"_s));
        QVERIFY(!SettingsController::instance()->isExporting());

        // One added row and one edited row, so a restore that merged the backup into the current
        // data would be caught: "Later" would remain among the customers, or "Changed" among the
        // items.
        addCustomer(u"Later"_s);
        db(u"UPDATE items SET name = 'Changed'"_s);

        // The password typed with blanks around it opens the backup made with the bare one.
        openBackup(path, u"shop secret"_s);
        QTRY_VERIFY2_WITH_TIMEOUT(_frame.opened(u"settings.preview"_s), qPrintable(toasts()), 20000);
        QCOMPARE(_frame.text(u"restorePreviewDialog.company"_s), u"Company: Acme Traders"_s);
        // The live database has two customers by now, Asha and Later, so "Customers: 1" shows that
        // the preview counts the contents of the backup and not the current data.
        const QStringList counts = SettingsController::instance()->previewCounts();
        QCOMPARE(counts.first(), u"Customers: 1"_s);
        QCOMPARE(counts.at(1), u"Items: 1"_s);
        QCOMPARE(SettingsController::instance()->previewDetails().first(), u"Backup format: v2"_s);
        _frame.shot(u"settings-restore-preview"_s);
        QVERIFY(click(u"restorePreviewDialog.proceed"_s));
        QTRY_VERIFY_WITH_TIMEOUT(toasts().contains(u"Restore Complete | Database has been restored successfully."_s), 20000);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"/home"_s);
        // group_concat joins every customer name, so the single "Asha" proves both that she is
        // there and that "Later" is gone.
        QCOMPARE(db(u"SELECT group_concat(name) FROM customers"_s), u"Asha"_s);
        QCOMPARE(db(u"SELECT name FROM items"_s), u"Pen"_s);
        QVERIFY(!SettingsController::instance()->isRestoring());
    }

    // Each way out before the restore leaves the data as it was.
    void refusedAndCancelled_data()
    {
        // The backup is made with "pw" in both rows. cancelPreview picks the ending to wait for:
        // the preview dialog, or the toast of a refused password. The cancelled row leaves the
        // toast empty because that branch does not read it.
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("cancelPreview");
        QTest::addColumn<QString>("toast");
        QTest::newRow("wrong password") << u"not it"_s << false
                                        << u"Restore Failed | Incorrect password or corrupted backup file."_s;
        QTest::newRow("preview cancelled") << u"pw"_s << true << QString();
    }

    void refusedAndCancelled()
    {
        QFETCH(QString, password);
        QFETCH(bool, cancelPreview);
        QFETCH(QString, toast);
        openSettings();
        const QString path = exportBackup(u"pw"_s);
        addCustomer(u"Later"_s);
        openBackup(path, password);
        if (cancelPreview) {
            QTRY_VERIFY_WITH_TIMEOUT(_frame.opened(u"settings.preview"_s), 20000);
            QVERIFY(click(u"restorePreviewDialog.cancel"_s));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(toasts().contains(toast), 20000);
        }
        // Polled, since the flag may drop slightly after the toast or the click that ends the
        // attempt. The data is compared only when no restore is in progress.
        QTRY_VERIFY(!SettingsController::instance()->isRestoring());
        // The backup holds only Asha, so finding "Asha,Later" shows that nothing was restored.
        // Staying on SettingsView confirms it, as a finished restore goes to Home.
        QCOMPARE(db(u"SELECT group_concat(name) FROM customers"_s), u"Asha,Later"_s);
        QCOMPARE(Navigator::instance()->currentName(), u"SettingsView"_s);
    }

    // New passwords are typed twice; a mismatch writes nothing.
    void passwordsMustMatch()
    {
        openSettings();
        QVERIFY(click(u"settings.backupData"_s));
        // The mismatch is not reported by the password dialog itself: the save dialog still opens,
        // and the error comes only after a file name has been accepted. The test has to go that
        // far before it can look for the toast.
        enterPassword(u"one"_s, u"two"_s);
        QObject *d = _frame.object(u"settings.saveDialog"_s);
        QTRY_VERIFY(d->property("visible").toBool());
        // Read before accepting, because this proposed path is where a backup would have been
        // written. The dialog gives a URL, while QFile needs a local path.
        const QString proposed = d->property("currentFile").toUrl().toLocalFile();
        QMetaObject::invokeMethod(d, "accept");
        QTRY_VERIFY(toasts().contains(u"Error | Passwords do not match"_s));
        QVERIFY(!QFile::exists(proposed));
        QVERIFY(!SettingsController::instance()->isExporting());
    }

    // Google Drive from its cards: connected through the consent with the password typed twice (the
    // switch then makes the first backup), a backup at once, a Drive backup restored after its preview,
    // and the disconnection that forgets credentials and password.
    void driveBackupAndRestore()
    {
        useFakeDrive();
        openSettings();
        QCOMPARE(_frame.text(u"settings.driveStatus.title"_s), u"Google Drive Not Connected"_s);
        QCOMPARE(_frame.text(u"settings.autoBackup.subtitle"_s), u"Off"_s);
        // The same card connects and disconnects, depending on the current state. Its title
        // changes to "Disconnect Google Account" once connected, and the end of the test clicks it
        // again for the opposite effect.
        QVERIFY(click(u"settings.driveConnection"_s));
        QTRY_VERIFY_WITH_TIMEOUT(_frame.opened(u"settings.drivePassword"_s), 20000);
        QCOMPARE(_frame.text(u"appDialog.title"_s), u"Set Drive Backup Password"_s);
        enterPassword(u"drive pw"_s, u"drive pw"_s);
        QTRY_VERIFY_WITH_TIMEOUT(toasts().contains(u"Google Drive Connected | Daily encrypted backup is ready."_s), 20000);
        // Switched on, the first automatic backup runs at once.
        QTRY_COMPARE_WITH_TIMEOUT(_fake->driveFiles.size(), 1, 20000);
        QTRY_COMPARE(_frame.text(u"settings.driveStatus.title"_s), u"Google Drive Ready"_s);
        QTRY_VERIFY(_frame.text(u"settings.driveStatus.subtitle"_s).startsWith(u"Daily Google Drive backup completed.  Last: "_s));
        QCOMPARE(_frame.text(u"settings.autoBackup.subtitle"_s), u"Runs daily while ZUB is open"_s);
        QCOMPARE(_frame.text(u"settings.driveConnection.title"_s), u"Disconnect Google Account"_s);
        QVERIFY(_fake->driveFiles.first().name.startsWith(u"zub_backup_auto_"_s));
        _frame.shot(u"settings-drive-ready"_s);

        QVERIFY(click(u"settings.backupNow"_s));
        QTRY_VERIFY_WITH_TIMEOUT(toasts().contains(u"Drive Backup Successful | Encrypted backup uploaded to Google Drive."_s), 20000);
        // Compared without retrying: one automatic backup plus the manual one makes two, and the
        // success toast comes only after the upload.
        QCOMPARE(_fake->driveFiles.size(), 2);
        QVERIFY(_fake->driveFiles.last().name.startsWith(u"zub_backup_manual_"_s));

        addCustomer(u"Later"_s);
        QVERIFY(click(u"settings.restoreFromDrive"_s));
        QTRY_VERIFY_WITH_TIMEOUT(_frame.opened(u"driveBackupList"_s), 20000);
        _frame.shot(u"settings-drive-list"_s);
        // Either backup in the list would do, as both were made before "Later" was added. The
        // expected result does not depend on how the list is sorted.
        QVERIFY(click(u"driveBackupList.row0"_s));
        QTRY_VERIFY_WITH_TIMEOUT(_frame.opened(u"settings.drivePassword"_s), 20000);
        // An existing backup needs its password just once, so the second field is hidden and
        // enterPassword() is called without a confirmation.
        QVERIFY(!_frame.shown(u"backupPasswordDialog.confirmation"_s));
        enterPassword(u"drive pw"_s);
        QTRY_VERIFY2_WITH_TIMEOUT(_frame.opened(u"settings.preview"_s), qPrintable(toasts()), 20000);
        QVERIFY(click(u"restorePreviewDialog.proceed"_s));
        QTRY_VERIFY_WITH_TIMEOUT(toasts().contains(u"Restore Complete | Database has been restored successfully."_s), 20000);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"/home"_s);
        QCOMPARE(db(u"SELECT group_concat(name) FROM customers"_s), u"Asha"_s);
        QTRY_VERIFY(!SettingsController::instance()->isRestoringFromDrive());

        // The restore has left for Home, so the screen is opened again before its connection card
        // can be clicked.
        Registry::find<SidebarController>()->openItem(u"settings"_s);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"SettingsView"_s);
        QTRY_VERIFY(_frame.settled());
        QVERIFY(click(u"settings.driveConnection"_s));
        QTRY_VERIFY(_frame.opened(u"settingsConfirm"_s));
        QVERIFY(click(u"settingsConfirm.confirm"_s));
        QTRY_VERIFY_WITH_TIMEOUT(toasts().contains(u"Disconnected | Google account credentials removed from this device."_s), 20000);
        QTRY_COMPARE(_frame.text(u"settings.driveStatus.title"_s), u"Google Drive Not Connected"_s);
        // A separate store object reads the secrets directly, so the check does not rest on what
        // the controller or the screen reports. Both reads must come back without a value.
        LocalSecretStore secrets;
        QVERIFY(!await(secrets.read(QString::fromLatin1(GoogleDriveService::kCredentialsKey))));
        QVERIFY(!await(secrets.read(QString::fromLatin1(DriveAutoBackupService::kPasswordKey))));
        QVERIFY(!Registry::find<DriveAutoBackupService>()->enabled());
    }

    // The switch turned on while Drive is not connected runs the sign-in first; when that fails, it
    // ends there: no password question, still off.
    void switchAfterFailedConnection()
    {
        useFakeDrive();
        _fake->consent = FakeCloudServer::Consent::refuse;
        openSettings();
        QVERIFY(click(u"settings.autoBackup.switch"_s));
        QTRY_VERIFY_WITH_TIMEOUT(toasts().contains(u"Drive Connection Failed | Google sign-in was refused: access_denied"_s), 20000);
        QTRY_VERIFY(!SettingsController::instance()->isConnectingDrive());
        // Something that must not happen cannot be polled for. The fixed wait gives a wrongly
        // opened password dialog time to appear before its absence is checked.
        QTest::qWait(300);
        QVERIFY(!_frame.opened(u"settings.drivePassword"_s));
        QVERIFY(!toasts().contains(u"Backup Enabled"_s));
        // Looks at the control itself and not at the controller, so a switch left on by the click
        // after the failed sign-in would be noticed.
        QVERIFY(!_frame.find<QQuickItem>(u"settings.autoBackup.switch"_s)->property("checked").toBool());
    }

    // The Google account card: the change signs out, links again through the consent and names the
    // new account; cancelled at its question, nothing happens.
    void changeGoogleAccount()
    {
        useFakeDrive();
        CloudAccountService::Options options;
        options.openBrowser = _browser.opener();
        auto *cloud = Registry::put(new CloudAccountService(options));
        CloudAccountService::registerHooks(cloud);
        // Awaited before the screen opens, so the card's first subtitle reflects a finished start
        // with no account linked.
        await(cloud->init());
        openSettings();
        QCOMPARE(_frame.text(u"settings.googleAccount.subtitle"_s),
                 u"Link your Google account for online backups and WhatsApp messages"_s);
        QVERIFY(click(u"settings.googleAccount"_s));
        QTRY_VERIFY(_frame.opened(u"settingsConfirm"_s));
        QVERIFY(click(u"settingsConfirm.dismiss"_s));
        QTRY_VERIFY(!_frame.opened(u"settingsConfirm"_s));
        // The test browser keeps the address it was asked to open. Still empty, it shows that
        // dismissing the question started no sign-in.
        QVERIFY(_browser.openedUrl.isEmpty());

        QVERIFY(click(u"settings.googleAccount"_s));
        QTRY_VERIFY(_frame.opened(u"settingsConfirm"_s));
        QCOMPARE(_frame.text(u"appDialog.title"_s), u"Change Google Account?"_s);
        QVERIFY(click(u"settingsConfirm.confirm"_s));
        QTRY_VERIFY_WITH_TIMEOUT(cloud->isLinked(), 20000);
        QTRY_VERIFY(!SettingsController::instance()->isChangingGoogleAccount());
        QCOMPARE(cloud->emailText(), _fake->email);
        QTRY_COMPARE(SettingsController::instance()->googleAccountSubtitle(), u"Linked as owner@example.com — tap to change"_s);
    }

    // Side by side at 1280, one column above the other at 390.
    void layouts_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("desktop") << QSize(1280, 860) << true;
        QTest::newRow("mobile") << QSize(390, 844) << false;
    }

    void layouts()
    {
        QFETCH(QSize, size);
        QFETCH(bool, sideBySide);
        openSettings(size);
        QQuickItem *left = _frame.item(u"settings.leftColumn"_s);
        QQuickItem *right = _frame.item(u"settings.rightColumn"_s);
        QVERIFY(left && right);
        // Both rectangles are in scene coordinates, so items with different parents can be
        // compared directly.
        const QRectF l = AppWindow::sceneRect(left), r = AppWindow::sceneRect(right);
        if (sideBySide) {
            QCOMPARE(r.top(), l.top());
            // The columns need a gap of at least 19 pixels: with the left one ending at 630, the
            // right one may start at 649 but not at 648.
            QVERIFY(r.left() >= l.right() + 19);
        } else {
            QVERIFY(r.top() >= l.bottom());
            QCOMPARE(r.left(), l.left());
        }
        // The account deletion closes the left column, under the terms.
        const QRectF deletion = AppWindow::sceneRect(_frame.item(u"SettingsView.deleteAccount"_s));
        QVERIFY(l.contains(deletion));
        QVERIFY(deletion.top() > AppWindow::sceneRect(_frame.item(u"settings.terms"_s)).bottom());
        QCOMPARE(_frame.text(u"SettingsView.deleteAccount.subtitle"_s),
                 u"Export your data, then permanently delete your account and the data on this device"_s);
        QCOMPARE(_frame.text(u"settings.version.subtitle"_s), u"ZUB Desktop v1.0.0"_s);
        QVERIFY(_frame.shown(u"settings.version.badge"_s));
        QVERIFY(!_frame.shown(u"settings.checkUpdates"_s));
        _frame.shot(sideBySide ? u"settings-desktop"_s : u"settings-mobile"_s);
        // Every card fits the width of the window.
        for (const QString &card : {u"settings.businessDetails"_s, u"settings.backupData"_s, u"settings.restoreData"_s,
                                    u"settings.googleAccount"_s, u"settings.driveStatus"_s, u"settings.frequency"_s,
                                    u"settings.changeDrivePassword"_s})
            QVERIFY2(AppWindow::sceneRect(_frame.item(card)).right() <= size.width(), qPrintable(card));
        // The menu is checked against its own card, since it could stick out of the card while the
        // card itself still fits the window.
        QQuickItem *menu = _frame.item(u"settings.frequency.menu"_s);
        QVERIFY(menu);
        QVERIFY(AppWindow::sceneRect(menu).right() <= AppWindow::sceneRect(_frame.item(u"settings.frequency"_s)).right());
        _frame.scrollIntoView(_frame.item(u"settings.changeDrivePassword"_s));
        QTest::qWait(200);
        _frame.shot(sideBySide ? u"settings-desktop-drive"_s : u"settings-mobile-drive"_s);
    }
};

QTEST_MAIN(SettingsScreenTest)
#include "settings_screen_test.moc"
