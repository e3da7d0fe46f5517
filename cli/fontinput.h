#pragma once

#include "model/fonttable.h"

#include <QString>

namespace kelvane::cli {

// Loads a .SUG file; on failure prints why on stderr and returns false.
[[nodiscard]] bool loadFontOrReport(const FontTable &font, const QString &path);

} // namespace kelvane::cli
