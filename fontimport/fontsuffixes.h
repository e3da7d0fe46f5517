#pragma once

#include <QString>
#include <QStringList>

namespace kelvane {

// The suffixes of the font files the font import reads, without the dot; a gzipped console
// or PCF font by both of its last two ("psf.gz").
[[nodiscard]] const QStringList &fontFileSuffixes();
// Whether the name ends in one of them, in any case.
[[nodiscard]] bool hasFontSuffix(const QString &fileName);

} // namespace kelvane
