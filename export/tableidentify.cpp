#include "export/tableidentify.h"

#include "export/tableoptions.h"
#include "model/packing.h"
#include "model/textform.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kelvane {

namespace {

constexpr int MaxSkip = 16;
constexpr std::array<int, 3> FirstCodes = {0, 0x10, 0x20};
constexpr std::array<int, 5> RowFirstBits = {4, 0, 7, 6, 5};
constexpr std::array<int, 3> ColumnFirstBits = {0, 7, 6};
// Few glyphs pick the survivors of the first round; all digits and letters rank them.
constexpr std::array<int, 8> ProbeCodes = {'0', '4', 'A', 'E', 'K', 'a', 'e', 'g'};
// The second round compares 62 characters per layout instead of 8, so it is kept to this many
// layouts. A true layout that falls below this rank in the first round is lost for good.
constexpr int Survivors = 48;

using DotBits = Glyph::DotBits;

// Each column's 7 dots without row 6, so a shift down by one stays inside its column.
constexpr DotBits NotBottomRow = [] {
    DotBits mask = 0;
    for (quint8 x = 0; x < Glyph::Columns; ++x)
        for (quint8 y = 0; y + 1 < Glyph::Rows; ++y)
            mask |= Glyph::dotBit(x, y);
    return mask;
}();
// Moving the mask down one row leaves rows 1 to 6 of each column, the dots that can move up
// without leaving it.
constexpr DotBits NotTopRow = (NotBottomRow << 1) & Glyph::AllLit;

// The reference glyph moved by up to a row up or down and a column right: the reference is
// narrower and sits higher than many tables' fonts.
std::array<DotBits, 6> shiftsOf(DotBits dots)
{
    // A column is 7 neighbouring bits, so row 6 of one column sits just below row 0 of the next.
    // Without the mask, a shift by one would carry a bottom dot to the top of the column on its
    // right.
    const DotBits down = (dots & NotBottomRow) << 1;
    const DotBits up = (dots & NotTopRow) >> 1;
    std::array<DotBits, 6> shifts{};
    const std::array<DotBits, 3> vertical = {dots, down, up};
    for (int i = 0; i < 3; ++i) {
        shifts[i] = vertical[i];
        // A shift by a whole column's bits moves the glyph right; what leaves the last column
        // lands above the window and is masked off.
        shifts[i + 3] = (vertical[i] << Glyph::Rows) & Glyph::AllLit;
    }
    return shifts;
}

// Dice's coefficient of the lit dots, best over the shifts; two blank glyphs match.
double similarity(DotBits glyph, const std::array<DotBits, 6> &shifts)
{
    double best = 0;
    for (DotBits ref : shifts) {
        const int both = std::popcount(glyph & ref);
        const int total = std::popcount(glyph) + std::popcount(ref);
        // With 10 and 12 lit dots of which 9 coincide, the value is 18 / 22, about 0.82. The test
        // for a zero total also keeps two blank glyphs from dividing by zero.
        best = std::max(best, total == 0 ? 1.0 : 2.0 * both / total);
    }
    return best;
}

// The two lists run in parallel: shifts[i] belongs to codes[i]. The shifts are worked out once per
// round, not again for each layout scored.
struct Reference
{
    QList<int> codes;
    QList<std::array<DotBits, 6>> shifts;
};

Reference referenceOf(const FontDots &font, QList<int> codes)
{
    Reference ref;
    ref.codes = codes;
    for (int code : codes)
        ref.shifts.append(shiftsOf(font[code]));
    return ref;
}

// 62 codes: 10 digits and 26 letters in each case.
QList<int> alphanumerics()
{
    QList<int> codes;
    for (int c = 0; c < 128; ++c)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            codes.append(c);
    return codes;
}

// The dots of one record, cropped, and whether any fell outside the window.
DotBits candidateDots(QByteArrayView record, const TableLayout &layout, bool &outside)
{
    DotBits dots = 0;
    for (int index = 0; index < record.size(); ++index) {
        const ByteDots part = recordByteDots(layout, index, quint8(record[index]));
        // The flag is only ever raised here, so the caller must pass it in as false for each
        // record.
        outside |= part.outside != 0;
        dots |= part.dots;
    }
    return dots;
}

// Needs firstCode to be set. With skip 2, first code 0x20 and 7 bytes per glyph, 'A' (65) starts
// at 2 + 33 * 7 = 233. A code before the first one, or a record that would run past the end, gives
// an empty view.
QByteArrayView recordOf(QByteArrayView bytes, const TableLayout &layout, int code)
{
    const qsizetype start =
        layout.skip + qsizetype(code - *layout.firstCode) * layout.bytesPerGlyph;
    if (code < *layout.firstCode || start + layout.bytesPerGlyph > bytes.size())
        return {};
    return bytes.sliced(start, layout.bytesPerGlyph);
}

// Mean similarity over the reference's codes; a code the table lacks counts 0, and dots
// outside the window (padding that is not blank, a wrong first bit) cost a little each.
double scoreOf(QByteArrayView bytes, const TableLayout &layout, const Reference &ref)
{
    double sum = 0;
    int outsideCount = 0;
    for (qsizetype i = 0; i < ref.codes.size(); ++i) {
        const QByteArrayView record = recordOf(bytes, layout, ref.codes[i]);
        if (record.isEmpty())
            continue;
        bool outside = false;
        const DotBits dots = candidateDots(record, layout, outside);
        outsideCount += outside;
        if (dots != 0)
            sum += similarity(dots, ref.shifts[i]);
    }
    return (sum - 0.5 * outsideCount) / double(ref.codes.size());
}

// Simpler layouts win ties: the common first bits, no header, first code 0, top row 0, and
// records that fill the data (a header one byte longer reads like a top row of 1).
double simplicity(const TableLayout &layout, qsizetype size)
{
    const bool commonBit = layout.firstBit == 0 || layout.firstBit == 7 ||
                           (layout.firstBit == 4 && layout.layout == RawLayout::Rows);
    const bool leftOver = (size - layout.skip) % layout.bytesPerGlyph != 0;
    // The whole penalty is at most 0.007, so it decides between near ties and hardly touches a
    // clear match. A skip with first code 0x20 and nothing else unusual costs 0.002.
    return -0.001 * ((layout.skip > 0) + (*layout.firstCode > 0) + layout.topRow) -
           0.002 * (!commonBit + leftOver);
}

QList<TableLayout> allLayouts(qsizetype size)
{
    QList<TableLayout> layouts;
    for (RawLayout kind : {RawLayout::Rows, RawLayout::Columns}) {
        const bool rows = kind == RawLayout::Rows;
        for (int firstBit : rows ? QList<int>(RowFirstBits.begin(), RowFirstBits.end())
                                 : QList<int>(ColumnFirstBits.begin(), ColumnFirstBits.end()))
            for (int bytes = rows ? 7 : 5; bytes <= 16; ++bytes)
                for (int topRow = 0; topRow <= 1; ++topRow)
                    for (int skip = 0; skip <= MaxSkip && skip + bytes <= size; ++skip)
                        for (int firstCode : FirstCodes) {
                            TableLayout layout;
                            layout.layout = kind;
                            layout.firstBit = firstBit;
                            layout.bytesPerGlyph = bytes;
                            layout.topRow = topRow;
                            layout.skip = skip;
                            layout.firstCode = firstCode;
                            if (layoutProblem(layout).isEmpty())
                                layouts.append(layout);
                        }
    }
    return layouts;
}

// The options import-raw needs for the whole table: count when data is left over or the
// table holds more records than codes, crop when some dot falls outside the window.
TableLayout importLayout(QByteArrayView bytes, TableLayout layout, FontDots &dots)
{
    const qsizetype data = bytes.size() - layout.skip;
    const qsizetype records = data / layout.bytesPerGlyph;
    const int room = GlyphCount - *layout.firstCode;
    // 1795 bytes at 7 per glyph hold 256 records with 3 bytes left over, so the count is set to
    // 256. With first code 0x20 there is room for 224 codes, so 256 records are cut to 224.
    if (data % layout.bytesPerGlyph != 0 || records > room)
        layout.count = int(qMin<qsizetype>(records, room));
    // A full table from code 0 needs no first code. Once it is reset, scoreOf and simplicity may
    // no longer be given this layout, as both dereference it; identifyTable therefore calls
    // importLayout after its last scoring.
    if (*layout.firstCode == 0 && layout.skip == 0 && records == GlyphCount &&
        data % layout.bytesPerGlyph == 0)
        layout.firstCode.reset();
    // Decoded strictly first, so crop is set only for a table that gives no dots without it. If
    // the second try fails too, the dots stay blank.
    FontReading reading = decodeTable(bytes, layout, FontDots{});
    if (!reading.dots) {
        layout.crop = true;
        reading = decodeTable(bytes, layout, FontDots{});
    }
    dots = reading.dots.value_or(FontDots{});
    return layout;
}

} // namespace

