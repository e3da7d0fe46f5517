#pragma once

#include "model/fonttable.h"
#include "model/reason.h"
#include "tables/tableform.h"
#include "tables/tablelayout.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelvane {

// The table in layout, as bytes or as an array called name (an identifier): one glyph per
// line with its code and printable character in a comment, the header bytes on a line of
// their own. C compiles as C and C++; Python is a bytes(...) expression assigned to name. A
// keyed form (tables/tableform.h) writes each glyph under its code; the layout has no header
// (tableFormProblem). Over the numbers of the table the font was read from, what the font
// cannot hold is kept from original (encodeTableOver).
[[nodiscard]] QByteArray encodeTableText(const FontTable &font, const TableLayout &layout,
                                         TableForm form, const QString &name,
                                         QByteArrayView original = {});
// Why the form cannot hold a table of that layout (a keyed form has no place for a header),
// nullopt when it can.
[[nodiscard]] std::optional<Reason> tableFormProblem(TableForm form, const TableLayout &layout);

// A C identifier: a letter or '_', then letters, digits and '_'.
[[nodiscard]] bool isIdentifier(QStringView name);
// True when name is a word the form reserves (a keyword, a register, a size), which its
// compiler or assembler refuses as an array's name.
[[nodiscard]] bool isReservedWord(TableForm form, QStringView name);

} // namespace kelvane
