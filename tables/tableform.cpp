#include "tables/tableform.h"

#include <QtGlobal>

namespace kelvane {

std::optional<TableForm> tableFormNamed(QStringView name)
{
    for (const TableFormRow &row : tableFormRows())
        if (name.compare(QLatin1StringView(row.name), Qt::CaseInsensitive) == 0)
            return row.form;
    return std::nullopt;
}

TableForm tableFormForPath(QStringView path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const QStringView extension = dot < 0 ? QStringView() : path.sliced(dot + 1);
    for (const TableFormRow &row : tableFormRows())
        if (row.form != TableForm::Binary && row.bySuffix)
            for (const char *suffix : row.suffixes)
                if (extension.compare(QLatin1StringView(suffix), Qt::CaseInsensitive) == 0)
                    return row.form;
    return TableForm::Binary;
}

namespace {

QStringList words(const char *list)
{
    return QString::fromLatin1(list).split(u' ');
}

// C's and C++'s keywords and alternative tokens (the C text compiles as either), and the macros
// GCC predefines in its default GNU mode without a leading underscore, on the targets it builds
// for: the preprocessor turns such a name into 1 in C and in .S files.
const char *const CKeywords =
    "alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t "
    "char16_t char32_t class compl concept const consteval constexpr constinit const_cast "
    "continue co_await co_return co_yield decltype default delete do double dynamic_cast "
    "else enum explicit export extern false float for friend goto if inline int long "
    "mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected "
    "public register reinterpret_cast requires restrict return short signed sizeof static "
    "static_assert static_cast struct switch template this thread_local throw true try "
    "typedef typeid typename union unsigned using virtual void volatile wchar_t while xor "
    "xor_eq _Alignas _Alignof _Atomic _Bool _Complex _Generic _Imaginary _Noreturn "
    "_Static_assert _Thread_local";
const char *const GccMacros =
    "linux unix i386 mips sparc sun vax powerpc PPC MIPSEB MIPSEL mc68000 hppa";
const char *const PythonKeywords =
    "False None True and as assert async await break class continue def del elif else except "
    "finally for from global if import in is lambda nonlocal not or pass raise return try "
    "while with yield";
// Registers, sizes and data directives, which NASM-style assemblers read in any case.
const char *const AsmWords =
    "al ah ax eax rax bl bh bx ebx rbx cl ch cx ecx rcx dl dh dx edx rdx si esi rsi sil "
    "di edi rdi dil bp ebp rbp bpl sp esp rsp spl ip eip rip cs ds es fs gs ss r8 r9 r10 "
    "r11 r12 r13 r14 r15 byte word dword qword tword oword yword zword db dw dd dq dt do "
    "dy dz resb resw resd resq rest reso resy resz equ times seg wrt strict nosplit "
    "incbin section segment global extern common align org bits use16 use32 use64 "
    "abs rel a b c d e h l af bc de hl";
// Go's keywords; byte, which names the element type in the declaration itself; init, which
// only a function may be; and the blank _, which names nothing a program could read.
const char *const GoWords =
    "break case chan const continue default defer else fallthrough for func go goto if import "
    "interface map package range return select struct switch type var byte init _";
// Rust's strict and reserved keywords, and _ (a static must have a name).
const char *const RustWords =
    "as async await break const continue crate dyn else enum extern false fn for if impl in let "
    "loop match mod move mut pub ref return self Self static struct super trait true type unsafe "
    "use where while abstract become box do final macro override priv try typeof unsized virtual "
    "yield _";
// C#'s keywords, and the class the table stands in: a member may not share its name.
const char *const CSharpWords =
    "abstract as base bool break byte case catch char checked class const continue decimal "
    "default delegate do double else enum event explicit extern false finally fixed float for "
    "foreach goto if implicit in int interface internal is lock long namespace new null object "
    "operator out override params private protected public readonly ref return sbyte sealed "
    "short sizeof stackalloc static string struct switch this throw true try typeof uint ulong "
    "unchecked unsafe ushort using virtual void volatile while FontTable";
// Java's keywords and literals, and _, a keyword since Java 9.
const char *const JavaWords =
    "abstract assert boolean break byte case catch char class const continue default do double "
    "else enum extends final finally float for goto if implements import instanceof int "
    "interface long native new package private protected public return short static strictfp "
    "super switch synchronized this throw throws transient try void volatile while true false "
    "null _";
// The words a module (strict code) reserves, the two names strict code may not bind, and
// Uint8Array, which the declaration would read before it is defined.
const char *const JavaScriptWords =
    "await break case catch class const continue debugger default delete do else enum export "
    "extends false finally for function if implements import in instanceof interface let new "
    "null package private protected public return static super switch this throw true try "
    "typeof var void while with yield arguments eval Uint8Array";

// clang-format off: one row a few lines, its fields in the order of TableFormRow.
// The C-like and assembler forms.
QList<TableFormRow> classicRows()
{
    // C++ gives a const at namespace scope internal linkage; the declaration keeps it extern.
    const TextSyntax c{"/* ", " */", "    ", "extern const unsigned char %1[%2];\n",
                       "const unsigned char %1[%2] = {\n", "};\n", false,
                       words(CKeywords) + words(GccMacros)};
    // Designated initialisers are C99's; C++ has none for arrays.
    TextSyntax designated{"/* ", " */", "", "extern const unsigned char %1[%3][%4];\n",
                          "const unsigned char %1[%3][%4] = {\n", "};\n", false,
                          words(CKeywords) + words(GccMacros)};
    designated.keyOpening = "    [0x%1] = {";
    designated.keyClosing = "},";
    const TextSyntax asmText{"; ", "", "\tdb\t", "", "%1:\n", "", true, words(AsmWords), true};
    const TextSyntax gnuAs{"/* ", " */", "\t.byte\t", "", "\t.section .rodata\n\t.globl %1\n%1:\n",
                           "", true, words(GccMacros)};
    return {
        {TableForm::Binary, "bin", QT_TRANSLATE_NOOP("TableForm", "バイナリ"), "binary",
         {"bin", "rom"}, "the bytes themselves"},
        {TableForm::C, "c", QT_TRANSLATE_NOOP("TableForm", "C"), "C", {"c", "h"},
         "const unsigned char NAME[N] = {...};", c},
        {TableForm::CDesignated, "c-designated",
         QT_TRANSLATE_NOOP("TableForm", "C (指示付き初期化子)"), "C", {"c", "h"},
         "NAME[CODES][N] = { [0x41] = {...}, ... };", designated, false},
        {TableForm::Asm, "asm", QT_TRANSLATE_NOOP("TableForm", "アセンブラ"), "assembler",
         {"asm", "inc"}, "NAME: then db 0x..,0x.. lines", asmText},
        {TableForm::GnuAsm, "gas", QT_TRANSLATE_NOOP("TableForm", "GNU as アセンブラ"), "GNU as",
         {"s", "S"}, ".globl NAME, NAME: then .byte lines", gnuAs},
    };
}

// The languages of programs on a host, which talk to a display over a port or a bus.
QList<TableFormRow> programRows()
{
    const TextSyntax python{"# ", "", "    ", "", "%1 = bytes([\n", "])\n", false,
                            words(PythonKeywords)};
    TextSyntax dict{"# ", "", "", "", "%1 = {\n", "}\n", false, words(PythonKeywords)};
    dict.keyOpening = "    0x%1: bytes([";
    dict.keyClosing = "]),";
    const TextSyntax go{"// ", "", "\t", "", "package font\n\nvar %1 = [%2]byte{\n", "}\n", false,
                        words(GoWords)};
    // Rust asks statics for capitals with a warning, which a build that denies warnings fails on.
    const TextSyntax rust{"// ", "", "    ", "",
                          "#[allow(non_upper_case_globals)]\npub static %1: [u8; %2] = [\n",
                          "];\n", false, words(RustWords)};
    const TextSyntax csharp{"// ", "", "        ", "",
                            "public static class FontTable\n{\n"
                            "    public static readonly byte[] %1 = {\n",
                            "    };\n}\n", false, words(CSharpWords)};
    // Java's byte stops at 127, so the bytes are ints. A public class stands in a file of its
    // name, FontTable.java, as javac asks of any class another file uses.
    const TextSyntax java{"// ", "", "        ", "",
                          "public final class FontTable {\n"
                          "    public static final int[] %1 = {\n",
                          "    };\n}\n", false, words(JavaWords)};
    const TextSyntax javaScript{"// ", "", "  ", "", "export const %1 = new Uint8Array([\n",
                                "]);\n", false, words(JavaScriptWords)};
    return {
        {TableForm::Python, "python", QT_TRANSLATE_NOOP("TableForm", "Python"), "Python", {"py"},
         "NAME = bytes([...])", python},
        {TableForm::PythonDict, "python-dict", QT_TRANSLATE_NOOP("TableForm", "Python (辞書)"),
         "Python", {"py"}, "NAME = { 0x41: bytes([...]), ... }", dict, false},
        {TableForm::Go, "go", QT_TRANSLATE_NOOP("TableForm", "Go"), "Go", {"go"},
         "package font; var NAME = [N]byte{...}", go},
        {TableForm::Rust, "rust", QT_TRANSLATE_NOOP("TableForm", "Rust"), "Rust", {"rs"},
         "pub static NAME: [u8; N] = [...];", rust},
        {TableForm::CSharp, "csharp", QT_TRANSLATE_NOOP("TableForm", "C#"), "C#", {"cs"},
         "class FontTable { byte[] NAME = {...}; }", csharp},
        {TableForm::Java, "java", QT_TRANSLATE_NOOP("TableForm", "Java"), "Java", {"java"},
         "class FontTable { int[] NAME = {...}; }", java},
        {TableForm::JavaScript, "js", QT_TRANSLATE_NOOP("TableForm", "JavaScript"), "JavaScript",
         {"js", "mjs"}, "export const NAME = new Uint8Array([...]);", javaScript},
    };
}
// clang-format on

QList<TableFormRow> makeFormRows()
{
    return classicRows() + programRows();
}

} // namespace

const QList<TableFormRow> &tableFormRows()
{
    static const QList<TableFormRow> rows = makeFormRows();
    return rows;
}

const TableFormRow &tableFormRow(TableForm form)
{
    for (const TableFormRow &row : tableFormRows())
        if (row.form == form)
            return row;
    Q_UNREACHABLE();
}

} // namespace kelvane
