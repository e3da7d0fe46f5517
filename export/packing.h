#pragma once

#include "model/bitweight.h"
#include "model/glyph.h"

namespace kelvane {

// The three ways the exporters pack a glyph's dots into a byte. Each starts from 0 and adds the
// Shape_2_bit weight of every dot (0 for an unlit one). Inline, as they run 35 times a glyph.

// Row byte, LSB first: the leftmost dot is bit 4, so the binary digits read as the row looks.
//   dots  X . X X .   ->  0b10110 = 0x16
inline quint8 rowByteLsb(const Glyph &glyph, quint8 indexy)
{
    quint8 value = 0;
    for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
        value += Shape_2_bit(glyph.GetDot(indexx, indexy), Glyph::Columns - 1 - indexx);
    return value;
}

// Row byte, MSB first: the leftmost dot is bit 0, so the binary digits read mirrored.
//   dots  X . X X .   ->  0b01101 = 0x0D
inline quint8 rowByteMsb(const Glyph &glyph, quint8 indexy)
{
    quint8 value = 0;
    for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
        value += Shape_2_bit(glyph.GetDot(indexx, indexy), indexx);
    return value;
}

// Column byte: the top dot is bit 0, the bottom dot bit 6; bit 7 stays 0.
//   dots (top to bottom)  X . . X . . .   ->  0b0001001 = 0x09
inline quint8 columnByte(const Glyph &glyph, quint8 indexx)
{
    quint8 value = 0;
    for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy)
        value += Shape_2_bit(glyph.GetDot(indexx, indexy), indexy);
    return value;
}

} // namespace kelvane
