/*
 * Decides whether an invoice message may go out, sends it through the messaging service and shows
 * the outcome as a toast or a low-balance dialog. The menu gets its rows from menuEntries(), each
 * enabled or carrying the reason it is not; send() parses the codes it is given and starts
 * sendInvoiceMessageWithUi(), which waits for the result and picks the feedback. Changes in the
 * service's status or running sends raise a revision number and emit changed().
 */
#include "invoice_message_actions.h"

#include "l10n/app_translations.h"
#include "services/messaging/messaging_service.h"
#include "utils/app_toast.h"
#include "utils/currency_format.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QCoroSignal>
#include <QQmlEngine>

using namespace std::chrono_literals;

namespace {

// Red tones for a send that failed or could not start; the sent, duplicate and pending toasts pass
// no colours.
const QColor kProblemBackground(0xFE, 0xE2, 0xE2);
const QColor kProblemText(0xDC, 0x26, 0x26);

// None when the value holds no invoice, so callers stop there instead of working on the
// default-constructed Invoice that value() returns for a failed conversion.
std::optional<Invoice> invoiceOf(const QVariant &value)
{
    if (value.canConvert<Invoice>())
        return value.value<Invoice>();
    return std::nullopt;
}

// An unknown kind code counts as an ordinary invoice message, unlike an unknown channel code,
// which makes send() do nothing.
MessageKind kindOf(const QString &code) { return MessageKinds::fromWireCode(code).value_or(MessageKind::invoice); }

// Asks the frame for the low-balance dialog and waits for its answer; false without a frame.
QCoro::Task<bool> askToAddMoney(QString text)
{
    Navigator *nav = Navigator::instance();
    if (!nav->hasFrame())
        co_return false;
    // Parented to the navigator, so an unanswered prompt goes when the navigator does.
    auto *prompt = new LowBalancePrompt(nav);
    // Keeps the QML engine from collecting the prompt while this coroutine still waits for its
    // signal.
    QQmlEngine::setObjectOwnership(prompt, QQmlEngine::CppOwnership);
    nav->showDialog(QUrl(QStringLiteral("qrc:/Tarvellon/views/components/LowBalanceDialog.qml")),
                    {{QStringLiteral("message"), text}, {QStringLiteral("prompt"), QVariant::fromValue<QObject *>(prompt)}});
    const bool addMoney = co_await qCoro(prompt, &LowBalancePrompt::answered);
    // Deletion is left to the event loop, since the dialog may still be finishing the call that
    // gave the answer.
    prompt->deleteLater();
    co_return addMoney;
}

} // namespace

InvoiceMessageActions::InvoiceMessageActions(QObject *parent) : QObject(parent) {}

InvoiceMessageActions *InvoiceMessageActions::instance()
{
    // Built on the first call and kept until the process ends; nothing here deletes it.
    static auto *actions = new InvoiceMessageActions();
    return actions;
}

