/*
 * Sends payment reminders for the overdue invoices one after another, over the channels the wallet
 * status allows. run() guards against a second start and cleans up after _run(), which gathers the
 * ids, makes sure of a priced status, asks through _confirm() and then loops over _sendInTime(),
 * feeding the outcomes to Counts. The confirmation dialog answers through answerConfirmation(),
 * and the progress dialog registers itself with attachProgress() so the run can close it. The
 * flags _running, _sending and _awaitingAnswer decide which of these calls still count. Services
 * are looked up in the registry again after waits rather than kept.
 */
#include "bulk_reminder_run.h"

#include "controllers/billing_controller.h"
#include "controllers/shared_completion.h"
#include "l10n/app_translations.h"
#include "services/messaging/messaging_service.h"
#include "utils/app_toast.h"
#include "utils/currency_format.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QCoroSignal>
#include <QQmlEngine>
#include <QTimer>

#include <memory>

using namespace std::chrono_literals;

namespace {

const char *const kOrigin = "bulk";

// Turns a task with a result into one without, as the completion below takes it. The shared
// pointer is held by value, so the slot lives on even when the waiting side has left.
QCoro::Task<> keepResult(QCoro::Task<SendMessageResult> sending, std::shared_ptr<std::optional<SendMessageResult>> out)
{
    *out = co_await std::move(sending);
}

// Every usable channel has a price: a status without one cannot say what the run will cost.
bool priced(const WalletStatus &status, const QList<MessageChannel> &channels)
{
    // True for an empty list as well, so callers have to rule out "no channels" themselves.
    return std::all_of(channels.begin(), channels.end(), [&](MessageChannel c) { return status.priceFor(c) > 0; });
}

// Also shown when a status arrives without prices, not only when none arrives.
void noConnection()
{
    AppToast::showSnackbar(QStringLiteral("No Connection"), AppTranslations::tr("Connect to the internet to send reminders."));
}

} // namespace

BulkReminderRun::BulkReminderRun(QObject *parent) : QObject(parent) {}

// Created at first use and not deleted here, so a run does not depend on the life of a screen.
BulkReminderRun *BulkReminderRun::instance()
{
    static auto *run = new BulkReminderRun();
    return run;
}

BulkReminderRun *BulkReminderRun::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would take ownership of the singleton and delete it with itself,
    // while the static pointer above still refers to it.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

bool BulkReminderRun::available() const { return Registry::find<MessagingService>() != nullptr; }

// Counts messages, not invoices: 5 invoices on 2 channels make a total of 10.
QString BulkReminderRun::progressText() const
{
    return AppTranslations::tr("@done of @total messages processed",
                               {{QStringLiteral("done"), QString::number(_processed)},
                                {QStringLiteral("total"), QString::number(_total)}});
}

// Maps the status text to one counter. "insufficient" raises no counter and just stops the run,
// while a status not listed here counts as failed. A failure ends the run only if stopsARun() says
// so; otherwise the next message is tried.
bool BulkReminderRun::Counts::take(const SendMessageResult &r)
{
    const QString &s = r.status;
    if (s == QLatin1String("sent"))
        ++sent;
    else if (s == QLatin1String("duplicate"))
        ++alreadySentToday;
    else if (s == QLatin1String("pending"))
        ++stillSending;
    else if (s == QLatin1String("missing_recipient") || s == QLatin1String("invalid_recipient"))
        ++noValidPhone;
    else if (s == QLatin1String("insufficient"))
        stoppedForBalance = true;
    else {
        ++failed;
        if (r.stopsARun())
            stopReason = r.userMessage && !r.userMessage->isEmpty() ? *r.userMessage
                                                                     : AppTranslations::tr("Please try again.");
    }
    return stoppedForBalance || stopReason.has_value();
}

// The first two counts appear even at zero, the others only when above it. Two sent and then a low
// balance reads "2 sent, 0 already sent today — stopped: wallet balance too low."
QString BulkReminderRun::summary(const Counts &c)
{
    const auto count = [](int n) { return TrParams{{QStringLiteral("count"), QString::number(n)}}; };
    QString text = AppTranslations::tr("@sent sent, @already already sent today",
                                       {{QStringLiteral("sent"), QString::number(c.sent)},
                                        {QStringLiteral("already"), QString::number(c.alreadySentToday)}});
    if (c.stillSending > 0)
        text += AppTranslations::tr(", @count still sending", count(c.stillSending));
    if (c.noValidPhone > 0)
        text += AppTranslations::tr(", @count without a valid phone number", count(c.noValidPhone));
    if (c.failed > 0)
        text += AppTranslations::tr(", @count failed", count(c.failed));
    if (c.stoppedForBalance)
        text += AppTranslations::tr(" — stopped: wallet balance too low");
    if (c.stopReason)
        text += QStringLiteral(" — ") + AppTranslations::tr("Reminders stopped: @reason", {{QStringLiteral("reason"), *c.stopReason}});
    // One full stop at the end: a reason that is a sentence already brings its own.
    static const QString stops = QStringLiteral(".।!?");
    // back() needs a non-empty text, which the opening sent/already part provides. The list of
    // stops includes the Devanagari one, for translated reasons.
    return stops.contains(text.back()) ? text : text + QLatin1Char('.');
}

