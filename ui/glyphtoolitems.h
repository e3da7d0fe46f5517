#pragma once

#include "model/glyph.h"

#include <QKeySequence>
#include <QList>

namespace kelvane {

// The glyph tools as the Edit menu and the cell popup offer them, one row a tool; each item
// holds its tool as its data. The shortcuts stay clear of the existing ones (Ctrl+C, V, Z, Y,
// Shift+Z) and of the grid's own keys.
// The texts are source texts: the name, as the popup and the undo items name the step, in
// StepContext; the Edit menu's caption, with its access key, in GlyphToolContext.
struct GlyphToolItem
{
    GlyphTool tool;
    const char *name;
    const char *caption;
    QKeySequence shortcut;
};

inline constexpr char StepContext[] = "Step";
inline constexpr char GlyphToolContext[] = "GlyphTool";

[[nodiscard]] const QList<GlyphToolItem> &glyphToolTable();

} // namespace kelvane
