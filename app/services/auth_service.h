#pragma once

#include "models/session_records.h"
#include "utils/registry.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

// The local user session of the workspace and the audit log. There is no password check: this is a
// single-user desktop program, and the session user is picked from the `users` table.
class AuthService : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant currentUser READ currentUserValue NOTIFY currentUserChanged)
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY currentUserChanged)
    Q_PROPERTY(QVariantList roles READ rolesValue NOTIFY rolesChanged)

public:
    static constexpr const char *kSessionUserPreference = "session_user_id";
    static constexpr int kAuditLogLimit = 500;

    // No default argument: QML must get the registered service from create(), not build its own.
    explicit AuthService(QObject *parent);

    static AuthService *create(QQmlEngine *, QJSEngine *);

    const std::optional<AppUser> &currentUser() const { return _currentUser; }
    const QList<UserRole> &roles() const { return _roles; }
    bool hasSession() const { return _currentUser.has_value(); }

    // Makes sure a session user exists. A call made while one is running waits for that one and shares
    // its outcome.
    QCoro::Task<> ensureLocalSession();
    QCoro::Task<> loadRoles();
    // The password_hash of an administrator row this service inserts; from the installation settings.
    static QString hashPassword();
    QCoro::Task<> logout();
    QCoro::Task<> logAudit(QString action, qint64 entityId, QString newValuesJson);
    // The newest 500 audit rows, newest first.
    QCoro::Task<QList<AuditLogEntry>> getAuditLogs();

signals:
    void currentUserChanged();
    void rolesChanged();
    void sessionAttemptFinished();

private:
    struct Attempt {
        bool done = false;
        std::exception_ptr error;
    };

    QCoro::Task<> startSession();
    void setCurrentUser(const std::optional<AppUser> &user);
    QVariant currentUserValue() const;
    QVariantList rolesValue() const;

    std::optional<AppUser> _currentUser;
    QList<UserRole> _roles;
    std::shared_ptr<Attempt> _attempt;
};
