#pragma once

#include "model/fontreading.h"
#include "model/glyph.h"

#include <QUndoCommand>

#include <functional>

namespace kelvane {

// One user action on one glyph, undone and redone as its 35 dots before and after. Dots change
// through SetDot, so only the dots that differ repaint their glyph.
class GlyphChange : public QUndoCommand
{
public:
    using SelectCode = std::function<void(int code)>;

    GlyphChange(const QString &text, Glyph &glyph, int code, Glyph::DotBits before,
                SelectCode select);

    void undo() override;
    void redo() override;

private:
    void show(Glyph::DotBits dots);

    Glyph &mGlyph;
    int mCode;
    Glyph::DotBits mBefore;
    Glyph::DotBits mAfter;
    SelectCode mSelect;
};

// One user action on the whole font (an import), undone and redone as the dots of every code it
// changed. Only the glyphs that differ are touched, dot by dot through SetDot.
class FontChange : public QUndoCommand
{
public:
    FontChange(const QString &text, const FontTable &font, const FontDots &before,
               const FontDots &after);

    void undo() override;
    void redo() override;

private:
    void show(const FontDots &dots);

    const FontTable &mFont;
    FontDots mBefore;
    FontDots mAfter;
};

} // namespace kelvane
