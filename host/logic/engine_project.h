// What the host tells the engine at start: where its files are and the entry's arguments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvellon::host {

struct EngineProject {
    std::string assetsPath;
    std::string icuDataPath;
    std::string appLibraryPath;
    std::string entryPointName; // empty: the library's default entry
    std::vector<std::string> entryPointArguments;
    int32_t gpuPreference = 0;
    int32_t uiThreadPolicy = 0;

    // The paths below <programDir>/data, whatever the current directory is.
    static EngineProject forProgramDir(const std::string &programDir);
};

// Strict UTF-8: overlongs, surrogates, code points above U+10FFFF and truncated sequences are refused.
bool isValidUtf8(const std::string &text);

// The arguments after the program path; one that is not valid UTF-8 becomes "" and keeps its place.
std::vector<std::string> readCommandLineArguments(int argc, const char *const *argv);

// Linux processes inherit their terminal's streams: nothing to attach or create.
void AttachOrCreateConsole();

} // namespace tarvellon::host
