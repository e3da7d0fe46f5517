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
    GnuAsm,      // .byte lines, as GNU as reads them
    CDesignated, // a record a code: [0x41] = { ... }
    PythonDict,  // a record a code: 0x41: bytes([...])
    Go,
    Rust,
    CSharp,
    Java,
    JavaScript,
};

// The word of --as ("bin", "c", "python-dict", ...) in any case; nothing for another word.
[[nodiscard]] std::optional<TableForm> tableFormNamed(QStringView name);
// From the file name's extension, by the suffixes of the rows that a suffix chooses (.c/.h,
// .py, .go, ...); anything else is binary.
[[nodiscard]] TableForm tableFormForPath(QStringView path);

// How a source form spells a table. In the declaration and opening %1 is the array's name, %2
// its size in numbers, %3 the number of codes a keyed table indexes (its last code + 1) and %4
// the numbers of a record. Data lines of an assembler list their numbers "0x1F,0x11" with a
// tab before the comment; the others "0x1F, 0x11, ".
// A keyed form holds each record under its code, one a line, instead of a flat run:
//   keyOpening (%1 the code's hex digits), the numbers "0x0E, 0x11", keyClosing, the comment
// and has no place for a header.
struct TextSyntax
{
    const char *comment = "";      // starts a comment
    const char *closeComment = ""; // ends it; empty for a comment that runs to the line end
    const char *lineStart = "";
    const char *declaration = "";
    const char *opening = "";
    const char *closing = "";
    bool dataLines = false;
    // The words the form's compiler or assembler refuses as the array's name, or that would
    // break the table named so (a Uint8Array read before it is made), and whether it reads
    // them in any case.
    QStringList reserved;
    bool reservedInAnyCase = false;
    const char *keyOpening = nullptr; // nullptr: a flat run of numbers
    const char *keyClosing = "";

    [[nodiscard]] bool keyed() const { return keyOpening != nullptr; }
};

// The forms a table is written in: the word of --as, the editor's entry (a source text for
// translation), the suffixes that name it (the first one is given to a name without any), its
// syntax in a sentence, and how its text spells it (nothing for the bytes themselves). A form
// that shares its suffixes with another is chosen by --as only: bySuffix is false.
struct TableFormRow
{
    TableForm form;
    const char *name;
    const char *label; // a source text of the context "TableForm"
    const char *title; // the language in a sentence: "GNU as"
    QList<const char *> suffixes;
    const char *syntax;
    TextSyntax text = {};
    bool bySuffix = true;
};
[[nodiscard]] const QList<TableFormRow> &tableFormRows();
[[nodiscard]] const TableFormRow &tableFormRow(TableForm form);

} // namespace kelvane
