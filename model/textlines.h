#pragma once

#include <QByteArrayView>
#include <QList>

namespace kelvane {

// The lines of a text; line n (counted from 1, as messages name it) is element n - 1. LF ends
// a line and a CR before it is dropped, so files from either system read alike. Text that ends
// in LF has no empty line after it.
[[nodiscard]] QList<QByteArrayView> textLines(QByteArrayView text);

// The line without white space at either end (space, tab, CR, form feed, vertical tab).
[[nodiscard]] QByteArrayView trimmed(QByteArrayView line);

// The line without any white space, upper-cased: the source readers compare entries in this
// form, so that spacing and the case of hex digits and keywords play no part.
[[nodiscard]] QByteArray compacted(QByteArrayView line);

} // namespace kelvane
