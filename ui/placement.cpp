#include "ui/placement.h"

#include <algorithm>

namespace kelvane {

namespace {

// One axis: the start moved back until the end fits, but never before the area's start.
int placedStart(int start, int length, int areaStart, int areaLength)
{
    const int latest = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, latest));
}

} // namespace

QPoint placedOnScreen(const QRect &frame, const QRect &available)
{
    return {placedStart(frame.x(), frame.width(), available.x(), available.width()),
            placedStart(frame.y(), frame.height(), available.y(), available.height())};
}

} // namespace kelvane
