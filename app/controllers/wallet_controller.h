#pragma once

#include "services/messaging/wallet_status.h"
#include "utils/registry.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

class MessagingService;

// The "Wallet & Messages" screen's controller: the wallet's transactions and the messages sent, as
// the server keeps them, and the state of a top-up, from the order to the balance poll that notices
// the payment. The wallet status itself is MessagingService's. Everything the screen shows comes from
// here as finished text.
class WalletController : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wallet screen's controller comes from AppServices.walletController()")

    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY walletChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY walletChanged)
    Q_PROPERTY(bool frozen READ frozen NOTIFY walletChanged)
    Q_PROPERTY(bool whatsappEnabled READ whatsappEnabled NOTIFY walletChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY walletChanged)
    Q_PROPERTY(bool refreshEnabled READ refreshEnabled NOTIFY loadingChanged)
    Q_PROPERTY(bool canAddMoney READ canAddMoney NOTIFY topupChanged)
    Q_PROPERTY(bool creatingOrder READ creatingOrder NOTIFY topupChanged)
    Q_PROPERTY(bool awaitingPayment READ awaitingPayment NOTIFY topupChanged)
    Q_PROPERTY(bool showsPendingOrder READ showsPendingOrder NOTIFY topupChanged)
    Q_PROPERTY(QString topupProgressText READ topupProgressText NOTIFY topupChanged)
    Q_PROPERTY(QString topupMinimumHint READ topupMinimumHint NOTIFY walletChanged)
    Q_PROPERTY(QString topupInitialText READ topupInitialText NOTIFY walletChanged)
    Q_PROPERTY(QVariantList ledgerRows READ ledgerRows NOTIFY ledgerChanged)
    Q_PROPERTY(QVariantList historyRows READ historyRows NOTIFY historyChanged)
    Q_PROPERTY(bool loadingLedger READ loadingLedger NOTIFY loadingChanged)
    Q_PROPERTY(bool loadingHistory READ loadingHistory NOTIFY loadingChanged)

public:
    static constexpr int kMaxPolls = 30;
    static constexpr qint64 kDefaultMinTopupPaise = 1000;
    static constexpr qint64 kDefaultMaxTopupPaise = 5000000;

    struct Options {
        std::chrono::milliseconds pollInterval{std::chrono::seconds(10)};
    };

    explicit WalletController(QObject *parent = nullptr);
    explicit WalletController(Options options, QObject *parent = nullptr);
    ~WalletController() override;

    // Starts refreshAll without waiting; onClose stops a running poll.
    void onInit() override;
    void onClose() override;

    QCoro::Task<> refreshAll();
    // Never fail: a failed load leaves the list as it was.
    QCoro::Task<> loadLedger();
    QCoro::Task<> loadHistory();
    // Creates an order and opens its payment page, then polls the balance; failures are toasts.
    QCoro::Task<> startTopup(qint64 amountPaise);
    QCoro::Task<> reopenTopupPage();

    // The screen's actions.
    Q_INVOKABLE void refresh();
    // The add-money dialog's figures for what is typed: valid, amountPaise, error, showBreakdown,
    // youPay, fee, added.
    Q_INVOKABLE QVariantMap topupPreview(const QString &rupees) const;
    // Starts the top-up of what is typed when it is valid; false (and nothing started) otherwise.
    Q_INVOKABLE bool continueTopup(const QString &rupees);
    Q_INVOKABLE void reopenPage();
    Q_INVOKABLE void copyPaymentLink();

    // Whole rupees as typed, in paise: empty is 0; anything but digits none; too many digits saturate,
    // so a 20-digit entry is above every maximum rather than a wrapped value.
    static std::optional<qint64> rupeesToPaise(const QString &text);
    // The add-money limits of the held status, or 1000 and 5000000 paise without one.
    qint64 minTopupPaise() const;
    qint64 maxTopupPaise() const;

    // A time of the server's entries: "05 Mar 2025, 02:07 PM"; empty when the value is no whole number.
    static QString formatMs(const OrderedJson &value);
    // What a ledger row and a history row show.
    static QVariantMap ledgerRow(const OrderedJson &entry);
    static QVariantMap historyRow(const OrderedJson &entry);

    bool hasStatus() const;
    QString balanceText() const;
    bool frozen() const;
    bool whatsappEnabled() const;
    QString priceText() const;
    bool refreshEnabled() const;
    bool canAddMoney() const { return !frozen() && !_creatingOrder; }
    bool creatingOrder() const { return _creatingOrder; }
    bool awaitingPayment() const { return _awaitingPayment; }
    bool showsPendingOrder() const { return _pendingOrder && !_creatingOrder; }
    QString topupProgressText() const;
    QString topupMinimumHint() const;
    QString topupInitialText() const;
    QVariantList ledgerRows() const { return _ledgerRows; }
    QVariantList historyRows() const { return _historyRows; }
    bool loadingLedger() const { return _loadingLedger; }
    bool loadingHistory() const { return _loadingHistory; }

    const QList<OrderedJson> &ledger() const { return _ledger; }
    const QList<OrderedJson> &history() const { return _history; }
    const std::optional<TopupOrder> &pendingOrder() const { return _pendingOrder; }
    int pollCount() const { return _pollCount; }
    qint64 balanceBeforeTopup() const { return _balanceBeforeTopup; }
    bool polling() const { return _poll.isActive(); }

    static MessagingService *messaging();

signals:
    void walletChanged();
    void loadingChanged();
    void topupChanged();
    void ledgerChanged();
    void historyChanged();

private:
    // The ledger's or the history's load.
    QCoro::Task<> _loadList(bool history);
    QCoro::Task<> _pollTick();
    void _stopPoll();
    void _setTopup(bool creating, bool awaiting);
    void _attachMessaging();

    Options _options;
    QList<OrderedJson> _ledger;
    QList<OrderedJson> _history;
    QVariantList _ledgerRows;
    QVariantList _historyRows;
    bool _loadingLedger = false;
    bool _loadingHistory = false;
    bool _creatingOrder = false;
    bool _awaitingPayment = false;
    std::optional<TopupOrder> _pendingOrder;
    QTimer _poll;
    quint64 _pollRun = 0;
    int _pollCount = 0;
    qint64 _balanceBeforeTopup = 0;
};
