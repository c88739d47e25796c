#pragma once

#include <QString>

#include <exception>

// The text a failure shows, whatever was thrown; anything that is not a std::exception has none of
// its own.
inline QString errorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
