#include "dialogs/optionwording.h"

namespace kelvane {

QString editorOptionWord(TableOption option)
{
    return optionWord(option, Wording::Editor);
}

} // namespace kelvane
