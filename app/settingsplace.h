#pragma once

namespace kelvane {

// Keeps every settings file of the editor in its own folder (~/.config/kelvane/): its own
// settings, and Qt's file dialog history, which Qt writes on its own for every program under
// the name QtProject. Settings kept by an earlier version (kelvane.conf) are taken over once.
// Run before anything reads the settings.
void keepSettingsInOwnFolder();

} // namespace kelvane
