#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace kelvane::cli {

// A command's arguments: the files in order, the flags given and the options with their values.
// Options may stand anywhere among the files.
struct Arguments
{
    QStringList files;
    QStringList flags;
    QMap<QString, QString> values;

    bool has(const QString &flag) const { return flags.contains(flag); }
    // The option's value, one of choices, or fallback when it is not given.
    QString choice(const QString &option, const QStringList &choices,
                   const QString &fallback) const;
};

// Throws UsageError for an unknown option, a missing value, an option given twice, or a count
// of files other than fileCount (described by what, "a font file and an output file").
[[nodiscard]] Arguments parseArguments(const QStringList &args, const QStringList &flags,
                                       const QStringList &valueOptions, qsizetype fileCount,
                                       const QString &command, const QString &what);

} // namespace kelvane::cli
