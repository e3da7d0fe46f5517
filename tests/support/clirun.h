#pragma once

// Running kelvane-cli from a test, and the small file helpers such tests need.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace kelvane::test {

struct CliResult
{
    int exitCode = -1; // -1 when the process did not finish normally
    QByteArray out;
    QByteArray err;
};

// An empty env keeps the test's own environment.
inline CliResult runProgram(const QString &program, const QStringList &args,
                            const QString &workingDir = {}, const QProcessEnvironment &env = {},
                            int seconds = 60)
{
    QProcess process;
    process.setWorkingDirectory(workingDir);
    if (!env.isEmpty())
        process.setProcessEnvironment(env);
    process.start(program, args);
    CliResult result;
    if (!process.waitForFinished(seconds * 1000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

inline CliResult runCli(const QStringList &args)
{
    return runProgram(QStringLiteral(KELVANE_CLI_PATH), args);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot read " + QFile::encodeName(path) + ")";
    return file.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace kelvane::test
