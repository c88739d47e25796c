/*
 * Supplies the purchase order and invoice screens with their rows, texts and colours, and carries
 * out the actions on a single order. The list screens search through filtering models and
 * translate a shown row into an index of the controller's list before they read a record. The
 * detail screens keep the record they were opened with but ask the controller for its stored state
 * at each read, and signals of the controller make the view read again. Changes to an order are
 * started as tasks and not waited for; deletion alone reports its end here, through removed().
 */
#include "purchase_screens.h"
#include "purchase_texts.h"

#include "controllers/purchase_controller.h"
#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/number_text.h"
#include "utils/registry.h"

#include <cmath>

using T = AppTranslations;
namespace Texts = PurchaseScreenTexts;

// ---- One order's actions ----

PurchaseOrderActions::PurchaseOrderActions(QObject *parent)
    : QObject(parent), _purchases(Registry::find<PurchaseController>())
{
}

std::optional<PurchaseOrder> PurchaseOrderActions::order(qint64 id) const
{
    // Also empty when there is no controller. A found order therefore proves that _purchases is
    // set, which canConvert() and convert() rely on.
    return _purchases ? _purchases->orderById(id) : std::nullopt;
}

QVariantList PurchaseOrderActions::menuEntries(qint64 orderId, bool withConvert) const
{
    const auto o = order(orderId);
    if (!o)
        return {};
    // The conversion is looked into only when the calling screen offers it at all.
    return Texts::orderMenu(o->status, withConvert && canConvert(orderId));
}

void PurchaseOrderActions::setStatus(qint64 orderId, const QString &value)
{
    if (!_purchases)
        return;
    // Stays empty for any other text, and then nothing is written. "draft" is among those, so an
    // order cannot be set back to a draft from here.
    std::optional<PurchaseOrderStatus> status;
    if (value == QLatin1String("sent"))
        status = PurchaseOrderStatus::SENT;
    else if (value == QLatin1String("received"))
        status = PurchaseOrderStatus::RECEIVED;
    else if (value == QLatin1String("cancelled"))
        status = PurchaseOrderStatus::CANCELLED;
    if (!status)
        return;
    // Not awaited: the list redraws once it is written; a failure has its own toast.
    auto write = _purchases->updatePOStatus(orderId, *status);
    // Dropping a QCoro task does not cancel it: the write goes on after this function has
    // returned.
    Q_UNUSED(write);
}

QString PurchaseOrderActions::deleteMessage(qint64 orderId) const
{
    // An order that is not found leaves the quotes in the question empty.
    const auto o = order(orderId);
    return T::tr("Delete \"@poNumber\"? This cannot be undone.",
                 {{QStringLiteral("poNumber"), o ? o->poNumber : QString()}});
}

void PurchaseOrderActions::remove(qint64 orderId)
{
    if (!_purchases)
        return;
    // The coroutine gets all it needs as parameters, not as captures. Parameters are copied into
    // its frame, while captures would live in the lambda object, which is gone once this statement
    // ends, long before a suspended deletion resumes.
    [](QPointer<PurchaseOrderActions> self, QPointer<PurchaseController> purchases, qint64 id) -> QCoro::Task<> {
        auto write = purchases->deletePurchaseOrder(id);
        const bool ok = co_await std::move(write);
        // The screen may have been closed during the deletion. The deletion itself does not depend
        // on it; only the signal is left out.
        if (self)
            emit self->removed(id, ok);
    }(this, _purchases, orderId);
}

bool PurchaseOrderActions::canConvert(qint64 orderId) const
{
    const auto o = order(orderId);
    // Only a received order that has no invoice yet qualifies, so one order is not offered for
    // conversion twice.
    return o && o->status == PurchaseOrderStatus::RECEIVED && !_purchases->isConverted(orderId);
}

QString PurchaseOrderActions::proposedInvoiceNumber() const
{
    // A suggestion for the dialog; the number that counts is the one handed to convert().
    return _purchases ? _purchases->generatePINumber() : QString();
}

QString PurchaseOrderActions::convertingLine(qint64 orderId) const
{
    const auto o = order(orderId);
    return T::tr("Converting: @poNumber", {{QStringLiteral("poNumber"), o ? o->poNumber : QString()}});
}

