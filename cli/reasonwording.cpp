#include "cli/reasonwording.h"

#include <cstring>

namespace kelvane::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// The option that would fix it, as a sentence names it; empty when none is given.
[[maybe_unused]] QString fixWord(const Reason &reason)
{
    return reason.fix.isEmpty() ? QString() : u"--"_s + reason.fix;
}

QString codeWording(const Reason &reason)
{
    const auto arg = [&reason](qsizetype index) { return reason.arg(index); };
    switch (reason.code) {
    // files
    case ReasonCode::SystemError:
        return QString::fromLocal8Bit(std::strerror(reason.osError));
    case ReasonCode::NotRegularFile:
        return u"Not a regular file"_s;
    case ReasonCode::FileEmpty:
        return u"the file is empty"_s;
    case ReasonCode::FileLocked:
        return u"another program holds a lock on the file"_s;
    case ReasonCode::FileTooLarge:
        return u"%1 MiB is too large for a font (at most %2 MiB)"_s.arg(arg(0), arg(1));
    case ReasonCode::TableTooLarge:
        return u"%1 bytes is too large for a table (at most %2 MiB)"_s.arg(arg(0), arg(1));
    // the text form
    case ReasonCode::TextEndsBeforeGlyph:
        return u"the text ends before the glyph of %1"_s.arg(arg(0));
    case ReasonCode::ExpectedGlyphHeader:
        return u"expected the line %1"_s.arg(arg(0));
    case ReasonCode::ExpectedFiveDots:
        return u"expected 5 dots ('#' lit, '.' unlit)"_s;
    case ReasonCode::DotNotHashOrPeriod:
        return u"a dot is '#' (lit) or '.' (unlit)"_s;
    case ReasonCode::TextEndsInsideGlyph:
        return u"the text ends inside the glyph of %1"_s.arg(arg(0));
    case ReasonCode::TextAfterLastGlyph:
        return u"text after the glyph of 0xFF"_s;
    // formats
    // tables: layouts, coding and placement
    case ReasonCode::ReadAsBinaryTable:
        return u"the file is read as a binary table: it is not text"_s;
    // tables: the source-text reader and identify
    case ReasonCode::BitStringSplit:
        return u"a bit string of %1 digits does not split into %2 numbers of at most 8 digits "
               u"each: check %3"_s.arg(arg(0), arg(1), fixWord(reason));
    case ReasonCode::BitStringAmongNumbers:
        return u"a number among bit strings: a table of bit strings holds bit strings only"_s;
    case ReasonCode::CodedRecordCut:
        return u"the table ends %1 numbers into a record of a code and %2 numbers: check %3"_s.arg(
            arg(0), arg(1), fixWord(reason));
    case ReasonCode::DotListTooLong:
        return u"record %1 holds a list of %2 dots, more than %3 %4"_s.arg(arg(0), arg(1),
                                                                           fixWord(reason), arg(2));
    // fonts
    // the command line's own
    // the editor's own
    case ReasonCode::Legacy:
        return arg(0);
    }
    return {};
}

} // namespace

QString englishReason(const Reason &reason)
{
    QString text = codeWording(reason);
    if (reason.aside)
        text += u" ("_s + codeWording(Reason{*reason.aside}) + u')';
    return text;
}

QString englishPlace(const Place &place)
{
    switch (place.kind) {
    case Place::Nowhere:
        return {};
    case Place::Line:
        return u"line %1"_s.arg(place.at);
    case Place::Offset:
        return u"offset %1"_s.arg(place.at);
    }
    return {};
}

QString englishMessage(const FormatError &error)
{
    const QString where = englishPlace(error.place);
    return where.isEmpty() ? englishReason(error.reason) : where + u": "_s + englishReason(error.reason);
}

QString englishMessage(const FileError &error)
{
    return error.path() + u": "_s + englishMessage(FormatError{error.place(), error.reason()});
}

} // namespace kelvane::cli
