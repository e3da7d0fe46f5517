#pragma once

#include <QString>
#include <QStringList>

namespace kelvane {

// The editor's texts are written in Japanese, and Japanese is the default on every locale;
// every other language is a compiled translation inside the program. A language is named by
// its code: "ja", "en".
inline const QString FirstLanguage = QStringLiteral("ja");

// "ja" first, then every language the program holds a translation for.
[[nodiscard]] QStringList editorLanguages();
// The language's own name, as the language menu lists it: "日本語", "English".
[[nodiscard]] QString languageName(const QString &language);
// The language of the texts now.
[[nodiscard]] QString editorLanguage();
// Switches every text, Qt's own dialogs (file, print, message boxes) included, to the language:
// open windows are told by QEvent::LanguageChange. False, with nothing changed, for a language
// the program does not hold.
bool setEditorLanguage(const QString &language);
// The language chosen in the language menu, kept in the settings; FirstLanguage before any
// choice and for a language this program does not hold.
[[nodiscard]] QString savedEditorLanguage();
void saveEditorLanguage(const QString &language);

// The language of one run: `--lang LANG` or `--lang=LANG` among the program's arguments (any
// case), else the saved one. The option and its value are taken out of arguments, so that the
// font to open stays the first argument. A value the program does not speak, or none, makes
// known false, with the value in unknown.
struct RunLanguage
{
    QString language;
    bool known = true;
    QString unknown;
};
[[nodiscard]] RunLanguage takeLanguageArgument(QStringList &arguments);

} // namespace kelvane
