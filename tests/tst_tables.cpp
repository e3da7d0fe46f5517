#include "export/rawdump.h"
#include "export/referencefont.h"
#include "export/sourcetree.h"
#include "export/tableidentify.h"
#include "export/tableoptions.h"
#include "export/tabletext.h"
#include "model/packing.h"
#include "model/sugfile.h"
#include "model/textform.h"
#include "tests/support/clirun.h"
#include "tests/support/glyphart.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

Q_DECLARE_METATYPE(kelvane::TableLayout)
Q_DECLARE_METATYPE(kelvane::TableForm)

namespace {

// clang-format off
// A table drawn by hand: codes 0x41..0x43, rows, leftmost dot in bit 7, 8 bytes a glyph.
//   0x41          0x42 (a descender      0x43
//                  in the eighth row)
//   .###.  70     .....  00             #....  80
//   #...#  88     .....  00             #....  80
//   #...#  88     .####  78             #....  80
//   #####  F8     #...#  88             #....  80
//   #...#  88     #...#  88             #....  80
//   #...#  88     .####  78             #....  80
//   #...#  88     ....#  08             #....  80
//   .....  00     .###.  70             .....  00
const QByteArray DrawnBinary = QByteArray::fromHex("708888F888888800"
                                                   "0000788888780870"
                                                   "8080808080808000");
constexpr GlyphArt CroppedG   = {".....", ".....", ".####", "#...#", "#...#", ".####", "....#"};
constexpr GlyphArt LowerG     = {".....", ".####", "#...#", "#...#", ".####", "....#", ".###."};
constexpr GlyphArt ATopCut    = {"#...#", "#...#", "#####", "#...#", "#...#", "#...#", "....."};
constexpr GlyphArt LeftColumn = {"#....", "#....", "#....", "#....", "#....", "#....", "#...."};

const QByteArray DrawnC = R"(/* drawn by hand */
#include <stdint.h>
#define GLYPHS 3
static const uint8_t font[] = {
    0x70, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88, 0x00, // 'A'
    0, 0, 0x78, 0x88, 0x88, 0x78, 0x08, 0x70,       /* 'g', one row lower */
    0b10000000, 128, 128, 128, 0200, 128u, 0x80, 0
};
)";
const QByteArray DrawnTypeScript = R"(// drawn by hand
export const font: Uint8Array = new Uint8Array([
  0x70, 0x88, 0x88, 0xf8, 0x88, 0x88, 0x88, 0x00,
  0, 0, 0x78, 0x88, 0x88, 0x78, 0x08, 0x70,
  0b10000000, 128, 128, 128, 128, 128, 128, 0,
]);
)";
const QByteArray DrawnPython = R"(# drawn by hand
FONT = bytes([
    0x70, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88, 0x00,  # A
    0, 0, 0x78, 0x88, 0x88, 0x78, 0x08, 0x70,
    0b1000_0000, 128, 128, 128, 128, 128, 128, 0,
])
)";
const QByteArray DrawnAsm = "; drawn by hand\r\n"
                            "font:\r\n"
                            "\t.byte $70,$88,$88,$F8,$88,$88,$88,$00 ; A\r\n"
                            "\tDB 0, 0, 78h, 88h, 88h, 78h, 08h, 70h\r\n"
                            "\tdb 10000000B,%10000000,128,128,128,128,128,0\r\n";
// clang-format on

TableLayout drawnLayout(bool crop, int topRow = 0)
{
    TableLayout layout;
    layout.layout = RawLayout::Rows;
    layout.firstBit = 7;
    layout.bytesPerGlyph = 8;
    layout.firstCode = 0x41;
    layout.crop = crop;
    layout.topRow = topRow;
    return layout;
}

QString artOf(Glyph::DotBits dots)
{
    Glyph glyph;
    glyph.setDots(dots);
    return glyphToArt(glyph);
}

QString artOf(const GlyphArt &art)
{
    Glyph glyph;
    drawGlyph(glyph, art);
    return glyphToArt(glyph);
}

void randomFont(const FontTable &font, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int code = 0; code < GlyphCount; ++code)
        font.glyph(code).setDots(random.generate64() & Glyph::AllLit);
}

FontDots referenceDots()
{
    return referenceFont();
}

