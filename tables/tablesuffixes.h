#pragma once

#include <QStringList>

namespace kelvane {

// The suffixes of the files the table reader takes, without the dot: those of the forms it
// writes, then the source languages whose tables it reads as they stand.
[[nodiscard]] const QStringList &tableFileSuffixes();

} // namespace kelvane
