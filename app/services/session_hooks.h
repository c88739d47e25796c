#pragma once

#include "models/company_profile.h"

#include <QString>

#include <optional>

// What the session and the workspace opening ask of the cloud account services. Those services may be
// absent from the registry; then nothing is asked. Each registers a small object of these types.

// The e-mail of the linked cloud account, none when no account is linked.
class CloudAccountEmailSource {
public:
    virtual ~CloudAccountEmailSource() = default;
    virtual std::optional<QString> email() const = 0;
};

// Queues one push of the business profile to the linked account; returns at once.
class BusinessProfileSyncScheduler {
public:
    virtual ~BusinessProfileSyncScheduler() = default;
    virtual void scheduleSync(const std::optional<CompanyProfile> &profile) = 0;
};

namespace SessionHooks {
// The linked account's e-mail, or none when the account service is not registered.
std::optional<QString> cloudAccountEmail();
// Hands the profile to the sync service when one is registered.
void scheduleProfileSync(const std::optional<CompanyProfile> &profile);
} // namespace SessionHooks
