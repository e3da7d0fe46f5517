#pragma once

#include <QString>

namespace kelvane {

class FileError;

// The labels of the font import's options, as the dialog shows them and its messages name them.
namespace FontLabel {
inline const QString Crop = QStringLiteral("5 x 7 の外の点を切り捨てる");
inline const QString Strike = QStringLiteral("ストライク");
inline const QString TopRow = QStringLiteral("上端の行");
} // namespace FontLabel

// The editor's Japanese for a reason a library gives in English: the common system errors and
// the font import's own, naming the dialog's label where an option fixes it. A reason not known
// here is kept as it is.
[[nodiscard]] QString japaneseReason(const QString &reason);
// "PATH: 理由".
[[nodiscard]] QString japaneseMessage(const FileError &error);

} // namespace kelvane
