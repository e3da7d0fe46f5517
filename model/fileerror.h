#pragma once

#include "model/fontreading.h"
#include "model/reason.h"

#include <QString>

#include <exception>
#include <string>

namespace kelvane {

// A failure a library reports with its reason as data, for each front end to word.
class ReasonError : public std::exception
{
public:
    explicit ReasonError(Reason reason);

    const Reason &reason() const { return mReason; }
    // The code's name, for a diagnostic that has no front end's words: "FileLocked".
    const char *what() const noexcept override { return mWhat.c_str(); }

private:
    Reason mReason;
    std::string mWhat;
};

// A file that could not be read or written: its path, where in it the fault lies (for a file
// that holds no font as it should) and why.
class FileError : public ReasonError
{
public:
    FileError(const QString &path, Reason reason, Place place = {});
    FileError(const QString &path, const FormatError &error);

    const QString &path() const { return mPath; }
    const Place &place() const { return mPlace; }

    // The reason for the current errno, or for the one given.
    static FileError fromErrno(const QString &path);
    static FileError fromErrno(const QString &path, int errorNumber);

private:
    QString mPath;
    Place mPlace;
};

} // namespace kelvane
