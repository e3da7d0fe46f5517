#pragma once

#include "model/fonttable.h"

#include <QPoint>
#include <QSize>

#include <optional>

namespace kelvane {

// Where the 256 glyphs' dots lie in an image of a 16 x 16 sheet: dot (indexx, indexy) of the
// glyph in grid cell (column, row), both 0..15, is read at the pixel
//   firstDot + (column, row) * cellPitch + (indexx, indexy) * dotPitch
// which is the middle of the dot.
struct SheetLayout
{
    QPoint firstDot;
    QSize cellPitch;
    QSize dotPitch;
    // Our printed sheet steps the code by 1 down a column, as the editor's grid; a preview and
    // a plain grid step it along a row, as text runs.
    bool codesDownColumns = false;

    QPoint dotCentre(int code, int indexx, int indexy) const;
    // The last dot read, of the glyph in the bottom right cell.
    QPoint lastDot() const;
};

// A plain grid: 16 x 16 cells of pitch.width() x pitch.height() pixels from the top left
// corner, each glyph a dot a pixel in the cell's top left 5 x 7 pixels. It fits an image as wide
// as 15 cells and a glyph up to 16 whole cells, and as high likewise; nullopt otherwise.
[[nodiscard]] std::optional<SheetLayout> plainGridLayout(QSize image, QSize pitch);

// A preview of a 16x16 display at any scale, its line n showing codes 16n..16n+15; nullopt
// when the image does not have the size of one.
[[nodiscard]] std::optional<SheetLayout> previewLayout(QSize image);

// "8" or "8x10": the pitch of a plain grid, at least 5 x 7; nullopt otherwise.
[[nodiscard]] std::optional<QSize> parsePitch(const QString &text);

} // namespace kelvane
