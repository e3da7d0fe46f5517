#pragma once

#include "model/glyph.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

namespace kelvane {

// A PC console font, PSF1 or PSF2, as the Linux console loads it, read from its bytes alone.
struct PsfFont
{
    int version = 1;
    int width = 8;
    int height = 0;
    // Every glyph's rows, top first, each (width + 7) / 8 bytes with the leftmost pixel in bit 7.
    QList<QByteArray> glyphs;
    bool hasTable = false;
    // Each character's glyph, the first that the table gives it.
    QHash<char32_t, qsizetype> glyphOf;

    [[nodiscard]] bool lit(qsizetype glyph, int x, int y) const;
};

// Console fonts unpack to far less (512 glyphs of 32 x 32 and their table are some 80 KiB).
constexpr qint64 MaxPsfBytes = 4 * 1024 * 1024;

// True for a PSF1 or PSF2 font, also a gzip-compressed one, by its magic number.
[[nodiscard]] bool isPsf(QByteArrayView bytes);
// "PSF2 console font, 512 glyphs of 8 x 16, with a Unicode table".
[[nodiscard]] QString psfDescription(const PsfFont &font);

// The font in bytes (gzip-compressed or not). Throws FileError naming path for a damaged one.
[[nodiscard]] PsfFont readPsf(QByteArrayView bytes, const QString &path);

// A glyph in the 5 x 7 cell: its leftmost 5 columns, cell row 0 at the glyph's row topRow.
// cut counts the lit pixels that fall outside.
struct PsfCell
{
    Glyph::DotBits dots = 0;
    int cut = 0;
};
[[nodiscard]] PsfCell psfCell(const PsfFont &font, qsizetype glyph, int topRow);

// The row the capitals and digits start at: the cell's top row, so that they stand whole and
// what falls below the cell is descenders. 0 for a font without them.
[[nodiscard]] int psfTopRow(const PsfFont &font);

// The glyph for the character, through the Unicode table; without a table the glyph at that
// position. -1 where there is none.
[[nodiscard]] qsizetype psfGlyphFor(const PsfFont &font, char32_t character, int position);

} // namespace kelvane
