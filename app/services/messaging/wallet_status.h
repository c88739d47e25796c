#pragma once

#include "services/cloud/json_body.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The channels a message can travel by, in the order every list shows them.
enum class MessageChannel { whatsapp };
// What a message carries: the invoice itself, or a payment reminder for it.
enum class MessageKind { invoice, dueReminder };

namespace MessageChannels {
QList<MessageChannel> all();
QString wireCode(MessageChannel channel); // "whatsapp"
QString label(MessageChannel channel);    // "WhatsApp"
std::optional<MessageChannel> fromWireCode(const QString &code);
} // namespace MessageChannels

namespace MessageKinds {
QString wireCode(MessageKind kind); // "invoice", "due_reminder"
std::optional<MessageKind> fromWireCode(const QString &code);
} // namespace MessageKinds

// Whole numbers of the wallet service's replies. The value's text form is parsed as a decimal whole
// number, so 500 and "500" read 500, while 500.0, "199.5", true, null and a missing member read none:
// the server's integers are exact, and anything else is not trusted as one.
namespace WireNumber {
std::optional<qint64> of(const OrderedJson &value);
std::optional<qint64> member(const OrderedJson &object, const char *key);
} // namespace WireNumber

// What the wallet service last said of the user's wallet: balance, state, switches, prices and the
// top-up limits. The program never works a balance or price out itself; it shows and checks this.
struct WalletStatus {
    using Switches = QList<QPair<QString, bool>>;
    using Prices = QList<QPair<QString, qint64>>;

    static constexpr qint64 kDefaultMinTopupPaise = 19900;
    static constexpr qint64 kDefaultGatewayFeeBps = 236;
    static constexpr qint64 kDefaultMaxTopupPaise = 5000000;

    qint64 balancePaise = 0;
    QString walletState = QStringLiteral("active");
    Switches services;
    std::optional<QString> senderName;
    Prices prices;
    Switches platformServiceEnabled;
    qint64 minTopupPaise = kDefaultMinTopupPaise;
    qint64 gatewayFeeBps = kDefaultGatewayFeeBps;
    qint64 gatewayFeeFixedPaise = 0;
    qint64 maxTopupPaise = kDefaultMaxTopupPaise;
    QDateTime fetchedAt;

    // The price under "<wire code>Paise", 0 when there is none.
    qint64 priceFor(MessageChannel channel) const;
    // The user switched the channel on / the server offers it at all; true only for a JSON true.
    bool serviceEnabled(MessageChannel channel) const;
    bool platformOffers(MessageChannel channel) const;
    bool autoRemindersEnabled() const;
    bool isFrozen() const { return walletState == QLatin1String("frozen"); }

    // What the payment gateway keeps of a top-up of `amountPaise` by this status's fee rule, never the
    // whole amount: at least one paisa reaches the wallet.
    qint64 topupFee(qint64 amountPaise) const;

    // Members absent or unreadable take their defaults; `now` stands in for a missing fetchedAt.
    static WalletStatus fromJson(const OrderedJson &object, const QDateTime &now);
    // The cached form, members in the order of the fields; fetchedAt as local time without a zone.
    OrderedJson toJson() const;

    WalletStatus withBalance(qint64 paise) const
    {
        WalletStatus copy = *this;
        copy.balancePaise = paise;
        return copy;
    }

    bool operator==(const WalletStatus &) const = default;
};

// One top-up order: the payment page to open for it.
struct TopupOrder {
    QString orderId;
    qint64 amountPaise = 0;
    QString checkoutUrl;

    // Only an https page is opened: any other checkout address becomes the maker's top-up page of
    // the order, so a payment is never made over plain HTTP or at a scheme the browser would run.
    static TopupOrder fromJson(const OrderedJson &reply);
    bool operator==(const TopupOrder &) const = default;
};

// The outcome of one send, whatever happened: a local refusal, the server's reply or refusal, or a
// network failure.
struct SendMessageResult {
    QString status;
    std::optional<QString> errorCode;
    qint64 pricePaise = 0;
    std::optional<qint64> balancePaise;
    std::optional<QString> userMessage;
    std::optional<QString> error;
    bool refunded = false;
    bool replayed = false;

    // An outcome after which a run of reminders sends nothing more: the service is off, or the error
    // (offline, signed out, frozen, rate-limited…) would meet every further message too.
    bool stopsARun() const;

    // The outcome of a send that could not reach the server.
    static SendMessageResult offline();

    bool operator==(const SendMessageResult &) const = default;
};
