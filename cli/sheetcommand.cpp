#include "cli/command.h"

#include "cli/fontinput.h"
#include "model/filebytes.h"
#include "model/fileerror.h"
#include "render/fontsheet.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace kelvane::cli {

namespace {

struct SheetOptions
{
    QString fontPath;
    QString outputPath;
    QPageSize::PageSizeId paper = QPageSize::A4;
    bool landscape = false;
    int dpi = 600;
    int formWidth = 651; // the editor's 645 pixels and a frame of 3 on each side
};

int positiveNumber(const QString &text, const QString &option)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value <= 0 || value > 100000)
        throw UsageError{option + QStringLiteral(" takes a positive number, not '") + text + '\''};
    return value;
}

QPageSize::PageSizeId paperNamed(const QString &name)
{
    if (name.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
        return QPageSize::A4;
    if (name.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
        return QPageSize::Letter;
    throw UsageError{QStringLiteral("--paper is A4 or Letter, not '") + name + '\''};
}

SheetOptions parseOptions(const QStringList &args)
{
    SheetOptions options;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                throw UsageError{arg + QStringLiteral(" needs a value")};
            return args[++i];
        };
        if (arg == QLatin1String("--paper"))
            options.paper = paperNamed(value());
        else if (arg == QLatin1String("--landscape"))
            options.landscape = true;
        else if (arg == QLatin1String("--dpi"))
            options.dpi = positiveNumber(value(), arg);
        else if (arg == QLatin1String("--form-width"))
            options.formWidth = positiveNumber(value(), arg);
        else if (arg.startsWith(QLatin1String("--")))
            throw UsageError{QStringLiteral("unknown option ") + arg};
        else
            files << arg;
    }
    if (files.size() != 2)
        throw UsageError{QStringLiteral("sheet takes a font file and an output file")};
    options.fontPath = files[0];
    options.outputPath = files[1];
    return options;
}

QSize pagePixels(const SheetOptions &options)
{
    const QSize size = QPageSize(options.paper).sizePixels(options.dpi);
    return options.landscape ? size.transposed() : size;
}

// Made in memory, then written all or nothing: Qt's own file writing loses the OS's reason
// when a write fails (a full disk even passed unnoticed for the PDF).
void writePdf(const SheetOptions &options, const FontTable &font)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly); // QPdfWriter writes to a device it is given as it is
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QStringLiteral("Kelvane"));
    pdf.setResolution(options.dpi);
    pdf.setPageLayout(QPageLayout(
        QPageSize(options.paper),
        options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter canvas;
    if (!canvas.begin(&pdf))
        throw FileError(options.outputPath, QStringLiteral("could not start the PDF"));
    drawFontSheet(canvas, defaultSheetGrid(), font, options.formWidth, pdf.width(), pdf.height());
    if (!canvas.end())
        throw FileError(options.outputPath, QStringLiteral("could not make the PDF"));
    writeFileAtomically(options.outputPath, bytes);
}

void writePng(const SheetOptions &options, const FontTable &font)
{
    const QSize size = pagePixels(options);
    QImage page(size, QImage::Format_Grayscale8);
    if (page.isNull())
        throw FileError(options.outputPath, QStringLiteral("the page is too large to draw"));
    page.fill(Qt::white);
    const int dotsPerMeter = qRound(options.dpi / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter canvas(&page);
        drawFontSheet(canvas, defaultSheetGrid(), font, options.formWidth, size.width(),
                      size.height());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!page.save(&buffer, "PNG"))
        throw FileError(options.outputPath, QStringLiteral("could not make the PNG"));
    writeFileAtomically(options.outputPath, bytes);
}

} // namespace

int runSheet(const QStringList &args)
{
    const SheetOptions options = parseOptions(args);
    const bool pdf = options.outputPath.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    if (!pdf && !options.outputPath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        throw UsageError{QStringLiteral("the sheet is written as .pdf or .png")};
    PlainFont font;
    if (!loadFontOrReport(font.table(), options.fontPath))
        return ExitFileError;
    try {
        pdf ? writePdf(options, font.table()) : writePng(options, font.table());
    } catch (const FileError &error) {
        printFileError(error.path(), error.reason());
        return ExitFileError;
    }
    return ExitOk;
}

} // namespace kelvane::cli
