/*
 * Prints the main form's font sheet into PDF files in a temporary folder and judges the result
 * from the bytes of those files, so no real printer is needed. The tests go in either through
 * printSheet with a printer of their own, or through the menu items, which use the form's own
 * printer and open a modal dialog. Each test makes a fresh form, so no printer setting or glyph
 * carries over. The last test is apart from printing and checks the form's outer width.
 */
#include "dialogs/errorreport.h"
#include "render/fonts.h"
#include "tests/support/glyphart.h"
#include "tests/support/modal.h"
#include "ui/mainform.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

namespace {

int countPages(const QString &pdfPath)
{
    // A file that can't be opened gives -1, which tells a missing PDF from one that has no page.
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    // The character after /Page belongs to each pattern: without it the /Type /Pages entry of the
    // page tree would count as a page too.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page>"));
}

} // namespace

class TestFontSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        installFontSubstitutions();
    }

    void printedPdfHasOnePage()
    {
        TMainForm form;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(mDir.filePath("sheet.pdf"));
        form.printSheet(printer);
        QCOMPARE(countPages(mDir.filePath("sheet.pdf")), 1);
    }

    void printDialogCancelPrintsNothing()
    {
        TMainForm form;
        form.show();
        form.printer().setOutputFormat(QPrinter::PdfFormat);
        const QString path = mDir.filePath("menu.pdf");
        form.printer().setOutputFileName(path);
        {
            // The action must exist before trigger(), as the dialog is answered while trigger() is
            // still running.
            ModalAction action([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
            form.FilePrintItem->trigger();
            QCOMPARE(action.seen(), 1);
        }
        QVERIFY(!QFile::exists(path));
        {
            // The same form and path print once the dialog is accepted, so the missing file above
            // is due to the cancel and not to a wrong path.
            ModalAction action([](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); });
            form.FilePrintItem->trigger();
            QCOMPARE(action.seen(), 1);
        }
        QCOMPARE(countPages(path), 1);
    }

    void failingPrinterIsReported()
    {
        TMainForm form;
        form.show();
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(mDir.filePath("no/such/folder/sheet.pdf"));
        // A known picture in the font lets the last check show that a failed print leaves the
        // glyph alone.
        drawGlyph(form.fontTable().glyph(0x41), LetterA);
        const QString before = glyphToArt(form.fontTable().glyph(0x41));
        try {
            form.printSheet(printer);
            QFAIL("printed to a folder that does not exist");
        } catch (const ShownError &error) {
            QCOMPARE(error.message, QString("プリンタが印刷ジョブを始められませんでした。"));
        }
        QCOMPARE(glyphToArt(form.fontTable().glyph(0x41)), before);
    }

    void setupDialogPrintsNothing()
    {
        TMainForm form;
        form.show();
        form.printer().setOutputFormat(QPrinter::PdfFormat);
        const QString path = mDir.filePath("setup.pdf");
        form.printer().setOutputFileName(path);
        for (bool confirm : {true, false}) {
            ModalAction action([confirm](QWidget *modal) {
                auto *dialog = qobject_cast<QDialog *>(modal);
                confirm ? dialog->accept() : dialog->reject();
            });
            form.FilePrintSetupItem->trigger();
            QCOMPARE(action.seen(), 1);
        }
        QVERIFY(!QFile::exists(path));
    }

    void outerWidthHasAFrame()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The frame the platform reports, or 3 pixels each side where it reports none.
        const int frame = form.frameGeometry().width() - form.width();
        QCOMPARE(form.outerWidth(), frame > 0 ? 645 + frame : 651);
    }
};

QTEST_MAIN(TestFontSheet)
#include "tst_fontsheet.moc"
