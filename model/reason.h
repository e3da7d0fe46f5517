#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kelvane {

// Every reason a library gives for a failure. Each front end words them in its own language,
// in one switch with no default, so that a code it cannot word does not build. The groups
// follow the libraries that give them.
// clang-format off
#define KELVANE_REASON_CODES(X)                                                                  \
    /* files: osError holds the system's error number */                                       \
    X(SystemError)                                                                             \
    X(NotRegularFile)                                                                          \
    X(FileEmpty)                                                                               \
    X(FileLocked)                                                                              \
    X(FileTooLarge)          /* size in MiB, limit in MiB */                                   \
    X(TableTooLarge)         /* size in bytes, limit in MiB */                                 \
    /* the text form */                                                                        \
    X(TextEndsBeforeGlyph)   /* code */                                                        \
    X(ExpectedGlyphHeader)   /* code */                                                        \
    X(ExpectedFiveDots)                                                                        \
    X(DotNotHashOrPeriod)                                                                      \
    X(TextEndsInsideGlyph)   /* code */                                                        \
    X(TextAfterLastGlyph)                                                                      \
    /* formats */                                                                              \
    /* tables: layouts, coding and placement */                                                \
    X(ReadAsBinaryTable)                                                                       \
    /* tables: the source-text reader and identify */                                          \
    X(BitStringSplit)        /* digits, numbers */                                             \
    X(BitStringAmongNumbers)                                                                   \
    X(DotListTooLong)        /* record, numbers, width */                                      \
    X(CodedRecordCut)        /* numbers left, record size */                                   \
    /* fonts */                                                                                \
    /* the command line's own */                                                               \
    /* the editor's own */                                                                     \
    X(Legacy) /* TRANSITION: an English sentence in args[0] */
// clang-format on

enum class ReasonCode
{
#define KELVANE_REASON_ENUMERATOR(name) name,
    KELVANE_REASON_CODES(KELVANE_REASON_ENUMERATOR)
#undef KELVANE_REASON_ENUMERATOR
};

#define KELVANE_REASON_ONE(name) +1
inline constexpr int ReasonCodeCount = 0 KELVANE_REASON_CODES(KELVANE_REASON_ONE);
#undef KELVANE_REASON_ONE

// Why something failed, as data: the code, the values its wording names (codes as "0x41",
// numbers as digits, names as they stand), the command-line name of the one option that would
// fix it ("crop"; empty when none does or it is given already), the system's error number
// for SystemError, and a reason worded after it in brackets, as "read as a binary table".
struct Reason
{
    ReasonCode code = ReasonCode::SystemError;
    QStringList args = {};
    QString fix = {};
    int osError = 0;
    std::optional<ReasonCode> aside = {};

    // The index-th value; empty when the code's giver left it out.
    [[nodiscard]] QString arg(qsizetype index) const { return args.value(index); }
};

[[nodiscard]] Reason systemReason(int osError);
// TRANSITION: a sentence not yet given its code.
[[nodiscard]] inline Reason legacyReason(const QString &sentence)
{
    return Reason{ReasonCode::Legacy, {sentence}};
}
// The code's name, as tests and diagnostics name it: "FileLocked".
[[nodiscard]] const char *reasonCodeName(ReasonCode code);

// Where in its bytes a reader found the fault: a line counted from 1, a byte offset, or none.
struct Place
{
    enum Kind
    {
        Nowhere,
        Line,
        Offset
    };
    Kind kind = Nowhere;
    qsizetype at = 0;
};

} // namespace kelvane
