/*
 * Checks tables of font bytes in both directions: a TableLayout says how records hold dots,
 * encodeTable and encodeTableText write them, and decodeTableInput reads them back from binary
 * data or source text. Other tests hand a table to identifyTable, identifyFile or the CLI's
 * identify, which must find the layout by comparison with the reference font, and then run the
 * import line that identify prints. The builders at the top make the source texts, mostly from the
 * reference font, so a result can be compared dot by dot. Error texts, memory limits and data that
 * holds no font are covered too.
 */
#include "cli/reasonwording.h"
#include "model/packing.h"
#include "model/sugfile.h"
#include "model/textform.h"
#include "sourcetext/sourcetree.h"
#include "tables/referencefont.h"
#include "tables/tablecoding.h"
#include "tables/tableform.h"
#include "tables/tableidentify.h"
#include "tables/tableoptions.h"
#include "tables/tablereading.h"
#include "tables/tablewriter.h"
#include "tests/support/childprocess.h"
#include "tests/support/clirun.h"
#include "tests/support/glyphart.h"
#include "tests/support/noise.h"
#include "tests/support/sanitizer.h"
#include "tests/support/tableroundtrip.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <unistd.h>

using namespace kelvane;
using namespace kelvane::test;

// These let QTest columns and QFETCH carry the two types. The macro has to stand outside the
// namespaces.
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
// CroppedG is rows 0 to 6 of record 0x42 and LowerG rows 1 to 7. ATopCut is rows 1 to 7 of 0x41,
// whose last row is the blank padding byte, and LeftColumn is rows 0 to 6 of 0x43.
constexpr GlyphArt CroppedG   = {".....", ".....", ".####", "#...#", "#...#", ".####", "....#"};
constexpr GlyphArt LowerG     = {".....", ".####", "#...#", "#...#", ".####", "....#", ".###."};
constexpr GlyphArt ATopCut    = {"#...#", "#...#", "#####", "#...#", "#...#", "#...#", "....."};
constexpr GlyphArt LeftColumn = {"#....", "#....", "#....", "#....", "#....", "#....", "#...."};

// The text must give the same 24 numbers as DrawnBinary. The third record writes 128 in several
// ways: 0b10000000, 128, the octal 0200, 128u and 0x80. The 3 of the #define and the letters
// quoted in comments are no values.
const QByteArray DrawnC = R"(/* drawn by hand */
#include <stdint.h>
#define GLYPHS 3
static const uint8_t font[] = {
    0x70, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88, 0x00, // 'A'
    0, 0, 0x78, 0x88, 0x88, 0x78, 0x08, 0x70,       /* 'g', one row lower */
    0b10000000, 128, 128, 128, 0200, 128u, 0x80, 0
};
)";
// Here the list stands inside a constructor call, behind a type annotation, and ends with a comma
// that must not add a value.
const QByteArray DrawnTypeScript = R"(// drawn by hand
export const font: Uint8Array = new Uint8Array([
  0x70, 0x88, 0x88, 0xf8, 0x88, 0x88, 0x88, 0x00,
  0, 0, 0x78, 0x88, 0x88, 0x78, 0x08, 0x70,
  0b10000000, 128, 128, 128, 128, 128, 128, 0,
]);
)";
// The underscore inside 0b1000_0000 separates digits, and the number is still 128.
const QByteArray DrawnPython = R"(# drawn by hand
FONT = bytes([
    0x70, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88, 0x00,  # A
    0, 0, 0x78, 0x88, 0x88, 0x78, 0x08, 0x70,
    0b1000_0000, 128, 128, 128, 128, 128, 128, 0,
])
)";
// Lines end in CR LF, and three spellings of the data directive feed one table. $70 and 78h are
// hexadecimal; 10000000B and %10000000 are binary, both 128.
const QByteArray DrawnAsm = "; drawn by hand\r\n"
                            "font:\r\n"
                            "\t.byte $70,$88,$88,$F8,$88,$88,$88,$00 ; A\r\n"
                            "\tDB 0, 0, 78h, 88h, 88h, 78h, 08h, 70h\r\n"
                            "\tdb 10000000B,%10000000,128,128,128,128,128,0\r\n";
// clang-format on

TableLayout drawnLayout(bool crop, int topRow = 0)
{
    // Rows of 8 bytes with the leftmost dot in bit 7, as drawn above. The count stays unset, so
    // the number of records follows from the 24 bytes: codes 0x41 to 0x43.
    TableLayout layout;
    layout.layout = RawLayout::Rows;
    layout.firstBit = 7;
    layout.bytesPerGlyph = 8;
    layout.firstCode = 0x41;
    layout.crop = crop;
    layout.topRow = topRow;
    return layout;
}

// A fixed seed gives the same font at each run, so a failure can be repeated. The mask clears the
// bits of the 64-bit number that are no dots of a glyph.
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
    // First code, count, skip, crop and bottomFirst keep their defaults here; callers that need
    // other values set them on the result.
    TableLayout layout;
    layout.layout = kind;
    layout.firstBit = firstBit;
    layout.bytesPerGlyph = bytes;
    layout.topRow = topRow;
    return layout;
}

// "0x0E, 0x11, ...": rows, leftmost dot in bit 4; or columns, top dot in bit 0, the trailing
// blank columns left out when ragged.
QByteArray recordText(int code, bool columns, bool ragged = false)
{
    Glyph glyph; // the reference font's, as the fixtures of the source shapes write it
    glyph.setDots(referenceFont()[code]);
    QList<quint8> bytes;
    // Columns give five bytes with the top dot in bit 0, rows give seven bytes with the leftmost
    // dot in bit 4.
    for (quint8 i = 0; i < (columns ? Glyph::Columns : Glyph::Rows); ++i)
        bytes << (columns ? columnByte(glyph, i, 0) : rowByte(glyph, i, 4));
    // Zero bytes go from the end alone, so a blank column between lit ones stays. A glyph without
    // dots ends up with no bytes, and its record is an empty list.
    while (ragged && !bytes.isEmpty() && bytes.last() == 0)
        bytes.removeLast();
    QByteArrayList numbers;
    // The upper-casing applies to the digits and not to the prefix: 10 becomes 0x0A, 31 becomes
    // 0x1F.
    for (quint8 byte : bytes)
        numbers << "0x" + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
    return numbers.join(", ");
}

// 'A', '\'', '\\' as Python and Rust write a character.
QByteArray quoted(int code)
{
    // The apostrophe and the backslash need a backslash before them, or the literal would end
    // early or swallow its closing quote. Codes from 0x80 up go out as one byte, which latin1Keys
    // relies on.
    const char c = char(code);
    return c == '\'' || c == '\\' ? QByteArray("'\\") + c + '\'' : QByteArray("'") + c + '\'';
}

constexpr int FirstPrintable = 0x20;
constexpr int LastPrintable = 0x7E;

QByteArray dictKeyedByCode()
{
    // The keys are decimal numbers, 32 for the space, so the reader has to place records by key.
    // The digits in the heading sit in a comment and are no data.
    QByteArray text = "# 5 x 7 glyphs, rows, leftmost dot in bit 4\nFONT = {\n";
    for (int code = FirstPrintable; code <= LastPrintable; ++code)
        text += "    " + QByteArray::number(code) + ": [" + recordText(code, false) + "],\n";
    return text + "}\n";
}

QByteArray objectWithLookup()
{
    QByteArray font, lookup;
    // The records run from '~' down to ' ', so a reader that ignored the lookup list and counted
    // codes upward would place nearly all of them wrongly.
    for (int code = LastPrintable; code >= FirstPrintable; --code) { // any order: the list says
        font += "    [" + recordText(code, true) + "],\n";
        lookup += (code == '"' || code == '\\' ? QByteArray("\"\\") + char(code) + '"'
                                               : QByteArray("\"") + char(code) + '"') +
                  ", ";
    }
    return "export const _jp = {\n  name: 'monospace',\n  width: 5,\n  height: 7,\n  font: [\n" +
           font + "  ],\n  lookup: [" + lookup + "],\n};\n";
}

