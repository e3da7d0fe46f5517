#include "cli/command.h"

#include "cli/fontinput.h"
#include "model/textform.h"

namespace kelvane::cli {

int runDump(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError{QStringLiteral("dump takes one font file")};
    PlainFont font;
    if (!loadFontOrReport(font.table(), args[0]))
        return ExitFileError;
    writeStdout(fontToText(font.table()));
    return ExitOk;
}

} // namespace kelvane::cli
