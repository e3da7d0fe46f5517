#pragma once

#include "export/asciiline.h"
#include "export/codepage932.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>

namespace kelvane {

// The exported source files: 8-bit text in code page 932, every line (the last included) ending
// in CR LF, no byte-order mark. The file is created, or truncated and written in place: it is
// not atomic, so when a write fails the bytes that reached the file stay in it. Every step
// throws FileError (the OS's reason and the path) when it fails.
class TextFileWriter
{
public:
    explicit TextFileWriter(const QString &path);
    // Closes the file also when an error passes, without writing what is still buffered.
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    // The line is built whole by the caller; an empty one is a blank line.
    void writeLine(QStringView line);
    // An ASCII line needs no converting: code page 932 keeps ASCII as it is.
    void writeLine(const AsciiLine &line);
    // Writes what is buffered and closes the file.
    void close();

private:
    void putLine(const char *bytes, qsizetype size);
    void put(const char *bytes, qsizetype size);
    void flush();

    QString mPath;
    int mFd = -1;
    Cp932Encoder mEncoder;
    QByteArray mEncoded;
    std::unique_ptr<char[]> mBuffer;
    qsizetype mFill = 0;
};

} // namespace kelvane
