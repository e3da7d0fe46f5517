#include "cli/command.h"

#include "cli/fontinput.h"
#include "cli/interchangefiles.h"
#include "cli/options.h"
#include "render/lcdimage.h"

#include <QBuffer>

namespace kelvane::cli {

using namespace Qt::StringLiterals;

namespace {

constexpr int MaxScale = 32;

struct Preview
{
    QString fontPath;
    QString outputPath; // empty for --ascii
    LcdGeometry geometry;
    LcdStyle style;
    QList<QByteArray> lines;
};

// --lines may be given once for each display line, which parseArguments does not allow: they
// are taken out first, in order.
QList<QByteArray> takeLines(QStringList &args)
{
    QList<QByteArray> lines;
    for (qsizetype i = 0; i < args.size();) {
        if (args[i] != "--lines"_L1) {
            ++i;
            continue;
        }
        if (i + 1 == args.size())
            throw UsageError{u"--lines needs a value"_s};
        const DecodedLine line = decodeEscapes(args[i + 1].toLocal8Bit());
        if (!line.error.isEmpty())
            throw UsageError{line.error};
        lines << line.codes;
        args.remove(i, 2);
    }
    return lines;
}

int scaleOption(const Arguments &parsed)
{
    const QString text = parsed.values.value(u"--scale"_s, u"4"_s);
    bool ok = false;
    const int scale = text.toInt(&ok);
    if (!ok || scale < 1 || scale > MaxScale)
        throw UsageError{u"--scale takes 1 to %1, not '%2'"_s.arg(MaxScale).arg(text)};
    return scale;
}

LcdGeometry geometryOption(const Arguments &parsed, qsizetype lineCount)
{
    const QString text = parsed.values.value(u"--size"_s, u"16x2"_s);
    const std::optional<LcdSize> size = parseLcdSize(text);
    if (!size)
        throw UsageError{
            u"--size is COLSxROWS (1..80 x 1..16), as 16x2 or 20x4, not '%1'"_s.arg(text)};
    if (lineCount > size->rows)
        throw UsageError{u"%1 lines given for a display of %2"_s.arg(lineCount).arg(size->rows)};
    return LcdGeometry{*size, scaleOption(parsed)};
}

Preview parsePreview(QStringList args)
{
    const QList<QByteArray> lines = takeLines(args);
    const bool ascii = args.contains(u"--ascii"_s);
    const Arguments parsed = parseArguments(
        args, {u"--ascii"_s}, {u"--size"_s, u"--scale"_s, u"--style"_s}, ascii ? 1 : 2,
        u"preview"_s, ascii ? u"a font file with --ascii"_s : u"a font file and an output .png"_s);
    Preview preview;
    preview.fontPath = parsed.files[0];
    preview.outputPath = parsed.files.value(1);
    if (!ascii && !preview.outputPath.endsWith(".png"_L1, Qt::CaseInsensitive))
        throw UsageError{u"the preview is written as .png (or to stdout with --ascii)"_s};
    preview.geometry = geometryOption(parsed, lines.size());
    const QString style =
        parsed.choice(u"--style"_s, {u"green"_s, u"blue"_s, u"mono"_s}, u"green"_s);
    preview.style = *lcdStyleNamed(style);
    preview.lines = screenLines(lines, preview.geometry.size);
    return preview;
}

int writePreviewPng(const Preview &preview, const FontTable &font)
{
    const QImage image = drawLcd(font, preview.lines, preview.geometry, preview.style);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !image.save(&buffer, "PNG")) {
        printFileError(preview.outputPath, u"could not make the PNG"_s);
        return ExitFileError;
    }
    return writeOrReport(preview.outputPath, bytes) ? ExitOk : ExitFileError;
}

} // namespace

int runPreview(const QStringList &args)
{
    const Preview preview = parsePreview(args);
    PlainFont font;
    if (!loadFontOrReport(font.table(), preview.fontPath))
        return ExitFileError;
    if (preview.outputPath.isEmpty()) {
        writeStdout(screenToText(font.table(), preview.lines));
        return ExitOk;
    }
    return writePreviewPng(preview, font.table());
}

} // namespace kelvane::cli