TableLayout layoutOf(RawLayout kind, int firstBit, int bytes, int topRow)
{
    TableLayout layout;
    layout.layout = kind;
    layout.firstBit = firstBit;
    layout.bytesPerGlyph = bytes;
    layout.topRow = topRow;
    return layout;
}

} // namespace

class TestTables : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void initTestCase() { QVERIFY(mDir.isValid()); }

    // The first bit and direction of a byte, both ways.
    void byteForms_data()
    {
        QTest::addColumn<int>("firstBit");
        QTest::addColumn<int>("packed");
        // X . X X .
        QTest::newRow("first bit 4") << 4 << 0x16;
        QTest::newRow("first bit 0") << 0 << 0x0D;
        QTest::newRow("first bit 7") << 7 << 0xB0;
        QTest::newRow("first bit 5") << 5 << 0x2C;
    }

    void byteForms()
    {
        QFETCH(int, firstBit);
        QFETCH(int, packed);
        Glyph glyph;
        drawGlyph(glyph, {"#.##.", ".....", ".....", ".....", ".....", ".....", "....."});
        QCOMPARE(int(rowByte(glyph, 0, firstBit)), packed);
        QCOMPARE(artOf(rowDots(dotsOfByte(quint8(packed), firstBit), 0)), glyphToArt(glyph));
    }

    void drawnTable_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("binary") << DrawnBinary;
        QTest::newRow("C") << DrawnC;
        QTest::newRow("TypeScript") << DrawnTypeScript;
        QTest::newRow("Python") << DrawnPython;
        QTest::newRow("assembler") << DrawnAsm;
    }

    // Without --crop the eighth row of 0x42 is refused; with it, it is dropped; --top-row 1
    // reads 0x42 whole and, cropped, cuts the top row of 0x41.
    void drawnTable()
    {
        QFETCH(QByteArray, input);
        const FontReading refused = decodeTableInput(input, drawnLayout(false), FontDots{});
        QVERIFY(!refused.dots);
        QVERIFY2(refused.error.reason.startsWith("glyph 0x42: byte 0x70 lights dots outside the "
                                                 "5 x 7 window: --top-row"),
                 qPrintable(refused.error.message()));

        const FontReading cropped = decodeTableInput(input, drawnLayout(true), FontDots{});
        QVERIFY2(cropped.dots, qPrintable(cropped.error.message()));
        QCOMPARE(artOf((*cropped.dots)[0x41]), artOf(LetterA));
        QCOMPARE(artOf((*cropped.dots)[0x42]), artOf(CroppedG));
        QCOMPARE(artOf((*cropped.dots)[0x43]), artOf(LeftColumn));
        QCOMPARE((*cropped.dots)[0x40], Glyph::DotBits(0));

        QVERIFY(!decodeTableInput(input, drawnLayout(false, 1), FontDots{}).dots);
        const FontReading lower = decodeTableInput(input, drawnLayout(true, 1), FontDots{});
        QVERIFY(lower.dots);
        QCOMPARE(artOf((*lower.dots)[0x41]), artOf(ATopCut));
        QCOMPARE(artOf((*lower.dots)[0x42]), artOf(LowerG));

        // What crop dropped: the three dots of g's eighth row; then A's top row and C's.
        const QByteArray numbers = tableNumbers(input).numbers->table.values;
        QCOMPARE(droppedDots(numbers, drawnLayout(true), *cropped.dots), 3);
        QCOMPARE(droppedDots(numbers, drawnLayout(true, 1), *lower.dots), 4);
    }

    void roundTrip_data()
    {
        QTest::addColumn<TableLayout>("layout");
        QTest::addColumn<TableForm>("form");
        const QList<TableLayout> layouts = {
            layoutOf(RawLayout::Rows, 4, 8, 0),     layoutOf(RawLayout::Rows, 0, 7, 0),
            layoutOf(RawLayout::Rows, 7, 8, 1),     layoutOf(RawLayout::Rows, 5, 16, 8),
            layoutOf(RawLayout::Columns, 0, 5, 0),  layoutOf(RawLayout::Columns, 7, 6, 1),
            layoutOf(RawLayout::Columns, 6, 16, 0),
        };
        const QList<std::pair<const char *, TableForm>> forms = {{"bin", TableForm::Binary},
                                                                 {"c", TableForm::C},
                                                                 {"asm", TableForm::Asm},
                                                                 {"python", TableForm::Python}};
        for (const TableLayout &whole : layouts)
            for (const auto &[name, form] : forms)
                for (bool subset : {false, true}) {
                    TableLayout layout = whole;
                    if (subset) {
                        layout.firstCode = 0x20;
                        layout.count = 96;
                        layout.skip = 3;
                    }
                    QTest::addRow("%s %d bit %d bytes %d top %d%s", name, int(layout.layout),
                                  layout.firstBit, layout.bytesPerGlyph, layout.topRow,
                                  subset ? " subset" : "")
                        << layout << form;
                }
    }

    // What encodeTableText writes, read with the same options, is the font again; with a
    // subset and --into, the codes outside it keep the base font's dots.
    void roundTrip()
    {
        QFETCH(TableLayout, layout);
        QFETCH(TableForm, form);
        PlainFont font, base;
        randomFont(font.table(), 14);
        randomFont(base.table(), 15);
        const QByteArray written = encodeTableText(font.table(), layout, form, "table_1");
        const FontReading read = decodeTableInput(written, layout, fontDots(base.table()));
        QVERIFY2(read.dots, qPrintable(read.error.message()));
        const TableSpan span = encodedSpan(layout);
        for (int code = 0; code < GlyphCount; ++code) {
            const bool inTable = code >= span.firstCode && code < span.firstCode + span.count;
            const Glyph &expected = inTable ? font.table().glyph(code) : base.table().glyph(code);
            QCOMPARE((*read.dots)[code], expected.dots());
        }
    }

    void sourceLines()
    {
        PlainFont font;
        TableLayout layout = layoutOf(RawLayout::Columns, 0, 5, 0);
        layout.firstCode = 0x41;
        layout.count = 2;
        layout.skip = 2;
        const QByteArray c = encodeTableText(font.table(), layout, TableForm::C, "glcd");
        QVERIFY2(c.contains("const unsigned char glcd[12] = {\n"
                            "    0x00, 0x00, /* header */\n"
                            "    0x7F, 0x7F, 0x7F, 0x7F, 0x7F, /* 0x41 'A' */\n"),
                 c.constData());
        const QByteArray asmText = encodeTableText(font.table(), layout, TableForm::Asm, "glcd");
        QVERIFY2(asmText.contains("glcd:\n\tdb\t0x00,0x00\t; header\n"
                                  "\tdb\t0x7F,0x7F,0x7F,0x7F,0x7F\t; 0x41 'A'\n"),
                 asmText.constData());
    }

    // The C table compiles as C and as C++ without a warning.
    void cCompiles_data()
    {
        QTest::addColumn<QString>("compiler");
        QTest::addColumn<QStringList>("flags");
        QTest::newRow("C") << "cc" << QStringList{"-x", "c"};
        QTest::newRow("C++") << "c++" << QStringList{"-x", "c++"};
    }

    void cCompiles()
    {
        QFETCH(QString, compiler);
        QFETCH(QStringList, flags);
        const QString program = QStandardPaths::findExecutable(compiler);
        if (program.isEmpty())
            QSKIP("no compiler");
        PlainFont font;
        randomFont(font.table(), 3);
        const QString source = mDir.filePath("font.c");
        QVERIFY(writeBytes(source,
                           encodeTableText(font.table(), TableLayout{}, TableForm::C, "font5x7")));
        const CliResult result =
            runProgram(program, flags + QStringList{"-Wall", "-Wextra", "-Werror", "-c", source,
                                                    "-o", mDir.filePath("font.o")});
        QVERIFY2(result.exitCode == 0, result.err.constData());
    }

    void errors_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<TableLayout>("layout");
        QTest::addColumn<QString>("array");
        QTest::addColumn<QString>("message");
        const TableLayout whole = layoutOf(RawLayout::Rows, 4, 8, 0);
        TableLayout partial = whole;
        partial.firstCode = 0x20;
        const QString binary = " (the file is read as a binary table: it is not text)";
        QTest::newRow("240 records") << QByteArray(240 * 8, 0) << whole << ""
                                     << "offset 1920: a table of 256 glyphs of 8 bytes is 2048 "
                                        "bytes, this one holds 240 records and 0 bytes more: for "
                                        "a table of fewer codes give --first-code and --count; "
                                        "check --bytes and --skip" +
                                            binary;
        QTest::newRow("left over, binary")
            << QByteArray(96 * 8 + 3, 0) << partial << ""
            << "offset 768: 3 bytes fill no record of 8: if they stand before the first record, "
               "give --skip 3; if after the last, --count 96; check --bytes" +
                   binary;
        QTest::newRow("left over at the end")
            << QByteArray("f = [\n  0, 0, 0, 0, 0, 0, 0, 0,\n  0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3 ]\n")
            << partial << ""
            << "line 3: 3 numbers are left after the last record (code 0x21): give --count 2 to "
               "ignore them; check --bytes and --skip";
        QTest::newRow("header before the records")
            << QByteArray("f = [\n  5, 7, 32,\n  0, 0, 0, 0, 0, 0, 0, 0,\n"
                          "  0, 0, 0, 0, 0, 0, 0, 0 ]\n")
            << partial << ""
            << "line 2: 3 numbers stand before the first record: give --skip 3 for that header; "
               "check --bytes";
        QTest::newRow("several tables")
            << QByteArray("int a[] = {1, 2, 3, 4, 5};\n/* b */\nconst char b[5] = { 2, 3, 4, 5, "
                          "6 };\nx = [4, 5, 6, 7, 8]\n")
            << partial << ""
            << "line 1: the text holds 3 tables: a (line 1), b (line 3), x (line 4); give --array "
               "NAME";
        QByteArray many;
        for (int i = 0; i < 12; ++i)
            many += "t" + QByteArray::number(i) + " = [1, 2, 3, 4, 5]\n";
        QTest::newRow("many tables")
            << many << partial << ""
            << "line 1: the text holds 12 tables: t0 (line 1), t1 (line 2), t2 (line 3), t3 "
               "(line 4), t4 (line 5), and 7 more; give --array NAME";
        QTest::newRow("no such table")
            << QByteArray("int a[] = {1, 2, 3, 4, 5};\n") << partial << "c"
            << "line 1: no table named 'c' (--array); the text holds: a (line 1)";
        QTest::newRow("two tables of one name")
            << QByteArray("a = [1, 2, 3, 4, 5]\nb = [1, 2, 3, 4, 5]\na = [6, 7, 8, 9, 10]\n")
            << partial << "a"
            << "line 3: two tables are named 'a' (--array), on lines 1 and 3";
        QTest::newRow("number too large")
            << QByteArray("const unsigned char f[] = {\n  1, 2, 3, 4,\n  0x100 };\n") << partial
            << ""
            << "line 3: 0x100 is outside 0..255";
        QTest::newRow("negative") << QByteArray("f = [\n  1, 2, 3, 4,\n  -1 ]\n") << partial << ""
                                  << "line 3: -1 is outside 0..255";
        QTest::newRow("name") << QByteArray("f = [\n 1, 2, 3, 4,\n monospace ]\n") << partial << ""
                              << "line 3: 'monospace' is not a number";
        QTest::newRow("record too long")
            << QByteArray("f = [\n  [0, 0, 0, 0, 0, 0, 0, 0],\n  [0, 0, 0, 0, 0, 0, 0, 0, 0] ]\n")
            << partial << ""
            << "line 3: record 2 holds 9 numbers, more than --bytes 8";
        QTest::newRow("nested a million deep") << QByteArray(1000000, '[') << partial << ""
                                               << "line 1: lists nested more than 200 deep";
        QTest::newRow("line of a bad record")
            << QByteArray("f = [\n  0, 0, 0, 0, 0, 0, 0, 0,\n  0, 0, 0, 0, 0, 0, 0, 1 ]\n")
            << partial << ""
            << "line 3: glyph 0x21: byte 0x01 lights dots outside the 5 x 7 window: --top-row "
               "chooses the 7 rows read, --crop drops the dots outside them";
        TableLayout narrow = whole;
        narrow.firstBit = 2;
        QTest::newRow("first bit of a row") << QByteArray(2048, 0) << narrow << ""
                                            << "offset 0: --first-bit 2: a byte from bit 2 down "
                                               "holds 3 dots, a row needs 5 (give 0 or 4..7)";
    }

    void errors()
    {
        QFETCH(QByteArray, input);
        QFETCH(TableLayout, layout);
        QFETCH(QString, array);
        QFETCH(QString, message);
        const FontReading reading = decodeTableInput(input, layout, FontDots{}, array);
        QVERIFY(!reading.dots);
        QCOMPARE(reading.error.message(), message);
    }

    // identify finds the layout export-raw wrote, with or without a header and first code.
    void identify_data()
    {
        QTest::addColumn<TableLayout>("layout");
        QTest::addColumn<TableForm>("form");
        QTest::newRow("lcd") << layoutOf(RawLayout::Rows, 4, 8, 0) << TableForm::Binary;
        QTest::newRow("left-aligned") << layoutOf(RawLayout::Rows, 7, 8, 0) << TableForm::Binary;
        QTest::newRow("bit 0, 7 bytes") << layoutOf(RawLayout::Rows, 0, 7, 0) << TableForm::C;
        QTest::newRow("glcd") << layoutOf(RawLayout::Columns, 0, 5, 0) << TableForm::Binary;
        TableLayout lower = layoutOf(RawLayout::Rows, 4, 8, 1);
        lower.firstCode = 0x20;
        lower.count = 96;
        lower.skip = 4;
        QTest::newRow("one row lower, header, ASCII") << lower << TableForm::Python;
        TableLayout columns = layoutOf(RawLayout::Columns, 7, 6, 0);
        columns.firstCode = 0x10;
        columns.skip = 16;
        QTest::newRow("columns from bit 7, header") << columns << TableForm::Binary;
    }

    void identify()
    {
        QFETCH(TableLayout, layout);
        QFETCH(TableForm, form);
        PlainFont font;
        setFontDots(font.table(), referenceDots());
        const QByteArray written = encodeTableText(font.table(), layout, form, "font");
        const TableNumbersReading numbers = tableNumbers(written);
        QVERIFY(numbers.numbers);
        const QList<TableCandidate> found =
            identifyTable(numbers.numbers->table.values, referenceDots());
        QVERIFY(!found.isEmpty());
        const TableLayout &best = found.first().layout;
        QVERIFY2(found.first().score > PlausibleScore, qPrintable(layoutArguments(best)));
        QCOMPARE(layoutArguments(best), layoutArguments([&] {
                     TableLayout expected = layout;
                     expected.count.reset(); // the data holds exactly the records written
                     if (expected.firstCode && !expected.count && expected.skip == 0)
                         expected.firstCode.reset();
                     return expected;
                 }()));
        QCOMPARE(found.first().dots[u'A'], referenceDots()[u'A']);
    }

    void identifyRefusesNoise()
    {
        QByteArray noise(2048, Qt::Uninitialized);
        QRandomGenerator random(7);
        for (char &byte : noise)
            byte = char(random.generate());
        const QList<TableCandidate> found = identifyTable(noise, referenceDots());
        QVERIFY(found.isEmpty() || found.first().score < PlausibleScore);
    }

    // The whole way: export-raw writes a table, identify names its layout, and the
    // import-raw line it prints reads the font back.
    void identifyCommand_data()
    {
        QTest::addColumn<QStringList>("exportOptions");
        QTest::newRow("glcd, C") << QStringList{"--preset", "glcd", "--as", "c"};
        QTest::newRow("left-aligned, header, ASCII") << QStringList{
            "--preset", "lcd-bit7", "--skip", "5", "--first-code", "0x20", "--count", "96"};
        QTest::newRow("columns from bit 7, one row lower, TypeScript-like")
            << QStringList{"--layout", "columns", "--first-bit", "7",    "--top-row",
                           "1",        "--bytes", "6",           "--as", "python"};
    }

    void identifyCommand()
    {
        QFETCH(QStringList, exportOptions);
        PlainFont font;
        setFontDots(font.table(), referenceDots());
        const QString reference = mDir.filePath("reference.SUG");
        QVERIFY(writeBytes(reference, fontToText(font.table())));
        QCOMPARE(runCli({"load", reference, mDir.filePath("ref.SUG")}).exitCode, 0);
        const QString table = mDir.filePath("table.txt");
        QCOMPARE(runCli(QStringList{"export-raw"} + exportOptions +
                        QStringList{mDir.filePath("ref.SUG"), table})
                     .exitCode,
                 0);
        const CliResult found = runCli({"identify", table});
        QCOMPARE(found.exitCode, 0);
        const QByteArray line = found.out.split('\n').value(1).trimmed();
        QVERIFY2(line.startsWith("kelvane-cli import-raw ") && line.endsWith(" OUTPUT.SUG"),
                 found.out.constData());
        QStringList args = QString::fromUtf8(line).split(u' ').mid(1);
        args.last() = mDir.filePath("back.SUG");
        QVERIFY2(!args.contains("--crop"), found.out.constData());
        QCOMPARE(runCli(args).exitCode, 0);
        QCOMPARE(runCli({"diff", mDir.filePath("ref.SUG"), mDir.filePath("back.SUG")}).exitCode ==
                     0,
                 !exportOptions.contains("--count"));
        QVERIFY(found.out.contains("   A     g     0\n   .##.. ..... ..#..\n"));
    }

    // export-raw writes no table that import-raw would refuse as too large: --skip takes what
    // the input cap leaves.
    void headerWithinTheInputCap()
    {
        PlainFont font;
        const QString sug = mDir.filePath("cap.SUG");
        writeSugFile(font.table(), sug);
        const QString most = QString::number(MaxTableBytes - GlyphCount * 8);
        const QString table = mDir.filePath("cap.bin");
        QCOMPARE(runCli({"export-raw", "--skip", most, sug, table}).exitCode, 0);
        QCOMPARE(QFileInfo(table).size(), qint64(MaxTableBytes));
        QCOMPARE(runCli({"import-raw", "--skip", most, table, mDir.filePath("cap2.SUG")}).exitCode,
                 0);
        const QString over = QString::number(MaxTableBytes - GlyphCount * 8 + 1);
        const CliResult refused = runCli({"export-raw", "--skip", over, sug, table + "2"});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains("smaller --skip"), refused.err.constData());
        QVERIFY(!QFileInfo::exists(table + "2"));
    }

    // What chance makes of tables that hold no font: identify answers "nothing plausible".
    void identifyOnNoise_data()
    {
        QTest::addColumn<QByteArray>("input");
        const auto randomBytes = [](quint32 seed, int limit) {
            QByteArray bytes(2048, Qt::Uninitialized);
            QRandomGenerator random(seed);
            for (char &byte : bytes)
                byte = char(random.bounded(limit));
            return bytes;
        };
        const auto randomDots = [](quint32 seed, int percent) {
            QByteArray bytes(2048, '\0');
            QRandomGenerator random(seed);
            for (char &byte : bytes)
                for (int bit = 0; bit < 8; ++bit)
                    if (int(random.bounded(100)) < percent)
                        byte = char(byte | 1 << bit);
            return bytes;
        };
        for (quint32 seed = 1; seed <= 3; ++seed) {
            for (int limit : {2, 4, 8, 32, 128, 256})
                QTest::addRow("bytes 0..%d, seed %u", limit - 1, seed) << randomBytes(seed, limit);
            for (int percent : {5, 15, 30, 50, 70, 90})
                QTest::addRow("%d%% of bits lit, seed %u", percent, seed)
                    << randomDots(seed, percent);
        }
        QTest::newRow("all lit") << QByteArray(2048, '\xFF');
        QTest::newRow("all unlit") << QByteArray(2048, '\0');
        PlainFont font;
        QTest::newRow("new font") << encodeSug(font.table());
        QTest::newRow("text") << QByteArray("Kelvane 1.0 notes\n\nThe 2 commands, 3 formats and "
                                            "16 x 16 glyphs.\n");
        QTest::newRow("numbers of a program")
            << QByteArray("int sizes[] = {1, 2, 4, 8, 16, 32, 64, 128, 255, 3, 5, 7};\n"
                          "int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};\n");
    }

    void identifyOnNoise()
    {
        QFETCH(QByteArray, input);
        QVERIFY(writeBytes(mDir.filePath("noise.bin"), input));
        const CliResult result = runCli({"identify", mDir.filePath("noise.bin")});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(result.err.contains(": nothing plausible: ") || result.err.contains("no table"),
                 result.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
