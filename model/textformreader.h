#pragma once

#include "model/fontreading.h"

#include <QByteArrayView>

namespace kelvane {

// Reads the text form that fontToText writes: 256 blocks in code order, each the line "0xNN"
// and 7 rows of 5 dots, '#' lit and '.' unlit. White space at either end of a line and blank
// lines between blocks are allowed, so a file that passed through an editor still loads.
[[nodiscard]] FontReading textToFont(QByteArrayView text);

} // namespace kelvane
