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

// "7, 8 px", or "none" for a font without strikes.
QString strikeList(const QString &heights)
{
    return heights.isEmpty() ? u"none"_s : heights + u" px"_s;
}

QString damagedConsoleFont(const QString &why)
{
    return u"damaged console font: "_s + why;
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
    // code pages
    case ReasonCode::NoCodePageConverter:
        return u"iconv has no converter for %1"_s.arg(arg(0));
    // fonts
    case ReasonCode::NoFontNamed:
        return u"no font named"_s;
    case ReasonCode::NotFontconfigPattern:
        return u"no such file, and not a fontconfig pattern"_s;
    case ReasonCode::PatternNamesNoFamily:
        return u"no such file, and the fontconfig pattern names no family"_s;
    case ReasonCode::FontconfigFindsNoFont:
        return u"no such file, and fontconfig finds no font"_s;
    case ReasonCode::FontFamilyMissing:
        return u"no such file, and fontconfig has no family '%1' (it answers with '%2')"_s.arg(
            arg(0), arg(1));
    case ReasonCode::FontconfigNamesNoFile:
        return u"fontconfig names no file for this font"_s;
    case ReasonCode::FreeTypeDoesNotStart:
        return u"FreeType does not start"_s;
    case ReasonCode::NotAFontFile:
        return u"neither a BDF font nor one FreeType reads (PCF, FON/FNT, TrueType, OpenType)"_s;
    case ReasonCode::NoSuchFace:
        return u"the file has no face %1"_s.arg(arg(0));
    case ReasonCode::FreeTypeCannotRead:
        return u"FreeType cannot read the font: %1"_s.arg(arg(0));
    case ReasonCode::OutlineBeyondEm:
        return u"a glyph's outline reaches far beyond its em at %1 px (the font's units per em "
               u"are damaged?)"_s.arg(arg(0));
    case ReasonCode::FreeTypeCannotRender:
        return u"FreeType cannot render the glyph for %1"_s.arg(arg(0));
    case ReasonCode::FreeTypeCannotSelectStrike:
        return u"FreeType cannot select the strike"_s;
    case ReasonCode::NoStrikeFits:
        return u"no strike fits 7 or 8 rows; the font's strikes: %1"_s.arg(strikeList(arg(0)));
    case ReasonCode::NoStrikeOfHeight:
        return u"no strike of %1 px; the font's strikes: %2"_s.arg(arg(0), strikeList(arg(1)));
    case ReasonCode::GlyphOutsideCell:
        return u"the glyph for %1 has lit pixels outside the 5 x 7 cell"_s.arg(arg(0)) +
               (reason.fix.isEmpty() ? QString() : u"; %1 drops them"_s.arg(fixWord(reason)));
    case ReasonCode::NoChoiceImports:
        return u"no choice of strike and crop imports the font"_s;
    case ReasonCode::BdfHasOneStrike:
        return u"a BDF font has one strike, placed with its ascent row on top: no other strike or "
               u"top row to take"_s;
    case ReasonCode::GzipTooLarge:
        return u"too large for gzip data"_s;
    case ReasonCode::ZlibDoesNotStart:
        return u"zlib does not start"_s;
    case ReasonCode::GzipCutShort:
        return u"the gzip data is cut short: it ends before its end mark and check sum"_s;
    case ReasonCode::GzipDamaged:
        return u"the gzip data is damaged (%1)"_s.arg(arg(0));
    case ReasonCode::GzipUnpacksTooLarge:
        return u"unpacks to more than %1 MiB: too large for a font"_s.arg(arg(0));
    case ReasonCode::GzipTrailingBytes:
        return u"%1 bytes follow the end of the gzip data"_s.arg(arg(0));
    case ReasonCode::NotConsoleFont:
        return u"not a PSF1 or PSF2 console font"_s;
    case ReasonCode::ConsoleHeaderCutShort:
        return damagedConsoleFont(u"the header is cut short"_s);
    case ReasonCode::ConsoleHeaderSize:
        return damagedConsoleFont(u"a header of %1 bytes"_s.arg(arg(0)));
    case ReasonCode::ConsoleGlyphBytes:
        return damagedConsoleFont(u"%1 bytes a glyph"_s.arg(arg(0)));
    case ReasonCode::ConsoleGlyphSide:
        return damagedConsoleFont(u"glyphs of %1 x %2 pixels"_s.arg(arg(0), arg(1)));
    case ReasonCode::ConsoleGlyphCount:
        return damagedConsoleFont(u"%1 glyphs"_s.arg(arg(0)));
    case ReasonCode::ConsoleGlyphBytesTooFew:
        return damagedConsoleFont(
            u"%1 bytes a glyph are too few for %2 x %3 pixels"_s.arg(arg(0), arg(1), arg(2)));
    case ReasonCode::ConsoleFileEndsEarly:
        return damagedConsoleFont(u"the file ends before glyph %1 of %2"_s.arg(arg(0), arg(1)));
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
