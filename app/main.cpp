#include "render/fonts.h"
#include "ui/mainform.h"
#include "ui/translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kelvane::installJapaneseQtTranslation(app);
    kelvane::installFontSubstitutions();
    kelvane::TMainForm MainForm;
    MainForm.show();
    MainForm.openFromCommandLine(QApplication::arguments()); // kelvane [FONT.SUG]
    return app.exec();
}
