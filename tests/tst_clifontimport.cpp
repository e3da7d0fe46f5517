/*
 * Runs kelvane-cli on fonts good, odd and damaged, and judges it from outside: exit code, lines on
 * stderr, and the bytes or dots of the SUG file it leaves. What a run should produce comes from
 * importFont in the library, from a second run with the same options, or from glyphs drawn in the
 * rows. The tests share one temporary folder. kept.SUG is rewritten before each row, so a failing
 * run can be shown to have left it alone, while out.SUG and the other files stay until a later run
 * replaces them. Many rows need Debian's fonts at their usual paths.
 */
#include "fontimport/fontimport.h"
#include "model/fontreading.h"
#include "model/sugfile.h"
#include "tests/support/clirun.h"
#include "tests/support/consolefonts.h"
#include "tests/support/damagedfont.h"
#include "tests/support/systemfonts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;
using namespace Qt::StringLiterals;

namespace {

// Need not be a readable font: kept.SUG is only ever given as an output, and the tests compare its
// bytes after a run that must fail.
const QByteArray Kept("an earlier font");

// A 7-pixel strike whose font names no family.
const QByteArray NamelessBdf =
    "STARTFONT 2.1\nFONT x\nSIZE 7 75 75\nFONTBOUNDINGBOX 5 7 0 0\nSTARTPROPERTIES 2\n"
    "FONT_ASCENT 7\nFONT_DESCENT 0\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\n"
    "SWIDTH 823 0\nDWIDTH 6 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\nENDFONT\n";

// Gives the dots of a saved font. A file that does not load gives a value-initialised FontDots
// instead of an error, so the caller's comparison fails rather than the helper.
FontDots sugDots(const QString &path)
{
    PlainFont font;
    if (readSugFile(font.table(), path) != LoadOutcome::Loaded)
        return FontDots{};
    return fontDots(font.table());
}

// Splits stderr into lines. Skipping empty parts drops the piece after the last newline, so size()
// is the number of messages; it also means that a blank line among them goes unnoticed.
QStringList errLines(const CliResult &result)
{
    return QString::fromLocal8Bit(result.err).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Each function ending in _data supplies the rows of the test with the same name, and QTest calls
// init() before every row, not once for each test.
class TestCliFontImport : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Only builds the name; nothing is created. The folder and what the tests left in it go when
    // mDir is destroyed.
    QString path(const QString &name) const { return mDir.filePath(name); }

private slots:
    // A failure here makes QTest skip the tests, which would otherwise run against a folder that
    // does not exist.
    void initTestCase() { QVERIFY(mDir.isValid()); }
    // Undoes whatever the row before did to kept.SUG, so that one row which overwrites it does not
    // fail the rows after it.
    void init() { QVERIFY(writeBytes(path("kept.SUG"), Kept)); }

    // The font the library makes, saved; the file read and the counts on stderr.
    void imports_data()
    {
        // Either empty or a --charset pair: imports() takes the last entry as the name of a code
        // page, so a row with another option needs a change there too.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("fontLine");
        QTest::addColumn<QString>("countLine");
        // The charset is latin1 here and in the next row, yet 33 codes are counted here and 65
        // there: the count depends on the font as well as on the charset.
        QTest::newRow("Debian's 5x7")
            << QStringList() << Fixed5x7 << "font: " + Fixed5x7 + " (Fixed Regular, strike of 7 px)"
            << u"33 codes without a character in latin1 and 0 missing in "
               u"the font; 0 lit dots cut"_s;
        // Asked for by family name, so the first line also checks which file fontconfig found. The
        // 65 are latin1's control codes: 256 less 95 printable characters below 0x7F and 96 from
        // 0xA0 up.
        QTest::newRow("DejaVu Sans Mono")
            << QStringList() << u"DejaVu Sans Mono"_s
            << u"font: /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf (DejaVu Sans Mono "
               u"Book, outlines at 10 px, native hinting)"_s
            << u"65 codes without a character in latin1 and 0 missing in the font; 0 lit dots "
               u"cut"_s;
        // JIS X 0201 has 95 characters from 0x20 to 0x7E and 63 from 0xA1 to 0xDF, which leaves
        // 256 - 158 = 98 codes without one.
        QTest::newRow("IPAGothic kana")
            << QStringList{"--charset", "jisx0201"} << u"IPAGothic"_s
            << u"font: /usr/share/fonts/truetype/fonts-japanese-gothic.ttf (IPAGothic Regular, "
               u"outlines at 9 px, auto hinting)"_s
            << u"98 codes without a character in jisx0201 and 0 missing in the font; 0 lit dots "
               u"cut"_s;
    }

    void imports()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, font);
        QFETCH(QString, fontLine);
        QFETCH(QString, countLine);
        const CliResult result =
            runCli(QStringList{"import-font"} + options + QStringList{font, path("out.SUG")});
        QCOMPARE(result.exitCode, 0);
        // The whole list is compared, so one warning too many fails the row just as a wrong count
        // does.
        QCOMPARE(errLines(result),
                 QStringList({"kelvane-cli: " + fontLine, "kelvane-cli: " + countLine}));
        // The defaults here have to equal those of the command run without options; only the code
        // page is carried over. The row's charset must be a name codePageNamed knows, as the
        // result is dereferenced at once.
        FontImportOptions expected;
        if (!options.isEmpty())
            expected.codePage = *codePageNamed(options.last());
        // Both sides come from an import, so this shows that the command passes its options on and
        // saves the result. The shapes of glyphs are checked against drawn ones in
        // fontFileThroughIdentify().
        QVERIFY(sugDots(path("out.SUG")) == importFont(font, expected).dots);
    }

    // --into keeps the base font's glyphs at the codes the import leaves unlit, and only there.
    void into()
    {
        PlainFont base;
        // A fixed seed, so that a failure comes back with the same glyphs on the next run.
        QRandomGenerator random(15);
        // Random glyphs make a mix-up visible: a blank base could not be told from a code left
        // empty. The mask drops those of the 64 random bits that are no dot of the cell.
        for (int code = 0; code < GlyphCount; ++code)
            base.table().glyph(code).setDots(random.generate64() & Glyph::AllLit);
        writeSugFile(base.table(), path("base.SUG"));
        const CliResult result =
            runCli({"import-font", "--into", path("base.SUG"), Fixed5x7, path("out.SUG")});
        QCOMPARE(result.exitCode, 0);
        // value(1) is the count line, after the one naming the font. With fewer lines it gives an
        // empty string, so the check fails without reading past the list.
        QVERIFY(errLines(result).value(1).contains(" (kept from " + path("base.SUG") + ")"));
        const FontImportResult imported = importFont(Fixed5x7, {});
        const FontDots out = sugDots(path("out.SUG"));
        for (int code = 0; code < GlyphCount; ++code) {
            // The choice goes by the import's two lists, not by whether the dots are zero: a code
            // in neither list must hold the imported glyph even if that glyph is blank.
            const bool unlit =
                imported.noCharacter.contains(code) || imported.missingInFont.contains(code);
            QCOMPARE(out[code], unlit ? base.table().glyph(code).dots() : imported.dots[code]);
        }
    }

    // One line that begins so, nothing written: an existing output stays as it was.
    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        // Written to input.ttf for every row, also for those whose arguments do not mention that
        // file.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        // Only the start of the first line on stderr, without the program's name, so a row can
        // stop before text that varies.
        QTest::addColumn<QString>("message");
        const QString in = path("input.ttf");
        const QString out = path("kept.SUG");
        // Left uninitialised because the loop below sets each byte. The seed is fixed, so the same
        // noise is tried on every run.
        QByteArray noise(4096, Qt::Uninitialized);
        QRandomGenerator random(15);
        for (char &byte : noise)
            byte = char(random.generate());
        QTest::newRow("random bytes")
            << QStringList{"import-font", in, out} << noise << 1
            << in + ": neither a BDF font nor one FreeType reads (PCF, FON/FNT, TrueType, "
                    "OpenType)";
        QTest::newRow("empty font") << QStringList{"import-font", in, out} << QByteArray() << 1
                                    << in + ": the file is empty";
        // Stops at the opening quote, since what follows is the family fontconfig would offer
        // instead.
        QTest::newRow("unknown family")
            << QStringList{"import-font", "Nosuch Family Xyz", out} << QByteArray() << 1
            << u"Nosuch Family Xyz: no such file, and fontconfig has no family 'Nosuch Family "
               u"Xyz' (it answers with '"_s;
        // input.ttf is empty here, which alone would be exit 1. Exit 2 with this message shows
        // that the options are checked before the font is read.
        QTest::newRow("bad charset")
            << QStringList{"import-font", "--charset", "ebcdic", in, out} << QByteArray() << 2
            << u"--charset is one of latin1, cp437, jisx0201, cp932-single, cp1252, not 'ebcdic'"_s;
        QTest::newRow("bad shift")
            << QStringList{"import-font", "--shift", "1", in, out} << QByteArray() << 2
            << u"--shift takes X,Y (columns right, rows down, -7 to 7), not '1'"_s;
        // Without --crop, dots that fall outside the cell are an error and not silently lost. The
        // message names the first code, 0x00.
        QTest::newRow("pixels outside the cell")
            << QStringList{"import-font", "--top-row", "2", Fixed5x7, out} << QByteArray() << 1
            << Fixed5x7 + ": the glyph for 0x00 has lit pixels outside the 5 x 7 cell; --crop "
                          "drops them";
        // In a fontconfig pattern the family stands before the first colon, and here nothing does.
        QTest::newRow("pattern naming no family")
            << QStringList{"import-font", ":charset=", out} << QByteArray() << 1
            << u":charset=: no such file, and the fontconfig pattern names no family"_s;
        // Starts from a real font, so the file gets past the check that turns away the random
        // bytes and fails only when a glyph's outline is used.
        QTest::newRow("units per em damaged")
            << QStringList{"import-font", "--size", "32", in, out}
            << withUnitsPerEm16(fileBytes(DejaVuSansMono)) << 1
            << in + ": a glyph's outline reaches far beyond its em at 32 px (the font's units "
                    "per em are damaged?)";
        // The rows of the 7-row cell count from 0 to 6, so 7 is the first value out of range.
        QTest::newRow("baseline outside the cell")
            << QStringList{"import-font", "--baseline", "7", in, out} << QByteArray() << 2
            << u"--baseline takes a number from 0 to 6, not '7'"_s;
    }

    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // Must come before the run: the rows share the name input.ttf, and the bytes of the row
        // before are still in it.
        QVERIFY(writeBytes(path("input.ttf"), input));
        const CliResult result = runCli(args);
        QCOMPARE(result.exitCode, exitCode);
        // An error goes to stderr alone; a script reading stdout must get nothing.
        QCOMPARE(result.out, QByteArray());
        // The family fontconfig answers with depends on the fonts installed.
        if (exitCode == 1)
            QCOMPARE(errLines(result).size(), 1); // usage errors add a pointer to the help
        QVERIFY2(errLines(result).value(0).startsWith("kelvane-cli: " + message), result.err);
        QCOMPARE(fileBytes(path("kept.SUG")), Kept);
        // Looks for files named after the output with something added, such as a half-written copy
        // beside it. A failed run may leave none.
        QCOMPARE(QDir(mDir.path()).entryList({"kept.SUG.*"}, QDir::Files), QStringList());
    }

    // An option for the other kind of font is said to be ignored; a face without a family name
    // is said to be one.
    void notes_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("font"); // empty: the nameless PCF
        // In the order they are printed, without the program's name and without the count line
        // that ends stderr.
        QTest::addColumn<QStringList>("notes");
        const QString &dejaVu = DejaVuSansMono;
        QTest::newRow("--size on a bitmap font")
            << QStringList{"--size", "8"} << Fixed5x7
            << QStringList{"font: " + Fixed5x7 + " (Fixed Regular, strike of 7 px)",
                           "warning: --size is for outline fonts; " + Fixed5x7 +
                               " is a bitmap font, so it was ignored"};
        // Both options are ignored, each with its own warning, and the order is checked: --strike
        // first, then --top-row.
        QTest::newRow("--strike and --top-row on an outline font")
            << QStringList{"--strike", "7", "--top-row", "1"} << dejaVu
            << QStringList{"font: " + dejaVu +
                               " (DejaVu Sans Mono Book, outlines at 10 px, native hinting)",
                           "warning: --strike is for bitmap fonts; " + dejaVu +
                               " is an outline font, so it was ignored",
                           "warning: --top-row is for bitmap fonts; " + dejaVu +
                               " is an outline font, so it was ignored"};
        // The null font name tells notes() to build the PCF. Its path in the expected line must
        // match the name notes() passes to pcfOf.
        QTest::newRow("face without a family name")
            << QStringList() << QString()
            << QStringList{"font: " + path("nameless.pcf") +
                           " (a face without a name, strike of 7 px)"};
    }

    void notes()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, font);
        QFETCH(QStringList, notes);
        if (font.isEmpty()) {
            // pcfOf gives an empty string when it could not make the file. That is checked at
            // once, or the run would fail for a reason unrelated to the notes.
            font = pcfOf(mDir, NamelessBdf, u"nameless"_s);
            QVERIFY(!font.isEmpty());
        }
        const CliResult result =
            runCli(QStringList{"import-font"} + options + QStringList{font, path("out.SUG")});
        QCOMPARE(result.exitCode, 0);
        QStringList lines = errLines(result);
        // Checked before removeLast(), which must not be called on an empty list. The text of the
        // count line is not looked at here; imports() does that.
        QCOMPARE(lines.size(), notes.size() + 1); // and the count line
        lines.removeLast();
        for (QString &note : notes)
            note.prepend("kelvane-cli: ");
        QCOMPARE(lines, notes);
    }

    // A process substitution's pipe is read as a file is, within the font size cap.
    void processSubstitution()
    {
        QProcess shell;
        // After -c and the script, bash takes the next arguments as $0, $1 and $2, so the paths
        // need no quoting inside the script. It has to be bash: <( ) is not part of plain sh.
        shell.start("bash", {"-c", "\"$0\" import-font <(cat \"$1\") \"$2\"", KELVANE_CLI_PATH,
                             DejaVuSansMono, path("out.SUG")});
        // A program that waits for ever on the pipe fails here after a minute instead of stalling
        // the whole run.
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), 0);
        QVERIFY(sugDots(path("out.SUG")) == importFont(u"DejaVu Sans Mono"_s, {}).dots);
    }

    // identify names every font file import-font reads and prints the import-font line that
    // takes it, with the options it needs; that line, run as printed through a shell, imports
    // the same font as import-font run directly, and the glyphs stand at their codes.
    void fontFileThroughIdentify_data()
    {
        QTest::addColumn<QByteArray>("font"); // null: a font Debian ships, or one made here
        QTest::addColumn<QString>("file");    // written or gzipped there, or Debian's
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("line"); // FONT stands for the file
        // Runs parallel to arts: arts[i] is the glyph expected at codes[i]. Both are empty where
        // no glyph is drawn out, and then the row only asks that 'A' has some dot lit.
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("arts");
        // Glyphs of 8 x 8 are larger than the 5 x 7 cell, so the printed line has to carry --crop
        // to be runnable.
        QTest::newRow("PSF1 without a table")
            << smallPsf1() << path("small.psf")
            << u"1. PSF1 console font, 256 glyphs of 8 x 8, without a Unicode table"_s
            << u"kelvane-cli import-font --crop FONT OUTPUT.SUG"_s << QList<int>{0x41}
            << QStringList{glyphToArt(LetterA)};
        // With 3 glyphs in the font, 0xE9 (233) cannot be a glyph's position. Finding LetterF
        // there shows that the code went through the Unicode table.
        QTest::newRow("PSF2 with a table, gzipped")
            << psf2WithTable() << path("table.psfu.gz")
            << u"1. PSF2 console font, 3 glyphs of 5 x 7, with a Unicode table"_s
            << u"kelvane-cli import-font FONT OUTPUT.SUG"_s << QList<int>{0x41, 0xE9}
            << QStringList{glyphToArt(LetterA), glyphToArt(LetterF)};
        // clang-format off
        // The capitals' top row is the cell's: A stands whole, descenders are cropped.
        const GlyphArt terminusA = {".###.",
                                    "#...#",
                                    "#...#",
                                    "#...#",
                                    "#####",
                                    "#...#",
                                    "#...#"};
        // The strike has the cell's 7 rows and its A leaves the lowest one blank, so the art ends
        // in an empty row and no option is needed.
        const GlyphArt fixedA = {".##..",
                                 "#..#.",
                                 "#..#.",
                                 "####.",
                                 "#..#.",
                                 "#..#.",
                                 "....."};
        // The 8-row strike's top row is blank and its lowest falls out.
        const GlyphArt fixed8A = {".....",
                                  ".##..",
                                  "#..#.",
                                  "#..#.",
                                  "####.",
                                  "#..#.",
                                  "#..#."};
        // clang-format on
        QTest::newRow("Debian's Terminus 12x6")
            << QByteArray() << u"/usr/share/consolefonts/Uni2-Terminus12x6.psf.gz"_s
            << u"1. PSF2 console font, 512 glyphs of 6 x 12, with a Unicode table"_s
            << u"kelvane-cli import-font --top-row 2 --crop FONT OUTPUT.SUG"_s << QList<int>{0x41}
            << QStringList{glyphToArt(terminusA)};
        QTest::newRow("Debian's 5x7 PCF") << QByteArray() << XMisc + u"5x7.pcf.gz"_s
                                          << u"1. PCF bitmap font Fixed Regular, a strike of 7 px"_s
                                          << u"kelvane-cli import-font FONT OUTPUT.SUG"_s
                                          << QList<int>{0x41} << QStringList{glyphToArt(fixedA)};
        // One row too many for the cell, and still chosen without --strike: the line only adds
        // --crop.
        QTest::newRow("Debian's 5x8 PCF") << QByteArray() << XMisc + u"5x8.pcf.gz"_s
                                          << u"1. PCF bitmap font Fixed Regular, a strike of 8 px"_s
                                          << u"kelvane-cli import-font --crop FONT OUTPUT.SUG"_s
                                          << QList<int>{0x41} << QStringList{glyphToArt(fixed8A)};
        // A 20-row strike is too far from the cell to be picked by itself, so the line must name
        // it with --strike as well as crop it.
        QTest::newRow("Debian's 10x20 PCF, no strike that fits")
            << QByteArray() << XMisc + u"10x20.pcf.gz"_s
            << u"1. PCF bitmap font Fixed Regular, a strike of 20 px"_s
            << u"kelvane-cli import-font --strike 20 --crop FONT OUTPUT.SUG"_s << QList<int>()
            << QStringList();
        // The font column holds BDF text; the test turns it into a PCF because the file name ends
        // in .pcf. The name has to be small.pcf, as the test passes "small" to pcfOf.
        QTest::newRow("PCF made by bdftopcf")
            << fileBytes(QStringLiteral(KELVANE_TEST_DATA "/small.bdf")) << path("small.pcf")
            << u"1. PCF bitmap font, a strike of 7 px"_s
            << u"kelvane-cli import-font FONT OUTPUT.SUG"_s << QList<int>{0x41}
            << QStringList{glyphToArt(LetterA)};
        // Nothing is written for this row: the null font leaves the file to be read where it lies
        // in the test data.
        QTest::newRow("BDF") << QByteArray() << QStringLiteral(KELVANE_TEST_DATA "/small.bdf")
                             << u"1. BDF bitmap font"_s
                             << u"kelvane-cli import-font FONT OUTPUT.SUG"_s << QList<int>{0x41}
                             << QStringList{glyphToArt(LetterA)};
        // Outline rows and this one list no codes, so their glyphs are held only to the direct
        // import and to a lit 'A'.
        QTest::newRow("Windows FNT")
            << QByteArray()
            << QStringLiteral(KELVANE_TEST_DATA "/../fuzz/corpus/fontimport/drawn.fnt")
            << u"1. Windows FNT bitmap font Drawn Regular, a strike of 7 px"_s
            << u"kelvane-cli import-font FONT OUTPUT.SUG"_s << QList<int>() << QStringList();
        QTest::newRow("TrueType, DejaVu Sans Mono")
            << QByteArray() << DejaVuSansMono << u"1. TrueType outline font DejaVu Sans Mono Book"_s
            << u"kelvane-cli import-font FONT OUTPUT.SUG"_s << QList<int>() << QStringList();
        QTest::newRow("TrueType, IPAGothic")
            << QByteArray() << u"/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"_s
            << u"1. TrueType outline font IPAGothic Regular"_s
            << u"kelvane-cli import-font FONT OUTPUT.SUG"_s << QList<int>() << QStringList();
        QTest::newRow("OpenType CFF, Nimbus Sans")
            << QByteArray() << u"/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf"_s
            << u"1. CFF outline font Nimbus Sans Regular"_s
            << u"kelvane-cli import-font FONT OUTPUT.SUG"_s << QList<int>() << QStringList();
        QTest::newRow("Type 1, Nimbus Mono")
            << QByteArray() << u"/usr/share/fonts/X11/Type1/NimbusMonoPS-Regular.pfb"_s
            << u"1. Type 1 outline font Nimbus Mono PS Regular"_s
            << u"kelvane-cli import-font FONT OUTPUT.SUG"_s << QList<int>() << QStringList();
    }

    void fontFileThroughIdentify()
    {
        QFETCH(QByteArray, font);
        QFETCH(QString, file);
        QFETCH(QString, described);
        QFETCH(QString, line);
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, arts);
        // Only a name that ends in .pcf is built here. Debian's end in .pcf.gz, miss this branch,
        // and with a null font are left as they are.
        if (file.endsWith(u".pcf"_s)) {
            QCOMPARE(pcfOf(mDir, font, u"small"_s), file);
        } else if (!font.isNull()) {
            // For table.psfu.gz the bytes go to table.psfu, which gzip then replaces by the .gz
            // file. -f lets it overwrite one from an earlier run, and -n leaves the name and time
            // out of the header.
            const bool gzip = file.endsWith(u".gz"_s);
            const QString plain = gzip ? file.chopped(3) : file;
            QVERIFY(writeBytes(plain, font));
            if (gzip)
                QCOMPARE(runProgram(u"gzip"_s, {u"-nf"_s, plain}).exitCode, 0);
        }
        const CliResult identified = runCli({"identify", file});
        QVERIFY2(identified.exitCode == 0, identified.err.constData());
        // The first line describes the font; the second, indented, is the command. Lines after
        // these are not checked.
        const QStringList lines = QString::fromUtf8(identified.out).split(u'\n');
        QCOMPARE(lines.value(0), described);
        // Works on a copy, because replace() changes the string in place and the FONT in line is
        // needed again for the direct run.
        QCOMPARE(lines.value(1).trimmed(), QString(line).replace(u"FONT"_s, file));
        const QString command = lines.value(1).trimmed().replace(u"OUTPUT.SUG"_s, path("out.SUG"));
        // The program's name is cut off the printed line and "$0" put in its place, so the CLI
        // under test runs and not one found through PATH. The rest reaches bash as printed.
        const CliResult imported = runProgram(
            u"bash"_s, {u"-c"_s, u"\"$0\" "_s + command.mid(QString("kelvane-cli ").size()),
                        QStringLiteral(KELVANE_CLI_PATH)});
        QVERIFY2(imported.exitCode == 0, imported.err.constData());
        // Built from the row, not from what identify printed. FONT is swapped as a whole list
        // entry, so no shell and no quoting are involved in this run.
        QStringList direct = line.split(u' ').mid(1);
        direct.replace(direct.indexOf(u"FONT"_s), file);
        direct.last() = path("direct.SUG");
        const CliResult directly = runCli(direct);
        QVERIFY2(directly.exitCode == 0, directly.err.constData());
        // Equal bytes mean that the printed line and its quoting lost or changed no option and no
        // part of the path.
        QCOMPARE(fileBytes(path("out.SUG")), fileBytes(path("direct.SUG")));
        const FontDots dots = sugDots(path("out.SUG"));
        // Guards against two runs that agree on a blank font, and against out.SUG failing to load,
        // for rows that list no codes.
        QVERIFY(dots['A'] != 0);
        for (qsizetype i = 0; i < codes.size(); ++i)
            QCOMPARE(glyphToArt(dots[codes[i]]), arts[i]);
    }

    // A font file on standard input or through a pipe is read once and handed on whole.
    void fontFileThroughIdentifyOnStdin_data()
    {
        QTest::addColumn<QString>("shell"); // $1 the font
        QTest::addColumn<QString>("named"); // how the printed line names it
        QTest::newRow("standard input") << u"\"$0\" identify - < \"$1\""_s << u"-"_s;
        QTest::newRow("a pipe") << u"cat \"$1\" | \"$0\" identify -"_s << u"-"_s;
        // bash picks the descriptor's number, so the row gives the name only up to it.
        QTest::newRow("process substitution")
            << u"\"$0\" identify <(cat \"$1\")"_s << u"/dev/fd/"_s;
    }

    void fontFileThroughIdentifyOnStdin()
    {
        QFETCH(QString, shell);
        QFETCH(QString, named);
        const CliResult result = runProgram(
            u"bash"_s, {u"-c"_s, shell, QStringLiteral(KELVANE_CLI_PATH), XMisc + u"5x7.pcf.gz"_s});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        const QStringList lines = QString::fromUtf8(result.out).split(u'\n');
        QCOMPARE(lines.value(0), u"1. PCF bitmap font Fixed Regular, a strike of 7 px"_s);
        QVERIFY2(lines.value(1).trimmed().startsWith(u"kelvane-cli import-font "_s + named),
                 qPrintable(lines.value(1)));
        // Reading from a stream must add no warning of its own.
        QVERIFY(result.err.isEmpty());
    }

    // A binary table whose first bytes happen to be those of a TrueType, FNT or FON file is
    // no font to FreeType: identify answers as it does for the table with its first byte
    // changed, so that it starts as no font.
    void tableLikeAFontFile_data()
    {
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QList<QByteArray>>("patches"); // written over the table at offsets
        QTest::addColumn<char>("plainFirst");           // a first byte that is no magic
        // The length is given because the bytes hold zeros; without it the QByteArray would end at
        // the first one, here before any byte.
        QTest::newRow("sfnt 1.0, one table")
            << QList<int>{0} << QList<QByteArray>{QByteArray("\0\1\0\0\0\1\0\0", 8)} << '\2';
        QTest::newRow("FNT 2.0") << QList<int>{0}
                                 << QList<QByteArray>{QByteArray("\0\2\x10\0\0\0\0\0", 8)} << '\2';
        // The four bytes at 0x3C are a little-endian offset, 40 00 00 00 for 0x40, and that is
        // where the third patch writes NE. The patches belong together: moving NE means changing
        // the offset too.
        QTest::newRow("FON: MZ, then NE at 0x40")
            << QList<int>{0, 0x3C, 0x40}
            << QList<QByteArray>{"MZ", QByteArray("\x40\0\0\0", 4), "NE"} << 'L';
    }

    void tableLikeAFontFile()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(QList<QByteArray>, patches);
        QFETCH(char, plainFirst);
        // Starts from a table drawn from a real font, so that identify has something to find once
        // the first bytes are not taken for a font file.
        QCOMPARE(runCli({"import-font", "--crop", "DejaVu Sans Mono", path("drawn.SUG")}).exitCode,
                 0);
        QCOMPARE(runCli({"export-raw", "--preset", "lcd", path("drawn.SUG"), path("drawn.bin")})
                     .exitCode,
                 0);
        QByteArray table = fileBytes(path("drawn.bin"));
        // Each patch replaces as many bytes as it has, so the table keeps its length and the
        // glyphs after the patch stay in place.
        for (qsizetype i = 0; i < offsets.size(); ++i)
            table.replace(offsets[i], patches[i].size(), patches[i]);
        QVERIFY(writeBytes(path("magic.bin"), table));
        // From here the two files differ in this one byte only, so a difference in the answers can
        // come from nothing else.
        table[0] = plainFirst;
        QVERIFY(writeBytes(path("plain.bin"), table));
        CliResult magic = runCli({"identify", path("magic.bin")});
        const CliResult plain = runCli({"identify", path("plain.bin")});
        QCOMPARE(magic.exitCode, plain.exitCode);
        // The file's own name is the one difference allowed. replace() changes magic in place,
        // which is why it is not const.
        QCOMPARE(magic.out.replace("magic.bin", "plain.bin"), plain.out);
        QCOMPARE(magic.err.replace("magic.bin", "plain.bin"), plain.err);
        // Needed besides the comparison above, which would also pass if both runs complained about
        // FreeType.
        QVERIFY(!magic.err.contains("FreeType"));
    }

    // A cut or damaged gzipped font is one error naming it, from import-font and identify
    // alike, and the output is left as it was.
    void damagedGzip_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray gzip = fileBytes(DebianConsoleFont);
        // Each kind of damage is tried with both commands, so a kind added to damagedGzips() gives
        // two new rows.
        for (const QString &command : {u"import-font"_s, u"identify"_s})
            for (const DamagedGzip &damaged : damagedGzips(gzip))
                QTest::addRow("%s, %s", qPrintable(command), damaged.name)
                    << command << damaged.bytes << damaged.reason;
    }

    void damagedGzip()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QVERIFY(writeBytes(path("damaged.psf.gz"), bytes));
        QStringList args{command, path("damaged.psf.gz")};
        // identify takes only the file. import-font also needs an output, and kept.SUG is given so
        // that the last check can tell whether it was touched.
        if (command == u"import-font"_s)
            args << "--crop" << path("kept.SUG");
        const CliResult result = runCli(args);
        QCOMPARE(result.exitCode, 1);
        const QStringList lines = errLines(result);
        // The count comes before first(), which must not be called on an empty list.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith("kelvane-cli: " + path("damaged.psf.gz") + ": " + reason),
                 qPrintable(lines.first()));
        QVERIFY(result.out.isEmpty());
        QCOMPARE(fileBytes(path("kept.SUG")), Kept);
    }

    // A table of a font drawn from outlines (rounder than a hand-drawn 5 x 7 font) is still
    // a font to identify, and the line it prints reads every glyph back.
    void outlineFontTableIdentified_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("DejaVu Sans Mono") << u"DejaVu Sans Mono"_s;
        QTest::newRow("DejaVu Sans") << u"DejaVu Sans"_s;
        QTest::newRow("IPAGothic") << u"IPAGothic"_s;
    }

    void outlineFontTableIdentified()
    {
        QFETCH(QString, family);
        // --crop lets the import go on when an outline reaches outside the cell; here only a table
        // with the looks of an outline font is wanted.
        QCOMPARE(runCli({"import-font", "--crop", family, path("drawn.SUG")}).exitCode, 0);
        QCOMPARE(runCli({"export-raw", "--preset", "lcd", path("drawn.SUG"), path("drawn.bin")})
                     .exitCode,
                 0);
        const CliResult found = runCli({"identify", path("drawn.bin")});
        QVERIFY2(found.exitCode == 0, found.err.constData());
        // Splits at blanks as a list, with no shell to undo quoting, so this works only while the
        // file's path is one that is printed unquoted.
        QStringList args = QString::fromUtf8(found.out.split('\n').value(1).trimmed()).split(u' ');
        QCOMPARE(args.takeFirst(), u"kelvane-cli"_s);
        args.last() = path("back.SUG");
        QCOMPARE(runCli(args).exitCode, 0);
        // The exit status of diff carries the result: 0 only when the font read back equals the
        // one that was drawn.
        QCOMPARE(runCli({"diff", path("drawn.SUG"), path("back.SUG")}).exitCode, 0);
    }

    // Refused by its size before a byte of it is read.
    void sparseHugeFont()
    {
        QFile file(path("huge.ttf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4 << 30 bytes are the 4096 MiB in the message. The cast is needed because the product
        // does not fit a 32-bit int. Growing the file writes no data, so on most Linux file
        // systems it takes next to no disk space.
        QVERIFY(file.resize(qint64(4) << 30));
        file.close();
        const CliResult result = runCli({"import-font", path("huge.ttf"), path("kept.SUG")});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(errLines(result),
                 QStringList("kelvane-cli: " + path("huge.ttf") +
                             ": 4096 MiB is too large for a font (at most 64 MiB)"));
        QCOMPARE(fileBytes(path("kept.SUG")), Kept);
        QVERIFY(QFile::remove(path("huge.ttf")));
    }

    // Standard input has the font size limit of a path, not the smaller one of other inputs.
    void largeFontOnStdin()
    {
        QFile file(path("large.ttf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 20 MiB is well under the 64 MiB that sparseHugeFont() finds as the limit for a path.
        QVERIFY(file.resize(qint64(20) << 20)); // 20 MiB of zeros
        file.close();
        QProcess process;
        process.setStandardInputFile(path("large.ttf"));
        process.start(QStringLiteral(KELVANE_CLI_PATH), {"import-font", "-", path("kept.SUG")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        // The complaint is about the contents and not the size, which shows that the input was let
        // in. It is named stdin, since the argument was only "-".
        QCOMPARE(process.readAllStandardError(),
                 "kelvane-cli: stdin: neither a BDF font nor one FreeType reads (PCF, FON/FNT, "
                 "TrueType, OpenType)\n");
        QCOMPARE(fileBytes(path("kept.SUG")), Kept);
        QVERIFY(QFile::remove(path("large.ttf")));
    }
};

QTEST_GUILESS_MAIN(TestCliFontImport)
#include "tst_clifontimport.moc"
