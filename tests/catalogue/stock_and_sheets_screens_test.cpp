#include "../purchases/purchase_screen_harness.h"

#include "services/spreadsheet_seams.h"
#include "views/catalogue/spreadsheet_menu.h"

#include <QCoroSignal>
#include <QTemporaryDir>

#include <stdexcept>

using namespace PurchaseFixture;
using Entity = MasterSpreadsheets::Entity;

// Holds a fake import open until the test lets it finish.
class Gate : public QObject {
    Q_OBJECT
signals:
    void released();
};

// The spreadsheets as the screens reach them: an import that adds a count, finds nothing or throws,
// optionally held open; what was exported and which templates were asked for.
class FakeSpreadsheets : public MasterSpreadsheets {
public:
    enum class Outcome { added, nothing, fails };
    Outcome outcome = Outcome::added;
    int added = 2;
    bool hold = false;
    Gate gate;
    QStringList paths;
    QList<Entity> templates;
    QStringList exported;

    QCoro::Task<> writeTemplate(Entity entity) override
    {
        templates << entity;
        co_return;
    }
    QCoro::Task<std::optional<int>> importFile(Entity, QString path) override
    {
        paths << path;
        if (hold)
            co_await qCoro(&gate, &Gate::released);
        if (outcome == Outcome::fails)
            throw std::runtime_error("the workbook is damaged");
        if (outcome == Outcome::nothing)
            co_return std::nullopt;
        co_return added;
    }
    QCoro::Task<> exportItems(QList<Item> items) override
    {
        exported.clear();
        for (const Item &i : items)
            exported << i.itemName;
        co_return;
    }
    QCoro::Task<> exportCustomers(QList<Customer>) override { co_return; }
};

// The shared add-stock dialog from the catalogue and the home screen, and the import menus of the
// catalogue and the suppliers over registered spreadsheets, in the real frame at 1280 and 390.
class StockAndSheetsScreensTest : public QObject {
    Q_OBJECT

    PurchaseScreenHarness _h;
    QTemporaryDir _files;
    qint64 _pen = 0;

    QColor tone(const QString &row) const { return _h.w.find<QQuickItem>(row)->property("tone").value<QColor>(); }

    // A menu entry chosen as a user chooses it: the pop-up on wide windows, the sheet on mobile.
    bool choose(const QString &menu, const QString &value, int width)
    {
        if (!_h.w.click(menu))
            return false;
        return _h.w.click(_h.menuEntry(width) + value);
    }

    // "Import from Excel", then the workbook picked in the file dialog and opened.
    bool importThroughMenu(const QString &menu, int width)
    {
        QObject *dialog = _h.w.object(menu + QStringLiteral(".fileDialog"));
        if (!dialog)
            return false;
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(_files.filePath(QStringLiteral("book.xlsx"))));
        if (!choose(menu, QStringLiteral("import"), width) ||
            !QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }))
            return false;
        return QMetaObject::invokeMethod(dialog, "accept");
    }

    FakeSpreadsheets *registerFake()
    {
        return static_cast<FakeSpreadsheets *>(Registry::put<MasterSpreadsheets>(new FakeSpreadsheets()));
    }

