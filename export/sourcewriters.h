#pragma once

#include "model/fonttable.h"

#include <QString>

namespace kelvane {

// The five source formats. Each writes the whole font, codes 0x00 to 0xFF, to path (created,
// or truncated and written anew) and throws FileError when a step fails; the font is only read.
using SourceWriter = void (*)(const FontTable &font, const QString &path);

// Assembler: one "db" line of seven binary row bytes per code, LSB-first or MSB-first rows.
void ASM_SrcOut_lsb(const FontTable &font, const QString &path);
void ASM_SrcOut_msb(const FontTable &font, const QString &path);
// C: the macro bit40arry, which folds seven row bytes into five, and the table segment_table.
void C_SrcOut_lsb(const FontTable &font, const QString &path);
// Pascal: the typed constant segment_table, seven row bytes per code.
void PAS_SrcOut(const FontTable &font, const QString &path);
// An include file of SetFontImage calls for an LCD component, five column bytes per code.
void Deko_SrcOut(const FontTable &font, const QString &path);

} // namespace kelvane
