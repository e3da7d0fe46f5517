#pragma once

#include "sourcetext/sourcetable.h"
#include "tables/tablelayout.h"

#include <QByteArray>
#include <QByteArrayView>

namespace kelvane {

// Records that start with their own code, as fonts of more characters than a byte holds keep
// them (MakeCode's font8: a 16-bit code, then six column bytes):
//   20 00 | 00 00 00 00 00 00    code 0x20, then --bytes 6 of dots
//   21 00 | 00 00 5e 00 00 00    code 0x21
// --code-bytes N: the first N bytes of each record, least significant first, are its code; a
// code above 0xFF is no glyph of ours.

// The table's records, from --skip on, each keyed by its code; a table that ends inside a
// record is an error naming its line.
[[nodiscard]] SourceTable recordsByCode(const SourceTable &table, const TableLayout &layout);
// Whether the numbers from skip on are records of codeBytes + bytes numbers whose codes
// rise, as such a font's do; at least minimum records.
[[nodiscard]] bool codesRise(QByteArrayView values, int skip, int codeBytes, int bytes);
// Each record of an encoded table after its code, from firstCode on (the writer's side).
[[nodiscard]] QByteArray withCodes(QByteArrayView encoded, const TableLayout &layout,
                                   int firstCode);

} // namespace kelvane
