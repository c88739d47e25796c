/*
 * Picks or creates the local user, records the session, and writes and reads the audit log.
 * ensureLocalSession lets one startSession run at a time and shares its outcome with callers that
 * arrive meanwhile. startSession loads the roles, chooses a user row, publishes the user and then
 * stores the session; logout closes the newest session row and clears the user. The database calls
 * are coroutines, so other code can run and change the members at each co_await.
 */
#include "auth_service.h"

#include "config/installation_settings.h"
#include "services/database_service.h"
#include "services/session_hooks.h"
#include "utils/iso_date.h"
#include "utils/preferences.h"

#include <QCoroSignal>
#include <QDateTime>
#include <QQmlEngine>

namespace {

QString nowText() { return IsoDate::dateTimeText(QDateTime::currentDateTime()); }

} // namespace

AuthService::AuthService(QObject *parent) : QObject(parent) {}

AuthService *AuthService::create(QQmlEngine *, QJSEngine *)
{
    // QML and C++ must share one instance, so an already registered service is used before a new
    // one is made.
    AuthService *service = Registry::find<AuthService>();
    if (!service)
        service = Registry::put(new AuthService(nullptr));
    // Otherwise the QML engine could delete the service with itself while the registry still
    // points to it.
    QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
    return service;
}

QString AuthService::hashPassword() { return InstallationSettings::adminPasswordHash(); }

QCoro::Task<> AuthService::ensureLocalSession()
{
    // A finished attempt is not reused, so a call after a failure tries again.
    if (_attempt && !_attempt->done) {
        // The local pointer keeps this attempt alive even if a later call replaces _attempt while
        // this one is suspended.
        auto attempt = _attempt;
        // The signal does not say which attempt ended, so each waiter tests its own attempt again
        // after waking.
        while (!attempt->done) {
            auto finished = qCoro(this, &AuthService::sessionAttemptFinished);
            co_await std::move(finished);
        }
        if (attempt->error)
            std::rethrow_exception(attempt->error);
        co_return;
    }
    auto attempt = std::make_shared<Attempt>();
    // Stored before the first co_await, so that a call arriving while startSession is suspended
    // finds it.
    _attempt = attempt;
    try {
        auto run = startSession();
        co_await std::move(run);
    } catch (...) {
        // Kept instead of thrown at once, because the lines below must still wake the waiters.
        attempt->error = std::current_exception();
    }
    // Set before the signal, since waiters test it as soon as they wake.
    attempt->done = true;
    emit sessionAttemptFinished();
    if (attempt->error)
        std::rethrow_exception(attempt->error);
}

QCoro::Task<> AuthService::startSession()
{
    if (_currentUser)
        co_return;
    auto &db = DatabaseService::instance();

    // The roles come first because both the new administrator row and the role lookup below search
    // _roles.
    auto roles = loadRoles();
    co_await std::move(roles);

    // The comparison gives 1 or 0, so an active "admin" sorts first and otherwise the lowest id
    // wins: with "clerk" as id 2 and "admin" as id 5, row 5 is taken.
    auto active = db.rawQuery(QStringLiteral(
        "SELECT * FROM users WHERE is_active = 1 ORDER BY (username = 'admin') DESC, id LIMIT 1"));
    DbRows rows = co_await std::move(active);
    bool keepRowAsItIs = false;
    if (rows.isEmpty()) {
        // An "admin" row that was switched off is still this program's one local user: take it as it is.
        // Inserting another would break the unique user name and lock the workspace for good.
        auto existing = db.rawQuery(QStringLiteral("SELECT * FROM users WHERE username = 'admin' LIMIT 1"));
        rows = co_await std::move(existing);
        keepRowAsItIs = !rows.isEmpty();
    }
    if (rows.isEmpty()) {
        // The administrator role's own id: a role list seeded again does not start at 1.
        QVariant adminRole = QVariant::fromValue<qlonglong>(1);
        // The preset 1 stays when no loaded role is named ADMIN.
        for (const UserRole &r : std::as_const(_roles)) {
            if (r.id && r.roleName == QLatin1String("ADMIN")) {
                adminRole = QVariant::fromValue<qlonglong>(*r.id);
                break;
            }
        }
        const QVariantMap admin{
            {QStringLiteral("username"), QStringLiteral("admin")},
            {QStringLiteral("password_hash"), hashPassword()},
            {QStringLiteral("display_name"), QStringLiteral("Administrator")},
            {QStringLiteral("role_id"), adminRole},
            {QStringLiteral("is_active"), 1},
        };
        auto inserting = db.insert(QStringLiteral("users"), admin);
        co_await std::move(inserting);
        // Read back so that the row carries the id and the defaults the database gave it.
        auto again = db.rawQuery(QStringLiteral("SELECT * FROM users WHERE username = 'admin' LIMIT 1"));
        rows = co_await std::move(again);
        if (rows.isEmpty())
            co_return;
    }

    const QVariantMap row = rows.first().toMap();
    std::optional<UserRole> role;
    const QVariant roleId = row.value(QStringLiteral("role_id"));
    // Tested first because toLongLong would turn NULL into 0 and so look for a role with id 0.
    if (!roleId.isNull()) {
        for (const UserRole &r : std::as_const(_roles)) {
            if (r.id && *r.id == roleId.toLongLong()) {
                role = r;
                break;
            }
        }
    }
    AppUser user = AppUser::fromMap(row, role);

    // A linked cloud account names the user; the stored display name stays as it is.
    if (const auto email = SessionHooks::cloudAccountEmail()) {
        const QString trimmed = email->trimmed();
        if (!trimmed.isEmpty())
            user = user.copyWith(trimmed);
    }

    // Listeners hear of the user here, before last_login and the session row are written, so they
    // must not count on either being stored.
    setCurrentUser(user);

    if (user.id) {
        // Remembering the user is a convenience: a preferences file that cannot be read must not keep
        // the session from being recorded.
        try {
            auto prefs = Preferences::open();
            prefs->setValue(QString::fromLatin1(kSessionUserPreference), QVariant::fromValue<qlonglong>(*user.id));
            prefs->sync();
        } catch (const std::exception &e) {
            qWarning("The session user could not be remembered: %s", e.what());
        }
        // The switched-off row is left untouched, so its last_login does not change either.
        if (!keepRowAsItIs) {
            auto touching = db.update(QStringLiteral("users"), {{QStringLiteral("last_login"), nowText()}},
                                      {QVariant::fromValue<qlonglong>(*user.id)});
            co_await std::move(touching);
        }
        auto session = db.insert(QStringLiteral("user_sessions"),
                                 {{QStringLiteral("user_id"), QVariant::fromValue<qlonglong>(*user.id)}});
        co_await std::move(session);
    }
}

