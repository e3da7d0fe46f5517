/*
 * Splits a command's words into files, flags and valued options, and throws UsageError when they
 * do not fit what the command accepts.
 */
#include "cli/options.h"

#include "cli/command.h"

namespace kelvane::cli {

using namespace Qt::StringLiterals;

namespace {

void requireOnce(const Arguments &parsed, const QString &option)
{
    if (parsed.flags.contains(option) || parsed.values.contains(option))
        throw UsageError{u"%1 given twice"_s.arg(option)};
}

bool isOption(const QString &arg)
{
    // A lone "-" counts as a file name, not an option.
    return arg.startsWith(u'-') && arg.size() > 1;
}

} // namespace

QString Arguments::choice(const QString &option, const QStringList &choices,
                          const QString &fallback) const
{
    // The fallback passes the same test, so it has to be one of choices.
    const QString value = values.value(option, fallback);
    if (!choices.contains(value))
        throw UsageError{u"%1 is one of %2, not '%3'"_s.arg(option, choices.join(u", "), value)};
    return value;
}

Arguments parseArguments(const QStringList &args, const QStringList &flags,
                         const QStringList &valueOptions, qsizetype fileCount,
                         const QString &command, const QString &what)
{
    Arguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (!isOption(arg)) {
            parsed.files << arg;
            continue;
        }
        requireOnce(parsed, arg);
        // The last branch steps i over the value, so it is taken as it stands even if it begins
        // with '-': with "--size" among the value options, "--size -5 a.sug" gives the value "-5"
        // and one file.
        if (flags.contains(arg))
            parsed.flags << arg;
        else if (!valueOptions.contains(arg))
            throw UsageError{u"unknown option '%1'"_s.arg(arg)};
        else if (i + 1 == args.size())
            throw UsageError{u"%1 needs a value"_s.arg(arg)};
        else
            parsed.values.insert(arg, args[++i]);
    }
    if (parsed.files.size() != fileCount)
        throw UsageError{u"%1 takes %2"_s.arg(command, what)};
    return parsed;
}

} // namespace kelvane::cli
