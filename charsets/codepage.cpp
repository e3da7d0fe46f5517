#include "charsets/codepage.h"

#include "model/fileerror.h"

#include <iconv.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace kelvane {

namespace {

struct CodePageName
{
    CodePage codePage;
    const char *option;
    const char *iconvName;
    const char *label; // the editor's, a UTF-8 source text of the context "CodePage"
};

// glibc has no JIS X 0201 converter by that name; the single bytes of its SHIFT_JIS are
// exactly that set.
// clang-format off: one code page a line
constexpr CodePageName Names[] = {
    {CodePage::Latin1, "latin1", "ISO-8859-1",
     QT_TRANSLATE_NOOP("CodePage", "ラテン 1 (ISO 8859-1)")},
    {CodePage::Cp437, "cp437", "CP437", QT_TRANSLATE_NOOP("CodePage", "IBM PC (コードページ 437)")},
    {CodePage::JisX0201, "jisx0201", "SHIFT_JIS",
     QT_TRANSLATE_NOOP("CodePage", "JIS X 0201 (半角カナ)")},
    {CodePage::Cp932Single, "cp932-single", "CP932",
     QT_TRANSLATE_NOOP("CodePage", "Windows の 1 バイト文字 (コードページ 932)")},
    {CodePage::Cp1252, "cp1252", "CP1252",
     QT_TRANSLATE_NOOP("CodePage", "Windows 西欧 (コードページ 1252)")},
};
// clang-format on

const char *iconvNameOf(CodePage codePage)
{
    for (const CodePageName &name : Names)
        if (name.codePage == codePage)
            return name.iconvName;
    throw std::logic_error("unknown code page");
}

struct IconvCloser
{
    void operator()(void *cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using Converter = std::unique_ptr<void, IconvCloser>;

Converter openConverter(CodePage codePage)
{
    const iconv_t cd = iconv_open("UTF-32LE", iconvNameOf(codePage));
    if (cd == iconv_t(-1))
        throw ReasonError(
            Reason{ReasonCode::NoCodePageConverter, {QString::fromLatin1(iconvNameOf(codePage))}});
    return Converter(cd);
}

// One byte alone: a lead byte of a longer sequence or an unassigned byte gives none.
std::optional<char32_t> characterOf(iconv_t cd, unsigned char code)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[1] = {char(code)};
    unsigned char out[8] = {};
    char *inPointer = in;
    char *outPointer = reinterpret_cast<char *>(out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    if (iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft) == size_t(-1) || inLeft != 0 ||
        outLeft != sizeof out - 4)
        return std::nullopt;
    return char32_t(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

} // namespace

QStringList codePageNames()
{
    QStringList names;
    for (const CodePageName &name : Names)
        names << QString::fromLatin1(name.option);
    return names;
}

QString codePageLabel(const QString &name)
{
    for (const CodePageName &known : Names)
        if (name == QLatin1StringView(known.option))
            return QString::fromUtf8(known.label);
    return name;
}

std::optional<CodePage> codePageNamed(const QString &name)
{
    for (const CodePageName &known : Names)
        if (name == QLatin1StringView(known.option))
            return known.codePage;
    return std::nullopt;
}

CodeCharacters codeCharacters(CodePage codePage)
{
    const Converter converter = openConverter(codePage);
    CodeCharacters characters;
    for (int code = 0; code < 256; ++code)
        characters[code] = characterOf(static_cast<iconv_t>(converter.get()), quint8(code));
    return characters;
}

} // namespace kelvane
