#pragma once

#include <QString>

// Settings of this installation, not of the user: kept in an owner-only INI file
// ("installation.ini" in the application's config folder), each overridable by an environment variable.
namespace InstallationSettings {

// Path of the installation settings file; TARVELLON_INSTALLATION_SETTINGS overrides it.
QString filePath();

// Lower-case hex SHA-256 of the configured initial administrator password ("initial_admin_password",
// or TARVELLON_INITIAL_ADMIN_PASSWORD). With none configured, of a random password that is thrown away.
// The password itself is never kept, logged or returned.
QString adminPasswordHash();

// Reads a key: the environment variable first, then the file. Empty when neither has it.
QString value(const QString &key, const char *envVariable);

} // namespace InstallationSettings
