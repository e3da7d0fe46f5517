// Undo and redo of the commands' changes to the font.
#include "ui/mainform.h"

#include "ui/glyphundo.h"
#include "ui/stringgrid.h"

#include <QMenu>
#include <QUndoStack>

namespace kelvane {

namespace {

QString stepCaption(const char *command, const QString &step, char accessKey)
{
    const QString name = QString::fromUtf8(command);
    return (step.isEmpty() ? name : name + QStringLiteral(": ") + step) +
           QStringLiteral("(&%1)").arg(QLatin1Char(accessKey));
}

} // namespace

void TMainForm::createUndoItems()
{
    EditUndoItem = addCommand(EditMenu, QStringLiteral("元に戻す(&U)"),
                              QStringLiteral("直前の変更を取り消します"), &TMainForm::EditUndo);
    EditUndoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditRedoItem = addCommand(EditMenu, QStringLiteral("やり直し(&R)"),
                              QStringLiteral("取り消した変更をやり直します"), &TMainForm::EditRedo);
    EditRedoItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    EditUndoItem->setEnabled(false);
    EditRedoItem->setEnabled(false);
    connect(mUndoStack, &QUndoStack::canUndoChanged, EditUndoItem, &QAction::setEnabled);
    connect(mUndoStack, &QUndoStack::canRedoChanged, EditRedoItem, &QAction::setEnabled);
    // Each item names the step it takes back or makes again: "元に戻す: 反転 0x41". The items
    // themselves are captured, not the window: the stack is cleared as the window goes.
    connect(mUndoStack, &QUndoStack::undoTextChanged, EditUndoItem,
            [item = EditUndoItem](const QString &step) {
                item->setText(stepCaption("元に戻す", step, 'U'));
            });
    connect(mUndoStack, &QUndoStack::redoTextChanged, EditRedoItem,
            [item = EditRedoItem](const QString &step) {
                item->setText(stepCaption("やり直し", step, 'R'));
            });
    // Every change to the font's dots is a push, an undo or a redo, but for Open.
    connect(mUndoStack, &QUndoStack::indexChanged, this, &TMainForm::glyphsChanged);
}

void TMainForm::EditUndo()
{
    mUndoStack->undo();
}

void TMainForm::EditRedo()
{
    mUndoStack->redo();
}

void TMainForm::recordChange(const QString &text, int code,
                             const std::function<void(Glyph &)> &action)
{
    Glyph &glyph = mFontTable.glyph(code);
    const Glyph::DotBits before = glyph.dots();
    action(glyph);
    if (glyph.dots() == before)
        return; // nothing to take back
    mUndoStack->push(new GlyphChange(text + QLatin1Char(' ') + codeName(code), glyph, code, before,
                                     [this](int changed) { selectCode(changed); }));
}

void TMainForm::selectCode(int code)
{
    StringGrid1->SetCol(codeColumn(code));
    StringGrid1->SetRow(codeRow(code));
    SimpleSet(codeColumn(code), codeRow(code));
}

} // namespace kelvane
