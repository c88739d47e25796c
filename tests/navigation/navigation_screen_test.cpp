/*
 * Drives the application window at wide and narrow sizes: a test opens a screen through Navigator,
 * clicks items found by objectName and checks the sidebar, drawer, More tab, sign-out dialog and
 * menus. init() sets up the environment and registers a SidebarController whose logout does
 * nothing and a link that counts unlinks; cleanup() takes this down in reverse, window first.
 * Lookups by name prefer or count items on the top screen and in the overlay, so a screen lower in
 * the stack does not mislead them. Clicks lead to animated or delayed changes, hence the many
 * QTRY_ checks.
 */
#include "support/test_env.h"

#include "controllers/cloud_account_link.h"
#include "controllers/sidebar_controller.h"
#include "utils/app_toast.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include "support/app_window.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QtQuickTest/quicktest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Kept outside the link because the link is handed to the Registry; tests read the count here
// without needing a pointer to it. init() sets it back to 0.
int g_unlinks = 0;

class RecordingLink : public CloudAccountLink {
public:
    QCoro::Task<> unlink() override
    {
        ++g_unlinks;
        co_return;
    }
};

// Lets a confirmed sign-out pass its first step with no session service, so that it goes on to
// unlink(). The co_return is what makes the function a coroutine, as the Task return type
// requires.
QCoro::Task<> noLogout() { co_return; }

// Everything on screen, popups included, is in the window's item tree.
void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &wanted, QList<QQuickItem *> &out)
{
    // A parent is added before its children, so the results are in depth-first tree order. find()
    // relies on this when it speaks of the first item.
    if (wanted(item))
        out << item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, wanted, out);
}

void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    collect(item, [&name](QQuickItem *i) { return i->objectName() == name; }, out);
}

} // namespace

