#include "render/fonts.h"
#include "settingsplace.h"
#include "textlocale.h"
#include "ui/mainform.h"
#include "ui/translation.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

using namespace Qt::Literals::StringLiterals;

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

QString helpText()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "5x7 ドットマトリクス文字 LCD の 256 文字のフォントを編集します。"));
    // The editor's own, since Qt's describe themselves in English whatever the translation.
    parser.addOption(
        {{u"h"_s, u"help"_s}, QCoreApplication::translate("main", "このヘルプを表示します。")});
    parser.addOption({{u"v"_s, u"version"_s},
                      QCoreApplication::translate("main", "バージョン情報を表示します。")});
    parser.addOption(
        {u"lang"_s,
         QCoreApplication::translate("main", "この実行だけ、この言語で表示します (%1)。")
             .arg(kelvane::editorLanguages().join(u", "_s)),
         QCoreApplication::translate("main", "言語")});
    parser.addPositionalArgument(
        u"FONT.SUG"_s, QCoreApplication::translate("main", "起動時に開くフォント (省略できます)"),
        u"[FONT.SUG]"_s);
    return parser.helpText();
}

// --help and --version answer on the terminal before any window system is asked for, so that
// they work without a display, as does a --lang the editor does not speak.
std::optional<int> answerOnTerminal(int argc, char *argv[])
{
    // Most starts ask for nothing here: they pay for no second application object.
    const auto asks = [](std::string_view arg) {
        return arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
               arg == "--version" || arg.starts_with("--lang");
    };
    if (std::none_of(argv + 1, argv + argc, asks))
        return std::nullopt;
    QCoreApplication core(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const kelvane::RunLanguage run = kelvane::takeLanguageArgument(arguments);
    kelvane::setEditorLanguage(run.language); // "使い方:", as the window's dialogs speak
    if (!run.known) {
        print(stderr, QCoreApplication::translate("main", "kelvane: 言語「%1」はありません (%2)\n")
                          .arg(run.unknown, kelvane::editorLanguages().join(u", "_s)));
        return 2;
    }
    QString text;
    if (arguments.contains(u"-h"_s) || arguments.contains(u"--help"_s) ||
        arguments.contains(u"--help-all"_s))
        text = helpText();
    else if (arguments.contains(u"-v"_s) || arguments.contains(u"--version"_s))
        text = u"kelvane %1\n"_s.arg(QStringLiteral(KELVANE_VERSION));
    else
        return std::nullopt;
    print(stdout, text);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything reads the settings, --lang's default among them.
    QCoreApplication::setOrganizationName(u"kelvane"_s);
    QCoreApplication::setApplicationName(u"kelvane"_s);
    kelvane::keepSettingsInOwnFolder();
    if (const std::optional<int> answered = answerOnTerminal(argc, argv))
        return *answered;
    kelvane::useUtf8CharacterType();
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    kelvane::setEditorLanguage(kelvane::takeLanguageArgument(arguments).language);
    kelvane::installFontSubstitutions();
    kelvane::TMainForm MainForm;
    MainForm.show();
    MainForm.openFromCommandLine(arguments); // kelvane [--lang LANG] [FONT.SUG]
    return app.exec();
}
