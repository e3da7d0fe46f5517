#pragma once

#include "model/fontreading.h"

#include <QImage>

#include <bitset>

namespace kelvane {

// The 256 glyphs on one image, laid out as the main grid (column = high nibble, row = low
// nibble), each dot a square of dotPixels with a gap of one pixel, marked codes on a tinted
// cell so that the codes an import would change stand out.
using CodeMarks = std::bitset<GlyphCount>;

[[nodiscard]] QSize fontPreviewSize(int dotPixels);
// The cell of code on the image, for tests and tooltips.
[[nodiscard]] QRect fontPreviewCell(int code, int dotPixels);
[[nodiscard]] QImage drawFontPreview(const FontDots &dots, const CodeMarks &marks,
                                     int dotPixels = 2);
// The same with a third look: kept codes (an import that leaves the current glyph, for want of
// it in the source) on a cool tint, their dots grey.
[[nodiscard]] QImage drawFontPreview(const FontDots &dots, const CodeMarks &marks,
                                     const CodeMarks &kept, int dotPixels);

// The codes whose dots differ between two fonts.
[[nodiscard]] CodeMarks changedCodes(const FontDots &before, const FontDots &after);

} // namespace kelvane
