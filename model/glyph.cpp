#include "model/glyph.h"

#include <bit>

namespace kelvane {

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
