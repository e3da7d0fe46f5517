// The import dialog's costs on a 2 KiB table (the reference font as a character-LCD table):
// one option change (decode as import-raw does + draw of the 16 x 16 preview, target < 16 ms)
// and opening the dialog on the file, identify included (target < 0.5 s).
#include "export/rawdump.h"
#include "export/referencefont.h"
#include "export/tabletext.h"
#include "render/fontpreview.h"
#include "ui/importdialog.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace kelvane;

namespace {

QByteArray lcdTable()
{
    PlainFont font;
    setFontDots(font.table(), referenceFont());
    return encodeTable(font.table(), TableLayout{});
}

void BM_PreviewDecodeAndDraw(benchmark::State &state)
{
    const QByteArray table = lcdTable();
    const FontDots current{};
    for (auto _ : state) {
        const FontReading reading = decodeTableInput(table, TableLayout{}, current);
        benchmark::DoNotOptimize(
            drawFontPreview(*reading.dots, changedCodes(current, *reading.dots)));
    }
}

void BM_OpenImportDialog(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lcd.bin");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(lcdTable()) != 2048)
        state.SkipWithError("cannot write the table");
    file.close();
    for (auto _ : state) {
        ImportDialog dialog(path, FontDots{});
        benchmark::DoNotOptimize(dialog.previewImage());
    }
}

} // namespace

BENCHMARK(BM_PreviewDecodeAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenImportDialog)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv); // the dialog needs one; run with QT_QPA_PLATFORM=offscreen
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