QList<TableCandidate> identifyTable(QByteArrayView bytes, const FontDots &reference, int keep)
{
    const Reference probe = referenceOf(reference, {ProbeCodes.begin(), ProbeCodes.end()});
    QList<TableCandidate> ranked;
    for (const TableLayout &layout : allLayouts(bytes.size()))
        ranked.append(
            {layout, scoreOf(bytes, layout, probe) + simplicity(layout, bytes.size()), {}});
    const auto better = [](const TableCandidate &a, const TableCandidate &b) {
        return a.score > b.score;
    };
    std::sort(ranked.begin(), ranked.end(), better);
    ranked.resize(qMin<qsizetype>(ranked.size(), Survivors));
    const Reference full = referenceOf(reference, alphanumerics());
    for (TableCandidate &candidate : ranked)
        candidate.score =
            scoreOf(bytes, candidate.layout, full) + simplicity(candidate.layout, bytes.size());
    std::stable_sort(ranked.begin(), ranked.end(), better);
    ranked.resize(qMin<qsizetype>(ranked.size(), keep + 2));
    // A layout that needs --crop drops dots of some glyph: a real table rarely does.
    for (TableCandidate &candidate : ranked) {
        candidate.layout = importLayout(bytes, candidate.layout, candidate.dots);
        candidate.score = qBound(0.0, candidate.score - 0.05 * candidate.layout.crop, 1.0);
    }
    std::stable_sort(ranked.begin(), ranked.end(), better);
    ranked.resize(qMin<qsizetype>(ranked.size(), keep));
    return ranked;
}

