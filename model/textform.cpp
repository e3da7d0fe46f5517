#include "model/textform.h"

namespace kelvane {

QByteArray fontToText(const FontTable &font)
{
    QByteArray text;
    text.reserve(GlyphCount * (5 + Glyph::Rows * (Glyph::Columns + 1)));
    for (int code = 0; code < GlyphCount; ++code) {
        text += "0x" + QByteArray::number(code, 16).toUpper().rightJustified(2, '0') + '\n';
        const Glyph &glyph = font.glyph(code);
        for (quint8 y = 0; y < Glyph::Rows; ++y) {
            for (quint8 x = 0; x < Glyph::Columns; ++x)
                text += glyph.GetDot(x, y) ? '#' : '.';
            text += '\n';
        }
    }
    return text;
}

} // namespace kelvane
