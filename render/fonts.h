#pragma once

namespace kelvane {

// Maps the form fonts' names onto fonts that a Debian desktop has, so that Japanese text shows
// as Japanese glyphs. Call before the first window is made.
void installFontSubstitutions();

} // namespace kelvane
