#pragma once

#include <QByteArray>

namespace kelvane::test {

// The TrueType font with head.unitsPerEm set to 16, as FreeType still accepts: a font designed
// on 2048 units then has outlines 128 ems wide. Empty when the font has no head table.
inline QByteArray withUnitsPerEm16(QByteArray font)
{
    const auto be = [&font](qsizetype at, int bytes) {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | quint8(font.at(at + i));
        return value;
    };
    for (quint32 table = 0; table < be(4, 2); ++table)
        if (font.mid(12 + 16 * table, 4) == "head") {
            const qsizetype head = be(12 + 16 * table + 8, 4);
            font[head + 18] = 0;
            font[head + 19] = 16;
            return font;
        }
    return {};
}

} // namespace kelvane::test
