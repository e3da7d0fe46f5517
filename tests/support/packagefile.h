#pragma once

// The Debian package that ctest's package_build fixture builds, and running the tools that
// look into it (slow ones among them: lintian, apt).

#include "tests/support/clirun.h"

#include <QDir>
#include <QFileInfo>

namespace kelvane::test {

// apt, lintian and man take their time on a loaded machine.
constexpr int PackageToolSeconds = 300;

inline QByteArray debArchitecture()
{
    return runProgram(QStringLiteral("dpkg"), {"--print-architecture"}).out.trimmed();
}

// kelvane_VERSION_ARCH.deb, Debian's own file name.
inline QString packageFile()
{
    return QDir(QStringLiteral(KELVANE_PACKAGE_DIR))
        .filePath("kelvane_" KELVANE_VERSION "_" + QString::fromLatin1(debArchitecture()) + ".deb");
}

} // namespace kelvane::test
