#pragma once

#include "export/rawdump.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace kelvane {

// One way to read an unknown table, with how much its digits and letters look like the
// reference font: 0 (nothing alike) to 1 (the same dots).
struct TableCandidate
{
    TableLayout layout;
    double score = 0;
    FontDots dots{};
};

// Below this a candidate is noise rather than a font.
inline constexpr double PlausibleScore = 0.5;

// The best candidates, best first, over rows and columns, every first bit and direction,
// records of 5..16 bytes, headers of 0..16 bytes (or numbers), first codes 0, 0x10 and 0x20
// and top rows 0 and 1. Each layout reads the whole table as import-raw would (crop set when
// some dot falls outside the window, count when data is left over).
[[nodiscard]] QList<TableCandidate> identifyTable(QByteArrayView bytes, const FontDots &reference,
                                                  int keep = 3);

// The options that import the table so: "--layout rows --first-bit 4 --bytes 8 --crop".
[[nodiscard]] QString layoutArguments(const TableLayout &layout);

// Glyphs side by side as '#'/'.' art, 7 lines, a blank column between glyphs.
[[nodiscard]] QByteArray glyphPreview(const FontDots &dots, const QList<int> &codes);

} // namespace kelvane
