#pragma once

#include <QObject>
#include <QString>

// A newer release offered by the update check.
struct UpdateInfo {
    Q_GADGET
    Q_PROPERTY(QString currentVersion MEMBER currentVersion)
    Q_PROPERTY(QString latestVersion MEMBER latestVersion)
    Q_PROPERTY(QString downloadUrl MEMBER downloadUrl)
    Q_PROPERTY(QString releaseNotes MEMBER releaseNotes)
    Q_PROPERTY(bool forceUpdate MEMBER forceUpdate)
    Q_PROPERTY(QString installerSha256 MEMBER installerSha256)

public:
    QString currentVersion{}; // the running program's
    QString latestVersion{};  // trimmed
    QString downloadUrl{};    // empty when the version document has none
    QString releaseNotes = QStringLiteral("Bug fixes and improvements.");
    bool forceUpdate = false;
    QString installerSha256{}; // expected digest of the installer, hex; empty when none is published

    bool operator==(const UpdateInfo &) const = default;
};
