/*
 * Tests the template gallery's controller without a screen: how it reads layout, colour and logo
 * from the company profile, filters its cards, saves the choice and builds preview samples. A test
 * usually seeds a profile, loads a billing controller from it and hands that to a gallery
 * controller, whose changes stay in memory until save is awaited. Results are then read in three
 * places, namely the gallery controller, the billing controller's profile and the database through
 * the sqlite3 tool. Seeding must come before loading, because the gallery starts from the profile
 * as it was loaded. The filter and grid tests need no profile at all.
 */
#include "controllers/billing_fixture.h"

#include "controllers/invoice_preview_controller.h"
#include "controllers/invoice_templates_controller.h"
#include "pdf/pdf_test_util.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QImage>
#include <QStandardPaths>

using namespace BillingFixture;

namespace {

// The billing controller gets this as its clock, so the date on which the tests run has no effect.
const QDateTime kNow = at(2026, 3, 31, 10);

// Keeps the order of the visible entries, so comparing with an expected list checks the order as
// well as the selection.
QList<int> ids(const InvoiceTemplatesController &c)
{
    QList<int> out;
    for (const InvoiceTemplate &t : c.visibleEntries())
        out << t.id;
    return out;
}

// The four columns the gallery writes, as the sqlite3 tool reads them.
QString storedSettings()
{
    // IFNULL turns a missing path into the word NULL, which keeps it apart from an empty one.
    // There is no WHERE clause, so the result is a single line only while there is one profile.
    return cli(QStringLiteral("SELECT template_id, primary_color, IFNULL(logo_path, 'NULL'), show_logo FROM company_profiles"));
}

QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// Creates the parent folders first, since saving an image does not. The format is passed by name,
// so it does not depend on the file's suffix. A failed QVERIFY here marks the test as failed but
// returns only from this helper.
void writePicture(const QString &path, const char *format, const QColor &colour)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(image.save(path, format));
}

} // namespace

class InvoiceTemplatesControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<BillingController> _billing;
    std::unique_ptr<Toasts> _toasts;

    // The extra text goes into the SET part of an UPDATE as it stands, so it must be valid SQL
    // such as template_id = 2. When it is empty, the profile keeps the values it was added with.
    void seed(const QString &extra = {})
    {
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE company_profiles SET ") + extra);
    }
    // Starts the billing controller and waits for its first load, so the profile is there when the
    // gallery controller is built. The pointer is only lent: _billing stays the owner, and a
    // second call would destroy the earlier controller.
    BillingController *loaded()
    {
        _billing = std::make_unique<BillingController>([] { return kNow; });
        _billing->onInit();
        await(_billing->initialLoad().wait());
        return _billing.get();
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
    }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        _toasts = std::make_unique<Toasts>();
    }
    void cleanup()
    {
        // The billing controller goes before the database is closed. The gallery controllers that
        // point to it are locals of the tests and are gone by now.
        _billing.reset();
        _toasts.reset();
        TestEnv::closeDatabase();
        _env.reset();
    }

    // ---- the working state, loaded once from the profile ----

    void loadsFromTheProfile_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("templateId");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("swatch");
        // The stored text starts with the two alpha digits, which the display leaves out:
        // 0xFF3F51B5 is shown as #3F51B5. The last column is the position of the matching swatch,
        // here 7.
        QTest::newRow("distributor in indigo") << "template_id = 13, primary_color = '0xFF3F51B5'" << 13 << "#3F51B5" << 7;
        QTest::newRow("layout 4 is not offered: Classic Professional")
            << "template_id = 4, primary_color = '0xFFEB5C10'" << 1 << "#EB5C10" << 0;
        QTest::newRow("colour that is no number: the default orange") << "template_id = 2, primary_color = 'blue'" << 2 << "#EB5C10" << 0;
        // Read as a plain number, 0xEB5C10 has an alpha of 0 and would be invisible, so the
        // missing digits have to become FF.
        QTest::newRow("colour without its alpha digits is opaque") << "template_id = 11, primary_color = '0xEB5C10'" << 11 << "#EB5C10" << 0;
        QTest::newRow("a colour of no swatch marks none") << "template_id = 16, primary_color = '0xFF123456'" << 16 << "#123456" << -1;
    }
    void loadsFromTheProfile()
    {
        QFETCH(QString, stored);
        QFETCH(int, templateId);
        QFETCH(QString, colour);
        QFETCH(int, swatch);
        seed(stored);
        InvoiceTemplatesController c(loaded(), nullptr);
        QCOMPARE(c.selectedTemplateId(), templateId);
        QCOMPARE(c.colorDisplayText(), colour);
        QCOMPARE(c.selectedSwatch(), swatch);
        // Holds for every row, including those whose stored colour has no alpha digits or is no
        // number.
        QCOMPARE(c.selectedColor().alpha(), 255);
    }

    // With no row to update, the controller shows its defaults, layout 1 in orange with the logo
    // off. Saving then reports false without a toast and does not create a profile.
    void withoutAProfileNothingIsSaved()
    {
        InvoiceTemplatesController c(loaded(), nullptr);
        QCOMPARE(c.selectedTemplateId(), 1);
        QCOMPARE(c.colorText(), QStringLiteral("0xFFEB5C10"));
        QVERIFY(!c.showLogo());
        QCOMPARE(await(c.save()), false);
        QCOMPARE(_toasts->take(), QStringList());
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM company_profiles")), QStringLiteral("0"));
    }

    void filterAndSearch_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("expected");
        // The ids stand in the gallery's own order, which is not numeric: 17 comes between 13 and
        // 14. The eight A4 cards and the one Thermal card below add up to these nine.
        QTest::newRow("all") << "All" << "" << QList<int>{1, 2, 5, 11, 13, 17, 14, 15, 16};
        QTest::newRow("A4 keeps eight") << "A4" << "" << QList<int>{1, 2, 5, 13, 17, 14, 15, 16};
        QTest::newRow("Thermal keeps the receipt") << "Thermal" << "" << QList<int>{11};
        QTest::newRow("QR with spaces around it") << "All" << "  QR " << QList<int>{17};
        QTest::newRow("classic: by name or family") << "All" << "classic" << QList<int>{1, 13, 17};
        QTest::newRow("pos: by family") << "All" << "pos" << QList<int>{11};
        // The format and the query must both match. A word that fits only cards of another format
        // leaves the list empty.
        QTest::newRow("receiving with Thermal keeps none") << "Thermal" << "receiving" << QList<int>{};
        QTest::newRow("spaces only keep all") << "All" << "   " << QList<int>{1, 2, 5, 11, 13, 17, 14, 15, 16};
        QTest::newRow("badge is not searched") << "All" << "popular" << QList<int>{};
    }
    void filterAndSearch()
    {
        QFETCH(QString, format);
        QFETCH(QString, query);
        QFETCH(QList<int>, expected);
        // Filtering works on the built-in list of templates, so no billing controller is needed.
        InvoiceTemplatesController c(nullptr, nullptr);
        // Watches the model through both filters and the clearing, so rows removed or added
        // without the right signals fail the test.
        QAbstractItemModelTester tester(c.visibleTemplates(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        c.setFormatFilter(format);
        c.setSearchQuery(query);
        QCOMPARE(ids(c), expected);
        QCOMPARE(c.visibleTemplates()->rowCount(), expected.size());
        // The wording is the same for each number, so the Thermal row expects "1 templates".
        QCOMPARE(c.countText(), QStringLiteral("%1 templates").arg(expected.size()));
        // The query counts as typed, not trimmed: three spaces keep all nine cards but still make
        // the filters active.
        QCOMPARE(c.filtersActive(), format != QLatin1String("All") || !query.isEmpty());
        c.clearFilters();
        // One call resets both the format and the query, whichever of them was set.
        QCOMPARE(ids(c).size(), 9);
        QVERIFY(!c.filtersActive());
    }

    void gridColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("desktop 1400: 800") << 1400 << 4;
        QTest::newRow("desktop 1920") << 1920 << 5;
        QTest::newRow("desktop 1200: 600") << 1200 << 3;
        QTest::newRow("tablet 900: 650") << 900 << 3;
        QTest::newRow("phone 390") << 390 << 2;
    }
    void gridColumns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        // The two flags are phone and desktop, and neither is set from 600 to 1199, which is the
        // tablet case. 1200 is already a desktop and gets 3 columns, as many as the tablet at 900.
        QCOMPARE(InvoiceTemplatesController::gridColumns(width, width < 600, width >= 1200), columns);
    }

    // ---- the save: all four columns, read back with sqlite3 ----

    void saveWritesTheFourColumns()
    {
        seed(QStringLiteral("template_id = 4"));
        InvoiceTemplatesController c(loaded(), nullptr);
        c.chooseColor(QColor(Qt::black));
        // Black shows that the leading zeros are kept; without padding the text would be shorter
        // than eight digits.
        QCOMPARE(c.colorText(), QStringLiteral("0xFF000000"));
        QCOMPARE(c.colorDisplayText(), QStringLiteral("#000000"));
        // The switch is stored on its own: show_logo becomes 1 although the path stays NULL.
        c.setShowLogo(true); // on, with no logo
        QVERIFY(await(c.save()));
        // Layout 4 is saved as the 1 the screen showed.
        QCOMPARE(storedSettings(), QStringLiteral("1|0xFF000000|NULL|1"));
        // The profile held in memory has to follow the database, or other users of the billing
        // controller would go on with the old colour.
        QCOMPARE(_billing->companyProfile()->primaryColor, QStringLiteral("0xFF000000"));
        QCOMPARE(_toasts->take(), QStringList{QStringLiteral("Saved | Applied: Classic Professional")});
        // The other columns of the profile stay as they were.
        QCOMPARE(cli(QStringLiteral("SELECT company_name, gstin, state_code FROM company_profiles")),
                 QStringLiteral("Acme Traders|27AAPFU0939F1ZV|27"));
    }

    void pickedLogoIsCopiedAtTheSave()
    {
        seed();
        InvoiceTemplatesController c(loaded(), nullptr);
        const QString picked = _env->path(QStringLiteral("pictures/shop.PNG"));
        writePicture(picked, "PNG", Qt::red);
        c.pickLogo(QUrl::fromLocalFile(picked));
        QVERIFY(c.showLogo());
        QVERIFY(c.logoExists());
        // The copy gets a fixed name but keeps the picked file's suffix, capitals included, so
        // shop.PNG becomes company_logo.PNG.
        const QString target = QDir(documents()).filePath(QStringLiteral("zub_logos/company_logo.PNG"));
        QVERIFY(!QFile::exists(target)); // nothing copied before the save
        c.chooseTemplate(17);
        QVERIFY(await(c.save()));
        QCOMPARE(storedSettings(), QStringLiteral("17|0xFFEB5C10|%1|1").arg(target));
        QFile a(picked), b(target);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Equal bytes mean that the picture was copied as it is, not decoded and saved again.
        QCOMPARE(b.readAll(), a.readAll());

        // Picking the stored copy itself keeps it.
        c.pickLogo(QUrl::fromLocalFile(target));
        // Source and target are now the same file. A save that cleared the target before copying
        // would lose the picture, so the next line reads it again and expects red.
        QVERIFY(await(c.save()));
        QVERIFY(QImage(target).pixelColor(1, 1) == QColor(Qt::red));

        // Removing and saving forgets the path; the file stays.
        c.removeLogo();
        QVERIFY(!c.showLogo());
        QVERIFY(await(c.save()));
        QCOMPARE(storedSettings(), QStringLiteral("17|0xFFEB5C10|NULL|0"));
        QVERIFY(QFile::exists(target));
    }

    void failuresAreToastedAndChangeNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("toast");
        // Only the start of the message is given, because the rest depends on the cause of the
        // failure.
        QTest::newRow("picked file gone") << "source" << "Error | Failed to copy logo: ";
        QTest::newRow("zub_logos is a file") << "folder" << "Error | Failed to copy logo: ";
        QTest::newRow("the database refuses the write") << "database" << "Error | Failed to save preferences: ";
    }
    void failuresAreToastedAndChangeNothing()
    {
        QFETCH(QString, failure);
        QFETCH(QString, toast);
        seed(QStringLiteral("template_id = 2"));
        InvoiceTemplatesController c(loaded(), nullptr);
        const QString picked = _env->path(QStringLiteral("pictures/logo.png"));
        writePicture(picked, "PNG", Qt::blue);
        c.pickLogo(QUrl::fromLocalFile(picked));
        c.chooseTemplate(13);
        // The file goes after it was picked, so the error can only turn up when save tries to copy
        // it.
        if (failure == QLatin1String("source"))
            QVERIFY(QFile::remove(picked));
        if (failure == QLatin1String("folder")) {
            // A plain file takes the name of the logo folder, so the folder cannot be created and
            // the copy has no place to go.
            QFile plain(QDir(documents()).filePath(QStringLiteral("zub_logos")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        // The trigger aborts each UPDATE on the table. It is created only now because seed itself
        // updates the profile, and its message must reach the toast.
        if (failure == QLatin1String("database"))
            exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON company_profiles BEGIN "
                                "SELECT RAISE(ABORT, 'disk is full'); END"));
        // Taken after the failure is set up and before the save, so a difference later can only
        // come from the save.
        const QString before = storedSettings();
        QVERIFY(!await(c.save()));
        const QStringList toasts = _toasts->take();
        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts.first().startsWith(toast), qPrintable(toasts.first()));
        if (failure == QLatin1String("database"))
            QVERIFY(toasts.first().contains(QStringLiteral("disk is full")));
        QCOMPARE(storedSettings(), before);
        // The profile in memory must not run ahead of the database: it stays at 2 while the
        // gallery still has 13 selected.
        QCOMPARE(_billing->companyProfile()->templateId, 2);
        // The choice stays, so the user can try again.
        QCOMPARE(c.selectedTemplateId(), 13);
    }

    // The preview's sample keeps its own profile: the card's layout in the chosen colour, unsaved.
    void previewShowsTheCardInTheChosenColour()
    {
        seed(QStringLiteral("template_id = 1"));
        InvoiceTemplatesController c(loaded(), nullptr);
        c.chooseColor(QColor(0x3F, 0x51, 0xB5));
        // The sample takes its layout from the argument and its colour from the unsaved choice,
        // while the stored profile stays at layout 1.
        const Invoice sample = c.sampleInvoice(11);
        QCOMPARE(sample.companyDetails->templateId, 11);
        QCOMPARE(sample.companyDetails->primaryColor, QStringLiteral("0xFF3F51B5"));
        QVERIFY(!sample.companyDetails->logoPath);
        QCOMPARE(sample.grandTotal, 3460.0);
        InvoicePreviewController preview(_billing.get(), nullptr);
        // Set before the invoice is given, so the sample is drawn with its own layout and not with
        // the one in the billing controller's profile.
        preview.setKeepOwnProfile(true);
        preview.setInvoice(sample);
        QCOMPARE(preview.status(), InvoicePreviewController::Status::Ready);
        // The width is far below that of an A4 page, which shows that receipt layout 11 was drawn
        // and not the stored layout 1. The tolerance absorbs rounding.
        QVERIFY(qAbs(preview.pageSize(0).width() - 226.77) < 0.5);
        // Layout 2 shows the chosen colour in its title, before anything is saved.
        preview.setInvoice(c.sampleInvoice(2));
        // Reads the text back from the finished PDF bytes, so the check covers what was really
        // drawn.
        PdfProbe probe(preview.pdfBytes());
        QVERIFY(probe.flatText().contains(QStringLiteral("#INV/DEMO/001")));
        QVERIFY(probe.flatText().contains(QStringLiteral("Sample Client Pvt Ltd")));
        QCOMPARE(c.selectedTemplateId(), 1);
        // Takes fields 0 and 1 of the stored line, layout and colour. Together with the check
        // above it shows that previewing neither selects a card nor saves anything.
        QCOMPARE(storedSettings().section(QLatin1Char('|'), 0, 1), QStringLiteral("1|0xFFEB5C10"));
    }

};

QTEST_MAIN(InvoiceTemplatesControllerTest)
#include "invoice_templates_controller_test.moc"
