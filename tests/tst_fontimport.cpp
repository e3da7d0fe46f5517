/*
 * Checks that fonts turn into the right 5 x 7 dots for one-byte codes, whether they come from BDF
 * or PCF strikes, Windows FNT files, console fonts or scaled outlines. Inputs are drawn here as
 * text or bytes, built or damaged by helpers, or taken from fonts that must be installed on the
 * system. A typical case writes its font to a temporary directory, imports it by path or family
 * name, then compares the dots, the count of cut dots and the lists of codes left without a glyph.
 * Refusals are compared as the English text of the thrown FileError, which begins with the file or
 * pattern. The test class has no fields, so a case can run alone.
 */
#include "charsets/codepage.h"
#include "cli/reasonwording.h"
#include "fontimport/fontimport.h"
#include "formats/bdffont.h"
#include "model/fileerror.h"
#include "tests/support/childprocess.h"
#include "tests/support/clirun.h"
#include "tests/support/consolefonts.h"
#include "tests/support/damagedfont.h"
#include "tests/support/fifounblocker.h"
#include "tests/support/sanitizer.h"
#include "tests/support/systemfonts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <bit>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

using namespace kelvane;
using namespace kelvane::test;
using namespace Qt::StringLiterals;

namespace {

// A hand-drawn Latin-1 font: a glyph at a control code, one with a descender, one at 0xE9.
const QByteArray DrawnLatin1Bdf = "STARTFONT 2.1\n"
                                  "FONT -Drawn-Test-Medium-R-Normal--7-70-75-75-C-60-ISO8859-1\n"
                                  "SIZE 7 75 75\n"
                                  "FONTBOUNDINGBOX 5 7 0 -1\n"
                                  "STARTPROPERTIES 4\n"
                                  "FONT_ASCENT 6\n"
                                  "FONT_DESCENT 1\n"
                                  "CHARSET_REGISTRY \"ISO8859\"\n"
                                  "CHARSET_ENCODING \"1\"\n"
                                  "ENDPROPERTIES\n"
                                  "CHARS 3\n"
                                  "STARTCHAR ctrl\nENCODING 1\nSWIDTH 823 0\nDWIDTH 6 0\n"
                                  "BBX 2 2 3 4\nBITMAP\nC0\n40\nENDCHAR\n"
                                  "STARTCHAR g\nENCODING 103\nSWIDTH 823 0\nDWIDTH 6 0\n"
                                  "BBX 4 4 0 -1\nBITMAP\n70\n90\n70\n10\nENDCHAR\n"
                                  "STARTCHAR eacute\nENCODING 233\nSWIDTH 823 0\nDWIDTH 6 0\n"
                                  "BBX 4 6 1 0\nBITMAP\n20\n40\n60\nF0\n80\n70\nENDCHAR\n"
                                  "ENDFONT\n";

// One 13-pixel strike: no strike that fits the cell.
const QByteArray TallBdf =
    "STARTFONT 2.1\nFONT tall\nSIZE 13 75 75\nFONTBOUNDINGBOX 1 13 0 0\n"
    "STARTPROPERTIES 2\nFONT_ASCENT 13\nFONT_DESCENT 0\nENDPROPERTIES\n"
    "CHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 823 0\nDWIDTH 6 0\nBBX 1 1 0 0\nBITMAP\n80\n"
    "ENDCHAR\nENDFONT\n";

// A pixel in the sixth column of code 0x41.
const QByteArray WideBdf =
    "STARTFONT 2.1\nFONT wide\nSIZE 7 75 75\nFONTBOUNDINGBOX 6 7 0 0\n"
    "STARTPROPERTIES 2\nFONT_ASCENT 7\nFONT_DESCENT 0\nENDPROPERTIES\n"
    "CHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 823 0\nDWIDTH 6 0\nBBX 6 1 0 0\nBITMAP\n84\n"
    "ENDCHAR\nENDFONT\n";

// A Windows 2.0 FNT raster font drawn byte by byte: codes 0x41 and 0x42, 5 x 7, ascent 6.
// Header 118 bytes, then {width, offset} per glyph and one more, then each glyph's rows (one
// byte each, leftmost pixel in bit 7), then the face name.
QByteArray drawnFnt()
{
    // clang-format off
    const QByteArray bitmaps("\x70\x88\x88\xF8\x88\x88\x88"  // A
                             "\xF0\x88\x88\xF0\x88\x88\xF0", // B
                             14);
    // clang-format on
    QByteArray fnt(118, '\0');
    // Writes the low bytes of value with the least significant first, as FNT stores numbers: 400
    // is 0x190, so it becomes 0x90 0x01. It overwrites header bytes in place, so the fields left
    // alone stay zero.
    auto put = [&fnt](int offset, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            fnt[offset + i] = char(value >> (8 * i));
    };
    // Header, three table entries of 4 bytes, two glyphs of 7 rows, and the name with its final
    // zero: 150 bytes. The offsets put in the header below repeat these sums, so a change to one
    // part must be made in all of them.
    const int fileSize = 118 + 12 + 14 + 6;
    put(0, 0x200, 2);    // version
    put(2, fileSize, 4); // file size
    put(68, 7, 2);       // nominal point size
    put(70, 96, 2);      // resolutions
    put(72, 96, 2);
    put(74, 6, 2);   // ascent
    put(83, 400, 2); // weight
    put(86, 5, 2);   // pixel width
    put(88, 7, 2);   // pixel height
    put(91, 5, 2);   // average and largest width
    put(93, 5, 2);
    put(95, 0x41, 1); // first and last code
    put(96, 0x42, 1);
    put(99, 1, 2);              // bytes per row
    put(105, 118 + 12 + 14, 4); // face name
    put(113, 118 + 12, 4);      // bitmaps
    // The entries point to byte 130 for A and 137 for B. The third one only ends the table, so it
    // may repeat B's offset. Each is a 2-byte width of 5 followed by a 2-byte offset, low byte
    // first.
    for (const int offset : {118 + 12, 118 + 12 + 7, 118 + 12 + 7})
        fnt += QByteArray("\x05\x00", 2) + char(offset & 0xFF) + char(offset >> 8);
    // The length 6 takes in the literal's terminating zero, which ends the face name in the file.
    return fnt + bitmaps + QByteArray("Drawn", 6);
}

// Fills every glyph with random dots, so that swapped codes, rows or columns are very likely to
// show up in a comparison, which regular shapes could hide.
FontDots randomDots()
{
    FontDots dots;
    QRandomGenerator random(15); // seeded: a failure repeats
    // A random number has 64 bits but a glyph has fewer dots; the mask clears the bits that belong
    // to no dot, which would otherwise spoil equality with an imported glyph.
    for (Glyph::DotBits &glyph : dots)
        glyph = random.generate64() & Glyph::AllLit;
    return dots;
}

// Goes through the project's own BDF writer, so the font read back later also depends on what
// fontToBdf writes.
QByteArray writerBdf()
{
    PlainFont font;
    setFontDots(font.table(), randomDots());
    return fontToBdf(font.table());
}

// Returns a null path when the file cannot be opened or is written short, so callers must check
// for an empty path before importing. An existing file of the same name is replaced. Empty bytes
// are fine: 0 bytes written equals a size of 0.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Collects the bits of one row across all columns. Rows count from 0 at the top, so rowMask(6) is
// the last row of the cell.
Glyph::DotBits rowMask(quint8 row)
{
    Glyph::DotBits mask = 0;
    for (quint8 x = 0; x < Glyph::Columns; ++x)
        mask |= Glyph::dotBit(x, row);
    return mask;
}

// Leaves all options but the code page at their defaults, so the size and hinting are the
// importer's own choice.
FontImportResult importWith(const QString &font, CodePage codePage)
{
    FontImportOptions options;
    options.codePage = codePage;
    return importFont(font, options);
}

// Turns a refusal into its message, so that a test can compare plain strings. A font that imports
// after all gives "(imported)", which then shows up in the failed comparison. Exceptions other
// than FileError pass through.
QString importError(const QString &font, const FontImportOptions &options = {})
{
    try {
        (void)importFont(font, options);
    } catch (const FileError &error) {
        return cli::englishMessage(error);
    }
    return QStringLiteral("(imported)");
}

} // namespace

