/*
 * Loads a font into a PlainFont and prints its glyph table to stdout as text.
 */
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/streams.h"
#include "model/textform.h"

namespace kelvane::cli {

int runDump(const Invocation &invocation)
{
    PlainFont font;
    loadFont(font.table(), invocation.arg(0));
    writeStdout(fontToText(font.table()));
    return ExitOk;
}

} // namespace kelvane::cli
