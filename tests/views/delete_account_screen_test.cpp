// The "Delete Account" screen in the real frame, from Settings: locked until a backup is saved, the
// confirmation word, the deletion with its toast and the start over at the setup wizard, and a refusal
// shown under the field as plain text.
#include "controllers/database_backup_export.h"
#include "controllers/delete_account_controller.h"
#include "views/messaging_screen_fixture.h"

using Route = FakeCloudServer::Route;

namespace {

// Takes the place of the real backup export: it writes no file, hands back the preset path and
// counts its calls, so the screen can unlock without a file dialog or a real backup on disk.
class FakeExport : public DatabaseBackupExport {
public:
    std::optional<QString> path = QStringLiteral("/home/owner/Documents/Tarvellon_backup_2026-03-07.zubbak");
    int calls = 0;
    QCoro::Task<std::optional<QString>> exportDatabase() override
    {
        ++calls;
        co_return path;
    }
};

} // namespace

// Each test starts from a fresh fixture and a fresh fake. The fake goes into the Registry under
// the DatabaseBackupExport type before openScreen runs, so the export button ends in FakeExport.
// The tests then read the screen by object names and the database through the command-line helper.
class DeleteAccountScreenTest : public QObject {
    Q_OBJECT

    MessagingScreenFixture _f;
    // Handed to the Registry in init and kept here to read the call count. This class does not
    // delete it; cleanup just drops the pointer before the fixture is torn down.
    FakeExport *_export = nullptr;

    void openScreen(QSize size = {1280, 800})
    {
        _f.open(size);
        Registry::find<SidebarController>()->openItem(QStringLiteral("settings"));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("SettingsView"));
        QTRY_VERIFY(_f.window.settled());
        QVERIFY(_f.click(QStringLiteral("SettingsView.deleteAccount")));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("DeleteAccountView"));
        QTRY_VERIFY(_f.window.settled());
    }

    // False for a disabled item and also for a missing one, so a negative check alone does not
    // prove that the name exists. The tests later expect true for the same names, which does.
    // isEnabled also takes disabled parents into account.
    bool enabled(const QString &name) const
    {
        QQuickItem *i = _f.find(name);
        return i && i->isEnabled();
    }

private slots:
    void initTestCase()
    {
        _f.initProcess(this);
    }

    void init()
    {
        _f.setUp();
        _export = new FakeExport();
        Registry::put<DatabaseBackupExport>(_export);
    }

    void cleanup()
    {
        _export = nullptr;
        _f.tearDown();
    }

    void deletesAndStartsOver()
    {
        // Gives the invoices table a row, so that the count of 0 after the deletion shows a row
        // removed and not a table that was empty all along.
        _f.addInvoice();
        openScreen();
        QCOMPARE(_f.text(QStringLiteral("DeleteAccountView.walletBullet.text")),
                 QStringLiteral("Your message wallet — the ₹1,000.00 balance will be lost. Email support@tarvellon.in before "
                                "deleting if you need help with it."));
        QCOMPARE(_f.text(QStringLiteral("DeleteAccountView.step2Text")),
                 QStringLiteral("Export your data first. Deleting unlocks after the backup is saved."));
        QVERIFY(!enabled(QStringLiteral("delete-account-confirm.input")));
        QVERIFY(!enabled(QStringLiteral("delete-account-submit")));
        _f.shot(QStringLiteral("delete-account-locked"));

        QVERIFY(_f.click(QStringLiteral("delete-account-export")));
        QTRY_COMPARE(_f.text(QStringLiteral("DeleteAccountView.exportedPath")),
                     QStringLiteral("Backup saved: /home/owner/Documents/Tarvellon_backup_2026-03-07.zubbak"));
        QCOMPARE(_f.text(QStringLiteral("delete-account-export")), QStringLiteral("Export Again"));
        QCOMPARE(_f.text(QStringLiteral("DeleteAccountView.step2Text")),
                 QStringLiteral("Type DELETE to confirm. Your account and the data on this device will be deleted right away."));
        QTRY_VERIFY(enabled(QStringLiteral("delete-account-confirm.input")));
        // A near miss keeps the button locked: "delete!" has the right letters but one sign too
        // many. The next entry, " delete", unlocks it, so letter case and a leading space do not
        // matter.
        _f.typeInto(QStringLiteral("delete-account-confirm.input"), QStringLiteral("delete!"));
        QVERIFY(!enabled(QStringLiteral("delete-account-submit")));
        _f.typeInto(QStringLiteral("delete-account-confirm.input"), QStringLiteral(" delete"));
        QTRY_VERIFY(enabled(QStringLiteral("delete-account-submit")));
        _f.shot(QStringLiteral("delete-account-ready"));

        QVERIFY(_f.click(QStringLiteral("delete-account-submit")));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("AccountSetupView"));
        QTRY_VERIFY(!_f.toasts.isEmpty());
        QCOMPARE(_f.toasts.first().title + " | " + _f.toasts.first().message,
                 QStringLiteral("Account Deleted | Your account and the data on this device have been deleted."));
        QCOMPARE(_export->calls, 1);
        // Two queries in one call give one line each, hence "0\n0": no invoices and no company
        // profile remain on the device.
        QCOMPARE(BillingFixture::cli(QStringLiteral("SELECT count(*) FROM invoices; SELECT count(*) FROM company_profiles")),
                 QStringLiteral("0\n0"));
        QVERIFY(!_f.cloud.cloud->isLinked());
        QTRY_VERIFY(_f.window.settled());
        _f.shot(QStringLiteral("delete-account-wizard"));
    }

    void refusalShowsUnderTheField()
    {
        openScreen({390, 844});
        QVERIFY(_f.click(QStringLiteral("delete-account-export")));
        QTRY_VERIFY(enabled(QStringLiteral("delete-account-confirm.input")));
        _f.typeInto(QStringLiteral("delete-account-confirm.input"), QStringLiteral("DELETE"));
        // Set after the export and just before the submit, so the refusal meets the deletion
        // request. The message carries HTML tags on purpose, to see how the field shows text that
        // comes from the server.
        _f.cloud.fake->fault(Route::functions, {.status = 409, .body = R"({"ok":false,"error":{"code":"failed_precondition",)"
                                                                      R"("message":"<b>Top-up pending</b>. Try again later."}})"});
        QVERIFY(_f.click(QStringLiteral("delete-account-submit")));
        QTRY_COMPARE(_f.text(QStringLiteral("delete-account-confirm.error")), QStringLiteral("<b>Top-up pending</b>. Try again later."));
        // The text property returns the raw string under any format, so the comparison above would
        // pass even if the tags were rendered as bold. The format itself has to be checked too.
        QCOMPARE(_f.find(QStringLiteral("delete-account-confirm.error"))->property("textFormat").toInt(), int(Qt::PlainText));
        // After a refusal the button unlocks again for another try, and the checks below find the
        // screen, the cloud link and the company profile still in place.
        QTRY_VERIFY(enabled(QStringLiteral("delete-account-submit")));
        QCOMPARE(Navigator::instance()->currentName(), QStringLiteral("DeleteAccountView"));
        QVERIFY(_f.cloud.cloud->isLinked());
        QCOMPARE(BillingFixture::cli(QStringLiteral("SELECT count(*) FROM company_profiles")), QStringLiteral("1"));
        _f.shot(QStringLiteral("delete-account-refused-mobile"));
    }
};

QTEST_MAIN(DeleteAccountScreenTest)
#include "delete_account_screen_test.moc"
