#include "cli/command.h"

#include "cli/fontinput.h"
#include "export/cgram.h"

namespace kelvane::cli {

using namespace Qt::StringLiterals;

namespace {

CgramLanguage languageNamed(const QString &name)
{
    if (name == "c"_L1)
        return CgramLanguage::C;
    if (name == "asm"_L1)
        return CgramLanguage::Asm;
    if (name == "pas"_L1)
        return CgramLanguage::Pascal;
    throw UsageError{u"--format is one of c, asm, pas, not '%1'"_s.arg(name)};
}

struct CgramRequest
{
    QString fontPath;
    QList<quint8> codes;
    CgramLanguage language = CgramLanguage::C;
};

// The codes are many files to parseArguments' eyes, so the one option is taken here.
CgramRequest parseRequest(QStringList args)
{
    CgramRequest request;
    const qsizetype format = args.indexOf(u"--format"_s);
    if (format >= 0) {
        if (format + 1 == args.size())
            throw UsageError{u"--format needs a value"_s};
        request.language = languageNamed(args[format + 1]);
        args.remove(format, 2);
        if (args.contains(u"--format"_s))
            throw UsageError{u"--format given twice"_s};
    }
    for (const QString &arg : std::as_const(args))
        if (arg.startsWith(u'-') && arg.size() > 1)
            throw UsageError{u"unknown option '%1'"_s.arg(arg)};
    if (args.size() < 2 || args.size() > CgramSlots + 1)
        throw UsageError{u"cgram takes a font file and 1 to %1 codes"_s.arg(CgramSlots)};
    request.fontPath = args.takeFirst();
    for (const QString &text : std::as_const(args)) {
        const std::optional<quint8> code = parseCode(text);
        if (!code)
            throw UsageError{u"a code is 0..255 or 0x00..0xFF, not '%1'"_s.arg(text)};
        request.codes << *code;
    }
    return request;
}

} // namespace

int runCgram(const QStringList &args)
{
    const CgramRequest request = parseRequest(args);
    PlainFont font;
    if (!loadFontOrReport(font.table(), request.fontPath))
        return ExitFileError;
    writeStdout(cgramSnippet(font.table(), request.codes, request.language));
    return ExitOk;
}

} // namespace kelvane::cli
