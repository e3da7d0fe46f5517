#include "export/exportfilters.h"
#include "export/referencefont.h"
#include "export/tableoptions.h"
#include "export/tabletext.h"
#include "fontimport/fontimport.h"
#include "model/sugfile.h"
#include "render/fontpreview.h"
#include "tests/support/clirun.h"
#include "tests/support/filedialog.h"
#include "tests/support/glyphart.h"
#include "tests/support/modal.h"
#include "ui/importdialog.h"
#include "ui/mainform.h"
#include "ui/tableexportdialog.h"
#include "ui/tablelayoutbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <sys/stat.h>

using namespace kelvane;
using namespace kelvane::test;

namespace {

const QString DejaVuSansMono =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

// A graphics library's classic table: columns, top dot in bit 0, five bytes, from the space on.
TableLayout classicLayout()
{
    TableLayout layout;
    layout.layout = RawLayout::Columns;
    layout.firstBit = 0;
    layout.bytesPerGlyph = 5;
    layout.firstCode = 0x20;
    layout.count = 96;
    return layout;
}

// The reference letters with an F of our own drawing, so that a changed option shows on it.
FontDots classicFont()
{
    PlainFont font;
    setFontDots(font.table(), referenceFont());
    drawGlyph(font.table().glyph('F'), LetterF);
    return fontDots(font.table());
}

QByteArray classicTable(TableForm form)
{
    PlainFont font;
    setFontDots(font.table(), classicFont());
    return encodeTableText(font.table(), classicLayout(), form, QStringLiteral("font5x7"));
}

QString art(Glyph::DotBits dots)
{
    Glyph glyph;
    glyph.setDots(dots);
    return glyphToArt(glyph);
}

QString art(const TMainForm &form, int code)
{
    return glyphToArt(form.fontTable().glyph(code));
}

// Every modal in turn: the file dialog gets path, then the import dialog is handed to act.
void importThrough(TMainForm &form, const QString &path, const std::function<void(QDialog *)> &act)
{
    ModalAction action([&](QWidget *modal) {
        if (!chooseFile(modal, path))
            act(qobject_cast<QDialog *>(modal));
    });
    form.FileImportItem->trigger();
    QCOMPARE(action.seen(), 2);
}

void pressReturn(QDialog *dialog)
{
    QVERIFY(qobject_cast<ImportDialog *>(dialog));
    QTest::keyClick(dialog, Qt::Key_Return);
}

} // namespace

