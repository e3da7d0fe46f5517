// Undo and redo of the commands' changes to the font.
#include "ui/mainform.h"

#include "ui/glyphtoolitems.h"
#include "ui/glyphundo.h"
#include "ui/stringgrid.h"

#include <QCoreApplication>
#include <QMenu>
#include <QUndoStack>

namespace kelvane {

namespace {

// A step is named in the source language, "反転 0x41", and shown in the language now
// installed, so that a language switch renames the steps already taken too.
QString shownStep(const QString &step)
{
    const qsizetype space = step.lastIndexOf(u' ');
    const bool coded = space > 0 && step.sliced(space + 1).startsWith(QStringLiteral("0x"));
    const QString name = coded ? step.left(space) : step;
    return QCoreApplication::translate(StepContext, name.toUtf8().constData()) +
           (coded ? step.sliced(space) : QString());
}

} // namespace

void TMainForm::createUndoItems()
{
    EditUndoItem = addCommand(EditMenu, QT_TR_NOOP("元に戻す(&U)"),
                              QT_TR_NOOP("直前の変更を取り消します"), &TMainForm::EditUndo);
    EditUndoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditRedoItem = addCommand(EditMenu, QT_TR_NOOP("やり直し(&R)"),
                              QT_TR_NOOP("取り消した変更をやり直します"), &TMainForm::EditRedo);
    EditRedoItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    EditUndoItem->setEnabled(false);
    EditRedoItem->setEnabled(false);
    connect(mUndoStack, &QUndoStack::canUndoChanged, EditUndoItem, &QAction::setEnabled);
    connect(mUndoStack, &QUndoStack::canRedoChanged, EditRedoItem, &QAction::setEnabled);
    // Each item names the step it takes back or makes again: "元に戻す: 反転 0x41".
    connect(mUndoStack, &QUndoStack::undoTextChanged, this, &TMainForm::nameUndoSteps);
    connect(mUndoStack, &QUndoStack::redoTextChanged, this, &TMainForm::nameUndoSteps);
    // Every change to the font's dots is a push, an undo or a redo, but for Open.
    connect(mUndoStack, &QUndoStack::indexChanged, this, &TMainForm::glyphsChanged);
}

void TMainForm::nameUndoSteps()
{
    const QString undo = mUndoStack->undoText();
    const QString redo = mUndoStack->redoText();
    EditUndoItem->setText(undo.isEmpty() ? tr("元に戻す(&U)")
                                         : tr("元に戻す: %1(&U)").arg(shownStep(undo)));
    EditRedoItem->setText(redo.isEmpty() ? tr("やり直し(&R)")
                                         : tr("やり直し: %1(&R)").arg(shownStep(redo)));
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

// The grid's current cell, which Enter edits, and mSelCol and mSelRow are separate states.
// SimpleSet changes only the latter and the status line, so both are set here.
void TMainForm::selectCode(int code)
{
    StringGrid1->SetCol(codeColumn(code));
    StringGrid1->SetRow(codeRow(code));
    SimpleSet(codeColumn(code), codeRow(code));
}

} // namespace kelvane
