/*
 * Checks that fonts survive the trip through each exchange format registered in codecs(), and that
 * damaged or misplaced input is refused with an exact message. The formats are wrapped as Codec
 * pairs, so that one test body can write a font to bytes, read the bytes back and compare the
 * dots. The data functions pass codec names rather than codecs, and the test bodies look the pair
 * up again by that name. Other tests pin details a round trip cannot see, since a writer and a
 * reader wrong in the same way would still agree: the bytes of a packed glyph, the .SUG body and a
 * BDF fixture.
 */
#include "cli/reasonwording.h"
#include "formats/bdffont.h"
#include "formats/sourcereaders.h"
#include "formats/sourcewriters.h"
#include "model/sugfile.h"
#include "model/textform.h"
#include "model/textformreader.h"
#include "tables/tablecoding.h"
#include "tests/support/glyphart.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// Random dots reveal swapped or mirrored rows and columns, which a uniform font would hide. The
// uniform fonts reach the extremes instead: with all dots lit, a five-dot row is at its largest
// value, 0x1F.
enum class Sample
{
    Random,
    AllLit,
    AllUnlit
};

// The generator is made anew in each call, so two calls with the same sample give equal fonts. The
// tests rely on this: they write one call's result and compare what was read with another's.
FontDots sampleDots(Sample sample)
{
    FontDots dots;
    QRandomGenerator random(8); // seeded: a failure repeats
    // The mask clears the random bits that are not in Glyph::AllLit. A format that stores only the
    // dots could not give them back, and the comparison would fail for a correct codec.
    for (Glyph::DotBits &glyph : dots)
        glyph = sample == Sample::Random   ? random.generate64() & Glyph::AllLit
                : sample == Sample::AllLit ? Glyph::AllLit
                                           : 0;
    return dots;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a caller that
// needs to tell a missing file apart must test for that itself, as bdfFixture does.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A format as a pair of functions: font to bytes and back.
struct Codec
{
    std::function<QByteArray(const FontTable &)> write;
    std::function<FontReading(QByteArrayView)> read;
};

// A plain ROM dump: 256 records and nothing else.
TableLayout romDump(RawLayout layout, RawBits bits, int bytes)
{
    TableLayout dump;
    dump.layout = layout;
    dump.firstBit = firstBitOf(layout, bits);
    dump.bytesPerGlyph = bytes;
    return dump;
}

// The layout is captured by value in both lambdas because they outlive this call. Writing and
// reading share the same layout, so a round trip tests them against each other but not the
// position of the bits; rawPacking does that.
Codec rawCodec(RawLayout layout, RawBits bits, int bytes)
{
    const TableLayout dump = romDump(layout, bits, bytes);
    return {[dump](const FontTable &font) { return encodeTable(font, dump); },
            [dump](QByteArrayView in) { return decodeTable(in, dump, FontDots{}); }};
}

// The source writers write files; their bytes are read back through the one recognising reader.
Codec sourceCodec(SourceWriter writer)
{
    // The directory is deleted when the lambda returns, so the bytes are read before that. A
    // writer that fails to make its file shows up as empty bytes, which the reader then has to
    // turn down.
    return {[writer](const FontTable &font) {
                QTemporaryDir dir;
                writer(font, dir.filePath("export"));
                return fileBytes(dir.filePath("export"));
            },
            sourceToFont};
}

// The keys are also the values of the "codec" column in roundTrips_data and errors_data. A name
// missing here would yield a default Codec whose functions are empty, and calling them throws, so
// rename a key in both places.
QMap<QString, Codec> codecs()
{
    return {
        {"text", {fontToText, textToFont}},
        {"bdf", {fontToBdf, [](QByteArrayView in) { return bdfToFont(in, false); }}},
        {"raw rows lsb 7", rawCodec(RawLayout::Rows, RawBits::Lsb, 7)},
        {"raw rows lsb 8", rawCodec(RawLayout::Rows, RawBits::Lsb, 8)},
        {"raw rows msb 7", rawCodec(RawLayout::Rows, RawBits::Msb, 7)},
        {"raw rows msb 8", rawCodec(RawLayout::Rows, RawBits::Msb, 8)},
        {"raw columns lsb 5", rawCodec(RawLayout::Columns, RawBits::Lsb, 5)},
        {"raw columns lsb 7", rawCodec(RawLayout::Columns, RawBits::Lsb, 7)},
        {"raw columns lsb 8", rawCodec(RawLayout::Columns, RawBits::Lsb, 8)},
        {"raw columns msb 7", rawCodec(RawLayout::Columns, RawBits::Msb, 7)},
        {"raw columns msb 8", rawCodec(RawLayout::Columns, RawBits::Msb, 8)},
        {"asm lsb", sourceCodec(ASM_SrcOut_lsb)},
        {"asm msb", sourceCodec(ASM_SrcOut_msb)},
        {"c", sourceCodec(C_SrcOut_lsb)},
        {"include", sourceCodec(Deko_SrcOut)},
        {"pascal", sourceCodec(PAS_SrcOut)},
    };
}

// The message when there is one, so that a failing row shows why.
QString readingError(const FontReading &reading)
{
    return reading.dots ? QString() : cli::englishMessage(reading.error);
}

// White space of other kinds and amounts, lower case, LF line ends and comments of the
// format's own kind, as a hand edit might leave a file.
QByteArray handEdited(QByteArray text, const QByteArray &comment)
{
    // Line ends become LF first, tabs become three spaces and commas gain a space on both sides.
    // For example, "$1F,\t$1F" becomes "$1f ,    $1f" once the text is in lower case too.
    text.replace("\r\n", "\n").replace('\t', "   ").replace(",", " , ");
    text = text.toLower();
    // The start of the line after the first line end in the second half, so the comment goes
    // between two lines and does not split one. If there is no such line end, indexOf gives -1 and
    // the position becomes 0, the front of the text.
    const qsizetype middle = text.indexOf('\n', text.size() / 2) + 1;
    return comment + "\n" + text.insert(middle, comment + "\n");
}

} // namespace

