#pragma once

#include "tests/support/clirun.h"

#include <functional>

namespace kelvane::test {

// kelvane-cli and the two programs it runs copied once into a world-readable temporary folder, so
// that a child that has dropped root rights can run them wherever the build tree lives (a private
// home folder, say). Empty when the copy failed.
QString cliForAnyone();

// Runs kelvane-cli in a forked child, after fault() has set the child up (a file-size limit,
// dropped rights, another stdout; all survive exec). Its output goes through files in scratch.
// A run that hangs is ended by an alarm.
CliResult runCliWith(const QStringList &args, const QString &scratch,
                     const std::function<void()> &fault = {});

} // namespace kelvane::test
