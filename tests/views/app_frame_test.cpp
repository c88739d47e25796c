#include "controllers/billing_fixture.h"
#include "controllers/invoice_preview_route.h"
#include "controllers/sidebar_controller.h"
#include "support/app_window.h"
#include "utils/app_toast.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QQuickStyle>

using namespace BillingFixture;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// The application's own frame as the workspace leaves it: home with its navigation, the road from
// home to New Invoice, and toasts drawn in the window, above dialogs too.
class AppFrameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    AppWindow _w;

    void registerControllers()
    {
        addProfile(u"Acme Traders"_s, u"27AAPFU0939F1ZV"_s, u"27"_s);
        auto *billing = Registry::put(new BillingController([] { return at(2026, 3, 31, 10); }));
        InvoicePreviewRoute::attach(billing);
        await(billing->initialLoad().wait());
        Registry::put(new SidebarController(nullptr));
    }

    // The colour the bar is drawn in, read from the window's pixels at its middle.
    QColor drawnAt(QQuickItem *item) const
    {
        const QImage image = _w.view()->grabWindow();
        const QPointF centre = AppWindow::sceneRect(item).center();
        return image.pixelColor(QPoint(int(centre.x()), int(AppWindow::sceneRect(item).top() + 4)));
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        QQuickStyle::setStyle(u"Material"_s);
        ToastQueue::instance()->setSlideDuration(0ms);
    }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        ToastQueue::instance()->clear();
        registerControllers();
    }

    void cleanup()
    {
        _w.close();
        Registry::clear();
        ToastQueue::instance()->clear();
        _env.reset();
    }

    // Home is a screen of the navigation: the sidebar on wide windows; on mobile a header bar with the
    // drawer and the mobile home's tabs. Its New Invoice action replaces it with the New Invoice screen
    // on wide windows; the mobile home opens it on top.
    void homeLeadsToNewInvoice_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("mobile");
        QTest::newRow("desktop 1280") << QSize(1280, 800) << false;
        QTest::newRow("tablet 834") << QSize(834, 1112) << false;
        QTest::newRow("mobile 390") << QSize(390, 844) << true;
    }
    void homeLeadsToNewInvoice()
    {
        QFETCH(QSize, size);
        QFETCH(bool, mobile);
        QVERIFY(_w.openScreen(u"/home"_s, size));
        QCOMPARE(Navigator::instance()->currentName(), u"/home"_s);
        QCOMPARE(_w.top()->property("currentKey").toString(), u"home"_s);
        QCOMPARE(_w.shown(u"appDrawer.side"_s), !mobile);
        QCOMPARE(_w.shown(u"HomeView.headerBar"_s), mobile);
        QCOMPARE(_w.shown(u"home.tabBar"_s), mobile);
        const QString newInvoice = mobile ? u"home.mobile.newInvoice"_s : u"home.action.newInvoice"_s;
        QVERIFY(_w.fullyVisible(_w.item(newInvoice)));
        _w.shot(u"home-%1"_s.arg(size.width()));
        if (mobile) {
            // The drawer, then the More tab with its sections and sign-out.
            QVERIFY(_w.click(u"HomeView.menu"_s));
            QTRY_VERIFY(_w.shown(u"sidebar.group.bills"_s));
            _w.key(Qt::Key_Escape);
            QTRY_VERIFY(!_w.shown(u"sidebar.group.bills"_s));
            QVERIFY(_w.click(u"home.tab.more"_s));
            QTRY_VERIFY(_w.shown(u"moreMenuView.section.bills"_s));
            QCOMPARE(_w.text(u"HomeView.title"_s), u"More"_s);
            QVERIFY(!_w.shown(u"moreMenuView.headerBar"_s)); // one header bar, the screen's
            QVERIFY(_w.shown(u"moreMenuView.signOut"_s));
            _w.shot(u"home-more-%1"_s.arg(size.width()));
            QVERIFY(_w.click(u"home.tab.home"_s));
            QTRY_VERIFY(_w.shown(newInvoice));
        } else {
            QVERIFY(_w.shown(u"sidebar.group.home"_s));
        }
        QVERIFY(_w.click(newInvoice));
        QVERIFY(_w.waitForScreen(u"NewInvoiceView"_s));
        // Wide, replaced: nothing to go back to, and the sidebar shows the Bills group. On mobile the
        // screen lies on the home, which its back arrow returns to.
        QCOMPARE(Navigator::instance()->depth(), mobile ? 2 : 1);
        QCOMPARE(_w.top()->property("currentKey").toString(), u"billing"_s);
        QCOMPARE(_w.shown(u"newInvoice.back"_s), mobile);
        if (!mobile) {
            // And the sidebar's Home leads back.
            QVERIFY(_w.click(u"sidebar.group.home"_s));
            QVERIFY(_w.waitForScreen(u"HomeView"_s));
        }
    }

    // A toast shows at the bottom of the window, inside it, in its colour, also above an open dialog.
    void toastsShowInTheWindow_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("overDialog");
        QTest::newRow("refusal, red") << u"Error"_s << QColor(0xDC, 0x26, 0x26) << false;
        QTest::newRow("news, dark slate") << u"Success"_s << QColor(0x0F, 0x17, 0x2A) << false;
        QTest::newRow("above the customer search") << u"Invalid Customer"_s << QColor(0xDC, 0x26, 0x26) << true;
    }
    void toastsShowInTheWindow()
    {
        QFETCH(QString, title);
        QFETCH(QColor, colour);
        QFETCH(bool, overDialog);
        QVERIFY(_w.openScreen(u"NewInvoiceView"_s, {1280, 800}));
        if (overDialog) {
            QVERIFY(_w.click(u"newInvoice.customerLine.button"_s));
            QVERIFY(_w.waitOpened(u"newInvoice.customerSearch"_s));
        }
        QVERIFY(!_w.shown(u"toastHost.bar"_s));
        AppToast::showSnackbar(title, u"Customer name is required"_s);
        QTRY_VERIFY(_w.shown(u"toastHost.bar"_s));
        QQuickItem *bar = _w.item(u"toastHost.bar"_s);
        QVERIFY(_w.fullyVisible(bar));
        const QRectF r = AppWindow::sceneRect(bar);
        QVERIFY2(r.bottom() <= 800 - 8 && r.bottom() >= 800 - 40, qPrintable(QString::number(r.bottom())));
        QCOMPARE(_w.text(u"toastHost.message"_s), u"Customer name is required"_s);
        // What the window draws there is the toast's colour, not the dimmed dialog behind it.
        QTRY_COMPARE(drawnAt(bar).name(), colour.name());
        _w.shot(u"toast-%1"_s.arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
        // It leaves after its two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!_w.shown(u"toastHost.bar"_s), 4000);
    }

    // On a phone a toast stands above an open bottom sheet, never over its rows, and leaves upwards.
    void toastClearsTheBottomSheet()
    {
        exec(u"INSERT INTO customers (name, phone, state_code) VALUES ('Asha Stores', '9876543210', '27')"_s);
        await(Registry::find<BillingController>()->refreshData());
        QVERIFY(_w.openScreen(u"CustomerView"_s, {390, 844}));
        QVERIFY(_w.click(u"customers.card0.menu"_s));
        QObject *sheet = nullptr;
        QTRY_VERIFY((sheet = _w.item(u"customers.card0.menu"_s)->property("openMenu").value<QObject *>()) &&
                    sheet->property("opened").toBool());
        QTRY_COMPARE(sheet->property("y").toReal() + sheet->property("height").toReal(), 844.0);
        const qreal sheetTop = sheet->property("y").toReal();
        QVERIFY(sheetTop > 200);
        AppToast::showSnackbar(u"Error"_s, u"Customer name is required"_s);
        QTRY_VERIFY(_w.shown(u"toastHost.bar"_s));
        QTRY_COMPARE(_w.item(u"toastHost.bar"_s)->property("y").toReal(), 0.0);
        const QRectF r = AppWindow::sceneRect(_w.item(u"toastHost.bar"_s));
        QVERIFY2(r.bottom() <= sheetTop && r.top() >= 0, qPrintable(u"%1..%2 over %3"_s.arg(r.top()).arg(r.bottom()).arg(sheetTop)));
        _w.shot(u"toast-over-sheet"_s);
        // Once the sheet has gone the next toast is at the bottom again.
        ToastQueue::instance()->clear();
        _w.key(Qt::Key_Escape);
        QTRY_VERIFY(!_w.item(u"customers.card0.menu"_s)->property("openMenu").value<QObject *>());
        AppToast::showSnackbar(u"Error"_s, u"Customer name is required"_s);
        QTRY_VERIFY(_w.shown(u"toastHost.bar"_s));
        QTRY_VERIFY(AppWindow::sceneRect(_w.item(u"toastHost.bar"_s)).bottom() >= 844 - 40);
    }
};

QTEST_MAIN(AppFrameTest)
#include "app_frame_test.moc"