QCoro::Task<> AuthService::loadRoles()
{
    auto reading = DatabaseService::instance().rawQuery(QStringLiteral("SELECT * FROM user_roles ORDER BY id"));
    const DbRows rows = co_await std::move(reading);
    QList<UserRole> roles;
    roles.reserve(rows.size());
    for (const DbRow &row : rows)
        roles << UserRole::fromMap(row.toMap());
    // The old list stays visible until the new one is complete, and a failed query leaves it as it
    // was.
    _roles = roles;
    emit rolesChanged();
}

QCoro::Task<> AuthService::logout()
{
    if (_currentUser && _currentUser->id) {
        auto &db = DatabaseService::instance();
        const QVariant userId = QVariant::fromValue<qlonglong>(*_currentUser->id);
        // The row with the highest id is taken as the running session; without one there is
        // nothing to close.
        auto latest = db.rawQuery(
            QStringLiteral("SELECT id FROM user_sessions WHERE user_id = ? ORDER BY id DESC LIMIT 1"), {userId});
        const DbRows rows = co_await std::move(latest);
        if (!rows.isEmpty()) {
            auto closing = db.update(QStringLiteral("user_sessions"), {{QStringLiteral("logout_time"), nowText()}},
                                     {rows.first().value(QStringLiteral("id"))});
            co_await std::move(closing);
        }
    }
    // Reached after the database work, so an exception from it leaves the user in place.
    setCurrentUser(std::nullopt);
    auto prefs = Preferences::open();
    prefs->remove(QString::fromLatin1(kSessionUserPreference));
    prefs->sync();
}

// The texts are taken by value because a coroutine can outlive its caller's arguments once it is
// suspended.
QCoro::Task<> AuthService::logAudit(QString action, qint64 entityId, QString newValuesJson)
{
    AuditLogEntry entry;
    entry.userId = _currentUser ? _currentUser->id : std::nullopt;
    entry.action = action;
    entry.entityType = QStringLiteral("invoice");
    entry.entityId = entityId;
    entry.newValuesJson = newValuesJson;
    auto inserting = DatabaseService::instance().insert(QStringLiteral("sys_audit_log"), entry.toMap());
    co_await std::move(inserting);
}

QCoro::Task<QList<AuditLogEntry>> AuthService::getAuditLogs()
{
    auto reading = DatabaseService::instance().rawQuery(
        QStringLiteral("SELECT * FROM sys_audit_log ORDER BY timestamp DESC LIMIT ?"), {kAuditLogLimit});
    const DbRows rows = co_await std::move(reading);
    QList<AuditLogEntry> entries;
    entries.reserve(rows.size());
    for (const DbRow &row : rows)
        entries << AuditLogEntry::fromMap(row.toMap());
    co_return entries;
}

void AuthService::setCurrentUser(const std::optional<AppUser> &user)
{
    // The comparison covers every field, so a change in any of them sends the signal and an
    // identical user sends none.
    if (_currentUser == user)
        return;
    _currentUser = user;
    emit currentUserChanged();
}

QVariant AuthService::currentUserValue() const
{
    // Without a user QML sees undefined.
    return _currentUser ? QVariant::fromValue(*_currentUser) : QVariant();
}

QVariantList AuthService::rolesValue() const
{
    QVariantList list;
    for (const UserRole &r : _roles)
        list << QVariant::fromValue(r);
    return list;
}