QString PurchaseOrderActions::convertSummary(qint64 orderId) const
{
    // An order that is not found shows as 0 items and an amount of 0.
    const auto o = order(orderId);
    return T::tr("@items item(s) • ₹@totalAmount",
                 {{QStringLiteral("items"), QString::number(o ? o->items.size() : 0)},
                  {QStringLiteral("totalAmount"), NumberText::fixed(o ? o->totalAmount : 0, 2)}});
}

bool PurchaseOrderActions::convert(qint64 orderId, const QString &number)
{
    // The trimmed number is both tested and stored, so blanks alone are refused and blanks around
    // a number do not reach the invoice.
    const QString trimmed = number.trimmed();
    if (trimmed.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Required"), T::tr("Please enter the invoice number"));
        return false;
    }
    const auto o = order(orderId);
    if (!o)
        return false;
    // The result true says that the conversion was started, not that it succeeded; the dialog
    // cannot learn the outcome from this call.
    auto write = _purchases->convertPOToPurchaseInvoice(*o, trimmed);
    Q_UNUSED(write);
    return true;
}

// ---- The orders list ----

PurchaseOrdersScreen::PurchaseOrdersScreen(QObject *parent) : PurchaseOrderActions(parent)
{
    // Without a controller the list has no source, and the row lookups below return their empty
    // values.
    if (_purchases)
        _orders.setSource(_purchases->orderModel());
    connect(&_orders, &PurchaseOrderSearchModel::statusFilterChanged, this, &PurchaseOrdersScreen::statusFilterChanged);
}

void PurchaseOrdersScreen::search(const QString &text)
{
    // The text is captured by value, since the debouncer may run the lambda after this call, when
    // the reference is no longer valid.
    _debouncer.run([this, text] { _orders.setQuery(text); });
}

QVariant PurchaseOrdersScreen::orderAt(int row) const
{
    // The shown row counts only the orders that pass the search and the filter. The source row is
    // used as an index into purchaseOrders(), so the order model must keep the same order as that
    // list.
    const int src = _orders.sourceRow(row);
    return src >= 0 && _purchases ? QVariant::fromValue(_purchases->purchaseOrders().at(src)) : QVariant();
}

qint64 PurchaseOrdersScreen::orderIdAt(int row) const
{
    const int src = _orders.sourceRow(row);
    // 0 stands for a row that does not exist as well as for an order without an id.
    return src >= 0 && _purchases ? _purchases->purchaseOrders().at(src).id.value_or(0) : 0;
}

QColor PurchaseOrdersScreen::statusColor(const QString &status)
{
    // A status text that cannot be read gets the colour of a draft.
    return Texts::statusColor(RecordEnums::parseOr(std::optional(status), PurchaseOrderStatus::DRAFT));
}

// ---- One order ----

PurchaseOrderDetailScreen::PurchaseOrderDetailScreen(QObject *parent) : PurchaseOrderActions(parent)
{
    // Three lists feed this screen: the orders for the record itself, the invoices because
    // canConvert() depends on whether one was made from it, and the suppliers for the name and
    // address lines.
    if (_purchases) {
        connect(_purchases, &PurchaseController::purchaseOrdersChanged, this, &PurchaseOrderDetailScreen::changed);
        connect(_purchases, &PurchaseController::purchaseInvoicesChanged, this, &PurchaseOrderDetailScreen::changed);
        connect(_purchases, &PurchaseController::suppliersChanged, this, &PurchaseOrderDetailScreen::changed);
    }
}

void PurchaseOrderDetailScreen::setOrder(const QVariant &order)
{
    // A value of another type is ignored, and the order shown before stays.
    if (!order.canConvert<PurchaseOrder>())
        return;
    _opened = order.value<PurchaseOrder>();
    emit changed();
}

PurchaseOrder PurchaseOrderDetailScreen::current() const
{
    // The stored order wins, so a status changed elsewhere shows at once. An order that has been
    // deleted, or has no id, is shown as it was when opened.
    const auto stored = _opened.id ? order(*_opened.id) : std::nullopt;
    return stored ? *stored : _opened;
}

QString PurchaseOrderDetailScreen::bannerText() const { return Texts::bannerText(current().status); }
QString PurchaseOrderDetailScreen::bannerIcon() const { return Texts::bannerIcon(current().status); }
QColor PurchaseOrderDetailScreen::statusColor() const { return Texts::statusColor(current().status); }

