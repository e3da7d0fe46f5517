#pragma once

#include "model/reason.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelvane {

// A font table as firmware holds it: optional header bytes, then a run of glyph records, one
// per code from firstCode on.
//   Rows:    byte r of a record is dot row r, top first; glyph row 0 is record row topRow.
//   Columns: byte c is dot column c, left first; glyph row 0 is the byte's dot topRow.
// Where a byte's first dot sits and which way the others go is firstBit (see model/packing.h).
// Bytes past the rows or columns of the 5 x 7 window are padding. bottomFirst stores the glyph
// upside down: record row topRow (a column's dot topRow) is its bottom row, the next one up.
enum class RawLayout
{
    Rows,
    Columns
};

struct TableLayout
{
    RawLayout layout = RawLayout::Rows;
    int firstBit = 4;
    int bytesPerGlyph = 8;
    int topRow = 0;
    bool bottomFirst = false;
    // Lit dots outside the 5 x 7 window are dropped instead of refused.
    bool crop = false;
    int skip = 0; // header bytes (or numbers) before the first record
    // Without both, a table holds exactly the 256 codes. With either, the table covers
    // firstCode on, and count defaults to as many records as the data holds.
    std::optional<int> firstCode;
    std::optional<int> count;
    // One number a dot, lit when not 0: so many numbers (or an inner list of a record, its
    // missing dots unlit) are one byte of the layout, as a bit string of as many digits is
    // (tables/dotvalues.h).
    std::optional<int> dotWidth;
    // Each record starts with its code in so many bytes, least significant first
    // (tables/recordcodes.h); bytesPerGlyph counts the bytes after it.
    std::optional<int> codeBytes;

    bool operator==(const TableLayout &) const = default;
};

// A named layout: the command line's name, the layout, and what it is for in the editor's
// words (a UTF-8 source text of the context "TablePreset").
struct TablePreset
{
    const char *name;
    RawLayout layout;
    int firstBit;
    int bytesPerGlyph;
    const char *label;
};

[[nodiscard]] const QList<TablePreset> &tablePresets();
// The preset of that name, in any case; nullptr for none.
[[nodiscard]] const TablePreset *findTablePreset(QStringView name);

// Why the options themselves do not describe a table (a first bit 2 leaves a row 3 dots of
// the 5 it needs), nullopt when they do.
[[nodiscard]] std::optional<Reason> layoutProblem(const TableLayout &layout);

// The two bit orders that --bits names, as plain ROM dumps (256 records, nothing else) have them.
//   Rows:    LSB-first has the leftmost dot in bit 4 (first bit 4), MSB-first in bit 0.
//   Columns: LSB-first has the top dot in bit 0 (first bit 0), MSB-first in bit 7.
enum class RawBits
{
    Lsb,
    Msb
};

[[nodiscard]] int firstBitOf(RawLayout layout, RawBits bits);

} // namespace kelvane
