/*
 * Looks its services up in the registry at each call, so one registered late is still used and an
 * absent one is skipped.
 */
#include "session_hooks.h"

#include "utils/registry.h"

namespace SessionHooks {

std::optional<QString> cloudAccountEmail()
{
    if (auto *source = Registry::find<CloudAccountEmailSource>())
        return source->email();
    return std::nullopt;
}

void scheduleProfileSync(const std::optional<CompanyProfile> &profile)
{
    if (auto *sync = Registry::find<BusinessProfileSyncScheduler>())
        sync->scheduleSync(profile);
}

} // namespace SessionHooks
