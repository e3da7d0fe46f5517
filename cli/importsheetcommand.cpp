#include "cli/command.h"

#include "cli/interchangefiles.h"
#include "cli/options.h"
#include "model/sugfile.h"
#include "render/sheetimage.h"

#include <QBuffer>
#include <QImageReader>

namespace kelvane::cli {

using namespace Qt::StringLiterals;

namespace {

// A 600 dpi page is above Qt's default limit of 128 MiB.
constexpr int ImageLimitMiB = 1024;

struct SheetSource
{
    QString imagePath;
    QString sugPath;
    std::optional<QSize> pitch;
    int formWidth = 651; // as `sheet` draws it by default
};

SheetSource parseSource(const QStringList &args)
{
    const Arguments parsed = parseArguments(args, {}, {u"--pitch"_s, u"--form-width"_s}, 2,
                                            u"import-sheet"_s, u"an image and an output font"_s);
    SheetSource source;
    source.imagePath = parsed.files[0];
    source.sugPath = parsed.files[1];
    if (parsed.values.contains(u"--pitch"_s)) {
        source.pitch = parsePitch(parsed.values[u"--pitch"_s]);
        if (!source.pitch)
            throw UsageError{u"--pitch is N or WxH pixels, at least 5x7, not '%1'"_s.arg(
                parsed.values[u"--pitch"_s])};
    }
    bool ok = true;
    source.formWidth = parsed.values.value(u"--form-width"_s, u"651"_s).toInt(&ok);
    if (!ok || source.formWidth <= 0 || source.formWidth > 100000)
        throw UsageError{u"--form-width takes a positive number"_s};
    return source;
}

std::optional<QImage> readImageOrReport(const QString &path)
{
    const std::optional<QByteArray> bytes = readInputOrReport(path);
    if (!bytes)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader::setAllocationLimit(ImageLimitMiB);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) {
        printFileError(path, u"not an image that can be read (%1)"_s.arg(reader.errorString()));
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

std::optional<SheetLayout> layoutOf(const QImage &image, const SheetSource &source)
{
    if (source.pitch)
        return plainGridLayout(image.size(), *source.pitch);
    if (const std::optional<SheetLayout> preview = previewLayout(image.size()))
        return preview;
    return printedSheetLayout(image, source.formWidth);
}

QString misfit(const QImage &image, const SheetSource &source)
{
    const QString size = u"%1 x %2 pixels"_s.arg(image.width()).arg(image.height());
    if (source.pitch)
        return u"%1 is no grid of 16 x 16 cells of %2 x %3 pixels"_s.arg(size)
            .arg(source.pitch->width())
            .arg(source.pitch->height());
    return u"%1 is neither our printed sheet (drawn at 300 dpi or more) nor a 16x16 preview "
           "(--pitch reads a plain grid)"_s.arg(size);
}

} // namespace

int runImportSheet(const QStringList &args)
{
    const SheetSource source = parseSource(args);
    const std::optional<QImage> image = readImageOrReport(source.imagePath);
    if (!image)
        return ExitFileError;
    const std::optional<SheetLayout> layout = layoutOf(*image, source);
    if (!layout) {
        printFileError(source.imagePath, misfit(*image, source));
        return ExitFileError;
    }
    PlainFont font;
    setFontDots(font.table(), readSheetDots(*image, *layout));
    return writeOrReport(source.sugPath, encodeSug(font.table())) ? ExitOk : ExitFileError;
}

} // namespace kelvane::cli
