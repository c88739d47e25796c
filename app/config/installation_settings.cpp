/*
 * Looks up installation-wide values in the environment and then in an INI file, which is opened
 * again on each lookup, and derives the administrator password hash from one of them.
 */
#include "installation_settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

namespace InstallationSettings {

QString filePath()
{
    const QByteArray overridden = qgetenv("TARVELLON_INSTALLATION_SETTINGS");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("installation.ini"));
}

QString value(const QString &key, const char *envVariable)
{
    // A variable that is set but empty counts as an answer and hides the file's value, whereas
    // filePath() treats an empty override as unset.
    if (envVariable && qEnvironmentVariableIsSet(envVariable))
        return qEnvironmentVariable(envVariable);
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return {};
    // Secrets live here: keep the file readable by its owner only.
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QFile file(path);
    // Qt also reports the current user's rights as ReadUser and WriteUser, so those bits are
    // ignored; mode 0644 is cut to 0600.
    if ((file.permissions() & ~(ownerOnly | QFile::ReadUser | QFile::WriteUser)) != 0)
        file.setPermissions(ownerOnly);
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(key).toString();
}

QString adminPasswordHash()
{
    QString password = value(QStringLiteral("initial_admin_password"), "TARVELLON_INITIAL_ADMIN_PASSWORD");
    if (password.isEmpty()) {
        // Eight 32-bit words give 256 random bits, drawn anew on each call, so two calls return
        // different hashes.
        quint32 words[8];
        QRandomGenerator::system()->fillRange(words);
        password = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toBase64());
    }
    const QByteArray digest = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
    password.fill(QLatin1Char('\0'));
    return QString::fromLatin1(digest);
}

} // namespace InstallationSettings
