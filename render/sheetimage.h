#pragma once

#include "model/fontreading.h"
#include "render/sheetlayout.h"

#include <QImage>

#include <optional>

namespace kelvane {

// The layout of our printed sheet in a page image of this size, drawn for formWidth (as
// `sheet --form-width`); nullopt when the sheet's frame is not where it would be drawn, or its
// dots are too small to tell lit from unlit.
[[nodiscard]] std::optional<SheetLayout> printedSheetLayout(const QImage &image, int formWidth);

// The 256 glyphs read at the layout's dot centres: dark (grey below half) is lit. Every centre
// lies inside the image.
[[nodiscard]] FontDots readSheetDots(const QImage &image, const SheetLayout &layout);

} // namespace kelvane
