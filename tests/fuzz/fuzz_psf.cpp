// Console font bytes, plain or gzipped, through the PSF reader and the import. A refusal says
// why; an accepted font lights no dot outside the cell and imports the same twice.
#include "fontimport/psffont.h"
#include "fontimport/psfimport.h"
#include "tests/fuzz/fuzzfont.h"

using namespace kelvane;

namespace {

constexpr size_t MaxInput = 64 * 1024;

void checkImport(const QByteArray &bytes, const FontImportOptions &options)
{
    fuzz::checkFontImport([&] { return importPsf(bytes, QStringLiteral("fuzz"), options); });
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