// Qt Test runs the private slots; init() and cleanup() surround each test and each data row. The
// helpers under the plain private section are not run as tests.
class NavigationScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTestProcess();
        // Has to come before any QML that uses Qt Quick Controls is loaded, since the style cannot
        // be changed after that.
        QQuickStyle::setStyle("Material");
        ToastQueue::instance()->setSlideDuration(10ms);
    }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        g_unlinks = 0;
        // The pointer is kept so that tests can read or toggle the state directly. It is usable
        // from here until cleanup() clears the Registry.
        _sidebar = Registry::put(new SidebarController(nullptr));
        _sidebar->setLogoutStep(noLogout);
        // The type argument is spelled out so that the entry is registered as CloudAccountLink and
        // not as the derived class.
        Registry::put<CloudAccountLink>(new RecordingLink);
    }

    void cleanup()
    {
        // The window goes first, while the controller and environment its items work with still
        // exist. The environment goes last.
        _w.close();
        Registry::clear();
        ToastQueue::instance()->clear();
        _env.reset();
    }

    void sidebarReplacesTheScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280 wide") << 1280;
    }
    void sidebarReplacesTheScreen()
    {
        QFETCH(int, width);
        show(width, 800);
        open(u"SalesDocumentsView"_s);
        QCOMPARE(topKey(), u"sales_documents"_s);

        QQuickItem *side = find(u"appDrawer.side"_s);
        QVERIFY(side && side->isVisible());
        // 264 is the expanded width; the collapsed one is 64.
        QCOMPARE(side->width(), 264.0);
        // Beside the sidebar the screen shows no header bar of its own; the narrow layout below
        // does.
        QCOMPARE(visibleNamed(u"SalesDocumentsView.headerBar"_s), 0);
        // Bills is active: its seven screens are listed, Sales highlighted.
        QCOMPARE(childTiles().size(), 7);
        QCOMPARE(find(u"sidebar.item.sales_documents"_s)->property("current").toBool(), true);
        QCOMPARE(find(u"sidebar.group.bills"_s)->property("active").toBool(), true);

        // The Bills tile on the hub opens nothing.
        click(find(u"sidebar.group.bills"_s));
        // A tap that must do nothing gives no signal to wait for, so a wrong navigation gets 50 ms
        // to show itself.
        QTest::qWait(50);
        QCOMPARE(Navigator::instance()->currentName(), u"SalesDocumentsView"_s);

        click(find(u"sidebar.item.estimates"_s));
        // Navigator's name and the key of the item on top are awaited separately, as one does not
        // imply that the other has caught up.
        QTRY_COMPARE(Navigator::instance()->currentName(), u"DocumentsListView"_s);
        QTRY_COMPARE(topKey(), u"estimates"_s);
        // A depth of 1 shows that the tile replaced the screen and did not push a second one.
        QCOMPARE(Navigator::instance()->depth(), 1);
        // The sidebar is part of the screen on top, so its tiles are looked up again after each
        // navigation; a pointer from before would belong to the replaced screen.
        QTRY_COMPARE(find(u"sidebar.item.estimates"_s)->property("current").toBool(), true);
        grab(u"sidebar-estimates"_s);

        click(find(u"sidebar.group.customers"_s));
        QTRY_COMPARE(Navigator::instance()->currentName(), u"CustomerView"_s);
        QTRY_COMPARE(topKey(), u"customers"_s);
        QCOMPARE(Navigator::instance()->depth(), 1);
        // Customers has a single item, so becoming active lists no child tiles.
        QTRY_COMPARE(childTiles().size(), 0);
        QTRY_VERIFY(find(u"sidebar.group.customers"_s)->property("active").toBool());

        // Header and footer with no profile and no session user.
        QCOMPARE(find(u"sidebar.header.title"_s)->property("text").toString(), u"My Business"_s);
        QCOMPARE(find(u"sidebar.header.subtitle"_s)->property("text").toString(), u"GST not configured"_s);
        // Without a user the avatar falls back to a question mark and the name stays empty.
        QCOMPARE(find(u"sidebar.footer.avatarLetter"_s)->property("text").toString(), u"?"_s);
        QCOMPARE(find(u"sidebar.footer.name"_s)->property("text").toString(), QString());
    }

    void collapsingDropsChildTilesBelow200()
    {
        show(1280, 800);
        open(u"SalesDocumentsView"_s);
        QCOMPARE(childTiles().size(), 7);
        // This pointer can be kept for the whole test because no navigation replaces the screen.
        QQuickItem *side = find(u"appDrawer.side"_s);

        click(find(u"sidebar.collapseToggle"_s));
        // The controller's state flips with the click, while the width still has to travel from
        // 264 to 64.
        QVERIFY(_sidebar->collapsed());
        // Gone as soon as the width is below 200, before the animation has ended.
        QTRY_VERIFY(side->width() < 200);
        // Deliberately not a QTRY_ check: below 200 the tiles must be gone already, not at some
        // later moment.
        QCOMPARE(childTiles().size(), 0);
        QVERIFY(side->property("compact").toBool());
        QTRY_COMPARE(side->width(), 64.0);
        grab(u"sidebar-collapsed"_s);

        // Resting the pointer on an icon shows the group's label.
        QQuickItem *customers = find(u"sidebar.group.customers"_s);
        // Item positions are settled only after a polish pass, and the pointer position is
        // computed from them next.
        QVERIFY(QQuickTest::qWaitForPolish(_w.view()));
        // Shows that the collapsed sidebar has no such text, so whatever appears after the move
        // comes from hovering.
        QCOMPARE(visibleText(u"Customers"_s), 0);
        // The tile's centre is mapped to scene coordinates, which are the window coordinates that
        // mouseMove() expects.
        QTest::mouseMove(_w.view(), customers->mapToScene(QPointF(customers->width() / 2, customers->height() / 2)).toPoint());
        QTRY_VERIFY(visibleText(u"Customers"_s) > 0);

        click(find(u"sidebar.collapseToggle"_s));
        QVERIFY(!_sidebar->collapsed());
        QTRY_VERIFY(side->width() >= 200);
        QTRY_COMPARE(childTiles().size(), 7);
        QTRY_COMPARE(side->width(), 264.0);
    }

    void narrowDrawerOpensScreens()
    {
        show(390, 844);
        open(u"SettingsView"_s);
        // At 390 wide the fixed side panel gives way to a header bar with a menu button. A root
        // screen has no back arrow, as there is nothing to go back to.
        QCOMPARE(visibleNamed(u"appDrawer.side"_s), 0);
        QCOMPARE(visibleNamed(u"SettingsView.headerBar"_s), 1);
        QCOMPARE(visibleNamed(u"SettingsView.back"_s), 0);
        QCOMPARE(top()->property("hasDrawer").toBool(), true);
        grab(u"narrow-settings"_s);

        click(find(u"SettingsView.menu"_s));
        // A Qt Quick popup is a QObject and not itself an item, so find(), which walks the item
        // tree, cannot return the drawer. Its contents are items and can be found.
        QObject *drawer = top()->findChild<QObject *>(u"slideInDrawer"_s);
        QVERIFY(drawer);
        // "opened" turns true once the opening transition is over, so the tile clicked below is at
        // its final place.
        QTRY_VERIFY(drawer->property("opened").toBool());
        QCOMPARE(drawer->property("height").toReal(), 844.0);
        grab(u"narrow-drawer"_s);
        // Settings is the active group, so its child tiles are listed in the drawer.
        QQuickItem *templates = find(u"sidebar.item.templates"_s);
        QVERIFY(templates && templates->isVisible());
        click(templates);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"InvoiceTemplatesView"_s);
        QTRY_COMPARE(topKey(), u"templates"_s);
        QCOMPARE(Navigator::instance()->depth(), 1);
    }

    void moreTabPushesWithABackArrowAndNoDrawer()
    {
        show(390, 844);
        // open() does not fit here: it uses one string as both path and name, whereas this path
        // has a folder that the name lacks.
        Navigator::instance()->replaceScreen(Navigator::screenUrl(u"navigation/MoreMenuView.qml"_s), {},
                                             u"MoreMenuView"_s);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"MoreMenuView"_s);
        QTRY_VERIFY(find(u"moreMenuView.item.pnl"_s));
        grab(u"more-tab"_s);
        QStringList sections;
        // The six expected sections come first, then three that must be absent. The result follows
        // the order of this list, so the check is about presence, not position on screen.
        for (const char *key : {"bills", "purchases", "expenses", "reports", "messages", "settings", "home",
                                "customers", "items"})
            if (find(u"moreMenuView.section."_s + QLatin1String(key)))
                sections << QLatin1String(key);
        QCOMPARE(sections, (QStringList{u"bills"_s, u"purchases"_s, u"expenses"_s, u"reports"_s, u"messages"_s,
                                        u"settings"_s}));

        click(find(u"moreMenuView.item.pnl"_s));
        QTRY_COMPARE(Navigator::instance()->currentName(), u"ProfitLossView"_s);
        // From the More tab a screen is pushed, unlike from the sidebar, so the menu stays beneath
        // it and Back can return there.
        QCOMPARE(Navigator::instance()->depth(), 2);
        QTRY_COMPARE(topKey(), u"pnl"_s);
        QCOMPARE(top()->property("hasDrawer").toBool(), false);
        QCOMPARE(visibleNamed(u"ProfitLossView.menu"_s), 0);
        QCOMPARE(visibleNamed(u"ProfitLossView.back"_s), 1);
        // The drawer object exists on a pushed screen too, but must not react to a swipe from the
        // edge.
        QCOMPARE(top()->findChild<QObject *>(u"slideInDrawer"_s)->property("interactive").toBool(), false);
        grab(u"more-pushed"_s);

        click(find(u"ProfitLossView.back"_s));
        QTRY_COMPARE(Navigator::instance()->currentName(), u"MoreMenuView"_s);
        QCOMPARE(Navigator::instance()->depth(), 1);
    }

    void signOutAsksFirst_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("collapsed");
        QTest::newRow("sidebar footer, 1280") << 1280 << "SalesDocumentsView" << "sidebar.footer.signOut" << false;
        // Collapsed, the footer has no separate sign-out button to look for; the footer itself
        // takes the click.
        QTest::newRow("collapsed footer: the whole footer, 1280") << 1280 << "SalesDocumentsView" << "sidebar.footer"
                                                                  << true;
        QTest::newRow("More tab, 390") << 390 << "navigation/MoreMenuView" << "moreMenuView.signOut" << false;
    }
    void signOutAsksFirst()
    {
        QFETCH(int, width);
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(bool, collapsed);
        // init() made a fresh, expanded controller for this row, so one toggle collapses it. Doing
        // it before show() means the sidebar is collapsed from the first frame.
        if (collapsed)
            _sidebar->toggle();
        show(width, 800);
        Navigator::instance()->replaceScreen(Navigator::screenUrl(screen + u".qml"_s), {}, screen);
        QTRY_COMPARE(Navigator::instance()->currentName(), screen);
        QTRY_VERIFY(find(button));

        // Cancel leaves the account linked.
        click(find(button));
        QTRY_VERIFY(visibleNamed(u"signOutDialog.cancel"_s) == 1);
        QCOMPARE(find(u"signOutDialog.message"_s)->property("text").toString(),
                 u"This signs this device out of your Google account. Your business data stays on this device."_s);
        click(find(u"signOutDialog.cancel"_s));
        // Waits for the dialog to go before the count is read and the button is clicked again.
        QTRY_COMPARE(visibleNamed(u"signOutDialog.cancel"_s), 0);
        QCOMPARE(g_unlinks, 0);

        click(find(button));
        QTRY_VERIFY(visibleNamed(u"signOutDialog.confirm"_s) == 1);
        grab(u"sign-out-"_s + QString::number(width));
        click(find(u"signOutDialog.confirm"_s));
        // Sign-out runs as a coroutine, so the count is awaited. It reaches 1, which also shows
        // that the cancelled attempt added nothing.
        QTRY_COMPARE(g_unlinks, 1);
        // The screen stays open.
        QCOMPARE(Navigator::instance()->currentName(), screen);
    }

    void menus_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280: pop-up") << 1280;
        QTest::newRow("390: sheet") << 390;
    }
    void menus()
    {
        QFETCH(int, width);
        show(width, 844);
        // QFINDTESTDATA looks for the file near the test's source or build folder, so the working
        // directory does not matter.
        const QUrl harness = QUrl::fromLocalFile(QFINDTESTDATA("MenuHarness.qml"));
        Navigator::instance()->replaceScreen(harness, {}, u"menuHarness"_s);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"menuHarness"_s);
        // The harness page stays on top throughout; its "chosen" list grows by one id for each
        // entry picked.
        QQuickItem *page = top();
        QTRY_VERIFY(find(u"menuHarness.button"_s));
        QQuickItem *button = find(u"menuHarness.button"_s);

        // The two rows fall on either side of 600: 1280 gets the pop-up with a hover tip, 390 the
        // sheet.
        if (width >= 600) {
            // The tip shows on hover, and not over the button's own open menu.
            // The offscreen platform turns hover off, as a desktop's pointer does not.
            button->setProperty("hoverEnabled", true);
            QTest::mouseMove(_w.view(), button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
            QTRY_VERIFY(button->property("tipShown").toBool());
        }
        click(button);
        // Read right after the click without waiting, so the button has to set openMenu while
        // handling it.
        QObject *menu = button->property("openMenu").value<QObject *>();
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QVERIFY(!button->property("tipShown").toBool());
        grab(u"menu-"_s + QString::number(width));

        if (width >= 600) {
            // Every built entry, quick actions included, in order.
            QCOMPARE(menu->property("count").toInt(), 5);
            QVERIFY(find(u"appMenuPopup.entry.collect"_s));
            QCOMPARE(find(u"appMenuPopup.entry.whatsapp"_s)->isEnabled(), false);
            click(find(u"appMenuPopup.entry.edit"_s));
            QTRY_COMPARE(page->property("chosen").toStringList(), QStringList{u"edit"_s});
            QTRY_VERIFY(!button->property("openMenu").value<QObject *>());
            // The pop-up case ends here; everything below concerns the sheet.
            return;
        }

        // Quick actions show once, as tiles; the rest as rows.
        QCOMPARE(visibleNamed(u"appMenuSheet.row.collect"_s), 0);
        QCOMPARE(visibleNamed(u"appMenuSheet.row.edit"_s), 1);
        QCOMPARE(visibleNamed(u"appMenuSheet.row.delete"_s), 1);
        QCOMPARE(find(u"appMenuSheet.tile.collect"_s)->property("primary").toBool(), true);
        QCOMPARE(find(u"appMenuSheet.tile.pdf"_s)->property("primary").toBool(), false);
        QCOMPARE(find(u"appMenuSheet.title"_s)->property("text").toString(), u"INV-0007"_s);
        QCOMPARE(visibleNamed(u"appMenuSheet.divider"_s), 1);

        // The disabled WhatsApp tile is faded and ignores the tap.
        QQuickItem *whatsapp = find(u"appMenuSheet.tile.whatsapp"_s);
        QCOMPARE(whatsapp->opacity(), 0.45);
        click(whatsapp);
        // As with the Bills tile, nothing should happen, so a wrong reaction is given time to
        // appear before the menu and list are checked.
        QTest::qWait(100);
        QVERIFY(menu->property("opened").toBool());
        QCOMPARE(page->property("chosen").toStringList(), QStringList{});

        click(find(u"appMenuSheet.tile.pdf"_s));
        QTRY_COMPARE(page->property("chosen").toStringList(), QStringList{u"pdf"_s});

        // Dismissing calls nothing.
        click(button);
        menu = button->property("openMenu").value<QObject *>();
        QTRY_VERIFY(menu && menu->property("opened").toBool());
        QTest::keyClick(_w.view(), Qt::Key_Escape);
        QTRY_VERIFY(!button->property("openMenu").value<QObject *>());
        // Still just "pdf": Escape closed the sheet without adding an id.
        QCOMPARE(page->property("chosen").toStringList(), QStringList{u"pdf"_s});

        click(button);
        menu = button->property("openMenu").value<QObject *>();
        QTRY_VERIFY(menu && menu->property("opened").toBool());
        click(find(u"appMenuSheet.row.delete"_s));
        QTRY_COMPARE(page->property("chosen").toStringList(), (QStringList{u"pdf"_s, u"delete"_s}));
        QTRY_VERIFY(!button->property("openMenu").value<QObject *>());
    }

