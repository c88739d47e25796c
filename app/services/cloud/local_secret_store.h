#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

// The few secrets of the program (the cloud account's refresh token, the Drive credentials, the backup
// password), each one item of the user's Secret Service (GNOME Keyring, or KWallet on Plasma) under the
// service "Tarvellon", so another user of the computer cannot read them and no file holds them in the
// clear. There is no fallback to plain storage: without a Secret Service writes and reads fail.
// The store keeps nothing itself; every instance sees the same items.
class LocalSecretStore {
public:
    static constexpr const char *kService = "Tarvellon";

    // Replaces the key's secret. Fails with "Unable to protect local secret." and keeps any earlier one.
    QCoro::Task<> write(QString key, QString text);
    // The secret, or none when the key has none. Fails with "Unable to read local secret.", or when the
    // stored bytes are not valid UTF-8.
    QCoro::Task<std::optional<QString>> read(QString key);
    // Forgets the key's secret; a key without one is no error.
    QCoro::Task<> remove(QString key);

    // The key with every character other than A–Z, a–z, 0–9, "_", "." and "-" replaced by "_":
    // "a/b" and "a:b" name the same item.
    static QString sanitizedKey(const QString &key);
};

class LocalSecretError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
