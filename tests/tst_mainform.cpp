/*
 * Drives the editor's main form and its glyph edit dialog with simulated clicks and keys, and
 * compares what they show, select and save with fixed values. A modal dialog blocks the call that
 * opens it, so tests set up a ModalAction first and then trigger the opening; the action reads and
 * leaves the dialog while that call is still waiting. visitEditDialog wraps this for the edit
 * dialog and returns what was seen, to be checked afterwards. Tests build their own forms, so
 * glyph changes do not carry over, but they share the temporary folder and the global selects
 * pointer.
 */
#include "controls/segdot.h"
#include "model/sugfile.h"
#include "render/fonts.h"
#include "tests/support/filedialog.h"
#include "tests/support/glyphart.h"
#include "tests/support/mainformclicks.h"
#include "tests/support/modal.h"
#include "ui/fselect.h"
#include "ui/mainform.h"
#include "ui/stringgrid.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <bit>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// The tests take this text as the sign of which cell is selected: "ADR [0x41]" for a cell, empty
// as long as none has been chosen.
QString status(const TMainForm &form)
{
    return form.StatusLine->currentMessage();
}

// A double-click as a real mouse sends it: press, release, double-click, release.
void doubleClick(QWidget *widget, QPoint at)
{
    // The first press already acts as a plain click, so a cell is selected before the double-click
    // arrives, and a dot of the matrix is toggled twice in all.
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Reads what the edit dialog shows, then leaves it with the given button.
struct DialogVisit
{
    // Seven lines of five characters, '#' for a lit dot and '.' for a dark one, read before the
    // dialog was left.
    QString art;
    // The main form's status line while the dialog was open, or "no dialog" when none came up.
    QString status;
};

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    // Runs trigger, which opens the edit dialog, and leaves it through leave.
    DialogVisit visitEditDialog(TMainForm &form, const std::function<void()> &trigger,
                                const std::function<void(Tselects *)> &leave)
    {
        // Filled in by the action below through a reference, while trigger() is still running; it
        // is complete once trigger() returns.
        DialogVisit visit;
        ModalAction action([&](QWidget *modal) {
            auto *dialog = qobject_cast<Tselects *>(modal);
            // Some other modal window is closed, so that trigger() can return instead of hanging
            // the run. The visit then keeps its empty strings.
            if (!dialog) {
                modal->close();
                return;
            }
            // Both are read before leave runs, since leave closes the dialog and may change the
            // glyph.
            visit.art = glyphToArt(dialog->SEGDOT1->glyph());
            visit.status = status(form);
            leave(dialog);
        });
        trigger();
        // No real status looks like this text, so callers that expect nothing to open can simply
        // compare with it.
        if (!action.wasSeen())
            visit.status = QStringLiteral("no dialog");
        return visit;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        installFontSubstitutions();
    }

    void startUpState()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QString("Kelvane [新規ファイル]"));
        QCOMPARE(status(form), QString());
        // The heights add up: the grid takes 0 to 624, the status line starts at 631 and is 26
        // high, which ends exactly at 657.
        QCOMPARE(form.centralWidget()->size(), QSize(645, 657));
        QCOMPARE(form.StringGrid1->geometry(), QRect(4, 0, 633, 625));
        QCOMPARE(form.StatusLine->geometry(), QRect(0, 631, 645, 26));
        QVERIFY(form.StringGrid1->hasFocus());
        for (int code = 0; code < 256; ++code)
            QCOMPARE(glyphToArt(form.fontTable().glyph(code)), QString("#####\n").repeated(7));
        // Compares addresses, not dots: the cell's widget draws the very Glyph that the font table
        // holds, so a change to the table needs no copying to the widget.
        QCOMPARE(&form.fontTable().glyph(0x41), &form.glyphWidget(0x41)->glyph());
    }

    void gridLayout()
    {
        TMainForm form;
        const StringGrid &grid = *form.StringGrid1;
        // The header row is 20 high and the other cells are 35 by 35, with a one-pixel line after
        // each. Cell (1, 1) thus starts at (36, 21), and cell (16, 16) at 36 + 15 * 36 = 576 and
        // 21 + 15 * 36 = 561.
        QCOMPARE(grid.CellRect(0, 0), QRect(0, 0, 35, 20));
        QCOMPARE(grid.CellRect(1, 1), QRect(36, 21, 35, 35));
        QCOMPARE(grid.CellRect(16, 16), QRect(576, 561, 35, 35));
        QCOMPARE(grid.Cells(0, 0), QString("adrs"));
        QCOMPARE(grid.Cells(1, 0), QString("0x00"));
        QCOMPARE(grid.Cells(16, 0), QString("0xF0"));
        // Columns carry the high digit and rows the low one, both shifted by the header: row 11 is
        // digit 10, shown as 0x0A.
        QCOMPARE(grid.Cells(0, 11), QString("0x0A"));
        QCOMPARE(grid.Cells(5, 5), QString());
        QCOMPARE(form.glyphWidget(0x00)->geometry(), QRect(40, 23, 25, 34));
        // Code 0x41 is in column 5, row 2. The glyph sits 4 pixels right of and 2 below its cell's
        // corner: 180 + 4 = 184 and 57 + 2 = 59.
        QCOMPARE(form.glyphWidget(0x41)->geometry(), QRect(40 + 36 * 4, 23 + 36, 25, 34));
        QCOMPARE(form.glyphWidget(0xFF)->geometry(), QRect(580, 563, 25, 34));
        // The last cell ends at (610, 595), and the line just after it still counts as that cell.
        // One pixel further, in either direction, gives (-1, -1).
        QCOMPARE(grid.MouseCoord(611, 596), QPoint(16, 16)); // the last grid line
        QCOMPARE(grid.MouseCoord(612, 10), QPoint(-1, -1));
        QCOMPARE(grid.MouseCoord(10, 597), QPoint(-1, -1));
    }

    void clicksSelectCells()
    {
        TMainForm form;
        form.show();
        QTest::mouseClick(form.glyphWidget(0xFF), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(status(form), QString("ADR [0xFF]"));
        QCOMPARE(QPoint(form.StringGrid1->Col(), form.StringGrid1->Row()), QPoint(16, 16));
        // The click at (3, 3) in the glyph is kept in the grid's coordinates: 580 + 3 and 563 + 3.
        QCOMPARE(form.lastMousePosition(), QPoint(583, 566));

        // The margin left of the glyph of cell (5, 2) is the grid's own.
        const QRect cell = form.StringGrid1->CellRect(5, 2);
        // The cell starts at x 180 and its glyph at 184, so x 181 reaches the grid itself and not
        // the glyph widget. Both ways have to select the same cell.
        QTest::mouseClick(form.StringGrid1, Qt::LeftButton, {}, cell.topLeft() + QPoint(1, 10));
        QCOMPARE(status(form), QString("ADR [0x41]"));
        QCOMPARE(QPoint(form.selectedColumn(), form.selectedRow()), QPoint(5, 2));

        // A click on a header leaves the earlier selection as it was.
        QTest::mouseClick(form.StringGrid1, Qt::LeftButton, {}, QPoint(100, 10)); // header
        QCOMPARE(status(form), QString("ADR [0x41]"));
        // The right button selects as well, so a popup menu opened there works on the cell under
        // the mouse.
        QTest::mouseClick(form.glyphWidget(0x12), Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(status(form), QString("ADR [0x12]"));
    }

    // Arrows move a dot cursor in the edit dialog and Space toggles the dot under it, while
    // OK keeps the focus; a screen reader hears where the cursor is.
    void editDialogByKeyboard()
    {
        TMainForm form;
        form.show();
        // Copied before the dialog opens, since OK writes the changed glyph back into the table.
        const Glyph::DotBits before = form.fontTable().glyph(0x41).dots();
        bool hiddenAtFirst = false;
        QString spoken;
        {
            ModalAction action([&](QWidget *modal) {
                auto *dialog = qobject_cast<Tselects *>(modal);
                QVERIFY(dialog);
                // The cursor frame stays hidden until a key is used; it is checked here, before
                // the first arrow, and tested after the dialog has closed.
                hiddenAtFirst = !dialog->dotCursorFrame->isVisible();
                QWidget *focused = QApplication::focusWidget();
                QCOMPARE(focused, static_cast<QWidget *>(dialog->OK));
                // From (0, 0) the keys lead through (1, 0), (1, 1), (2, 1), (1, 1) and (1, 0). The
                // second Up stops at row 0 instead of wrapping round, so the last Down ends at (1,
                // 1).
                for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right,
                                          Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down})
                    QTest::keyClick(focused, key);
                QCOMPARE(dialog->dotCursor(), QPoint(1, 1));
                QTest::keyClick(focused, Qt::Key_Space);
                QVERIFY(dialog->isVisible()); // Space toggled the dot, it did not press OK
                QVERIFY(dialog->dotCursorFrame->isVisible());
                // Dot (1, 1) covers x 20 to 37 and y 18 to 33 of the matrix, the same limits that
                // hitTests checks with the mouse.
                QCOMPARE(dialog->dotCursorFrame->geometry(),
                         QRect(dialog->SEGDOT1->pos() + QPoint(20, 18), QSize(18, 16)));
                spoken = QAccessible::queryAccessibleInterface(dialog->dotCursorFrame)
                             ->text(QAccessible::Name);
                // Return, unlike Space, does press OK and so keeps the change.
                QTest::keyClick(focused, Qt::Key_Return);
            });
            form.Data_Change('A' / 16 + 1, 'A' % 16 + 1);
            QCOMPARE(action.seen(), 1);
        }
        QVERIFY(hiddenAtFirst);
        // The cursor's name is read after Space, so it tells the opposite of the old state. It
        // counts from 1: dot (1, 1) is spoken as column 2, row 2.
        const bool wasLit = before & Glyph::dotBit(1, 1);
        QCOMPARE(spoken, QString("列 2、行 2: ") + (wasLit ? "消灯" : "点灯"));
        // The exclusive or allows exactly one changed bit; a second toggled dot would fail here.
        QCOMPARE(form.fontTable().glyph(0x41).dots(), before ^ Glyph::dotBit(1, 1));
    }

    // Each cell tells a screen reader its code, character and how many dots are lit.
    void cellsHaveAccessibleNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("start");
        // The name begins with the code. A printable character follows as itself, the space as a
        // word because it could not be heard, and a control code is left out.
        QTest::newRow("A") << 0x41 << "0x41 A、点灯 ";
        QTest::newRow("space") << 0x20 << "0x20 空白、点灯 ";
        QTest::newRow("control code") << 0x07 << "0x07、点灯 ";
        QTest::newRow("Latin-1") << 0xE9 << "0xE9 é、点灯 ";
    }

    void cellsHaveAccessibleNames()
    {
        QFETCH(int, code);
        QFETCH(QString, start);
        TMainForm form;
        form.show();
        // Asks for the name anew at each call, so the second comparison sees the state after the
        // command.
        const auto spoken = [&] {
            return QAccessible::queryAccessibleInterface(form.glyphWidget(code))
                ->text(QAccessible::Name);
        };
        // Each lit dot is one bit of dots(), so the number of set bits is the number spoken.
        const int lit = std::popcount(quint64(form.fontTable().glyph(code).dots()));
        QCOMPARE(spoken(), start + QString::number(lit) + " 個");
        selectByClick(form, code);
        popupItem(form, "全消灯")->trigger();
        QCOMPARE(spoken(), start + "0 個");
    }

    void enterAndArrowsOpenTheCurrentCell()
    {
        TMainForm form;
        form.show();
        auto cancel = [](Tselects *dialog) { dialog->Cansel->click(); };
        DialogVisit visit = visitEditDialog(
            form, [&] { QTest::keyClick(form.StringGrid1, Qt::Key_Return); }, cancel);
        // Nothing has been clicked yet: Enter opens the cell the grid starts on, which is code
        // 0x00.
        QCOMPARE(visit.status, QString("ADR [0x00]"));

        QTest::keyClick(form.StringGrid1, Qt::Key_Right);
        QTest::keyClick(form.StringGrid1, Qt::Key_Down);
        // One step right and one down lead from cell (1, 1) to (2, 2), so both digits of the code
        // are 1.
        QCOMPARE(status(form), QString("ADR [0x11]"));
        // A new form has all glyphs alike, fully lit. Only a glyph that differs can show that the
        // dialog opened with the right cell's dots.
        drawGlyph(form.fontTable().glyph(0x11), LetterF);
        visit = visitEditDialog(
            form, [&] { QTest::keyClick(form.StringGrid1, Qt::Key_Enter, Qt::ShiftModifier); },
            cancel);
        QCOMPARE(visit.status, QString("ADR [0x11]"));
        QCOMPARE(visit.art, glyphToArt(form.fontTable().glyph(0x11)));
    }

    void doubleClicks()
    {
        TMainForm form;
        form.show();
        drawGlyph(form.fontTable().glyph(0x46), LetterF);
        auto cancel = [](Tselects *dialog) { dialog->Cansel->click(); };
        DialogVisit visit = visitEditDialog(
            form, [&] { doubleClick(form.glyphWidget(0x46), QPoint(5, 5)); }, cancel);
        QCOMPARE(visit.status, QString("ADR [0x46]"));
        QCOMPARE(visit.art, glyphToArt(form.fontTable().glyph(0x46)));

        // The point (10, 5) is in the corner header, cell (0, 0), which has no code to edit.
        visit = visitEditDialog(
            form, [&] { doubleClick(form.StringGrid1, QPoint(10, 5)); }, cancel);
        QCOMPARE(visit.status, QString("no dialog"));
    }

    void editDialogLayout()
    {
        Tselects dialog;
        QCOMPARE(dialog.windowTitle(), QString("Data Select"));
        QCOMPARE(dialog.size(), QSize(115, 173));
        // The title bar offers no close button, though close() still works and counts as CANCEL,
        // as okCopiesBackCancelDoesNot checks.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dialog.OK->geometry(), QRect(72, 143, 33, 25));
        QCOMPARE(dialog.Cansel->geometry(), QRect(9, 143, 57, 25));
        QCOMPARE(dialog.Cansel->text(), QString("CANCEL"));
        QCOMPARE(dialog.Panel2->geometry(), QRect(1, 1, 110, 136));
        QCOMPARE(dialog.SEGDOT1->geometry(), QRect(8, 8, 97, 113));
        QVERIFY(dialog.SEGDOT1->Sels());
    }

    void hitTests_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("dot");
        // The points lie on both sides of the dots' limits. Columns begin at x 0, 20, 38, 58 and
        // 76, and rows are tried at 17/18, 49/50 and 97/98. The outermost pixels, x 96 and y 112,
        // still belong to the last column and row.
        QTest::newRow("x 19, y 0") << 19 << 0 << QPoint(0, 0);
        QTest::newRow("x 20, y 1") << 20 << 1 << QPoint(1, 0);
        QTest::newRow("x 38, y 17") << 38 << 17 << QPoint(2, 0);
        QTest::newRow("x 57, y 18") << 57 << 18 << QPoint(2, 1);
        QTest::newRow("x 58, y 49") << 58 << 49 << QPoint(3, 2);
        QTest::newRow("x 75, y 50") << 75 << 50 << QPoint(3, 3);
        QTest::newRow("x 76, y 97") << 76 << 97 << QPoint(4, 5);
        QTest::newRow("x 96, y 98") << 96 << 98 << QPoint(4, 6);
        QTest::newRow("x 0, y 112") << 0 << 112 << QPoint(0, 6);
    }

    void hitTests()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, dot);
        Tselects dialog;
        selects = &dialog;
        dialog.show();
        QTest::mouseClick(dialog.SEGDOT1, Qt::LeftButton, {}, QPoint(x, y));
        QCOMPARE(dialog.windowTitle(), QString("%1::%2").arg(dot.x()).arg(dot.y()));
        // All dots are lit at first, so after one click exactly the dot that was hit has to be
        // dark.
        for (int ix = 0; ix < 5; ++ix)
            for (int iy = 0; iy < 7; ++iy)
                QCOMPARE(dialog.SEGDOT1->GetDot(ix, iy), QPoint(ix, iy) != dot);
        // The dialog is a local object, so the global pointer must not outlive it.
        // okCopiesBackCancelDoesNot also expects it to be null.
        selects = nullptr;
    }

    void matrixPresses()
    {
        Tselects dialog;
        dialog.show();
        // Only the left button toggles: after these two clicks the title and all the dots are
        // unchanged.
        QTest::mouseClick(dialog.SEGDOT1, Qt::RightButton, {}, QPoint(30, 30));
        QTest::mouseClick(dialog.SEGDOT1, Qt::MiddleButton, {}, QPoint(30, 30));
        QCOMPARE(dialog.windowTitle(), QString("Data Select"));
        QCOMPARE(glyphToArt(dialog.SEGDOT1->glyph()), QString("#####\n").repeated(7));

        // The point (30, 30) lies in dot (1, 1).
        doubleClick(dialog.SEGDOT1, QPoint(30, 30));
        QCOMPARE(dialog.windowTitle(), QString("1::1"));
        QVERIFY(dialog.SEGDOT1->GetDot(1, 1)); // toggled twice

        QTest::mousePress(dialog.SEGDOT1, Qt::LeftButton, {}, QPoint(30, 30));
        // The title follows the mouse while the button is held. Left of and above the matrix it
        // names the last dot, 4::6, not the first.
        QTest::mouseMove(dialog.SEGDOT1, QPoint(-5, -8));
        QCOMPARE(dialog.windowTitle(), QString("4::6"));
        QTest::mouseRelease(dialog.SEGDOT1, Qt::LeftButton, {}, QPoint(-5, -8));
        // The dot changed at the press; neither the move nor the release may toggle it back.
        QVERIFY(!dialog.SEGDOT1->GetDot(1, 1)); // one press, one toggle
    }

    void okCopiesBackCancelDoesNot_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::addColumn<bool>("copied");
        QTest::newRow("OK button") << "ok" << true;
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("CANCEL button") << "cancel" << false;
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("window close") << "close" << false;
    }

    void okCopiesBackCancelDoesNot()
    {
        QFETCH(QString, leaveBy);
        QFETCH(bool, copied);
        TMainForm form;
        form.show();
        // Taken as a starting value, because showing the form may already have asked for repaints.
        // Keeping the two changed dots adds 2, and a cancelled visit adds none.
        const int repaintsBefore = form.glyphWidget(0x41)->repaintRequests();
        visitEditDialog(
            form, [&] { form.Data_Change(5, 2); },
            [&](Tselects *dialog) {
                QTest::mouseClick(dialog->SEGDOT1, Qt::LeftButton, {}, QPoint(2, 3));    // [0,0]
                QTest::mouseClick(dialog->SEGDOT1, Qt::LeftButton, {}, QPoint(90, 110)); // [4,6]
                if (leaveBy == "ok")
                    dialog->OK->click();
                else if (leaveBy == "enter")
                    QTest::keyClick(dialog, Qt::Key_Return);
                else if (leaveBy == "cancel")
                    dialog->Cansel->click();
                else if (leaveBy == "esc")
                    QTest::keyClick(dialog, Qt::Key_Escape);
                else
                    dialog->close();
            });
        // Dot [0,0] is the first character of the first line and [4,6] the last one of the
        // seventh; both were lit and are dark after OK.
        const QString expected = copied ? ".####\n" + QString("#####\n").repeated(5) + "####.\n"
                                        : QString("#####\n").repeated(7);
        QCOMPARE(glyphToArt(form.fontTable().glyph(0x41)), expected);
        QCOMPARE(form.glyphWidget(0x41)->repaintRequests() - repaintsBefore, copied ? 2 : 0);
        QCOMPARE(status(form), QString("ADR [0x41]"));
        QCOMPARE(selects, nullptr);
    }

    void dataChangeIgnoresHeaders()
    {
        TMainForm form;
        // A row header, a column header, a column past the last one, and the (-1, -1) that
        // MouseCoord gives outside the grid.
        for (const QPoint cell : {QPoint(0, 3), QPoint(3, 0), QPoint(17, 1), QPoint(-1, -1)}) {
            const DialogVisit visit = visitEditDialog(
                form, [&] { form.Data_Change(cell.x(), cell.y()); },
                [](Tselects *dialog) { dialog->Cansel->click(); });
            QCOMPARE(visit.status, QString("no dialog"));
        }
        // The ignored cells are not selected either, so the status line is still empty.
        QCOMPARE(status(form), QString());
    }

    void saveAndOpenThroughTheDialogs()
    {
        TMainForm form;
        form.show();
        // One glyph is made different from a new form's, or the comparison at the end would also
        // pass if nothing had been loaded.
        drawGlyph(form.fontTable().glyph(0x41), LetterA);
        const QString typed = mDir.filePath("roundtrip"); // no extension: .SUG is added
        const QString saved = typed + ".SUG";
        {
            ModalAction action([&](QWidget *modal) { QVERIFY(chooseFile(modal, typed)); });
            form.FileSaveAsItem->trigger();
            QVERIFY(action.wasSeen());
        }
        QCOMPARE(form.windowTitle(), "Kelvane [" + saved + "]");
        QCOMPARE(QFileInfo(saved).size(), 1808);

        // A second form, so the dots can have come only through the file.
        TMainForm other;
        other.show();
        {
            ModalAction action([&](QWidget *modal) { QVERIFY(chooseFile(modal, saved)); });
            other.FileOpenItem->trigger();
            QVERIFY(action.wasSeen());
        }
        QCOMPARE(other.windowTitle(), "Kelvane [" + saved + "]");
        QVERIFY(sameDots(other.fontTable(), form.fontTable()));
    }

    void openFilterListsLowerCaseNames()
    {
        // A folder of its own, since mDir also holds the .SUG files of other tests and they would
        // appear in the list.
        QTemporaryDir folder;
        for (const char *name : {"lower.sug", "upper.SUG", "other.txt"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        TMainForm form;
        QFileDialog &dialog = *form.OpenDialog();
        QCOMPARE(dialog.nameFilters(),
                 QStringList({"USEGFONT IMEAGE FILES(*.SUG) (*.SUG)", "ALLFILES(*.*) (*.*)"}));
        dialog.setDirectory(folder.path());
        dialog.show();
        // This is the object name of the list inside Qt's own file dialog. A native dialog has no
        // such child, and the check below would then fail.
        auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(view);
        const auto listed = [&] {
            QStringList names;
            // The model holds a whole tree of folders, so the rows are counted under the view's
            // root, the folder being shown.
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                names << view->model()->index(row, 0, root).data().toString();
            names.sort();
            return names;
        };
        // The file system model fills its list in the background, so the names are asked for
        // repeatedly until they match or the time runs out.
        QTRY_COMPARE(listed(), QStringList({"lower.sug", "upper.SUG"}));
        dialog.hide();
    }

    void wrongFormatShowsTheBox()
    {
        TMainForm form;
        form.show();
        const QString bad = mDir.filePath("bad.SUG");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("0123456789") == 10);
        // Closed first, so that the ten bytes are on disk when the form reads the file.
        file.close();

        QString boxText;
        QStringList buttons;
        {
            // One trigger brings up two modal windows, the file dialog and then the message box.
            // The same action meets both and tells them apart by type, hence the count of 2.
            ModalAction action([&](QWidget *modal) {
                if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                    boxText = box->text();
                    // The standard buttons are noted as hex numbers, so a failed comparison shows
                    // which buttons the box had.
                    for (QAbstractButton *button : box->buttons())
                        buttons << QString::number(box->standardButton(button), 16);
                    box->button(QMessageBox::Cancel)->click();
                } else {
                    QVERIFY(chooseFile(modal, bad));
                }
            });
            form.FileOpenItem->trigger();
            QCOMPARE(action.seen(), 2);
        }
        QCOMPARE(boxText, QString("ファイルフォーマットが異なります"));
        QCOMPARE(buttons, QStringList{QString::number(QMessageBox::Cancel, 16)});
        // The title already names the file although its contents were refused; the glyphs stay as
        // they were.
        QCOMPARE(form.windowTitle(), "Kelvane [" + bad + "]");
        QCOMPARE(glyphToArt(form.fontTable().glyph(0x00)), QString("#####\n").repeated(7));
    }

    void failedOpenIsReportedAndTheEditorGoesOn()
    {
        TMainForm form;
        form.show();
        const QString missing = mDir.filePath("missing.SUG");
        QString reported;
        {
            ModalAction action([&](QWidget *modal) {
                if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                    reported = box->text();
                    box->accept();
                } else {
                    auto *dialog = qobject_cast<QFileDialog *>(modal);
                    // In its usual mode for opening, the dialog would itself refuse a name that
                    // does not exist, and the form's own error report would never be reached.
                    dialog->setFileMode(QFileDialog::AnyFile); // as if the file vanished
                    QVERIFY(chooseFile(modal, missing));
                }
            });
            form.FileOpenItem->trigger();
            QCOMPARE(action.seen(), 2);
        }
        QCOMPARE(reported, missing + ": ファイルまたはフォルダがありません");
        QCOMPARE(form.windowTitle(), "Kelvane [" + missing + "]");
        // A click after the error shows that the form still takes input and selects cells.
        QTest::mouseClick(form.glyphWidget(0x20), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(status(form), QString("ADR [0x20]"));
    }

    void cancelledDialogsChangeNothing()
    {
        TMainForm form;
        form.show();
        for (QAction *item : {form.FileOpenItem, form.FileSaveAsItem}) {
            ModalAction action([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
            item->trigger();
            // Exactly one window for each item: cancelling must not lead to an error box or a
            // second question.
            QCOMPARE(action.seen(), 1);
        }
        QCOMPARE(form.windowTitle(), QString("Kelvane [新規ファイル]"));
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
