/*
 * Carries the file handling of the import and export commands, turning FileError exceptions into
 * printed messages and empty or false results. importToSug chains reading, decoding and saving;
 * exportFromSug loads, converts and writes. The helpers print the reason when they fail, so these
 * two only choose the exit status.
 */
#include "cli/interchangefiles.h"

#include "cli/command.h"
#include "cli/fontinput.h"
#include "model/filebytes.h"
#include "model/fileerror.h"
#include "model/sugfile.h"

namespace kelvane::cli {

namespace {

// Far above any font in any of the formats (a BDF of 256 glyphs is some 30 KB), and low
// enough that a wrong file name does not fill the memory.
constexpr qint64 MaxInputBytes = 16 * 1024 * 1024;

} // namespace

std::optional<QByteArray> readInputOrReport(const QString &path)
{
    try {
        // One byte more than the limit is asked for, so that a file of exactly 16777216 bytes
        // passes while a longer one shows itself with 16777217 and is refused.
        QByteArray bytes = readRegularFile(path, MaxInputBytes + 1);
        if (bytes.size() <= MaxInputBytes)
            return bytes;
        printFileError(path, QStringLiteral("larger than 16 MiB: no font file is that long"));
    } catch (const FileError &error) {
        printFileError(error.path(), error.reason());
    }
    return std::nullopt;
}

std::optional<FontDots> dotsOrReport(const FontReading &reading, const QString &path)
{
    if (!reading.dots)
        printFileError(path, reading.error.message());
    return reading.dots;
}

std::optional<FontDots> loadDotsOrReport(const QString &sugPath)
{
    PlainFont font;
    if (!loadFontOrReport(font.table(), sugPath))
        return std::nullopt;
    return fontDots(font.table());
}

bool writeOrReport(const QString &path, const QByteArray &bytes)
{
    try {
        writeFileAtomically(path, bytes);
        return true;
    } catch (const FileError &error) {
        printFileError(error.path(), error.reason());
        return false;
    }
}

int importToSug(const QString &input, const QString &sugPath, const FontReader &read)
{
    const std::optional<QByteArray> bytes = readInputOrReport(input);
    // Without bytes the reader is not called; both failures end in an empty dots, already
    // reported, and the return below leaves sugPath untouched.
    const std::optional<FontDots> dots = bytes ? dotsOrReport(read(*bytes), input) : std::nullopt;
    if (!dots)
        return ExitFileError;
    PlainFont font;
    setFontDots(font.table(), *dots);
    return writeOrReport(sugPath, encodeSug(font.table())) ? ExitOk : ExitFileError;
}

int exportFromSug(const QString &sugPath, const QString &output, const FontWriter &write)
{
    PlainFont font;
    if (!loadFontOrReport(font.table(), sugPath))
        return ExitFileError;
    return writeOrReport(output, write(font.table())) ? ExitOk : ExitFileError;
}

} // namespace kelvane::cli
