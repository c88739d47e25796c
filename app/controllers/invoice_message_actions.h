#pragma once

#include "models/invoice.h"
#include "services/messaging/wallet_status.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class MessagingService;
class QQmlEngine;
class QJSEngine;

// Sending an invoice or a payment reminder from any screen, with the same rules and feedback
// everywhere: why a channel cannot be used for an invoice now, the send with its toast (or the
// low-balance dialog), and the entries of the per-invoice send menu (SendInvoiceButton).
class InvoiceMessageActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A MessagingService is registered: without one nothing can be sent.
    Q_PROPERTY(bool available READ available NOTIFY changed)
    // Changes whenever the held status or the sends in flight change, so menus rebuild.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    static InvoiceMessageActions *instance();
    static InvoiceMessageActions *create(QQmlEngine *, QJSEngine *);

    // The first rule that keeps the channel from being used for the invoice, translated; none when
    // sending is allowed. A reminder for a cancelled invoice is refused: nobody owes it.
    static std::optional<QString> sendDisabledReason(const Invoice &invoice, MessageChannel channel,
                                                     const std::optional<WalletStatus> &status,
                                                     MessageKind kind = MessageKind::invoice);
    // The reason of the menus: "Sending..." while the same message is on its way, else the above
    // against the held status.
    static std::optional<QString> menuReason(const Invoice &invoice, MessageChannel channel, MessageKind kind);

    // Sends and tells the user the outcome (not when silent); completes after the feedback, and for
    // the low-balance dialog after it closed. Never fails on account of the send.
    static QCoro::Task<SendMessageResult> sendInvoiceMessageWithUi(MessageChannel channel, Invoice invoice,
                                                                   MessageKind kind, QString origin,
                                                                   bool silent = false);
    // "This message needs ₹0.50 but your wallet has ₹0.20. Add at least ₹199.00 to continue."
    static QString lowBalanceText(const SendMessageResult &result, const std::optional<WalletStatus> &status);

    // The send menu of one invoice: one entry per channel with its price and its reason.
    Q_INVOKABLE QVariantList menuEntries(const QVariant &invoice, const QString &kind) const;
    Q_INVOKABLE QString tooltip(const QString &kind) const;
    Q_INVOKABLE QString sheetTitle(const QVariant &invoice) const;
    Q_INVOKABLE QString sheetSubtitle(const QVariant &invoice) const;
    // Starts a manual send of the menu's choice.
    Q_INVOKABLE void send(const QString &channel, const QVariant &invoice, const QString &kind);

    bool available() const;
    int revision() const { return _revision; }

signals:
    void changed();

private:
    explicit InvoiceMessageActions(QObject *parent = nullptr);
    // Follows the registered service's changes (it may be registered after the first look).
    MessagingService *_service() const;

    int _revision = 0;
    mutable QPointer<MessagingService> _followed;
};

// The low-balance dialog's answer reaches the waiting send through this.
class LowBalancePrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the send")

public:
    using QObject::QObject;
    Q_INVOKABLE void answer(bool addMoney) { emit answered(addMoney); }

signals:
    void answered(bool addMoney);
};
