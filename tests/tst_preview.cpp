/*
 * Checks the display preview from its text input to its finished image. Escapes, typed characters,
 * sizes and the cutting of lines are tested by direct calls, the PNG and the text drawing by
 * running the command line on a font file. initTestCase makes that font in a temporary folder, and
 * the later tests share the file and the folder. expectedPixel works out a pixel's colour by its
 * own arithmetic, so the image is compared with the dot layout and not with a stored picture.
 */
#include "model/sugfile.h"
#include "render/lcdimage.h"
#include "tests/support/clirun.h"
#include "tests/support/glyphart.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

namespace {

constexpr int Margin = LcdGeometry::MarginDots;

// What the preview must show at pixel (x, y) of a display whose screen is lines: the backlight
// in the margin, the gaps and between the dots; else the dot of the character's glyph.
QColor expectedPixel(const FontTable &font, const QList<QByteArray> &lines, int scale,
                     const LcdStyle &style, int x, int y)
{
    // Image pixels become dots by whole division, counted from the first dot after the margin.
    // Pixels in the left or top margin give a negative number, which the test below catches before
    // it takes a remainder.
    const int dotX = x / scale - Margin;
    const int dotY = y / scale - Margin;
    // The lit part of a dot's square, with the rest left as a gap: 1 of 1 pixel at scale 1, 3 of 4
    // at scale 4, 6 of 7 at scale 7.
    const int dotSize = scale - scale / 4;
    // Characters repeat every 6 dots across and 8 down, so column 5 and row 7 of each are the gaps
    // between them. The last two conditions keep the lookups below inside lines; the width is
    // taken from the first line, so the other lines must be as long.
    if (dotX < 0 || dotY < 0 || dotX % 6 == 5 || dotY % 8 == 7 || x % scale >= dotSize ||
        y % scale >= dotSize || dotY / 8 >= lines.size() || dotX / 6 >= lines[0].size())
        return style.backlight;
    // The cast keeps codes from 0x80 up positive where char is signed; 0xDF would otherwise be
    // -33.
    const Glyph &glyph = font.glyph(quint8(lines[dotY / 8][dotX / 6]));
    return glyph.GetDot(quint8(dotX % 6), quint8(dotY % 8)) ? style.lit : style.unlit;
}

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Filled in by initTestCase, which Qt Test runs before the other tests. Those then read the
    // glyphs from mFont and pass mFontPath to the command line, so none of them should change
    // either.
    PlainFont mFont;
    QString mFontPath;

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        // Blanks the whole table first, so that a code not drawn below, such as the space used for
        // padding, shows no lit dots.
        for (int code = 0; code < GlyphCount; ++code)
            drawGlyph(mFont.table().glyph(code), Empty);
        drawGlyph(mFont.table().glyph(0x41), LetterA);
        drawGlyph(mFont.table().glyph(0x46), LetterF);
        drawGlyph(mFont.table().glyph(0xDF), TopLeftOnly);
        mFontPath = mDir.filePath("font.SUG");
        writeSugFile(mFont.table(), mFontPath);
    }

    void escapes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("codes"); // empty: an error
        QTest::newRow("plain") << QByteArray("AF 1") << QByteArray("AF 1");
        QTest::newRow("hex") << QByteArray("\\x41\\xdf\\xDF") << QByteArray("A\xDF\xDF");
        // Built with a length because a plain "\0" literal would end at once and give an empty
        // array, which here stands for an error.
        QTest::newRow("code 0") << QByteArray("\\x00") << QByteArray(1, '\0');
        // The first backslash escapes the second, so the x after them is an ordinary letter and
        // does not start a hex code.
        QTest::newRow("backslash") << QByteArray("a\\\\xb") << QByteArray("a\\xb");
        QTest::newRow("one digit") << QByteArray("\\x4") << QByteArray();
        QTest::newRow("not hex") << QByteArray("\\xG1") << QByteArray();
        QTest::newRow("other escape") << QByteArray("\\n") << QByteArray();
        QTest::newRow("trailing") << QByteArray("A\\") << QByteArray();
    }

    void escapes()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, codes);
        const DecodedLine line = decodeEscapes(text);
        // Whether there is an error is compared first; the codes are then compared just for the
        // rows that expect some.
        QCOMPARE(!line.error, !codes.isEmpty());
        if (!codes.isEmpty())
            QCOMPARE(line.codes, codes);
    }

    // Typed text: code page 932's single bytes, so half-width katakana type as their codes.
    void typedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("codes"); // empty: refused
        QTest::newRow("ascii") << "Hello 1?" << QByteArray("Hello 1?");
        // The backslash, x and digits pass through as four separate characters; turning them into
        // one code is left to decodeEscapes.
        QTest::newRow("escape kept for decoding") << "\\xDF" << QByteArray("\\xDF");
        QTest::newRow("half-width katakana") << "ｱｲｳﾟ｡" << QByteArray("\xB1\xB2\xB3\xDF\xA1");
        QTest::newRow("full-width letter") << "Ａ" << QByteArray();
        // One character that has no single byte refuses the whole text, even though the A before
        // it has one.
        QTest::newRow("kanji") << "A漢" << QByteArray();
        QTest::newRow("outside the code page") << "é" << QByteArray();
        QTest::newRow("beyond the BMP") << "\U0001F600" << QByteArray();
    }

    void typedText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, codes);
        const std::optional<QByteArray> typed = singleByteCodes(text);
        QCOMPARE(typed.has_value(), !codes.isEmpty());
        if (typed)
            QCOMPARE(*typed, codes);
    }

    // The editor's and the command line's choices all draw.
    void choicesDraw()
    {
        for (const LcdStyleChoice &style : lcdStyleChoices())
            QVERIFY2(lcdStyleNamed(style.name), qPrintable(style.name));
        // Each offered size is written out as its name and read back, so a name the parser would
        // refuse fails here.
        for (const LcdSize &size : commonLcdSizes())
            QVERIFY(parseLcdSize(lcdSizeName(size)));
        QVERIFY(!lcdStyleNamed("amber"));
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns"); // 0: refused
        QTest::addColumn<int>("rows");
        QTest::newRow("16x2") << "16x2" << 16 << 2;
        QTest::newRow("20x4") << "20x4" << 20 << 4;
        // The largest size accepted; the next two rows go one past it, in columns and then in
        // rows.
        QTest::newRow("80x16") << "80x16" << 80 << 16;
        QTest::newRow("81 columns") << "81x1" << 0 << 0;
        QTest::newRow("17 rows") << "16x17" << 0 << 0;
        QTest::newRow("no rows") << "16x0" << 0 << 0;
        QTest::newRow("no form") << "16 by 2" << 0 << 0;
    }

    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(int, rows);
        const std::optional<LcdSize> size = parseLcdSize(text);
        QCOMPARE(size.has_value(), columns > 0);
        if (size)
            QCOMPARE(QSize(size->columns, size->rows), QSize(columns, rows));
    }

    void screenCutsAndPads()
    {
        // Five columns by three rows: the first line loses F and G, the second gains three spaces,
        // and the third, which was not given, becomes all spaces.
        const QList<QByteArray> screen = screenLines({"ABCDEFG", "AB"}, LcdSize{5, 3});
        QCOMPARE(screen, QList<QByteArray>({"ABCDE", "AB   ", "     "}));
    }

    // Every pixel of the image, from the display's margin to its gaps and each dot.
    void pixels_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("scale");
        QTest::newRow("mono, scale 1") << "mono" << 1;
        QTest::newRow("green, scale 1") << "green" << 1;
        QTest::newRow("blue, scale 4") << "blue" << 4; // a dark quarter between dots
        QTest::newRow("green, scale 7") << "green" << 7;
    }

    void pixels()
    {
        QFETCH(QString, style);
        QFETCH(int, scale);
        const QString png = mDir.filePath("pixels.png");
        // Both lines also go through decoding and fitting: the first becomes two codes and is
        // padded to three, the second is cut from four characters to three. The list named lines
        // below holds the result.
        const CliResult result =
            runCli({"preview", mFontPath, png, "--lines", "A\\xDF", "--lines", "FAAA", "--size",
                    "3x2", "--scale", QString::number(scale), "--style", style});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.err.isEmpty());
        const QImage image(png);
        QCOMPARE(image.size(), QSize(2 * Margin + 3 * 6 - 1, 2 * Margin + 2 * 8 - 1) * scale);
        // 96 / 0.0254 is about 3779.5 dots per metre, rounded up.
        QCOMPARE(image.dotsPerMeterX(), 3780); // 96 dpi, the same on any platform
        QCOMPARE(image.dotsPerMeterY(), 3780);
        const LcdStyle colours = *lcdStyleNamed(style);
        const QList<QByteArray> lines = {"A\xDF ", "FAA"};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) !=
                    expectedPixel(mFont.table(), lines, scale, colours, x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        // Dot [0, 0] of the A (unlit) and of the F (lit) where the arithmetic says.
        QCOMPARE(image.pixelColor(Margin * scale, Margin * scale), colours.unlit);
        // The second line starts 8 dots further down. These two fixed positions do not go through
        // expectedPixel, so they also guard against a mistake in it.
        QCOMPARE(image.pixelColor(Margin * scale, (Margin + 8) * scale), colours.lit);
    }

    void ascii16x2()
    {
        const CliResult result = runCli({"preview", "--ascii", mFontPath, "--lines", "AF\\x41",
                                         "--lines", QString(20, QLatin1Char('A'))});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.err.isEmpty());
        QByteArray expected;
        // Appends one display line as text: for each glyph row, that row of every character,
        // joined by single spaces and ended by a newline.
        const auto displayLine = [&](const QList<const GlyphArt *> &glyphs) {
            for (int row = 0; row < Glyph::Rows; ++row) {
                QByteArrayList cells;
                for (const GlyphArt *art : glyphs)
                    cells << QByteArray((*art)[row]);
                expected += cells.join(' ') + '\n';
            }
        };
        // The escape \x41 is a third letter A, so three glyphs are drawn and 13 blank ones fill up
        // the 16 columns.
        QList<const GlyphArt *> first = {&LetterA, &LetterF, &LetterA};
        while (first.size() < 16)
            first << &Empty; // the font's space
        displayLine(first);
        expected += '\n';
        displayLine(QList<const GlyphArt *>(16, &LetterA)); // cut at 16
        QCOMPARE(result.out, expected);
    }

    void failures_data()
    {
        // Exit code 2 goes with arguments that are refused, 1 with a font that cannot be read or
        // an image that cannot be written.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        const QString font = mDir.filePath("font.SUG");
        const QString png = mDir.filePath("failed.png");
        QTest::newRow("bad size") << QStringList{"preview", font, png, "--size", "16"} << 2;
        QTest::newRow("too many lines")
            << QStringList{"preview", font, png, "--size", "8x1", "--lines", "A", "--lines", "B"}
            << 2;
        QTest::newRow("bad style") << QStringList{"preview", font, png, "--style", "red"} << 2;
        QTest::newRow("bad escape") << QStringList{"preview", font, png, "--lines", "\\q"} << 2;
        QTest::newRow("scale 0") << QStringList{"preview", font, png, "--scale", "0"} << 2;
        QTest::newRow("not png") << QStringList{"preview", font, mDir.filePath("x.bmp")} << 2;
        QTest::newRow("ascii and output") << QStringList{"preview", "--ascii", font, png} << 2;
        QTest::newRow("no font") << QStringList{"preview", mDir.filePath("none.SUG"), png} << 1;
        QTest::newRow("output dir") << QStringList{"preview", font, mDir.filePath("no/x.png")} << 1;
    }

    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        const CliResult result = runCli(args);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY(result.out.isEmpty());
        QVERIFY(result.err.startsWith("kelvane-cli: "));
        // The rows share this file name, so a refused command that still wrote its image would be
        // noticed.
        QVERIFY(!QFile::exists(mDir.filePath("failed.png")));
    }
};

QTEST_GUILESS_MAIN(TestPreview)
#include "tst_preview.moc"
