#pragma once

#include "model/fonttable.h"
#include "model/reason.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelvane {

// A character display of columns x rows characters.
struct LcdSize
{
    int columns = 16;
    int rows = 2;
};

// "16x2", "20x4", any COLSxROWS up to 80 x 16; nullopt for anything else.
[[nodiscard]] std::optional<LcdSize> parseLcdSize(const QString &text);
[[nodiscard]] QString lcdSizeName(LcdSize size);

// The preview's choices, read by every front end: the modules sold in numbers, the colour
// presets (name for the command line, label for the editor; the first is the default) and
// the pixels a dot.
[[nodiscard]] const QList<LcdSize> &commonLcdSizes();
struct LcdStyleChoice
{
    QString name;
    const char *label; // a UTF-8 source text of the context "LcdStyle"
};
[[nodiscard]] const QList<LcdStyleChoice> &lcdStyleChoices();
[[nodiscard]] QStringList lcdStyleNames();
inline constexpr int MinLcdScale = 1;
inline constexpr int MaxLcdScale = 32;
inline constexpr int DefaultLcdScale = 4;

// The codes of a line of text: its bytes as they are, but "\xNN" (two hex digits) for any code
// and "\\" for the backslash. error is nullopt when the text is fine.
struct DecodedLine
{
    QByteArray codes;
    std::optional<Reason> error;
};
[[nodiscard]] DecodedLine decodeEscapes(const QByteArray &text);
// Typed text as the display's codes: each character its single byte in code page 932, so
// ASCII and half-width katakana stand for themselves. nullopt when a character has no single
// byte there (a kanji, a full-width letter).
[[nodiscard]] std::optional<QByteArray> singleByteCodes(QStringView text);

// What the display shows: exactly rows lines of exactly columns codes. Longer lines are cut at
// the display width, as the display would; short and missing ones end in spaces (0x20), as
// after a clear. The caller keeps the line count within rows.
[[nodiscard]] QList<QByteArray> screenLines(const QList<QByteArray> &lines, LcdSize size);

// The screen as text: each display line 7 text rows, '#' lit, '.' unlit, one space between
// characters and an empty row between display lines, as the gaps on the glass.
[[nodiscard]] QByteArray screenToText(const FontTable &font, const QList<QByteArray> &screen);

} // namespace kelvane
