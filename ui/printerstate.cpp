#include "ui/printerstate.h"

#include <QLibrary>

#ifdef KELVANE_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace kelvane {

#ifdef KELVANE_HAVE_CUPS

namespace {

// The CUPS library is opened at the first print, as Qt's own print support opens it: linked
// in, it and the libraries below it would cost every start of the editor.
struct CupsCalls
{
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
};

const CupsCalls &cupsCalls()
{
    static const CupsCalls calls = [] {
        QLibrary library(QStringLiteral("cups"), 2);
        CupsCalls found;
        if (!library.load())
            return found;
        found.getNamedDest =
            reinterpret_cast<decltype(found.getNamedDest)>(library.resolve("cupsGetNamedDest"));
        found.getOption =
            reinterpret_cast<decltype(found.getOption)>(library.resolve("cupsGetOption"));
        found.freeDests =
            reinterpret_cast<decltype(found.freeDests)>(library.resolve("cupsFreeDests"));
        return found;
    }();
    return calls;
}

} // namespace

// IPP printer-state: 3 idle, 4 processing, 5 stopped.
PrinterState printerState(const QString &printerName)
{
    const CupsCalls &cups = cupsCalls();
    PrinterState state;
    if (printerName.isEmpty() || !cups.getNamedDest || !cups.getOption || !cups.freeDests)
        return state;
    cups_dest_t *dest =
        cups.getNamedDest(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), nullptr);
    if (!dest)
        return state;
    const auto option = [&](const char *name) {
        return QByteArray(cups.getOption(name, dest->num_options, dest->options));
    };
    state.acceptingJobs = option("printer-is-accepting-jobs") != "false";
    state.stopped = option("printer-state") == "5";
    cups.freeDests(1, dest);
    return state;
}

#else

PrinterState printerState(const QString &)
{
    return {};
}

#endif

} // namespace kelvane
