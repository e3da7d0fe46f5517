#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kelvane {

// The forms a table is written in: the bytes themselves, or source text that holds them.
enum class TableForm
{
    Binary,
    C,
    Asm, // db lines, as NASM and most assemblers for small controllers read them
    Python,
    GnuAsm, // .byte lines, as GNU as reads them
};

// "bin", "c", "asm", "python", "gas"; nothing for another word.
[[nodiscard]] std::optional<TableForm> tableFormNamed(QStringView name);
// From the file name's extension: .c/.h, .asm/.inc, .s/.S (GNU as), .py; anything else is
// binary.
[[nodiscard]] TableForm tableFormForPath(QStringView path);

// How a source form spells a table; %1 in the declaration and opening is the array's name, %2
// its size. Data lines of an assembler list their numbers "0x1F,0x11" with a tab before the
// comment; the others "0x1F, 0x11, ".
struct TextSyntax
{
    const char *comment = "";      // starts a comment
    const char *closeComment = ""; // ends it; empty for a comment that runs to the line end
    const char *lineStart = "";
    const char *declaration = "";
    const char *opening = "";
    const char *closing = "";
    bool dataLines = false;
    // The words the form's compiler or assembler refuses as the array's name, and whether it
    // reads them in any case.
    QStringList reserved;
    bool reservedInAnyCase = false;
};

// The forms a table is written in: the word of --as, the editor's entry, the suffixes that
// name it (the first one is given to a name without any), its syntax in a sentence, and how
// its text spells it (nothing for the bytes themselves).
struct TableFormRow
{
    TableForm form;
    const char *name;
    const char *label; // a source text of the context "TableForm"
    const char *title; // the language in a sentence: "GNU as"
    QList<const char *> suffixes;
    const char *syntax;
    TextSyntax text = {};
};
[[nodiscard]] const QList<TableFormRow> &tableFormRows();
[[nodiscard]] const TableFormRow &tableFormRow(TableForm form);

} // namespace kelvane
