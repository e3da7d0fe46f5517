#pragma once

#include <QtGlobal>

#include <array>

namespace kelvane {

// Weight of bit position i, for i = 0..7.
inline constexpr std::array<quint8, 8> BitWeights = {1, 2, 4, 8, 16, 32, 64, 128};

// The weight of bit position index when flag is true (any non-zero value), else 0. Every
// packing of dots into bytes gets its bits this way.
// Inline: the exporters call it for every dot of every glyph.
inline quint8 Shape_2_bit(qint32 flag, int index)
{
    return flag != 0 ? BitWeights[index] : 0;
}

} // namespace kelvane
