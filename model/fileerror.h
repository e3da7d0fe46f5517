#pragma once

#include <QString>

#include <stdexcept>

namespace kelvane {

// A file that could not be read or written: the path and the OS's reason for it.
class FileError : public std::runtime_error
{
public:
    FileError(const QString &path, const QString &reason);

    const QString &path() const { return mPath; }
    const QString &reason() const { return mReason; }
    // "PATH: reason", as the CLI prints it and the editor's error box shows it.
    QString message() const { return mPath + QStringLiteral(": ") + mReason; }

    // The reason for the current errno.
    static FileError fromErrno(const QString &path);
    static FileError fromErrno(const QString &path, int errorNumber);

private:
    QString mPath;
    QString mReason;
};

} // namespace kelvane
