/*
 * Fetches one document from the cloud and turns it into an UpdateInfo when it names a later
 * version than the installed one. checkForUpdate reads the fields through textField, and isNewer
 * then compares the two versions by the numbers that parts takes from them. No state is kept
 * between calls.
 */
#include "update_service.h"

#include "firebase_service.h"

#include <array>
#include <stdexcept>

namespace UpdateService {

namespace {

// Missing pieces stay 0, so "2.1" gives {2, 1, 0} and equals "2.1.0".
std::array<qlonglong, 3> parts(const QString &version)
{
    std::array<qlonglong, 3> out{0, 0, 0};
    const QStringList pieces = version.split(QLatin1Char('.'));
    for (int i = 0; i < 3 && i < pieces.size(); ++i) {
        bool ok = false;
        const qlonglong n = pieces[i].trimmed().toLongLong(&ok);
        out[size_t(i)] = ok ? n : 0;
    }
    return out;
}

// An absent field gives none, while a field that is present but null is not a string and throws.
std::optional<QString> textField(const OrderedJson &doc, const char *key)
{
    auto it = doc.find(key);
    if (it == doc.end())
        return std::nullopt;
    if (!it->is_string())
        throw std::runtime_error(std::string("The version document's \"") + key + "\" is not a text.");
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

bool isNewer(const QString &installed, const QString &latest)
{
    const auto a = parts(installed);
    const auto b = parts(latest);
    // The first differing piece decides: for 1.9.5 against 1.10.0 it is the second, 10 > 9, and
    // the third is not looked at.
    for (size_t i = 0; i < 3; ++i) {
        if (b[i] != a[i])
            return b[i] > a[i];
    }
    return false;
}

QCoro::Task<std::optional<UpdateInfo>> checkForUpdate(FirebaseService &service, QString installedVersion)
{
    auto reading = service.getDocument(QStringLiteral("app_config"), QStringLiteral("windows_version"));
    const std::optional<OrderedJson> doc = co_await std::move(reading);
    if (!doc)
        co_return std::nullopt;
    // The fields are all read before the versions are compared, so a mistyped "release_notes"
    // throws even when there is no update.
    const std::optional<QString> version = textField(*doc, "version");
    const std::optional<QString> link = textField(*doc, "download_url");
    const std::optional<QString> notes = textField(*doc, "release_notes");
    const std::optional<QString> digest = textField(*doc, kDigestKey);
    bool forced = false;
    if (auto it = doc->find("force_update"); it != doc->end()) {
        if (!it->is_boolean())
            throw std::runtime_error("The version document's \"force_update\" is not true or false.");
        forced = it->get<bool>();
    }
    const QString latest = version.value_or(QString()).trimmed();
    if (latest.isEmpty() || !isNewer(installedVersion, latest))
        co_return std::nullopt;
    UpdateInfo info;
    info.currentVersion = installedVersion;
    info.latestVersion = latest;
    info.downloadUrl = link.value_or(QString());
    if (notes)
        info.releaseNotes = *notes;
    info.forceUpdate = forced;
    info.installerSha256 = digest.value_or(QString()).trimmed();
    co_return info;
}

} // namespace UpdateService
