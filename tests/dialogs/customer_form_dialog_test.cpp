/*
 * Fills in the customer form as a user would and checks its messages, the customer it reports back
 * and the stored rows. Each test starts with two stored customers loaded by a BillingController,
 * then opens the form empty to add one or with a customer to edit it. A spy on the dialog's
 * finished signal tells the endings apart: the saved customer after a write, an invalid value
 * after cancel, and no signal while the form stays open after a refusal or a failed write.
 */
#include "dialog_harness.h"

#include "controllers/billing_fixture.h"
#include "views/dialogs/customer_form_controller.h"

#include <QSignalSpy>

using namespace BillingFixture;

// The customer form over a real controller and database. Stored: Asha Traders (27, phone
// 9876543210, e-mail asha@example.com) and Ravi Stores (no phone).
class CustomerFormDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> _env;
    BillingController *_billing = nullptr;
    std::unique_ptr<DialogHarness> _h;
    // It watches the dialog owned by _h, so it is made after the dialog opens and dropped before
    // the harness.
    std::unique_ptr<QSignalSpy> _finished;
    // Row id of Asha Traders, for reading that row back by SQL whatever the form did to it.
    qint64 _asha = 0;

    // An invalid QVariant, the default, opens the form for adding; one holding a Customer opens it
    // for editing. Returns null when the dialog can't be opened.
    CustomerFormController *openForm(const QVariant &existing = {}, int width = 1000)
    {
        _h = std::make_unique<DialogHarness>();
        // The QML text below reads testExisting, so it has to be in the root context before the
        // dialog is created, also when it holds nothing.
        _h->engine()->rootContext()->setContextProperty(QStringLiteral("testExisting"), existing);
        if (!_h->open(QStringLiteral(R"(CustomerFormDialog { objectName: "dialog"; existing: testExisting })"), width))
            return nullptr;
        _finished = std::make_unique<QSignalSpy>(_h->dialog(), SIGNAL(finished(QVariant)));
        return _h->dialog()->property("controller").value<CustomerFormController *>();
    }

    // Opens the drop-down, scrolls its list to the state as a user would, and clicks it.
    bool chooseState(const QString &code)
    {
        QQuickItem *box = _h->item(QStringLiteral("customerFormDialog.state"));
        if (!_h->click(QStringLiteral("customerFormDialog.state")))
            return false;
        auto *popup = box->property("popup").value<QObject *>();
        // A popup becomes visible before it counts as opened, so the wait is for the end of its
        // opening; earlier its list may still be moving.
        if (!QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 2000))
            return false;
        // The position is looked up by the option's value, the state code, because the shown text
        // also has the state's name, as in "27 - Maharashtra".
        int index = -1;
        const QVariantList options = box->property("model").toList();
        for (int i = 0; i < options.size(); ++i) {
            if (options[i].toMap().value(QStringLiteral("value")).toString() == code)
                index = i;
        }
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        // A list view creates items only around its visible part, so a state further down has no
        // item to click until the list is moved to it.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1 /* Center */));
        const QString name = QStringLiteral("customerFormDialog.state.") + code;
        if (!QTest::qWaitFor([&] { return _h->isShown(name); }, 2000) || !_h->click(name))
            return false;
        // The next step may click on the form beneath, so the popup has to be gone first.
        return QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, 2000);
    }

    // Types each field that is given; the state by the drop-down.
    void fill(const QMap<QString, QString> &fields)
    {
        // QMap goes through its keys in sorted order and not in the order a test wrote them:
        // address comes first and state after name, phone and pincode. Tests can't rely on their
        // own order of typing.
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (it.key() == QStringLiteral("state"))
                QVERIFY(chooseState(it.value()));
            else
                QVERIFY2(_h->typeInto(QStringLiteral("customerFormDialog.%1.input").arg(it.key()), it.value()),
                         qPrintable(it.key()));
        }
    }

    QString count() const { return cli(QStringLiteral("SELECT COUNT(*) FROM customers")); }

