#pragma once

#include "model/fontreading.h"
#include "sourcetext/sourcetree.h"

#include <QString>

#include <optional>

namespace kelvane {

// Which table of a file to read and how its keys give codes: the table named array (or the
// only one), the code of each record from the characters of the list named codes, character
// keys through charset ("latin1", "cp437", "jisx0201", "cp932-single", "cp1252").
struct TableSource
{
    QString array;
    QString codes;
    QString charset = QStringLiteral("latin1");
};

// The numbers of a table: the bytes themselves, or a table of source text with its records
// and keys.
struct TableNumbers
{
    SourceTable table; // values only, for a binary table
    bool text = false;
    // For --codes: the characters that give each record's code.
    CharacterList codes;
};
struct TableNumbersReading
{
    std::optional<TableNumbers> numbers;
    FormatError error;
};
} // namespace kelvane
