// A language switch of the shown main window, with the LCD preview window open, to the end
// of the repaint (QT_QPA_PLATFORM=offscreen; target < 100 ms): Japanese to English and back
// is two switches an iteration.
#include "ui/mainform.h"
#include "ui/translation.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace kelvane;

namespace {

void BM_SwitchLanguageTwice(benchmark::State &state)
{
    TMainForm form;
    form.show();
    form.lcdPreviewItem()->trigger();
    QApplication::processEvents();
    for (auto _ : state) {
        for (const QString &language : {QStringLiteral("en"), FirstLanguage}) {
            setEditorLanguage(language);
            QApplication::processEvents(); // the LanguageChange events, then the paint
        }
    }
}

} // namespace

BENCHMARK(BM_SwitchLanguageTwice)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings; // the preview's settings, away from the user's
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    setEditorLanguage(FirstLanguage);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
