#include "cli/command.h"
#include "cli/commands.h"
#include "cli/previewrequest.h"
#include "cli/streams.h"
#include "model/fileerror.h"
#include "render/lcdimage.h"

#include <QBuffer>

namespace kelvane::cli {

namespace {

constexpr int ScreenDotsPerMeter = 3780; // 96 dpi

} // namespace

int runPreviewImage(const Invocation &invocation)
{
    const PreviewRequest request = previewRequest(invocation);
    PlainFont font;
    loadFont(font.table(), request.fontPath);
    QImage image = drawLcd(font.table(), request.screen, LcdGeometry{request.size, request.scale},
                           *lcdStyleNamed(request.style));
    // A screen's 96 dpi, whatever the platform: the PNG's bytes stay the same everywhere.
    image.setDotsPerMeterX(ScreenDotsPerMeter);
    image.setDotsPerMeterY(ScreenDotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        throw FileError(outputName(request.outputPath), QStringLiteral("could not make the PNG"));
    writeOutput(request.outputPath, bytes, OutputKind::Binary);
    return ExitOk;
}

} // namespace kelvane::cli
