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
    X(CodePage932Missing)                                                                      \
    X(NotAnExportFormat)                                                                       \
    X(AsmHeaderMissing)                                                                        \
    X(CommentNeverClosed)                                                                      \
    X(ExpectedText)          /* text */                                                        \
    X(NoLine)                /* text */                                                        \
    X(TableNotClosed)        /* text */                                                        \
    X(TableEntryMissing)     /* code */                                                        \
    X(MoreThan256Entries)                                                                      \
    X(SecondEntry)           /* code */                                                        \
    X(TextAfterTable)                                                                          \
    X(ExpectedDigits)        /* most digits, base: 2 or 16 */                                  \
    X(NumberTooLarge)        /* number, largest, both as written */                            \
    X(UnexpectedText)        /* text */                                                        \
    X(BdfNoStartfont)                                                                          \
    X(BdfEndsBeforeEndfont)                                                                    \
    X(BdfNeedsNumber)        /* keyword, value index */                                        \
    X(BdfNoAscent)                                                                             \
    X(BdfBitmapBeforeBbx)    /* glyph name, code or empty */                                   \
    X(BdfSecondGlyph)        /* glyph name, code or empty */                                   \
    X(BdfExpectedEndchar)    /* glyph name, code or empty */                                   \
    X(BdfNegativeBox)        /* glyph name, code or empty */                                   \
    X(BdfKeywordBeforeBitmap) /* glyph name, code or empty, keyword */                         \
    X(BdfEndsInsideBitmap)   /* glyph name, code or empty */                                   \
    X(BdfRowTooShort)        /* glyph name, code or empty, pixels, digits */                   \
    X(BdfRowNotHex)          /* glyph name, code or empty */                                   \
    X(BdfPixelOutsideCell)   /* glyph name, code or empty, column, row */                      \
    /* tables: layouts, coding and placement */                                                \
    X(ReadAsBinaryTable)                                                                       \
    /* a unit is "bytes" in a binary table, "numbers" in source text */                        \
    X(RowRecordSize)         /* bytes, least, most */                                          \
    X(ColumnRecordSize)      /* bytes, least, most */                                          \
    X(FirstBitOutOfRange)    /* bit */                                                         \
    X(FirstBitShortForRow)   /* bit, dots held */                                              \
    X(FirstBitShortForColumn) /* bit, dots held, top row, dots needed */                       \
    X(TopRowOutOfRange)      /* top row, most */                                               \
    X(TopRowPastRecord)      /* top row, last row, bytes needed, bytes */                      \
    X(NegativeSkip)          /* skip */                                                        \
    X(FirstCodeOutOfRange)   /* code */                                                        \
    X(CountOutOfRange)       /* count, first code, most */                                     \
    X(TableLongerThanFont)   /* left, unit, record bytes */                                    \
    X(TableShorterThanFont)  /* record bytes, unit, expected, records, left */                 \
    X(HeaderBeforeRecords)   /* left, unit, skip */                                            \
    X(LeftAfterRecords)      /* left, unit, last code, records */                              \
    X(LeftInNoRecord)        /* left, unit, record bytes, skip, records */                     \
    X(CountPastTable)        /* count, needed, unit, skipped, held */                          \
    X(NoRecord)              /* record bytes, unit */                                          \
    X(MoreRecordsThanCodes)  /* records, codes, first code */                                  \
    X(DotsOutsideRows)       /* code, byte */                                                  \
    X(DotsOutsideWindow)     /* code, byte */                                                  \
    X(RecordTooLong)         /* record, numbers, bytes */                                      \
    X(UnknownCharset)        /* names, name */                                                 \
    X(CodesCountMismatch)    /* characters, records */                                         \
    X(SkipWithPlacedRecords)                                                                   \
    X(RecordPastEnd)         /* code */                                                        \
    X(NotCharacterList)      /* name */                                                        \
    X(HeaderInKeyedTable)    /* the form's word of --as */                                     \
    /* tables: the source-text reader and identify */                                          \
    X(NotANumber)            /* text */                                                        \
    X(ValueOutsideByte)      /* value as written */                                            \
    X(SumOutsideByte)        /* sum */                                                         \
    X(StringNotByte)         /* code point in hex */                                           \
    X(KeyNotCharacter)       /* key, code point in hex */                                      \
    X(RangeHoldsNoKey)       /* last key */                                                    \
    X(TooManyAlternatives)   /* most */                                                        \
    X(NestedTooDeep)         /* most */                                                        \
    X(RangeHoldsNoCode)      /* first, last */                                                 \
    X(NoTableInText)                                                                           \
    X(SeveralTables)         /* count, then each table named: its name, its line */            \
    X(TwoTablesNamed)        /* name, line, line */                                            \
    X(NoTableNamed)          /* name, count, then each table named: its name, its line */      \
    X(BitStringSplit)        /* digits, numbers */                                             \
    X(BitStringAmongNumbers)                                                                   \
    X(DotListTooLong)        /* record, numbers, width */                                      \
    X(CodedRecordCut)        /* numbers left, record size */                                   \
    /* lcd */                                                                                  \
    X(BadEscape)             /* text */                                                        \
    /* code pages */                                                                           \
    X(NoCodePageConverter)   /* iconv's name of the code page */                               \
    /* fonts */                                                                                \
    X(NoFontNamed)                                                                             \
    X(NotFontconfigPattern)                                                                    \
    X(PatternNamesNoFamily)                                                                    \
    X(FontconfigFindsNoFont)                                                                   \
    X(FontFamilyMissing)     /* family asked, family answered */                               \
    X(FontconfigNamesNoFile)                                                                   \
    X(FreeTypeDoesNotStart)                                                                    \
    X(NotAFontFile)                                                                            \
    X(NoSuchFace)            /* face index */                                                  \
    X(FreeTypeCannotRead)    /* FreeType's own words for it */                                 \
    X(OutlineBeyondEm)       /* pixel size */                                                  \
    X(FreeTypeCannotRender)  /* code */                                                        \
    X(FreeTypeCannotSelectStrike)                                                              \
    X(NoStrikeFits)          /* the strike heights as "7, 8" or empty; fix: strike */          \
    X(NoStrikeOfHeight)      /* height asked, the strike heights; fix: strike */               \
    X(GlyphOutsideCell)      /* code; fix: crop */                                             \
    X(NoChoiceImports)                                                                         \
    X(BdfHasOneStrike)                                                                         \
    X(GzipTooLarge)                                                                            \
    X(ZlibDoesNotStart)                                                                        \
    X(GzipCutShort)                                                                            \
    X(GzipDamaged)           /* zlib's own words for it */                                     \
    X(GzipUnpacksTooLarge)   /* limit in MiB */                                                \
    X(GzipTrailingBytes)     /* byte count */                                                  \
    X(NotConsoleFont)                                                                          \
    X(ConsoleHeaderCutShort)                                                                   \
    X(ConsoleHeaderSize)     /* header bytes */                                                \
    X(ConsoleGlyphBytes)     /* bytes a glyph */                                               \
    X(ConsoleGlyphSide)      /* width, height in pixels */                                     \
    X(ConsoleGlyphCount)     /* glyph count */                                                 \
    X(ConsoleGlyphBytesTooFew) /* bytes a glyph, width, height */                              \
    X(ConsoleFileEndsEarly)  /* whole glyphs there, glyph count */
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
