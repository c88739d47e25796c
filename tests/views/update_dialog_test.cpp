// The update dialog in the real frame: the home route builds the update controller, whose first check
// against the fake finds a release; the dialog opens over the screen and installs from the fake.
#include "controllers/update_controller.h"
#include "support/app_window.h"
#include "support/test_env.h"

#include <QQuickStyle>
#include <QtQuickTest/quicktest.h>
#include "support/fake_cloud_server.h"
#include "utils/app_toast.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QCryptographicHash>
#include <QQuickItem>

using namespace std::chrono_literals;

namespace {

// The published checksum, the served file and the final comparison all use these same bytes, so a
// change here keeps the three in agreement.
const QByteArray kInstaller(200000, 'z');

} // namespace

// Opening the installer and quitting are replaced by entries in _opened and _quits, so the install
// can run to its end without starting a program or ending the test process.
class UpdateDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<FakeCloudServer> _fake;
    AppWindow _frame;
    QStringList _opened;
    int _quits = 0;

    // Puts the release document on the fake server. It has to be called before the home route
    // opens, as that triggers the first check.
    void publish(bool forced)
    {
        OrderedJson fields = OrderedJson::object();
        // The blanks around the number are deliberate: the dialog is expected to show "v1.2.0"
        // without them. It is newer than the 1.1.7 given as the installed version, so an update is
        // offered.
        fields["version"] = {{"stringValue", " 1.2.0 "}};
        fields["download_url"] = {{"stringValue", (_fake->baseUrl() + "/files/setup.exe").toStdString()}};
        // Line breaks and a tag in the notes, so a test can check that they are shown as written
        // and not rendered as markup.
        fields["release_notes"] = {{"stringValue", "Faster GSTR-1 summaries.\nWhatsApp reminders in Hindi.\n<b>plain</b>"}};
        fields["force_update"] = {{"booleanValue", forced}};
        fields["installer_sha256"] = {
            {"stringValue", QCryptographicHash::hash(kInstaller, QCryptographicHash::Sha256).toHex().toStdString()}};
        _fake->putDocument(QStringLiteral("app_config/windows_version"), fields);
    }

    // The home route as the workspace opens it, and the dialog its first look-up brings.
    QQuickItem *openHomeAndWaitForDialog()
    {
        _frame.open({1280, 800});
        Navigator::instance()->replaceAll(QStringLiteral("/home"));
        QObject *dialog = nullptr;
        // Waits for "opened", which a Qt Quick popup sets once its opening transition has ended,
        // so later clicks meet controls that no longer move. Returns null after 5 seconds without
        // it, which the tests check.
        if (!QTest::qWaitFor([&] { return (dialog = _frame.find<QObject>(QStringLiteral("updateDialog"))) &&
                                          dialog->property("opened").toBool(); }, 5000))
            return nullptr;
        return qobject_cast<QQuickItem *>(dialog->property("contentItem").value<QObject *>());
    }

    QQuickItem *control(const char *name) const { return _frame.find<QQuickItem>(QString::fromLatin1(name)); }
    bool dialogOpen() const
    {
        auto *d = _frame.find<QObject>(QStringLiteral("updateDialog"));
        // "visible" stays true during the closing transition, so a false result means the dialog
        // is completely gone.
        return d && d->property("visible").toBool();
    }

    void shoot(const QString &name)
    {
        // Images are written only when the variable names a folder; an ordinary run leaves no
        // files.
        if (qEnvironmentVariableIsSet("TARVELLON_SCREENSHOTS"))
            _frame.view()->grabWindow().save(qEnvironmentVariable("TARVELLON_SCREENSHOTS") + "/" + name + ".png");
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        ToastQueue::instance()->setSlideDuration(1ms);
    }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        _fake = std::make_unique<FakeCloudServer>();
        QVERIFY(_fake->listen());
        _fake->configureEnvironment();
        // The same name ends the download address in publish(), which is how the controller
        // reaches this file.
        _fake->addFile(QStringLiteral("setup.exe"), kInstaller);
        _opened.clear();
        _quits = 0;
        // Only the recipe is registered here. The controller is built at its first look-up, when
        // the home route opens, which leaves each test time to call publish() first.
        Registry::putLazy<UpdateController>([this] {
            UpdateController::Options options;
            options.version = [] { return std::optional<QString>(QStringLiteral("1.1.7")); };
            options.openFile = [this](QString path) -> QCoro::Task<bool> {
                _opened << path;
                co_return true;
            };
            options.quit = [this] { ++_quits; };
            options.dialogDelay = 300ms;
            options.quitDelay = 50ms;
            return new UpdateController(options);
        });
        ToastQueue::instance()->clear();
    }

    void cleanup()
    {
        // The check for an empty folder is essential: QDir takes an empty path as the working
        // directory, and removeRecursively() would then delete its contents.
        if (auto *c = Registry::find<UpdateController>(); c && !c->downloadFolder().isEmpty())
            QDir(c->downloadFolder()).removeRecursively();
        _frame.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The controllers go before the fake server and the environment they work with.
        Registry::clear();
        _fake.reset();
        FakeCloudServer::clearEnvironment();
        _env.reset();
    }

    void showsTheReleaseAndInstalls()
    {
        publish(false);
        QVERIFY(openHomeAndWaitForDialog());
        QCOMPARE(control("updateDialog.title")->property("text").toString(), QStringLiteral("Update Available"));
        QCOMPARE(control("updateDialog.versions")->property("text").toString(), QStringLiteral("v1.1.7  →  v1.2.0"));
        QCOMPARE(control("updateDialog.notes")->property("text").toString(),
                 QStringLiteral("Faster GSTR-1 summaries.\nWhatsApp reminders in Hindi.\n<b>plain</b>"));
        QCOMPARE(control("updateDialog.notes")->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(control("updateDialog.later")->isVisible());
        QVERIFY(!control("updateDialog.progress")->isVisible());
        shoot(QStringLiteral("update-dialog"));

        QVERIFY(_frame.click(control("updateDialog.install")));
        // The installer is handed over only after the download, so from here the progress must
        // read 1.0 and "100%".
        QTRY_COMPARE(_opened.size(), 1);
        auto *controller = Registry::find<UpdateController>();
        QCOMPARE(controller->downloadProgress(), 1.0);
        QVERIFY(control("updateDialog.progress")->isVisible());
        QCOMPARE(control("updateDialog.percent")->property("text").toString(), QStringLiteral("100%"));
        // Disabled after the download, so a second click cannot start the install again while the
        // program is about to quit.
        QVERIFY(!control("updateDialog.install")->isEnabled());
        shoot(QStringLiteral("update-dialog-downloaded"));
        QTRY_COMPARE(_quits, 1);
        // Reads back the very file that was handed over for opening, which must match the served
        // one byte for byte.
        QFile installer(_opened[0]);
        QVERIFY(installer.open(QIODevice::ReadOnly));
        QCOMPARE(installer.readAll(), kInstaller);
    }

    void laterCloses()
    {
        publish(false);
        QVERIFY(openHomeAndWaitForDialog());
        auto *controller = Registry::find<UpdateController>();
        QVERIFY(controller->dialogVisible());
        QVERIFY(_frame.click(control("updateDialog.later")));
        QTRY_VERIFY(!dialogOpen());
        QVERIFY(!controller->dialogVisible());
        // The Settings tile's manual check opens it again.
        controller->checkForUpdate();
        // Having chosen Later does not silence the release: an explicit check brings the same
        // dialog back.
        QTRY_VERIFY(dialogOpen());
    }

    void forcedReleaseCannotBeDismissed()
    {
        publish(true);
        QVERIFY(openHomeAndWaitForDialog());
        QVERIFY(!control("updateDialog.later")->isVisible());
        shoot(QStringLiteral("update-dialog-forced"));
        // Escape and a click near the window's corner, outside the dialog, are the usual ways to
        // close a popup. The wait afterwards gives a closing transition time to finish, so a
        // dialog that did give way would be seen as closed.
        QTest::keyClick(_frame.view(), Qt::Key_Escape);
        QTest::mouseClick(_frame.view(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::qWait(300);
        QVERIFY(dialogOpen());
    }

    void mobileWidthShowsASheet()
    {
        publish(false);
        // Opens the frame itself because the shared helper always uses 1280 x 800. At a width of
        // 390 the dialog has to report the form "sheet".
        _frame.open({390, 800});
        Navigator::instance()->replaceAll(QStringLiteral("/home"));
        QTRY_VERIFY(dialogOpen());
        QCOMPARE(_frame.find<QObject>(QStringLiteral("updateDialog"))->property("form").toString(), QStringLiteral("sheet"));
        QTest::qWait(200);
        shoot(QStringLiteral("update-dialog-mobile"));
    }
};

QTEST_MAIN(UpdateDialogTest)
#include "update_dialog_test.moc"
