#pragma once

#include "sourcetext/sourcetable.h"

#include <QByteArrayView>

#include <optional>

namespace kelvane {

// Bit strings: dots written as 0/1 digits, as Verilog's $readmemb files and fonts drawn as
// text hold them ("00100", "0100011111010001110001011111000100"). A string as long as a row
// of dots or longer is one; shorter 0/1 tokens ("10", "101") stay the numbers they look like.
//   5..8 digits: one number, the first digit its top bit:  "01110" -> 0x0E
//   9 digits or more: a run of dots, a record of its own, one value (0 or 1) a digit in the
//   table. The layout's record size splits it: --bytes N makes N numbers of its length / N
//   digits each, from its first digit on, each with its first digit as the top bit:
//     "0010001010" with --bytes 2 -> 00100 01010 -> 0x04, 0x0A
inline constexpr int LeastBitString = 5;
inline constexpr int MostBitNumber = 8;

// Whether text (a token or a literal's body) is a bit string.
[[nodiscard]] bool isBitString(QByteArrayView text);
// A picture row in a literal, of as many characters as a bit string: lit dots as '#', 'X',
// '*', '@' or 'O', unlit ones as ' ', '.', '_' or '-' (" ### ", "X_X_X___"), as the bit string
// it draws ("01110"); none for any other text.
[[nodiscard]] std::optional<QByteArray> pictureBits(QByteArrayView text);
// A bit string of 5..8 digits as its number; none for a run of dots.
[[nodiscard]] std::optional<int> bitNumber(QByteArrayView digits);
// A run of dots as a record of one value a digit, standing on line.
[[nodiscard]] SourceTable dotRun(QByteArrayView digits, qsizetype line);
// The bare lines' table, to which a line's own numbers (or run) are added: a run keeps its
// record.
void appendLine(SourceTable &table, const SourceTable &line);

// A number follows runs of dots in table: it is flat again, its numbers in one run that
// splitRuns refuses unless they are all digits.
void endRuns(SourceTable &table);

// Whether every run of table splits into numbers of at most 8 digits, records of numbers
// numbers each, and the table holds nothing but runs.
[[nodiscard]] bool runsSplit(const SourceTable &table, int numbers);
// table with each run of dots split so (see above): records of numbers numbers. A run that does
// not split so, and a table of runs that holds other numbers too, are errors naming the line.
[[nodiscard]] SourceTable splitRuns(const SourceTable &table, int numbers);

} // namespace kelvane
