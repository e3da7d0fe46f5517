// Fonts and tables from elsewhere into the font, and the font out as a table of any layout.
#include "ui/mainform.h"

#include "dialogs/errorreport.h"
#include "dialogs/importdialog.h"
#include "dialogs/locksave.h"
#include "dialogs/sourcetexts.h"
#include "dialogs/tableexportdialog.h"
#include "fontimport/fontlocator.h"
#include "fontimport/fontsuffixes.h"
#include "formats/exportfilters.h"
#include "tables/tableoptions.h"
#include "tables/tablesuffixes.h"
#include "ui/glyphundo.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QUndoStack>

namespace kelvane {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString ImportFolderKey = QStringLiteral("import/folder");

QString patternsOf(const QStringList &suffixes)
{
    QStringList patterns;
    for (const QString &suffix : suffixes)
        patterns << QStringLiteral("*.") + suffix;
    return patterns.join(u' ');
}

// A filter label: the source text, which the file dialog shows translated.
QString label(const char *source)
{
    return QString::fromUtf8(source);
}

// Every kind first, so that the dialog lists all a user may import without a filter change.
QString importFilterString()
{
    const QString kinds = QStringList{label(QT_TRANSLATE_NOOP("FileFilter", "フォント")),
                                      patternsOf(fontFileSuffixes()),
                                      label(QT_TRANSLATE_NOOP("FileFilter", "テーブル")),
                                      patternsOf(tableFileSuffixes()), exportFilterString()}
                              .join(u'|');
    const QStringList parts = kinds.split(u'|');
    QStringList patterns;
    for (qsizetype i = 1; i < parts.size(); i += 2)
        patterns << parts[i].split(u' ', Qt::SkipEmptyParts);
    patterns.removeDuplicates();
    return QStringList{label(QT_TRANSLATE_NOOP("FileFilter", "読み込めるすべてのファイル")),
                       patterns.join(u' '), kinds,
                       label(QT_TRANSLATE_NOOP("FileFilter", "すべてのファイル")), u"*"_s}
        .join(u'|');
}

QString tableFilter()
{
    QStringList suffixes;
    for (const TableFormRow &row : tableFormRows())
        for (const char *suffix : row.suffixes)
            suffixes << QString::fromLatin1(suffix);
    return QStringList{label(QT_TRANSLATE_NOOP("FileFilter", "テーブル")), patternsOf(suffixes),
                       label(QT_TRANSLATE_NOOP("FileFilter", "すべてのファイル")), u"*"_s}
        .join(u'|');
}

// Given to a name typed without one.
QString tableSuffix(TableForm form)
{
    return QString::fromLatin1(tableFormRow(form).suffixes.first());
}

// Beside the file choice: a family picked names the font as typed names do.
void addFamilyChooser(QFileDialog &dialog)
{
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    if (!grid)
        return;
    auto *families = new QComboBox(&dialog);
    families->setObjectName(QStringLiteral("fontFamilyChoice"));
    families->addItem(TMainForm::tr("(ファイルから選ぶ)")); // worded again by translateFileDialogs
    families->addItems(fontFamilies());
    auto *familyLabel = new QLabel(&dialog);
    setSourceText(familyLabel, "text", "kelvane::TMainForm",
                  QT_TRANSLATE_NOOP("kelvane::TMainForm", "フォントファミリ(&Y):"));
    familyLabel->setBuddy(families);
    const int row = grid->rowCount();
    grid->addWidget(familyLabel, row, 0);
    grid->addWidget(families, row, 1, 1, grid->columnCount() - 1);
    QObject::connect(families, &QComboBox::activated, &dialog, [&dialog, families](int index) {
        if (index > 0)
            dialog.selectFile(families->itemText(index));
    });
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
        addCommand(FileMenu, QT_TR_NOOP("インポート(&I)..."),
                   QT_TR_NOOP("フォントやテーブルを読み込みます"), &TMainForm::FileImport);
    FileTableItem = addCommand(FileMenu, QT_TR_NOOP("テーブル出力(&T)..."),
                               QT_TR_NOOP("フォントを任意の並びのテーブルに書き出します"),
                               &TMainForm::FileTableExport);
}

// Any name is taken, so that a system font can be named as well as a file chosen.
QFileDialog *TMainForm::ImportFileDialog()
{
    if (mImportDialog)
        return mImportDialog;
    createFileDialog(mImportDialog, QFileDialog::AcceptOpen, importFilterString());
    mImportDialog->setFileMode(QFileDialog::AnyFile);
    setSourceText(mImportDialog, "windowTitle", staticMetaObject.className(),
                  QT_TR_NOOP("インポート"));
    addFamilyChooser(*mImportDialog);
    const QString folder = QSettings().value(ImportFolderKey).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        mImportDialog->setDirectory(folder);
    return mImportDialog;
}

QFileDialog *TMainForm::TableSaveDialog()
{
    if (mTableSaveDialog)
        return mTableSaveDialog;
    createFileDialog(mTableSaveDialog, QFileDialog::AcceptSave, tableFilter());
    setSourceText(mTableSaveDialog, "windowTitle", staticMetaObject.className(),
                  QT_TR_NOOP("テーブル出力"));
    return mTableSaveDialog;
}

void TMainForm::FileImport()
{
    if (ImportFileDialog()->exec() != QDialog::Accepted)
        return;
    QSettings().setValue(ImportFolderKey, ImportFileDialog()->directory().absolutePath());
    importFile(importName(*ImportFileDialog()));
}

void TMainForm::importFile(const QString &name)
{
    ImportDialog dialog(name, fontDots(mFontTable), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const std::optional<ImportedTable> table = dialog.importedTable())
        mImportedTable = table;
    recordFontChange(QString::fromUtf8(QT_TRANSLATE_NOOP("Step", "インポート")),
                     dialog.importedDots());
}

void TMainForm::FileTableExport()
{
    // A write that fails is told, and the dialog opens again as it was, so that no setting is
    // lost to a full disk or a folder without rights.
    TableExportDialog dialog(mFontTable, this);
    if (mImportedTable) {
        dialog.startFrom(*mImportedTable);
        // Back where it came from; over the file itself only when that loses nothing.
        const QFileInfo from(mImportedTable->path);
        TableSaveDialog()->setDirectory(from.absolutePath());
        TableSaveDialog()->selectFile(mImportedTable->rewritable ? from.fileName() : QString());
    }
    while (dialog.exec() == QDialog::Accepted) {
        TableSaveDialog()->setDefaultSuffix(tableSuffix(dialog.tableForm()));
        if (TableSaveDialog()->exec() != QDialog::Accepted)
            return;
        // A held lock is waited for with a way to cancel, as a font's save is.
        if (reportErrors(this, [&] {
                (void)saveWaitingForLock(this, TableSaveDialog()->selectedFiles().value(0),
                                         dialog.tableBytes());
            }))
            return;
    }
}

void TMainForm::recordFontChange(const QString &text, const FontDots &after)
{
    const FontDots before = fontDots(mFontTable);
    if (before != after)
        mUndoStack->push(new FontChange(text, mFontTable, before, after));
}

} // namespace kelvane
