#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kelvane::cli {

// Exit statuses of kelvane-cli. verify and diff answer as cmp and diff do: 0 the same,
// 1 different, 2 trouble.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFileError = 1;
inline constexpr int ExitDifferent = 1;
inline constexpr int ExitUsage = 2;

// Thrown for wrong arguments; main prints it with a pointer to the command's help, exit 2.
struct UsageError
{
    QString message;
};

// Thrown when a command cannot read or write a file for a reason of its own (an image it
// cannot make, a file that is no font); main prints "PATH: reason" once, with the command's
// trouble status. The libraries' reasons come as FileError instead.
struct FileTrouble
{
    QString path;
    QString reason;
};

class Invocation;

struct OptionEntry
{
    const char *name;      // without the dashes
    const char *valueName; // "FMT"; nullptr for a flag
    const char *help;
    bool repeatable = false;
};

struct CommandEntry
{
    const char *name;
    const char *arguments; // "FONT.SUG OUTPUT", as the usage line shows them
    const char *summary;
    QList<OptionEntry> options;
    qsizetype minArgs;
    qsizetype maxArgs;
    const char *example;
    int (*run)(const Invocation &);
    // The positional argument written to, checked against every other one before the run.
    int outputArg = -1;
    // The status for a file that can't be read or written: 2 where 1 means "different".
    int troubleExit = ExitFileError;
};

// A command's arguments after parsing: positional arguments in order, options by name.
class Invocation
{
public:
    Invocation(const CommandEntry &command, QStringList args, QMap<QString, QStringList> values);

    const CommandEntry &command() const { return mCommand; }
    const QStringList &args() const { return mArgs; }
    QString arg(qsizetype index) const { return mArgs.value(index); }

    bool isSet(const QString &option) const { return mValues.contains(option); }
    QString value(const QString &option, const QString &fallback = {}) const;
    QStringList values(const QString &option) const { return mValues.value(option); }
    // One of choices, matched whatever the case, and returned as choices spell it.
    QString choice(const QString &option, const QStringList &choices,
                   const QString &fallback) const;
    int number(const QString &option, int min, int max, int fallback) const;

private:
    const CommandEntry &mCommand;
    QStringList mArgs;
    QMap<QString, QStringList> mValues;
};

// Every command, in the order --help lists them.
const QList<CommandEntry> &commandTable();
[[nodiscard]] const CommandEntry *findCommand(const QString &name);

// Throws UsageError for anything the command does not take.
[[nodiscard]] Invocation parseInvocation(const CommandEntry &command, const QStringList &args);
[[nodiscard]] QByteArray commandHelp(const CommandEntry &command);
[[nodiscard]] QByteArray programHelp();

} // namespace kelvane::cli