// Qt Test runs the private slots as test functions, and one with a slot of the same name ending in
// _data runs once for each row added there. A new test must be declared here as well as defined,
// or it does not run.
class TestFontImport : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test row and makes any Qt warning logged during it a failure, since the
    // pattern matches every message. A test that expects a warning would have to allow for this.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void pcfEqualsBdf_data();
    void pcfEqualsBdf();
    void fixed5x7();
    void windowsFnt();
    void codePages_data();
    void codePages();
    void dejaVuAscii();
    void dejaVuUnlitCodes();
    void ipaGothicKana();
    void outlineShift();
    void outlineBaseline();
    void outlineSizeAndHinting();
    void genericFamilies_data();
    void genericFamilies();
    void strikeOptions();
    void errors_data();
    void errors();
    void sparseHugeFile();
    void regularFilesOnly();
    void missingFace();
    void damagedUnitsPerEm_data();
    void consoleFonts_data();
    void consoleFonts();
    void debianConsoleFonts();
    void damagedGzip_data();
    void damagedGzip();
    void gzipMembersJoined();
    void damagedUnitsPerEm();
};

void TestFontImport::pcfEqualsBdf_data()
{
    QTest::addColumn<QByteArray>("bdf");
    QTest::addColumn<bool>("gzip");
    QTest::newRow("writer's font") << writerBdf() << false;
    QTest::newRow("drawn Latin-1") << DrawnLatin1Bdf << false;
    // The same font as the row before, so a failure here alone points to the unpacking rather than
    // to the glyphs.
    QTest::newRow("drawn Latin-1, gzip") << DrawnLatin1Bdf << true;
    QTest::newRow("drawn, boxes and offsets")
        << fileBytes(QStringLiteral(KELVANE_TEST_DATA "/small.bdf")) << false;
}

