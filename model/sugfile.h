#pragma once

#include "model/fonttable.h"

#include <QByteArray>
#include <QString>

namespace kelvane {

// The .SUG font file: a 16-byte signature, then 7 row bytes per code 0x00..0xFF.
inline constexpr int SugSignatureSize = 16;
inline constexpr int SugFileSize = SugSignatureSize + GlyphCount * Glyph::Rows; // 1808

enum class LoadOutcome
{
    Loaded,
    WrongFormat
};

[[nodiscard]] QByteArray encodeSug(const FontTable &font);
// Sets the dots of every glyph from bytes, or changes nothing and says WrongFormat. Bytes
// after the first 1808 are ignored.
[[nodiscard]] LoadOutcome decodeSug(const QByteArray &bytes, const FontTable &font);

// Throw FileError when the file can't be opened, read or written.
void writeSugFile(const FontTable &font, const QString &path);
[[nodiscard]] LoadOutcome readSugFile(const FontTable &font, const QString &path);

} // namespace kelvane
