#include "controls/segdot.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvane {

namespace {

// Sizes below 8 are raised to 9 when the glyph is drawn; 8 stays 8.
int raisedSize(int size)
{
    return size < 8 ? 9 : size;
}

// A rectangle with left and top inside, right and bottom outside.
QRect spanRect(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// Fills the span with the brush, without an outline.
void fillSpan(QPainter &canvas, const QRect &span, const QBrush &brush)
{
    if (!span.isEmpty())
        canvas.fillRect(span, brush);
}

// Draws the span as a framed box: an outline of the pen's width inside the span, the rest filled
// with the painter's brush. The outline is filled as four bands instead of stroked, so that it
// stays exact on any device, at any scale and with antialiasing on, where a stroke softens the
// corners; a dash pattern is not drawn (the glyphs use solid pens only).
void drawSpan(QPainter &canvas, const QRect &span)
{
    if (span.isEmpty())
        return;
    const QPen &pen = canvas.pen();
    const int w = pen.style() == Qt::NoPen ? 0 : qMax(pen.width(), 1);
    const QRect inside = span.adjusted(w, w, -w, -w);
    if (inside.isEmpty()) {
        canvas.fillRect(span, pen.brush()); // the outline covers it all
        return;
    }
    canvas.fillRect(inside, canvas.brush());
    if (w == 0)
        return;
    const QBrush ink = pen.brush();
    canvas.fillRect(span.left(), span.top(), span.width(), w, ink);
    canvas.fillRect(span.left(), inside.bottom() + 1, span.width(), w, ink);
    canvas.fillRect(span.left(), inside.top(), w, inside.height(), ink);
    canvas.fillRect(inside.right() + 1, inside.top(), w, inside.height(), ink);
}

} // namespace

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

void TSEGDOT::Paint(QPainter &canvas)
{
    if (!mVisible)
        return;
    static const QBrush whiteBox(Qt::white);
    canvas.setPen(mPen);
    canvas.setBrush(mBrush);
    if (width() < 8 || height() < 8)
        resize(raisedSize(width()), raisedSize(height()));
    const int cw = width() / 5;
    const int ch = height() / 7;
    // Lit dots take the brush directly, so the painter's brush needs no reset per dot: this runs
    // for each of the grid's 8960 dots.
    for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy) {
        for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx) {
            const QRect dot = spanRect(indexx * cw + 1, indexy * ch + 2, (indexx + 1) * cw,
                                       (indexy + 1) * ch + 1);
            if (GetDot(indexx, indexy)) {
                fillSpan(canvas, dot, mBrush);
            } else if (mSels) {
                canvas.setBrush(whiteBox);
                drawSpan(canvas, dot);
            }
        }
    }
}

void TSEGDOT::PrintTo(QPainter &canvas, int xorg, int yorg)
{
    if (!mVisible)
        return;
    static const QBrush hollow(Qt::white, Qt::NoBrush);
    canvas.setPen(mPen);
    canvas.setBrush(mBrush);
    if (width() < 8 || height() < 8)
        resize(raisedSize(width()), raisedSize(height()));
    const int cw = (width() - 10) / 6; // five columns on six pitch cells
    const int ch = (height() - 7) / 8; // seven rows on eight
    const int x0 = xorg + cw / 2;
    const int y0 = yorg + ch / 2;
    // The brush is set per dot so that the caller's painter is left with the last dot's brush.
    for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy) {
        for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx) {
            canvas.setBrush(mBrush);
            const QRect dot = spanRect(x0 + indexx * cw + 10, y0 + indexy * ch + 10,
                                       x0 + (indexx + 1) * cw, y0 + (indexy + 1) * ch);
            if (GetDot(indexx, indexy)) {
                fillSpan(canvas, dot, mBrush);
            } else {
                canvas.setBrush(hollow); // only the outline
                drawSpan(canvas, dot);
            }
        }
    }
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
