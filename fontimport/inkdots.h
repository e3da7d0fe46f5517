#pragma once

#include "model/glyph.h"

#include <QList>
#include <QPoint>

namespace kelvane {

// The lit pixels of one rendered glyph: x in columns right of the pen origin, y in rows above
// the baseline (0 is the row that stands on it).
using InkDots = QList<QPoint>;

struct InkBox
{
    int left = 0;
    int right = -1;
    int bottom = 0;
    int top = -1;
    int width() const { return right - left + 1; }
    int height() const { return top - bottom + 1; }
};

// The smallest box around the ink; width and height 0 when there is none.
[[nodiscard]] InkBox inkBox(const InkDots &ink);

struct PlacedDots
{
    Glyph::DotBits dots = 0;
    int cut = 0; // lit pixels outside the cell
};

// Ink point (x, y) lands in cell column column + x, cell row baselineRow - y.
[[nodiscard]] PlacedDots placeInk(const InkDots &ink, int column, int baselineRow);

} // namespace kelvane