// The product is computed in 64 bits because the price is a qint64: 75 paise for 120 invoices is
// 9000 paise, or 90 rupees.
QString BulkReminderRun::costText(qint64 paisePerInvoice, int invoices)
{
    // Whole paise, so the division by 100 is exact to the paisa.
    return CurrencyFormat::plainPaise(paisePerInvoice * invoices);
}

// A channel needs both the account's switch and the platform's offer. The order of
// MessageChannels::all() carries over to the labels in the confirmation and to the order of
// sending.
QList<MessageChannel> BulkReminderRun::usableChannels(const WalletStatus &status)
{
    QList<MessageChannel> out;
    for (MessageChannel c : MessageChannels::all())
        if (status.serviceEnabled(c) && status.platformOffers(c))
            out.append(c);
    return out;
}

void BulkReminderRun::start()
{
    // Dropping the task object leaves the coroutine running; run() has set _running before its
    // first wait, so a second press returns at once.
    auto running = run();
    Q_UNUSED(running)
}

QCoro::Task<> BulkReminderRun::run()
{
    if (_running)
        co_return;
    _running = true;
    emit runningChanged();
    try {
        auto running = _run();
        co_await std::move(running);
    } catch (...) {
        qWarning("Payment reminders: the run ended early.");
    }
    // Repeats the clean-up of a normal end, for a run that threw midway; closing twice is harmless
    // because _closeProgress() forgets the dialog. Since finished() is emitted inside _run(), its
    // handlers still see running as true, and a start() from there does nothing.
    _sending = false;
    _closeProgress();
    _running = false;
    emit runningChanged();
}

QCoro::Task<> BulkReminderRun::_run()
{
    MessagingService *messaging = Registry::find<MessagingService>();
    BillingController *billing = Registry::find<BillingController>();
    if (!messaging || !billing) {
        emit finished({});
        co_return;
    }
    // The ids as they stand now; each invoice is looked up again before its send, so one paid
    // meanwhile is left out and nothing walks a list that changed.
    QList<qint64> ids;
    // An invoice without an id is left out, as it could not be looked up again later.
    for (const Invoice &doc : billing->overdueInvoices())
        if (doc.id)
            ids.append(*doc.id);

    std::optional<WalletStatus> status = messaging->status();
    // Limits the run to one refresh: a status fetched just now is not asked for a second time when
    // it lacks a price.
    bool refreshed = false;
    if (!status) {
        auto refreshing = messaging->refreshStatus();
        status = co_await std::move(refreshing);
        refreshed = true;
    }
    if (!status) {
        noConnection();
        emit finished({});
        co_return;
    }
    QList<MessageChannel> channels = usableChannels(*status);
    if (!channels.isEmpty() && !priced(*status, channels) && !refreshed) {
        // A status without a price cannot state the cost: ask the server once more.
        messaging = Registry::find<MessagingService>();
        if (messaging) {
            auto refreshing = messaging->refreshStatus();
            status = co_await std::move(refreshing);
        } else {
            status.reset();
        }
        if (!status) {
            noConnection();
            emit finished({});
            co_return;
        }
        // The new status may allow other channels than the old one, so the list is built again
        // before it is used.
        channels = usableChannels(*status);
    }
    // Must come before the price check, which an empty list would pass; the user would then be
    // asked to confirm a run that costs and sends nothing.
    if (channels.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("No Active Service"), AppTranslations::tr("Turn on WhatsApp messages in Settings first."));
        emit finished({});
        co_return;
    }
    if (!priced(*status, channels)) {
        noConnection();
        emit finished({});
        co_return;
    }

    // The price of one invoice over the chosen channels. Two channels at 75 and 25 paise give 100,
    // so 3 invoices cost at most 300 paise. Invoices paid or already reminded meanwhile only lower
    // that.
    qint64 perInvoice = 0;
    QStringList labels;
    for (MessageChannel c : channels) {
        perInvoice += status->priceFor(c);
        labels << MessageChannels::label(c);
    }
    const QString message = AppTranslations::tr(
        "@count overdue invoices will get a reminder on: @channels.\n\nMaximum cost: ₹@cost from your wallet "
        "(invoices already reminded today are skipped free of charge).",
        {{QStringLiteral("count"), QString::number(ids.size())},
         {QStringLiteral("channels"), labels.join(QStringLiteral(", "))},
         {QStringLiteral("cost"), costText(perInvoice, int(ids.size()))}});
    auto confirming = _confirm(message);
    if (!co_await std::move(confirming)) {
        emit finished({});
        co_return;
    }

    // Set before the dialog opens, because attachProgress() closes a dialog that arrives while
    // _sending is false.
    _sending = true;
    // Also replaces the figures left by an earlier run before the dialog can show them.
    _setProgress(0, int(channels.size() * ids.size()));
    Navigator::instance()->showDialog(Navigator::screenUrl(QStringLiteral("home/ReminderProgressDialog.qml")),
                                      {{QStringLiteral("run"), QVariant::fromValue<QObject *>(this)}});

    Counts counts;
    bool stop = false;
    for (qint64 id : ids) {
        for (MessageChannel channel : channels) {
            // Fetched anew for each message, since the wait for the previous send may have changed
            // both the controller and the invoice. An invoice paid between two channels skips the
            // second one.
            billing = Registry::find<BillingController>();
            const std::optional<Invoice> invoice = billing ? billing->overdueInvoice(id) : std::nullopt;
            if (!invoice) {
                // Paid (or gone) since the run began: nothing is owed, nothing is sent.
                _setProgress(_processed + 1, _total);
                // The skipped message still counted as processed above, so a run that is not
                // stopped reaches its total.
                continue;
            }
            auto sending = _sendInTime(channel, *invoice);
            const SendMessageResult r = co_await std::move(sending);
            // The message that stops the run is counted too. Those after it are not, so progress
            // may end below the total.
            _setProgress(_processed + 1, _total);
            stop = counts.take(r);
            if (stop)
                break;
        }
        if (stop)
            break;
    }
    // Cleared before closing, so a progress dialog that is built late closes itself on attaching.
    _sending = false;
    _closeProgress();
    const QString text = summary(counts);
    AppToast::showSnackbar(QStringLiteral("Reminders Finished"), text, {.duration = 5s});
    emit finished(text);
}

