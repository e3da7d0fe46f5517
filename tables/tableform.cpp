#include "tables/tableform.h"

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
        if (row.form != TableForm::Binary)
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

QList<TableFormRow> makeFormRows()
{
    // C++ gives a const at namespace scope internal linkage; the declaration keeps it extern.
    const TextSyntax c{"/* ", " */", "    ", "extern const unsigned char %1[%2];\n",
                       "const unsigned char %1[%2] = {\n", "};\n", false,
                       words(CKeywords) + words(GccMacros)};
    const TextSyntax asmText{"; ", "", "\tdb\t", "", "%1:\n", "", true, words(AsmWords), true};
    const TextSyntax python{"# ", "", "    ", "", "%1 = bytes([\n", "])\n", false,
                            words(PythonKeywords)};
    const TextSyntax gnuAs{"/* ", " */", "\t.byte\t", "", "\t.section .rodata\n\t.globl %1\n%1:\n",
                           "", true, words(GccMacros)};
    return {
        {TableForm::Binary, "bin", QT_TRANSLATE_NOOP("TableForm", "バイナリ"), "binary",
         {"bin", "rom"}, "the bytes themselves"},
        {TableForm::C, "c", QT_TRANSLATE_NOOP("TableForm", "C"), "C", {"c", "h"},
         "const unsigned char NAME[N] = { 0x.., ... };", c},
        {TableForm::Asm, "asm", QT_TRANSLATE_NOOP("TableForm", "アセンブラ"), "assembler",
         {"asm", "inc"}, "NAME: then db 0x..,0x.. lines", asmText},
        {TableForm::Python, "python", QT_TRANSLATE_NOOP("TableForm", "Python"), "Python", {"py"},
         "NAME = bytes([ 0x.., ... ])", python},
        {TableForm::GnuAsm, "gas", QT_TRANSLATE_NOOP("TableForm", "GNU as アセンブラ"), "GNU as",
         {"s", "S"}, ".globl NAME, NAME: then .byte 0x..,0x.. lines", gnuAs},
    };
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
