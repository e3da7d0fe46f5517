#include "tables/tablesuffixes.h"

#include "tables/tableform.h"

namespace kelvane {

namespace {

// Languages and data files the reader takes as they are shipped; numbers are numbers in any
// of them, so the list only says where a file dialog should look.
constexpr const char *SourceSuffixes[] = {
    "cpp", "cc",  "hpp", "hh",   "ino",  "pde", "ts",  "kt",  "zig", "swift", "lua",
    "pas", "pp",  "bas", "fs",   "4th",  "v",   "sv",  "vh",  "vhd", "vhdl",  "mem",
    "hex", "mif", "coe", "json", "yaml", "yml", "csv", "txt", "a51", "z80",   "s19",
};

} // namespace

const QStringList &tableFileSuffixes()
{
    static const QStringList suffixes = [] {
        QStringList list;
        for (const TableFormRow &row : tableFormRows())
            for (const char *suffix : row.suffixes)
                list << QString::fromLatin1(suffix);
        for (const char *suffix : SourceSuffixes)
            list << QString::fromLatin1(suffix);
        list.removeDuplicates();
        return list;
    }();
    return suffixes;
}

} // namespace kelvane
