#pragma once

#include <QString>
#include <QStringList>

namespace kelvane::cli {

// Exit statuses of kelvane-cli.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFileError = 1;
inline constexpr int ExitUsage = 2;

// Thrown by a command whose arguments are wrong; main prints it with the usage hint.
struct UsageError
{
    QString message;
};

struct Command
{
    const char *name;
    const char *synopsis;
    int (*run)(const QStringList &args);
    // The command draws text or images: it runs in a QGuiApplication (fonts need one), on the
    // offscreen platform unless QT_QPA_PLATFORM says otherwise.
    bool drawsWidgets = false;
};

// Prints "kelvane-cli: PATH: reason" on stderr.
void printFileError(const QString &path, const QString &reason);
// Writes bytes to stdout unchanged.
void writeStdout(const QByteArray &bytes);

int runDump(const QStringList &args);
int runExport(const QStringList &args);
int runSheet(const QStringList &args);
int runLoad(const QStringList &args);
int runImportBdf(const QStringList &args);
int runExportBdf(const QStringList &args);
int runImportRaw(const QStringList &args);
int runExportRaw(const QStringList &args);
int runImport(const QStringList &args);
int runVerify(const QStringList &args);
int runDiff(const QStringList &args);
int runPreview(const QStringList &args);
int runCgram(const QStringList &args);
int runImportSheet(const QStringList &args);

} // namespace kelvane::cli
