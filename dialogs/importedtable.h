#pragma once

#include "tables/tableform.h"
#include "tables/tablelayout.h"

#include <QString>

#include <optional>

namespace kelvane {

// A table as the import read it, so that テーブル出力 can write it back the way it came: the
// file, its layout, its form where its name tells one (nullopt: source text of a language no
// writer knows), its array's name (empty for a binary file) and its numbers, whose bits the
// font cannot hold are written back as they were. rewritable: the file is the table alone, as
// the writer writes it, so that writing it back loses nothing but the glyphs changed; a file
// with more in it (other code, comments of its own) is not offered to be overwritten.
struct ImportedTable
{
    QString path;
    TableLayout layout;
    std::optional<TableForm> form;
    QString name;
    QByteArray values;
    bool rewritable = false;
};

} // namespace kelvane
