// "Send to CA" from the Export screen in the real frame, against the fake's Google Drive: the consent is
// played by a test browser, the fake checks the folder look-up, the multipart upload and the permission
// with Drive's own e-mail. Failures the fake gives leave the dialog open with the address and store
// nothing; Cancel while the consent waits closes the dialog and the listener.
#include "services/cloud/local_secret_store.h"
#include "views/export/send_to_ca_controller.h"
#include "views/messaging_screen_fixture.h"

#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryFile>

using Route = FakeCloudServer::Route;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kFolderMime = u"application/vnd.google-apps.folder"_s;
const QString kSheetMime = u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s;

// The text of one part of the workbook, read with the unzip tool.
QString zipPart(const QByteArray &bytes, const QString &part)
{
    // The unzip tool reads the workbook by path, so the bytes go to a temporary file that removes
    // itself at the end. If the file cannot be opened the result is empty, and the caller's search
    // for the invoice numbers fails.
    QTemporaryFile f;
    if (!f.open())
        return {};
    f.write(bytes);
    // The data may still sit in this process's buffer; without the flush, unzip could read a short
    // or empty archive.
    f.flush();
    QProcess p;
    // With -p, unzip writes the named part to standard output and creates no files.
    p.start(u"unzip"_s, {u"-p"_s, f.fileName(), part});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// One test object serves all rows. init puts the browser switch, the recorded pages, the stored
// sign-in and the invoices back to a known start, and cleanup tears the fixture down, so a row can
// run alone or in any order.
class SendToCaScreenTest : public QObject {
    Q_OBJECT

    MessagingScreenFixture _f;
    TestBrowser _browser;
    // The consent page's addresses when the browser only records them (the user never finishes).
    QList<QUrl> _pendingConsents;
    // True lets the test browser play the consent to its end; false only records the page's
    // address, which leaves the controller waiting.
    bool _browserFollows = true;

    void openExport()
    {
        _f.open();
        Registry::find<SidebarController>()->openItem(u"export"_s);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"ExportInvoicesView"_s);
        QTRY_VERIFY(_f.window.settled());
    }
    void openDialog()
    {
        QVERIFY(_f.click(u"exportInvoices.sendToCa"_s));
        QVERIFY(_f.window.waitOpened(u"exportInvoices.sendDialog"_s));
        QTest::qWait(150);
    }
    // Reads the controller from the dialog, which must exist: the object is used without a null
    // check. Call it after openDialog and before the dialog has gone.
    SendToCaController *sender() const
    {
        return _f.window.object(u"exportInvoices.sendDialog"_s)->property("controller").value<SendToCaController *>();
    }
    // Filters the fake's recorded Drive requests by method and by the end of the path; an empty
    // pathEnd takes every path. Since it compares the end, "/drive/v3/files" also matches
    // "/upload/drive/v3/files".
    QList<FakeCloudServer::Request> drive(const QByteArray &method, const QString &pathEnd = {}) const
    {
        QList<FakeCloudServer::Request> out;
        for (const auto &r : _f.cloud.fake->requestsTo(Route::drive))
            if (r.method == method && (pathEnd.isEmpty() || r.path.endsWith(pathEnd)))
                out << r;
        return out;
    }
    // Reads the saved preference and not the dialog's field, so it shows what would survive
    // closing the dialog.
    QString storedAddress() const
    {
        return Preferences::open()->value(QString::fromLatin1(SendToCaController::kEmailPreference)).toString();
    }
    // The pointers lead into the fake's own file list. Use them before anything adds another file
    // there.
    QList<const FakeCloudServer::DriveFile *> workbooks() const
    {
        QList<const FakeCloudServer::DriveFile *> out;
        for (const auto &f : _f.cloud.fake->driveFiles)
            if (f.mimeType == kSheetMime)
                out << &f;
        return out;
    }
    // Name and type must equal those in the look-up's query, or the folder would not be found and
    // a second one would be created.
    void addFolder()
    {
        FakeCloudServer::DriveFile folder;
        folder.name = u"Tarvellon CA Shares"_s;
        folder.mimeType = kFolderMime;
        _f.cloud.fake->addDriveFile(folder);
    }

private slots:
    void initTestCase()
    {
        _f.initProcess(this);
        // A fixed clock makes the file name predictable: 7 March 2026, 10:05:09 becomes
        // 20260307_100509.
        SendToCaController::setClock([] { return QDateTime(QDate(2026, 3, 7), QTime(10, 5, 9)); });
        // The lambda keeps "this" and reads the fixture's environment when it is called, not when
        // it is registered here, where setUp has not yet run for a test.
        SendToCaController::setDriveOptions([this] {
            GoogleDriveService::Options o;
            o.openBrowser = [this](QUrl url) -> QCoro::Task<bool> {
                // Returning true tells the service that the browser did open, so it goes on
                // listening for a redirect. False would report a failure to open, which is another
                // case.
                if (!_browserFollows) {
                    _pendingConsents << url;
                    co_return true;
                }
                auto opening = _browser.open(url);
                co_return co_await std::move(opening);
            };
            o.legacyCredentialsFile = _f.cloud.env->path(u"drive_credentials.json"_s);
            // Short limits, so that an upload that never gets an answer ends well inside the 10
            // seconds that failures() waits.
            o.apiDeadline = 1500ms;
            o.transferStall = 1500ms;
            return o;
        });
    }
    void init()
    {
        _browserFollows = true;
        _pendingConsents.clear();
        _f.setUp(false);
        // A sign-in kept from an earlier row could let the next one skip the consent. Removing it
        // makes each row start with the browser step.
        await(LocalSecretStore().remove(QString::fromLatin1(GoogleDriveService::kCredentialsKey)));
        _f.addInvoice(u"INV/2026/0001"_s, 1180);
        _f.addInvoice(u"INV/2026/0002"_s, 590);
    }
    void cleanup() { _f.tearDown(); }

    // One look-up of the folder (and one create when there is none), one multipart upload of the workbook
    // and one permission with the message; the address is stored after the success.
    void sends_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("typed");
        QTest::newRow("the folder is made") << false << "ca@example.com";
        QTest::newRow("the folder is found; spaces around the address go") << true << "  ca@example.com ";
    }
    void sends()
    {
        QFETCH(bool, folderExists);
        QFETCH(QString, typed);
        if (folderExists)
            addFolder();
        openExport();
        openDialog();
        QCOMPARE(_f.text(u"sendToCa.summary"_s), u"2 invoice(s) · all available invoices"_s);
        _f.shot(u"send-to-ca-dialog"_s);
        _f.typeInto(u"sendToCa.email"_s, typed);
        QVERIFY(_f.click(u"sendToCa.send"_s));
        QVERIFY(_f.window.waitOpened(u"exportInvoices.shareSuccess"_s, 15000));
        QVERIFY(!_f.window.opened(u"exportInvoices.sendDialog"_s));

        // One GET in both rows: a folder that was just created is used from the create's answer,
        // without looking it up again.
        const auto lookups = drive("GET");
        QCOMPARE(lookups.size(), 1);
        QCOMPARE(lookups.first().queryValues(u"q"_s),
                 QStringList{u"name = 'Tarvellon CA Shares' and mimeType = 'application/vnd.google-apps.folder' and trashed = false"_s});
        const auto creates = drive("POST", u"/drive/v3/files"_s);
        // The helper matches path ends, so the upload is in this list too. Comparing the whole
        // path leaves the folder creation alone: one when the folder was missing, none when it was
        // there.
        QCOMPARE(std::count_if(creates.begin(), creates.end(), [](const auto &r) { return r.path == u"/drive/v3/files"_s; }),
                 folderExists ? 0 : 1);
        const auto uploads = drive("POST", u"/upload/drive/v3/files"_s);
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.first().queryValues(u"uploadType"_s), QStringList{u"multipart"_s});
        QCOMPARE(uploads.first().queryValues(u"fields"_s), QStringList{u"id,name,webViewLink"_s});
        QCOMPARE(drive("POST", u"/permissions"_s).size(), 1);

        const auto books = workbooks();
        QCOMPARE(books.size(), 1);
        // "All" gives the "all" in the name, and the fixed clock gives the rest.
        QCOMPARE(books.first()->name, u"invoice_update_all_20260307_100509.xlsx"_s);
        // The workbook itself: both documents in the summary sheet, read with the unzip tool.
        const QString strings = zipPart(books.first()->content, u"xl/sharedStrings.xml"_s) +
                                zipPart(books.first()->content, u"xl/worksheets/sheet1.xml"_s);
        QVERIFY2(strings.contains(u"INV/2026/0001"_s) && strings.contains(u"INV/2026/0002"_s), qPrintable(strings.left(400)));
        QCOMPARE(books.first()->permissions.size(), 1);
        // The permission as the fake recorded it. Its values are read as text, so the notification
        // flag is compared with "true" as a string.
        const OrderedJson p = books.first()->permissions.first();
        QCOMPARE(QString::fromStdString(p["emailAddress"].get<std::string>()), u"ca@example.com"_s);
        QCOMPARE(QString::fromStdString(p["role"].get<std::string>()), u"reader"_s);
        QCOMPARE(QString::fromStdString(p["emailMessage"].get<std::string>()),
                 u"Invoice update: 2 invoice(s) · all available invoices."_s);
        QCOMPARE(QString::fromStdString(p["sendNotificationEmail"].get<std::string>()), u"true"_s);

        QCOMPARE(storedAddress(), u"ca@example.com"_s);
        QCOMPARE(_f.text(u"shareSuccess.message"_s),
                 u"2 invoice(s) were exported to \"invoice_update_all_20260307_100509.xlsx\" in your Google Drive and "
                 "shared with ca@example.com. They have been emailed the link."_s);
        QVERIFY(_f.window.shown(u"shareSuccess.link"_s));
        QVERIFY(_f.text(u"shareSuccess.link"_s).startsWith(u"https://"_s));
        _f.shot(u"send-to-ca-success"_s);
        QVERIFY(_f.click(u"shareSuccess.close"_s));
        // The success dialog must be gone before the next one is opened, or its overlay could take
        // the click.
        QVERIFY(_f.window.waitGone(u"exportInvoices.shareSuccess"_s));

        // The next dialog offers the stored address.
        openDialog();
        QCOMPARE(_f.text(u"sendToCa.email.input"_s), u"ca@example.com"_s);
    }

    // Addresses refused before anything is sent.
    void refusesAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("no dot in the domain") << "ca@example";
        QTest::newRow("one-letter top-level part") << "ca@example.c";
        QTest::newRow("no local part") << "@example.com";
        QTest::newRow("a space inside") << "c a@example.com";
    }
    void refusesAddresses()
    {
        QFETCH(QString, typed);
        openExport();
        openDialog();
        // The "empty" row leaves the field untouched, so it also covers a dialog sent straight
        // after opening.
        if (!typed.isEmpty())
            _f.typeInto(u"sendToCa.email"_s, typed);
        QVERIFY(_f.click(u"sendToCa.send"_s));
        QTRY_COMPARE(_f.text(u"sendToCa.error"_s), u"Enter your CA's email address."_s);
        QVERIFY(_f.window.opened(u"exportInvoices.sendDialog"_s));
        QVERIFY(_f.cloud.fake->requestsTo(Route::drive).isEmpty());
        // Not even the consent page was asked for: the address is checked before the sign-in
        // begins, so a typing mistake does not send the user to the browser.
        QVERIFY(_f.cloud.fake->requestsTo(Route::consent).isEmpty());
        QVERIFY(storedAddress().isEmpty());
    }

    // What the fake refuses leaves the dialog open with the address and stores nothing; the next try,
    // once the fault is gone, succeeds and stores the address once.
    void failures_data()
    {
        QTest::addColumn<int>("fault"); // 0 token 401, 1 upload 500, 2 create without id, 3 upload never answered
        QTest::newRow("the token endpoint answers 401") << 0;
        QTest::newRow("the upload answers 500") << 1;
        QTest::newRow("the upload's answer has no id") << 2;
        QTest::newRow("the upload's answer never comes") << 3;
    }
    void failures()
    {
        QFETCH(int, fault);
        // With the folder in place, the upload is the first POST to Drive. Without it, the POST
        // faults below would hit the folder's creation instead.
        addFolder();
        FakeCloudServer &fake = *_f.cloud.fake;
        // The Drive faults name POST, so the folder look-up, a GET, still succeeds and the failure
        // falls on the upload. The 401 falls earlier, when the consent's code is exchanged for a
        // token. All must be set before Send is clicked.
        if (fault == 0)
            fake.fault(Route::codeExchange, {.status = 401, .body = R"({"error":"invalid_client"})"});
        else if (fault == 1)
            fake.fault(Route::drive, {.status = 500, .body = R"({"error":{"code":500,"message":"Backend Error"}})", .method = "POST"});
        else if (fault == 2)
            fake.driveCreateWithoutId = true;
        else
            fake.fault(Route::drive, {.delivery = FakeCloudServer::Delivery::noReply, .method = "POST"});
        openExport();
        openDialog();
        _f.typeInto(u"sendToCa.email"_s, u"ca@example.com"_s);
        QVERIFY(_f.click(u"sendToCa.send"_s));
        // Waits for the end of the attempt rather than for the text, since the silent upload has
        // to run into its limit first.
        QTRY_VERIFY_WITH_TIMEOUT(!sender()->sending(), 10000);
        QCOMPARE(_f.text(u"sendToCa.error"_s), u"Could not upload to Google Drive. Check your internet connection and try again."_s);
        QVERIFY(_f.window.opened(u"exportInvoices.sendDialog"_s));
        QCOMPARE(_f.text(u"sendToCa.email.input"_s), u"ca@example.com"_s);
        QVERIFY(storedAddress().isEmpty());
        // No permission is requested after a failed upload. In the row without an id there would
        // be no file to name in the request.
        QVERIFY(drive("POST", u"/permissions"_s).isEmpty());
        _f.shot(u"send-to-ca-failed"_s);

        fake.clearFaults();
        // The missing id is a switch of its own on the fake, so it is turned off next to the
        // faults.
        fake.driveCreateWithoutId = false;
        // Send is clicked again without typing: the address left in the dialog is enough for the
        // second try.
        QVERIFY(_f.click(u"sendToCa.send"_s));
        QVERIFY(_f.window.waitOpened(u"exportInvoices.shareSuccess"_s, 15000));
        QCOMPARE(storedAddress(), u"ca@example.com"_s);
        // Counted over both tries, so the first one added none and the CA gets a single e-mail.
        QCOMPARE(drive("POST", u"/permissions"_s).size(), 1);
    }

    // Cancel while the consent waits for a browser the user closed: the dialog closes, the listener stops
    // listening, nothing reaches Drive and nothing is stored.
    void cancelDuringConsent()
    {
        _browserFollows = false;
        openExport();
        openDialog();
        _f.typeInto(u"sendToCa.email"_s, u"ca@example.com"_s);
        QVERIFY(_f.click(u"sendToCa.send"_s));
        // The recorded page shows that the flow has reached the consent and is waiting; cancelling
        // earlier would test another moment.
        QTRY_COMPARE(_pendingConsents.size(), 1);
        QVERIFY(sender()->sending());
        QVERIFY(_f.find(u"sendToCa.cancel"_s)->isEnabled());
        // The redirect address is percent-encoded inside the consent page's query. It is decoded
        // fully so that QUrl can read the listener's host and port from it.
        const QUrl redirect(QUrlQuery(_pendingConsents.first()).queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded));
        {
            QTcpSocket probe;
            // A plain connection is enough to prove that the port is open. The probe sends no
            // request, and its block ends the connection before Cancel is clicked.
            probe.connectToHost(redirect.host(), quint16(redirect.port()));
            QVERIFY(probe.waitForConnected(2000)); // listening while the consent waits
        }
        QVERIFY(_f.click(u"sendToCa.cancel"_s));
        QVERIFY(_f.window.waitGone(u"exportInvoices.sendDialog"_s));
        QTcpSocket probe;
        probe.connectToHost(redirect.host(), quint16(redirect.port()));
        // The same host and port now refuse the connection, so the listener went with the dialog
        // and did not stay until some time limit.
        QVERIFY(!probe.waitForConnected(1000));
        // A late visit of the consent page changes nothing.
        await(_browser.open(_pendingConsents.first()));
        // Gives a wrongly continued flow time to reach Drive or open the success dialog before the
        // checks that nothing happened.
        QTest::qWait(200);
        QVERIFY(_f.cloud.fake->requestsTo(Route::drive).isEmpty());
        QVERIFY(storedAddress().isEmpty());
        QVERIFY(!_f.window.opened(u"exportInvoices.shareSuccess"_s));
    }

    // The message and file name by period, and a company name when the documents carry one.
    void texts_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("file");
        QTest::newRow("All") << "All" << "invoice_update_all_20260307_100509.xlsx";
        QTest::newRow("This Week") << "This Week" << "invoice_update_this_week_20260307_100509.xlsx";
        QTest::newRow("This Month") << "This Month" << "invoice_update_this_month_20260307_100509.xlsx";
        // The label is written in lower case with an underscore for the space: "Custom Range"
        // becomes custom_range.
        QTest::newRow("Custom Range") << "Custom Range" << "invoice_update_custom_range_20260307_100509.xlsx";
        // Dashes and spaces leave nothing usable for the name, so "invoices" stands in, and the
        // name does not end up with an empty middle.
        QTest::newRow("nothing left") << " -- " << "invoice_update_invoices_20260307_100509.xlsx";
    }
    void texts()
    {
        QFETCH(QString, label);
        QTEST(SendToCaController::fileNameFor(label, QDateTime(QDate(2026, 3, 7), QTime(10, 5, 9))), "file");
        // A date range replaces "all available invoices" by its first and last day, with two-digit
        // days and an en dash between them.
        QCOMPARE(SendToCaController::summaryLineFor(12, InvoiceExportDateRange{QDate(2026, 3, 2), QDate(2026, 3, 8)}),
                 u"12 invoice(s) · 02 Mar 2026 – 08 Mar 2026"_s);
        // With a company name the message gains "from Sharma Traders". The sends test covers the
        // form without one, "Invoice update: ...", so the two together pin both wordings.
        QCOMPARE(SendToCaController::messageFor(u"Sharma Traders"_s, u"1 invoice(s) · all available invoices"_s),
                 u"Invoice update from Sharma Traders: 1 invoice(s) · all available invoices."_s);
    }
};

QTEST_MAIN(SendToCaScreenTest)
#include "send_to_ca_screen_test.moc"
