/*
 * Turns the wallet status held by the messaging service into texts and switch states for a
 * settings card, and sends switch changes back to that service. The getters read the service
 * afresh through one guarded pointer, and a single changed signal makes the card read them all
 * again. A switch change goes through setService, which either sends it at once or parks it until
 * answerAddMoney releases it. Both paths end in send, whose saving flag keeps a second change out
 * while one is under way.
 */
#include "messaging_settings_controller.h"

#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "services/cloud/cloud_errors.h"
#include "services/messaging/messaging_service.h"
#include "utils/app_toast.h"
#include "utils/currency_format.h"
#include "utils/registry.h"
#include "views/navigator.h"

MessagingSettingsController::MessagingSettingsController(QObject *parent)
    : QObject(parent), _messaging(Registry::find<MessagingService>())
{
    // The service may be missing from the registry. The controller then still works: the getters
    // give false, empty or fallback values, and retry and setService do nothing.
    if (MessagingService *m = messaging()) {
        connect(m, &MessagingService::statusChanged, this, &MessagingSettingsController::changed);
        connect(m, &MessagingService::refreshingChanged, this, &MessagingSettingsController::changed);
        connect(m, &MessagingService::lastErrorChanged, this, &MessagingSettingsController::changed);
    }
    // Every text here is built in C++: read again in the new language.
    LanguageService::onLanguageChanged(this, [this] { emit changed(); });
    // Runs after the connections are made, so the signals of this first refresh already reach the
    // card.
    retry();
}

// The pointer is a QPointer, so it turns null when the service is destroyed. That is why callers
// fetch it anew and test it before use.
MessagingService *MessagingSettingsController::messaging() const { return _messaging.data(); }

bool MessagingSettingsController::hasStatus() const
{
    const MessagingService *m = messaging();
    return m && m->hasStatus();
}

bool MessagingSettingsController::isRefreshing() const
{
    const MessagingService *m = messaging();
    return m && m->isRefreshing();
}

bool MessagingSettingsController::isShowingStaleStatus() const
{
    const MessagingService *m = messaging();
    return m && m->isShowingStaleStatus();
}

QString MessagingSettingsController::lastError() const
{
    const MessagingService *m = messaging();
    return m ? m->lastErrorText() : QString();
}

// Three cases in order of precedence: a running refresh hides an older error, a known error comes
// next, and the general sentence is left for when neither applies.
QString MessagingSettingsController::emptyText() const
{
    if (isRefreshing())
        return AppTranslations::tr("Connecting to your wallet... (internet required once)");
    const QString error = lastError();
    return error.isEmpty() ? AppTranslations::tr("Could not load your wallet balance.") : error;
}

QString MessagingSettingsController::balanceText() const
{
    const MessagingService *m = messaging();
    if (!m || !m->status())
        return {};
    return AppTranslations::tr("Balance: @formatPaise",
                               {{QStringLiteral("formatPaise"), CurrencyFormat::paise(m->status()->balancePaise)}});
}

