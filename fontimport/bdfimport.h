#pragma once

#include "fontimport/fontimport.h"

#include <QByteArrayView>

namespace kelvane {

// BDF fonts are read by the project's own BDF reader, which names the line of a fault where
// FreeType gives only an error number or takes a damaged glyph as empty. Its codes are the
// font's ENCODING values, so no code page applies; the font has one strike, placed with its
// ascent row on top. Throws FileError naming path.
[[nodiscard]] bool isBdf(QByteArrayView bytes);
[[nodiscard]] FontImportResult importBdf(QByteArrayView bytes, const QString &path,
                                         const FontImportOptions &options);

} // namespace kelvane
