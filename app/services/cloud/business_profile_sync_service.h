#pragma once

#include "http_client.h"
#include "models/company_profile.h"
#include "utils/registry.h"
#include "utils/serial_queue.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class CloudAccountService;
class QNetworkAccessManager;

// Copies the business's own details into the linked account's user document, only when they differ
// from what was last pushed for that account. Runs queue behind one another; a failure is kept in
// `lastError` and retried by the next requested run, never raised to whoever asked.
class BusinessProfileSyncService : public QObject, public Registrable {
    Q_OBJECT
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY statusChanged)
    Q_PROPERTY(bool isSynced READ isSynced NOTIFY statusChanged)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY statusChanged)
    Q_PROPERTY(QDateTime lastSyncedAt READ lastSyncedAtValue NOTIFY statusChanged)

public:
    static constexpr const char *kSyncedPreference = "business_profile_synced_v1";
    static constexpr int kMaxValueLength = 200;
    using Clock = std::function<QDateTime()>;

    struct Options {
        QNetworkAccessManager *network = nullptr;
        Clock clock;
    };
    explicit BusinessProfileSyncService(QObject *parent = nullptr);
    explicit BusinessProfileSyncService(Options options, QObject *parent = nullptr);

    // Asks the registered service for a run and returns at once; nothing when none is registered.
    static void scheduleSync(const std::optional<CompanyProfile> &profile);
    // Queues a run; true when the cloud then holds this profile.
    QCoro::Task<bool> syncIfNeeded(std::optional<CompanyProfile> profile);
    // companyName, gstin, stateCode, address, city, pincode, phone, email: trimmed, the empty ones left
    // out, each cut to 200 characters.
    static QList<QPair<QString, QString>> payloadFor(const CompanyProfile &profile);

    bool isSyncing() const { return _isSyncing; }
    bool isSynced() const { return _isSynced; }
    std::optional<QString> lastError() const { return _lastError; }
    std::optional<QDateTime> lastSyncedAt() const { return _lastSyncedAt; }
    QString lastErrorText() const { return _lastError.value_or(QString()); }
    QDateTime lastSyncedAtValue() const { return _lastSyncedAt.value_or(QDateTime()); }

    HttpClient &http() { return _http; }
    // Pauses the runs: the ones asked for before go on, later ones wait until the hold is released. The
    // account deletion holds them so that nothing writes to the deleted account.
    SerialQueue::Hold holdRuns() { return _queue.hold(); }

    // Registers the scheduler hook of the workspace opening for the registered service.
    static void registerHooks(BusinessProfileSyncService *service);

signals:
    void statusChanged();

private:
    QCoro::Task<bool> _syncNow(std::optional<CompanyProfile> profile);
    QCoro::Task<> _push(CloudAccountService *cloud, QString uid, QList<QPair<QString, QString>> business);
    void _setStatus(bool syncing, bool synced, std::optional<QString> error);

    Options _options;
    HttpClient _http;
    SerialQueue _queue;
    bool _isSyncing = false;
    bool _isSynced = false;
    std::optional<QString> _lastError;
    std::optional<QDateTime> _lastSyncedAt;
};
