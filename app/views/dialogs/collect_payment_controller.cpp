/*
 * Turns one invoice's balance and an amount typed as text into what the payment dialog shows and
 * permits, then hands the payment to the billing controller. The text is the only stored form of
 * the amount: the full and half choices write it through setAmountText(), while the selection
 * flags, the button text and submit() read it back through amount(). setInvoice() has to come
 * first, because it supplies the balance that the other checks compare against.
 */
#include "collect_payment_controller.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/decimal_input.h"
#include "utils/number_text.h"
#include "utils/registry.h"

#include <QLocale>
#include <QMetaEnum>

#include <cmath>

namespace {

// Half a paisa either way still counts as the same amount.
constexpr double kTolerance = 0.005;

const QString kRupee = QStringLiteral("₹");

} // namespace

CollectPaymentController::CollectPaymentController(QObject *parent)
    : QObject(parent), _billing(Registry::find<BillingController>()), _amountText(QStringLiteral("0.00"))
{
}

// The invoice is stored before balance() is read, so the prefill belongs to the new document. The
// payment mode and the reference are left as they were.
void CollectPaymentController::setInvoice(const Invoice &invoice)
{
    _invoice = invoice;
    emit invoiceChanged();
    // Opening prefills the whole balance.
    _amountText = NumberText::fixed(balance(), 2);
    emit amountChanged();
}

// A value that does not convert to an invoice is ignored, and the previous one stays in place.
void CollectPaymentController::setInvoiceFromQml(const QVariant &value)
{
    if (value.canConvert<Invoice>())
        setInvoice(value.value<Invoice>());
}

QString CollectPaymentController::customerName() const
{
    if (!_invoice.customer)
        return AppTranslations::tr("Customer");
    return _invoice.customer->name;
}

// Trimming first makes a name of blanks count as missing and give "?", while "  ravi" gives "R".
QString CollectPaymentController::customerInitial() const
{
    const QString name = _invoice.customer ? _invoice.customer->name.trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
}

QString CollectPaymentController::documentLine() const
{
    // English month names whatever the interface language: "INV/2026/001 · 5 Mar 2026".
    const QString date = QLocale(QLocale::English, QLocale::India)
                             .toString(_invoice.invoiceDate.date(), QStringLiteral("d MMM yyyy"));
    return _invoice.invoiceNumber + QStringLiteral(" · ") + date;
}

// The label drops the decimals but chooseFull() writes two, so the text on the chip can differ
// slightly from the amount it fills in.
QString CollectPaymentController::fullChipText() const
{
    return AppTranslations::tr("Full amount") + QStringLiteral(" ") + kRupee + NumberText::fixed(balance(), 0);
}

QString CollectPaymentController::halfChipText() const
{
    return AppTranslations::tr("Half") + QStringLiteral(" ") + kRupee + NumberText::fixed(balance() / 2, 0);
}

// A pasted "₹1,200.50" becomes "1200.50". Repeated dots are kept, so the text need not be a
// number; amount() answers 0 when it does not read as one.
void CollectPaymentController::setAmountText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
            kept += c;
    }
    // Also when only a refused character was typed: the field then shows the kept text again.
    const bool refused = kept != text;
    if (kept == _amountText && !refused)
        return;
    _amountText = kept;
    emit amountChanged();
}

double CollectPaymentController::amount() const { return DecimalInput::read(_amountText).value_or(0); }

// The balance is a difference of doubles, so an exact comparison could miss: 0.3 - 0.1 gives
// 0.19999999999999998, not 0.2.
bool CollectPaymentController::fullSelected() const { return std::abs(amount() - balance()) < kTolerance; }

bool CollectPaymentController::halfSelected() const { return std::abs(amount() - balance() / 2) < kTolerance; }

// There is no upper limit here: against a balance of 500, both 499.996 and 600 settle it. Refusing
// the 600 is the job of canRecord().
bool CollectPaymentController::settlesBalance() const
{
    const double a = amount();
    return a > 0 && a >= balance() - kTolerance;
}

// Against a balance of 500, 500.004 passes and 500.01 does not. Zero never passes, which also
// covers text that does not read.
bool CollectPaymentController::canRecord() const
{
    const double a = amount();
    return a > 0 && a <= balance() + kTolerance;
}

QString CollectPaymentController::recordText() const
{
    if (!canRecord())
        return AppTranslations::tr("Record Payment");
    return AppTranslations::tr("Record") + QStringLiteral(" ") + kRupee + NumberText::fixed(amount(), 2);
}

void CollectPaymentController::chooseMode(int mode)
{
    // valueToKey() returns null for a number that is no enumerator, so a stray integer from QML
    // never becomes a mode.
    const QMetaEnum e = QMetaEnum::fromType<PaymentMode>();
    if (!e.valueToKey(mode) || mode == int(_mode))
        return;
    _mode = PaymentMode(mode);
    emit paymentModeChanged();
}

QString CollectPaymentController::modeLabel(PaymentMode mode)
{
    // BANK_TRANSFER is lower-cased, split into "bank" and "transfer", and joined as "Bank
    // Transfer", which is the key looked up for translation. Renaming an enumerator therefore
    // changes its key. Skipping empty parts guarantees that w[0] exists.
    const QString key = QString::fromLatin1(QMetaEnum::fromType<PaymentMode>().valueToKey(int(mode)));
    QStringList words = key.toLower().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (QString &w : words)
        w[0] = w[0].toUpper();
    return AppTranslations::translate(words.join(QLatin1Char(' ')));
}

QVariantList CollectPaymentController::modes() const
{
    // Marked here so the table carries the labels built from the names.
    static const char *const labels[] = {QT_TRANSLATE_NOOP("AppTranslations", "Upi"),
                                         QT_TRANSLATE_NOOP("AppTranslations", "Bank Transfer"),
                                         QT_TRANSLATE_NOOP("AppTranslations", "Cash"),
                                         QT_TRANSLATE_NOOP("AppTranslations", "Credit Card"),
                                         QT_TRANSLATE_NOOP("AppTranslations", "Cheque")};
    Q_UNUSED(labels);
    QVariantList out;
    const QMetaEnum e = QMetaEnum::fromType<PaymentMode>();
    // A new enumerator shows up here by itself, but its label needs an entry in the table above to
    // be picked up for translation.
    for (int i = 0; i < e.keyCount(); ++i) {
        const auto mode = PaymentMode(e.value(i));
        out << QVariantMap{{QStringLiteral("mode"), int(mode)},
                           {QStringLiteral("key"), QString::fromLatin1(e.key(i))},
                           {QStringLiteral("label"), modeLabel(mode)}};
    }
    return out;
}

void CollectPaymentController::setReference(const QString &text)
{
    if (text == _reference)
        return;
    _reference = text;
    emit referenceChanged();
}

void CollectPaymentController::chooseFull() { setAmountText(NumberText::fixed(balance(), 2)); }

void CollectPaymentController::chooseHalf() { setAmountText(NumberText::fixed(balance() / 2, 2)); }

// Repeats both limits of canRecord() separately, so that each refusal gets its own message.
bool CollectPaymentController::submit()
{
    const double a = amount();
    if (a <= 0) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Please enter a valid amount"));
        return false;
    }
    if (a > balance() + kTolerance) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Amount exceeds balance due"));
        return false;
    }
    if (!_billing) {
        qWarning("CollectPaymentController: no BillingController to record the payment with");
        return false;
    }
    // Not awaited: the write reports its own outcome in a toast after the dialog has gone.
    auto write = _billing->addPayment(_invoice, _mode, _reference, a);
    Q_UNUSED(write);
    return true;
}
