// The main window's menus, the cell popup and the commands they run.
#include "ui/mainform.h"

#include "controls/segdot.h"
#include "dialogs/errorreport.h"
#include "dialogs/lcdpreviewwindow.h"
#include "dialogs/sourcetexts.h"
#include "formats/exportfilters.h"
#include "ui/glyphtoolitems.h"
#include "ui/placement.h"
#include "ui/stringgrid.h"
#include "ui/version.h"

#include <QFileDialog>
#include <QMenuBar>
#include <QScreen>

#include <memory>

namespace kelvane {

void TMainForm::createMainMenu()
{
    MainMenu = menuBar();
    createFileMenu();
    createEditMenu();
    createHiddenAndHelpMenus();
    createLanguageMenu();
}

QMenu *TMainForm::addTitledMenu(const char *title)
{
    QMenu *menu = MainMenu->addMenu(QString());
    setSourceText(menu->menuAction(), "text", staticMetaObject.className(), title);
    return menu;
}

// Every command runs inside the error report, so a failed file operation is shown and the
// editor goes on. The hint is kept on the item; nothing displays it.
QAction *TMainForm::addCommand(QMenu *menu, const char *caption, const char *hint,
                               void (TMainForm::*handler)())
{
    QAction *item = menu->addAction(QString());
    setSourceText(item, "text", staticMetaObject.className(), caption);
    setSourceText(item, "Hint", staticMetaObject.className(), hint);
    connect(item, &QAction::triggered, this,
            [this, handler] { reportErrors(this, [this, handler] { (this->*handler)(); }); });
    return item;
}

void TMainForm::createFileMenu()
{
    FileMenu = addTitledMenu(QT_TR_NOOP("ファイル(&F)"));
    FileOpenItem = addCommand(FileMenu, QT_TR_NOOP("開く(&O)..."),
                              QT_TR_NOOP("既存のファイルを開きます"), &TMainForm::FileOpen);
    FileSaveAsItem =
        addCommand(FileMenu, QT_TR_NOOP("名前をつけて保存(&A)..."),
                   QT_TR_NOOP("ファイルを別の名前をつけて保存します"), &TMainForm::FileSaveAs);
    outsrc = addCommand(FileMenu, QT_TR_NOOP("ソース出力(&S)"), "", &TMainForm::outsrcClick);
    createImportItems();
    FileMenu->addSeparator();
    N2 = FileMenu->addAction(QString());
    setSourceText(N2, "text", staticMetaObject.className(), QT_TR_NOOP("印刷プレビュー"));
    N2->setVisible(false);
    FilePrintItem = addCommand(FileMenu, QT_TR_NOOP("印刷(&P)..."),
                               QT_TR_NOOP("ファイルを印刷します"), &TMainForm::FilePrint);
    FilePrintSetupItem =
        addCommand(FileMenu, QT_TR_NOOP("プリンタの設定(&R)..."),
                   QT_TR_NOOP("プリンタの設定を変更します"), &TMainForm::FilePrintSetup);
    FileMenu->addSeparator();
    FileExitItem = addCommand(FileMenu, QT_TR_NOOP("終了(&X)"),
                              QT_TR_NOOP("このアプリケーションを終了します"), &TMainForm::FileExit);
}

void TMainForm::createEditMenu()
{
    EditMenu = addTitledMenu(QT_TR_NOOP("編集(&E)"));
    EditCopyItem = addCommand(EditMenu, QT_TR_NOOP("コピー(&C)"),
                              QT_TR_NOOP("選択された項目をクリップボードへコピーします"),
                              &TMainForm::EditCopy);
    EditCopyItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    EditPasteItem =
        addCommand(EditMenu, QT_TR_NOOP("貼り付け(&P)"),
                   QT_TR_NOOP("クリップボードの内容を貼り付けます"), &TMainForm::EditPaste);
    EditPasteItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    EditMenu->addSeparator();
    createUndoItems();
    createGlyphToolItems();
}

// Appended after the original items, so that those keep their places.
void TMainForm::createGlyphToolItems()
{
    EditMenu->addSeparator();
    for (const GlyphToolItem &item : glyphToolTable()) {
        QAction *action = EditMenu->addAction(QString());
        setSourceText(action, "text", GlyphToolContext, item.caption);
        action->setShortcut(item.shortcut);
        action->setData(int(item.tool));
        const GlyphTool tool = item.tool;
        connect(action, &QAction::triggered, this,
                [this, tool] { reportErrors(this, [this, tool] { useGlyphTool(tool); }); });
        mGlyphToolItems << action;
    }
    EditMenu->addSeparator();
    mLcdPreviewItem = addCommand(EditMenu, QT_TR_NOOP("LCD プレビュー(&L)..."),
                                 QT_TR_NOOP("フォントで書いた文字を液晶表示器の姿で見ます"),
                                 &TMainForm::showLcdPreview);
}

void TMainForm::addGlyphToolsToPopup()
{
    PopupMenu->addSeparator();
    for (const GlyphToolItem &item : glyphToolTable()) {
        const GlyphTool tool = item.tool;
        QAction *action = PopupMenu->addAction(QString());
        setSourceText(action, "text", StepContext, item.name);
        connect(action, &QAction::triggered, this, [this, tool] { useGlyphTool(tool); });
    }
}

void TMainForm::useGlyphTool(GlyphTool tool)
{
    for (const GlyphToolItem &item : glyphToolTable())
        if (item.tool == tool)
            changeSelectedGlyph(QString::fromUtf8(item.name), [tool](Glyph &glyph) {
                glyph.setDots(applyGlyphTool(tool, glyph.dots()));
            });
}

// Made at the first opening, so that start-up neither builds it nor reads its settings.
// Right of the editor where the screen has room, else left of it, else moved in on the screen:
// the display beside the glyphs being drawn, not wherever the window system puts it.
void TMainForm::placeBeside(QWidget &window) const
{
    const QRect editor = frameGeometry();
    const QRect available = screen()->availableGeometry();
    const QSize size = window.sizeHint();
    constexpr int Gap = 8;
    QRect placed(editor.topRight() + QPoint(Gap + 1, 0), size);
    if (!available.contains(placed)) {
        const QRect left(QPoint(editor.left() - Gap - size.width(), editor.top()), size);
        placed = available.contains(left) ? left : QRect(placedOnScreen(placed, available), size);
    }
    window.move(placed.topLeft());
}

void TMainForm::showLcdPreview()
{
    if (!mLcdPreview) {
        mLcdPreview = new LcdPreviewWindow(mFontTable, this);
        connect(this, &TMainForm::glyphsChanged, mLcdPreview, &LcdPreviewWindow::redraw);
        placeBeside(*mLcdPreview);
    }
    mLcdPreview->show();
    mLcdPreview->raise();
    mLcdPreview->activateWindow();
}

// C1 stands between Edit and About and stays hidden, like N2.
void TMainForm::createHiddenAndHelpMenus()
{
    C1 = addTitledMenu(QT_TR_NOOP("設定(&C)"));
    C1->menuAction()->setCheckable(true);
    C1->menuAction()->setChecked(true);
    C1->menuAction()->setVisible(false);
    BITc1 = C1->addAction(QString());
    setSourceText(BITc1, "text", staticMetaObject.className(), QT_TR_NOOP("BIT位置設定(&c)"));
    HelpMenu = addTitledMenu(QT_TR_NOOP("About(&H)"));
    HelpAboutItem = addCommand(HelpMenu, QT_TR_NOOP("バージョン情報(&A)..."),
                               QT_TR_NOOP("プログラムの情報を表示します"), &TMainForm::HelpAbout);
}

void TMainForm::PopUpMenuCreateset()
{
    PopupMenu = new QMenu(this);
    const struct
    {
        const char *caption;
        void (TMainForm::*handler)();
    } items[] = {
        {QT_TRANSLATE_NOOP("Step", "全点灯"), &TMainForm::AllShapeTurnOn},
        {QT_TRANSLATE_NOOP("Step", "全消灯"), &TMainForm::AllShapeTurnOff},
        {QT_TRANSLATE_NOOP("Step", "編集"), &TMainForm::StringGrid1DblClick},
        {QT_TRANSLATE_NOOP("Step", "コピー"), &TMainForm::AllShapeCopy},
        {QT_TRANSLATE_NOOP("Step", "貼り付け"), &TMainForm::AllShapePaset},
    };
    for (const auto &item : items) {
        QAction *action = PopupMenu->addAction(QString());
        setSourceText(action, "text", StepContext, item.caption);
        connect(action, &QAction::triggered, this, item.handler);
    }
    addGlyphToolsToPopup();
}

// The position inside the grid is added to the window's outer corner as it is, so the menu
// opens right of the pointer and higher than it.
void TMainForm::StringGrid1ContextPopup(QPoint MousePos, bool &)
{
    mLastMouse = MousePos;
    const QRect outer = frameGeometry();
    PopupMenu->popup(QPoint(MousePos.x() + outer.left() + 20, MousePos.y() + outer.top()));
}

Glyph *TMainForm::selectedGlyphAgain()
{
    if (mSelRow < 1 || mSelCol < 1 || mSelRow > 16 || mSelCol > 16)
        return nullptr;
    SimpleSet(mSelCol, mSelRow);
    return &mFontTable.glyph(cellCode(mSelCol, mSelRow));
}

void TMainForm::changeSelectedGlyph(const QString &text, const std::function<void(Glyph &)> &action)
{
    if (selectedGlyphAgain())
        recordChange(text, cellCode(mSelCol, mSelRow), action);
}

void TMainForm::AllShapeTurnOn()
{
    changeSelectedGlyph(QStringLiteral("全点灯"),
                        [](Glyph &glyph) { AllShapePropSet(glyph, true); });
}

void TMainForm::AllShapeTurnOff()
{
    changeSelectedGlyph(QStringLiteral("全消灯"),
                        [](Glyph &glyph) { AllShapePropSet(glyph, false); });
}

void TMainForm::AllShapeCopy()
{
    if (Glyph *glyph = selectedGlyphAgain())
        AllShapePropCopy(CopyShape->glyph(), *glyph);
}

void TMainForm::AllShapePaset()
{
    changeSelectedGlyph(QStringLiteral("貼り付け"),
                        [this](Glyph &glyph) { AllShapePropCopy(glyph, CopyShape->glyph()); });
}

void TMainForm::EditCopy()
{
    AllShapeCopy();
}

void TMainForm::EditPaste()
{
    AllShapePaset();
}

void TMainForm::FileExit()
{
    close();
}

void TMainForm::HelpAbout()
{
    std::unique_ptr<TAboutBox> box(new TAboutBox(this));
    AboutBox = box.get();
    box->exec();
    AboutBox = nullptr;
}

namespace {

// 1-based. With the patterns hidden, this Qt names the selected filter by its label alone.
int selectedFilterIndex(const QFileDialog &dialog)
{
    const QString selected = dialog.selectedNameFilter().simplified();
    const QStringList filters = dialog.nameFilters();
    for (qsizetype i = 0; i < filters.size(); ++i)
        if (filters[i] == selected ||
            filters[i].simplified().startsWith(selected + QStringLiteral(" (")))
            return int(i) + 1;
    return 0;
}

} // namespace

// The format follows from the filter index alone; a name without an extension gets the
// format's, and the dialog keeps the completed name for the next export.
void TMainForm::outsrcClick()
{
    if (SaveDialog1()->exec() != QDialog::Accepted)
        return;
    const int filterIndex = selectedFilterIndex(*SaveDialog1());
    const QString fileName =
        completedFileName(SaveDialog1()->selectedFiles().value(0), filterIndex);
    SaveDialog1()->selectFile(fileName);
    exportSource(mFontTable, fileName, filterIndex);
}

} // namespace kelvane
