#pragma once

#include <QString>

namespace kelvane {

// The folder the file dialogs start in: the program's own folder where the user may write
// there (a program run from its build or unpacked folder), else the user's home folder (an
// installed program). Both end with a separator.
QString dialogStartFolder(const QString &programFolder);

} // namespace kelvane
