#pragma once

#include "model/glyph.h"

#include <array>

namespace kelvane {

inline constexpr int GlyphCount = 256;

// Grid cells: header row and column 0, glyph cells 1..16. Going down a column steps the code
// by 1, going right along a row steps it by 16.
constexpr int codeColumn(int code)
{
    return code / 16 + 1;
}
constexpr int codeRow(int code)
{
    return code % 16 + 1;
}
constexpr int cellCode(int column, int row)
{
    return (column - 1) * 16 + (row - 1);
}

// The 256 glyphs by character code. The entries refer to glyphs held elsewhere (the editor's
// glyph widgets, or a PlainFont); each is set once and never replaced, so loading a font
// rewrites dots instead of swapping glyphs.
class FontTable
{
public:
    FontTable() { mEntries.fill(nullptr); }
    FontTable(const FontTable &) = delete;
    FontTable &operator=(const FontTable &) = delete;

    void setEntry(int code, Glyph &glyph);
    Glyph &glyph(int code) const { return *mEntries[code]; }

private:
    std::array<Glyph *, GlyphCount> mEntries;
};

// A font of 256 glyphs of its own, for everything that runs without the editor window.
class PlainFont
{
public:
    PlainFont();
    FontTable &table() { return mTable; }
    const FontTable &table() const { return mTable; }

private:
    std::array<Glyph, GlyphCount> mGlyphs;
    FontTable mTable;
};

// True when both tables hold the same dots at every code.
bool sameDots(const FontTable &a, const FontTable &b);

} // namespace kelvane
