/*
 * Drives the invoice template gallery through the running frame, clicking items by object name and
 * checking the controller, the screen's properties and the saved database row. A test seeds the
 * company row first, then starts RealRoot, whose controllers load that row, and only then opens
 * the gallery. Choices collect in the gallery's controller until Save writes them, so tests read
 * the controller for what is chosen and storedSettings() for what is kept. init() gives every test
 * fresh data, and cleanup() takes the frame down before the database it reads.
 */
#include "pdfscreens/real_root.h"

#include "controllers/invoice_preview_controller.h"
#include "controllers/invoice_templates_controller.h"
#include "pdf/pdf_test_util.h"
#include "services/pdf/pdf_service.h"


using namespace BillingFixture;

namespace {

// A fixed clock handed to the billing controller at start, so results don't depend on the day the
// tests run.
const QDateTime kNow = at(2026, 3, 31, 10);

// The four columns the gallery writes, as the sqlite3 tool reads them.
QString storedSettings()
{
    // IFNULL makes a missing logo path readable as the word NULL, which an empty path would not
    // give. There is no WHERE, so the one-line comparisons below count on a single company row.
    // Example: 13|0xFF009688|NULL|0 is template 13, teal, no logo path, logo not shown.
    return cli(QStringLiteral("SELECT template_id, primary_color, IFNULL(logo_path, 'NULL'), show_logo FROM company_profiles"));
}

} // namespace

class InvoiceTemplatesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    // Made anew in init(), so the toasts a test reads come from its own run.
    std::unique_ptr<Toasts> _toasts;
    RealRoot _root;

    // The extra text is pasted into the SET clause as it stands, so it must be plain assignments
    // such as "template_id = 1". Call this before _root.start(), because the controllers load the
    // company during start.
    void seed(const QString &extra = {})
    {
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE company_profiles SET ") + extra);
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        // The style has to be chosen before the first Qt Quick Controls file is loaded, hence once
        // here and not beside each start.
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        _toasts = std::make_unique<Toasts>();
    }
    void cleanup()
    {
        // The order matters: the screens and controllers go first because they use the database,
        // then the database closes, and the environment goes last.
        _root.stop();
        _toasts.reset();
        TestEnv::closeDatabase();
        _env.reset();
    }

    // ---- the screen, reached through the real frame ----

    void reachedFromTheSidebarAndSaved()
    {
        seed(QStringLiteral("template_id = 1"));
        QVERIFY(_root.start({1400, 900}, kNow));
        QVERIFY(_root.openScreen(QStringLiteral("SettingsView")));
        QVERIFY(_root.click(QStringLiteral("sidebar.item.templates")));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("InvoiceTemplatesView"));
        // The navigator names the new screen before the frame has come to rest; the lookups and
        // clicks below need the settled screen.
        QTRY_VERIFY(_root.frame.settled());
        auto *ctl = _root.object<InvoiceTemplatesController>(QStringLiteral("templates.controller"));
        QVERIFY(ctl);
        QVERIFY(RealRoot::visible(_root.item(QStringLiteral("templates.settingsPane"))));
        QCOMPARE(_root.item(QStringLiteral("templates.grid"))->property("cellWidth").toReal() > 0, true);
        QCOMPARE(_root.top()->property("columns").toInt(), 4);
        _root.shot(QStringLiteral("templates-desktop"));

        QVERIFY(_root.click(QStringLiteral("templates.card.13.area")));
        QCOMPARE(ctl->selectedTemplateId(), 13);
        QVERIFY(_root.click(QStringLiteral("templates.swatch.8"))); // teal
        QCOMPARE(ctl->colorDisplayText(), QStringLiteral("#009688"));
        QCOMPARE(_root.item(QStringLiteral("templates.colorText"))->property("text").toString(), QStringLiteral("#009688"));

        // The number of matches is polled after typing, while the filter clicks below are checked
        // at once.
        QVERIFY(_root.type(QStringLiteral("templates.search"), QStringLiteral("qr")));
        QTRY_COMPARE(ctl->visibleCount(), 1);
        QCOMPARE(_root.item(QStringLiteral("templates.count"))->property("text").toString(), QStringLiteral("1 templates"));
        QVERIFY(_root.click(QStringLiteral("templates.clearFilters")));
        QCOMPARE(ctl->visibleCount(), 9);
        // The format filter leaves one template, and the search typed next applies on top of it,
        // which empties the grid.
        QVERIFY(_root.click(QStringLiteral("templates.format.Thermal")));
        QCOMPARE(ctl->visibleCount(), 1);
        QVERIFY(_root.type(QStringLiteral("templates.search"), QStringLiteral("zzz")));
        QTRY_VERIFY(RealRoot::visible(_root.item(QStringLiteral("templates.empty"))));
        _root.shot(QStringLiteral("templates-empty"));
        QVERIFY(_root.click(QStringLiteral("templates.clearFilters")));

        QVERIFY(_root.click(QStringLiteral("templates.save")));
        // Template 13 and teal were chosen before the filtering, so this also shows that searching
        // and clearing filters keep both choices. The colour shown as #009688 is stored with the
        // opaque alpha in front, 0xFF009688.
        QTRY_COMPARE(storedSettings(), QStringLiteral("13|0xFF009688|NULL|0"));
        // The row can be there before the toast is, and the toasts are read only once, so they get
        // a moment to arrive.
        QTest::qWait(100);
        const QStringList toasts = _toasts->take();
        QVERIFY2(toasts.contains(QStringLiteral("Saved | Applied: Distributor Invoice")), qPrintable(toasts.join(QLatin1Char('\n'))));
    }

    void previewFromACard()
    {
        seed(QStringLiteral("template_id = 1"));
        QVERIFY(_root.start({1400, 900}, kNow));
        QVERIFY(_root.openScreen(QStringLiteral("InvoiceTemplatesView")));
        auto *ctl = _root.object<InvoiceTemplatesController>(QStringLiteral("templates.controller"));
        QVERIFY(_root.click(QStringLiteral("templates.swatch.7"))); // indigo, not saved
        QVERIFY(_root.click(QStringLiteral("templates.card.11.preview")));
        QTRY_VERIFY(_root.object<InvoicePreviewController>(QStringLiteral("templates.preview.controller")));
        auto *preview = _root.object<InvoicePreviewController>(QStringLiteral("templates.preview.controller"));
        QTRY_COMPARE(preview->status(), InvoicePreviewController::Status::Ready);
        // 80 mm of paper is 80 / 25.4 * 72 = 226.77 points.
        QVERIFY(qAbs(preview->pageSize(0).width() - 226.77) < 0.5); // the roll, not the stored layout 1
        QCOMPARE(ctl->selectedTemplateId(), 1);                       // previewing chooses nothing
        _root.shot(QStringLiteral("templates-preview-thermal"));
        QVERIFY(_root.click(QStringLiteral("templates.preview.close")));
        // The first preview must be gone before the next opens, or the lookup by name could return
        // the old controller.
        QTRY_VERIFY(!_root.object<InvoicePreviewController>(QStringLiteral("templates.preview.controller")));
        QVERIFY(_root.click(QStringLiteral("templates.card.2.preview")));
        QTRY_VERIFY(_root.object<InvoicePreviewController>(QStringLiteral("templates.preview.controller")));
        // Looked up again because the earlier pointer belonged to the preview that was closed.
        preview = _root.object<InvoicePreviewController>(QStringLiteral("templates.preview.controller"));
        QTRY_COMPARE(preview->status(), InvoicePreviewController::Status::Ready);
        // Draws the previewed invoice once more on a recording canvas, which keeps each text's
        // style, so the colour of the title can be read directly.
        const auto c = std::make_unique<pdf::RecordingCanvas>();
        PdfService::render(*preview->renderedInvoice(), *c);
        const auto *title = c->findText(QStringLiteral("INVOICE"));
        QVERIFY(title);
        // #3F51B5 is the indigo clicked above: the preview takes the unsaved choice, not the
        // stored colour.
        QCOMPARE(title->style.color, QColor(0x3F, 0x51, 0xB5));
        _root.shot(QStringLiteral("templates-preview-modern"));
    }

    void tabsOnNarrowerWindows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // Fewer columns fit as the window narrows: 3 at 900 and 2 at 390, against 4 at 1400 in the
        // desktop test.
        QTest::newRow("tablet 900") << 900 << 3;
        QTest::newRow("phone 390") << 390 << 2;
    }
    void tabsOnNarrowerWindows()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        seed();
        QVERIFY(_root.start({width, 844}, kNow));
        QVERIFY(_root.openScreen(QStringLiteral("InvoiceTemplatesView")));
        QCOMPARE(_root.top()->property("columns").toInt(), columns);
        // At these widths the settings are reached by tabs in place of the side pane, while Save
        // stays visible whichever tab is open.
        QVERIFY(!RealRoot::visible(_root.item(QStringLiteral("templates.settingsPane"))));
        QVERIFY(RealRoot::visible(_root.item(QStringLiteral("templates.save"))));
        QVERIFY(RealRoot::visible(_root.item(QStringLiteral("templates.grid"))));
        _root.shot(QStringLiteral("templates-%1-grid").arg(width));
        QVERIFY(_root.click(QStringLiteral("templates.tab.appearance")));
        QTRY_VERIFY(RealRoot::visible(_root.item(QStringLiteral("templates.swatch.3"))));
        QVERIFY(!RealRoot::visible(_root.item(QStringLiteral("templates.grid"))));
        QVERIFY(_root.click(QStringLiteral("templates.swatch.3")));
        _root.shot(QStringLiteral("templates-%1-appearance").arg(width));
        QVERIFY(_root.click(QStringLiteral("templates.tab.logo")));
        QTRY_VERIFY(RealRoot::visible(_root.item(QStringLiteral("templates.uploadArea"))));
        QVERIFY(RealRoot::visible(_root.item(QStringLiteral("templates.save"))));
        _root.shot(QStringLiteral("templates-%1-logo").arg(width));
        QVERIFY(_root.click(QStringLiteral("templates.save")));
        // Saved from the logo tab although the colour was picked on the appearance tab, so the
        // choice has to outlive the change of tab. No template was clicked, and layout 1 is what
        // gets stored.
        QTRY_COMPARE(storedSettings(), QStringLiteral("1|0xFFFF9800|NULL|0"));
    }
};

QTEST_MAIN(InvoiceTemplatesTest)
#include "invoice_templates_test.moc"
