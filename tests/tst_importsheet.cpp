/*
 * Runs the import-sheet command on drawn pictures and checks that the font read back has the dots
 * that were drawn. The pictures come from the program's own sheet and preview commands or from
 * drawPlainGrid(), which sets each dot as a pixel. initTestCase() first writes the font and the
 * pictures that must be refused, and the later tests share that folder. importedDots() carries
 * each good case through the command line into a SUG file and back into dots, while badImages()
 * checks the exit code, the message and that an earlier file is kept.
 */
#include "model/fontreading.h"
#include "model/sugfile.h"
#include "render/sheetlayout.h"
#include "tests/support/clirun.h"
#include "tests/support/glyphart.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// A plain grid as other tools draw one: black dots on white, a pixel a dot, codes along rows.
QImage drawPlainGrid(const FontDots &dots, QSize pitch, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Code 0x41 goes to column 65 % 16 = 1 and row 65 / 16 = 4, so with a pitch of 8 x 10 its dot
    // (2, 3) is the pixel (10, 43). The size may cut the gap after the last cell but not its dots,
    // as setPixel() draws nothing outside the image.
    for (int code = 0; code < GlyphCount; ++code)
        for (quint8 x = 0; x < Glyph::Columns; ++x)
            for (quint8 y = 0; y < Glyph::Rows; ++y)
                if (dots[code] & Glyph::dotBit(x, y))
                    image.setPixel(code % 16 * pitch.width() + x, code / 16 * pitch.height() + y,
                                   qRgb(0, 0, 0));
    return image;
}

QStringList previewArgs()
{
    QStringList args{"--size", "16x16"};
    for (int line = 0; line < 16; ++line) {
        QString text;
        for (int column = 0; column < 16; ++column)
            text += QStringLiteral("\\x%1").arg(line * 16 + column, 2, 16, QLatin1Char('0'));
        args << "--lines" << text;
    }
    return args;
}

bool savePng(const QImage &image, const QString &path)
{
    return image.save(path, "PNG");
}

} // namespace

class TestImportSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QString mFontPath;
    QString path(const QString &name) const { return mDir.filePath(name); }

    FontDots importedDots(const QStringList &args)
    {
        const QString sug = path("imported.SUG");
        // Without this a file left by the row before could be read as the result of a failed run.
        QFile::remove(sug);
        const CliResult result = runCli(QStringList{"import-sheet"} + args + QStringList{sug});
        PlainFont font;
        // Text on stderr counts as a failure even with exit code 0. Empty dots are returned then,
        // for the callers' comparison with mixedDots() to turn down.
        if (result.exitCode != 0 || !result.err.isEmpty() ||
            readSugFile(font.table(), sug) != LoadOutcome::Loaded)
            return {};
        return fontDots(font.table());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        PlainFont font;
        setFontDots(font.table(), mixedDots());
        mFontPath = path("font.SUG");
        writeSugFile(font.table(), mFontPath);
        // The images that must not import.
        QVERIFY(writeBytes(path("text.png"), "no picture here\n"));
        QImage blank(4960, 7016, QImage::Format_Grayscale8); // an A4 page at 600 dpi
        blank.fill(Qt::white);
        QVERIFY(savePng(blank, path("blank.png")));
        QVERIFY(
            savePng(drawPlainGrid(mixedDots(), QSize(8, 10), QSize(128, 160)), path("grid.png")));
        QCOMPARE(runCli({"preview", mFontPath, path("preview.png")}).exitCode, 0);
        QCOMPARE(runCli({"sheet", mFontPath, path("lowdpi.png"), "--dpi", "150"}).exitCode, 0);
    }

    // Drawn by our own commands, read back to the same font.
    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("draw");
        QTest::newRow("sheet, A4 600 dpi") << QStringList{"sheet"};
        QTest::newRow("sheet, Letter landscape 300 dpi")
            << QStringList{"sheet", "--paper", "Letter", "--landscape", "--dpi", "300"};
        QTest::newRow("sheet, narrower form") << QStringList{"sheet", "--form-width", "800"};
        QTest::newRow("preview, scale 1") << QStringList{"preview", "--scale", "1"} + previewArgs();
        QTest::newRow("preview, mono scale 5")
            << QStringList{"preview", "--style", "mono", "--scale", "5"} + previewArgs();
    }

    void roundTrip()
    {
        QFETCH(QStringList, draw);
        const QString png = path("drawn.png");
        QStringList args = draw;
        args.insert(1, mFontPath);
        args.insert(2, png);
        QCOMPARE(runCli(args).exitCode, 0);
        // The import has to be told the form width the sheet was drawn with; indexOf() gives -1
        // for the rows that set none.
        const qsizetype formWidth = draw.indexOf("--form-width");
        const QStringList importArgs = formWidth < 0
                                           ? QStringList{png}
                                           : QStringList{png, "--form-width", draw[formWidth + 1]};
        QVERIFY(importedDots(importArgs) == mixedDots());
    }

    void plainGrid_data()
    {
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<QSize>("size");
        QTest::newRow("8x10, whole cells") << "8x10" << QSize(8, 10) << QSize(128, 160);
        // The smallest picture that keeps the last cell's dots: 15 x 8 + 5 = 125 wide and 15 x 10
        // + 7 = 157 high.
        QTest::newRow("8x10, last gap cut") << "8x10" << QSize(8, 10) << QSize(125, 157);
        QTest::newRow("7 square, no gaps below") << "7" << QSize(7, 7) << QSize(112, 112);
    }

    void plainGrid()
    {
        QFETCH(QString, pitch);
        QFETCH(QSize, cell);
        QFETCH(QSize, size);
        const QString png = path("grid.png");
        QVERIFY(savePng(drawPlainGrid(mixedDots(), cell, size), png));
        QVERIFY(importedDots({"--pitch", pitch, png}) == mixedDots());
    }

    void layoutFits_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<bool>("fits");
        // With a pitch of 6 x 8 the width may be 95 or 96 and the height 127 or 128: 15 whole
        // cells and then at least the 5 x 7 dots, at most a whole cell.
        QTest::newRow("smallest") << QSize(15 * 6 + 5, 15 * 8 + 7) << true;
        QTest::newRow("largest") << QSize(16 * 6, 16 * 8) << true;
        QTest::newRow("a pixel narrow") << QSize(15 * 6 + 4, 16 * 8) << false;
        QTest::newRow("a pixel wide") << QSize(16 * 6 + 1, 16 * 8) << false;
        QTest::newRow("a pixel high") << QSize(16 * 6, 16 * 8 + 1) << false;
    }

    void layoutFits()
    {
        QFETCH(QSize, image);
        QFETCH(bool, fits);
        const std::optional<SheetLayout> layout = plainGridLayout(image, QSize(6, 8));
        QCOMPARE(layout.has_value(), fits);
        if (layout)
            QVERIFY(QRect(QPoint(), image).contains(layout->lastDot()));
    }

    // Nothing is written, and an earlier file stays as it was.
    void badImages_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("not an image")
            << "text.png" << QStringList{} << 1 << QByteArray("not an image");
        QTest::newRow("blank page")
            << "blank.png" << QStringList{} << 1 << QByteArray("neither our printed sheet");
        QTest::newRow("preview 16x2")
            << "preview.png" << QStringList{} << 1 << QByteArray("neither our printed sheet");
        QTest::newRow("sheet at 150 dpi")
            << "lowdpi.png" << QStringList{} << 1 << QByteArray("300 dpi or more");
        // plainGrid() overwrites grid.png, but the row holds either way: a pitch of 9 needs a
        // width of at least 15 x 9 + 5 = 140, and no picture saved under that name is wider than
        // 128.
        QTest::newRow("grid of other pitch")
            << "grid.png" << QStringList{"--pitch", "9x10"} << 1 << QByteArray("no grid of 16");
        QTest::newRow("missing") << "missing.png" << QStringList{} << 1
                                 << QByteArray("No such file");
        QTest::newRow("pitch too small")
            << "grid.png" << QStringList{"--pitch", "4x7"} << 2 << QByteArray("--pitch");
        QTest::newRow("pitch not a size")
            << "grid.png" << QStringList{"--pitch", "8y10"} << 2 << QByteArray("--pitch");
    }

    void badImages()
    {
        QFETCH(QString, image);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        const QString sug = path("kept.SUG");
        // These bytes are no font; they only have to come back unchanged, whether the command
        // stops at its options (exit code 2) or at the picture (1).
        QVERIFY(writeBytes(sug, "an earlier font"));

        const CliResult result =
            runCli(QStringList{"import-sheet"} + options + QStringList{path(image), sug});
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(message), result.err.constData());
        QCOMPARE(fileBytes(sug), QByteArray("an earlier font"));
    }
};

QTEST_GUILESS_MAIN(TestImportSheet)
#include "tst_importsheet.moc"