private slots:
    void initTestCase()
    {
        _h.initProcess();
        QVERIFY(_files.isValid());
        QFile book(_files.filePath(QStringLiteral("book.xlsx")));
        QVERIFY(book.open(QIODevice::WriteOnly));
        book.write("not a workbook at all");
    }
    void init()
    {
        _h.begin();
        _pen = addShop(); // Pen: stock 10, price 50, GST 18, unit NOS
    }
    void cleanup() { _h.end(); }

    // The picker sorted by name in any letter case and coloured by stock, a trimmed search, "Change",
    // and 10 of Pen at 50 and 18 % received as 500 + 90.
    void addStockFromTheCatalogue_data() { _h.widths(); }
    void addStockFromTheCatalogue()
    {
        QFETCH(int, width);
        addItem(QStringLiteral("cement"), 3, 18, QStringLiteral("2523"), 5); // at or below its level: orange
        addItem(QStringLiteral("Basmati rice"), 0, 5, QStringLiteral("1006"));  // none left: red
        QVERIFY(_h.openGroup(width, QStringLiteral("items"), QStringLiteral("ItemsView")));
        QVERIFY(_h.w.click(QStringLiteral("itemsView.addStock")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("addStockDialog")));
        QTRY_COMPARE(_h.rows(QStringLiteral("addStockDialog.pick")), 3);
        QCOMPARE(_h.w.text("addStockDialog.pick0.stock"), QStringLiteral("In stock: 0 NOS"));
        QCOMPARE(_h.w.text("addStockDialog.pick1.stock"), QStringLiteral("In stock: 3 NOS"));
        QCOMPARE(_h.w.text("addStockDialog.pick2.stock"), QStringLiteral("In stock: 10 NOS"));
        QCOMPARE(tone(QStringLiteral("addStockDialog.pick0")), QColor(0xDC, 0x26, 0x26));
        QCOMPARE(tone(QStringLiteral("addStockDialog.pick1")), QColor(0xEB, 0x5C, 0x10));
        QCOMPARE(tone(QStringLiteral("addStockDialog.pick2")), QColor(0x16, 0xA3, 0x4A));
        QVERIFY(!_h.w.enabled(QStringLiteral("addStockDialog.confirm")));
        _h.w.shot(QStringLiteral("add-stock-picker-%1").arg(width));

        // Blanks around the search are dropped, letter case ignored; every keystroke filters at once.
        QVERIFY(_h.w.type(QStringLiteral("addStockDialog.search"), QStringLiteral(" RICE ")));
        QCOMPARE(_h.rows(QStringLiteral("addStockDialog.pick")), 1);
        QVERIFY(_h.w.type(QStringLiteral("addStockDialog.search"), QStringLiteral(" zz ")));
        QCOMPARE(_h.rows(QStringLiteral("addStockDialog.pick")), 0);
        QCOMPARE(_h.w.text("addStockDialog.noMatch"), QStringLiteral("No item matches \"zz\""));
        QVERIFY(_h.w.type(QStringLiteral("addStockDialog.search"), QStringLiteral("pe")));
        QCOMPARE(_h.rows(QStringLiteral("addStockDialog.pick")), 1);
        QVERIFY(_h.w.click(QStringLiteral("addStockDialog.pick0")));

        QVERIFY(_h.w.shown(QStringLiteral("addStockDialog.quantity")));
        QCOMPARE(_h.w.text("addStockDialog.itemName"), QStringLiteral("Pen"));
        QCOMPARE(_h.w.text("addStockDialog.currentStock"), QStringLiteral("Current stock 10 NOS"));
        QVERIFY(_h.w.type(QStringLiteral("addStockDialog.quantity"), QStringLiteral("0.5")));
        QCOMPARE(_h.w.text("addStockDialog.row7"), QStringLiteral("10.50 NOS"));
        // Back to the picker: the search is kept, the quantity goes.
        QVERIFY(_h.w.click(QStringLiteral("addStockDialog.change")));
        QCOMPARE(_h.w.text("addStockDialog.search.input"), QStringLiteral("pe"));
        QVERIFY(_h.w.click(QStringLiteral("addStockDialog.pick0")));
        QCOMPARE(_h.w.text("addStockDialog.quantity.input"), QString());
        QVERIFY(!_h.w.enabled(QStringLiteral("addStockDialog.confirm")));
        QVERIFY(!_h.w.item(QStringLiteral("addStockDialog.row7"))); // no "Stock after" without a quantity

        QVERIFY(_h.w.type(QStringLiteral("addStockDialog.quantity"), QStringLiteral("10")));
        QCOMPARE(_h.w.text("addStockDialog.row0"), QStringLiteral("₹50.00"));
        QCOMPARE(_h.w.text("addStockDialog.row1"), QStringLiteral("18%"));
        QCOMPARE(_h.w.text("addStockDialog.row3"), QStringLiteral("₹500.00"));
        QCOMPARE(_h.w.text("addStockDialog.row4"), QStringLiteral("₹90.00"));
        QCOMPARE(_h.w.text("addStockDialog.row6"), QStringLiteral("₹590.00"));
        QCOMPARE(_h.w.text("addStockDialog.row7"), QStringLiteral("20 NOS"));
        _h.w.shot(QStringLiteral("add-stock-quantity-%1").arg(width));
        Toasts t;
        // Enter in the quantity saves, as the button does.
        _h.w.key(Qt::Key_Return);
        QVERIFY(_h.waitClosed(QStringLiteral("addStockDialog")));
        QCOMPARE(t.takeOnceShown(), QStringList{"Stock Added | Current stock for Pen is now 20.0"});
        QCOMPARE(cli(QStringLiteral("SELECT item_id, transaction_type, quantity, taxable_amount, gst_amount, reference_id IS NULL "
                                    "FROM sys_inventory_logs; SELECT current_stock FROM items WHERE id = %1").arg(_pen)),
                 QStringLiteral("%1|IN|10.0|500.0|90.0|1\n20.0").arg(_pen));
        // Opened again it starts afresh at the picker.
        QVERIFY(_h.w.click(QStringLiteral("itemsView.addStock")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("addStockDialog")));
        QCOMPARE(_h.w.text("addStockDialog.search.input"), QString());
        QTRY_COMPARE(_h.rows(QStringLiteral("addStockDialog.pick")), 3);
    }

    // A refused write keeps the dialog with the item and quantity, and "Add to stock" works again once
    // the cause is gone; an item deleted meanwhile is refused in words instead of closing with success.
    void failedStockWritesKeepTheDialog()
    {
        exec(QStringLiteral("CREATE TRIGGER full_disk BEFORE INSERT ON sys_inventory_logs BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
        QVERIFY(_h.openGroup(1280, QStringLiteral("items"), QStringLiteral("ItemsView")));
        QVERIFY(_h.w.click(QStringLiteral("itemsView.addStock")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("addStockDialog")));
        QVERIFY(_h.w.click(QStringLiteral("addStockDialog.pick0")));
        QVERIFY(_h.w.type(QStringLiteral("addStockDialog.quantity"), QStringLiteral("4")));
        Toasts t;
        QVERIFY(_h.w.click(QStringLiteral("addStockDialog.confirm")));
        QCOMPARE(t.takeOnceShown(), QStringList{"Error | Failed to save item: disk is full"});
        QTRY_VERIFY(_h.w.enabled(QStringLiteral("addStockDialog.confirm")));
        QVERIFY(_h.w.opened(QStringLiteral("addStockDialog")));
        QCOMPARE(_h.w.text("addStockDialog.quantity.input"), QStringLiteral("4"));
        QCOMPARE(cli(QStringLiteral("SELECT count(*) FROM sys_inventory_logs; SELECT current_stock FROM items")),
                 QStringLiteral("0\n10.0"));

        exec(QStringLiteral("DROP TRIGGER full_disk"));
        QVERIFY(await(_h.billing->deleteItem(_pen)));
        t.take();
        QCOMPARE(_h.w.text("addStockDialog.itemName"), QStringLiteral("Pen")); // as it was picked
        QVERIFY(_h.w.click(QStringLiteral("addStockDialog.confirm")));
        QCOMPARE(t.takeOnceShown(), QStringList{"Error | This item is no longer in the catalogue"});
        QVERIFY(_h.w.opened(QStringLiteral("addStockDialog")));
        QCOMPARE(cli(QStringLiteral("SELECT count(*) FROM sys_inventory_logs")), QStringLiteral("0"));
    }

    // The home screen's quick action opens the dialog over the home screen; with an empty catalogue it
    // leads to the catalogue with the item form open.
    void homeQuickActionOpensTheDialog_data() { _h.widths(); }
    void homeQuickActionOpensTheDialog()
    {
        QFETCH(int, width);
        QVERIFY(_h.start(width));
        const QString action = _h.mobile(width) ? QStringLiteral("home.mobile.addStock") : QStringLiteral("home.action.addStock");
        QVERIFY(_h.w.click(action));
        QVERIFY(_h.w.waitOpened(QStringLiteral("addStockDialog")));
        QTRY_COMPARE(_h.rows(QStringLiteral("addStockDialog.pick")), 1);
        QVERIFY(_h.w.click(QStringLiteral("addStockDialog.pick0")));
        QVERIFY(_h.w.type(QStringLiteral("addStockDialog.quantity"), QStringLiteral("2")));
        QVERIFY(_h.w.click(QStringLiteral("addStockDialog.confirm")));
        QVERIFY(_h.w.waitGone(QStringLiteral("addStockDialog")));
        QCOMPARE(cli(QStringLiteral("SELECT current_stock FROM items")), QStringLiteral("12.0"));
        QCOMPARE(Navigator::instance()->currentName(), QStringLiteral("/home"));

        QVERIFY(await(_h.billing->deleteItem(_pen)));
        QVERIFY(_h.w.click(action));
        QVERIFY(_h.w.waitOpened(QStringLiteral("addStockDialog")));
        QVERIFY(_h.w.shown(QStringLiteral("addStockDialog.empty")));
        _h.w.shot(QStringLiteral("add-stock-empty-%1").arg(width));
        QVERIFY(_h.w.click(QStringLiteral("addStockDialog.addItem")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("ItemsView")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("itemForm")));
    }

    // In the catalogue the dialog's "Add Item" opens the catalogue's own item form.
    void emptyCatalogueAddsTheItemInPlace()
    {
        exec(QStringLiteral("DELETE FROM items"));
        QVERIFY(_h.openGroup(1280, QStringLiteral("items"), QStringLiteral("ItemsView")));
        QVERIFY(_h.w.click(QStringLiteral("itemsView.addStock")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("addStockDialog")));
        QVERIFY(_h.w.click(QStringLiteral("addStockDialog.addItem")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("itemForm")));
        QVERIFY(_h.waitClosed(QStringLiteral("addStockDialog")));
        QCOMPARE(Navigator::instance()->depth(), 1);
    }

    // ---- Import menus ----

    void importMenuNeedsRegisteredSpreadsheets()
    {
        QVERIFY(_h.openGroup(1280, QStringLiteral("items"), QStringLiteral("ItemsView")));
        QVERIFY(_h.w.item(QStringLiteral("itemsView.importMenu")));
        QVERIFY(!_h.w.shown(QStringLiteral("itemsView.importMenu")));
    }

    // The progress dialog this import opened closes when it ends, and only it: an item form opened
    // meanwhile keeps what was typed. The template and the export go through the same spreadsheets,
    // the export with what the search shows.
    void catalogueImportExportAndTemplate_data() { _h.widths(); }
    void catalogueImportExportAndTemplate()
    {
        QFETCH(int, width);
        addItem(QStringLiteral("Cap AB"), 5);
        addItem(QStringLiteral("Cup"), 6, 18, QStringLiteral("6912ab"));
        FakeSpreadsheets *sheets = registerFake();
        sheets->hold = true;
        QVERIFY(_h.openGroup(width, QStringLiteral("items"), QStringLiteral("ItemsView")));
        QVERIFY(_h.w.shown(QStringLiteral("itemsView.importMenu")));
        _h.w.shot(QStringLiteral("catalogue-header-%1").arg(width));

        QVERIFY(importThroughMenu(QStringLiteral("itemsView.importMenu"), width));
        QVERIFY(_h.w.waitOpened(QStringLiteral("itemsView.importMenu.progress")));
        QCOMPARE(sheets->paths, QStringList{_files.filePath(QStringLiteral("book.xlsx"))});
        _h.w.shot(QStringLiteral("catalogue-importing-%1").arg(width));
        // An outside tap does not close it.
        QVERIFY(_h.w.clickAt(QPointF(5, 5)));
        QVERIFY(_h.w.opened(QStringLiteral("itemsView.importMenu.progress")));
        QMetaObject::invokeMethod(_h.w.object(QStringLiteral("itemForm")), "startCreate");
        QVERIFY(_h.w.waitOpened(QStringLiteral("itemForm")));
        QVERIFY(_h.w.type(QStringLiteral("itemForm.name"), QStringLiteral("Half typed")));
        Toasts t;
        emit sheets->gate.released();
        QVERIFY(_h.w.waitGone(QStringLiteral("itemsView.importMenu.progress")));
        QVERIFY(_h.w.opened(QStringLiteral("itemForm")));
        QCOMPARE(_h.w.text("itemForm.name.input"), QStringLiteral("Half typed"));
        QCOMPARE(t.take(), QStringList{}); // the catalogue says nothing of its own on success
        QVERIFY(_h.w.click(QStringLiteral("itemForm.cancel")));
        QVERIFY(_h.waitClosed(QStringLiteral("itemForm")));

        // A failure says so.
        sheets->hold = false;
        sheets->outcome = FakeSpreadsheets::Outcome::fails;
        QVERIFY(importThroughMenu(QStringLiteral("itemsView.importMenu"), width));
        QCOMPARE(t.takeOnceShown(), QStringList{"Error | Failed to import items: the workbook is damaged"});
        QVERIFY(_h.w.waitGone(QStringLiteral("itemsView.importMenu.progress")));

        QVERIFY(choose(QStringLiteral("itemsView.importMenu"), QStringLiteral("template"), width));
        QTRY_COMPARE(sheets->templates, QList<Entity>{Entity::items});
        // "ab" finds Cap AB by name and Cup by its code: those two go out, Pen does not.
        QVERIFY(_h.w.type(QStringLiteral("itemsView.search"), QStringLiteral("ab")));
        auto *screen = _h.w.top()->findChild<QObject *>(QStringLiteral("itemsView.screen"));
        QTRY_COMPARE(screen->property("query").toString(), QStringLiteral("ab"));
        QVERIFY(choose(QStringLiteral("itemsView.importMenu"), QStringLiteral("export"), width));
        QTRY_COMPARE(sheets->exported, (QStringList{"Cap AB", "Cup"}));
    }

    void supplierImportOutcomes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("added, 1280") << 1280 << int(FakeSpreadsheets::Outcome::added)
                                     << QStringList{"Import Successful | 2 supplier(s) imported"};
        QTest::newRow("added, 390") << 390 << int(FakeSpreadsheets::Outcome::added)
                                    << QStringList{"Import Successful | 2 supplier(s) imported"};
        QTest::newRow("nothing read") << 1280 << int(FakeSpreadsheets::Outcome::nothing) << QStringList{};
        QTest::newRow("damaged workbook") << 390 << int(FakeSpreadsheets::Outcome::fails)
                                          << QStringList{"Error | Failed to import suppliers: the workbook is damaged"};
    }
    void supplierImportOutcomes()
    {
        QFETCH(int, width);
        QFETCH(int, outcome);
        QFETCH(QStringList, toasts);
        FakeSpreadsheets *sheets = registerFake();
        sheets->outcome = FakeSpreadsheets::Outcome(outcome);
        QVERIFY(_h.openGroup(width, QStringLiteral("purchases"), QStringLiteral("SupplierView")));
        _h.w.shot(QStringLiteral("suppliers-header-%1").arg(width));
        Toasts t;
        QVERIFY(importThroughMenu(QStringLiteral("suppliers.importMenu"), width));
        QVERIFY(_h.w.waitGone(QStringLiteral("suppliers.importMenu.progress")));
        QTest::qWait(50);
        QCOMPARE(t.take(), toasts);
        QCOMPARE(sheets->paths.size(), 1);
        QVERIFY(choose(QStringLiteral("suppliers.importMenu"), QStringLiteral("template"), width));
        QTRY_COMPARE(sheets->templates, QList<Entity>{Entity::suppliers});
    }

    // The program's own spreadsheets refuse a file that is no workbook, whole and in words.
    void aBadWorkbookIsRefusedWhole()
    {
        SpreadsheetSeams::registerSpreadsheets();
        QVERIFY(_h.openGroup(1280, QStringLiteral("items"), QStringLiteral("ItemsView")));
        Toasts t;
        QVERIFY(importThroughMenu(QStringLiteral("itemsView.importMenu"), 1280));
        const QStringList got = t.takeOnceShown();
        QCOMPARE(got.size(), 1);
        QVERIFY2(got.first().startsWith(QStringLiteral("Error | Failed to import items: ")), qPrintable(got.first()));
        QVERIFY(_h.w.waitGone(QStringLiteral("itemsView.importMenu.progress")));
        QCOMPARE(cli(QStringLiteral("SELECT group_concat(name) FROM items")), QStringLiteral("Pen"));
    }
};

QTEST_MAIN(StockAndSheetsScreensTest)
#include "stock_and_sheets_screens_test.moc"
