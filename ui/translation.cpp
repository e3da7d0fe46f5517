#include "ui/translation.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kelvane {

namespace {

// Texts of Qt's dialogs that its Japanese translation leaves in English: the file dialog's
// types ("c File", "File Folder") and the help and OK words it lacks.
class QtGapTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        static const QHash<QByteArray, QString> Texts = {
            {"QAbstractFileIconProvider|File Folder", QStringLiteral("ファイル フォルダー")},
            {"QAbstractFileIconProvider|Folder", QStringLiteral("フォルダー")},
            {"QAbstractFileIconProvider|%1 File", QStringLiteral("%1 ファイル")},
            {"QAbstractFileIconProvider|File", QStringLiteral("ファイル")},
            {"QAbstractFileIconProvider|Drive", QStringLiteral("ドライブ")},
            {"QAbstractFileIconProvider|Shortcut", QStringLiteral("ショートカット")},
            {"QAbstractFileIconProvider|Alias", QStringLiteral("エイリアス")},
            {"QFileSystemModel|%1 TB", QStringLiteral("%1 TB")},
            {"QPlatformTheme|OK", QStringLiteral("OK")},
        };
        return Texts.value(QByteArray(context) + '|' + sourceText);
    }
};

} // namespace

bool installJapaneseQtTranslation(QCoreApplication &app)
{
    // The names of file types (the system's MIME comments) in Japanese too.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    QCoreApplication::installTranslator(new QtGapTranslator(&app));
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace kelvane
