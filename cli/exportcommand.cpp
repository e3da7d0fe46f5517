#include "cli/command.h"

#include "cli/fontinput.h"
#include "export/exportfilters.h"
#include "model/fileerror.h"

namespace kelvane::cli {

using namespace Qt::StringLiterals;

namespace {

struct FormatName
{
    QLatin1StringView name;
    int filterIndex;
};

constexpr FormatName FormatNames[] = {
    {"asm-lsb"_L1, 1}, {"asm-msb"_L1, 2}, {"c"_L1, 3}, {"inc"_L1, 4}, {"pas"_L1, 5},
};

// Without --format the extension tells, whatever its case; .asm means the LSB-first table.
constexpr FormatName ExtensionFormats[] = {
    {".asm"_L1, 1},
    {".c"_L1, 3},
    {".inc"_L1, 4},
    {".pas"_L1, 5},
};

struct ExportArgs
{
    QString font;
    QString output;
    int filterIndex = 0;
};

// A format name or the filter index 1..5.
int formatFromOption(const QString &value)
{
    for (const FormatName &format : FormatNames)
        if (value == format.name)
            return format.filterIndex;
    if (value.size() == 1 && value[0] >= u'1' && value[0] <= u'5')
        return value[0].digitValue();
    throw UsageError{u"unknown format '%1' (asm-lsb, asm-msb, c, inc, pas or 1..5)"_s.arg(value)};
}

int formatFromExtension(const QString &output)
{
    const QStringView extension = fileExtension(output);
    for (const FormatName &format : ExtensionFormats)
        if (extension.compare(format.name, Qt::CaseInsensitive) == 0)
            return format.filterIndex;
    throw UsageError{u"can't tell the format from the name '%1'; use --format"_s.arg(output)};
}

ExportArgs parseExportArgs(const QStringList &args)
{
    ExportArgs parsed;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == "--format"_L1) {
            if (i + 1 == args.size())
                throw UsageError{u"--format needs a format"_s};
            if (parsed.filterIndex != 0)
                throw UsageError{u"--format given twice"_s};
            parsed.filterIndex = formatFromOption(args[++i]);
        } else if (args[i].startsWith(u'-') && args[i].size() > 1) {
            throw UsageError{u"unknown option '%1'"_s.arg(args[i])};
        } else {
            files << args[i];
        }
    }
    if (files.size() != 2)
        throw UsageError{u"export takes a font file and an output file"_s};
    parsed.font = files[0];
    parsed.output = files[1];
    if (parsed.filterIndex == 0)
        parsed.filterIndex = formatFromExtension(parsed.output);
    return parsed;
}

} // namespace

// The font is read first, so a bad font leaves an existing output file as it was.
int runExport(const QStringList &args)
{
    const ExportArgs parsed = parseExportArgs(args);
    PlainFont font;
    if (!loadFontOrReport(font.table(), parsed.font))
        return ExitFileError;
    try {
        exportSource(font.table(), completedFileName(parsed.output, parsed.filterIndex),
                     parsed.filterIndex);
    } catch (const FileError &error) {
        printFileError(error.path(), error.reason());
        return ExitFileError;
    }
    return ExitOk;
}

} // namespace kelvane::cli
