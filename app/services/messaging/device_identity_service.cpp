/*
 * Turns a machine-id file into a stable identifier shaped like a UUID and remembers it for the
 * life of the process. A request takes the cached value if there is one, otherwise tries the
 * listed files in order until one yields an identifier. One mutex guards both the list and the
 * cache, so replacing the list and dropping the cached value are one step.
 */
#include "device_identity_service.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QMutex>

namespace {

struct State {
    QMutex mutex;
    QStringList files{QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")};
    std::optional<QString> cached;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

std::optional<QString> DeviceIdentityService::deriveFromMachineId(const QByteArray &fileText)
{
    const QByteArray hex = fileText.trimmed();
    if (hex.size() != 32)
        return std::nullopt;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    const QByteArray key = QByteArray::fromHex(hex);
    QByteArray id = QMessageAuthenticationCode::hash(QByteArray::fromHex(kApplicationId), key,
                                                     QCryptographicHash::Sha256)
                        .left(16);
    // Fixes the version and variant bits of a UUID: 0xFF becomes 0x4F in byte 6 and 0xBF in byte
    // 8.
    id[6] = char((quint8(id[6]) & 0x0F) | 0x40);
    id[8] = char((quint8(id[8]) & 0x3F) | 0x80);
    const QByteArray h = id.toHex();
    return QString::fromLatin1(h.mid(0, 8) + '-' + h.mid(8, 4) + '-' + h.mid(12, 4) + '-' + h.mid(16, 4) + '-' +
                               h.mid(20, 12));
}

QCoro::Task<QString> DeviceIdentityService::getMachineId()
{
    // The list is copied so that the mutex is not held while files are read.
    QStringList files;
    {
        QMutexLocker lock(&state().mutex);
        if (state().cached)
            co_return QString(*state().cached);
        files = state().files;
    }
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (const std::optional<QString> id = deriveFromMachineId(file.read(256))) {
            QMutexLocker lock(&state().mutex);
            state().cached = id;
            co_return QString(*id);
        }
    }
    throw std::runtime_error("No machine id could be read.");
}

void DeviceIdentityService::setMachineIdFiles(const QStringList &paths)
{
    QMutexLocker lock(&state().mutex);
    state().files = paths;
    state().cached.reset();
}

QStringList DeviceIdentityService::machineIdFiles()
{
    QMutexLocker lock(&state().mutex);
    return state().files;
}
