#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// What the navigation needs of the linked Google account: forgetting it on sign-out. The account
// service implements this; until it is registered the sign-out has no account to forget.
class CloudAccountLink {
public:
    virtual ~CloudAccountLink() = default;

    // Forgets the stored refresh token, the linked uid and e-mail and the cached ID token.
    virtual QCoro::Task<> unlink() = 0;
    // The e-mail of the linked account; none when no account is linked.
    virtual std::optional<QString> linkedEmail() const = 0;

    // The registered account link, or null while none is registered.
    static CloudAccountLink *current();
};
