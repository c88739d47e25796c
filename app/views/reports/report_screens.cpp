/*
 * Prepares the figures and texts of three report screens: GST returns, profit and loss, and the
 * audit log. The first two find their controllers in the Registry, compute results into members
 * and emit changed(); the row methods then only format those members. The GST screen takes a
 * snapshot in refresh(), while profit and loss also recomputes when invoices, purchase invoices or
 * expenses change. The audit log loads asynchronously, so it guards against being destroyed and
 * against overlapping loads.
 */
#include "report_screens.h"

#include "controllers/billing_controller.h"
#include "controllers/purchase_controller.h"
#include "l10n/app_translations.h"
#include "services/auth_service.h"
#include "utils/app_toast.h"
#include "utils/error_text.h"
#include "utils/number_text.h"
#include "utils/registry.h"

#include <QLocale>

#include <cmath>

using T = AppTranslations;

namespace {

QVariantMap row(const char *label, const QString &value, bool bold = false)
{
    // The label is read as Latin-1, so a character outside that set, such as the rupee sign, would
    // come out garbled. The value is a QString and has no such limit.
    return {{QStringLiteral("label"), QString::fromLatin1(label)},
            {QStringLiteral("value"), value},
            {QStringLiteral("bold"), bold}};
}

QString money(double v) { return ReportMoney::signedAfterSymbol(v); }

const QLocale &english()
{
    // A fixed locale keeps month names in English whatever the system language is.
    static const QLocale l(QLocale::English, QLocale::UnitedStates);
    return l;
}

// The picker offers the days up to today.
QDateTime todayOf(const BillingController *billing)
{
    // The controller's clock comes first, so the screens agree with it on what today is; the
    // system clock serves only when there is no controller.
    return (billing ? billing->now() : QDateTime::currentDateTime()).date().startOfDay();
}

const QColor kGreen(0x16, 0xA3, 0x4A);
const QColor kRed(0xDC, 0x26, 0x26);
const QColor kOrange(0xF0, 0x6A, 0x32);

} // namespace

namespace ReportMoney {

QString signedAfterSymbol(double amount) { return QStringLiteral("₹") + NumberText::fixed(amount, 2); }

QString signedBeforeSymbol(double amount)
{
    const QString digits = NumberText::fixed(std::fabs(amount), 2);
    // The sign is decided after formatting, so that an amount too small to show does not read
    // "-₹0.00": -0.004 gives "₹0.00", while -12.5 gives "-₹12.50".
    const bool negative = amount < 0 && digits != QLatin1String("0.00");
    return (negative ? QStringLiteral("-₹") : QStringLiteral("₹")) + digits;
}

} // namespace ReportMoney

// ---- GST returns ----

GstrReportsScreen::GstrReportsScreen(QObject *parent)
    : QObject(parent), _billing(Registry::find<BillingController>()), _purchase(Registry::find<PurchaseController>())
{
    const QDate today = todayOf(_billing).date();
    _month = QDate(today.year(), today.month(), 1);
    refresh();
}

QString GstrReportsScreen::monthText() const { return english().toString(_month, QStringLiteral("MMM yyyy")); }

QDateTime GstrReportsScreen::lastDate() const { return todayOf(_billing); }

void GstrReportsScreen::pickMonth(const QDateTime &day)
{
    if (!day.isValid())
        return;
    // _month is kept as the first day of its month, here and in the constructor: picking 17 March
    // stores 1 March.
    _month = QDate(day.date().year(), day.date().month(), 1);
    refresh();
}

void GstrReportsScreen::refresh()
{
    if (!_billing)
        return;
    // The empty list is static so that it outlives this call and can be passed by reference when
    // there is no purchase controller.
    static const QList<PurchaseInvoice> noPurchases;
    const GstrService::Sources in{_billing->invoices(), _billing->customers(),
                                  _purchase ? _purchase->purchaseInvoices() : noPurchases,
                                  &_billing->documentIndex(),
                                  [b = _billing.data()](qint64 id) { return b->customerById(id); }};
    // One call yields all three reports from the same sources, so the monthly and yearly figures
    // on screen belong together.
    auto all = GstrService::generateMonthAndYear(in, _month);
    _gstr1 = std::move(all.gstr1);
    _gstr3b = all.gstr3b;
    _gstr9 = std::move(all.gstr9);
    emit changed();
}

