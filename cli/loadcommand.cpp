/*
 * Builds a .SUG font from a text file: parseArguments insists on two file names, then importToSug
 * reads the first with textToFont and saves the second.
 */
#include "cli/command.h"

#include "cli/interchangefiles.h"
#include "cli/options.h"
#include "model/textformreader.h"

namespace kelvane::cli {

int runLoad(const QStringList &args)
{
    const Arguments parsed = parseArguments(args, {}, {}, 2, QStringLiteral("load"),
                                            QStringLiteral("a text file and an output font"));
    return importToSug(parsed.files[0], parsed.files[1], textToFont);
}

} // namespace kelvane::cli
