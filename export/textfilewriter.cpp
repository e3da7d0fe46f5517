#include "export/textfilewriter.h"

#include "model/filebytes.h"
#include "model/fileerror.h"

#include <QFile>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kelvane {

namespace {

// Lines are gathered and reach the OS a buffer at a time: a write call per line would cost
// more than the text itself. The largest export (21028 bytes) fits, so it takes one call.
constexpr qsizetype BufferSize = 32 * 1024;

} // namespace

TextFileWriter::TextFileWriter(const QString &path) : mPath(path), mBuffer(new char[BufferSize])
{
    if (!mEncoder.isValid())
        throw FileError(path, QStringLiteral("code page 932 is not available"));
    mFd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (mFd < 0)
        throw FileError::fromErrno(path);
}

TextFileWriter::~TextFileWriter()
{
    if (mFd >= 0)
        ::close(mFd);
}

void TextFileWriter::writeLine(QStringView line)
{
    mEncoded.resize(0);
    mEncoder.append(mEncoded, line);
    putLine(mEncoded.constData(), mEncoded.size());
}

void TextFileWriter::writeLine(const AsciiLine &line)
{
    putLine(line.text().data(), line.text().size());
}

void TextFileWriter::close()
{
    flush();
    const int fd = mFd;
    mFd = -1; // closed even when close reports an error; retrying could close another file
    if (::close(fd) != 0)
        throw FileError::fromErrno(mPath);
}

void TextFileWriter::putLine(const char *bytes, qsizetype size)
{
    put(bytes, size);
    put("\r\n", 2);
}

// What does not fit sends the buffer on first; a piece larger than the buffer goes straight.
void TextFileWriter::put(const char *bytes, qsizetype size)
{
    if (mFill + size > BufferSize)
        flush();
    if (size > BufferSize) {
        writeAllBytes(mPath, mFd, bytes, size);
        return;
    }
    std::memcpy(mBuffer.get() + mFill, bytes, size_t(size));
    mFill += size;
}

void TextFileWriter::flush()
{
    writeAllBytes(mPath, mFd, mBuffer.get(), mFill);
    mFill = 0;
}

} // namespace kelvane
