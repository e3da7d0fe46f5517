#pragma once

#include <QString>

namespace kelvane {

// What the print system says of a printer before a job is sent to it.
struct PrinterState
{
    bool acceptingJobs = true; // false: a job sent now would be lost
    bool stopped = false;      // true: a job waits in the printer's queue until it is started
};

// Asks CUPS for the printer of that name; a build without CUPS or a printer that CUPS does not
// know gives an unknown state, which hinders nothing.
PrinterState printerState(const QString &printerName);

} // namespace kelvane
