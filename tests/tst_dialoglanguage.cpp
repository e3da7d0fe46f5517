// The windows of dialogs/ in both languages: under English no Japanese is left and every access
// key stays the letter of its Japanese label; the LCD preview, open during a switch, words
// itself again and keeps what the user typed and chose.
#include "dialogs/errorreport.h"
#include "dialogs/importdialog.h"
#include "dialogs/lcdpreviewwindow.h"
#include "dialogs/locksave.h"
#include "dialogs/optionwording.h"
#include "dialogs/reasonwording.h"
#include "dialogs/tableexportdialog.h"
#include "formats/sourcewriters.h"
#include "model/fontreading.h"
#include "render/fonts.h"
#include "tables/referencefont.h"
#include "tables/tableoptions.h"
#include "tests/support/clirun.h"
#include "tests/support/modal.h"
#include "tests/support/systemfonts.h"
#include "tests/support/visibletexts.h"
#include "ui/translation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include <sys/file.h>
#include <unistd.h>

using namespace kelvane;
using namespace kelvane::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using Opener = std::function<std::unique_ptr<QWidget>()>;

// The code that setEditorLanguage() takes. Its counterpart FirstLanguage stands for Japanese, the
// language each test starts in.
const QString English = u"en"_s;

// The font the windows show; it outlives them, as the main window's does.
PlainFont &shownFont()
{
    // Built on the first call, which initTestCase() makes when the application object already
    // exists. All openers show this one font, so the dots set there are the dots in each window.
    static PlainFont font;
    return font;
}

QString testData(const QString &name)
{
    // The macro must expand to a quoted literal: it is joined with the slash at compile time.
    return QStringLiteral(KELVANE_TEST_DATA "/") + name;
}

Opener importOf(const QString &path)
{
    // The path is captured by value because the opener runs long after the data function has
    // returned, and in some tests twice. The dots are read when it runs, not when the row is made.
    return [path] { return std::make_unique<ImportDialog>(path, fontDots(shownFont().table())); };
}

Opener tableExport()
{
    return [] { return std::make_unique<TableExportDialog>(shownFont().table()); };
}

Opener lcdPreview()
{
    return [] { return std::make_unique<LcdPreviewWindow>(shownFont().table(), nullptr); };
}

// Ends with every widget already told of the new language, so a caller can read texts on the next
// line. A failed QVERIFY here leaves only this helper; the test that called it goes on, though the
// failure is recorded.
void switchTo(const QString &language)
{
    QVERIFY(setEditorLanguage(language));
    // A language change can reach widgets as a posted event, and no event loop runs between the
    // steps of a test. The null receiver delivers those waiting for any object, hidden windows
    // included.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The text of each widget that gives an access key, in the widgets' order.
QStringList keyedTexts(const QWidget *root)
{
    // Texts without an ampersand are listed too. Two lists taken from the same kind of window then
    // line up by position, and a key that is lost or added shows as a difference instead of
    // shifting the rest.
    QStringList texts;
    // The search is recursive and ignores visibility, so controls that are hidden in the present
    // state are compared as well. The root itself is not among its own children.
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *group = qobject_cast<const QGroupBox *>(widget))
            texts << group->title();
    }
    return texts;
}

void verifyNoJapanese(const QStringList &texts)
{
    // An empty list would pass the loop below without testing anything, for instance if the window
    // gave no texts at all.
    QVERIFY(!texts.isEmpty());
    for (const QString &text : texts)
        QVERIFY2(!hasJapanese(text), qPrintable(text));
}

void verifySameKeys(const QStringList &japanese, const QStringList &english)
{
    QVERIFY(!japanese.isEmpty());
    // Compared before the loop, because QCOMPARE returns on failure and so keeps english[i] within
    // range.
    QCOMPARE(english.size(), japanese.size());
    // Only the keys are compared, not the words: 先頭ビット(&B): and First &bit: both give B. Two texts
    // without a key match too, as both give a null QChar.
    for (qsizetype i = 0; i < japanese.size(); ++i)
        QVERIFY2(accessKey(english[i]) == accessKey(japanese[i]),
                 qPrintable(japanese[i] + u" / "_s + english[i]));
}

void verifyContains(const QStringList &texts, const QStringList &expected)
{
    // Whole texts are matched, with their ampersands, colons and dots. Order does not matter and
    // further texts are allowed, so a row may name just a selection of what a window shows.
    for (const QString &text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + u"\n  not in: "_s + texts.join(u" | "_s)));
}

