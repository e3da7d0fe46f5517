#pragma once

#include "model/fontreading.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace kelvane::cli {

// The steps that the import and export commands share. Each one that fails prints
// "kelvane-cli: PATH: reason" on stderr and gives nothing back; the command then exits 1
// without having written anything.

[[nodiscard]] std::optional<QByteArray> readInputOrReport(const QString &path);
[[nodiscard]] std::optional<FontDots> dotsOrReport(const FontReading &reading, const QString &path);
[[nodiscard]] std::optional<FontDots> loadDotsOrReport(const QString &sugPath);
[[nodiscard]] bool writeOrReport(const QString &path, const QByteArray &bytes);

using FontReader = std::function<FontReading(QByteArrayView bytes)>;
using FontWriter = std::function<QByteArray(const FontTable &font)>;

// Reads input with read and saves the font as a .SUG file. Returns the exit status.
int importToSug(const QString &input, const QString &sugPath, const FontReader &read);
// Loads a .SUG file and writes what write makes of it. Returns the exit status.
int exportFromSug(const QString &sugPath, const QString &output, const FontWriter &write);

} // namespace kelvane::cli
