#pragma once

// The Debian package that ctest's package_build fixture builds, and running the tools that
// look into it (slow ones among them: lintian, apt).

#include "tests/support/clirun.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace kelvane::test {

inline CliResult runLong(const QString &program, const QStringList &args,
                         const QProcessEnvironment &env = {}, int seconds = 300)
{
    QProcess process;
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

inline QByteArray debArchitecture()
{
    return runLong(QStringLiteral("dpkg"), {"--print-architecture"}).out.trimmed();
}

// kelvane_VERSION_ARCH.deb, Debian's own file name.
inline QString packageFile()
{
    return QDir(QStringLiteral(KELVANE_PACKAGE_DIR))
        .filePath("kelvane_" KELVANE_VERSION "_" + QString::fromLatin1(debArchitecture()) + ".deb");
}

} // namespace kelvane::test
