#pragma once

#include "fontimport/fontmagic.h"
#include "fontimport/importoptions.h"
#include "fontimport/importresult.h"
#include "model/fileerror.h"
#include "model/fontreading.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace kelvane {

// Imports a font file FreeType opens (PCF, .pcf.gz, FON/FNT, TrueType/OpenType and
// collections), a BDF font, which the BDF reader reads, or a PSF1/PSF2 console font (also
// gzipped), which the PSF reader reads; or, when no such file exists, the
// font a fontconfig pattern names. Codes the
// import leaves unlit are listed in the result. Throws FileError with one reason.
[[nodiscard]] FontImportResult importFont(const QString &fileOrPattern,
                                          const FontImportOptions &options);

// What a read of a font file takes: anything that ends, pipes and FIFOs included (waiting for
// the writer, as `cat` does), or regular files only, for a caller that must never wait.
enum class FontInput
{
    AnyFile,
    RegularFile
};

// A font file found (by path or fontconfig pattern, as importFont finds it) and read once,
// for a caller that imports it with one set of options after another.
struct FontFile
{
    QByteArray bytes;
    QString path;
    int faceIndex = 0;
};
[[nodiscard]] FontFile readFont(const QString &fileOrPattern, FontInput input);

// The same for the bytes of a font; path only names it in errors. faceIndex picks a font of
// a collection.
[[nodiscard]] FontImportResult importFontBytes(QByteArrayView bytes, const QString &path,
                                               const FontImportOptions &options, int faceIndex = 0);

// What a font offers before an import: a bitmap font's strikes, a BDF font's own codes.
struct FontKind
{
    bool bitmap = false;
    bool bdf = false;         // one strike: a top row to choose, no other strike
    bool ownCodes = false;    // codes are the font's own (BDF, no Unicode map): no code page
    QList<int> strikeHeights; // pixel heights, ascending (none for BDF and outline fonts)
    // What it is, for a person: "PCF bitmap font Fixed Regular, a strike of 7 px".
    QString description;
};
[[nodiscard]] FontKind fontKind(const FontFile &font);

// The import over base: the codes the import left unlit for want of a character or a glyph
// keep base's dots, as an import into an existing font does.
[[nodiscard]] FontDots importedOver(const FontImportResult &result, const FontDots &base);

} // namespace kelvane
