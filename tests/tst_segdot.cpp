/*
 * Checks how a TSEGDOT draws its 5 x 7 dots on screen and through PrintTo, how often it asks for a
 * repaint, and which mouse events it keeps while invisible. Screen tests place the glyph on a
 * parent painted in a colour the glyph doesn't use, then read an image of it. Exact dot rectangles
 * are compared first, then the pixels of the whole image are counted, so a stray pixel fails the
 * test too. The pixel helpers answer with an empty string for a match and a readable reason
 * otherwise, which QCOMPARE prints.
 */
#include "controls/segdot.h"
#include "tests/support/glyphart.h"

#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <functional>

using namespace kelvane;
using namespace kelvane::test;

using Change = std::function<void(TSEGDOT &)>;
// Test tables keep their columns by meta type, so addColumn and QFETCH can carry a function. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Change)

namespace {

// qRgb sets alpha to 255, as QImage::pixel does for an RGB32 image, so the two can be compared as
// plain numbers.
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Backdrop = qRgb(0, 160, 80); // none of the glyph's colours

// What a dot rectangle shows: its one-pixel edge and what lies inside the edge.
struct Look
{
    QRgb edge;
    QRgb inside;
};
// A lit dot is Filled on screen and in print. An unlit one is WhiteBox on screen with Sels true,
// Blank on screen with Sels false, and Hollow in print whatever Sels is.
const Look Filled{Black, Black};
const Look WhiteBox{Black, White};
const Look Hollow{Black, Backdrop};
const Look Blank{Backdrop, Backdrop};

// A rectangle given as the design gives it: left/top inside, right/bottom outside.
QRect span(int left, int top, int right, int bottom)
{
    // QRect wants a size, hence the differences: span(1, 2, 5, 5) is 4 wide and 3 high and covers
    // columns 1 to 4 and rows 2 to 4.
    return QRect(left, top, right - left, bottom - top);
}

// The four one-pixel lines along the inside of r.
QList<QRect> frame(const QRect &r)
{
    // QRect's right() and bottom() are the last column and row inside the rectangle, so no line
    // leaves r. The corners belong to two lines, which does no harm because the lines are only
    // compared, not counted.
    return {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
            QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())};
}

