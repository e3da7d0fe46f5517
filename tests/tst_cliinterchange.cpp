/*
 * Drives the command-line tool end to end and judges it by exit code, stdout, stderr and the files
 * it leaves. One temporary folder serves the whole class: initTestCase fills it with two fonts,
 * and init puts a sentinel output back before each test row. The round trips export a font and
 * import it again, then compare the .SUG files byte for byte. The error rows feed in bad input or
 * bad options and expect an exact first message line and an untouched output.
 */
#include "model/fontreading.h"
#include "model/sugfile.h"
#include "tests/support/clirun.h"
#include "tests/support/glyphart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// Stands in kept.SUG before each failing command; errors() looks for exactly these bytes
// afterwards, so even a truncated output is noticed.
const QByteArray Kept("an earlier font");

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a slot with the one
// named the same plus _data, running it once for each row.
class TestCliInterchange : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QString path(const QString &name) const { return mDir.filePath(name); }

private slots:
    // A seeded random font, and one that differs from it at 0x41 and 0x46.
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip the other tests, so none of them runs
        // without the folder.
        QVERIFY(mDir.isValid());
        PlainFont font;
        // The fixed seed gives the same font on every run, so a failure can be repeated.
        QRandomGenerator random(8);
        for (int code = 0; code < GlyphCount; ++code)
            font.table().glyph(code).setDots(random.generate64() & Glyph::AllLit);
        // Must be written before the two letters are drawn: verify and diff rely on font.SUG and
        // other.SUG differing at exactly those two codes.
        writeSugFile(font.table(), path("font.SUG"));
        drawGlyph(font.table().glyph(0x41), LetterA);
        drawGlyph(font.table().glyph(0x46), LetterF);
        writeSugFile(font.table(), path("other.SUG"));
    }

    // Runs before each row, not once per class, so a row that damages the file cannot affect the
    // next one.
    void init() { QVERIFY(writeBytes(path("kept.SUG"), Kept)); }

    // Out with one command, back in with the other: the same .SUG bytes.
    void roundTrips_data()
    {
        // Both columns hold a command with its options; roundTrips() appends the input and output
        // paths.
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QStringList>("in");
        QTest::newRow("bdf") << QStringList{"export-bdf"} << QStringList{"import-bdf"};
        QTest::newRow("raw, defaults") << QStringList{"export-raw"} << QStringList{"import-raw"};
        // Import gets the same layout options as export, because these describe how the bytes of
        // the table are arranged.
        const QStringList columns{"--layout", "columns", "--bits", "msb", "--bytes", "7"};
        QTest::newRow("raw, columns msb 7")
            << QStringList{"export-raw"} + columns << QStringList{"import-raw"} + columns;
        const QStringList rows{"--bytes", "7", "--bits", "msb"};
        QTest::newRow("raw, rows msb 7")
            << QStringList{"export-raw"} + rows << QStringList{"import-raw"} + rows;
        // The text form and the array name are given to export only; import-raw has to recognise C
        // source by itself.
        QTest::newRow("raw, glcd as C")
            << QStringList{"export-raw", "--preset", "glcd", "--as", "c", "--name", "glcd_5x7"}
            << QStringList{"import-raw", "--preset", "glcd"};
        // Records are longer than the glyph here: with the top row at index 1, the seven rows fill
        // bytes 1 to 7 of 0 to 8.
        const QStringList lower{"--layout", "rows", "--first-bit", "0",
                                "--bytes",  "9",    "--top-row",   "1"};
        QTest::newRow("raw, one row lower as assembler")
            << QStringList{"export-raw", "--as", "asm"} + lower
            << QStringList{"import-raw"} + lower;
        // 96 codes from 0x20 end at 0x7F, so the table holds only part of the font. The other
        // glyphs of back.SUG have to come from the font given to --into.
        const QStringList ascii{"--preset", "lcd-bit7", "--first-code", "0x20", "--skip", "4"};
        QTest::newRow("raw, ASCII with a header as Python, into the font")
            << QStringList{"export-raw", "--as", "python", "--count", "96"} + ascii
            << QStringList{"import-raw", "--into", path("font.SUG")} + ascii;
        // import is not told the format, so each row also tests that it recognises the one export
        // wrote.
        for (const char *format : {"asm-lsb", "asm-msb", "c", "inc", "pas"})
            QTest::newRow(format) << QStringList{"export", "--format", format}
                                  << QStringList{"import"};
    }

    void roundTrips()
    {
        QFETCH(QStringList, out);
        QFETCH(QStringList, in);
        // The name has an extension, so that export keeps it as given.
        QFile::remove(path("middle.txt"));
        QCOMPARE(runCli(out + QStringList{path("font.SUG"), path("middle.txt")}).exitCode, 0);
        // Comparing stderr before the exit code makes a failing row show the tool's own message.
        const CliResult result = runCli(in + QStringList{path("middle.txt"), path("back.SUG")});
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(fileBytes(path("back.SUG")), fileBytes(path("font.SUG")));
    }

    void dumpThenLoad()
    {
        // dump prints to stdout, so the test stores the text itself before load can read it from a
        // path.
        const CliResult dump = runCli({"dump", path("font.SUG")});
        QVERIFY(writeBytes(path("font.txt"), dump.out));
        const CliResult load = runCli({"load", path("font.txt"), path("back.SUG")});
        QCOMPARE(load.exitCode, 0);
        QCOMPARE(fileBytes(path("back.SUG")), fileBytes(path("font.SUG")));
    }

    void verify()
    {
        QCOMPARE(runCli({"export", path("font.SUG"), path("font.c")}).exitCode, 0);
        const CliResult match = runCli({"verify", path("font.SUG"), path("font.c")});
        QCOMPARE(match.exitCode, 0);
        QCOMPARE(match.out + match.err, QByteArray());

        // Differences give exit code 1. The differing codes go to stdout one per line, while the
        // message naming the file goes to stderr.
        const CliResult differ = runCli({"verify", path("other.SUG"), path("font.c")});
        QCOMPARE(differ.exitCode, 1);
        QCOMPARE(differ.out, QByteArray("0x41\n0x46\n"));
        QVERIFY(differ.err.startsWith("kelvane-cli: " + QFile::encodeName(path("font.c"))));
    }

    void diff()
    {
        const CliResult same = runCli({"diff", path("font.SUG"), path("font.SUG")});
        QCOMPARE(same.exitCode, 0);
        QCOMPARE(same.out, QByteArray());

        PlainFont font;
        QCOMPARE(readSugFile(font.table(), path("font.SUG")), LoadOutcome::Loaded);
        const CliResult differ = runCli({"diff", path("font.SUG"), path("other.SUG")});
        QCOMPARE(differ.exitCode, 1);
        const QList<QByteArray> lines = differ.out.split('\n');
        // Each glyph takes a code line and seven rows, so 2 * 8 lines. One more separates the two
        // blocks, and split() adds an empty last element after the final newline: 18 in all.
        QCOMPARE(lines.size(), 2 * 8 + 1 + 1);
        QCOMPARE(lines[0], QByteArray("0x41"));
        QCOMPARE(lines[9], QByteArray("0x46"));
        // The second block has its code at index 9 and its rows at 10 to 16, with the first font's
        // row on the left and the second's on the right.
        const QStringList before = glyphToArt(font.table().glyph(0x46)).split('\n');
        for (int row = 0; row < 7; ++row)
            QCOMPARE(lines[10 + row], before[row].toLatin1() + " | " + LetterF[row]);
    }

    // Every error leaves an existing output as it was.
    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString in = path("input");
        const QString out = path("kept.SUG");
        // Exit code 1 stands for input that cannot be read or used, 2 for a command line that is
        // wrong in itself.
        QTest::newRow("load, a dump cut short")
            << QStringList{"load", in, out} << QByteArray("0x00\n#####\n") << 1
            << in + ": line 2: the text ends inside the glyph of 0x00";
        QTest::newRow("import-bdf, pixel outside the cell")
            << QStringList{"import-bdf", in, out}
            << QByteArray("STARTFONT 2.1\nFONTBOUNDINGBOX 5 7 0 0\nSTARTCHAR wide\nENCODING 1\n"
                          "BBX 6 1 0 0\nBITMAP\nFC\nENDCHAR\nENDFONT\n")
            << 1
            << in + ": line 7: glyph 'wide' (0x01): lit pixel at cell column 5, row 6 lies "
                    "outside the 5 x 7 cell; --crop drops them";
        // 256 records of 7 bytes take 1792 bytes, which leaves 256 of the 2048.
        QTest::newRow("import-raw, wrong length")
            << QStringList{"import-raw", "--bytes", "7", in, out} << QByteArray(2048, 0) << 1
            << in + ": offset 1792: 256 bytes are left after the 256th record of 7 bytes: give "
                    "--skip for a header before the table, or --count 256 to ignore what follows "
                    "(the file is read as a binary table: it is not text)";
        QTest::newRow("import, a bad line")
            << QStringList{"import", in, out} << QByteArray("; LSB\r\n\tdb\t00011111B,0001B\r\n")
            << 1 << in + ": line 2: expected ','";
        QTest::newRow("missing input")
            << QStringList{"import", path("missing"), out} << QByteArray() << 1
            << path("missing") + ": No such file or directory";
        QTest::newRow("no output") << QStringList{"load", in} << QByteArray() << 2
                                   << "load takes 2 arguments: TEXT OUTPUT.SUG, not 1";
        QTest::newRow("bad layout")
            << QStringList{"import-raw", "--layout", "diagonal", in, out} << QByteArray() << 2
            << "--layout is one of rows, columns, not 'diagonal'";
        QTest::newRow("rows of 5 bytes")
            << QStringList{"export-raw", "--bytes", "5", path("font.SUG"), out} << QByteArray() << 2
            << "--bytes 5: a record of rows is 7..16 bytes";
        QTest::newRow("unknown preset")
            << QStringList{"import-raw", "--preset", "hd", in, out} << QByteArray() << 2
            << "--preset takes one of lcd, lcd-bit0, lcd-bit7, glcd, not 'hd'";
        QTest::newRow("import-raw, several arrays")
            << QStringList{"import-raw", "--first-code", "0x20", in, out}
            << QByteArray("int a[] = {1, 2, 3, 4, 5};\nint b[] = {6, 7, 8, 9, 10};\n") << 1
            << in + ": line 1: the text holds 2 tables: a (line 1), b (line 2); give --array NAME";
        // The option that import-bdf suggests in its own message is unknown to export-bdf.
        QTest::newRow("crop on export") << QStringList{"export-bdf", "--crop", in, out}
                                        << QByteArray() << 2 << "unknown option '--crop'";
    }

    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QVERIFY(writeBytes(path("input"), input));
        const CliResult result = runCli(args);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.out, QByteArray());
        // Only the first line of stderr is compared, so further lines may follow it.
        QCOMPARE(QString::fromLocal8Bit(result.err).section(u'\n', 0, 0),
                 "kelvane-cli: " + message);
        QCOMPARE(fileBytes(path("kept.SUG")), Kept);
        // The pattern finds temporary files named after the output, which a failed write must not
        // leave beside it.
        QCOMPARE(QDir(mDir.path()).entryList({"kept.SUG.*"}, QDir::Files), QStringList());
    }

    void helpListsTheCommands()
    {
        const CliResult result = runCli({"--help"});
        for (const char *synopsis :
             {"load TEXT", "import-bdf FONT.bdf", "export-bdf FONT.SUG", "import-raw TABLE",
              "export-raw FONT.SUG", "import FILE", "verify FONT.SUG", "diff A.SUG"})
            QVERIFY2(result.out.contains(synopsis), synopsis);
    }
};

// Runs without a GUI, so no display is needed. The .moc include below is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCliInterchange)
#include "tst_cliinterchange.moc"
