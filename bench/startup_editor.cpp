// The editor's start-up, Qt's Japanese translation loaded (or, given a language code as the
// argument, that language's), to the first paint of all 256 glyphs, then exit; timed as a
// whole process against startup_bare:
//   hyperfine -N 'build/bench/startup_bare' 'build/bench/startup_menubar'
//                'build/bench/startup_editor' 'build/bench/startup_editor en'  (one line)
#include "bench/firstpaint.h"
#include "render/fonts.h"
#include "ui/mainform.h"
#include "ui/translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kelvane::setEditorLanguage(argc > 1 ? QString::fromLocal8Bit(argv[1]) : kelvane::FirstLanguage);
    kelvane::installFontSubstitutions();
    kelvane::TMainForm form;
    return kelvane::bench::runToFirstPaint(app, form);
}
