#include "model/sugfile.h"
#include "tests/support/glyphart.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

namespace {

struct CliResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliResult runCli(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(KELVANE_CLI_PATH), args);
    CliResult result;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace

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

    void helpListsTheCommands()
    {
        const CliResult result = runCli({"--help"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains("dump FONT.SUG"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
