#include "tables/tablecoding.h"

#include "model/digitforms.h"
#include "model/packing.h"
#include "tables/dotvalues.h"
#include "tables/recordcodes.h"

#include <bit>

namespace kelvane {

namespace {

// Where a byte (or number) of the table is: its offset, or its line in a source text.
class Places
{
public:
    Places(qsizetype size, const LineMap *lines) : mSize(size), mLines(lines) {}

    [[nodiscard]] FormatError error(qsizetype index, Reason reason) const
    {
        if (!mLines)
            return offsetError(index, std::move(reason));
        return lineError(mLines->lineOf(qBound<qsizetype>(0, index, mSize - 1)), std::move(reason));
    }
    // Whether the first count numbers from start stand on lines of their own, as a header's
    // do; unknown for binary.
    std::optional<bool> endsLine(qsizetype start, qsizetype count) const
    {
        if (!mLines || start + count >= mSize)
            return std::nullopt;
        return mLines->lineOf(start + count - 1) != mLines->lineOf(start + count);
    }
    // As the reasons name it.
    QString unit() const { return mLines ? QStringLiteral("numbers") : QStringLiteral("bytes"); }
    qsizetype size() const { return mSize; }

private:
    qsizetype mSize;
    const LineMap *mLines;
};

// Exactly 256 records: the length must fit, or the message says what would.
TableSpan wholeFontSpan(const TableLayout &layout, const Places &places)
{
    const qsizetype expected = layout.skip + qsizetype(GlyphCount) * layout.bytesPerGlyph;
    if (places.size() == expected)
        return {0, GlyphCount};
    const qsizetype data = qMax<qsizetype>(0, places.size() - layout.skip);
    const qsizetype records = data / layout.bytesPerGlyph;
    if (records >= GlyphCount)
        throw places.error(expected,
                           Reason{ReasonCode::TableLongerThanFont,
                                  {QString::number(places.size() - expected), places.unit(),
                                   QString::number(layout.bytesPerGlyph)}});
    throw places.error(places.size(), Reason{ReasonCode::TableShorterThanFont,
                                             {QString::number(layout.bytesPerGlyph), places.unit(),
                                              QString::number(expected), QString::number(records),
                                              QString::number(data % layout.bytesPerGlyph)}});
}

// Numbers that fill no record: before the first record (a header: --skip) or after the last
// (--count). Source text tells by its lines; a binary table is given both.
FormatError leftOver(const TableLayout &layout, const Places &places, qsizetype records,
                     qsizetype left)
{
    const int firstCode = layout.firstCode.value_or(0);
    const std::optional<bool> header = places.endsLine(layout.skip, left);
    const QString shownLeft = QString::number(left);
    const QString skip = QString::number(layout.skip + left);
    if (header == true)
        return places.error(
            layout.skip, Reason{ReasonCode::HeaderBeforeRecords, {shownLeft, places.unit(), skip}});
    const QString count = QString::number(records);
    if (header == false)
        return places.error(
            layout.skip + records * layout.bytesPerGlyph,
            Reason{ReasonCode::LeftAfterRecords,
                   {shownLeft, places.unit(), codeName(firstCode + int(records) - 1), count}});
    return places.error(
        layout.skip + records * layout.bytesPerGlyph,
        Reason{ReasonCode::LeftInNoRecord,
               {shownLeft, places.unit(), QString::number(layout.bytesPerGlyph), skip, count}});
}

TableSpan partialSpan(const TableLayout &layout, const Places &places)
{
    const int firstCode = layout.firstCode.value_or(0);
    const qsizetype data = qMax<qsizetype>(0, places.size() - layout.skip);
    const qsizetype records = data / layout.bytesPerGlyph;
    if (layout.count) {
        const qsizetype needed = qsizetype(*layout.count) * layout.bytesPerGlyph;
        if (needed > data)
            throw places.error(
                places.size(),
                Reason{ReasonCode::CountPastTable,
                       {QString::number(*layout.count), QString::number(needed), places.unit(),
                        QString::number(layout.skip), QString::number(data)}});
        return {firstCode, *layout.count};
    }
    if (records == 0)
        throw places.error(
            places.size(),
            Reason{ReasonCode::NoRecord, {QString::number(layout.bytesPerGlyph), places.unit()}});
    if (records > GlyphCount - firstCode)
        throw places.error(layout.skip + qsizetype(GlyphCount - firstCode) * layout.bytesPerGlyph,
                           Reason{ReasonCode::MoreRecordsThanCodes,
                                  {QString::number(records),
                                   QString::number(GlyphCount - firstCode), codeName(firstCode)},
                                  QStringLiteral("count")});
    if (data % layout.bytesPerGlyph != 0)
        throw leftOver(layout, places, records, data % layout.bytesPerGlyph);
    return {firstCode, int(records)};
}

TableSpan spanOf(const TableLayout &layout, const Places &places)
{
    if (!layout.firstCode && !layout.count)
        return wholeFontSpan(layout, places);
    return partialSpan(layout, places);
}

ByteDots rowRecordByte(const TableLayout &layout, int index, quint8 value)
{
    const int indexy = index - layout.topRow;
    if (indexy < 0 || indexy >= Glyph::Rows)
        return {0, value, true};
    const quint8 dots = dotsOfByte(value, layout.firstBit);
    const quint8 outside = strayBits(value, layout.firstBit) | quint8(dots >> Glyph::Columns);
    return {rowDots(dots, quint8(indexy)), outside, false};
}

ByteDots columnRecordByte(const TableLayout &layout, int index, quint8 value)
{
    if (index >= Glyph::Columns)
        return {0, value, false};
    const quint8 dots = dotsOfByte(value, layout.firstBit);
    const quint8 window = quint8(0x7F << layout.topRow);
    const bool stray = strayBits(value, layout.firstBit) != 0;
    const quint8 outside = stray ? value : quint8(dots & ~window);
    return {columnDots(quint8(dots >> layout.topRow), quint8(index)), outside, !stray};
}

FormatError outsideError(const Places &places, qsizetype index, int code, quint8 value,
                         bool rowsAway)
{
    return places.error(
        index, Reason{rowsAway ? ReasonCode::DotsOutsideRows : ReasonCode::DotsOutsideWindow,
                      {codeName(code), codeName(value)}});
}

Glyph::DotBits recordDots(QByteArrayView record, const TableLayout &layout, int code,
                          qsizetype start, const Places &places)
{
    Glyph::DotBits dots = 0;
    for (int index = 0; index < record.size(); ++index) {
        const quint8 value = quint8(record[index]);
        const ByteDots part = recordByteDots(layout, index, value);
        if (part.outside && !layout.crop)
            throw outsideError(places, start + index, code, value, part.belowOrAbove);
        dots |= part.dots;
    }
    return storedDots(layout, dots);
}

FontDots readTable(QByteArrayView bytes, const TableLayout &layout, const FontDots &base,
                   const Places &places)
{
    if (std::optional<Reason> problem = layoutProblem(layout))
        throw places.error(0, std::move(*problem));
    const TableSpan span = spanOf(layout, places);
    FontDots dots = base;
    for (int i = 0; i < span.count; ++i) {
        const qsizetype start = layout.skip + qsizetype(i) * layout.bytesPerGlyph;
        const int code = span.firstCode + i;
        dots[code] =
            recordDots(bytes.sliced(start, layout.bytesPerGlyph), layout, code, start, places);
    }
    return dots;
}

quint8 recordByte(const TableLayout &layout, const Glyph &glyph, int index)
{
    if (layout.layout == RawLayout::Columns)
        return index < Glyph::Columns
                   ? columnByte(glyph, quint8(index), layout.firstBit, layout.topRow)
                   : 0;
    const int indexy = index - layout.topRow;
    return indexy >= 0 && indexy < Glyph::Rows ? rowByte(glyph, quint8(indexy), layout.firstBit)
                                               : 0;
}

} // namespace

int windowBytes(const TableLayout &layout)
{
    return layout.layout == RawLayout::Columns ? Glyph::Columns : layout.topRow + Glyph::Rows;
}

ByteDots recordByteDots(const TableLayout &layout, int index, quint8 value)
{
    return layout.layout == RawLayout::Rows ? rowRecordByte(layout, index, value)
                                            : columnRecordByte(layout, index, value);
}

Glyph::DotBits storedDots(const TableLayout &layout, Glyph::DotBits dots)
{
    return layout.bottomFirst ? applyGlyphTool(GlyphTool::Flip, dots) : dots;
}

FontReading decodeTable(QByteArrayView bytes, const TableLayout &layout, const FontDots &base,
                        const LineMap *lines)
{
    const Places places(bytes.size(), lines);
    return readCatching([&] { return readTable(bytes, layout, base, places); });
}

TableSpan decodedSpan(qsizetype size, const TableLayout &layout)
{
    if (!layout.firstCode && !layout.count)
        return {0, GlyphCount};
    const int firstCode = layout.firstCode.value_or(0);
    const qsizetype records = qMax<qsizetype>(0, size - layout.skip) / layout.bytesPerGlyph;
    return {firstCode,
            layout.count.value_or(int(qMin<qsizetype>(records, GlyphCount - firstCode)))};
}

TableSpan encodedSpan(const TableLayout &layout)
{
    const int firstCode = layout.firstCode.value_or(0);
    return {firstCode, layout.count.value_or(GlyphCount - firstCode)};
}

// Every dot of a record comes from exactly one lit bit, so the bits that gave none are the
// difference of the two counts.
int droppedDots(QByteArrayView bytes, const TableLayout &layout, const FontDots &decoded)
{
    const TableSpan span = decodedSpan(bytes.size(), layout);
    int bits = 0;
    for (const char byte : bytes.sliced(layout.skip, qsizetype(span.count) * layout.bytesPerGlyph))
        bits += std::popcount(quint8(byte));
    int dots = 0;
    for (int code = span.firstCode; code < span.firstCode + span.count; ++code)
        dots += std::popcount(decoded[code]);
    return bits - dots;
}

QByteArray encodeTable(const FontTable &font, const TableLayout &layout)
{
    const TableSpan span = encodedSpan(layout);
    QByteArray bytes(layout.skip, '\0');
    bytes.reserve(layout.skip + span.count * layout.bytesPerGlyph);
    for (int code = span.firstCode; code < span.firstCode + span.count; ++code) {
        Glyph stored;
        stored.setDots(storedDots(layout, font.glyph(code).dots()));
        for (int index = 0; index < layout.bytesPerGlyph; ++index)
            bytes += char(recordByte(layout, stored, index));
    }
    if (layout.codeBytes)
        bytes = withCodes(bytes, layout, span.firstCode);
    return layout.dotWidth ? dotNumbers(bytes, *layout.dotWidth) : bytes;
}

namespace {

// The bits of a record's byte index that hold dots of the window.
quint8 windowMask(const TableLayout &layout, int index)
{
    quint8 mask = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (recordByteDots(layout, index, quint8(1u << bit)).dots != 0)
            mask |= quint8(1u << bit);
    return mask;
}

} // namespace

QByteArray encodeTableOver(const FontTable &font, const TableLayout &layout,
                           QByteArrayView original)
{
    QByteArray bytes = encodeTable(font, layout);
    if (layout.codeBytes || layout.dotWidth)
        return bytes;
    QList<quint8> masks;
    for (int index = 0; index < layout.bytesPerGlyph; ++index)
        masks << windowMask(layout, index);
    for (qsizetype i = 0; i < qMin(bytes.size(), original.size()); ++i) {
        const quint8 mask = i < layout.skip ? 0 : masks[(i - layout.skip) % layout.bytesPerGlyph];
        bytes[i] = char((quint8(bytes[i]) & mask) | (quint8(original[i]) & ~mask));
    }
    return bytes;
}

} // namespace kelvane