QStringList PurchaseOrderDetailScreen::orderLines() const
{
    const PurchaseOrder o = current();
    QStringList lines{o.poNumber, PurchaseTexts::date(o.orderDate)};
    // A note of blanks alone adds no line, but a real one is shown as typed, without trimming.
    if (o.notes && !o.notes->trimmed().isEmpty())
        lines << T::tr("Note: @notes", {{QStringLiteral("notes"), *o.notes}});
    return lines;
}

QStringList PurchaseOrderDetailScreen::supplierLines() const
{
    // A supplier that is no longer in the list is handed on as null, so the text function has to
    // cope with that.
    return Texts::supplierLines(_purchases ? _purchases->supplierById(current().supplierId) : nullptr);
}

QString PurchaseOrderDetailScreen::sheetSubtitle() const
{
    const Supplier *s = _purchases ? _purchases->supplierById(current().supplierId) : nullptr;
    return s ? s->name : QString();
}

QVariantList PurchaseOrderDetailScreen::rows() const
{
    QVariantList out;
    // current() returns a copy, and the loop keeps it alive because it binds directly to its
    // member. A function call on that copy in this place could leave the loop with a dangling
    // reference.
    for (const PurchaseOrderItem &l : current().items)
        out << QVariantMap{{QStringLiteral("item"), Texts::itemLabel(l)},
                           {QStringLiteral("gst"), QString()},
                           {QStringLiteral("quantity"), Texts::quantity(l.quantity)},
                           {QStringLiteral("rate"), Texts::currency(l.rate)},
                           {QStringLiteral("total"), Texts::currency(l.total)}};
    return out;
}

// The total stored with the order, not a sum of the rows above.
QString PurchaseOrderDetailScreen::totalText() const { return Texts::currency(current().totalAmount); }

// ---- The invoices list ----

PurchaseInvoicesScreen::PurchaseInvoicesScreen(QObject *parent)
    : QObject(parent), _purchases(Registry::find<PurchaseController>())
{
    if (_purchases)
        _invoices.setSource(_purchases->invoiceModel());
}

void PurchaseInvoicesScreen::search(const QString &text)
{
    // Captured by value for the same reason as in the orders list: the lambda may run after the
    // caller's text is gone.
    _debouncer.run([this, text] { _invoices.setQuery(text); });
}

QVariant PurchaseInvoicesScreen::invoiceAt(int row) const
{
    // Translated as in the orders list, so invoiceModel() and purchaseInvoices() must agree in
    // their order.
    const int src = _invoices.sourceRow(row);
    return src >= 0 && _purchases ? QVariant::fromValue(_purchases->purchaseInvoices().at(src)) : QVariant();
}

qint64 PurchaseInvoicesScreen::invoiceIdAt(int row) const
{
    const int src = _invoices.sourceRow(row);
    return src >= 0 && _purchases ? _purchases->purchaseInvoices().at(src).id.value_or(0) : 0;
}

QVariantList PurchaseInvoicesScreen::menuEntries()
{
    // The value is a fixed key for the code that handles the choice and must stay untranslated;
    // only the label follows the language.
    return {QVariantMap{{QStringLiteral("value"), QStringLiteral("edit")},
                        {QStringLiteral("label"), T::tr("Edit")},
                        {QStringLiteral("icon"), QStringLiteral("edit")}}};
}

// ---- One invoice ----

PurchaseInvoiceDetailScreen::PurchaseInvoiceDetailScreen(QObject *parent)
    : QObject(parent), _purchases(Registry::find<PurchaseController>())
{
    // The orders matter here too, because invoiceLines() shows the number of the order the invoice
    // refers to.
    if (_purchases) {
        connect(_purchases, &PurchaseController::purchaseInvoicesChanged, this, &PurchaseInvoiceDetailScreen::changed);
        connect(_purchases, &PurchaseController::purchaseOrdersChanged, this, &PurchaseInvoiceDetailScreen::changed);
        connect(_purchases, &PurchaseController::suppliersChanged, this, &PurchaseInvoiceDetailScreen::changed);
    }
}

void PurchaseInvoiceDetailScreen::setInvoice(const QVariant &invoice)
{
    if (!invoice.canConvert<PurchaseInvoice>())
        return;
    _opened = invoice.value<PurchaseInvoice>();
    emit changed();
}

PurchaseInvoice PurchaseInvoiceDetailScreen::current() const
{
    // As with orders, the stored invoice is preferred, and the opened copy serves when it has no
    // id or has been deleted.
    const auto stored = _opened.id && _purchases ? _purchases->invoiceById(*_opened.id) : std::nullopt;
    return stored ? *stored : _opened;
}

