/*
 * Drives the account setup wizard in a real window and checks what its two steps show, store and
 * hand on. Before each test, init() registers an AuthService, a FakeWorkspace and a
 * FakeProfileSync; the test then opens _frame, waits for wizardShown() and works through the
 * screen's items or straight on its controller. Results are read in three places: the Navigator's
 * stack, the company_profiles table, and the profile and calls kept by the fakes. Services have to
 * be registered before the window opens and stay registered until it is closed.
 */
#include "support/test_env.h"

#include "controllers/account_setup_controller.h"
#include "controllers/billing_controller.h"
#include "controllers/splash_controller.h"
#include "services/auth_service.h"
#include "services/database_service.h"
#include "session/fake_workspace.h"
#include "session/fakes.h"
#include "support/app_window.h"

#include <QQuickStyle>
#include "utils/app_toast.h"
#include "utils/registry.h"
#include "views/navigator.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Waits for the statement to finish, so a test can check the table on its very next line.
DbRows runSql(const QString &text, const QVariantList &args = {})
{
    return await(DatabaseService::instance().rawQuery(text, args));
}

} // namespace

class AccountSetupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTestProcess();
        // Qt Quick Controls settles its style when its QML is first loaded, so this runs once,
        // ahead of every window.
        QQuickStyle::setStyle(u"Material"_s);
        ToastQueue::instance()->setSlideDuration(10ms);
    }

    void init()
    {
        // Made first and dropped last in cleanup(), so the services below are registered entirely
        // within its life.
        _env = std::make_unique<TestEnv>();
        Registry::put(new AuthService(nullptr));
        // Registered under the base type, so it serves as the WorkspaceSource; the cast gives back
        // the concrete type, whose load the test controls.
        _fake = static_cast<FakeWorkspace *>(Registry::put<WorkspaceSource>(new FakeWorkspace()));
        // Even 0 ms ends the load only when the event loop next runs, not inside this call.
        _fake->finishLoadAfter(0ms);
        _sync = static_cast<FakeProfileSync *>(Registry::put<BusinessProfileSyncScheduler>(new FakeProfileSync()));
        SplashController::setTimings({0ms, 3000ms});
        // Left-over toasts are dropped before the recorder exists, because
        // aDatabaseErrorKeepsTheScreen() expects exactly one record.
        ToastQueue::instance()->clear();
        _toasts = std::make_unique<ToastRecorder>();
    }

    void cleanup()
    {
        // The window goes first, while the services its screens use are still registered.
        _frame.close();
        // Objects handed to deleteLater() are destroyed here, not on a later turn of the loop when
        // the registry would already be empty.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Registry::clear();
        _toasts.reset();
        _env.reset();
    }

    // The first run over an empty database: the frame opens the wizard by itself.
    void firstRunThroughBothSteps()
    {
        _frame.open({1280, 860});
        QTRY_COMPARE(Navigator::instance()->currentName(), u"AccountSetupView"_s);
        // The screen's name alone is too early a sign: the view may still be fading in when it
        // changes.
        QTRY_VERIFY(wizardShown());
        auto *ctl = controller();

        // An empty name blocks step 1, with the message under the field.
        QVERIFY(_frame.click(button(u"continue"_s)));
        QCOMPARE(ctl->step(), 0);
        QTRY_COMPARE(text(u"accountSetupView.businessNameError"_s), u"Business name is required"_s);
        QVERIFY(_frame.find(u"accountSetupView.businessNameError"_s)->isVisible());

        QVERIFY(_frame.type(field(u"businessName"_s), u"Sharma Traders"_s));
        // Lower case comes out upper case; the prefix picks Delhi.
        QVERIFY(_frame.type(field(u"gstin"_s), u"07aaaaa0000a1z4"_s));
        QCOMPARE(field(u"gstin"_s)->property("text").toString(), u"07AAAAA0000A1Z4"_s);
        // The code is compared as text: as a number, 07 would lose its leading zero.
        QCOMPARE(ctl->selectedStateCode(), u"07"_s);
        QVERIFY(ctl->stateFromGstin());
        QTRY_VERIFY(_frame.find(u"accountSetupView.stateFromGstin"_s)->isVisible());
        QCOMPARE(_frame.find(u"accountSetupView.state"_s)->property("currentText").toString(), u"Delhi (07)"_s);
        // Seven characters are typed; the letter is dropped and the six digits 110001 remain.
        QVERIFY(_frame.type(field(u"pincode"_s), u"11a0001"_s));
        QCOMPARE(field(u"pincode"_s)->property("text").toString(), u"110001"_s);

        QVERIFY(_frame.click(button(u"continue"_s)));
        QTRY_COMPARE(ctl->step(), 1);
        // The controller's step can change before the page is on screen, so the first payment
        // field is waited for before typing.
        QTRY_VERIFY(field(u"upiId"_s)->isVisible());

        // Step 2: a UPI id without "@" blocks finishing.
        QVERIFY(_frame.type(field(u"upiId"_s), u"sharma"_s));
        QVERIFY(_frame.click(button(u"finish"_s)));
        QTRY_COMPARE(text(u"accountSetupView.upiIdError"_s), u"UPI ID looks like name@bank"_s);
        // The refused finish must write nothing; otherwise the row count of 1 checked further down
        // would not hold.
        QCOMPARE(runSql(u"SELECT COUNT(*) FROM company_profiles"_s).first().at(0).toInt(), 0);
        // type() has to replace the text already there: the row is later expected to hold this
        // value, not "sharma" with it appended.
        QVERIFY(_frame.type(field(u"upiId"_s), u"sharma@okhdfc"_s));
        // Typed with a lower-case bank prefix; the stored code must read HDFC0001234.
        QVERIFY(_frame.type(field(u"ifscCode"_s), u"hdfc0001234"_s));
        QVERIFY(_frame.click(button(u"finish"_s)));

        QTRY_COMPARE(Navigator::instance()->currentName(), u"/home"_s);
        // Depth 1 means home stands alone on the stack, with no finished wizard beneath it to go
        // back to.
        QCOMPARE(Navigator::instance()->depth(), 1);
        const DbRows rows = runSql(u"SELECT id, company_name, gstin, state_code, pincode, upi_id, ifsc_code, "
                                   u"bank_name, template_id, primary_color, logo_path, show_logo FROM company_profiles"_s);
        QCOMPARE(rows.size(), 1);
        const DbRow &r = rows.first();
        QCOMPARE(r.value(u"company_name"_s).toString(), u"Sharma Traders"_s);
        QCOMPARE(r.value(u"gstin"_s).toString(), u"07AAAAA0000A1Z4"_s);
        QCOMPARE(r.value(u"state_code"_s).toString(), u"07"_s);
        QCOMPARE(r.value(u"pincode"_s).toString(), u"110001"_s);
        QCOMPARE(r.value(u"upi_id"_s).toString(), u"sharma@okhdfc"_s);
        QCOMPARE(r.value(u"ifsc_code"_s).toString(), u"HDFC0001234"_s);
        // Empty payment fields are stored as empty texts.
        QCOMPARE(r.value(u"bank_name"_s), QVariant(u""_s));
        // Nothing in this run chooses an invoice look, so these are the starting values: template
        // 1, this colour and no logo.
        QCOMPARE(r.value(u"template_id"_s).toInt(), 1);
        QCOMPARE(r.value(u"primary_color"_s).toString(), u"0xFFEB5C10"_s);
        QVERIFY(r.value(u"logo_path"_s).isNull());
        QCOMPARE(r.value(u"show_logo"_s).toInt(), 0);
        QVERIFY(_fake->companyProfile());
        // The workspace must hold the profile with the id the database gave the new row, not the
        // form as it was before saving.
        QCOMPARE(*_fake->companyProfile()->id, r.value(u"id"_s).toLongLong());
        QCOMPARE(_sync->calls.size(), 1);
        // The scheduler gets the same profile as the workspace, and the count above shows that it
        // is asked just once.
        QCOMPARE(*_sync->calls.first(), *_fake->companyProfile());
        QTRY_VERIFY(_toasts->messages().contains(u"You're all set!"_s));
    }

    // The same end with the real billing controller behind the screen.
    void firstRunHandsTheProfileToTheBillingController()
    {
        // The fake leaves the registry before the real controller comes in, so this test reads the
        // profile from billing and not from _fake.
        Registry::remove<WorkspaceSource>();
        auto *billing = Registry::put(new BillingController(BillingController::Clock{}));
        _frame.open({1280, 860});
        QTRY_VERIFY(wizardShown());
        auto *ctl = controller();
        QVERIFY(_frame.type(field(u"businessName"_s), u"Sharma Traders"_s));
        QVERIFY(_frame.type(field(u"gstin"_s), u"07AAAAA0000A1Z4"_s));
        QVERIFY(_frame.click(button(u"continue"_s)));
        QTRY_COMPARE(ctl->step(), 1);
        QVERIFY(_frame.click(button(u"finish"_s)));
        QTRY_COMPARE(Navigator::instance()->currentName(), u"/home"_s);
        const DbRows rows = runSql(u"SELECT id, template_id, primary_color, state_code FROM company_profiles"_s);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(u"template_id"_s).toInt(), 1);
        QCOMPARE(rows.first().value(u"primary_color"_s).toString(), u"0xFFEB5C10"_s);
        QCOMPARE(rows.first().value(u"state_code"_s).toString(), u"07"_s);
        QVERIFY(billing->companyProfile());
        QCOMPARE(*billing->companyProfile()->id, rows.first().value(u"id"_s).toLongLong());
        // The running controller must see setup as done from the profile handed to it, without a
        // restart.
        QVERIFY(!billing->needsBusinessSetup());
        QCOMPARE(_sync->calls.size(), 1);
    }

    // An empty errorField marks a row that must pass step 1. Otherwise it names the one key that
    // must fail, and message is the exact text expected for it.
    void businessStepChecks_data()
    {
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("pincode");
        QTest::addColumn<QString>("errorField");
        QTest::addColumn<QString>("message");
        // The last character is a check character. Over the first fourteen, with weights 1 and 2
        // in turn and base 36 digit sums, the total is 140; 140 mod 36 is 32, and 36 - 32 gives
        // the 4.
        QTest::newRow("valid GSTIN, empty optional fields") << u"07AAAAA0000A1Z4"_s << u""_s << u""_s << u""_s << u""_s;
        QTest::newRow("wrong check character")
            << u"07AAAAA0000A1Z5"_s << u""_s << u""_s << u"gstin"_s << u"Enter a valid 15-character GSTIN"_s;
        QTest::newRow("e-mail without @") << u""_s << u"shop.example.in"_s << u""_s << u"email"_s
                                           << u"Enter a valid email"_s;
        // Pins how loose the e-mail check is: a lone "@" is enough to pass.
        QTest::newRow("e-mail with @ passes") << u""_s << u"@"_s << u""_s << u""_s << u""_s;
        QTest::newRow("pincode of 5 digits") << u""_s << u""_s << u"11000"_s << u"pincode"_s
                                              << u"Pincode must be 6 digits"_s;
        // Here the check character is right (the sum is 149, which leaves 5, and 36 - 5 = 31 is
        // V), so the GSTIN itself passes. The prefix 97 selects no state, and the state check is
        // the one that fails.
        QTest::newRow("state code that is no entry: no state")
            << u"97AAAAA0000A1ZV"_s << u""_s << u""_s << u"state"_s << u"Select your state"_s;
    }

    void businessStepChecks()
    {
        QFETCH(QString, gstin);
        QFETCH(QString, email);
        QFETCH(QString, pincode);
        QFETCH(QString, errorField);
        QFETCH(QString, message);
        _frame.open({1280, 860});
        QTRY_VERIFY(wizardShown());
        auto *ctl = controller();
        // Values go straight to the controller, so each row tests the checks without the fields'
        // own filtering of typed text.
        ctl->setField(u"businessName"_s, u"Sharma Traders"_s);
        ctl->setField(u"gstin"_s, gstin);
        // Without a GSTIN there is no prefix to pick a state, and the state check would fail in
        // rows meant for another field. Rows with a GSTIN are left alone, which is what the prefix
        // 97 row needs.
        if (gstin.isEmpty())
            ctl->chooseState(ctl->stateLabels().indexOf(u"Kerala (32)"_s));
        ctl->setField(u"email"_s, email);
        ctl->setField(u"pincode"_s, pincode);
        // check() is asked before Continue is clicked, so the rule is tested apart from how the
        // screen shows it.
        QVERIFY2(errorField.isEmpty() || ctl->check(errorField) == message, qPrintable(ctl->check(errorField)));
        // Fixes the number of keys the loop below covers, so a key added to or lost from step 1 is
        // noticed here.
        QCOMPARE(AccountSetupController::businessKeys().size(), 8);
        // All keys but the expected one must pass, so one bad value cannot raise a second message
        // elsewhere.
        for (const QString &k : AccountSetupController::businessKeys())
            QVERIFY2(k == errorField || ctl->check(k).isEmpty(), qPrintable(k + u": "_s + ctl->check(k)));
        QVERIFY(_frame.click(button(u"continue"_s)));
        // Passing rows end in this branch; the rest of the method is about a refused step.
        if (errorField.isEmpty()) {
            QTRY_COMPARE(ctl->step(), 1);
            QVERIFY2(ctl->errors().isEmpty(), qPrintable(ctl->errors().keys().join(u',')));
            return;
        }
        QCOMPARE(ctl->step(), 0);
        // The error item is named after the key: "gstin" gives accountSetupView.gstinError.
        QTRY_COMPARE(text(u"accountSetupView."_s + errorField + u"Error"_s), message);
        // The side panel cannot skip the check either.
        QVERIFY(_frame.click(_frame.find(u"accountSetupView.sidePayment"_s)));
        QCOMPARE(ctl->step(), 0);
    }

    void choosingAnotherStateClearsTheNote()
    {
        _frame.open({1280, 860});
        QTRY_VERIFY(wizardShown());
        auto *ctl = controller();
        ctl->setField(u"businessName"_s, u"Sharma Traders"_s);
        ctl->setField(u"gstin"_s, u"07AAAAA0000A1Z4"_s);
        QVERIFY(ctl->stateFromGstin());
        // Picking a state by hand overrides the one taken from the GSTIN but leaves the GSTIN as
        // it is, so prefix 07 now stands against state 32.
        ctl->chooseState(ctl->stateLabels().indexOf(u"Kerala (32)"_s));
        QVERIFY(!ctl->stateFromGstin());
        QCOMPARE(ctl->selectedStateCode(), u"32"_s);
        // goToPayment() tells by its result whether the step was passed. The mismatch is reported
        // under the GSTIN, not under the state.
        QVERIFY(!ctl->goToPayment());
        QCOMPARE(ctl->errors().value(u"gstin"_s).toString(), u"GSTIN state code must match billing state"_s);
    }

    // "&" in a state's name is text, not a shortcut mark, in the wizard's drop-down too.
    void stateNamesKeepTheirAmpersand()
    {
        _frame.open({1280, 860});
        QTRY_VERIFY(wizardShown());
        // The position in the label list also names the drop-down's row, as in
        // accountSetupView.state.N, so it has to be found first.
        const int index = int(controller()->stateLabels().indexOf(u"Jammu & Kashmir (01)"_s));
        QVERIFY(index >= 0);
        QVERIFY(_frame.click(_frame.find(u"accountSetupView.state"_s)));
        const QString row = u"accountSetupView.state.%1"_s.arg(index);
        // The rows can be clicked only once the list has opened, hence the wait.
        QTRY_VERIFY(AppWindow::shown(_frame.item(row)));
        // The row's contentItem is the text as drawn; reading the row's own label could hide a
        // mark removed on the way to the screen.
        auto *label = _frame.item(row)->property("contentItem").value<QQuickItem *>();
        QVERIFY(label && label->inherits("QQuickText"));
        QCOMPARE(label->property("text").toString(), u"Jammu & Kashmir (01)"_s);
        // Plain text also keeps "&" from being read as the start of an entity, as styled text
        // would do.
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(_frame.click(_frame.item(row)));
        QTRY_COMPARE(controller()->selectedStateCode(), u"01"_s);
    }

    // Edit mode, opened directly as Settings would: filled fields, kept look, back on save.
    void editModeKeepsTheInvoiceLook()
    {
        // The row is there before the window opens, so start-up goes home and not to the wizard.
        // Template 3, the colour and the logo differ from the first-run values, so a save that
        // fell back to those would show.
        runSql(u"INSERT INTO company_profiles (company_name, gstin, state_code, city, upi_id, template_id, "
               u"primary_color, logo_path, show_logo) VALUES ('Sharma Traders', '07AAAAA0000A1Z4', '07', 'Delhi', "
               u"'sharma@okhdfc', 3, '0xFF1D4ED8', '/tmp/logo.png', 1)"_s);
        SplashController::setTimings({0ms, 3000ms});
        _frame.open({1280, 860});
        QTRY_COMPARE(Navigator::instance()->currentName(), u"/home"_s);
        // Pushed on top of home, which gives the depth of 2 checked below and leaves a screen to
        // return to.
        Navigator::instance()->pushScreen(Navigator::screenUrl(u"AccountSetupView.qml"_s), {{u"firstRun"_s, false}});
        QTRY_VERIFY(wizardShown());
        QCOMPARE(Navigator::instance()->depth(), 2);
        QCOMPARE(field(u"businessName"_s)->property("text").toString(), u"Sharma Traders"_s);
        QCOMPARE(field(u"city"_s)->property("text").toString(), u"Delhi"_s);
        QCOMPARE(controller()->selectedStateCode(), u"07"_s);

        QVERIFY(_frame.type(field(u"city"_s), u"Delhi NCR"_s));
        QVERIFY(_frame.click(button(u"continue"_s)));
        QTRY_COMPARE(controller()->step(), 1);
        QCOMPARE(field(u"upiId"_s)->property("text").toString(), u"sharma@okhdfc"_s);
        QCOMPARE(_frame.find(u"accountSetupView.finish"_s)->property("label").toString(), u"Save changes"_s);
        QVERIFY(_frame.click(button(u"finish"_s)));

        // Saving pops the wizard; a second home pushed on top would not bring the depth down to 1.
        QTRY_COMPARE(Navigator::instance()->depth(), 1);
        QCOMPARE(Navigator::instance()->currentName(), u"/home"_s);
        const DbRows rows = runSql(u"SELECT city, template_id, primary_color, logo_path, show_logo FROM company_profiles"_s);
        // Still one row: the save has to update the profile, not insert another beside it.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(u"city"_s).toString(), u"Delhi NCR"_s);
        QCOMPARE(rows.first().value(u"template_id"_s).toInt(), 3);
        QCOMPARE(rows.first().value(u"primary_color"_s).toString(), u"0xFF1D4ED8"_s);
        QCOMPARE(rows.first().value(u"logo_path"_s).toString(), u"/tmp/logo.png"_s);
        QCOMPARE(rows.first().value(u"show_logo"_s).toInt(), 1);
        // The workspace must get the edited city together with the untouched template, or the open
        // program would differ from the table.
        QCOMPARE(_fake->companyProfile()->city.value_or(QString()), u"Delhi NCR"_s);
        QCOMPARE(_fake->companyProfile()->templateId, 3);
        QTRY_VERIFY(_toasts->messages().contains(u"Profile saved successfully."_s));
    }

    void aDatabaseErrorKeepsTheScreen()
    {
        _frame.open({1280, 860});
        QTRY_VERIFY(wizardShown());
        // The trigger makes the insert itself fail, with a text that can be recognised in the
        // toast. Checks made before saving still pass, so the failure comes from the database.
        runSql(u"CREATE TRIGGER refuse BEFORE INSERT ON company_profiles BEGIN SELECT RAISE(ABORT, 'disk is full'); END"_s);
        auto *ctl = controller();
        ctl->setField(u"businessName"_s, u"Sharma Traders"_s);
        ctl->setField(u"gstin"_s, u"07AAAAA0000A1Z4"_s);
        QVERIFY(ctl->goToPayment());
        QTRY_VERIFY(button(u"finish"_s)->isVisible());
        QVERIFY(_frame.click(button(u"finish"_s)));
        // Exactly one toast: the error, with no success message next to it.
        QTRY_VERIFY(_toasts->records().size() == 1);
        QCOMPARE(_toasts->records().first().title, u"Error"_s);
        QVERIFY(_toasts->records().first().message.contains(u"disk is full"_s));
        QCOMPARE(Navigator::instance()->currentName(), u"AccountSetupView"_s);
        QVERIFY(!_fake->companyProfile());
        // Polled because the toast may appear before the controller has left its saving state.
        QTRY_VERIFY(!ctl->saving());
        // The entered values and the enabled button let the user try again without typing
        // everything anew.
        QCOMPARE(ctl->values().value(u"businessName"_s).toString(), u"Sharma Traders"_s);
        QVERIFY(button(u"finish"_s)->isEnabled());
        // A profile that was not stored must not be handed on for syncing.
        QCOMPARE(_sync->calls.size(), 0);
    }

