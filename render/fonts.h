#pragma once

#include <QFont>

namespace kelvane {

// Maps the form fonts' names onto fonts that a Debian desktop has, so that Japanese text shows
// as Japanese glyphs. Call before the first window is made.
void installFontSubstitutions();

// The font for text in which a backslash must look like one (typed escapes, messages that
// name them): the Japanese gothic draws U+005C as a yen sign, so Latin letters come from
// DejaVu Sans and only the rest from the gothic. Sized as base.
[[nodiscard]] QFont backslashTextFont(const QFont &base);

} // namespace kelvane
