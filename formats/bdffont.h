#pragma once

#include "model/fontreading.h"

#include <QByteArray>
#include <QByteArrayView>

#include <bitset>

namespace kelvane {

// The font as an X11 BDF 2.1 font: a 5 x 7 cell on the baseline (FONT_ASCENT 7,
// FONT_DESCENT 0), one glyph per code 0..255 with its code as ENCODING, advancing 6 pixels so
// that text keeps the display's one-column gap.
[[nodiscard]] QByteArray fontToBdf(const FontTable &font);

// Reads a BDF font. Bitmap row i, column j of a glyph lands in cell column xoff + j and cell
// row FONT_ASCENT - (yoff + height) + i, from its BBX; codes come from ENCODING, and glyphs
// with codes outside 0..255 are skipped. Codes without a glyph stay unlit. A lit pixel outside
// the 5 x 7 cell is an error naming the glyph, or is dropped when crop is set.
[[nodiscard]] FontReading bdfToFont(QByteArrayView bytes, bool crop);

// The same from the font's row topRow on (0: its ascent row on top; 1 brings a row of
// descenders in), which codes 0..255 the font has a glyph for, how many lit pixels cropping
// dropped and from which codes.
struct BdfReading
{
    FontReading font;
    std::bitset<GlyphCount> withGlyph;
    int cutDots = 0;
    std::bitset<GlyphCount> cutCodes;
};
[[nodiscard]] BdfReading readBdf(QByteArrayView bytes, bool crop, int topRow = 0);

} // namespace kelvane