QString layoutArguments(const TableLayout &layout)
{
    QStringList args;
    const auto add = [&args](TableOption option, const QString &value) {
        args << optionWord(option, Wording::CommandLine);
        // An empty value marks an option that stands alone, as crop does.
        if (!value.isEmpty())
            args << value;
    };
    add(TableOption::Layout, QString::fromLatin1(layoutChoice(layout.layout).name));
    add(TableOption::FirstBit, QString::number(layout.firstBit));
    add(TableOption::Bytes, QString::number(layout.bytesPerGlyph));
    if (layout.topRow > 0)
        add(TableOption::TopRow, QString::number(layout.topRow));
    if (layout.skip > 0)
        add(TableOption::Skip, QString::number(layout.skip));
    // Tests whether a first code is set, not whether it is above zero: a partial table from code 0
    // still gets the option, while a full one had it reset in importLayout.
    if (layout.firstCode)
        add(TableOption::FirstCode, codeName(*layout.firstCode));
    if (layout.count)
        add(TableOption::Count, QString::number(*layout.count));
    if (layout.crop)
        add(TableOption::Crop, {});
    return args.join(u' ');
}

// Goes row by row across all the codes, so the glyphs stand side by side. Each code must be a
// valid index into dots; an empty list gives only the line ends.
QByteArray glyphPreview(const FontDots &dots, const QList<int> &codes)
{
    QByteArray art;
    for (quint8 y = 0; y < Glyph::Rows; ++y) {
        for (qsizetype i = 0; i < codes.size(); ++i) {
            if (i > 0)
                art += ' ';
            appendRowArt(art, dots[codes[i]], y);
        }
        art += '\n';
    }
    return art;
}

} // namespace kelvane
