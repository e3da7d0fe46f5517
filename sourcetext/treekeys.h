#pragma once

#include "sourcetext/recordkey.h"
#include "sourcetext/treeframe.h"

#include <optional>

namespace kelvane {

// The tree reader's keys: the frame's pending literal or number read as a record's key.

// The pending key, or the range it ends.
[[nodiscard]] std::optional<RecordKey> patternKey(TreeFrame &frame);
// One alternative of "'A' | 'a' =>" (or of "1 | 2", should no key mark follow); true when
// the pending token was taken as one.
[[nodiscard]] bool takeAlternative(TreeFrame &frame);
// The start of a range pattern: 'a'..='z' or 'a'..'z' in Rust, case 'a' ... 'z': in C; true
// when the pending token was taken as one.
[[nodiscard]] bool takeRangeStart(TreeFrame &frame);

} // namespace kelvane
