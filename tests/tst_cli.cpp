#include "model/sugfile.h"
#include "tests/support/clirun.h"
#include "tests/support/glyphart.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void initTestCase() { QVERIFY(mDir.isValid()); }

    void dumpPrintsEveryGlyph()
    {
        PlainFont font;
        drawGlyph(font.table().glyph(0x46), LetterF);
        const QString path = mDir.filePath("font.SUG");
        writeSugFile(font.table(), path);

        const CliResult result = runCli({"dump", path});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.err.isEmpty());
        const QList<QByteArray> lines = result.out.split('\n');
        QCOMPARE(lines.size(), 256 * 8 + 1); // the last line ends with a newline too
        QCOMPARE(lines[0], QByteArray("0x00"));
        QCOMPARE(lines[1], QByteArray("#####"));
        QCOMPARE(lines.mid(0x46 * 8, 8), QByteArrayList({"0x46", "#####", "#....", "#....", "####.",
                                                         "#....", "#....", "#...."}));
        QCOMPARE(lines[0xFF * 8], QByteArray("0xFF"));
    }

    void dumpFailures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString missing = mDir.filePath("missing.SUG");
        const QString bad = mDir.filePath("bad.SUG");
        QTest::newRow("missing") << QStringList{"dump", missing} << 1
                                 << "kelvane-cli: " + missing + ": No such file or directory\n";
        QTest::newRow("wrong format")
            << QStringList{"dump", bad} << 1
            << "kelvane-cli: " + bad + ": not a font file (wrong format)\n";
        QTest::newRow("directory") << QStringList{"dump", mDir.path()} << 1
                                   << "kelvane-cli: " + mDir.path() + ": Is a directory\n";
        QTest::newRow("no file") << QStringList{"dump"} << 2 << "";
        QTest::newRow("two files") << QStringList{"dump", bad, bad} << 2 << "";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "";
        QTest::newRow("no command") << QStringList{} << 2 << "";
    }

    void dumpFailures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFile bad(mDir.filePath("bad.SUG"));
        QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("0123456789") == 10);
        bad.close();

        const CliResult result = runCli(args);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY(result.out.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(QString::fromLocal8Bit(result.err), message);
        else
            QVERIFY(result.err.contains("kelvane-cli --help"));
    }

    void sheetAsPdfAndPng()
    {
        PlainFont font;
        const QString fontPath = mDir.filePath("sheet.SUG");
        writeSugFile(font.table(), fontPath);

        const QString pdfPath = mDir.filePath("sheet.pdf");
        QCOMPARE(runCli({"sheet", fontPath, pdfPath}).exitCode, 0);
        QFile pdf(pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page>") +
                     bytes.count("/Type /Page/"),
                 1);

        const QString pngPath = mDir.filePath("sheet.png");
        const CliResult result = runCli({"sheet", fontPath, pngPath});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.err.isEmpty());
        QImageReader::setAllocationLimit(0); // a 600 dpi page is above Qt's default limit
        const QImage page(pngPath);
        QVERIFY(qAbs(page.width() - 4960) <= 2 && qAbs(page.height() - 7016) <= 2);
        // The lines of the A4 sheet at 600 dpi: the outer ones 6 wide, the second ones 4.
        const auto darkRun = [&](int x, int y, bool down) {
            int run = 0;
            for (int d = -8; d <= 8; ++d)
                run += qGray(page.pixel(down ? x : x + d, down ? y + d : y)) < 128;
            return run;
        };
        QCOMPARE(darkRun(2000, 200, true), 6);
        QCOMPARE(darkRun(2000, 359, true), 4);
        QCOMPARE(darkRun(2000, 4695, true), 6);
        QCOMPARE(darkRun(100, 3000, false), 6);
        QCOMPARE(darkRun(361, 3000, false), 4);
        QCOMPARE(darkRun(4537, 3000, false), 6);
        QVERIFY(qGray(page.pixel(399, 394)) < 128); // dot [0, 0] of glyph 0x00
    }

    void sheetFailures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        const QString font = mDir.filePath("sheet.SUG");
        QTest::newRow("no such folder")
            << QStringList{"sheet", font, mDir.filePath("no/x.png")} << 1;
        QTest::newRow("not a font")
            << QStringList{"sheet", "/dev/null", mDir.filePath("x.png")} << 1;
        QTest::newRow("other type") << QStringList{"sheet", font, mDir.filePath("x.jpg")} << 2;
        QTest::newRow("bad paper") << QStringList{"sheet", font, "x.pdf", "--paper", "A3"} << 2;
        QTest::newRow("bad dpi") << QStringList{"sheet", font, "x.pdf", "--dpi", "-5"} << 2;
    }

    void sheetFailures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        PlainFont font;
        writeSugFile(font.table(), mDir.filePath("sheet.SUG"));
        const CliResult result = runCli(args);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY(result.err.startsWith("kelvane-cli: "));
        QVERIFY(!QFile::exists(mDir.filePath("x.png")) && !QFile::exists("x.pdf"));
    }

    void helpListsTheCommands()
    {
        const CliResult result = runCli({"--help"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains("dump FONT.SUG"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