// The conversion to local time comes before the date is taken, so the day can differ from the UTC
// day: 20:00 UTC on the 31st of January is 01:30 on the 1st of February at UTC+05:30, shown as
// 01/02. An invalid time gives an empty text.
QString MessagingSettingsController::formatDate(const QDateTime &time)
{
    return time.isValid() ? time.toLocalTime().date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString MessagingSettingsController::staleText() const
{
    const MessagingService *m = messaging();
    if (!m || !m->status())
        return {};
    return AppTranslations::tr("Could not refresh from the server. Showing details saved on @date.",
                               {{QStringLiteral("date"), formatDate(m->status()->fetchedAt)}});
}

QString MessagingSettingsController::whatsappTitle() const
{
    return AppTranslations::tr("@channel messages",
                               {{QStringLiteral("channel"), MessageChannels::label(MessageChannel::whatsapp)}});
}

QString MessagingSettingsController::whatsappSubtitle() const
{
    const MessagingService *m = messaging();
    if (!m || !m->status())
        return {};
    const WalletStatus &s = *m->status();
    if (s.platformOffers(MessageChannel::whatsapp))
        return AppTranslations::tr("Send invoice details and due alerts — @price per message",
                                   {{QStringLiteral("price"), CurrencyFormat::paise(s.priceFor(MessageChannel::whatsapp))}});
    // Reached when the held status does not offer the channel. If that status is stale, the answer
    // may be outdated, so the text speaks of a failed check instead of a missing service.
    if (m->isShowingStaleStatus())
        return AppTranslations::tr("Availability could not be checked — press Retry above");
    return AppTranslations::tr("Coming soon — this service is not available yet");
}

bool MessagingSettingsController::whatsappOn() const
{
    const MessagingService *m = messaging();
    return m && m->status() && m->status()->serviceEnabled(MessageChannel::whatsapp);
}

bool MessagingSettingsController::whatsappOffered() const
{
    const MessagingService *m = messaging();
    return m && m->status() && m->status()->platformOffers(MessageChannel::whatsapp);
}

bool MessagingSettingsController::remindersOn() const
{
    const MessagingService *m = messaging();
    return m && m->status() && m->status()->autoRemindersEnabled();
}

QString MessagingSettingsController::addMoneyMessage() const
{
    const MessagingService *m = messaging();
    // Without a status the service's default minimum stands in, so the question and its button can
    // name an amount. addMoneyAction uses the same rule, which keeps the two amounts equal.
    const qint64 min = m && m->status() ? m->status()->minTopupPaise : WalletStatus::kDefaultMinTopupPaise;
    return AppTranslations::tr("Your wallet balance is ₹0. To send messages, add at least @minLabel to your wallet. "
                               "The service will stay on, but messages can only be sent when the wallet has enough "
                               "balance.",
                               {{QStringLiteral("minLabel"), CurrencyFormat::paise(min)}});
}

QString MessagingSettingsController::addMoneyAction() const
{
    const MessagingService *m = messaging();
    const qint64 min = m && m->status() ? m->status()->minTopupPaise : WalletStatus::kDefaultMinTopupPaise;
    return AppTranslations::tr("Add @minLabel", {{QStringLiteral("minLabel"), CurrencyFormat::paise(min)}});
}

void MessagingSettingsController::retry()
{
    MessagingService *m = messaging();
    if (!m || m->isRefreshing())
        return;
    // QCoro tasks start at once and keep running when the task object is dropped, so the result
    // needs no waiting here. The outcome arrives through the service's signals.
    auto refreshing = m->refreshStatus();
    Q_UNUSED(refreshing)
}

void MessagingSettingsController::openWallet()
{
    Navigator::instance()->pushScreen(Navigator::routeUrl(QStringLiteral("/wallet")), {}, QStringLiteral("WalletView"));
}

void MessagingSettingsController::setSaving(bool on)
{
    if (_saving == on)
        return;
    _saving = on;
    emit changed();
}

bool MessagingSettingsController::setService(const QString &key, bool on)
{
    MessagingService *m = messaging();
    const bool known = key == QLatin1String(kWhatsApp) || key == QLatin1String(kAutoReminders);
    // A change parked for the add-money question blocks further ones just like a change being
    // sent, so _waiting holds at most one.
    if (!m || !m->status() || !known || _saving || _waiting)
        return false;
    if (key == QLatin1String(kWhatsApp) && !whatsappOffered())
        return false;
    // Turning a switch off skips the question whatever the balance. With 0 paise, turning on is
    // parked and true is returned although nothing has been sent yet; with 1 paisa it is sent
    // directly.
    if (on && m->status()->balancePaise <= 0) {
        _waiting = qMakePair(key, on);
        emit addMoneyAsked();
        return true;
    }
    auto sending = send(key, on);
    Q_UNUSED(sending)
    return true;
}

void MessagingSettingsController::answerAddMoney(bool openWalletScreen)
{
    // Without a parked change the answer is ignored, so a second answer to the same question sends
    // nothing.
    if (!_waiting)
        return;
    // Copies the pair out before the reset, because the optional's content is gone afterwards.
    const auto [key, on] = *_waiting;
    _waiting.reset();
    // The change goes out before the wallet screen's own refresh, so that refresh reads the new state.
    auto sending = send(key, on);
    Q_UNUSED(sending)
    if (openWalletScreen)
        openWallet();
}

// Takes the key by value because the coroutine outlives the caller's string. False means that the
// service was gone or the update threw; true means that it finished without an exception.
QCoro::Task<bool> MessagingSettingsController::send(QString key, bool on)
{
    // The card may be closed during the wait, destroying this controller, so members are touched
    // again only after this guard has been tested.
    QPointer<MessagingSettingsController> self(this);
    QPointer<MessagingService> m = _messaging;
    if (!m)
        co_return false;
    // Runs before the first suspension, so setService already sees the flag when send hands
    // control back to it.
    setSaving(true);
    std::optional<QString> problem;
    try {
        auto updating = m->updateSettings({{key, on}});
        co_await std::move(updating);
    } catch (const CloudApiException &e) {
        problem = e.message;
    } catch (const CloudAccountException &e) {
        problem = e.message;
    } catch (...) {
        problem = AppTranslations::tr("Check your internet connection and try again.");
    }
    // Shown before the guard is tested: the toast uses no member, so the user learns of the
    // failure even when the card is gone.
    if (problem)
        AppToast::showSnackbar(QStringLiteral("Could Not Save"), *problem);
    if (!self)
        co_return !problem;
    // The flag drops before serviceSaved goes out, so a listener can start the next change
    // straight from that signal.
    setSaving(false);
    emit serviceSaved(!problem);
    co_return !problem;
}
