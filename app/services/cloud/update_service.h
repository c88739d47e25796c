#pragma once

#include "models/update_info.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class FirebaseService;

// Whether the maker has published a newer release: the version document "app_config/windows_version".
namespace UpdateService {

constexpr const char *kDigestKey = "installer_sha256";

// The release when the document names a version newer than the installed one, else none. A field of
// another type than expected (a number for "version", a text for "force_update") fails the check.
QCoro::Task<std::optional<UpdateInfo>> checkForUpdate(FirebaseService &service, QString installedVersion);

// Dot-separated numbers, the first three compared; a piece that is not a number counts as 0.
bool isNewer(const QString &installed, const QString &latest);

} // namespace UpdateService
