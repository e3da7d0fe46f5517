#include "export/rawdump.h"
#include "export/referencefont.h"
#include "export/sourcenumbers.h"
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
        const QByteArray numbers = tableNumbers(input).numbers->values;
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
        QTest::newRow("240 records") << QByteArray(240 * 8, 0) << whole << ""
                                     << "offset 1920: a table of 256 glyphs of 8 bytes is 2048 "
                                        "bytes, this one holds 240 records and 0 bytes more: for "
                                        "a table of fewer codes give --first-code and --count; "
                                        "check --bytes and --skip";
        QTest::newRow("left over") << QByteArray(96 * 8 + 3, 0) << partial << ""
                                   << "offset 768: 3 bytes are left after the last record (code "
                                      "0x7F): give --count 96 to ignore them; check --bytes and "
                                      "--skip";
        QTest::newRow("several arrays")
            << QByteArray("int a[] = {1};\n/* b */\nconst char b[2] = { 2, 3 };\nx = [4]\n")
            << partial << ""
            << "line 1: the text holds 3 arrays: a, b, x; give --array NAME";
        QTest::newRow("no such array") << QByteArray("int a[] = {1};\n") << partial << "c"
                                       << "line 1: no array named 'c' (--array); the text holds: a";
        QTest::newRow("number too large")
            << QByteArray("const unsigned char f[] = {\n  1, 2,\n  0x100 };\n") << partial << ""
            << "line 3: 0x100 is outside 0..255";
        QTest::newRow("negative") << QByteArray("f = [\n  -1 ]\n") << partial << ""
                                  << "line 2: -1 is outside 0..255";
        QTest::newRow("character") << QByteArray("char f[] = {\n 1, 'A' };\n") << partial << ""
                                   << "line 2: 'A' is a character, not a number: write its code";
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
        const QList<TableCandidate> found = identifyTable(numbers.numbers->values, referenceDots());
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

    void identifyCommandOnNoise()
    {
        QByteArray noise(2048, Qt::Uninitialized);
        QRandomGenerator random(9);
        for (char &byte : noise)
            byte = char(random.generate());
        QVERIFY(writeBytes(mDir.filePath("noise.bin"), noise));
        const CliResult result = runCli({"identify", mDir.filePath("noise.bin")});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.out.endsWith(": no layout gives glyphs that look like a 5 x 7 font\n"),
                 result.out.constData());
    }

    void preview()
    {
        FontDots dots{};
        dots[0x41] = Glyph::dotBit(0, 0);
        dots[0x42] = Glyph::dotBit(4, 6);
        QCOMPARE(glyphPreview(dots, {0x41, 0x42}), QByteArray("#.... .....\n"
                                                              "..... .....\n"
                                                              "..... .....\n"
                                                              "..... .....\n"
                                                              "..... .....\n"
                                                              "..... .....\n"
                                                              "..... ....#\n"));
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
