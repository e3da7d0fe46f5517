/*
 * Checks whether the numbers of a TableLayout fit together, and supplies ready-made layouts by
 * name. layoutProblem runs four checks in a fixed order and hands back the first Reason found; an
 * empty result means the layout passed, which identifyTable uses to filter the combinations it
 * generates. Each check is a pure function of the layout, so the only lasting state is the
 * constant preset list.
 */
#include "tables/tablelayout.h"

#include "model/fontreading.h"
#include "model/packing.h"

namespace kelvane {

namespace {

constexpr int MinRowBytes = Glyph::Rows;
constexpr int MinColumnBytes = Glyph::Columns;
constexpr int MaxRecordBytes = 16;
constexpr int MaxTopRow = 8;

using Problem = std::optional<Reason>;

// The values become the Reason's arguments in the order given, so that order belongs to each code.
Problem problemOf(ReasonCode code, std::initializer_list<int> values)
{
    QStringList args;
    for (const int value : values)
        args << QString::number(value);
    return Reason{code, args};
}

Problem recordSizeProblem(const TableLayout &layout)
{
    const bool rows = layout.layout == RawLayout::Rows;
    const int least = rows ? MinRowBytes : MinColumnBytes;
    if (layout.bytesPerGlyph >= least && layout.bytesPerGlyph <= MaxRecordBytes)
        return {};
    return problemOf(rows ? ReasonCode::RowRecordSize : ReasonCode::ColumnRecordSize,
                     {layout.bytesPerGlyph, least, MaxRecordBytes});
}

// A row needs 5 dots in its byte; a column needs 7 below its top row.
Problem firstBitProblem(const TableLayout &layout)
{
    // The range comes first, so dotsPerByte only sees a bit from 0 to 7.
    if (layout.firstBit < 0 || layout.firstBit > 7)
        return problemOf(ReasonCode::FirstBitOutOfRange, {layout.firstBit});
    const int held = dotsPerByte(layout.firstBit);
    if (layout.layout == RawLayout::Rows && held < Glyph::Columns)
        return problemOf(ReasonCode::FirstBitShortForRow, {layout.firstBit, held});
    // A byte has 8 bits, so a column layout can have a top row of 1 at most, though topRowProblem
    // alone would let 8 through.
    if (layout.layout == RawLayout::Columns && held < Glyph::Rows + layout.topRow)
        return problemOf(ReasonCode::FirstBitShortForColumn,
                         {layout.firstBit, held, layout.topRow, Glyph::Rows + layout.topRow});
    return {};
}

Problem topRowProblem(const TableLayout &layout)
{
    if (layout.topRow < 0 || layout.topRow > MaxTopRow)
        return problemOf(ReasonCode::TopRowOutOfRange, {layout.topRow, MaxTopRow});
    // With 8-byte records, top row 1 uses bytes 1 to 7 and fits; top row 2 would need bytes 2 to
    // 8, so 9 bytes, and is refused.
    if (layout.layout == RawLayout::Rows && layout.topRow + Glyph::Rows > layout.bytesPerGlyph)
        return problemOf(ReasonCode::TopRowPastRecord,
                         {layout.topRow, layout.topRow + Glyph::Rows - 1,
                          layout.topRow + Glyph::Rows, layout.bytesPerGlyph});
    return {};
}

Problem rangeProblem(const TableLayout &layout)
{
    const int firstCode = layout.firstCode.value_or(0);
    if (layout.skip < 0)
        return problemOf(ReasonCode::NegativeSkip, {layout.skip});
    // Must precede the count check, which relies on at least one code being left from firstCode
    // on.
    if (firstCode < 0 || firstCode >= GlyphCount)
        return problemOf(ReasonCode::FirstCodeOutOfRange, {firstCode});
    // From first code 0x20, 256 - 32 leaves room for 224 records at most.
    if (layout.count && (*layout.count < 1 || *layout.count > GlyphCount - firstCode))
        return Reason{ReasonCode::CountOutOfRange,
                      {QString::number(*layout.count), codeName(firstCode),
                       QString::number(GlyphCount - firstCode)}};
    return {};
}

} // namespace

const QList<TablePreset> &tablePresets()
{
    // Static, so the pointers findTablePreset returns into it stay valid after the call.
    static const QList<TablePreset> presets = {
        {"lcd", RawLayout::Rows, 4, 8,
         QT_TRANSLATE_NOOP("TablePreset", "文字 LCD コントローラの CGRAM")},
        {"lcd-bit0", RawLayout::Rows, 0, 8,
         QT_TRANSLATE_NOOP("TablePreset", "文字 LCD (左端が bit 0)")},
        {"lcd-bit7", RawLayout::Rows, 7, 8,
         QT_TRANSLATE_NOOP("TablePreset", "文字 LCD (左端が bit 7)")},
        {"glcd", RawLayout::Columns, 0, 5,
         QT_TRANSLATE_NOOP("TablePreset", "グラフィック表示器のドライバの 5 列フォント")},
    };
    return presets;
}

const TablePreset *findTablePreset(QStringView name)
{
    for (const TablePreset &preset : tablePresets())
        if (name.compare(QLatin1StringView(preset.name), Qt::CaseInsensitive) == 0)
            return &preset;
    return nullptr;
}

std::optional<Reason> layoutProblem(const TableLayout &layout)
{
    for (Problem (*problem)(const TableLayout &) :
         {recordSizeProblem, firstBitProblem, topRowProblem, rangeProblem})
        if (Problem found = problem(layout))
            return found;
    return {};
}

// The same bit order gives another first bit in each layout: Lsb is 4 for rows but 0 for columns.
int firstBitOf(RawLayout layout, RawBits bits)
{
    if (layout == RawLayout::Rows)
        return bits == RawBits::Lsb ? 4 : 0;
    return bits == RawBits::Lsb ? 0 : 7;
}

} // namespace kelvane
