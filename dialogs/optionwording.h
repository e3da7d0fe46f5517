#pragma once

#include "tables/tableoptions.h"

#include <QString>

namespace kelvane {

// An option as the editor's messages name it, by the label of its box: 「ヘッダ」.
[[nodiscard]] QString editorOptionWord(TableOption option);

} // namespace kelvane