class TestImportUi : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    QString tableFile(TableForm form)
    {
        const QString path = mDir.filePath(form == TableForm::C ? "font5x7.c" : "font5x7.bin");
        if (!writeBytes(path, classicTable(form)))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(mDir.isValid()); }

    void menuOrder()
    {
        TMainForm form;
        QStringList captions;
        for (const QAction *action : form.FileMenu->actions())
            if (action->isVisible())
                captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(captions.mid(0, 6),
                 QStringList({"開く(&O)...", "名前をつけて保存(&A)...", "ソース出力(&S)",
                              "インポート(&I)...", "テーブル出力(&T)...", "-"}));
        QCOMPARE(form.ImportFileDialog()->windowTitle(), QString("インポート"));
        QVERIFY(form.ImportFileDialog()->testOption(QFileDialog::DontUseNativeDialog));
    }

    void tableWithIdentifysChoice_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("C text") << int(TableForm::C);
        QTest::newRow("binary") << int(TableForm::Binary);
    }

    // Return takes the best candidate; codes outside the table keep the current glyphs.
    void tableWithIdentifysChoice()
    {
        QFETCH(int, form);
        const QString path = tableFile(TableForm(form));
        TMainForm window;
        window.show();
        QString title;
        importThrough(window, path, [&](QDialog *dialog) {
            title = dialog->windowTitle();
            pressReturn(dialog);
        });
        QCOMPARE(title, "インポート: " + QFileInfo(path).fileName());
        const FontDots expected = classicFont();
        for (int code = 0x20; code < 0x80; ++code)
            QCOMPARE(art(window, code), art(expected[code]));
        QCOMPARE(art(window, 0x10), art(Glyph::AllLit));
        QCOMPARE(window.undoStack()->count(), 1);
    }

    void sourceFormats_data()
    {
        QTest::addColumn<int>("filterIndex");
        for (int index = 1; index <= ExportFilterCount; ++index)
            QTest::addRow("%d", index) << index;
    }

    // What ソース出力 writes comes back whole, with no option to set.
    void sourceFormats()
    {
        QFETCH(int, filterIndex);
        PlainFont font;
        setFontDots(font.table(), classicFont());
        const QString path = mDir.filePath(QStringLiteral("source%1.txt").arg(filterIndex));
        QVERIFY(writeBytes(path, encodeSource(font.table(), filterIndex)));
        TMainForm window;
        window.show();
        importThrough(window, path, [](QDialog *dialog) {
            QVERIFY(!qobject_cast<ImportDialog *>(dialog)->layoutBox);
            pressReturn(dialog);
        });
        QVERIFY(sameDots(window.fontTable(), font.table()));
    }

    void tableWithAChangedOption()
    {
        const QString path = tableFile(TableForm::C);
        TMainForm window;
        window.show();
        importThrough(window, path, [&](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            QVERIFY(import);
            QCOMPARE(import->candidateList->currentRow(), 0);
            import->layoutBox->topRow->setValue(1);
            QVERIFY(!import->buttons->button(QDialogButtonBox::Ok)->isEnabled());
            import->layoutBox->crop->setChecked(true);
            pressReturn(dialog);
        });
        // clang-format off
        QCOMPARE(art(window, 'F'), QString("#....\n"
                                           "#....\n"
                                           "####.\n"
                                           "#....\n"
                                           "#....\n"
                                           "#....\n"
                                           ".....\n"));
        // clang-format on
    }

    void cancelAndEscapeChangeNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }

    void cancelAndEscapeChangeNothing()
    {
        QFETCH(bool, escape);
        TMainForm window;
        window.show();
        const FontDots before = fontDots(window.fontTable());
        importThrough(window, tableFile(TableForm::Binary), [&](QDialog *dialog) {
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                qobject_cast<ImportDialog *>(dialog)
                    ->buttons->button(QDialogButtonBox::Cancel)
                    ->click();
        });
        QVERIFY(fontDots(window.fontTable()) == before);
        QCOMPARE(window.undoStack()->count(), 0);
    }

    void undoRestoresTheFontInOneStep()
    {
        TMainForm window;
        window.show();
        drawGlyph(window.fontTable().glyph('F'), Empty);
        const FontDots before = fontDots(window.fontTable());
        importThrough(window, tableFile(TableForm::Binary), pressReturn);
        QVERIFY(fontDots(window.fontTable()) != before);
        window.EditUndoItem->trigger();
        QVERIFY(fontDots(window.fontTable()) == before);
        window.EditRedoItem->trigger();
        QCOMPARE(art(window, 'F'), art(classicFont()['F']));
    }

    // The changed codes on a tint, lit dots black, each a square of 2 pixels.
    void previewImage()
    {
        FontDots current = classicFont();
        current['F'] = 0;
        ImportDialog dialog(tableFile(TableForm::Binary), current);
        dialog.layoutBox->setTableLayout(classicLayout());
        const QImage image = dialog.previewImage();
        QCOMPARE(image.size(), fontPreviewSize(2));
        const QRect f = fontPreviewCell('F', 2);
        const QRect g = fontPreviewCell('G', 2);
        QCOMPARE(f.topLeft(), QPoint(1 + 4 * 17, 1 + 6 * 23));
        const QRgb white = qRgb(255, 255, 255);
        QVERIFY(image.pixel(f.topLeft()) != white); // marked
        QCOMPARE(image.pixel(g.topLeft()), white);  // the same as before
        for (int x = 0; x < 5; ++x)                 // the top bar of our F
            QCOMPARE(image.pixel(f.left() + 1 + 3 * x, f.top() + 1), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(f.left() + 1 + 3 * 4, f.top() + 1 + 3 * 3), image.pixel(f.topLeft()));
        QCOMPARE(image, drawFontPreview(classicFont(), changedCodes(current, classicFont()), 2));
    }

    void bdfFont()
    {
        TMainForm window;
        window.show();
        importThrough(window, QStringLiteral(KELVANE_TEST_DATA "/small.bdf"), [](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            QVERIFY(import && import->strikeSize && import->charsetChoice);
            QVERIFY(!import->pixelSize);
            pressReturn(dialog);
        });
        Glyph letterA;
        drawGlyph(letterA, LetterA);
        QCOMPARE(art(window, 'A'), glyphToArt(letterA));
        QCOMPARE(art(window, 'B'), art(Glyph::AllLit)); // not in the font: kept
    }

    void outlineFont()
    {
        if (!QFile::exists(DejaVuSansMono))
            QFAIL("fonts-dejavu-core is not installed");
        TMainForm window;
        window.show();
        QString loss;
        importThrough(window, DejaVuSansMono, [&](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            QVERIFY(import && import->pixelSize && import->baseline && import->hintingChoice);
            import->charsetChoice->setCurrentText("cp437");
            loss = import->lossLine->text();
            pressReturn(dialog);
        });
        FontImportOptions options;
        options.codePage = CodePage::Cp437;
        const FontImportResult expected = importFont(DejaVuSansMono, options);
        QCOMPARE(art(window, 'A'), art(expected.dots['A']));
        QCOMPARE(art(window, 0xB0), art(expected.dots[0xB0])); // a shade block of code page 437
        QVERIFY2(loss.contains("切り捨てる点"), qPrintable(loss));
    }

    void unreadableFile()
    {
        const QString fifo = mDir.filePath("pipe.bin");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        TMainForm window;
        window.show();
        QString reported;
        importThrough(window, fifo, [&](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(box);
            reported = box->text();
            box->accept();
        });
        QVERIFY2(reported.startsWith(fifo + ": "), qPrintable(reported));
        QVERIFY(sameDots(window.fontTable(), PlainFont().table()));
        QCOMPARE(window.undoStack()->count(), 0);
    }

    // A file that reads but holds no table: the reason in the dialog, and Return does nothing.
    void noTableInTheFile()
    {
        const QString path = mDir.filePath("notes.txt");
        QVERIFY(writeBytes(path, "hello\n"));
        TMainForm window;
        window.show();
        QString reason;
        bool stayedOpen = false;
        importThrough(window, path, [&](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            QVERIFY(import);
            QCOMPARE(import->candidateList->count(), 0);
            reason = import->lossLine->text();
            QTest::keyClick(dialog, Qt::Key_Return);
            stayedOpen = dialog->isVisible();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY2(reason.startsWith("line 1: no table in the text"), qPrintable(reason));
        QVERIFY(stayedOpen);
        QCOMPARE(window.undoStack()->count(), 0);
    }

    // Tab reaches every control, and every label names its control's access key.
    void everyControlTakesTheKeyboard_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("table") << "table";
        QTest::newRow("outline font") << DejaVuSansMono;
        QTest::newRow("bitmap font") << QStringLiteral(KELVANE_TEST_DATA "/small.bdf");
        QTest::newRow("table export") << QString();
    }

    void everyControlTakesTheKeyboard()
    {
        QFETCH(QString, file);
        PlainFont font;
        std::unique_ptr<QDialog> dialog;
        if (file.isEmpty())
            dialog = std::make_unique<TableExportDialog>(font.table());
        else
            dialog = std::make_unique<ImportDialog>(
                file == "table" ? tableFile(TableForm::C) : file, fontDots(font.table()));
        dialog->show();
        QVERIFY(dialog->minimumSizeHint().isValid());
        QSet<QWidget *> chain;
        for (QWidget *at = dialog->nextInFocusChain(); at != dialog.get();
             at = at->nextInFocusChain())
            if (at->focusPolicy() & Qt::TabFocus)
                chain << at;
        const QList<QWidget *> controls = dialog->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            const bool input =
                qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QComboBox *>(control) ||
                qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control) ||
                qobject_cast<QAbstractItemView *>(control);
            // A spin box takes the focus for its own line edit.
            if (input && control->isVisible() &&
                !qobject_cast<QAbstractSpinBox *>(control->parent()))
                QVERIFY2(chain.contains(control), qPrintable(control->metaObject()->className()));
        }
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->text().contains('&'))
                QVERIFY2(label->buddy(), qPrintable(label->text()));
    }

    // A layout both front ends refuse, each in its own words from the same option rows.
    void refusedInBothFrontEndsWords_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("editorWords");
        QTest::newRow("bytes") << "bytes" << 3 << "「1文字のバイト数」 3: a record of rows";
        QTest::newRow("first bit") << "first-bit" << 2 << "「先頭ビット」 2: a byte from bit 2";
        QTest::newRow("top row") << "top-row" << 2
                                 << "「上端の行」 2: rows 2..8 need records of 9 bytes, "
                                    "「1文字のバイト数」 is 8";
    }

    void refusedInBothFrontEndsWords()
    {
        QFETCH(QString, option);
        QFETCH(int, value);
        QFETCH(QString, editorWords);
        PlainFont font;
        TableExportDialog dialog(font.table());
        const QMap<QString, QSpinBox *> boxes = {{"bytes", dialog.layoutBox->bytes},
                                                 {"first-bit", dialog.layoutBox->firstBit},
                                                 {"top-row", dialog.layoutBox->topRow}};
        boxes[option]->setValue(value);
        QVERIFY2(dialog.problemLine->text().startsWith(editorWords),
                 qPrintable(dialog.problemLine->text()));
        QVERIFY(!dialog.problemLine->text().contains("--"));
        QVERIFY(!dialog.saveButton->isEnabled());

        QTemporaryDir dir;
        const QString sug = dir.filePath("font.SUG");
        writeSugFile(font.table(), sug);
        const CliResult cli = runCli(
            {"export-raw", "--" + option, QString::number(value), sug, dir.filePath("out.bin")});
        QCOMPARE(cli.exitCode, 2);
        QVERIFY2(
            cli.err.contains(": --" + option.toUtf8() + ' ' + QByteArray::number(value) + ": "),
            cli.err.constData());
    }

    // Every box takes the range its option takes on the command line; a choice is found by
    // what it stands for, never by its place in the box.
    void boxesTakeTheOptionsRanges()
    {
        TableLayoutBox box;
        const QList<std::pair<TableOption, QSpinBox *>> spins = {
            {TableOption::FirstBit, box.firstBit}, {TableOption::Bytes, box.bytes},
            {TableOption::TopRow, box.topRow},     {TableOption::FirstCode, box.firstCode},
            {TableOption::Count, box.count},       {TableOption::Skip, box.header}};
        for (const auto &[option, spin] : spins) {
            const TableOptionRow &row = tableOptionRow(option);
            QCOMPARE(spin->minimum(), row.minimum);
            QCOMPARE(spin->maximum(), row.maximum);
        }
        QCOMPARE(box.header->maximum(), MaxTableBytes);
        TableLayout columns;
        columns.layout = RawLayout::Columns;
        columns.firstBit = 0;
        columns.bytesPerGlyph = 5;
        box.setTableLayout(columns);
        QCOMPARE(box.layoutChoice->currentText(), QString("列ごと (columns)"));
        QCOMPARE(box.tableLayout().layout, RawLayout::Columns);
    }

    void exportEqualsTheCli_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("as");
        QTest::addColumn<QString>("suffix"); // given to a name typed without one
        QTest::newRow("C") << int(TableForm::C) << "c"
                           << "c";
        QTest::newRow("bin") << int(TableForm::Binary) << "bin"
                             << "bin";
        QTest::newRow("asm") << int(TableForm::Asm) << "asm"
                             << "asm";
        QTest::newRow("python") << int(TableForm::Python) << "python"
                                << "py";
        QTest::newRow("GNU as") << int(TableForm::GnuAsm) << "gas"
                                << "s";
    }

    // A name the form reserves is refused in the editor as export-raw refuses it.
    void reservedName()
    {
        PlainFont font;
        TableExportDialog dialog(font.table());
        dialog.formChoice->setCurrentIndex(dialog.formChoice->findData(int(TableForm::Python)));
        dialog.nameEdit->setText("def");
        QCOMPARE(dialog.problemLine->text(),
                 QString("「def」はPythonの予約語なので配列名にできません"));
        QVERIFY(!dialog.saveButton->isEnabled());
        dialog.formChoice->setCurrentIndex(dialog.formChoice->findData(int(TableForm::C)));
        QVERIFY(dialog.saveButton->isEnabled());
    }

    void exportEqualsTheCli()
    {
        QFETCH(int, form);
        QFETCH(QString, as);
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        TMainForm window;
        window.show();
        setFontDots(window.fontTable(), classicFont());
        const QString written = dir.filePath("table." + suffix);
        QString preview;
        {
            ModalAction action([&](QWidget *modal) {
                if (chooseFile(modal, dir.filePath("table")))
                    return;
                auto *dialog = qobject_cast<TableExportDialog *>(modal);
                QVERIFY(dialog);
                dialog->layoutBox->setTableLayout(classicLayout());
                dialog->formChoice->setCurrentIndex(dialog->formChoice->findData(form));
                dialog->nameEdit->setText("glcd_5x7");
                preview = dialog->preview->toPlainText();
                QTest::keyClick(dialog, Qt::Key_Return);
            });
            window.FileTableItem->trigger();
            QCOMPARE(action.seen(), 2);
        }
        const QString sug = dir.filePath("font.SUG");
        writeSugFile(window.fontTable(), sug);
        const CliResult cli = runCli({"export-raw", sug, dir.filePath("cli.out"), "--layout",
                                      "columns", "--first-bit", "0", "--bytes", "5", "--first-code",
                                      "32", "--count", "96", "--as", as, "--name", "glcd_5x7"});
        QCOMPARE(cli.exitCode, 0);
        QCOMPARE(fileBytes(written), fileBytes(dir.filePath("cli.out")));
        QVERIFY(!preview.isEmpty());
        if (TableForm(form) == TableForm::Binary)
            QVERIFY2(preview.startsWith("000000: 00 00 00 00 00"), qPrintable(preview));
    }
};

QTEST_MAIN(TestImportUi)
#include "tst_importui.moc"
