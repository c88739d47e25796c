/*
 * Two timers drive automatic runs that send payment reminders through MessagingService. Both lead
 * to runIfDue, which leaves early unless the services are there, the account is linked and the
 * current India day is not yet stored, and otherwise awaits _run. _run refreshes the wallet
 * status, picks the channels, sends one message at a time and sums up the outcomes. The stored day
 * keeps later ticks idle, while _running keeps a tick from starting a second run when the first is
 * suspended in a network call.
 */
#include "reminder_scheduler_service.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "messaging_service.h"
#include "services/auth_service.h"
#include "services/cloud/cloud_account_service.h"
#include "utils/app_toast.h"
#include "utils/preferences.h"

#include <QSet>

ReminderSchedulerService::ReminderSchedulerService(QObject *parent) : ReminderSchedulerService(Options{}, parent) {}

ReminderSchedulerService::ReminderSchedulerService(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options))
{
    // Calling an empty std::function throws, so a clock left out of the options is filled in here.
    if (!_options.clock)
        _options.clock = [] { return QDateTime::currentDateTimeUtc(); };
    _first.setSingleShot(true);
    _timer.setSingleShot(false);
    // The slot does not wait for the run: a QCoro task starts at once and goes on by itself after
    // this handle is dropped.
    const auto run = [this] {
        auto running = runIfDue();
        Q_UNUSED(running)
    };
    connect(&_first, &QTimer::timeout, this, run);
    connect(&_timer, &QTimer::timeout, this, run);
}

QCoro::Task<ReminderSchedulerService *> ReminderSchedulerService::init()
{
    // Both timers count from this moment, so with the default options ticks come at 45 s, 6 h and
    // 12 h.
    _first.start(_options.firstDelay);
    _timer.start(_options.interval);
    co_return this;
}

void ReminderSchedulerService::onClose() { _timer.stop(); }

QString ReminderSchedulerService::istDayStamp(const QDateTime &instant)
{
    // 19:00 UTC plus 19800 s is 00:30, so that instant already belongs to the next India day.
    return instant.toUTC().addSecs(19800).date().toString(QStringLiteral("yyyyMMdd"));
}

void ReminderSchedulerService::_setRunning(bool running)
{
    if (running == _running)
        return;
    _running = running;
    emit runningChanged();
}

QCoro::Task<> ReminderSchedulerService::runIfDue()
{
    if (_running)
        co_return;
    auto *cloud = Registry::find<CloudAccountService>();
    auto *auth = Registry::find<AuthService>();
    // Leaving here stores no day, so a later tick tries again.
    if (!cloud || !cloud->isLinked() || !auth || !auth->hasSession() || !Registry::find<MessagingService>() ||
        !Registry::find<BillingController>())
        co_return;
    QString today;
    try {
        // The day is fixed before the run: one that crosses India midnight stores the day it
        // began, and the new day stays due.
        today = istDayStamp(_options.clock());
        if (Preferences::open()->value(QString::fromLatin1(kLastRunPreference)).toString() == today)
            co_return;
    } catch (...) {
        co_return;
    }
    _setRunning(true);
    // Swallowing the exception lets the flag below be cleared; otherwise every later tick would
    // return at the first check.
    try {
        auto running = _run(today);
        co_await std::move(running);
    } catch (...) {
        qWarning("Automatic reminders: the run ended early.");
    }
    _setRunning(false);
}

