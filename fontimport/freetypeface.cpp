#include "fontimport/freetypeface.h"

#include "model/fileerror.h"

#include <stdexcept>

namespace kelvane {

namespace {

QString openError(FT_Error error)
{
    if (error == FT_Err_Unknown_File_Format)
        return QStringLiteral(
            "neither a BDF font nor one FreeType reads (PCF, FON/FNT, TrueType, OpenType)");
    if (error == FT_Err_Invalid_Argument)
        return QStringLiteral("the font collection has no face of that number");
    if (const char *text = FT_Error_String(error))
        return QStringLiteral("FreeType cannot read the font: %1").arg(QString::fromUtf8(text));
    return QStringLiteral("FreeType cannot read the font (error 0x%1)")
        .arg(int(error), 2, 16, QChar(u'0'));
}

bool pixelLit(const FT_Bitmap &bitmap, unsigned row, unsigned column)
{
    const unsigned char *line = bitmap.buffer + qptrdiff(row) * bitmap.pitch;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        return line[column / 8] & (0x80 >> (column % 8));
    return line[column] >= 0x80;
}

InkDots inkOf(const FT_GlyphSlot slot)
{
    InkDots ink;
    const FT_Bitmap &bitmap = slot->bitmap;
    for (unsigned i = 0; i < bitmap.rows; ++i)
        for (unsigned j = 0; j < bitmap.width; ++j)
            if (pixelLit(bitmap, i, j))
                ink.append(QPoint(slot->bitmap_left + int(j), slot->bitmap_top - 1 - int(i)));
    return ink;
}

} // namespace

FreeTypeFace::FreeTypeFace(QByteArrayView bytes, int faceIndex, const QString &path)
{
    if (FT_Init_FreeType(&mLibrary) != 0)
        throw std::runtime_error("FreeType does not start");
    const FT_Error error =
        FT_New_Memory_Face(mLibrary, reinterpret_cast<const FT_Byte *>(bytes.data()),
                           FT_Long(bytes.size()), faceIndex, &mFace);
    if (error != 0) {
        FT_Done_FreeType(mLibrary);
        throw FileError(path, openError(error));
    }
}

FreeTypeFace::~FreeTypeFace()
{
    FT_Done_Face(mFace);
    FT_Done_FreeType(mLibrary);
}

QString FreeTypeFace::name() const
{
    const QString family = QString::fromUtf8(mFace->family_name ? mFace->family_name : "");
    const QString style = QString::fromUtf8(mFace->style_name ? mFace->style_name : "");
    return style.isEmpty() ? family : family + u' ' + style;
}

// Mono and 8-bit grey bitmaps; a colour strike gives none.
std::optional<InkDots> FreeTypeFace::render(FT_UInt glyphIndex, FT_Int32 loadFlags) const
{
    if (FT_Load_Glyph(mFace, glyphIndex, loadFlags) != 0)
        return std::nullopt;
    FT_GlyphSlot slot = mFace->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
        return std::nullopt;
    const unsigned char mode = slot->bitmap.pixel_mode;
    if (mode != FT_PIXEL_MODE_MONO && mode != FT_PIXEL_MODE_GRAY)
        return std::nullopt;
    return inkOf(slot);
}

} // namespace kelvane
