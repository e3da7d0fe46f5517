#pragma once

#include "model/fonttable.h"

#include <QByteArray>

namespace kelvane {

// The readable text form of a font: for each code a line "0xNN", then its 7 rows top first,
// 5 characters each, '#' lit and '.' unlit, leftmost column first.
//   0x46
//   #####
//   #....
[[nodiscard]] QByteArray fontToText(const FontTable &font);

// Appends dot row indexy as that form writes it: "#...#".
void appendRowArt(QByteArray &out, Glyph::DotBits dots, quint8 indexy);

} // namespace kelvane
