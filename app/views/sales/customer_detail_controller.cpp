/*
 * Builds the account view of one customer from the billing controller's records and takes payments
 * from that customer. A new customer, a change of the invoices or a change of language leads to
 * documentsChanged(), which works out the totals and invoice rows at once and then starts a
 * separate read of the payments. Reads can overlap, so each carries a generation number and only
 * the newest may fill the payment rows. Totals are summed in whole paise and become rupees only
 * when shown. Recording a payment runs as its own coroutine, guarded by a flag.
 */
#include "customer_detail_controller.h"

#include "sales_routes.h"
#include "sales_texts.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "utils/app_toast.h"
#include "utils/currency_format.h"
#include "utils/decimal_input.h"
#include "utils/error_text.h"
#include "utils/registry.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using T = AppTranslations;

// Blank text counts as missing, but callers show a filled text as it stands, untrimmed.
bool filled(const std::optional<QString> &text) { return text && !text->trimmed().isEmpty(); }

// 123450 paise goes to the formatter as 1234.5.
QString money(qint64 paise) { return CurrencyFormat::screen(double(paise) / 100); }

// "3 of 3", "6 latest of 7".
QString headLine(qsizetype shown, qsizetype total, int limit, const char *latestKey)
{
    // The key spells out its number, as in "6 latest", so it has to change together with the limit
    // passed beside it. A total equal to the limit still shows the plain count.
    const QString first = total > limit ? T::translate(QString::fromUtf8(latestKey)) : QString::number(shown);
    return first + QStringLiteral(" of ") + QString::number(total);
}

const ToastOptions kWarningToast{.backgroundColor = QColor(0xFF, 0xF7, 0xED), .colorText = QColor(0xF0, 0x6A, 0x32)};
const ToastOptions kAppliedToast{.backgroundColor = QColor(0xF0, 0xFD, 0xF4), .colorText = QColor(0x16, 0xA3, 0x4A)};

} // namespace

CustomerDetailController::CustomerDetailController(QObject *parent)
    : CustomerDetailController(Registry::find<BillingController>(), parent)
{
}

CustomerDetailController::CustomerDetailController(BillingController *billing, QObject *parent)
    : QObject(parent), _billing(billing)
{
    if (billing)
        connect(billing, &BillingController::invoicesChanged, this, &CustomerDetailController::documentsChanged);
    // The invoice and payment rows hold text already translated, so a new language means building
    // them again, not just announcing a change.
    LanguageService::onLanguageChanged(this, [this] {
        emit customerChanged();
        documentsChanged();
    });
}

// Leaves the payment entry as it is; beginPayment() is what resets it.
void CustomerDetailController::setCustomer(const Customer &customer)
{
    _customer = customer;
    emit customerChanged();
    documentsChanged();
}

// Uses the first and last words only: "Sri Ganesh Traders" gives "ST", "ganesh" gives "G", and a
// blank name gives "?".
QString CustomerDetailController::initialsOf(const QString &name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = name.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("?");
    if (parts.size() == 1)
        return parts.first().left(1).toUpper();
    return (parts.first().left(1) + parts.last().left(1)).toUpper();
}

QString CustomerDetailController::gstinLine() const
{
    return T::tr("GSTIN: @value",
                 {{QStringLiteral("value"), filled(_customer.gstin) ? *_customer.gstin : T::tr("Unregistered")}});
}

QString CustomerDetailController::contactLine() const
{
    QStringList parts;
    if (filled(_customer.phone))
        parts << *_customer.phone;
    if (filled(_customer.email))
        parts << *_customer.email;
    return parts.join(QStringLiteral("  •  "));
}

QString CustomerDetailController::addressLine() const
{
    QStringList parts;
    // Only filled parts are joined, so a customer with just a city gets no stray comma.
    for (const auto &part : {_customer.address, _customer.city, _customer.pincode}) {
        if (filled(part))
            parts << *part;
    }
    return parts.isEmpty() ? T::tr("Address not provided") : parts.join(QStringLiteral(", "));
}

QString CustomerDetailController::billedText() const { return money(_billedPaise); }
QString CustomerDetailController::paidText() const { return money(_paidPaise); }
QString CustomerDetailController::balanceText() const { return money(_balancePaise); }

QString CustomerDetailController::collectText() const
{
    return T::tr("Collect @currency", {{QStringLiteral("currency"), money(_balancePaise)}});
}

