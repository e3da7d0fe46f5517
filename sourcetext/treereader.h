#pragma once

#include "model/fontreading.h"
#include "sourcetext/tablekeeper.h"

#include <QByteArrayView>

#include <optional>

namespace kelvane {

// Lists, objects, match arms and case labels of source text, into keeper; an error for a
// text nested too deep. Depth is bounded; nothing recurses.
[[nodiscard]] std::optional<FormatError> readTree(QByteArrayView text, TableKeeper &keeper);

} // namespace kelvane
