// The language menu and the window's texts in the language chosen.
#include "ui/mainform.h"

#include "dialogs/sourcetexts.h"
#include "ui/translation.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenuBar>

namespace kelvane {

namespace {

// The two first languages keep the access keys users know; a language added later is listed
// by its own name alone.
QString languageCaption(const QString &language)
{
    if (language == QStringLiteral("ja"))
        return QStringLiteral("日本語(&J)");
    if (language == QStringLiteral("en"))
        return QStringLiteral("&English");
    return languageName(language);
}

} // namespace

// Its title and items are the same in every language, so that a user who cannot read the
// language in use finds it.
void TMainForm::createLanguageMenu()
{
    LanguageMenu = MainMenu->addMenu(QStringLiteral("言語 / Language(&L)"));
    auto *group = new QActionGroup(LanguageMenu);
    for (const QString &language : editorLanguages()) {
        QAction *item = LanguageMenu->addAction(languageCaption(language));
        item->setCheckable(true);
        item->setChecked(language == editorLanguage());
        item->setData(language);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [language] {
            if (setEditorLanguage(language))
                saveEditorLanguage(language);
        });
    }
}

void TMainForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        translateTexts();
    QMainWindow::changeEvent(event);
}

void TMainForm::translateTexts()
{
    translateSourceTexts(this);
    nameUndoSteps();
    nameGlyphWidgets();
    for (QAction *item : LanguageMenu->actions())
        item->setChecked(item->data().toString() == editorLanguage());
    if (mFileName.isEmpty())
        setWindowTitle(mTitlePrefix + tr("[新規ファイル]"));
    translateFileDialogs();
}

} // namespace kelvane
