#pragma once

#include <QtGlobal>

#include <functional>

namespace kelvane {

// One 5 x 7 glyph. Dot [indexx, indexy] is bit indexx * 7 + indexy of a 35-bit set, so the
// seven dots of column 0 come first, top to bottom. Indices are not range-checked: every caller
// stays in indexx 0..4 and indexy 0..6.
class Glyph
{
public:
    static constexpr int Columns = 5;
    static constexpr int Rows = 7;
    static constexpr int DotCount = Columns * Rows;
    using DotBits = quint64;
    static constexpr DotBits AllLit = (DotBits(1) << DotCount) - 1;

    static constexpr DotBits dotBit(quint8 indexx, quint8 indexy)
    {
        return DotBits(1) << (indexx * Rows + indexy);
    }

    Glyph() = default;
    Glyph(const Glyph &) = delete;
    Glyph &operator=(const Glyph &) = delete;

    bool GetDot(quint8 indexx, quint8 indexy) const { return mDots & dotBit(indexx, indexy); }
    // Stores the value and tells the holder, but only when the dot really changes.
    void SetDot(quint8 indexx, quint8 indexy, bool value)
    {
        if (GetDot(indexx, indexy) == value)
            return;
        mDots ^= dotBit(indexx, indexy);
        notifyChange();
    }

    DotBits dots() const { return mDots; }
    // All 35 dots at once, as 35 SetDot calls would: one notice for every dot that changes.
    void setDots(DotBits dots);

    // The holder (a glyph widget) repaints on this notice; a plain glyph has none.
    void setChangeNotice(std::function<void()> notice) { mChangeNotice = std::move(notice); }

private:
    void notifyChange()
    {
        if (mChangeNotice)
            mChangeNotice();
    }

    DotBits mDots = AllLit;
    std::function<void()> mChangeNotice;
};

// Fills every dot of COPYA with bit (indexx outer, indexy inner).
void AllShapePropSet(Glyph &COPYA, bool bit);
// Copies COPYB into COPYA dot by dot (indexx outer, indexy inner); neither is replaced.
void AllShapePropCopy(Glyph &COPYA, const Glyph &COPYB);

// Whole-glyph tools. A shift drops the dots it pushes out and brings in an unlit row or column.
enum class GlyphTool
{
    Invert,
    Mirror,
    Flip,
    ShiftUp,
    ShiftDown,
    ShiftLeft,
    ShiftRight
};

[[nodiscard]] Glyph::DotBits applyGlyphTool(GlyphTool tool, Glyph::DotBits dots);

} // namespace kelvane
