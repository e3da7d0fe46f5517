#include "cli/command.h"
#include "cli/commands.h"
#include "cli/guisession.h"
#include "cli/previewrequest.h"
#include "cli/streams.h"
#include "model/fileerror.h"
#include "render/lcdimage.h"

#include <QBuffer>

namespace kelvane::cli {

int runPreviewImage(const Invocation &invocation)
{
    const PreviewRequest request = previewRequest(invocation);
    GuiSession session;
    PlainFont font;
    loadFont(font.table(), request.fontPath);
    const QImage image =
        drawLcd(font.table(), request.screen, LcdGeometry{request.size, request.scale},
                *lcdStyleNamed(request.style));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        throw FileError(outputName(request.outputPath), QStringLiteral("could not make the PNG"));
    writeOutput(request.outputPath, bytes, OutputKind::Binary);
    return ExitOk;
}

} // namespace kelvane::cli
