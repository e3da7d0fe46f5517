/*
 * Checks how a font file is read and written: a 16-byte signature, then seven row bytes for each
 * of 256 glyphs. Tests draw dots into a PlainFont, pass it through writeSugFile, encodeSug or
 * readSugFile, and compare the bytes, the dots or the FileError caught. The save tests also look
 * at what stays on disk: inode, owner, mode, old contents and leftover files. Steps that lower
 * rights or limits run inside runInChild and report back as a number, since later tests need this
 * process unchanged. The tests share one temporary folder, with file names of their own in it.
 */
#include "cli/reasonwording.h"
#include "model/fileerror.h"
#include "model/sugfile.h"
#include "tests/support/childprocess.h"
#include "tests/support/clirun.h"
#include "tests/support/glyphart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// The length is given because a literal read up to its first NUL would make 15 bytes; the
// sixteenth byte, the NUL, belongs to the signature.
const QByteArray Signature("QZR GLYPH TABLE\0", 16);

// A font that differs from a new one: letters at 0x41 and 0x46, nothing at 0x00.
void drawSample(const FontTable &font)
{
    drawGlyph(font.glyph(0x41), LetterA);
    drawGlyph(font.glyph(0x46), LetterF);
    drawGlyph(font.glyph(0x00), Empty);
}

QByteArray newFontFile()
{
    // 256 glyphs of 7 rows make 1792 bytes, and 0x1F sets the five low bits, so each row is fully
    // lit. With the signature the file has 1808 bytes.
    return Signature + QByteArray(1792, '\x1F');
}

// A failed stat gives zeros instead of an error, so a caller that compares inodes sees 0 where no
// file could be looked up.
struct stat statOf(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_ino = 0;
    return info;
}

// The writer of the owner tests, as root makes it: "nobody" in no other group.
constexpr uid_t Nobody = 65534;
// A second id beside Nobody, so that a file can belong to somebody who is neither root nor the
// writer.
constexpr uid_t OtherUser = 65533;

} // namespace

// Qt Test runs the private slots in their declared order and calls a slot once for each row its
// _data partner adds. The helpers above the slots use QVERIFY and QCOMPARE, which return from the
// helper alone: the failure is recorded, but the calling test goes on with its next statement.
class TestSugFile : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QString path(const QString &name) const { return mDir.filePath(name); }

    // Loads bytes into a sample font; checks the outcome, and that a refused file changed nothing.
    void expectLoad(const QByteArray &bytes, LoadOutcome expected)
    {
        QVERIFY(writeBytes(path("in.SUG"), bytes));
        // The font called before is drawn alike and kept away from the reader, so it shows whether
        // a refused read touched the other one.
        PlainFont font, before;
        drawSample(font.table());
        drawSample(before.table());
        QCOMPARE(readSugFile(font.table(), path("in.SUG")), expected);
        // A load that succeeds may replace the sample's dots, so the comparison holds for a
        // refusal alone.
        if (expected == LoadOutcome::WrongFormat)
            QVERIFY(sameDots(font.table(), before.table()));
    }

    // Expects the reader to refuse path with a reason that contains reasonPart.
    void expectReadError(const QString &target, const QString &reasonPart)
    {
        PlainFont font, before;
        drawSample(font.table());
        drawSample(before.table());
        try {
            (void)readSugFile(font.table(), target);
            // QFAIL returns from the helper, so a read that succeeds is reported here and does not
            // reach the comparison of dots at the end.
            QFAIL("the read was expected to fail");
        } catch (const FileError &error) {
            // The error must carry the path just as the caller gave it.
            QCOMPARE(error.path(), target);
            QVERIFY2(cli::englishReason(error.reason()).contains(reasonPart), qPrintable(cli::englishReason(error.reason())));
        }
        QVERIFY(sameDots(font.table(), before.table()));
    }