void CustomerDetailController::documentsChanged()
{
    _invoices.clear();
    _count = 0;
    _billedPaise = _paidPaise = _balancePaise = 0;
    const qint64 id = _customer.id.value_or(0);
    if (_billing) {
        const auto &keys = _billing->invoiceModel()->keys();
        // Key i describes row i of the invoices, so the scan compares keys and fetches a full
        // invoice only on a match.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const DocumentKey &k = keys[i];
            if (k.customerId != id || k.type != DocumentType::INVOICE)
                continue;
            // Added before the cancelled check, so cancelled invoices are listed but stay out of
            // the figures: three invoices with one cancelled give three rows and a count of 2.
            _invoices << _billing->invoices().at(int(i));
            // A cancelled invoice owes nothing and was never billed.
            if (k.cancelled)
                continue;
            ++_count;
            // Whole paise keep the sums free of floating point drift. A total of 1180.00 with
            // 500.00 paid adds 118000, 50000 and 68000; an overpaid invoice adds a negative amount
            // and lowers the balance.
            const qint64 total = DocumentIndex::paise(k.grandTotal), paid = DocumentIndex::paise(k.paidAmount);
            _billedPaise += total;
            _paidPaise += paid;
            _balancePaise += total - paid;
        }
    }
    _invoiceRows.clear();
    // Takes the rows from the front, so "latest" holds as long as the store lists the newest
    // first.
    for (qsizetype i = 0; i < _invoices.size() && i < kInvoiceRows; ++i) {
        const Invoice &doc = _invoices.at(i);
        QStringList names;
        for (const InvoiceItem &line : doc.items) {
            const QString n = line.itemName.trimmed();
            if (!n.isEmpty() && !names.contains(n))
                names << n;
        }
        // Counts distinct names: Rice and Oil show as "Rice, Oil", while Rice, Oil and Soap show
        // as "Rice, Oil +".
        QString summary = names.isEmpty()      ? T::tr("Invoice line items")
                          : names.size() >= 3 ? names.mid(0, 2).join(QStringLiteral(", ")) + QStringLiteral(" +")
                                              : names.join(QStringLiteral(", "));
        QString status, tone;
        // Tested first, so a cancelled invoice never shows a payment status. Otherwise the code
        // supplies both texts: "PAID" would give the status "Paid" and the tone "paid".
        if (doc.status == InvoiceStatus::CANCELLED) {
            status = QStringLiteral("Cancelled");
            tone = QStringLiteral("cancelled");
        } else {
            const QString code = SalesTexts::statusCode(doc.paymentStatus());
            status = code.left(1) + code.mid(1).toLower();
            tone = code.toLower();
        }
        _invoiceRows << QVariantMap{{QStringLiteral("invoice"), QVariant::fromValue(doc)},
                                    {QStringLiteral("number"), doc.invoiceNumber},
                                    {QStringLiteral("line"), SalesTexts::dayText(doc.invoiceDate.date()) +
                                                                 QStringLiteral("  •  ") + summary},
                                    {QStringLiteral("total"), CurrencyFormat::screen(doc.grandTotal)},
                                    {QStringLiteral("status"), status},
                                    {QStringLiteral("tone"), tone}};
    }
    // The macro only marks the text for the translation files; headLine() looks it up at run time.
    _invoiceHead = headLine(_invoiceRows.size(), _invoices.size(), kInvoiceRows, QT_TRANSLATE_NOOP("AppTranslations", "6 latest"));
    // Sent before the payments are read, so the totals do not wait for them.
    emit figuresChanged();
    // The payments are read once for this change; a newer read replaces what an older one finds.
    auto reading = readPayments(++_generation);
    Q_UNUSED(reading);
}

QCoro::Task<> CustomerDetailController::readPayments(quint64 generation)
{
    // The screen may close while the read runs; after the wait this guard is checked before any
    // member is used.
    QPointer<CustomerDetailController> self(this);
    if (!_billing)
        co_return;
    // A count rather than a flag, because with two reads running the first to return must not end
    // the loading state of the other.
    ++_reads;
    emit paymentsChanged();
    QList<Payment> payments;
    QString error;
    // Catching here lets a failed read reach the decrement below like a successful one.
    try {
        auto op = _billing->getCustomerPayments(_customer.id.value_or(0));
        payments = co_await std::move(op);
    } catch (...) {
        error = errorText(std::current_exception());
    }
    if (!self)
        co_return;
    --_reads;
    // With reads 4 and 5 under way, 4 is dropped whenever it returns, even after 5 has filled the
    // rows.
    if (generation == _generation) {
        _paymentsRead = true;
        // After a failure the list is empty, so the earlier rows give way to the error text, and
        // the read still counts as done.
        _payments = payments;
        _paymentsError = error.isEmpty() ? QString()
                                         : T::tr("The payments could not be read: @e", {{QStringLiteral("e"), error}});
        buildPaymentRows();
    }
    // Needed for an outdated read as well, since the number of running reads has changed.
    emit paymentsChanged();
}

QString CustomerDetailController::modeLabel(PaymentMode mode)
{
    switch (mode) {
    case PaymentMode::UPI:
        return T::tr("Upi");
    case PaymentMode::BANK_TRANSFER:
        return T::tr("Bank Transfer");
    case PaymentMode::CASH:
        return T::tr("Cash");
    case PaymentMode::CREDIT_CARD:
        return T::tr("Credit Card");
    // Cheque leaves the switch for the final return, which also covers a value outside the enum,
    // so the function always returns a label.
    case PaymentMode::CHEQUE:
        break;
    }
    return T::tr("Cheque");
}

