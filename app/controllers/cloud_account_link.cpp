/*
 * Looks up the account link in the registry on each call, caching nothing.
 */
#include "cloud_account_link.h"

#include "utils/registry.h"

CloudAccountLink *CloudAccountLink::current() { return Registry::find<CloudAccountLink>(); }
