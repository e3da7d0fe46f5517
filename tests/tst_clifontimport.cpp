#include "fontimport/fontimport.h"
#include "model/fontreading.h"
#include "model/sugfile.h"
#include "tests/support/clirun.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;
using namespace Qt::StringLiterals;

namespace {

const QByteArray Kept("an earlier font");
const QString Fixed5x7 = u"/usr/share/fonts/X11/misc/5x7-ISO8859-1.pcf.gz"_s;

FontDots sugDots(const QString &path)
{
    PlainFont font;
    if (readSugFile(font.table(), path) != LoadOutcome::Loaded)
        return FontDots{};
    return fontDots(font.table());
}

QStringList errLines(const CliResult &result)
{
    return QString::fromLocal8Bit(result.err).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestCliFontImport : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QString path(const QString &name) const { return mDir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(mDir.isValid()); }
    void init() { QVERIFY(writeBytes(path("kept.SUG"), Kept)); }

    // The font the library makes, saved; the file read and the counts on stderr.
    void imports_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("fontLine");
        QTest::addColumn<QString>("countLine");
        QTest::newRow("Debian's 5x7")
            << QStringList() << Fixed5x7 << "font: " + Fixed5x7 + " (Fixed Regular, strike of 7 px)"
            << u"33 codes without a character in latin1 and 0 missing in "
               u"the font; 0 lit dots cut"_s;
        QTest::newRow("DejaVu Sans Mono")
            << QStringList() << u"DejaVu Sans Mono"_s
            << u"font: /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf (DejaVu Sans Mono "
               u"Book, outlines at 10 px, native hinting)"_s
            << u"65 codes without a character in latin1 and 0 missing in the font; 0 lit dots "
               u"cut"_s;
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
        QCOMPARE(errLines(result),
                 QStringList({"kelvane-cli: " + fontLine, "kelvane-cli: " + countLine}));
        FontImportOptions expected;
        if (!options.isEmpty())
            expected.codePage = *codePageNamed(options.last());
        QVERIFY(sugDots(path("out.SUG")) == importFont(font, expected).dots);
    }

    // --into keeps the base font's glyphs at the codes the import leaves unlit, and only there.
    void into()
    {
        PlainFont base;
        QRandomGenerator random(15);
        for (int code = 0; code < GlyphCount; ++code)
            base.table().glyph(code).setDots(random.generate64() & Glyph::AllLit);
        writeSugFile(base.table(), path("base.SUG"));
        const CliResult result =
            runCli({"import-font", "--into", path("base.SUG"), Fixed5x7, path("out.SUG")});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(errLines(result).value(1).contains(" (kept from " + path("base.SUG") + ")"));
        const FontImportResult imported = importFont(Fixed5x7, {});
        const FontDots out = sugDots(path("out.SUG"));
        for (int code = 0; code < GlyphCount; ++code) {
            const bool unlit =
                imported.noCharacter.contains(code) || imported.missingInFont.contains(code);
            QCOMPARE(out[code], unlit ? base.table().glyph(code).dots() : imported.dots[code]);
        }
    }

    // One line that begins so, nothing written: an existing output stays as it was.
    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString in = path("input.ttf");
        const QString out = path("kept.SUG");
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
        QTest::newRow("unknown family")
            << QStringList{"import-font", "Nosuch Family Xyz", out} << QByteArray() << 1
            << u"Nosuch Family Xyz: no such file, and fontconfig has no family 'Nosuch Family "
               u"Xyz' (it answers with '"_s;
        QTest::newRow("bad charset")
            << QStringList{"import-font", "--charset", "ebcdic", in, out} << QByteArray() << 2
            << u"--charset is one of latin1, cp437, jisx0201, cp932-single, not 'ebcdic'"_s;
        QTest::newRow("bad shift")
            << QStringList{"import-font", "--shift", "1", in, out} << QByteArray() << 2
            << u"--shift takes X,Y (columns right, rows down, -7 to 7), not '1'"_s;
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
        QVERIFY(writeBytes(path("input.ttf"), input));
        const CliResult result = runCli(args);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.out, QByteArray());
        // The family fontconfig answers with depends on the fonts installed.
        if (exitCode == 1)
            QCOMPARE(errLines(result).size(), 1); // usage errors add a pointer to the help
        QVERIFY2(errLines(result).value(0).startsWith("kelvane-cli: " + message), result.err);
        QCOMPARE(fileBytes(path("kept.SUG")), Kept);
        QCOMPARE(QDir(mDir.path()).entryList({"kept.SUG.*"}, QDir::Files), QStringList());
    }

    // Refused by its size before a byte of it is read.
    void sparseHugeFont()
    {
        QFile file(path("huge.ttf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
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
        QVERIFY(file.resize(qint64(20) << 20)); // 20 MiB of zeros
        file.close();
        QProcess process;
        process.setStandardInputFile(path("large.ttf"));
        process.start(QStringLiteral(KELVANE_CLI_PATH), {"import-font", "-", path("kept.SUG")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(),
                 "kelvane-cli: stdin: neither a BDF font nor one FreeType reads (PCF, FON/FNT, "
                 "TrueType, OpenType)\n");
        QCOMPARE(fileBytes(path("kept.SUG")), Kept);
        QVERIFY(QFile::remove(path("large.ttf")));
    }
};

QTEST_GUILESS_MAIN(TestCliFontImport)
#include "tst_clifontimport.moc"
