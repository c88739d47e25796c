#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

// The identifier of this computer that message requests carry, so the server can tell a user's
// devices apart. machine-id(5) asks that the machine id itself never leave the computer, so what is
// sent is derived from it: HMAC-SHA-256 keyed with the machine id over this program's own application
// id, its first 16 bytes laid out as a version-4 UUID (as sd_id128_get_machine_app_specific does).
// Another program on the same computer gets an unrelated value, and nobody can go back to the id.
class DeviceIdentityService {
public:
    // The program's application id, 16 bytes as hexadecimal.
    static constexpr const char *kApplicationId = "5f0b9d2c7a4e4c1f8e36b1d94a72c0e5";

    // The identifier, read once per process and cached; fails (caching nothing, so the next call tries
    // again) when no machine id can be read.
    static QCoro::Task<QString> getMachineId();

    // The identifier derived from the text of a machine-id file: 32 hexadecimal digits, blanks and a
    // line end around them allowed; none for anything else.
    static std::optional<QString> deriveFromMachineId(const QByteArray &fileText);

    // The files read, first that holds a machine id wins: /etc/machine-id, /var/lib/dbus/machine-id.
    // Tests point them elsewhere; setting them forgets the cached identifier.
    static void setMachineIdFiles(const QStringList &paths);
    static QStringList machineIdFiles();
};
