#pragma once

#include <QSettings>

#include <memory>

// The per-user preferences (an INI file in the user's config folder).
namespace Preferences {

// Opens the preferences; throws std::runtime_error when they cannot be opened or read.
std::unique_ptr<QSettings> open();

} // namespace Preferences
