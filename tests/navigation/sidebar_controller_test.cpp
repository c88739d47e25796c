/*
 * Tests SidebarController without a window: collapsing and widths, header and footer texts, the
 * navigation that taps ask for, and sign-out. Most tests use the controller that init() creates
 * and cleanup() deletes; some build their own. Navigation is observed as request signals from
 * Navigator. Sign-out has two replaceable steps, a logout function and the CloudAccountLink in the
 * Registry; the fakes for both write to one journal, which shows what ran and in which order. The
 * last test uses the real session service and a database instead of a fake logout.
 */
#include "support/test_env.h"

#include "controllers/billing_controller.h"
#include "controllers/cloud_account_link.h"
#include "controllers/sidebar_controller.h"
#include "l10n/language_service.h"
#include "models/company_profile.h"
#include "services/auth_service.h"
#include "utils/app_toast.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QSignalSpy>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Records what sign-out did, in order, across the two steps.
QStringList &journal()
{
    // Created on first use and returned by reference, so all the fakes append to the same list.
    // init() empties it before each test.
    static QStringList j;
    return j;
}

class RecordingLink : public CloudAccountLink {
public:
    QCoro::Task<> unlink() override
    {
        journal() << u"unlink"_s;
        co_return;
    }
};

class FailingLink : public CloudAccountLink {
public:
    QCoro::Task<> unlink() override
    {
        // Written before the throw, so the journal shows the attempt even though it fails.
        journal() << u"unlink"_s;
        throw std::runtime_error("secret file is read-only");
        // Never reached, yet needed: co_return makes this a coroutine, so the exception is stored
        // in the Task and surfaces where it is awaited. Without it the throw would leave the plain
        // call.
        co_return;
    }
};

QCoro::Task<> recordedLogout()
{
    journal() << u"logout"_s;
    co_return;
}

QCoro::Task<> failingLogout()
{
    journal() << u"logout"_s;
    throw std::runtime_error("database is locked");
    // Unreachable for the same reason as in FailingLink: it turns the function into a coroutine.
    co_return;
}

} // namespace

class SidebarControllerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTestProcess();
        // The toast queue is one shared object, so this setting holds for all the tests in this
        // program.
        ToastQueue::instance()->setSlideDuration(10ms);
    }

    void init()
    {
        journal().clear();
        _sidebar = new SidebarController(nullptr);
    }

    void cleanup()
    {
        // This controller is not put in the Registry, so it is deleted here by hand.
        delete _sidebar;
        _sidebar = nullptr;
        Registry::clear();
        // Toasts outlive a test in the shared queue; clearing it keeps a sign-out message from
        // turning up in the next row.
        ToastQueue::instance()->clear();
    }

    void startsExpandedAndToggles()
    {
        QVERIFY(!_sidebar->collapsed());
        QCOMPARE(_sidebar->width(), 264);
        // The spy is made after the first checks and counts just the two toggles, one signal for
        // each.
        QSignalSpy changed(_sidebar, &SidebarController::collapsedChanged);
        // toggle() returns the new collapsed state: true takes the width from 264 to 64, false
        // brings it back.
        QCOMPARE(_sidebar->toggle(), true);
        QCOMPARE(_sidebar->width(), 64);
        QCOMPARE(_sidebar->toggle(), false);
        QCOMPARE(_sidebar->width(), 264);
        QCOMPARE(changed.size(), 2);
    }

    void compactBelow200_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("compact");
        // The limit itself is not compact: 199.9 is, 200 is not. The width is a real number
        // because the animation passes through fractions.
        QTest::newRow("collapsed 64") << 64.0 << true;
        QTest::newRow("mid-animation 199.9") << 199.9 << true;
        QTest::newRow("exactly 200") << 200.0 << false;
        QTest::newRow("expanded 264") << 264.0 << false;
    }
    void compactBelow200()
    {
        QFETCH(qreal, width);
        QFETCH(bool, compact);
        QCOMPARE(SidebarController::isCompact(width), compact);
    }

    void drawerOnlyAtTheRoot_data()
    {
        QTest::addColumn<bool>("show");
        QTest::addColumn<int>("stackIndex");
        QTest::addColumn<bool>("offered");
        // Both conditions must hold: the drawer is wanted at this width and the screen is at index
        // 0. A screen pushed from the More tab sits at index 1 and has a back arrow instead.
        QTest::newRow("narrow, root screen") << true << 0 << true;
        QTest::newRow("narrow, pushed from the More tab") << true << 1 << false;
        QTest::newRow("wide, root screen") << false << 0 << false;
    }
    void drawerOnlyAtTheRoot()
    {
        QFETCH(bool, show);
        QFETCH(int, stackIndex);
        QFETCH(bool, offered);
        QCOMPARE(SidebarController::offersDrawer(show, stackIndex), offered);
    }

    void headerLines_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        // The empty name and number in this row are not used; with no profile loaded, the title
        // and subtitle are fallback texts.
        QTest::newRow("no profile") << false << "" << "" << "My Business" << "GST not configured";
        QTest::newRow("blank GSTIN") << true << "Sharma Traders" << "" << "Sharma Traders" << "GST unregistered";
        QTest::newRow("spaces only") << true << "Sharma Traders" << "   " << "Sharma Traders" << "GST unregistered";
        // The leading space survives into the subtitle. Trimming serves only to decide whether the
        // number is blank, as in the row above, and the stored text is shown unchanged.
        QTest::newRow("GSTIN as stored") << true << "Sharma Traders" << " 27AAPFU0939F1ZV" << "Sharma Traders"
                                         << " 27AAPFU0939F1ZV";
    }
    void headerLines()
    {
        QFETCH(bool, loaded);
        QFETCH(QString, name);
        QFETCH(QString, gstin);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        // Stays null for the "no profile" row, which the controller must tell apart from a profile
        // with an empty number: "GST not configured" against "GST unregistered".
        std::shared_ptr<CompanyProfile> profile;
        if (loaded) {
            profile = std::make_shared<CompanyProfile>();
            profile->companyName = name;
            profile->gstin = gstin;
        }
        _sidebar->setCompanyProfile(profile);
        QCOMPARE(_sidebar->headerTitle(), title);
        QCOMPARE(_sidebar->headerSubtitle(), subtitle);
    }

    void headerFollowsTheCompanyProfile()
    {
        BillingController billing(BillingController::Clock{});
        _sidebar->attachBilling(&billing);
        QCOMPARE(_sidebar->headerTitle(), u"My Business"_s);
        // Made after attaching, so a signal sent by attachBilling() itself would not be counted.
        QSignalSpy changed(_sidebar, &SidebarController::headerChanged);
        CompanyProfile profile;
        profile.companyName = u"Sharma Traders"_s;
        profile.gstin = u"27AAPFU0939F1ZV"_s;
        billing.setCompanyProfile(profile);
        // Title and subtitle both change, but one new profile means one signal.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(_sidebar->headerTitle(), u"Sharma Traders"_s);
        QCOMPARE(_sidebar->headerSubtitle(), u"27AAPFU0939F1ZV"_s);
    }

    // The header's own texts are built in C++: a language switch looks them up again at once.
    void headerFollowsTheLanguage_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("gstin"); // null for no profile
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        // QString() is null and stands for no profile, while "" in the next row is empty but not
        // null and stands for a profile with a blank number. The test tells them apart with
        // isNull(), so isEmpty() would not do.
        QTest::newRow("hindi, no profile") << AppLanguage::hindi << QString() << "मेरा बिज़नेस" << "GST सेट नहीं है";
        QTest::newRow("bengali, blank GSTIN") << AppLanguage::bengali << "" << "Sharma Traders" << "GST রেজিস্টার্ড নয়";
        QTest::newRow("tamil, GSTIN as stored")
            << AppLanguage::tamil << "27AAPFU0939F1ZV" << "Sharma Traders" << "27AAPFU0939F1ZV";
    }
    void headerFollowsTheLanguage()
    {
        QFETCH(AppLanguage, language);
        QFETCH(QString, gstin);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        LanguageService *languages = LanguageService::instance();
        SidebarController sidebar(nullptr);
        std::shared_ptr<CompanyProfile> profile;
        if (!gstin.isNull()) {
            profile = std::make_shared<CompanyProfile>();
            profile->companyName = u"Sharma Traders"_s;
            profile->gstin = gstin;
        }
        sidebar.setCompanyProfile(profile);
        // The English texts are noted before the switch, to be compared once the language is
        // switched back.
        const QString englishTitle = sidebar.headerTitle();
        const QString englishSubtitle = sidebar.headerSubtitle();
        QSignalSpy changed(&sidebar, &SidebarController::headerChanged);

        await(languages->setLanguage(language));
        QCOMPARE(sidebar.headerTitle(), title);
        QCOMPARE(sidebar.headerSubtitle(), subtitle);
        // With a number stored, both lines come from the profile and no translated text is
        // involved, so no signal is due: 0 for the Tamil row. With no profile or a blank number at
        // least the subtitle changes, and one signal is expected.
        QCOMPARE(changed.size(), profile && !gstin.trimmed().isEmpty() ? 0 : 1);

        // LanguageService is shared, so going back to English also restores the language for the
        // tests that follow.
        await(languages->setLanguage(AppLanguage::english));
        QCOMPARE(sidebar.headerTitle(), englishTitle);
        QCOMPARE(sidebar.headerSubtitle(), englishSubtitle);
    }

    void footerTexts_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QVariant>("displayName"); // null for none
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("roleName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("avatar");

        QTest::newRow("no user") << false << QVariant() << "" << "" << "" << "" << "?";
        QTest::newRow("display name") << true << QVariant(u"priya sharma"_s) << "admin" << "Administrator"
                                      << "priya sharma" << "Administrator" << "P";
        QTest::newRow("no display name: user name") << true << QVariant() << "admin" << "Administrator" << "admin"
                                                    << "Administrator" << "A";
        // Only a missing display name falls back to the user name. One that is present but empty
        // is kept, and with no first letter to show the avatar becomes "?".
        QTest::newRow("empty display name shows ?") << true << QVariant(u""_s) << "admin" << "Administrator" << ""
                                                    << "Administrator" << "?";
        QTest::newRow("no role") << true << QVariant() << "ravi" << "" << "ravi" << "" << "R";
        QTest::newRow("Devanagari first letter") << true << QVariant(u"राम"_s) << "ram" << "" << u"राम"_s << ""
                                                 << u"र"_s;
        // This letter takes two UTF-16 units. Cutting after one QChar would leave half a
        // character, so the avatar must take both.
        QTest::newRow("surrogate pair kept whole") << true << QVariant(u"𝒜lex"_s) << "alex" << "" << u"𝒜lex"_s << ""
                                                   << u"𝒜"_s;
    }
    void footerTexts()
    {
        QFETCH(bool, signedIn);
        QFETCH(QVariant, displayName);
        QFETCH(QString, username);
        QFETCH(QString, roleName);
        QFETCH(QString, name);
        QFETCH(QString, role);
        QFETCH(QString, avatar);
        std::optional<SidebarController::SessionUser> user;
        if (signedIn) {
            // An invalid QVariant becomes nullopt, while a QVariant holding an empty string
            // becomes a present, empty name. The two rows above depend on that difference.
            user = SidebarController::SessionUser{
                displayName.isNull() ? std::nullopt : std::optional<QString>(displayName.toString()), username,
                roleName};
        }
        _sidebar->setSessionUser(user);
        QCOMPARE(_sidebar->userName(), name);
        QCOMPARE(_sidebar->userRole(), role);
        QCOMPARE(_sidebar->avatarLetter(), avatar);
    }

    void openingReplacesAndPushes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("currentKey");
        QTest::addColumn<QString>("replaced"); // screen name or ""
        QTest::addColumn<QString>("pushed");

        QTest::newRow("child tile: Estimates from New Invoice") << "item" << "estimates" << "billing"
                                                                << "DocumentsListView" << "";
        // "billing" is an alias of Sales, so the tile counts as already open even though the keys
        // differ.
        QTest::newRow("child tile: Sales on New Invoice does nothing") << "item" << "sales_documents" << "billing"
                                                                       << "" << "";
        QTest::newRow("Bills tile on the Sales hub does nothing") << "group" << "bills" << "sales_documents" << ""
                                                                  << "";
        // A group tile opens the group's first item, here Sales, unless that item is the current
        // one.
        QTest::newRow("Bills tile on Estimates opens the hub") << "group" << "bills" << "estimates"
                                                               << "SalesDocumentsView" << "";
        QTest::newRow("Customers tile on pro-forma") << "group" << "customers" << "proforma" << "CustomerView" << "";
        // pushItem() is not given the current key and pushes in any case.
        QTest::newRow("More tab pushes even the open screen") << "push" << "settings" << "settings" << ""
                                                              << "SettingsView";
    }
    void openingReplacesAndPushes()
    {
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(QString, currentKey);
        QFETCH(QString, replaced);
        QFETCH(QString, pushed);
        // Both signals are watched in every row, so a push where a replace is due, or the reverse,
        // fails as well.
        QSignalSpy replaces(Navigator::instance(), &Navigator::replaceRequested);
        QSignalSpy pushes(Navigator::instance(), &Navigator::pushRequested);
        if (action == u"item"_s)
            _sidebar->tapItem(key, currentKey);
        else if (action == u"group"_s)
            _sidebar->tapGroup(key, currentKey);
        else
            _sidebar->pushItem(key);
        QCOMPARE(replaces.size(), replaced.isEmpty() ? 0 : 1);
        QCOMPARE(pushes.size(), pushed.isEmpty() ? 0 : 1);
        if (!replaced.isEmpty()) {
            // The signal's arguments are the address, the properties and the screen name, in that
            // order; index 2 is the name.
            QCOMPARE(replaces.first().at(2).toString(), replaced);
            QCOMPARE(replaces.first().at(0).toUrl(), Navigator::screenUrl(replaced + u".qml"_s));
        }
        if (!pushed.isEmpty())
            QCOMPARE(pushes.first().at(2).toString(), pushed);
    }

    void estimatesOpenWithTheirType()
    {
        QSignalSpy replaces(Navigator::instance(), &Navigator::replaceRequested);
        _sidebar->openItem(u"credit_notes"_s);
        QCOMPARE(replaces.size(), 1);
        // Several items share one list screen and differ only in this property. The number is
        // written out instead of taken from the enum, so renumbering DocumentType fails here,
        // while the navigation table test would follow the enum.
        QCOMPARE(replaces.first().at(1).toMap(), (QVariantMap{{u"documentType"_s, 4}}));
    }

    // Which steps ran, what the controller reported and which toast showed.
    void signOut_data()
    {
        QTest::addColumn<QString>("logout");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("toast");

        QTest::newRow("both steps, in order") << "ok" << "recording" << QStringList{"logout", "unlink"} << true << "";
        // With no link in the Registry the second step is skipped, and sign-out still counts as
        // successful.
        QTest::newRow("no account service: logout only") << "ok" << "none" << QStringList{"logout"} << true << "";
        QTest::newRow("unlink fails") << "ok" << "failing" << QStringList{"logout", "unlink"} << false
                                      << "Sign out failed: secret file is read-only";
        // A failed logout does not stop the unlink step. The failure is held back until both steps
        // have run, then reported.
        QTest::newRow("logout fails: the account is still forgotten")
            << "failing" << "recording" << QStringList{"logout", "unlink"} << false
            << "Sign out failed: database is locked";
        // Each step throws its own message; the toast must carry the logout's, since that came
        // first.
        QTest::newRow("both fail: the first failure is shown")
            << "failing" << "failing" << QStringList{"logout", "unlink"} << false
            << "Sign out failed: database is locked";
    }
    void signOut()
    {
        QFETCH(QString, logout);
        QFETCH(QString, link);
        QFETCH(QStringList, steps);
        QFETCH(bool, ok);
        QFETCH(QString, toast);

        _sidebar->setLogoutStep(logout == u"ok"_s ? SidebarController::Step(recordedLogout)
                                                  : SidebarController::Step(failingLogout));
        // For "none" nothing is registered, which is the case without an account service.
        if (link == u"recording"_s)
            Registry::put<CloudAccountLink>(new RecordingLink);
        else if (link == u"failing"_s)
            Registry::put<CloudAccountLink>(new FailingLink);

        // Set up before signOut() starts, so a toast shown along the way is not missed.
        ToastRecorder toasts;
        QSignalSpy finished(_sidebar, &SidebarController::signOutFinished);
        _sidebar->signOut();
        // signOut() returns nothing to wait on; its end is announced by signOutFinished, with
        // success as the argument.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toBool(), ok);
        // The busy flag must be down again by then, after a failure as much as after a success.
        QVERIFY(!_sidebar->signingOut());
        QCOMPARE(journal(), steps);
        QTRY_COMPARE(toasts.messages(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        if (!toast.isEmpty())
            QCOMPARE(toasts.records().first().backgroundColor, AppToast::kProblemColor);
    }

    // signOut() turns a failure into a toast and a false result; signOutOfGoogle() passes the
    // exception on to whoever awaits it. Both steps still run before it is thrown.
    void signOutOfGoogleRethrowsTheFirstFailure()
    {
        _sidebar->setLogoutStep(failingLogout);
        Registry::put<CloudAccountLink>(new FailingLink);
        try {
            await(_sidebar->signOutOfGoogle());
            // Reached only if the await returns normally; without it a sign-out that swallowed the
            // error would go unnoticed here.
            QFAIL("sign-out should have failed");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), u"database is locked"_s);
        }
        QCOMPARE(journal(), (QStringList{u"logout"_s, u"unlink"_s}));
    }

    // The real session service: the footer follows its user, and sign-out ends the session.
    void footerFollowsTheSessionAndSignOutEndsIt()
    {
        TestEnv env;
        // Set before the service exists, so the value is in place whenever it is read. It is
        // removed again at the end, since the environment belongs to the whole process.
        qputenv("TARVELLON_INITIAL_ADMIN_PASSWORD", "secret");
        // Registered before the controller is built. The controller is handed neither a user nor a
        // logout step in this test, so what it shows and ends comes from this service.
        auto *auth = Registry::put(new AuthService(nullptr));
        Registry::put<CloudAccountLink>(new RecordingLink);
        auto *sidebar = Registry::put(new SidebarController(nullptr));
        // No session has been opened yet, so the footer is still in its "no user" state.
        QCOMPARE(sidebar->avatarLetter(), u"?"_s);

        await(auth->ensureLocalSession());
        QVERIFY(auth->hasSession());
        // The name arrives without a call to setSessionUser(), which shows that the controller
        // follows the service by itself.
        QCOMPARE(sidebar->userName(), auth->currentUser()->shownName());
        QCOMPARE(sidebar->avatarLetter(), auth->currentUser()->shownName().left(1).toUpper());

        QSignalSpy finished(sidebar, &SidebarController::signOutFinished);
        sidebar->signOut();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toBool(), true);
        QVERIFY(!auth->hasSession());
        // Just "unlink": the real logout does not write to the journal. That it ran is shown by
        // the missing session above.
        QCOMPARE(journal(), QStringList{u"unlink"_s});
        QCOMPARE(sidebar->userName(), QString());
        QCOMPARE(sidebar->userRole(), QString());
        QCOMPARE(sidebar->avatarLetter(), u"?"_s);
        // The registered objects go before the database is closed, and env is destroyed after
        // both, on leaving the function. cleanup() clears the Registry once more.
        Registry::clear();
        TestEnv::closeDatabase();
        qunsetenv("TARVELLON_INITIAL_ADMIN_PASSWORD");
    }

private:
    // Valid from init() to cleanup(); some tests leave it alone and work with a controller of
    // their own.
    SidebarController *_sidebar = nullptr;
};

QTEST_MAIN(SidebarControllerTest)
#include "sidebar_controller_test.moc"
