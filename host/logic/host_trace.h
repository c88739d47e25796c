// One line per lifecycle event into the file named by TARVELLON_HOST_TRACE; off when unset.
// Lines name steps and numbers only, never user data.
#pragma once

#include <string>

namespace tarvellon::host {

void hostTrace(const std::string &line);

} // namespace tarvellon::host
