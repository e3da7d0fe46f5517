#include "model/fontreading.h"
#include "render/fonts.h"
#include "render/fontsheet.h"
#include "render/glyphdots.h"
#include "render/sheetimage.h"
#include "tests/support/glyphart.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

namespace {

constexpr int FormWidth = 651; // a client width of 645 and a frame of 3 on each side

QImage drawnPage(const FontTable &font, int width, int height)
{
    QImage page(width, height, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    page.setDotsPerMeterX(23622); // 600 dpi, so that 10 points are 83 pixels
    page.setDotsPerMeterY(23622);
    QPainter canvas(&page);
    drawFontSheet(canvas, defaultSheetGrid(), font, FormWidth, width, height);
    return page;
}

bool dark(const QImage &page, int x, int y)
{
    return qGray(page.pixel(x, y)) < 128;
}

// The dark pixels of a line crossing (x, y), counted across it.
int thickness(const QImage &page, int x, int y, bool horizontal)
{
    int count = 0;
    for (int d = -8; d <= 8; ++d)
        count += horizontal ? dark(page, x, y + d) : dark(page, x + d, y);
    return count;
}

bool anyDark(const QImage &page, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(page, x, y))
                return true;
    return false;
}

int countDark(const QImage &page, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += dark(page, x, y);
    return count;
}

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    return image;
}

} // namespace

