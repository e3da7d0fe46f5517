// The tree reader of source-text tables: any bytes give tables whose numbers each have a line
// that exists and whose records add up to their numbers, or a refusal with a place and a
// reason; runs of dots split where they say they do, lists of dots read as bytes, records
// that start with a code keyed by it; then each table decodes or is refused with a place, in
// the editor's words too.
#include "cli/reasonwording.h"
#include "sourcetext/bitstrings.h"
#include "sourcetext/sourcetree.h"
#include "tables/dotvalues.h"
#include "tables/recordcodes.h"
#include "tables/tableoptions.h"
#include "tables/tablereading.h"
#include "tests/fuzz/fuzzfont.h"

using namespace kelvane;

namespace {

void checkTable(const SourceTable &table, qsizetype lineCount)
{
    qsizetype numbers = table.header;
    for (qsizetype size : table.recordSizes)
        numbers += size;
    if (table.structured() && numbers != table.values.size())
        fuzz::fail("records that do not add up to the numbers");
    if (!table.keys.isEmpty() && table.keys.size() != table.recordSizes.size())
        fuzz::fail("a key list as long as no record list");
    for (const auto &[record, key] : table.moreKeys)
        if (record < 0 || record >= table.keys.size())
            fuzz::fail("a further key of no keyed record");
    for (qsizetype i = 0; i < table.values.size(); i += 1 + table.values.size() / 64) {
        const qsizetype line = table.lines.lineOf(i);
        if (line < 1 || line > lineCount)
            fuzz::fail("a number on a line past the text");
    }
}

// Runs of dots split at every record size that says it splits them, into records of it.
void checkRuns(const SourceTable &table)
{
    for (int numbers = 1; table.dotRuns && numbers <= 16; ++numbers) {
        if (!runsSplit(table, numbers))
            continue;
        try {
            const SourceTable split = splitRuns(table, numbers);
            if (split.values.size() != split.header + split.recordSizes.size() * numbers)
                fuzz::fail("runs split into records of another size");
        } catch (const FormatError &) {
            fuzz::fail("runs refused at a size that splits them");
        }
    }
}

// Records of lists read one number a dot, each list a byte as wide as the widest, keep their
// records.
void checkDots(const SourceTable &table)
{
    const int width = widestInnerList(table);
    if (width < 1 || width > 8)
        return;
    try {
        if (dotBytes(table, width).recordSizes.size() != table.recordSizes.size())
            fuzz::fail("records lost reading one number a dot");
    } catch (const FormatError &) {
        fuzz::fail("a list as wide as the widest refused");
    }
}

// Records that start with a code give a key each, or a refusal with a place.
void checkCodes(const SourceTable &table)
{
    TableLayout layout;
    layout.bytesPerGlyph = 6;
    layout.codeBytes = 2;
    try {
        const SourceTable records = recordsByCode(table, layout);
        if (records.keys.size() != records.recordSizes.size() ||
            records.values.size() != records.recordSizes.size() * layout.bytesPerGlyph)
            fuzz::fail("coded records without a key each");
    } catch (const FormatError &error) {
        if (error.place.kind == Place::Nowhere)
            fuzz::fail("coded records refused without a place");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = sourceTextBytes(fuzz::bytesOf(data, size));
    const qsizetype lineCount = text.count('\n') + 1;
    const SourceTreeReading reading = readSourceTree(text);
    if (reading.error && (cli::englishReason(reading.error->reason).isEmpty() ||
                          reading.error->place.kind == Place::Nowhere))
        fuzz::fail("a refusal without a place or a reason");
    for (const SourceTable &table : reading.tables) {
        checkTable(table, lineCount);
        checkRuns(table);
        checkDots(table);
        checkCodes(table);
    }
    TableLayout layout;
    layout.firstCode = 0x20;
    layout.crop = true;
    for (qsizetype i = 0; i < qMin<qsizetype>(reading.tables.size(), 2); ++i) {
        const TableSource source{reading.tables[i].name.text(), {}, QStringLiteral("cp437")};
        QStringList notes;
        const FontReading font =
            decodeTableInput(fuzz::bytesOf(data, size), layout, FontDots{}, source, &notes);
        if (!font.dots && (cli::englishReason(font.error.reason).isEmpty() ||
                           font.error.place.kind == Place::Nowhere))
            fuzz::fail("a table refused without a place or a reason");
    }
    return 0;
}
