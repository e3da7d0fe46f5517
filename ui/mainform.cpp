#include "ui/mainform.h"

#include "controls/segdot.h"
#include "dialogs/errorreport.h"
#include "dialogs/lcdpreviewwindow.h"
#include "dialogs/locksave.h"
#include "dialogs/sourcetexts.h"
#include "formats/exportfilters.h"
#include "model/sugfile.h"
#include "ui/fselect.h"
#include "ui/placement.h"
#include "ui/startfolder.h"
#include "ui/stringgrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QUndoStack>
#include <QWindow>

#include <bit>
#include <memory>

namespace kelvane {

namespace {

constexpr int GridSize = 17; // a header row and column, then 16 x 16 glyph cells
const QString FontFilter = QStringLiteral("USEGFONT IMEAGE FILES(*.SUG)|*.SUG|ALLFILES(*.*)|*.*");

// A file longer than a font opens; what follows the font is not kept by the next save.
void noteBytesAfterFont(QWidget *parent, const QString &fileName)
{
    QMessageBox::information(parent, QStringLiteral("Kelvane"),
                             TMainForm::tr("%1: フォントの 1808 バイトの後にもデータがあります。"
                                           "その部分は読み込んでいません。")
                                 .arg(fileName));
}

QString hexDigits(int value, int width)
{
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

// A filter string of label|pattern pairs as Qt name filters: the label as shown, in the
// language now installed (FileFilterContext), with the pattern that really filters in
// brackets after it.
QStringList nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QCoreApplication::translate(FileFilterContext, parts[i].toUtf8().constData()) +
                       QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return filters;
}

// The filters again in the language now installed, the chosen one still chosen.
void translateFilters(QFileDialog &dialog)
{
    const qsizetype chosen = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    const QStringList filters = nameFilters(dialog.property("sourceFilter").toString());
    dialog.setNameFilters(filters);
    if (chosen >= 0 && chosen < filters.size())
        dialog.selectNameFilter(filters[chosen]);
}

// On a real window system the file-name completion is a window of its own, which a dialog
// closed by Return on a typed name would leave on screen.
void hidePopups(QFileDialog &dialog)
{
    for (QCompleter *completer : dialog.findChildren<QCompleter *>())
        if (completer->popup()->isVisible())
            completer->popup()->hide();
}

} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    createComponents();
    FormCreate();
}

void TMainForm::createComponents()
{
    auto *client = new QWidget(this);
    client->setFixedSize(645, 657);
    setCentralWidget(client);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    setFont(font);

    CopyShape = new TSEGDOT(client); // the copy buffer; the grid lies over it
    CopyShape->move(496, 104);
    StatusLine = new QStatusBar(client);
    StatusLine->setSizeGripEnabled(false);
    StatusLine->setGeometry(0, 631, 645, 26);
    StringGrid1 = new StringGrid(GridSize, GridSize, client);
    StringGrid1->setGeometry(4, 0, 633, 625);
    mUndoStack = new QUndoStack(this);
    createMainMenu();
    setAcceptDrops(true);

    layout()->setSizeConstraint(QLayout::SetFixedSize); // not resizable
    move(516, 44);
}

QFileDialog *TMainForm::createFileDialog(QFileDialog *&dialog, int acceptMode,
                                         const QString &filter)
{
    if (dialog)
        return dialog;
    dialog = new QFileDialog(this);
    dialog->setOption(QFileDialog::DontUseNativeDialog); // the same dialog everywhere, testable
    dialog->setAcceptMode(QFileDialog::AcceptMode(acceptMode));
    dialog->setFileMode(acceptMode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive); // *.SUG also lists font.sug
    dialog->setProperty("sourceFilter", filter);
    dialog->setNameFilters(nameFilters(filter));
    dialog->setOption(QFileDialog::HideNameFilterDetails); // the labels as written, once
    dialog->setDirectory(mDialogFolder);
    connect(dialog, &QDialog::finished, dialog, [dialog] { hidePopups(*dialog); });
    return dialog;
}

QFileDialog *TMainForm::OpenDialog()
{
    return createFileDialog(mOpenDialog, QFileDialog::AcceptOpen, FontFilter);
}

QFileDialog *TMainForm::SaveDialog()
{
    if (mSaveDialog)
        return mSaveDialog;
    createFileDialog(mSaveDialog, QFileDialog::AcceptSave, FontFilter);
    mSaveDialog->setDefaultSuffix(QStringLiteral("SUG"));
    mSaveDialog->setWindowTitle(QStringLiteral("SAVE IMEAGE DATA")); // the same in every language
    return mSaveDialog;
}

