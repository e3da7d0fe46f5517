#include "controls/segdot.h"
#include "render/fonts.h"
#include "tests/support/mainformclicks.h"
#include "tests/support/modal.h"
#include "tests/support/visibletexts.h"
#include "ui/fselect.h"
#include "ui/mainform.h"
#include "ui/translation.h"
#include "ui/version.h"

#include <QAccessible>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

namespace {

const QString English = QStringLiteral("en");

// The language menu's title and Japanese item are the same in every language, so that a user
// who cannot read the language in use finds them.
const QStringList EveryLanguage = {QStringLiteral("言語 / Language(&L)"),
                                   QStringLiteral("日本語(&J)")};

QAction *languageItem(const TMainForm &form, const QString &language)
{
    for (QAction *item : form.LanguageMenu->actions())
        if (item->data().toString() == language)
            return item;
    return nullptr;
}

void chooseLanguage(TMainForm &form, const QString &language)
{
    languageItem(form, language)->trigger();
    QApplication::processEvents(); // the windows take their LanguageChange events
}

// Every item of the menu bar and the cell popup, menus and their submenus included.
QList<QAction *> menuItems(const TMainForm &form)
{
    QList<QAction *> items;
    QList<QMenu *> menus{form.PopupMenu};
    for (QAction *bar : form.MainMenu->actions())
        if (bar->menu())
            menus << bar->menu();
    for (QMenu *menu : menus) {
        items << menu->menuAction();
        for (QAction *item : menu->actions())
            if (!item->isSeparator())
                items << item;
    }
    return items;
}

// The items' hints, which visibleTexts does not know of: kept on the items, shown nowhere yet.
QStringList hints(const TMainForm &form)
{
    QStringList texts;
    for (QAction *item : menuItems(form))
        texts << item->property("Hint").toString();
    return texts;
}

// The texts with Japanese in them but for EveryLanguage's, with or without their access keys.
QStringList japaneseAmong(QStringList texts)
{
    texts.removeIf([](const QString &text) {
        return !hasJapanese(text) || EveryLanguage.contains(text) ||
               EveryLanguage.contains(QString(text).insert(text.indexOf(u'(') + 1, u'&'));
    });
    return texts;
}

// The visible texts of the modal dialog open, taken while it is open, then closed.
QStringList textsOfModal(const std::function<void()> &open)
{
    QStringList texts;
    ModalAction take([&](QWidget *modal) {
        texts = visibleTexts(modal);
        modal->close();
    });
    open();
    return texts;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.filePath("settings"));
        installFontSubstitutions();
        QCOMPARE(editorLanguages().mid(0, 2), QStringList({FirstLanguage, English}));
    }

    void init()
    {
        QSettings().clear();
        QVERIFY(setEditorLanguage(FirstLanguage));
    }

    // Every text of the window, its menus, the popup, the undo item and the cells' names
    // switches at once, and back: Japanese again is the Japanese it was.
    void theWindowSwitchesAtOnceAndBack()
    {
        TMainForm form;
        form.show();
        selectByClick(form, 'A');
        form.glyphToolItems().at(0)->trigger(); // an undo step named in the language in use
        QApplication::processEvents();
        const QStringList japanese = visibleTexts(&form) + hints(form);
        QVERIFY(japanese.contains(QStringLiteral("元に戻す: 反転 0x41(&U)")));

        chooseLanguage(form, English);
        QCOMPARE(editorLanguage(), English);
        const QStringList english = visibleTexts(&form) + hints(form);
        QVERIFY2(japaneseAmong(english).isEmpty(), qPrintable(japaneseAmong(english).join('\n')));
        QVERIFY(english.contains(QStringLiteral("&Undo: Invert 0x41")));
        QVERIFY(english.contains(QStringLiteral("&Open...")));
        QVERIFY(english.contains(QStringLiteral("&LCD Preview...")));
        QCOMPARE(form.windowTitle(), QStringLiteral("Kelvane [New File]"));
        const QString cell = form.glyphWidget('A')->accessibleName();
        QVERIFY2(cell.startsWith(QStringLiteral("0x41 A, ")) &&
                     cell.endsWith(QStringLiteral(" dots lit")),
                 qPrintable(cell));
        QVERIFY(languageItem(form, English)->isChecked());

        chooseLanguage(form, FirstLanguage);
        QCOMPARE(visibleTexts(&form) + hints(form), japanese);
        QCOMPARE(form.windowTitle(), QStringLiteral("Kelvane [新規ファイル]"));
    }

    // Keyboard habits carry over: each item keeps its access key and its shortcut.
    void accessKeysAndShortcutsCarryOver()
    {
        TMainForm form;
        QList<QPair<QChar, QKeySequence>> japanese;
        for (QAction *item : menuItems(form))
            japanese << qMakePair(accessKey(item->text()), item->shortcut());
        chooseLanguage(form, English);
        const QList<QAction *> items = menuItems(form);
        for (qsizetype i = 0; i < items.size(); ++i) {
            QVERIFY2(accessKey(items[i]->text()) == japanese[i].first,
                     qPrintable(items[i]->text()));
            QCOMPARE(items[i]->shortcut(), japanese[i].second);
            QCOMPARE(items[i]->text().count(QLatin1Char('&')),
                     items[i]->text().contains(QStringLiteral("&&")) ? 2
                     : japanese[i].first.isNull()                    ? 0
                                                                     : 1);
        }
    }

    // The editor's own dialogs and Qt's (the file dialogs) speak the language chosen.
    void dialogsFollow_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("japaneseTexts"); // the edit dialog's are English in both
        QTest::newRow("edit") << "edit" << false;
        for (const char *name : {"about", "open", "export source", "import", "table save"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
    }

    void dialogsFollow()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, japaneseTexts);
        TMainForm form;
        form.show();
        chooseLanguage(form, English);
        const std::function<void()> open =
            dialog == "edit"            ? std::function<void()>([&] { form.Data_Change(2, 2); })
            : dialog == "about"         ? std::function<void()>([&] { form.HelpAbout(); })
            : dialog == "open"          ? std::function<void()>([&] { form.OpenDialog()->exec(); })
            : dialog == "export source" ? std::function<void()>([&] { form.SaveDialog1()->exec(); })
            : dialog == "import" ? std::function<void()>([&] { form.ImportFileDialog()->exec(); })
                                 : std::function<void()>([&] { form.TableSaveDialog()->exec(); });
        const QStringList english = textsOfModal(open);
        QVERIFY(!english.isEmpty());
        QVERIFY2(japaneseAmong(english).isEmpty(), qPrintable(japaneseAmong(english).join('\n')));
        // And back: the same dialog, already made, in Japanese again.
        chooseLanguage(form, FirstLanguage);
        const QStringList japanese = textsOfModal(open);
        QVERIFY(!japanese.isEmpty());
        QVERIFY2(japaneseAmong(japanese).isEmpty() != japaneseTexts,
                 qPrintable(japanese.join('\n')));
    }

    // The choice is kept for the next start; --lang chooses for one run and keeps nothing.
    void choiceIsKept()
    {
        {
            TMainForm form;
            chooseLanguage(form, English);
        }
        QCOMPARE(savedEditorLanguage(), English);
        QStringList arguments{QStringLiteral("kelvane"), QStringLiteral("font.SUG")};
        QCOMPARE(takeLanguageArgument(arguments).language, English);
        TMainForm again;
        chooseLanguage(again, FirstLanguage);
        QCOMPARE(savedEditorLanguage(), FirstLanguage);
    }

    void languageArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QStringList>("left");
        const QString font = QStringLiteral("font.SUG");
        QTest::newRow("none") << QStringList{font} << FirstLanguage << true << QStringList{font};
        QTest::newRow("--lang en")
            << QStringList{"--lang", "en", font} << English << true << QStringList{font};
        QTest::newRow("--lang=EN after the font")
            << QStringList{font, "--lang=EN"} << English << true << QStringList{font};
        QTest::newRow("unknown") << QStringList{"--lang", "xx", font} << FirstLanguage << false
                                 << QStringList{font};
        QTest::newRow("no value") << QStringList{"--lang"} << FirstLanguage << false
                                  << QStringList{};
    }

    void languageArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(bool, known);
        QFETCH(QStringList, left);
        arguments.prepend(QStringLiteral("kelvane"));
        const RunLanguage run = takeLanguageArgument(arguments);
        QCOMPARE(run.language, language);
        QCOMPARE(run.known, known);
        QCOMPARE(arguments.mid(1), left);
    }

    // kelvane --help in the language of the run: Qt's "Usage:" and the editor's texts alike.
    void helpInTheLanguageOfTheRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("japanese");
        QTest::newRow("English") << QStringList{"--lang", "en", "--help"} << 0
                                 << "Usage: " << false;
        QTest::newRow("Japanese") << QStringList{"--help", "--lang=ja"} << 0 << "使い方: " << true;
        QTest::newRow("unknown") << QStringList{"--lang", "xx"} << 2 << "" << true;
    }

    void helpInTheLanguageOfTheRun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, start);
        QFETCH(bool, japanese);
        QProcess editor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        editor.setProcessEnvironment(environment);
        editor.start(KELVANE_EDITOR_PATH, arguments);
        QVERIFY(editor.waitForFinished(10000));
        QCOMPARE(editor.exitCode(), exitCode);
        const QString out = QString::fromLocal8Bit(editor.readAllStandardOutput());
        const QString error = QString::fromLocal8Bit(editor.readAllStandardError());
        QVERIFY2(start.isEmpty() ? out.isEmpty() : out.startsWith(start), qPrintable(out));
        QCOMPARE(hasJapanese(out + error), japanese);
        if (exitCode == 0)
            QVERIFY2(out.contains(QStringLiteral("--lang")), qPrintable(out));
        else
            QVERIFY2(error.contains(QStringLiteral("xx")) && error.contains(QStringLiteral("en")),
                     qPrintable(error));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