QVariantList GstrReportsScreen::gstr1Rows() const
{
    if (!_gstr1)
        return {};
    const GstrService::TaxSums all = _gstr1->invoiceTotals();
    double creditTotal = 0;
    // Credit notes are added up for a row of their own; this method does not subtract them from
    // the taxable and tax rows.
    for (const auto &n : _gstr1->creditNotes)
        creditTotal += n.total;
    return {row("Total Invoices", QString::number(_gstr1->totalInvoices)),
            row("B2B Invoices", QString::number(_gstr1->b2b.size())),
            row("B2C Total", money(_gstr1->b2cTotal.total)),
            row("Total Taxable Value", money(all.taxable)),
            row("Total Tax Collected", money(all.tax())),
            row("Credit Notes Count", QString::number(_gstr1->creditNotes.size())),
            row("Credit Note Adjustment", money(creditTotal))};
}

QVariantList GstrReportsScreen::rateRows() const
{
    QVariantList rows;
    if (!_gstr1)
        return rows;
    for (const auto &[rate, sums] : _gstr1->taxRateSummary) {
        // Tax is the sum of CGST, SGST and IGST, without cess. With 1000 taxable at 18 and 90 each
        // of CGST and SGST, the row reads "18%", "1000.00", "180.00", with no rupee sign.
        rows << QVariantMap{{QStringLiteral("label"), NumberText::shortest(rate) + QLatin1Char('%')},
                            {QStringLiteral("taxable"), NumberText::fixed(sums.taxable, 2)},
                            {QStringLiteral("tax"), NumberText::fixed(sums.cgst + sums.sgst + sums.igst, 2)}};
    }
    return rows;
}

QVariantList GstrReportsScreen::outwardRows() const
{
    if (!_gstr3b)
        return {};
    const auto &o = _gstr3b->outward;
    return {row("Outward Taxable", money(o.taxable)), row("Output CGST", money(o.cgst)),
            row("Output SGST", money(o.sgst)), row("Output IGST", money(o.igst)), row("Output Cess", money(o.cess))};
}

QVariantList GstrReportsScreen::creditRows() const
{
    if (!_gstr3b)
        return {};
    const auto &c = _gstr3b->inputCredit;
    return {row("ITC CGST", money(c.cgst)), row("ITC SGST", money(c.sgst)), row("ITC IGST", money(c.igst)),
            row("ITC Cess", money(c.cess))};
}

QVariantList GstrReportsScreen::netRows() const
{
    if (!_gstr3b)
        return {};
    const auto &n = _gstr3b->net;
    return {row("CGST", money(n.cgst)), row("SGST", money(n.sgst)), row("IGST", money(n.igst)),
            row("Cess", money(n.cess)), row("Total", money(_gstr3b->netTotal()), true)};
}

QVariantList GstrReportsScreen::gstr9Rows() const
{
    if (!_gstr9)
        return {};
    // The yearly report holds a GSTR-3B of its own; these sums come from that one, not from
    // _gstr3b, which belongs to the picked month.
    const auto &r = _gstr9->gstr3b;
    return {row("Total Turnover", money(r.outward.taxable)), row("Total Tax Paid", money(r.outward.tax())),
            row("Total ITC Claimed", money(r.inputCredit.tax()))};
}

// ---- Profit and loss ----

namespace ProfitLoss {

// Adds up revenue, purchases and expenses over an inclusive range of days; a missing bound leaves
// that side open. With a GSTIN in the company profile, tax is taken out of sales and purchases,
// while expenses count in full. For example, an invoice of 1180 with 180 tax and a credit note of
// 118 with 18 tax give a revenue of 1000 - 100 = 900.
Figures compute(const BillingController &billing, const PurchaseController &purchase, std::optional<QDate> first,
                std::optional<QDate> last)
{
    const bool netOfGst = billing.companyProfile() && billing.companyProfile()->hasGstin();
    // An invalid QDate has the lowest qint64 as its Julian day, so an undated record counts when
    // there is no first day and drops out once one is set.
    const qint64 lo = first ? first->toJulianDay() : std::numeric_limits<qint64>::min();
    const qint64 hi = last ? last->toJulianDay() : std::numeric_limits<qint64>::max();
    const auto inRange = [&](const QDateTime &d) {
        const qint64 jd = d.date().toJulianDay();
        return jd >= lo && jd <= hi;
    };
    Figures f;
    const DocumentIndex &index = billing.documentIndex();
    const QList<Invoice> &docs = billing.invoices();
    int from = 0, to = int(docs.size());
    // The index narrows the scan only when it covers as many rows as the list; otherwise every row
    // is visited. The rows are taken to run newest first: if 3 are dated after the last day and 8
    // on or after the first day, rows 3 to 7 are read. inRange() still checks each one.
    if (index.size() == docs.size()) {
        if (last)
            from = index.rowsDatedFrom(last->addDays(1).startOfDay().toMSecsSinceEpoch());
        if (first)
            to = index.rowsDatedFrom(first->startOfDay().toMSecsSinceEpoch());
    }
    for (int r = from; r < to; ++r) {
        const Invoice &d = docs.at(r);
        if (d.status == InvoiceStatus::CANCELLED || !inRange(d.invoiceDate))
            continue;
        // Invoices and debit notes add to revenue and credit notes reduce it. Any other document
        // type keeps sign 0 and is skipped.
        double sign = 0;
        if (d.documentType == DocumentType::INVOICE || d.documentType == DocumentType::DEBIT_NOTE)
            sign = 1;
        else if (d.documentType == DocumentType::CREDIT_NOTE)
            sign = -1;
        if (sign == 0)
            continue;
        const double gst = netOfGst ? d.totalCgst + d.totalSgst + d.totalIgst + d.totalCess : 0;
        f.revenue += sign * (d.grandTotal - gst);
    }
    for (const PurchaseInvoice &pi : purchase.purchaseInvoices()) {
        if (inRange(pi.invoiceDate))
            f.purchases += pi.grandTotal - (netOfGst ? pi.totalCgst + pi.totalSgst + pi.totalIgst + pi.totalCess : 0);
    }
    for (const Expense &e : purchase.expenses()) {
        if (inRange(e.expenseDate))
            f.expenses += e.amount;
    }
    return f;
}

QString ratio(double part, double revenue)
{
    // Written as a negation so that a NaN revenue also gives "N/A", along with zero and negative
    // ones. Otherwise 250 of 1000 gives "25.0%".
    if (!(revenue > 0))
        return QStringLiteral("N/A");
    return NumberText::fixed(part / revenue * 100, 1) + QLatin1Char('%');
}

} // namespace ProfitLoss

