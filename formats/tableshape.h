#pragma once

#include "model/fontreading.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>

namespace kelvane {

// What the five source readers share: comments, the walk over the lines, taking entries apart.

// One entry line in compacted form (no white space, upper case), taken apart left to right.
// Every failure throws a FormatError naming the line.
class EntryCursor
{
public:
    EntryCursor(QByteArrayView text, qsizetype lineNumber) : mRest(text), mLine(lineNumber) {}

    bool take(QByteArrayView literal);
    void expect(QByteArrayView literal);
    // 1 to maxDigits digits in base 2 or 16, at most max.
    int number(int base, int maxDigits, int max);
    void expectEnd();
    [[noreturn]] void fail(Reason reason) const;

private:
    QByteArrayView mRest;
    qsizetype mLine;
};

// What an entry line gives: the dots, and the code when the entry names it (-1: the entry's
// place in the table is its code).
struct TableEntry
{
    Glyph::DotBits dots = 0;
    int code = -1;
};

enum class CommentStyle
{
    Asm,   // ; to the line end
    C,     // // and /* */
    Pascal // // and { } and (* *)
};

struct TableShape
{
    CommentStyle comments;
    QByteArrayView opening; // compacted line before the entries; empty when there is none
    QByteArrayView closing; // compacted line after them; empty when there is none
    const char *openingShown;
    const char *closingShown;
    TableEntry (*entry)(EntryCursor &cursor);
};

// The 256 entries of a table of this shape; before the opening line only blank lines and
// preprocessor lines ('#', continued by a final '\') may stand, after the closing line only
// blank ones.
[[nodiscard]] FontDots readTable(QByteArrayView text, const TableShape &shape);

// The text with every comment turned into spaces, line ends kept, so line numbers stay true.
[[nodiscard]] QByteArray blankComments(QByteArrayView text, CommentStyle style);

// The inverse packings: seven row bytes top first (LSB-first: leftmost dot in bit 4), or five
// column bytes left first (top dot in bit 0).
[[nodiscard]] Glyph::DotBits rowBytesToDots(const std::array<int, Glyph::Rows> &rows,
                                            bool msbFirst);
[[nodiscard]] Glyph::DotBits columnBytesToDots(const std::array<int, Glyph::Columns> &columns);

} // namespace kelvane
