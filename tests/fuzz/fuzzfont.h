#pragma once

#include "cli/reasonwording.h"
#include "model/fileerror.h"
#include "model/fontreading.h"
#include "model/fonttable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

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
        if (cli::englishReason(first.error.reason).isEmpty())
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

// The invariant of every font import: a refusal says why; an accepted font lights no dot outside
// the cell and none at a code it reports unlit, and the same bytes import the same twice.
template <typename Import> void checkFontImport(Import import)
{
    try {
        const auto result = import();
        for (const Glyph::DotBits dots : result.dots)
            if (dots & ~Glyph::AllLit)
                fail("a dot outside the cell");
        for (const QList<int> &codes : {result.noCharacter, result.missingInFont})
            for (const int code : codes)
                if (result.dots[code] != 0)
                    fail("a code reported unlit has dots");
        if (import().dots != result.dots)
            fail("the same bytes imported differently");
    } catch (const FileError &error) {
        if (cli::englishReason(error.reason()).isEmpty())
            fail("a refusal without a reason");
    }
}

} // namespace kelvane::fuzz
