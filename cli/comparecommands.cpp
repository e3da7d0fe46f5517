#include "cli/command.h"

#include "cli/interchangefiles.h"
#include "cli/options.h"
#include "export/sourcereaders.h"

namespace kelvane::cli {

using namespace Qt::StringLiterals;

namespace {

QList<int> differingCodes(const FontDots &a, const FontDots &b)
{
    QList<int> codes;
    for (int code = 0; code < GlyphCount; ++code)
        if (a[code] != b[code])
            codes << code;
    return codes;
}

QByteArray rowText(Glyph::DotBits dots, quint8 indexy)
{
    QByteArray row;
    for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
        row += dots & Glyph::dotBit(indexx, indexy) ? '#' : '.';
    return row;
}

//   0x41
//   .###. | .#.#.
//   ...
QByteArray sideBySide(int code, Glyph::DotBits left, Glyph::DotBits right)
{
    QByteArray text = codeName(code).toLatin1() + '\n';
    for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy)
        text += rowText(left, indexy) + " | " + rowText(right, indexy) + '\n';
    return text;
}

std::optional<FontDots> exportedDotsOrReport(const QString &path)
{
    const std::optional<QByteArray> bytes = readInputOrReport(path);
    return bytes ? dotsOrReport(sourceToFont(*bytes), path) : std::nullopt;
}

} // namespace

// The differing codes go to stdout, one a line, so that scripts can take them up.
int runVerify(const QStringList &args)
{
    const Arguments parsed =
        parseArguments(args, {}, {}, 2, u"verify"_s, u"a font file and an exported file"_s);
    const std::optional<FontDots> font = loadDotsOrReport(parsed.files[0]);
    const std::optional<FontDots> exported =
        font ? exportedDotsOrReport(parsed.files[1]) : std::nullopt;
    if (!exported)
        return ExitFileError;
    const QList<int> codes = differingCodes(*font, *exported);
    QByteArray out;
    for (int code : codes)
        out += codeName(code).toLatin1() + '\n';
    writeStdout(out);
    if (!codes.isEmpty())
        printFileError(parsed.files[1],
                       u"%1 of 256 glyphs differ from %2"_s.arg(codes.size()).arg(parsed.files[0]));
    return codes.isEmpty() ? ExitOk : ExitFileError;
}

int runDiff(const QStringList &args)
{
    const Arguments parsed = parseArguments(args, {}, {}, 2, u"diff"_s, u"two font files"_s);
    const std::optional<FontDots> a = loadDotsOrReport(parsed.files[0]);
    const std::optional<FontDots> b = a ? loadDotsOrReport(parsed.files[1]) : std::nullopt;
    if (!b)
        return ExitFileError;
    const QList<int> codes = differingCodes(*a, *b);
    QByteArray out;
    for (int code : codes)
        out += (out.isEmpty() ? "" : "\n") + sideBySide(code, (*a)[code], (*b)[code]);
    writeStdout(out);
    return codes.isEmpty() ? ExitOk : ExitFileError;
}

} // namespace kelvane::cli
