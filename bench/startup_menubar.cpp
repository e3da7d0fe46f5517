// The floor with a menu bar: a bare main window with the editor's four menu titles over one
// Japanese label in the same font, painted once, then exit; startup_editor is timed against it
// and against startup_bare (the label alone).
#include "bench/firstpaint.h"
#include "render/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kelvane::installFontSubstitutions();
    QMainWindow window;
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    window.setFont(font);
    for (const char *title : {"ファイル(&F)", "編集(&E)", "About(&H)", "言語 / Language(&L)"})
        window.menuBar()->addMenu(QString::fromUtf8(title));
    auto *label = new QLabel(QStringLiteral("新規ファイル"));
    label->setFixedSize(645, 657);
    window.setCentralWidget(label);
    return kelvane::bench::runToFirstPaint(app, window);
}
