#pragma once

#include <QByteArray>
#include <QString>

namespace kelvane {

// Reads at most maxBytes from the start of a regular file. A directory, a FIFO or a device is
// refused at once (a FIFO with no writer would otherwise block forever). Throws FileError.
[[nodiscard]] QByteArray readRegularFile(const QString &path, qint64 maxBytes);

// Writes all bytes to the descriptor: a short write is retried, one that makes no progress is
// an error (a full disk, a size limit). Throws FileError naming path.
void writeAllBytes(const QString &path, int fd, const char *data, qsizetype size);

// Writes bytes to the file in place, created or truncated: not atomic, so when a write fails
// the bytes that reached the file stay in it. Throws FileError naming path.
void writeFileInPlace(const QString &path, const QByteArray &bytes);

// Replaces the file with bytes, all or nothing (temporary file, fsync, rename): on any failure
// no temporary file remains. Throws FileError.
void writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace kelvane
