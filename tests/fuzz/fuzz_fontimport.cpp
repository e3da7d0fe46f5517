// Font bytes through FreeType and the whole import. A refusal says why; an accepted font lights
// no dot outside the cell and none at a code it reports unlit, and imports the same twice.
#include "fontimport/fontimport.h"
#include "model/fileerror.h"
#include "tests/fuzz/fuzzfont.h"

using namespace kelvane;

namespace {

constexpr size_t MaxInput = 64 * 1024;

void checkUnlit(const FontImportResult &result, const QList<int> &codes)
{
    for (const int code : codes)
        if (result.dots[code] != 0)
            fuzz::fail("a code reported unlit has dots");
}

void checkImport(const QByteArray &bytes, const FontImportOptions &options)
{
    try {
        const FontImportResult result = importFontBytes(bytes, QStringLiteral("fuzz"), options);
        for (const Glyph::DotBits dots : result.dots)
            if (dots & ~Glyph::AllLit)
                fuzz::fail("a dot outside the cell");
        checkUnlit(result, result.noCharacter);
        checkUnlit(result, result.missingInFont);
        if (importFontBytes(bytes, QStringLiteral("fuzz"), options).dots != result.dots)
            fuzz::fail("the same bytes imported differently");
    } catch (const FileError &error) {
        if (error.reason().isEmpty())
            fuzz::fail("a refusal without a reason");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > MaxInput)
        return 0;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    checkImport(bytes, {});
    FontImportOptions options;
    options.crop = true;
    options.topRow = 1;
    options.pixelSize = 6;
    options.hinting = Hinting::None;
    checkImport(bytes, options);
    return 0;
}
