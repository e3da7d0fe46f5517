// Fonts and tables from elsewhere into the font, and the font out as a table of any layout.
#include "ui/mainform.h"

#include "export/exportfilters.h"
#include "export/tableoptions.h"
#include "model/filebytes.h"
#include "ui/glyphundo.h"
#include "ui/importdialog.h"
#include "ui/tableexportdialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QUndoStack>

namespace kelvane {

namespace {

QString importFilterString()
{
    return QStringLiteral("フォント|*.bdf *.pcf *.pcf.gz *.fon *.fnt *.ttf *.otf *.ttc|"
                          "テーブル|*.c *.h *.ts *.js *.py *.asm *.s *.inc *.bin *.rom|") +
           exportFilterString() + QStringLiteral("|すべてのファイル|*");
}

QString tableFilter()
{
    QStringList patterns;
    for (const TableFormRow &row : tableFormRows())
        for (const char *suffix : row.suffixes)
            patterns << QStringLiteral("*.") + QLatin1StringView(suffix);
    return QStringLiteral("テーブル|%1|すべてのファイル|*").arg(patterns.join(u' '));
}

// Given to a name typed without one.
QString tableSuffix(TableForm form)
{
    return QString::fromLatin1(tableFormRow(form).suffixes.first());
}

// A name that is no file is kept as typed: fontconfig may know it as a font ("DejaVu Sans").
QString importName(const QFileDialog &dialog)
{
    const QString path = dialog.selectedFiles().value(0);
    return QFileInfo::exists(path) ? path : QFileInfo(path).fileName();
}

} // namespace

void TMainForm::createImportItems()
{
    FileImportItem =
        addCommand(FileMenu, QStringLiteral("インポート(&I)..."),
                   QStringLiteral("フォントやテーブルを読み込みます"), &TMainForm::FileImport);
    FileTableItem = addCommand(FileMenu, QStringLiteral("テーブル出力(&T)..."),
                               QStringLiteral("フォントを任意の並びのテーブルに書き出します"),
                               &TMainForm::FileTableExport);
}

// Any name is taken, so that a system font can be named as well as a file chosen.
QFileDialog *TMainForm::ImportFileDialog()
{
    if (mImportDialog)
        return mImportDialog;
    createFileDialog(mImportDialog, QFileDialog::AcceptOpen, importFilterString());
    mImportDialog->setFileMode(QFileDialog::AnyFile);
    mImportDialog->setWindowTitle(QStringLiteral("インポート"));
    return mImportDialog;
}

QFileDialog *TMainForm::TableSaveDialog()
{
    if (mTableSaveDialog)
        return mTableSaveDialog;
    createFileDialog(mTableSaveDialog, QFileDialog::AcceptSave, tableFilter());
    mTableSaveDialog->setWindowTitle(QStringLiteral("テーブル出力"));
    return mTableSaveDialog;
}

void TMainForm::FileImport()
{
    if (ImportFileDialog()->exec() != QDialog::Accepted)
        return;
    importFile(importName(*ImportFileDialog()));
}

void TMainForm::importFile(const QString &name)
{
    ImportDialog dialog(name, fontDots(mFontTable), this);
    if (dialog.exec() == QDialog::Accepted)
        recordFontChange(QStringLiteral("インポート"), dialog.importedDots());
}

void TMainForm::FileTableExport()
{
    TableExportDialog dialog(mFontTable, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TableSaveDialog()->setDefaultSuffix(tableSuffix(dialog.tableForm()));
    if (TableSaveDialog()->exec() != QDialog::Accepted)
        return;
    writeFileSafely(TableSaveDialog()->selectedFiles().value(0), dialog.tableBytes());
}

void TMainForm::recordFontChange(const QString &text, const FontDots &after)
{
    const FontDots before = fontDots(mFontTable);
    if (before != after)
        mUndoStack->push(new FontChange(text, mFontTable, before, after));
}

} // namespace kelvane
