/*
 * Installs the built package with apt-get, uses it from the system's own paths and purges it
 * again. initTestCase first skips on machines that do not qualify, then records the package's
 * files in mFiles and installs; the tests after it work on that one installation. Qt Test runs
 * them in the order they are declared, so purgeLeavesNothing has to stay last. mInstalled ties
 * installation and removal together, and cleanupTestCase purges if the last test did not get that
 * far.
 */
#include "tests/support/packagefile.h"

#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace kelvane::test;

// The package on this machine as a user gets it: apt-get install, use, apt-get purge. It
// changes /usr, so it runs only as root with apt, on a machine without another Kelvane
// package, and removes what it installed whatever happens.
class TestPackageInstall : public QObject
{
    Q_OBJECT

    QString mDeb;
    QStringList mFiles; // the package's files, absolute
    // Set just before the install starts and cleared only after a successful removal. While it is
    // false, purge() does nothing, so a skipped run leaves the machine alone.
    bool mInstalled = false;
    QTemporaryDir mDir;

    // The fixed PATH makes programs resolve to the system's folders rather than to a build folder
    // or /usr/local. Without XDG_DATA_DIRS the standard data folders apply, noninteractive keeps
    // package scripts from asking questions, and offscreen lets the editor start without a
    // display.
    static QProcessEnvironment systemEnvironment()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", "/usr/sbin:/usr/bin:/sbin:/bin");
        env.insert("DEBIAN_FRONTEND", "noninteractive");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("XDG_DATA_DIRS");
        return env;
    }

    // Waits up to 300 seconds for another process to release the dpkg lock; the limit of 900 for
    // the whole call leaves time for the work after such a wait.
    static CliResult apt(const QStringList &args)
    {
        return runProgram("apt-get", QStringList{"-y", "-o", "DPkg::Lock::Timeout=300"} + args, {},
                          systemEnvironment(), 900);
    }

    // The format has no newline, so the output is compared exactly. A package removed but not
    // purged has another status and does not count as installed.
    static bool packageInstalled()
    {
        return runProgram("dpkg-query", {"-W", "-f", "${Status}", "kelvane"}, {}, {},
                          PackageToolSeconds)
                   .out == "install ok installed";
    }

    // May be called twice: after a successful purge the second call returns at once, while a
    // failed one leaves mInstalled true, so cleanupTestCase tries again.
    void purge()
    {
        if (!mInstalled)
            return;
        const CliResult removal = apt({"purge", "kelvane"});
        QVERIFY2(removal.exitCode == 0, removal.out + removal.err);
        mInstalled = false;
    }

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("installing into /usr needs root; CI runs this test as root");
        if (QStandardPaths::findExecutable("apt-get").isEmpty())
            QSKIP("no apt-get on this machine");
        // No status is asked for, so any row printed for the name is reason enough to skip, not
        // only that of a complete installation.
        if (!runProgram("dpkg-query", {"-W", "kelvane"}, {}, {}, PackageToolSeconds).out.isEmpty())
            QSKIP("a kelvane package is installed here already; the round trip would remove it");
        mDeb = packageFile();
        QVERIFY2(QFileInfo(mDeb).isFile(), qPrintable(mDeb + " was not built"));
        QVERIFY(mDir.isValid());

        const CliResult list = runProgram("dpkg-deb", {"-c", mDeb}, {}, {}, PackageToolSeconds);
        QCOMPARE(list.exitCode, 0);
        // The leading "-" picks regular files and leaves folders out. The dot stands outside the
        // group, so "./usr/bin/kelvane" is captured as the absolute "/usr/bin/kelvane".
        const QRegularExpression file(QStringLiteral("^-\\S+ .* \\.(/\\S+)$"),
                                      QRegularExpression::MultilineOption);
        QRegularExpressionMatchIterator it = file.globalMatch(QString::fromUtf8(list.out));
        while (it.hasNext())
            mFiles << it.next().captured(1);
        // Guards against an empty list, with which the loops over mFiles would pass without
        // checking anything.
        QVERIFY(mFiles.contains("/usr/bin/kelvane"));

        mInstalled = true; // from here on, purge whatever the install managed to do
        // apt-get takes an argument as a local package only if it contains a slash, so mDeb has to
        // be a path and not a bare file name. Recommended packages such as libcups2 are not pulled
        // in, so the package has to work without them.
        const CliResult install = apt({"install", "--no-install-recommends", mDeb});
        QVERIFY2(install.exitCode == 0, install.out + install.err);
        QVERIFY(packageInstalled());
    }

    // Qt Test calls this even when initTestCase failed or skipped, which covers an install that
    // stopped halfway.
    void cleanupTestCase() { purge(); }

    void filesInPlace()
    {
        // The list comes from the package, so a dpkg configured to leave out documentation or
        // manual pages fails here.
        for (const QString &path : std::as_const(mFiles))
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    }

    // From the PATH, as a user types it.
    void cliFromPath()
    {
        const CliResult version =
            runProgram("kelvane-cli", {"--version"}, {}, systemEnvironment(), PackageToolSeconds);
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(version.out.contains(KELVANE_VERSION), version.out.constData());

        // import-raw writes the font that dump then reads back, so the second command depends on
        // the first.
        const QString font = mDir.filePath("font.SUG");
        QVERIFY(writeBytes(mDir.filePath("zeros.bin"), QByteArray(2048, 0)));
        QCOMPARE(runProgram("kelvane-cli", {"import-raw", mDir.filePath("zeros.bin"), font}, {},
                            systemEnvironment(), PackageToolSeconds)
                     .exitCode,
                 0);
        const CliResult dump =
            runProgram("kelvane-cli", {"dump", font}, {}, systemEnvironment(), PackageToolSeconds);
        QCOMPARE(dump.exitCode, 0);
        QVERIFY(dump.out.contains("0x41"));
    }

    void manPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("editor") << "kelvane";
        QTest::newRow("cli") << "kelvane-cli";
    }

    void manPages()
    {
        QFETCH(QString, page);
        const CliResult where =
            runProgram("man", {"-w", page}, {}, systemEnvironment(), PackageToolSeconds);
        QCOMPARE(where.out.trimmed(), QByteArray("/usr/share/man/man1/" + page.toUtf8() + ".1.gz"));
        // With cat as the pager man writes straight through instead of waiting for a key, and the
        // fixed width makes the layout independent of the terminal.
        QProcessEnvironment env = systemEnvironment();
        env.insert("MANPAGER", "cat");
        env.insert("MANWIDTH", "80");
        const CliResult text = runProgram("man", {page}, {}, env, PackageToolSeconds);
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.contains("SYNOPSIS"), text.out.left(200));
    }

    // The triggers of shared-mime-info and desktop-file-utils have run: a .SUG file is of our
    // type, and the editor is its application.
    void fileType()
    {
        QTemporaryDir fonts;
        // The text has 15 characters; a length of 16 takes in the literal's closing zero byte.
        // With the 256 * 7 = 1792 bytes appended, the file has 1808.
        QByteArray font("QZR GLYPH TABLE", 16);
        font.append(QByteArray(256 * 7, '\x1f'));
        QVERIFY(writeBytes(fonts.filePath("font.SUG"), font));
        QCOMPARE(QMimeDatabase().mimeTypeForFile(fonts.filePath("font.SUG")).name(),
                 QString("application/x-kelvane-sug"));
        const CliResult app =
            runProgram("xdg-mime", {"query", "default", "application/x-kelvane-sug"}, {},
                       systemEnvironment(), PackageToolSeconds);
        if (app.exitCode == -1)
            QSKIP("xdg-mime is not installed (tools/ensure-deps installs it)");
        QCOMPARE(app.out.trimmed(), QByteArray("kelvane.desktop"));
    }

    // The desktop entry's command line starts the installed editor on a font, which stays up
    // until it is closed.
    void editorFromDesktopEntry()
    {
        const QByteArray entry = fileBytes("/usr/share/applications/kelvane.desktop");
        const QRegularExpressionMatch exec =
            QRegularExpression(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(entry));
        QVERIFY(exec.hasMatch());
        // Split before the font's path is put in, so a path with spaces stays one argument. The
        // split itself knows no quoting, so the Exec line must do without quoted arguments.
        QStringList command = exec.captured(1).split(' ');
        const QString font = mDir.filePath("font.SUG");
        QVERIFY(writeBytes(font, QByteArray("QZR GLYPH TABLE", 16) + QByteArray(256 * 7, 0)));
        command.replaceInStrings(QStringLiteral("%f"), font);

        QProcess editor;
        editor.setProcessEnvironment(systemEnvironment());
        editor.setProcessChannelMode(QProcess::MergedChannels);
        // start() takes the list by reference, so it sees the arguments without the program name
        // that takeFirst() removed.
        editor.start(command.takeFirst(), command);
        QVERIFY(editor.waitForStarted(10000));
        // Running out of the 3 seconds is the success here: an editor that ends sooner fails the
        // test with its merged output as the message.
        QVERIFY2(!editor.waitForFinished(3000), editor.readAll().constData());
        editor.terminate();
        QVERIFY(editor.waitForFinished(10000));
    }

    // Purged, nothing of it stays: no file, no folder of its own, no file type, no menu entry.
    void purgeLeavesNothing()
    {
        purge();
        QVERIFY(!packageInstalled());
        // Stricter than the status check above: not even a record of leftover configuration may
        // remain.
        QVERIFY(
            runProgram("dpkg-query", {"-W", "kelvane"}, {}, {}, PackageToolSeconds).out.isEmpty());
        for (const QString &path : std::as_const(mFiles))
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        // mFiles holds only files from the package, so its folders are named here, along with the
        // type description that shared-mime-info generates and the package does not contain.
        for (const char *path : {"/usr/libexec/kelvane", "/usr/share/doc/kelvane",
                                 "/usr/share/mime/application/x-kelvane-sug.xml"})
            QVERIFY2(!QFileInfo::exists(path), path);
        QVERIFY(!fileBytes("/usr/share/mime/globs2").contains("x-kelvane-sug"));
        QVERIFY(!fileBytes("/usr/share/applications/mimeinfo.cache").contains("kelvane"));
    }
};

QTEST_GUILESS_MAIN(TestPackageInstall)
#include "tst_packageinstall.moc"
