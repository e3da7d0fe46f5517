#pragma once

#include "model/fontreading.h"

#include <QByteArray>
#include <QByteArrayView>

namespace kelvane {

// A ROM dump: the glyphs of codes 0..255 one after another, each a record of bytesPerGlyph
// bytes and nothing else in the file.
//   Rows:    byte r is row r, top first. LSB-first has the leftmost dot in bit 4 (as .SUG and
//            the asm-lsb table), MSB-first in bit 0; byte 7 is an eighth row.
//   Columns: byte c is column c, left first. LSB-first has the top dot in bit 0 (as the
//            include file), MSB-first in bit 7; the eighth row is bit 7 or bit 0, and the
//            bytes after the fifth are padding.
enum class RawLayout
{
    Rows,
    Columns
};

enum class RawBits
{
    Lsb,
    Msb
};

struct RawForm
{
    RawLayout layout = RawLayout::Rows;
    RawBits bits = RawBits::Lsb;
    int bytesPerGlyph = 8; // 7 or 8; a column dump may also be 5
};

// Bits outside the 5 x 7 cell are written as 0.
[[nodiscard]] QByteArray fontToRaw(const FontTable &font, const RawForm &form);

// The length must be 256 records. A set bit outside the cell (the eighth row, padding, bits 5..7
// of a row byte) is an error naming its offset, or is dropped when crop is set.
[[nodiscard]] FontReading rawToFont(QByteArrayView bytes, const RawForm &form, bool crop);

} // namespace kelvane
