#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kelvane {

// Which character each code 0..255 stands for when a font is imported.
enum class CodePage
{
    Latin1,
    Cp437,
    JisX0201,    // the single bytes of Shift_JIS: ASCII with the yen sign at 0x5C, half-width kana
    Cp932Single, // the single bytes of Windows code page 932
    Cp1252 // Windows' Western code page: Latin-1 with the euro sign, dashes, quotes at 0x80..0x9F
};

// "latin1", "cp437", "jisx0201", "cp932-single", "cp1252", as options name them.
[[nodiscard]] QStringList codePageNames();
[[nodiscard]] std::optional<CodePage> codePageNamed(const QString &name);
// The editor's entry for a name, the source text it translates in the context "CodePage":
// "ラテン 1 (ISO 8859-1)".
[[nodiscard]] QString codePageLabel(const QString &name);

// The Unicode character of every code, or none where the code page has no single-byte
// character there (a lead byte, an unassigned byte). Throws ReasonError when the C library has
// no converter for the code page.
using CodeCharacters = std::array<std::optional<char32_t>, 256>;
[[nodiscard]] CodeCharacters codeCharacters(CodePage codePage);

} // namespace kelvane
