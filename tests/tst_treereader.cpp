// The tree reader's keys and numbers through kelvane-cli import-raw: each read as its
// language means, or refused with the file and line; never a wrong font with exit 0. And what
// it says stays short whatever the input holds.
#include "cli/reasonwording.h"
#include "model/fonttable.h"
#include "model/sugfile.h"
#include "sourcetext/bitstrings.h"
#include "sourcetext/sourcetree.h"
#include "tables/dotvalues.h"
#include "tables/recordcodes.h"
#include "tables/tablecoding.h"
#include "tables/tablereading.h"
#include "tables/tablewriter.h"
#include "tests/support/clirun.h"
#include "tests/support/realworld.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// Bytes at the start of a .SUG file that stand before the glyph rows. The comparisons below skip
// them, so the row of a code begins at SugSignature + code * Rows: for 0x41 that is 16 + 65 * 7 =
// 471.
constexpr int SugSignature = 16;
// Bytes of one glyph in a .SUG file, one for each row, with the five dots in bits 4..0.
constexpr int Rows = 7;

// The rows of the glyph whose five column bytes are all marker (top dot in bit 0): a full row
// for each bit of marker.
QByteArray markerRows(int marker)
{
    QByteArray rows;
    // All five columns hold the same byte, so a row is either fully lit or blank, and a bit of
    // marker decides which. Marker 3 lights rows 0 and 1, marker 5 rows 0 and 2. The shift binds
    // tighter than the &, so this tests bit number row.
    for (int row = 0; row < Rows; ++row)
        rows += char(marker >> row & 1 ? 0x1F : 0x00);
    return rows;
}

// "A=1 a=1 0x00-0x1F=2": the marker of each code's record; every other code stays blank.
QByteArray expectedSug(const QString &placed)
{
    // 256 * 7 = 1792 zero bytes, a blank font. Codes that placed does not name stay blank in the
    // comparison, so a record that lands at an unexpected code shows as a difference.
    QByteArray glyphs(256 * Rows, '\0');
    for (const QString &entry : placed.split(u' ', Qt::SkipEmptyParts)) {
        // A key of exactly three characters is a range of single characters such as "a-c", taken
        // by position. Others are split at '-', which leaves a single key as one element, both
        // first and last. A hex code therefore needs two digits: "0x01" has four characters, while
        // "0x1" would be taken as the range '0' to '1'.
        const QStringList parts = entry.split(u'=');
        const QStringList codes = parts[0].size() == 3
                                      ? QStringList{parts[0].first(1), parts[0].last(1)}
                                      : parts[0].split(u'-');
        // One character stands for its own code, even a digit: "0-1=2" fills 0x30 and 0x31, not
        // codes 0 and 1. Anything longer is read as hex, and base 16 accepts the 0x prefix.
        const auto code = [](const QString &text) {
            return text.size() == 1 ? int(text[0].unicode()) : text.toInt(nullptr, 16);
        };
        // Both ends belong to the range, so "a-c=1" writes the codes 0x61, 0x62 and 0x63. Where
        // entries overlap, the later one overwrites the earlier.
        for (int c = code(codes.first()); c <= code(codes.last()); ++c)
            glyphs.replace(c * Rows, Rows, markerRows(parts[1].toInt()));
    }
    return glyphs;
}

// Candidate 1's line of identify's output, its output file replaced by output.
QStringList firstCandidateLine(const QByteArray &identified, const QString &output)
{
    // The first line that starts with the command is taken as candidate 1's, so the order of
    // identify's output matters here.
    for (const QByteArray &line : identified.split('\n')) {
        const QByteArray command = line.trimmed();
        if (!command.startsWith("kelvane-cli import-raw "))
            continue;
        // mid(1) drops the program's name, because runCli takes only the arguments. Splitting at
        // spaces needs arguments that hold no space themselves, and the replace below needs
        // OUTPUT.SUG as a word of its own.
        QStringList args = QString::fromUtf8(command).split(u' ', Qt::SkipEmptyParts).mid(1);
        args.replace(args.indexOf(QStringLiteral("OUTPUT.SUG")), output);
        return args;
    }
    // No command in the output gives an empty list, which realTables turns into a failure that
    // prints what identify said.
    return {};
}

// The .SUG rows (leftmost dot in bit 4) of a .glyphs glyph in the window from row top.
QByteArray sugRows(const QList<QByteArray> &rows, int top)
{
    // Starts blank, so rows below the end of the drawing stay unlit, as do columns a short row
    // lacks. "#...#" gives 0x10 | 0x01 = 0x11. Columns past the fifth are left out. The bounds
    // check covers only the lower end, so top must not be negative.
    QByteArray bytes(Rows, '\0');
    for (int y = 0; y < Rows && top + y < rows.size(); ++y)
        for (int x = 0; x < 5 && x < rows[top + y].size(); ++x)
            if (rows[top + y][x] == '#')
                bytes[y] = char(bytes[y] | 0x10 >> x);
    return bytes;
}

// The codes of glyphs whose rows in font differ from the window from row top.
QStringList differingCodes(const GlyphRows &glyphs, const QByteArray &font, int top)
{
    // A font file that ends too early makes mid() return fewer than seven bytes, which cannot
    // equal the seven of sugRows, so a missing glyph is listed as differing too. Only the codes
    // that glyphs holds are compared.
    QStringList codes;
    for (auto it = glyphs.begin(); it != glyphs.end(); ++it)
        if (font.mid(SugSignature + it.key() * Rows, Rows) != sugRows(*it, top))
            codes << QString::number(it.key(), 16);
    return codes;
}

} // namespace

