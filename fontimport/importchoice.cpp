#include "fontimport/importchoice.h"

#include "fontimport/psffont.h"

#include <algorithm>

namespace kelvane {

namespace {

// How far a strike's height is from the 7 or 8 rows that fill the cell.
int strikeDistance(int height)
{
    return height < Glyph::Rows ? Glyph::Rows - height : std::max(0, height - Glyph::Rows - 1);
}

// A console font's capitals may start rows below its top; every choice takes them from there.
int topRowOf(const FontFile &font)
{
    return isPsf(font.bytes) ? psfTopRow(readPsf(font.bytes, font.path)) : 0;
}

} // namespace

QList<FontImportOptions> fixingChoices(const FontKind &kind)
{
    QList<FontImportOptions> choices{FontImportOptions{}};
    if (!kind.bitmap)
        return choices;
    choices.append(FontImportOptions{});
    choices.back().crop = true;
    QList<int> strikes = kind.strikeHeights;
    std::stable_sort(strikes.begin(), strikes.end(),
                     [](int a, int b) { return strikeDistance(a) < strikeDistance(b); });
    for (const int height : strikes)
        for (const bool crop : {false, true}) {
            choices.append(FontImportOptions{});
            choices.back().strikeHeight = height;
            choices.back().crop = crop;
        }
    return choices;
}

ImportChoice chooseImport(const FontFile &font)
{
    return chooseImport(font, fontKind(font)); // a damaged font throws here
}

ImportChoice chooseImport(const FontFile &font, const FontKind &kind)
{
    const int topRow = topRowOf(font);
    for (FontImportOptions options : fixingChoices(kind)) {
        options.topRow = topRow;
        try {
            FontImportResult result =
                importFontBytes(font.bytes, font.path, options, font.faceIndex);
            return ImportChoice{kind.description, options, std::move(result)};
        } catch (const FileError &) {
        }
    }
    FontImportOptions defaults;
    defaults.topRow = topRow;
    (void)importFontBytes(font.bytes, font.path, defaults, font.faceIndex);
    throw FileError(font.path, Reason{ReasonCode::NoChoiceImports});
}

} // namespace kelvane
