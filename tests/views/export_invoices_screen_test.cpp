// The Export screen in the real frame, reached as the sidebar's "export" entry opens it, driven by
// clicks; the written workbook read back, the open request seen at the URL channel.
#include "controllers/billing_fixture.h"
#include "support/app_window.h"
#include "support/test_env.h"

#include <QQuickStyle>
#include <QtQuickTest/quicktest.h>

#include "controllers/sidebar_controller.h"
#include "controllers/splash_controller.h"
#include "l10n/language_service.h"
#include "services/auth_service.h"
#include "services/import_service.h"
#include "services/platform_channels.h"
#include "services/xlsx/xlsx_reader.h"
#include "tarvellon_app_abi.h"
#include "utils/registry.h"
#include "views/export/export_invoices_controller.h"
#include "views/navigator.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QJsonObject>
#include <QSignalSpy>

#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace BillingFixture;

namespace {

// Saturday 19 December 2026: the week runs 14 to 20 December.
const QDateTime kNow(QDate(2026, 12, 19), QTime(10, 15, 30));

// The host's URL plugin as the app sees it: every request recorded and answered "opened".
struct UrlChannel {
    // Paths and addresses in the order they were asked for. init clears the list, so a test can
    // compare it whole and thereby also prove that nothing was opened twice.
    QStringList launched;
    // attach passes the address of this member on, so it has to live as long as the channel is
    // attached. cleanup detaches before the test object goes away.
    TarvellonEngineContext ctx{};

    // A plain C callback, so the object comes back through the user pointer that attach stored in
    // channel_user. The reply is given before send returns. A message with method "openFile" and
    // the path "/a.xlsx" in its args adds "/a.xlsx" to launched.
    static void send(void *user, const char *, const uint8_t *bytes, size_t len, TarvellonReplyFn onReply, void *replyUser)
    {
        auto *self = static_cast<UrlChannel *>(user);
        const QJsonObject msg =
            QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(len))).object();
        // Written workbooks go to "openFile" with their path; addresses to "launch".
        const QJsonObject args = msg.value(u"args"_s).toObject();
        self->launched << (msg.value(u"method"_s).toString() == u"openFile"_s ? args.value(u"path"_s).toString()
                                                                            : args.value(u"url"_s).toString());
        static const QByteArray ok("{\"result\":true}");
        onReply(replyUser, reinterpret_cast<const uint8_t *>(ok.constData()), size_t(ok.size()));
    }
    void attach()
    {
        ctx.abi_version = TARVELLON_ABI_VERSION;
        ctx.channel_user = this;
        ctx.send = &UrlChannel::send;
        PlatformChannels::instance().attach(&ctx);
    }
};

// Depth first through the visual children: a child is tested before its own subtree, and the
// subtree before the next sibling. The starting item itself is not tested. Returns null when
// nothing matches.
QQuickItem *findItem(QQuickItem *under, const std::function<bool(QQuickItem *)> &wanted)
{
    for (QQuickItem *child : under->childItems()) {
        if (wanted(child))
            return child;
        if (QQuickItem *found = findItem(child, wanted))
            return found;
    }
    return nullptr;
}

// Opacity is checked on each ancestor because an item inside a faded-out parent still reports its
// own opacity as 1. A null item skips the loop and gives false, and so does an item without width.
bool shown(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
    return item && item->width() > 0;
}

} // namespace