// The PCF that bdftopcf makes of a BDF font imports as the BDF reader reads the BDF, and
// the BDF font itself goes to that reader.
void TestFontImport::pcfEqualsBdf()
{
    QFETCH(QByteArray, bdf);
    QFETCH(bool, gzip);
    QTemporaryDir dir;
    QString pcfPath = pcfOf(dir, bdf);
    QVERIFY(!pcfPath.isEmpty());
    if (gzip) {
        // gzip replaces the file by one with .gz added, so the path must follow. With -n no file
        // name or time is stored in it.
        QCOMPARE(runProgram(QStringLiteral("gzip"), {u"-n"_s, pcfPath}).exitCode, 0);
        pcfPath += QStringLiteral(".gz");
    }
    // The expected dots come from the BDF reader, not from a list written by hand, so this test
    // shows that the two paths agree, while the drawn pictures in other tests show that the dots
    // are right.
    const FontReading expected = bdfToFont(bdf, false);
    QVERIFY(expected.dots);
    const FontImportResult imported = importFont(pcfPath, {});
    QVERIFY(imported.fromStrike);
    for (int code = 0; code < GlyphCount; ++code)
        QVERIFY2(imported.dots[code] == (*expected.dots)[code],
                 qPrintable(codeName(code) + u'\n' + glyphToArt(imported.dots[code])));
    // Relies on pcfOf having left its BDF source in the same directory as font.bdf; nothing in
    // this test writes it.
    QVERIFY(importFont(dir.filePath(u"font.bdf"_s), {}).dots == *expected.dots);
}

// Debian's own 5 x 7 font: the ascent row on top, descenders in the last row.
void TestFontImport::fixed5x7()
{
    const FontImportResult font = importFont(Fixed5x7, {});
    QCOMPARE(font.pixelSize, 7);
    QCOMPARE(font.cutDots, 0);
    // clang-format off
    QCOMPARE(glyphToArt(font.dots['A']), QStringLiteral(
        ".##..\n"
        "#..#.\n"
        "#..#.\n"
        "####.\n"
        "#..#.\n"
        "#..#.\n"
        ".....\n"));
    // The g reaches the last row while the A above leaves it empty, so the two together fix the
    // baseline between rows 5 and 6.
    QCOMPARE(glyphToArt(font.dots['g']), QStringLiteral(
        ".....\n"
        ".....\n"
        ".###.\n"
        "#..#.\n"
        ".##..\n"
        "#....\n"
        ".###.\n"));
    // clang-format on
}

// The expected pictures are the bytes of drawnFnt read from bit 7 down: 0x70 is 01110000, which
// gives ".###.", and 0x88 gives "#...#". Code C lies past the font's last code, 0x42, and must
// stay unlit instead of taking bytes that follow the bitmaps.
void TestFontImport::windowsFnt()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("drawn.fnt"), drawnFnt());
    QVERIFY(!path.isEmpty());
    const FontImportResult font = importFont(path, {});
    QVERIFY(font.fromStrike);
    // clang-format off
    QCOMPARE(glyphToArt(font.dots['A']), QStringLiteral(
        ".###.\n"
        "#...#\n"
        "#...#\n"
        "#####\n"
        "#...#\n"
        "#...#\n"
        "#...#\n"));
    QCOMPARE(glyphToArt(font.dots['B']), QStringLiteral(
        "####.\n"
        "#...#\n"
        "#...#\n"
        "####.\n"
        "#...#\n"
        "#...#\n"
        "####.\n"));
    // clang-format on
    QCOMPARE(font.dots['C'], Glyph::DotBits(0));
}

// The rows favour codes where the pages differ. Byte 0x5C is a yen sign in jisx0201 but a
// backslash in cp932-single, and 0x81 has no character in three of the pages because it is a lead
// byte or unassigned.
void TestFontImport::codePages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("character"); // -1: none
    QTest::newRow("latin1 e acute") << u"latin1"_s << 0xE9 << 0xE9;
    QTest::newRow("cp437 C cedilla") << u"cp437"_s << 0x80 << 0xC7;
    QTest::newRow("cp437 full block") << u"cp437"_s << 0xDB << 0x2588;
    QTest::newRow("jisx0201 yen") << u"jisx0201"_s << 0x5C << 0xA5;
    QTest::newRow("jisx0201 overline") << u"jisx0201"_s << 0x7E << 0x203E;
    QTest::newRow("jisx0201 katakana a") << u"jisx0201"_s << 0xB1 << 0xFF71;
    QTest::newRow("jisx0201 lead byte") << u"jisx0201"_s << 0x81 << -1;
    QTest::newRow("cp932 backslash") << u"cp932-single"_s << 0x5C << 0x5C;
    QTest::newRow("cp932 ideographic full stop") << u"cp932-single"_s << 0xA1 << 0xFF61;
    QTest::newRow("cp932 lead byte") << u"cp932-single"_s << 0xE0 << -1;
    QTest::newRow("cp1252 euro sign") << u"cp1252"_s << 0x80 << 0x20AC;
    QTest::newRow("cp1252 double dagger") << u"cp1252"_s << 0x87 << 0x2021;
    QTest::newRow("cp1252 unassigned") << u"cp1252"_s << 0x81 << -1;
    QTest::newRow("cp1252 u diaeresis") << u"cp1252"_s << 0xFC << 0xFC;
}

void TestFontImport::codePages()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(int, character);
    const std::optional<CodePage> codePage = codePageNamed(name);
    QVERIFY(codePage);
    const std::optional<char32_t> found = codeCharacters(*codePage)[code];
    // A code without a character is turned into -1, which is no code point, so both outcomes fit
    // one integer column.
    QCOMPARE(found ? int(*found) : -1, character);
}

