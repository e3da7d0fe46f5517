#pragma once

// Fonts of Debian packages the tests import (fonts-dejavu-core, xfonts-base), and bdftopcf
// (xfonts-utils) for PCF fonts made from a BDF one.

#include "tests/support/clirun.h"

#include <QTemporaryDir>

namespace kelvane::test {

inline const QString DejaVuSansMono =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
inline const QString XMisc = QStringLiteral("/usr/share/fonts/X11/misc/");
inline const QString Fixed5x7 = XMisc + QStringLiteral("5x7-ISO8859-1.pcf.gz");

// The PCF font NAME.pcf that bdftopcf makes of a BDF font in dir, or "" when that fails.
inline QString pcfOf(const QTemporaryDir &dir, const QByteArray &bdf,
                     const QString &name = QStringLiteral("font"))
{
    const QString bdfPath = dir.filePath(name + QStringLiteral(".bdf"));
    const QString pcfPath = dir.filePath(name + QStringLiteral(".pcf"));
    if (!writeBytes(bdfPath, bdf) ||
        runProgram(QStringLiteral("bdftopcf"), {QStringLiteral("-o"), pcfPath, bdfPath}).exitCode !=
            0)
        return QString();
    return pcfPath;
}

} // namespace kelvane::test
