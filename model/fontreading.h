#pragma once

#include "model/fonttable.h"
#include "model/reason.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace kelvane {

// The dots of a whole font as a plain value, so that a reader can build a font from bytes
// without glyphs of its own and hand it over only when every byte was read.
using FontDots = std::array<Glyph::DotBits, GlyphCount>;

[[nodiscard]] FontDots fontDots(const FontTable &font);
void setFontDots(const FontTable &font, const FontDots &dots);

// Why some bytes are not a font, and where: line 12, offset 1800. The caller adds the path.
struct FormatError
{
    Place place;
    Reason reason;
};

// What a reader makes of bytes: the font, or why there is none.
struct FontReading
{
    std::optional<FontDots> dots;
    FormatError error;
};

[[nodiscard]] FormatError lineError(qsizetype line, Reason reason);
[[nodiscard]] FormatError offsetError(qsizetype offset, Reason reason);

// Runs a reader that throws FormatError and turns its outcome into a FontReading.
template <typename Read> [[nodiscard]] FontReading readCatching(Read read)
{
    try {
        return FontReading{read(), {}};
    } catch (const FormatError &error) {
        return FontReading{std::nullopt, error};
    }
}

// "0x41", as the text form and the messages name a code.
[[nodiscard]] QString codeName(int code);

} // namespace kelvane
