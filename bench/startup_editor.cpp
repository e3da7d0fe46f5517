// The editor's start-up to the first paint of all 256 glyphs, then exit; timed as a whole
// process against startup_bare:
//   hyperfine -N 'build/bench/startup_bare' 'build/bench/startup_editor'
#include "render/fonts.h"
#include "ui/mainform.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kelvane::installFontSubstitutions();
    kelvane::TMainForm form;
    form.show();
    // repaint() paints the whole window with its 256 glyph widgets at once.
    QTimer::singleShot(0, &app, [&] {
        form.repaint();
        app.quit();
    });
    return app.exec();
}
