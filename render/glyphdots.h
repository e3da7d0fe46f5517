#pragma once

#include "model/glyph.h"

#include <QBrush>
#include <QPen>
#include <QRect>

class QPainter;

namespace kelvane {

// The size a glyph is drawn at: a side below 8 (or negative) is raised to 9; 8 stays 8.
QSize raisedGlyphSize(QSize size);

// The glyph's 5 x 7 dots on screen, each on a pitch of a fifth of the bounds' width and a seventh
// of their height: lit dots filled with brush, unlit ones outlined with pen in white boxes when
// sels is set, else left undrawn. Leaves the painter with pen, and with brush or the white one.
void paintGlyphDots(QPainter &canvas, const Glyph &glyph, const QRect &bounds, const QPen &pen,
                    const QBrush &brush, bool sels);

// The glyph on any painter in its units, for printing: the pitch cell of its top-left corner at
// (xorg, yorg), five columns on six pitch cells of size's width and seven rows on eight of its
// height; unlit dots outlined with pen. Leaves the painter with pen, and with brush, or a white
// hollow one when the last dot ([4, 6]) is unlit.
void printGlyph(QPainter &canvas, const Glyph &glyph, int xorg, int yorg, QSize size,
                const QPen &pen, const QBrush &brush);

} // namespace kelvane
