#include "render/glyphdots.h"

#include <QPainter>

namespace kelvane {

namespace {

int raisedSide(int side)
{
    return side < 8 ? 9 : side;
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

QSize raisedGlyphSize(QSize size)
{
    return QSize(raisedSide(size.width()), raisedSide(size.height()));
}

void paintGlyphDots(QPainter &canvas, const Glyph &glyph, const QRect &bounds, const QPen &pen,
                    const QBrush &brush, bool sels)
{
    static const QBrush whiteBox(Qt::white);
    canvas.setPen(pen);
    canvas.setBrush(brush);
    const QSize size = raisedGlyphSize(bounds.size());
    const int cw = size.width() / 5;
    const int ch = size.height() / 7;
    const int x0 = bounds.left();
    const int y0 = bounds.top();
    // Lit dots take the brush directly, so the painter's brush needs no reset per dot: this runs
    // for each of the grid's 8960 dots.
    for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy) {
        for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx) {
            const QRect dot = spanRect(x0 + indexx * cw + 1, y0 + indexy * ch + 2,
                                       x0 + (indexx + 1) * cw, y0 + (indexy + 1) * ch + 1);
            if (glyph.GetDot(indexx, indexy)) {
                fillSpan(canvas, dot, brush);
            } else if (sels) {
                canvas.setBrush(whiteBox);
                drawSpan(canvas, dot);
            }
        }
    }
}

void printGlyph(QPainter &canvas, const Glyph &glyph, int xorg, int yorg, QSize size,
                const QPen &pen, const QBrush &brush)
{
    static const QBrush hollow(Qt::white, Qt::NoBrush);
    canvas.setPen(pen);
    canvas.setBrush(brush);
    const QSize raised = raisedGlyphSize(size);
    const int cw = (raised.width() - 10) / 6; // five columns on six pitch cells
    const int ch = (raised.height() - 7) / 8; // seven rows on eight
    const int x0 = xorg + cw / 2;
    const int y0 = yorg + ch / 2;
    // The brush is set per dot so that the caller's painter is left with the last dot's brush.
    for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy) {
        for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx) {
            canvas.setBrush(brush);
            const QRect dot = spanRect(x0 + indexx * cw + 10, y0 + indexy * ch + 10,
                                       x0 + (indexx + 1) * cw, y0 + (indexy + 1) * ch);
            if (glyph.GetDot(indexx, indexy)) {
                fillSpan(canvas, dot, brush);
            } else {
                canvas.setBrush(hollow); // only the outline
                drawSpan(canvas, dot);
            }
        }
    }
}

} // namespace kelvane
