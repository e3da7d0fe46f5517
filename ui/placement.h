#pragma once

#include <QRect>

namespace kelvane {

// Where a window of outer rectangle frame stands on a screen whose free area is available:
// where it is when it fits, else moved in just enough to be whole on it. A window larger than
// the area keeps its top-left corner (and so its title bar and menus) on screen.
QPoint placedOnScreen(const QRect &frame, const QRect &available);

} // namespace kelvane
