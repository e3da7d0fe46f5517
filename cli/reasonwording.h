#pragma once

#include "model/fileerror.h"
#include "model/fontreading.h"

#include <QString>

namespace kelvane::cli {

// The command line's English for a library's reason: options as "--skip", the system's
// errors in its own words.
[[nodiscard]] QString englishReason(const Reason &reason);
// "line 12", "offset 1800"; empty for no place.
[[nodiscard]] QString englishPlace(const Place &place);
// "line 12: reason".
[[nodiscard]] QString englishMessage(const FormatError &error);
// "PATH: line 12: reason", the path as it stands.
[[nodiscard]] QString englishMessage(const FileError &error);

} // namespace kelvane::cli
