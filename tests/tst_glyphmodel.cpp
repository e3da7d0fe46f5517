/*
 * Checks the glyph model: a 5 x 7 grid of dots packed into one word, its change notices, the table
 * that refers to glyphs, the arithmetic between codes and cells, and the editing tools. A new
 * glyph is all lit, so the tests count changes from there. Shapes are compared as text art with #
 * for a lit dot, which keeps a failure readable. The tools work on plain dot words, apart from any
 * glyph.
 */
#include "model/bitweight.h"
#include "model/fonttable.h"
#include "model/glyph.h"
#include "tests/support/glyphart.h"

#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// A glyph that counts its change notices.
struct CountedGlyph
{
    Glyph glyph;
    int notices = 0;
    CountedGlyph()
    {
        // The lambda holds this, so the object must stay where it was built and not be copied or
        // moved.
        glyph.setChangeNotice([this] { ++notices; });
    }
};

// Mask of one row across the five columns, 0 at the top and 6 at the bottom. toolsTwice uses it
// for the row that a shift empties.
Glyph::DotBits rowBits(quint8 indexy)
{
    Glyph::DotBits bits = 0;
    for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
        bits |= Glyph::dotBit(indexx, indexy);
    return bits;
}

} // namespace

class TestGlyphModel : public QObject
{
    Q_OBJECT

private slots:
    void newGlyphAndFontAreLit()
    {
        PlainFont font;
        for (int code = 0; code < GlyphCount; ++code)
            QCOMPARE(glyphToArt(font.table().glyph(code)), QString("#####\n").repeated(7));
    }

    void setDotNotifiesOnlyOnChange()
    {
        // The glyph starts lit, so setting a dot to true changes nothing and stays silent.
        // Clearing it gives the one notice, and clearing it again adds none.
        CountedGlyph g;
        g.glyph.SetDot(2, 3, true);
        QCOMPARE(g.notices, 0);
        g.glyph.SetDot(2, 3, false);
        QCOMPARE(g.notices, 1);
        QVERIFY(!g.glyph.GetDot(2, 3));
        QVERIFY(g.glyph.GetDot(3, 2)); // indexx and indexy are not interchangeable
        g.glyph.SetDot(2, 3, false);
        QCOMPARE(g.notices, 1);
    }

    void bulkOperationNotices()
    {
        CountedGlyph g;
        // Each dot that changes gives its own notice, so going from all lit to all unlit gives 5 x
        // 7 = 35. Copying a glyph onto itself changes no dot and gives none.
        AllShapePropSet(g.glyph, false);
        QCOMPARE(g.notices, 35);
        QCOMPARE(glyphToArt(g.glyph), QString(".....\n").repeated(7));

        g.notices = 0;
        AllShapePropCopy(g.glyph, g.glyph);
        QCOMPARE(g.notices, 0);

        Glyph letter;
        drawGlyph(letter, LetterA);
        AllShapePropCopy(g.glyph, letter); // destination first, source second
        QCOMPARE(g.notices, 18);           // the lit dots of the letter A
        QCOMPARE(glyphToArt(g.glyph), glyphToArt(letter));
        AllShapePropSet(g.glyph, true);
        // The counter still holds the 18 from the copy; the other 35 - 18 = 17 dots are the ones
        // left to light.
        QCOMPARE(g.notices, 18 + 17);
    }

    void shape2bit_data()
    {
        QTest::addColumn<qint32>("flag");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("weight");
        for (int i = 0; i < 8; ++i)
            QTest::addRow("false, %d", i) << 0 << i << 0;
        QTest::newRow("true, 0") << 1 << 0 << 1;
        QTest::newRow("true, 4") << 1 << 4 << 16;
        QTest::newRow("true, 7") << 1 << 7 << 128;
        // Any flag but zero counts as true and the result is the plain weight: -1 at index 3 gives
        // 1 << 3 = 8.
        QTest::newRow("flag -1 is true") << -1 << 3 << 8;
        QTest::newRow("flag 256 is true") << 256 << 5 << 32;
    }

    void shape2bit()
    {
        QFETCH(qint32, flag);
        QFETCH(int, index);
        QFETCH(int, weight);
        QCOMPARE(int(Shape_2_bit(flag, index)), weight);
    }

    void codeAndCell_data()
    {
        // The high hex digit gives the column and the low one the row, both counted from 1: 0x7E
        // has the digits 7 and 14, hence column 8 and row 15. Rows with unlike digits show swapped
        // axes.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("0x00") << 0x00 << 1 << 1;
        QTest::newRow("0x01") << 0x01 << 1 << 2;
        QTest::newRow("0x10") << 0x10 << 2 << 1;
        QTest::newRow("0x41") << 0x41 << 5 << 2;
        QTest::newRow("0x7E") << 0x7E << 8 << 15;
        QTest::newRow("0xFF") << 0xFF << 16 << 16;
    }

