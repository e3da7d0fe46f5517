// Painting the grid's 256 glyph widgets against the least the same fills can cost, side by side:
// twice through the widget system (a parent rendered with its children), twice on one painter.
#include "controls/segdot.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

using namespace kelvane;

namespace {

// The grid's glyph cells: 16 x 16 widgets of 25 x 34, each glyph all lit, so that every one of
// the 256 x 35 = 8960 dot rectangles (4 x 3 pixels) is filled.
constexpr int Side = 16;
constexpr int CellWidth = 25;
constexpr int CellHeight = 34;
const QSize GridSize(Side *CellWidth, Side *CellHeight);

QPoint cellCorner(int cell)
{
    return {cell / Side * CellWidth, cell % Side * CellHeight};
}

// The floor's fills: the same rectangles, known in advance, one solid colour.
void fillAllDots(QPainter &canvas)
{
    const QBrush ink(Qt::black);
    for (int cell = 0; cell < Side * Side; ++cell) {
        const QPoint corner = cellCorner(cell);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                canvas.fillRect(corner.x() + x * 5 + 1, corner.y() + y * 4 + 2, 4, 3, ink);
    }
}

class FloorWidget : public QWidget
{
public:
    FloorWidget() { resize(GridSize); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter canvas(this);
        fillAllDots(canvas);
    }
};

class GlyphGrid : public QWidget
{
public:
    GlyphGrid()
    {
        resize(GridSize);
        for (int cell = 0; cell < Side * Side; ++cell) {
            auto *glyph = new TSEGDOT(this);
            glyph->setGeometry(QRect(cellCorner(cell), QSize(CellWidth, CellHeight)));
            glyphs.push_back(glyph);
        }
    }
    std::vector<TSEGDOT *> glyphs;
};

// Shown as in the editor: a widget without a window looks its screen up for every painter.
void showOnScreen(QWidget &widget)
{
    widget.show();
    QApplication::processEvents();
}

// Both widget runs leave out the window background, which would cost them the same.
void renderDots(QWidget &widget, QImage &image)
{
    widget.render(&image, {}, {}, QWidget::DrawChildren);
}

QImage gridImage()
{
    QImage image(GridSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// What every benchmark must have drawn; a run that drew anything else measured the wrong work.
void expectFloorPicture(benchmark::State &state, const QImage &image)
{
    static const QImage floor = [] {
        QImage picture = gridImage();
        QPainter canvas(&picture);
        fillAllDots(canvas);
        return picture;
    }();
    if (image != floor)
        state.SkipWithError("the glyph widgets drew another picture than the floor");
}

void BM_FloorOneWidget(benchmark::State &state)
{
    FloorWidget floor;
    showOnScreen(floor);
    QImage image = gridImage();
    for (auto _ : state) {
        renderDots(floor, image);
        benchmark::ClobberMemory();
    }
    expectFloorPicture(state, image);
}

void BM_Render256Widgets(benchmark::State &state)
{
    GlyphGrid grid;
    showOnScreen(grid);
    QImage image = gridImage();
    for (auto _ : state) {
        renderDots(grid, image);
        benchmark::ClobberMemory();
    }
    expectFloorPicture(state, image);
}

void BM_FloorOnePainter(benchmark::State &state)
{
    QImage image = gridImage();
    for (auto _ : state) {
        QPainter canvas(&image);
        fillAllDots(canvas);
    }
    expectFloorPicture(state, image);
}

void BM_Paint256OnePainter(benchmark::State &state)
{
    GlyphGrid grid;
    QImage image = gridImage();
    for (auto _ : state) {
        QPainter canvas(&image);
        for (TSEGDOT *glyph : grid.glyphs) {
            canvas.setTransform(QTransform::fromTranslate(glyph->x(), glyph->y()));
            glyph->Paint(canvas);
        }
    }
    expectFloorPicture(state, image);
}

} // namespace

BENCHMARK(BM_FloorOneWidget);
BENCHMARK(BM_Render256Widgets);
BENCHMARK(BM_FloorOnePainter);
BENCHMARK(BM_Paint256OnePainter);

int main(int argc, char **argv)
{
    // Widgets need a platform; without a display, paint offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