// Every printable ASCII glyph lit, inside the cell and unlike the others.
void TestFontImport::dejaVuAscii()
{
    // Asks by family name, so this also covers the lookup that must end at the DejaVu file. The
    // size 10 and native hinting are what the importer picks when the options name neither.
    const FontImportResult font = importFont(u"DejaVu Sans Mono"_s, {});
    QCOMPARE(font.resolvedFile, DejaVuSansMono);
    QCOMPARE(font.pixelSize, 10);
    QCOMPARE(font.hinting, Hinting::Native);
    QHash<Glyph::DotBits, int> firstOf;
    QStringList alike;
    for (int code = 0x21; code <= 0x7E; ++code) {
        QVERIFY2(font.dots[code] != 0, qPrintable(codeName(code)));
        // Each glyph is looked up by its dots. A match records the pair of characters, and the
        // insert then replaces the stored code, so three glyphs alike give two pairs. Gathering
        // them all before the check lets one failure name every clash.
        if (firstOf.contains(font.dots[code]))
            alike << QString(QChar(firstOf[font.dots[code]])) + QChar(code);
        firstOf.insert(font.dots[code], code);
    }
    QCOMPARE(alike, QStringList());
    QCOMPARE(font.cutDots, 0);
}

// Latin-1's control codes have no glyph; all its other characters are in the font.
void TestFontImport::dejaVuUnlitCodes()
{
    const FontImportResult font = importFont(DejaVuSansMono, {});
    // Codes 0x00 to 0x1F are 0x20 in number, and 0x7F to 0x9F are 0x21 more: 65 in all. These have
    // no character in the code page, which is kept apart from a character that the font lacks.
    QCOMPARE(font.noCharacter.size(), 0x20 + 0x21);
    QCOMPARE(font.missingInFont, QList<int>());
    for (const int code : font.noCharacter)
        QCOMPARE(font.dots[code], Glyph::DotBits(0));
}

// The same font read through two code pages shows that glyphs are chosen by character and not by
// byte. Code 0x5C under JIS X 0201 must look like 0xA5 under Latin-1, both being the yen sign, and
// must differ from Latin-1's own 0x5C, the backslash.
void TestFontImport::ipaGothicKana()
{
    const FontImportResult kana = importWith(u"IPAGothic"_s, CodePage::JisX0201);
    const FontImportResult latin1 = importWith(u"IPAGothic"_s, CodePage::Latin1);
    // No hinting was asked for, so this is the importer's choice for the font; for DejaVu Sans
    // Mono it is Native.
    QCOMPARE(kana.hinting, Hinting::Auto);
    QVERIFY(kana.dots[0xB1] != 0);
    QCOMPARE(glyphToArt(kana.dots[0x5C]), glyphToArt(latin1.dots[0xA5])); // the yen sign
    QVERIFY(kana.dots[0x5C] != latin1.dots[0x5C]);
    QVERIFY(kana.noCharacter.contains(0x81));
    QCOMPARE(kana.missingInFont, QList<int>());
}

// A shift moves every glyph after its placement; what it pushes out is cut and counted.
void TestFontImport::outlineShift()
{
    const FontImportResult placed = importFont(DejaVuSansMono, {});
    FontImportOptions options;
    options.shiftX = 1;
    const FontImportResult shifted = importFont(DejaVuSansMono, options);
    // A glyph keeps each column in 7 neighbouring bits, the leftmost column lowest. Shifting right
    // and then left by 28 clears columns 0 to 3 and leaves bits 28 to 34, the rightmost column.
    constexpr Glyph::DotBits LastColumn = Glyph::AllLit >> (4 * Glyph::Rows) << (4 * Glyph::Rows);
    int pushedOut = 0;
    for (int code = 0; code < GlyphCount; ++code) {
        pushedOut += std::popcount(placed.dots[code] & LastColumn);
        // Moving left by 7 bits moves the picture one column to the right: column 3, bits 21 to
        // 27, lands in bits 28 to 34. The last column is masked out first, since its dots would
        // otherwise end up in bits beyond the cell.
        QCOMPARE(shifted.dots[code], (placed.dots[code] & ~LastColumn) << Glyph::Rows);
    }
    // Without a dot in the last column the count below would hold even if cut dots were never
    // counted.
    QVERIFY(pushedOut > 0);
    QCOMPARE(shifted.cutDots, placed.cutDots + pushedOut);
}

// A baseline one row higher leaves the last row to descenders: capitals get 6 rows.
void TestFontImport::outlineBaseline()
{
    FontImportOptions options;
    options.baseline = 5;
    const FontImportResult font = importFont(DejaVuSansMono, options);
    // 10 is the size fitted with the default baseline, as dejaVuAscii checks; with one row less
    // above the baseline the fit must come out smaller.
    QVERIFY(font.pixelSize < 10);
    for (int code = 'A'; code <= 'Z'; ++code)
        if (code != 'Q') // its tail
            QVERIFY2(font.dots[code] != 0 && !(font.dots[code] & rowMask(6)),
                     qPrintable(codeName(code) + u'\n' + glyphToArt(font.dots[code])));
    // The g must still use the row that the capitals leave free, or an import that simply blanked
    // the last row would pass.
    QVERIFY(font.dots['g'] & rowMask(6));
}

