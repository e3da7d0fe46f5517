#include "cli/command.h"

#include <QCoreApplication>

#include <cstdio>
#include <iterator>

namespace kelvane::cli {

namespace {

const Command Commands[] = {
    {"dump", "dump FONT.SUG                 print every glyph as text ('#' lit, '.' unlit)",
     runDump},
    {"export",
     "export [--format FMT] FONT.SUG OUTPUT\n"
     "                                write the font as source code. FMT: asm-lsb, asm-msb, c,\n"
     "                                inc, pas or 1..5; by default from OUTPUT's extension\n"
     "                                (.asm .c .inc .pas). A name without extension gets one",
     runExport},
};

void printHelp(std::FILE *stream)
{
    std::fputs("usage: kelvane-cli COMMAND ARGS...\n"
               "Headless tool for 5x7 dot-matrix fonts (.SUG files).\n\ncommands:\n",
               stream);
    for (const Command &command : Commands)
        std::fprintf(stream, "  %s\n", command.synopsis);
    std::fputs("\nexit status: 0 done, 1 a file could not be read or written, 2 usage error\n",
               stream);
}

int usageError(const QString &message)
{
    std::fprintf(stderr, "kelvane-cli: %s\n", qPrintable(message));
    std::fputs("Try 'kelvane-cli --help'.\n", stderr);
    return ExitUsage;
}

const Command *findCommand(const QString &name)
{
    for (const Command &command : Commands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

} // namespace

int run(QStringList args)
{
    if (args.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        printHelp(stdout);
        return ExitOk;
    }
    const Command *command = findCommand(name);
    if (!command)
        return usageError(QStringLiteral("unknown command '%1'").arg(name));
    try {
        return command->run(args);
    } catch (const UsageError &error) {
        return usageError(error.message);
    }
}

} // namespace kelvane::cli

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return kelvane::cli::run(app.arguments().mid(1));
}
