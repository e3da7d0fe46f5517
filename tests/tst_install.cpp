/*
 * Installs the build into a temporary prefix and checks the result from outside: programs are run,
 * and the desktop entry, MIME package, icon and man page are inspected. Qt Test calls
 * initTestCase() first and skips the other tests if it fails, so they may take the prefix as
 * filled. mimeDatabaseMapsFonts() adds generated files under the prefix and sets XDG_DATA_DIRS for
 * the rest of the process. The tests need xmllint, update-mime-database and gzip on the PATH.
 */
#include "tests/support/clirun.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace kelvane::test;

class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir mPrefix;
    QString installed(const QString &name) const { return mPrefix.filePath(name); }

private slots:
    // Installs this build into an empty prefix, as a packager or `sudo cmake --install` would.
    void initTestCase()
    {
        QVERIFY(mPrefix.isValid());
        QProcess install;
        // Merged, so that the failure message below, which reads one channel, also holds what
        // cmake wrote to standard error.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(KELVANE_CMAKE),
                      {"--install", QStringLiteral(KELVANE_BUILD_DIR), "--prefix", mPrefix.path()});
        QVERIFY(install.waitForFinished(120000));
        // An exit code means something only after a normal exit, so a crash is ruled out first.
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
    }

    void programs_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("editor") << "bin/kelvane";
        QTest::newRow("cli") << "bin/kelvane-cli";
        QTest::newRow("cli's text commands") << "libexec/kelvane/kelvane-cli-core";
        QTest::newRow("cli's drawing") << "libexec/kelvane/kelvane-cli-draw";
    }

    void programs()
    {
        QFETCH(QString, program);
        const QFileInfo info(installed(program));
        // Directories carry execute permission too, so isFile() is needed beside isExecutable().
        QVERIFY(info.isFile() && info.isExecutable());
    }

    void installedCliRuns()
    {
        QProcess cli;
        cli.start(installed("bin/kelvane-cli"), {"--help"});
        // Also false if the program could not be started, so exitCode() below belongs to a real
        // run.
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY(cli.readAllStandardOutput().contains("import-sheet"));
    }

    // The installed kelvane-cli finds both its programs in libexec.
    void installedCliDraws()
    {
        const QString font = mPrefix.filePath("font.SUG");
        // 256 glyphs of 8 zero bytes make 2048: a complete raw table with no dot lit.
        QVERIFY(writeBytes(mPrefix.filePath("zeros.bin"), QByteArray(2048, 0)));
        QCOMPARE(runProgram(installed("bin/kelvane-cli"),
                            {"import-raw", mPrefix.filePath("zeros.bin"), font})
                     .exitCode,
                 0);
        // The output name - sends the PNG to standard output, where sheet.out picks it up.
        const CliResult sheet = runProgram(installed("bin/kelvane-cli"),
                                           {"sheet", "--type", "png", "--dpi", "30", font, "-"});
        QCOMPARE(sheet.exitCode, 0);
        QVERIFY(sheet.out.startsWith("\x89PNG"));
    }

    void desktopEntry()
    {
        const QByteArray entry = fileBytes(installed("share/applications/kelvane.desktop"));
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        // The newline closing each string pins the end of the value: Icon=kelvane-old would not
        // pass.
        for (const char *line : {"Type=Application\n", "Exec=kelvane %f\n", "Icon=kelvane\n",
                                 "Terminal=false\n", "MimeType=application/x-kelvane-sug;\n"})
            QVERIFY2(entry.contains(line), line);
    }

    // The file type's package file is well-formed XML in the shared-mime-info namespace.
    void mimePackageIsWellFormed()
    {
        const QString package = installed("share/mime/packages/application-x-kelvane-sug.xml");
        const CliResult lint = runProgram(QStringLiteral("xmllint"), {"--noout", package});
        QVERIFY2(lint.exitCode == 0, lint.err.constData());
        QVERIFY(fileBytes(package).contains(
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"));
    }

    // As a package's install step does: update-mime-database over the installed share/mime.
    // Then a .SUG file (either case) and a font under another name are of the type.
    void mimeDatabaseMapsFonts()
    {
        const CliResult update =
            runProgram(QStringLiteral("update-mime-database"), {installed("share/mime")});
        QVERIFY2(update.exitCode == 0, update.err.constData());
        QVERIFY(fileBytes(installed("share/mime/globs2")).contains("application/x-kelvane-sug"));

        // Set before the first QMimeDatabase lookup, and in place of the system's directories, so
        // that the type comes from the installed share/mime.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(installed("share")));
        QTemporaryDir fonts;
        // The 15 characters and the literal's closing NUL make the 16-byte signature; 256 glyphs
        // of 7 bytes follow, 1808 bytes in all.
        QByteArray font("QZR GLYPH TABLE", 16);
        font.append(QByteArray(256 * 7, '\x1f'));
        for (const char *name : {"font.SUG", "font.sug", "font.bin"})
            QVERIFY(writeBytes(fonts.filePath(name), font));
        const QMimeDatabase mime;
        QCOMPARE(mime.mimeTypeForFile(fonts.filePath("font.SUG")).name(),
                 QString("application/x-kelvane-sug"));
        QCOMPARE(mime.mimeTypeForFile(fonts.filePath("font.sug")).name(),
                 QString("application/x-kelvane-sug"));
        // MatchContent ignores the name, so the type has to be found from the bytes.
        QCOMPARE(
            mime.mimeTypeForFile(fonts.filePath("font.bin"), QMimeDatabase::MatchContent).name(),
            QString("application/x-kelvane-sug"));
    }

    // Our own drawing: a 5 x 7 glyph, 35 dots on a display.
    void icon()
    {
        QFile file(installed("share/icons/hicolor/scalable/apps/kelvane.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&file);
        int rects = 0;
        // atEnd() also turns true on a parse error, so a broken file ends the loop and hasError()
        // below reports it.
        while (!svg.atEnd())
            if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"rect")
                ++rects;
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QCOMPARE(rects, 1 + 35);
    }

    // Every command that --help lists has its entry in the man page, installed gzipped as
    // Debian keeps them.
    void manPageCoversEveryCommand()
    {
        const QByteArray page = runProgram(QStringLiteral("gzip"),
                                           {"-dc", installed("share/man/man1/kelvane-cli.1.gz")})
                                    .out;
        QVERIFY(page.startsWith(".TH KELVANE-CLI 1"));
        const CliResult help = runCli({"--help"});
        QCOMPARE(help.exitCode, 0);
        // Takes lines indented by exactly two spaces: "  import-sheet ..." gives import-sheet,
        // while text indented further does not match.
        const QRegularExpression commandLine(QStringLiteral("^  ([a-z-]+) "),
                                             QRegularExpression::MultilineOption);
        int commands = 0;
        QRegularExpressionMatchIterator it = commandLine.globalMatch(QString::fromUtf8(help.out));
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            // A man page may write a hyphen as \-, so import-sheet is sought as import\-sheet
            // first, then as it stands.
            QVERIFY2(page.contains(name.toUtf8().replace("-", "\\-")) ||
                         page.contains(name.toUtf8()),
                     qPrintable(name));
            ++commands;
        }
        // Without this floor, a changed help layout that matches no line would let the loop pass
        // with nothing checked.
        QVERIFY(commands >= 14);
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
