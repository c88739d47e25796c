// The journey of a new user through the real program: the `tarvellon` host with data/app.so, in an X
// server of its own under openbox, on a fresh HOME and database, driven by real mouse and keyboard
// events (xdotool). The program's read-only screen probe says where things are; nothing calls into the
// program. The database is read with sqlite3, and each step leaves a screenshot in the output folder
// (JOURNEY_OUTPUT_DIR, else the working folder).
//
// Adding a step for a new screen: add a private slot after the last one (Qt Test runs them in the
// order written) and drive the screen with the helpers of journey.h:
//     QVERIFY(app().click("objectName"));            // waits for it, wheels it into view, clicks
//     QVERIFY(app().type("field", "text"));          // clicks, selects all, types, checks it took
//     QVERIFY(app().waitScreen("NavigatorName"));    // and waitShown, waitText, key("Return")
//     QCOMPARE(db().value("SELECT ..."), "...");      // the database, through sqlite3
//     shot("name");                                   // a picture of the screen
// Every wait polls with a generous deadline; once a step fails, the rest are skipped.

#include "journey.h"

#include <QCoreApplication>
#include <QStandardPaths>

using namespace journey;
using namespace Qt::StringLiterals;

class JourneyTest : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    Display _display;
    std::unique_ptr<Program> _program;
    std::unique_ptr<Database> _db;
    QString _out;
    QString _firstNumber;
    int _shots = 0;
    bool _broken = false;

    Program &app() { return *_program; }

    // Ends the program, brings up a screen of another size, and starts it there on the same data.
    bool moveToScreen(QSize size)
    {
        if (!app().close())
            return false;
        _display.stop();
        return _display.start(size) && app().start();
    }
    Database &db() { return *_db; }

    void shot(const QString &name)
    {
        // Past the page transitions and fades.
        QTest::qWait(400);
        const QString file = QDir(_out).filePath(u"%1-%2.png"_s.arg(++_shots, 2, 10, QLatin1Char('0')).arg(name));
        if (!_display.shot(file))
            qWarning().noquote() << "no screenshot" << file;
    }

    QProcessEnvironment programSettings() const
    {
        QProcessEnvironment env;
        const QString home = _dir.filePath(u"home"_s);
        env.insert(u"HOME"_s, home);
        env.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
        env.insert(u"XDG_DATA_HOME"_s, home + u"/.local/share"_s);
        env.insert(u"XDG_CACHE_HOME"_s, home + u"/.cache"_s);
        env.insert(u"XDG_RUNTIME_DIR"_s, _dir.filePath(u"run"_s));
        env.insert(u"ZUB_DATABASE_PATH"_s, _dir.filePath(u"db/zub.db"_s));
        env.insert(u"TARVELLON_SCREEN_PROBE"_s, _dir.filePath(u"probe"_s));
        env.insert(u"TARVELLON_INSTALLATION_SETTINGS"_s, _dir.filePath(u"installation.ini"_s));
        // No step reaches the Internet: the online services lead to a closed port.
        for (const QString &name : {u"TARVELLON_OAUTH_AUTHORIZE_URL"_s, u"TARVELLON_OAUTH_TOKEN_URL"_s,
                                    u"TARVELLON_IDENTITY_URL"_s, u"TARVELLON_SECURE_TOKEN_URL"_s,
                                    u"TARVELLON_FIRESTORE_URL"_s, u"TARVELLON_CLOUD_FUNCTIONS_URL"_s,
                                    u"TARVELLON_TOPUP_PAGE_URL"_s, u"TARVELLON_DRIVE_API_URL"_s})
            env.insert(name, u"http://127.0.0.1:9"_s);
        // Addresses and folders the program asks the URL plugin to open are written here instead.
        env.insert(u"TARVELLON_URL_LAUNCH_LOG"_s, _dir.filePath(u"urls.log"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        return env;
    }

private slots:
    void init()
    {
        if (_broken)
            QSKIP("an earlier step failed");
    }

    void cleanup()
    {
        if (QTest::currentTestFailed()) {
            _broken = true;
            shot(u"failed-"_s + QString::fromLatin1(QTest::currentTestFunction()));
        }
    }

    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import", "sqlite3"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
        const QString binary = qEnvironmentVariable("TARVELLON_PROGRAM");
        QVERIFY2(QFileInfo(binary).isExecutable(), "TARVELLON_PROGRAM names no program");
        _out = qEnvironmentVariable("JOURNEY_OUTPUT_DIR", QDir::currentPath());
        QVERIFY(QDir().mkpath(_out));
        for (const QString &old : QDir(_out).entryList({u"*.png"_s}, QDir::Files))
            QFile::remove(QDir(_out).filePath(old));
        QVERIFY(QDir().mkpath(_dir.filePath(u"home"_s)) && QDir().mkpath(_dir.filePath(u"run"_s)));
        QFile::setPermissions(_dir.filePath(u"run"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner);
        QVERIFY(_display.start({1366, 768}));

        // The program makes its database on a first start; everything in it from then on goes in through
        // the screens.
        QProcessEnvironment once = QProcessEnvironment::systemEnvironment();
        once.insert(programSettings());
        once.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        once.insert(u"TARVELLON_EXIT_AFTER_STARTUP"_s, u"1"_s);
        once.remove(u"TARVELLON_SCREEN_PROBE"_s);
        QVERIFY(run(binary, {}, once).has_value());
        _db = std::make_unique<Database>(_dir.filePath(u"db/zub.db"_s));
        QCOMPARE(db().value(u"PRAGMA user_version"_s), u"20"_s);

        _program = std::make_unique<Program>(_display, binary, programSettings(), _dir.filePath(u"probe"_s));
        QVERIFY(app().start());
    }

    void cleanupTestCase()
    {
        if (_program)
            _program->kill();
        _display.stop();
    }

    // A fresh database: the splash gives way to the first-run wizard, in a window filling the screen.
    void splashOpensTheWizard()
    {
        QVERIFY(app().waitScreen(u"AccountSetupView"_s));
        QVERIFY(app().waitShown(u"accountSetupView.businessName"_s));
        const QRectF window = app().windowOnScreen();
        QVERIFY2(window.width() >= 1300, qPrintable(QString::number(window.width())));
        shot(u"wizard"_s);
    }

    // Two steps; the GSTIN picks the state; finishing lands on home with the sidebar and a toast.
    void wizardSetsUpTheBusiness()
    {
        QVERIFY(app().type(u"accountSetupView.businessName"_s, u"Sharma Traders"_s));
        QVERIFY(app().type(u"accountSetupView.gstin"_s, u"27AAPFU0939F1ZV"_s));
        QVERIFY(app().waitCurrentText(u"accountSetupView.state"_s, u"Maharashtra (27)"_s));
        QVERIFY(app().click(u"accountSetupView.continue"_s));
        QVERIFY(app().waitShown(u"accountSetupView.upiId"_s));
        QVERIFY(app().type(u"accountSetupView.upiId"_s, u"sharma@okhdfc"_s));
        shot(u"wizard-payment"_s);
        QVERIFY(app().click(u"accountSetupView.finish"_s));
        QVERIFY(app().waitScreen(u"/home"_s));
        // The toast is drawn in the window, not lost.
        QVERIFY(app().waitText(u"toastHost.message"_s, [](const QString &t) { return t == u"You're all set!"_s; }));
        const bool toastInView = waitFor([&] { return app().fullyVisible(app().item(u"toastHost.bar"_s)); });
        if (!toastInView)
            qWarning().noquote() << QJsonDocument(app().item(u"toastHost.bar"_s)).toJson(QJsonDocument::Compact)
                                 << QJsonDocument(app().window()).toJson(QJsonDocument::Compact);
        QVERIFY(toastInView);
        shot(u"home-with-toast"_s);
        QCOMPARE(db().value(u"SELECT company_name || '|' || gstin || '|' || state_code || '|' || upi_id "
                            u"FROM company_profiles"_s),
                 u"Sharma Traders|27AAPFU0939F1ZV|27|sharma@okhdfc"_s);
    }

    void homeHasTheSidebar()
    {
        QVERIFY(app().waitShown(u"appDrawer.side"_s));
        QVERIFY(app().waitText(u"sidebar.header.title"_s, [](const QString &t) { return t == u"Sharma Traders"_s; }));
        QVERIFY(app().shown(u"sidebar.group.bills"_s));
        QVERIFY(app().shown(u"home.action.newInvoice"_s));
    }

    // The catalogue's first item, through the item form; it starts with no stock.
    void addsAnItemToTheCatalogue()
    {
        QVERIFY(app().click(u"sidebar.group.items"_s));
        QVERIFY(app().waitScreen(u"ItemsView"_s));
        QVERIFY(app().waitShown(u"itemsView.emptyState"_s));
        QVERIFY(app().click(u"itemsView.add"_s));
        QVERIFY(app().waitShown(u"itemForm.name"_s));
        QVERIFY(app().type(u"itemForm.name"_s, u"Basmati Rice 5kg"_s));
        QVERIFY(app().type(u"itemForm.hsn"_s, u"1006"_s));
        QVERIFY(app().type(u"itemForm.unit"_s, u"BAG"_s));
        QVERIFY(app().type(u"itemForm.gst"_s, u"5"_s));
        QVERIFY(app().type(u"itemForm.purchase.field"_s, u"400"_s));
        // 525 typed with GST is 500 before it at 5 %.
        QVERIFY(app().click(u"itemForm.selling.incl"_s));
        QVERIFY(app().type(u"itemForm.selling.field"_s, u"525"_s));
        QVERIFY(app().waitText(u"itemForm.selling.companion"_s, [](const QString &t) { return t == u"₹ 500.00"_s; }));
        shot(u"item-form"_s);
        QVERIFY(app().click(u"itemForm.save"_s));
        QVERIFY(app().waitShown(u"itemsView.row0"_s));
        QCOMPARE(db().value(u"SELECT name || '|' || hsn_code || '|' || unit || '|' || tax_rate || '|' || price || '|' || "
                            u"selling_price || '|' || current_stock FROM items"_s),
                 u"Basmati Rice 5kg|1006|BAG|5.0|400.0|500.0|0.0"_s);
        shot(u"catalogue"_s);
        // The catalogue goes out to a workbook in the documents folder.
        QVERIFY(app().click(u"itemsView.importMenu"_s));
        QVERIFY(app().click(u"appMenuPopup.entry.export"_s));
        const QDir documents(_dir.filePath(u"home/Documents"_s));
        QVERIFY(waitFor([&] { return documents.entryList({u"Items_Export_*.xlsx"_s}, QDir::Files).size() == 1; }));
        QFile workbook(documents.filePath(documents.entryList({u"Items_Export_*.xlsx"_s}, QDir::Files).first()));
        QVERIFY(waitFor([&] { return workbook.size() > 0; }));
        QVERIFY(workbook.open(QIODevice::ReadOnly));
        QCOMPARE(workbook.read(2), QByteArray("PK")); // a zip container, as every .xlsx is
    }

    // Forty bags received: from the item's invoices to its stock history and its add-stock form.
    void receivesStockOfTheItem()
    {
        QVERIFY(app().click(u"itemsView.row0.name"_s));
        QVERIFY(app().waitScreen(u"ItemInvoiceHistoryView"_s));
        QVERIFY(app().waitShown(u"itemHistory.empty"_s));
        QVERIFY(app().click(u"itemHistory.inventory"_s));
        QVERIFY(app().waitScreen(u"InventoryLogView"_s));
        QVERIFY(app().waitShown(u"inventoryLog.empty"_s));
        QVERIFY(app().click(u"inventoryLog.addStock"_s));
        QVERIFY(app().waitShown(u"inventoryAddStock.quantity"_s));
        QVERIFY(app().type(u"inventoryAddStock.quantity"_s, u"40"_s));
        // 40 × 400 = 16,000 before tax, 5 % of it 800.
        QVERIFY(app().waitText(u"inventoryAddStock.row6"_s, [](const QString &t) { return t == u"₹16800.00"_s; }));
        shot(u"add-stock"_s);
        QVERIFY(app().click(u"inventoryAddStock.confirm"_s));
        QVERIFY(app().waitText(u"inventoryLog.row0.title"_s, [](const QString &t) { return t == u"Stock Added (40.0)"_s; }));
        QVERIFY(app().waitText(u"inventoryLog.stockPill.text"_s, [](const QString &t) { return t == u"40.00 BAG"_s; }));
        QCOMPARE(db().value(u"SELECT transaction_type || '|' || quantity || '|' || taxable_amount || '|' || gst_amount "
                            u"FROM sys_inventory_logs"_s),
                 u"IN|40.0|16000.0|800.0"_s);
        QCOMPARE(db().value(u"SELECT current_stock FROM items"_s), u"40.0"_s);
        shot(u"stock-history"_s);
    }

    // The supplier the later order goes to, through the supplier dialog.
    void addsTheSupplier()
    {
        QVERIFY(app().click(u"sidebar.group.purchases"_s));
        QVERIFY(app().waitScreen(u"SupplierView"_s));
        QVERIFY(app().waitShown(u"suppliers.empty"_s));
        QVERIFY(app().click(u"suppliers.add"_s));
        QVERIFY(app().waitShown(u"supplierForm.name"_s));
        QVERIFY(app().type(u"supplierForm.name"_s, u"Mehta Grain Mart"_s));
        QVERIFY(app().type(u"supplierForm.phone"_s, u"9822012345"_s));
        QVERIFY(app().type(u"supplierForm.stateCode"_s, u"27"_s));
        shot(u"supplier-form"_s);
        QVERIFY(app().click(u"supplierForm.save"_s));
        QVERIFY(app().waitText(u"suppliers.card0.name"_s, [](const QString &t) { return t == u"Mehta Grain Mart"_s; }));
        QCOMPARE(db().value(u"SELECT name || '|' || state_code || '|' || phone FROM suppliers"_s),
                 u"Mehta Grain Mart|27|9822012345"_s);
        QVERIFY(app().click(u"sidebar.group.home"_s));
        QVERIFY(app().waitShown(u"home.action.newInvoice"_s));
    }

    // Five more bags, through the home screen's "Add Stock": the item found in the picker.
    void addsStockFromHome()
    {
        QVERIFY(app().click(u"home.action.addStock"_s));
        QVERIFY(app().waitShown(u"addStockDialog.search"_s));
        QVERIFY(app().type(u"addStockDialog.search"_s, u"basmati"_s));
        QVERIFY(app().click(u"addStockDialog.pick0"_s));
        QVERIFY(app().type(u"addStockDialog.quantity"_s, u"5"_s));
        // 5 × 400 = 2,000 before tax, 5 % of it 100; 40 + 5 after.
        QVERIFY(app().waitText(u"addStockDialog.row6"_s, [](const QString &t) { return t == u"₹2100.00"_s; }));
        QCOMPARE(app().text(u"addStockDialog.row7"_s), u"45 BAG"_s);
        shot(u"add-stock-from-home"_s);
        QVERIFY(app().click(u"addStockDialog.confirm"_s));
        QVERIFY(waitFor([&] { return !app().shown(u"addStockDialog.confirm"_s); }));
        QCOMPARE(db().value(u"SELECT group_concat(quantity, ' + ') FROM sys_inventory_logs WHERE transaction_type = 'IN'"_s),
                 u"40.0 + 5.0"_s);
        QCOMPARE(db().value(u"SELECT current_stock FROM items"_s), u"45.0"_s);
    }

    void newInvoiceFromHome()
    {
        QVERIFY(app().click(u"home.action.newInvoice"_s));
        QVERIFY(app().waitScreen(u"NewInvoiceView"_s));
        QVERIFY(app().waitShown(u"newInvoice.customerLine.button"_s));
        shot(u"new-invoice-1366"_s);
    }

    // From the customer search to the customer form: typed in, the state picked from its list with
    // the wheel, saved, and chosen for the invoice.
    void addsACustomerThroughTheForm()
    {
        QVERIFY(app().click(u"newInvoice.customerLine.button"_s));
        QVERIFY(app().waitShown(u"newInvoice.customerSearch.addNew"_s));
        QVERIFY(app().click(u"newInvoice.customerSearch.addNew"_s));
        QVERIFY(app().waitShown(u"customerFormDialog.name"_s));
        QVERIFY(app().type(u"customerFormDialog.name"_s, u"Asha Stores"_s));
        QVERIFY(app().type(u"customerFormDialog.phone"_s, u"9876543210"_s));
        QVERIFY(app().click(u"customerFormDialog.state"_s));
        QVERIFY(app().waitShown(u"customerFormDialog.state.01"_s));
        QCOMPARE(app().text(u"customerFormDialog.state.01"_s), u"01 - Jammu & Kashmir"_s);
        shot(u"customer-states"_s);
        QVERIFY(app().wheelUntilShown(u"customerFormDialog.state.05"_s, u"customerFormDialog.state.27"_s));
        QVERIFY(app().click(u"customerFormDialog.state.27"_s));
        QVERIFY(app().waitCurrentText(u"customerFormDialog.state"_s, u"27 - Maharashtra"_s));
        shot(u"state-chosen"_s);
        QVERIFY(app().type(u"customerFormDialog.city"_s, u"Pune"_s));
        shot(u"customer-form"_s);
        QVERIFY(app().click(u"customerFormDialog.save"_s));
        QVERIFY(app().waitText(u"newInvoice.customerLine.text"_s,
                               [](const QString &t) { return t.startsWith(u"Asha Stores  •  Unregistered  •  27"_s); }));
        QCOMPARE(db().value(u"SELECT name || '|' || phone || '|' || state_code || '|' || city FROM customers"_s),
                 u"Asha Stores|9876543210|27|Pune"_s);
    }

    // The item inserted before the start: its price with tax prefilled, two bags added as one line.
    void addsTheItem()
    {
        QVERIFY(app().click(u"newInvoice.itemField.button"_s));
        QVERIFY(app().waitShown(u"newInvoice.itemSearch.row0"_s));
        QVERIFY(app().click(u"newInvoice.itemSearch.row0"_s));
        QVERIFY(app().waitText(u"newInvoice.price.input"_s, [](const QString &t) { return t == u"525.00"_s; }));
        QVERIFY(app().type(u"newInvoice.quantity"_s, u"2"_s));
        QVERIFY(app().click(u"newInvoice.add"_s));
        QVERIFY(app().waitText(u"newInvoice.line0.total"_s, [](const QString &t) { return t == u"₹1050.00"_s; }));
        QCOMPARE(app().text(u"newInvoice.summaryTotal"_s), u"₹1050.00"_s);
        shot(u"new-invoice-draft"_s);
    }

    // The review at 1366 x 768 shows its actions without scrolling; saving opens the preview.
    void savesThroughTheReview()
    {
        QVERIFY(app().click(u"newInvoice.generateInvoice"_s));
        QVERIFY(app().waitShown(u"newInvoice.confirm.save"_s));
        QVERIFY(waitFor([&] { return app().fullyVisible(app().item(u"newInvoice.confirm.save"_s)); }));
        QVERIFY(app().fullyVisible(app().item(u"newInvoice.confirm.cancel"_s)));
        shot(u"review-1366x768"_s);
        QVERIFY(app().type(u"newInvoice.confirm.amount"_s, u"500"_s));
        QVERIFY(app().click(u"newInvoice.confirm.save"_s));
        QVERIFY(app().waitScreen(u"InvoicePreviewView"_s));
        _firstNumber = db().value(u"SELECT invoice_number FROM invoices"_s);
        QVERIFY2(_firstNumber.startsWith(u"INV/"_s) && _firstNumber.endsWith(u"/0001"_s), qPrintable(_firstNumber));
        QVERIFY(app().waitText(u"toastHost.message"_s,
                               [&](const QString &t) { return t == u"Invoice %1 saved"_s.arg(_firstNumber); }));
        QVERIFY(app().waitShown(u"invoicePreview.page0"_s));
        QCOMPARE(app().text(u"invoicePreview.title"_s), u"Invoice Preview: "_s + _firstNumber);
        shot(u"preview"_s);
        // 2 × 500 before tax, 5 % inside the state: CGST and SGST of 25 each, 1050 in all, 500 received in cash.
        QCOMPARE(db().value(u"SELECT grand_total || '|' || paid_amount || '|' || status FROM invoices"_s),
                 u"1050.0|500.0|DRAFT"_s);
        QCOMPARE(db().value(u"SELECT quantity || '|' || rate || '|' || cgst || '|' || sgst || '|' || total "
                            u"FROM invoice_items"_s),
                 u"2.0|500.0|25.0|25.0|1050.0"_s);
        QCOMPARE(db().value(u"SELECT current_stock FROM items"_s), u"43.0"_s);
        QCOMPARE(db().value(u"SELECT amount || '|' || payment_mode FROM payments"_s), u"500.0|CASH"_s);
    }

    void previewGoesBack()
    {
        QVERIFY(app().click(u"invoicePreview.back"_s));
        QVERIFY(app().waitScreen(u"NewInvoiceView"_s));
        QVERIFY(app().waitText(u"newInvoice.summaryTotal"_s, [](const QString &t) { return t == u"₹0.00"_s; }));
    }

    // Payroll from the sidebar: an employee with the proposed code, a salary record for this month from
    // the employee's menu with the net worked out as it is typed, and the record's salary slip.
    void paysAnEmployee()
    {
        QVERIFY(app().click(u"sidebar.group.expenses"_s));
        QVERIFY(app().waitShown(u"sidebar.item.salary"_s));
        QVERIFY(app().click(u"sidebar.item.salary"_s));
        QVERIFY(app().waitScreen(u"SalaryView"_s));
        QVERIFY(app().waitShown(u"salaryView.employeesEmpty"_s));
        shot(u"payroll-empty"_s);

        const QDate today = QDate::currentDate();
        QVERIFY(app().click(u"salaryView.addEmployee"_s));
        QVERIFY(app().waitShown(u"employeeDialog.name"_s));
        const QString code = u"EMP/%1/0001"_s.arg(today.year());
        QCOMPARE(app().text(u"employeeDialog.code.input"_s), code);
        QVERIFY(app().type(u"employeeDialog.name"_s, u"Ramesh Kumar"_s));
        QVERIFY(app().type(u"employeeDialog.designation"_s, u"Cashier"_s));
        QVERIFY(app().type(u"employeeDialog.salary"_s, u"25000"_s));
        shot(u"payroll-employee-dialog"_s);
        QVERIFY(app().click(u"employeeDialog.save"_s));
        QVERIFY(app().waitText(u"employeeTile.0.name"_s, [](const QString &t) { return t == u"Ramesh Kumar"_s; }));
        QCOMPARE(db().value(u"SELECT employee_code || '|' || name || '|' || designation || '|' || monthly_salary || '|' "
                            u"|| is_active FROM employees"_s),
                 code + u"|Ramesh Kumar|Cashier|25000.0|1"_s);

        QVERIFY(app().click(u"employeeTile.0.menu"_s));
        QVERIFY(app().click(u"appMenuPopup.entry.salary"_s));
        QVERIFY(app().waitShown(u"salaryRecordDialog.basic"_s));
        QCOMPARE(app().text(u"salaryRecordDialog.basic.input"_s), u"25000.00"_s);
        QVERIFY(app().type(u"salaryRecordDialog.allowances"_s, u"1500"_s));
        QVERIFY(app().type(u"salaryRecordDialog.deductions"_s, u"500"_s));
        QVERIFY(app().waitText(u"salaryRecordDialog.net"_s,
                               [](const QString &t) { return t == u"Net Salary: Rs. 26000.00"_s; }));
        shot(u"payroll-record-dialog"_s);
        QVERIFY(app().click(u"salaryRecordDialog.save"_s));
        QVERIFY(app().waitText(u"toastHost.message"_s, [](const QString &t) { return t == u"Salary record added"_s; }));
        QCOMPARE(db().value(u"SELECT salary_month || '|' || pay_date || '|' || basic_salary || '|' || allowances || '|' "
                            u"|| deductions || '|' || net_salary || '|' || payment_mode FROM salary_records"_s),
                 u"%1|%2|25000.0|1500.0|500.0|26000.0|CASH"_s.arg(today.toString(u"yyyy-MM"_s),
                                                                   today.toString(u"yyyy-MM-dd"_s)));
        QVERIFY(app().waitText(u"salaryView.paidTile.value"_s, [](const QString &t) { return t == u"Rs. 26000.00"_s; }));

        QVERIFY(app().click(u"salaryView.tab.records"_s));
        QVERIFY(app().click(u"salaryRecordTile.0.pdf"_s));
        QVERIFY(app().waitScreen(u"SalarySlipPreviewView"_s));
        QVERIFY(app().waitShown(u"salarySlipPreview.page0"_s));
        QCOMPARE(app().text(u"salarySlipPreview.title"_s), u"Salary Slip: Ramesh Kumar"_s);
        shot(u"payroll-slip"_s);
        QVERIFY(app().click(u"salarySlipPreview.back"_s));
        QVERIFY(app().waitScreen(u"SalaryView"_s));
    }

    // Closed with Alt+F4 it ends cleanly; started again it opens at home (no wizard), and the next
    // invoice takes the next number.
    void restartShowsTheNextNumber()
    {
        QVERIFY(app().close());
        QVERIFY(app().start());
        QVERIFY(app().waitScreen(u"/home"_s));
        QVERIFY(app().waitShown(u"appDrawer.side"_s));
        QVERIFY(app().click(u"home.action.newInvoice"_s));
        QVERIFY(app().waitScreen(u"NewInvoiceView"_s));
        const QString next = _firstNumber.left(_firstNumber.size() - 4) + u"0002"_s;
        QVERIFY(app().waitText(u"newInvoice.draftNumber"_s, [&](const QString &t) { return t == u"Draft "_s + next; }));
        shot(u"restarted-next-number"_s);
    }

    // Invoice PDFs from the sidebar: this month's invoice written into a new folder, which goes to
    // the file manager through the URL plugin.
    void invoicePdfsWritten()
    {
        QVERIFY(app().click(u"sidebar.item.bulk_invoice_pdfs"_s));
        QVERIFY(app().waitScreen(u"BulkInvoicePdfView"_s));
        QVERIFY(app().waitText(u"bulkPdf.count"_s, [](const QString &t) { return t == u"1"_s; }));
        QCOMPARE(app().text(u"bulkPdf.total"_s), u"Rs. 1,050.00"_s);
        shot(u"invoice-pdfs"_s);
        QVERIFY(app().click(u"bulkPdf.generate"_s));
        QVERIFY(app().waitShown(u"bulkPdf.doneText"_s));
        shot(u"invoice-pdfs-done"_s);
        const QDir runs(_dir.filePath(u"home/Documents/Invoice_PDFs"_s));
        const QStringList folders = runs.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.size(), 1);
        const QString folder = runs.filePath(folders.first());
        const QString file = u"001_"_s + QString(_firstNumber).replace(QLatin1Char('/'), QLatin1Char('_')) + u".pdf"_s;
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{file});
        const std::optional<QString> info = run(u"pdfinfo"_s, {QDir(folder).filePath(file)});
        QVERIFY(info && info->contains(u"Pages:"_s));
        QVERIFY(waitFor([&] {
            QFile log(_dir.filePath(u"urls.log"_s));
            return log.open(QIODevice::ReadOnly) &&
                   log.readAll().contains(QUrl::fromLocalFile(folder).toEncoded());
        }));
        QVERIFY(app().click(u"bulkPdf.doneClose"_s));
    }

    // The template gallery from the sidebar: the distributor layout in teal, saved into the profile.
    void templatesChosenAndSaved()
    {
        QVERIFY(app().wheelUntilShown(u"sidebar.group.home"_s, u"sidebar.group.settings"_s));
        QVERIFY(app().click(u"sidebar.group.settings"_s));
        QVERIFY(app().wheelUntilShown(u"sidebar.group.home"_s, u"sidebar.item.templates"_s) ||
                app().wheelUntilShown(u"sidebar.group.settings"_s, u"sidebar.item.templates"_s));
        QVERIFY(app().click(u"sidebar.item.templates"_s));
        QVERIFY(app().waitScreen(u"InvoiceTemplatesView"_s));
        QVERIFY(app().waitShown(u"templates.card.13.area"_s));
        shot(u"templates-1366"_s);
        QVERIFY(app().click(u"templates.card.13.area"_s));
        QVERIFY(app().click(u"templates.swatch.8"_s));
        QVERIFY(app().waitText(u"templates.colorText"_s, [](const QString &t) { return t == u"#009688"_s; }));
        QVERIFY(app().click(u"templates.save"_s));
        QVERIFY(app().waitText(u"toastHost.message"_s,
                               [](const QString &t) { return t == u"Applied: Distributor Invoice"_s; }));
        shot(u"templates-saved"_s);
        QCOMPARE(db().value(u"SELECT template_id || '|' || primary_color || '|' || show_logo FROM company_profiles"_s),
                 u"13|0xFF009688|0"_s);
    }

    // Purchases: an order for ten bags of the rice from the supplier, through the order form, with its
    // tax-inclusive price prefilled.
    void ordersFromTheSupplier()
    {
        // The gallery left the sidebar scrolled down to the settings.
        QVERIFY(app().wheelUntilShown(u"sidebar.group.settings"_s, u"sidebar.group.purchases"_s, -1));
        QVERIFY(app().click(u"sidebar.group.purchases"_s));
        QVERIFY(app().waitScreen(u"SupplierView"_s));
        QVERIFY(app().wheelUntilShown(u"sidebar.group.purchases"_s, u"sidebar.item.purchase_orders"_s));
        QVERIFY(app().click(u"sidebar.item.purchase_orders"_s));
        QVERIFY(app().waitScreen(u"PurchaseOrderView"_s));
        QVERIFY(app().waitShown(u"purchaseOrders.empty"_s));
        QVERIFY(app().click(u"purchaseOrders.new"_s));
        QVERIFY(app().click(u"poForm.supplier.box"_s));
        QVERIFY(app().click(u"poForm.supplier.option0"_s));
        QVERIFY(app().click(u"poForm.item.box"_s));
        QVERIFY(app().click(u"poForm.item.option0"_s));
        // 400 before tax at 5 %.
        QVERIFY(app().waitText(u"poForm.price.input"_s, [](const QString &t) { return t == u"420.00"_s; }));
        QVERIFY(app().type(u"poForm.quantity"_s, u"10"_s));
        QVERIFY(app().click(u"poForm.add"_s));
        QVERIFY(app().waitText(u"poForm.total"_s, [](const QString &t) { return t == u"Total: ₹4000.00"_s; }));
        shot(u"purchase-order-form"_s);
        QVERIFY(app().click(u"poForm.confirm"_s));
        const QString year = _firstNumber.section(u'/', 1, 1);
        QVERIFY(app().waitText(u"purchaseOrders.card0.number"_s, [&](const QString &t) { return t == u"PO/"_s + year + u"/0001"_s; }));
        QCOMPARE(db().value(u"SELECT po_number || '|' || status || '|' || total_amount FROM purchase_orders"_s),
                 u"PO/"_s + year + u"/0001|DRAFT|4000.0"_s);
        QCOMPARE(db().value(u"SELECT current_stock FROM items"_s), u"43.0"_s);
        shot(u"purchase-orders"_s);
    }

    // Sent, received, and converted from its own screen into the supplier's bill, which brings the
    // bags into stock.
    void convertsTheReceivedOrder()
    {
        for (const QString &move : {u"sent"_s, u"received"_s}) {
            QVERIFY(app().click(u"purchaseOrders.card0.menu"_s));
            QVERIFY(app().click(u"appMenuPopup.entry."_s + move));
            QVERIFY(app().waitText(u"purchaseOrders.card0.status.text"_s,
                                   [&](const QString &t) { return t == move.toUpper(); }));
        }
        QVERIFY(app().click(u"purchaseOrders.card0"_s));
        QVERIFY(app().waitScreen(u"PurchaseOrderDetailView"_s));
        QVERIFY(app().waitText(u"purchaseOrderDetail.banner.text"_s, [](const QString &t) { return t == u"Goods Received"_s; }));
        QVERIFY(app().click(u"purchaseOrderDetail.convert"_s));
        QVERIFY(app().type(u"convertDialog.number"_s, u"MGM/881"_s));
        shot(u"convert-order"_s);
        QVERIFY(app().click(u"convertDialog.convert"_s));
        QVERIFY(app().waitText(u"toastHost.message"_s,
                               [](const QString &t) { return t == u"Purchase Invoice MGM/881 saved. Stock updated."_s; }));
        // 10 × 400 at 5 % from a supplier of the same state: CGST and SGST of 100 each.
        QCOMPARE(db().value(u"SELECT pi_number || '|' || total_taxable || '|' || total_cgst || '|' || total_sgst || '|' || "
                            u"grand_total FROM purchase_invoices"_s),
                 u"MGM/881|4000.0|100.0|100.0|4200.0"_s);
        QCOMPARE(db().value(u"SELECT quantity || '|' || reference_id FROM sys_inventory_logs WHERE transaction_type = 'IN'"_s),
                 u"10.0|MGM/881"_s);
        QCOMPARE(db().value(u"SELECT current_stock FROM items"_s), u"53.0"_s);
        QCOMPARE(db().value(u"SELECT status FROM purchase_orders"_s), u"RECEIVED"_s);
        QVERIFY(waitFor([&] { return !app().shown(u"purchaseOrderDetail.convert"_s); }));
        shot(u"order-converted"_s);
        QVERIFY(app().click(u"purchaseOrderDetail.appBar.back"_s));
        QVERIFY(app().waitScreen(u"PurchaseOrderView"_s));
    }

    // Home after the sale and the bill: the week's sales, what is still to collect, the newest document.
    void homeFiguresAfterTheSale()
    {
        QVERIFY(app().wheelUntilShown(u"sidebar.group.purchases"_s, u"sidebar.group.home"_s, -1));
        QVERIFY(app().click(u"sidebar.group.home"_s));
        QVERIFY(app().waitScreen(u"HomeView"_s) || app().waitScreen(u"/home"_s));
        QVERIFY(app().waitText(u"home.stat.revenue.value"_s, [](const QString &t) { return t == u"₹1,050"_s; }));
        QCOMPARE(app().text(u"home.stat.toCollect.value"_s), u"₹550"_s);
        QCOMPARE(app().text(u"home.recent0.number"_s), _firstNumber);
        shot(u"home-dashboard"_s);
    }

    // The statement counts the sale and the bill without their GST; GSTR-3B of the month sets the
    // bill's credit against the sale's tax.
    void profitAndGstReturns()
    {
        QVERIFY(app().click(u"sidebar.group.reports"_s));
        QVERIFY(app().waitScreen(u"ProfitLossView"_s));
        // 1050 less 50 of GST; the bill 4200 less 200.
        QVERIFY(app().waitText(u"pnl.line0"_s, [](const QString &t) { return t == u"₹1000.00"_s; }));
        QCOMPARE(app().text(u"pnl.line2"_s), u"-₹3000.00"_s);
        shot(u"profit-and-loss"_s);
        QVERIFY(app().click(u"sidebar.item.gstr"_s));
        QVERIFY(app().waitScreen(u"GstrReportsView"_s));
        QVERIFY(app().waitText(u"gstr.summary1.value0"_s, [](const QString &t) { return t == u"1"_s; }));
        QVERIFY(app().click(u"gstr.tab3b"_s));
        QVERIFY(app().waitText(u"gstr.net.value0"_s, [](const QString &t) { return t == u"₹-75.00"_s; }));
        shot(u"gst-returns"_s);
        // The month chip opens the picker on its years; cancelled, the month stays.
        const QString month = app().text(u"gstr.month"_s);
        QVERIFY(app().click(u"gstr.month"_s));
        QVERIFY(app().waitShown(u"datePickerDialog.years"_s));
        shot(u"gst-month-years"_s);
        QVERIFY(app().click(u"datePickerDialog.cancel"_s));
        QVERIFY(waitFor([&] { return !app().shown(u"datePickerDialog.years"_s); }));
        QCOMPARE(app().text(u"gstr.month"_s), month);
    }

    // An order file of the sales app imported through the file dialog (its path typed after Ctrl+L):
    // the customer is found by phone and the rice by name, so the order is ready; converted, it becomes
    // the next invoice, takes its bags out of stock, and opens from its card.
    void importsAndConvertsASalesOrder()
    {
        const QString path = _dir.filePath(u"orders.json"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"source_app":"zub_sales","orders":[{"order_number":"SO-7001","order_date":"2026-05-09",
            "customer":{"name":"Asha","phone":"9876543210"},"subtotal":1500,"gst_amount":75,"grand_total":1575,
            "items":[{"name":"basmati rice 5kg","quantity":3,"unit_price":500,"line_total":1500}]}]})");
        file.close();

        QVERIFY(app().wheelUntilShown(u"sidebar.group.purchases"_s, u"sidebar.group.bills"_s, -1));
        if (!app().shown(u"sidebar.item.imported_sales_orders"_s))
            QVERIFY(app().click(u"sidebar.group.bills"_s));
        QVERIFY(app().wheelUntilShown(u"sidebar.group.bills"_s, u"sidebar.item.imported_sales_orders"_s));
        QVERIFY(app().click(u"sidebar.item.imported_sales_orders"_s));
        QVERIFY(app().waitScreen(u"ImportedSalesOrdersView"_s));
        QVERIFY(app().waitShown(u"importedOrders.empty"_s));
        shot(u"imported-orders-empty"_s);
        QVERIFY(app().click(u"importedOrders.import"_s));
        QTest::qWait(1000); // the dialog names none of its parts: give it time to open
        shot(u"imported-orders-file-dialog"_s);
        QVERIFY(app().key(u"ctrl+l"_s));
        QTest::qWait(300);
        QVERIFY(app().typeText(path));
        QVERIFY(app().key(u"Return"_s));
        QVERIFY(app().waitText(u"toastHost.message"_s,
                               [](const QString &t) { return t == u"1 new, 0 updated, 0 duplicate, 0 skipped."_s; }));
        QVERIFY(app().waitShown(u"importedOrders.card.SO-7001"_s));
        QCOMPARE(app().text(u"importedOrders.count.READY"_s), u"Ready: 1"_s);
        shot(u"imported-orders-ready"_s);

        QVERIFY(app().click(u"importedOrders.createInvoice"_s));
        const QString next = _firstNumber.left(_firstNumber.size() - 4) + u"0002"_s;
        QVERIFY(app().waitText(u"toastHost.message"_s, [&](const QString &t) {
            return t == u"Invoice %1 created from imported order"_s.arg(next);
        }));
        QVERIFY(app().waitShown(u"importedOrders.openInvoice"_s));
        // 3 × 500 before tax at 5 % inside the state.
        QCOMPARE(db().value(u"SELECT i.invoice_number || '|' || i.grand_total || '|' || o.status FROM invoices i "
                            u"JOIN imported_sales_orders o ON o.created_invoice_id = i.id"_s),
                 next + u"|1575.0|INVOICED"_s);
        QCOMPARE(db().value(u"SELECT current_stock FROM items"_s), u"50.0"_s);
        shot(u"imported-orders-invoiced"_s);
        QVERIFY(app().click(u"importedOrders.openInvoice"_s));
        QVERIFY(app().waitScreen(u"InvoicePreviewView"_s));
        QVERIFY(app().waitText(u"invoicePreview.title"_s, [&](const QString &t) { return t == u"Invoice Preview: "_s + next; }));
        QVERIFY(app().click(u"invoicePreview.back"_s));
        QVERIFY(app().waitScreen(u"ImportedSalesOrdersView"_s));
    }

    // Sales from the sidebar: the first invoice in the hub's list under the imported order's, its
    // review, and the rest of its balance recorded there, which makes it paid; the ledger then shows
    // only the imported order's invoice outstanding.
    void salesReviewTakesAPayment()
    {
        QVERIFY(app().wheelUntilShown(u"sidebar.group.bills"_s, u"sidebar.item.sales_documents"_s, -1));
        QVERIFY(app().click(u"sidebar.item.sales_documents"_s));
        QVERIFY(app().waitScreen(u"SalesDocumentsView"_s));
        QVERIFY(app().waitText(u"invoicesList.row1.number.value"_s, [&](const QString &t) { return t == _firstNumber; }));
        QCOMPARE(app().text(u"invoicesList.row1.status.text"_s), u"PARTIAL"_s);
        QCOMPARE(app().text(u"invoicesList.row0.status.text"_s), u"DUE"_s);
        shot(u"sales-hub"_s);
        // The hub's display options: the tax cells go and come back with Reset.
        QVERIFY(app().click(u"salesHub.customize"_s));
        QVERIFY(app().waitShown(u"salesHub.options.tax"_s));
        QVERIFY(app().click(u"salesHub.options.tax"_s));
        QVERIFY(waitFor([&] { return !app().shown(u"invoicesList.row1.taxable"_s); }));
        shot(u"sales-hub-options"_s);
        QVERIFY(app().click(u"salesHub.options.reset"_s));
        QVERIFY(waitFor([&] { return app().shown(u"invoicesList.row1.taxable"_s); }));
        QVERIFY(app().click(u"salesHub.options.done"_s));
        QVERIFY(waitFor([&] { return !app().shown(u"salesHub.options.done"_s); }));
        QVERIFY(app().click(u"invoicesList.row1"_s));
        QVERIFY(app().waitScreen(u"InvoiceDetailView"_s));
        QVERIFY(app().waitText(u"review.status.text"_s, [](const QString &t) { return t == u"PARTIAL"_s; }));
        // A stored invoice's place of supply is its customer's state.
        QCOMPARE(app().text(u"review.metric.place.value"_s), u"27 - Maharashtra"_s);
        shot(u"invoice-review"_s);
        QVERIFY(app().click(u"review.record"_s));
        QVERIFY(app().waitShown(u"collectPaymentDialog.amount"_s));
        QVERIFY(app().type(u"collectPaymentDialog.amount"_s, u"550"_s));
        QVERIFY(app().click(u"collectPaymentDialog.record"_s));
        QVERIFY(app().waitText(u"review.status.text"_s, [](const QString &t) { return t == u"PAID"_s; }));
        QCOMPARE(db().value(u"SELECT paid_amount FROM invoices WHERE invoice_number = '"_s + _firstNumber + u"'"_s), u"1050.0"_s);
        QCOMPARE(db().value(u"SELECT group_concat(amount, '|') FROM (SELECT amount FROM payments ORDER BY id)"_s),
                 u"500.0|550.0"_s);
        QVERIFY(waitFor([&] { return !app().shown(u"review.record"_s); }));
        shot(u"invoice-review-paid"_s);
        QVERIFY(app().click(u"review.back"_s));
        QVERIFY(app().waitScreen(u"SalesDocumentsView"_s));
        QVERIFY(app().waitText(u"invoicesList.row1.status.text"_s, [](const QString &t) { return t == u"PAID"_s; }));

        QVERIFY(app().wheelUntilShown(u"sidebar.group.bills"_s, u"sidebar.group.reports"_s));
        QVERIFY(app().click(u"sidebar.group.reports"_s));
        QVERIFY(app().wheelUntilShown(u"sidebar.group.reports"_s, u"sidebar.item.ledger"_s));
        QVERIFY(app().click(u"sidebar.item.ledger"_s));
        QVERIFY(app().waitScreen(u"PaymentLedgerView"_s));
        QVERIFY(app().waitText(u"ledger.invoiced.amount"_s, [](const QString &t) { return t == u"₹2625.00"_s; }));
        QCOMPARE(app().text(u"ledger.outstanding.amount"_s), u"₹1575.00"_s);
        shot(u"payment-ledger"_s);
    }

    // The customer from the sidebar: her two invoices, the first paid in full, the imported order's owed;
    // the customers' template from their spreadsheet menu.
    void customerDetailsShowThePayments()
    {
        QVERIFY(app().wheelUntilShown(u"sidebar.group.reports"_s, u"sidebar.group.customers"_s, -1));
        QVERIFY(app().click(u"sidebar.group.customers"_s));
        QVERIFY(app().waitScreen(u"CustomerView"_s));
        // 1366 wide: the customers are a table.
        QVERIFY(app().waitText(u"customers.row0.name"_s, [](const QString &t) { return t == u"Asha Stores"_s; }));
        QCOMPARE(app().text(u"customers.row0.orders"_s), u"2"_s);
        QCOMPARE(app().text(u"customers.row0.sales"_s), u"₹2,625.00"_s);
        QCOMPARE(app().text(u"customers.row0.state"_s), u"27"_s);
        shot(u"customers"_s);
        // Its spreadsheet menu: the template is written into the documents folder.
        QVERIFY(app().click(u"customers.importMenu"_s));
        QVERIFY(app().click(u"appMenuPopup.entry.template"_s));
        QFileInfo sheetTemplate(_dir.filePath(u"home/Documents/Customer_Import_Template.xlsx"_s));
        QVERIFY(waitFor([&] {
            sheetTemplate.refresh();
            return sheetTemplate.size() > 0;
        }));
        QVERIFY(app().click(u"customers.row0.open"_s));
        QVERIFY(app().waitScreen(u"CustomerDetailView"_s));
        QVERIFY(app().waitText(u"customerDetail.figure.paid"_s, [](const QString &t) { return t == u"₹1,050.00"_s; }));
        QCOMPARE(app().text(u"customerDetail.figure.balance"_s), u"₹1,575.00"_s);
        QVERIFY(app().waitText(u"customerDetail.payment1.amount"_s, [](const QString &t) { return t == u"₹500.00"_s; }));
        QCOMPARE(app().text(u"customerDetail.payment0.amount"_s), u"₹550.00"_s);
        QVERIFY(app().shown(u"customerDetail.collect"_s));
        shot(u"customer-details"_s);
        QVERIFY(app().click(u"customerDetail.back"_s));
        QVERIFY(app().waitScreen(u"CustomerView"_s));
    }

    // The shop's rent, recorded on the expenses screen; the total card shows it.
    void recordsAnExpense()
    {
        QVERIFY(app().wheelUntilShown(u"sidebar.group.customers"_s, u"sidebar.group.expenses"_s));
        QVERIFY(app().click(u"sidebar.group.expenses"_s));
        QVERIFY(app().waitScreen(u"ExpensesView"_s));
        QVERIFY(app().waitShown(u"expenses.empty"_s));
        QVERIFY(app().click(u"expenses.add"_s));
        QVERIFY(app().waitShown(u"expenseForm.description"_s));
        QVERIFY(app().type(u"expenseForm.description"_s, u"Shop rent"_s));
        QVERIFY(app().type(u"expenseForm.amount"_s, u"12000"_s));
        QVERIFY(app().type(u"expenseForm.reference"_s, u"RENT-APR"_s));
        shot(u"expense-form"_s);
        QVERIFY(app().click(u"expenseForm.save"_s));
        QVERIFY(app().waitText(u"expenses.total"_s, [](const QString &t) { return t == u"₹12000.00"_s; }));
        QCOMPARE(db().value(u"SELECT description || '|' || amount || '|' || payment_mode || '|' || receipt_reference || '|' || "
                            u"(expense_date = date('now', 'localtime')) FROM expenses"_s),
                 u"Shop rent|12000.0|CASH|RENT-APR|1"_s);
        shot(u"expenses"_s);
    }

    // The wallet from the sidebar's Messages, before any Google account is linked: ₹0.00 and no price;
    // a top-up of ₹250 asks for the sign-in and opens no payment page.
    void walletWithoutAnAccount()
    {
        // An open group above may have pushed Messages below the sidebar's fold.
        if (!app().fullyVisible(app().item(u"sidebar.group.messages"_s)))
            QVERIFY(app().wheelUntilShown(u"sidebar.group.expenses"_s, u"sidebar.group.messages"_s) ||
                    app().wheelUntilShown(u"sidebar.group.home"_s, u"sidebar.group.messages"_s));
        QVERIFY(app().click(u"sidebar.group.messages"_s));
        if (!waitFor([&] { return app().screen() == u"WalletView"_s; }, 1500))
            QVERIFY(app().click(u"sidebar.item.wallet"_s));
        QVERIFY(app().waitScreen(u"WalletView"_s));
        QVERIFY(app().waitText(u"WalletView.balance"_s, [](const QString &t) { return t == u"₹0.00"_s; }));
        QVERIFY(!app().shown(u"WalletView.priceChip"_s));
        QVERIFY(app().waitShown(u"WalletView.ledgerEmpty"_s));
        shot(u"wallet"_s);
        QVERIFY(app().click(u"WalletView.addMoney"_s));
        QVERIFY(app().waitShown(u"WalletView.amount"_s));
        QVERIFY(app().type(u"WalletView.amount"_s, u"250"_s));
        // Without the wallet's terms the least top-up is ₹10.00 and no fee is guessed.
        QCOMPARE(app().text(u"WalletView.amountHint"_s), u"Minimum ₹10.00"_s);
        QVERIFY(!app().shown(u"WalletView.breakdown"_s));
        shot(u"wallet-add-money"_s);
        QVERIFY(app().click(u"WalletView.continueToPayment"_s));
        QVERIFY(app().waitText(u"toastHost.message"_s, [](const QString &t) { return t == u"Sign in with Google first."_s; }));
        QVERIFY(waitFor([&] { return !app().shown(u"WalletView.continueToPayment"_s); }));
        QVERIFY(!app().shown(u"WalletView.reopenPage"_s));
        QFile log(_dir.filePath(u"urls.log"_s));
        QVERIFY(!log.open(QIODevice::ReadOnly) || !log.readAll().contains("http"));
        shot(u"wallet-sign-in-needed"_s);
    }

    // Settings from the sidebar: the backup's password typed twice, then the save dialog, where the
    // file's path is typed after Ctrl+L; the container is written. Then Restore Data: the open dialog
    // takes the same path, the password opens it, the preview counts its rows, and "Proceed to Restore"
    // brings the data back and lands on Home.
    void backupAndRestoreFromSettings()
    {
        // Settings is the sidebar's last group, below the wallet's Messages.
        if (!app().fullyVisible(app().item(u"sidebar.group.settings"_s)))
            QVERIFY(app().wheelUntilShown(u"sidebar.group.messages"_s, u"sidebar.group.settings"_s) ||
                    app().wheelUntilShown(u"sidebar.group.expenses"_s, u"sidebar.group.settings"_s));
        QVERIFY(app().click(u"sidebar.group.settings"_s));
        QVERIFY(app().wheelUntilShown(u"sidebar.group.settings"_s, u"sidebar.item.settings"_s) ||
                app().wheelUntilShown(u"sidebar.group.home"_s, u"sidebar.item.settings"_s));
        QVERIFY(app().click(u"sidebar.item.settings"_s));
        QVERIFY(app().waitScreen(u"SettingsView"_s));
        QVERIFY(app().waitShown(u"settings.restoreData"_s));
        QVERIFY(app().waitText(u"settings.driveStatus.title"_s, [](const QString &t) { return t == u"Google Drive Not Connected"_s; }));
        shot(u"settings"_s);
        QVERIFY(app().click(u"settings.backupData"_s));
        QVERIFY(app().type(u"backupPasswordDialog.password"_s, u"journey secret"_s));
        QVERIFY(app().type(u"backupPasswordDialog.confirmation"_s, u"journey secret"_s));
        shot(u"backup-password"_s);
        QVERIFY(app().click(u"backupPasswordDialog.confirm"_s));
        QVERIFY(waitFor([&] { return !app().shown(u"backupPasswordDialog.confirm"_s); }));
        QTest::qWait(1000); // the dialog names none of its parts: give it time to open
        shot(u"backup-save-dialog"_s);
        const QString path = _dir.filePath(u"journey.zubbak"_s);
        QVERIFY(app().key(u"ctrl+l"_s));
        QTest::qWait(300);
        QVERIFY(app().typeText(path));
        QVERIFY(app().key(u"Return"_s));
        QVERIFY(app().waitText(u"toastHost.message"_s,
                               [&](const QString &t) { return t == u"Encrypted backup saved to "_s + path; }));
        QVERIFY(QFileInfo(path).size() > 1000);
        const QString customers = db().value(u"SELECT count(*) FROM customers"_s);
        const QString invoices = db().value(u"SELECT count(*) FROM invoices"_s);

        QVERIFY(waitFor([&] { return !app().shown(u"toastHost.message"_s); }));
        QVERIFY(app().click(u"settings.restoreData"_s));
        QTest::qWait(1000);
        shot(u"restore-open-dialog"_s);
        QVERIFY(app().key(u"ctrl+l"_s));
        QTest::qWait(300);
        QVERIFY(app().typeText(path));
        QVERIFY(app().key(u"Return"_s));
        QVERIFY(app().type(u"backupPasswordDialog.password"_s, u"journey secret"_s));
        QVERIFY(app().click(u"backupPasswordDialog.confirm"_s));
        QVERIFY(app().waitShown(u"restorePreviewDialog.proceed"_s));
        QVERIFY(app().waitText(u"restorePreviewDialog.company"_s, [](const QString &t) { return t.startsWith(u"Company: "_s); }));
        shot(u"restore-preview"_s);
        QVERIFY(app().click(u"restorePreviewDialog.proceed"_s));
        QVERIFY(app().waitText(u"toastHost.message"_s,
                               [](const QString &t) { return t == u"Database has been restored successfully."_s; }));
        QVERIFY(app().waitScreen(u"/home"_s));
        QCOMPARE(db().value(u"SELECT count(*) FROM customers"_s), customers);
        QCOMPARE(db().value(u"SELECT count(*) FROM invoices"_s), invoices);
        shot(u"restored-home"_s);
    }

    // The settings' messaging card before any Google account is linked: why there is no balance, and a
    // Retry that asks again without a word from the network.
    void messagingCardWithoutAnAccount()
    {
        // The restore before landed on Home; its Settings group may still stand open in the sidebar.
        if (!app().fullyVisible(app().item(u"sidebar.item.settings"_s))) {
            if (!app().fullyVisible(app().item(u"sidebar.group.settings"_s)))
                QVERIFY(app().wheelUntilShown(u"sidebar.group.messages"_s, u"sidebar.group.settings"_s) ||
                        app().wheelUntilShown(u"sidebar.group.home"_s, u"sidebar.group.settings"_s));
            if (!app().shown(u"sidebar.item.settings"_s))
                QVERIFY(app().click(u"sidebar.group.settings"_s));
            QVERIFY(app().wheelUntilShown(u"sidebar.group.settings"_s, u"sidebar.item.settings"_s) ||
                    app().wheelUntilShown(u"sidebar.group.home"_s, u"sidebar.item.settings"_s));
        }
        if (app().screen() != u"SettingsView"_s)
            QVERIFY(app().click(u"sidebar.item.settings"_s));
        QVERIFY(app().waitScreen(u"SettingsView"_s));
        QVERIFY(app().wheelUntilShown(u"settings.heading"_s, u"settings.messaging.retry"_s));
        QVERIFY(app().waitText(u"settings.messaging.emptyText"_s,
                               [](const QString &t) { return t == u"Link a Google account in Settings first."_s; }));
        QVERIFY(app().shown(u"settings.messaging.offline"_s));
        shot(u"settings-messaging"_s);
        QVERIFY(app().click(u"settings.messaging.retry"_s));
        QVERIFY(app().waitText(u"settings.messaging.emptyText"_s,
                               [](const QString &t) { return t == u"Link a Google account in Settings first."_s; }));
    }

    // Send to CA from the Export screen: the period's summary, an address refused in words, and Cancel.
    void sendToCaDialog()
    {
        if (!app().fullyVisible(app().item(u"sidebar.group.bills"_s)))
            QVERIFY(app().wheelUntilShown(u"sidebar.group.settings"_s, u"sidebar.group.bills"_s, -1));
        QVERIFY(app().click(u"sidebar.group.bills"_s));
        QVERIFY(app().wheelUntilShown(u"sidebar.group.bills"_s, u"sidebar.item.export"_s));
        QVERIFY(app().click(u"sidebar.item.export"_s));
        QVERIFY(app().waitScreen(u"ExportInvoicesView"_s));
        QVERIFY(app().click(u"exportInvoices.sendToCa"_s));
        QVERIFY(app().waitText(u"sendToCa.summary"_s, [](const QString &t) { return t.endsWith(u" · all available invoices"_s); }));
        QVERIFY(app().type(u"sendToCa.email"_s, u"ca@example"_s));
        QVERIFY(app().click(u"sendToCa.send"_s));
        QVERIFY(app().waitText(u"sendToCa.error"_s, [](const QString &t) { return t == u"Enter your CA's email address."_s; }));
        shot(u"send-to-ca"_s);
        QVERIFY(app().click(u"sendToCa.cancel"_s));
        QVERIFY(waitFor([&] { return !app().shown(u"sendToCa.send"_s); }));
        QVERIFY(app().shown(u"exportInvoices.sendToCa"_s));
    }

    // The same program on a tablet's screen: its window fills 834 × 1112; the sidebar stays, the
    // summary follows the sections, every entry control keeps its width and the save is in reach.
    void onATabletScreen()
    {
        QVERIFY(moveToScreen({834, 1112}));
        QVERIFY(app().waitScreen(u"/home"_s));
        QVERIFY(app().waitShown(u"appDrawer.side"_s));
        shot(u"home-834"_s);
        QVERIFY(app().click(u"home.action.newInvoice"_s));
        QVERIFY(app().waitScreen(u"NewInvoiceView"_s));
        QVERIFY(app().waitShown(u"newInvoice.summaryBelow"_s));
        for (const QString &name : {u"newInvoice.itemField"_s, u"newInvoice.quantity"_s, u"newInvoice.price"_s,
                                   u"newInvoice.add"_s, u"newInvoice.clearItems"_s})
            QVERIFY2(app().fullyVisible(app().item(name)), qPrintable(name));
        QVERIFY(rectOf(app().item(u"newInvoice.quantity"_s).value(u"rect"_s)).width() >= 64);
        shot(u"new-invoice-834"_s);
        QVERIFY(app().wheelUntilShown(u"newInvoice.itemField"_s, u"newInvoice.generateInvoice"_s));
        shot(u"new-invoice-834-summary"_s);
    }

    // And on a phone's: the header bar with the drawer, the mobile home's tabs, New Invoice in one column
    // with its action bar along the bottom.
    void onAPhoneScreen()
    {
        QVERIFY(moveToScreen({390, 844}));
        QVERIFY(app().waitScreen(u"/home"_s));
        QVERIFY(app().waitShown(u"home.tabBar"_s));
        QVERIFY(!app().shown(u"appDrawer.side"_s));
        shot(u"home-390"_s);
        QVERIFY(app().click(u"home.tab.more"_s));
        QVERIFY(app().waitShown(u"moreMenuView.signOut"_s) || app().waitShown(u"moreMenuView.section.bills"_s));
        shot(u"more-390"_s);
        QVERIFY(app().click(u"HomeView.menu"_s));
        QVERIFY(app().waitShown(u"sidebar.group.bills"_s));
        shot(u"drawer-390"_s);
        QVERIFY(app().key(u"Escape"_s));
        QVERIFY(app().click(u"home.tab.home"_s));
        // The first sale is paid in full by now; the imported order's invoice is still owed.
        QVERIFY(app().waitText(u"home.mobile.toCollect.amount"_s, [](const QString &t) { return t == u"₹1,575"_s; }));
        QVERIFY(app().click(u"home.mobile.newInvoice"_s));
        QVERIFY(app().waitScreen(u"NewInvoiceView"_s));
        QVERIFY(app().waitShown(u"newInvoice.actionBar"_s));
        QVERIFY(app().fullyVisible(app().item(u"newInvoice.generate"_s)));
        shot(u"new-invoice-390"_s);
    }
};

QTEST_GUILESS_MAIN(JourneyTest)
#include "journey_test.moc"
