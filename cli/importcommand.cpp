/*
 * Turns an exported font file into a .SUG file: sourceToFont reads the input bytes, while
 * importToSug handles the files, messages and exit status.
 */
#include "cli/command.h"

#include "cli/interchangefiles.h"
#include "cli/options.h"
#include "export/sourcereaders.h"

namespace kelvane::cli {

int runImport(const QStringList &args)
{
    const Arguments parsed = parseArguments(args, {}, {}, 2, QStringLiteral("import"),
                                            QStringLiteral("an exported file and an output font"));
    return importToSug(parsed.files[0], parsed.files[1], sourceToFont);
}

} // namespace kelvane::cli
