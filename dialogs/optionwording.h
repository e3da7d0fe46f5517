#pragma once

#include "tables/tableoptions.h"

#include <QString>
#include <QStringList>

namespace kelvane {

// The option rows' labels in the editor's language now: the library keeps the Japanese source
// texts, the editor translates them where it shows them.

// The label as a form row shows it: "ヘッダ(&H):", "&Header:".
[[nodiscard]] QString editorOptionLabel(TableOption option);
// The label without its access key and colon: "ヘッダ", "Header".
[[nodiscard]] QString editorOptionName(TableOption option);
// An option as the editor's messages name it, by the label of its box: 「ヘッダ」, “Header”.
[[nodiscard]] QString editorOptionWord(TableOption option);
// The check box that gives an optional number: "指定(&F)".
[[nodiscard]] QString editorGivenLabel(const TableOptionRow &row);
// A choice's entries in the layout box: 行ごと, 列ごと for the layout.
[[nodiscard]] QStringList editorChoiceLabels(const TableOptionRow &row);
[[nodiscard]] QString editorLayoutLabel(RawLayout layout);
// Between the entries of a list in a line: "、", ", ".
[[nodiscard]] QString editorListSeparator();

} // namespace kelvane