QFileDialog *TMainForm::SaveDialog1()
{
    if (mSaveDialog1)
        return mSaveDialog1;
    createFileDialog(mSaveDialog1, QFileDialog::AcceptSave, exportFilterString());
    setSourceText(mSaveDialog1, "windowTitle", staticMetaObject.className(),
                  QT_TR_NOOP("ソース出力"));
    return mSaveDialog1;
}

void TMainForm::FormCreate()
{
    setWindowTitle(mTitlePrefix + tr("[新規ファイル]"));
    PopUpMenuCreateset();
    setGridHeaders();
    connect(StringGrid1, &StringGrid::DrawCell, this, &TMainForm::StringGrid1DrawCell);
    connect(StringGrid1, &StringGrid::SelectCell, this, &TMainForm::StringGrid1SelectCell);
    connect(StringGrid1, &StringGrid::MouseDown, this, &TMainForm::StringGrid1MouseDown);
    connect(StringGrid1, &StringGrid::MouseMove, this, &TMainForm::StringGrid1MouseMove);
    connect(StringGrid1, &StringGrid::DblClick, this, &TMainForm::StringGrid1DblClick);
    connect(StringGrid1, &StringGrid::KeyDown, this, &TMainForm::StringGrid1KeyDown);
    connect(StringGrid1, &StringGrid::ContextPopup, this, &TMainForm::StringGrid1ContextPopup);
    createGlyphWidgets();
    nameGlyphWidgets();
    connect(this, &TMainForm::glyphsChanged, this, &TMainForm::nameGlyphWidgets);
    DialoginitalDir();
    StringGrid1->setFocus(); // Enter and the arrow keys work at once
}

void TMainForm::setGridHeaders()
{
    StringGrid1->SetCells(0, 0, QStringLiteral("adrs"));
    for (int c = 0; c < GridSize; ++c) {
        StringGrid1->SetColWidths(c, 35);
        if (c >= 1)
            StringGrid1->SetCells(c, 0, QStringLiteral("0x") + hexDigits((c - 1) * 16, 2));
    }
    for (int r = 0; r < GridSize; ++r) {
        StringGrid1->SetRowHeights(r, 35);
        if (r >= 1)
            StringGrid1->SetCells(0, r, QStringLiteral("0x") + hexDigits(r - 1, 2));
    }
    StringGrid1->SetRowHeights(0, 20);
    StringGrid1->SetColWidths(0, 35);
}

// What a screen reader says of a cell: "0x41 A、点灯 17 個". The texts are translated once, not
// for each of the 256 cells: this runs at every start.
void TMainForm::nameGlyphWidgets()
{
    const QString space = tr(" 空白");
    const QString pattern = tr("%1%2、点灯 %3 個");
    for (int code = 0; code < GlyphCount; ++code) {
        const bool shown = (code > 0x20 && code < 0x7F) || code > 0xA0;
        const QString character = code == 0x20 ? space
                                  : shown      ? QStringLiteral(" ") + QChar(code)
                                               : QString();
        const int lit = std::popcount(quint64(mFontTable.glyph(code).dots()));
        mGlyphWidgets[code]->setAccessibleName(pattern.arg(codeName(code), character).arg(lit));
    }
}

// Column by column, so that the widgets are made in character-code order.
void TMainForm::createGlyphWidgets()
{
    for (int c = 1; c < GridSize; ++c)
        for (int r = 1; r < GridSize; ++r) {
            TSEGDOT *shape = createGlyphWidget(c, r);
            mGlyphWidgets[cellCode(c, r)] = shape;
            mFontTable.setEntry(cellCode(c, r), shape->glyph());
        }
}

TSEGDOT *TMainForm::createGlyphWidget(int c, int r)
{
    auto *shape = new TSEGDOT(StringGrid1);
    const int line = StringGrid1->GridLineWidth();
    int top = 0;
    for (int k = 0; k < r; ++k)
        top += StringGrid1->RowHeights(k) + line;
    shape->resize(StringGrid1->ColWidths(c) - 10, StringGrid1->RowHeights(r) - 1);
    shape->move(StringGrid1->ColWidths(0) + (35 + line) * (c - 1) + 5, top + 2);
    shape->SetBrushColor(Qt::black);
    shape->SetVisible(true);
    connect(shape, &TSEGDOT::MouseDown, this, &TMainForm::ShapeMouseDown);
    connect(shape, &TSEGDOT::MouseMove, this, &TMainForm::ShapeMouseMove);
    connect(shape, &TSEGDOT::DblClick, this, &TMainForm::StringGrid1DblClick);
    return shape;
}

