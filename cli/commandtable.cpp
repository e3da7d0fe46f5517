#include "cli/command.h"
#include "cli/commands.h"
#include "lcd/cgram.h"
#include "lcd/lcdscreen.h"
#include "tables/tableoptions.h"

#include <deque>

namespace kelvane::cli {

namespace {

// Text made once from the library's description, kept for the table's lifetime (a deque
// never moves what it holds).
const char *kept(const QString &text)
{
    // First constructed while makeTable runs, so before the table itself is complete. Statics are
    // destroyed in reverse order, so the table goes first and its pointers never outlast the text.
    static std::deque<QByteArray> texts;
    // Each call adds an entry and nothing is removed, even for equal text. Call this from code
    // that runs once, as makeTable does; on a repeated path it would grow without end.
    texts.push_back(text.toUtf8());
    return texts.back().constData();
}

// preview's --size, --scale and --style, worded from the choices the editor offers too.
QList<OptionEntry> previewOptions()
{
    // The help names the first style as the default, so the list must not be empty and its first
    // name has to be the style used when --style is absent.
    const QStringList styles = lcdStyleNames();
    // The fourth field, true for --lines, lets an option be given more than once; left out
    // elsewhere, a second value is a usage error. A null value name makes --ascii a flag. The
    // default size and the scale limits come from the library's constants, but "up to 80x16" is
    // plain text and must be changed by hand.
    return {
        {"lines", "TEXT", "a display line; give it once for each line", true},
        {"ascii", nullptr, "print the screen to stdout, '#' lit, '.' unlit"},
        {"size", "COLSxROWS",
         kept(QStringLiteral("the display (default %1; up to 80x16)").arg(lcdSizeName(LcdSize{})))},
        {"scale", "N",
         kept(QStringLiteral("pixels a dot, %1 to %2 (default %3)")
                  .arg(MinLcdScale)
                  .arg(MaxLcdScale)
                  .arg(DefaultLcdScale))},
        {"style", kept(styles.join(QLatin1Char('|'))),
         kept(QStringLiteral("the display's colours (default %1)").arg(styles.first()))},
    };
}

OptionEntry tableOptionEntry(TableOption option)
{
    // The pointers are copied and not the text, so the library's row must keep its strings for as
    // long as the table is in use.
    const TableOptionRow &row = tableOptionRow(option);
    return {row.name, row.valueName, row.help};
}

// Definitions in one file are initialised from top to bottom, so this has to stand above
// ImportFontOptions, which copies it. Moved below, it would be copied before it was constructed.
const OptionEntry CropOption = tableOptionEntry(TableOption::Crop);

// The table layout, shared by import-raw and export-raw.
const QList<OptionEntry> RawOptions{
    tableOptionEntry(TableOption::Preset),      tableOptionEntry(TableOption::Layout),
    tableOptionEntry(TableOption::FirstBit),    tableOptionEntry(TableOption::Bits),
    tableOptionEntry(TableOption::Bytes),       tableOptionEntry(TableOption::TopRow),
    tableOptionEntry(TableOption::BottomFirst), tableOptionEntry(TableOption::FirstCode),
    tableOptionEntry(TableOption::Count),       tableOptionEntry(TableOption::Skip),
    tableOptionEntry(TableOption::Dots),        tableOptionEntry(TableOption::CodeBytes),
};

// What import-raw takes beyond the shared layout options. The order in these lists is the order in
// which commandHelp prints them.
const QList<OptionEntry> ImportOptions{
    {"into", "BASE.SUG", "codes outside the table keep this font's glyphs (default unlit)"},
    tableOptionEntry(TableOption::Array),
    tableOptionEntry(TableOption::Codes),
    tableOptionEntry(TableOption::Charset),
};

// Appended to the nine layout options, this gives export-raw eleven, without --crop.
const QList<OptionEntry> ExportOptions{
    tableOptionEntry(TableOption::Form),
    tableOptionEntry(TableOption::Name),
};

const QList<OptionEntry> ImportFontOptions{
    {"charset", "NAME",
     "the character each code stands for: latin1, cp437, jisx0201\n"
     "(the yen sign at 0x5C, half-width kana at 0xA1..0xDF),\n"
     "cp932-single or cp1252 (default latin1)"},
    {"into", "BASE.SUG", "keep BASE.SUG's glyphs where the import leaves a code unlit"},
    CropOption,
    {"strike", "N", "bitmap fonts: the strike N pixels high, not the one that fits"},
    {"top-row", "R",
     "bitmap fonts: the strike row that lands in the cell's top row\n"
     "(default 0, the ascent row)"},
    {"size", "PX", "outline fonts: every glyph at this pixel size"},
    {"shift", "X,Y", "outline fonts: move every glyph X columns right, Y rows down"},
    {"baseline", "R", "outline fonts: the row the letters stand on (default 6)"},
    {"hinting", "native|auto|none",
     "outline fonts: the font's own hinting, FreeType's\n"
     "auto-hinter or none (default: native where it fits\n"
     "the capitals larger, else auto)"},
};

QList<OptionEntry> withCrop(QList<OptionEntry> options)
{
    // The list came by value, so the caller's stays as it was. For import-raw the result is
    // --crop, the nine layout options, then the four of ImportOptions: fourteen in all.
    options.prepend(CropOption);
    return options;
}

QList<CommandEntry> makeTable()
{
    return {
        {"dump",
         "FONT.SUG",
         "Prints every glyph as text: its code, then 7 rows, '#' lit, '.' unlit.",
         {},
         1,
         1,
         "kelvane-cli dump font.SUG | less\nkelvane-cli dump - < font.SUG",
         runDump},
        {"export",
         "FONT.SUG OUTPUT",
         "Writes the font as source code, byte for byte as the editor exports it: code page 932\n"
         "text with CR LF line ends. A name without extension gets the format's one.",
         {{"format", "FMT",
           "asm-lsb, asm-msb, c, inc, pas or 1..5; by default from\n"
           "OUTPUT's extension (.asm .c .inc .pas); needed for '-'"}},
         2,
         2,
         "kelvane-cli export --format c font.SUG - | cc -x c -c -o /dev/null -",
         runExport,
         1},
        {"sheet",
         "FONT.SUG OUTPUT",
         "Draws the one-page font sheet as a PDF or a page image (PNG).",
         {{"type", "pdf|png",
           "the output's type; by default from OUTPUT's extension;\n"
           "needed for '-'"},
          {"paper", "A4|Letter", "the paper size (default A4)"},
          {"landscape", nullptr, "turn the page"},
          {"dpi", "N", "resolution (default 600)"},
          {"form-width", "N", "the editor window's width in pixels (default 651)"}},
         2,
         2,
         "kelvane-cli sheet font.SUG sheet.pdf\nkelvane-cli sheet --type png font.SUG - > "
         "sheet.png",
         runSheet,
         1},
        {"load",
         "TEXT OUTPUT.SUG",
         "Makes a font of text in the form that dump prints.",
         {},
         2,
         2,
         "kelvane-cli dump - < font.SUG | kelvane-cli load - copy.SUG",
         runLoad,
         1},
        {"import-bdf",
         "FONT.bdf OUTPUT.SUG",
         "Reads a BDF font, the ascent row on top.",
         {CropOption},
         2,
         2,
         "kelvane-cli import-bdf --crop other.bdf font.SUG",
         runImportBdf,
         1},
        {"import-font", "FONT OUTPUT.SUG",
         "Seeds a font from a system font: a bitmap font (PCF, .pcf.gz, BDF, FON/FNT, a PSF\n"
         "console font) placed as import-bdf places it, or an outline font (TrueType, OpenType)\n"
         "rendered to fit the cell. When no file has FONT's name, fontconfig finds the font\n"
         "(\"DejaVu Sans Mono\", \"IPAGothic:style=Regular\", monospace). The file read and the\n"
         "codes left unlit go to stderr.",
         ImportFontOptions, 2, 2,
         "kelvane-cli import-font \"DejaVu Sans Mono\" font.SUG\n"
         "kelvane-cli import-font --charset jisx0201 --into font.SUG IPAGothic kana.SUG",
         runImportFont, 1},
        {"export-bdf",
         "FONT.SUG OUTPUT.bdf",
         "Writes the font as a 5 x 7 BDF font.",
         {},
         2,
         2,
         "kelvane-cli export-bdf font.SUG font.bdf",
         runExportBdf,
         1},
        {"import-raw", "TABLE OUTPUT.SUG",
         "Reads a font table in any layout, binary or as source text: the numbers of an array\n"
         "in C/C++, JavaScript/TypeScript, Python or assembler data lines.",
         withCrop(RawOptions + ImportOptions), 2, 2,
         "kelvane-cli import-raw --preset lcd cgrom.bin font.SUG\n"
         "kelvane-cli import-raw --layout columns --first-bit 0 --bytes 5 --crop glcd.c font.SUG\n"
         "kelvane-cli import-raw --preset lcd --skip 4 --first-code 0x20 --into base.SUG ascii.bin "
         "font.SUG",
         runImportRaw, 1},
        {"export-raw", "FONT.SUG TABLE",
         "Writes the font as a table in any layout, binary or as source text, as import-raw\n"
         "reads it.",
         RawOptions + ExportOptions, 2, 2,
         "kelvane-cli export-raw --preset glcd --first-code 0x20 --count 96 font.SUG font.h\n"
         "kelvane-cli export-raw --preset lcd --as python --name CGROM font.SUG -",
         runExportRaw, 1},
        {"identify",
         "TABLE",
         "Finds the layout of an unknown table, binary or source text: ranks the layouts by how\n"
         "much its digits and letters look like a 5 x 7 font, and prints the best with their\n"
         "import-raw line and a preview of A, g and 0. Exit status 1 when none is plausible.\n"
         "A font file import-font reads (console font, PCF, BDF, FON/FNT, TrueType, OpenType,\n"
         "Type 1) is named with its import-font line, the options it needs included.",
         {tableOptionEntry(TableOption::Array)},
         1,
         1,
         "kelvane-cli identify firmware/font.c",
         runIdentify},
        {"import",
         "FILE OUTPUT.SUG",
         "Reads back a file in any of the five export formats.",
         {},
         2,
         2,
         "kelvane-cli import font.c font.SUG",
         runImport,
         1},
        {"verify",
         "FONT.SUG EXPORTED",
         "Checks that an exported file holds the font's dots; prints the codes that differ.\n"
         "Exit status: 0 the same, 1 different, 2 trouble (usage, a file that can't be read).",
         {},
         2,
         2,
         "kelvane-cli verify font.SUG firmware/font.c || echo stale",
         runVerify,
         -1,
         ExitUsage},
        {"diff",
         "A.SUG B.SUG",
         "Draws the glyphs that differ side by side.\n"
         "Exit status: 0 the same, 1 different, 2 trouble (usage, a file that can't be read).",
         {},
         2,
         2,
         "kelvane-cli diff old.SUG new.SUG",
         runDiff,
         -1,
         ExitUsage},
        {"preview", "FONT.SUG [OUTPUT.png]",
         "Shows text as a character display shows it: a PNG, or with --ascii text on stdout.\n"
         "A line's bytes are codes; \\xNN is any code, \\\\ the backslash. Longer lines are cut.",
         previewOptions(), 1, 2,
         "kelvane-cli preview font.SUG hello.png --lines 'Hello' --lines '\\xDF 20'", runPreview,
         1},
        {"cgram",
         "FONT.SUG CODE...",
         "Prints up to 8 glyphs (CODE 65 or 0x41) as the 5 x 8 CGRAM patterns of a character\n"
         "display, with a routine that loads them.",
         {{"format", "c|asm|pas", "C, Z80 assembler or Pascal (default c)"}},
         2,
         CgramSlots + 1,
         "kelvane-cli cgram --format asm font.SUG 0x80 0x81",
         runCgram},
        {"import-sheet",
         "IMAGE OUTPUT.SUG",
         "Reads a font from an image of 16 x 16 glyphs, dark = lit: a PNG of sheet, a preview of\n"
         "a 16x16 display, or with --pitch a plain grid of cells from the top left, a pixel a dot.",
         {{"pitch", "N|WxH", "the cell size of a plain grid, at least 5x7"},
          {"form-width", "N", "the form width the sheet was drawn with (default 651)"}},
         2,
         2,
         "kelvane-cli import-sheet sheet.png font.SUG",
         runImportSheet,
         1},
    };
}

} // namespace

const QList<CommandEntry> &commandTable()
{
    // Built on the first call and const from then on, so references and the pointers from
    // findCommand stay valid until the program ends.
    static const QList<CommandEntry> table = makeTable();
    return table;
}

} // namespace kelvane::cli
