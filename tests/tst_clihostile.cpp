// kelvane-cli started by a hostile or careless caller: standard streams closed, names of
// descriptors it never had, stdout appended to its own input, names that hold control
// characters or run for pages, --name words the compiler takes for itself, an address-space
// limit. Each row: what is run, the exit status, and the message or bytes that must follow.
#include "cli/shownname.h"
#include "model/sugfile.h"
#include "model/textform.h"
#include "tables/referencefont.h"
#include "tests/support/childprocess.h"
#include "tests/support/clichild.h"
#include "tests/support/sanitizer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace kelvane;
using namespace kelvane::test;
using namespace Qt::StringLiterals;

namespace {

// How the child is set up before it becomes kelvane-cli.
enum class Caller
{
    // Nothing is changed: setUp() returns an empty function for it.
    Plain,
    StdinClosed,
    StdoutClosed,
    StdoutAndStderrClosed,
    // Closed on purpose and not assumed free, since the test process may pass on a descriptor of
    // its own at that number.
    Fd5Closed,
    Fd6Closed,
    StdoutAppendsToFont, // `>> font.SUG`
    StdinFromText,       // `< font.txt`
};

// Every byte below 0x20 but the line feed is a control character on a terminal.
bool hasControlBytes(const QByteArray &text)
{
    // The cast matters where char is signed: the first byte of "…" is 0xE2, which would be -30 and
    // count as a control character. DEL and the C1 controls are not caught here; rows that use
    // them compare the exact text.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return uchar(c) < 0x20 && c != '\n'; });
}

// Runs in the child before it becomes kelvane-cli and makes fd refer to the file at path, as a
// shell's redirection would.
void redirect(int fd, const QByteArray &path, int flags)
{
    const int opened = ::open(path.constData(), flags);
    // Exit status 125 is one no row expects, so a failed set-up is not mistaken for an answer of
    // the program. _exit() skips the exit handlers and buffered output that the child has from the
    // test process.
    if (opened < 0 || ::dup2(opened, fd) < 0)
        ::_exit(125);
    ::close(opened);
}

} // namespace

// Lets Caller be the type of a test column. The macro specialises a Qt template, so it stands at
// global scope and before the class that uses it.
Q_DECLARE_METATYPE(Caller)