void TMainForm::translateFileDialogs()
{
    for (QFileDialog *dialog :
         {mSaveDialog, mSaveDialog1, mOpenDialog, mImportDialog, mTableSaveDialog})
        if (dialog)
            translateFilters(*dialog);
    if (mImportDialog)
        if (auto *families =
                mImportDialog->findChild<QComboBox *>(QStringLiteral("fontFamilyChoice")))
            families->setItemText(0, tr("(ファイルから選ぶ)"));
}

void TMainForm::DialoginitalDir()
{
    mDialogFolder = dialogStartFolder(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    for (QFileDialog *dialog :
         {mSaveDialog, mSaveDialog1, mOpenDialog, mImportDialog, mTableSaveDialog})
        if (dialog)
            dialog->setDirectory(mDialogFolder);
}

void TMainForm::StringGrid1DrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect)
{
    if (ARow != 0 && ACol != 0)
        return; // the glyph widget covers a glyph cell
    canvas.fillRect(Rect, canvas.brush());
    canvas.drawText(Rect, Qt::AlignCenter | Qt::TextSingleLine, StringGrid1->Cells(ACol, ARow));
}

void TMainForm::SimpleSet(int Acol, int Arow)
{
    if (Arow < 1 || Arow > 16 || Acol < 1 || Acol > 16)
        return;
    mSelCol = Acol;
    mSelRow = Arow;
    StatusLine->showMessage(QStringLiteral("ADR [0x") + hexDigits(Acol - 1, 1) +
                            hexDigits(Arow - 1, 1) + QLatin1Char(']'));
}

void TMainForm::StringGrid1SelectCell(int ACol, int ARow, bool &)
{
    SimpleSet(ACol, ARow);
}

void TMainForm::StringGrid1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    mLastMouse = QPoint(X, Y);
    const QPoint cell = StringGrid1->MouseCoord(X, Y);
    SimpleSet(cell.x(), cell.y());
}

void TMainForm::StringGrid1MouseMove(Qt::KeyboardModifiers, int, int)
{
}

void TMainForm::ShapeMouseDown(TSEGDOT *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                               int X, int Y)
{
    const int gridX = X + Sender->x();
    const int gridY = Y + Sender->y();
    const QPoint cell = StringGrid1->MouseCoord(gridX, gridY);
    StringGrid1->SetCol(cell.x());
    StringGrid1->SetRow(cell.y());
    StringGrid1MouseDown(Button, Shift, gridX, gridY);
}

void TMainForm::ShapeMouseMove(TSEGDOT *Sender, Qt::KeyboardModifiers Shift, int X, int Y)
{
    StringGrid1MouseMove(Shift, X + Sender->x(), Y + Sender->y());
}

void TMainForm::StringGrid1DblClick()
{
    StringGridMoseDownleft(mLastMouse.x(), mLastMouse.y());
}

void TMainForm::StringGridMoseDownleft(int x, int y)
{
    const QPoint cell = StringGrid1->MouseCoord(x, y);
    Data_Change(cell.x(), cell.y());
}

QAction *TMainForm::itemWithShortcut(const QKeySequence &keys) const
{
    for (QAction *item : findChildren<QAction *>())
        if (item->isEnabled() && item->shortcut() == keys)
            return item;
    return nullptr;
}

void TMainForm::StringGrid1KeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    // A shortcut the window did not take (without a window manager it may never be made
    // active) still runs its item instead of moving the cell cursor. Every item's shortcut
    // holds Ctrl, so plain keys skip the search.
    if (Shift & Qt::ControlModifier)
        if (QAction *item = itemWithShortcut(QKeySequence(QKeyCombination(Shift, Qt::Key(Key))))) {
            item->trigger();
            Key = 0;
            return;
        }
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        Data_Change(StringGrid1->Col(), StringGrid1->Row());
}

