#include "cli/command.h"
#include "cli/commands.h"
#include "cli/launch.h"
#include "model/fileerror.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

// kelvane-cli's side of the commands that draw: it replaces itself with kelvane-cli-draw, so
// that no text command pays for loading Qt Gui, FreeType or fontconfig. Standard input, output
// and the exit status pass through the exec unchanged.

namespace kelvane::cli {

using namespace Qt::StringLiterals;

namespace {

// Beside kelvane-cli in the build tree; in libexec once installed.
QStringList drawToolPlaces()
{
    const QString folder = QFileInfo(u"/proc/self/exe"_s).canonicalPath();
    return {folder + u"/kelvane-cli-draw"_s,
            folder + u"/" KELVANE_DRAW_TOOL_FROM_BINDIR "/kelvane-cli-draw"_s};
}

[[noreturn]] void launchDrawTool()
{
    const QStringList places = drawToolPlaces();
    for (const QString &place : places) {
        const QByteArray program = QFile::encodeName(place);
        ::execv(program.constData(), processArguments());
        if (errno != ENOENT)
            throw FileError::fromErrno(place);
    }
    throw FileError(places.last(), u"missing: the image commands need it installed beside "
                                   "kelvane-cli"_s);
}

} // namespace

int runSheet(const Invocation &)
{
    launchDrawTool();
}

int runPreviewImage(const Invocation &)
{
    launchDrawTool();
}

int runImportSheet(const Invocation &)
{
    launchDrawTool();
}

int runImportFont(const Invocation &)
{
    launchDrawTool();
}

} // namespace kelvane::cli
