#pragma once

#include "dialogs/importedtable.h"
#include "model/fontreading.h"
#include "model/fonttable.h"
#include "model/glyph.h"
#include "render/fontsheet.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QFileDialog;
class QMenu;
class QMenuBar;
class QStatusBar;
class QAction;
class QDragEnterEvent;
class QDropEvent;
class QPrinter;
class QUndoStack;

namespace kelvane {

class LcdPreviewWindow;
class StringGrid;
class TSEGDOT;

// The main window: the 16 x 16 grid of glyphs with its headers, the status line and the
// commands on the font.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;
    QPrinter &printer();

    // The components, under their layout names.
    TSEGDOT *CopyShape;
    QStatusBar *StatusLine;
    StringGrid *StringGrid1;
    QMenuBar *MainMenu;
    QMenu *FileMenu;
    QAction *FileOpenItem;
    QAction *FileSaveAsItem;
    QAction *outsrc;
    QAction *FileImportItem;
    QAction *FileTableItem;
    QAction *N2;
    QAction *FilePrintItem;
    QAction *FilePrintSetupItem;
    QAction *FileExitItem;
    QMenu *EditMenu;
    QAction *EditCopyItem;
    QAction *EditPasteItem;
    QAction *EditUndoItem;
    QAction *EditRedoItem;
    QMenu *C1;
    QAction *BITc1;
    QMenu *HelpMenu;
    QAction *HelpAboutItem;
    // 言語 / Language, after About: one item a language, the one in use checked.
    QMenu *LanguageMenu;
    // The cell popup menu, opened only by StringGrid1ContextPopup.
    QMenu *PopupMenu;
    // The file dialogs, kept by the window once made. They are made at their first use, as a
    // file dialog costs more than the rest of the start-up.
    QFileDialog *OpenDialog();
    QFileDialog *SaveDialog();
    QFileDialog *SaveDialog1();
    QFileDialog *ImportFileDialog();
    QFileDialog *TableSaveDialog();

    // The 256 glyphs by character code: the glyph widgets of the grid.
    const FontTable &fontTable() const { return mFontTable; }
    TSEGDOT *glyphWidget(int code) const { return mGlyphWidgets[code]; }
    int selectedColumn() const { return mSelCol; }
    int selectedRow() const { return mSelRow; }
    QPoint lastMousePosition() const { return mLastMouse; }
    const QString &currentFileName() const { return mFileName; }
    // The changes of the commands to the font, one step per user action.
    QUndoStack *undoStack() const { return mUndoStack; }

    // Loads the font named after the program's name, if any, as File Open loads a chosen one.
    void openFromCommandLine(const QStringList &arguments);
    // Files dropped on the window: the first opened (a .SUG font as File Open, anything else in
    // the import dialog), the others named in a message box.
    void openDroppedFiles(const QStringList &paths);
    // The import dialog on a file or a font name, its result one step to undo.
    void importFile(const QString &name);
    // One of the glyph tools on the selected cell's glyph, as one step to undo.
    void useGlyphTool(GlyphTool tool);

    // The glyph tools of the Edit menu, in menu order, then the LCD preview item.
    const QList<QAction *> &glyphToolItems() const { return mGlyphToolItems; }
    QAction *lcdPreviewItem() const { return mLcdPreviewItem; }
    // Made at its first opening; nullptr before.
    LcdPreviewWindow *lcdPreviewWindow() const { return mLcdPreview; }

    // The window's outer width; where no window manager draws a frame, the frame the platform
    // would draw (3 pixels each side) is added.
    int outerWidth() const;
    // Prints the font sheet on the current printer.
    void Printer_Out();
    // The same sheet on any printer, PDF included. Throws when the job can't start.
    void printSheet(QPrinter &printer);
    SheetGrid sheetGrid() const;

