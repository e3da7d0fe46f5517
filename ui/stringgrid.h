#pragma once

#include <QHash>
#include <QPoint>
#include <QVector>
#include <QWidget>

namespace kelvane {

// A classic string grid: fixed header row and column, grid lines of width 1, one current cell,
// no scrolling and no cell editing. Its events are signals that the main window handles, in
// the order a classic grid raises them.
class StringGrid : public QWidget
{
    Q_OBJECT

public:
    explicit StringGrid(int colCount, int rowCount, QWidget *parent = nullptr);

    int ColCount() const { return mColWidths.size(); }
    int RowCount() const { return mRowHeights.size(); }
    int GridLineWidth() const { return 1; }
    int ColWidths(int col) const { return mColWidths[col]; }
    void SetColWidths(int col, int width);
    int RowHeights(int row) const { return mRowHeights[row]; }
    void SetRowHeights(int row, int height);
    QString Cells(int col, int row) const { return mCells.value(cellKey(col, row)); }
    void SetCells(int col, int row, const QString &text);

    int Col() const { return mCol; }
    int Row() const { return mRow; }
    // Moving the current cell asks SelectCell first, as a click or a key does.
    void SetCol(int col) { focusCell(col, mRow); }
    void SetRow(int row) { focusCell(mCol, row); }

    // The (column, row) under a point in grid coordinates, header cells included; (-1, -1) when
    // no cell is there.
    QPoint MouseCoord(int x, int y) const;
    QRect CellRect(int col, int row) const;

signals:
    void SelectCell(int col, int row, bool &canSelect);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void DblClick();
    // key is the key code (Qt::Key_Return / Qt::Key_Enter for Enter); setting it to 0 keeps
    // the grid from handling the key itself.
    void KeyDown(int &key, Qt::KeyboardModifiers shift);
    // mousePos is in grid coordinates, (-1, -1) for a request from the keyboard.
    void ContextPopup(QPoint mousePos, bool &handled);
    void DrawCell(QPainter &canvas, int col, int row, const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static int cellKey(int col, int row) { return row * 1000 + col; }
    void focusCell(int col, int row);
    void moveByKey(int key, Qt::KeyboardModifiers shift);
    void paintCell(QPainter &canvas, int col, int row);
    void paintLines(QPainter &canvas);
    int lineX(int col) const;
    int lineY(int row) const;

    QVector<int> mColWidths;
    QVector<int> mRowHeights;
    QHash<int, QString> mCells;
    int mCol = 1;
    int mRow = 1;
};

} // namespace kelvane