// Both values differ from what the importer picks for this font by itself, 10 pixels and native
// hinting, so the test fails if either option is ignored.
void TestFontImport::outlineSizeAndHinting()
{
    FontImportOptions options;
    options.pixelSize = 8;
    options.hinting = Hinting::None;
    const FontImportResult font = importFont(DejaVuSansMono, options);
    QCOMPARE(font.pixelSize, 8);
    QCOMPARE(font.hinting, Hinting::None);
    QVERIFY(font.dots['A'] != 0);
}

void TestFontImport::genericFamilies_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("monospace") << u"monospace"_s;
    QTest::newRow("sans-serif") << u"sans-serif"_s;
    QTest::newRow("serif") << u"serif"_s;
    QTest::newRow("with a style") << u"IPAGothic:style=Regular"_s;
}

// Which font answers to a generic name depends on the system's fontconfig setup, so only an
// existing file and a lit A are asked for.
void TestFontImport::genericFamilies()
{
    QFETCH(QString, family);
    const FontImportResult font = importFont(family, {});
    QVERIFY(QFile::exists(font.resolvedFile));
    QVERIFY(font.dots['A'] != 0);
}

// A pixel outside the cell: an error without cropping, counted with it.
void TestFontImport::strikeOptions()
{
    QTemporaryDir dir;
    const QString wide = pcfOf(dir, WideBdf);
    QVERIFY(!wide.isEmpty());
    QCOMPARE(
        importError(wide),
        wide + u": the glyph for 0x41 has lit pixels outside the 5 x 7 cell; --crop drops them"_s);
    FontImportOptions options;
    options.crop = true;
    const FontImportResult cropped = importFont(wide, options);
    // The bitmap row 0x84 is 10000100: columns 0 and 5 are lit. Column 5 lies outside the five
    // columns and is the one cut dot; column 0 stays, in row 6 because the glyph sits on the
    // baseline of a font with no descent.
    QCOMPARE(cropped.cutDots, 1);
    QCOMPARE(cropped.dots['A'], Glyph::dotBit(0, 6));
    // Starting one row further down the strike moves its content one row up in the cell, from row
    // 6 to row 5.
    options.topRow = 1;
    QCOMPARE(importFont(wide, options).dots['A'], Glyph::dotBit(0, 5));
}

void TestFontImport::errors_data()
{
    QTest::addColumn<QString>("name");
    // Written under name first unless null; a .pcf name is given the BDF font to convert.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QByteArray noise(4096, Qt::Uninitialized);
    QRandomGenerator random(15);
    // The seed is fixed, so the same noise is tried on every run and the expected reason cannot
    // change by chance.
    for (char &byte : noise)
        byte = char(random.generate());
    QTest::newRow("random bytes") << u"noise.ttf"_s << noise
                                  << u"neither a BDF font nor one FreeType reads (PCF, FON/FNT, "
                                     u"TrueType, OpenType)"_s;
    // An empty byte array made from "" is not null, so errors() writes a file of 0 bytes here. A
    // plain QByteArray() would instead make it look for a family called empty.ttf.
    QTest::newRow("empty file") << u"empty.ttf"_s << QByteArray("") << u"the file is empty"_s;
    QTest::newRow("no fitting strike")
        << u"tall.pcf"_s << TallBdf << u"no strike fits 7 or 8 rows; the font's strikes: 13 px"_s;
    QByteArray damaged = fileBytes(QStringLiteral(KELVANE_TEST_DATA "/small.bdf"));
    damaged.replace("BBX 5 7 0 -1", "BBX 5 x 0 -1");
    QTest::newRow("damaged BDF") << u"damaged.bdf"_s << damaged
                                 << u"line 16: BBX needs a whole number as value 2"_s;
    // The reason stops where fontconfig's substitute would be named, because that differs between
    // systems; errors() compares only the beginning of the message.
    QTest::newRow("unknown family")
        << u"Nosuch Family Xyz"_s << QByteArray()
        << u"no such file, and fontconfig has no family 'Nosuch Family Xyz' (it answers with "_s;
    QTest::newRow("missing file") << u"/nonexistent/font.ttf"_s << QByteArray()
                                  << u"No such file or directory"_s;
    QTest::newRow("pattern naming no family")
        << u":charset="_s << QByteArray()
        << u"no such file, and the fontconfig pattern names no family"_s;
    // The length is given because the bytes hold zeros, at which a plain literal would end. They
    // are a TrueType version number and a table count of 0.
    QTest::newRow("sfnt header cut short")
        << u"short.ttf"_s << QByteArray("\0\1\0\0\0\0\0\0\0\0\0\0", 12)
        << u"FreeType cannot read the font: invalid stream operation"_s;
    // A PSF1 header takes 4 bytes and a glyph of 8 rows takes 8, so glyph 12 starts at 4 + 12 * 8
    // = 100, just where the file is cut; glyphs 0 to 11 are whole.
    QTest::newRow("console font cut short")
        << u"cut.psf"_s << smallPsf1().left(100)
        << u"damaged console font: the file ends before glyph 12 of 256"_s;
    QTest::newRow("PSF2 header cut short") << u"short.psfu"_s << psf2WithTable().left(20)
                                           << u"damaged console font: the header is cut short"_s;
    // PSF2 header fields are 4 bytes each, low byte first: the glyph count is at byte 16, the
    // height at 24 and the width at 28. The rows below overwrite one of them each and leave the
    // rest of the file as it was.
    QTest::newRow("PSF2 of 4 billion glyphs")
        << u"many.psfu"_s << psf2WithTable().replace(16, 4, "\xff\xff\xff\xff")
        << u"damaged console font: 4294967295 glyphs"_s;
    QTest::newRow("PSF2 glyphs 4 billion pixels wide")
        << u"wide.psfu"_s << psf2WithTable().replace(28, 4, "\xff\xff\xff\xff")
        << u"damaged console font: glyphs of 4294967295 x 7 pixels"_s;
    QTest::newRow("PSF2 glyphs 65 pixels high")
        << u"high.psfu"_s << psf2WithTable().replace(24, 4, QByteArray("\x41\0\0\0", 4))
        << u"damaged console font: glyphs of 5 x 65 pixels"_s;
    // The bytes 00 00 00 80 make 0x80000000, one more than a signed 32-bit integer holds, so the
    // message also shows that the height is not taken as negative.
    QTest::newRow("PSF2 glyphs 4 billion pixels high")
        << u"higher.psfu"_s << psf2WithTable().replace(24, 4, QByteArray("\0\0\0\x80", 4))
        << u"damaged console font: glyphs of 5 x 2147483648 pixels"_s;
    // A count of 65536 is not refused for itself, unlike the 4 billion above; the reason must come
    // from finding too little data behind it.
    QTest::newRow("PSF2 of 65536 glyphs, file too short")
        << u"more.psfu"_s << psf2WithTable().replace(16, 4, QByteArray("\0\0\1\0", 4))
        << u"damaged console font: the file ends before glyph 4 of 65536"_s;
    QTest::newRow("8-row console font, not cropped")
        << u"tall.psf"_s << smallPsf1()
        << u"the glyph for 0x46 has lit pixels outside the 5 x 7 cell; --crop drops them"_s;
    // Only the tag is changed, so a reader that believes it takes the old header fields for a
    // collection's version and font count. That count comes out far too large, and the refusal
    // must arrive as a FileError.
    QByteArray collection = fileBytes(DejaVuSansMono);
    collection.replace(0, 4, "ttcf");
    QTest::newRow("single font with a collection's tag")
        << u"tagged.ttf"_s << collection
        << u"FreeType cannot read the font: array allocation size too large"_s;
}