// init builds the environment and seeds three invoices, openExport loads them and brings up the
// screen, and the tests click by object name and read texts back. Rows have to be in the database
// before openExport, or be reloaded by hand, for the screen to count them.
class ExportInvoicesScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<Toasts> _toasts;
    BillingController *_billing = nullptr;
    AppWindow _frame;
    UrlChannel _urls;
    // Toasts already taken from _toasts during the current test. toasts() adds to it, and init
    // empties it.
    QStringList _seen;

    // Prefers a shown item, since the same name may also sit on a hidden one. The second search
    // falls back to a hidden match, which lets a test find an item and assert that it is not
    // visible.
    QQuickItem *item(const QString &name) const
    {
        QQuickItem *root = _frame.view()->contentItem();
        QQuickItem *visible = findItem(root, [&](QQuickItem *i) { return i->objectName() == name && shown(i); });
        return visible ? visible : findItem(root, [&](QQuickItem *i) { return i->objectName() == name; });
    }
    // A missing item gives a marker with its name instead of an empty string, so a failed
    // comparison tells a wrong name from a wrong text.
    QString text(const QString &name) const
    {
        QQuickItem *i = item(name);
        return i ? i->property("text").toString() : u"<missing %1>"_s.arg(name);
    }
    bool click(const QString &name)
    {
        // Found after pending layout: a month grid swaps its day buttons when the month changes.
        if (!QQuickTest::qWaitForPolish(_frame.view()))
            return false;
        QQuickItem *i = item(name);
        if (!i || !shown(i) || !i->isEnabled()) {
            qWarning() << "cannot click" << name;
            return false;
        }
        QTest::qWait(200); // past the dialogs' opening fade
        return _frame.click(i);
    }
    // A Qt Quick Controls popup is a QObject but not an item, so it is looked up with findChild
    // and not with findItem. Its "opened" property stays false while the opening transition runs,
    // which is why callers wait for it.
    bool dialogOpen(const QString &name) const
    {
        QObject *d = _frame.view()->contentItem()->findChild<QObject *>(name);
        return d && d->property("opened").toBool();
    }
    ExportInvoicesController *controller() const
    {
        return _frame.view()->contentItem()->findChild<ExportInvoicesController *>(u"exportInvoices.controller"_s);
    }
    // Taking the toasts empties the recorder, so they are gathered in _seen and the whole list is
    // joined again on each call. That makes it fit for repeated polling in QTRY_COMPARE: an
    // earlier toast is not lost between two polls.
    QString toasts()
    {
        for (const QString &t : _toasts->take())
            _seen << t;
        return _seen.join(u" / "_s);
    }
    // Does nothing, and does not wait either, unless the environment variable names a folder for
    // the pictures.
    void grab(const QString &name)
    {
        const QString dir = qEnvironmentVariable("TARVELLON_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(400);
        _frame.view()->grabWindow().save(dir + u"/"_s + name + u".png"_s);
    }

    // The frame opened by the start-up route, then the Export entry chosen as the sidebar chooses it.
    void openExport(QSize size = {1280, 860})
    {
        // The controller gets a fixed clock, so "this week", "this month" and the time in the file
        // name come out the same on any day. Its first load is awaited before the window opens, so
        // the count line starts from the full set of invoices.
        _billing = Registry::put(new BillingController([] { return kNow; }));
        await(_billing->initialLoad().wait());
        _frame.open(size);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"/home"_s);
        Registry::find<SidebarController>()->openItem(u"export"_s);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"ExportInvoicesView"_s);
        QTRY_VERIFY(_frame.settled() && controller());
    }

    // Picks the days in the open range picker, month by month from the month it shows.
    void pickRange(int monthsToStart, int startDay, int monthsToEnd, int endDay)
    {
        // Months are counted from the one on display, negative ones going back, and monthsToEnd
        // counts on from the start month. With December 2026 showing, (1, 5, 0, 10) picks 5 to 10
        // January 2027. The start day has to be clicked before the end day.
        QTRY_VERIFY(dialogOpen(u"exportInvoices.rangePicker"_s));
        const auto step = [this](int months) {
            for (int i = 0; i < std::abs(months); ++i)
                QVERIFY(click(months > 0 ? u"dateRangePickerDialog.next"_s : u"dateRangePickerDialog.previous"_s));
        };
        step(monthsToStart);
        QVERIFY(click(u"dateRangePickerDialog.day.%1"_s.arg(startDay)));
        step(monthsToEnd);
        QVERIFY(click(u"dateRangePickerDialog.day.%1"_s.arg(endDay)));
        QVERIFY(click(u"dateRangePickerDialog.ok"_s));
        QTRY_VERIFY(!dialogOpen(u"exportInvoices.rangePicker"_s));
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        // Qt Quick Controls takes its style when its QML is first loaded, so this has to come
        // before any window opens.
        QQuickStyle::setStyle(u"Material"_s);
    }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        _toasts = std::make_unique<Toasts>();
        _seen.clear();
        _urls.launched.clear();
        _urls.attach();
        SplashController::setTimings({0ms, 3000ms});
        Registry::put(new AuthService(nullptr));
        addShop();
        // The dates set the presets apart: 14 December lies in the current week, 2 December in the
        // month but not the week, and 20 November in neither. So All counts 3, the week 1 and the
        // month 2.
        addDoc({u"INV/2026/0001"_s, u"2026-12-14"_s, u"INVOICE"_s, 118, 0, 1});
        addDoc({u"INV/2026/0002"_s, u"2026-12-02"_s, u"INVOICE"_s, 590, 590, 1});
        addDoc({u"INV/2026/0003"_s, u"2026-11-20"_s, u"INVOICE"_s, 236, 100, 1});
        addLine(1, 1, 1, 100);
        addLine(2, 1, 5, 100);
    }

    void cleanup()
    {
        // The window closes first and its deferred deletions are carried out at once, while the
        // Registry and the environment still exist. The environment goes last because the objects
        // before it were set up on top of it.
        _frame.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PlatformChannels::instance().detach();
        Registry::clear();
        _toasts.reset();
        _env.reset();
    }

    void presetsAndTheCountLine()
    {
        openExport();
        QCOMPARE(text(u"exportInvoices.selectedLabel"_s), u"All"_s);
        QCOMPARE(text(u"exportInvoices.rangeLabel"_s), u"All available invoices"_s);
        QCOMPARE(text(u"exportInvoices.countLabel"_s), u"3 invoice(s) ready for export"_s);
        QVERIFY(!item(u"exportInvoices.editRange"_s)->isVisible());
        grab(u"export-all"_s);

        QVERIFY(click(u"exportInvoices.preset.1"_s));
        QTRY_COMPARE(text(u"exportInvoices.rangeLabel"_s), u"14 Dec 2026 - 20 Dec 2026"_s);
        QCOMPARE(text(u"exportInvoices.countLabel"_s), u"1 invoice(s) ready for export"_s);
        QVERIFY(item(u"exportInvoices.preset.1"_s)->property("selected").toBool());

        // A document saved elsewhere shows in the count at once.
        const qint64 id = addDoc({u"INV/2026/0004"_s, u"2026-12-18"_s, u"INVOICE"_s, 50, 0, 1});
        // addDoc writes straight to the database, so the controller has to be told to read the
        // row. Dated 18 December, it lifts the week from 1 to 2 and the month from 2 to 3.
        await(_billing->_reloadInvoice(id));
        QTRY_COMPARE(text(u"exportInvoices.countLabel"_s), u"2 invoice(s) ready for export"_s);

        QVERIFY(click(u"exportInvoices.preset.2"_s));
        QTRY_COMPARE(text(u"exportInvoices.rangeLabel"_s), u"01 Dec 2026 - 31 Dec 2026"_s);
        QCOMPARE(text(u"exportInvoices.countLabel"_s), u"3 invoice(s) ready for export"_s);
        grab(u"export-month"_s);
    }

    // Cancelling the picker keeps the chip and range that were there.
    void cancelledCustomRangeChangesNothing()
    {
        openExport();
        QVERIFY(click(u"exportInvoices.preset.2"_s));
        QVERIFY(click(u"exportInvoices.preset.3"_s));
        QTRY_VERIFY(dialogOpen(u"exportInvoices.rangePicker"_s));
        // Preloaded with the 1st of this month to today.
        QCOMPARE(text(u"dateRangePickerDialog.start"_s), u"01 Dec 2026"_s);
        QCOMPARE(text(u"dateRangePickerDialog.end"_s), u"19 Dec 2026"_s);
        grab(u"export-picker"_s);
        QVERIFY(click(u"dateRangePickerDialog.cancel"_s));
        QTRY_VERIFY(!dialogOpen(u"exportInvoices.rangePicker"_s));
        // Clicking the custom chip opens the picker but does not yet change the preset; after a
        // cancel the controller still holds the monthly one.
        QCOMPARE(controller()->selectedPreset(), int(InvoiceExportPreset::monthly));
        QCOMPARE(text(u"exportInvoices.rangeLabel"_s), u"01 Dec 2026 - 31 Dec 2026"_s);
        QVERIFY(item(u"exportInvoices.preset.2"_s)->property("selected").toBool());
        QVERIFY(!item(u"exportInvoices.preset.3"_s)->property("selected").toBool());
    }

    // A custom period without documents says so and writes nothing; the stored range comes back
    // into the picker; the export writes, opens and reports the file.
    void customRangeExport()
    {
        openExport();
        QVERIFY(click(u"exportInvoices.preset.3"_s));
        pickRange(1, 5, 0, 10);
        QTRY_COMPARE(text(u"exportInvoices.rangeLabel"_s), u"05 Jan 2027 - 10 Jan 2027"_s);
        QCOMPARE(text(u"exportInvoices.countLabel"_s), u"0 invoice(s) ready for export"_s);
        QVERIFY(item(u"exportInvoices.editRange"_s)->isVisible());

        QVERIFY(click(u"exportInvoices.export"_s));
        QTRY_COMPARE(toasts(), u"No Data | No invoices found for custom range"_s);
        // The toast alone would not prove that no workbook was written, so the folder is looked at
        // as well. The list is also empty if the folder was never created.
        QCOMPARE(QDir(_env->path(u"Documents"_s)).entryList(QDir::Files), QStringList());
        QVERIFY(!controller()->exporting());

        // To This Month and back: the picker opens on the stored range.
        QVERIFY(click(u"exportInvoices.preset.2"_s));
        QVERIFY(click(u"exportInvoices.preset.3"_s));
        QTRY_VERIFY(dialogOpen(u"exportInvoices.rangePicker"_s));
        QCOMPARE(text(u"dateRangePickerDialog.start"_s), u"05 Jan 2027"_s);
        QCOMPARE(text(u"dateRangePickerDialog.end"_s), u"10 Jan 2027"_s);
        QVERIFY(click(u"dateRangePickerDialog.cancel"_s));
        QTRY_VERIFY(!dialogOpen(u"exportInvoices.rangePicker"_s));

        // The edit button: December 2026.
        QVERIFY(click(u"exportInvoices.preset.3"_s));
        // The picker opens on the stored January range, so one step back leads to December 2026.
        // The 1st to the 31st takes in the invoices of 2 and 14 December and leaves out the one of
        // 20 November.
        pickRange(-1, 1, 0, 31);
        QTRY_COMPARE(text(u"exportInvoices.rangeLabel"_s), u"01 Dec 2026 - 31 Dec 2026"_s);
        QCOMPARE(text(u"exportInvoices.countLabel"_s), u"2 invoice(s) ready for export"_s);

        // Created after the empty export, so the signals of that run are not counted. The two
        // changes expected below are the flag going up and coming down again.
        QSignalSpy exporting(controller(), &ExportInvoicesController::exportingChanged);
        QVERIFY(click(u"exportInvoices.export"_s));
        QTRY_VERIFY(dialogOpen(u"exportInvoices.resultDialog"_s));
        // The name is made of the picked range and the fixed clock: 20261201 to 20261231, then
        // 20261219_101530 for 19 December at 10:15:30.
        const QString path = _env->path(u"Documents/Invoices_Custom_20261201_to_20261231_20261219_101530.xlsx"_s);
        QCOMPARE(text(u"exportInvoices.resultMessage"_s), u"2 invoice(s) exported to:\n\n"_s + path);
        QCOMPARE(_urls.launched, QStringList{path});
        QTRY_COMPARE(exporting.size(), 2);
        grab(u"export-done"_s);
        const XlsxSheet sheet = XlsxReader::readFirstSheet(path);
        // Row 1 lies above the data, so two invoices end at row 3. The invoice of 2 December comes
        // before that of 14 December, although its number is higher.
        QCOMPARE(sheet.lastRow(), 3);
        QCOMPARE(sheet.text(2, 2), u"INV/2026/0002"_s);
        QCOMPARE(sheet.text(3, 2), u"INV/2026/0001"_s);
        QVERIFY(click(u"exportInvoices.resultClose"_s));
        QTRY_VERIFY(!dialogOpen(u"exportInvoices.resultDialog"_s));
    }

    // The spreadsheet operations reach QML for the customers, items and suppliers screens.
    void templatesFromQml()
    {
        openExport();
        QQmlComponent c(_frame.view()->engine());
        c.setData("import QtQuick\nimport Tarvellon\nItem { Component.onCompleted: ImportService.generateItemTemplate() }",
                  QUrl(u"qrc:/tests/TemplateCaller.qml"_s));
        // The spy has to exist before create(), because Component.onCompleted runs inside that
        // call and the signal could otherwise be missed.
        QSignalSpy written(ImportService::instance(), &ImportService::fileWritten);
        std::unique_ptr<QObject> caller(c.create());
        QVERIFY2(caller, qPrintable(c.errorString()));
        QTRY_COMPARE(written.size(), 1);
        const QString path = _env->path(u"Documents/Item_Import_Template.xlsx"_s);
        QCOMPARE(written.first().first().toString(), path);
        QCOMPARE(_urls.launched, QStringList{path});
    }

    void emptyWeekSaysNoData()
    {
        // Removes the one seeded invoice that falls in the current week, its lines before the
        // invoice they belong to. This happens before openExport, so the first load no longer sees
        // it.
        exec(u"DELETE FROM invoice_items WHERE invoice_id = 1"_s);
        exec(u"DELETE FROM invoices WHERE id = 1"_s);
        openExport();
        QVERIFY(click(u"exportInvoices.preset.1"_s));
        QTRY_COMPARE(text(u"exportInvoices.countLabel"_s), u"0 invoice(s) ready for export"_s);
        QVERIFY(click(u"exportInvoices.export"_s));
        QTRY_COMPARE(toasts(), u"No Data | No invoices found for this week"_s);
        QCOMPARE(QDir(_env->path(u"Documents"_s)).entryList(QDir::Files), QStringList());
    }

    // The screen in Hindi: the texts the controller builds follow the language too.
    void inHindi()
    {
        await(LanguageService::instance()->setLanguage(AppLanguage::hindi));
        openExport();
        QTRY_COMPARE(text(u"exportInvoices.countLabel"_s), u"3 इनवॉइस एक्सपोर्ट के लिए तैयार"_s);
        QCOMPARE(text(u"exportInvoices.export"_s), u"Excel (.xlsx) में एक्सपोर्ट करें"_s);
        // The period names stay as the workbook's file names have them.
        QCOMPARE(text(u"exportInvoices.selectedLabel"_s), u"All"_s);
        grab(u"export-hindi"_s);
        // Switched back while the screen is open: the lines built in C++ follow.
        await(LanguageService::instance()->setLanguage(AppLanguage::english));
        QTRY_COMPARE(text(u"exportInvoices.countLabel"_s), u"3 invoice(s) ready for export"_s);
        QCOMPARE(text(u"exportInvoices.rangeLabel"_s), u"All available invoices"_s);
    }

    void failedWriteOnAPhone()
    {
        openExport({390, 844});
        QVERIFY(click(u"exportInvoices.preset.1"_s));
        QTRY_COMPARE(text(u"exportInvoices.countLabel"_s), u"1 invoice(s) ready for export"_s);
        grab(u"export-mobile"_s);
        // Documents is a file now: nothing can be written there.
        QVERIFY(QDir(_env->path(u"Documents"_s)).removeRecursively());
        // An ordinary file now holds the folder's name, so creating the folder fails whatever
        // rights the user running the test has, which a write-protected folder would not ensure.
        QFile blocker(_env->path(u"Documents"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(click(u"exportInvoices.export"_s));
        // Compared by its beginning, because the rest of the message depends on the environment
        // and the system.
        QTRY_VERIFY(toasts().startsWith(u"Error | Failed to generate Excel file: Cannot create the folder "_s));
        QTRY_VERIFY(!controller()->exporting());
        QVERIFY(!dialogOpen(u"exportInvoices.resultDialog"_s));
        QCOMPARE(_urls.launched, QStringList());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(ExportInvoicesScreenTest)
#include "export_invoices_screen_test.moc"
