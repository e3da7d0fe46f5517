#include "fontimport/freetypeface.h"

#include "model/fileerror.h"

#include FT_FONT_FORMATS_H
#include FT_OUTLINE_H

namespace kelvane {

namespace {

// FreeType's own words for its errors: Debian's build leaves FT_Error_String without them, so
// they are taken from FreeType's error list, as its documentation shows.
QString errorText(FT_Error error)
{
    // clang-format off
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) case v: return QStringLiteral(s);
#define FT_ERROR_START_LIST switch (FT_ERROR_BASE(error)) {
#define FT_ERROR_END_LIST default: break; }
#include FT_ERRORS_H
    // clang-format on
    return QStringLiteral("error 0x%1").arg(int(error), 2, 16, QChar(u'0'));
}

Reason openError(FT_Error error, int faceIndex)
{
    if (error == FT_Err_Unknown_File_Format)
        return Reason{ReasonCode::NotAFontFile};
    if (error == FT_Err_Invalid_Argument && faceIndex > 0)
        return Reason{ReasonCode::NoSuchFace, {QString::number(faceIndex)}};
    return Reason{ReasonCode::FreeTypeCannotRead, {errorText(error)}};
}

// However a damaged font scales its outlines, a glyph is never rendered larger than this many
// ems a side: a 5 x 7 cell uses a few pixels of it, and a bitmap of such a glyph at the largest
// size asked for still fits in a few megabytes.
constexpr FT_Pos MaxGlyphEms = 4;

bool outlineTooLarge(FT_GlyphSlot slot, FT_Face face)
{
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const FT_Pos limit =
        (MaxGlyphEms * qMax<FT_Pos>(face->size->metrics.y_ppem, face->size->metrics.x_ppem) +
         Glyph::Rows) *
        64;
    return box.xMax - box.xMin > limit || box.yMax - box.yMin > limit || box.xMax > limit ||
           box.xMin < -limit || box.yMax > limit || box.yMin < -limit;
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

FreeTypeFace::FreeTypeFace(QByteArrayView bytes, int faceIndex, const QString &path) : mPath(path)
{
    if (FT_Init_FreeType(&mLibrary) != 0)
        throw ReasonError(Reason{ReasonCode::FreeTypeDoesNotStart});
    const FT_Error error =
        FT_New_Memory_Face(mLibrary, reinterpret_cast<const FT_Byte *>(bytes.data()),
                           FT_Long(bytes.size()), faceIndex, &mFace);
    if (error != 0) {
        FT_Done_FreeType(mLibrary);
        throw FileError(path, openError(error, faceIndex));
    }
}

FreeTypeFace::~FreeTypeFace()
{
    FT_Done_Face(mFace);
    FT_Done_FreeType(mLibrary);
}

// Empty for a face without a family name: its style alone names nothing.
QString FreeTypeFace::name() const
{
    const QString family = QString::fromUtf8(mFace->family_name ? mFace->family_name : "");
    const QString style = QString::fromUtf8(mFace->style_name ? mFace->style_name : "");
    if (family.trimmed().isEmpty())
        return {};
    return style.isEmpty() ? family : family + u' ' + style;
}

QString FreeTypeFace::format() const
{
    const char *format = FT_Get_Font_Format(mFace);
    return QString::fromLatin1(format ? format : "FreeType");
}

// Mono and 8-bit grey bitmaps; a colour strike gives none.
std::optional<InkDots> FreeTypeFace::render(FT_UInt glyphIndex, FT_Int32 loadFlags) const
{
    if (FT_Load_Glyph(mFace, glyphIndex, loadFlags) != 0)
        return std::nullopt;
    FT_GlyphSlot slot = mFace->glyph;
    if (outlineTooLarge(slot, mFace))
        throw FileError(mPath, Reason{ReasonCode::OutlineBeyondEm,
                                      {QString::number(mFace->size->metrics.y_ppem)}});
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
        return std::nullopt;
    const unsigned char mode = slot->bitmap.pixel_mode;
    if (mode != FT_PIXEL_MODE_MONO && mode != FT_PIXEL_MODE_GRAY)
        return std::nullopt;
    return inkOf(slot);
}

} // namespace kelvane
