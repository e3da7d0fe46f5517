#include "fontimport/outlineimport.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kelvane {

namespace {

constexpr int LargestSize = 32;
constexpr int SmallestSize = 4;

FT_Int32 loadFlags(Hinting hinting)
{
    const FT_Int32 flags = FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP;
    switch (hinting) {
    case Hinting::Native:
        return flags;
    case Hinting::Auto:
        return flags | FT_LOAD_FORCE_AUTOHINT;
    case Hinting::None:
        return flags | FT_LOAD_NO_HINTING;
    }
    return flags;
}

bool fitsCell(const InkBox &box)
{
    return box.width() <= Glyph::Columns && box.height() <= Glyph::Rows;
}

// The capitals of the code page where the font has them, else every glyph it has.
QList<FT_UInt> capitalsOf(const CodeGlyphs &glyphs)
{
    QList<FT_UInt> capitals;
    for (int code = 'A'; code <= 'Z'; ++code)
        if (glyphs.index[code] != 0)
            capitals.append(glyphs.index[code]);
    if (capitals.isEmpty())
        for (const FT_UInt index : glyphs.index)
            if (index != 0)
                capitals.append(index);
    return capitals;
}

class OutlineImporter
{
public:
    OutlineImporter(const FreeTypeFace &face, const FontImportOptions &options)
        : mFace(face), mOptions(options)
    {
    }
    ImportedDots import(const CodeGlyphs &glyphs);

private:
    void useHinting(Hinting hinting);
    void chooseHinting();
    InkDots renderAt(int size, FT_UInt index) const;
    int estimatedSize() const;
    bool capitalsFit(int size) const;
    int fittedSize() const;
    int fittedWidth() const;
    int widthFor(int size) const;
    using Inks = std::array<InkDots, GlyphCount>;
    void shrinkToFit(Inks &inks, const CodeGlyphs &glyphs) const;
    PlacedDots place(const InkDots &ink) const;