// Checks the source readers at two levels. Some tests run kelvane-cli on files written to a shared
// temporary folder and compare its standard error, exit code and .SUG output; others call the
// reading functions directly and compare their values or the message of the FormatError thrown. Qt
// Test runs a slot once for each row of the slot of the same name with _data. In many rows a
// record is one number five times over, its marker, so the output shows which record reached which
// code.
class TestTreeReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and runs none of them if it fails, so the rest can
    // use mDir without checking it again.
    void initTestCase() { QVERIFY(mDir.isValid()); }

    // Text and expected result stand side by side in each row. Refusals have exit code 1 and an
    // empty placed; a skipped record is only a note on standard error, and the import still ends
    // with 0.
    void keysAndNumbers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message"); // what standard error holds after "FILE: "
        QTest::addColumn<QString>("placed");  // for exit 0: the code of each record
        const QByteArray rustHead = "pub fn glyph(c: char) -> [u8; 5] {\n    match c {\n";
        const QByteArray rustTail = "        _ => [0; 5],\n    }\n}\n";
        // The key 2 is a number, not the character '2', so its record goes to code 0x02. The
        // negative key costs only its own record.
        QTest::newRow("negative key: no code")
            << "neg.py"
            << QByteArray("font = {\n  -1: [1, 1, 1, 1, 1],\n  2: [2, 2, 2, 2, 2],\n}\n") << 0
            << "line 2: key -1 is no code 0..255: its record is skipped"
            << "0x02=2";
        // The note gives the limit of 12 digits instead of the key itself, unlike the one for -1,
        // and the record under 65 is still read.
        QTest::newRow("key of 13 digits: no code")
            << "huge.py"
            << QByteArray(
                   "font = {\n  1234567890123: [1, 1, 1, 1, 1],\n  65: [3, 3, 3, 3, 3],\n}\n")
            << 0 << "line 2: a key of more than 12 digits is no code 0..255: its record is skipped"
            << "A=3";
        // A key that cannot be read stops the whole import, although the 'B' arm after it is well
        // formed. A key that is readable but outside 0..255 only loses its record.
        QTest::newRow("match arm key not a number")
            << "bad.rs"
            << rustHead + "        0x4G => [1, 1, 1, 1, 1],\n        'B' => [2, 2, 2, 2, 2],\n" +
                   rustTail
            << 1 << "line 3: '0x4G' is not a number"
            << "";
        QTest::newRow("key not a number")
            << "bad.py"
            << QByteArray("font = {\n  0x1G: [1, 1, 1, 1, 1],\n  65: [3, 3, 3, 3, 3],\n}\n") << 1
            << "line 2: '0x1G' is not a number"
            << "";
        // One arm with two patterns puts the same record at both codes.
        QTest::newRow("or-pattern") << "or.rs"
                                    << rustHead +
                                           "        'A' | 'a' => [1, 1, 1, 1, 1],\n"
                                           "        'B' => [2, 2, 2, 2, 2],\n" +
                                           rustTail
                                    << 0 << ""
                                    << "A=1 a=1 B=2";
        // Between keys the | separates alternatives, while between values it joins bits. Joined
        // here, 0x41 | 0x61 | 0x42 would be 0x63, and the record would land at 'c' alone.
        QTest::newRow("or-pattern of codes")
            << "codes.rs"
            << rustHead + "        0x41 | 0x61 | 0x42 => [1, 1, 1, 1, 1],\n" + rustTail << 0 << ""
            << "A=1 a=1 B=1";
        // With ..= the last key belongs to the range, with .. it does not: '0'..'2' covers 0 and 1
        // only. The third arm spans a to z, but a to c were taken by the first arm, so its marker
        // 3 begins at d.
        QTest::newRow("range patterns")
            << "ranges.rs"
            << rustHead +
                   "        'a'..='c' => [1, 1, 1, 1, 1],\n"
                   "        '0'..'2' | 0x41..=0x42 => [2, 2, 2, 2, 2],\n"
                   "        'a'..='z' => [3, 3, 3, 3, 3],\n" +
                   rustTail
            << 0 << ""
            << "a-c=1 0-1=2 A-B=2 d-z=3";
        // 'c'..'c' leaves out its own end and so covers nothing. It is refused with its line
        // instead of being passed over, and the good 'B' arm does not save the import.
        QTest::newRow("empty range pattern")
            << "empty.rs"
            << rustHead +
                   "        'c'..'c' => [1, 1, 1, 1, 1],\n        'B' => [2, 2, 2, 2, 2],\n" +
                   rustTail
            << 1 << "line 3: the range ending in 'c' holds no key"
            << "";
        // Unlike Rust's two dots, GNU's three include the last label, so 'c' gets the record too.
        QTest::newRow("GNU case range")
            << "caserange.c"
            << QByteArray("const uint8_t *glyph(char c) {\n    switch (c) {\n"
                          "    case 'a' ... 'c': return (const uint8_t[]){1, 1, 1, 1, 1};\n"
                          "    default: return 0;\n    }\n}\n")
            << 0 << ""
            << "a-c=1";
        // Rust's match takes the first arm that fits, so the marker stays 2. The dict in the next
        // row has the opposite rule.
        QTest::newRow("match: the first arm of a key wins")
            << "twice.rs"
            << rustHead +
                   "        'B' => [2, 2, 2, 2, 2],\n"
                   "        'B' => [3, 3, 3, 3, 3],\n" +
                   rustTail
            << 0 << ""
            << "B=2";
        // Python keeps the last value given for a repeated key, so 3 replaces 2, without a note.
        QTest::newRow("dict: the last value of a key wins")
            << "twice.py"
            << QByteArray("font = {\n  66: [2, 2, 2, 2, 2],\n  66: [3, 3, 3, 3, 3],\n}\n") << 0
            << ""
            << "B=3";
        // The label 'A' has no body of its own and runs on into the one of 'a', so both codes get
        // the record with marker 1.
        QTest::newRow("case labels that fall through")
            << "case.c"
            << QByteArray("const uint8_t *glyph(char c) {\n    switch (c) {\n    case 'A':\n"
                          "    case 'a': return (const uint8_t[]){1, 1, 1, 1, 1};\n"
                          "    case 'B': return (const uint8_t[]){2, 2, 2, 2, 2};\n"
                          "    default: return 0;\n    }\n}\n")
            << 0 << ""
            << "A=1 a=1 B=2";
        // One initializer fills the codes 0 to 31, both ends included; the single designator after
        // it sets 0x41 on its own.
        QTest::newRow("GNU range of designators")
            << "range.c"
            << QByteArray("static const uint8_t font[][5] = {\n    [0 ... 31] = {1, 1, 1, 1, 1},\n"
                          "    [0x41] = {2, 2, 2, 2, 2},\n};\n")
            << 0 << ""
            << "0x00-0x1F=1 A=2";
        QTest::newRow("empty GNU range")
            << "empty.c"
            << QByteArray("static const uint8_t font[][5] = {\n    [0x41] = {2, 2, 2, 2, 2},\n"
                          "    [40 ... 35] = {1, 1, 1, 1, 1},\n};\n")
            << 1 << "line 3: the range [40 ... 35] holds no code"
            << "";
        // The designators are worked out before they are used as codes: 'A' + 1 = 65 + 1 = 66,
        // which is 'B', and 'z' - 25 = 122 - 25 = 97, which is 'a'.
        QTest::newRow("designator 'A' + 1")
            << "plus.c"
            << QByteArray("static const uint8_t font[][5] = {\n    ['A' + 1] = {2, 2, 2, 2, 2},\n"
                          "    ['z' - 25] = {3, 3, 3, 3, 3},\n};\n")
            << 0 << ""
            << "B=2 a=3";
        // Every value comes to 3: 0x01 | 0x02, 1 + 2 and 4 - 1. An expression left unjoined would
        // give more than five numbers and shift the record.
        QTest::newRow("values joined by | and +")
            << "join.c"
            << QByteArray("static const uint8_t font[][5] = {\n"
                          "    [65] = {0x01 | 0x02, 1 + 2, 0x04 - 1, 3, 3},\n};\n")
            << 0 << ""
            << "A=3";
        // 255 + 1 is the smallest sum that no longer fits. It is refused instead of being cut to
        // its low byte, which would be 0.
        QTest::newRow("sum outside a byte")
            << "sum.c"
            << QByteArray(
                   "static const uint8_t font[][5] = {\n    [65] = {255 + 1, 3, 3, 3, 3},\n};\n")
            << 1 << "line 2: the sum 256 is outside 0..255"
            << "";
        // The apostrophe stands inside a number here and must not open a character literal. The
        // key is 0x41, and every value comes to 1: 0b00000001, 0x01, 10 - 9, octal 01 and a plain
        // 1.
        QTest::newRow("C++14 digit separators")
            << "sep.cpp"
            << QByteArray("static const uint8_t font[][5] = {\n"
                          "    [0x4'1] = {0b0'000'0001, 0x0'1, 1'0 - 9, 0'1, 1},\n};\n")
            << 0 << ""
            << "A=1";
        // Unicode ends at U+10FFFF, so this escape is refused as a key instead of being skipped as
        // a character above 255.
        QTest::newRow("no code point")
            << "uni.rs" << rustHead + "        '\\u{FFFFFF}' => [1, 1, 1, 1, 1],\n" + rustTail << 1
            << "line 3: the key '\\u{FFFFFF}' is no character: U+FFFFFF is outside Unicode"
            << "";
        // The bytes C4 80 are the UTF-8 form of U+0100, the first character whose number no longer
        // fits in a byte. It is refused, not split into its two UTF-8 bytes.
        QTest::newRow("character above U+00FF in a byte list")
            << "wide.js" << QByteArray("x = ['A', '\xC4\x80', 1, 2, 3];\n") << 1
            << "line 1: the string holds U+0100, not a byte"
            << "";
    }

    // The glcd preset reads five column bytes a glyph with the top dot in bit 0, the layout
    // markerRows assumes. The columns of the row are fetched inside importCase.
    void keysAndNumbers() { importCase({"--preset", "glcd"}); }

    // The forms the data-line and macro readers know, each in a small text: lines of bare
    // numbers, one glyph a line; one #define per glyph, its code the name's number.
    void dataLines_data()
    {
        // The same columns as in keysAndNumbers_data, which importCase fetches by name, and one
        // more for the options. Tables without keys use three, which reads records 0, 1 and 2 from
        // code 0; those with codes of their own use glcd alone.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QStringList>("options");
        const QStringList glcd = {"--preset", "glcd"};
        const QStringList three = {"--preset", "glcd", "--count", "3"};
        QTest::newRow("bare lines, a comment each")
            << "bare.c"
            << QByteArray("// 5 x 7\n\n0x01,0x01,0x01,0x01,0x01,  // Code for char NUL\n"
                          "2, 2, 2, 2, 2 /* 1 */\n  3,3,3,3,3,\n")
            << 0 << ""
            << "0x00=1 0x01=2 0x02=3" << three;
        // Comments of other languages hold no table, even one that looks like a table.
        const QByteArray fake = "fake = { 9, 9, 9, 9, 9, 9, 9, 9, 9, 9 }";
        // Fifteen numbers make three records of five, with the markers 1, 2 and 3. The fake table
        // holds 9s, which would light rows 0 and 3, so a comment read as data would be visible in
        // the output.
        const QByteArray real = "{ 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3 }";
        // Covers both kinds of Lua comment, the line after -- and the block from --[[ to ]], here
        // with a fake table on each of its two lines.
        QTest::newRow("Lua comments")
            << "font.lua"
            << "-- " + fake + "\n--[[ " + fake + "\n " + fake + " ]]\nlocal font = " + real + "\n"
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        // The real list is in parentheses as well, so "(*" has to be told from a "(" that opens a
        // table.
        QTest::newRow("Pascal (* *) comments")
            << "font.pas"
            << "(* " + fake + " *)\nconst Font: array[0..14] of Byte = (1, 1, 1, 1, 1, 2, 2, 2, 2, 2, "
                              "3, 3, 3, 3, 3);\n"
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        // Pascal's { } do not nest: the fake table inside stands in brackets of its own.
        const QByteArray pascalFake = "fake = (9, 9, 9, 9, 9, 9, 9, 9, 9, 9)";
        // Two of the comments stand inside the list itself, one of them with a fake table, and
        // neither may add numbers to the fifteen or break them off.
        QTest::newRow("Pascal { } comments")
            << "font.pas"
            << "{ " + pascalFake + " }\nconst Font: array[0..14] of Byte = ( { the first } 1, 1, "
                                   "1, 1, 1,\n  2, 2, 2, 2, 2, { " + pascalFake + " }\n  3, 3, 3, 3, 3);\n"
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        // REM is tried after a line number and at the start of a line. The numbers 100, 110 and
        // 120 before DATA are line numbers and no values.
        QTest::newRow("BASIC REM")
            << "font.bas"
            << "10 REM " + fake + "\nREM " + fake + "\n100 DATA 1, 1, 1, 1, 1\n"
                                    "110 DATA 2, 2, 2, 2, 2\n120 DATA 3, 3, 3, 3, 3\n"
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        // The apostrophe in "it's" is already inside a comment, so it must open neither a string
        // nor another comment.
        QTest::newRow("BASIC ' comments")
            << "font.bas"
            << "' " + fake + "\n100 DATA 1, 1, 1, 1, 1 ' " + fake + "\n"
                             "110 DATA 2, 2, 2, 2, 2\n120 DATA 3, 3, 3, 3, 3 ' it's 3\n"
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        // In &H1 the & is the start of a hex number, not an operator between two values, and the
        // DATA lines must be found without line numbers in front.
        QTest::newRow("QBasic DATA of &H numbers, ' comments, no line numbers")
            << "font.bas"
            << "DATA &H1, &H1, &H1, &H1, &H1 ' " + fake + "\nDATA &H2, &H2, &H2, &H2, &H2\n"
                                                         "DATA &H3, &H3, &H3, &H3, &H3\n"
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        // The counterpart of the comment rows above: in C, -- is an operator and "(*p)" an
        // expression. Were either taken as a comment, text of the program would vanish. The last
        // value, 3 - -0, is still 3.
        QTest::newRow("C's -- and (*p) are no comments")
            << "font.c"
            << QByteArray("int next(int *p) { return (*p)--; }\n"
                          "const unsigned char font[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2,\n"
                          "  3, 3, 3, 3, 3 - -0};\n")
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        // The third line has its keyword in lower case and no spaces after the commas, and is read
        // like the others.
        QTest::newRow("BASIC DATA lines, a line number each")
            << "font.bas"
            << QByteArray("100 DATA 1, 1, 1, 1, 1\n110 DATA 2, 2, 2, 2, 2\n"
                          "120 data 3,3,3,3,3\n")
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        // Fifteen instructions with one number each have to be gathered into a single table before
        // they can be split into records of five.
        QTest::newRow("PIC retlw, one value a line")
            << "font.asm"
            << QByteArray("font:\n" + QByteArray("    retlw 0x01\n").repeated(5) +
                          QByteArray("    retlw 0x02\n").repeated(5) +
                          QByteArray("    retlw 0x03\n").repeated(5))
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        // C and Python join adjacent literals into one; a comma keeps them apart.
        QTest::newRow("adjacent C literals are one")
            << "joined.c"
            << QByteArray("const unsigned char f[16] = \"\\1\\1\\1\\1\\1\\2\\2\"\n"
                          "    \"\\2\\2\\2\\3\\3\\3\\3\\3\";\n")
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        // The first literal has 7 bytes and the second 8, so neither ends where a record does.
        // Only the joined 15 bytes split into the records 1, 2 and 3.
        QTest::newRow("adjacent Python bytes in brackets are one")
            << "joined.py"
            << QByteArray("F = (\n    b\"\\x01\\x01\\x01\\x01\\x01\\x02\\x02\"\n"
                          "    b\"\\x02\\x02\\x02\\x03\\x03\\x03\\x03\\x03\"\n)\n")
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        // The comma makes each literal an item of the list, five bytes long, and so a record by
        // itself.
        QTest::newRow("literals with a comma stay records")
            << "records.py"
            << QByteArray("F = [b\"\\x01\\x01\\x01\\x01\\x01\", b\"\\x02\\x02\\x02\\x02\\x02\",\n"
                          "     b\"\\x03\\x03\\x03\\x03\\x03\"]\n")
            << 0 << "" << "0x00=1 0x01=2 0x02=3" << three;
        QTest::newRow("bare lines: a sentence that starts with a number ends the table")
            << "sentence.txt"
            << QByteArray("9, 9, 9, 9, 9\n2 lines follow\n1, 1, 1, 1, 1\n2, 2, 2, 2, 2\n") << 1
            << "line 1: the text holds 2 tables: (no name) (line 1), (no name) (line 3); "
               "give --array NAME"
            << "" << glcd;
        QTest::newRow("bare lines: a number past a byte")
            << "big.s" << QByteArray("1, 1, 1, 1, 1\n2, 2, 256, 2, 2\n") << 1
            << "line 2: 256 is outside 0..255"
            << "" << glcd;
        // Three numbers over two lines stay below the five that make a table, so the text counts
        // as holding none.
        QTest::newRow("bare lines: fewer than 5 numbers are no table")
            << "few.txt" << QByteArray("1, 2\n3\n") << 1
            << "line 1: no table in the text: no list of numbers ({ ... } or [ ... ]) and no "
               "data line (db, .byte)"
            << "" << glcd;
        // Each glyph follows its width, so the window skips the first width and takes 6 numbers at
        // a time: five columns and the width of the next glyph.
        const QStringList widths = {"--layout", "columns", "--first-bit", "0", "--bytes", "6",
                                    "--skip",   "1",       "--count",     "2", "--crop"};
        // 12 numbers less the one skipped leave 11, where two records of 6 need 12. The one
        // missing would be the width of a third glyph and no dots, so the table is accepted.
        QTest::newRow("a width byte before each glyph: the last lacks only the next's")
            << "widths.c" << QByteArray("5, 1, 1, 1, 1, 1  // a\n5, 2, 2, 2, 2, 2  // b\n") << 0
            << ""
            << "0x00=1 0x01=2" << widths;
        // The second line is one number shorter, so only 10 of the 12 are left. Now a column of
        // the glyph itself is missing too, and the import is refused.
        QTest::newRow("the last record lacks a byte of the window")
            << "short.c" << QByteArray("5, 1, 1, 1, 1, 1  // a\n5, 2, 2, 2, 2  // b\n") << 1
            << "line 2: --count 2 needs 12 numbers after the 1 skipped, the table has 10"
            << "" << widths;
        QTest::newRow("one #define per glyph, in any order, among others")
            << "defines.h"
            << QByteArray("#define FONT_WIDTH 5\n#define FONT_66 {2, 2, 2, 2, 2}\n"
                          "#define METRICS_65 {1, 5, 7, 0, 0}\n#  define FONT_65 \\\n"
                          "  {1, 1, 1, 1, 1}\n#define FONT_0x41 {3, 3, 3, 3, 3}\n"
                          "#define METRICS_66 {1, 5, 7, 0, 0}\n#define FONT_97 1, 1, 1, 1, 1\n")
            << 1
            << "line 1: the text holds 2 tables: FONT (line 2), METRICS (line 3); give --array "
               "NAME"
            << "" << glcd;
        // The number that ends the name is the code, with or without an underscore: GLYPH_66 is
        // 'B' and GLYPH65 is 'A'. GLYPH_2 takes a parameter and GLYPH_3 holds the name x, so
        // neither is a glyph, and both are passed over without a message.
        QTest::newRow("#define per glyph, code from the name's number")
            << "glyphs.h"
            << QByteArray("#define GLYPH_66 {2, 2, 2, 2, 2}\n#define GLYPH65 {1, 1, 1, 1, 1}\n"
                          "#define GLYPH_1 {3,3,3,3,3} // a comment\n"
                          "#define GLYPH_2(x) {4, 4, 4, 4, 4}\n#define GLYPH_3 {5, 5, x, 5, 5}\n")
            << 0 << ""
            << "B=2 A=1 0x01=3" << glcd;
        // GLYPH_67 and GLYPH_68 stand inside comments; their markers 7 and 8 would show at 'C' and
        // 'D' if they were read.
        QTest::newRow("#define: those in a block comment are no glyphs")
            << "commented.h"
            << QByteArray(
                   "#define GLYPH_66 {2, 2, 2, 2, 2}\n/* old ones:\n"
                   "#define GLYPH_67 {7, 7, 7, 7, 7}\n */ #define GLYPH_65 {1, 1, 1, 1, 1}\n"
                   "/* #define GLYPH_68 {8, 8, 8, 8, 8} */\n#define GLYPH_97 {1, 1, 1, 1, 1}\n")
            << 0 << ""
            << "B=2 a=1" << glcd;
        // A value too large in a macro that is otherwise a glyph stops the import, while GLYPH_3
        // above, which holds a name, was only passed over.
        QTest::newRow("#define: a number past a byte")
            << "wide.h"
            << QByteArray("#define G_1 {1, 1, 1, 1, 1}\n#define G_2 {2, 2, 300, 2, 2}\n") << 1
            << "line 2: 300 is outside 0..255"
            << "" << glcd;
        // Five numbers would be enough for a record, but a single macro with a number in its name
        // is not taken for a font.
        QTest::newRow("#define: one list is a setting, no table")
            << "one.h" << QByteArray("#define PINS_1 {1, 2, 3, 4, 5}\n") << 1
            << "line 1: no table in the text: no list of numbers ({ ... } or [ ... ]) and no "
               "data line (db, .byte)"
            << "" << glcd;
    }

    void dataLines()
    {
        // Only options is fetched here, since importCase takes them as an argument and fetches the
        // other columns of the same row.
        QFETCH(QStringList, options);
        importCase(options);
    }

    // The real tables of these forms, as their projects ship them: candidate 1 of identify,
    // run as it is printed, imports every glyph the project draws, in a 5 x 7 window the
    // manifest allows.
    void realTables_data()
    {
        // Project and table name joined by a slash, the form the search in realTables compares
        // with.
        QTest::addColumn<QString>("table");
        QTest::newRow("bare lines") << "rdagger/table";
        QTest::newRow("#define per glyph") << "nuttx/NXFONT_BITMAP";
        QTest::newRow("a bit string a line") << "tt07/table";
        QTest::newRow("one number a dot, a list a row") << "scrollphathd/data";
        QTest::newRow("hex template, each record after its code") << "pxt/font8";
        QTest::newRow("a lookup list of Windows-1252 characters") << "oledfont/fontData";
    }

    void realTables()
    {
        QFETCH(QString, table);
        const QList<Manifest> lines = manifest();
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const Manifest &m) {
            return m.project + u'/' + m.table == table;
        });
        // Must come before line is used: a table the manifest lacks would leave it at end().
        QVERIFY(line != lines.end());
        const CliResult identified =
            runCli({"identify", RealWorld + line->project + u'/' + line->fixture});
        QCOMPARE(identified.exitCode, 0);
        const QString output = mDir.filePath(line->project + ".SUG");
        const QStringList args = firstCandidateLine(identified.out, output);
        QVERIFY2(!args.isEmpty(), identified.out.constData());
        const CliResult imported = runCli(args);
        QVERIFY2(imported.exitCode == 0, imported.err.constData());
        const GlyphRows glyphs = readGlyphs(RealWorld + line->project + u'/' + line->glyphsFile);
        // A drawing file that is empty or cut short would leave little or nothing to compare, and
        // the test would pass without proving anything.
        QVERIFY(glyphs.size() >= 90);
        QStringList differing;
        // One window position has to fit all the glyphs together; matches from different positions
        // are not combined. If none fits, differing holds the codes of the last position tried,
        // which the message lists.
        for (int top : windowTops(line->windowTop)) {
            differing = differingCodes(glyphs, fileBytes(output), top);
            if (differing.isEmpty())
                break;
        }
        QVERIFY2(differing.isEmpty(),
                 qPrintable(QStringLiteral("%1: codes 0x%2 differ")
                                .arg(args.join(u' '), differing.join(QStringLiteral(", 0x")))));
    }

    // Bit strings: 5..8 digits of 0 and 1 are a number, longer ones a run of dots that the
    // record size splits into numbers; shorter 0/1 tokens keep their own meaning.
    void bitStrings_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Also tells the two kinds of row apart: above 0 the table must be made of runs, at 0 of
        // plain numbers.
        QTest::addColumn<int>("numbers");       // --bytes; 0 reads the table as it is
        QTest::addColumn<QByteArray>("values"); // in hex; empty for an error
        QTest::addColumn<QString>("message");
        // Ten digits split into two numbers of five: 00100 01010 gives 04 0a, and 11111 00001
        // gives 1f 01.
        QTest::newRow("a run a line, rows of 5")
            << QByteArray("0010001010\n1111100001\n") << 2 << QByteArray("040a1f01") << "";
        // Forty digits and --bytes 5 make numbers of eight digits; the width of a number comes
        // from the length of the run divided by --bytes.
        QTest::newRow("a run a line, columns of 8")
            << QByteArray("0000000100000010000001000000100000010000\n"
                          "1000000001000000001000000001000000001000\n")
            << 5 << QByteArray("01020408108040201008") << "";
        QTest::newRow("runs as list items, each a record")
            << QByteArray("const font = [0010001010, 1111100001];\n") << 2 << QByteArray("040a1f01")
            << "";
        QTest::newRow("runs as strings under keys")
            << QByteArray("font = {0x41: '0010001010', 0x42: \"1111100001\"}\n") << 2
            << QByteArray("040a1f01") << "";
        // Five digits or more are read in base 2, with or without quotes or 0b. Thus 00100 is 4,
        // not the 64 it would be as C octal, and 011111 is 0x1f.
        QTest::newRow("5..8 digits are a number, first digit the top bit")
            << QByteArray("font = [\"01110\", '10001', 00100, 0b00100, 10000001, 011111]\n") << 0
            << QByteArray("0e110404811f") << "";
        // Below five digits the usual rules hold: 10, 11 and 111 are decimal, giving 0a, 0b and
        // 6f, and 0100 is octal 64, which is 0x40.
        QTest::newRow("shorter 0/1 tokens are the numbers they were")
            << QByteArray("font = {0, 1, 10, 11, 0100, 111};\n") << 0 << QByteArray("00010a0b406f")
            << "";
        // The leftmost character is the top bit, so " ### " is 01110 = 0x0e and "#   #" is 10001 =
        // 0x11.
        QTest::newRow("picture rows of '#' and ' '")
            << QByteArray("font = [[\" ### \", \"#   #\"], [\"#####\", \"    #\"]]\n") << 0
            << QByteArray("0e111f01") << "";
        // The width of the string decides which bit is the top one: "X_X_X___" is 10101000 = 0xa8,
        // while "*....", five wide, is 0x10.
        QTest::newRow("picture rows of 'X' and '_', and of '*' and '.'")
            << QByteArray("font = {0x41: [\"X_X_X___\", \"_X______\"], 0x42: [\"*....\", \"....*\"]}\n")
            << 0 << QByteArray("a8401001") << "";
        // The letter a does not belong to a picture, so the string gives the codes of its five
        // characters, 23 61 23 61 23, ahead of the four numbers.
        QTest::newRow("a string of other characters is no picture")
            << QByteArray("font = [\"#a#a#\", 1, 2, 3, 4]\n") << 0 << QByteArray("236123612301020304")
            << "";
        QTest::newRow("a bit string a data line")
            << QByteArray("font:\n    db 00100, 01010, 10001, 11111, 10001\n") << 0
            << QByteArray("040a111f11") << "";
        // 10 digits cannot be divided evenly by 3, and the message points to --bytes because that
        // is what set the 3.
        QTest::newRow("a run that does not split so")
            << QByteArray("0010001010\n1111100001\n") << 3 << QByteArray()
            << "line 1: a bit string of 10 digits does not split into 3 numbers of at most 8 "
               "digits each: check --bytes";
        // The division works out, but 20 / 2 = 10 digits is more than the eight a byte can hold.
        QTest::newRow("a run into numbers longer than a byte")
            << QByteArray("00100010100010001010\n") << 2 << QByteArray()
            << "line 1: a bit string of 20 digits does not split into 2 numbers of at most 8 "
               "digits each: check --bytes";
        QTest::newRow("a line of numbers among the runs")
            << QByteArray("0010001010\n5, 5, 5, 5, 5\n") << 2 << QByteArray()
            << "line 2: a number among bit strings: a table of bit strings holds bit strings "
               "only";
        QTest::newRow("numbers before the runs")
            << QByteArray("5, 5, 5, 5, 5\n0010001010\n1111100001\n") << 2 << QByteArray()
            << "line 1: a number among bit strings: a table of bit strings holds bit strings "
               "only";
        // Five digits are a number by the rule above and ten are a run, so this one line mixes
        // both kinds although it is all 0s and 1s.
        QTest::newRow("a bit number after a run on its line")
            << QByteArray("0010001010 00100\n1111100001\n") << 2 << QByteArray()
            << "line 1: a number among bit strings: a table of bit strings holds bit strings "
               "only";
        // The empty list takes the room of a full record, two zero bytes at --bytes 2, so the
        // record after it keeps its place: 04 0a, 00 00, 1f 01.
        QTest::newRow("an empty list among runs is a blank glyph")
            << QByteArray("font = [0010001010, [], 1111100001]\n") << 2
            << QByteArray("040a00001f01") << "";
        QTest::newRow("a number after the runs of a list")
            << QByteArray("font = [0010001010, 1111100001, 7]\n") << 2 << QByteArray()
            << "line 1: a number among bit strings: a table of bit strings holds bit strings "
               "only";
    }

    void bitStrings()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, numbers);
        QFETCH(QByteArray, values);
        QFETCH(QString, message);
        const SourceTreeReading reading = readSourceTree(text);
        QVERIFY(!reading.error);
        QCOMPARE(reading.tables.size(), 1);
        const SourceTable &table = reading.tables.first();
        QVERIFY2(!table.problem,
                 qPrintable(table.problem ? cli::englishMessage(*table.problem) : QString()));
        // The reader has to mark a table of runs itself, before anyone has given a record size.
        QCOMPARE(table.dotRuns, numbers > 0);
        // A run that does not fit, or a number among runs, is reported by splitRuns with an
        // exception, so the rows that expect a message end in the catch below.
        try {
            const SourceTable read = numbers > 0 ? splitRuns(table, numbers) : table;
            QCOMPARE(read.values.toHex(), values);
            // runsSplit answers the same question without throwing, so it is checked on both paths
            // and must agree with what splitRuns did.
            QCOMPARE(runsSplit(table, numbers), numbers > 0);
        } catch (const FormatError &error) {
            QCOMPARE(cli::englishMessage(error), message);
            QVERIFY(!runsSplit(table, numbers));
            return;
        }
        // Reached only if nothing was thrown, so a row that expects a message cannot pass by
        // reading without an error.
        QVERIFY(message.isEmpty());
    }

    // One number a dot (--dots N): N numbers, or a record's inner list, make one byte, the
    // first dot its bit N-1; a short list or record leaves its last dots unlit.
    void dotValues_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("values"); // in hex; empty for an error
        QTest::addColumn<QString>("message");
        // Any number but 0 is a lit dot: 0, 255, 255, 255, 0 gives 01110 = 0x0e, and 59 lights the
        // last dot of 10001 = 0x11.
        QTest::newRow("lists of rows, brightness lit")
            << QByteArray("font = [[[0, 255, 255, 255, 0], [255, 0, 0, 0, 59]],\n"
                          "        [[1, 0, 0, 0, 1], [0, 0, 0, 0, 0]]]\n")
            << 5 << QByteArray("0e111100") << "";
        // A short list is filled up on the right: three numbers 1 0 1 become 10100 = 0x14 and a
        // single one 10000 = 0x10, not 0x05 and 0x01.
        QTest::newRow("narrow rows stand left, as drawn")
            << QByteArray("data = {\n0x41: [[0xff, 0x00, 0xff], [0xff]],\n"
                          "0x42: [[0x3b, 0x3b, 0x3b, 0x3b, 0x3b], [0x00, 0xff]]}\n")
            << 5 << QByteArray("14101f08") << "";
        // Twelve numbers make two full groups and a rest of two, 1 1, which becomes 11000 = 0x18.
        QTest::newRow("a flat table, every N numbers a byte")
            << QByteArray("font = [0, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1]\n") << 5
            << QByteArray("0e1118") << "";
        // With eight dots the first is bit 7, so lists lit at the first and last dot, then at the
        // second and seventh, give 0x81 and 0x42.
        QTest::newRow("columns of 8")
            << QByteArray("font = [[[1, 0, 0, 0, 0, 0, 0, 1], [0, 1, 0, 0, 0, 0, 1, 0]]]\n") << 8
            << QByteArray("8142") << "";
        // The short lists are fine, but a sixth dot has no bit to go to. The message counts
        // records from 1 and names the line of the list.
        QTest::newRow("a list wider than N")
            << QByteArray("font = [[[1, 1, 1, 1, 1], [1]],\n        [[1], [1, 1, 1, 1, 1, 1]]]\n")
            << 5 << QByteArray() << "line 2: record 2 holds a list of 6 dots, more than --dots 5";
    }

    void dotValues()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, width);
        QFETCH(QByteArray, values);
        QFETCH(QString, message);
        const SourceTreeReading reading = readSourceTree(text);
        QVERIFY(!reading.error);
        QCOMPARE(reading.tables.size(), 1);
        try {
            // dotBytes throws when a list is too wide, so only rows that can be read reach the
            // comparison.
            QCOMPARE(dotBytes(reading.tables.first(), width).values.toHex(), values);
        } catch (const FormatError &error) {
            QCOMPARE(cli::englishMessage(error), message);
            return;
        }
        QVERIFY(message.isEmpty());
    }

    // export-raw --dots writes one number a dot, in each form, and import-raw reads it back.
    void dotValuesWrittenAndRead_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("binary") << int(TableForm::Binary);
        QTest::newRow("C") << int(TableForm::C);
        QTest::newRow("Python") << int(TableForm::Python);
        QTest::newRow("assembler") << int(TableForm::Asm);
    }

    void dotValuesWrittenAndRead()
    {
        QFETCH(int, form);
        PlainFont font;
        FontDots dots{};
        // Multiplying by a fixed number gives patterns that are the same in every run; the product
        // is formed first and the mask then drops the bits that are no dots. Code 0 comes out
        // blank, but it lies outside the exported codes.
        for (int code = 0; code < GlyphCount; ++code)
            dots[code] = Glyph::DotBits(code) * 0x9E3779B97ull & Glyph::AllLit;
        setFontDots(font.table(), dots);
        TableLayout layout;
        layout.dotWidth = 5;
        layout.skip = 2;
        layout.firstCode = 0x20;
        layout.count = 96;
        const QByteArray table = encodeTableText(font.table(), layout, TableForm(form), "font");
        // The skip counts in bytes and is widened along with the glyphs: 2 header bytes and 96
        // glyphs of 8 rows are 770 bytes, at five numbers each 3850.
        QCOMPARE(encodeTable(font.table(), layout).size(), (2 + 96 * 8) * 5);
        // The same layout reads the table back, over a blank font as the base. dots is empty if
        // the reading fails, so it has to be checked before it is used.
        const FontReading read = decodeTableInput(table, layout, FontDots{});
        QVERIFY2(read.dots, qPrintable(cli::englishMessage(read.error)));
        // Only 0x20..0x7F were written; the other codes would hold the blank base and not
        // dots[code].
        for (int code = 0x20; code < 0x80; ++code)
            QCOMPARE((*read.dots)[code], dots[code]);
    }

    // --code-bytes N: each record starts with its code, least significant byte first; a code
    // past 0xFF is no glyph of ours, a table cut inside a record an error.
    void codedRecords_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("codeBytes");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QByteArray>("values"); // in hex; empty for an error
        QTest::addColumn<QString>("message");
        // The low byte comes first: 0x41, 0 is 65, and 0x00, 0x01 is 256. Such a code still
        // appears among the keys here, and the code bytes are gone from the values.
        QTest::newRow("16-bit codes")
            << QByteArray("font = [0x41, 0, 1, 1, 1, 1, 1,\n        0x00, 0x01, 2, 2, 2, 2, 2]\n")
            << 2 << "65 256" << QByteArray("01010101010202020202") << "";
        QTest::newRow("8-bit codes")
            << QByteArray("font = [0x41, 1, 1, 1, 1, 1, 0x42, 2, 2, 2, 2, 2]\n") << 1 << "65 66"
            << QByteArray("01010101010202020202") << "";
        // The inner braces make no difference: a pair counts as six numbers in a row, one for the
        // code and five for the glyph.
        QTest::newRow("pairs of a code and its record, as a C++ map holds them")
            << QByteArray("const std::map<uint16_t, Dots> font = {\n    {0x41, {1, 1, 1, 1, 1}},\n"
                          "    {0x42, {2, 2, 2, 2, 2}},\n};\n")
            << 1 << "65 66" << QByteArray("01010101010202020202") << "";
        // A record is 2 + 5 = 7 numbers and the table has 11, so 4 are left after the first
        // record. The half record is not filled up with zeros.
        QTest::newRow("cut inside a record")
            << QByteArray("font = [0x41, 0, 1, 1, 1, 1, 1,\n        0x42, 0, 2, 2]\n") << 2 << ""
            << QByteArray()
            << "line 2: the table ends 4 numbers into a record of a code and 7 numbers: check "
               "--skip";
    }

    void codedRecords()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, codeBytes);
        QFETCH(QString, keys);
        QFETCH(QByteArray, values);
        QFETCH(QString, message);
        const SourceTreeReading reading = readSourceTree(text);
        QCOMPARE(reading.tables.size(), 1);
        TableLayout layout;
        // Counts the glyph's bytes alone; codeBytes comes on top of it.
        layout.bytesPerGlyph = 5;
        layout.codeBytes = codeBytes;
        try {
            const SourceTable records = recordsByCode(reading.tables.first(), layout);
            QStringList codes;
            for (const RecordKey &key : records.keys)
                codes << QString::number(key.value);
            QCOMPARE(codes.join(u' '), keys);
            QCOMPARE(records.values.toHex(), values);
        } catch (const FormatError &error) {
            QCOMPARE(cli::englishMessage(error), message);
            return;
        }
        QVERIFY(message.isEmpty());
    }

    // A table's name is the declared one whatever the language writes about it, and a
    // constructor or call around a list is that list: new byte[] { ... }, bytes([...]),
    // Make(...). An input holds one table, or more where the tree reader must find them all.
    void namesAndCalls_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("values"); // in hex
        // Expected values in hex, one record of five numbers or two of them as ten. Most rows
        // below use the same numbers, so that only the notation changes.
        const QByteArray five = "0102030405";
        const QByteArray ten = "0102030405060708090a";
        QTest::newRow("C static const uint8_t")
            << QByteArray("static const uint8_t font[5] = {1, 2, 3, 4, 5};\n") << "font" << five;
        // PROGMEM is the word nearest to the list, but the name is the one in front of the
        // brackets.
        QTest::newRow("C PROGMEM after the brackets")
            << QByteArray("const unsigned char Font5x7[] PROGMEM = {1, 2, 3, 4, 5};\n") << "Font5x7"
            << five;
        QTest::newRow("Java int[] before the name")
            << QByteArray("class F {\n    private static final int[] GLYPHS = {\n        1, 2, 3, "
                          "4, 5,\n    };\n}\n")
            << "GLYPHS" << five;
        // The attribute has parentheses with a number in them, which must become neither a table
        // nor the name.
        QTest::newRow("C attribute after the brackets")
            << QByteArray("const uint8_t Font[] __attribute__((aligned(4))) = {1, 2, 3, 4, 5};\n")
            << "Font" << five;
        // new starts an expression in other languages but is an ordinary name here. The text holds
        // two tables, and the test allows a second one only if its name ends in "old".
        QTest::newRow("Python table named new")
            << QByteArray("old = [9, 9, 9, 9, 9]\nnew = [1, 2, 3, 4, 5]\n") << "new" << five;
        // A list inside an object is named by its path, so the key new becomes fonts.new.
        QTest::newRow("JS key named new")
            << QByteArray("const fonts = {new: [1, 2, 3, 4, 5], old: [9, 9, 9, 9, 9]};\n")
            << "fonts.new" << five;
        QTest::newRow("Java brackets after the name")
            << QByteArray("static int glyphs[] = {1, 2, 3, 4, 5};\n") << "glyphs" << five;
        // The calls inside the list count as its records, and their name Make does not become a
        // table's name.
        QTest::newRow("Java class array of calls")
            << QByteArray("static final Glyph[] font = { Make(0x01, 2, 3, 4, 5), Make(6, 7, 8, "
                          "9, 10) };\n")
            << "font" << ten;
        QTest::newRow("C# jagged new byte[][]")
            << QByteArray("public static readonly byte[][] Ascii = new byte[][]\n{\n    new byte[] "
                          "{ 1, 2, 3, 4, 5 },\n    new byte[] { 6, 7, 8, 9, 10 },\n};\n")
            << "Ascii" << ten;
        QTest::newRow("C# jagged without new on the outside")
            << QByteArray("private static byte[][] Ascii = {\n    new byte[] { 1, 2, 3, 4, 5 },\n"
                          "    new byte[] { 6, 7, 8, 9, 10 } };\n")
            << "Ascii" << ten;
        QTest::newRow("C# new[]") << QByteArray("static byte[] Font = new[] { 1, 2, 3, 4, 5 };\n")
                                  << "Font" << five;
        // The 5 in the brackets is the size of the array and must not be read as a sixth value.
        QTest::newRow("C# new byte[5] with its size")
            << QByteArray("byte[] font = new byte[5] { 1, 2, 3, 4, 5 };\n") << "font" << five;
        // [2, 5] looks like a list of two numbers, but it belongs to the type and adds nothing to
        // the ten values.
        QTest::newRow("C# rectangular new byte[2, 5]")
            << QByteArray(
                   "byte[,] font = new byte[2, 5] { { 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 10 } };\n")
            << "font" << ten;
        QTest::newRow("C# list of new byte[2, 5]")
            << QByteArray(
                   "static byte[][,] Fonts = {\n    new byte[2, 5] { { 1, 2, 3, 4, 5 }, { 6, "
                   "7, 8, 9, 10 } },\n};\n")
            << "Fonts" << ten;
        QTest::newRow("C# generic list")
            << QByteArray("List<byte> font = new List<byte> { 1, 2, 3, 4, 5 };\n") << "font"
            << five;
        QTest::newRow("Kotlin val byteArrayOf")
            << QByteArray("val FONT = byteArrayOf(1, 2, 3, 4, 5)\n") << "FONT" << five;
        QTest::newRow("Kotlin typed val")
            << QByteArray("private val font: IntArray = intArrayOf(1, 2, 3, 4, 5)\n") << "font"
            << five;
        QTest::newRow("JS new Uint8Array")
            << QByteArray("const font = new Uint8Array([1, 2, 3, 4, 5]);\n") << "font" << five;
        QTest::newRow("JS Uint8Array.from")
            << QByteArray("let font = Uint8Array.from([1, 2, 3, 4, 5]);\n") << "font" << five;
        QTest::newRow("JS var") << QByteArray("var font = [1, 2, 3, 4, 5];\n") << "font" << five;
        QTest::newRow("Python bytes([...])")
            << QByteArray("font = bytes([1, 2, 3, 4, 5])\n") << "font" << five;
        QTest::newRow("Python bytearray(...)")
            << QByteArray("font = bytearray((1, 2, 3, 4, 5))\n") << "font" << five;
        QTest::newRow("Python list of bytes(...)")
            << QByteArray("font = [bytes([1, 2, 3, 4, 5]), bytes([6, 7, 8, 9, 10])]\n") << "font"
            << ten;
        // The type [u8; 5] stands in brackets between the name and the list, and is neither of
        // them.
        QTest::newRow("Rust pub static with its type after")
            << QByteArray("pub static FONT: [u8; 5] = [1, 2, 3, 4, 5];\n") << "FONT" << five;
        QTest::newRow("Rust const of arrays")
            << QByteArray("const FONT: [[u8; 5]; 2] = [[1, 2, 3, 4, 5], [6, 7, 8, 9, 10]];\n")
            << "FONT" << ten;
        // The type is written twice, after the name and again before the braces, and the sizes in
        // it are no values.
        QTest::newRow("Go typed var")
            << QByteArray("var Font [2][5]byte = [2][5]byte{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}\n")
            << "Font" << ten;
        QTest::newRow("Go slice var")
            << QByteArray("var Font []uint8 = []uint8{1, 2, 3, 4, 5}\n") << "Font" << five;
        // Two hex digits make a byte, and the space and the line break between them do not count.
        QTest::newRow("TypeScript hex template")
            << QByteArray("const font = hex`0102 0304\n05`;\n") << "font" << five;
        // The name is again the path to the member, and the number under charWidth does not enter
        // the table.
        QTest::newRow("TypeScript hex template as a member")
            << QByteArray("export const font8: Font = {\n    charWidth: 6,\n"
                          "    data: hex`01020304 05060708090a`,\n}\n")
            << "font8.data" << ten;
        // The g makes the text no hex data, so its ten characters are kept as their codes, the
        // space among them as 20.
        QTest::newRow("a template of other text than hex digits keeps its characters")
            << QByteArray("const font = hex`0102 030g5`;\n") << "font"
            << QByteArray("30313032203033306735");
        QTest::newRow("Go slice of slices")
            << QByteArray("var font = [][]byte{\n\t{1, 2, 3, 4, 5},\n\t{6, 7, 8, 9, 10},\n}\n")
            << "font" << ten;        // What include!() takes, or a JSON file: the outer array is the table, not each glyph's.
        QTest::newRow("a text that is one array expression")
            << QByteArray("// the glyphs\n[\n    [1, 2, 3, 4, 5],\n    [6, 7, 8, 9, 10],\n]\n")
            << "(no name)" << ten;
    }

    void namesAndCalls()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(QByteArray, values);
        const SourceTreeReading reading = readSourceTree(text);
        QVERIFY(!reading.error);
        // Looked up by name because some texts hold two tables. If the name is missing, the
        // failure lists the names that were found.
        const auto named =
            std::find_if(reading.tables.begin(), reading.tables.end(),
                         [&](const SourceTable &t) { return t.shownName() == name; });
        QVERIFY2(named != reading.tables.end(), qPrintable(tableNames(reading).join(u", ")));
        for (const SourceTable &other : reading.tables) // no other table than "old"
            QVERIFY2(&other == &*named || other.shownName().endsWith(QStringLiteral("old")),
                     qPrintable(tableNames(reading).join(u", ")));
        const SourceTable &table = *named;
        QVERIFY2(!table.problem, qPrintable(table.problem ? cli::englishMessage(*table.problem) : QString()));
        QCOMPARE(table.shownName(), name);
        QCOMPARE(table.values.toHex(), values);
    }

    // Real tables of calls and declarations as their projects ship them: candidate 1 of
    // identify names the table and its line, run as printed, imports every glyph exactly.
    void shippedTables_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("table");
        QTest::newRow("C# jagged new byte[]") << "dotnetiot"
                                              << "Ascii";
        QTest::newRow("Java private static final int[]") << "oledcore"
                                                         << "GLYPHS";
    }

    void shippedTables()
    {
        QFETCH(QString, project);
        QFETCH(QString, table);
        const Manifest line = manifestLine(project, table);
        // Makes sure the manifest line is the one asked for before its paths are used.
        QCOMPARE(line.table, table);
        const QString input = RealWorld + project + u'/' + line.fixture;
        const CliResult identified = runCli({"identify", input});
        QCOMPARE(identified.exitCode, 0);
        const QList<QByteArray> lines = identified.out.split('\n');
        // The format is fixed here: candidate 1's heading on the first line and its command on the
        // second, while firstCandidateLine searches for the command.
        QVERIFY2(lines.value(0).startsWith("1. score"), identified.out.constData());
        const QString command = QString::fromUtf8(lines.value(1).trimmed());
        QVERIFY2(command.startsWith(QStringLiteral("kelvane-cli import-raw ")),
                 qPrintable(command));
        // --array may be left out, but if the command gives it, it has to name this table.
        QVERIFY2(!command.contains(QStringLiteral("--array")) ||
                     command.contains(QStringLiteral("--array ") + table),
                 qPrintable(command));
        const QString output = mDir.filePath(project + QStringLiteral(".SUG"));
        // Without this an output from before could be read back as if this import had written it.
        QFile::remove(output);
        // Splits the command with its quotes, so an argument that holds spaces stays whole. The
        // program's name is then dropped, as runCli takes arguments only.
        QStringList args = QProcess::splitCommand(command);
        args.removeFirst();
        // Only the last argument is replaced, so the placeholder must really be there; otherwise
        // some other argument would be overwritten.
        QCOMPARE(args.last(), QStringLiteral("OUTPUT.SUG"));
        args.last() = output;
        const CliResult imported = runCli(args);
        QVERIFY2(imported.exitCode == 0, imported.err.constData());
        PlainFont font;
        QCOMPARE(readSugFile(font.table(), output), LoadOutcome::Loaded);
        QVERIFY2(holdsGlyphs(fontDots(font.table()), readGlyphs(line), line.windowTop),
                 qPrintable(command));
    }

    // One note for each of the first few keys no code has, then how many more: a million
    // such keys gave a million lines (64 MB) before.
    void notesBounded_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("first");
        QTest::newRow("negative keys")
            << QByteArray("-1") << QByteArray("key -1 is no code 0..255");
        // The bytes E4 B8 AD are U+4E2D in UTF-8. This key is refused for another reason than a
        // negative number, and its notes have to be bounded too.
        QTest::newRow("CJK keys") << QByteArray("'\xE4\xB8\xAD'")
                                  << QByteArray("U+4E2D '\xE4\xB8\xAD' is no character of latin1");
    }

    void notesBounded()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, first);
        constexpr int Keys = 20000;
        QByteArray text = "font = {\n";
        for (int i = 0; i < Keys; ++i)
            text += "  " + key + ": [1, 1, 1, 1, 1],\n";
        // One key with a valid code stands after the 20000 others, so the import still has a glyph
        // to write and ends with 0.
        text += "  65: [3, 3, 3, 3, 3],\n}\n";
        const QString input = mDir.filePath("many.py");
        QVERIFY(writeBytes(input, text));
        const CliResult result =
            runCli({"import-raw", "--preset", "glcd", input, mDir.filePath("many.SUG")});
        QCOMPARE(result.exitCode, 0);
        const QList<QByteArray> lines = result.err.trimmed().split('\n');
        // Five notes with a line of their own and one that sums up the rest: 20000 - 5 = 19995.
        // trimmed() takes off the last line break, which would otherwise count as a seventh, empty
        // line.
        QCOMPARE(lines.size(), 6);
        QVERIFY2(lines.first().contains("line 2: " + first), lines.first().constData());
        QVERIFY2(lines.last().endsWith(": ... and 19995 more keys no code has: their records are "
                                       "skipped"),
                 lines.last().constData());
    }

    // A name in a message is cut at 60 characters: the table's own and the one asked for.
    void longNamesCut()
    {
        const QByteArray name(100000, 'n');
        const QString input = mDir.filePath("names.js");
        QVERIFY(writeBytes(input, "const x = {\n  " + name +
                                      ": [1, 2, 3, 4, 5],\n  ab: [1, 2, 3, 4, 5],\n};\n"));
        // The name asked for is the table's own with a z at the end, far behind the cut. The two
        // must count as different although their first 60 letters are the same.
        const CliResult result = runCli({"import-raw", "--array", QString::fromLatin1(name + "z"),
                                         input, mDir.filePath("names.SUG")});
        QCOMPARE(result.exitCode, 1);
        // The cut applies to the whole path, so "x." uses up two of the 60 characters and 58 of
        // the name are left before the dots.
        const QByteArray shown = "x." + name.left(58) + "...";
        QCOMPARE(result.err, "kelvane-cli: " + input.toUtf8() + ": line 1: no table named '" +
                                 name.left(60) + "...' (--array); the text holds: " + shown +
                                 " (line 2), x.ab (line 3)\n");
    }