class TestCliHostile : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // The tests' outputs mostly go into out/ below this folder, which init() empties; the fixture
    // files lie beside it.
    QString path(const QString &name) const { return mDir.filePath(name); }

    // FONT, TEXT and OUT in args stand for the fixture font, its dump and an output path.
    QStringList expanded(QStringList args) const
    {
        // Replaces the words wherever they stand in an argument, so "OUT.png" becomes out/out.png.
        // The match is case-sensitive and the list is a copy, so the row's own arguments stay as
        // written.
        for (QString &arg : args)
            arg.replace("FONT", path("font.SUG"))
                .replace("TEXT", path("font.txt"))
                .replace("OUT", path("out/out"));
        return args;
    }

    // Gives the function the child calls before it starts the program. The lambdas capture by
    // value because they are called after setUp() has returned.
    std::function<void()> setUp(Caller caller) const
    {
        // Encoded here, in the test process, so that the child only has to pass finished bytes to
        // open().
        const QByteArray font = QFile::encodeName(path("font.SUG"));
        const QByteArray text = QFile::encodeName(path("font.txt"));
        switch (caller) {
        case Caller::Plain:
            return {};
        case Caller::StdinClosed:
            // A closed number is the lowest one free, so the next file or socket the program opens
            // gets it. Reading "stdin" would then read that instead.
            return [] { ::close(0); };
        case Caller::StdoutClosed:
            return [] { ::close(1); };
        case Caller::StdoutAndStderrClosed:
            return [] {
                ::close(1);
                ::close(2);
            };
        case Caller::Fd5Closed:
            return [] { ::close(5); };
        case Caller::Fd6Closed:
            return [] { ::close(6); };
        case Caller::StdoutAppendsToFont:
            // Appends as >> does and does not truncate, so the font is still whole when the
            // program starts. Without O_CREAT the file has to exist, which init() sees to.
            return [font] { redirect(1, font, O_WRONLY | O_APPEND); };
        case Caller::StdinFromText:
            return [text] { redirect(0, text, O_RDONLY); };
        }
        // Not reached, as the switch returns for each value of Caller; it is there for compilers
        // that warn about a missing return.
        return {};
    }

    // The same command run plainly into a file: the bytes a working run gives.
    QByteArray referenceOutput(const QStringList &args)
    {
        // The last argument must be the output: it is replaced whatever it was. The other words
        // are expanded here, so callers pass the row's arguments as they stand.
        QStringList plain = expanded(args);
        plain.last() = path("out/reference.png"); // preview takes no other name
        const CliResult made = runCliWith(plain, path("scratch"));
        // An empty result means that the plain run failed. Callers have to tell that from a match,
        // since two empty results compare equal.
        return made.exitCode == 0 ? fileBytes(plain.last()) : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QVERIFY(!cliForAnyone().isEmpty());
        // Lies outside out/, so whatever a run leaves in it does not disturb the check that out/
        // is empty.
        QVERIFY(QDir().mkpath(path("scratch")));
        // A page of 4958 x 7017 at 4 bytes a pixel takes about 133 MiB. Without the higher limit
        // addressSpaceLimit() could not load the finished PNG.
        QImageReader::setAllocationLimit(1024); // a 600 dpi page is above Qt's 128 MiB
    }

    // Afresh for each row: a row whose fault is back may have written over them.
    void init()
    {
        // removeRecursively() also succeeds when the folder does not exist, as before the first
        // row. The order matters: out/ has to be there again, and empty, when the row starts.
        QVERIFY(QDir(path("out")).removeRecursively() && QDir().mkpath(path("out")));
        // Both files come from one table, so font.txt is the dump of exactly the font in font.SUG.
        PlainFont font;
        setFontDots(font.table(), referenceFont());
        writeSugFile(font.table(), path("font.SUG"));
        QVERIFY(writeBytes(path("font.txt"), fontToText(font.table())));
    }

    // A stream the caller closed, or a descriptor name it never opened, is "Bad file
    // descriptor", never the program's own eventfd or display connection with that number.
    void closedStreams_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Caller>("caller");
        QTest::addColumn<QByteArray>("message"); // all of stderr

        // 30 dpi keeps the page small, since only the way out is tested. Each row adds the output
        // to this list.
        const QStringList png{"sheet", "--type", "png", "--dpi", "30", "FONT"};
        QTest::newRow("sheet to - with stdout closed")
            << png + QStringList{"-"} << Caller::StdoutClosed
            << QByteArray("kelvane-cli: stdout: Bad file descriptor\n");
        // The message uses the name as given: "-" is shown as stdout, while /dev/stdout stays
        // /dev/stdout.
        QTest::newRow("sheet to /dev/stdout with stdout closed")
            << png + QStringList{"/dev/stdout"} << Caller::StdoutClosed
            << QByteArray("kelvane-cli: /dev/stdout: Bad file descriptor\n");
        QTest::newRow("sheet to /dev/fd/5 never opened")
            << png + QStringList{"/dev/fd/5"} << Caller::Fd5Closed
            << QByteArray("kelvane-cli: /dev/fd/5: Bad file descriptor\n");
        QTest::newRow("sheet to /proc/self/fd/6 never opened")
            << png + QStringList{"/proc/self/fd/6"} << Caller::Fd6Closed
            << QByteArray("kelvane-cli: /proc/self/fd/6: Bad file descriptor\n");
        // The message has nowhere to go, so stderr is empty and only the exit status tells of the
        // failure.
        QTest::newRow("sheet to - with stdout and stderr closed")
            << png + QStringList{"-"} << Caller::StdoutAndStderrClosed << QByteArray();
        QTest::newRow("sheet of - with stdin closed")
            << QStringList{"sheet", "--type", "png", "-", "OUT"} << Caller::StdinClosed
            << QByteArray("kelvane-cli: stdin: Bad file descriptor\n");
        QTest::newRow("pdf sheet to - with stdout closed")
            << QStringList{"sheet", "--type", "pdf", "FONT", "-"} << Caller::StdoutClosed
            << QByteArray("kelvane-cli: stdout: Bad file descriptor\n");
        QTest::newRow("preview to - with stdout closed")
            << QStringList{"preview", "--lines", "Hi", "FONT", "-"} << Caller::StdoutClosed
            << QByteArray("kelvane-cli: stdout: Bad file descriptor\n");
        QTest::newRow("export-raw to - with stdout closed")
            << QStringList{"export-raw", "--as", "c", "FONT", "-"} << Caller::StdoutClosed
            << QByteArray("kelvane-cli: stdout: Bad file descriptor\n");
        // export and export-raw are separate commands, so each has rows of its own.
        QTest::newRow("export to /dev/fd/5 never opened")
            << QStringList{"export", "--format", "c", "FONT", "/dev/fd/5"} << Caller::Fd5Closed
            << QByteArray("kelvane-cli: /dev/fd/5: Bad file descriptor\n");
        QTest::newRow("dump with stdout closed")
            << QStringList{"dump", "FONT"} << Caller::StdoutClosed
            << QByteArray("kelvane-cli: stdout: Bad file descriptor\n");
        QTest::newRow("dump of - with stdin closed")
            << QStringList{"dump", "-"} << Caller::StdinClosed
            << QByteArray("kelvane-cli: stdin: Bad file descriptor\n");
        QTest::newRow("dump of /dev/stdin with stdin closed")
            << QStringList{"dump", "/dev/stdin"} << Caller::StdinClosed
            << QByteArray("kelvane-cli: /dev/stdin: Bad file descriptor\n");
        QTest::newRow("load of - with stdin closed")
            << QStringList{"load", "-", "OUT"} << Caller::StdinClosed
            << QByteArray("kelvane-cli: stdin: Bad file descriptor\n");
        // Here the missing descriptor is an input: the base font is read from it, and OUT must not
        // be created.
        QTest::newRow("import-raw --into /dev/fd/5 never opened")
            << QStringList{"import-raw", "--preset", "lcd", "--into", "/dev/fd/5", "FONT", "OUT"}
            << Caller::Fd5Closed << QByteArray("kelvane-cli: /dev/fd/5: Bad file descriptor\n");
    }

    void closedStreams()
    {
        QFETCH(QStringList, args);
        QFETCH(Caller, caller);
        QFETCH(QByteArray, message);
        const CliResult result = runCliWith(expanded(args), path("scratch"), setUp(caller));
        // Compared before the exit status, so that when a row fails the report shows what the
        // program said.
        QCOMPARE(result.err, message);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.out, QByteArray());
        // For the rows that name OUT, a failed run must not leave even an empty file behind.
        QVERIFY(QDir(path("out")).isEmpty());
    }

    // On a display, the number a closed stdout leaves is the display connection's: the PNG
    // written into it used to hang the program for good.
    void closedStdoutOnADisplay()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            QSKIP("no Xvfb for a display");
        // Xvfb picks a free display itself and writes its number once it takes clients.
        const QString script = uR"(
            Xvfb -displayfd 4 -nolisten tcp 4>"$0" 2>/dev/null & server=$!
            trap 'kill $server' EXIT
            while [ ! -s "$0" ]; do kill -0 $server 2>/dev/null || exit 90; sleep 0.05; done
            DISPLAY=:$(cat "$0") QT_QPA_PLATFORM=xcb timeout 60 "$1" sheet --type png                 --dpi 30 "$2" - >&-)"_s;
        QProcess shell;
        shell.start("bash",
                    {"-c", script, path("out/display"), KELVANE_CLI_PATH, path("font.SUG")});
        // Longer than the 60 seconds of timeout in the script, so a hang ends there first and the
        // server is still stopped.
        QVERIFY(shell.waitForFinished(120000));
        QCOMPARE(shell.readAllStandardError(),
                 QByteArray("kelvane-cli: stdout: Bad file descriptor\n"));
        // 1 is the CLI's own refusal. The script's other ends, 90 for a dead server and 124 for a
        // hang, fail here.
        QCOMPARE(shell.exitCode(), 1);
    }

    // The names of descriptors the caller did open still write there, through both programs.
    void descriptorsTheCallerOpened_data()
    {
        // Without the output: the test adds OUT for the reference and /dev/fd/5 for the run
        // itself.
        QTest::addColumn<QStringList>("args");
        QTest::newRow("sheet") << QStringList{"sheet", "--type", "png", "--dpi", "30", "FONT"};
        QTest::newRow("export-raw") << QStringList{"export-raw", "--as", "c", "FONT"};
    }

    void descriptorsTheCallerOpened()
    {
        QFETCH(QStringList, args);
        const QByteArray expected = referenceOutput(args + QStringList{"OUT"});
        // If the plain run failed, expected would be empty, and an empty out/fd5 would then pass
        // for a match.
        QVERIFY(!expected.isEmpty());
        const QByteArray target = QFile::encodeName(path("out/fd5"));
        // Puts an open file at number 5 before the program starts, as 5>file does in a shell.
        const CliResult result =
            runCliWith(expanded(args + QStringList{"/dev/fd/5"}), path("scratch"),
                       [target] { redirect(5, target, O_WRONLY | O_CREAT | O_TRUNC); });
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(fileBytes(path("out/fd5")), expected);
    }

    // "-" is an input or output file as much as its name would be: the same file on both
    // sides is refused, as for two names, before anything is written.
    void standardStreamIsTheOtherFile_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Caller>("caller");
        QTest::addColumn<int>("exitCode");
        // An empty one matches any stderr, so the row that succeeds is held to its exit status and
        // to the files.
        QTest::addColumn<QByteArray>("message"); // the start of stderr
        // Ends before the input's path, which lies in a temporary folder and changes from run to
        // run.
        QTest::newRow("export-raw - >> the input")
            << QStringList{"export-raw", "--as", "c", "FONT", "-"} << Caller::StdoutAppendsToFont
            << 2 << QByteArray("kelvane-cli: stdout: is the same file as the input ");
        QTest::newRow("export - >> the input")
            << QStringList{"export", "--format", "c", "FONT", "-"} << Caller::StdoutAppendsToFont
            << 2 << QByteArray("kelvane-cli: stdout: is the same file as the input ");
        QTest::newRow("export-raw /dev/stdout >> the input")
            << QStringList{"export-raw", "--as", "c", "FONT", "/dev/stdout"}
            << Caller::StdoutAppendsToFont << 2
            << QByteArray("kelvane-cli: /dev/stdout: is the same file as the input ");
        // The other direction: the output is the file that stdin reads. Only the program's name is
        // given here; the test itself looks for the words that nothing was written.
        QTest::newRow("load - < the output")
            << QStringList{"load", "-", "TEXT"} << Caller::StdinFromText << 2
            << QByteArray("kelvane-cli: ");
        // The counterpart of the row above: the same stdin with another output has to work, so
        // that reading from "-" is not refused as such.
        QTest::newRow("load - < another file")
            << QStringList{"load", "-", "OUT"} << Caller::StdinFromText << 0 << QByteArray();
    }

    void standardStreamIsTheOtherFile()
    {
        QFETCH(QStringList, args);
        QFETCH(Caller, caller);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        // Read before the run, to compare with afterwards. Had the program written to its appended
        // stdout, the font would have grown.
        const QByteArray font = fileBytes(path("font.SUG"));
        const QByteArray text = fileBytes(path("font.txt"));
        const CliResult result = runCliWith(expanded(args), path("scratch"), setUp(caller));
        QVERIFY2(result.err.startsWith(message), result.err.constData());
        if (exitCode != 0)
            QVERIFY2(result.err.contains("; nothing was written\n"), result.err.constData());
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(fileBytes(path("font.SUG")), font);
        QCOMPARE(fileBytes(path("font.txt")), text);
    }

    // A message shows what the name holds: control characters escaped, never sent to the
    // terminal, and a long name cut.
    void namesInMessages_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // Without its newline. Only the first line is compared because a usage error goes on with
        // a pointer to the help.
        QTest::addColumn<QByteArray>("message"); // the first line of stderr

        // Sent raw, the CR would move the cursor back, and the rest of the name would cover the
        // start of the message.
        QTest::newRow("CR in a file name")
            << QStringList{"dump", "missing\r; touch PWNED #"} << 1
            << QByteArray("kelvane-cli: missing\\r; touch PWNED #: No such file or directory");
        QTest::newRow("ESC in a file name")
            << QStringList{"dump", "\x1b[2J\x1b]0;title\x07.SUG"} << 1
            << QByteArray("kelvane-cli: \\x1b[2J\\x1b]0;title\\x07.SUG: No such file or "
                          "directory");
        // The character is not below 0x20, so hasControlBytes() would let it pass. The exact text,
        // with its three UTF-8 bytes escaped one by one, is what checks it.
        QTest::newRow("right-to-left override in a file name")
            << QStringList{"dump", QString::fromUtf8("evil\u202Egus.SUG")} << 1
            << QByteArray("kelvane-cli: evil\\xe2\\x80\\xaegus.SUG: No such file or directory");
        // Of the 200 characters the first 60 and the last 40 are kept, with "…" between them.
        QTest::newRow("name of 200 characters")
            << QStringList{"dump", QString(200, u'n')} << 1
            << "kelvane-cli: " + QByteArray(60, 'n') + "…" + QByteArray(40, 'n') +
                   ": No such file or directory";
        // The path has 1 + 100 + 9 = 110 characters. Its first 60 are the slash and 59 d's; its
        // last 40 are 31 d's and the 9 of /font.SUG, so the file name stays readable.
        QTest::newRow("long path: its start and its file name")
            << QStringList{"dump", "/" + QString(100, u'd') + "/font.SUG"} << 1
            << "kelvane-cli: /" + QByteArray(59, 'd') + "…" + QByteArray(31, 'd') +
                   "/font.SUG: No such file or directory";
        QTest::newRow("ESC in a command")
            << QStringList{"\x1b[31mdump"} << 2
            << QByteArray("kelvane-cli: unknown command '\\x1b[31mdump'");
        QTest::newRow("CR in a format")
            << QStringList{"export", "--format", "c\rasm", "FONT", "OUT"} << 2
            << QByteArray("kelvane-cli: unknown format 'c\\rasm' (asm-lsb, asm-msb, c, inc, pas "
                          "or 1..5)");
        // A line feed is escaped too. Otherwise one value would spread the message over two lines,
        // and hasControlBytes() would not notice, since it allows line feeds.
        QTest::newRow("LF in an option's number")
            << QStringList{"export-raw", "--skip", "1\n2", "FONT", "OUT"} << 2
            << QByteArray("kelvane-cli: --skip takes a number from 0 to 16777216, not '1\\n2'");
        // The cut to 60 and 40 characters applies to option values as well as to file names.
        QTest::newRow("long option value")
            << QStringList{"export-raw", "--as", QString(5000, u'x'), "FONT", "OUT"} << 2
            << "kelvane-cli: --as is one of bin, c, c-designated, asm, gas, python, python-dict, "
               "go, rust, csharp, java, js, not '" +
                   QByteArray(60, 'x') + "…" + QByteArray(40, 'x') + "'";
        QTest::newRow("ESC in --name")
            << QStringList{"export-raw", "--as", "c", "--name", "a\x1b[8m", "FONT", "OUT"} << 2
            << QByteArray("kelvane-cli: --name takes an identifier (letters, digits, '_'), not "
                          "'a\\x1b[8m'");
    }

    void namesInMessages()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        const CliResult result = runCliWith(expanded(args), path("scratch"));
        QCOMPARE(result.err.split('\n').first(), message);
        // Looks at all of stderr, so the lines after the first are covered too.
        QVERIFY2(!hasControlBytes(result.err), result.err.constData());
        QCOMPARE(result.exitCode, exitCode);
    }

    // identify's line, pasted into bash, runs exactly the import it names, however the file
    // and the table are named, and the screen shows no control character.
    void identifyLineRuns_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("tableKey"); // a JavaScript object key; empty: a plain C array
        QTest::addColumn<QByteArray>("shown"); // in the printed line
        // Unquoted, the semicolon would end the command and touch would run. The test looks for
        // the file PWNED afterwards.
        QTest::newRow("CR and a command in the file name")
            << "font\r; touch PWNED #.c"
            << "" << QByteArray("$'font\\r; touch PWNED #.c'");
        QTest::newRow("ESC and a quote in the file name")
            << "it's\x1b[2K.c"
            << "" << QByteArray("$'it\\'s\\x1b[2K.c'");
        // Inside single quotes bash has no escape for a quote, so the word is closed, \' added and
        // the word opened again.
        QTest::newRow("quote and space in the file name")
            << "it's a font.c"
            << "" << QByteArray("'it'\\''s a font.c'");
        // The key holds JavaScript escapes as plain text, a backslash and an r. identify decodes
        // them, so the name it has to quote contains a real CR and ESC.
        QTest::newRow("CR and ESC in the table's name")
            << "fonts.js"
            << "a\\rb\\u001b[2K" << QByteArray("--array $'fonts.a\\rb\\x1b[2K'");
    }

    void identifyLineRuns()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, tableKey);
        QFETCH(QByteArray, shown);
        const QString table = path("out/" + fileName);
        const CliResult exported =
            runCli({"export-raw", "--preset", "glcd", "--as", "bin", path("font.SUG"), "-"});
        QCOMPARE(exported.exitCode, 0);
        QByteArray numbers;
        // uchar keeps bytes from 0x80 up positive; as signed chars they would be written as
        // negative numbers.
        for (char byte : exported.out)
            numbers += (numbers.isEmpty() ? "" : ",") + QByteArray::number(uchar(byte));
        // The JavaScript object gets a second array, z, beside the font's, and the expected line
        // picks the table out with --array.
        QVERIFY(writeBytes(table, tableKey.isEmpty()
                                      ? "const unsigned char font[] = {" + numbers + "};\n"
                                      : "const fonts = { \"" + tableKey.toUtf8() + "\": [" +
                                            numbers + "], \"z\": [1, 2, 3] };\n"));

        // Named as the user names it, from its folder, so that the line shows the name alone.
        const CliResult found = runProgram(KELVANE_CLI_PATH, {"identify", fileName}, path("out"));
        QCOMPARE(found.err, QByteArray());
        QCOMPARE(found.exitCode, 0);
        QVERIFY2(!hasControlBytes(found.out), found.out.constData());
        const QByteArray line = found.out.split('\n').value(1).trimmed();
        // The blanks on both sides make sure that the quoted text is a whole word of the line and
        // not part of a longer one.
        QVERIFY2(line.contains(" " + shown + " "), line.constData());
        QVERIFY(line.endsWith(" OUTPUT.SUG"));
        // Only the placeholder at the end is replaced. The rest goes to bash as it was printed,
        // and the real output path comes in as $0, so it needs no quoting.
        const QByteArray command = line.chopped(int(strlen("OUTPUT.SUG"))) + "\"$0\"";
        QProcess shell;
        // The line names the table without a folder, so bash has to start where it lies. A stray
        // touch would leave PWNED in the same place.
        shell.setWorkingDirectory(path("out"));
        shell.setProgram("bash");
        shell.setArguments({"-c", QString::fromUtf8(command), path("back.SUG")});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The printed line calls kelvane-cli by its bare name, so the folder of the CLI under test
        // is put first in PATH.
        environment.insert("PATH", QFileInfo(KELVANE_CLI_PATH).absolutePath() + ':' +
                                       environment.value("PATH"));
        shell.setProcessEnvironment(environment);
        shell.start();
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.readAllStandardError(), QByteArray());
        QCOMPARE(shell.exitCode(), 0);
        QVERIFY(!QFile::exists(path("out/PWNED")));
        // Exit 0 from diff means that the line imported the table as the same font that was
        // exported.
        QCOMPARE(runCli({"diff", path("font.SUG"), path("back.SUG")}).exitCode, 0);
    }

    // Every word shellWord quotes, bash gives back as it was, and what it prints holds no
    // control character.
    void shellWordsRoundTrip_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("quoted"); // empty: only the round trip is checked
        // A word of harmless characters is left without quotes, so ordinary lines stay easy to
        // read.
        QTest::newRow("plain") << "font-5x7_v2.SUG"
                               << "font-5x7_v2.SUG";
        // Without the quotes an empty word would vanish from the command, and the argument after
        // it would take its place.
        QTest::newRow("empty") << ""
                               << "''";
        QTest::newRow("space and quote") << "it's a font"
                                         << "'it'\\''s a font'";
        QTest::newRow("CR") << "a\rb"
                            << "$'a\\rb'";
        // Inside $'...' the quote and the backslash are special themselves, so both get a
        // backslash of their own.
        QTest::newRow("ESC, quote and backslash") << "\x1b[2K'\\"
                                                  << "$'\\x1b[2K\\'\\\\'";
        QTest::newRow("DEL") << "a\x7f"
                             << "$'a\\x7f'";
        // U+0085 is a control character although its UTF-8 bytes, c2 85, are both above 0x20.
        QTest::newRow("C1 NEL") << QString::fromUtf8("a\u0085") << "$'a\\xc2\\x85'";
        QTest::newRow("right-to-left override")
            << QString::fromUtf8("evil\u202Egus") << "$'evil\\xe2\\x80\\xaegus'";
        // The b right after the escape is a hex digit as well. bash reads at most two digits after
        // \x, so \xa8b is the byte a8 and the letter b.
        QTest::newRow("line separator") << QString::fromUtf8("a\u2028b") << "$'a\\xe2\\x80\\xa8b'";
        QTest::newRow("letters of other scripts") << QString::fromUtf8("fünf 日本") << "";
        QString everyControl;
        // Starts at 1: a NUL cannot be part of a program's argument.
        for (char16_t c = 1; c < 0x20; ++c)
            everyControl += QChar(c);
        // The characters added at the end are ones bash treats specially outside quotes or within
        // double quotes.
        QTest::newRow("every C0 control") << everyControl + "$`\"!*?"
                                          << "";
    }

    void shellWordsRoundTrip()
    {
        QFETCH(QString, word);
        QFETCH(QString, quoted);
        const QString shown = kelvane::cli::shellWord(word);
        if (!quoted.isEmpty())
            QCOMPARE(shown, quoted);
        QVERIFY2(!hasControlBytes(shown.toUtf8()), qPrintable(shown));
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these two the shell is not told by them to expect UTF-8, so the quoting has to
        // give the right bytes without that help.
        environment.remove("LANG");
        environment.remove("LC_ALL");
        shell.setProcessEnvironment(environment);
        // printf %s adds no newline, so the output can be compared with the word byte for byte;
        // for the empty word it is empty.
        shell.start("bash", {"-c", "printf %s " + shown});
        QVERIFY(shell.waitForFinished(30000));
        QCOMPARE(shell.exitCode(), 0);
        QCOMPARE(shell.readAllStandardOutput(), word.toUtf8());
    }

    // A table name of pages is cut in the line, and one warning says so.
    void identifyLongTableName()
    {
        const CliResult exported =
            runCli({"export-raw", "--preset", "glcd", "--as", "c", path("font.SUG"), "-"});
        QCOMPARE(exported.exitCode, 0);
        const QByteArray name(100000, 'n');
        QByteArray text = exported.out;
        // Relies on export-raw calling its array font when no --name is given. replace() changes
        // each "font[" in the text.
        text.replace("font[", name + '[');
        // A second, short table, so that the file holds more than one array and the font's is
        // picked by name with --array.
        QVERIFY(writeBytes(path("out/long.c"),
                           text + "const unsigned char other[] = {1, 2, 3, 4, 5, 6, 7};\n"));
        const CliResult found = runCli({"identify", path("out/long.c")});
        QCOMPARE(found.exitCode, 0);
        QCOMPARE(found.err, QByteArray("kelvane-cli: warning: a name of 100000 characters is "
                                       "shown cut in the import-raw lines above; give it whole "
                                       "to run them\n"));
        const QByteArray line = found.out.split('\n').value(1);
        // The printed name is the first 60 and last 40 of the 100000 characters, inside the
        // quotes, which is why the warning asks for the whole name before the line is run.
        QVERIFY2(
            line.contains(" --array '" + QByteArray(60, 'n') + "…" + QByteArray(40, 'n') + "' "),
            line.constData());
        // A bound on the whole line, in case the long name shows up uncut somewhere else in it.
        QVERIFY(line.size() < 400);
    }

    // A --name the compiler takes for itself is refused and nothing is written; any other
    // compiles as the form's compiler reads it.
    void namesTheCompilerReads_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        // gcc predefines linux and unix as macros by default, and i386 on 32-bit x86, so a table
        // with such a name would be rewritten. int is a keyword in C but means nothing to the
        // assembler. Case counts, and a longer name that only contains such a word is fine.
        const struct
        {
            const char *form;
            const char *name;
            bool refused;
        } rows[] = {
            {"c", "linux", true},   {"c", "unix", true},    {"c", "i386", true},
            {"c", "int", true},     {"gas", "linux", true}, {"gas", "unix", true},
            {"c", "font", false},   {"c", "Linux", false},  {"c", "linux_font", false},
            {"gas", "font", false}, {"gas", "int", false},  {"gas", "unix2", false},
        };
        for (const auto &row : rows)
            QTest::addRow("%s, %s", row.form, row.name) << row.form << row.name << row.refused;
    }

    void namesTheCompilerReads()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // Looked up before anything else, so without gcc the refused rows are skipped too, though
        // they would not need it.
        const QString gcc = QStandardPaths::findExecutable("gcc");
        if (gcc.isEmpty())
            QSKIP("no gcc to compile the table with");
        // With a capital S gcc runs the preprocessor over assembler source, which is why macro
        // names matter for gas as well.
        const QString table = path(form == "c" ? "out/table.c" : "out/table.S");
        // Only 16 glyphs: the name is what is tested, and a short table compiles quickly.
        const CliResult result = runCli(
            {"export-raw", "--as", form, "--name", name, "--count", "16", path("font.SUG"), table});
        if (refused) {
            QVERIFY2(result.err.startsWith("kelvane-cli: --name '" + name.toLatin1() +
                                           "' is a reserved word in "),
                     result.err.constData());
            QCOMPARE(result.exitCode, 2);
            // A refusal must come before the output is opened, so not even an empty table may
            // exist.
            QVERIFY(!QFile::exists(table));
            return;
        }
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.exitCode, 0);
        // -x states the language outright, and -c stops before linking, since a table has no
        // main().
        const CliResult compiled = runProgram(gcc, {"-x", form == "c" ? "c" : "assembler-with-cpp",
                                                    "-c", "-o", path("out/table.o"), table});
        // Warnings fail the row as well as errors.
        QCOMPARE(compiled.err, QByteArray());
        QCOMPARE(compiled.exitCode, 0);
    }

    // Under an address-space limit, as CI jobs and containers set, drawing ends: a whole PNG,
    // or exit 1 saying it needs more memory; never a hang (the child's alarm) or a crash.
    void addressSpaceLimit_data()
    {
        QTest::addColumn<QStringList>("args");
        // An invalid QSize means that the image's size is not checked, as for the previews.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("megabytes");
        const QStringList sheet{"sheet", "--type", "png", "FONT", "OUT"};
        // The .png stays on the argument because preview accepts no other kind of output name.
        const QStringList preview{"preview", "--size", "40x4", "--scale", "8",
                                  "--lines", "Hello",  "FONT", "OUT.png"};
        // No row says which way it should end, as that depends on the machine and its libraries;
        // the test accepts either of the two.
        for (int megabytes : {300, 500, 700}) {
            QTest::addRow("sheet, %d MB", megabytes) << sheet << QSize(4958, 7017) << megabytes;
            QTest::addRow("preview, %d MB", megabytes) << preview << QSize() << megabytes;
        }
    }

    void addressSpaceLimit()
    {
        if (SanitizedBuild)
            QSKIP("AddressSanitizer reserves terabytes of shadow: no address-space limit fits");
        QFETCH(QStringList, args);
        QFETCH(QSize, size);
        QFETCH(int, megabytes);
        const QStringList command = expanded(args);
        // The limit is set in the child alone, so the test process can still load the large image
        // afterwards.
        const CliResult result = runCliWith(command, path("scratch"), [megabytes] {
            limitAddressSpace(qint64(megabytes) * 1024 * 1024);
        });
        // Too little memory is a valid end only with this very message and with no output file
        // left behind.
        if (result.exitCode == 1) {
            QVERIFY2(result.err.endsWith(": drawing it needs more memory than the process may "
                                         "have (ulimit -v); nothing was written\n"),
                     result.err.constData());
            QVERIFY(!QFile::exists(command.last()));
            return;
        }
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.exitCode, 0);
        // The format is given because the sheet's output, out/out, has no suffix to tell it by.
        const QImage image(command.last(), "PNG");
        QVERIFY(!image.isNull());
        if (size.isValid())
            QCOMPARE(image.size(), size);
        // The same bytes as a run without the limit: a drawing that ran short of memory halfway
        // must not pass as finished. The row's own args go in, since referenceOutput() expands
        // them itself.
        QCOMPARE(fileBytes(command.last()), referenceOutput(args));
    }
};

// The test program itself needs no display; closedStdoutOnADisplay() starts one for the child.
QTEST_GUILESS_MAIN(TestCliHostile)
#include "tst_clihostile.moc"
