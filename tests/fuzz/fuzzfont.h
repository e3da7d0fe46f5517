#pragma once

#include "model/fontreading.h"
#include "model/fonttable.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdio>
#include <cstdlib>

namespace kelvane::fuzz {

// A font unlike a new one, so that a reader which touched it on refusal would show.
inline void drawPattern(FontTable &font)
{
    for (int code = 0; code < GlyphCount; ++code)
        font.glyph(code).setDots(Glyph::DotBits(code) * 0x9E3779B97ull & Glyph::AllLit);
}

// libFuzzer reports an abort as a crash, with the input that caused it.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The invariant of every reader that returns a FontReading: a refusal says where and why; an
// accepted font, written by write and read again, gives the same dots.
template <typename Read, typename Write>
void checkRoundTrip(QByteArrayView bytes, Read read, Write write)
{
    const FontReading first = read(bytes);
    if (!first.dots) {
        if (first.error.reason.isEmpty())
            fail("a refusal without a reason");
        return;
    }
    PlainFont font;
    drawPattern(font.table());
    setFontDots(font.table(), *first.dots);
    if (fontDots(font.table()) != *first.dots)
        fail("the dots read do not fit a glyph");
    const QByteArray written = write(font.table());
    const FontReading again = read(written);
    if (!again.dots)
        fail("a written font does not read back");
    if (*again.dots != *first.dots)
        fail("read, write, read changed the font");
}

} // namespace kelvane::fuzz
