// The floor for startup_editor: a bare window that shows one Japanese label in the same font,
// painted once, then exit.
#include "bench/firstpaint.h"
#include "render/fonts.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kelvane::installFontSubstitutions();
    QLabel label(QStringLiteral("ファイル(&F) 新規ファイル"));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    label.setFont(font);
    label.resize(645, 657);
    return kelvane::bench::runToFirstPaint(app, label);
}
