#pragma once

#include "sourcetext/tablekeeper.h"

#include <QByteArrayView>

namespace kelvane {

// C preprocessor tables: one "#define NAME_<n> {list}" (or a bare list) per record, n its
// code. The macros of one NAME, wherever they stand, make the table NAME, into keeper.
void readDefines(QByteArrayView text, TableKeeper &keeper);

} // namespace kelvane