// One reason, naming the file or the pattern.
void TestFontImport::errors()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Null bytes mean that the name is used as it stands, as a family, pattern or path. For the
    // others, an empty path from either helper stops the test below, before it can be mistaken for
    // an import error.
    const QString path = bytes.isNull()             ? name
                         : name.endsWith(u".pcf"_s) ? pcfOf(dir, bytes)
                                                    : writeFile(dir, name, bytes);
    QVERIFY(!path.isEmpty());
    const QString message = importError(path);
    QVERIFY2(message.startsWith(path + u": "_s + reason), qPrintable(message));
}

// A face number the file lacks is said so; only a collection has more than face 0.
void TestFontImport::missingFace()
{
    // The bytes come from memory and single.ttf is just the name for the message; no such file is
    // made. Faces count from 0, so 3 asks for a fourth one.
    try {
        (void)importFontBytes(fileBytes(DejaVuSansMono), u"single.ttf"_s, {}, 3);
        QFAIL("imported");
    } catch (const FileError &error) {
        QCOMPARE(cli::englishMessage(error), u"single.ttf: the file has no face 3"_s);
    }
}

// Refused by its size before a byte is read.
void TestFontImport::sparseHugeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.ttf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Resizing sets the length without writing data. The 4 must be a qint64 before the shift,
    // since 4 << 30 does not fit in an int; the result is 4096 MiB, the number in the message.
    QVERIFY(file.resize(qint64(4) << 30));
    file.close();
    QCOMPARE(importError(path), path + u": 4096 MiB is too large for a font (at most 64 MiB)"_s);
}

// The editor's read: a FIFO is refused without waiting for a writer, a device without reading
// it. The same FIFO read as any file waits; the unblocker then ends the wait, and the test fails.
void TestFontImport::regularFilesOnly()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"pipe.bdf"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = dir.filePath(u"zero.ttf"_s);
    // The device is reached through a link with a font's name, so the check must look at the
    // link's target. Reading /dev/zero would never come to an end.
    QVERIFY(QFile::link(u"/dev/zero"_s, device));
    // Must outlive the loop, so that a read which does wait on the FIFO is released and the test
    // fails instead of hanging.
    const FifoUnblocker unblocker(fifo);
    for (const QString &path : {fifo, device}) {
        try {
            (void)readFont(path, FontInput::RegularFile);
            QFAIL(qPrintable(path + u" was read"_s));
        } catch (const FileError &error) {
            QCOMPARE(cli::englishMessage(error), path + u": Not a regular file"_s);
        }
    }
}