QByteArray matchArms()
{
    // The text has numbers that belong to no glyph: the 7 in the return type and the default arm
    // [0; 7]. The range '0' to 'z' contains the backslash, so one key is an escaped character.
    QByteArray text = "pub fn glyph(c: char) -> [u8; 7] {\n    match c {\n";
    for (int code = '0'; code <= 'z'; ++code)
        text += "        " + quoted(code) + " => [" + recordText(code, false) + "],\n";
    return text + "        _ => [0; 7],\n    }\n}\n";
}

QByteArray raggedArrays()
{
    // The inner arrays differ in length, so a reader must start each glyph at its own bracket;
    // joining the numbers and cutting them in fives would shift the glyphs after the first short
    // one.
    QByteArray text = "// one inner array a glyph from ' ', blank columns on the right left out\n"
                      "export const glyphs = [\n";
    for (int code = FirstPrintable; code <= LastPrintable; ++code)
        text += "  [" + recordText(code, true, true) + "],\n";
    return text + "];\n";
}

QByteArray twoTables()
{
    // Both tables cover the same 95 codes, 0x20 to 0x7E, but widths has one number a code and font
    // has five, so just one of them can hold glyphs.
    QByteArray widths, font;
    for (int code = FirstPrintable; code <= LastPrintable; ++code) {
        widths += "5, ";
        font += "    {" + recordText(code, true) + "},\n";
    }
    return "#include <stdint.h>\nstatic const uint8_t widths[95] = {" + widths +
           "};\nstatic const uint8_t font[95][5] = {\n" + font + "};\n";
}

QByteArray headerBeforeRecords()
{
    // The records have no braces of their own, so the three numbers 5, 7 and 32 shift the list:
    // the first glyph starts at the fourth number.
    QByteArray text =
        "const unsigned char font[] = {\n    5, 7, 32, // width, height, first code\n";
    for (int code = FirstPrintable; code <= LastPrintable; ++code)
        text += "    " + recordText(code, false) + ",\n";
    return text + "};\n";
}

// The glyphs ' '..'~' as rows, leftmost dot in bit 4, each row on a line of its own with its
// dots drawn in the comment, lit and unlit as 8-bit text writes them.
QByteArray drawnRows(const QByteArray &heading, const QByteArray &lit, const QByteArray &unlit)
{
    // The rows are the same whatever bytes lit and unlit are. They stand in the comments alone, so
    // a caller can fill the text with 8-bit characters without changing the font.
    QByteArray text = heading + "\nconst unsigned char font[] = {\n";
    for (int code = FirstPrintable; code <= LastPrintable; ++code) {
        Glyph glyph;
        glyph.setDots(referenceFont()[code]);
        for (quint8 y = 0; y < Glyph::Rows; ++y) {
            text += "    0x" + QByteArray::number(rowByte(glyph, y, 4), 16).rightJustified(2, '0');
            text += ", // ";
            for (quint8 x = 0; x < Glyph::Columns; ++x)
                text += glyph.GetDot(x, y) ? lit : unlit;
            text += '\n';
        }
    }
    return text + "};\n";
}

// The glyphs ' '..'~' as five column bytes a line, each line's comment made by comment(code).
QByteArray commentedColumns(const QByteArray &heading,
                            const std::function<QByteArray(char)> &comment)
{
    // The callback gets the character itself, and what it returns ends the line; a line break
    // inside it would put the rest outside the comment.
    QByteArray text = heading + "\nstatic const unsigned char font[] = {\n";
    for (int code = FirstPrintable; code <= LastPrintable; ++code)
        text += "    " + recordText(code, true) + ", // " + comment(char(code)) + '\n';
    return text + "};\n";
}

// ' '..'~' and Latin-1's letters 0xC0..0xFF keyed by their characters, in a table whose name
// is Latin-1 too.
QByteArray latin1Keys()
{
    // The literal is split because the e that follows is a hexadecimal digit and would otherwise
    // run on into the escape \xDF.
    QByteArray text = "# Schrift 5 x 7, Zeilen, Bit 4 links\nschriftgr\xF6\xDF"
                      "e = {\n";
    // Codes 0x7F to 0xBF are left out, so the keys jump from '~' to 0xC0 and the records cannot be
    // placed by counting.
    for (int code = FirstPrintable; code <= 0xFF; ++code)
        if (code <= LastPrintable || code >= 0xC0)
            text += "    " + quoted(code) + ": (" + recordText(code, false) + "),\n";
    return text + "}\n";
}

} // namespace