QCoro::Task<> ReminderSchedulerService::_run(QString today)
{
    const auto storeDay = [&today] {
        auto prefs = Preferences::open();
        prefs->setValue(QString::fromLatin1(kLastRunPreference), today);
        prefs->sync();
    };
    auto *messaging = Registry::find<MessagingService>();
    auto refreshing = messaging->refreshStatus();
    std::optional<WalletStatus> status = co_await std::move(refreshing);
    // The services may have gone while the refresh was on its way (the account wipe, the close).
    messaging = Registry::find<MessagingService>();
    auto *billing = Registry::find<BillingController>();
    if (!messaging || !billing)
        co_return;
    // A failed refresh falls back on the status held from before.
    if (!status)
        status = messaging->status();
    // The day stays unstored here and when no channel is left, so switching reminders on later
    // takes effect at a later tick the same day.
    if (!status || !status->autoRemindersEnabled())
        co_return;
    QList<MessageChannel> channels;
    for (MessageChannel c : MessageChannels::all())
        if (status->serviceEnabled(c) && status->platformOffers(c))
            channels.append(c);
    if (channels.isEmpty())
        co_return;

    // The ids as they stand now. Before each send the invoice is looked up again by id, so a payment
    // recorded meanwhile (which rebuilds the list) takes it out, and nothing walks a list that changed.
    // Cancelled invoices keep a balance on that list, but nobody owes it: they get no reminder.
    QList<qint64> ids;
    for (const Invoice &doc : billing->overdueInvoices())
        if (doc.id && doc.status != InvoiceStatus::CANCELLED)
            ids.append(*doc.id);
    // With nothing overdue the day counts as done.
    if (ids.isEmpty()) {
        storeDay();
        co_return;
    }

    int sent = 0, already = 0, lowBalance = 0, failed = 0;
    std::optional<QString> stopReason;
    bool stop = false;
    for (qint64 id : ids) {
        for (MessageChannel channel : channels) {
            // Each send suspends this coroutine, so the services are looked up afresh before every
            // use.
            billing = Registry::find<BillingController>();
            messaging = Registry::find<MessagingService>();
            if (!billing || !messaging)
                co_return;
            const std::optional<Invoice> current = billing->overdueInvoice(id);
            // This leaves only the channel loop; the run goes on with the next invoice.
            if (!current || current->status == InvoiceStatus::CANCELLED)
                break;
            auto sending = messaging->sendInvoiceMessage(channel, *current, MessageKind::dueReminder,
                                                         QString::fromLatin1(kOrigin));
            const SendMessageResult r = co_await std::move(sending);
            if (r.status == QLatin1String("sent")) {
                ++sent;
            } else if (r.status == QLatin1String("duplicate")) {
                ++already;
            } else if (r.status == QLatin1String("insufficient")) {
                // A low balance ends the run without a stopReason, so the day is still stored and
                // no tick retries it today.
                ++lowBalance;
                stop = true;
            } else if (r.status == QLatin1String("pending") || r.status == QLatin1String("missing_recipient") ||
                       r.status == QLatin1String("invalid_recipient")) {
            } else if (r.stopsARun()) {
                ++failed;
                // Even an empty text sets stopReason, which is what keeps the day open below.
                stopReason = r.userMessage.value_or(QString());
                stop = true;
            } else {
                ++failed;
            }
            if (stop)
                break;
        }
        if (stop)
            break;
    }

    // After a stop such as being offline, a later tick goes through the list again; reminders
    // already sent then come back as "duplicate".
    if (!stopReason)
        storeDay();
    QString summary = AppTranslations::tr("Auto reminders: @sent sent, @already already sent today",
                                          {{QStringLiteral("sent"), QString::number(sent)},
                                           {QStringLiteral("already"), QString::number(already)}});
    if (lowBalance > 0)
        summary += AppTranslations::tr(", stopped — wallet balance too low");
    if (failed > 0)
        summary += AppTranslations::tr(", @count failed", {{QStringLiteral("count"), QString::number(failed)}});
    if (stopReason)
        summary += AppTranslations::tr(" — stopped: @reason", {{QStringLiteral("reason"), *stopReason}});
    // A run that met only duplicates shows nothing and reports an empty summary.
    const bool shown = sent > 0 || lowBalance > 0 || failed > 0;
    if (shown)
        AppToast::showSnackbar(QStringLiteral("Payment Reminders"), summary);
    emit runEnded(shown ? summary : QString());
}
