#include "tests/support/glyphart.h"
#include "tests/support/modal.h"
#include "ui/fonts.h"
#include "ui/fontsheet.h"
#include "ui/mainform.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

namespace {

constexpr int FormWidth = 651; // a client width of 645 and a frame of 3 on each side

QImage drawnPage(const FontTable &font, int width, int height)
{
    QImage page(width, height, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    page.setDotsPerMeterX(23622); // 600 dpi, so that 10 points are 83 pixels
    page.setDotsPerMeterY(23622);
    QPainter canvas(&page);
    drawFontSheet(canvas, defaultSheetGrid(), font, FormWidth, width, height);
    return page;
}

bool dark(const QImage &page, int x, int y)
{
    return qGray(page.pixel(x, y)) < 128;
}

// The dark pixels of a line crossing (x, y), counted across it.
int thickness(const QImage &page, int x, int y, bool horizontal)
{
    int count = 0;
    for (int d = -8; d <= 8; ++d)
        count += horizontal ? dark(page, x, y + d) : dark(page, x + d, y);
    return count;
}

bool anyDark(const QImage &page, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(page, x, y))
                return true;
    return false;
}

int countPages(const QString &pdfPath)
{
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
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

    void a4PortraitLines()
    {
        PlainFont font;
        const QImage page = drawnPage(font.table(), 4960, 7016);
        QCOMPARE(sheetScale(defaultSheetGrid(), FormWidth, 4960, 7016), 4860.0 / 651);
        // Horizontal lines: 200, 359, then 271 apart, to 4695; pen widths 6, 4, 1 ..., 6.
        QCOMPARE(thickness(page, 2000, 200, true), 6);
        QCOMPARE(thickness(page, 2000, 359, true), 4);
        QCOMPARE(thickness(page, 2000, 630, true), 1);
        QVERIFY(dark(page, 2000, 630) && dark(page, 2000, 359 + 271 * 15));
        QCOMPARE(thickness(page, 2000, 4695, true), 6);
        // Vertical lines: 100, 361, then 261 apart, to 4537.
        QCOMPARE(thickness(page, 100, 3000, false), 6);
        QCOMPARE(thickness(page, 361, 3000, false), 4);
        QCOMPARE(thickness(page, 622, 3000, false), 1);
        QVERIFY(dark(page, 622, 3000) && dark(page, 4276, 3000));
        QCOMPARE(thickness(page, 4537, 3000, false), 6);
        // The lines end at the sheet's edges.
        QVERIFY(!dark(page, 2000, 4700) && !dark(page, 4542, 3000));
        QVERIFY(!anyDark(page, QRect(0, 4710, 4960, 7016 - 4710)));
    }

    void a4PortraitGlyphsAndHeaders()
    {
        PlainFont font;
        drawGlyph(font.table().glyph(0xFF), Empty);
        const QImage page = drawnPage(font.table(), 4960, 7016);
        // Glyph (1, 1), box (369, 369) 251 x 256: dot [0, 0] is (399, 394) to (429, 415).
        QVERIFY(dark(page, 399, 394) && dark(page, 428, 414));
        QVERIFY(!dark(page, 398, 400) && !dark(page, 410, 393) && !dark(page, 429, 400));
        // Glyph (16, 16), box (4284, 4434), unlit: dot [4, 6] outlined from (4474, 4645) to
        // (4504, 4666), its inside left white.
        QVERIFY(dark(page, 4474, 4655) && dark(page, 4503, 4655) && dark(page, 4490, 4645));
        QVERIFY(!dark(page, 4490, 4655) && !dark(page, 4504, 4655));
        // Header texts inside their rectangles: "adrs" and row 1's "0x00".
        QVERIFY(anyDark(page, QRect(110, 215, 245, 130)));
        QVERIFY(anyDark(page, QRect(110, 370, 245, 230)));
        QVERIFY(anyDark(page, QRect(4285, 215, 245, 130))); // column 16's "0xF0"
    }

    void landscapeKeepsEveryRow()
    {
        PlainFont font;
        const double r = sheetScale(defaultSheetGrid(), FormWidth, 7016, 4960);
        QVERIFY(r < 6916.0 / 651);
        int bottom = 200;
        for (int height : defaultSheetGrid().rowHeights)
            bottom += int(height * r) + 10;
        QVERIFY(bottom + 3 <= 4960);
        QVERIFY(bottom + 3 + 17 > 4960); // no smaller than needed: one unit more would not fit
        const QImage page = drawnPage(font.table(), 7016, 4960);
        QCOMPARE(thickness(page, 2000, bottom, true), 6);
        // The glyph in row 16, column 1 is on the page.
        const int top16 = bottom - int(35 * r) - 10;
        QVERIFY(anyDark(page, QRect(int(35 * r) + 120, top16 + 30, 40, 40)));
    }

    void emptyFontStillPrintsEverything()
    {
        PlainFont font;
        for (int code = 0; code < GlyphCount; ++code)
            AllShapePropSet(font.table().glyph(code), false);
        const QImage page = drawnPage(font.table(), 4960, 7016);
        QCOMPARE(thickness(page, 2000, 200, true), 6);
        QVERIFY(anyDark(page, QRect(110, 215, 245, 130)));
        QVERIFY(dark(page, 399, 400) && !dark(page, 410, 400)); // dot [0, 0] outlined only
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
            ModalAction action([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
            form.FilePrintItem->trigger();
            QCOMPARE(action.seen(), 1);
        }
        QVERIFY(!QFile::exists(path));
        {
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
        drawGlyph(form.fontTable().glyph(0x41), LetterA);
        const QString before = glyphToArt(form.fontTable().glyph(0x41));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, form.printSheet(printer));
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