    void codeAndCell()
    {
        QFETCH(int, code);
        QFETCH(int, column);
        QFETCH(int, row);
        QCOMPARE(codeColumn(code), column);
        QCOMPARE(codeRow(code), row);
        // The way back from the cell must give the code again, which ties the three functions
        // together.
        QCOMPARE(cellCode(column, row), code);
    }

    // Every tool on one glyph that touches all four edges, so a dot lost or wrapped shows.
    void glyphTools_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("invert") << int(GlyphTool::Invert) << glyphToArt(GlyphArt{
            "...##",
            ".###.",
            ".####",
            "..###",
            ".####",
            ".####",
            ".###."});
        QTest::newRow("mirror") << int(GlyphTool::Mirror) << glyphToArt(GlyphArt{
            "..###",
            "#...#",
            "....#",
            "...##",
            "....#",
            "....#",
            "#...#"});
        QTest::newRow("flip") << int(GlyphTool::Flip) << glyphToArt(GlyphArt{
            "#...#",
            "#....",
            "#....",
            "##...",
            "#....",
            "#...#",
            "###.."});
        // The second row, #...#, moves to the top, the old top row ###.. is lost and an unlit row
        // enters at the bottom. Were the lost row to wrap, it would show there.
        QTest::newRow("up drops the top row") << int(GlyphTool::ShiftUp) << glyphToArt(GlyphArt{
            "#...#",
            "#....",
            "##...",
            "#....",
            "#....",
            "#...#",
            "....."});
        QTest::newRow("down drops the bottom row") << int(GlyphTool::ShiftDown) << glyphToArt(GlyphArt{
            ".....",
            "###..",
            "#...#",
            "#....",
            "##...",
            "#....",
            "#...."});
        // The top row ###.. becomes ##...: its first dot falls off and an unlit column enters on
        // the right.
        QTest::newRow("left drops the left column") << int(GlyphTool::ShiftLeft) << glyphToArt(GlyphArt{
            "##...",
            "...#.",
            ".....",
            "#....",
            ".....",
            ".....",
            "...#."});
        QTest::newRow("right drops the right column") << int(GlyphTool::ShiftRight) << glyphToArt(GlyphArt{
            ".###.",
            ".#...",
            ".#...",
            ".##..",
            ".#...",
            ".#...",
            ".#..."});
        // clang-format on
    }

    void glyphTools()
    {
        QFETCH(int, tool);
        QFETCH(QString, after);
        // clang-format off
        const GlyphArt before = {
            "###..",
            "#...#",
            "#....",
            "##...",
            "#....",
            "#....",
            "#...#"};
        // clang-format on
        Glyph glyph;
        drawGlyph(glyph, before);
        // applyGlyphTool returns new dots and leaves the glyph alone; setDots is what changes it.
        glyph.setDots(applyGlyphTool(GlyphTool(tool), glyph.dots()));
        QCOMPARE(glyphToArt(glyph), after);
    }

    // Invert, mirror and flip undo themselves on any dots; a shift out and back loses an edge.
    void toolsTwice()
    {
        for (const Glyph::DotBits dots : mixedDots()) {
            for (const GlyphTool tool : {GlyphTool::Invert, GlyphTool::Mirror, GlyphTool::Flip})
                QCOMPARE(applyGlyphTool(tool, applyGlyphTool(tool, dots)), dots);
            // The shift left loses the first column, which is the lowest 7 bits, 0x7F. The shift
            // back brings in an unlit one, and the other four columns must return unchanged.
            QCOMPARE(
                applyGlyphTool(GlyphTool::ShiftRight, applyGlyphTool(GlyphTool::ShiftLeft, dots)),
                dots & ~Glyph::DotBits(0x7F));
        }
        // The columns lie side by side in the word, so a vertical shift could carry a dot from the
        // end of one column into the next. With all dots lit such a carry would light the emptied
        // row, which is the top one here and the bottom one for ShiftUp.
        QCOMPARE(applyGlyphTool(GlyphTool::ShiftDown, Glyph::AllLit),
                 applyGlyphTool(GlyphTool::Invert, rowBits(0)));
        QCOMPARE(applyGlyphTool(GlyphTool::ShiftUp, Glyph::AllLit),
                 applyGlyphTool(GlyphTool::Invert, rowBits(6)));
    }

    void tableRefersToHeldGlyphs()
    {
        // The table refers to the glyph and does not copy it, so a change made through the table
        // shows in held. The glyph is declared first and so outlives the table.
        Glyph held;
        FontTable table;
        table.setEntry(0x41, held);
        table.glyph(0x41).SetDot(0, 0, false);
        QVERIFY(!held.GetDot(0, 0));
    }
};

// Runs without an application object, as nothing in these tests needs an event loop or a display.
QTEST_APPLESS_MAIN(TestGlyphModel)
#include "tst_glyphmodel.moc"
