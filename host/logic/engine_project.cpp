/*
 * Derives the engine's file paths from the program folder and turns argv into strings, using the
 * UTF-8 check to blank out arguments that fail it.
 */
#include "engine_project.h"

namespace tarvellon::host {

EngineProject EngineProject::forProgramDir(const std::string &programDir)
{
    const std::string data = programDir + "/data";
    EngineProject p;
    p.assetsPath = data + "/assets";
    p.icuDataPath = data + "/icudtl.dat";
    p.appLibraryPath = data + "/app.so";
    return p;
}

bool isValidUtf8(const std::string &text)
{
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        uint32_t cp = 0;
        // C0 and C1 are left out: they could only start overlong forms of ASCII.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // Checked before the loop below reads the continuation bytes, so a sequence cut off at the
        // end is never read past.
        if (i + size_t(len) > n)
            return false;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = s[i + size_t(k)];
            if ((cc & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The lead byte alone can't rule these out: E0 80 80 decodes to 0, an overlong, and ED A0
        // 80 to 0xD800, a surrogate.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += size_t(len);
    }
    return true;
}

std::vector<std::string> readCommandLineArguments(int argc, const char *const *argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc && argv; ++i) {
        const std::string a = argv[i] ? argv[i] : "";
        args.push_back(isValidUtf8(a) ? a : std::string());
    }
    return args;
}

void AttachOrCreateConsole() {}

} // namespace tarvellon::host
