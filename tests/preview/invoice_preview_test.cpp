/*
 * Opens the invoice preview in the application's window and checks what it renders, when it
 * renders again, and how it saves and prints. Most tests call seed(), which fills the database,
 * loads the billing controller and attaches the preview route, and then open(), which shows the
 * home screen and has the route push the preview over it. Assertions read the preview controller
 * for status, bytes and render count, PdfProbe for the text of the PDF, and the named items for
 * what the user sees. The navigator, toast queue, registry and font folder are shared by the whole
 * process, so init() and cleanup() reset them around every test.
 */
#include "controllers/billing_fixture.h"
#include "controllers/invoice_preview_route.h"
#include "pdf/pdf_test_util.h"

#include "controllers/invoice_preview_controller.h"
#include "services/pdf/pdf_service.h"
#include "services/platform_channels.h"
#include "tarvellon_app_abi.h"
#include "utils/app_toast.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include "controllers/sidebar_controller.h"
#include "support/app_window.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickStyle>

using namespace BillingFixture;

namespace {

// Both the billing controller and the draft invoice take this as the current time, so the year in
// new numbers such as INV/2026/0003 stays the same whenever the tests run.
const QDateTime kNow = at(2026, 3, 31, 10);

// What happens elsewhere while the preview is open.
enum class Change {
    // Two profile fields written in one update, which must cost one new rendering and not two.
    LayoutAndColour,
    CompanyName,
    OwnPayment,
    OtherPayment,
    OwnCancelled,
    // A write that leaves every field equal; together with FullReload it tells a real change from
    // a mere reload.
    SameProfileAgain,
    FullReload,
};

// The host's print channel: answers every request with one reply and keeps what it was sent.
struct FakePrintHost {
    // JSON bytes sent back unchanged for every method, so one reply has to suit all the questions
    // a test causes.
    QByteArray reply;
    // Parsed requests in the order they came; a test clears the list when it wants to count from a
    // certain point.
    QList<QJsonObject> sent;

    // A plain C function pointer can't carry an object, so the host's address travels in the user
    // argument. The reply is given before this function returns, so callers must cope with an
    // answer that arrives during their own call.
    static void send(void *user, const char *, const uint8_t *bytes, size_t len, TarvellonReplyFn onReply,
                     void *replyUser)
    {
        auto *self = static_cast<FakePrintHost *>(user);
        // Parsing makes the record independent of the sender's buffer. Bytes that aren't a JSON
        // object would be kept as an empty object, which then fails the test's look at "method".
        self->sent.append(
            QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(len))).object());
        // The bytes point into the reply member, which stays unchanged during the call.
        onReply(replyUser, reinterpret_cast<const uint8_t *>(self->reply.constData()), size_t(self->reply.size()));
    }
};

// A host that prints, its channel attached for as long as it lives.
struct PrintingHost : FakePrintHost {
    // A member and not a local, so the address given to attach() stays valid until the destructor
    // detaches it.
    TarvellonEngineContext ctx{};

    // The base is filled first, so the reply is ready before the channel is attached. "print":
    // true is what lets the preview offer its Print button.
    PrintingHost() : FakePrintHost{QByteArray(R"({"result":{"print":true,"share":false}})"), {}}
    {
        ctx.abi_version = TARVELLON_ABI_VERSION;
        // send() casts the void pointer back to FakePrintHost, so exactly that pointer type must
        // be stored here and not one to the derived PrintingHost.
        ctx.channel_user = static_cast<FakePrintHost *>(this);
        ctx.send = &FakePrintHost::send;
        PlatformChannels::instance().attach(&ctx);
    }
    ~PrintingHost() { PlatformChannels::instance().detach(); }
    // A copy would leave the attached context pointing at the first object, and both destructors
    // would detach the channel.
    PrintingHost(const PrintingHost &) = delete;
    PrintingHost &operator=(const PrintingHost &) = delete;
};

} // namespace
// Lets the enum be a column of a QTest data table. It must stand at global scope and before the
// first addColumn<Change>.
Q_DECLARE_METATYPE(Change)

class InvoicePreviewTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> _env;
    // The registry holds the controller, and this pointer is only for access. cleanup() sets it
    // back to null when the registry is emptied.
    BillingController *_billing = nullptr;
    AppWindow _w;
    // Row ids filled in by seed(): the invoice that gets previewed, and a second one whose changes
    // must not disturb it.
    qint64 _ownId = 0;
    qint64 _otherId = 0;

    // A registered business, one customer and two invoices with a line each.
    void seed(bool withProfile = true)
    {
        // The false case leaves the database without a company, for the test of rendering with
        // defaults.
        if (withProfile)
            addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        const qint64 customer = addCustomer(QStringLiteral("Asha Stores"));
        const qint64 item = addItem(QStringLiteral("Basmati Rice 5kg"), 40);
        // The totals are the line amounts plus 18 %: 2 x 500 = 1000 gives 1180 here, and 1 x 500
        // gives 590 for the second invoice.
        _ownId = addDoc({.number = QStringLiteral("INV/2026/0001"), .date = QStringLiteral("2026-03-30"),
                         .total = 1180, .customerId = customer, .status = QStringLiteral("ISSUED")});
        addLine(_ownId, item, 2, 500);
        _otherId = addDoc({.number = QStringLiteral("INV/2026/0002"), .date = QStringLiteral("2026-03-31"),
                           .total = 590, .customerId = customer, .status = QStringLiteral("ISSUED")});
        addLine(_otherId, item, 1, 500);
        // Created after the rows are written, because initialLoad() below reads them into the
        // lists that stored() and the preview use.
        _billing = Registry::put(new BillingController([] { return kNow; }));
        InvoicePreviewRoute::attach(_billing); // as the start-up order does
        await(_billing->initialLoad().wait());
    }

    // Finds the invoice in the controller's loaded list and not in the database, so a row changed
    // by SQL shows here only after a reload. The id must be in the list. The result is a
    // reference: use it before the next reload, or copy it.
    const Invoice &stored(qint64 id) const
    {
        const int row = _billing->invoiceModel()->rowOfId(id);
        Q_ASSERT(row >= 0);
        return _billing->invoices().at(row);
    }

    // The application's frame at home, with the preview pushed over it by its route.
    InvoicePreviewController *open(const Invoice &handed, QSize size = {1100, 820})
    {
        // The frame has to stand at home first, as the route pushes onto it. Any failed step gives
        // nullptr, so callers check the result before using it.
        if (!openFrame(size))
            return nullptr;
        InvoicePreviewRoute::open(handed);
        if (!_w.waitForScreen(QStringLiteral("InvoicePreviewView")))
            return nullptr;
        // The controller lives in the screen, so it can be found only after the wait above has
        // seen the screen load.
        return find<InvoicePreviewController>(QStringLiteral("invoicePreview.controller"));
    }

    // Looks in the whole window by object name; the type defaults to an item, and controllers or
    // dialogs name theirs.
    template <typename T = QQuickItem>
    T *find(const QString &name) const
    {
        return _w.find<T>(name);
    }

    static bool shown(QQuickItem *item) { return AppWindow::shown(item); }
    // A failed QVERIFY returns from this helper only: the test is marked as failed but carries on
    // with its next line.
    void click(QQuickItem *item) { QVERIFY(_w.click(item)); }

    // A payment recorded elsewhere: its row, the paid amount, and the document read back into the list.
    void payElsewhere(qint64 invoiceId, double amount)
    {
        // Customer and invoice id are copied from the invoice row, so the payment always matches
        // its document. An unknown id would insert nothing.
        exec(QStringLiteral("INSERT INTO payments (invoice_id, customer_id, payment_date, amount, payment_mode) "
                            "SELECT id, customer_id, '2026-03-31T10:00:00', ?, 'CASH' FROM invoices WHERE id = ?"),
             {amount, invoiceId});
        // The invoice carries its own running paid amount, so it is raised along with the payment
        // row. COALESCE counts a missing amount as 0: a first payment of 500 gives 0 + 500 = 500.
        exec(QStringLiteral("UPDATE invoices SET paid_amount = COALESCE(paid_amount, 0) + ? WHERE id = ?"),
             {amount, invoiceId});
        // SQL alone goes unnoticed by the controller; reading the document back is what makes the
        // preview hear of the change.
        auto reload = _billing->_reloadInvoice(invoiceId);
        await(std::move(reload));
    }

    // The application's frame, at home as after the workspace opened.
    bool openFrame(QSize size = {1100, 820})
    {
        // Home needs a sidebar controller in the registry. The check lets the frame be opened
        // again within a test without registering a second one.
        if (!Registry::find<SidebarController>())
            Registry::put(new SidebarController(nullptr));
        return _w.openScreen(QStringLiteral("/home"), size);
    }

    void updateProfile(const std::function<void(CompanyProfile &)> &edit)
    {
        // Edits a copy, so the controller can compare old and new when it is written. A profile
        // must exist, which rules this out after seed(false).
        CompanyProfile p = *_billing->companyProfile();
        edit(p);
        auto writing = _billing->updateCompanyProfile(p);
        await(std::move(writing));
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        // Must come before any Qt Quick Controls file is loaded, and holds for the rest of the
        // process.
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    void init()
    {
        // The navigator outlives each test. Without this, the screen name and depth left by the
        // previous test could satisfy a wait too early.
        Navigator::instance()->report(QString(), 0);
        ToastQueue::instance()->clear();
        // The environment comes before the connection, so that the database opened next is the one
        // belonging to this test.
        _env = std::make_unique<TestEnv>();
        await(db().connect());
    }

    void cleanup()
    {
        // The window goes first because its screens use the controllers, then the registry lets
        // the controllers go, and the environment with its database files goes last.
        _w.close();
        Registry::clear();
        _billing = nullptr;
        // The font folder is a setting of the whole process. Putting it back here also covers a
        // failure test that stops halfway, which would otherwise break every rendering after it.
        PdfService::setFontFolder(QStringLiteral(":/assets/fonts"));
        _env.reset();
    }

    // The stored document is shown as the list holds it, whatever the caller handed over with its id.
    void rendersTheSavedInvoiceFromTheList()
    {
        seed();
        // Only id and number are filled in. The customer, line and total found in the PDF further
        // down must therefore come from the controller's list.
        Invoice handed;
        handed.id = _ownId;
        handed.invoiceNumber = QStringLiteral("INV/2026/0001");
        // Rendered in memory: no file appears in the temporary folder or the home.
        const QString tmp = _env->path(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(tmp));
        const QByteArray oldTmp = qgetenv("TMPDIR");
        // Set before the preview opens, since rendering happens then. The folder starts empty, so
        // whatever is found in it afterwards was left by the rendering.
        qputenv("TMPDIR", tmp.toLocal8Bit());
        // A failing QVERIFY leaves the function early; the guard then still puts the variable back
        // for the tests that follow.
        auto restoreTmp = qScopeGuard([oldTmp] { qputenv("TMPDIR", oldTmp); });
        auto *preview = open(handed);
        QVERIFY(preview);
        QTRY_VERIFY(shown(find(QStringLiteral("invoicePreview.page0"))));
        QVERIFY(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        QDirIterator files(_env->home(), {QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        QVERIFY(!files.hasNext());
        // From here the variable is restored by hand, so the guard must not do it again at the end
        // of the test.
        restoreTmp.dismiss();
        qputenv("TMPDIR", oldTmp);

        auto *title = find(QStringLiteral("invoicePreview.title"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Invoice Preview: INV/2026/0001"));

        QCOMPARE(preview->status(), InvoicePreviewController::Status::Ready);
        QCOMPARE(preview->renderCount(), 1);
        QCOMPARE(preview->pageCount(), 1);
        QVERIFY(preview->renderedInvoice());
        QCOMPARE(preview->renderedInvoice()->items.size(), 1);
        // The profile is attached during rendering, as the invoice handed in carried none.
        QCOMPARE(preview->renderedInvoice()->companyDetails, _billing->companyProfile());

        const PdfProbe probe(preview->pdfBytes());
        QCOMPARE(probe.pages(), 1);
        const QSizeF a4 = probe.pageSize();
        // A4 is 210 x 297 mm, and in points 210 / 25.4 * 72 = 595.28 and 297 / 25.4 * 72 = 841.89.
        // Half a point allows for rounding in the file.
        QVERIFY(qAbs(a4.width() - 595.28) < 0.5 && qAbs(a4.height() - 841.89) < 0.5);
        const QString text = probe.flatText();
        for (const char *expected : {"TAX INVOICE", "INV/2026/0001", "Acme Traders", "Asha Stores", "Basmati Rice 5kg",
                                     "Rs. 1,180.00"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);

        // The page is drawn: dark ink on white paper where the page item sits.
        // Delegates are made when the list lays itself out.
        QTRY_VERIFY(shown(find(QStringLiteral("invoicePreview.page0"))));
        auto *page = find(QStringLiteral("invoicePreview.page0"));
        // The scale on screen depends on the window, so only the proportion is compared: 841.89 /
        // 595.28 is about 1.414.
        QVERIFY(qAbs(page->height() / page->width() - 841.89 / 595.28) < 0.002); // A4 upright
        QImage grab = _w.view()->grabWindow();
        // The page item is taken to window coordinates and cut to the visible part, because a page
        // taller than the window reaches beyond the grabbed image.
        const QRectF onScreen = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
        grab = grab.copy(onScreen.toAlignedRect().intersected(grab.rect()));
        int dark = 0, white = 0;
        // Every second pixel in both directions is enough, a quarter of the picture. Greys between
        // the two limits, such as the smoothed edges of letters, count as neither dark nor white.
        for (int y = 0; y < grab.height(); y += 2)
            for (int x = 0; x < grab.width(); x += 2) {
                const int g = qGray(grab.pixel(x, y));
                dark += g < 80;
                white += g > 245;
            }
        // More than 200 dark samples rule out a blank page, and five times as many white ones rule
        // out a black or filled one. With 300 dark samples, over 1500 must be white.
        QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
        QVERIFY(white > dark * 5);
    }

    // Names typed in the customer's own script print in it, and copy back from the shown PDF.
    void indianScriptsPrintAsTyped()
    {
        // Three scripts in one document, Devanagari, Tamil and Bengali, so the page can't be drawn
        // from one script's font alone.
        const QString shop = QStringLiteral("श्री गणेश ट्रेडर्स"), customer = QStringLiteral("ரவி குமார்"),
                      item = QStringLiteral("চা পাতা ৫০০ গ্রাম");
        addProfile(shop, QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        const qint64 id = addDoc({.number = QStringLiteral("INV/2026/0001"), .date = QStringLiteral("2026-03-30"),
                                  .total = 1180, .customerId = addCustomer(customer), .status = QStringLiteral("ISSUED")});
        addLine(id, addItem(item, 40), 2, 500);
        // Does by hand what seed() does, because the names have to be in the rows before the
        // controller loads them.
        _billing = Registry::put(new BillingController([] { return kNow; }));
        InvoicePreviewRoute::attach(_billing);
        await(_billing->initialLoad().wait());
        Invoice handed;
        handed.id = id;
        handed.invoiceNumber = QStringLiteral("INV/2026/0001");
        auto *preview = open(handed);
        QVERIFY(preview);
        QTRY_COMPARE(preview->status(), InvoicePreviewController::Status::Ready);
        QTRY_VERIFY(shown(find(QStringLiteral("invoicePreview.page0"))));
        // Finding the names whole in the extracted text shows that the shaped glyphs still lead
        // back to the original characters, joined letters and vowel signs included.
        const QString text = PdfProbe(preview->pdfBytes()).flatText();
        for (const QString &name : {shop, customer, item})
            QVERIFY2(text.contains(name), qPrintable(text));
        // To look at the screen: TARVELLON_SCREENSHOTS=/some/folder.
        if (const QString shots = qEnvironmentVariable("TARVELLON_SCREENSHOTS"); !shots.isEmpty()) {
            // Gives the window time to draw its last state before it is grabbed.
            QTest::qWait(300);
            _w.view()->grabWindow().save(shots + QStringLiteral("/preview-indian-scripts.png"));
        }
    }

    void rendersAgainOnlyForItsOwnChanges_data()
    {
        // The last three rows are the ones that must cost no rendering: another invoice's payment,
        // an equal profile, and a reload with equal content.
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("rendersAgain");
        QTest::newRow("layout and colour changed in the gallery") << Change::LayoutAndColour << true;
        QTest::newRow("company name changed") << Change::CompanyName << true;
        QTest::newRow("payment on the shown invoice") << Change::OwnPayment << true;
        QTest::newRow("shown invoice cancelled") << Change::OwnCancelled << true;
        QTest::newRow("payment on another invoice does not re-render") << Change::OtherPayment << false;
        QTest::newRow("the same profile written again") << Change::SameProfileAgain << false;
        QTest::newRow("every list reloaded, nothing changed") << Change::FullReload << false;
    }

    void rendersAgainOnlyForItsOwnChanges()
    {
        QFETCH(Change, change);
        QFETCH(bool, rendersAgain);
        seed();
        auto *preview = open(stored(_ownId));
        QVERIFY(preview);
        // Opening renders once. The counts checked after the change build on this, so it is pinned
        // first.
        QCOMPARE(preview->renderCount(), 1);
        const QByteArray before = preview->pdfBytes();

        // Each case waits until its write or reload has finished, so the checks after the switch
        // compare at once, without polling.
        switch (change) {
        case Change::LayoutAndColour:
            updateProfile([](CompanyProfile &p) {
                p.templateId = 3;
                // Stored colours carry the alpha first: 0xFF1565C0 is opaque with red 15, green 65
                // and blue C0, which the brand colour check below expects.
                p.primaryColor = QStringLiteral("0xFF1565C0");
            });
            break;
        case Change::CompanyName:
            updateProfile([](CompanyProfile &p) { p.companyName = QStringLiteral("Zenith Wholesale"); });
            break;
        case Change::OwnPayment:
            payElsewhere(_ownId, 500);
            break;
        case Change::OtherPayment:
            payElsewhere(_otherId, 590);
            break;
        case Change::OwnCancelled: {
            // Written straight to the table, so the preview learns of it only through the reload
            // that follows.
            exec(QStringLiteral("UPDATE invoices SET status = 'CANCELLED' WHERE id = ?"), {_ownId});
            auto reload = _billing->_reloadInvoice(_ownId);
            await(std::move(reload));
            break;
        }
        case Change::SameProfileAgain:
            // The empty edit sends the profile back unchanged, so the write takes place with
            // nothing new in it.
            updateProfile([](CompanyProfile &) {});
            break;
        case Change::FullReload: {
            auto refresh = _billing->refreshData();
            await(std::move(refresh));
            break;
        }
        }

        // The exact count catches both mistakes, a change that is missed and a change that renders
        // more than once.
        QCOMPARE(preview->renderCount(), rendersAgain ? 2 : 1);
        QCOMPARE(preview->status(), InvoicePreviewController::Status::Ready);
        // What was drawn must equal what the preview now holds, also where no rendering took
        // place; a skipped change that mattered would show here.
        QCOMPARE(*preview->renderedInvoice(), *preview->shownInvoice());
        if (!rendersAgain) {
            // Comparing bytes goes further than the count: the shown document is still the very
            // same file.
            QCOMPARE(preview->pdfBytes(), before);
            return;
        }
        const QString text = PdfProbe(preview->pdfBytes()).flatText();
        switch (change) {
        case Change::LayoutAndColour:
            QCOMPARE(preview->renderedInvoice()->companyDetails->templateId, 3);
            QCOMPARE(PdfService::brandColor(*preview->renderedInvoice()), QColor(0x15, 0x65, 0xC0));
            break;
        case Change::CompanyName:
            QVERIFY(text.contains(QLatin1String("Zenith Wholesale")));
            // The old name must be gone too, or a page showing both would pass.
            QVERIFY(!text.contains(QLatin1String("Acme Traders")));
            break;
        case Change::OwnPayment:
            QCOMPARE(preview->renderedInvoice()->paidAmount, 500.0);
            break;
        case Change::OwnCancelled:
            QCOMPARE(preview->renderedInvoice()->status, InvoiceStatus::CANCELLED);
            break;
        // The changes that cause no rendering returned above, so just the four handled cases reach
        // this switch.
        default:
            break;
        }
        // The pages on screen follow the new bytes.
        QCOMPARE(preview->pageCount(), PdfProbe(preview->pdfBytes()).pages());
    }

    // The New Invoice screen's draft: no id, the profile it was built with gives way to today's.
    void unsavedDocumentShowsAsHandedWithTheCurrentProfile()
    {
        seed();
        CompanyProfile old = *_billing->companyProfile();
        // The draft gets a name that is nowhere in the database. If it turned up in the PDF, the
        // draft's own profile would have been used.
        old.companyName = QStringLiteral("Old Name Traders");
        Customer walkIn;
        // This customer was never stored, so the name on the page can come only from the draft
        // itself.
        walkIn.id = 99;
        walkIn.name = QStringLiteral("Counter Sale");
        walkIn.stateCode = QStringLiteral("27");
        // The lines are borrowed from the stored invoice, but the draft has no id, so the preview
        // can't match it to a document in the list.
        Invoice draft = Invoice::fromItems(old, walkIn, kNow, QStringLiteral("INV/2026/0003"),
                                           stored(_ownId).items, SupplyType::B2B);
        auto *preview = open(draft);
        QVERIFY(preview);
        QCOMPARE(find(QStringLiteral("invoicePreview.title"))->property("text").toString(),
                 QStringLiteral("Invoice Preview: INV/2026/0003"));
        QCOMPARE(preview->status(), InvoicePreviewController::Status::Ready);
        QCOMPARE(preview->renderedInvoice()->companyDetails, _billing->companyProfile());
        const QString text = PdfProbe(preview->pdfBytes()).flatText();
        QVERIFY(text.contains(QLatin1String("INV/2026/0003")));
        QVERIFY(text.contains(QLatin1String("Counter Sale")));
        QVERIFY(text.contains(QLatin1String("Acme Traders")));
        QVERIFY(!text.contains(QLatin1String("Old Name Traders")));

        // A change to the stored documents leaves the draft alone.
        payElsewhere(_ownId, 100);
        // The payment was made on the invoice the lines came from. Without an id of its own, the
        // draft isn't taken for that invoice and keeps its first rendering.
        QCOMPARE(preview->renderCount(), 1);
    }

    void withoutAProfileTheDocumentRendersWithTheDefaults()
    {
        seed(false);
        // Makes sure the premise holds before the preview opens: no company was loaded at all.
        QVERIFY(!_billing->companyProfile());
        auto *preview = open(stored(_ownId));
        QVERIFY(preview);
        QCOMPARE(preview->status(), InvoicePreviewController::Status::Ready);
        // The absence is carried through to the rendered invoice; no blank profile is put in its
        // place.
        QVERIFY(!preview->renderedInvoice()->companyDetails);
        const QString text = PdfProbe(preview->pdfBytes()).flatText();
        QVERIFY(text.contains(QLatin1String("INV/2026/0001")));
    }

    // A failed rendering shows in place of the pages; the toolbar stays, and trying again works.
    void failureShowsInPlaceOfThePages()
    {
        seed();
        // Set before opening, because the preview renders as it opens. The folder doesn't exist,
        // so no font can be loaded and the rendering fails.
        PdfService::setFontFolder(_env->path(QStringLiteral("no-fonts")));
        auto *preview = open(stored(_ownId));
        QVERIFY(preview);
        QCOMPARE(preview->status(), InvoicePreviewController::Status::Failed);
        QVERIFY(!preview->errorText().isEmpty());
        // With no bytes there is nothing to save, which is why "Save as…" below stays visible but
        // disabled.
        QVERIFY(!preview->hasPdf());
        QVERIFY(shown(find(QStringLiteral("invoicePreview.error"))));
        QCOMPARE(find(QStringLiteral("invoicePreview.errorText"))->property("text").toString(), preview->errorText());
        QVERIFY(!find(QStringLiteral("invoicePreview.pages"))->isVisible());
        QVERIFY(shown(find(QStringLiteral("invoicePreview.toolbar"))));
        auto *saveAs = find(QStringLiteral("invoicePreview.saveAs"));
        QVERIFY(shown(saveAs));
        QVERIFY(!saveAs->isEnabled());

        // The cause has to be removed before Retry is clicked, or the second attempt would fail in
        // the same way.
        PdfService::setFontFolder(QStringLiteral(":/assets/fonts"));
        auto *retry = find(QStringLiteral("invoicePreview.retry"));
        QVERIFY(shown(retry));
        click(retry);
        QTRY_COMPARE(preview->status(), InvoicePreviewController::Status::Ready);
        // Failed attempts count as well: the first rendering failed and the second succeeded,
        // which makes two.
        QCOMPARE(preview->renderCount(), 2);
        QVERIFY(!find(QStringLiteral("invoicePreview.error"))->isVisible());
        QTRY_VERIFY(shown(find(QStringLiteral("invoicePreview.page0"))));
        QVERIFY(saveAs->isEnabled());
    }

    // Without the host's print channel Print is absent; "Save as…" writes exactly the shown bytes,
    // readable by the user alone, and offers "document.pdf".
    void saveAsWritesTheShownBytes()
    {
        seed();
        auto *preview = open(stored(_ownId));
        QVERIFY(preview);
        // No PrintingHost is made in this test, so no channel is attached that could offer
        // printing.
        QVERIFY(!preview->canPrint());
        QVERIFY(!find(QStringLiteral("invoicePreview.print"))->isVisible());
        QVERIFY(shown(find(QStringLiteral("invoicePreview.saveAs"))));

        auto *dialog = find<QObject>(QStringLiteral("invoicePreview.saveDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->property("currentFile").toUrl().fileName(), QStringLiteral("document.pdf"));

        const QString target = _env->path(QStringLiteral("out/document.pdf"));
        // The folder is made beforehand, so this test is about the content and the permissions of
        // the file alone.
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        // Goes to the controller directly, past the dialog, which has its own test below.
        QVERIFY(preview->saveTo(QUrl::fromLocalFile(target)));
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), preview->pdfBytes());
        // The mask keeps just the group and other bits, and the result must be empty. Owner read
        // and write together, 0600, pass; 0644 would leave two bits set and fail.
        QCOMPARE(written.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                          QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }

    // "Save as…" opens the file dialog in the documents folder (made when a fresh account has none); the
    // name typed there is written with exactly the shown bytes, and the toast says where.
    void saveAsThroughTheDialog_data()
    {
        QTest::addColumn<bool>("documentsMissing");
        QTest::newRow("documents folder there") << false;
        QTest::newRow("fresh account without a documents folder") << true;
    }
    void saveAsThroughTheDialog()
    {
        QFETCH(bool, documentsMissing);
        const QString documents = _env->path(QStringLiteral("Documents"));
        // Removed before the preview is opened, so the folder checked after the click can only
        // have been made by "Save as…".
        if (documentsMissing)
            QVERIFY(QDir(documents).removeRecursively());
        seed();
        // With no slide-in time the toast is in place as soon as it appears, so the checks don't
        // depend on an animation.
        ToastQueue::instance()->setSlideDuration(std::chrono::milliseconds(0));
        auto *preview = open(stored(_ownId));
        QVERIFY(preview);
        QTRY_VERIFY(preview->hasPdf());
        QVERIFY(_w.click(QStringLiteral("invoicePreview.saveAs")));
        // The dialog is found among the window's own items, so the test can type into it and click
        // it, as it couldn't with a native one.
        QTRY_VERIFY(shown(find(QStringLiteral("fileNameTextField"))));
        // Holds for both rows: the folder was either there from the start or made when the dialog
        // opened.
        QVERIFY(QFileInfo(documents).isDir());
        QCOMPARE(find(QStringLiteral("fileNameTextField"))->property("text").toString(), QStringLiteral("document.pdf"));
        QVERIFY(_w.type(find(QStringLiteral("fileNameTextField")), QStringLiteral("march-invoice.pdf")));
        // The dialog's button is found by its kind, its text and being visible, since other items
        // may carry the same text.
        const QList<QQuickItem *> save = _w.items([](QQuickItem *i) {
            return i->inherits("QQuickAbstractButton") && i->property("text").toString() == QLatin1String("Save")
                   && AppWindow::shown(i);
        });
        // Exactly one match is required, so the click below can't land on some other button.
        QCOMPARE(save.size(), 1);
        QVERIFY(_w.click(save.first()));
        const QString target = QDir(documents).filePath(QStringLiteral("march-invoice.pdf"));
        QTRY_VERIFY(QFileInfo::exists(target));
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), preview->pdfBytes());
        // The toast shows in the window, saying where.
        QTRY_VERIFY(shown(find(QStringLiteral("toastHost.bar"))));
        // The full path is expected, including the name typed in place of "document.pdf".
        QCOMPARE(_w.text(QStringLiteral("toastHost.message")), QStringLiteral("PDF saved to ") + target);
        _w.shot(documentsMissing ? QStringLiteral("saved-fresh") : QStringLiteral("saved"));
    }

    // A folder that cannot be made is named in the toast, and nothing is written.
    void saveIntoAFolderThatCannotBeMadeSaysWhy()
    {
        seed();
        ToastQueue::instance()->setSlideDuration(std::chrono::milliseconds(0));
        auto *preview = open(stored(_ownId));
        QVERIFY(preview);
        QTRY_VERIFY(preview->hasPdf());
        // A plain file stands where a folder would be needed. Nothing can be created beneath it,
        // whatever rights the user running the tests has.
        const QString blocker = _env->path(QStringLiteral("plain-file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The failure comes back as false and is also told in a toast, and both are checked.
        QVERIFY(!preview->saveTo(QUrl::fromLocalFile(blocker + QStringLiteral("/sub/document.pdf"))));
        QTRY_VERIFY(shown(find(QStringLiteral("toastHost.bar"))));
        QCOMPARE(_w.text(QStringLiteral("toastHost.message")),
                 QStringLiteral("Failed to save PDF: Cannot create the folder ") + blocker + QStringLiteral("/sub"));
        QVERIFY(!QFileInfo::exists(blocker + QStringLiteral("/sub")));
    }

    void savingOpensThePreview_data()
    {
        QTest::addColumn<bool>("asInvoice");
        QTest::addColumn<QString>("number");
        QTest::newRow("sales invoice saved") << true << QStringLiteral("INV/2026/0003"); // after 0001 and 0002
        // Estimates count in a series of their own, so the two stored invoices don't move their
        // number on from 0001.
        QTest::newRow("estimate saved") << false << QStringLiteral("EST/2026/0001");
    }

    // A save pushes the preview of the document as it was built, on top of the screen that saved.
    void savingOpensThePreview()
    {
        QFETCH(bool, asInvoice);
        QFETCH(QString, number);
        seed();
        QVERIFY(openFrame());
        // Home alone is one screen. The depth is pinned here so that 2 further down means exactly
        // one screen was pushed.
        QTRY_COMPARE(Navigator::instance()->depth(), 1);
        _billing->selectCustomer(_billing->customers().first());
        // 3 x 500 = 1500, and with 18 % added 1770: the sum paid below and the total looked for in
        // the PDF.
        QVERIFY(_billing->addMasterItemToInvoice(_billing->items().first(), 3, 500));
        // Invoices and estimates are saved by different calls, yet both must end in the same
        // preview.
        if (asInvoice)
            await(_billing->saveInvoice(PaymentMode::CASH, 1770));
        else
            await(_billing->saveDocument(std::nullopt, DocumentType::ESTIMATE, std::nullopt, std::nullopt));

        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("InvoicePreviewView"));
        QCOMPARE(Navigator::instance()->depth(), 2);
        // The newest row by id is the document just saved, so its number in the database is
        // compared with the one expected on screen.
        QCOMPARE(cli(QStringLiteral("SELECT invoice_number FROM invoices ORDER BY id DESC LIMIT 1")), number);
        QVERIFY(_w.waitForScreen(QStringLiteral("InvoicePreviewView")));
        // The controller is looked up inside the top screen, which shows that the pushed screen
        // holds it, and not the home screen beneath.
        QQuickItem *screen = _w.top();
        QVERIFY(screen);
        auto *preview = screen->findChild<InvoicePreviewController *>(QStringLiteral("invoicePreview.controller"));
        QVERIFY(preview);
        QCOMPARE(preview->status(), InvoicePreviewController::Status::Ready);
        QCOMPARE(preview->invoiceNumber(), number);
        QCOMPARE(_w.text(QStringLiteral("invoicePreview.title")), QStringLiteral("Invoice Preview: ") + number);
        const QString text = PdfProbe(preview->pdfBytes()).flatText();
        QVERIFY2(text.contains(number), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Rs. 1,770.00")));

        // Back leaves the preview for the screen that saved.
        QVERIFY(_w.click(QStringLiteral("invoicePreview.back")));
        // The depth is polled because leaving the screen may take a moment; the name can be
        // compared once the depth is back at 1.
        QTRY_COMPARE(Navigator::instance()->depth(), 1);
        QCOMPARE(Navigator::instance()->currentName(), QStringLiteral("/home"));
    }

    // Where the host prints, Print sends exactly the shown bytes as the job "Document".
    void printSendsTheShownBytes()
    {
        // Made before the preview opens, so the channel is there when the preview asks whether it
        // can print, and detached when the test ends.
        PrintingHost host;

        seed();
        auto *preview = open(stored(_ownId));
        QVERIFY(preview);
        QTRY_VERIFY(preview->canPrint());
        auto *print = find(QStringLiteral("invoicePreview.print"));
        QVERIFY(shown(print));
        // Asking whether the host prints has already left a request here. Emptying the list lets
        // the count of 1 below stand for the print job alone.
        host.sent.clear();
        click(print);
        QTRY_COMPARE(host.sent.size(), 1);
        QCOMPARE(host.sent.at(0).value(QStringLiteral("method")).toString(), QStringLiteral("printPdf"));
        const QJsonObject args = host.sent.at(0).value(QStringLiteral("args")).toObject();
        QCOMPARE(args.value(QStringLiteral("jobName")).toString(), QStringLiteral("Document"));
        // The document travels as base64 inside JSON, so it is decoded first and then compared
        // byte for byte.
        QCOMPARE(QByteArray::fromBase64(args.value(QStringLiteral("pdfBase64")).toString().toLatin1()),
                 preview->pdfBytes());
        // The printing state must end once the host has replied, or the preview would seem busy
        // for good.
        QTRY_VERIFY(!preview->isPrinting());
        // Printing uses the bytes already on show and renders nothing new.
        QCOMPARE(preview->renderCount(), 1);
    }

    // "Save as…" and "Print" stay in the window at every width; on a phone the paper controls fold into
    // a menu, which still changes only the preview area's choice.
    void toolbarFitsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone 390") << QSize(390, 844);
        QTest::newRow("tablet 834") << QSize(834, 1112);
        QTest::newRow("desktop 1280") << QSize(1280, 800);
    }
    void toolbarFitsTheWindow()
    {
        QFETCH(QSize, size);
        // Needed so that Print is in the toolbar at all; without it the narrow case would have one
        // button fewer to fit.
        PrintingHost host;

        seed();
        auto *preview = open(stored(_ownId), size);
        QVERIFY(preview);
        QTRY_VERIFY(preview->canPrint() && preview->hasPdf());
        for (const QString &name : {QStringLiteral("invoicePreview.saveAs"), QStringLiteral("invoicePreview.print")})
            QTRY_VERIFY2(_w.fullyVisible(find(name)), qPrintable(name));
        _w.shot(QStringLiteral("preview-%1").arg(size.width()));
        // The widths under test lie well to either side of 600: 390 counts as a phone, 834 and
        // 1280 don't.
        const bool phone = size.width() < 600;
        // Exactly one of the two controls is on show, the menu on a phone and the format box on
        // wider windows.
        QCOMPARE(shown(find(QStringLiteral("invoicePreview.paperMenu"))), phone);
        QCOMPARE(shown(find(QStringLiteral("invoicePreview.pageFormat"))), !phone);
        // The wide layouts have no menu to try, and their format box has its own test below.
        if (!phone)
            return;
        QVERIFY(_w.click(QStringLiteral("invoicePreview.paperMenu")));
        QTRY_VERIFY(shown(find(QStringLiteral("appMenuSheet.row.Letter"))));
        _w.shot(QStringLiteral("preview-paper-menu"));
        // Taken before the choice, so that the comparison at the end shows the paper menu left the
        // PDF as it was.
        const QByteArray before = preview->pdfBytes();
        QVERIFY(_w.click(QStringLiteral("appMenuSheet.row.Letter")));
        QTRY_COMPARE(preview->pageFormat(), QStringLiteral("Letter"));
        QCOMPARE(preview->pdfBytes(), before);
    }

    // The paper choice belongs to the preview area: it never changes the document.
    void paperChoiceLeavesTheDocumentAlone()
    {
        seed();
        auto *preview = open(stored(_ownId));
        QVERIFY(preview);
        QCOMPARE(preview->pageFormat(), QStringLiteral("A4"));
        const QByteArray before = preview->pdfBytes();
        auto *format = find(QStringLiteral("invoicePreview.pageFormat"));
        QVERIFY(shown(format));
        QCOMPARE(format->property("currentText").toString(), QStringLiteral("A4"));
        // With the focus on the closed box, the Down key moves to the next entry without opening
        // the list, here from A4 to Letter.
        format->forceActiveFocus();
        _w.key(Qt::Key_Down);
        QTRY_COMPARE(preview->pageFormat(), QStringLiteral("Letter"));
        click(find(QStringLiteral("invoicePreview.landscape")));
        QTRY_VERIFY(preview->landscape());
        // Still the one rendering from opening, after both a new format and a turn to landscape.
        QCOMPARE(preview->renderCount(), 1);
        QCOMPARE(preview->pdfBytes(), before);
        // Letter is 8.5 x 11 inches, and at 72 points to the inch that makes 612 x 792.
        QCOMPARE(InvoicePreviewController::paperSize(QStringLiteral("Letter")), QSizeF(612, 792));
        // 20 mm in points: 20 / 25.4 * 72 = 56.69.
        QCOMPARE(InvoicePreviewController::paperMargin(QStringLiteral("A4")), 56.69);
    }
};

// Supplies main() with the application object the window needs. The moc file is included after it
// because the test class is declared in this source file and not in a header.
QTEST_MAIN(InvoicePreviewTest)
#include "invoice_preview_test.moc"
