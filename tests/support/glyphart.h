#pragma once

#include "model/fontreading.h"
#include "model/glyph.h"

#include <QString>

#include <array>

namespace kelvane::test {

// A glyph drawn as 7 rows of 5 characters, '#' lit, anything else unlit.
using GlyphArt = std::array<const char *, 7>;

inline void drawGlyph(Glyph &glyph, const GlyphArt &art)
{
    for (quint8 y = 0; y < Glyph::Rows; ++y)
        for (quint8 x = 0; x < Glyph::Columns; ++x)
            glyph.SetDot(x, y, art[y][x] == '#');
}

inline QString glyphToArt(const Glyph &glyph)
{
    QString art;
    for (quint8 y = 0; y < Glyph::Rows; ++y) {
        for (quint8 x = 0; x < Glyph::Columns; ++x)
            art += glyph.GetDot(x, y) ? QLatin1Char('#') : QLatin1Char('.');
        art += QLatin1Char('\n');
    }
    return art;
}

inline QString glyphToArt(Glyph::DotBits dots)
{
    Glyph glyph;
    glyph.setDots(dots);
    return glyphToArt(glyph);
}

inline QString glyphToArt(const GlyphArt &art)
{
    Glyph glyph;
    drawGlyph(glyph, art);
    return glyphToArt(glyph);
}

inline constexpr GlyphArt LetterA = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
inline constexpr GlyphArt TopLeftOnly = {"#....", ".....", ".....", ".....",
                                         ".....", ".....", "....."};
inline constexpr GlyphArt LetterF = {"#####", "#....", "#....", "####.", "#....", "#....", "#...."};
inline constexpr GlyphArt Empty = {".....", ".....", ".....", ".....", ".....", ".....", "....."};

// A whole glyph lit or unlit, as glyphToArt draws it.
inline const QString AllLitArt = QString(QStringLiteral("#####\n")).repeated(7);
inline const QString AllUnlitArt = QString(QStringLiteral(".....\n")).repeated(7);

// Each code its own dots, varied enough that a shifted or transposed reading shows.
inline FontDots mixedDots(quint64 seed = 0x2545F4914F6CDD1DULL)
{
    FontDots dots{};
    quint64 state = seed;
    for (auto &glyph : dots) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        glyph = state & Glyph::AllLit;
    }
    return dots;
}

} // namespace kelvane::test