ProfitLossScreen::ProfitLossScreen(QObject *parent)
    : QObject(parent), _billing(Registry::find<BillingController>()), _purchase(Registry::find<PurchaseController>())
{
    if (_billing)
        connect(_billing, &BillingController::invoicesChanged, this, &ProfitLossScreen::recompute);
    if (_purchase) {
        connect(_purchase, &PurchaseController::purchaseInvoicesChanged, this, &ProfitLossScreen::recompute);
        connect(_purchase, &PurchaseController::expensesChanged, this, &ProfitLossScreen::recompute);
    }
    recompute();
}

void ProfitLossScreen::recompute()
{
    // Both controllers are needed; without either one the screen shows default figures rather than
    // a partial result.
    _figures = _billing && _purchase ? ProfitLoss::compute(*_billing, *_purchase, _first, _last) : ProfitLoss::Figures{};
    emit changed();
}

QString ProfitLossScreen::rangeText() const
{
    if (!_first || !_last)
        return QStringLiteral("All Time");
    return english().toString(*_first, QStringLiteral("dd MMM yy")) + QStringLiteral(" - ") +
           english().toString(*_last, QStringLiteral("dd MMM yy"));
}

QDateTime ProfitLossScreen::lastDate() const { return todayOf(_billing); }

void ProfitLossScreen::pickRange(const QDateTime &start, const QDateTime &end)
{
    if (!start.isValid() || !end.isValid())
        return;
    QDate a = start.date(), b = end.date();
    // The two days may arrive in either order: 20 May to 5 May is stored as 5 May to 20 May, since
    // compute() would find nothing in a reversed range.
    if (b < a)
        std::swap(a, b);
    _first = a;
    _last = b;
    recompute();
}

QVariantList ProfitLossScreen::lines() const
{
    const auto line = [](const char *label, double amount, const QColor &color, bool bold = false, bool large = false) {
        return QVariantMap{{QStringLiteral("label"), QString::fromLatin1(label)},
                           {QStringLiteral("value"), ReportMoney::signedBeforeSymbol(amount)},
                           {QStringLiteral("color"), color},
                           {QStringLiteral("bold"), bold},
                           {QStringLiteral("large"), large}};
    };
    const double gross = _figures.grossProfit();
    const double net = _figures.netProfit();
    // Deductions are negated for display only, so purchases of 600 read "-₹600.00". Purchases of
    // zero become -0.0, which is not below zero and so still reads "₹0.00".
    return {line("Sales Revenue", _figures.revenue, kGreen),
            line("Less: Cost of Goods (Purchases)", -_figures.purchases, kOrange),
            line("Gross Profit", gross, gross >= 0 ? kGreen : kRed, true),
            line("Less: Operating Expenses", -_figures.expenses, kRed),
            line("Net Profit / (Loss)", net, net >= 0 ? kGreen : kRed, true, true)};
}