private slots:
    void initTestCase()
    {
        initTestProcess();
        QQuickStyle::setStyle("Material");
    }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27ABCDE1234F1Z5"), QStringLiteral("27"));
        // This row is inserted with its own SQL because the tests need a phone, an e-mail and a
        // city. The GSTIN is left out and stays NULL.
        _asha = exec(QStringLiteral("INSERT INTO customers (name, phone, email, state_code, city) VALUES (?, ?, ?, ?, ?)"),
                     {QStringLiteral("Asha Traders"), QStringLiteral("9876543210"), QStringLiteral("asha@example.com"),
                      QStringLiteral("27"), QStringLiteral("Pune")});
        // Ravi Stores is left without a phone for the case where two customers of the same name
        // both lack one.
        addCustomer(QStringLiteral("Ravi Stores"), QStringLiteral("29"));
        _billing = Registry::put(new BillingController([] { return at(2026, 3, 31, 10); }));
        auto loaded = _billing->initialLoad().wait();
        await(std::move(loaded));
    }
    void cleanup()
    {
        // Taken down from the outside in: the spy watches the dialog, the dialog works with the
        // billing controller, and the controller works with the database in the environment.
        _finished.reset();
        _h.reset();
        Registry::remove<BillingController>();
        _billing = nullptr;
        _env.reset();
    }

    void addsACustomerThatComesBack()
    {
        auto *c = openForm();
        QVERIFY(c);
        QCOMPARE(_h->text("customerFormDialog.title"), QStringLiteral("Add Customer"));
        QCOMPARE(_h->text("customerFormDialog.save"), QStringLiteral("Create"));
        // No state is preselected, so the user has to choose one.
        QCOMPARE(_h->item("customerFormDialog.state")->property("currentIndex").toInt(), -1);
        Toasts toasts;
        // The values show how input is tidied: outer spaces are removed from name and GSTIN, the
        // GSTIN is put in upper case and the city gets capitals. For the pincode, "40a0703x99"
        // loses its letters and stops at six digits, giving 400703.
        fill({{"name", "  Meera Textiles "},
              {"phone", "9123456780"},
              {"gstin", "  27aapfu0939f1zv "},
              {"state", "27"},
              {"address", "12 MG Road"},
              {"city", "navi mumbai"},
              {"pincode", "40a0703x99"}});
        // City and pincode are corrected in the field itself, so this can be checked before
        // saving.
        QCOMPARE(_h->text("customerFormDialog.city.input"), QStringLiteral("Navi Mumbai"));
        QCOMPARE(_h->text("customerFormDialog.pincode.input"), QStringLiteral("400703"));
        QCOMPARE(_h->item("customerFormDialog.state")->property("displayText").toString(), QStringLiteral("27 - Maharashtra"));
        _h->screenshot(QStringLiteral("customer_form_wide"));
        QVERIFY(_h->click("customerFormDialog.save"));
        QTRY_COMPARE(_finished->size(), 1);
        const auto saved = _finished->first().first().value<Customer>();
        // The id is optional and is dereferenced below, so it has to be present first.
        QVERIFY(saved.id);
        QCOMPARE(saved.name, QStringLiteral("Meera Textiles"));
        // The e-mail was never typed and has to be stored as NULL, not as empty text.
        QCOMPARE(cli(QStringLiteral("SELECT id, name, phone, email IS NULL, gstin, state_code, address, city, pincode "
                                    "FROM customers WHERE name LIKE 'Meera%'")),
                 QStringLiteral("%1|Meera Textiles|9123456780|1|27AAPFU0939F1ZV|27|12 MG Road|Navi Mumbai|400703")
                     .arg(*saved.id));
        // The controller's list has to hold the new customer by the time finished is emitted, as
        // this check doesn't wait.
        QCOMPARE(_billing->customers().last(), saved);
        QCOMPARE(toasts.take(), QStringList{"Success | Customer added successfully"});
        // The opener makes it the draft's customer.
        _billing->selectCustomer(saved);
        QCOMPARE(_billing->selectedCustomer()->id, saved.id);
    }

    void mobileIsAFullPage()
    {
        QVERIFY(openForm(QVariant::fromValue(_billing->customers().first()), 390));
        QCOMPARE(_h->dialog()->property("form").toString(), QStringLiteral("page"));
        QCOMPARE(_h->dialog()->property("width").toReal(), 390.0);
        QCOMPARE(_h->item("customerFormDialog.title")->property("text").toString(), QStringLiteral("Edit Customer"));
        _h->screenshot(QStringLiteral("customer_form_mobile_edit"));
    }

    void pincodeMessageWhileTyping()
    {
        QVERIFY(openForm());
        // Four digits starting with 0 are no pincode, and the message has to appear without
        // pressing save.
        QVERIFY(_h->typeInto("customerFormDialog.pincode.input", "0123"));
        QTRY_COMPARE(_h->item("customerFormDialog.pincode")->property("errorText").toString(),
                     QStringLiteral("Enter a valid 6-digit pincode"));
        _h->screenshot(QStringLiteral("customer_form_pincode_message"));
        // typeInto() replaces the old text, so the field holds just 411001 and the message goes
        // away.
        QVERIFY(_h->typeInto("customerFormDialog.pincode.input", "411001"));
        QTRY_COMPARE(_h->item("customerFormDialog.pincode")->property("errorText").toString(), QString());
    }

    // Each row leaves the form open with what was typed and writes nothing.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("fields"); // key=value pairs
        QTest::addColumn<QString>("toast");
        // Shared by both duplicate rows below, which have to give the same message.
        const QString dup = QStringLiteral("Duplicate Customer | A customer with the same name and phone already exists.");
        QTest::newRow("no name") << QStringList{"state=27"} << "Invalid Customer | Customer name is required";
        QTest::newRow("no state chosen") << QStringList{"name=Meera"} << "Invalid Customer | State is required";
        // The GSTIN begins with 27, the code of its state, while state 29 is chosen.
        QTest::newRow("gstin of another state")
            << QStringList{"name=Meera", "state=29", "gstin=27AAPFU0939F1ZV"}
            << "Invalid Customer | GSTIN state code must match billing state";
        QTest::newRow("bad phone") << QStringList{"name=Meera", "state=27", "phone=12345"}
                                   << "Invalid Customer | Enter a valid 10-digit Indian mobile number";
        QTest::newRow("bad email") << QStringList{"name=Meera", "state=27", "email=meera@"}
                                   << "Invalid Customer | Enter a valid email address";
        // Case and outer spaces don't count in the comparison, so this matches the stored Asha
        // Traders with 9876543210.
        QTest::newRow("same name in other case and spaces, same phone")
            << QStringList{"name=  asha TRADERS ", "state=27", "phone= 9876543210 "} << dup;
        // Two missing phones count as equal, so the name alone makes this a duplicate of Ravi
        // Stores.
        QTest::newRow("same name and neither has a phone") << QStringList{"name=ravi stores", "state=29"} << dup;
    }
    void refusals()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, toast);
        auto *c = openForm();
        QVERIFY(c);
        QMap<QString, QString> map;
        // The key is the text before the first "=" and the value is everything after it, so a
        // value may contain "=" itself.
        for (const QString &f : fields)
            map.insert(f.section('=', 0, 0), f.section('=', 1));
        fill(map);
        Toasts toasts;
        QVERIFY(_h->click("customerFormDialog.save"));
        // The checks run inside the click, before any write, so the toast is there without
        // waiting.
        QCOMPARE(toasts.take(), QStringList{toast});
        QVERIFY(_h->dialog()->property("opened").toBool());
        QCOMPARE(_finished->size(), 0);
        // The fields have to keep the raw text, spaces and case included, as tidying for the
        // comparison must not change what the user sees. The state is skipped because it is a
        // drop-down without an input field.
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it.key() != QStringLiteral("state"))
                QCOMPARE(_h->text(QStringLiteral("customerFormDialog.%1.input").arg(it.key())), it.value());
        }
        QCOMPARE(count(), QStringLiteral("2"));
    }

    // Phones are compared as typed: a space inside makes another phone.
    void samePhoneWithASpaceInsideIsAccepted()
    {
        QVERIFY(openForm());
        // "98765 43210" passes the phone check but differs from the stored 9876543210, so a third
        // customer is added.
        fill({{"name", "Asha Traders"}, {"state", "27"}, {"phone", "98765 43210"}});
        QVERIFY(_h->click("customerFormDialog.save"));
        QTRY_COMPARE(_finished->size(), 1);
        QCOMPARE(count(), QStringLiteral("3"));
    }

    void editingKeepsTheCustomerAndClearsTheEmail()
    {
        // The test depends on Asha being first in the list, and the next line makes sure of it.
        const Customer asha = _billing->customers().first();
        QCOMPARE(asha.name, QStringLiteral("Asha Traders"));
        auto *c = openForm(QVariant::fromValue(asha));
        QVERIFY(c);
        QCOMPARE(_h->text("customerFormDialog.title"), QStringLiteral("Edit Customer"));
        QCOMPARE(_h->text("customerFormDialog.save"), QStringLiteral("Update"));
        QCOMPARE(_h->text("customerFormDialog.name.input"), QStringLiteral("Asha Traders"));
        QCOMPARE(_h->text("customerFormDialog.phone.input"), QStringLiteral("9876543210"));
        QCOMPARE(_h->text("customerFormDialog.email.input"), QStringLiteral("asha@example.com"));
        QCOMPARE(_h->text("customerFormDialog.gstin.input"), QString());
        QCOMPARE(_h->item("customerFormDialog.state")->property("displayText").toString(), QStringLiteral("27 - Maharashtra"));
        QCOMPARE(_h->text("customerFormDialog.city.input"), QStringLiteral("Pune"));
        Toasts toasts;
        // Name and phone unchanged: the customer is not its own duplicate.
        QVERIFY(_h->typeInto("customerFormDialog.email.input", QString()));
        QVERIFY(_h->click("customerFormDialog.save"));
        QTRY_COMPARE(_finished->size(), 1);
        QCOMPARE(_finished->first().first().value<Customer>().id, asha.id);
        // Clearing the field has to store NULL, and the city, which wasn't touched, has to survive
        // the update.
        QCOMPARE(cli(QStringLiteral("SELECT name, phone, email IS NULL, city FROM customers WHERE id = %1").arg(_asha)),
                 QStringLiteral("Asha Traders|9876543210|1|Pune"));
        QCOMPARE(count(), QStringLiteral("2"));
        QCOMPARE(toasts.take(), QStringList{"Success | Customer updated successfully"});
    }

    // A failed write says why and keeps the form as typed, ready to press again.
    void failedWriteKeepsTheFormOpen_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("add") << false;
        QTest::newRow("update") << true;
    }
    void failedWriteKeepsTheFormOpen()
    {
        QFETCH(bool, editing);
        // The trigger makes the database itself refuse the write, so the form's own checks pass
        // and the error comes from SQL. Both places of %1 are filled by the one argument, giving
        // refuse_UPDATE for editing and refuse_INSERT for adding.
        exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON customers BEGIN SELECT RAISE(ABORT, 'disk is full'); END")
                 .arg(editing ? "UPDATE" : "INSERT"));
        auto *c = openForm(editing ? QVariant::fromValue(_billing->customers().first()) : QVariant());
        QVERIFY(c);
        // Editing needs only a changed name, as the state is already set. A new customer also
        // needs a state, or the form would refuse it before the write is tried.
        if (editing)
            fill({{"name", "Asha Traders Pvt"}});
        else
            fill({{"name", "Meera Textiles"}, {"state", "27"}});
        Toasts toasts;
        QVERIFY(_h->click("customerFormDialog.save"));
        // saving() turns false again when the write has ended, also when it failed, so the toast
        // can be read after this.
        QTRY_VERIFY(!c->saving());
        const QStringList shown = toasts.take();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith("Error | Failed to save customer: ") && shown.first().contains("disk is full"),
                 qPrintable(shown.first()));
        // The pause would let a late closing or a late finished signal show up before the checks
        // below.
        QTest::qWait(50);
        QVERIFY(_h->dialog()->property("opened").toBool());
        QCOMPARE(_finished->size(), 0);
        QCOMPARE(_h->text("customerFormDialog.name.input"), editing ? "Asha Traders Pvt" : "Meera Textiles");
        QVERIFY(_h->isEnabled("customerFormDialog.save"));
        // The names are unchanged for both rows: no third customer was added and Asha Traders
        // wasn't renamed.
        QCOMPARE(cli(QStringLiteral("SELECT group_concat(name, ',') FROM customers")),
                 QStringLiteral("Asha Traders,Ravi Stores"));
    }

    void doubleClickSavesOnce()
    {
        auto *c = openForm();
        QVERIFY(c);
        fill({{"name", "Meera Textiles"}, {"state", "27"}});
        QVERIFY(_h->click("customerFormDialog.save"));
        // The flag is set within the first click, before the write ends, which is what shuts out
        // the second one.
        QVERIFY(c->saving());
        QVERIFY(!_h->isEnabled("customerFormDialog.save"));
        // The harness reports false for a click on a disabled button.
        QVERIFY(!_h->click("customerFormDialog.save"));
        c->save(); // even a stale call is refused while the write runs
        QTRY_COMPARE(_finished->size(), 1);
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM customers WHERE name = 'Meera Textiles'")), QStringLiteral("1"));
    }

    void cancelReturnsNothing()
    {
        QVERIFY(openForm());
        fill({{"name", "Meera Textiles"}, {"state", "27"}});
        QVERIFY(_h->click("customerFormDialog.cancel"));
        // Cancel also emits finished, so whoever opened the form always hears back; the invalid
        // value tells it that nothing was saved.
        QTRY_COMPARE(_finished->size(), 1);
        QVERIFY(!_finished->first().first().isValid());
        QCOMPARE(count(), QStringLiteral("2"));
        QVERIFY(!_billing->selectedCustomer());
    }
};

// The Qt Quick dialogs need a GUI application, which this macro creates.
QTEST_MAIN(CustomerFormDialogTest)
#include "customer_form_dialog_test.moc"
