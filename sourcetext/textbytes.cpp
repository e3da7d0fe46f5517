#include "sourcetext/textbytes.h"

#include <QString>

namespace kelvane {

namespace {

// C0 controls other than the white space of text, and DEL. A glyph table is full of them, as
// its blank rows and columns are zeros and a row's dots are small numbers; 8-bit text is not.
bool isControl(uchar c)
{
    const bool space = c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    return (c < 0x20 && !space) || c == 0x7F;
}

// The length of the UTF-8 sequence at from, 0 where none starts.
qsizetype sequenceAt(QByteArrayView bytes, qsizetype from)
{
    const auto lead = uchar(bytes[from]);
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || from + length > bytes.size())
        return 0;
    return bytes.sliced(from, length).isValidUtf8() ? length : 0;
}

QByteArray latin1Where8Bit(QByteArrayView bytes)
{
    QByteArray text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (qsizetype i = 0; i < bytes.size();) {
        const auto c = uchar(bytes[i]);
        const qsizetype length = c < 0x80 ? 1 : sequenceAt(bytes, i);
        if (length > 0) {
            text.append(bytes.sliced(i, length));
            i += length;
            continue;
        }
        text += char(0xC0 | c >> 6);
        text += char(0x80 | (c & 0x3F));
        ++i;
    }
    return text;
}

QByteArray fromUtf16(QByteArrayView bytes, bool little)
{
    QString text;
    text.reserve((bytes.size() - 2) / 2);
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
        const auto a = uchar(bytes[i]);
        const auto b = uchar(bytes[i + 1]);
        text += QChar(little ? char16_t(a | b << 8) : char16_t(a << 8 | b));
    }
    return text.toUtf8();
}

} // namespace

bool looksLikeSourceText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
        bytes.startsWith("\xFE\xFF"))
        return true;
    qsizetype controls = 0;
    for (const char c : bytes)
        controls += isControl(uchar(c));
    return !bytes.isEmpty() && controls * 20 <= bytes.size();
}

QByteArray sourceTextBytes(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return fromUtf16(bytes, bytes.startsWith("\xFF\xFE"));
    return bytes.isValidUtf8() ? bytes.toByteArray() : latin1Where8Bit(bytes);
}

} // namespace kelvane
