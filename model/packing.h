#pragma once

#include "model/bitweight.h"
#include "model/glyph.h"

#include <array>
#include <cassert>

namespace kelvane {

// How a byte holds a run of dots (a row left to right, or a column top down): the first dot is
// in bit firstBit, the next ones toward bit 0 when firstBit is above 0, toward bit 7 when it
// is 0. Bits above firstBit hold no dot.
//   first bit 4 (.SUG, asm-lsb, C):   bit 7 6 5 | 4 3 2 1 0     X . X X .  ->  0b00010110 = 0x16
//   first bit 0 (asm-msb):            bit 7 ... 0 = dot 7 ... 0 X . X X .  ->  0b00001101 = 0x0D
//   first bit 7 (left-aligned):       bit 7 ... 0 = dot 0 ... 7 X . X X .  ->  0b10110000 = 0xB0
// A column byte with first bit 0 has the top dot in bit 0 (the include file).
constexpr int bitOfDot(int firstBit, int dot)
{
    return firstBit > 0 ? firstBit - dot : dot;
}

constexpr int dotsPerByte(int firstBit)
{
    return firstBit > 0 ? firstBit + 1 : 8;
}

// The row byte of row indexy, from 0 and adding the weight of each lit dot. Inline, as the
// writers run it 35 times a glyph with a constant first bit.
inline quint8 rowByte(const Glyph &glyph, quint8 indexy, int firstBit)
{
    assert(dotsPerByte(firstBit) >= Glyph::Columns);
    quint8 value = 0;
    for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
        value |= Shape_2_bit(glyph.GetDot(indexx, indexy), bitOfDot(firstBit, indexx));
    return value;
}

// The column byte of column indexx; the top dot is dot topDot of the byte, so a table that
// draws its letters one row lower has topDot 1.
inline quint8 columnByte(const Glyph &glyph, quint8 indexx, int firstBit, int topDot = 0)
{
    assert(dotsPerByte(firstBit) >= Glyph::Rows + topDot);
    quint8 value = 0;
    for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy)
        value |= Shape_2_bit(glyph.GetDot(indexx, indexy), bitOfDot(firstBit, indexy + topDot));
    return value;
}

// The forms of the five writers and the .SUG file.
inline quint8 rowByteLsb(const Glyph &glyph, quint8 indexy)
{
    return rowByte(glyph, indexy, 4);
}

inline quint8 rowByteMsb(const Glyph &glyph, quint8 indexy)
{
    return rowByte(glyph, indexy, 0);
}

inline quint8 columnByte(const Glyph &glyph, quint8 indexx)
{
    return columnByte(glyph, indexx, 0);
}

namespace packingtables {

using ByteTable = std::array<std::array<quint8, 256>, 8>;

// Entry [firstBit][byte]: the byte's dots in order, bit i set when dot i is lit.
inline constexpr ByteTable DotsOfByte = [] {
    ByteTable table{};
    for (int firstBit = 0; firstBit < 8; ++firstBit)
        for (int byte = 0; byte < 256; ++byte)
            for (int dot = 0; dot < dotsPerByte(firstBit); ++dot)
                if (byte & BitWeights[bitOfDot(firstBit, dot)])
                    table[firstBit][byte] |= BitWeights[dot];
    return table;
}();

// Entry [dots]: the glyph's dot set for the first five dots of a row, placed in row 0.
inline constexpr std::array<Glyph::DotBits, 32> RowSpread = [] {
    std::array<Glyph::DotBits, 32> spread{};
    for (int dots = 0; dots < 32; ++dots)
        for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
            if (dots & BitWeights[indexx])
                spread[dots] |= Glyph::dotBit(indexx, 0);
    return spread;
}();

// Entry [firstBit][byte]: the glyph's dot set for the row the byte holds, placed in row 0.
// One lookup a row byte: reading a .SUG file runs it 1792 times.
inline constexpr std::array<std::array<Glyph::DotBits, 256>, 8> RowOfByte = [] {
    std::array<std::array<Glyph::DotBits, 256>, 8> table{};
    for (int firstBit = 0; firstBit < 8; ++firstBit)
        for (int byte = 0; byte < 256; ++byte)
            table[firstBit][byte] = RowSpread[DotsOfByte[firstBit][byte] & 0x1F];
    return table;
}();

} // namespace packingtables

// Unpacking: the dots a byte holds, bit i of the result for dot i.
inline quint8 dotsOfByte(quint8 byte, int firstBit)
{
    return packingtables::DotsOfByte[firstBit][byte];
}

// The lit bits of a byte that hold no dot in that order (those above firstBit).
inline quint8 strayBits(quint8 byte, int firstBit)
{
    return firstBit > 0 ? quint8(byte & ~((2u << firstBit) - 1)) : 0;
}

// A glyph's dots from the dots of a row (bit i: indexx i; bits past the fifth play no part).
inline Glyph::DotBits rowDots(quint8 dots, quint8 indexy)
{
    return packingtables::RowSpread[dots & 0x1F] << indexy;
}

// A glyph's dots from a row byte: rowDots(dotsOfByte(byte, firstBit), indexy) in one lookup.
inline Glyph::DotBits rowDotsOfByte(quint8 byte, int firstBit, quint8 indexy)
{
    return packingtables::RowOfByte[firstBit][byte] << indexy;
}

// A glyph's dots from the dots of a column (bit i: indexy i; bits past the seventh play no part).
inline Glyph::DotBits columnDots(quint8 dots, quint8 indexx)
{
    return Glyph::DotBits(dots & 0x7F) << (indexx * Glyph::Rows);
}

} // namespace kelvane