// Matches payments against _invoices, so documentsChanged() must have filled that list for the
// same customer first.
void CustomerDetailController::buildPaymentRows()
{
    _paymentRows.clear();
    for (qsizetype i = 0; i < _payments.size() && i < kPaymentRows; ++i) {
        const Payment &p = _payments.at(i);
        // Points into _invoices and is used only within this pass; the row takes its own copy of
        // the invoice.
        const Invoice *doc = nullptr;
        // The const view keeps the loop from detaching, and so copying, a shared list.
        for (const Invoice &d : std::as_const(_invoices)) {
            if (d.id == p.invoiceId) {
                doc = &d;
                break;
            }
        }
        QString title = modeLabel(p.paymentMode);
        if (doc)
            title += QStringLiteral("  •  ") + doc->invoiceNumber;
        QString line = SalesTexts::dayText(p.paymentDate.date());
        if (filled(p.transactionReference))
            line += QStringLiteral("  •  ") + *p.transactionReference;
        // "mode" changes with the language while "modeKey" is the enum's own name. A payment with
        // no matching invoice gets an empty "invoice", which openInvoice() ignores.
        _paymentRows << QVariantMap{{QStringLiteral("mode"), modeLabel(p.paymentMode)},
                                    {QStringLiteral("modeKey"), RecordEnums::name(p.paymentMode)},
                                    {QStringLiteral("title"), title},
                                    {QStringLiteral("line"), line},
                                    {QStringLiteral("amount"), CurrencyFormat::screen(p.amount)},
                                    {QStringLiteral("invoice"), doc ? QVariant::fromValue(*doc) : QVariant()}};
    }
    _paymentHead = headLine(_paymentRows.size(), _payments.size(), kPaymentRows, QT_TRANSLATE_NOOP("AppTranslations", "12 latest"));
}

void CustomerDetailController::setAmountText(const QString &text)
{
    if (text == _amountText)
        return;
    _amountText = text;
    emit entryChanged();
}

void CustomerDetailController::setModeIndex(int index)
{
    // The bounds rely on UPI being the first enum value and CHEQUE the last.
    if (index < int(PaymentMode::UPI) || index > int(PaymentMode::CHEQUE) || index == int(_mode))
        return;
    _mode = PaymentMode(index);
    emit entryChanged();
}

void CustomerDetailController::setReference(const QString &text)
{
    if (text == _reference)
        return;
    _reference = text;
    emit entryChanged();
}

QStringList CustomerDetailController::modeLabels() const
{
    QStringList out;
    // Must follow the enum order, because setModeIndex() casts a position in this list to a mode.
    for (PaymentMode m : {PaymentMode::UPI, PaymentMode::BANK_TRANSFER, PaymentMode::CASH, PaymentMode::CREDIT_CARD,
                          PaymentMode::CHEQUE})
        out << modeLabel(m);
    return out;
}

// Starts each entry blank and on cash, whatever the previous one held.
void CustomerDetailController::beginPayment()
{
    _amountText.clear();
    _reference.clear();
    _mode = PaymentMode::CASH;
    emit entryChanged();
}

void CustomerDetailController::recordPayment()
{
    // The id check is also what allows paying() to dereference the id without asking again.
    if (_recording || !_billing || !_customer.id)
        return;
    // Text that does not read becomes 0 and is refused by the same test as a zero amount. The
    // finite check is needed for NaN, which is not <= 0, and for infinity.
    const double amount = DecimalInput::read(_amountText.trimmed()).value_or(0);
    if (!std::isfinite(amount) || amount <= 0) {
        AppToast::showSnackbar(QStringLiteral("Invalid Amount"), T::tr("Payment amount must be greater than zero"),
                               kWarningToast);
        return;
    }
    auto running = paying(amount);
    Q_UNUSED(running);
}

QCoro::Task<> CustomerDetailController::paying(double amount)
{
    QPointer<CustomerDetailController> self(this);
    // Set before the first wait, so a second press finds the flag and is turned away.
    _recording = true;
    emit recordingChanged();
    bool ok = false;
    try {
        auto op = _billing->recordCustomerPayment(*_customer.id, _mode, _reference.trimmed(), amount);
        ok = co_await std::move(op);
    } catch (...) {
        // Comes before the check on self and uses no member, so a failure is reported even if the
        // screen has closed meanwhile. ok stays false.
        AppToast::showSnackbar(QStringLiteral("Error"),
                               T::tr("Failed to record customer payment: @e", {{QStringLiteral("e"), errorText(std::current_exception())}}));
    }
    if (!self)
        co_return;
    // Reset on failure too, so the user can try again.
    _recording = false;
    emit recordingChanged();
    if (!ok)
        co_return;
    AppToast::showSnackbar(QStringLiteral("Success"), T::tr("The payment was applied to this customer’s invoices"),
                           kAppliedToast);
    // Sent last, when the flag is already down and the amount has been applied.
    emit recorded();
}

void CustomerDetailController::openInvoice(const QVariant &invoice)
{
    // An empty value, as in the row of a payment without a matching invoice, opens nothing.
    if (invoice.isValid() && invoice.canConvert<Invoice>())
        SalesRoutes::openReview(invoice.value<Invoice>());
}