// The slots with a _data partner run once for each of its rows. Files go into one temporary
// folder, and rows of the same test write over the same names, so a row must write its input
// before it reads it.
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
        // First bit 0 runs upward where the others run downward. The dots in columns 0, 2 and 3
        // take bits 0, 2 and 3, or 1 + 4 + 8 = 0x0D; from bit 7 down they take bits 7, 5 and 4,
        // which is 0xB0.
        QTest::newRow("first bit 0") << 0 << 0x0D;
        QTest::newRow("first bit 7") << 7 << 0xB0;
        // From bit 5 down the dots fall on bits 5, 3 and 2: 0x20 + 8 + 4 = 0x2C.
        QTest::newRow("first bit 5") << 5 << 0x2C;
    }

    void byteForms()
    {
        QFETCH(int, firstBit);
        QFETCH(int, packed);
        Glyph glyph;
        drawGlyph(glyph, {"#.##.", ".....", ".....", ".....", ".....", ".....", "....."});
        QCOMPARE(int(rowByte(glyph, 0, firstBit)), packed);
        // The way back: dotsOfByte undoes the bit order and rowDots puts the five dots into row 0,
        // so the whole glyph must match, its blank rows included.
        QCOMPARE(glyphToArt(rowDots(dotsOfByte(quint8(packed), firstBit), 0)), glyphToArt(glyph));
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
        // The empty FontDots is the base font: codes the table does not hold keep its dots, which
        // are blank here.
        const FontReading refused = decodeTableInput(input, drawnLayout(false), FontDots{});
        QVERIFY(!refused.dots);
        QVERIFY2(cli::englishReason(refused.error.reason)
                     .startsWith("glyph 0x42: byte 0x70 lights dots outside the "
                                 "5 x 7 window: --top-row"),
                 qPrintable(cli::englishMessage(refused.error)));

        const FontReading cropped = decodeTableInput(input, drawnLayout(true), FontDots{});
        QVERIFY2(cropped.dots, qPrintable(cli::englishMessage(cropped.error)));
        QCOMPARE(glyphToArt((*cropped.dots)[0x41]), glyphToArt(LetterA));
        QCOMPARE(glyphToArt((*cropped.dots)[0x42]), glyphToArt(CroppedG));
        QCOMPARE(glyphToArt((*cropped.dots)[0x43]), glyphToArt(LeftColumn));
        // The code just before the first record must still be blank, which shows that the records
        // were not placed one code too low.
        QCOMPARE((*cropped.dots)[0x40], Glyph::DotBits(0));

        // Moving the window down one row is no cure without crop: the top byte 0x70 of 0x41 now
        // lies outside it and has dots.
        QVERIFY(!decodeTableInput(input, drawnLayout(false, 1), FontDots{}).dots);
        const FontReading lower = decodeTableInput(input, drawnLayout(true, 1), FontDots{});
        QVERIFY(lower.dots);
        QCOMPARE(glyphToArt((*lower.dots)[0x41]), glyphToArt(ATopCut));
        QCOMPARE(glyphToArt((*lower.dots)[0x42]), glyphToArt(LowerG));

        // What crop dropped: the three dots of g's eighth row; then A's top row and C's.
        const QByteArray numbers = tableNumbers(input).numbers->table.values;
        QCOMPARE(droppedDots(numbers, drawnLayout(true), *cropped.dots), 3);
        // With the window one row lower, the bytes outside it are 0x70 of 0x41 with three dots,
        // 0x00 of 0x42 and 0x80 of 0x43 with one: 3 + 1 = 4.
        QCOMPARE(droppedDots(numbers, drawnLayout(true, 1), *lower.dots), 4);
    }

    void roundTrip_data()
    {
        QTest::addColumn<TableLayout>("layout");
        QTest::addColumn<TableForm>("form");
        // The layouts reach the edges of a record. Columns from bit 7 with top row 1 use bits 6 to
        // 0, the last seven of the byte; rows with 16 bytes and top row 8 use bytes 8 to 14 and
        // leave the rest as padding.
        const QList<TableLayout> layouts = {
            layoutOf(RawLayout::Rows, 4, 8, 0),
            layoutOf(RawLayout::Rows, 0, 7, 0),
            layoutOf(RawLayout::Rows, 7, 8, 1),
            layoutOf(RawLayout::Rows, 5, 16, 8),
            layoutOf(RawLayout::Columns, 0, 5, 0),
            layoutOf(RawLayout::Columns, 7, 6, 1),
            layoutOf(RawLayout::Columns, 6, 16, 0),
            [] {
                // layoutOf has no argument for the stored direction, so these entries are built in
                // a lambda and change the result before it joins the list.
                TableLayout upsideDown = layoutOf(RawLayout::Rows, 4, 8, 1);
                upsideDown.bottomFirst = true;
                return upsideDown;
            }(),
            [] {
                TableLayout upsideDown = layoutOf(RawLayout::Columns, 7, 6, 0);
                upsideDown.bottomFirst = true;
                return upsideDown;
            }(),
        };
        const QList<std::pair<const char *, TableForm>> forms = {{"bin", TableForm::Binary},
                                                                 {"c", TableForm::C},
                                                                 {"asm", TableForm::Asm},
                                                                 {"python", TableForm::Python}};
        // Nine layouts, four forms and two extents make 72 rows.
        for (const TableLayout &whole : layouts)
            for (const auto &[name, form] : forms)
                for (bool subset : {false, true}) {
                    // The subset works on a copy, so the whole-font layout is unchanged for the
                    // next form. It covers 96 codes, 0x20 to 0x7F, behind a header of three bytes.
                    TableLayout layout = whole;
                    if (subset) {
                        layout.firstCode = 0x20;
                        layout.count = 96;
                        layout.skip = 3;
                    }
                    // The name holds the values that vary apart from the form, which goes in
                    // first, so a failing row can be told from the others.
                    QTest::addRow("%s %d bit %d bytes %d top %d%s%s", name, int(layout.layout),
                                  layout.firstBit, layout.bytesPerGlyph, layout.topRow,
                                  layout.bottomFirst ? " bottom first" : "",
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
        // Different seeds keep the two fonts apart; with equal ones, a code that wrongly kept the
        // base's dots would look correctly decoded.
        randomFont(font.table(), 14);
        randomFont(base.table(), 15);
        // The helper returns a description of the first trouble, or an empty string when the font
        // came back, so the text itself serves as the failure message.
        const QString fault = roundTripFault(font.table(), base.table(), layout, form);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A table stored upside down, byte for byte: a record's first row (a column byte's first
    // dot) is the glyph's bottom row; the header comment says so.
    void bottomFirstBytes_data()
    {
        QTest::addColumn<TableLayout>("layout");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("comment");
        // The layout is taken by value, so the result of layoutOf is changed in a copy. One code
        // with no header means that the encoded bytes are exactly one record.
        const auto upsideDown = [](TableLayout layout) {
            layout.bottomFirst = true;
            layout.firstCode = 'A';
            layout.count = 1;
            return layout;
        };
        // .###. 0E      rows read from the last: 11 11 11 1F 11 11 0E, then the padding
        // #...# 11      columns, top dot in bit 0: 7E 09 09 09 7E; upside down each column's
        // #...# 11      7 dots turn round: 3F 48 48 48 3F
        // ##### 1F      columns from bit 7, bottom first: row 6 in bit 7 .. row 0 in bit 1
        QTest::newRow("rows")
            << upsideDown(layoutOf(RawLayout::Rows, 4, 8, 0))
            << QByteArray::fromHex("1111111F11110E00")
            << QByteArray("rows, first bit 4, 8 bytes a glyph, top row 0, bottom row first");
        // The top row counts from the glyph's upper side, also when rows are stored from the
        // bottom. Seven rows and one blank above them are turned round, with the outcome that the
        // single 00 stands first and 0E, the top of the letter, last.
        QTest::newRow("rows one row lower")
            << upsideDown(layoutOf(RawLayout::Rows, 4, 8, 1))
            << QByteArray::fromHex("001111111F11110E") << QByteArray("top row 1");
        QTest::newRow("columns")
            << upsideDown(layoutOf(RawLayout::Columns, 0, 5, 0))
            << QByteArray::fromHex("3F4848483F")
            << QByteArray("columns, first bit 0, 5 bytes a glyph, top row 0, bottom row first");
        // The second column of the letter has dots in rows 0 and 3. Row 6 is in bit 7, so row 3
        // falls on bit 4 and row 0 on bit 1: 0x10 + 0x02 = 0x12.
        QTest::newRow("columns from bit 7")
            << upsideDown(layoutOf(RawLayout::Columns, 7, 5, 0))
            << QByteArray::fromHex("FC121212FC")
            << QByteArray("first bit 7, 5 bytes a glyph, top row 0, bottom row first");
    }

    void bottomFirstBytes()
    {
        QFETCH(TableLayout, layout);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, comment);
        PlainFont font;
        drawGlyph(font.table().glyph('A'), LetterA);
        // Both sides are compared as spaced hexadecimal text, so a failure prints bytes that can
        // be read.
        QCOMPARE(encodeTable(font.table(), layout).toHex(' '), record.toHex(' '));
        // The expected bytes are decoded, not those just written, so the reader is checked on its
        // own and cannot agree with an encoder that made the same mistake.
        const FontReading read = decodeTable(record, layout, FontDots{});
        QVERIFY2(read.dots, qPrintable(cli::englishMessage(read.error)));
        QCOMPARE(glyphToArt((*read.dots)['A']), glyphToArt(LetterA));
        const QByteArray c = encodeTableText(font.table(), layout, TableForm::C, "font");
        // The check takes the first line alone, so the words must be in the header comment; the
        // text has to contain a line break for the cut to work.
        QVERIFY2(c.first(c.indexOf('\n')).contains(comment), c.constData());
    }

    void sourceLines()
    {
        // The font is left as new, so a column byte has its seven dots in bits 0 to 6 and reads
        // 0x7F.
        PlainFont font;
        TableLayout layout = layoutOf(RawLayout::Columns, 0, 5, 0);
        layout.firstCode = 0x41;
        layout.count = 2;
        layout.skip = 2;
        // The array size counts the header as well: 2 + 2 * 5 = 12. The header bytes are written
        // as zeros on a line of their own, before the first record.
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
        // The file is called font.c in both rows, so -x chooses the language instead of the
        // suffix.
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
        // With -Werror a warning ends in a nonzero exit code, so the exit code covers both errors
        // and warnings. The source has no main, hence -c, which stops before linking.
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
        // The layout whole leaves the first code unset and stands for a full font, while partial
        // starts at 0x20 and lets the length decide how many records there are.
        const TableLayout whole = layoutOf(RawLayout::Rows, 4, 8, 0);
        TableLayout partial = whole;
        partial.firstCode = 0x20;
        const QString binary = " (the file is read as a binary table: it is not text)";
        // 240 * 8 = 1920 bytes are 240 complete records, so nothing is left over; the refusal
        // comes from the count, since without a first code 256 records, 2048 bytes, are expected.
        QTest::newRow("240 records") << QByteArray(240 * 8, 0) << whole << ""
                                     << "offset 1920: a table of 256 glyphs of 8 bytes is 2048 "
                                        "bytes, this one holds 240 records and 0 bytes more: for "
                                        "a table of fewer codes give --first-code and --count; "
                                        "check --bytes and --skip" +
                                            binary;
        // 96 records take 768 bytes, and the three bytes behind them are reported at that offset.
        // Binary data shows no line breaks to tell a header from a trailer, so the message offers
        // both options.
        QTest::newRow("left over, binary")
            << QByteArray(96 * 8 + 3, 0) << partial << ""
            << "offset 768: 3 bytes fill no record of 8: if they stand before the first record, "
               "give --skip 3; if after the last, --count 96; check --bytes" +
                   binary;
        // The 19 numbers fill the records 0x20 and 0x21, and 1, 2, 3 remain on the last record's
        // own line. The message counts the records that stay, hence --count 2.
        QTest::newRow("left over at the end")
            << QByteArray("f = [\n  0, 0, 0, 0, 0, 0, 0, 0,\n  0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3 ]\n")
            << partial << ""
            << "line 3: 3 numbers are left after the last record (code 0x21): give --count 2 to "
               "ignore them; check --bytes and --skip";
        // The same 19 numbers in another order: here the odd three stand on a line before the
        // records, and the message proposes to skip them.
        QTest::newRow("header before the records")
            << QByteArray("f = [\n  5, 7, 32,\n  0, 0, 0, 0, 0, 0, 0, 0,\n"
                          "  0, 0, 0, 0, 0, 0, 0, 0 ]\n")
            << partial << ""
            << "line 2: 3 numbers stand before the first record: give --skip 3 for that header; "
               "check --bytes";
        // The three tables come from different languages, and the comment between them must not
        // upset the line numbers. Without a name to choose by, the reader refuses and lists them.
        QTest::newRow("several tables")
            << QByteArray("int a[] = {1, 2, 3, 4, 5};\n/* b */\nconst char b[5] = { 2, 3, 4, 5, "
                          "6 };\nx = [4, 5, 6, 7, 8]\n")
            << partial << ""
            << "line 1: the text holds 3 tables: a (line 1), b (line 3), x (line 4); give --array "
               "NAME";
        // The list in the message is cut after five names: twelve tables give t0 to t4 and 7 more.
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
        // A name that fits two tables is refused rather than settled by order, and the message
        // points at the second one's line.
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
        // Records are numbered from 1 in the message. The brackets fix the limits of a record, so
        // its ninth number cannot slide into the next one.
        QTest::newRow("record too long")
            << QByteArray("f = [\n  [0, 0, 0, 0, 0, 0, 0, 0],\n  [0, 0, 0, 0, 0, 0, 0, 0, 0] ]\n")
            << partial << ""
            << "line 3: record 2 holds 9 numbers, more than --bytes 8";
        // The depth is bounded, so a million opening brackets end in an ordinary error at the 200
        // mark; work that nested as deep as the input could run out of stack.
        QTest::newRow("nested a million deep") << QByteArray(1000000, '[') << partial << ""
                                               << "line 1: lists nested more than 200 deep";
        // The one lit bit is the eighth byte of the second record, below the seven rows read. The
        // code is 0x20 + 1 = 0x21, and the line reported is that of the record's byte, not the
        // start of the table.
        QTest::newRow("line of a bad record")
            << QByteArray("f = [\n  0, 0, 0, 0, 0, 0, 0, 0,\n  0, 0, 0, 0, 0, 0, 0, 1 ]\n")
            << partial << ""
            << "line 3: glyph 0x21: byte 0x01 lights dots outside the 5 x 7 window: --top-row "
               "chooses the 7 rows read, --crop drops the dots outside them";
        // The keys 'A' and 'B' already say where the records begin and belong, so a skip would
        // contradict them and is refused instead of ignored.
        TableLayout keyedSkip = layoutOf(RawLayout::Rows, 4, 7, 0);
        keyedSkip.skip = 20;
        QTest::newRow("keys with --skip")
            << QByteArray("const unsigned char font[][7] = {\n"
                          "    ['A'] = {0x0e, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11},\n"
                          "    ['B'] = {0x1e, 0x11, 0x11, 0x1e, 0x11, 0x11, 0x1e},\n};\n")
            << keyedSkip << ""
            << "line 1: the records are placed by their keys or --codes and the header is "
               "known: give no --skip";
        // Counting down from bit 2 leaves bits 2, 1 and 0, three dots for a row of five. The
        // layout itself is at fault, so the report stands at offset 0 whatever the data holds.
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
        // The array name narrows the search to one table; the rows with an empty name let the
        // reader choose, which works when the text holds a single table.
        const FontReading reading = decodeTableInput(input, layout, FontDots{}, array);
        QVERIFY(!reading.dots);
        // The whole message is compared, so a change of wording or of a hint shows here and needs
        // the expected text changed with it.
        QCOMPARE(cli::englishMessage(reading.error), message);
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
        // Several unknowns at once: a header of four bytes, records starting at the space, and
        // glyphs one row lower than usual. 96 records of 8 bytes and the header make 772 bytes.
        TableLayout lower = layoutOf(RawLayout::Rows, 4, 8, 1);
        lower.firstCode = 0x20;
        lower.count = 96;
        lower.skip = 4;
        QTest::newRow("one row lower, header, ASCII") << lower << TableForm::Python;
        TableLayout columns = layoutOf(RawLayout::Columns, 7, 6, 0);
        columns.firstCode = 0x10;
        columns.skip = 16;
        QTest::newRow("columns from bit 7, header") << columns << TableForm::Binary;
        TableLayout upsideDown = layoutOf(RawLayout::Rows, 4, 8, 0);
        upsideDown.bottomFirst = true;
        QTest::newRow("lcd, bottom row first") << upsideDown << TableForm::Binary;
        TableLayout leftAligned = upsideDown;
        leftAligned.firstBit = 7;
        leftAligned.topRow = 1;
        leftAligned.firstCode = 0x20;
        leftAligned.count = 96;
        leftAligned.skip = 2;
        QTest::newRow("left-aligned, bottom row first, one row lower, header, ASCII")
            << leftAligned << TableForm::C;
        TableLayout glcd = layoutOf(RawLayout::Columns, 0, 5, 0);
        glcd.bottomFirst = true;
        QTest::newRow("glcd, bottom row first") << glcd << TableForm::Python;
    }

    void identify()
    {
        QFETCH(TableLayout, layout);
        QFETCH(TableForm, form);
        PlainFont font;
        setFontDots(font.table(), referenceDots());
        const QByteArray written = encodeTableText(font.table(), layout, form, "font");
        // Text and binary forms alike are reduced to their values before the search, so the
        // identifier sees no names, line breaks or comments.
        const TableNumbersReading numbers = tableNumbers(written);
        QVERIFY(numbers.numbers);
        const QList<TableCandidate> found =
            identifyTable(numbers.numbers->table.values, referenceDots());
        QVERIFY(!found.isEmpty());
        // The candidates are taken best first, so the first one is what a user would be offered.
        const TableLayout &best = found.first().layout;
        QVERIFY2(found.first().score > PlausibleScore, qPrintable(layoutArguments(best)));
        // The layouts are compared as option text, so a failure prints the options, and
        // differences that do not change the command line do not count.
        QCOMPARE(layoutArguments(best), layoutArguments([&] {
                     TableLayout expected = layout;
                     expected.count.reset(); // the data holds exactly the records written
                     if (expected.firstCode && !expected.count && expected.skip == 0)
                         expected.firstCode.reset();
                     return expected;
                 }()));
        // The candidate also carries decoded dots; a layout that looks right but starts at a wrong
        // code would put another glyph at 'A'.
        QCOMPARE(found.first().dots[u'A'], referenceDots()[u'A']);
    }

    void identifyRefusesNoise()
    {
        // The buffer starts uninitialized, and the loop below fills each byte from a fixed seed,
        // so the noise is the same at each run.
        QByteArray noise(2048, Qt::Uninitialized);
        QRandomGenerator random(7);
        for (char &byte : noise)
            byte = char(random.generate());
        const QList<TableCandidate> found = identifyTable(noise, referenceDots());
        // A weak candidate is allowed: what counts is that noise stays below the score from which
        // a layout is offered.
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
        // One row lower from bit 7 puts the top row in bit 6 and the bottom row in bit 0. The
        // sixth byte of a record is the gap between glyphs.
        QTest::newRow("columns from bit 7, one row lower, TypeScript-like")
            << QStringList{"--layout", "columns", "--first-bit", "7",    "--top-row",
                           "1",        "--bytes", "6",           "--as", "python"};
        QTest::newRow("lcd, bottom row first") << QStringList{"--preset", "lcd", "--bottom-first"};
        QTest::newRow("glcd, bottom row first, C")
            << QStringList{"--preset", "glcd", "--bottom-first", "--as", "c"};
    }

    void identifyCommand()
    {
        QFETCH(QStringList, exportOptions);
        PlainFont font;
        setFontDots(font.table(), referenceDots());
        const QString reference = mDir.filePath("reference.SUG");
        // In spite of its suffix the file holds the font as text; the load command below turns it
        // into ref.SUG, which the export and the final diff use.
        QVERIFY(writeBytes(reference, fontToText(font.table())));
        QCOMPARE(runCli({"load", reference, mDir.filePath("ref.SUG")}).exitCode, 0);
        const QString table = mDir.filePath("table.txt");
        QCOMPARE(runCli(QStringList{"export-raw"} + exportOptions +
                        QStringList{mDir.filePath("ref.SUG"), table})
                     .exitCode,
                 0);
        const CliResult found = runCli({"identify", table});
        QCOMPARE(found.exitCode, 0);
        // The command is expected on the second line of the output. value(1) gives an empty line
        // when there is none, so the check below fails with the output shown instead of reading
        // past the end.
        const QByteArray line = found.out.split('\n').value(1).trimmed();
        QVERIFY2(line.startsWith("kelvane-cli import-raw ") && line.endsWith(" OUTPUT.SUG"),
                 found.out.constData());
        // The line is cut at spaces and its first word, the program name, dropped. This works as
        // long as the path of the temporary folder has no space in it.
        QStringList args = QString::fromUtf8(line).split(u' ').mid(1);
        // The last word is the placeholder OUTPUT.SUG, which gives way to a real path.
        args.last() = mDir.filePath("back.SUG");
        QVERIFY2(!args.contains("--crop"), found.out.constData());
        QCOMPARE(args.contains("--bottom-first"), exportOptions.contains("--bottom-first"));
        QCOMPARE(runCli(args).exitCode, 0);
        // The diff must find the fonts equal for a table of the full font. With --count 96 the
        // other codes were not exported, so here a difference is expected.
        QCOMPARE(runCli({"diff", mDir.filePath("ref.SUG"), mDir.filePath("back.SUG")}).exitCode ==
                     0,
                 !exportOptions.contains("--count"));
        // The preview shows 'A', 'g' and '0' side by side, and this is its heading with the top
        // row of the three glyphs, the one of 'g' being blank.
        QVERIFY(found.out.contains("   A     g     0\n   .##.. ..... ..#..\n"));
    }

    // Each shape of table as projects ship it goes through the line identify prints, and
    // gives every glyph it holds at its code.
    void identifyEveryShape_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("expected"); // what the printed line must hold
        QTest::newRow("dict keyed by code")
            << dictKeyedByCode() << "py" << FirstPrintable << LastPrintable << "--bytes 7";
        // Both lists are members of one object, so they are named by dotted paths, and the line
        // must name the list of codes along with the glyphs.
        QTest::newRow("object with a lookup list")
            << objectWithLookup() << "js" << FirstPrintable << LastPrintable
            << "--array _jp.font --codes _jp.lookup";
        // The row ends at 'z', so the codes after it must stay blank although the text has a
        // default arm.
        QTest::newRow("match arms, character keys") << matchArms() << "rs" << int('0') << int('z')
                                                    << "--layout rows --first-bit 4 --bytes 7";
        // No key gives the codes here, so the identifier has to find out from the dots that the
        // first record is the space.
        QTest::newRow("ragged nested arrays")
            << raggedArrays() << "js" << FirstPrintable << LastPrintable << "--first-code 0x20";
        QTest::newRow("two tables in one file")
            << twoTables() << "c" << FirstPrintable << LastPrintable << "--array font";
        QTest::newRow("header before the records")
            << headerBeforeRecords() << "c" << FirstPrintable << LastPrintable << "--skip 3";
    }

    void identifyEveryShape()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, suffix);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, expected);
        const QString table = mDir.filePath("shape." + suffix);
        QVERIFY(writeBytes(table, text));
        const CliResult found = runCli({"identify", table});
        QCOMPARE(found.exitCode, 0);
        const QString line = QString::fromUtf8(found.out.split('\n').value(1).trimmed());
        QVERIFY2(line.contains(expected) && !line.contains("--crop"), found.out.constData());
        QStringList args = line.split(u' ').mid(1);
        args.last() = mDir.filePath("shape.SUG");
        const CliResult imported = runCli(args);
        QVERIFY2(imported.exitCode == 0, imported.err.constData());
        PlainFont font;
        QCOMPARE(readSugFile(font.table(), mDir.filePath("shape.SUG")), LoadOutcome::Loaded);
        for (int code = 0; code < GlyphCount; ++code) {
            // Codes outside the range are expected blank, which catches a header or a second table
            // that was read as glyphs.
            const Glyph::DotBits held = code >= first && code <= last ? referenceFont()[code] : 0;
            QCOMPARE(glyphToArt(font.table().glyph(code).dots()), glyphToArt(held));
        }
    }

    // A table named like an option: the printed line gives it as ./-x.bin, and runs.
    void identifyLineOfADashName()
    {
        PlainFont font;
        setFontDots(font.table(), referenceDots());
        QVERIFY(writeBytes(mDir.filePath("-x.bin"),
                           encodeTableText(font.table(), TableLayout{}, TableForm::Binary, {})));
        // The program runs in the temporary folder, so the name can be given without a path, and
        // the -- before it keeps it from being taken for an option.
        const CliResult found =
            runProgram(KELVANE_CLI_PATH, {"identify", "--", "-x.bin"}, mDir.path());
        QCOMPARE(found.exitCode, 0);
        const QString line = QString::fromUtf8(found.out.split('\n').value(1).trimmed());
        QVERIFY2(line.endsWith(" ./-x.bin OUTPUT.SUG"), qPrintable(line));
        // A line with n spaces has n + 1 words; leaving out the program name and the placeholder
        // keeps n - 1 of them. The output name is relative, since the import runs in the same
        // folder.
        const QStringList args = line.split(u' ').mid(1, line.count(u' ') - 1) << "dash.SUG";
        QCOMPARE(runProgram(KELVANE_CLI_PATH, args, mDir.path()).exitCode, 0);
        // The comparison covers the file byte by byte, so the default layout has to bring back the
        // whole font with nothing lost.
        QCOMPARE(fileBytes(mDir.filePath("dash.SUG")), encodeSug(font.table()));
    }

    // Values after the records make a flat table, whose numbers the records no longer cut.
    void valuesAfterRecords()
    {
        const SourceTreeReading reading = readSourceTree("f = [[1, 2, 3], [4, 5, 6], 'A']\n");
        QCOMPARE(reading.tables.size(), 1);
        QVERIFY(!reading.tables.first().structured());
        // The character joins the six numbers as its code, 65, so the table has seven values in
        // the order of the text.
        QCOMPARE(reading.tables.first().values, QByteArray("\1\2\3\4\5\6A"));
    }

    // Records placed by a list of characters start after the table's header, not in it.
    void codesAfterAHeader()
    {
        // The two nines stand in the list before the first bracketed record. If they counted as
        // part of it, the rows of 'A' would be shifted down by two.
        const QByteArray text = "chars = ['A', 'B']\n"
                                "font = [9, 9, [0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11],\n"
                                "        [0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E]]\n";
        // The source names the table, the list of codes and the character set in this order. No
        // skip is given, because the brackets show where the first record begins.
        const FontReading reading =
            decodeTableInput(text, layoutOf(RawLayout::Rows, 4, 7, 0), FontDots{},
                             TableSource{"font", "chars", "latin1"});
        QVERIFY2(reading.dots, qPrintable(cli::englishMessage(reading.error)));
        QCOMPARE(glyphToArt((*reading.dots)['A']), glyphToArt(LetterA));
    }

    // A character key the character set lacks is named and skipped, never placed elsewhere;
    // with the set that has it, it lands at its code.
    void keysOutsideTheCharset_data()
    {
        QTest::addColumn<QString>("charset");
        QTest::addColumn<int>("yenCode");
        QTest::addColumn<QByteArray>("note");
        // The same key lands at a different code in each set, 0xA5, 0x5C or 0x9D, so the glyph has
        // to follow the set and not the character's Unicode number.
        QTest::newRow("latin1") << "latin1" << 0xA5 << QByteArray();
        QTest::newRow("jisx0201") << "jisx0201" << 0x5C << QByteArray();
        QTest::newRow("cp437") << "cp437" << 0x9D << QByteArray();
        QTest::newRow("ascii keys, kana missing")
            << "latin1" << 0xA5
            << QByteArray("U+FF71 'ｱ' is no character of latin1 (--charset): "
                          "its record is skipped");
    }

    void keysOutsideTheCharset()
    {
        QFETCH(QString, charset);
        QFETCH(int, yenCode);
        QFETCH(QByteArray, note);
        // clang-format off
        const QByteArray text = QByteArray("FONT = {\n"
                                           "    '¥': [0x11, 0x0A, 0x1F, 0x04, 0x1F, 0x04, 0x04],\n"
                                           "    'A': [0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11],\n") +
                                (note.isEmpty() ? "" : "    'ｱ': [0x1F, 0x01, 0x05, 0x06, 0x04, 0x04, 0x08],\n") +
                                "}\n";
        // The art repeats the seven bytes of the first key, leftmost dot in bit 4: 0x11 is #...#,
        // 0x0A is .#.#. and 0x04 is ..#..
        constexpr GlyphArt Yen = {"#...#", ".#.#.", "#####", "..#..", "#####", "..#..", "..#.."};
        // clang-format on
        const QString table = mDir.filePath("keys.py");
        QVERIFY(writeBytes(table, text));
        const QString out = mDir.filePath("keys.SUG");
        const CliResult result =
            runCli({"import-raw", "--bytes", "7", "--charset", charset, table, out});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err.contains(note), true);
        // An empty note is contained in whatever was printed, so the line above proves nothing for
        // those rows; this one demands silence where no key was skipped.
        QCOMPARE(result.err.isEmpty(), note.isEmpty());
        PlainFont font;
        QCOMPARE(readSugFile(font.table(), out), LoadOutcome::Loaded);
        QCOMPARE(glyphToArt(font.table().glyph(yenCode).dots()), glyphToArt(Yen));
        QCOMPARE(glyphToArt(font.table().glyph('A').dots()), glyphToArt(LetterA));
        // Counting the glyphs that have dots finds strays: just the yen sign and 'A' may have
        // landed, and a skipped record must not turn up at some third code.
        int lit = 0;
        for (int code = 0; code < GlyphCount; ++code)
            lit += font.table().glyph(code).dots() != 0;
        QCOMPARE(lit, 2);
    }

    // Tables are named by their name or an object member's dotted path, whatever the
    // language writes around them.
    void tableNames_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("names");
        // The first statement has no semicolon, so the line break has to end it; otherwise the
        // name font would be lost in the value of x.
        QTest::newRow("a statement ends with its line")
            << QByteArray("x = [1, 2, 3, 4, 5]\nfont = [0, 1, 2, 3, 4]\n")
            << QStringList{"x", "font"};
        // The lookup list of a single character does not appear among the expected names, while
        // the glyph list beside it is found by its dotted path.
        QTest::newRow("object members")
            << QByteArray("const _jp = { font: [[1, 2, 3, 4, 5]], lookup: ['A'] };\n"
                          "var fontData = new Uint8Array([1, 2, 3, 4, 5]);\n")
            << QStringList{"_jp.font", "fontData"};
        // The name has to be picked out from what surrounds it: PROGMEM, a type annotation, a
        // constructor call or the sizes in a Rust type. The last line is a Python byte string,
        // whose five escapes count as five values.
        QTest::newRow("declarations")
            << QByteArray("static const uint8_t font5x7[] PROGMEM = {1, 2, 3, 4, 5};\n"
                          "export const big: Uint8Array = new Uint8Array([1, 2, 3, 4, 5]);\n"
                          "SMALL: bytes = bytes([1, 2, 3, 4, 5])\n"
                          "pub static GLYPHS: [[u8; 5]; 1] = [[1, 2, 3, 4, 5]];\n"
                          "rom = b'\\x00\\x01\\x02\\x03\\x04'\n")
            << QStringList{"font5x7", "big", "SMALL", "GLYPHS", "rom"};
        // The directive goes on over a million lines and ends at the empty one before t, which
        // must still be found. Handling that nested once for each joined line could exhaust the
        // stack.
        QTest::newRow("a million continuation lines")
            << "#define GLYPHS \\\n" + QByteArray("\\\n").repeated(1000000) +
                   "\nt = [1, 2, 3, 4, 5]\n"
            << QStringList{"t"};
        // The 256 is a size and the 1 and 2 are arguments. Neither starts a table, so t is the
        // single name expected.
        QTest::newRow("sizes and arguments are no tables")
            << QByteArray("uint8_t buf[256];\nf(1, 2);\nint t[] = {1, 2, 3, 4, 5};\n")
            << QStringList{"t"};
    }

    void tableNames()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, names);
        const SourceTreeReading reading = readSourceTree(text);
        QVERIFY(!reading.error);
        QStringList found;
        for (const SourceTable &table : reading.tables)
            found << table.name.text();
        // Lists are compared in order, so the tables must come in the order of the text.
        QCOMPARE(found, names);
    }

    // Asking for no table by name (no --array, no --codes) keeps the bound on the tables kept.
    void unnamedTablesBounded()
    {
        QByteArray text;
        for (int i = 0; i < MaxKeptTables + 50; ++i)
            text += "return [1, 2, 3, 4, 5]\n";
        const SourceTreeReading reading = readSourceTree(text, {QString(), QString()});
        QVERIFY(!reading.error);
        // The count goes on after the tables are no longer kept, so a message can still tell how
        // many the text holds.
        QCOMPARE(reading.count, MaxKeptTables + 50);
        QCOMPARE(reading.tables.size(), MaxKeptTables);
    }

    // Text by what the file holds: a stray control byte keeps a C file text, UTF-16 with its
    // mark is read; a table of bytes is binary.
    void textOrBinary_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("text");
        // The NUL is added as an array of its own because a string literal would be cut off at it.
        // The ESC bytes and the closing 0x1A are control bytes as well, all of them outside the
        // list.
        const QByteArray c = "/* \x1B[1mfont\x1B[0m " + QByteArray(1, '\0') +
                             " */\nconst unsigned char font[] = {\n"
                             "  0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11, 0x00 };\n\x1A";
        QTest::newRow("ESC, NUL and DOS end of file") << c << true;
        // The comment has wide letters whose code units are above 0xFF, so both bytes of a UTF-16
        // unit matter and not just the half with the ASCII codes.
        const QString python = QStringLiteral("# ＡＢＣ\nfont = [0x0E, 0x11, 0x11, 0x1F, 0x11, "
                                              "0x11, 0x11, 0x00]\n");
        QByteArray little("\xFF\xFE"), big("\xFE\xFF");
        // Each unit goes out low byte first in one array and high byte first in the other: 'f' is
        // 66 00 and 00 66. The marks FF FE and FE FF at the start tell the reader which order it
        // has.
        for (QChar ch : python) {
            little += char(ch.unicode() & 0xFF);
            little += char(ch.unicode() >> 8);
            big += char(ch.unicode() >> 8);
            big += char(ch.unicode() & 0xFF);
        }
        QTest::newRow("UTF-16 LE") << little << true;
        QTest::newRow("UTF-16 BE") << big << true;
        QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + python.toUtf8() << true;
        // Eight bytes are a single record, the same letter that the texts spell out, so the check
        // below is the same for the five rows.
        QTest::newRow("a table of bytes") << QByteArray::fromHex("0E11111F11111100") << false;
    }

    void textOrBinary()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, text);
        // The classification is checked apart from the decoding, so a wrong guess is reported as
        // such and not as a puzzling error from the reader.
        QCOMPARE(looksLikeSourceText(input), text);
        TableLayout layout = layoutOf(RawLayout::Rows, 4, 8, 0);
        layout.firstCode = 'A';
        const FontReading reading = decodeTableInput(input, layout, FontDots{});
        QVERIFY2(reading.dots, qPrintable(cli::englishMessage(reading.error)));
        QCOMPARE(glyphToArt((*reading.dots)['A']), glyphToArt(LetterA));
    }

    // 8-bit text is text: its letters from 0x80 up (Latin-1, Windows-1252, Mac Roman, code
    // page 437) are no control bytes, and a name or key of them reads as Latin-1 where it is
    // no UTF-8. Real binary tables, the most text-like layout among them, stay binary.
    void eightBitTextOrBinary_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("text");
        QTest::addColumn<TableLayout>("layout");
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("code"); // one the table gives the reference glyph of; -1 none
        // Seven bytes a record match the rows that drawnRows writes, and the first code is the
        // space because those texts carry no keys.
        TableLayout rows = layoutOf(RawLayout::Rows, 4, 7, 0);
        rows.firstCode = FirstPrintable;
        TableLayout columns = layoutOf(RawLayout::Columns, 0, 5, 0);
        columns.firstCode = FirstPrintable;
        QTest::newRow("code page 437, glyphs drawn in blocks")
            << drawnRows("/* 5x7 Zeichensatz */", "\xDB", "\xB0") << true << rows << QString()
            << int('A');
        QTest::newRow("Mac Roman, dots drawn as bullets") << drawnRows("/* Police 5 x 7 \xD1 \x8E"
                                                                       "cran LCD */",
                                                                       "\xA5", "\xE1")
                                                          << true << rows << QString() << int('g');
        QTest::newRow("Windows-1252, quotes and dashes")
            << commentedColumns(
                   "// 5x7 font, one glyph a line",
                   [](char c) { return "\x93" + QByteArray(1, c) + "\x94 \x97 glyph"; })
            << true << columns << QString() << int('K');
        QTest::newRow("Latin-1, German comments")
            << commentedColumns("// Zeichensatz f\xFCr das LCD",
                                [](char c) {
                                    // The literal is split after \xDF because the b that follows
                                    // is a hexadecimal digit and would run on into the escape.
                                    return QByteArray(1, c) + " \xB7 Gro\xDF"
                                                              "buchstabe, H\xF6he 7";
                                })
            << true << columns << QString() << int('0');
        // No first code is set, since the records have keys. The array name holds the letters that
        // the bytes 0xF6 and 0xDF stand for in Latin-1, and code 0xC4 is among the keys above '~'.
        TableLayout upper = layoutOf(RawLayout::Rows, 4, 7, 0);
        QTest::newRow("Latin-1 keys and name")
            << latin1Keys() << true << upper << QStringLiteral("schriftgröße") << 0xC4;
        PlainFont font;
        setFontDots(font.table(), referenceDots());
        // The lambda holds the font by reference, so it must not outlive this function; the rows
        // store the finished bytes.
        const auto binary = [&font](const TableLayout &layout) {
            return encodeTableText(font.table(), layout, TableForm::Binary, {});
        };
        const TableLayout rom = layoutOf(RawLayout::Rows, 4, 8, 0);
        QTest::newRow("8 x 8 ROM dump, 2048 bytes")
            << binary(rom) << false << rom << QString() << int('A');
        const TableLayout glcd = layoutOf(RawLayout::Columns, 0, 5, 0);
        QTest::newRow("5-byte columns, 1280 bytes")
            << binary(glcd) << false << glcd << QString() << int('A');
        // Rows from bit 7 have the fewest control bytes of all layouts: a third.
        TableLayout leftAligned = layoutOf(RawLayout::Rows, 7, 7, 0);
        // 0x7E - 0x20 + 1 gives 95 glyphs, which at seven bytes each are 665 bytes.
        leftAligned.firstCode = FirstPrintable;
        leftAligned.count = LastPrintable - FirstPrintable + 1;
        QTest::newRow("left-aligned rows, ' '..'~'")
            << binary(leftAligned) << false << leftAligned << QString() << int('e');
        QByteArray noise(2048, Qt::Uninitialized);
        QRandomGenerator random(11);
        for (char &byte : noise)
            byte = char(random.generate());
        // 2048 bytes are exactly 256 records of the 8-byte layout, so the length is right and the
        // refusal has to come from dots outside the window. The code -1 marks the row as one that
        // must fail.
        QTest::newRow("random bytes") << noise << false << rom << QString() << -1;
    }

    void eightBitTextOrBinary()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, text);
        QFETCH(TableLayout, layout);
        QFETCH(QString, array);
        QFETCH(int, code);
        QCOMPARE(looksLikeSourceText(input), text);
        const FontReading reading = decodeTableInput(input, layout, FontDots{}, array);
        // For noise the checks end here: it must be refused with a hint that it was taken for
        // binary, and the best candidate must stay below the plausible score. first() is called
        // directly, so the list must not be empty for this input.
        if (code < 0) {
            QVERIFY(!reading.dots);
            QVERIFY2(cli::englishMessage(reading.error).contains("read as a binary table"),
                     qPrintable(cli::englishMessage(reading.error)));
            QVERIFY(identifyFile(input, referenceDots()).first().candidate.score < PlausibleScore);
            return;
        }
        QVERIFY2(reading.dots, qPrintable(cli::englishMessage(reading.error)));
        QCOMPARE(glyphToArt((*reading.dots)[code]), glyphToArt(referenceFont()[code]));
        const QString table = mDir.filePath("eightbit.tbl");
        QVERIFY(writeBytes(table, input));
        // The options are built from the same layout that decodeTableInput was given, so the
        // command line and the function are tested on equal terms.
        QStringList args = QStringList{"import-raw"} + layoutArguments(layout).split(u' ');
        if (!array.isEmpty())
            args << "--array" << array;
        const CliResult imported = runCli(args << table << mDir.filePath("eightbit.SUG"));
        QVERIFY2(imported.exitCode == 0, imported.err.constData());
        PlainFont font;
        QCOMPARE(readSugFile(font.table(), mDir.filePath("eightbit.SUG")), LoadOutcome::Loaded);
        QCOMPARE(glyphToArt(font.table().glyph(code).dots()), glyphToArt(referenceFont()[code]));
        const QList<FileCandidate> found = identifyFile(input, referenceDots(), array);
        QVERIFY(!found.isEmpty() && found.first().candidate.score >= PlausibleScore);
        // The candidate's own dots are compared at the code, which also proves that the first code
        // or the keys were found correctly.
        QCOMPARE(glyphToArt(found.first().candidate.dots[code]), glyphToArt(referenceFont()[code]));
        // The command gets no array name, so it has to settle on the table by itself; the line
        // checked is the top row of its preview.
        const CliResult identified = runCli({"identify", table});
        QCOMPARE(identified.exitCode, 0);
        QVERIFY2(identified.out.contains("\n   .##.. ..... ..#..\n"), identified.out.constData());
    }

    // The reader's memory stays a small multiple of its input: a 16 MiB data line and 800,000
    // small arrays read within 128 MiB of address space (the reader before took 1.4 GB); a
    // long key above deep levels, long keys at every level and a 16 MiB string within ten
    // times the input and the program's base (the reader before took 6.6 GB, 3.2 GB and
    // 340 MB: each level copied its parent's dotted path, a string was held 20 times over).
    void memoryWithinAFewTimesTheInput_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("mebibytes");
        QTest::addColumn<QByteArray>("message");
        const int size = MaxTableBytes - 64;
        // The repeated pairs take at most size - 20 bytes and the rest 14, so the line stays below
        // the cap and comes close to it. It gives about eight million values in a single
        // directive.
        QByteArray line = "font: .byte " + QByteArray("1,").repeated((size - 20) / 2) + "1\n";
        QTest::newRow("one data line")
            << line << "import-raw" << 128 << QByteArray("glyph 0x00: byte 0x01 lights");
        // An entry takes fewer than the 32 bytes held back, so the last one cannot carry the text
        // over size. With so many tables the message is the shortened list, which the word "and"
        // before the remaining number shows.
        QByteArray arrays;
        for (int i = 0; arrays.size() < size - 32; ++i)
            arrays += "a" + QByteArray::number(i) + "=[1,2,3,4,5]\n";
        QTest::newRow("many arrays") << arrays << "import-raw" << 128 << QByteArray("and ");
        // Ten times 16 MiB for the input and 64 MiB for the program itself give 224 MiB.
        const int tenTimes = 10 * 16 + 64;
        // The outer brace, 197 inner ones and the bracket of the list make 199 levels, just under
        // the 200 that the reader accepts. The nesting takes well below the 4000 bytes held back
        // from the key.
        const QByteArray deep = "x = {\"" + QByteArray(size - 4000, 'K') +
                                "\": " + QByteArray("{\"ab\": ").repeated(197) + "[1,2,3,4,5]" +
                                QByteArray("}").repeated(197) + "};\n";
        const QByteArray fewer = "the table has 5";
        QTest::newRow("long key above deep levels") << deep << "import-raw" << tenTimes << fewer;
        QTest::newRow("long key above deep levels, identify")
            << deep << "identify" << tenTimes << QByteArray("nothing plausible");
        // The keys add up to about 15.8 million bytes. If each level kept a copy of its whole
        // path, the lengths would sum to 197 * 198 / 2 = 19,503 keys of 80,000 bytes, some 1.5 GB.
        QByteArray levels = "x = {";
        for (int i = 0; i < 197; ++i)
            levels += "\"" + QByteArray(80000, 'k') + QByteArray::number(i) + "\": {";
        levels += "\"ff\": [1,2,3,4,5]" + QByteArray("}").repeated(197) + "};\n";
        QTest::newRow("long keys at every level") << levels << "import-raw" << tenTimes << fewer;
        // A string's characters count as values, so a run of 'A' reads as the byte 0x41, and the
        // refusal for its dots shows that the string was read through.
        QTest::newRow("16 MiB string")
            << "x = \"" + QByteArray(size - 20, 'A') + "\";\n"
            << "import-raw" << tenTimes << QByteArray("byte 0x41 lights");
    }

    void memoryWithinAFewTimesTheInput()
    {
        if (SanitizedBuild)
            QSKIP("the sanitizer's shadow memory needs more address space than any limit here");
        QFETCH(QByteArray, text);
        QFETCH(QString, command);
        QFETCH(int, mebibytes);
        QFETCH(QByteArray, message);
        const QString input = mDir.filePath("large.txt");
        QVERIFY(writeBytes(input, text));
        QProcess cli;
        // The modifier runs in the child between fork and exec, so the limit binds the CLI and not
        // this test. _exit leaves without the cleanup the child has copied from the parent, and 10
        // differs from the exit code expected below.
        cli.setChildProcessModifier([mebibytes] {
            // The shift by 20 turns mebibytes into bytes, 128 into 134,217,728; the wider type
            // keeps limits from 2048 up from overflowing.
            if (!limitAddressSpace(qint64(mebibytes) << 20))
                ::_exit(10);
        });
        QStringList arguments{command, input};
        // import-raw also needs an output path, and the count of 256 sets how many records it
        // looks for; identify takes the input alone.
        if (command == u"import-raw")
            arguments = QStringList{command, "--count", "256", input, mDir.filePath("large.SUG")};
        cli.start(KELVANE_CLI_PATH, arguments);
        QVERIFY(cli.waitForFinished(60000));
        const QByteArray err = cli.readAllStandardError();
        // The expected message is an ordinary refusal from a late step, so it proves that the text
        // was read within the limit. A run that ended for lack of memory would not print it.
        QVERIFY2(err.contains(message), err.left(300).constData());
        QCOMPARE(cli.exitCode(), 1);
    }

    // export-raw writes no table that import-raw would refuse as too large: --skip takes what
    // the input cap leaves.
    void headerWithinTheInputCap()
    {
        PlainFont font;
        const QString sug = mDir.filePath("cap.SUG");
        writeSugFile(font.table(), sug);
        // A full font takes 256 * 8 = 2048 bytes in the default layout, so this header fills the
        // table to exactly the cap, and the import of that very file must still work.
        const QString most = QString::number(MaxTableBytes - GlyphCount * 8);
        const QString table = mDir.filePath("cap.bin");
        QCOMPARE(runCli({"export-raw", "--skip", most, sug, table}).exitCode, 0);
        QCOMPARE(QFileInfo(table).size(), qint64(MaxTableBytes));
        QCOMPARE(runCli({"import-raw", "--skip", most, table, mDir.filePath("cap2.SUG")}).exitCode,
                 0);
        // One byte more than the cap leaves is enough for the refusal.
        const QString over = QString::number(MaxTableBytes - GlyphCount * 8 + 1);
        const CliResult refused = runCli({"export-raw", "--skip", over, sug, table + "2"});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains("smaller --skip"), refused.err.constData());
        // The refusal has to come before the output is opened, so no file of that name may exist.
        QVERIFY(!QFileInfo::exists(table + "2"));
    }

    // What chance makes of tables that hold no font: identify answers "nothing plausible".
    void identifyOnNoise_data()
    {
        QTest::addColumn<QByteArray>("input");
        for (quint32 seed = 1; seed <= 3; ++seed) {
            // A small limit leaves the high bits unlit, as in real row tables with the first bit
            // at 4: below 32 a byte stays within the five low bits, which makes such noise the
            // hardest to tell from a font by its bits.
            for (int limit : {2, 4, 8, 32, 128, 256})
                QTest::addRow("bytes 0..%d, seed %u", limit - 1, seed)
                    << randomBytes(seed, 2048, limit);
            // The second kind varies the share of lit dots, since a font has its own typical
            // density. Twelve rows a seed make 36 over the three seeds.
            for (int percent : {5, 15, 30, 50, 70, 90})
                QTest::addRow("%d%% of bits lit, seed %u", percent, seed)
                    << randomDots(seed, 2048, percent);
        }
        QTest::newRow("all lit") << QByteArray(2048, '\xFF');
        QTest::newRow("all unlit") << QByteArray(2048, '\0');
        PlainFont font;
        // A new font is a valid file with a signature, but its glyphs are alike and fully lit, so
        // nothing in it resembles letters.
        QTest::newRow("new font") << encodeSug(font.table());
        // Prose with a few numbers has no list to read, so this input is one for the second of the
        // two messages accepted below.
        QTest::newRow("text") << QByteArray("Kelvane 1.0 notes\n\nThe 2 commands, 3 formats and "
                                            "16 x 16 glyphs.\n");
        // Two real lists of twelve numbers each, long enough to count as tables but far too short
        // to show a font.
        QTest::newRow("numbers of a program")
            << QByteArray("int sizes[] = {1, 2, 4, 8, 16, 32, 64, 128, 255, 3, 5, 7};\n"
                          "int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};\n");
    }

    void identifyOnNoise()
    {
        QFETCH(QByteArray, input);
        QVERIFY(writeBytes(mDir.filePath("noise.bin"), input));
        const CliResult result = runCli({"identify", mDir.filePath("noise.bin")});
        // Failure is told by the exit code and the error stream; the standard output must stay
        // empty, so a script that reads the command from it gets nothing to run.
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(result.err.contains(": nothing plausible: ") || result.err.contains("no table"),
                 result.err.constData());
    }
    void preview()
    {
        FontDots dots{};
        // The arguments are column, then row: the first glyph has its top left dot and the second
        // its bottom right one. The preview sets the glyphs side by side with a space between, so
        // they show up at the two opposite corners.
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