private:
    // The application's frame, at home as the workspace leaves it; the test then opens its screen.
    void show(int width, int height) { QVERIFY(_w.openScreen(u"/home"_s, {width, height})); }

    // Replaces the current screen and waits first for the name, then for an item called, say,
    // "screen:SettingsView" on top. A failed check returns from this helper only; the calling test
    // carries on with its next line.
    void open(const QString &screen)
    {
        Navigator::instance()->replaceScreen(Navigator::screenUrl(screen + u".qml"_s), {}, screen);
        QTRY_COMPARE(Navigator::instance()->currentName(), screen);
        QTRY_VERIFY(top() && top()->objectName() == u"screen:"_s + screen);
    }

    // Looked up afresh on each call, because navigation changes the answer. Null if the stack is
    // not there or has no current item.
    QQuickItem *top() const
    {
        auto *stack = _w.view()->rootObject()->findChild<QQuickItem *>(u"appStack"_s);
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    QString topKey() const { return top() ? top()->property("currentKey").toString() : QString(); }

    // The visible item of that name, else the first one; searched on the screen on top and the overlay.
    QQuickItem *find(const QString &name) const
    {
        QList<QQuickItem *> all;
        collect(_w.view()->contentItem(), name, all);
        for (QQuickItem *i : all)
            if (i->isVisible() && onTopOrOverlay(i))
                return i;
        // value(0) gives null for an empty list. A hidden item can also come back here, so where
        // visibility matters, check isVisible() or use visibleNamed().
        return all.value(0);
    }
    int visibleNamed(const QString &name) const
    {
        QList<QQuickItem *> all;
        collect(_w.view()->contentItem(), name, all);
        return int(std::count_if(all.cbegin(), all.cend(),
                                 [this](QQuickItem *i) { return i->isVisible() && onTopOrOverlay(i); }));
    }
    bool onTopOrOverlay(QQuickItem *item) const
    {
        auto *stack = _w.view()->rootObject()->findChild<QQuickItem *>(u"appStack"_s);
        // Climbs from the item itself towards the root. The top screen lies inside the stack, so
        // meeting it first means the item is on that screen; meeting the stack first means it is
        // on another one. Meeting neither leaves the overlay.
        for (QQuickItem *p = item; p; p = p->parentItem()) {
            if (p == top())
                return true;
            if (p == stack)
                return false;
        }
        return true; // in the overlay
    }
    // Items showing exactly this text anywhere in the window, the overlay included.
    int visibleText(const QString &text) const
    {
        QList<QQuickItem *> all;
        collect(_w.view()->contentItem(), [&text](QQuickItem *i) {
            // Restricted to Text items, because controls such as buttons have a "text" property as
            // well and would be counted along with the label inside them.
            return i->isVisible() && i->property("text").toString() == text && i->inherits("QQuickText");
        }, all);
        return int(all.size());
    }

    QList<QQuickItem *> childTiles() const
    {
        QList<QQuickItem *> out;
        // Starts at the top screen, so a screen must be open. Matching on the prefix takes in item
        // tiles and leaves out "sidebar.group." tiles.
        collect(top(), [](QQuickItem *i) { return i->objectName().startsWith(u"sidebar.item."_s) && i->isVisible(); },
                out);
        return out;
    }

    void click(QQuickItem *item) { QVERIFY(_w.click(item)); }

    // Pictures for a look by eye, only when asked for.
    void grab(const QString &name)
    {
        const QString dir = qEnvironmentVariable("TARVELLON_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // Gives running transitions time to finish, so the picture shows the settled state. The
        // folder must already exist, since save() does not create it.
        QTest::qWait(400);
        _w.view()->grabWindow().save(dir + u"/"_s + name + u".png"_s);
    }

    // Held by pointer so that init() and cleanup() decide when the environment begins and ends.
    std::unique_ptr<TestEnv> _env;
    AppWindow _w;
    SidebarController *_sidebar = nullptr;
};

QTEST_MAIN(NavigationScreenTest)
#include "navigation_screen_test.moc"
