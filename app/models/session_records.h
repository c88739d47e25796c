#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One row of `user_roles`. The permissions column is not read: nothing checks permissions.
struct UserRole {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString roleName MEMBER roleName)

public:
    std::optional<qint64> id{};
    QString roleName{};

    static UserRole fromMap(const QVariantMap &row);
    bool operator==(const UserRole &) const = default;

private:
    QVariant qmlId() const { return id ? QVariant::fromValue<qlonglong>(*id) : QVariant(); }
};

// One row of `users`, with the role the caller found for it.
struct AppUser {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QVariant displayName READ qmlDisplayName)
    Q_PROPERTY(QString roleName READ roleName)
    Q_PROPERTY(QString shownName READ shownName)
    Q_PROPERTY(bool isActive MEMBER isActive)

public:
    std::optional<qint64> id{};
    QString username{};
    QString passwordHash{}; // kept as read; never compared, never shown
    std::optional<QString> displayName{};
    std::optional<qint64> roleId{};
    bool isActive = true;
    bool isPasswordChanged = false;
    std::optional<UserRole> role{};
    std::optional<QDateTime> lastLogin{};

    static AppUser fromMap(const QVariantMap &row, const std::optional<UserRole> &role = std::nullopt);
    AppUser copyWith(const std::optional<QString> &newDisplayName) const;

    QString roleName() const { return role ? role->roleName : QString(); }
    // The display name, else the user name.
    QString shownName() const;

    bool operator==(const AppUser &) const = default;

private:
    QVariant qmlId() const { return id ? QVariant::fromValue<qlonglong>(*id) : QVariant(); }
    QVariant qmlDisplayName() const { return displayName ? QVariant(*displayName) : QVariant(); }
};

// One row of `sys_audit_log`. The record has no id; the stored time is the column's default.
struct AuditLogEntry {
    Q_GADGET
    Q_PROPERTY(QVariant userId READ qmlUserId)
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(QVariant entityType READ qmlEntityType)
    Q_PROPERTY(QVariant entityId READ qmlEntityId)
    Q_PROPERTY(QVariant oldValuesJson READ qmlOldValues)
    Q_PROPERTY(QVariant newValuesJson READ qmlNewValues)
    Q_PROPERTY(QDateTime timestamp MEMBER timestamp)
    Q_PROPERTY(QString timestampText READ timestampText)

public:
    std::optional<qint64> userId{};
    QString action{};
    std::optional<QString> entityType{};
    std::optional<qint64> entityId{};
    std::optional<QString> oldValuesJson{};
    std::optional<QString> newValuesJson{};
    QDateTime timestamp = QDateTime::currentDateTime();

    // user_id, action, entity_type, entity_id, old_values_json, new_values_json: no id, no timestamp.
    QVariantMap toMap() const;
    static AuditLogEntry fromMap(const QVariantMap &row);

    // Local "yyyy-MM-dd HH:mm:ss" for lists.
    QString timestampText() const;

private:
    QVariant qmlUserId() const { return userId ? QVariant::fromValue<qlonglong>(*userId) : QVariant(); }
    QVariant qmlEntityId() const { return entityId ? QVariant::fromValue<qlonglong>(*entityId) : QVariant(); }
    QVariant qmlEntityType() const { return entityType ? QVariant(*entityType) : QVariant(); }
    QVariant qmlOldValues() const { return oldValuesJson ? QVariant(*oldValuesJson) : QVariant(); }
    QVariant qmlNewValues() const { return newValuesJson ? QVariant(*newValuesJson) : QVariant(); }
};

namespace SessionTime {
// A time the database stored by its default (UTC "YYYY-MM-DD HH:MM:SS"), as local time. A text that
// carries its own zone keeps it. None for anything that is not a date-time.
std::optional<QDateTime> fromDatabaseUtc(const QVariant &value);
} // namespace SessionTime

