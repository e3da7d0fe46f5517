#pragma once

#include "tables/tableform.h"
#include "tables/tablelayout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kelvane {

// The largest table read, and so the largest header one may have: what export-raw writes,
// import-raw reads.
inline constexpr int MaxTableBytes = 16 * 1024 * 1024;

// The options of a table layout and of the table's file, as import-raw, export-raw and
// identify take them and the editor's boxes show them.
enum class TableOption
{
    Preset,
    Layout,
    FirstBit,
    Bits,
    Bytes,
    TopRow,
    BottomFirst,
    FirstCode,
    Count,
    Skip,
    Crop,
    Dots,
    CodeBytes,
    Array,
    Codes,
    Charset,
    Form,
    Name
};

// Whose words a message speaks. The editor names an option by its translated label, in
// dialogs/optionwording.h: the libraries never translate.
enum class Wording
{
    CommandLine
};

// What control an option is: a number, a number that may be left out, a flag, one of the
// words its value name lists ("rows|columns"), or free text.
enum class OptionKind
{
    Number,
    OptionalNumber,
    Flag,
    Choice,
    Text
};

// An option's value in a layout: its number, a flag's 0 or 1, a choice's index; nullopt for an
// optional number left out.
using OptionValue = std::optional<int>;

// How an option reads and writes its TableLayout field; both null for options outside it.
struct LayoutField
{
    OptionValue (*read)(const TableLayout &) = nullptr;
    void (*write)(TableLayout &, OptionValue) = nullptr;
};

// How a layout option shows in a table's own words: in identify's line at its default value
// too, as a code ("0x20") rather than a number, and in the header comment of exported text
// ("first bit %1"; empty: not there).
struct OptionShown
{
    bool atDefault = false;
    bool asCode = false;
    const char *comment = "";
};

// One option, described once. Numbers hold within minimum..maximum; the editor's labels are
// UTF-8 Japanese source texts with their access key ("ヘッダ(&H):"), marked for translation in
// the context "TableOption". settingsKey names the field in the editor's saved settings and
// presets.
struct TableOptionRow
{
    TableOption option;
    const char *name;      // the command line's, without the dashes
    const char *valueName; // "N"; nullptr for a flag
    const char *label;
    int minimum;
    int maximum;
    int defaultValue;
    const char *help;
    OptionKind kind = OptionKind::Text;
    LayoutField field = {};
    const char *settingsKey = nullptr;
    OptionShown shown = {};
    const char *givenLabel = nullptr; // the editor's check box that gives an optional number
};

[[nodiscard]] const QList<TableOptionRow> &tableOptionRows();
[[nodiscard]] const TableOptionRow &tableOptionRow(TableOption option);
// The rows with a TableLayout field, in the order identify's line names them.
[[nodiscard]] QList<const TableOptionRow *> layoutFieldRows();
// A choice's words: "rows|columns" -> rows, columns; and its entries in the editor, untranslated.
[[nodiscard]] QStringList choiceWords(const TableOptionRow &row);
[[nodiscard]] QStringList choiceLabels(const TableOptionRow &row);

// The option's value as the command line writes it: "rows", "4", "0x20"; empty for a flag.
[[nodiscard]] QString optionValueText(const TableOptionRow &row, int value);
// Whether identify's line and the editor's candidate text name the option for this layout.
[[nodiscard]] bool optionShown(const TableOptionRow &row, const TableLayout &layout);

// The label as a form row shows it, untranslated: "ヘッダ(&H):".
[[nodiscard]] QString optionLabel(TableOption option);
// The option in a sentence: "--skip".
[[nodiscard]] QString optionWord(TableOption option, Wording wording);

// The two layouts, each with its word on the command line and its entry in the editor (a
// source text of the context "TableOption").
struct LayoutChoice
{
    RawLayout layout;
    const char *name;
    const char *label;
};
[[nodiscard]] const QList<LayoutChoice> &layoutChoices();
[[nodiscard]] const LayoutChoice &layoutChoice(RawLayout layout);

} // namespace kelvane
