#include "ui/printerstate.h"

#ifdef KELVANE_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace kelvane {

#ifdef KELVANE_HAVE_CUPS

// IPP printer-state: 3 idle, 4 processing, 5 stopped.
PrinterState printerState(const QString &printerName)
{
    PrinterState state;
    if (printerName.isEmpty())
        return state;
    cups_dest_t *dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), nullptr);
    if (!dest)
        return state;
    const auto option = [dest](const char *name) {
        return QByteArray(cupsGetOption(name, dest->num_options, dest->options));
    };
    state.known = true;
    state.acceptingJobs = option("printer-is-accepting-jobs") != "false";
    state.stopped = option("printer-state") == "5";
    cupsFreeDests(1, dest);
    return state;
}

#else

PrinterState printerState(const QString &)
{
    return {};
}

#endif

} // namespace kelvane
