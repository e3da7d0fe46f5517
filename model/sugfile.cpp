#include "model/sugfile.h"

#include "model/bitweight.h"
#include "model/filebytes.h"

#include <array>
#include <cstring>

namespace kelvane {

namespace {

constexpr char Signature[] = "QZR GLYPH TABLE"; // 15 characters and its closing NUL

// Compares the text in front of the first NUL (all 16 bytes when there is none) with the
// signature, so only the exact 15 characters followed by a NUL pass.
bool signatureMatches(const QByteArray &bytes)
{
    const char *head = bytes.constData();
    const void *nul = std::memchr(head, 0, SugSignatureSize);
    const qsizetype length = nul ? static_cast<const char *>(nul) - head : SugSignatureSize;
    return length == qsizetype(sizeof Signature - 1) && std::memcmp(head, Signature, length) == 0;
}

// Row byte: bit 4 is the leftmost dot (indexx 0), bit 0 the rightmost; bits 5..7 unused.
//   dots  . X X X .   ->  0b01110 = 0x0E
quint8 rowByte(const Glyph &glyph, quint8 row)
{
    quint8 value = 0;
    for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
        value |= Shape_2_bit(glyph.GetDot(indexx, row), Glyph::Columns - 1 - indexx);
    return value;
}

// The dots that a row byte lights in row 0; shifted by r for row r. Built from the bit weights
// as rowByte reads them: weight 0x10 is indexx 0 (bit 0 of the set), 0x01 is indexx 4 (bit 28).
constexpr std::array<Glyph::DotBits, 32> RowSpread = [] {
    std::array<Glyph::DotBits, 32> spread{};
    for (int value = 0; value < 32; ++value)
        for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
            if (value & BitWeights[Glyph::Columns - 1 - indexx])
                spread[value] |= Glyph::dotBit(indexx, 0);
    return spread;
}();

Glyph::DotBits recordDots(const quint8 *record)
{
    Glyph::DotBits dots = 0;
    for (quint8 row = 0; row < Glyph::Rows; ++row)
        dots |= RowSpread[record[row] & 0x1F] << row; // bits 5..7 play no part
    return dots;
}

} // namespace

QByteArray encodeSug(const FontTable &font)
{
    QByteArray bytes(Signature, SugSignatureSize);
    bytes.reserve(SugFileSize);
    for (int code = 0; code < GlyphCount; ++code)
        for (quint8 row = 0; row < Glyph::Rows; ++row)
            bytes.append(char(rowByte(font.glyph(code), row)));
    return bytes;
}

LoadOutcome decodeSug(const QByteArray &bytes, const FontTable &font)
{
    // A file cut short is refused whole, so a failed load never leaves a half-loaded font.
    if (bytes.size() < SugFileSize || !signatureMatches(bytes))
        return LoadOutcome::WrongFormat;
    const auto *record = reinterpret_cast<const quint8 *>(bytes.constData()) + SugSignatureSize;
    for (int code = 0; code < GlyphCount; ++code, record += Glyph::Rows)
        font.glyph(code).setDots(recordDots(record));
    return LoadOutcome::Loaded;
}

void writeSugFile(const FontTable &font, const QString &path)
{
    writeFileSafely(path, encodeSug(font));
}

LoadOutcome readSugFile(const FontTable &font, const QString &path)
{
    return decodeSug(readRegularFile(path, SugFileSize), font);
}

} // namespace kelvane
