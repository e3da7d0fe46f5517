#pragma once

#include "fontimport/fontimport.h"
#include "model/fontreading.h"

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

} // namespace kelvane
