// The texts a user sees, or a screen reader reads, in a widget tree: to check that a window
// speaks one language whole.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kelvane::test {

// Every text of root and the widgets and actions under it, hidden ones too (a row shown only
// for some files, a menu not opened yet): window titles, labels, button and check box texts,
// group box titles, combo box items, line edit placeholders, spin box prefixes, suffixes and
// special values, tab texts, item views' headers and items, menus and their actions, tool tips,
// status tips, What's This and accessible names and descriptions. Empty texts are left out.
[[nodiscard]] QStringList visibleTexts(const QWidget *root);

// Kana, kanji, CJK punctuation (「」、。) and full-width forms.
[[nodiscard]] bool hasJapanese(const QString &text);

// The access key a text gives: "先頭ビット(&B):" -> 'B', "First &bit:" -> 'B'; a null QChar
// for none ("&&" is a literal ampersand).
[[nodiscard]] QChar accessKey(const QString &text);

} // namespace kelvane::test
