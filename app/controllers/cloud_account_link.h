#pragma once

#include <QCoroTask>

// What sign-out asks of the linked Google account: to forget it. The account service registers an
// object of this type (as it does a CloudAccountEmailSource for the session); while none is
// registered, sign-out has no account to forget.
class CloudAccountLink {
public:
    virtual ~CloudAccountLink() = default;

    // Forgets the stored refresh token, the linked uid and e-mail and the cached ID token.
    virtual QCoro::Task<> unlink() = 0;

    // The registered account link, or null while none is registered.
    static CloudAccountLink *current();
};
