#pragma once

#include "sourcetext/sourcetable.h"
#include "sourcetext/sourcetreereading.h"
#include "sourcetext/textbytes.h" // the text it reads

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kelvane {

// Every table of C/C++, JavaScript/TypeScript, Python, Rust, Kotlin source or assembler data
// lines: arrays, lists, tuples, objects and dicts, match arms and case labels, designated
// initialisers, bytes and string literals. Comments and preprocessor lines are skipped; where
// that finds nothing, lines of bare numbers and one #define NAME_<n> {list} per record are read.
// Lists of fewer than 5 numbers (sizes, arguments) are no table. Depth is bounded; nothing
// recurses.
// Only the tables wanted are kept, as SourceTreeReading says.
[[nodiscard]] SourceTreeReading readSourceTree(QByteArrayView text, const QStringList &wanted = {});

// The table named name (its name or dotted path), or the only one. Errors name the lines:
// no table, several without --array, two of one name, an unknown name.
[[nodiscard]] const SourceTable &chooseTable(const SourceTreeReading &reading, const QString &name);
// The tables as a reason names them: how many there are, then the first few, each as its
// name (empty for a table without one) and its line.
[[nodiscard]] QStringList tableNames(const SourceTreeReading &reading);

} // namespace kelvane
