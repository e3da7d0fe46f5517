#pragma once

#include "tables/tableform.h"
#include "tables/tablelayout.h"

#include <QString>

#include <optional>

namespace kelvane {

// A table as the import read it, so that テーブル出力 can write it back the way it came: the
// file, its layout, its form where its name tells one (nullopt: source text of a language no
// writer knows), its array's name (empty for a binary file) and its numbers, whose bits the
// font cannot hold are written back as they were.
struct ImportedTable
{
    QString path;
    TableLayout layout;
    std::optional<TableForm> form;
    QString name;
    QByteArray values;
};

} // namespace kelvane
