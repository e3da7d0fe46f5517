#include "cli/command.h"

#include "render/fonts.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>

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
    {"sheet",
     "sheet FONT.SUG OUTPUT [--paper A4|Letter] [--landscape] [--dpi N] [--form-width N]\n"
     "                                draw the one-page font sheet as OUTPUT.pdf or a page\n"
     "                                image OUTPUT.png (default A4 portrait, 600 dpi, 651)",
     runSheet, true},
    {"load", "load TEXT OUTPUT.SUG          make a font of text in the form that dump prints",
     runLoad},
    {"import-bdf",
     "import-bdf [--crop] FONT.bdf OUTPUT.SUG\n"
     "                                read a BDF font; --crop drops lit pixels outside 5 x 7",
     runImportBdf},
    {"export-bdf",
     "export-bdf FONT.SUG OUTPUT.bdf\n"
     "                                write the font as a 5 x 7 BDF font",
     runExportBdf},
    {"import-raw",
     "import-raw [--layout rows|columns] [--bits lsb|msb] [--bytes 7|8] [--crop] DUMP OUTPUT.SUG\n"
     "                                read a ROM dump of 256 glyphs (default rows, lsb, 8).\n"
     "                                rows: a byte a row, lsb has the leftmost dot in bit 4,\n"
     "                                msb in bit 0; columns: a byte a column, lsb has the top\n"
     "                                dot in bit 0, msb in bit 7 (--bytes 5 allowed too).\n"
     "                                Dots outside 5 x 7 must be 0 unless --crop",
     runImportRaw},
    {"export-raw",
     "export-raw [--layout rows|columns] [--bits lsb|msb] [--bytes 7|8] FONT.SUG DUMP\n"
     "                                write the font as a ROM dump, as import-raw reads it",
     runExportRaw},
    {"import", "import FILE OUTPUT.SUG        read back a file in any of the five export formats",
     runImport},
    {"verify",
     "verify FONT.SUG EXPORTED      check that an exported file holds the font's dots;\n"
     "                                exit 1 with the differing codes listed",
     runVerify},
    {"diff",
     "diff A.SUG B.SUG              draw the glyphs that differ side by side;\n"
     "                                exit 1 when any do",
     runDiff},
    {"preview",
     "preview [--ascii] FONT.SUG [OUTPUT.png] [--lines TEXT]... [--size COLSxROWS]\n"
     "                                [--scale N] [--style green|blue|mono]\n"
     "                                show TEXT as a character display shows it, one --lines\n"
     "                                a display line (default 16x2, scale 4: a dot 4 pixels,\n"
     "                                green). TEXT's bytes are codes; \\xNN any code, \\\\ the\n"
     "                                backslash. Longer lines are cut at the display width.\n"
     "                                --ascii prints the screen to stdout instead of OUTPUT,\n"
     "                                '#' lit, '.' unlit",
     runPreview},
    {"cgram",
     "cgram FONT.SUG CODE... [--format c|asm|pas]\n"
     "                                print up to 8 glyphs (CODE 65 or 0x41) as the 5 x 8\n"
     "                                CGRAM patterns of a character display, with a routine\n"
     "                                that loads them (C, Z80 assembler or Pascal; default c)",
     runCgram},
    {"import-sheet",
     "import-sheet [--pitch N|WxH] [--form-width N] IMAGE OUTPUT.SUG\n"
     "                                read a font from an image of 16 x 16 glyphs, dark = lit:\n"
     "                                a PNG of sheet (drawn with --form-width, default 651),\n"
     "                                a preview of a 16x16 display whose line n holds codes\n"
     "                                16n..16n+15, or with --pitch a plain grid of cells that\n"
     "                                size from the top left, a pixel a dot, codes along rows",
     runImportSheet},
};

void printHelp(std::FILE *stream)
{
    std::fputs("usage: kelvane-cli COMMAND ARGS...\n"
               "Headless tool for 5x7 dot-matrix fonts (.SUG files).\n\ncommands:\n",
               stream);
    for (const Command &command : Commands)
        std::fprintf(stream, "  %s\n", command.synopsis);
    std::fputs("\nexit status: 0 done, 1 a file could not be read or written (or verify and diff\n"
               "found differences), 2 usage error\n",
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

// Runs a command inside the kind of application it needs.
int runCommand(const Command &command, const QStringList &args, int argc, char *argv[])
{
    std::unique_ptr<QCoreApplication> app;
    if (command.drawsWidgets) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's notes about the session (no runtime folder and the like) are not ours to print.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
            if (type == QtFatalMsg)
                std::abort();
        });
        app = std::make_unique<QGuiApplication>(argc, argv);
        installFontSubstitutions();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    try {
        return command.run(args);
    } catch (const UsageError &error) {
        return usageError(error.message);
    }
}

int run(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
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
    return runCommand(*command, args, argc, argv);
}

} // namespace kelvane::cli

int main(int argc, char *argv[])
{
    return kelvane::cli::run(argc, argv);
}
