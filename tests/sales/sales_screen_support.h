#pragma once

#include "controllers/billing_fixture.h"
#include "controllers/invoice_preview_route.h"
#include "controllers/sidebar_controller.h"
#include "services/sales_seams.h"
#include "support/app_window.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

// The shop the sales screens are tried on, and the frame they open in. The clock stands at
// 15 March 2026, 10:00.
namespace SalesScreens {

using namespace BillingFixture;

inline QDateTime now() { return at(2026, 3, 15, 10); }

// Acme Traders in Maharashtra (27); customers Asha Stores (1, 27, phone and e-mail), Ravi Traders
// (2, Karnataka 29, no phone) and Om Sai (3, no GSTIN); items Gel Pen (1, stock 10, 18 %) and Rice
// 5kg (2, stock 40, 5 %).
inline void seedShop()
{
    addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
    exec(QStringLiteral("UPDATE company_profiles SET address = '1 Market Road', phone = '02012345678'"));
    exec(QStringLiteral("INSERT INTO customers (name, phone, email, gstin, address, city, state_code) VALUES "
                        "('Asha Stores', '9876543210', 'asha@example.in', '27ABCDE1234F1Z5', '12 MG Road', 'Pune', '27')"));
    exec(QStringLiteral("INSERT INTO customers (name, gstin, email, address, city, state_code) VALUES "
                        "('Ravi Traders', '29AAACR5055K1Z5', '', '4 Brigade Road', 'Bengaluru', '29')"));
    exec(QStringLiteral("INSERT INTO customers (name, phone, state_code) VALUES ('Om Sai', '9123456789', '27')"));
    exec(QStringLiteral("INSERT INTO items (name, hsn_code, unit, tax_rate, cess_rate, price, selling_price, "
                        "current_stock) VALUES ('Gel Pen', '9608', 'NOS', 18, 0, 60, 100, 10)"));
    exec(QStringLiteral("INSERT INTO items (name, hsn_code, unit, tax_rate, cess_rate, price, selling_price, "
                        "current_stock) VALUES ('Rice 5kg', '1006', 'BAG', 5, 0, 400, 500, 40)"));
}

// One stored document with one line of the Gel Pen: `qty` at ₹100 plus 18 % inside the state (CGST and
// SGST of 9 % each), so 2 pens make ₹236.
inline qint64 addDocument(const QString &number, const QString &date, const QString &type, qint64 customer,
                          double qty = 2, double paid = 0, const QString &status = QStringLiteral("ISSUED"))
{
    const double taxable = qty * 100, tax = taxable * 0.09, total = taxable + 2 * tax;
    const qint64 id = exec(
        QStringLiteral("INSERT INTO invoices (invoice_number, customer_id, invoice_date, document_type, "
                       "total_taxable_value, total_cgst, total_sgst, grand_total, paid_amount, status) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {number, customer, date, type, taxable, tax, tax, std::round(total), paid, status});
    exec(QStringLiteral("INSERT INTO invoice_items (invoice_id, item_id, quantity, rate, tax_rate, taxable_value, "
                        "cgst, sgst, igst, cess, total) VALUES (?, 1, ?, 100, 18, ?, ?, ?, 0, 0, ?)"),
         {id, qty, taxable, tax, tax, total});
    return id;
}

// The controller on the pinned clock, loaded, registered as the start-up order registers it.
inline BillingController *startBilling()
{
    auto *billing = Registry::put(new BillingController([] { return now(); }));
    InvoicePreviewRoute::attach(billing);
    await(billing->initialLoad().wait());
    return billing;
}

// A toast at the foot of a phone's window lies over a sheet's last rows: let it go first, as a user would.
inline bool clickPastToast(AppWindow &w, const QString &name)
{
    ToastQueue::instance()->dismiss();
    return QTest::qWaitFor([] { return !ToastQueue::instance()->active(); }) && w.click(name);
}

// The values of a menu's entries as it shows them now.
inline QStringList menuEntries(const AppWindow &w, const QString &menu)
{
    QObject *open = w.find<QQuickItem>(menu)->property("openMenu").value<QObject *>();
    QStringList out;
    if (!open)
        return out;
    const QVariant rows = open->property(open->property("rows").isValid() ? "rows" : "entries");
    for (const QVariant &e : rows.toList())
        out << e.toMap().value(QStringLiteral("value")).toString();
    return out;
}

// Closes the open menu with Escape and waits until its button has let it go.
inline bool closeMenu(AppWindow &w, const QString &menu)
{
    w.key(Qt::Key_Escape);
    return QTest::qWaitFor([&] { return !w.find<QQuickItem>(menu)->property("openMenu").value<QObject *>(); });
}

// Opens the menu and picks the entry of that value in the menu now open (not in one closing).
inline bool chooseInMenu(AppWindow &w, const QString &menu, const QString &value, bool mobile)
{
    auto *button = w.find<QQuickItem>(menu);
    if (!button || !clickPastToast(w, menu))
        return false;
    QObject *open = nullptr;
    if (!QTest::qWaitFor([&] {
            open = button->property("openMenu").value<QObject *>();
            return open && open->property("opened").toBool();
        }, 3000))
        return false;
    const QString entry = mobile ? QStringLiteral("appMenuSheet.row.") + value : QStringLiteral("appMenuPopup.entry.") + value;
    auto *content = open->property("contentItem").value<QQuickItem *>();
    const QList<QQuickItem *> found = w.items([&](QQuickItem *i) {
        if (i->objectName() != entry)
            return false;
        for (QQuickItem *p = i; p; p = p->parentItem()) {
            if (p == content)
                return true;
        }
        return false;
    });
    if (found.isEmpty()) {
        qWarning() << "no entry" << entry << menuEntries(w, menu);
        return false;
    }
    // Until the menu has faded out it lies over whatever opens next.
    return w.click(found.first()) && QTest::qWaitFor([&] { return !button->property("openMenu").value<QObject *>(); }, 3000);
}

// What each case of a sales screen test starts from: a fresh folder and database with the sidebar's
// controller registered; afterwards the frame closes and everything registered goes. A test derives
// from it (its slots run as the test's own) and sets _billing when it starts a controller.
class ScreenTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TestEnv> _env;
    BillingController *_billing = nullptr;
    AppWindow _w;

    bool click(const QString &name) { return clickPastToast(_w, name); }
    bool choose(const QString &menu, const QString &value, bool mobile) { return chooseInMenu(_w, menu, value, mobile); }

private slots:
    void initTestCase()
    {
        initTestProcess();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        ToastQueue::instance()->setSlideDuration(std::chrono::milliseconds(0));
    }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        Registry::put(new SidebarController(nullptr));
    }
    void cleanup()
    {
        _w.close();
        Registry::clear();
        _billing = nullptr;
        ToastQueue::instance()->clear();
        _env.reset();
    }
};

} // namespace SalesScreens
