// The ROM dump reader in each of its forms, against the dump writer. The first byte picks the
// form (layout, bit order, record size, cropping); the rest is the dump.
#include "export/rawdump.h"
#include "tests/fuzz/fuzzfont.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static constexpr int RecordSizes[] = {5, 7, 8};
    RawForm form;
    form.layout = data[0] & 1 ? RawLayout::Columns : RawLayout::Rows;
    form.bits = data[0] & 2 ? RawBits::Msb : RawBits::Lsb;
    form.bytesPerGlyph = RecordSizes[(data[0] >> 2) % 3];
    if (form.layout == RawLayout::Rows && form.bytesPerGlyph == 5)
        form.bytesPerGlyph = 7; // five bytes hold no rows dump
    const bool crop = data[0] & 0x80;
    fuzz::checkRoundTrip(
        fuzz::bytesOf(data + 1, size - 1),
        [&](QByteArrayView bytes) { return rawToFont(bytes, form, crop); },
        [&](const FontTable &font) { return fontToRaw(font, form); });
    return 0;
}
