/*
 * Draws a table of cells and turns mouse and keyboard input into moves of one current cell and
 * signals to the owner. Column widths and row heights are the only stored geometry: positions are
 * summed from them at each use, for painting and hit testing alike. Clicks, keys, SetCol and
 * SetRow all change the current cell through focusCell, where a SelectCell handler can refuse the
 * move. The grid paints backgrounds, edges and lines itself; the texts in mCells appear only if
 * the DrawCell handler paints them.
 */
#include "ui/stringgrid.h"

#include <QKeyEvent>
#include <QPainter>

namespace kelvane {

namespace {

const QColor NormalLineColor(192, 192, 192);

} // namespace

StringGrid::StringGrid(int colCount, int rowCount, QWidget *parent)
    : QWidget(parent), mColWidths(colCount, 20), mRowHeights(rowCount, 20)
{
    setFocusPolicy(Qt::ClickFocus); // not a tab stop, yet it takes the keys once focused
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void StringGrid::SetColWidths(int col, int width)
{
    // A new width shifts the columns to its right, so the whole widget is repainted, not one cell.
    mColWidths[col] = width;
    update();
}

void StringGrid::SetRowHeights(int row, int height)
{
    mRowHeights[row] = height;
    update();
}

void StringGrid::SetCells(int col, int row, const QString &text)
{
    // The key is row * 1000 + col, so column 2 of row 3 is stored under 3002; keys stay distinct
    // while col is below 1000.
    mCells.insert(cellKey(col, row), text);
    update(CellRect(col, row));
}

// Left edge of column col; the grid line right of a cell belongs to that cell.
int StringGrid::lineX(int col) const
{
    int x = 0;
    for (int i = 0; i < col; ++i)
        x += mColWidths[i] + GridLineWidth();
    return x;
}

int StringGrid::lineY(int row) const
{
    int y = 0;
    for (int i = 0; i < row; ++i)
        y += mRowHeights[i] + GridLineWidth();
    return y;
}

QRect StringGrid::CellRect(int col, int row) const
{
    // The rectangle leaves out the grid line: with widths of 20, column 1 covers x = 21 to 40, and
    // x = 41 is its line.
    return QRect(lineX(col), lineY(row), mColWidths[col], mRowHeights[row]);
}

QPoint StringGrid::MouseCoord(int x, int y) const
{
    int col = -1;
    for (int c = 0, left = 0; c < ColCount() && col < 0; ++c) {
        // The line counts with the cell before it, as in lineX: with widths of 20, x = 20 still
        // gives column 0 and x = 21 gives column 1.
        const int right = left + mColWidths[c] + GridLineWidth();
        if (x >= left && x < right)
            col = c;
        left = right;
    }
    int row = -1;
    for (int r = 0, top = 0; r < RowCount() && row < 0; ++r) {
        const int bottom = top + mRowHeights[r] + GridLineWidth();
        if (y >= top && y < bottom)
            row = r;
        top = bottom;
    }
    if (col < 0 || row < 0)
        return QPoint(-1, -1);
    return QPoint(col, row);
}

void StringGrid::focusCell(int col, int row)
{
    // Header cells, steps past an edge from moveByKey and the (-1, -1) of a missed click all end
    // here, so those callers do no range checks.
    if (col < 1 || row < 1 || col >= ColCount() || row >= RowCount())
        return;
    if (col == mCol && row == mRow)
        return;
    bool canSelect = true;
    // The handler clears canSelect to refuse; mCol and mRow still hold the old cell while it runs.
    emit SelectCell(col, row, canSelect);
    if (!canSelect)
        return;
    // The old cell must be marked before mCol and mRow change, or its focus frame would stay on
    // screen.
    update(CellRect(mCol, mRow));
    mCol = col;
    mRow = row;
    update(CellRect(mCol, mRow));
}

void StringGrid::paintEvent(QPaintEvent *event)
{
    QPainter canvas(this);
    for (int col = 0; col < ColCount(); ++col)
        for (int row = 0; row < RowCount(); ++row)
            if (event->rect().intersects(CellRect(col, row)))
                paintCell(canvas, col, row);
    paintLines(canvas);
}

// Fixed cells are drawn raised on the button face, the others on the base colour; the
// DrawCell handler paints over the cleared cell, clipped to it.
void StringGrid::paintCell(QPainter &canvas, int col, int row)
{
    const QRect rect = CellRect(col, row);
    const bool fixed = col == 0 || row == 0;
    // The save and restore pair drops the clip and any pen or brush the handler set, so neither
    // reaches the edges below or the next cell.
    canvas.save();
    canvas.setClipRect(rect);
    canvas.setPen(palette().color(QPalette::WindowText));
    canvas.setBrush(palette().color(fixed ? QPalette::Button : QPalette::Base));
    canvas.fillRect(rect, canvas.brush());
    emit DrawCell(canvas, col, row, rect);
    canvas.restore();
    if (fixed) {
        canvas.setPen(palette().color(QPalette::Light));
        canvas.drawLine(rect.topLeft(), rect.topRight());
        canvas.drawLine(rect.topLeft(), rect.bottomLeft());
        canvas.setPen(palette().color(QPalette::Dark));
        canvas.drawLine(rect.bottomLeft(), rect.bottomRight());
        canvas.drawLine(rect.topRight(), rect.bottomRight());
    } else if (col == mCol && row == mRow && hasFocus()) {
        canvas.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        canvas.setBrush(Qt::NoBrush);
        // drawRect with a 1-pixel pen covers one pixel more than the rectangle's size, so it is
        // shrunk to stay inside the cell.
        canvas.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

void StringGrid::paintLines(QPainter &canvas)
{
    const int right = lineX(ColCount()) - 1;
    const int bottom = lineY(RowCount()) - 1;
    for (int col = 0; col < ColCount(); ++col) {
        // The last pixel before the next column is this column's line; the one after the header
        // column gets the text colour.
        const int x = lineX(col + 1) - 1;
        canvas.setPen(col == 0 ? palette().color(QPalette::WindowText) : NormalLineColor);
        canvas.drawLine(x, 0, x, bottom);
    }
    for (int row = 0; row < RowCount(); ++row) {
        const int y = lineY(row + 1) - 1;
        canvas.setPen(row == 0 ? palette().color(QPalette::WindowText) : NormalLineColor);
        canvas.drawLine(0, y, right, y);
    }
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const QPoint cell = MouseCoord(at.x(), at.y());
        // A click on no cell passes (-1, -1), which focusCell ignores. MouseDown comes after, so
        // its handler sees the new current cell.
        focusCell(cell.x(), cell.y());
    }
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void StringGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit MouseMove(event->modifiers(), at.x(), at.y());
}

// A double-click raises DblClick first and then the press of its second click, so the
// handler still sees the position of the first press.
void StringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit DblClick();
    mousePressEvent(event);
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    // The handler may also replace the code with another key, which moveByKey then obeys.
    int key = event->key();
    emit KeyDown(key, event->modifiers());
    if (key != 0)
        moveByKey(key, event->modifiers());
}

void StringGrid::moveByKey(int key, Qt::KeyboardModifiers shift)
{
    const int lastCol = ColCount() - 1;
    const int lastRow = RowCount() - 1;
    switch (key) {
    case Qt::Key_Left:
        return focusCell(mCol - 1, mRow);
    case Qt::Key_Right:
        return focusCell(mCol + 1, mRow);
    case Qt::Key_Up:
        return focusCell(mCol, mRow - 1);
    case Qt::Key_Down:
        return focusCell(mCol, mRow + 1);
    case Qt::Key_Home:
        return focusCell(1, shift & Qt::ControlModifier ? 1 : mRow);
    case Qt::Key_End:
        return focusCell(lastCol, shift & Qt::ControlModifier ? lastRow : mRow);
    case Qt::Key_PageUp:
        return focusCell(mCol, 1);
    case Qt::Key_PageDown:
        return focusCell(mCol, lastRow);
    case Qt::Key_Tab:
        // Past the last column Tab goes to column 1 of the next row, and from the last row to row
        // 1: with lastRow 4, row 3 gives 3 % 4 + 1 = 4 and row 4 gives 4 % 4 + 1 = 1.
        return mCol < lastCol ? focusCell(mCol + 1, mRow) : focusCell(1, mRow % lastRow + 1);
    case Qt::Key_Backtab:
        return mCol > 1 ? focusCell(mCol - 1, mRow)
                        : focusCell(lastCol, mRow > 1 ? mRow - 1 : lastRow);
    default:
        return;
    }
}

void StringGrid::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint at =
        event->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1) : event->pos();
    bool handled = false;
    emit ContextPopup(at, handled);
    // Accepted whatever the handler did, so the request does not go on to the parent widget.
    event->accept();
}

// Tab moves between cells instead of leaving the grid.
bool StringGrid::focusNextPrevChild(bool)
{
    // Returning false tells Qt that no focus change took place, so Tab and Backtab reach
    // keyPressEvent and moveByKey.
    return false;
}

} // namespace kelvane