// Shows the dialog and waits for its answer. Without a frame to show it in, the answer is no and
// nothing is sent.
QCoro::Task<bool> BulkReminderRun::_confirm(QString message)
{
    Navigator *nav = Navigator::instance();
    if (!nav->hasFrame())
        co_return false;
    // Set before the dialog opens, otherwise an answer given while it opens would be dropped.
    _awaitingAnswer = true;
    nav->showDialog(Navigator::screenUrl(QStringLiteral("home/ReminderConfirmDialog.qml")),
                    {{QStringLiteral("message"), message}, {QStringLiteral("run"), QVariant::fromValue<QObject *>(this)}});
    bool answer = false;
    // If the answer came during showDialog(), its signal has passed and waiting for it would not
    // end; the result then stays false.
    if (_awaitingAnswer) {
        auto answered = qCoro(this, &BulkReminderRun::confirmationAnswered);
        answer = co_await std::move(answered);
    }
    co_return answer;
}

void BulkReminderRun::answerConfirmation(bool send)
{
    // Only the first answer of a waiting run counts: the dialog also answers on its way out.
    if (!_awaitingAnswer)
        return;
    // Cleared before the signal, which can resume the run right here; a further answer from the
    // closing dialog then finds nobody waiting.
    _awaitingAnswer = false;
    emit confirmationAnswered(send);
}

// Waits for whichever comes first, the send or the timer. A missing service, a timeout and an
// exception are all reported as offline, so the caller gets a result to count in each case.
QCoro::Task<SendMessageResult> BulkReminderRun::_sendInTime(MessageChannel channel, Invoice invoice)
{
    MessagingService *messaging = Registry::find<MessagingService>();
    if (!messaging)
        co_return SendMessageResult::offline();
    auto out = std::make_shared<std::optional<SendMessageResult>>();
    // The send may outlive the wait; it then writes into its own copy of the slot, which nobody reads.
    const SharedCompletion done = SharedCompletion::start(
        keepResult(messaging->sendInvoiceMessage(channel, std::move(invoice), MessageKind::dueReminder, QString::fromLatin1(kOrigin)), out));
    QTimer::singleShot(_sendTimeout, this, [done] { done.complete(); });
    try {
        auto waiting = done.wait();
        co_await std::move(waiting);
    } catch (...) {
        co_return SendMessageResult::offline();
    }
    // The slot is still empty when the timer ended the wait, and that reads as offline.
    co_return out->value_or(SendMessageResult::offline());
}

void BulkReminderRun::attachProgress(QObject *dialog)
{
    // A guarded pointer: if the dialog is destroyed first, _closeProgress() finds null and does
    // nothing.
    _progress = dialog;
    // A dialog built after the run ended goes at once.
    if (!_sending)
        _closeProgress();
}

void BulkReminderRun::_closeProgress()
{
    if (QObject *dialog = _progress.data()) {
        // Forgotten before the call, so a close that leads back here, or the second call from
        // run(), finds no dialog. close is invoked by name because the dialog is known only as a
        // QObject.
        _progress.clear();
        QMetaObject::invokeMethod(dialog, "close");
    }
}

void BulkReminderRun::_setProgress(int processed, int total)
{
    if (processed == _processed && total == _total)
        return;
    _processed = processed;
    _total = total;
    emit progressChanged();
}
