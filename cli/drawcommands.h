#pragma once

// The commands that kelvane-cli hands to kelvane-cli-draw. Plain C: the launcher reads it
// before it loads anything. preview draws unless --ascii is given.
inline constexpr const char *DrawCommands[] = {"sheet", "import-sheet", "import-font", "preview"};
