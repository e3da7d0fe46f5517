#include "model/filebytes.h"

#include "model/fileerror.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kelvane {

namespace {

// Closes the descriptor on every way out.
class FdGuard
{
public:
    explicit FdGuard(int fd) : mFd(fd) {}
    ~FdGuard()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    FdGuard(const FdGuard &) = delete;
    FdGuard &operator=(const FdGuard &) = delete;
    int fd() const { return mFd; }
    // Closes now, once: even when close reports an error, retrying could close another file.
    int close()
    {
        const int fd = mFd;
        mFd = -1;
        return ::close(fd);
    }

private:
    int mFd;
};

void requireRegularFile(const QString &path, int fd)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        throw FileError::fromErrno(path);
    if (S_ISDIR(info.st_mode))
        throw FileError::fromErrno(path, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw FileError(path, Reason{ReasonCode::NotRegularFile});
}

// Removes the temporary file unless the rename took it over.
class TempFileGuard
{
public:
    explicit TempFileGuard(const QByteArray &path) : mPath(path) {}
    ~TempFileGuard()
    {
        if (!mPath.isEmpty())
            ::unlink(mPath.constData());
    }
    TempFileGuard(const TempFileGuard &) = delete;
    TempFileGuard &operator=(const TempFileGuard &) = delete;
    void release() { mPath.clear(); }

private:
    QByteArray mPath;
};

// The target's name cut so that the temporary name, with its dot and up to 7 random digits,
// stays within NAME_MAX however long the target's name is.
QByteArray tempStem(const QByteArray &target)
{
    constexpr qsizetype SuffixBytes = 8;
    const qsizetype nameStart = target.lastIndexOf('/') + 1;
    return target.left(nameStart + qMin(target.size() - nameStart, NAME_MAX - SuffixBytes));
}

// A new file beside the target, so that the rename stays on one file system. Created with
// mode 0666 so that the umask applies as to any new file.
int createTempFile(const QString &path, const QByteArray &target, QByteArray &tempName)
{
    const QByteArray stem = tempStem(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = stem + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            throw FileError::fromErrno(path);
    }
    throw FileError::fromErrno(path, EEXIST);
}

QByteArray readAll(const QString &path, int fd, qint64 maxBytes)
{
    QByteArray bytes;
    qint64 filled = 0;
    while (filled < maxBytes) {
        // Grown as the data comes: a pipe or a device says nothing of its length beforehand.
        if (filled == bytes.size())
            bytes.resize(qMin(maxBytes, qMax<qint64>(64 * 1024, filled * 2)));
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError::fromErrno(path);
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// N when path is "/proc/PID/fd/N" (or a thread's) of this process, open or not, else -1.
int descriptorNumberAt(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray digits = path.mid(slash + 1);
    if (slash < 0 || digits.isEmpty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    char *real = ::realpath(folderOf(path).constData(), nullptr);
    if (!real)
        return -1;
    const QByteArray folder(real);
    ::free(real);
    const QByteArray own = "/proc/" + QByteArray::number(::getpid()) + '/';
    const bool ownFolder =
        folder == own + "fd" || (folder.startsWith(own + "task/") && folder.endsWith("/fd"));
    return ownFolder ? digits.toInt() : -1;
}

// The same, when N is open.
int descriptorAt(const QByteArray &path)
{
    const int fd = descriptorNumberAt(path);
    return fd >= 0 && ::fcntl(fd, F_GETFD) != -1 ? fd : -1;
}

// Where target's symbolic links lead: the name they finally give, which need not exist yet (a
// dangling link gets its file made, as the shell's `>` does); or, when a hop names one of this
// process's own descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N), that descriptor. Such a
// link leads to whatever the descriptor has open (a file appended to, a pipe), so only the
// descriptor itself writes where the shell meant.
struct LinkEnd
{
    QByteArray target;
    int fd = -1;
};

LinkEnd followLinks(const QString &path, QByteArray target, int (*descriptor)(const QByteArray &))
{
    constexpr int MaxLinks = 40; // the kernel's own limit
    for (int hop = 0; hop < MaxLinks; ++hop) {
        if (const int fd = descriptor(target); fd >= 0)
            return {target, fd};
        struct stat info
        {
        };
        if (::lstat(target.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return {target};
        QByteArray text(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(target.constData(), text.data(), size_t(text.size()));
        if (length < 0)
            throw FileError::fromErrno(path);
        text.truncate(length);
        target = text.startsWith('/') ? text : folderOf(target) + '/' + text;
    }
    throw FileError::fromErrno(path, ELOOP);
}

// Where the file system has no locks at all (NFS without a lock manager, some FUSE file
// systems), flock fails with one of these.
bool locksUnsupported(int errorNumber)
{
    return errorNumber == ENOLCK || errorNumber == EINVAL || errorNumber == EOPNOTSUPP ||
           errorNumber == ENOSYS;
}

// An exclusive lock on the open file for as long as it is held, so that writers that must
// rewrite one file in place take turns and one whole output wins. False where the file system
// has no locks: the write goes on without, as the shell's `>` writes.
bool lockFile(const QString &path, int fd, const LockPatience &patience)
{
    using namespace std::chrono;
    const auto start = steady_clock::now();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (locksUnsupported(errno))
            return false;
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw FileError::fromErrno(path);
        const auto waited = duration_cast<milliseconds>(steady_clock::now() - start);
        if (!(patience ? patience(waited) : waited < LockPatienceLimit))
            throw FileError(path, Reason{ReasonCode::FileLocked});
        std::this_thread::sleep_for(milliseconds(20));
    }
    return true;
}

bool isFileAt(const QByteArray &path, const struct stat &file)
{
    struct stat info
    {
    };
    return ::stat(path.constData(), &info) == 0 && info.st_dev == file.st_dev &&
           info.st_ino == file.st_ino;
}

// Whether a replacement must keep the old file's owner and group, or else not be made.
enum class OwnerRule
{
    Keep,
    BestEffort
};

// Gives the new file the old one's owner and group where they differ from its own, then the
// old mode (after the owner: a change of owner clears the set-user-ID bit). False when the
// owner or group could not be given, as to another user's file unless we are root.
bool takeOverIdentity(int fd, const struct stat &existing)
{
    struct stat made
    {
    };
    bool kept = ::fstat(fd, &made) == 0;
    if (kept && (made.st_uid != existing.st_uid || made.st_gid != existing.st_gid))
        kept = ::fchown(fd, existing.st_uid, existing.st_gid) == 0;
    ::fchmod(fd, existing.st_mode & 07777);
    return kept;
}

// Replaces target by a new file with bytes. False, with nothing changed, when rule says the
// owner must stay and the new file can't keep it, or the folder won't let another user's file
// be replaced (sticky, as /tmp): such a file is rewritten in place, as the shell's `>` writes.
bool replaceAtomically(const QString &path, const QByteArray &target, const QByteArray &bytes,
                       OwnerRule rule)
{
    // Not QSaveFile: it commits a file cut short when a write stops part-way (RLIMIT_FSIZE).
    struct stat existing
    {
    };
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        throw FileError::fromErrno(path, EISDIR);

    QByteArray temp;
    const int fd = createTempFile(path, target, temp);
    TempFileGuard guard(temp);
    FdGuard fdGuard(fd);
    if (exists && !takeOverIdentity(fd, existing) && rule == OwnerRule::Keep)
        return false;
    writeAllBytes(path, fd, bytes.constData(), bytes.size());
    if (::fsync(fd) != 0)
        throw FileError::fromErrno(path);
    if (::rename(temp.constData(), target.constData()) != 0) {
        if (errno == EPERM && rule == OwnerRule::Keep)
            return false;
        throw FileError::fromErrno(path);
    }
    guard.release();
    return true;
}

// For a file that must stay the same file. The space is reserved before the old bytes are
// touched, so a full disk or a size limit leaves them as they were.
WriteNotes rewriteInPlace(const QString &path, const QByteArray &target, const QByteArray &bytes,
                          const LockPatience &patience)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileError::fromErrno(path);
    FdGuard guard(fd);
    WriteNotes notes;
    notes.unlocked = !lockFile(path, fd, patience);
    if (!bytes.isEmpty()) {
        const int reserved = ::posix_fallocate(fd, 0, bytes.size());
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            throw FileError::fromErrno(path, reserved);
    }
    writeAllBytes(path, fd, bytes.constData(), bytes.size());
    if (::ftruncate(fd, bytes.size()) != 0 || ::fsync(fd) != 0)
        throw FileError::fromErrno(path);
    return notes;
}

// A FIFO waits for its reader here, as the shell's `>` does.
void writeIntoStream(const QString &path, const QByteArray &target, const QByteArray &bytes)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw FileError::fromErrno(path);
    FdGuard guard(fd);
    writeAllBytes(path, fd, bytes.constData(), bytes.size());
}

} // namespace

void writeAllBytes(const QString &path, int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw FileError::fromErrno(path, written < 0 ? errno : ENOSPC);
        data += written;
        size -= written;
    }
}

QByteArray readRegularFile(const QString &path, qint64 maxBytes)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer before we can refuse it.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A socket cannot be opened at all (ENXIO, "No such device"): say what it is instead.
        struct stat info
        {
        };
        if (errno == ENXIO && ::stat(name.constData(), &info) == 0 && S_ISSOCK(info.st_mode))
            throw FileError(path, Reason{ReasonCode::NotRegularFile});
        throw FileError::fromErrno(path);
    }
    FdGuard guard(fd);
    requireRegularFile(path, fd);
    return readAll(path, fd, maxBytes);
}

