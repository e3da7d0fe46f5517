#include "model/filebytes.h"

#include "model/fileerror.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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
        throw FileError(path, QStringLiteral("Not a regular file"));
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

// A new file beside the target, so that the rename stays on one file system. Created with
// mode 0666 so that the umask applies as to any new file.
int createTempFile(const QString &path, const QByteArray &target, QByteArray &tempName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            throw FileError::fromErrno(path);
    }
    throw FileError::fromErrno(path, EEXIST);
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
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw FileError::fromErrno(path);
    FdGuard guard(fd);
    requireRegularFile(path, fd);

    QByteArray bytes(maxBytes, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < maxBytes) {
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(maxBytes - filled));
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
    // Not QSaveFile: it commits a file cut short when a write stops part-way (RLIMIT_FSIZE).
    const QByteArray target = QFile::encodeName(path);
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
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777); // a replaced file keeps its permissions
    writeAllBytes(path, fd, bytes.constData(), bytes.size());
    if (::fsync(fd) != 0)
        throw FileError::fromErrno(path);
    if (::rename(temp.constData(), target.constData()) != 0)
        throw FileError::fromErrno(path);
    guard.release();
}

} // namespace kelvane
