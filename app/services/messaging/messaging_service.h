#pragma once

#include "models/invoice.h"
#include "utils/registry.h"
#include "wallet_status.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

class CloudAccountService;

// The program's client of the maker's paid messaging service: the wallet status (held, cached in the
// preferences so prices and switches are known before the first reply), the messaging switches, the
// ledger, the message history, top-up orders and the send of one invoice message. Every call is a
// cloud function call through CloudAccountService::authorizedPost; the server prices, charges,
// refunds and delivers, this side only shows and checks what it last said.
class MessagingService : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The registered service comes from AppServices.messaging()")
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY statusChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY lastErrorChanged)
    Q_PROPERTY(bool isShowingStaleStatus READ isShowingStaleStatus NOTIFY lastErrorChanged)

public:
    static constexpr const char *kStatusCachePreference = "wallet_status_cache_v1";
    static constexpr int kSendAttempts = 3;
    static constexpr int kListLimit = 50;

    using Clock = std::function<QDateTime()>;
    using DeviceIdSource = std::function<QCoro::Task<std::optional<QString>>()>;
    using Sleep = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    using BrowserOpener = std::function<QCoro::Task<bool>(QUrl)>;

    struct Options {
        DeviceIdSource deviceId;   // DeviceIdentityService::getMachineId, none when it fails
        Sleep sleep;               // the waits between attempts of a send
        BrowserOpener openBrowser; // the URL plugin
        Clock clock;               // local time
    };

    explicit MessagingService(QObject *parent = nullptr);
    explicit MessagingService(Options options, QObject *parent = nullptr);

    // Takes the cached status, starts a refresh and follows the account: every link starts another.
    // Never waits for the network.
    QCoro::Task<MessagingService *> init();
    // The new status; the held one when no request was made (not linked, or one already running);
    // none when the request failed. Never fails.
    QCoro::Task<std::optional<WalletStatus>> refreshStatus();
    // Switches services ("whatsapp", "autoReminders") on or off at the server; the new status.
    QCoro::Task<WalletStatus> updateSettings(WalletStatus::Switches services);
    QCoro::Task<QList<OrderedJson>> fetchLedger();
    QCoro::Task<QList<OrderedJson>> fetchMessageHistory();
    // Fails with CloudApiException "bad_response" when the reply names no order.
    QCoro::Task<TopupOrder> createTopupOrder(qint64 amountPaise);
    // Whether the browser was started with the order's page.
    QCoro::Task<bool> openTopupPage(TopupOrder order);

    // Sends one invoice or reminder and says what happened; never fails. While a send of the same
    // invoice, channel and kind is on its way, another makes no request and is "pending".
    QCoro::Task<SendMessageResult> sendInvoiceMessage(MessageChannel channel, Invoice invoice, MessageKind kind,
                                                      QString origin);
    bool isSending(qint64 invoiceId, MessageChannel channel, MessageKind kind) const;

    const std::optional<WalletStatus> &status() const { return _status; }
    bool hasStatus() const { return _status.has_value(); }
    bool isRefreshing() const { return _isRefreshing; }
    const std::optional<QString> &lastError() const { return _lastError; }
    QString lastErrorText() const { return _lastError.value_or(QString()); }
    bool isShowingStaleStatus() const { return _status && _lastError; }
    // The account wipe forgets the held status.
    void clearStatus();

    // Registers the sales screens' send seam (InvoiceMessageSender) over the registered service.
    static void registerHooks(MessagingService *service);

    // "91" and ten digits for an Indian mobile number however written; 11 to 15 digits as they are;
    // none otherwise.
    static std::optional<QString> normalizeWhatsAppPhone(const QString &text);
    // Rupees × 100, halves away from zero; 0 for anything not finite or below zero.
    static qint64 toPaise(double rupees);
    static QString businessLabel(const std::optional<QString> &name, const std::optional<QString> &gstin);
    // A fresh version-4 UUID from the system's secure random source.
    static QString generateMessageId();
    // The user's text for the WhatsApp provider's error text.
    static QString friendlyProviderError(const std::optional<QString> &text);
    // The wait before attempt `failedAttempt + 1`: 1.5 s times the attempt that failed.
    static std::chrono::milliseconds retryDelay(int failedAttempt);
    // The JSON body of one send, members in the order the server's document fixes.
    static OrderedJson sendBody(const QString &messageId, MessageChannel channel, MessageKind kind,
                                const QString &origin, const QString &phone, const Invoice &invoice,
                                const std::optional<QString> &deviceId);

signals:
    void statusChanged();
    void refreshingChanged();
    void lastErrorChanged();
    void sendsChanged();

private:
    QCoro::Task<SendMessageResult> _send(MessageChannel channel, Invoice invoice, MessageKind kind, QString origin,
                                         QString phone);
    SendMessageResult _readSendReply(const OrderedJson &reply, MessageChannel channel, const Invoice &invoice,
                                     MessageKind kind, const QString &origin);
    SendMessageResult _apiErrorResult(const class CloudApiException &error);
    QCoro::Task<QList<OrderedJson>> _fetchEntries(QString path);
    WalletStatus _applyStatusReply(const OrderedJson &reply);
    void _takeReportedBalance(std::optional<qint64> balance);
    void _setStatus(std::optional<WalletStatus> status);
    void _setRefreshing(bool refreshing);
    void _setLastError(std::optional<QString> error);
    void _followAccount();
    static CloudAccountService *_cloud();
    static CloudAccountService *_linkedCloud();

    Options _options;
    std::optional<WalletStatus> _status;
    bool _isRefreshing = false;
    std::optional<QString> _lastError;
    QSet<QString> _inFlight;
    bool _followsAccount = false;
    bool _wasLinked = false;
};
