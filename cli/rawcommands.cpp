#include "cli/command.h"

#include "cli/interchangefiles.h"
#include "cli/options.h"
#include "export/rawdump.h"

namespace kelvane::cli {

using namespace Qt::StringLiterals;

namespace {

const QStringList ValueOptions = {u"--layout"_s, u"--bits"_s, u"--bytes"_s};

// Defaults: the common character-generator ROM, eight LSB-first row bytes per glyph.
RawForm rawForm(const Arguments &parsed)
{
    RawForm form;
    if (parsed.choice(u"--layout"_s, {u"rows"_s, u"columns"_s}, u"rows"_s) == "columns"_L1)
        form.layout = RawLayout::Columns;
    if (parsed.choice(u"--bits"_s, {u"lsb"_s, u"msb"_s}, u"lsb"_s) == "msb"_L1)
        form.bits = RawBits::Msb;
    const QStringList sizes = form.layout == RawLayout::Columns
                                  ? QStringList{u"5"_s, u"7"_s, u"8"_s}
                                  : QStringList{u"7"_s, u"8"_s};
    form.bytesPerGlyph = parsed.choice(u"--bytes"_s, sizes, u"8"_s).toInt();
    return form;
}

} // namespace

int runImportRaw(const QStringList &args)
{
    const Arguments parsed = parseArguments(args, {u"--crop"_s}, ValueOptions, 2, u"import-raw"_s,
                                            u"a dump file and an output font"_s);
    const RawForm form = rawForm(parsed);
    const bool crop = parsed.has(u"--crop"_s);
    return importToSug(parsed.files[0], parsed.files[1],
                       [form, crop](QByteArrayView bytes) { return rawToFont(bytes, form, crop); });
}

int runExportRaw(const QStringList &args)
{
    const Arguments parsed = parseArguments(args, {}, ValueOptions, 2, u"export-raw"_s,
                                            u"a font file and an output dump file"_s);
    const RawForm form = rawForm(parsed);
    return exportFromSug(parsed.files[0], parsed.files[1],
                         [form](const FontTable &font) { return fontToRaw(font, form); });
}

} // namespace kelvane::cli