QVariantList ProfitLossScreen::metrics() const
{
    const auto tile = [](const char *label, const QString &value, const QColor &color) {
        return QVariantMap{{QStringLiteral("label"), QString::fromLatin1(label)},
                           {QStringLiteral("value"), value},
                           {QStringLiteral("color"), color}};
    };
    // All three ratios share revenue as their base, so without sales every tile reads "N/A".
    const double r = _figures.revenue;
    return {tile("Gross Margin", ProfitLoss::ratio(_figures.grossProfit(), r), kGreen),
            tile("Net Margin", ProfitLoss::ratio(_figures.netProfit(), r), _figures.netProfit() >= 0 ? kGreen : kRed),
            tile("Expense Ratio", ProfitLoss::ratio(_figures.expenses, r), kRed)};
}

// ---- Audit log ----

AuditLogScreen::AuditLogScreen(QObject *parent) : QObject(parent), _auth(Registry::find<AuthService>()) {}

// A load() still waiting holds its own copy of _alive and reads false from it when it resumes, so
// it stops before touching members that are gone.
AuditLogScreen::~AuditLogScreen() { *_alive = false; }

// The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
// handle.
void AuditLogScreen::refresh() { load(); }

QCoro::Task<> AuditLogScreen::load()
{
    if (!_auth)
        co_return;
    const auto alive = _alive;
    // Numbers this load, so that after the wait it can tell whether a later one has started. _runs
    // counts the loads still under way.
    const quint64 mine = ++_generation;
    ++_runs;
    _error.clear();
    // Announced before the wait, so the screen can show the running load and the cleared error at
    // once.
    emit changed();
    QList<AuditLogEntry> got;
    QString failure;
    try {
        got = co_await _auth->getAuditLogs();
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // Has to come before any member is used, as the screen may have been destroyed during the
    // wait.
    if (!*alive)
        co_return;
    --_runs;
    if (!failure.isEmpty()) {
        _error = failure;
        // _entries is left alone on failure, so cards from an earlier load stay.
        AppToast::showSnackbar(QStringLiteral("Error"), T::tr("Failed to load audit logs: @e", {{"e", failure}}));
    } else if (mine == _generation) {
        // Of two loads the one started last decides what shows.
        QVariantList cards;
        cards.reserve(got.size());
        for (const AuditLogEntry &e : got)
            cards << card(e);
        // If loads 1 and 2 overlap, _generation is 2 and load 1 drops its result, even when it
        // finishes last.
        _entries = std::move(cards);
    }
    emit changed();
}

QString AuditLogScreen::actionIcon(const QString &action)
{
    static const std::pair<const char *, const char *> table[] = {
        {"CREATE", "add_circle"}, {"ADD", "add_circle"}, {"UPDATE", "edit"}, {"EDIT", "edit"},
        {"DELETE", "delete"},     {"LOGIN", "login"},    {"LOGOUT", "logout"}};
    // Matches case-sensitively anywhere in the action, and the first hit in table order wins:
    // "INVOICE_UPDATE" gets "edit", while "update" falls back to "history".
    for (const auto &[word, icon] : table) {
        if (action.contains(QLatin1String(word)))
            return QString::fromLatin1(icon);
    }
    return QStringLiteral("history");
}

QColor AuditLogScreen::actionColor(const QString &action)
{
    // UPDATE and EDIT have no colour of their own and take the grey fallback below, although they
    // do have an icon.
    static const std::pair<const char *, QRgb> table[] = {{"CREATE", 0x16A34A}, {"ADD", 0x16A34A}, {"DELETE", 0xDC2626},
                                                          {"LOGIN", 0xF06A32},  {"LOGOUT", 0xEB5C10}};
    for (const auto &[word, rgb] : table) {
        if (action.contains(QLatin1String(word)))
            return QColor(rgb);
    }
    return QColor(0x64748B);
}

QVariantMap AuditLogScreen::card(const AuditLogEntry &e)
{
    const bool hasValues = e.oldValuesJson || e.newValuesJson;
    // The old values win when both are present; the new ones show only when there are no old ones.
    // The text is cut at kValuesLimit characters.
    const QString values = (e.oldValuesJson ? *e.oldValuesJson : e.newValuesJson.value_or(QString())).left(kValuesLimit);
    return {{QStringLiteral("action"), e.action},
            {QStringLiteral("entityType"), e.entityType.value_or(QString())},
            {QStringLiteral("hasValues"), hasValues},
            {QStringLiteral("values"), values},
            {QStringLiteral("dateText"), english().toString(e.timestamp, QStringLiteral("dd MMM yyyy"))},
            {QStringLiteral("timeText"), english().toString(e.timestamp, QStringLiteral("HH:mm:ss"))},
            {QStringLiteral("userId"), e.userId ? QVariant(QString::number(*e.userId)) : QVariant()},
            {QStringLiteral("icon"), actionIcon(e.action)},
            {QStringLiteral("color"), actionColor(e.action)}};
}
