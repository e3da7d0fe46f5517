#pragma once

#include "model/fontreading.h"
#include "sourcetext/sourcetree.h"
#include "tables/tablelayout.h"

#include <QByteArray>
#include <QByteArrayView>

namespace kelvane {

// The codes a table covers once its data size is known.
struct TableSpan
{
    int firstCode = 0;
    int count = 0;
};

// What byte index of a record gives: the dots of the window, and the lit bits outside it
// (belowOrAbove: in rows that --top-row could bring in). The dots are those of the record read
// top row first; storedDots turns the record's dots over for bottomFirst.
struct ByteDots
{
    Glyph::DotBits dots = 0;
    quint8 outside = 0;
    bool belowOrAbove = false;
};
[[nodiscard]] ByteDots recordByteDots(const TableLayout &layout, int index, quint8 value);
// The glyph's dots from a record's (or the record's from the glyph's: turning over is its own
// inverse).
[[nodiscard]] Glyph::DotBits storedDots(const TableLayout &layout, Glyph::DotBits dots);
// How many of a record's first bytes can hold dots of the window; those past them hold none. A
// table's last record may lack those (a width byte before each glyph's 5 columns is the
// previous record's sixth byte, and the last glyph has no next).
[[nodiscard]] int windowBytes(const TableLayout &layout);

// The table's glyphs over the base font's: codes outside the table keep the base's dots.
// lines, when given, holds the line of each number of a source text table, so that errors name
// lines instead of offsets. Every error says which option would fix it.
[[nodiscard]] FontReading decodeTable(QByteArrayView bytes, const TableLayout &layout,
                                      const FontDots &base, const LineMap *lines = nullptr);

// The lit bits of the records a decode read that gave no dot (cropped, or stray bits above the
// first bit): what import with crop set drops. decoded is decodeTable's result for bytes.
[[nodiscard]] int droppedDots(QByteArrayView bytes, const TableLayout &layout,
                              const FontDots &decoded);

// Header bytes (zero), then the records of the covered codes; bits outside the window are 0.
[[nodiscard]] QByteArray encodeTable(const FontTable &font, const TableLayout &layout);
// The same over the table it was read from: its header bytes and the bits outside the window
// (an eighth row, a ninth column, flags) are original's, where original has them, so that a
// table written back loses nothing the font cannot hold. Tables with codes or a number a dot
// (numbers of another shape than the bytes) take nothing from it.
[[nodiscard]] QByteArray encodeTableOver(const FontTable &font, const TableLayout &layout,
                                         QByteArrayView original);
[[nodiscard]] TableSpan encodedSpan(const TableLayout &layout);
// The codes a table of size bytes (or numbers) covers once it decodes: all 256, or from its
// first code on, as many as --count gives or its records fill.
[[nodiscard]] TableSpan decodedSpan(qsizetype size, const TableLayout &layout);

} // namespace kelvane
