#pragma once

#include "model/glyph.h"

#include <QBrush>
#include <QPen>
#include <QWidget>

class QPainter;

namespace kelvane {

// The glyph widget: holds one glyph (the storage of its dots, not a view of them) and draws it
// as 5 x 7 dots, on screen inside its bounds or on any painter with PrintTo, through the drawing
// library's paintGlyphDots and printGlyph. It paints no background, so where it draws nothing its
// parent shows through.
class TSEGDOT : public QWidget
{
    Q_OBJECT

public:
    explicit TSEGDOT(QWidget *parent = nullptr);

    // The model glyph; a font table entry refers to it.
    Glyph &glyph() { return mGlyph; }
    const Glyph &glyph() const { return mGlyph; }
    bool GetDot(quint8 indexx, quint8 indexy) const { return mGlyph.GetDot(indexx, indexy); }
    void SetDot(quint8 indexx, quint8 indexy, bool value) { mGlyph.SetDot(indexx, indexy, value); }

    // Outline unlit dots on screen.
    bool Sels() const { return mSels; }
    void SetSels(bool value);
    // The widget's own drawing flag, apart from QWidget's visibility: when false nothing is
    // drawn, yet the widget keeps its bounds and still receives the mouse.
    bool Visible() const { return mVisible; }
    void SetVisible(bool value);

    // Copy-in setters: the widget keeps its own pen and brush; every change goes through
    // StyleChanged.
    const QPen &Pen() const { return mPen; }
    void SetPen(const QPen &pen);
    void SetPenColor(const QColor &color);
    const QBrush &Brush() const { return mBrush; }
    void SetBrush(const QBrush &brush);
    void SetBrushColor(const QColor &color);

    // Draws the glyph in the widget's own bounds (the paint event).
    void Paint(QPainter &canvas);
    // Draws the glyph on any painter in its units, the pitch cell of the glyph's top-left corner
    // at (xorg, yorg), sized by Width and Height; unlit dots are outlined whatever Sels says.
    // Leaves the painter with the widget's pen, and with its brush, or a white hollow one when
    // the last dot ([4, 6]) is unlit.
    void PrintTo(QPainter &canvas, int xorg, int yorg);

    // Repaint requests so far: one per change of a dot, Sels, Visible, pen or brush.
    int repaintRequests() const { return mRepaintRequests; }

public slots:
    void StyleChanged();

signals:
    // A press in the widget's own coordinates. The second press of a double-click arrives as
    // a press too, right after DblClick: every press is seen, and a DblClick handler still
    // finds the position of the first press.
    void MouseDown(kelvane::TSEGDOT *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                   int x, int y);
    // A move over the widget, or anywhere while a button pressed on it is held.
    void MouseMove(kelvane::TSEGDOT *sender, Qt::KeyboardModifiers shift, int x, int y);
    void DblClick(kelvane::TSEGDOT *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void requestRepaint();
    void keepDrawableSize();

    Glyph mGlyph;
    QPen mPen;
    QBrush mBrush;
    bool mVisible = true;
    bool mSels = false;
    int mRepaintRequests = 0;
};

} // namespace kelvane
