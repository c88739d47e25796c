#pragma once

#include "models/invoice.h"
#include "wallet_status.h"

#include <QCoroTask>

#include <optional>

// What the screens of other subsystems (the dashboard's bulk reminders) ask of the messaging: the
// held wallet status, a refresh of it, and a send whose feedback they give themselves. The messaging
// service registers the object; while none is registered nothing can be sent.
class MessagingInvoiceSender {
public:
    virtual ~MessagingInvoiceSender() = default;

    virtual std::optional<WalletStatus> currentStatus() const = 0;
    virtual QCoro::Task<std::optional<WalletStatus>> refreshStatus() = 0;
    // The send without a toast or dialog; the result says what happened.
    virtual QCoro::Task<SendMessageResult> sendSilently(MessageChannel channel, Invoice invoice, MessageKind kind,
                                                        QString origin) = 0;

    // The registered sender, or null while none is registered.
    static MessagingInvoiceSender *current();
};
