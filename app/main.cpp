#include "textlocale.h"
#include "render/fonts.h"
#include "ui/mainform.h"
#include "ui/translation.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// --help and --version answer on the terminal before any window system is asked for, so that
// they work without a display; any other argument is the editor's.
std::optional<int> answerOnTerminal(int argc, char *argv[])
{
    // Most starts ask for neither: they pay for no second application object.
    const auto asks = [](std::string_view arg) {
        return arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
               arg == "--version";
    };
    if (std::none_of(argv + 1, argv + argc, asks))
        return std::nullopt;
    QCoreApplication core(argc, argv);
    kelvane::installJapaneseQtTranslation(core); // "使い方:", as the window's dialogs speak
    QCoreApplication::setApplicationName(QStringLiteral("kelvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("5x7 ドットマトリクス文字 LCD の 256 文字のフォントを編集します。"));
    // The editor's own, since Qt's describe themselves in English whatever the translation.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("このヘルプを表示します。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("バージョン情報を表示します。"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("FONT.SUG"),
                                 QStringLiteral("起動時に開くフォント (省略できます)"),
                                 QStringLiteral("[FONT.SUG]"));
    (void)parser.parse(QCoreApplication::arguments()); // the window system's options are not ours
    QString text;
    if (parser.isSet(help) || QCoreApplication::arguments().contains(QStringLiteral("--help-all")))
        text = parser.helpText();
    else if (parser.isSet(version))
        text = QStringLiteral("kelvane %1\n").arg(QCoreApplication::applicationVersion());
    else
        return std::nullopt;
    const QByteArray bytes = text.toLocal8Bit();
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
        std::fflush(stdout) == 0;
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = answerOnTerminal(argc, argv))
        return *answered;
    kelvane::useUtf8CharacterType();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("kelvane"));
    QCoreApplication::setApplicationName(QStringLiteral("kelvane"));
    kelvane::installJapaneseQtTranslation(app);
    kelvane::installFontSubstitutions();
    kelvane::TMainForm MainForm;
    MainForm.show();
    MainForm.openFromCommandLine(QApplication::arguments()); // kelvane [FONT.SUG]
    return app.exec();
}