// What is drawn on a QPainter without any widget: glyph dots, the font sheet, and the sheet read
// back. The glyph widget's own drawing is tested through the widget in tst_segdot.
class TestRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    // A 25 x 34 cell has dots 4 x 3 pixels on a pitch of 5 x 4, the first one pixel in from the
    // cell's left and two down, wherever the bounds lie.
    void glyphDotsInBounds_data()
    {
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("at the origin") << QRect(0, 0, 25, 34);
        QTest::newRow("moved") << QRect(40, 30, 25, 34);
    }

    void glyphDotsInBounds()
    {
        QFETCH(QRect, bounds);
        Glyph glyph;
        drawGlyph(glyph, TopLeftOnly);
        QImage image = blankImage({100, 100});
        QPainter canvas(&image);
        const QPen pen(Qt::black, 1);
        paintGlyphDots(canvas, glyph, bounds, pen, QBrush(Qt::black), false);
        QCOMPARE(canvas.pen(), pen);
        canvas.end();
        const QRect dot(bounds.topLeft() + QPoint(1, 2), QSize(4, 3));
        QCOMPARE(countDark(image, dot), 12);
        QCOMPARE(countDark(image, image.rect()), 12);
    }

    // With sels every unlit dot is a white box in the pen's outline; lit ones are filled.
    void glyphDotsWithSels()
    {
        Glyph glyph;
        drawGlyph(glyph, Empty);
        QImage image = blankImage({40, 40});
        QPainter canvas(&image);
        paintGlyphDots(canvas, glyph, QRect(0, 0, 25, 34), QPen(Qt::black, 1), QBrush(Qt::black),
                       true);
        QCOMPARE(canvas.brush(), QBrush(Qt::white));
        canvas.end();
        QCOMPARE(countDark(image, image.rect()), 35 * (2 * (4 + 3) - 4));
        QVERIFY(dark(image, 1, 2) && !dark(image, 2, 3) && dark(image, 4, 4));
    }

    void a4PortraitLines()
    {
        PlainFont font;
        const QImage page = drawnPage(font.table(), 4960, 7016);
        QCOMPARE(sheetScale(defaultSheetGrid(), FormWidth, 4960, 7016), 4860.0 / 651);
        // Horizontal lines: 200, 359, then 271 apart, to 4695; pen widths 6, 4, 1 ..., 6.
        QCOMPARE(thickness(page, 2000, 200, true), 6);
        QCOMPARE(thickness(page, 2000, 359, true), 4);
        QCOMPARE(thickness(page, 2000, 630, true), 1);
        QVERIFY(dark(page, 2000, 630) && dark(page, 2000, 359 + 271 * 15));
        QCOMPARE(thickness(page, 2000, 4695, true), 6);
        // Vertical lines: 100, 361, then 261 apart, to 4537.
        QCOMPARE(thickness(page, 100, 3000, false), 6);
        QCOMPARE(thickness(page, 361, 3000, false), 4);
        QCOMPARE(thickness(page, 622, 3000, false), 1);
        QVERIFY(dark(page, 622, 3000) && dark(page, 4276, 3000));
        QCOMPARE(thickness(page, 4537, 3000, false), 6);
        // The lines end at the sheet's edges.
        QVERIFY(!dark(page, 2000, 4700) && !dark(page, 4542, 3000));
        QVERIFY(!anyDark(page, QRect(0, 4710, 4960, 7016 - 4710)));
    }

    void a4PortraitGlyphsAndHeaders()
    {
        PlainFont font;
        drawGlyph(font.table().glyph(0xFF), Empty);
        const QImage page = drawnPage(font.table(), 4960, 7016);
        // Glyph (1, 1), box (369, 369) 251 x 256: dot [0, 0] is (399, 394) to (429, 415).
        QVERIFY(dark(page, 399, 394) && dark(page, 428, 414));
        QVERIFY(!dark(page, 398, 400) && !dark(page, 410, 393) && !dark(page, 429, 400));
        // Glyph (16, 16), box (4284, 4434), unlit: dot [4, 6] outlined from (4474, 4645) to
        // (4504, 4666), its inside left white.
        QVERIFY(dark(page, 4474, 4655) && dark(page, 4503, 4655) && dark(page, 4490, 4645));
        QVERIFY(!dark(page, 4490, 4655) && !dark(page, 4504, 4655));
        // Header texts inside their rectangles: "adrs" and row 1's "0x00".
        QVERIFY(anyDark(page, QRect(110, 215, 245, 130)));
        QVERIFY(anyDark(page, QRect(110, 370, 245, 230)));
        QVERIFY(anyDark(page, QRect(4285, 215, 245, 130))); // column 16's "0xF0"
    }

    void landscapeKeepsEveryRow()
    {
        PlainFont font;
        const double r = sheetScale(defaultSheetGrid(), FormWidth, 7016, 4960);
        QVERIFY(r < 6916.0 / 651);
        int bottom = 200;
        for (int height : defaultSheetGrid().rowHeights)
            bottom += int(height * r) + 10;
        QVERIFY(bottom + 3 <= 4960);
        QVERIFY(bottom + 3 + 17 > 4960); // no smaller than needed: one unit more would not fit
        const QImage page = drawnPage(font.table(), 7016, 4960);
        QCOMPARE(thickness(page, 2000, bottom, true), 6);
        // The glyph in row 16, column 1 is on the page.
        const int top16 = bottom - int(35 * r) - 10;
        QVERIFY(anyDark(page, QRect(int(35 * r) + 120, top16 + 30, 40, 40)));
    }

    void emptyFontStillPrintsEverything()
    {
        PlainFont font;
        for (int code = 0; code < GlyphCount; ++code)
            AllShapePropSet(font.table().glyph(code), false);
        const QImage page = drawnPage(font.table(), 4960, 7016);
        QCOMPARE(thickness(page, 2000, 200, true), 6);
        QVERIFY(anyDark(page, QRect(110, 215, 245, 130)));
        QVERIFY(dark(page, 399, 400) && !dark(page, 410, 400)); // dot [0, 0] outlined only
    }

    void printedSheetReadsBack_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::newRow("A4 portrait, 600 dpi") << QSize(4960, 7016);
        QTest::newRow("A4 landscape, 600 dpi") << QSize(7016, 4960);
        QTest::newRow("Letter portrait, 300 dpi") << QSize(2550, 3300);
    }

    void printedSheetReadsBack()
    {
        QFETCH(QSize, page);
        PlainFont font;
        const FontDots dots = mixedDots(0x9E3779B97F4A7C15ULL);
        setFontDots(font.table(), dots);
        const QImage image = drawnPage(font.table(), page.width(), page.height());
        const std::optional<SheetLayout> layout = printedSheetLayout(image, FormWidth);
        QVERIFY(layout);
        QVERIFY(readSheetDots(image, *layout) == dots);
    }
};

QTEST_MAIN(TestRender)
#include "tst_render.moc"