QByteArray readInputFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // A FIFO is opened waiting for its writer, as `cat` does; anything else without waiting.
    // Asked before opening: opening a FIFO and closing it again could drop what its writer
    // has already put in.
    struct stat info
    {
    };
    const bool fifo = ::stat(name.constData(), &info) == 0 && S_ISFIFO(info.st_mode);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | (fifo ? 0 : O_NONBLOCK));
    if (fd < 0)
        throw FileError::fromErrno(path);
    FdGuard guard(fd);
    if (!fifo)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return readDescriptor(path, fd, maxBytes);
}

QByteArray readDescriptor(const QString &path, int fd, qint64 maxBytes)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        throw FileError::fromErrno(path);
    if (S_ISDIR(info.st_mode))
        throw FileError::fromErrno(path, EISDIR);
    return readAll(path, fd, maxBytes);
}

void writeFileInPlace(const QString &path, const QByteArray &bytes)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw FileError::fromErrno(path);
    FdGuard guard(fd);
    writeAllBytes(path, fd, bytes.constData(), bytes.size());
    if (guard.close() != 0)
        throw FileError::fromErrno(path);
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    (void)replaceAtomically(path, QFile::encodeName(path), bytes, OwnerRule::BestEffort);
}

WriteNotes writeFileSafely(const QString &path, const QByteArray &bytes,
                           const LockPatience &patience)
{
    const QByteArray name = QFile::encodeName(path);
    const LinkEnd end = followLinks(path, name, descriptorAt);
    if (end.fd >= 0) {
        writeAllBytes(path, end.fd, bytes.constData(), bytes.size());
        return {};
    }
    struct stat info
    {
    };
    if (::stat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            throw FileError::fromErrno(path); // a link loop among them
        // New, or a dangling link whose file is made; a missing folder fails here.
        (void)replaceAtomically(path, end.target, bytes, OwnerRule::BestEffort);
        return {};
    }
    if (S_ISDIR(info.st_mode))
        throw FileError::fromErrno(path, EISDIR);
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
        writeIntoStream(path, name, bytes);
        return {};
    }
    if (!S_ISREG(info.st_mode))
        throw FileError(path, Reason{ReasonCode::NotRegularFile});
    // A file the user may not write stays as it is, as the shell's `>` leaves it, though the
    // folder would let a rename replace it.
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        throw FileError::fromErrno(path);
    const QByteArray &target = end.target;
    // A link text that leads elsewhere than the kernel went (/dev/stdout, /proc/self/fd/N of
    // a deleted file) can't be replaced by name: such a file is written through its path.
    const bool sameFileOnly = !isFileAt(target, info) || info.st_nlink > 1 ||
                              ::access(folderOf(target).constData(), W_OK) != 0;
    if (!sameFileOnly && replaceAtomically(path, target, bytes, OwnerRule::Keep))
        return {};
    return rewriteInPlace(path, name, bytes, patience);
}

bool namesOwnDescriptor(const QString &path)
{
    try {
        return followLinks(path, QFile::encodeName(path), descriptorAt).fd >= 0;
    } catch (const FileError &) {
        return false; // a link loop: the write names it
    }
}

int descriptorNamed(const QString &path)
{
    try {
        return followLinks(path, QFile::encodeName(path), descriptorNumberAt).fd;
    } catch (const FileError &) {
        return -1;
    }
}

bool isTerminal(const QString &path)
{
    // Only a character device is opened to ask: opening a FIFO and closing it again would end
    // its reader's input.
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::stat(name.constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return false;
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool terminal = ::isatty(fd);
    ::close(fd);
    return terminal;
}

} // namespace kelvane
