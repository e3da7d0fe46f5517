#include "render/fonts.h"
#include "ui/mainform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kelvane::installFontSubstitutions();
    kelvane::TMainForm MainForm;
    MainForm.show();
    return app.exec();
}