private:
    // On screen, fully faded in, with the stack at rest.
    bool wizardShown() const
    {
        // Answers false while an item is missing instead of failing, so QTRY_VERIFY can poll it
        // from the moment the window opens. The business name field shows that step 1 is the page
        // on view.
        auto *view = _frame.find(u"accountSetupView"_s);
        return view && view->isVisible() && qFuzzyCompare(view->opacity(), 1.0) && _frame.settled() &&
               field(u"businessName"_s) && field(u"businessName"_s)->isVisible();
    }

    // Takes the short name: "city" finds accountSetupView.city. button() looks up in the same way;
    // the two names only make the tests easier to read.
    QQuickItem *field(const QString &name) const { return _frame.find(u"accountSetupView."_s + name); }
    QQuickItem *button(const QString &name) const { return _frame.find(u"accountSetupView."_s + name); }
    // Unlike field(), this wants the full object name. A missing item reads as empty text, so a
    // polling compare goes on waiting.
    QString text(const QString &name) const
    {
        auto *item = _frame.find(name);
        return item ? item->property("text").toString() : QString();
    }
    // Reads the controller from the view on screen and gives null while there is none, so tests
    // ask for it after wizardShown().
    AccountSetupController *controller() const
    {
        auto *view = _frame.find<QObject>(u"accountSetupView"_s);
        return view ? view->property("controller").value<AccountSetupController *>() : nullptr;
    }

    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<ToastRecorder> _toasts;
    // One window object serves all tests; each opens it and cleanup() closes it.
    AppWindow _frame;
    // Set anew by init() for each test, and of no use once cleanup() has cleared the registry.
    FakeWorkspace *_fake = nullptr;
    FakeProfileSync *_sync = nullptr;
};

// Supplies main() with the application object the window needs. The moc file is included below
// because the class is declared in a .cpp file.
QTEST_MAIN(AccountSetupTest)
#include "account_setup_test.moc"
