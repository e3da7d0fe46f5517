#pragma once

#include "charsets/codepage932.h"
#include "formats/asciiline.h"

#include <QByteArray>
#include <QStringView>

namespace kelvane {

// The bytes of an exported source file: 8-bit text in code page 932, every line (the last
// included) ending in CR LF, no byte-order mark. Built whole in memory, so that the same bytes
// can go to a file or to standard output.
class SourceText
{
public:
    // The largest export (21028 bytes) fits the first allocation.
    static constexpr qsizetype InitialCapacity = 24 * 1024;

    // Throws ReasonError when the C library has no converter for code page 932.
    SourceText();

    // The line is built whole by the caller; an empty one is a blank line.
    void addLine(QStringView line);
    // An ASCII line needs no converting: code page 932 keeps ASCII as it is.
    void addLine(const AsciiLine &line);

    [[nodiscard]] QByteArray take();

private:
    void put(const char *bytes, qsizetype size);

    Cp932Encoder mEncoder;
    // Filled up to mFill and cut there by take(): appending to a QByteArray line by line
    // costs more than the text itself.
    QByteArray mBytes;
    qsizetype mFill = 0;
    QByteArray mEncoded;
};

} // namespace kelvane