InvoiceMessageActions *InvoiceMessageActions::create(QQmlEngine *, QJSEngine *)
{
    // Without this the engine would own the singleton and delete it at teardown, while instance()
    // would go on returning the same pointer.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

// Looks the service up on each call, so one registered later is still found. Its signals are
// connected only when it differs from the one already followed; otherwise a second call would make
// each status change raise the revision twice.
MessagingService *InvoiceMessageActions::_service() const
{
    MessagingService *m = Registry::find<MessagingService>();
    if (m && m != _followed) {
        _followed = m;
        // The const getters come through here, but connecting and emitting need a non-const
        // object.
        auto *self = const_cast<InvoiceMessageActions *>(this);
        const auto bump = [self] {
            ++self->_revision;
            emit self->changed();
        };
        connect(m, &MessagingService::statusChanged, self, bump);
        connect(m, &MessagingService::sendsChanged, self, bump);
    }
    return m;
}

bool InvoiceMessageActions::available() const { return _service() != nullptr; }

// The first failing check gives the reason, so the order matters: with the channel switched off
// and no phone number, the user reads "Turn on in Settings". None means the message may be sent.
std::optional<QString> InvoiceMessageActions::sendDisabledReason(const Invoice &invoice, MessageChannel channel,
                                                                 const std::optional<WalletStatus> &status,
                                                                 MessageKind kind)
{
    // Has to come first, as the checks below read the status.
    if (!status)
        return AppTranslations::tr("Connect to the internet once to load prices");
    if (!status->platformOffers(channel))
        return AppTranslations::tr("Not available yet");
    if (!status->serviceEnabled(channel))
        return AppTranslations::tr("Turn on in Settings");
    // Only reminders are held back for a cancelled invoice; an ordinary invoice message passes
    // this check.
    if (kind == MessageKind::dueReminder && invoice.status == InvoiceStatus::CANCELLED)
        return AppTranslations::tr("This invoice is cancelled.");
    // No customer, no phone and a phone of blanks alone all end up as the empty string.
    const QString phone = invoice.customer ? invoice.customer->phone.value_or(QString()).trimmed() : QString();
    if (phone.isEmpty())
        return AppTranslations::tr("Customer has no phone number");
    if (!MessagingService::normalizeWhatsAppPhone(phone))
        return AppTranslations::tr("Customer phone number is not valid");
    // A balance equal to the price is enough: at a price of 80 paise, 80 passes and 79 is refused.
    if (status->balancePaise < status->priceFor(channel))
        return AppTranslations::tr("Wallet balance too low");
    return std::nullopt;
}

// A send under way takes precedence over every other reason. An invoice without an id skips that
// check, and a missing service is treated like a status not yet loaded.
std::optional<QString> InvoiceMessageActions::menuReason(const Invoice &invoice, MessageChannel channel, MessageKind kind)
{
    MessagingService *m = Registry::find<MessagingService>();
    if (m && invoice.id && m->isSending(*invoice.id, channel, kind))
        return AppTranslations::tr("Sending...");
    return sendDisabledReason(invoice, channel, m ? m->status() : std::nullopt, kind);
}

// The top-up named is the wallet's minimum, not the shortfall: with a price of 80 paise and a
// balance of 30, the text does not ask for 50. An unknown balance is shown as zero.
QString InvoiceMessageActions::lowBalanceText(const SendMessageResult &result, const std::optional<WalletStatus> &status)
{
    // The longer names first, so "@formatPaise" does not eat their beginnings.
    return AppTranslations::tr(
        "This message needs @formatPaise but your wallet has @formatPaise2. Add at least @formatPaise3 to continue.",
        {{QStringLiteral("formatPaise2"), CurrencyFormat::paise(result.balancePaise.value_or(0))},
         {QStringLiteral("formatPaise3"), CurrencyFormat::paise(status ? status->minTopupPaise : WalletStatus::kDefaultMinTopupPaise)},
         {QStringLiteral("formatPaise"), CurrencyFormat::paise(result.pricePaise)}});
}

QCoro::Task<SendMessageResult> InvoiceMessageActions::sendInvoiceMessageWithUi(MessageChannel channel, Invoice invoice,
                                                                             MessageKind kind, QString origin, bool silent)
{
    MessagingService *m = Registry::find<MessagingService>();
    if (!m) {
        // A missing service yields an ordinary result with status "error", so callers need no
        // separate case for it.
        SendMessageResult none;
        none.status = QStringLiteral("error");
        none.userMessage = AppTranslations::tr("Please try again.");
        if (!silent)
            AppToast::showSnackbar(QStringLiteral("Could Not Send"), *none.userMessage,
                                   {.backgroundColor = kProblemBackground, .colorText = kProblemText});
        co_return none;
    }
    // Read before the invoice is moved into the send below.
    const QString customer = invoice.customer ? invoice.customer->name : QString();
    auto sending = m->sendInvoiceMessage(channel, std::move(invoice), kind, std::move(origin));
    const SendMessageResult r = co_await std::move(sending);
    // Silent callers get the same result, but no toast and no dialog.
    if (silent)
        co_return r;

    const QString &s = r.status;
    if (s == QLatin1String("sent")) {
        const TrParams params{{QStringLiteral("name"), customer.isEmpty() ? AppTranslations::tr("customer") : customer},
                              {QStringLiteral("price"), CurrencyFormat::paise(r.pricePaise)}};
        AppToast::showSnackbar(MessageChannels::label(channel) + QStringLiteral(" Sent"),
                               kind == MessageKind::dueReminder
                                   ? AppTranslations::tr("Payment reminder sent to @name (@price used).", params)
                                   : AppTranslations::tr("Invoice details sent to @name (@price used).", params));
    } else if (s == QLatin1String("duplicate")) {
        AppToast::showSnackbar(QStringLiteral("Already Sent Today"),
                               AppTranslations::tr("This invoice already got a reminder today. Try again tomorrow."));
    } else if (s == QLatin1String("pending")) {
        AppToast::showSnackbar(QStringLiteral("Still Sending"),
                               AppTranslations::tr("This message is still being processed. Check Wallet & Messages in a "
                                                   "minute before sending it again."),
                               {.duration = 4s});
    } else if (s == QLatin1String("insufficient")) {
        // Looked up afresh, because the registered service may have changed while the send was
        // awaited.
        MessagingService *now = Registry::find<MessagingService>();
        auto asking = askToAddMoney(lowBalanceText(r, now ? now->status() : std::nullopt));
        // Agreeing only opens the wallet screen; the message is not sent again, and the caller
        // still receives "insufficient".
        if (co_await std::move(asking))
            Navigator::instance()->pushScreen(Navigator::routeUrl(QStringLiteral("/wallet")), {}, QStringLiteral("WalletView"));
    } else if (s == QLatin1String("failed")) {
        QString message = MessagingService::friendlyProviderError(r.error);
        if (r.refunded)
            message += QLatin1Char(' ') + AppTranslations::tr("The amount was returned to your wallet.");
        AppToast::showSnackbar(QStringLiteral("Message Failed"), message,
                               {.backgroundColor = kProblemBackground, .colorText = kProblemText, .duration = 4s});
    } else {
        AppToast::showSnackbar(QStringLiteral("Could Not Send"), r.userMessage.value_or(AppTranslations::tr("Please try again.")),
                               {.backgroundColor = kProblemBackground, .colorText = kProblemText});
    }
    co_return r;
}

// One row per channel, unavailable ones included, with the reason as subtitle; no rows at all
// without an invoice or a service.
QVariantList InvoiceMessageActions::menuEntries(const QVariant &value, const QString &kindCode) const
{
    QVariantList entries;
    const std::optional<Invoice> invoice = invoiceOf(value);
    MessagingService *m = _service();
    if (!invoice || !m)
        return entries;
    const MessageKind kind = kindOf(kindCode);
    for (MessageChannel channel : MessageChannels::all()) {
        QString label = MessageChannels::label(channel);
        // The price joins the label only once a status is loaded.
        if (m->status())
            label += QStringLiteral(" — ") + CurrencyFormat::paise(m->status()->priceFor(channel));
        const std::optional<QString> reason = menuReason(*invoice, channel, kind);
        QVariantMap entry;
        entry[QStringLiteral("value")] = MessageChannels::wireCode(channel);
        entry[QStringLiteral("label")] = label;
        entry[QStringLiteral("icon")] = QStringLiteral("chat");
        entry[QStringLiteral("enabled")] = !reason.has_value();
        if (reason)
            entry[QStringLiteral("subtitle")] = *reason;
        entries.append(entry);
    }
    return entries;
}

QString InvoiceMessageActions::tooltip(const QString &kind) const
{
    return kindOf(kind) == MessageKind::dueReminder ? AppTranslations::tr("Send payment reminder")
                                                    : AppTranslations::tr("Send to customer");
}

QString InvoiceMessageActions::sheetTitle(const QVariant &value) const
{
    const std::optional<Invoice> invoice = invoiceOf(value);
    return invoice ? invoice->invoiceNumber : QString();
}

QString InvoiceMessageActions::sheetSubtitle(const QVariant &value) const
{
    const std::optional<Invoice> invoice = invoiceOf(value);
    return invoice ? invoice->customerName() : QString();
}

void InvoiceMessageActions::send(const QString &channelCode, const QVariant &value, const QString &kindCode)
{
    const std::optional<MessageChannel> channel = MessageChannels::fromWireCode(channelCode);
    const std::optional<Invoice> invoice = invoiceOf(value);
    if (!channel || !invoice)
        return;
    // The task is dropped on purpose: a QCoro task starts at once and runs on after its handle is
    // destroyed, holding its own copy of the invoice.
    auto sending = sendInvoiceMessageWithUi(*channel, *invoice, kindOf(kindCode), QStringLiteral("manual"));
    Q_UNUSED(sending)
}
