#pragma once

#include "fontimport/inkdots.h"

#include <QByteArrayView>
#include <QString>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>

namespace kelvane {

// A FreeType library with one face read from bytes that the caller keeps alive meanwhile.
class FreeTypeFace
{
public:
    // Throws FileError naming path when FreeType refuses the bytes, ReasonError when it does not
    // start.
    FreeTypeFace(QByteArrayView bytes, int faceIndex, const QString &path);
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace &) = delete;
    FreeTypeFace &operator=(const FreeTypeFace &) = delete;

    FT_Face face() const { return mFace; }
    QString name() const;
    // FreeType's name for the file's format: "TrueType", "CFF", "PCF", "Windows FNT".
    QString format() const;
    // The glyph as lit pixels in the face's current size; none when FreeType fails on it.
    // Throws FileError for an outline far larger than its em, as only a damaged font has.
    [[nodiscard]] std::optional<InkDots> render(FT_UInt glyphIndex, FT_Int32 loadFlags) const;

private:
    QString mPath;
    FT_Library mLibrary = nullptr;
    FT_Face mFace = nullptr;
};

} // namespace kelvane