private:
    // The row's text through import-raw with options: its message, exit code and glyphs.
    void importCase(const QStringList &options)
    {
        // QFETCH reads the current row of the test that is running, so it works in this helper as
        // long as the row has these columns.
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(QString, placed);
        const QString input = mDir.filePath(file);
        const QString output = mDir.filePath(file + ".SUG");
        // Rows share the folder and some share a file name, such as font.bas. An output left by an
        // earlier row would break the check that a refused import writes none.
        QFile::remove(output);
        // A failed check returns from this helper only and not from the slot that called it, so
        // the slots make this their last step.
        QVERIFY(writeBytes(input, text));
        const CliResult result =
            runCli(QStringList{"import-raw"} + options + QStringList{input, output});
        // An empty message means that nothing at all may be printed; otherwise standard error has
        // to be this one line and no more.
        const QByteArray expected =
            message.isEmpty() ? QByteArray()
                              : "kelvane-cli: " + input.toUtf8() + ": " + message.toUtf8() + '\n';
        QCOMPARE(result.err, expected);
        QCOMPARE(result.exitCode, exitCode);
        if (exitCode != 0) {
            // A refused import must leave no output behind, not even an incomplete one.
            QVERIFY(!QFile::exists(output));
            return;
        }
        // Compares all 256 glyphs, so blank codes count as much as those in placed, and a file of
        // the wrong length fails too.
        QCOMPARE(fileBytes(output).mid(SugSignature), expectedSug(placed));
    }

    // One folder for all the slots, removed with its files when the test object is destroyed.
    QTemporaryDir mDir;
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestTreeReader)
#include "tst_treereader.moc"
