#pragma once

#include "model/fileerror.h"
#include "model/fontreading.h"

#include <QString>
#include <QtGlobal>

namespace kelvane {

// The font import's one option no table has, as its label and its messages name it.
inline constexpr char StrikeLabel[] = QT_TRANSLATE_NOOP("Reason", "ストライク"); // a source text

// The editor's words for a library's reason, in the language now installed (the Japanese is
// the source text, translated in the context "Reason"): options by the labels of the editor's
// boxes (「ヘッダ」), the system's errors in its own words.
[[nodiscard]] QString editorReason(const Reason &reason);
// "12 行目", "オフセット 1800" ("Line 12", "Offset 1800"); empty for no place.
[[nodiscard]] QString editorPlace(const Place &place);
// "12 行目: 理由".
[[nodiscard]] QString editorMessage(const FormatError &error);
// "PATH: 12 行目: 理由".
[[nodiscard]] QString editorMessage(const FileError &error);

} // namespace kelvane
