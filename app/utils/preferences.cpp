/*
 * Opens the per-user INI settings and passes ownership to the caller, checking status() first
 * because the QSettings constructor itself does not report failure.
 */
#include "preferences.h"

#include <stdexcept>

namespace Preferences {

std::unique_ptr<QSettings> open()
{
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                QStringLiteral("Tarvellon"), QStringLiteral("Tarvellon"));
    if (settings->status() != QSettings::NoError)
        throw std::runtime_error("The preferences could not be opened: " + settings->fileName().toStdString());
    return settings;
}

} // namespace Preferences
