/*
 * Turns the wallet service's JSON into typed values and back, and answers questions about prices,
 * switches, fees and send outcomes from them. WalletStatus::fromJson reads through the helpers
 * WireNumber, switchesOf and presentText, which turn a missing or unreadable member into none, off
 * or an empty list, so that each field falls back on its own. toJson writes the same member names,
 * so its output can be read by fromJson again. The lookups by channel build their keys from
 * MessageChannels::wireCode, which ties the enum to the names in the JSON.
 */
#include "wallet_status.h"

#include "config/cloud_config.h"
#include "l10n/app_translations.h"

#include <QSet>

namespace MessageChannels {

// fromWireCode and the reminder run both walk this list, so a channel absent from it is neither
// recognised nor used for reminders.
QList<MessageChannel> all() { return {MessageChannel::whatsapp}; }

QString wireCode(MessageChannel channel)
{
    switch (channel) {
    case MessageChannel::whatsapp: return QStringLiteral("whatsapp");
    }
    // Reached only by a value outside the enum. With no default case, compilers that check
    // switches can point out a channel added without a code.
    return {};
}

QString label(MessageChannel channel)
{
    switch (channel) {
    case MessageChannel::whatsapp: return QStringLiteral("WhatsApp");
    }
    return {};
}

std::optional<MessageChannel> fromWireCode(const QString &code)
{
    // The comparison is exact, so "WhatsApp" gives none.
    for (MessageChannel c : all())
        if (wireCode(c) == code)
            return c;
    return std::nullopt;
}

} // namespace MessageChannels

namespace MessageKinds {

QString wireCode(MessageKind kind)
{
    return kind == MessageKind::dueReminder ? QStringLiteral("due_reminder") : QStringLiteral("invoice");
}

std::optional<MessageKind> fromWireCode(const QString &code)
{
    if (code == QLatin1String("invoice"))
        return MessageKind::invoice;
    if (code == QLatin1String("due_reminder"))
        return MessageKind::dueReminder;
    return std::nullopt;
}

} // namespace MessageKinds

namespace WireNumber {

std::optional<qint64> of(const OrderedJson &value)
{
    if (value.is_discarded())
        return std::nullopt;
    // A string is parsed by its content, anything else by its encoded JSON. Going through text
    // also makes a number beyond the qint64 range read as none instead of wrapping.
    const QString text = value.is_string() ? JsonBody::qstr(value.get<std::string>()) : QString::fromUtf8(JsonBody::encode(value));
    bool ok = false;
    const qint64 n = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<qint64> member(const OrderedJson &object, const char *key)
{
    if (!object.is_object())
        return std::nullopt;
    const auto it = object.find(key);
    return it == object.end() ? std::nullopt : of(*it);
}

} // namespace WireNumber

namespace {

// Carries no zone, so fromJson reads it back as local time; the milliseconds survive the round
// trip.
const char *const kFetchedAtFormat = "yyyy-MM-ddTHH:mm:ss.zzz";

// A key that is not listed counts as off.
bool switchOn(const WalletStatus::Switches &switches, const QString &key)
{
    for (const auto &[k, v] : switches)
        if (k == key)
            return v;
    return false;
}

WalletStatus::Switches switchesOf(const OrderedJson &object, const char *key)
{
    WalletStatus::Switches out;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_object())
        return out;
    // An entry that is not a boolean stays in the list as off: neither 1 nor "true" switches
    // anything on.
    for (const auto &[k, v] : it->items())
        out.append({JsonBody::qstr(k), v.is_boolean() && v.get<bool>()});
    return out;
}

// A member that is present and not null, in its text form.
std::optional<QString> presentText(const OrderedJson &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    return JsonBody::textForm(object, key);
}

OrderedJson switchesJson(const WalletStatus::Switches &switches)
{
    OrderedJson out = OrderedJson::object();
    for (const auto &[k, v] : switches)
        out[JsonBody::str(k)] = v;
    return out;
}

} // namespace

qint64 WalletStatus::priceFor(MessageChannel channel) const
{
    // For whatsapp the key is "whatsappPaise". A result of 0 can mean a price of zero, a missing
    // one or one that could not be read.
    const QString key = MessageChannels::wireCode(channel) + QStringLiteral("Paise");
    for (const auto &[k, v] : prices)
        if (k == key)
            return v;
    return 0;
}

bool WalletStatus::serviceEnabled(MessageChannel channel) const
{
    return switchOn(services, MessageChannels::wireCode(channel));
}

bool WalletStatus::platformOffers(MessageChannel channel) const
{
    return switchOn(platformServiceEnabled, MessageChannels::wireCode(channel));
}

// This switch sits in the same list as the channel switches, under a key that is no channel's wire
// code.
bool WalletStatus::autoRemindersEnabled() const { return switchOn(services, QStringLiteral("autoReminders")); }

