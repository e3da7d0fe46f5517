#pragma once

#include <QList>

namespace kelvane {

// Each item's character, of a list of characters or a string.
using CharacterList = QList<char32_t>;

} // namespace kelvane
