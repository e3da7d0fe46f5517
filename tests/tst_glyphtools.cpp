// The glyph tools of the Edit menu and the cell popup, and files dropped on the main window.
#include "controls/segdot.h"
#include "dialogs/importdialog.h"
#include "formats/exportfilters.h"
#include "model/sugfile.h"
#include "render/fonts.h"
#include "tests/support/clirun.h"
#include "tests/support/dropfiles.h"
#include "tests/support/glyphart.h"
#include "tests/support/mainformclicks.h"
#include "tests/support/modal.h"
#include "ui/glyphtoolitems.h"
#include "ui/mainform.h"
#include "ui/stringgrid.h"

#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <array>

using namespace kelvane;
using namespace kelvane::test;

namespace {

QString art(const TMainForm &form, int code)
{
    return glyphToArt(form.fontTable().glyph(code));
}

// A snapshot of every cell's repaint counter. The counters only make sense as a difference, so a
// test takes one before the action and hands it to repainted() afterwards.
std::array<int, GlyphCount> repaintCounts(const TMainForm &form)
{
    std::array<int, GlyphCount> counts{};
    for (int code = 0; code < GlyphCount; ++code)
        counts[code] = form.glyphWidget(code)->repaintRequests();
    return counts;
}

// The codes whose counter moved since the snapshot, in ascending order, so the result can be
// compared with a plain list.
QList<int> repainted(const TMainForm &form, const std::array<int, GlyphCount> &before)
{
    QList<int> codes;
    for (int code = 0; code < GlyphCount; ++code)
        if (form.glyphWidget(code)->repaintRequests() != before[code])
            codes << code;
    return codes;
}

// The expected picture, made by running the tool's own function on a separate glyph. The tests
// thus check that menu, popup and keys reach the right tool and cell, not what the tool does to
// the dots.
QString artAfter(GlyphTool tool, const GlyphArt &before)
{
    Glyph glyph;
    drawGlyph(glyph, before);
    return glyphToArt(applyGlyphTool(tool, glyph.dots()));
}

// A modal that is no message box gives an empty string, so a wrong dialog fails the comparison
// with the expected text instead of crashing the test.
QString messageText(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    return box ? box->text() : QString();
}

} // namespace

