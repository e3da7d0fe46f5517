#include "cli/guisession.h"

#include "render/fonts.h"

#include <cstdlib>

namespace kelvane::cli {

namespace {

// Qt's own arguments stay out of reach of ours: a font named "-style" is no option to Qt.
int appArgc = 1;
char appName[] = "kelvane-cli";
char *appArgv[] = {appName, nullptr};

} // namespace

GuiSession::GuiSession()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the session (no runtime folder and the like) are not ours to print.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        if (type == QtFatalMsg)
            std::abort();
    });
    mApp = std::make_unique<QGuiApplication>(appArgc, appArgv);
    installFontSubstitutions();
}

GuiSession::~GuiSession() = default;

} // namespace kelvane::cli