qint64 WalletStatus::topupFee(qint64 amountPaise) const
{
    // 128 bits: whatever rate and fixed part the server names, nothing wraps.
    const __int128 product = __int128(gatewayFeeBps) * amountPaise;
    // The ceiling; integer division already rounds a negative quotient up.
    __int128 fee = product >= 0 ? (product + 9999) / 10000 : product / 10000;
    // The fixed part comes after the rounding and before the limits. At 236 basis points, 19900
    // paise give 4696400 / 10000 = 469.64, rounded up to 470, and then the fixed part is added.
    fee += gatewayFeeFixedPaise;
    // With a fixed part of 150, a top-up of 100 gives 3 + 150 = 153, which is cut to 99.
    if (fee >= amountPaise)
        fee = __int128(amountPaise) - 1;
    // Must follow the cap, which turns an amount of 0 into a fee of -1.
    if (fee < 0)
        fee = 0;
    // The fee is now either 0 or below amountPaise, so the narrowing loses nothing.
    return qint64(fee);
}

WalletStatus WalletStatus::fromJson(const OrderedJson &object, const QDateTime &now)
{
    WalletStatus s;
    // A reply that is no object gives a status of defaults alone, stamped with `now`.
    if (!object.is_object()) {
        s.fetchedAt = now;
        return s;
    }
    // The fallback also covers a member that is present but unreadable: a minTopupPaise of "199.5"
    // becomes 19900.
    const auto number = [&](const char *key, qint64 fallback) { return WireNumber::member(object, key).value_or(fallback); };
    s.balancePaise = number("balancePaise", 0);
    // "walletState" wins over "status", and a wallet that names neither counts as active.
    s.walletState = presentText(object, "walletState")
                        .value_or(presentText(object, "status").value_or(QStringLiteral("active")));
    s.services = switchesOf(object, "services");
    s.senderName = presentText(object, "senderName");
    if (const auto it = object.find("prices"); it != object.end() && it->is_object())
        for (const auto &[k, v] : it->items())
            s.prices.append({JsonBody::qstr(k), WireNumber::of(v).value_or(0)});
    s.platformServiceEnabled = switchesOf(object, "platformServiceEnabled");
    s.minTopupPaise = number("minTopupPaise", kDefaultMinTopupPaise);
    s.gatewayFeeBps = number("gatewayFeeBps", kDefaultGatewayFeeBps);
    s.gatewayFeeFixedPaise = number("gatewayFeeFixedPaise", 0);
    s.maxTopupPaise = number("maxTopupPaise", kDefaultMaxTopupPaise);
    QDateTime fetched;
    if (const auto text = presentText(object, "fetchedAt"))
        fetched = QDateTime::fromString(*text, Qt::ISODateWithMs);
    // A text with a zone is converted to local time, one without is taken as local already; an
    // unparsable one gives `now`.
    s.fetchedAt = fetched.isValid() ? fetched.toLocalTime() : now;
    return s;
}

OrderedJson WalletStatus::toJson() const
{
    OrderedJson prices_ = OrderedJson::object();
    for (const auto &[k, v] : prices)
        prices_[JsonBody::str(k)] = v;
    OrderedJson out = OrderedJson::object();
    out["balancePaise"] = balancePaise;
    out["walletState"] = JsonBody::str(walletState);
    out["services"] = switchesJson(services);
    // A missing name is written as null, which presentText reads back as none.
    out["senderName"] = senderName ? OrderedJson(JsonBody::str(*senderName)) : OrderedJson();
    out["prices"] = prices_;
    out["platformServiceEnabled"] = switchesJson(platformServiceEnabled);
    out["minTopupPaise"] = minTopupPaise;
    out["gatewayFeeBps"] = gatewayFeeBps;
    out["gatewayFeeFixedPaise"] = gatewayFeeFixedPaise;
    out["maxTopupPaise"] = maxTopupPaise;
    out["fetchedAt"] = JsonBody::str(fetchedAt.toLocalTime().toString(QString::fromLatin1(kFetchedAtFormat)));
    return out;
}

TopupOrder TopupOrder::fromJson(const OrderedJson &reply)
{
    TopupOrder order;
    // Set before the address, because the fallback page below is built from this id.
    order.orderId = presentText(reply, "orderId").value_or(QString());
    order.amountPaise = WireNumber::member(reply, "amountPaise").value_or(0);
    const QString url = presentText(reply, "checkoutUrl").value_or(QString());
    const QUrl parsed(url, QUrl::StrictMode);
    const bool secure = url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) && parsed.isValid() &&
                        !parsed.host().isEmpty();
    order.checkoutUrl = secure ? url : CloudConfig::topupPageUrl(order.orderId).toString(QUrl::FullyEncoded);
    return order;
}

SendMessageResult SendMessageResult::offline()
{
    SendMessageResult r;
    r.status = QStringLiteral("error");
    // This code is in the set of stopsARun, so a reminder run ends here instead of failing once
    // per invoice.
    r.errorCode = QStringLiteral("offline");
    r.userMessage = AppTranslations::tr("Could not reach the server. Check your internet connection.");
    return r;
}

bool SendMessageResult::stopsARun() const
{
    static const QSet<QString> codes{QStringLiteral("offline"),         QStringLiteral("unauthenticated"),
                                     QStringLiteral("service_disabled"), QStringLiteral("service_inactive"),
                                     QStringLiteral("service_unconfigured"), QStringLiteral("wallet_frozen"),
                                     QStringLiteral("rate_limited")};
    // "inactive" stops whatever the code, while "error" stops only with a listed one; an error
    // without a code lets the run go on. "insufficient" is not covered, so the reminder run tests
    // for it separately.
    return status == QLatin1String("inactive") || (status == QLatin1String("error") && errorCode && codes.contains(*errorCode));
}
