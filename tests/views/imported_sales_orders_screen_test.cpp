// The Imported Sales Orders screen in the application's frame, driven by clicks and typing: a file
// imported through the file dialog, orders mapped, converted, ignored and restored, lines edited; what
// the controller and the database hold afterwards read by the sqlite3 tool.
#include "controllers/billing_fixture.h"
#include "support/app_window.h"

#include "controllers/imported_sales_orders_controller.h"
#include "controllers/invoice_review_route.h"
#include "controllers/sidebar_controller.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QQuickStyle>
#include <QtQuickTest/quicktest.h>

using namespace Qt::StringLiterals;
using namespace BillingFixture;

namespace {

const QDateTime kNow(QDate(2026, 5, 10), QTime(11, 0));

// Two orders: SO-1 matches Asha and the Pen; SO-2's customer and its Pencil line do not match.
const QByteArray kFile = R"({"source_app":"zub_sales","orders":[
  {"order_number":"SO-1","order_date":"2026-05-09T10:30:00","customer":{"name":"Asha","phone":"9876543210"},
   "subtotal":250,"gst_amount":45,"grand_total":295,
   "items":[{"name":"Pen","quantity":2.5,"unit_price":100,"line_total":250}]},
  {"order_number":"SO-2","customer":{"name":"Mehta"},
   "items":[{"name":"Pencil","quantity":3,"unit_price":10,"line_total":30},{"name":"Soap","quantity":1,"unit_price":40,"line_total":40}]}
]})";

} // namespace

class ImportedSalesOrdersScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<Toasts> _toasts;
    BillingController *_billing = nullptr;
    AppWindow _w;
    QStringList _seen;

    ImportedSalesOrdersController *controller() const { return Registry::find<ImportedSalesOrdersController>(); }

    // The first shown item of that name inside the order's card, the card brought into the list's view.
    QQuickItem *inCard(const QString &order, const QString &name) const
    {
        QQuickItem *list = _w.item(u"importedOrders.list"_s);
        if (list && controller()) {
            for (const ImportedSalesOrder &o : controller()->filteredOrders()) {
                if (o.sourceOrderNumber == order) {
                    const int row = controller()->ordersModel()->rowOfId(*o.id);
                    QQuickItem *card = _w.item(u"importedOrders.card."_s + order);
                    if (!card || !AppWindow::shown(card))
                        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
                }
            }
        }
        QQuickItem *card = _w.item(u"importedOrders.card."_s + order);
        if (!card)
            return nullptr;
        QList<QQuickItem *> found;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *i) {
            if (i->objectName() == name && AppWindow::shown(i))
                found << i;
            for (QQuickItem *c : i->childItems())
                walk(c);
        };
        walk(card);
        return found.value(0);
    }
    // Scrolls the list (which the frame's helper leaves alone) until the item shows, then clicks it.
    bool clickIn(const QString &order, const QString &name)
    {
        QQuickItem *i = inCard(order, name);
        if (!i) {
            qWarning() << "no" << name << "on" << order;
            return false;
        }
        auto *list = qobject_cast<QQuickItem *>(_w.item(u"importedOrders.list"_s));
        auto *content = list->property("contentItem").value<QQuickItem *>();
        // The list learns its full height only as it lays out the cards it scrolls to: move, let it
        // lay out, and look again, until the target shows inside the window and the list is at rest
        // (on a busy machine one round is not always enough).
        const bool inView = QTest::qWaitFor([&] {
            if (!(i = inCard(order, name)))
                return false;
            const QRectF r = i->mapRectToItem(content, QRectF(0, 0, i->width(), i->height()));
            const QRectF scene = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
            const qreal y = list->property("contentY").toReal();
            if (r.top() >= y && r.bottom() <= y + list->height() && scene.top() >= 0 &&
                scene.bottom() <= _w.view()->height() && !list->property("moving").toBool())
                return true;
            const qreal origin = list->property("originY").toReal();
            const qreal most = origin + qMax(0.0, list->property("contentHeight").toReal() - list->height());
            list->setProperty("contentY", qBound(origin, r.center().y() - list->height() / 2, most));
            QQuickTest::qWaitForPolish(_w.view());
            QTest::qWait(20);
            return false;
        }, 5000);
        if (!inView) {
            qWarning() << "cannot bring" << name << "on" << order << "into view";
            return false;
        }
        return _w.click(i);
    }
    // Back to the toolbar at the top of the list.
    void toTop() const
    {
        QMetaObject::invokeMethod(_w.item(u"importedOrders.list"_s), "positionViewAtBeginning");
        QQuickTest::qWaitForPolish(_w.view());
    }
    // Opens a drop-down and picks the entry with that text.
    bool pick(const QString &order, const QString &combo, const QString &entry)
    {
        return clickIn(order, combo) && choose(entry);
    }
    bool pick(QQuickItem *combo, const QString &entry) { return combo && _w.click(combo) && choose(entry); }
    bool choose(const QString &entry)
    {
        QQuickItem *choice = nullptr;
        if (!QTest::qWaitFor([&] {
                const auto found = _w.items([&](QQuickItem *i) {
                    return i->inherits("QQuickAbstractButton") && i->property("text").toString() == entry && AppWindow::shown(i);
                });
                choice = found.value(0);
                return choice != nullptr;
            }))
            return false;
        QTest::qWait(150); // past the popup's opening
        return _w.click(choice);
    }
    QString toasts()
    {
        _seen << _toasts->take();
        return _seen.join(u" / "_s);
    }
    QString orderRows() const
    {
        return cli(u"SELECT source_order_number, status, mapped_customer_id, created_invoice_id FROM imported_sales_orders "
                   "ORDER BY id"_s);
    }

    void seed()
    {
        addProfile(u"Acme Traders"_s, u"27ABCDE1234F1Z5"_s, u"27"_s);
        exec(u"INSERT INTO customers (name, phone, state_code) VALUES ('Asha', '9876543210', '27'), ('Mehta & Sons', NULL, '27')"_s);
        addItem(u"Pen"_s, 10, 18);
        addItem(u"Soap"_s, 5, 5);
        _billing = Registry::put(new BillingController([] { return kNow; }));
        await(_billing->initialLoad().wait());
    }
    // The file picked in the screen's own file dialog: its folder shown, the file's entry clicked, Open.
    bool importThroughDialog(const QString &path)
    {
        QObject *dialog = _w.object(u"importedOrders.fileDialog"_s);
        if (!dialog)
            return false;
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(QFileInfo(path).path()));
        if (!_w.click(u"importedOrders.import"_s) ||
            !QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }))
            return false;
        const QString name = QFileInfo(path).fileName();
        const auto entry = [&]() -> QQuickItem * {
            return _w.items([&](QQuickItem *i) {
                         return i->inherits("QQuickFileDialogDelegate") && i->property("file").toUrl().fileName() == name &&
                                AppWindow::shown(i);
                     })
                .value(0);
        };
        if (!QTest::qWaitFor([&] { return entry() != nullptr; }))
            return false;
        QTest::qWait(200); // past the dialog's opening
        if (!_w.click(entry()))
            return false;
        QQuickItem *open = _w.items([](QQuickItem *i) {
                                 return i->inherits("QQuickAbstractButton") && i->property("text").toString().compare(u"Open"_s, Qt::CaseInsensitive) == 0 &&
                                        AppWindow::shown(i);
                             })
                               .value(0);
        if (!open || !_w.click(open))
            return false;
        return QTest::qWaitFor([this] { return controller() && controller()->totalCount() > 0 && !controller()->isImporting(); });
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        QQuickStyle::setStyle(u"Material"_s);
        ToastQueue::instance()->setSlideDuration(std::chrono::milliseconds(0));
    }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        _toasts = std::make_unique<Toasts>();
        _seen.clear();
        await(db().connect());
        Registry::put(new SidebarController(nullptr));
    }

    void cleanup()
    {
        _w.close();
        InvoiceReviewRoute::setOpener({});
        Registry::clear();
        _billing = nullptr;
        _toasts.reset();
        ToastQueue::instance()->clear();
        _env.reset();
    }

    // The sidebar's Bills group leads here; with nothing imported the empty state and zero counts show.
    void reachedFromTheSidebar()
    {
        seed();
        QVERIFY(_w.openScreen(u"/home"_s, {1280, 860}));
        Registry::find<SidebarController>()->openItem(u"imported_sales_orders"_s);
        QVERIFY(_w.waitForScreen(u"ImportedSalesOrdersView"_s));
        QTRY_VERIFY(_w.settled() && controller());
        QTRY_VERIFY(_w.shown(u"importedOrders.empty"_s));
        QCOMPARE(_w.text(u"importedOrders.emptyTitle"_s), u"No imported sales orders yet"_s);
        QCOMPARE(_w.text(u"importedOrders.count.READY"_s), u"Ready: 0"_s);
        _w.shot(u"imported-orders-empty"_s);
        // With no ready order the batch says so.
        QVERIFY(_w.click(u"importedOrders.convertReady"_s));
        QTRY_COMPARE(toasts(), u"Converted | No ready orders to convert"_s);
    }

    void reviewAndConvert()
    {
        seed();
        QString opened;
        InvoiceReviewRoute::setOpener([&opened](const Invoice &invoice) { opened = invoice.invoiceNumber; });
        QVERIFY(_w.openScreen(u"ImportedSalesOrdersView"_s, {1280, 860}));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"orders.json"_s);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kFile) == kFile.size());
        f.close();

        QVERIFY(importThroughDialog(path));
        QTRY_VERIFY(inCard(u"SO-2"_s, u"importedOrders.customer"_s));
        QCOMPARE(toasts(), u"Import complete | 2 new, 0 updated, 0 duplicate, 0 skipped."_s);
        QCOMPARE(_w.text(u"importedOrders.count.READY"_s), u"Ready: 1"_s);
        QCOMPARE(_w.text(u"importedOrders.count.NEEDS_REVIEW"_s), u"Needs Review: 1"_s);
        QCOMPARE(inCard(u"SO-1"_s, u"importedOrders.customerLine"_s)->property("text").toString(), u"Asha · 9876543210"_s);
        QCOMPARE(inCard(u"SO-2"_s, u"importedOrders.customerLine"_s)->property("text").toString(), u"Mehta"_s);
        QCOMPARE(inCard(u"SO-1"_s, u"importedOrders.lineText"_s)->property("text").toString(),
                 u"Pen × 2.5 @ ₹100.00 = ₹250.00"_s);
        QVERIFY(!inCard(u"SO-2"_s, u"importedOrders.createInvoice"_s));
        _w.shot(u"imported-orders-review"_s);

        // Map SO-2's customer and its Pencil line by hand: it becomes ready.
        QVERIFY(pick(u"SO-2"_s, u"importedOrders.customer"_s, u"Mehta & Sons"_s));
        QTRY_COMPARE(cli(u"SELECT mapped_customer_id FROM imported_sales_orders WHERE source_order_number = 'SO-2'"_s), u"2"_s);
        QVERIFY(pick(u"SO-2"_s, u"importedOrders.lineItem"_s, u"Pen (GST 18%)"_s));
        QTRY_COMPARE(orderRows(), u"SO-1|READY|1|\nSO-2|READY|2|"_s);
        QTRY_VERIFY(inCard(u"SO-2"_s, u"importedOrders.createInvoice"_s));

        // Convert it: one invoice, the stock moved, the order marked; its lines can no longer change.
        QVERIFY(clickIn(u"SO-2"_s, u"importedOrders.createInvoice"_s));
        QTRY_COMPARE(orderRows(), u"SO-1|READY|1|\nSO-2|INVOICED|2|1"_s);
        QCOMPARE(cli(u"SELECT invoice_number, grand_total FROM invoices; SELECT id, current_stock FROM items"_s),
                 u"INV/2026/0001|77.0\n1|7.0\n2|4.0"_s);
        QTRY_VERIFY(inCard(u"SO-2"_s, u"importedOrders.openInvoice"_s));
        QVERIFY(!inCard(u"SO-2"_s, u"importedOrders.addLine"_s)->isEnabled());
        QVERIFY(!inCard(u"SO-2"_s, u"importedOrders.editLine"_s)->isEnabled());
        QVERIFY(!inCard(u"SO-2"_s, u"importedOrders.delete"_s)->isEnabled());
        QVERIFY(inCard(u"SO-2"_s, u"importedOrders.lineItem"_s)->isEnabled());
        QVERIFY(clickIn(u"SO-2"_s, u"importedOrders.openInvoice"_s));
        QCOMPARE(opened, u"INV/2026/0001"_s);
        _w.shot(u"imported-orders-invoiced"_s);

        // Ignore and restore SO-1.
        QVERIFY(clickIn(u"SO-1"_s, u"importedOrders.ignore"_s));
        QTRY_VERIFY(inCard(u"SO-1"_s, u"importedOrders.restore"_s));
        QVERIFY(!inCard(u"SO-1"_s, u"importedOrders.createInvoice"_s));
        QCOMPARE(_w.text(u"importedOrders.count.IGNORED"_s), u"Ignored: 1"_s);
        QVERIFY(clickIn(u"SO-1"_s, u"importedOrders.restore"_s));
        QTRY_VERIFY(inCard(u"SO-1"_s, u"importedOrders.createInvoice"_s));

        // Edit SO-1's line: the dialog starts from the line; an empty price is refused and the dialog
        // keeps what was typed.
        QVERIFY(clickIn(u"SO-1"_s, u"importedOrders.editLine"_s));
        QVERIFY(_w.waitOpened(u"importedItemDialog"_s));
        QCOMPARE(_w.text(u"importedItemDialog.quantity.input"_s), u"2.50"_s);
        QCOMPARE(_w.text(u"importedItemDialog.price.input"_s), u"100"_s);
        QCOMPARE(_w.text(u"importedItemDialog.stock"_s), u"Stock: 7 · GST 18%"_s); // 10 less the 3 of SO-2
        QVERIFY(_w.type(u"importedItemDialog.quantity"_s, u"4"_s));
        QVERIFY(_w.type(u"importedItemDialog.price"_s, QString()));
        QVERIFY(_w.click(u"importedItemDialog.save"_s));
        QTRY_COMPARE(_w.text(u"importedItemDialog.error"_s), u"Unit price cannot be negative"_s);
        QVERIFY(_w.opened(u"importedItemDialog"_s));
        QCOMPARE(_w.text(u"importedItemDialog.quantity.input"_s), u"4"_s);
        _w.shot(u"imported-orders-item-refused"_s);
        QVERIFY(_w.type(u"importedItemDialog.price"_s, u"120"_s));
        QVERIFY(_w.click(u"importedItemDialog.save"_s));
        QVERIFY(_w.waitGone(u"importedItemDialog"_s));
        QTRY_COMPARE(cli(u"SELECT quantity, unit_price, line_total, mapped_item_id FROM imported_sales_order_items "
                         "WHERE imported_order_id = 1"_s),
                     u"4.0|120.0|480.0|1"_s);

        // A new line: choosing a catalogue item fills the empty name and price.
        QVERIFY(clickIn(u"SO-1"_s, u"importedOrders.addLine"_s));
        QVERIFY(_w.waitOpened(u"importedItemDialog"_s));
        QCOMPARE(_w.text(u"importedItemDialog.quantity.input"_s), u"1"_s);
        QVERIFY(pick(_w.item(u"importedItemDialog.item"_s), u"Soap (₹100.00)"_s));
        QTRY_COMPARE(_w.text(u"importedItemDialog.name.input"_s), u"Soap"_s);
        QCOMPARE(_w.text(u"importedItemDialog.price.input"_s), u"100"_s);
        QVERIFY(_w.click(u"importedItemDialog.save"_s));
        QVERIFY(_w.waitGone(u"importedItemDialog"_s));
        QTRY_COMPARE(cli(u"SELECT source_item_name, quantity, unit_price, mapped_item_id FROM imported_sales_order_items "
                         "WHERE imported_order_id = 1 ORDER BY id"_s),
                     u"Pen|4.0|120.0|1\nSoap|1.0|100.0|2"_s);

        // Search narrows the list; a search that hides everything shows the empty state, counts stay.
        toTop();
        QVERIFY(_w.type(u"importedOrders.search"_s, u"mehta"_s));
        QTRY_VERIFY(!_w.item(u"importedOrders.card.SO-1"_s) || !AppWindow::shown(_w.item(u"importedOrders.card.SO-1"_s)));
        QVERIFY(inCard(u"SO-2"_s, u"importedOrders.orderNumber"_s));
        QVERIFY(_w.type(u"importedOrders.search"_s, u"nothing like it"_s));
        QTRY_VERIFY(_w.shown(u"importedOrders.empty"_s));
        QCOMPARE(_w.text(u"importedOrders.count.INVOICED"_s), u"Invoiced: 1"_s);
        QVERIFY(_w.type(u"importedOrders.search"_s, QString()));
        QTRY_VERIFY(inCard(u"SO-1"_s, u"importedOrders.orderNumber"_s));

        // Delete a line, then the order, each after its confirmation.
        QVERIFY(clickIn(u"SO-1"_s, u"importedOrders.deleteLine"_s));
        QVERIFY(_w.waitOpened(u"importedOrders.deleteLineDialog"_s));
        QCOMPARE(_w.text(u"importedOrders.deleteLineDialog.message"_s), u"Remove \"Pen\" from this imported order."_s);
        QVERIFY(_w.click(u"importedOrders.deleteLineDialog.confirm"_s));
        QVERIFY(_w.waitGone(u"importedOrders.deleteLineDialog"_s));
        QTRY_COMPARE(cli(u"SELECT group_concat(source_item_name) FROM imported_sales_order_items WHERE imported_order_id = 1"_s),
                     u"Soap"_s);
        QVERIFY(clickIn(u"SO-1"_s, u"importedOrders.delete"_s));
        QVERIFY(_w.waitOpened(u"importedOrders.deleteOrderDialog"_s));
        QVERIFY(_w.click(u"importedOrders.deleteOrderDialog.confirm"_s));
        QTRY_COMPARE(orderRows(), u"SO-2|INVOICED|2|1"_s);
        QVERIFY(!toasts().contains(u"Error"_s));
    }

    // A phone's width: every control of a card still reachable, the list scrolls.
    void onAPhone()
    {
        seed();
        QVERIFY(_w.openScreen(u"ImportedSalesOrdersView"_s, {390, 844}));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"orders.json"_s);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kFile) == kFile.size());
        f.close();
        QVERIFY(importThroughDialog(path));
        QTRY_VERIFY(inCard(u"SO-1"_s, u"importedOrders.createInvoice"_s));
        _w.shot(u"imported-orders-phone"_s);
        // On a busy machine a late relayout of the list can move the button between aim and click:
        // aim again, as a user would (a second click on a converted order is refused, not repeated).
        const QString converted = u"SO-1|INVOICED|1|1\nSO-2|NEEDS_REVIEW||"_s;
        bool done = false;
        for (int tries = 0; tries < 3 && !done; ++tries) {
            QVERIFY(clickIn(u"SO-1"_s, u"importedOrders.createInvoice"_s));
            done = QTest::qWaitFor([&] { return orderRows() == converted; }, 4000);
        }
        QCOMPARE(orderRows(), converted);
        QTRY_VERIFY(inCard(u"SO-1"_s, u"importedOrders.openInvoice"_s));
    }
};

QTEST_MAIN(ImportedSalesOrdersScreenTest)
#include "imported_sales_orders_screen_test.moc"
