#include "render/sheetimage.h"

#include "render/fontsheet.h"

namespace kelvane {

namespace {

// printGlyph draws a dot from 10 units past the start of its pitch cell to the cell's
// end, unlit ones as a 1-unit outline: below 13 units an unlit dot's middle is no longer white.
constexpr int DotLead = 10;
constexpr int MinDotPitch = DotLead + 3;

bool isDark(const QImage &image, QPoint at)
{
    return qGray(image.pixel(at)) < 128;
}

bool frameDrawn(const QImage &image, const QRect &frame)
{
    const QPoint middle = frame.center();
    return image.rect().contains(frame) && isDark(image, {frame.left(), middle.y()}) &&
           isDark(image, {frame.right(), middle.y()}) && isDark(image, {middle.x(), frame.top()}) &&
           isDark(image, {middle.x(), frame.bottom()});
}

} // namespace

std::optional<SheetLayout> printedSheetLayout(const QImage &image, int formWidth)
{
    const SheetGrid grid = defaultSheetGrid();
    const double r = sheetScale(grid, formWidth, image.width(), image.height());
    if (!frameDrawn(image, sheetFrame(grid, r)))
        return std::nullopt;
    const QRect first = sheetGlyphRect(grid, r, 1, 1);
    const QPoint next = sheetGlyphRect(grid, r, 2, 2).topLeft();
    // Five columns on six pitch cells, seven rows on eight, as printGlyph draws them.
    const QSize dotPitch((first.width() - 10) / 6, (first.height() - 7) / 8);
    if (dotPitch.width() < MinDotPitch || dotPitch.height() < MinDotPitch)
        return std::nullopt;
    const QPoint inDot((DotLead + dotPitch.width()) / 2, (DotLead + dotPitch.height()) / 2);
    const QPoint firstDot =
        first.topLeft() + QPoint(dotPitch.width() / 2, dotPitch.height() / 2) + inDot;
    const QPoint cellPitch = next - first.topLeft();
    return SheetLayout{firstDot, QSize(cellPitch.x(), cellPitch.y()), dotPitch, true};
}

FontDots readSheetDots(const QImage &image, const SheetLayout &layout)
{
    FontDots dots{};
    for (int code = 0; code < GlyphCount; ++code)
        for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
            for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy)
                if (isDark(image, layout.dotCentre(code, indexx, indexy)))
                    dots[code] |= Glyph::dotBit(indexx, indexy);
    return dots;
}

} // namespace kelvane
