#pragma once

#include "sourcetext/sourcetable.h"

#include <QByteArray>
#include <QByteArrayView>

namespace kelvane {

// Tables of one number a dot, lit when not 0, as LED-matrix fonts keep brightness values:
// every width numbers (or an inner list of a record, its missing dots unlit) are one byte of
// the layout, the first dot its bit width - 1, as a bit string of width digits is:
//   [0x00, 0xff, 0xff, 0xff, 0x00]   width 5   ->  0b01110 = 0x0E
//   [0xff, 0x3b]                     width 5   ->  0b11000 = 0x18

// The bytes such a table holds; a record's inner list of more than width numbers is an error
// naming its line.
[[nodiscard]] SourceTable dotBytes(const SourceTable &table, int width);
// The widest inner list of the table's records: the width a table of row lists has; 0 when
// no record holds a list.
[[nodiscard]] int widestInnerList(const SourceTable &table);
// Each byte as width numbers, 0 or 1: what dotBytes reads back.
[[nodiscard]] QByteArray dotNumbers(QByteArrayView bytes, int width);

} // namespace kelvane