// The modal dialog that runs in command, as its texts were while it was open; act closes it.
QStringList modalTexts(const std::function<void()> &command,
                       const std::function<void(QWidget *)> &act)
{
    // Strings are collected while the dialog is open, since it may be gone once the command
    // returns.
    QStringList texts;
    // Must be set up before the command runs: a modal dialog holds the command in its own event
    // loop, so nothing after the call could reach it. The texts are read before act, which closes
    // the dialog.
    ModalAction action([&](QWidget *modal) {
        texts = visibleTexts(modal);
        act(modal);
    });
    command();
    // If no dialog came up the list is empty, and the callers' checks for expected texts then
    // fail.
    return action.wasSeen() ? texts : QStringList();
}

} // namespace

// Test data columns store their values by meta type, so both types are declared to that system.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(kelvane::TableOption)

class TestDialogLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Set in initTestCase(), which Qt Test runs before any data function, so addDialogRows() can
    // already put the path into a row.
    QString mSourceFile;

    // The rows shared by the tests that go through all dialogs. No window is built here: a row
    // holds an opener, and the test decides in which language to call it. A new kind of dialog
    // added here is covered by both tests.
    void addDialogRows()
    {
        QTest::addColumn<Opener>("open");
        QTest::newRow("outline font") << importOf(DejaVuSansMono);
        QTest::newRow("bitmap font with strikes") << importOf(Fixed5x7);
        QTest::newRow("BDF font") << importOf(testData(u"realworld/xfonts/5x8-ISO8859-1.bdf"_s));
        QTest::newRow("console font")
            << importOf(testData(u"realworld/spleen/spleen-5x8.psfu.gz"_s));
        QTest::newRow("font with its own codes")
            << importOf(testData(u"realworld/xfonts/5x7-KOI8-R.bdf"_s));
        QTest::newRow("C file of two tables")
            << importOf(testData(u"realworld/vremulcd/vrEmuLcd-fonts.c"_s));
        QTest::newRow("binary table")
            << importOf(testData(u"realworld/adafruit-framebuf/font5x8.bin"_s));
        // The path is copied into the opener here, so the file name must be set by now.
        QTest::newRow("source export file") << importOf(mSourceFile);
        QTest::newRow("table export") << tableExport();
        QTest::newRow("LCD preview") << lcdPreview();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        // Has to come before the first QSettings object, as objects that already exist keep their
        // path. Where native settings are files, as on Linux, the clear() in init() then empties a
        // file in the temporary directory and not the user's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mDir.filePath("config"));
        installFontSubstitutions();
        // A failure in initTestCase() makes Qt Test skip the tests, so a missing translation is
        // reported once here and not by each row.
        QVERIFY(editorLanguages().contains(English));
        // Must precede the encoding below: the C file is written from this same table, and would
        // otherwise hold the font's earlier dots.
        setFontDots(shownFont().table(), referenceFont());
        mSourceFile = mDir.filePath(u"font.c"_s);
        QVERIFY(writeBytes(mSourceFile, encodeCTable(shownFont().table())));
    }

    void init()
    {
        // Runs before every row, so that nothing a dialog stored in an earlier row can change what
        // the next one shows.
        QSettings().clear();
        // The tests count on this start: they read their Japanese texts first and only then switch
        // to English.
        switchTo(FirstLanguage);
    }

    // Also runs after a failed row, where a QVERIFY has left the test early with English still
    // set.
    void cleanup() { switchTo(FirstLanguage); }

    void englishLeavesNoJapanese_data() { addDialogRows(); }
    // The switch comes before the window is built, so this tests the words a window is made with.
    // Wording an open window again is the matter of lcdPreviewFollowsTheSwitch().
    void englishLeavesNoJapanese()
    {
        QFETCH(Opener, open);
        switchTo(English);
        const std::unique_ptr<QWidget> window = open();
        window->show();
        verifyNoJapanese(visibleTexts(window.get()));
    }

    // The same dialog, built in each language, gives every control the same key.
    void accessKeysKeepTheirLetter_data() { addDialogRows(); }
    void accessKeysKeepTheirLetter()
    {
        QFETCH(Opener, open);
        // The dialog lives only until the end of this statement; the list keeps copies of its
        // texts. No window is open at the switch, so the second list comes from a dialog built in
        // English.
        const QStringList japanese = keyedTexts(open().get());
        switchTo(English);
        verifySameKeys(japanese, keyedTexts(open().get()));
    }

    // Each row gives an opener and, for either language, texts the window must hold. They are
    // written as set in the code, with the ampersand of the access key: where the English word has
    // the letter the key sits inside it, as in Si&ze for サイズ(&Z).
    void wordedInEachLanguage_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QStringList>("japanese");
        QTest::addColumn<QStringList>("english");
        QTest::newRow("outline font") << importOf(DejaVuSansMono)
                                      << QStringList{u"インポート: DejaVuSansMono.ttf"_s,
                                                     u"文字セット(&C):"_s,
                                                     u"ラテン 1 (ISO 8859-1)"_s,
                                                     u"サイズ(&Z):"_s,
                                                     u"ベースライン(&B):"_s,
                                                     u"横のずらし(&X):"_s,
                                                     u"縦のずらし(&Y):"_s,
                                                     u"ヒンティング(&H):"_s,
                                                     u"自動"_s,
                                                     u"フォント自身"_s,
                                                     u"オートヒンタ"_s,
                                                     u"なし"_s,
                                                     u"キャンセル"_s}
                                      << QStringList{u"Import: DejaVuSansMono.ttf"_s,
                                                     u"&Character set:"_s,
                                                     u"Latin-1 (ISO 8859-1)"_s,
                                                     u"Si&ze:"_s,
                                                     u"&Baseline:"_s,
                                                     u"Shift &X:"_s,
                                                     u"Shift &Y:"_s,
                                                     u"&Hinting:"_s,
                                                     u"Auto"_s,
                                                     u"The font's own"_s,
                                                     u"Autohinter"_s,
                                                     u"None"_s,
                                                     u"Cancel"_s};
        // The strike's label is the word the reasons name it by, with its key.
        QTest::newRow("bitmap font with strikes")
            << importOf(Fixed5x7)
            << QStringList{QString::fromUtf8(StrikeLabel) + u"(&K):"_s, u"上端の行(&T):"_s,
                           u"5 x 7 の外の点を切り捨てる(&P)"_s}
            << QStringList{u"Stri&ke:"_s, u"&Top row:"_s, u"Crop dots outside 5 x 7 (&P)"_s};
        // This text takes the place of a choice: the codes come from the font, and the window says
        // why no character set is asked for.
        QTest::newRow("font with its own codes")
            << importOf(testData(u"realworld/xfonts/5x7-KOI8-R.bdf"_s))
            << QStringList{u"このフォントは文字ごとに自分のコードを持つので、文字セットは使いません"_s}
            << QStringList{u"This font gives each character its own code, so no character set "
                           u"is used"_s};
        // Where the English word lacks the letter, the key stays in parentheses: Candidates has no
        // K, and Specify has no N, G or J, while its F is marked in the word. The four Specify
        // boxes need four different letters to be told apart from the keyboard.
        QTest::newRow("C file of two tables")
            << importOf(testData(u"realworld/vremulcd/vrEmuLcd-fonts.c"_s))
            << QStringList{u"配列(&A):"_s,
                           u"候補(&K):"_s,
                           u"並び(&L):"_s,
                           u"行ごと"_s,
                           u"列ごと"_s,
                           u"先頭ビット(&B):"_s,
                           u"1文字のバイト数(&Y):"_s,
                           u"下の行から順に並ぶ(&U)"_s,
                           u"ヘッダ(&H):"_s,
                           u"先頭コード:"_s,
                           u"指定(&F)"_s,
                           u"文字数:"_s,
                           u"指定(&N)"_s,
                           u"5 x 7 の外の点を切り捨てる(&C)"_s,
                           u"1 点 1 数の幅:"_s,
                           u"指定(&G)"_s,
                           u"コードのバイト数:"_s,
                           u"指定(&J)"_s}
            << QStringList{u"&Array:"_s,
                           u"Candidates (&K):"_s,
                           u"&Layout:"_s,
                           u"Rows"_s,
                           u"Columns"_s,
                           u"First &bit:"_s,
                           u"B&ytes per glyph:"_s,
                           u"&Upside down (bottom row first)"_s,
                           u"&Header:"_s,
                           u"First code:"_s,
                           u"Speci&fy"_s,
                           u"Count:"_s,
                           u"Specify (&N)"_s,
                           u"&Crop dots outside 5 x 7"_s,
                           u"Dot numbers per byte:"_s,
                           u"Specify (&G)"_s,
                           u"Code bytes:"_s,
                           u"Specify (&J)"_s};
        // The 256 counts the characters of the file that initTestCase() wrote from the shown font.
        // Both sentences are one text with a line break in it, so the break must match too.
        QTest::newRow("source export file")
            << importOf(mSourceFile)
            << QStringList{u"ソース出力の形式のファイルです。\n256 文字をそのまま読みます。"_s}
            << QStringList{u"The file is in one of the source export formats.\nIts 256 "
                           u"characters are read as they are."_s};
        // The preset lines are put together from option names and values, so First bit 4 uses the
        // words of the label First &bit: without key and colon. The two buttons that begin with
        // Save take different letters, E for the preset and S for the file.
        QTest::newRow("table export")
            << tableExport()
            << QStringList{u"テーブル出力"_s,
                           u"プリセット(&P):"_s,
                           u"(なし)"_s,
                           u"文字 LCD コントローラの CGRAM: 行ごと、先頭ビット 4、1文字のバイト数 8"_s,
                           u"グラフィック表示器のドライバの 5 列フォント: 列ごと、先頭ビット 0、"
                           u"1文字のバイト数 5"_s,
                           u"プリセットに保存(&E)..."_s,
                           u"プリセットを削除(&D)"_s,
                           u"形式(&O):"_s,
                           u"バイナリ"_s,
                           u"アセンブラ"_s,
                           u"GNU as アセンブラ"_s,
                           u"配列名(&M):"_s,
                           u"プレビュー(&V):"_s,
                           u"保存(&S)..."_s,
                           u"キャンセル"_s}
            << QStringList{
                   u"Export Table"_s,
                   u"&Preset:"_s,
                   u"(none)"_s,
                   u"Character LCD controller CGRAM: Rows, First bit 4, Bytes per glyph 8"_s,
                   u"5-column font of graphic display drivers: Columns, First bit 0, "
                   u"Bytes per glyph 5"_s,
                   u"Sav&e as Preset..."_s,
                   u"&Delete Preset"_s,
                   u"F&ormat:"_s,
                   u"Binary"_s,
                   u"Assembler"_s,
                   u"GNU as assembler"_s,
                   u"Array na&me:"_s,
                   u"Pre&view:"_s,
                   u"&Save..."_s,
                   u"Cancel"_s};
        // The suffix of the zoom box is listed by itself, with its leading space; with a value it
        // reads as in 6 px/dot. The doubled backslash is C++ escaping, so the user sees \xNN.
        QTest::newRow("LCD preview")
            << lcdPreview()
            << QStringList{u"LCD プレビュー"_s,   u"1 行目(&1)"_s,
                           u"4 行目(&4)"_s,       u"半角の文字、\\xNN で任意のコード"_s,
                           u"表示器(&D)"_s,       u"16 桁 x 2 行"_s,
                           u"色(&C)"_s,           u"黄緑 (暗い文字)"_s,
                           u"青 (明るい文字)"_s,  u"白黒"_s,
                           u"拡大(&Z)"_s,         u" px/ドット"_s,
                           u"PNG で保存(&S)..."_s}
            << QStringList{u"LCD Preview"_s,
                           u"Line &1"_s,
                           u"Line &4"_s,
                           u"Single-byte characters, \\xNN for any code"_s,
                           u"&Display"_s,
                           u"16 columns x 2 rows"_s,
                           u"&Color"_s,
                           u"Yellow-green (dark characters)"_s,
                           u"Blue (light characters)"_s,
                           u"Black and white"_s,
                           u"&Zoom"_s,
                           u" px/dot"_s,
                           u"&Save PNG..."_s};
    }

    void wordedInEachLanguage()
    {
        QFETCH(Opener, open);
        QFETCH(QStringList, japanese);
        QFETCH(QStringList, english);
        // The windows are read without being shown, each one built and dropped within its
        // statement. The Japanese one is gone before the switch.
        verifyContains(visibleTexts(open().get()), japanese);
        switchTo(English);
        verifyContains(visibleTexts(open().get()), english);
    }

    // Tests the helper the other tests lean on: if hasJapanese() missed a kind of character,
    // verifyNoJapanese() would pass texts that were left untranslated. The rows marked false
    // matter as much, since English messages use curly quotes and would fail for no reason.
    void japaneseFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("japanese");
        QTest::newRow("English") << u"First &bit: 0x41 \\xNN \u201cHeader\u201d \u2026"_s << false;
        QTest::newRow("Latin letters") << u"\u00e9\u00c5\u00df \u00d7"_s << false;
        QTest::newRow("hiragana") << u"Import \u3042"_s << true;
        QTest::newRow("katakana") << u"\u30ad\u30e3\u30f3\u30bb\u30eb"_s << true;
        // U+FF71 lies far from the ordinary katakana block at U+30A0, so a check of that block
        // alone would miss it.
        QTest::newRow("half-width katakana") << u"\uff71"_s << true;
        QTest::newRow("kanji") << u"\u6f22"_s << true;
        // QString keeps U+20B9F as two surrogate units, D842 and DF9F. A check that looks at
        // single units for kanji would not find it.
        QTest::newRow("kanji beyond the basic plane") << u"\U00020B9F"_s << true;
        // From here on the letters are Latin or absent and only the punctuation is Japanese, as in
        // a translation that kept the marks of its source.
        QTest::newRow("quote brackets") << u"\u300cHeader\u300d"_s << true;
        QTest::newRow("ideographic comma") << u"a\u3001b"_s << true;
        QTest::newRow("ideographic full stop") << u"a\u3002"_s << true;
        QTest::newRow("full-width colon") << u"a\uff1a"_s << true;
    }

    void japaneseFound()
    {
        QFETCH(QString, text);
        QFETCH(bool, japanese);
        QCOMPARE(hasJapanese(text), japanese);
    }

    // The expected keys are upper case: &bit must give B just as (&B) does, or verifySameKeys()
    // would report a difference between languages that is only one of case.
    void accessKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("key");
        QTest::newRow("Japanese style") << u"先頭ビット(&B):"_s << QChar(u'B');
        QTest::newRow("in the word") << u"First &bit:"_s << QChar(u'B');
        QTest::newRow("digit") << u"Line &1"_s << QChar(u'1');
        // A doubled ampersand is a literal one and has to be skipped as a pair. Taking its second
        // half as a marker would give a space here, not B.
        QTest::newRow("literal ampersand first") << u"A && &B"_s << QChar(u'B');
        QTest::newRow("literal ampersand only") << u"A && B"_s << QChar();
        QTest::newRow("none") << u"Count:"_s << QChar();
        // No letter follows the last ampersand, so there is no key, and nothing may be read past
        // the end of the text.
        QTest::newRow("ampersand at the end") << u"A &"_s << QChar();
    }

    void accessKeys()
    {
        QFETCH(QString, text);
        QFETCH(QChar, key);
        QCOMPARE(accessKey(text), key);
    }

    // Every kind of text a window may hold, each where a user or a screen reader meets it.
    void visibleTextsReachEveryKind()
    {
        // Tests visibleTexts() itself: a kind of text it overlooked could stay Japanese in a
        // dialog with no test noticing. Each text here is different, so a failure names the kind
        // that was missed. The widgets made with new get parents through layouts and containers
        // and go with the window.
        QMainWindow window;
        window.setWindowTitle(u"title"_s);
        QMenu *menu = window.menuBar()->addMenu(u"&menu"_s);
        QAction *action = menu->addAction(u"action"_s);
        action->setToolTip(u"action tip"_s);
        // The action sits one menu deeper, so the helper has to follow submenus and not just the
        // menu bar.
        menu->addMenu(u"submenu"_s)->addAction(u"deep action"_s);
        auto *tabs = new QTabWidget;
        window.setCentralWidget(tabs);
        auto *page = new QWidget;
        tabs->addTab(page, u"tab"_s);
        tabs->setTabToolTip(0, u"tab tip"_s);
        auto *layout = new QVBoxLayout(page);
        auto *group = new QGroupBox(u"group"_s);
        layout->addWidget(group);
        auto *inGroup = new QVBoxLayout(group);
        inGroup->addWidget(new QLabel(u"label"_s));
        inGroup->addWidget(new QCheckBox(u"check"_s));
        auto *button = new QPushButton(u"button"_s);
        button->setAccessibleName(u"button name"_s);
        button->setAccessibleDescription(u"button description"_s);
        inGroup->addWidget(button);
        auto *combo = new QComboBox;
        // A closed combo box shows only its current item; the second one must be found all the
        // same.
        combo->addItems({u"first item"_s, u"second item"_s});
        layout->addWidget(combo);
        auto *edit = new QLineEdit;
        edit->setPlaceholderText(u"placeholder"_s);
        edit->setToolTip(u"edit tip"_s);
        layout->addWidget(edit);
        auto *spin = new QSpinBox;
        spin->setPrefix(u"prefix"_s);
        spin->setSuffix(u"suffix"_s);
        // The box stands at its minimum, 0, so it displays this text in place of prefix, number
        // and suffix. All three are expected, which means they must be read as properties and not
        // from the display.
        spin->setSpecialValueText(u"special"_s);
        layout->addWidget(spin);
        auto *tree = new QTreeWidget;
        tree->setHeaderLabels({u"header"_s});
        auto *item = new QTreeWidgetItem(tree, {u"item"_s});
        // A child of an item, not of the tree, so the helper has to walk below the top level.
        new QTreeWidgetItem(item, {u"child item"_s});
        layout->addWidget(tree);
        auto *list = new QListWidget;
        list->addItem(u"list item"_s);
        layout->addWidget(list);
        auto *hidden = new QLabel(u"hidden label"_s);
        // Hidden on purpose: a label that appears only in some states needs its translation too.
        hidden->hide();
        layout->addWidget(hidden);
        window.statusBar()->setStatusTip(u"status tip"_s);
        window.statusBar()->setWhatsThis(u"what's this"_s);

        verifyContains(visibleTexts(&window), {u"title"_s,       u"&menu"_s,
                                               u"action"_s,      u"action tip"_s,
                                               u"submenu"_s,     u"deep action"_s,
                                               u"tab"_s,         u"tab tip"_s,
                                               u"group"_s,       u"label"_s,
                                               u"check"_s,       u"button"_s,
                                               u"button name"_s, u"button description"_s,
                                               u"first item"_s,  u"second item"_s,
                                               u"placeholder"_s, u"edit tip"_s,
                                               u"prefix"_s,      u"suffix"_s,
                                               u"special"_s,     u"header"_s,
                                               u"item"_s,        u"child item"_s,
                                               u"list item"_s,   u"hidden label"_s,
                                               u"status tip"_s,  u"what's this"_s});
        // Most widgets here have no tool tip or description. Empty texts must be left out, or the
        // check for an empty list in verifyNoJapanese() would no longer notice a window without
        // words.
        QVERIFY(!visibleTexts(&window).contains(QString()));
    }

    // Each option by its label in the messages: quoted, without its key and colon.
    void optionWords_data()
    {
        QTest::addColumn<TableOption>("option");
        // One row for each entry of the option table, so an option added there is tested without a
        // change here.
        for (const TableOptionRow &row : tableOptionRows())
            QTest::newRow(row.name) << row.option;
    }

    void optionWords()
    {
        QFETCH(TableOption, option);
        // Taken before the switch and kept as the Japanese label; the English key is compared with
        // it further down.
        const QString label = optionLabel(option);
        QCOMPARE(editorOptionLabel(option), label);
        const QString japanese = editorOptionWord(option);
        QVERIFY2(japanese.startsWith(u'「') && japanese.endsWith(u'」'), qPrintable(japanese));
        // Cuts off the two brackets and expects the rest to open the label. 「ヘッダ」 has five
        // characters, mid(1, 3) gives ヘッダ, and a label such as ヘッダ(&H): begins with that.
        QVERIFY2(label.startsWith(japanese.mid(1, japanese.size() - 2)), qPrintable(japanese));
        switchTo(English);
        const QString english = editorOptionWord(option);
        QVERIFY2(!hasJapanese(english) && !english.contains(u'&') && !english.endsWith(u":”"_s),
                 qPrintable(english));
        QCOMPARE(english, u"“%1”"_s.arg(editorOptionName(option)));
        QCOMPARE(accessKey(editorOptionLabel(option)), accessKey(label));
        // Taking the key and colon from a label such as Candidates (&K): can leave a space behind
        // the word, which would then stand before the closing quote.
        QVERIFY(editorOptionName(option) == editorOptionName(option).trimmed());
    }

    void optionWordsAsTheMessagesUseThem()
    {
        QCOMPARE(editorOptionWord(TableOption::Skip), u"「ヘッダ」"_s);
        QCOMPARE(editorOptionWord(TableOption::FirstCode), u"「先頭コード」"_s);
        // The size in the label belongs to the words and stays; only the key is dropped.
        QCOMPARE(editorOptionWord(TableOption::Crop), u"「5 x 7 の外の点を切り捨てる」"_s);
        switchTo(English);
        QCOMPARE(editorOptionWord(TableOption::Skip), u"“Header”"_s);
        QCOMPARE(editorOptionWord(TableOption::Bytes), u"“Bytes per glyph”"_s);
        // Only parentheses that hold a key may go. These are part of the wording, so the quoted
        // word keeps them.
        QCOMPARE(editorOptionWord(TableOption::BottomFirst), u"“Upside down (bottom row first)”"_s);
    }

    // Open during the switch, the window words all its texts again, the message line too; the
    // lines, the size, the colours and the scale stay as the user set them.
    void lcdPreviewFollowsTheSwitch()
    {
        LcdPreviewWindow window(shownFont().table(), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Typed as an escape, not as the letter A. It has to come back in just this form after the
        // switch.
        window.lineEdits[0]->setText(u"Hi \\x41"_s);
        // Kanji are not single-byte characters, so the second line brings up a message. That gives
        // the switch a text composed earlier, with a line number in it, to word again.
        window.lineEdits[1]->setText(u"漢字"_s);
        // Entries are looked up by their data, as the visible texts differ between the languages.
        window.sizeChoice->setCurrentIndex(window.sizeChoice->findData(u"20x4"_s));
        window.styleChoice->setCurrentIndex(window.styleChoice->findData(u"blue"_s));
        window.scaleBox->setValue(6);
        const QStringList japanese = visibleTexts(&window);
        const QStringList japaneseKeys = keyedTexts(&window);
        verifyContains(japanese, {u"20 桁 x 4 行"_s, u"青 (明るい文字)"_s,
                                  u"2 行目: 半角の文字だけが使えます (ほかのコードは \\xNN で)"_s});

        switchTo(English);
        const QStringList english = visibleTexts(&window);
        // The second line still holds 漢字 here, so this can pass only because visibleTexts() leaves
        // out what is typed into a line edit.
        verifyNoJapanese(english);
        verifyContains(english,
                       {u"LCD Preview"_s, u"20 columns x 4 rows"_s, u"Blue (light characters)"_s,
                        u"Line 2: Only single-byte characters can be used (other codes "
                        u"as \\xNN)"_s});
        // Both lists come from the same widgets, so a control that was missed or made anew at the
        // switch shows up in its key or in the count.
        verifySameKeys(japaneseKeys, keyedTexts(&window));
        QCOMPARE(window.lineEdits[0]->text(), u"Hi \\x41"_s);
        QCOMPARE(window.lineEdits[1]->text(), u"漢字"_s);
        QCOMPARE(window.lcdSize().columns, 20);
        QCOMPARE(window.lcdSize().rows, 4);
        QCOMPARE(window.styleName(), u"blue"_s);
        QCOMPARE(window.scale(), 6);
        // The new suffix must be joined to the kept value, not only stored in the box.
        QCOMPARE(window.scaleBox->text(), u"6 px/dot"_s);

        switchTo(FirstLanguage);
        // Compares the whole list with its order: going back restores each text, and nothing is
        // left over from English.
        QCOMPARE(visibleTexts(&window), japanese);
    }

    // Hidden at the switch, it shows the new language when it comes back.
    void hiddenLcdPreviewFollowsTheSwitch()
    {
        LcdPreviewWindow window(shownFont().table(), nullptr);
        // Makes the message in Japanese before the window is hidden, so there is an old text that
        // must not come back.
        window.lineEdits[0]->setText(u"漢"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.hide();
        switchTo(English);
        window.show();
        // Read straight after show(), with no wait in between: the message has to be in English by
        // then, not after some later event.
        QCOMPARE(window.messageLine->text(),
                 u"Line 1: Only single-byte characters can be used (other codes as \\xNN)"_s);
        verifyNoJapanese(visibleTexts(&window));
    }

    void lcdSaveDialogFollowsTheSwitch()
    {
        LcdPreviewWindow window(shownFont().table(), nullptr);
        // The dialog is only fetched, never opened, and is held across the switch.
        QFileDialog *dialog = window.saveDialog();
        QCOMPARE(dialog->windowTitle(), u"PNG で保存"_s);
        QCOMPARE(dialog->nameFilters(), QStringList{u"PNG 画像 (*.png)"_s});
        switchTo(English);
        QCOMPARE(dialog->windowTitle(), u"Save PNG"_s);
        QCOMPARE(dialog->nameFilters(), QStringList{u"PNG images (*.png)"_s});
        // The same object is returned after the switch, so the English title and filter above were
        // set on the existing dialog and not on a fresh one.
        QCOMPARE(window.saveDialog(), dialog);
    }

    // The box a failed command ends in, with a message a dialog composed.
    void errorBox_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Japanese") << FirstLanguage << u"%1: PNG を作れませんでした"_s;
        QTest::newRow("English") << English << u"%1: could not make the PNG"_s;
    }

    void errorBox()
    {
        QFETCH(QString, language);
        QFETCH(QString, message);
        switchTo(language);
        LcdPreviewWindow window(shownFont().table(), nullptr); // never shown: no picture yet
        const QString path = mDir.filePath(u"lcd.png"_s);
        // Starts as true, so the check below proves that reportErrors() gave false and not just
        // that the variable was left alone.
        bool ran = true;
        const QStringList texts =
            modalTexts([&] { ran = reportErrors(&window, [&] { window.savePng(path); }); },
                       [](QWidget *box) { qobject_cast<QMessageBox *>(box)->accept(); });
        QVERIFY(!ran);
        // Looks for the message as one complete text with the path filled in, so a box that added
        // words to it would fail.
        QVERIFY(texts.contains(message.arg(path)));
        if (language == English)
            verifyNoJapanese(texts);
    }

    // The question for a preset's name, asked from the table export dialog.
    void presetNameAsked_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Japanese") << FirstLanguage
                                  << QStringList{u"プリセットに保存"_s, u"プリセットの名前:"_s};
        QTest::newRow("English") << English << QStringList{u"Save as Preset"_s, u"Preset name:"_s};
    }

    void presetNameAsked()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        switchTo(language);
        TableExportDialog dialog(shownFont().table());
        dialog.show();
        // click() does not return until the question is closed, so the answer has to come from
        // within modalTexts(). Rejecting it answers as Cancel does.
        const QStringList texts =
            modalTexts([&] { dialog.savePresetButton->click(); },
                       [](QWidget *question) { qobject_cast<QDialog *>(question)->reject(); });
        verifyContains(texts, expected);
        if (language == English)
            verifyNoJapanese(texts);
    }

    // The wait for another program's lock, cancelled.
    void lockWait_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Japanese")
            << FirstLanguage
            << QStringList{
                   u"%1 はほかのプログラムがロックしています。ロックが外れるのを待っています..."_s,
                   u"キャンセル"_s};
        QTest::newRow("English")
            << English
            << QStringList{u"%1 is locked by another program. Waiting for the lock to be "
                           u"released..."_s,
                           u"Cancel"_s};
    }

    void lockWait()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        switchTo(language);
        const QString path = mDir.filePath(u"held.png"_s);
        // Both rows use the same names, and link() fails if its new name already exists. Without
        // these two lines the English row would stop at the link made by the Japanese one.
        QFile::remove(path);
        QFile::remove(path + u"2"_s);
        QVERIFY(writeBytes(path, "held"));
        // A second name makes the save write into the file, and so wait for its lock.
        QCOMPARE(::link(QFile::encodeName(path).constData(),
                        QFile::encodeName(path + u"2"_s).constData()),
                 0);
        QFile holder(path);
        QVERIFY(holder.open(QIODevice::ReadOnly));
        // A flock lock belongs to the open file and not to the process, so another open of the
        // same file in this test meets it as it would meet another program's. LOCK_NB makes a
        // failure show at once instead of hanging. The holder keeps it to the end, so only
        // cancelling ends the wait.
        QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
        // Declared outside because the command given to modalTexts() returns nothing. It must
        // still be empty afterwards, as a cancelled wait has written nothing to report.
        std::optional<WriteNotes> written;
        const QStringList texts =
            modalTexts([&] { written = saveWaitingForLock(nullptr, path, "new"); },
                       [](QWidget *wait) {
                           QVERIFY(qobject_cast<QProgressDialog *>(wait));
                           // Cancel is the one push button of a progress dialog, so it can be
                           // found by type, whatever the language calls it.
                           wait->findChild<QPushButton *>()->click();
                       });
        QVERIFY(!written);
        // Only the first text has a place for the path. QFETCH made a local copy, so the row's own
        // data stays as it was.
        expected[0] = expected[0].arg(path);
        verifyContains(texts, expected);
        if (language == English)
            verifyNoJapanese(texts);
    }
};

// Creates the QApplication that widgets need, then runs the private slots, each with the rows of
// its _data partner. The moc file is included below because the class with Q_OBJECT is defined in
// a source file and not in a header.
QTEST_MAIN(TestDialogLanguage)
#include "tst_dialoglanguage.moc"