void TMainForm::Data_Change(int Vcol, int Vrow)
{
    if (Vrow < 1 || Vrow > 16 || Vcol < 1 || Vcol > 16)
        return;
    SimpleSet(Vcol, Vrow);
    const Glyph &cell = mFontTable.glyph(cellCode(Vcol, Vrow));
    std::unique_ptr<Tselects> dialog(new Tselects(this)); // freed however the run ends
    selects = dialog.get();
    AllShapePropCopy(dialog->SEGDOT1->glyph(), cell);
    const QPoint cursor = QCursor::pos();
    dialog->move(cursor); // the dialog's outer top-left corner at the mouse cursor
    const int code = cellCode(Vcol, Vrow);
    if (mLcdPreview)
        connect(dialog.get(), &Tselects::dotToggled, mLcdPreview,
                [&] { mLcdPreview->showEditedGlyph(code, &dialog->SEGDOT1->glyph()); });
    dialog->exec();
    if (mLcdPreview)
        mLcdPreview->showEditedGlyph(code, nullptr);
    if (dialog->windowTitle() == QStringLiteral("OK"))
        recordChange(QStringLiteral("編集"), code, // a step's name, as StepContext holds it
                     [&](Glyph &glyph) { AllShapePropCopy(glyph, dialog->SEGDOT1->glyph()); });
    selects = nullptr;
}

void TMainForm::setCaptionFile(const QString &fileName)
{
    mFileName = fileName;
    setWindowTitle(mTitlePrefix + QLatin1Char('[') + mFileName + QLatin1Char(']'));
}

void TMainForm::FileOpen()
{
    if (OpenDialog()->exec() != QDialog::Accepted)
        return;
    loadFont(OpenDialog()->selectedFiles().value(0));
}

// The caption names the file before it is read, so it names a file that failed too. Only a
// font really loaded clears the history: on a failure the steps still fit the font shown.
void TMainForm::loadFont(const QString &fileName)
{
    setCaptionFile(fileName);
    bool bytesAfterFont = false;
    const LoadOutcome outcome = readSugFile(mFontTable, mFileName, &bytesAfterFont);
    mImportedTable.reset();
    emit glyphsChanged();
    if (outcome == LoadOutcome::WrongFormat)
        showWrongFormat();
    else
        mUndoStack->clear();
    if (bytesAfterFont)
        noteBytesAfterFont(this, mFileName);
}

void TMainForm::openFromCommandLine(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return;
    const QString fileName = QFileInfo(arguments.at(1)).absoluteFilePath();
    reportErrors(this, [&] { loadFont(fileName); });
}

void TMainForm::FileSaveAs()
{
    if (SaveDialog()->exec() != QDialog::Accepted)
        return;
    setCaptionFile(SaveDialog()->selectedFiles().value(0));
    const std::optional<WriteNotes> saved =
        saveWaitingForLock(this, mFileName, encodeSug(mFontTable));
    if (saved && saved->unlocked)
        StatusLine->showMessage(tr("ファイルシステムがロックに対応していないため、"
                                   "ロックせずに保存しました"));
}

// Once, at the first show, when the window's size is final: the fixed position where the
// window fits the screen, moved in where it would not.
void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (mPlaced)
        return;
    mPlaced = true;
    if (screen())
        fitToScreen(screen()->availableGeometry().size());
    const QPoint shift = shiftOnScreen(frameGeometry());
    if (!shift.isNull())
        move(pos() + shift);
    windowHandle()->installEventFilter(this);
}

void TMainForm::fitToScreen(const QSize &available)
{
    // The frame is known only once a window manager framed the window; a title bar's worth
    // is left for it until then.
    const int frame = qMax(frameGeometry().height() - geometry().height(), 32);
    const int menu = menuBar()->sizeHint().height();
    const QSize client = centralWidget()->size();
    const int height = available.height() - frame - menu;
    if (height >= client.height() && available.width() >= client.width() + 8)
        return;
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(takeCentralWidget());
    setCentralWidget(scroll);
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int edge = 2 * scroll->frameWidth();
    scroll->setFixedSize(qMin(client.width() + bar + edge, available.width() - 8),
                         qMin(client.height() + bar + edge, qMax(height, 100)));
}

// An X window manager frames the window only once it maps it, so its title bar could push
// the window off the screen. At the first expose the frame is known, and the window is
// placed again with it, through the window itself: the widget keeps the frame it saw at the
// show. Where the frame was known at the show, this moves nothing.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *window = windowHandle();
    if (watched == window && event->type() == QEvent::Expose) {
        window->removeEventFilter(this);
        const QPoint shift = shiftOnScreen(window->frameGeometry());
        if (!shift.isNull())
            window->setPosition(window->position() + shift);
    }
    return QMainWindow::eventFilter(watched, event);
}

QPoint TMainForm::shiftOnScreen(const QRect &frame) const
{
    return placedOnScreen(frame, screen()->availableGeometry()) - frame.topLeft();
}

void TMainForm::showWrongFormat()
{
    QMessageBox box(QMessageBox::Critical, tr("エラー"), tr("ファイルフォーマットが異なります"),
                    QMessageBox::Cancel, this);
    box.exec();
}

} // namespace kelvane