class TestGlyphTools : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    // Gives the full path, or an empty string if the bytes could not be written; callers check for
    // that before they drop the file.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = mDir.filePath(name);
        return writeBytes(path, bytes) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        installFontSubstitutions();
    }

    // Runs before each test function and data row. The negative lookahead makes the pattern match
    // every warning except those that start with "This plugin does not support", so any other
    // warning fails the test.
    void init() { QTest::failOnWarning(QRegularExpression("^(?!This plugin does not support)")); }

    // Each item, on the selected cell only (F: no tool leaves it as it is): one step that undo
    // takes back and redo makes again.
    void toolIsOneUndoStep_data()
    {
        QTest::addColumn<int>("tool");
        for (const GlyphToolItem &item : glyphToolTable())
            QTest::newRow(item.caption) << int(item.tool);
    }

    void toolIsOneUndoStep()
    {
        QFETCH(int, tool);
        TMainForm form;
        form.show();
        drawGlyph(form.fontTable().glyph(0x46), LetterF);
        selectByClick(form, 0x46);
        QApplication::processEvents();
        // Taken after the pending events have run, so that showing the form and selecting the cell
        // don't count as repaints made by the tool.
        const auto before = repaintCounts(form);
        const auto items = form.glyphToolItems();
        // The action is looked up by the tool number in its data, so this test does not depend on
        // the order of the items.
        const auto found = std::find_if(items.begin(), items.end(),
                                        [tool](QAction *item) { return item->data() == tool; });
        QVERIFY(found != items.end());
        (*found)->trigger();
        const QString after = artAfter(GlyphTool(tool), LetterF);
        QCOMPARE(art(form, 0x46), after);
        // Exactly one cell may ask for a repaint; a tool that refreshed the whole grid would list
        // other codes here.
        QCOMPARE(repainted(form, before), QList<int>{0x46});
        QCOMPARE(form.undoStack()->count(), 1);
        // The selection moves away first, so that the status text below can only show 0x46 again
        // if undo itself selects the changed cell.
        selectByClick(form, 0x20);
        form.EditUndoItem->trigger();
        QCOMPARE(art(form, 0x46), glyphToArt(LetterF));
        QCOMPARE(form.StatusLine->currentMessage(), QString("ADR [0x46]")); // selected again
        form.EditRedoItem->trigger();
        QCOMPARE(art(form, 0x46), after);
    }

    // The popup's items and the shortcuts run the same tools; the grid keeps its arrow keys.
    void popupAndShortcuts()
    {
        TMainForm form;
        form.show();
        // Key shortcuts are matched against the active window, so the test waits until the form is
        // active before it sends keys.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        drawGlyph(form.fontTable().glyph(0x46), LetterF);
        selectByClick(form, 0x46);
        popupItem(form, "左右反転")->trigger();
        QCOMPARE(art(form, 0x46), artAfter(GlyphTool::Mirror, LetterF));
        // Mirroring twice gives the first picture back, so LetterF here proves that Ctrl+M ran the
        // same tool as the popup item.
        QTest::keyClick(form.StringGrid1, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(art(form, 0x46), glyphToArt(LetterF));
        QTest::keyClick(form.StringGrid1, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(art(form, 0x46), artAfter(GlyphTool::ShiftRight, LetterF));
        // Three steps: the popup's mirror, the mirror by Ctrl+M and the shift right. The second is
        // a step of its own although it restores the old dots.
        QCOMPARE(form.undoStack()->count(), 3);
        // Without modifiers the arrow still belongs to the grid. One row down from 0x46 is 0x47,
        // so codes run down the columns.
        QTest::keyClick(form.StringGrid1, Qt::Key_Down);
        QCOMPARE(form.StatusLine->currentMessage(), QString("ADR [0x47]"));
    }

    // Invert on 'A' shows in the grid's own pixels, and Ctrl+Z brings back the same pixels.
    void invertShownAndUndoneByKey()
    {
        TMainForm form;
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        drawGlyph(form.fontTable().glyph('A'), LetterA);
        selectByClick(form, 'A');
        // Grabbed after the cell is selected, as it is in the later grabs too, so only the dots
        // can make the images differ.
        const QImage shown = form.glyphWidget('A')->grab().toImage();
        form.glyphToolItems().at(0)->trigger();
        QCOMPARE(art(form, 'A'), artAfter(GlyphTool::Invert, LetterA));
        QVERIFY(form.glyphWidget('A')->grab().toImage() != shown);
        QTest::keyClick(form.StringGrid1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form.glyphWidget('A')->grab().toImage(), shown);
    }

    // A tool that changes no dot, or no cell selected: nothing to undo.
    void nothingToChange()
    {
        TMainForm form;
        form.show();
        form.glyphToolItems().at(0)->trigger(); // no cell selected yet
        QCOMPARE(form.undoStack()->count(), 0);
        QCOMPARE(art(form, 0), AllLitArt);
        drawGlyph(form.fontTable().glyph(0x20), Empty);
        selectByClick(form, 0x20);
        // Item 0 inverts and would light a blank cell, so it is left out; items 1 to 6 turn an
        // empty glyph into an empty glyph.
        for (int item = 1; item < 7; ++item)
            form.glyphToolItems().at(item)->trigger();
        QCOMPARE(form.undoStack()->count(), 0);
    }

    void shortcutReachingTheGrid_data()
    {
        QTest::addColumn<int>("row");
        for (qsizetype row = 0; row < glyphToolTable().size(); ++row)
            QTest::newRow(glyphToolTable()[row].caption) << int(row);
    }

    // A tool's shortcut delivered to the grid itself, as it is when no window manager made the
    // window active: the tool runs, and the cell cursor stays.
    void shortcutReachingTheGrid()
    {
        QFETCH(int, row);
        const GlyphToolItem &item = glyphToolTable().at(row);
        TMainForm form;
        form.show();
        drawGlyph(form.fontTable().glyph(0x46), LetterF);
        selectByClick(form, 0x46);
        // Some shortcuts contain arrow keys, which the grid could also take as cursor moves;
        // column and row are kept to show that it doesn't.
        const QPoint cursor(form.StringGrid1->Col(), form.StringGrid1->Row());
        // The first key combination of the sequence is split into key and modifiers, as a key
        // event wants them.
        const QKeyCombination keys = item.shortcut[0];
        QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
        // Sent straight to the widget, the event bypasses Qt's shortcut matching, so the grid's
        // own key handling has to run the tool. That is why this test does not wait for an active
        // window.
        QApplication::sendEvent(form.StringGrid1, &press);
        QCOMPARE(art(form, 0x46), artAfter(item.tool, LetterF));
        QCOMPARE(QPoint(form.StringGrid1->Col(), form.StringGrid1->Row()), cursor);
        QCOMPARE(form.undoStack()->count(), 1);
    }

    void dropFont()
    {
        PlainFont font;
        setFontDots(font.table(), mixedDots());
        const QString path = writeFile("dropped.SUG", encodeSug(font.table()));
        QVERIFY(!path.isEmpty());
        TMainForm form;
        form.show();
        selectByClick(form, 0x30);
        // One edit before the drop puts a step on the undo stack; otherwise the count of 0 at the
        // end would prove nothing.
        popupItem(form, "全消灯")->trigger();
        QVERIFY(dropFiles(form, {path}));
        // The file is opened from the event loop after the drop has returned, so the check has to
        // be retried until the dots arrive.
        QTRY_COMPARE(fontDots(form.fontTable()), mixedDots());
        QCOMPARE(form.currentFileName(), path);
        QCOMPARE(form.undoStack()->count(), 0); // a new history, as File Open starts
    }

    void dropBadFont()
    {
        // The name has the ending of a font file but the content is none, so the error has to come
        // from reading the bytes.
        const QString path = writeFile("bad.SUG", "no font at all");
        QVERIFY(!path.isEmpty());
        TMainForm form;
        form.show();
        QString text;
        {
            ModalAction box([&](QWidget *modal) {
                text = messageText(modal);
                modal->close();
            });
            QVERIFY(dropFiles(form, {path}));
            QTRY_COMPARE(box.seen(), 1);
        }
        QCOMPARE(text, QString("ファイルフォーマットが異なります"));
    }

    // A table opens the import dialog on it; OK makes the import one step to undo.
    void dropTable()
    {
        PlainFont font;
        setFontDots(font.table(), mixedDots());
        const QString path = writeFile("table.c", encodeSource(font.table(), 3));
        QVERIFY(!path.isEmpty());
        TMainForm form;
        form.show();
        {
            ModalAction accept([](QWidget *modal) {
                QVERIFY(qobject_cast<ImportDialog *>(modal));
                QTest::keyClick(modal, Qt::Key_Return);
            });
            QVERIFY(dropFiles(form, {path}));
            // The drop returns first, so the file manager's drag ends before the dialog opens.
            QCOMPARE(accept.seen(), 0);
            QTRY_COMPARE(accept.seen(), 1);
        }
        QCOMPARE(fontDots(form.fontTable()), mixedDots());
        QCOMPARE(form.undoStack()->count(), 1);
        form.EditUndoItem->trigger();
        // Undo goes back to the font a new form starts with, in which all dots are lit.
        QCOMPARE(art(form, 0x41), AllLitArt);
    }

    // A file the import can't read is reported, and the font stays as it was.
    void dropUnreadable()
    {
        // A folder whose name ends like a C source: it is accepted as a drop by its name, but
        // can't be read as a file.
        const QString folder = mDir.filePath("folder.c");
        QVERIFY(QDir().mkpath(folder));
        TMainForm form;
        form.show();
        int boxes = 0;
        {
            ModalAction box([&](QWidget *modal) {
                // seen() counts modals of any kind, while this counts message boxes only; both
                // being 1 means that the error box came and no import dialog.
                boxes += qobject_cast<QMessageBox *>(modal) != nullptr;
                modal->close();
            });
            QVERIFY(dropFiles(form, {folder}));
            QTRY_COMPARE(box.seen(), 1);
        }
        QCOMPARE(boxes, 1);
        QCOMPARE(art(form, 0x41), AllLitArt);
        QCOMPARE(form.undoStack()->count(), 0);
    }

    // The first file is opened; the box names the ones left.
    void dropSeveral()
    {
        PlainFont font;
        setFontDots(font.table(), mixedDots());
        const QString first = writeFile("first.SUG", encodeSug(font.table()));
        // The second font differs from the first, so the comparison of dots below shows which of
        // the two was opened. The third file is not written at all, and the box must name it all
        // the same.
        const QString second = writeFile("second.SUG", encodeSug(PlainFont().table()));
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        TMainForm form;
        form.show();
        QString text;
        {
            ModalAction box([&](QWidget *modal) {
                text = messageText(modal);
                modal->close();
            });
            QVERIFY(dropFiles(form, {first, second, mDir.filePath("third.c")}));
            QTRY_COMPARE(box.seen(), 1);
        }
        QCOMPARE(fontDots(form.fontTable()), mixedDots());
        QCOMPARE(form.currentFileName(), first);
        QVERIFY2(text.contains("second.SUG") && text.contains("third.c"), qPrintable(text));
        QCOMPARE(form.StatusLine->currentMessage(), QString());
    }

    void dropNoFile()
    {
        TMainForm form;
        QMimeData data;
        data.setText("text");
        // The data carries text but no file, and the form must refuse it when the drag enters,
        // before there is any drop.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        QVERIFY(!enter.isAccepted());
    }
};

QTEST_MAIN(TestGlyphTools)
#include "tst_glyphtools.moc"
