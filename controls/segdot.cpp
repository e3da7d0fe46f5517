#include "controls/segdot.h"

#include "render/glyphdots.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvane {

TSEGDOT::TSEGDOT(QWidget *parent) : QWidget(parent), mPen(Qt::black, 1), mBrush(Qt::black)
{
    resize(100, 144);
    setMouseTracking(true); // moves over the widget reach MouseMove without a button held
    mGlyph.setChangeNotice([this] { requestRepaint(); });
}

void TSEGDOT::SetSels(bool value)
{
    if (mSels == value)
        return;
    mSels = value;
    requestRepaint();
}

void TSEGDOT::SetVisible(bool value)
{
    if (mVisible == value)
        return;
    mVisible = value;
    requestRepaint();
}

void TSEGDOT::SetPen(const QPen &pen)
{
    if (mPen == pen)
        return;
    mPen = pen;
    StyleChanged();
}

void TSEGDOT::SetPenColor(const QColor &color)
{
    QPen pen = mPen;
    pen.setColor(color);
    SetPen(pen);
}

void TSEGDOT::SetBrush(const QBrush &brush)
{
    if (mBrush == brush)
        return;
    mBrush = brush;
    StyleChanged();
}

void TSEGDOT::SetBrushColor(const QColor &color)
{
    QBrush brush = mBrush;
    brush.setColor(color);
    SetBrush(brush);
}

void TSEGDOT::StyleChanged()
{
    requestRepaint();
}

void TSEGDOT::requestRepaint()
{
    ++mRepaintRequests;
    update();
}

void TSEGDOT::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    Paint(canvas);
}

// The widget takes the size it is drawn at, so that its bounds and its dots agree.
void TSEGDOT::keepDrawableSize()
{
    if (width() < 8 || height() < 8)
        resize(raisedGlyphSize(size()));
}

void TSEGDOT::Paint(QPainter &canvas)
{
    if (!mVisible)
        return;
    keepDrawableSize();
    paintGlyphDots(canvas, mGlyph, rect(), mPen, mBrush, mSels);
}

void TSEGDOT::PrintTo(QPainter &canvas, int xorg, int yorg)
{
    if (!mVisible)
        return;
    keepDrawableSize();
    printGlyph(canvas, mGlyph, xorg, yorg, size(), mPen, mBrush);
}

void TSEGDOT::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
}

void TSEGDOT::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit MouseMove(this, event->modifiers(), at.x(), at.y());
}

// Taken here: left unhandled, a release travels on to the parent, which never saw the press (an
// item view takes such a release for a click on its own cell).
void TSEGDOT::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void TSEGDOT::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit DblClick(this);
    mousePressEvent(event);
}

} // namespace kelvane
