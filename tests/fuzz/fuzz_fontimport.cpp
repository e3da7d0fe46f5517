// Font bytes through FreeType and the whole import. A refusal says why; an accepted font lights
// no dot outside the cell and none at a code it reports unlit, and imports the same twice.
#include "fontimport/fontimport.h"
#include "tests/fuzz/fuzzfont.h"

using namespace kelvane;

namespace {

constexpr size_t MaxInput = 64 * 1024;

void checkImport(const QByteArray &bytes, const FontImportOptions &options)
{
    fuzz::checkFontImport([&] { return importFontBytes(bytes, QStringLiteral("fuzz"), options); });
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
