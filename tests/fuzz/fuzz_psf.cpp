// Console font bytes, plain or gzipped, through the PSF reader and the import. A refusal says
// why; an accepted font lights no dot outside the cell and imports the same twice.
#include "fontimport/psffont.h"
#include "fontimport/psfimport.h"
#include "model/fileerror.h"
#include "tests/fuzz/fuzzfont.h"

using namespace kelvane;

namespace {

constexpr size_t MaxInput = 64 * 1024;

void checkImport(const QByteArray &bytes, const FontImportOptions &options)
{
    try {
        const FontImportResult result = importPsf(bytes, QStringLiteral("fuzz"), options);
        for (const Glyph::DotBits dots : result.dots)
            if (dots & ~Glyph::AllLit)
                fuzz::fail("a dot outside the cell");
        for (const QList<int> &codes : {result.noCharacter, result.missingInFont})
            for (const int code : codes)
                if (result.dots[code] != 0)
                    fuzz::fail("a code reported unlit has dots");
        if (importPsf(bytes, QStringLiteral("fuzz"), options).dots != result.dots)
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
    (void)isPsf(bytes);
    FontImportOptions options;
    options.crop = true;
    checkImport(bytes, options);
    options.crop = false;
    options.topRow = 3;
    options.codePage = CodePage::JisX0201;
    checkImport(bytes, options);
    return 0;
}
