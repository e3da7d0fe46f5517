/*
 * Loads a font file and turns both kinds of failure, a wrong format returned as an outcome and a
 * thrown FileError, into a message and false.
 */
#include "cli/fontinput.h"

#include "cli/command.h"
#include "model/fileerror.h"
#include "model/sugfile.h"

namespace kelvane::cli {

bool loadFontOrReport(const FontTable &font, const QString &path)
{
    try {
        if (readSugFile(font, path) == LoadOutcome::Loaded)
            return true;
        printFileError(path, QStringLiteral("not a font file (wrong format)"));
    } catch (const FileError &error) {
        printFileError(error.path(), error.reason());
    }
    return false;
}

} // namespace kelvane::cli
