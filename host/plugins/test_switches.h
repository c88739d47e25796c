// A test build lets the environment turn a plugin's effect on the outside world (a printer, a
// browser) into a file the tests read. Built without TARVELLON_TEST_SWITCHES, the plugins never look.
#pragma once

#include <cstdlib>

namespace tarvellon::plugins {

inline const char *testSwitch(const char *name)
{
#if defined(TARVELLON_TEST_SWITCHES) && TARVELLON_TEST_SWITCHES
    const char *value = std::getenv(name);
    return value && *value ? value : nullptr;
#else
    (void)name;
    return nullptr;
#endif
}

} // namespace tarvellon::plugins
