/*
 * Pushes the company details to the linked account's user document when they have changed. A
 * request enters through scheduleSync or syncIfNeeded and waits in the serial queue for _syncNow,
 * which reduces the profile to its payload, turns payload and account into a content key and
 * compares that with the key stored in the preferences. Only a differing key leads to _push, and
 * only a successful push stores the new key. Progress and errors go through _setStatus.
 */
#include "business_profile_sync_service.h"

#include "cloud_account_service.h"
#include "cloud_document_write.h"
#include "cloud_errors.h"
#include "services/session_hooks.h"
#include "utils/preferences.h"

namespace {

class SyncSchedulerHook : public BusinessProfileSyncScheduler {
public:
    void scheduleSync(const std::optional<CompanyProfile> &profile) override
    {
        BusinessProfileSyncService::scheduleSync(profile);
    }
};

// The content last pushed: {"uid": …, "business": {…}} as compact JSON, keys in this order.
QString contentKey(const QString &uid, const QList<QPair<QString, QString>> &business)
{
    OrderedJson map = OrderedJson::object();
    for (const auto &[key, value] : business)
        map[JsonBody::str(key)] = JsonBody::str(value);
    // The account is part of the key, so linking another account makes the comparison fail and
    // pushes the details again even when they have not changed.
    OrderedJson content = OrderedJson::object();
    content["uid"] = JsonBody::str(uid);
    content["business"] = map;
    return QString::fromUtf8(JsonBody::encode(content));
}

} // namespace

BusinessProfileSyncService::BusinessProfileSyncService(QObject *parent) : BusinessProfileSyncService(Options{}, parent) {}

BusinessProfileSyncService::BusinessProfileSyncService(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options)), _http(_options.network)
{
    if (!_options.clock)
        _options.clock = [] { return QDateTime::currentDateTime(); };
}

void BusinessProfileSyncService::registerHooks(BusinessProfileSyncService *)
{
    // The hook keeps no pointer to the service. scheduleSync looks it up at each call, so the hook
    // can be registered before the service and does nothing until there is one.
    Registry::put<BusinessProfileSyncScheduler>(new SyncSchedulerHook());
}

void BusinessProfileSyncService::scheduleSync(const std::optional<CompanyProfile> &profile)
{
    if (auto *service = Registry::find<BusinessProfileSyncService>()) {
        auto run = service->syncIfNeeded(profile);
        Q_UNUSED(run)
    }
}

QList<QPair<QString, QString>> BusinessProfileSyncService::payloadFor(const CompanyProfile &profile)
{
    // The order of this list carries into the content key. Moving, adding or renaming a field can
    // change the key of an unchanged profile and so cause one more push.
    const QList<QPair<const char *, std::optional<QString>>> fields = {
        {"companyName", profile.companyName}, {"gstin", profile.gstin}, {"stateCode", profile.stateCode},
        {"address", profile.address},         {"city", profile.city},   {"pincode", profile.pincode},
        {"phone", profile.phone},             {"email", profile.email},
    };
    QList<QPair<QString, QString>> payload;
    for (const auto &[key, value] : fields) {
        const QString trimmed = value.value_or(QString()).trimmed();
        // A city of three blanks trims to nothing and is left out; an address of 250 characters
        // after trimming keeps its first 200. Changes beyond the cut therefore do not alter the
        // key and cause no push.
        if (!trimmed.isEmpty())
            payload.append({QString::fromLatin1(key), trimmed.left(kMaxValueLength)});
    }
    return payload;
}

QCoro::Task<bool> BusinessProfileSyncService::syncIfNeeded(std::optional<CompanyProfile> profile)
{
    // The profile is captured by value, so a queued run works with the details as they were when
    // it was requested, even if the caller's object is gone by then.
    std::function<QCoro::Task<bool>()> job = [this, profile] { return _syncNow(profile); };
    return _queue.run(std::move(job));
}

void BusinessProfileSyncService::_setStatus(bool syncing, bool synced, std::optional<QString> error)
{
    // Unchanged values emit nothing, so repeated requests that find nothing to do don't make the
    // bound properties update.
    if (syncing == _isSyncing && synced == _isSynced && error == _lastError)
        return;
    _isSyncing = syncing;
    _isSynced = synced;
    _lastError = std::move(error);
    emit statusChanged();
}

QCoro::Task<bool> BusinessProfileSyncService::_syncNow(std::optional<CompanyProfile> profile)
{
    // Without real details the run ends before the status is touched, so an earlier result stays
    // visible.
    if (!profile || profile->isPlaceholder())
        co_return false;
    auto *cloud = Registry::find<CloudAccountService>();
    const QString uid = cloud ? cloud->uid().value_or(QString()) : QString();
    if (uid.isEmpty()) {
        _setStatus(_isSyncing, false, _lastError);
        co_return false;
    }
    const QList<QPair<QString, QString>> business = payloadFor(*profile);
    const QString key = contentKey(uid, business);
    if (Preferences::open()->value(QString::fromLatin1(kSyncedPreference)).toString() == key) {
        _setStatus(_isSyncing, true, _lastError);
        co_return true;
    }

    _setStatus(true, _isSynced, _lastError);
    std::exception_ptr failure;
    try {
        auto pushing = _push(cloud, uid, business);
        co_await std::move(pushing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Cloud errors bring a text of their own for the screen; other exceptions get this general
        // sentence, while the log line below keeps their actual text.
        const QString why = CloudErrors::isCloudError(failure)
                                ? CloudErrors::textOf(failure)
                                : QStringLiteral("Could not reach your Google account. It will retry later.");
        qWarning("Business profile sync failed: %s", qPrintable(CloudErrors::textOf(failure)));
        _setStatus(false, false, why);
        co_return false;
    }
    {
        auto prefs = Preferences::open();
        // This is the key computed before the push from the very payload that was sent. A profile
        // edited in the meantime gives a different key and is pushed by its own run.
        prefs->setValue(QString::fromLatin1(kSyncedPreference), key);
        prefs->sync();
    }
    // Set before the status change is announced, so whoever reads the properties on that signal
    // already gets the new time.
    _lastSyncedAt = _options.clock();
    _setStatus(false, true, std::nullopt);
    emit statusChanged();
    co_return true;
}

QCoro::Task<> BusinessProfileSyncService::_push(CloudAccountService *cloud, QString uid,
                                                QList<QPair<QString, QString>> business)
{
    auto tokenTask = cloud->getIdToken(false);
    const QString token = co_await std::move(tokenTask);
    CloudDocumentWrite::Fields fields = {
        {QStringLiteral("uid"), uid},
        {QStringLiteral("business"), business},
        {QStringLiteral("businessUpdatedAt"), _options.clock()},
    };
    const QString email = cloud->email().value_or(QString());
    // An unknown email is left out of the fields instead of being sent as an empty text.
    if (!email.isEmpty())
        fields.append({QStringLiteral("email"), email});
    auto writing = CloudDocumentWrite::patchWithRetry(_http, *cloud, {QStringLiteral("users"), uid}, token, fields,
                                                      QStringLiteral("Cloud save failed"));
    co_await std::move(writing);
}
