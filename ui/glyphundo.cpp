#include "ui/glyphundo.h"

namespace kelvane {

// Made after the action has run: the glyph already holds the dots after it.
GlyphChange::GlyphChange(const QString &text, Glyph &glyph, int code, Glyph::DotBits before,
                         SelectCode select)
    : QUndoCommand(text), mGlyph(glyph), mCode(code), mBefore(before), mAfter(glyph.dots()),
      mSelect(std::move(select))
{
}

void GlyphChange::undo()
{
    show(mBefore);
}

void GlyphChange::redo()
{
    show(mAfter);
}

void GlyphChange::show(Glyph::DotBits dots)
{
    mSelect(mCode);
    for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
        for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy)
            mGlyph.SetDot(indexx, indexy, dots & Glyph::dotBit(indexx, indexy));
}

// Made before the change: the push runs redo(), which makes it.
FontChange::FontChange(const QString &text, const FontTable &font, const FontDots &before,
                       const FontDots &after)
    : QUndoCommand(text), mFont(font), mBefore(before), mAfter(after)
{
}

void FontChange::undo()
{
    show(mBefore);
}

void FontChange::redo()
{
    show(mAfter);
}

void FontChange::show(const FontDots &dots)
{
    for (int code = 0; code < GlyphCount; ++code) {
        Glyph &glyph = mFont.glyph(code);
        for (quint8 indexx = 0; indexx < Glyph::Columns; ++indexx)
            for (quint8 indexy = 0; indexy < Glyph::Rows; ++indexy)
                glyph.SetDot(indexx, indexy, dots[code] & Glyph::dotBit(indexx, indexy));
    }
}

} // namespace kelvane
