#pragma once

#include "model/fonttable.h"

#include <QRect>
#include <QStringList>
#include <QVector>

class QPainter;

namespace kelvane {

// What the sheet takes from the main grid at printing time: its sizes in screen pixels and its
// header texts.
struct SheetGrid
{
    QVector<int> colWidths;  // ColWidths[0..16]
    QVector<int> rowHeights; // RowHeights[0..16]
    QStringList colHeaders;  // Cells[c, 0], the corner "adrs" first
    QStringList rowHeaders;  // Cells[0, k], k = 0..16
};

// The grid of a new main window, for drawing a sheet without one.
SheetGrid defaultSheetGrid();

// The scale from screen pixels to page units: the sheet fills the page width less 100 units,
// as the window's outer width, and is made smaller where it would run off the page bottom.
double sheetScale(const SheetGrid &grid, int formWidth, int pageWidth, int pageHeight);

// Where the sheet draws the glyph of grid cell (column 1..16, row 1..16): the bounds given to
// printGlyph at scale r, in page units.
QRect sheetGlyphRect(const SheetGrid &grid, double r, int column, int row);
// The centres of the outer frame's lines at scale r.
QRect sheetFrame(const SheetGrid &grid, double r);

// Draws the one-page font sheet on canvas, in its device units, for a page of
// pageWidth x pageHeight units; formWidth is the main window's outer width in pixels.
void drawFontSheet(QPainter &canvas, const SheetGrid &grid, const FontTable &font, int formWidth,
                   int pageWidth, int pageHeight);

} // namespace kelvane