    const FreeTypeFace &mFace;
    const FontImportOptions &mOptions;
    Hinting mHinting = Hinting::Native;
    FT_Int32 mFlags = 0;
    QList<FT_UInt> mCapitals;
    int mSize = 0;
    int mWidth = 0;
    mutable std::pair<int, int> mFaceSize;
};

// A glyph FreeType fails on has no ink, as a missing one.
InkDots OutlineImporter::renderAt(int size, FT_UInt index) const
{
    // A new size runs the font's set-up program: only when the size changes.
    const std::pair<int, int> faceSize(widthFor(size), size);
    if (faceSize != mFaceSize &&
        FT_Set_Pixel_Sizes(mFace.face(), FT_UInt(faceSize.first), FT_UInt(size)) != 0)
        return {};
    mFaceSize = faceSize;
    return mFace.render(index, mFlags).value_or(InkDots());
}

// Smaller sizes keep the fitted size's stretch; before there is one, there is none.
int OutlineImporter::widthFor(int size) const
{
    return mSize > 0 && mWidth > 0 ? (size * mWidth + mSize / 2) / mSize : size;
}

// Capitals stand on the baseline: all their rows must lie in the cell's rows down to it.
bool OutlineImporter::capitalsFit(int size) const
{
    for (const FT_UInt index : mCapitals)
        if (inkBox(renderAt(size, index)).top > mOptions.baseline)
            return false;
    return true;
}

// The size at which the capitals' unhinted outlines just fit; hinting moves a glyph's top by
// a row or so, so the search for the size starts a little above it.
int OutlineImporter::estimatedSize() const
{
    FT_Pos top = 0;
    for (const FT_UInt index : mCapitals)
        if (FT_Load_Glyph(mFace.face(), index, FT_LOAD_NO_SCALE) == 0)
            top = std::max(top, mFace.face()->glyph->metrics.horiBearingY);
    if (top <= 0)
        return LargestSize;
    const qint64 size = qint64(mOptions.baseline + 1) * mFace.face()->units_per_EM / top + 2;
    return int(std::clamp<qint64>(size, SmallestSize, LargestSize));
}

int OutlineImporter::fittedSize() const
{
    int size = estimatedSize();
    while (size > SmallestSize && !capitalsFit(size))
        --size;
    return size;
}

// Narrow fonts (the half-width forms of a Japanese font are half an em wide) are stretched
// as far as the capitals, M and W aside, stay within the 5 columns.
int OutlineImporter::fittedWidth() const
{
    int width = mSize;
    mFaceSize = {};
    for (int wider = mSize + 1; wider <= mSize * 3 / 2; ++wider) {
        if (FT_Set_Pixel_Sizes(mFace.face(), FT_UInt(wider), FT_UInt(mSize)) != 0)
            return width;
        qsizetype tooWide = 0;
        for (const FT_UInt index : mCapitals) {
            const std::optional<InkDots> ink = mFace.render(index, mFlags);
            tooWide += ink && inkBox(*ink).width() > Glyph::Columns;
        }
        if (tooWide > 2)
            break;
        width = wider;
    }
    return width;
}

// Glyphs that do not fit are rendered smaller, one size after the other for all of them
// together: every change of size runs the font's set-up program once more.
void OutlineImporter::shrinkToFit(Inks &inks, const CodeGlyphs &glyphs) const
{
    QList<int> pending;
    for (int code = 0; code < GlyphCount; ++code)
        if (!fitsCell(inkBox(inks[code])))
            pending.append(code);
    for (int size = mSize - 1; size >= SmallestSize && !pending.isEmpty(); --size) {
        QList<int> still;
        for (const int code : pending) {
            inks[code] = renderAt(size, glyphs.index[code]);
            if (!fitsCell(inkBox(inks[code])))
                still.append(code);
        }
        pending = still;
    }
}

// Centred on the ink, on the baseline, moved up or down just enough to stay in the cell.
PlacedDots OutlineImporter::place(const InkDots &ink) const
{
    const InkBox box = inkBox(ink);
    const int column = (Glyph::Columns - box.width()) / 2 - box.left;
    int baselineRow = mOptions.baseline;
    if (baselineRow - box.top < 0)
        baselineRow = box.top;
    else if (baselineRow - box.bottom >= Glyph::Rows)
        baselineRow = Glyph::Rows - 1 + box.bottom;
    return placeInk(ink, column + mOptions.shiftX, baselineRow + mOptions.shiftY);
}

void OutlineImporter::useHinting(Hinting hinting)
{
    mHinting = hinting;
    mFlags = loadFlags(hinting);
    mSize = mWidth = 0;
    const int size = mOptions.pixelSize ? *mOptions.pixelSize : fittedSize();
    mSize = size;
    mWidth = fittedWidth();
}

// At the small sizes of a 5 x 7 cell a font's own hinting, where it is worth the name, fits
// its capitals a pixel larger than the auto-hinter does (DejaVu Sans Mono: 10 px against 9);
// where it is not, the auto-hinter keeps the strokes the more regular (IPAGothic's kana).
void OutlineImporter::chooseHinting()
{
    if (mOptions.hinting)
        return useHinting(*mOptions.hinting);
    useHinting(Hinting::Native);
    const int nativeSize = mSize;
    const int nativeWidth = mWidth;
    useHinting(Hinting::Auto);
    if (nativeSize <= mSize)
        return;
    // Native wins: its fitted size and width stand as found, without a second search.
    mHinting = Hinting::Native;
    mFlags = loadFlags(Hinting::Native);
    mSize = nativeSize;
    mWidth = nativeWidth;
}

ImportedDots OutlineImporter::import(const CodeGlyphs &glyphs)
{
    mCapitals = capitalsOf(glyphs);
    chooseHinting();
    Inks inks;
    for (int code = 0; code < GlyphCount; ++code)
        if (glyphs.index[code] != 0)
            inks[code] = renderAt(mSize, glyphs.index[code]);
    if (!mOptions.pixelSize)
        shrinkToFit(inks, glyphs);
    ImportedDots imported;
    imported.pixelSize = mSize;
    imported.hinting = mHinting;
    for (int code = 0; code < GlyphCount; ++code) {
        const PlacedDots placed = place(inks[code]);
        keepCell(imported, code, placed.dots, placed.cut);
    }
    return imported;
}

} // namespace

ImportedDots importOutlines(const FreeTypeFace &face, const CodeGlyphs &glyphs,
                            const FontImportOptions &options)
{
    return OutlineImporter(face, options).import(glyphs);
}

} // namespace kelvane