    void SimpleSet(int Acol, int Arow);
    void Data_Change(int Vcol, int Vrow);
    void DialoginitalDir();

public slots:
    void FileOpen();
    void FileSaveAs();
    void outsrcClick();
    void FileImport();
    void FileTableExport();
    void FilePrint();
    void FilePrintSetup();
    void FileExit();
    void EditCopy();
    void EditPaste();
    void EditUndo();
    void EditRedo();
    void HelpAbout();
    void AllShapeTurnOn();
    void AllShapeTurnOff();
    void AllShapeCopy();
    void AllShapePaset();
    void showLcdPreview();
    void placeBeside(QWidget &window) const;
    QAction *itemWithShortcut(const QKeySequence &keys) const;

signals:
    // Any glyph of the font may have changed: an edit, a tool, undo, redo, an import, Open.
    void glyphsChanged();

private slots:
    void StringGrid1DrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect);
    void StringGrid1SelectCell(int ACol, int ARow, bool &CanSelect);
    void StringGrid1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void StringGrid1MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void ShapeMouseDown(kelvane::TSEGDOT *Sender, Qt::MouseButton Button,
                        Qt::KeyboardModifiers Shift, int X, int Y);
    void ShapeMouseMove(kelvane::TSEGDOT *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void StringGrid1DblClick();
    void StringGrid1KeyDown(int &Key, Qt::KeyboardModifiers Shift);
    void StringGrid1ContextPopup(QPoint MousePos, bool &Handled);

private:
    void FormCreate();
    void createComponents();
    QFileDialog *createFileDialog(QFileDialog *&dialog, int acceptMode, const QString &filter);
    void createMainMenu();
    void createFileMenu();
    void createEditMenu();
    void createHiddenAndHelpMenus();
    // caption and hint are source texts, marked with QT_TR_NOOP: a language switch words them
    // again.
    QAction *addCommand(QMenu *menu, const char *caption, const char *hint,
                        void (TMainForm::*handler)());
    QMenu *addTitledMenu(const char *title);
    void createLanguageMenu();
    void translateFileDialogs();
    // Every text of the window in the language now installed.
    void translateTexts();
    void PopUpMenuCreateset();
    void createGlyphToolItems();
    void addGlyphToolsToPopup();
    // The glyph of the selected cell, selected again; nullptr while no glyph cell is selected.
    Glyph *selectedGlyphAgain();
    void setGridHeaders();
    void createGlyphWidgets();
    void nameGlyphWidgets();
    TSEGDOT *createGlyphWidget(int c, int r);
    void StringGridMoseDownleft(int x, int y);
    void setCaptionFile(const QString &fileName);
    void showWrongFormat();
    void loadFont(const QString &fileName);
    // Runs action on the glyph of code and keeps it as one step to undo, if it changed a dot.
    void recordChange(const QString &text, int code, const std::function<void(Glyph &)> &action);
    void changeSelectedGlyph(const QString &text, const std::function<void(Glyph &)> &action);
    // Makes code's cell the selected and the current cell.
    void selectCode(int code);
    void createUndoItems();
    void nameUndoSteps();
    void createImportItems();
    // Replaces the font's dots as one step to undo, when any differs.
    void recordFontChange(const QString &text, const FontDots &after);
    // How far the window with this frame moves to stand whole on its screen.
    QPoint shiftOnScreen(const QRect &frame) const;

    // On a screen too small for the fixed window, the client scrolls inside a window that
    // fits, so row 0x0F and the status line stay in reach; where the window fits, nothing
    // changes. Run at the first show for the window's screen.
    void fitToScreen(const QSize &available);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QUndoStack *mUndoStack = nullptr;
    bool mPlaced = false;

    const QString mTitlePrefix = QStringLiteral("Kelvane ");
    QString mDialogFolder;
    QFileDialog *mOpenDialog = nullptr;
    QFileDialog *mSaveDialog = nullptr;
    QFileDialog *mSaveDialog1 = nullptr;
    QFileDialog *mImportDialog = nullptr;
    QFileDialog *mTableSaveDialog = nullptr;
    QString mFileName;
    int mSelCol = 0;
    int mSelRow = 0;
    QPoint mLastMouse{0, 0};
    FontTable mFontTable;
    TSEGDOT *mGlyphWidgets[GlyphCount] = {};
    // Made at the first print or setup, so that start-up does not wait for the print system;
    // it keeps the choices of the setup dialog for the next print.
    std::unique_ptr<QPrinter> mPrinter;
    QList<QAction *> mGlyphToolItems;
    QAction *mLcdPreviewItem = nullptr;
    LcdPreviewWindow *mLcdPreview = nullptr;
    // The table imported last, offered to テーブル出力 as it was read; a font opened forgets it.
    std::optional<ImportedTable> mImportedTable;
};

} // namespace kelvane
