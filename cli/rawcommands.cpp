#include "cli/command.h"
#include "cli/commands.h"
#include "cli/streams.h"
#include "export/rawdump.h"

namespace kelvane::cli {

using namespace Qt::StringLiterals;

namespace {

// Defaults: the common character-generator ROM, eight LSB-first row bytes per glyph.
RawForm rawForm(const Invocation &invocation)
{
    RawForm form;
    if (invocation.choice(u"layout"_s, {u"rows"_s, u"columns"_s}, u"rows"_s) == "columns"_L1)
        form.layout = RawLayout::Columns;
    if (invocation.choice(u"bits"_s, {u"lsb"_s, u"msb"_s}, u"lsb"_s) == "msb"_L1)
        form.bits = RawBits::Msb;
    const QStringList sizes = form.layout == RawLayout::Columns
                                  ? QStringList{u"5"_s, u"7"_s, u"8"_s}
                                  : QStringList{u"7"_s, u"8"_s};
    form.bytesPerGlyph = invocation.choice(u"bytes"_s, sizes, u"8"_s).toInt();
    return form;
}

} // namespace

int runImportRaw(const Invocation &invocation)
{
    const RawForm form = rawForm(invocation);
    const QString input = invocation.arg(0);
    const FontReading reading = rawToFont(readInput(input), form, invocation.isSet(u"crop"_s));
    saveFont(invocation.arg(1), readingDots(reading, input));
    return ExitOk;
}

int runExportRaw(const Invocation &invocation)
{
    const RawForm form = rawForm(invocation);
    PlainFont font;
    loadFont(font.table(), invocation.arg(0));
    writeOutput(invocation.arg(1), fontToRaw(font.table(), form), OutputKind::Binary);
    return ExitOk;
}

} // namespace kelvane::cli