void TestFontImport::damagedUnitsPerEm_data()
{
    // 0 leaves the size option unset, so that the importer's own search for a size also meets the
    // damaged font; the fixed sizes skip that search.
    QTest::addColumn<int>("pixelSize"); // 0: the fitted size
    QTest::newRow("fitted") << 0;
    QTest::newRow("32 px") << 32;
    QTest::newRow("64 px") << 64;
}

// Refused with a reason within a small memory bound, never run out of memory.
void TestFontImport::damagedUnitsPerEm()
{
    QFETCH(int, pixelSize);
    // With fewer units to the em, the same outline coordinates scale to many more pixels, so
    // drawing such a glyph could ask for a huge bitmap.
    const QByteArray damaged = withUnitsPerEm16(fileBytes(DejaVuSansMono));
    QVERIFY(!damaged.isEmpty());
    FontImportOptions options;
    if (pixelSize > 0)
        options.pixelSize = pixelSize;
    // Runs in a child process because the limit on address space, 1 GiB here, would otherwise bind
    // the tests that follow. The child reports by exit status: 0 for the expected refusal, 10 if
    // the limit could not be set, 11 for another message, 12 for running out of memory and 13 if
    // the font was imported.
    const int status = runInChild([&] {
        // Under the sanitizer the refusal alone shows.
        if (!SanitizedBuild && !limitAddressSpace(qint64(1) << 30))
            return 10;
        try {
            (void)importFontBytes(damaged, u"damaged.ttf"_s, options);
        } catch (const FileError &error) {
            return cli::englishMessage(error).startsWith(u"damaged.ttf: a glyph's outline reaches far "
                                              u"beyond its em"_s)
                       ? 0
                       : 11;
        } catch (const std::bad_alloc &) {
            return 12;
        }
        return 13;
    });
    QCOMPARE(status, 0);
}

namespace {

} // namespace

void TestFontImport::consoleFonts_data()
{
    QTest::addColumn<QByteArray>("font");
    QTest::addColumn<bool>("gzip");
    QTest::addColumn<int>("codePage"); // a CodePage
    QTest::addColumn<int>("topRow");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("arts"); // each code's dots
    QTest::addColumn<int>("cutDots");
    QTest::addColumn<QList<int>>("missing"); // codes that must be listed missing in the font
    // Columns hold the code page as an int; consoleFonts() casts it back.
    const int latin1 = int(CodePage::Latin1);
    // clang-format off
    const GlyphArt fOneRowDown = {".....",
                                  "#####",
                                  "#....",
                                  "#....",
                                  "####.",
                                  "#....",
                                  "#...."};
    // The font has 8 rows and the cell 7. Taken from row 0, the A fits and the F, drawn one row
    // lower, loses its bottom row of one dot. Taken from row 1, the F is whole and the A loses its
    // top row of three. Hence the cut counts of 1 and 3 in the next two rows.
    const GlyphArt aOneRowUp = {"#...#",
                                "#...#",
                                "#####",
                                "#...#",
                                "#...#",
                                "#...#",
                                "....."};
    // clang-format on
    QTest::newRow("PSF1 by position, top row 0")
        << smallPsf1() << false << latin1 << 0 << QList<int>{0x41, 0x46, 0x20}
        << QStringList{glyphToArt(LetterA), glyphToArt(fOneRowDown), AllUnlitArt} << 1
        << QList<int>();
    QTest::newRow("PSF1 by position, top row 1")
        << smallPsf1() << false << latin1 << 1 << QList<int>{0x41, 0x46}
        << QStringList{glyphToArt(aOneRowUp), glyphToArt(LetterF)} << 3 << QList<int>();
    // The font's table gives é the picture of an F, so that glyph can only be found through the
    // table. The letter e has no entry and must be unlit and listed as missing, not filled from
    // the glyph at its position.
    const QList<int> latinCodes{0x41, 0xE9, 0x65};
    const QStringList latinArts{glyphToArt(LetterA), glyphToArt(LetterF), AllUnlitArt};
    QTest::newRow("PSF2 by its table, latin1")
        << psf2WithTable() << false << latin1 << 0 << latinCodes << latinArts << 0
        << QList<int>{0x65, 0x42};
    QTest::newRow("PSF2 gzipped") << psf2WithTable() << true << latin1 << 0 << latinCodes
                                  << latinArts << 0 << QList<int>{0x65, 0x42};
    // The same font through another code page: 0xB1 is now a katakana letter with its own glyph.
    // 0xE9 has no character here, so it is unlit but not expected among the missing, while the yen
    // sign at 0x5C is.
    QTest::newRow("PSF2 by its table, jisx0201")
        << psf2WithTable() << false << int(CodePage::JisX0201) << 0 << QList<int>{0xB1, 0x41, 0xE9}
        << QStringList{glyphToArt(TopLeftOnly), glyphToArt(LetterA), AllUnlitArt} << 0
        << QList<int>{0x5C};
}

