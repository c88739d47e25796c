/*
 * Turns database rows, held as maps keyed by column name, into user, role and audit records, and
 * builds the map an audit row is inserted from. The fromMap functions share the small readers at
 * the top, which keep NULL apart from a real value by returning an empty optional; toMap goes the
 * other way through nullable. Audit times pass through SessionTime on the way in and are turned
 * into local time when they are formatted as text.
 */
#include "session_records.h"

#include "utils/iso_date.h"

#include <QLocale>

namespace {

const QString kId = QStringLiteral("id");

// NULL, a missing column and a value that is no number all give nullopt, so a caller cannot tell
// "abc" from NULL.
std::optional<qint64> optionalInt(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<QString> optionalText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString();
}

// A flag column: equal to 1, or the given value when the column is NULL or missing.
bool flag(const QVariant &v, bool whenMissing)
{
    if (!v.isValid() || v.isNull())
        return whenMissing;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    // A value that is present but not 1 is false whatever whenMissing says: 2 and "yes" both give
    // false.
    return ok && n == 1;
}

// An empty optional becomes an invalid QVariant, which optionalInt and optionalText read back as
// nullopt, so toMap and fromMap agree on what is absent.
QVariant nullable(const std::optional<qint64> &v) { return v ? QVariant::fromValue<qlonglong>(*v) : QVariant(); }
QVariant nullable(const std::optional<QString> &v) { return v ? QVariant(*v) : QVariant(); }

} // namespace

UserRole UserRole::fromMap(const QVariantMap &row)
{
    UserRole r;
    r.id = optionalInt(row.value(kId));
    r.roleName = row.value(QStringLiteral("role_name")).toString();
    return r;
}

AppUser AppUser::fromMap(const QVariantMap &row, const std::optional<UserRole> &role)
{
    AppUser u;
    u.id = optionalInt(row.value(kId));
    u.username = row.value(QStringLiteral("username")).toString();
    u.passwordHash = row.value(QStringLiteral("password_hash")).toString();
    u.displayName = optionalText(row.value(QStringLiteral("display_name")));
    u.roleId = optionalInt(row.value(QStringLiteral("role_id")));
    // Without a value a user counts as active, but as one whose password was not changed; the
    // member defaults in the header say the same.
    u.isActive = flag(row.value(QStringLiteral("is_active")), true);
    u.isPasswordChanged = flag(row.value(QStringLiteral("is_password_changed")), false);
    u.role = role;
    u.lastLogin = IsoDate::parseLenient(row.value(QStringLiteral("last_login")));
    return u;
}

// Passing nullopt clears the display name; it does not mean "keep the old one".
AppUser AppUser::copyWith(const std::optional<QString> &newDisplayName) const
{
    AppUser u = *this;
    u.displayName = newDisplayName;
    return u;
}

QString AppUser::shownName() const
{
    // A name of spaces alone counts as none, but a name that passes is returned untrimmed.
    if (displayName && !displayName->trimmed().isEmpty())
        return *displayName;
    return username;
}

QVariantMap AuditLogEntry::toMap() const
{
    return {
        {QStringLiteral("user_id"), nullable(userId)},
        {QStringLiteral("action"), action},
        {QStringLiteral("entity_type"), nullable(entityType)},
        {QStringLiteral("entity_id"), nullable(entityId)},
        {QStringLiteral("old_values_json"), nullable(oldValuesJson)},
        {QStringLiteral("new_values_json"), nullable(newValuesJson)},
    };
}

AuditLogEntry AuditLogEntry::fromMap(const QVariantMap &row)
{
    AuditLogEntry e;
    e.userId = optionalInt(row.value(QStringLiteral("user_id")));
    e.action = row.value(QStringLiteral("action")).toString();
    e.entityType = optionalText(row.value(QStringLiteral("entity_type")));
    e.entityId = optionalInt(row.value(QStringLiteral("entity_id")));
    e.oldValuesJson = optionalText(row.value(QStringLiteral("old_values_json")));
    e.newValuesJson = optionalText(row.value(QStringLiteral("new_values_json")));
    // The column default is UTC; reading it as local time would shift every entry by the zone offset.
    const auto stamp = SessionTime::fromDatabaseUtc(row.value(QStringLiteral("timestamp")));
    e.timestamp = stamp ? *stamp : QDateTime::currentDateTime();
    return e;
}

QString AuditLogEntry::timestampText() const
{
    // The C locale keeps the digits the same whatever language the system runs in.
    return QLocale::c().toString(timestamp.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

namespace SessionTime {

std::optional<QDateTime> fromDatabaseUtc(const QVariant &value)
{
    // Numbers and QDateTime values are not converted; they give nullopt just as NULL does.
    if (!value.isValid() || value.isNull() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString().trimmed();
    // Appending "Z" parses only when the text names no zone of its own; then it is the UTC default.
    if (auto utc = IsoDate::parse(QString(text + QLatin1Char('Z'))))
        return utc;
    return IsoDate::parse(text);
}

} // namespace SessionTime