// QFETCH and addColumn need the column types known to the meta-type system. The macro specialises
// a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Sample)
Q_DECLARE_METATYPE(kelvane::SourceWriter)

class TestInterchange : public QObject
{
    Q_OBJECT

private slots:
    void roundTrips_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<Sample>("sample");
        // keys() returns a list of its own, so the loop does not depend on the temporary map,
        // which is gone before the first pass.
        for (const QString &name : codecs().keys()) {
            const QByteArray row = name.toLatin1();
            QTest::newRow(row + ", random") << name << Sample::Random;
            QTest::newRow(row + ", all lit") << name << Sample::AllLit;
            QTest::newRow(row + ", all unlit") << name << Sample::AllUnlit;
        }
    }

    void roundTrips()
    {
        QFETCH(QString, codec);
        QFETCH(Sample, sample);
        const Codec pair = codecs().value(codec);
        PlainFont font;
        setFontDots(font.table(), sampleDots(sample));

        // The written bytes are a temporary that the reader sees through a view. They last until
        // the end of this statement, so the reading must not refer to them afterwards.
        const FontReading reading = pair.read(pair.write(font.table()));
        QVERIFY2(reading.dots, qPrintable(readingError(reading)));
        QVERIFY(*reading.dots == sampleDots(sample));
    }

    void handEditedSources_data()
    {
        // The functions are converted to SourceWriter in each row because a test row's value must
        // have exactly the type its column was declared with.
        QTest::addColumn<SourceWriter>("writer");
        QTest::addColumn<QByteArray>("comment");
        QTest::newRow("asm lsb") << SourceWriter(ASM_SrcOut_lsb) << QByteArray("; edited");
        QTest::newRow("asm msb") << SourceWriter(ASM_SrcOut_msb) << QByteArray(";;");
        // This comment spans two lines and is followed by a line comment, so both kinds are tried
        // at once, as they are in the Pascal row.
        QTest::newRow("c") << SourceWriter(C_SrcOut_lsb) << QByteArray("/* one\n two */ // x");
        QTest::newRow("include") << SourceWriter(Deko_SrcOut) << QByteArray("{ one\n two }");
        QTest::newRow("pascal") << SourceWriter(PAS_SrcOut) << QByteArray("(* a *) // b");
    }

    void handEditedSources()
    {
        QFETCH(SourceWriter, writer);
        QFETCH(QByteArray, comment);
        PlainFont font;
        setFontDots(font.table(), sampleDots(Sample::Random));
        const FontReading reading =
            sourceToFont(handEdited(sourceCodec(writer).write(font.table()), comment));
        QVERIFY2(reading.dots, qPrintable(readingError(reading)));
        QVERIFY(*reading.dots == sampleDots(Sample::Random));
    }

    // The fixture's cell has a descender (FONT_ASCENT 6), so every glyph moves by its BBX.
    void bdfFixture()
    {
        const QByteArray bdf = fileBytes(QStringLiteral(KELVANE_TEST_DATA "/small.bdf"));
        QVERIFY(!bdf.isEmpty());
        const FontReading reading = bdfToFont(bdf, false);
        QVERIFY2(reading.dots, qPrintable(readingError(reading)));
        PlainFont font;
        setFontDots(font.table(), *reading.dots);

        // The expected font is cleared first, so that it does not depend on what a new PlainFont
        // holds. As the loop compares all codes, glyphs other than the three drawn here must come
        // out unlit.
        PlainFont expected;
        setFontDots(expected.table(), FontDots{});
        drawGlyph(expected.table().glyph('A'), LetterA);
        drawGlyph(expected.table().glyph('.'),
                  {".....", ".....", ".....", ".....", ".....", "..#..", "....."});
        // With an ascent of 6, rows 0 to 5 lie above the baseline and row 6 below it. The full
        // stop therefore ends in row 5 and the hook of the j in row 6.
        drawGlyph(expected.table().glyph('j'),
                  {".....", ".....", ".....", "...#.", "...#.", ".#.#.", "..#.."});
        for (int code = 0; code < GlyphCount; ++code)
            QCOMPARE(glyphToArt(font.table().glyph(code)),
                     glyphToArt(expected.table().glyph(code)));
    }

    // A glyph "X" at code 0x58 with one row of 5 pixels, placed by its BBX.
    void bdfOutsideTheCell_data()
    {
        QTest::addColumn<QByteArray>("bbx");
        QTest::addColumn<QString>("croppedRow0");
        // The BBX values are width, height, x offset and y offset. With an ascent of 7, a y offset
        // of 6 is row 0. Here the dots fall in columns 1 to 5 and the last is cropped; an x offset
        // of -2 puts them in columns -2 to 2 and leaves three.
        QTest::newRow("right") << QByteArray("5 1 1 6") << ".####";
        QTest::newRow("left") << QByteArray("5 1 -2 6") << "###..";
        // A y offset of 7 is row -1, and -1 is row 7, one past the last. Cropping then removes the
        // whole bitmap, yet the reading still succeeds with an unlit glyph.
        QTest::newRow("above") << QByteArray("5 1 0 7") << ".....";
        QTest::newRow("below") << QByteArray("5 1 0 -1") << ".....";
    }

    void bdfOutsideTheCell()
    {
        QFETCH(QByteArray, bbx);
        QFETCH(QString, croppedRow0);
        // F8 is 11111000 in binary, the five lit pixels. It stands on the ninth line of this text,
        // the place the strict reading must name, so adding a header line changes the expected
        // number.
        const QByteArray bdf = "STARTFONT 2.1\nSTARTPROPERTIES 1\nFONT_ASCENT 7\nENDPROPERTIES\n"
                               "STARTCHAR X\nENCODING 88\nBBX " +
                               bbx + "\nBITMAP\nF8\nENDCHAR\nENDFONT\n";
        const FontReading strict = bdfToFont(bdf, false);
        QVERIFY(!strict.dots);
        QCOMPARE(cli::englishPlace(strict.error.place), "line 9");
        QVERIFY2(cli::englishReason(strict.error.reason).startsWith("glyph 'X' (0x58): lit pixel at cell column"),
                 qPrintable(cli::englishReason(strict.error.reason)));

        const FontReading cropped = bdfToFont(bdf, true);
        QVERIFY2(cropped.dots, qPrintable(readingError(cropped)));
        PlainFont font;
        setFontDots(font.table(), *cropped.dots);
        // The art lists the rows from the top, so its first five characters are row 0.
        QCOMPARE(glyphToArt(font.table().glyph(0x58)).left(5), croppedRow0);
    }

    // Where the readers place the first glyph's dots, byte for byte.
    void rawPacking_data()
    {
        // The enums travel as int, which needs no meta-type declaration, and rawPacking casts them
        // back.
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("record");
        // LetterF: rows #####, #...., #...., ####., #...., #...., #....
        const auto row = [](const char *name, RawLayout layout, RawBits bits, const char *hex) {
            QTest::newRow(name) << int(layout) << int(bits) << QByteArray::fromHex(hex);
        };
        // In rows, Lsb puts the rightmost dot in bit 0, so "#...." is 0x10; Msb puts the leftmost
        // there, giving 0x01. In columns, Lsb puts the top dot in bit 0: the second column of the
        // F has rows 0 and 3 lit, which is 0x09, and Msb counts down from bit 7, which is 0x90.
        // Unused bytes of the record are zero.
        row("rows lsb", RawLayout::Rows, RawBits::Lsb, "1f10101e10101000");
        row("rows msb", RawLayout::Rows, RawBits::Msb, "1f01010f01010100");
        row("columns lsb", RawLayout::Columns, RawBits::Lsb, "7f09090901000000");
        row("columns msb", RawLayout::Columns, RawBits::Msb, "fe90909080000000");
    }

    void rawPacking()
    {
        QFETCH(int, layout);
        QFETCH(int, bits);
        QFETCH(QByteArray, record);
        PlainFont font;
        drawGlyph(font.table().glyph(0), LetterF);
        const TableLayout dump = romDump(RawLayout(layout), RawBits(bits), 8);
        QCOMPARE(encodeTable(font.table(), dump).left(8).toHex(), record.toHex());
    }

    // The common ROM form is the .SUG body without its signature.
    void rawRowsLsbIsTheSugBody()
    {
        PlainFont font;
        setFontDots(font.table(), sampleDots(Sample::Random));
        // Comparing whole arrays also fixes the length, 256 glyphs of 7 bytes or 1792 in all.
        QCOMPARE(encodeTable(font.table(), romDump(RawLayout::Rows, RawBits::Lsb, 7)),
                 encodeSug(font.table()).mid(SugSignatureSize));
    }

    void errors_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The good texts are made once. Most rows damage a copy, QByteArray(text), because replace
        // and remove change the array they are called on.
        PlainFont font;
        const QByteArray text = fontToText(font.table());
        const QByteArray pas = sourceCodec(PAS_SrcOut).write(font.table());
        const QByteArray inc = sourceCodec(Deko_SrcOut).write(font.table());
        QTest::newRow("text cut short") << "text" << text.left(text.indexOf("0xFF"))
                                        << "line 2040: the text ends before the glyph of 0xFF";
        QTest::newRow("text, a bad dot")
            << "text" << QByteArray(text).replace(text.indexOf("0x03\n") + 7, 1, "o")
            << "line 26: a dot is '#' (lit) or '.' (unlit)";
        QTest::newRow("text, a short row") << "text" << QByteArray(text).replace(5, 6, "####\n")
                                           << "line 2: expected 5 dots ('#' lit, '.' unlit)";
        QTest::newRow("text, codes out of order")
            << "text" << QByteArray(text).replace("0x01", "0x02")
            << "line 9: expected the line 0x01";
        QTest::newRow("text after 0xFF") << "text" << text + "0x00\n"
                                         << "line 2049: text after the glyph of 0xFF";
        // 2047 bytes are 255 records of 8 and 7 bytes more.
        QTest::newRow("raw, one byte short")
            << "raw rows lsb 8" << QByteArray(2047, 0)
            << "offset 2047: a table of 256 glyphs of 8 bytes is 2048 bytes, this one holds 255 "
               "records and 7 bytes more: for a table of fewer codes give --first-code and "
               "--count; check --bytes and --skip";
        // Byte 15 is the eighth byte of glyph 0x01, the one beyond the seven rows of the window.
        QTest::newRow("raw, eighth row lit")
            << "raw rows lsb 8" << QByteArray(15, 0) + '\x01' + QByteArray(2032, 0)
            << "offset 15: glyph 0x01: byte 0x01 lights dots outside the 5 x 7 window: --top-row "
               "chooses the 7 rows read, --crop drops the dots outside them";
        // A five-dot row uses bits 0 to 4, so 0x20, bit 5, is the first value that is too wide.
        QTest::newRow("raw, row byte too wide")
            << "raw rows msb 7" << QByteArray(1, '\x20') + QByteArray(1791, 0)
            << "offset 0: glyph 0x00: byte 0x20 lights dots outside the 5 x 7 window: --first-bit "
               "says where a byte's first dot is, --crop drops the dots outside the window";
        QTest::newRow("pascal, bad line")
            << "pascal" << QByteArray(pas).replace("$1F,\t$1F\t)", "$1F,\t$1G\t)")
            << "line 5: expected ')'";
        QTest::newRow("pascal, value too large")
            << "pascal" << QByteArray(pas).replace("$1F", "$20") << "line 5: 20 is larger than 1F";
        // Pascal entries carry no code and are counted by position, so losing one near the front
        // leaves the last code, 0xFF, without an entry. Include entries do carry their code, hence
        // the different error two rows below.
        QTest::newRow("pascal, entry missing")
            << "pascal" << QByteArray(pas).remove(pas.indexOf("\t("), 50)
            << "line 260: the table has no entry for 0xFF";
        QTest::newRow("pascal, not closed") << "pascal" << pas.left(pas.lastIndexOf(");"))
                                            << "line 260: the table is not closed "
                                               "by ');'";
        QTest::newRow("include, code twice")
            << "include" << QByteArray(inc).replace("($01 ,", "($00 ,")
            << "line 5: a second entry for 0x00";
        QTest::newRow("include, comment never closed")
            << "include"
            << "\r\n{\r\n" + inc << "line 2: a comment opens here and is never closed";
        QTest::newRow("unknown format") << "c" << QByteArray("hello\n")
                                        << "line 1: not one of the five export formats (assembler, "
                                           "C, Pascal, include file)";
        QTest::newRow("bdf without ENDFONT") << "bdf" << QByteArray("STARTFONT 2.1\nCHARS 0\n")
                                             << "line 2: the font ends before ENDFONT";
        QTest::newRow("bdf, short bitmap")
            << "bdf"
            << QByteArray("STARTFONT 2.1\nFONTBOUNDINGBOX 5 7 0 0\nSTARTCHAR a\nBBX 5 2 0 0\n"
                          "BITMAP\nF8\nENDCHAR\nENDFONT\n")
            << "line 7: glyph 'a': a bitmap row holds only hex digits";
    }

    // Only the reading half of the codec is used. The whole message is compared, place included,
    // so a change of wording in the program has to be repeated in errors_data.
    void errors()
    {
        QFETCH(QString, codec);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const FontReading reading = codecs().value(codec).read(bytes);
        QVERIFY(!reading.dots);
        QCOMPARE(cli::englishMessage(reading.error), message);
    }
};

QTEST_GUILESS_MAIN(TestInterchange)
#include "tst_interchange.moc"
