#include "model/glyph.h"

#include <bit>

namespace kelvane {

namespace {

using DotBits = Glyph::DotBits;

// One bit per column, at its indexy: the dot row indexy across the whole glyph.
constexpr DotBits rowMask(int indexy)
{
    DotBits mask = 0;
    for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
        mask |= Glyph::dotBit(indexx, quint8(indexy));
    return mask;
}

constexpr DotBits columnMask(int indexx)
{
    return DotBits(0x7F) << (indexx * Glyph::Rows);
}

// A column is 7 consecutive bits, so moving between columns is a shift by 7 and moving
// between rows a shift by 1 that must not carry a dot into the next column.
DotBits mirrored(DotBits dots)
{
    DotBits out = 0;
    for (int indexx = 0; indexx < Glyph::Columns; ++indexx) {
        const int to = Glyph::Columns - 1 - indexx;
        out |= ((dots & columnMask(indexx)) >> (indexx * Glyph::Rows)) << (to * Glyph::Rows);
    }
    return out;
}

DotBits flipped(DotBits dots)
{
    DotBits out = 0;
    for (int indexy = 0; indexy < Glyph::Rows; ++indexy) {
        const int distance = Glyph::Rows - 1 - 2 * indexy;
        const DotBits row = dots & rowMask(indexy);
        out |= distance >= 0 ? row << distance : row >> -distance;
    }
    return out;
}

} // namespace

DotBits applyGlyphTool(GlyphTool tool, DotBits dots)
{
    dots &= Glyph::AllLit;
    switch (tool) {
    case GlyphTool::Invert:
        return ~dots & Glyph::AllLit;
    case GlyphTool::Mirror:
        return mirrored(dots);
    case GlyphTool::Flip:
        return flipped(dots);
    case GlyphTool::ShiftUp:
        return (dots >> 1) & ~rowMask(Glyph::Rows - 1);
    case GlyphTool::ShiftDown:
        return (dots << 1) & ~rowMask(0) & Glyph::AllLit;
    case GlyphTool::ShiftLeft:
        return dots >> Glyph::Rows;
    case GlyphTool::ShiftRight:
        return (dots << Glyph::Rows) & Glyph::AllLit;
    }
    return dots;
}

void Glyph::setDots(DotBits dots)
{
    const int changed = std::popcount((mDots ^ dots) & AllLit);
    mDots = dots & AllLit;
    for (int i = 0; i < changed; ++i)
        notifyChange();
}

void AllShapePropSet(Glyph &COPYA, bool bit)
{
    for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
        for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy)
            COPYA.SetDot(indexx, indexy, bit);
}

void AllShapePropCopy(Glyph &COPYA, const Glyph &COPYB)
{
    for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
        for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy)
            COPYA.SetDot(indexx, indexy, COPYB.GetDot(indexx, indexy));
}

} // namespace kelvane
