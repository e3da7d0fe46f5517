#include "tables/tableidentify.h"

#include "charsets/codepage.h"
#include "model/packing.h"
#include "model/textform.h"
#include "sourcetext/bitstrings.h"
#include "sourcetext/sourcetree.h"
#include "tables/dotvalues.h"
#include "tables/fontlikeness.h"
#include "tables/glyphsample.h"
#include "tables/recordcodes.h"
#include "tables/recordplacement.h"
#include "tables/tablecoding.h"
#include "tables/tableoptions.h"
#include "tables/tablereading.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kelvane {

namespace {

constexpr std::array<int, 3> FirstCodes = {0, 0x10, 0x20};
constexpr std::array<int, 5> RowFirstBits = {4, 0, 7, 6, 5};
constexpr std::array<int, 3> ColumnFirstBits = {0, 7, 6};
// Few glyphs pick the survivors of the first round; all digits and letters rank them, and
// the whole judgement (the costlier part) ranks the best of those.
constexpr int Survivors = 48;
constexpr int Judged = 8;

// Simpler layouts win ties: the common first bits, no header, first code 0, top row 0, and
// records that fill the data (a header one byte longer reads like a top row of 1).
double simplicity(const TableLayout &layout, qsizetype size)
{
    const bool commonBit = layout.firstBit == 0 || layout.firstBit == 7 ||
                           (layout.firstBit == 4 && layout.layout == RawLayout::Rows);
    const bool leftOver = (size - layout.skip) % layout.bytesPerGlyph != 0;
    return -0.001 *
               ((layout.skip > 0) + (*layout.firstCode > 0) + layout.topRow + layout.bottomFirst) -
           0.002 * (!commonBit + leftOver);
}

// The judgement, with ties between readings that give the same glyphs broken towards the
// simpler layout and glyphs drawn from the top left.
double rankingOf(const GlyphSample &sample, double likeness, const TableLayout &layout,
                 qsizetype size)
{
    return likeness + simplicity(layout, size) - 0.0025 * FontJudge::blankEdges(sample);
}

GlyphSample turnedOver(GlyphSample sample)
{
    for (Glyph::DotBits &dots : sample.dots)
        dots = applyGlyphTool(GlyphTool::Flip, dots);
    return sample;
}

QList<TableLayout> allLayouts(qsizetype size, const IdentifyScope &scope)
{
    QList<TableLayout> layouts;
    const QList<int> firstCodes =
        scope.placed ? QList<int>{0} : QList<int>(FirstCodes.begin(), FirstCodes.end());
    for (RawLayout kind : {RawLayout::Rows, RawLayout::Columns}) {
        const bool rows = kind == RawLayout::Rows;
        for (int firstBit : rows ? QList<int>(RowFirstBits.begin(), RowFirstBits.end())
                                 : QList<int>(ColumnFirstBits.begin(), ColumnFirstBits.end()))
            for (int bytes = qMax(rows ? 7 : 5, scope.minBytes); bytes <= scope.maxBytes; ++bytes)
                for (int topRow = 0; topRow <= 1; ++topRow)
                    for (int skip = scope.minSkip; skip <= scope.maxSkip && skip + bytes <= size;
                         ++skip)
                        for (int firstCode : firstCodes) {
                            TableLayout layout;
                            layout.layout = kind;
                            layout.firstBit = firstBit;
                            layout.bytesPerGlyph = bytes;
                            layout.topRow = topRow;
                            layout.skip = skip;
                            layout.firstCode = firstCode;
                            if (!layoutProblem(layout))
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
    const qsizetype left = data % layout.bytesPerGlyph;
    const int room = GlyphCount - *layout.firstCode;
    // A last record that lacks only bytes past the window is a record, as import reads it.
    const bool lastShort = left >= windowBytes(layout) && data / layout.bytesPerGlyph < room;
    const qsizetype records = data / layout.bytesPerGlyph + lastShort;
    if (left != 0 || records > room)
        layout.count = int(qMin<qsizetype>(records, room));
    if (*layout.firstCode == 0 && layout.skip == 0 && records == GlyphCount && left == 0)
        layout.firstCode.reset();
    const QByteArray filled =
        bytes.toByteArray() + QByteArray(lastShort ? layout.bytesPerGlyph - left : 0, '\0');
    FontReading reading = decodeTable(filled, layout, FontDots{});
    if (!reading.dots) {
        layout.crop = true;
        reading = decodeTable(filled, layout, FontDots{});
    }
    dots = reading.dots.value_or(FontDots{});
    return layout;
}

// True when some record has a lit bit before its first bit, in a byte that holds dots: a real
// font's glyphs start at their bytes' first bit, so a first bit that cuts the leading column
// (or row) of some glyph is the wrong one, where dots past the window (descenders, a sixth
// column) are common.
bool cutsLeadingDots(QByteArrayView bytes, const TableLayout &layout)
{
    const TableSpan span = decodedSpan(bytes.size(), layout);
    const int held = layout.layout == RawLayout::Rows ? Glyph::Rows : Glyph::Columns;
    for (int record = 0; record < span.count; ++record)
        for (int index = 0; index < layout.bytesPerGlyph; ++index) {
            const qsizetype at = layout.skip + qsizetype(record) * layout.bytesPerGlyph + index;
            if (at >= bytes.size())
                return false;
            const int place = layout.layout == RawLayout::Rows ? index - layout.topRow : index;
            if (place >= 0 && place < held && strayBits(quint8(bytes[at]), layout.firstBit))
                return true;
        }
    return false;
}

// The share of the table's lit bits that a cropping import drops. A last record short of
// bytes past the window is read as if they were 0, as importLayout reads it.
double droppedShare(QByteArrayView bytes, const TableLayout &layout, const FontDots &dots)
{
    if (layout.codeBytes || layout.dotWidth)
        return 0.0;
    const TableSpan span = decodedSpan(bytes.size(), layout);
    const qsizetype end = layout.skip + qsizetype(span.count) * layout.bytesPerGlyph;
    QByteArray padded; // only for a short last record: the table may be megabytes
    QByteArrayView records = bytes;
    if (end > bytes.size()) {
        padded = bytes.toByteArray();
        padded.resize(end, '\0');
        records = padded;
    }
    qsizetype lit = 0;
    for (qsizetype i = layout.skip; i < end; ++i)
        lit += std::popcount(quint8(records[i]));
    return lit == 0 ? 0.0 : double(droppedDots(records, layout, dots)) / double(lit);
}

} // namespace

QList<TableCandidate> identifyTable(QByteArrayView bytes, const FontDots &reference, int keep,
                                    const IdentifyScope &scope)
{
    const FontJudge judge(reference);
    QList<std::pair<double, TableLayout>> probed;
    for (TableLayout layout : allLayouts(bytes.size(), scope)) {
        // One read judges both row orders: the same glyphs turned over are the bottom-first
        // reading of the records. Both go on, so that a font whose few probed glyphs look
        // better upside down still has its right reading among the survivors.
        const GlyphSample sample = sampleOf(bytes, layout, FontJudge::probeCodes());
        probed.append({rankingOf(sample, judge.probe(sample), layout, bytes.size()), layout});
        const GlyphSample turned = turnedOver(sample);
        layout.bottomFirst = true;
        probed.append({rankingOf(turned, judge.probe(turned), layout, bytes.size()), layout});
    }
    const qsizetype survivors = qMin<qsizetype>(probed.size(), Survivors);
    std::partial_sort(probed.begin(), probed.begin() + survivors, probed.end(),
                      [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<TableCandidate> ranked;
    for (qsizetype i = 0; i < survivors; ++i)
        ranked.append({probed[i].second, probed[i].first, {}});
    const auto better = [](const TableCandidate &a, const TableCandidate &b) {
        return a.score > b.score;
    };
    // Resemblance over all digits and letters ranks the survivors, the whole judgement the
    // best of them.
    for (TableCandidate &candidate : ranked) {
        const GlyphSample sample = sampleOf(bytes, candidate.layout, judge.codes());
        candidate.score =
            rankingOf(sample, judge.resemblance(sample), candidate.layout, bytes.size());
    }
    std::stable_sort(ranked.begin(), ranked.end(), better);
    ranked.resize(qMin<qsizetype>(ranked.size(), Judged));
    for (TableCandidate &candidate : ranked) {
        const GlyphSample sample = sampleOf(bytes, candidate.layout, judge.codes());
        candidate.score = rankingOf(sample, judge.score(sample), candidate.layout, bytes.size());
    }
    std::stable_sort(ranked.begin(), ranked.end(), better);
    ranked.resize(qMin<qsizetype>(ranked.size(), keep + 2));
    // A layout that needs --crop drops dots of some glyph: a real table rarely does, and
    // hardly ever before the glyphs' first bit. Of layouts that drop rows (descenders below the
    // window, say), the one that drops the fewest dots keeps the glyphs whole: the others lose
    // by how many more they drop (-1: drops none, no crop).
    QList<double> lost;
    for (TableCandidate &candidate : ranked) {
        candidate.layout = importLayout(bytes, candidate.layout, candidate.dots);
        const bool crop = candidate.layout.crop;
        const bool cut = crop && cutsLeadingDots(bytes, candidate.layout);
        candidate.score = qBound(0.0, candidate.score - 0.05 * crop - 0.05 * cut, 1.0);
        lost << (crop ? droppedShare(bytes, candidate.layout, candidate.dots) : -1.0);
    }
    double fewest = 1.0;
    for (const double share : lost)
        if (share >= 0)
            fewest = std::min(fewest, share);
    for (qsizetype i = 0; i < ranked.size(); ++i)
        if (lost[i] >= 0)
            ranked[i].score = qBound(0.0, ranked[i].score - 1.5 * (lost[i] - fewest), 1.0);
    std::stable_sort(ranked.begin(), ranked.end(), better);
    ranked.resize(qMin<qsizetype>(ranked.size(), keep));
    return ranked;
}

namespace {

constexpr int MaxRecord = 16;
constexpr int MaxIdentified = 16;
constexpr int LeastRecord = 5;
constexpr int MaxDotWidth = 8;

// The table as records of size numbers: the header, then each record padded with zeros.
QByteArray paddedBytes(const SourceTable &table, int size)
{
    TableLayout records;
    records.bytesPerGlyph = size;
    return paddedRecords(table, records).values;
}

int longestRecord(const SourceTable &table)
{
    qsizetype longest = 0;
    for (qsizetype length : table.recordSizes)
        longest = qMax(longest, length);
    return int(qMax<qsizetype>(longest, LeastRecord));
}

// The 256 records of size bytes, each at the code that places it; blank where none does.
QByteArray placedBytes(QByteArrayView records, int size,
                       const std::array<int, GlyphCount> &recordOf)
{
    QByteArray bytes(qsizetype(GlyphCount) * size, '\0');
    for (int code = 0; code < GlyphCount; ++code) {
        const qsizetype start = qsizetype(recordOf[code]) * size;
        if (recordOf[code] >= 0 && start + size <= records.size())
            bytes.replace(qsizetype(code) * size, size, records.sliced(start, size).toByteArray());
    }
    return bytes;
}

int placedCount(const std::array<int, GlyphCount> &recordOf)
{
    return int(std::count_if(recordOf.begin(), recordOf.end(), [](int r) { return r >= 0; }));
}

// The character set that places the most keys, latin1 when it places them all.
QString bestCharset(const SourceTable &table, const CharacterList &codes,
                    std::array<int, GlyphCount> &recordOf)
{
    QString best;
    int placed = -1;
    for (const QString &charset : codePageNames()) {
        const std::array<int, GlyphCount> found = recordOfCode(table, codes, charset, nullptr);
        if (placedCount(found) > placed) {
            placed = placedCount(found);
            best = charset;
            recordOf = found;
        }
    }
    return best;
}

// Characters but no control character: a lookup list, not glyph data.
bool isLookup(const SourceTable &table)
{
    if (table.characters.isEmpty())
        return false;
    for (char32_t c : table.characters)
        if (c < 0x20)
            return false;
    return true;
}

class FileIdentifier
{
public:
    FileIdentifier(const FontDots &reference, int keep) : mReference(reference), mKeep(keep) {}

    void binary(QByteArrayView bytes)
    {
        for (const TableCandidate &candidate : identifyTable(bytes, mReference, mKeep))
            mFound.append({candidate, {}, {}, {}});
    }

    void text(const QList<SourceTable> &tables, const SourceTable &table, const QString &array)
    {
        if (table.problem || isLookup(table))
            return;
        if (table.dotRuns) // each record size splits the runs of dots another way
            return splitRunsText(tables, table, array);
        if (!mDotWidth)
            dotsText(tables, table, array);
        // A flat table, or one of pairs such as {32, {0x00, ...}}: a code, then its record.
        if (table.keys.isEmpty() && !mCodeBytes)
            codedText(table, array);
        if (!table.keys.isEmpty())
            return placed(table, {}, array, {});
        const qsizetype records = table.structured() ? table.recordSizes.size() : 0;
        if (table.structured() && longestRecord(table) <= MaxRecord) {
            const int size = longestRecord(table);
            add(identifyTable(paddedBytes(table, size), mReference, mKeep,
                              {size, size, table.header, table.header, false}),
                array, {}, {});
        } else if (!table.structured()) {
            add(identifyTable(table.values, mReference, mKeep), array, {}, {});
        }
        for (const SourceTable &list : tables)
            if (isLookup(list) && !list.name.isEmpty() &&
                (list.characters.size() == records ||
                 (!table.structured() && fitsFlat(table, list.characters.size()))))
                placed(table, list.characters, array, list.name.text());
    }

    QList<FileCandidate> best()
    {
        std::stable_sort(mFound.begin(), mFound.end(),
                         [](const FileCandidate &a, const FileCandidate &b) {
                             return a.candidate.score > b.candidate.score;
                         });
        return mFound.mid(0, mKeep);
    }

private:
    void splitRunsText(const QList<SourceTable> &tables, const SourceTable &table,
                       const QString &array)
    {
        for (int numbers = LeastRecord; numbers <= MaxRecord; ++numbers)
            if (runsSplit(table, numbers))
                text(tables, splitRuns(table, numbers), array);
    }

    // Records of lists, as a glyph of row lists: also read as one number a dot, each list a
    // byte as wide as the widest.
    void dotsText(const QList<SourceTable> &tables, const SourceTable &table, const QString &array)
    {
        const int width = widestInnerList(table);
        if (width < 1 || width > MaxDotWidth)
            return;
        mDotWidth = width;
        text(tables, dotBytes(table, width), array);
        mDotWidth.reset();
    }

    // Records that each start with a code, as a font of more than 256 characters has them: the
    // codes rise from record to record.
    void codedText(const SourceTable &table, const QString &array)
    {
        for (int codeBytes : {2, 1})
            for (int bytes = LeastRecord; bytes <= MaxRecord; ++bytes) {
                if (!codesRise(table.values, 0, codeBytes, bytes))
                    continue;
                TableLayout layout;
                layout.bytesPerGlyph = bytes;
                layout.codeBytes = codeBytes;
                mCodeBytes = codeBytes;
                placed(recordsByCode(table, layout), {}, array, {});
                mCodeBytes.reset();
            }
    }

    static bool fitsFlat(const SourceTable &table, qsizetype count)
    {
        return count > 0 && table.values.size() % count == 0 &&
               table.values.size() / count >= LeastRecord &&
               table.values.size() / count <= MaxRecord;
    }

    // Records placed by keys or by a list of characters.
    void placed(const SourceTable &table, const CharacterList &codes, const QString &array,
                const QString &codesName)
    {
        const int size =
            table.structured() ? longestRecord(table) : int(table.values.size() / codes.size());
        if (size > MaxRecord)
            return;
        const QByteArray records =
            table.structured() ? paddedBytes(table, size).sliced(table.header) : table.values;
        std::array<int, GlyphCount> recordOf;
        const QString charset = bestCharset(table, codes, recordOf);
        add(identifyTable(placedBytes(records, size, recordOf), mReference, mKeep,
                          {size, size, 0, 0, true}),
            array, codesName, charset);
    }

    void add(const QList<TableCandidate> &candidates, const QString &array, const QString &codes,
             const QString &charset)
    {
        for (TableCandidate candidate : candidates) {
            candidate.layout.dotWidth = mDotWidth;
            candidate.layout.codeBytes = mCodeBytes;
            mFound.append({candidate, array, codes, charset});
        }
    }

    const FontDots &mReference;
    int mKeep;
    QList<FileCandidate> mFound;
    std::optional<int> mDotWidth;  // while the records are read as one number a dot
    std::optional<int> mCodeBytes; // while they are read as records that start with a code
};

} // namespace

QList<FileCandidate> identifyFile(QByteArrayView input, const FontDots &reference,
                                  const QString &array, int keep)
{
    FileIdentifier identifier(reference, keep);
    if (!looksLikeSourceText(input)) {
        identifier.binary(input);
        return identifier.best();
    }
    const SourceTreeReading tree = readSourceTree(sourceTextBytes(input), {array});
    if (tree.error)
        throw *tree.error;
    if (!array.isEmpty() || tree.count < 2) {
        const SourceTable &table = chooseTable(tree, array);
        if (table.problem)
            throw *table.problem;
        identifier.text(tree.tables, table, array);
        return identifier.best();
    }
    // The largest tables: a font is the bulk of its file, and each table costs a search.
    QList<const SourceTable *> largest;
    for (const SourceTable &table : tree.tables)
        if (!table.name.isEmpty())
            largest.append(&table);
    std::stable_sort(largest.begin(), largest.end(), [](const auto *a, const auto *b) {
        return a->values.size() > b->values.size();
    });
    for (const SourceTable *table : largest.mid(0, MaxIdentified))
        identifier.text(tree.tables, *table, table->name.text());
    return identifier.best();
}

QStringList candidateArguments(const FileCandidate &found)
{
    QStringList words = layoutArguments(found.candidate.layout).split(u' ');
    const auto add = [&words](TableOption option, const QString &value) {
        words << optionWord(option, Wording::CommandLine) << value;
    };
    if (!found.array.isEmpty())
        add(TableOption::Array, found.array);
    if (!found.codes.isEmpty())
        add(TableOption::Codes, found.codes);
    if (!found.charset.isEmpty() && found.charset != u"latin1")
        add(TableOption::Charset, found.charset);
    return words;
}

QString layoutArguments(const TableLayout &layout)
{
    QStringList args;
    for (const TableOptionRow *row : layoutFieldRows()) {
        if (!optionShown(*row, layout))
            continue;
        args << optionWord(row->option, Wording::CommandLine);
        if (const QString value = optionValueText(*row, *row->field.read(layout)); !value.isEmpty())
            args << value;
    }
    return args.join(u' ');
}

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
