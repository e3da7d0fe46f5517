#pragma once

#include "fontimport/importoptions.h"
#include "model/fileerror.h"
#include "model/fontreading.h"

#include <QList>
#include <QString>

namespace kelvane {

// What rendering a face into the cells gives, before the codes are accounted for.
struct ImportedDots
{
    FontDots dots{};
    int cutDots = 0;
    QList<int> cutCodes; // the codes that lost dots, ascending
    int pixelSize = 0;
    Hinting hinting = Hinting::Native;
};

// Without crop, pixels a glyph loses to the cell refuse the font, and crop is what fixes it.
inline void refuseCut(int cut, bool crop, const QString &path, int code)
{
    if (cut > 0 && !crop)
        throw FileError(
            path, Reason{ReasonCode::GlyphOutsideCell, {codeName(code)}, QStringLiteral("crop")});
}

// One code's dots into a result (ImportedDots or FontImportResult), the pixels the cell cut off
// counted.
template <typename Result> void keepCell(Result &result, int code, Glyph::DotBits dots, int cut)
{
    result.dots[code] = dots;
    result.cutDots += cut;
    if (cut > 0)
        result.cutCodes.append(code);
}

} // namespace kelvane
