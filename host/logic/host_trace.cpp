#include "host_trace.h"

#include <cstdio>
#include <cstdlib>

namespace tarvellon::host {

void hostTrace(const std::string &line)
{
    const char *path = std::getenv("TARVELLON_HOST_TRACE");
    if (!path || !*path)
        return;
    // Opened per line: the engine library and the program write to the same file in order.
    if (FILE *f = std::fopen(path, "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

} // namespace tarvellon::host
