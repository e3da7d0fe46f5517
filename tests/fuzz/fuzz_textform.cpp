// The text form reader, against the writer of the same form.
#include "model/textform.h"
#include "model/textformreader.h"
#include "tests/fuzz/fuzzfont.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::checkRoundTrip(
        fuzz::bytesOf(data, size), [](QByteArrayView bytes) { return textToFont(bytes); },
        [](const FontTable &font) { return fontToText(font); });
    return 0;
}