// Empty when every pixel of area, as far as it lies in the image, has the colour; else the first
// one that has not.
QString firstOff(const QImage &image, const QRect &area, QRgb colour)
{
    // A line around an outermost dot can lie wholly outside the image. The intersection is then
    // empty, the loops don't run and the line counts as matching.
    const QRect in = area & image.rect();
    for (int y = in.top(); y <= in.bottom(); ++y) {
        for (int x = in.left(); x <= in.right(); ++x) {
            const QRgb found = image.pixel(x, y);
            if (found != colour)
                return QString("(%1, %2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(found).name(), QColor(colour).name());
        }
    }
    return {};
}

// Empty when the dot shows the look and the pixels around it show the backdrop (the free column
// and row between dots, or the widget's margin).
QString dotLooks(const QImage &image, const QRect &dot, Look look)
{
    // The edge goes first, so a dot that is shifted or has the wrong size is reported there before
    // the inside is looked at.
    for (const QRect &line : frame(dot))
        if (const QString off = firstOff(image, line, look.edge); !off.isEmpty())
            return "edge: " + off;
    // Taking one pixel off each side leaves what the edge encloses: 2 x 1 pixels for a dot of 4 x
    // 3.
    if (const QString off = firstOff(image, dot.adjusted(1, 1, -1, -1), look.inside);
        !off.isEmpty())
        return "inside: " + off;
    // Growing the dot by one pixel gives the ring next to it. This needs at least one free column
    // and row between dots, or a neighbour's edge would be reported here.
    for (const QRect &line : frame(dot.adjusted(-1, -1, 1, 1)))
        if (const QString off = firstOff(image, line, Backdrop); !off.isEmpty())
            return "around: " + off;
    return {};
}

int countOf(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// Counts pixels of whatever colour but the backdrop's. When it equals countOf(image, Black),
// nothing was drawn in another colour, not even a blended shade at an edge.
int drawnPixels(const QImage &image)
{
    return int(image.width() * image.height()) - countOf(image, Backdrop);
}

QImage blankPage(QSize size)
{
    // A new QImage has undefined pixels, so the fill must come before anything is painted or
    // counted.
    QImage page(size, QImage::Format_RGB32);
    page.fill(Backdrop);
    return page;
}

// The parent: it paints its own colour, so wherever the glyph draws nothing the backdrop shows.
// It counts the mouse events that reach it past the glyph.
enum MouseAction
{
    // The test table holds these as int, and the test compares the fetched int with them.
    Press,
    DoubleClick,
    Move
};

// What the platform sends for a double-click. (QTest::mouseDClick alone sends the third event
// only and leaves the button held.)
void doubleClick(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

class BackdropWidget : public QWidget
{
public:
    int mouseEvents = 0;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(Backdrop)); }
    // Qt offers a mouse event to the parent when the child ignores it. Counting here, ahead of
    // QWidget's own dispatch, catches presses, releases, double-clicks and moves in one place; the
    // event then takes its normal course.
    bool event(QEvent *event) override
    {
        const QEvent::Type type = event->type();
        mouseEvents += type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
        return QWidget::event(event);
    }
};

// A glyph widget on the backdrop, a margin in from the backdrop's corner.
struct Stage
{
    // With the glyph off the corner, its coordinates differ from the parent's, so shot() and
    // onScreen() have to convert between them.
    static constexpr int Margin = 3;
    // Must be declared before glyph: members are destroyed in reverse order, so the glyph leaves
    // its parent first. The other way round, the parent would delete a child that isn't on the
    // heap.
    BackdropWidget backdrop;
    TSEGDOT glyph{&backdrop};

    explicit Stage(QSize size = {})
    {
        // A default QSize is -1 x -1 and not valid, which leaves the glyph at the size it was
        // constructed with.
        if (size.isValid())
            glyph.resize(size);
        glyph.move(Margin, Margin);
        backdrop.resize(glyph.size() + QSize(2 * Margin, 2 * Margin));
    }

    // The widget's area as the parent shows it, in the widget's coordinates.
    QImage shot()
    {
        // grab() paints the parent and then the glyph into a pixmap, with no need for a shown
        // window. Cutting out the glyph's geometry puts its top left corner at (0, 0) of the
        // image.
        return backdrop.grab(glyph.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // One pixel as the shown window holds it now: what the last repaints left there.
    QColor onScreen(QPoint at)
    {
        const QPoint p = glyph.mapTo(&backdrop, at);
        // Reads the window's present content. backdrop.grab() wouldn't do here, as it paints
        // afresh and so would hide a missing repaint request. A failed grab gives an invalid
        // colour, which equals none of the expected ones.
        const QImage pixel =
            backdrop.screen()->grabWindow(backdrop.winId(), p.x(), p.y(), 1, 1).toImage();
        return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
    }

    bool show()
    {
        backdrop.show();
        return QTest::qWaitForWindowExposed(&backdrop);
    }
};

} // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name
// ending in _data adds. Each test builds its own glyph, so no state passes from one row to the
// next.
class TestSegDot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // At a ratio of 2, grab() would return twice as many pixels each way and no expected
        // rectangle would fit. A failure here keeps the other tests from running.
        QVERIFY2(qApp->devicePixelRatio() == 1.0, "pixel checks need a device pixel ratio of 1");
    }

    // Qt Test drops this setting after each test, so it is made again in init(), which runs before
    // each row. The pattern matches any text, so a single Qt warning fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }

    // Other tests build on these defaults: the "same value" rows of repaintRequests, for one,
    // count on lit dots, Sels false and a black pen and brush.
    void newWidget()
    {
        Stage stage;
        QCOMPARE(stage.glyph.size(), QSize(100, 144));
        QVERIFY(stage.glyph.Visible());
        QVERIFY(!stage.glyph.Sels());
        QCOMPARE(stage.glyph.Pen(), QPen(Qt::black, 1, Qt::SolidLine));
        QCOMPARE(stage.glyph.Brush(), QBrush(Qt::black, Qt::SolidPattern));
        QCOMPARE(glyphToArt(stage.glyph.glyph()), QString("#####\n").repeated(7));
        const QImage shot = stage.shot();
        QCOMPARE(countOf(shot, Black), 35 * 19 * 19); // 35 black cells of 19 x 19
        QCOMPARE(drawnPixels(shot), 35 * 19 * 19);
    }

    // Dot [0, 0] lit and [4, 6] unlit, or the other way round; every other dot unlit.
    void screenDots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("dot00");
        QTest::addColumn<QRect>("dot46");
        QTest::addColumn<bool>("lit00");
        QTest::addColumn<bool>("sels");
        const struct
        {
            // The expected rectangles repeat at width / 5 and height / 7, rounded down, and leave
            // one pixel free. For 97 x 113 that is 19 and 16, so dots are 18 x 15, and dot [4, 6]
            // starts at 1 + 4 * 19 = 77 and 2 + 6 * 16 = 98.
            QSize size;
            QRect dot00, dot46;
        } sizes[] = {
            {{25, 34}, span(1, 2, 5, 5), span(21, 26, 25, 29)},
            {{97, 113}, span(1, 2, 19, 17), span(77, 98, 95, 113)},
            {{100, 144}, span(1, 2, 20, 21), span(81, 122, 100, 141)},
        };
        for (const auto &s : sizes)
            for (bool lit00 : {true, false})
                for (bool sels : {false, true})
                    QTest::addRow("%dx%d, [%s] lit, Sels %s", s.size.width(), s.size.height(),
                                  lit00 ? "0,0" : "4,6", sels ? "true" : "false")
                        << s.size << s.dot00 << s.dot46 << lit00 << sels;
    }

    void screenDots()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, dot00);
        QFETCH(QRect, dot46);
        QFETCH(bool, lit00);
        QFETCH(bool, sels);
        Stage stage(size);
        // A new glyph has all dots lit, so they are cleared before the one lit dot is set.
        AllShapePropSet(stage.glyph.glyph(), false);
        stage.glyph.SetDot(0, 0, lit00);
        stage.glyph.SetDot(4, 6, !lit00);
        stage.glyph.SetSels(sels);

        const QImage shot = stage.shot();
        const Look unlit = sels ? WhiteBox : Blank;
        QCOMPARE(dotLooks(shot, dot00, lit00 ? Filled : unlit), QString());
        QCOMPARE(dotLooks(shot, dot46, lit00 ? unlit : Filled), QString());
        // Nothing else: the one lit dot, or 35 dots of the same size.
        const int area = dot00.width() * dot00.height();
        // Filled and WhiteBox both cover their whole rectangle. At 25 x 34 a dot has 4 * 3 = 12
        // pixels, so 420 are drawn with Sels true and 12 with Sels false.
        QCOMPARE(drawnPixels(shot), sels ? 35 * area : area);
    }

    // On the shown window, where only the repaint that a change requests can alter the pixels.
    void repaintOnScreen_data()
    {
        QTest::addColumn<Change>("setup");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QColor>("before");
        QTest::addColumn<QColor>("after");
        const Change nothing = [](TSEGDOT &) {};
        // Both points fit the 25 x 34 glyph of the test, where dot [0, 0] spans columns 1 to 4 and
        // rows 2 to 4: (2, 3) lies inside its edge and (1, 2) is its corner.
        const QPoint inDot00(2, 3), dot00Edge(1, 2);
        QTest::newRow("dot goes unlit, Sels false")
            << nothing << Change([](TSEGDOT &g) { g.SetDot(0, 0, false); }) << inDot00
            << QColor(Black) << QColor(Backdrop);
        QTest::newRow("Visible goes false")
            << nothing << Change([](TSEGDOT &g) { g.SetVisible(false); }) << inDot00
            << QColor(Black) << QColor(Backdrop);
        QTest::newRow("brush colour")
            << nothing << Change([](TSEGDOT &g) { g.SetBrushColor(Qt::red); }) << inDot00
            << QColor(Black) << QColor(Red);
        // The setup turns dot [0, 0] into a white box with a black edge, so the probed corner
        // shows the pen's colour and not the fill of a lit dot.
        QTest::newRow("pen colour") << Change([](TSEGDOT &g) {
            g.SetDot(0, 0, false);
            g.SetSels(true);
        }) << Change([](TSEGDOT &g) { g.SetPenColor(Qt::red); })
                                    << dot00Edge << QColor(Black) << QColor(Red);
    }

    void repaintOnScreen()
    {
        QFETCH(Change, setup);
        QFETCH(Change, change);
        QFETCH(QPoint, probe);
        QFETCH(QColor, before);
        QFETCH(QColor, after);
        Stage stage({25, 34});
        // Runs before the window is shown, so what it changes belongs to the first paint and not
        // to the repaint under test.
        setup(stage.glyph);
        QVERIFY(stage.show());
        // Waits for the first paint to reach the window. Otherwise that paint could come after the
        // change and show the new colour without any request.
        QTRY_COMPARE(stage.onScreen(probe), before);

        const int requests = stage.glyph.repaintRequests();
        change(stage.glyph);
        // Exactly one request per change. The pixel is then polled, because the repaint takes
        // place later, in the event loop.
        QCOMPARE(stage.glyph.repaintRequests(), requests + 1);
        QTRY_COMPARE(stage.onScreen(probe), after);
    }

    void repaintRequests_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("requests");
        const auto row = [](const char *name, Change change, int requests) {
            QTest::newRow(name) << change << requests;
        };
        row(
            "dot, same value", [](TSEGDOT &g) { g.SetDot(2, 3, true); }, 0);
        row(
            "dot, new value", [](TSEGDOT &g) { g.SetDot(2, 3, false); }, 1);
        // Changes the model behind the widget's back: each of the 35 dots goes from lit to unlit
        // and is expected to ask for its own repaint.
        row(
            "all dots through the model", [](TSEGDOT &g) { AllShapePropSet(g.glyph(), false); },
            35);
        row(
            "Sels, same value", [](TSEGDOT &g) { g.SetSels(false); }, 0);
        row(
            "Sels, new value", [](TSEGDOT &g) { g.SetSels(true); }, 1);
        row(
            "Visible, same value", [](TSEGDOT &g) { g.SetVisible(true); }, 0);
        row(
            "Visible, new value", [](TSEGDOT &g) { g.SetVisible(false); }, 1);
        // Built anew but equal in value to the default pen, so it must not cause a repaint. The
        // equal brush below is the same case.
        row(
            "equal pen", [](TSEGDOT &g) { g.SetPen(QPen(Qt::black, 1)); }, 0);
        row(
            "pen colour, same", [](TSEGDOT &g) { g.SetPenColor(Qt::black); }, 0);
        row(
            "pen colour, new", [](TSEGDOT &g) { g.SetPenColor(Qt::red); }, 1);
        row(
            "pen width", [](TSEGDOT &g) { g.SetPen(QPen(Qt::black, 2)); }, 1);
        row(
            "equal brush", [](TSEGDOT &g) { g.SetBrush(QBrush(Qt::black)); }, 0);
        row(
            "brush colour, same", [](TSEGDOT &g) { g.SetBrushColor(Qt::black); }, 0);
        row(
            "brush colour, new", [](TSEGDOT &g) { g.SetBrushColor(Qt::red); }, 1);
        row(
            "brush style", [](TSEGDOT &g) { g.SetBrush(QBrush(Qt::black, Qt::Dense4Pattern)); }, 1);
    }

    void repaintRequests()
    {
        QFETCH(Change, change);
        QFETCH(int, requests);
        // This glyph is never shown, so the counter has to count requests and not paints.
        TSEGDOT glyph;
        // Only the difference is compared, so requests made during construction don't matter.
        const int before = glyph.repaintRequests();
        change(glyph);
        QCOMPARE(glyph.repaintRequests() - before, requests);
    }

    // Width 252 x Height 257 at (1000, 2000): dots [0, 0], [1, 0] and [4, 6].
    void printDots_data()
    {
        QTest::addColumn<bool>("lit");
        QTest::addColumn<bool>("sels");
        QTest::addColumn<bool>("antialiased");
        QTest::newRow("lit") << true << false << false;
        QTest::newRow("unlit, Sels false") << false << false << false;
        QTest::newRow("unlit, Sels true") << false << true << false;
        QTest::newRow("lit, antialiased painter") << true << false << true;
        QTest::newRow("unlit, antialiased painter") << false << false << true;
    }

    void printDots()
    {
        QFETCH(bool, lit);
        QFETCH(bool, sels);
        QFETCH(bool, antialiased);
        TSEGDOT glyph;
        glyph.resize(252, 257);
        AllShapePropSet(glyph.glyph(), lit);
        glyph.SetSels(sels);
        // Large enough for the whole print: the last dot ends before column 1220 and row 2232.
        QImage page = blankPage({1300, 2300});
        QPainter canvas(&page);
        canvas.setRenderHint(QPainter::Antialiasing, antialiased);
        glyph.PrintTo(canvas, 1000, 2000);
        // The painter keeps the widget's pen, and the brush of the last dot drawn.
        QCOMPARE(canvas.pen(), glyph.Pen());
        QCOMPARE(canvas.brush(), lit ? glyph.Brush() : QBrush(Qt::white, Qt::NoBrush));
        canvas.end();

        // Printed unlit dots keep the page's colour inside, with Sels true as well, unlike the
        // white boxes on screen.
        const Look look = lit ? Filled : Hollow;
        // Relative to the print origin, dot [0, 0] starts at (30, 25). Dots are 30 x 21 and repeat
        // every 40 columns and 31 rows, so [4, 6] starts at 1030 + 4 * 40 = 1190 and 2025 + 6 * 31
        // = 2211.
        QCOMPARE(dotLooks(page, span(1030, 2025, 1060, 2046), look), QString());
        QCOMPARE(dotLooks(page, span(1070, 2025, 1100, 2046), look), QString());
        QCOMPARE(dotLooks(page, span(1190, 2211, 1220, 2232), look), QString());
        // A lit dot has 630 black pixels. An outline has 2 * 51 - 4 = 98, because the four corners
        // lie on two sides each. The exact count also shows that an antialiased painter leaves no
        // grey edge.
        const int perDot = lit ? 30 * 21 : 2 * (30 + 21) - 4;
        QCOMPARE(countOf(page, Black), 35 * perDot);
        QCOMPARE(drawnPixels(page), 35 * perDot);
    }

    void printDotSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("lit");
        QTest::addColumn<int>("dotPixels");
        for (bool lit : {true, false}) {
            const char *state = lit ? "lit" : "unlit";
            // The smallest size that still prints: each dot is a single pixel, which is black
            // whether lit or unlit. One pixel less in width or in height and nothing is printed.
            QTest::addRow("76x95, %s", state) << QSize(76, 95) << lit << 1;
            QTest::addRow("75x95, %s", state) << QSize(75, 95) << lit << 0;
            QTest::addRow("76x94, %s", state) << QSize(76, 94) << lit << 0;
        }
    }

    void printDotSize()
    {
        QFETCH(QSize, size);
        QFETCH(bool, lit);
        QFETCH(int, dotPixels);
        TSEGDOT glyph;
        glyph.resize(size);
        AllShapePropSet(glyph.glyph(), lit);
        QImage page = blankPage({200, 200});
        QPainter canvas(&page);
        glyph.PrintTo(canvas, 50, 60);
        canvas.end();
        QCOMPARE(countOf(page, Black), 35 * dotPixels);
        QCOMPARE(drawnPixels(page), 35 * dotPixels);
    }

    void minimumSize_data()
    {
        QTest::addColumn<bool>("print");
        QTest::addColumn<QSize>("given");
        QTest::addColumn<QSize>("raised");
        for (bool print : {false, true}) {
            const char *route = print ? "PrintTo" : "Paint";
            // The limit is tested from both sides: 7 is raised to 9, not to 8, while a given 8
            // stays as it is. The other dimension must not change.
            QTest::addRow("%s, width 7", route) << print << QSize(7, 34) << QSize(9, 34);
            QTest::addRow("%s, width 8", route) << print << QSize(8, 34) << QSize(8, 34);
            QTest::addRow("%s, height 7", route) << print << QSize(25, 7) << QSize(25, 9);
            QTest::addRow("%s, height 8", route) << print << QSize(25, 8) << QSize(25, 8);
        }
    }

    // Cells 1 pixel wide or high leave the dot rectangles empty: nothing visible is drawn.
    void minimumSize()
    {
        QFETCH(bool, print);
        QFETCH(QSize, given);
        QFETCH(QSize, raised);
        Stage stage(given);
        // With one dot unlit and the rest lit, a box or a filled dot would show if its rectangle
        // weren't empty.
        stage.glyph.SetSels(true);
        stage.glyph.SetDot(0, 0, false);
        if (print) {
            QImage page = blankPage({100, 100});
            QPainter canvas(&page);
            stage.glyph.PrintTo(canvas, 10, 10);
            canvas.end();
            QCOMPARE(drawnPixels(page), 0);
        } else {
            QCOMPARE(drawnPixels(stage.shot()), 0);
        }
        // Compared after the drawing, since the rows state the size the glyph has once it was
        // painted or printed.
        QCOMPARE(stage.glyph.size(), raised);
    }

    void invisibleDrawsNothing()
    {
        // At this size printed dots are 30 x 21, so an empty page is due to Visible and not to
        // dots too small to print.
        Stage stage({252, 257});
        drawGlyph(stage.glyph.glyph(), LetterA);
        stage.glyph.SetSels(true);
        stage.glyph.SetVisible(false);
        QCOMPARE(drawnPixels(stage.shot()), 0);
        QImage page = blankPage({300, 300});
        QPainter canvas(&page);
        stage.glyph.PrintTo(canvas, 10, 20);
        canvas.end();
        QCOMPARE(drawnPixels(page), 0);
    }

    void invisibleTakesTheMouse_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("press") << int(Press) << QStringList{"down right+shift 7,9"};
        // The first press gives the first entry. The double-click event is expected to raise
        // DblClick and then MouseDown again; releases aren't logged.
        QTest::newRow("double-click")
            << int(DoubleClick) << QStringList{"down left 7,9", "dblclick", "down left 7,9"};
        QTest::newRow("move") << int(Move) << QStringList{"move 11,13"};
    }

    // Visible false hides the drawing only: the widget keeps its bounds and the mouse, and
    // nothing passes through to the parent.
    void invisibleTakesTheMouse()
    {
        QFETCH(int, action);
        QFETCH(QStringList, expected);
        Stage stage({25, 34});
        stage.glyph.SetVisible(false);
        QVERIFY(stage.show());
        QStringList log;
        TSEGDOT *const glyph = &stage.glyph;
        connect(glyph, &TSEGDOT::MouseDown,
                [&](TSEGDOT *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                    int y) {
                    log << QString("down %1%2 %3,%4")
                               .arg(button == Qt::LeftButton ? "left" : "right",
                                    shift == Qt::ShiftModifier ? "+shift" : "")
                               .arg(x)
                               .arg(y);
                    // A failed QCOMPARE leaves only this lambda, but the failure is recorded and
                    // the test still fails.
                    QCOMPARE(sender, glyph);
                });
        connect(glyph, &TSEGDOT::DblClick, [&](TSEGDOT *sender) {
            log << "dblclick";
            QCOMPARE(sender, glyph);
        });
        connect(glyph, &TSEGDOT::MouseMove, [&](TSEGDOT *, Qt::KeyboardModifiers, int x, int y) {
            log << QString("move %1,%2").arg(x).arg(y);
        });

        if (action == Press)
            QTest::mouseClick(glyph, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 9));
        else if (action == DoubleClick)
            doubleClick(glyph, QPoint(7, 9));
        else
            QTest::mouseMove(glyph, QPoint(11, 13));
        // Polls with the event loop running, so an event that arrives late still gets into the
        // log.
        QTRY_COMPARE(log, expected);
        // Covers the releases too, which the log doesn't show: one the glyph ignored would have
        // been counted by the parent.
        QCOMPARE(stage.backdrop.mouseEvents, 0);
    }
};

// Creates the QApplication that widgets need before it runs the tests. The .moc include after it
// is required because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestSegDot)
#include "tst_segdot.moc"