QStringList PurchaseInvoiceDetailScreen::invoiceLines() const
{
    const PurchaseInvoice pi = current();
    QStringList lines{pi.piNumber, PurchaseTexts::date(pi.invoiceDate)};
    // An invoice made without an order, or whose order is gone, simply has no reference line.
    const auto po = pi.poId && _purchases ? _purchases->orderById(*pi.poId) : std::nullopt;
    if (po)
        lines << T::tr("Ref PO: @poNumber", {{QStringLiteral("poNumber"), po->poNumber}});
    return lines;
}

QStringList PurchaseInvoiceDetailScreen::supplierLines() const
{
    return Texts::supplierLines(_purchases ? _purchases->supplierById(current().supplierId) : nullptr);
}

QString PurchaseInvoiceDetailScreen::sheetSubtitle() const
{
    const Supplier *s = _purchases ? _purchases->supplierById(current().supplierId) : nullptr;
    return s ? s->name : QString();
}

QVariantList PurchaseInvoiceDetailScreen::rows() const
{
    QVariantList out;
    for (const PurchaseOrderItem &l : current().items) {
        QString gst;
        // An untaxed line keeps an empty text.
        if (l.taxRate > 0) {
            // Rounded half up to a whole number for the caption only: 17.6 shows as 18 and 12.5 as
            // 13. The tax amounts beside it are the stored ones.
            const QString rate = QString::number(qint64(std::floor(l.taxRate + 0.5)));
            // A line of another state carries IGST alone.
            gst = l.igst > 0 && l.cgst == 0 && l.sgst == 0
                      ? T::tr("GST @taxRate% | IGST ₹@igst",
                              {{QStringLiteral("taxRate"), rate}, {QStringLiteral("igst"), NumberText::fixed(l.igst, 2)}})
                      : T::tr("GST @taxRate% | CGST ₹@cgst + SGST ₹@sgst",
                              {{QStringLiteral("taxRate"), rate},
                               {QStringLiteral("cgst"), NumberText::fixed(l.cgst, 2)},
                               {QStringLiteral("sgst"), NumberText::fixed(l.sgst, 2)}});
        }
        out << QVariantMap{{QStringLiteral("item"), Texts::itemLabel(l)},
                           {QStringLiteral("gst"), gst},
                           {QStringLiteral("quantity"), Texts::quantity(l.quantity)},
                           {QStringLiteral("rate"), Texts::currency(l.rate)},
                           {QStringLiteral("total"), Texts::currency(l.total)}};
    }
    return out;
}

QVariantList PurchaseInvoiceDetailScreen::totals() const
{
    // One copy serves the whole table, so all its rows come from the same state of the invoice.
    const PurchaseInvoice pi = current();
    const auto row = [](const QString &label, double value, bool emphasis = false, bool accent = false) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("value"), Texts::currency(value)},
                           {QStringLiteral("emphasis"), emphasis},
                           {QStringLiteral("accent"), accent},
                           {QStringLiteral("divider"), false}};
    };
    // A divider has no other key, so the view must test "divider" before it reads a label or a
    // value. The ordinary rows carry the key as false for that reason.
    const QVariantMap divider{{QStringLiteral("divider"), true}};
    QVariantList out{row(T::tr("Taxable Amount"), pi.totalTaxable)};
    // Parts that are zero get no row. An invoice with CGST 27 and SGST 27 shows these two and a
    // total tax of 54, one with IGST alone shows a single part.
    if (pi.totalCgst > 0)
        out << row(QStringLiteral("CGST"), pi.totalCgst);
    if (pi.totalSgst > 0)
        out << row(QStringLiteral("SGST"), pi.totalSgst);
    if (pi.totalIgst > 0)
        out << row(QStringLiteral("IGST"), pi.totalIgst);
    if (pi.totalCess > 0)
        out << row(T::tr("Cess"), pi.totalCess);
    const double tax = pi.totalCgst + pi.totalSgst + pi.totalIgst + pi.totalCess;
    // Without any tax both the divider and this row are left out, and the taxable amount is
    // followed directly by the grand total.
    if (tax > 0)
        out << divider << row(T::tr("Total Tax"), tax, true);
    // Taken from the invoice as stored, not added up from the rows above it.
    out << divider << row(T::tr("Grand Total"), pi.grandTotal, true, true);
    return out;
}
