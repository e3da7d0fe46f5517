/*
 * Keeps a pointer to the argument array for later callers; it is null until
 * rememberProcessArguments runs, and the array is not copied.
 */
#include "cli/launch.h"

namespace kelvane::cli {

namespace {

char **startArguments = nullptr;

} // namespace

void rememberProcessArguments(char **argv)
{
    startArguments = argv;
}

char **processArguments()
{
    return startArguments;
}

} // namespace kelvane::cli
