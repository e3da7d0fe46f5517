// The floor for `kelvane-cli sheet FONT OUTPUT.pdf`: a one-page PDF with one line, through
// QPdfWriter, as a whole process:
//   hyperfine -N 'build/bench/pdf_floor /tmp/floor.pdf'
//                'build/cli/kelvane-cli sheet font.SUG /tmp/sheet.pdf'
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QPdfWriter pdf(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("floor.pdf"));
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter canvas(&pdf);
    canvas.drawLine(100, 200, 4537, 200);
    return canvas.end() ? 0 : 1;
}