// Glyphs by the font's Unicode table through the code page, or by position without one; the
// rows taken from the top row on, the rest cropped.
void TestFontImport::consoleFonts()
{
    QFETCH(QByteArray, font);
    QFETCH(bool, gzip);
    QFETCH(int, codePage);
    QFETCH(int, topRow);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, arts);
    QFETCH(int, cutDots);
    QFETCH(QList<int>, missing);
    QTemporaryDir dir;
    QString path = writeFile(dir, u"font.psf"_s, font);
    QVERIFY(!path.isEmpty());
    // The .psf file is gone once gzip has run, so the import must use the new name.
    if (gzip) {
        QCOMPARE(runProgram(u"gzip"_s, {u"-n"_s, path}).exitCode, 0);
        path += u".gz"_s;
    }
    FontImportOptions options;
    options.codePage = CodePage(codePage);
    options.topRow = topRow;
    options.crop = true;
    const FontImportResult result = importFont(path, options);
    QVERIFY(result.fromStrike);
    // The face name shows that the console font reader took the file, whether packed or not.
    QCOMPARE(result.faceName.left(3), u"PSF"_s);
    for (qsizetype i = 0; i < codes.size(); ++i)
        QCOMPARE(glyphToArt(result.dots[codes[i]]), arts[i]);
    QCOMPARE(result.cutDots, cutDots);
    for (const int code : missing)
        QVERIFY2(result.missingInFont.contains(code), qPrintable(codeName(code)));
    // A lit code must be in neither list. Unlit codes are passed over, because a blank may be a
    // real space or a code without a character.
    for (const int code : codes)
        if (!missing.contains(code) && result.dots[code] != 0)
            QVERIFY(!result.missingInFont.contains(code) && !result.noCharacter.contains(code));
}

// The console fonts Debian ships all read, each with a glyph for the letters through its table.
void TestFontImport::debianConsoleFonts()
{
    const QFileInfoList fonts =
        QDir(u"/usr/share/consolefonts"_s).entryInfoList({u"*.psf.gz"_s}, QDir::Files);
    // An empty or missing directory would let the loop below pass without reading a font.
    QVERIFY2(fonts.size() > 100, "tools/ensure-deps installs console-setup-linux");
    FontImportOptions options;
    options.crop = true;
    for (const QFileInfo &font : fonts) {
        const FontImportResult result = importFont(font.filePath(), options);
        QVERIFY2(!result.missingInFont.contains('A') && !result.missingInFont.contains('z'),
                 qPrintable(font.fileName()));
    }
}

void TestFontImport::damagedGzip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // One console font and one PCF, so that damage to the gzip data is tried in front of both
    // readers. The first two bytes are checked because the cases make sense only for a file that
    // really is gzipped.
    for (const QString &font : {DebianConsoleFont, Fixed5x7}) {
        const QByteArray gzip = fileBytes(font);
        QVERIFY2(gzip.startsWith("\x1f\x8b"),
                 "tools/ensure-deps installs console-setup-linux and xfonts-base");
        for (const DamagedGzip &damaged : damagedGzips(gzip))
            QTest::addRow("%s: %s", qPrintable(QFileInfo(font).fileName()), damaged.name)
                << damaged.bytes << damaged.reason;
    }
}

// A gzipped font (a console font, a PCF) that is cut or damaged anywhere is refused naming
// the file, never imported in part with its lost glyphs blamed on the font; the import
// dialog's first look at it (fontKind) says the same.
void TestFontImport::damagedGzip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The PCF cases get the .psf.gz name too; the expected reason is the same kind whatever the
    // name says.
    const QString path = writeFile(dir, u"font.psf.gz"_s, bytes);
    QVERIFY(!path.isEmpty());
    FontImportOptions options;
    options.crop = true;
    const QString message = importError(path, options);
    QVERIFY2(message.startsWith(path + u": "_s + reason), qPrintable(message));
    try {
        (void)fontKind(readFont(path, FontInput::RegularFile));
        QFAIL("read");
    } catch (const FileError &error) {
        // Compared with the whole earlier message, not just its beginning, so the two ways in
        // cannot drift apart in wording.
        QCOMPARE(cli::englishMessage(error), message);
    }
}

// Members one after another are one file, as gzip -d reads them.
void TestFontImport::gzipMembersJoined()
{
    QTemporaryDir dir;
    const CliResult unpacked = runProgram(u"gzip"_s, {u"-dc"_s, DebianConsoleFont});
    QCOMPARE(unpacked.exitCode, 0);
    QByteArray joined;
    // Cuts the unpacked font at byte 1000 and packs the halves separately. A reader that stops
    // after the first member would see 1000 bytes only, and the comparison with the whole font
    // would fail.
    for (const QByteArray &part : {unpacked.out.left(1000), unpacked.out.mid(1000)}) {
        const QString file = writeFile(dir, u"part"_s, part);
        // With -c the result goes to standard output and the input stays, so the second round can
        // simply overwrite the same file.
        const CliResult packed = runProgram(u"gzip"_s, {u"-nc"_s, file});
        QCOMPARE(packed.exitCode, 0);
        joined += packed.out;
    }
    const QString path = writeFile(dir, u"joined.psf.gz"_s, joined);
    FontImportOptions options;
    options.crop = true;
    QVERIFY(importFont(path, options).dots == importFont(DebianConsoleFont, options).dots);
}

// Starts a QCoreApplication without the GUI part, so the tests run with no display and must not
// use classes that need QGuiApplication.
QTEST_GUILESS_MAIN(TestFontImport)
#include "tst_fontimport.moc"