private slots:
    void initTestCase() { QVERIFY(mDir.isValid()); }

    void newFontIsSignatureAndAllLitRows()
    {
        PlainFont font;
        writeSugFile(font.table(), path("new.SUG"));
        QCOMPARE(fileBytes(path("new.SUG")), newFontFile());
    }

    void roundTripKeepsEveryGlyph()
    {
        PlainFont font;
        drawSample(font.table());
        // The steps along x, y and code differ, so swapped axes or shifted records change the
        // pattern. For code 0x80, 128 * 7 = 896 leaves 1 modulo 5: dot (0, 0) is lit, (0, 1)
        // leaves 2 and is unlit, (1, 0) leaves 4 and is unlit.
        for (int code = 0x80; code < 0x100; ++code) // a varied pattern over half the font
            for (quint8 x = 0; x < 5; ++x)
                for (quint8 y = 0; y < 7; ++y)
                    font.table().glyph(code).SetDot(x, y, (code * 7 + x * 3 + y) % 5 < 2);
        writeSugFile(font.table(), path("round.SUG"));
        QCOMPARE(fileBytes(path("round.SUG")).size(), 1808);

        // The target starts as a new font with its dots lit, so the unlit dots compared below must
        // have come from the file.
        PlainFont loaded;
        QCOMPARE(readSugFile(loaded.table(), path("round.SUG")), LoadOutcome::Loaded);
        QVERIFY(sameDots(loaded.table(), font.table()));
    }

    void letterAIsAtItsOffsets()
    {
        PlainFont font;
        drawSample(font.table());
        writeSugFile(font.table(), path("a.SUG"));
        // The record of code 0x41 starts at 16 + 65 * 7 = 471. Its first byte 0x0E is the top row
        // .###. with the leftmost dot in bit 4.
        QCOMPARE(fileBytes(path("a.SUG")).mid(471, 7), QByteArray("\x0E\x11\x11\x1F\x11\x11\x11"));
        // Code 0x00 is the first record, right behind the signature, and was drawn empty.
        QCOMPARE(fileBytes(path("a.SUG")).mid(16, 7), QByteArray(7, '\0'));
    }

    void rowBytesLoad_data()
    {
        QTest::addColumn<char>("rowByte");
        QTest::addColumn<QString>("row");
        QTest::newRow("0xFF: high bits ignored") << '\xFF' << "#####";
        // Bits 5 to 7 lie outside the five dots, so a byte made of them alone gives a blank row
        // and no refusal.
        QTest::newRow("0xE0: only high bits") << '\xE0' << ".....";
        QTest::newRow("0x10: leftmost") << '\x10' << "#....";
        QTest::newRow("0x01: rightmost") << '\x01' << "....#";
        QTest::newRow("0x0E") << '\x0E' << ".###.";
    }

    void rowBytesLoad()
    {
        QFETCH(char, rowByte);
        QFETCH(QString, row);
        QByteArray bytes = newFontFile();
        // The changed byte is at 16 + 336 + 2 = 354; the other 1791 row bytes keep their lit dots.
        bytes[16 + 7 * 0x30 + 2] = rowByte; // code 0x30, row 2
        QVERIFY(writeBytes(path("row.SUG"), bytes));
        PlainFont font;
        QCOMPARE(readSugFile(font.table(), path("row.SUG")), LoadOutcome::Loaded);
        // A row of the art takes six characters, five dots and a line break, so row 2 begins at
        // character 12.
        QCOMPARE(glyphToArt(font.table().glyph(0x30)).mid(12, 5), row);
        // The glyph one code lower must still be fully lit, which shows that the changed byte did
        // not land in a neighbour's record.
        QCOMPARE(glyphToArt(font.table().glyph(0x2F)), QString("#####\n").repeated(7));
    }

    void signatureAndLength_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        // A valid body behind each wrong signature keeps the length at 1808, so it is the
        // signature that decides those rows.
        const QByteArray rows(1792, '\x1F');
        QTest::newRow("exact") << newFontFile() << true;
        QTest::newRow("16th byte not NUL") << QByteArray("QZR GLYPH TABLEX") + rows << false;
        QTest::newRow("lower case") << QByteArray("qzr glyph table\0", 16) + rows << false;
        // The 15 characters written here and the literal's own closing NUL make the 16 bytes: the
        // end is right, but a NUL stands where the first space belongs.
        QTest::newRow("NUL inside") << QByteArray("QZR\0GLYPH TABLE", 16) + rows << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("10 bytes") << Signature.left(10) << false;
        QTest::newRow("signature only") << Signature << false;
        QTest::newRow("17 bytes") << Signature + '\x1F' << false;
        // One byte short of 16 + 1792 is refused, while the 2000 bytes of the next row load: the
        // length is a minimum, not an exact size.
        QTest::newRow("1807 bytes") << newFontFile().left(1807) << false;
        QTest::newRow("2000 bytes") << newFontFile() + QByteArray(192, '\0') << true;
    }

    void signatureAndLength()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        expectLoad(bytes, loads ? LoadOutcome::Loaded : LoadOutcome::WrongFormat);
    }

    void longFileLoadsItsFirst1808Bytes()
    {
        PlainFont source;
        drawSample(source.table());
        QVERIFY(writeBytes(path("long.SUG"), encodeSug(source.table()) + QByteArray(192, '\0')));
        PlainFont font;
        QCOMPARE(readSugFile(font.table(), path("long.SUG")), LoadOutcome::Loaded);
        QVERIFY(sameDots(font.table(), source.table()));
    }

    void bytesAfterFontAreNoted_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("one NUL") << QByteArray(1, '\0');
        QTest::newRow("192 bytes") << QByteArray(192, '\x1F');
    }

    // A file that goes on past the font opens with its first 1808 bytes, and both the reader
    // and the CLI, from a file or from stdin, say that the rest is ignored.
    void bytesAfterFontAreNoted()
    {
        QFETCH(QByteArray, tail);
        PlainFont source;
        drawSample(source.table());
        const QString file = path("tail.SUG");
        QVERIFY(writeBytes(file, encodeSug(source.table()) + tail));
        PlainFont font;
        // The flag starts at the opposite of the expected answer, so the reader has to write it in
        // both cases. With no tail it starts true and must come back false.
        bool bytesAfterFont = tail.isEmpty();
        QCOMPARE(readSugFile(font.table(), file, &bytesAfterFont), LoadOutcome::Loaded);
        QCOMPARE(bytesAfterFont, !tail.isEmpty());
        QVERIFY(sameDots(font.table(), source.table()));

        // The dump of a file without a tail is the measure: the output for the longer file must
        // equal it, and the note must go to the error stream.
        QVERIFY(writeBytes(path("exact.SUG"), encodeSug(source.table())));
        const QByteArray dump = runCli({"dump", path("exact.SUG")}).out;
        QVERIFY(!dump.isEmpty());
        const QString note = tail.isEmpty() ? QString()
                                            : "kelvane-cli: %1: the bytes after the font's 1808 "
                                              "are ignored\n";
        const CliResult fromFile = runCli({"dump", file});
        QCOMPARE(fromFile.exitCode, 0);
        QCOMPARE(fromFile.out, dump);
        // The empty note is passed as it stands, since QString::arg warns when its string has no
        // place marker to fill.
        QCOMPARE(QString::fromLocal8Bit(fromFile.err), note.isEmpty() ? note : note.arg(file));
        QProcess fromStdin;
        fromStdin.start(KELVANE_CLI_PATH, {"dump", "-"});
        QVERIFY(fromStdin.waitForStarted());
        fromStdin.write(fileBytes(file));
        // Closing the channel gives the child its end of input; without it a child that reads to
        // the end would wait until the timeout below.
        fromStdin.closeWriteChannel();
        QVERIFY(fromStdin.waitForFinished(60000));
        QCOMPARE(fromStdin.exitCode(), 0);
        QCOMPARE(fromStdin.readAllStandardOutput(), dump);
        QCOMPARE(QString::fromLocal8Bit(fromStdin.readAllStandardError()),
                 note.isEmpty() ? note : note.arg("stdin"));
    }

    void unreadableTargets()
    {
        expectReadError(path("missing.SUG"), "No such file or directory");
        QVERIFY(QDir(mDir.path()).mkdir("folder.SUG"));
        expectReadError(path("folder.SUG"), "Is a directory");
        // Opening a FIFO for reading normally blocks until somebody opens it for writing, so the
        // kind of file has to be found out without such a wait.
        QVERIFY(::mkfifo(QFile::encodeName(path("fifo.SUG")).constData(), 0600) == 0);
        expectReadError(path("fifo.SUG"), "Not a regular file"); // at once, no writer needed
        // This device yields zeros without end, so a reader that went on to the end of its input
        // would not come back.
        expectReadError("/dev/zero", "Not a regular file");
    }

    void saveFailuresLeaveNoFile()
    {
        PlainFont font;
        // The two targets fail in different ways: the folders leading to the first do not exist,
        // and the second is itself a folder.
        for (const QString &target : {path("no/such/folder/x.SUG"), mDir.path()}) {
            try {
                writeSugFile(font.table(), target);
                QFAIL("the save was expected to fail");
            } catch (const FileError &error) {
                QCOMPARE(error.path(), target);
                QVERIFY(!cli::englishReason(error.reason()).isEmpty());
            }
        }
        QVERIFY(!QFile::exists(path("no")));
    }

    void saveIntoReadOnlyFolderFails()
    {
        QVERIFY(QDir(mDir.path()).mkdir("ro"));
        // Others get the right to pass through the temporary folder, or a child running as another
        // user would be stopped here and not at the folder under test. The owner keeps full rights
        // for the later tests.
        QVERIFY(QFile::setPermissions(mDir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        const QString target = path("ro/x.SUG");
        // Permission bits do not hold root back, so the child gives up root's rights first. It
        // returns 0 for the expected refusal, 1 if the save went through and 2 for another reason.
        const int status = runInChild([&] {
            dropRootRights();
            PlainFont font;
            try {
                writeSugFile(font.table(), target);
            } catch (const FileError &error) {
                return cli::englishReason(error.reason()).contains("Permission denied") ? 0 : 2;
            }
            return 1;
        });
        QCOMPARE(status, 0);
        QVERIFY(QDir(path("ro")).isEmpty());
    }

    void ownerAndGroupStay_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("owner"); // of the file; the writer is Nobody
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("inPlace");
        const int other = int(OtherUser), us = int(Nobody);
        QTest::newRow("another user's file, sticky folder") << 01777 << other << other << true;
        QTest::newRow("another user's file, plain folder") << 0777 << other << other << true;
        // The writer owns this file, but may not give a new file a group it is not in, so a
        // replacement would lose the group.
        QTest::newRow("ours, of a group we are not in") << 0777 << us << other << true;
        QTest::newRow("ours, of our group") << 0777 << us << us << false;
    }

    // A file we may write whose owner or group a new file could not get is rewritten in place,
    // as the shell's `>` writes it: a sticky folder (as /tmp) refuses the rename, and elsewhere
    // the rename would hand the file to the writer. Our own file is still replaced whole.
    void ownerAndGroupStay()
    {
        QFETCH(int, folderMode);
        QFETCH(int, owner);
        QFETCH(int, group);
        QFETCH(bool, inPlace);
        if (::geteuid() != 0)
            QSKIP("needs root, to make files of other users and write them as a third");
        QVERIFY(QFile::setPermissions(mDir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ExeOther));
        const QString folder = path("shared");
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        const QString target = folder + "/font.SUG";
        const QByteArray name = QFile::encodeName(target);
        QVERIFY(writeBytes(target, newFontFile()));
        QCOMPARE(::chown(name.constData(), uid_t(owner), gid_t(group)), 0);
        QCOMPARE(::chmod(name.constData(), 0666), 0);
        // QFile::Permissions has no sticky bit, so the mode is set with chmod, which the umask
        // does not change either.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        // The inode tells the two ways of saving apart: a rewrite in place keeps it, while a new
        // file renamed over the old one brings its own.
        const ino_t inode = statOf(target).st_ino;

        PlainFont font;
        drawSample(font.table());
        const int status = runInChild([&] {
            // Dropping the supplementary groups needs root's rights, so it comes before
            // dropRootRights; groups left over could otherwise let the writer hand a file to one
            // of them.
            if (::setgroups(0, nullptr) != 0)
                return 3;
            dropRootRights();
            try {
                writeSugFile(font.table(), target);
            } catch (const FileError &error) {
                qWarning("%s", qPrintable(cli::englishMessage(error)));
                return 2;
            }
            return 0;
        });
        QCOMPARE(status, 0);
        QCOMPARE(fileBytes(target), encodeSug(font.table()));
        const struct stat after = statOf(target);
        QCOMPARE(after.st_ino == inode, inPlace);
        QCOMPARE(after.st_uid, uid_t(owner));
        QCOMPARE(after.st_gid, gid_t(group));
        QCOMPARE(after.st_mode & 07777, mode_t(0666));
        // Hidden files are listed too, so a temporary file left beside the target would show.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"font.SUG"});
    }

    // While another holds the lock of a file that must be rewritten in place, the writer asks
    // its patience between the tries, with the time waited; a false gives up, and the file
    // stays as it was.
    void lockPatienceGivesUp()
    {
        const QString target = path("locked.SUG");
        QVERIFY(writeBytes(target, newFontFile()));
        // The second hard link is what forces the rewrite in place: a rename over one name would
        // leave the other with the old contents.
        QCOMPARE(::link(QFile::encodeName(target).constData(),
                        QFile::encodeName(path("locked2.SUG")).constData()),
                 0);
        QFile holder(target);
        QVERIFY(holder.open(QIODevice::ReadOnly));
        // An flock lock belongs to the open file, not to the process, so it stands in the way of
        // the writer's own open although both happen in this process.
        QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
        PlainFont font;
        drawSample(font.table());
        std::vector<std::chrono::milliseconds> asked;
        try {
            // The callback answers true at the first and second call and false at the third, which
            // is why exactly three waiting times are expected.
            writeSugFile(font.table(), target, [&](std::chrono::milliseconds waited) {
                asked.push_back(waited);
                return asked.size() < 3;
            });
            QFAIL("the save was expected to give up");
        } catch (const FileError &error) {
            QCOMPARE(cli::englishReason(error.reason()), QString("another program holds a lock on the file"));
        }
        QCOMPARE(asked.size(), size_t(3));
        QVERIFY(asked[0] <= asked[1] && asked[1] < asked[2]); // 20 ms apart at least
        QCOMPARE(fileBytes(target), newFontFile());
    }

    void saveOutOfSpaceKeepsTheOldFile()
    {
        const QString target = path("old.SUG");
        PlainFont old;
        drawSample(old.table());
        writeSugFile(old.table(), target);
        const QByteArray oldBytes = fileBytes(target);

        const int status = runInChild([&] {
            // A limit of 1000 bytes stops the 1808-byte file partway, which stands in for a full
            // disk. It is set in the child, so the files of this process are not limited.
            limitFileSize(1000);
            PlainFont font; // differs from the old one
            try {
                writeSugFile(font.table(), target);
            } catch (const FileError &error) {
                return cli::englishReason(error.reason()).contains("File too large") ? 0 : 2;
            }
            return 1;
        });
        QCOMPARE(status, 0);
        QCOMPARE(fileBytes(target), oldBytes);
        // The pattern also matches names that continue the target's own, so a partly written file
        // of that kind would be found.
        QCOMPARE(QDir(mDir.path()).entryList({"old.SUG*"}, QDir::Files | QDir::Hidden),
                 QStringList{"old.SUG"});
    }
};

QTEST_GUILESS_MAIN(TestSugFile)
#include "tst_sugfile.moc"
