/*
 * Turns source text of several languages into tokens in one forward pass, and turns number and
 * literal tokens into values on request. Lexer::next() skips white space and comments, then scan()
 * picks a scanner by the first byte and leaves mPos just past the token. Skipping and scanning
 * share the line-state flags, which let the same bytes be a comment in one place and an operator
 * in another. Tokens hold views into the source text, so that text has to outlive them.
 */
#include "sourcetext/sourcelexer.h"

#include <QList>

#include <algorithm>

namespace kelvane {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A '.' counts as a name byte, so .byte and a.b are single tokens; bytes from 0x80 up keep UTF-8
// names whole. In assembler '$' can begin a hex number, so there it may only continue a name.
bool isNameStart(char c, bool assembler)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.' ||
           (c == '$' && !assembler) || uchar(c) >= 0x80;
}

bool isNamePart(char c, bool assembler)
{
    return isNameStart(c, assembler) || isDigit(c) || (c == '$' && assembler);
}

int hexValue(char c)
{
    const char lower = char(c | 0x20);
    return isDigit(c) ? c - '0' : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// None for empty text, a digit outside base, or more than 12 digits, leading zeros included.
// Twelve hex digits take 48 bits, so value cannot overflow.
std::optional<qint64> digitsValue(QByteArrayView digits, int base)
{
    if (digits.isEmpty() || digits.size() > 12)
        return std::nullopt;
    qint64 value = 0;
    for (char c : digits) {
        const int digit = hexValue(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

// Takes suffixes in lower case and strips them in either case, any order and number: 31UL gives
// 31. The first byte always stays.
QByteArray withoutSuffix(QByteArrayView text, QByteArrayView suffixes)
{
    qsizetype end = text.size();
    while (end > 1 && suffixes.contains(char(text[end - 1] | 0x20)))
        --end;
    return text.first(end).toByteArray();
}

} // namespace

Token Lexer::next()
{
    skipSpaceAndComments();
    Token token;
    // Taken before scan(), since a literal that spans lines moves mLine on.
    token.line = mLine;
    token.lineStart = mAtLineStart && mColumnZero;
    mAtLineStartBefore = mAtLineStart;
    mAtLineStart = false;
    if (mPos >= mText.size())
        return token;
    const qsizetype start = mPos;
    token.kind = scan(token);
    token.text = mText.sliced(start, mPos - start);
    // Stays true past a leading line number, so the REM in "10 REM" still counts as the line's
    // first word; a second token clears it.
    mLineNumberOnly = mAtLineStartBefore && token.kind == Token::Number;
    mAfterSpace = false;
    return token;
}

void Lexer::newLine()
{
    ++mLine;
    mAtLineStart = true;
    mColumnZero = true;
    mAfterSpace = true;
    mLineNumberOnly = true;
}

void Lexer::skipSpaceAndComments()
{
    while (mPos < mText.size()) {
        const char c = mText[mPos];
        if (c == '\n') {
            ++mPos;
            newLine();
        } else if (uchar(c) <= 0x20 || c == 0x7F) {
            ++mPos;
            mColumnZero = false;
            mAfterSpace = true;
        } else if (skipOtherComment()) {
            mAfterSpace = true;
        } else if (c == '#' || (c == ';' && mAssembler) || (c == '/' && at(mPos + 1) == '/')) {
            // skipLines() stops on the newline itself, so the next pass counts it. Only a '#' that
            // is first on its line is carried on by a final '\'.
            skipLines(c == '#' && mAtLineStart);
        } else if (c == '/' && at(mPos + 1) == '*') {
            skipBlockComment();
        } else {
            return;
        }
    }
}

void Lexer::skipLines(bool continued)
{
    for (;;) {
        while (mPos < mText.size() && mText[mPos] != '\n')
            ++mPos;
        // Steps back over the '\r' of a CRLF ending. at() checks only the upper bound, so last is
        // tested for being negative before use.
        const qsizetype last = mPos > 0 && at(mPos - 1) == '\r' ? mPos - 2 : mPos - 1;
        if (!continued || last < 0 || at(last) != '\\' || mPos >= mText.size())
            return;
        ++mPos;
        newLine();
    }
}

// After leading blanks and digits a line needs DATA in any case, a blank and at least one more
// byte: "10 DATA 1,2" matches, "database" does not. One such line decides for the whole text.
bool Lexer::hasDataStatements(QByteArrayView text)
{
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        qsizetype i = at;
        while (i < end && (text[i] == ' ' || text[i] == '\t' || isDigit(text[i])))
            ++i;
        if (end - i > 5 && text.sliced(i, 4).compare("data", Qt::CaseInsensitive) == 0 &&
            (text[i + 4] == ' ' || text[i + 4] == '\t'))
            return true;
        at = end + 1;
    }
    return false;
}

// Wants the word array, a '[', its ']' before the line ends, and the word of, as in "array[0..3]
// of byte". Both words must be whole, so "subarray" does not match.
bool Lexer::hasPascalArray(QByteArrayView text)
{
    const auto word = [&text](qsizetype at, QByteArrayView name) {
        return at + name.size() <= text.size() &&
               text.sliced(at, name.size()).compare(name, Qt::CaseInsensitive) == 0 &&
               (at + name.size() == text.size() || !isNamePart(text[at + name.size()], false));
    };
    const auto spaces = [&text](qsizetype at) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        return at;
    };
    for (qsizetype at = 0; at + 5 < text.size(); ++at) {
        if ((text[at] | 0x20) != 'a' || (at > 0 && isNamePart(text[at - 1], false)) ||
            !word(at, "array"))
            continue;
        qsizetype i = spaces(at + 5);
        if (i >= text.size() || text[i] != '[')
            continue;
        while (i < text.size() && text[i] != ']' && text[i] != '\n')
            ++i;
        if (i < text.size() && text[i] == ']' && word(spaces(i + 1), "of"))
            return true;
    }
    return false;
}

// Tried before scan(), so that a BASIC ' or a Pascal { is not taken for a literal or a mark. mPos
// moves only when a comment was found.
bool Lexer::skipOtherComment()
{
    const char c = mText[mPos];
    if (c == '{' && mPascal) {
        skipTo(1, "}");
        return true;
    }
    if (c == '\'' && mBasic) {
        skipLines(false);
        return true;
    }
    const auto spaceAt = [this](qsizetype i) { return i >= mText.size() || uchar(at(i)) <= 0x20; };
    // The white space before and the byte after keep C's i-- and --i as operators.
    if (c == '-' && at(mPos + 1) == '-' && mAfterSpace && !mAssembler &&
        (spaceAt(mPos + 2) || at(mPos + 2) == '[' || at(mPos + 2) == '-')) {
        if (at(mPos + 2) == '[' && at(mPos + 3) == '[')
            skipTo(2, "]]");
        else
            skipLines(false);
        return true;
    }
    // A blank or a second '*' has to follow, which leaves a C dereference such as (*p) alone.
    if (c == '(' && at(mPos + 1) == '*' && (spaceAt(mPos + 2) || at(mPos + 2) == '*')) {
        skipTo(2, "*)");
        return true;
    }
    if ((c == 'R' || c == 'r') && mLineNumberOnly && mAfterSpace &&
        QByteArrayView(mText.sliced(mPos, qMin<qsizetype>(3, mText.size() - mPos)))
                .compare("rem", Qt::CaseInsensitive) == 0 &&
        spaceAt(mPos + 3)) {
        skipLines(false);
        return true;
    }
    return false;
}

// An unclosed comment runs to the end of the text, where qMin keeps mPos in range. Newlines inside
// are still counted, and what follows the comment is not in column 0.
void Lexer::skipTo(qsizetype opening, QByteArrayView end)
{
    mPos += opening;
    while (mPos < mText.size() && !mText.sliced(mPos).startsWith(end)) {
        if (mText[mPos] == '\n')
            newLine();
        ++mPos;
    }
    mPos = qMin(mPos + end.size(), mText.size());
    mColumnZero = false;
}

void Lexer::skipBlockComment()
{
    mPos += 2;
    while (mPos < mText.size() && !(mText[mPos] == '*' && at(mPos + 1) == '/')) {
        if (mText[mPos] == '\n')
            newLine();
        ++mPos;
    }
    mPos = qMin(mPos + 2, mText.size());
    mColumnZero = false;
}

// Numbers are tried first, since the $ and % of assembler and the & of BASIC would otherwise come
// out as marks. A number takes the name bytes after it, so 0x1Fu8, 1Fh and 1.5 are single tokens,
// and numberValue() decides whether they have a value. 0..=9 splits into 0, .., = and 9.
Token::Kind Lexer::scan(Token &token)
{
    const char c = mText[mPos];
    const bool basicNumber = mBasic && c == '&' &&
                             QByteArrayView("HhOoBb").contains(at(mPos + 1)) &&
                             hexValue(at(mPos + 2)) >= 0;
    if (isDigit(c) || basicNumber ||
        (mAssembler && (c == '$' || c == '%') && isNamePart(at(mPos + 1), true))) {
        ++mPos;
        // C++14 separates digits with ': 0b0'000'1110, 0x0'1C; no other language puts
        // a quote right between two digits.
        while ((isNamePart(at(mPos), mAssembler) &&
                !(at(mPos) == '.' && at(mPos + 1) == '.')) || // 0..=9
               (!mAssembler && at(mPos) == '\'' && hexValue(at(mPos + 1)) >= 0))
            ++mPos;
        return Token::Number;
    }
    if (isNameStart(c, mAssembler))
        return scanName(token);
    if (c == '"' || c == '\'' || c == '`') {
        scanLiteral(token, false);
        return Token::Literal;
    }
    return scanMark();
}

Token::Kind Lexer::scanName(Token &token)
{
    const qsizetype start = mPos;
    while (isNamePart(at(mPos), mAssembler))
        ++mPos;
    const QByteArray prefix = mText.sliced(start, mPos - start).toByteArray().toLower();
    const char quote = at(mPos);
    static const QList<QByteArray> Prefixes = {"b", "r", "rb", "br", "u", "u8",
                                               "l", "f", "fr", "rf", "c"};
    // A prefix has to touch its quote. mPos is on that quote here, as scanLiteral() requires,
    // while next() still includes the prefix in token.text.
    if ((quote == '"' || quote == '\'') && Prefixes.contains(prefix)) {
        token.bytes = prefix.contains('b');
        scanLiteral(token, prefix.contains('r'));
        return Token::Literal;
    }
    return Token::Name;
}

Token::Kind Lexer::scanMark()
{
    // Compared before the single byte, so => is one mark, not = and then >. Other operators, such
    // as <<, come out byte by byte.
    static const QByteArrayView Pairs[] = {"=>", "->", "==", "!=", "<=", ">=", "::"};
    for (QByteArrayView pair : Pairs)
        if (mText.sliced(mPos).startsWith(pair)) {
            mPos += 2;
            return Token::Mark;
        }
    ++mPos;
    return Token::Mark;
}

// The body keeps its escapes undecoded. An unclosed literal is no error: its body is what was read
// up to the newline or the end of the text.
void Lexer::scanLiteral(Token &token, bool raw)
{
    const char quote = mText[mPos];
    const bool triple = at(mPos + 1) == quote && at(mPos + 2) == quote;
    mPos += triple ? 3 : 1;
    const qsizetype start = mPos;
    token.raw = raw;
    while (mPos < mText.size()) {
        const char c = mText[mPos];
        if (c == quote && (!triple || (at(mPos + 1) == quote && at(mPos + 2) == quote))) {
            token.body = mText.sliced(start, mPos - start);
            mPos += triple ? 3 : 1;
            return;
        }
        if (c == '\n') {
            // Leaves before newLine(), because the newline is not consumed here and the next call
            // of next() counts it.
            if (!triple && quote != '`')
                break;
            newLine();
        }
        // An escape is passed as two bytes, so an escaped quote does not close the literal; an
        // escaped newline must still be counted.
        if (c == '\\' && !raw && at(mPos + 1) == '\n') {
            ++mPos;
            newLine();
        } else if (c == '\\' && !raw && mPos + 1 < mText.size()) {
            ++mPos;
        }
        ++mPos;
    }
    token.body = mText.sliced(start, mPos - start);
}

// The lead byte gives the length, and the mask keeps its payload bits: C3 A9 gives 3 << 6 | 0x29 =
// 0xE9. If a following byte is missing or wrong, only the lead is consumed and the rest is read
// again as characters of its own.
char32_t LiteralDecoder::character()
{
    const auto lead = uchar(mText[mPos++]);
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (more == 0 || mPos + more > mText.size())
        return lead;
    char32_t value = lead & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        const auto next = uchar(mText[mPos + i]);
        if ((next & 0xC0) != 0x80)
            return lead;
        value = value << 6 | (next & 0x3F);
    }
    mPos += more;
    return value;
}

// Stops early at a byte that is no digit of base, and gives 0 when there is none. The callers ask
// for at most 8 hex digits, which just fill 32 bits.
char32_t LiteralDecoder::digits(int base, int most)
{
    char32_t value = 0;
    for (int i = 0; i < most && hexValue(at(mPos)) >= 0 && hexValue(at(mPos)) < base; ++i)
        value = value * base + char32_t(hexValue(mText[mPos++]));
    return value;
}

char32_t LiteralDecoder::escaped()
{
    ++mPos;
    if (mPos >= mText.size())
        return '\\';
    const char c = mText[mPos];
    // Pairs of an escape letter and the byte it means; stepping by two keeps a meaning from being
    // matched as a letter.
    static const QByteArrayView Simple = "n\nt\tr\ra\ab\bf\fv\ve\x1b";
    for (qsizetype i = 0; i + 1 < Simple.size(); i += 2)
        if (Simple[i] == c) {
            ++mPos;
            return char32_t(uchar(Simple[i + 1]));
        }
    // Covers \0 as well; \101 gives 65.
    if (c >= '0' && c <= '7')
        return digits(8, 3);
    if (c == 'x') {
        ++mPos;
        return digits(16, 2);
    }
    if (c == 'u' && at(mPos + 1) == '{') {
        mPos += 2;
        const char32_t value = digits(16, 6);
        if (at(mPos) == '}')
            ++mPos;
        return value;
    }
    if (c == 'u' || c == 'U') {
        ++mPos;
        return digits(16, c == 'u' ? 4 : 8);
    }
    return character();
}

CharacterList decoded(const Token &token)
{
    CharacterList characters;
    // Each next() consumes at least one byte, so the byte count is enough room.
    characters.reserve(token.body.size());
    for (LiteralDecoder decoder(token.body, token.raw); !decoder.atEnd();)
        characters.append(decoder.next());
    return characters;
}

bool isCodePoint(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// The token must not be empty. None means no integer in these forms, such as 1.5, or 08 outside
// assembler.
std::optional<qint64> numberValue(QByteArrayView token, bool assembler)
{
    // The common forms, 0x1F and 31, without a copy.
    const bool hex = token.size() > 2 && token[0] == '0' && (token[1] | 0x20) == 'x';
    const QByteArrayView plain = hex ? token.sliced(2) : token;
    const int base = hex ? 16 : 10;
    // A leading 0 leaves this path, since it may mean octal or a prefix; a lone 0 stays.
    if (plain.size() <= 12 && (hex || plain.size() == 1 || plain[0] != '0') &&
        std::all_of(plain.begin(), plain.end(),
                    [base](char c) { return hexValue(c) >= 0 && hexValue(c) < base; }))
        return digitsValue(plain, base);
    QByteArray text = token.toByteArray().replace('_', QByteArray()).replace('\'', QByteArray());
    // Goes first, because withoutSuffix() would stop at the 8.
    if (!assembler && (text.endsWith("u8") || text.endsWith("U8")))
        text.chop(2);
    if (text.startsWith('$'))
        return digitsValue(text.mid(1), 16);
    if (text.startsWith('%'))
        return digitsValue(text.mid(1), 2);
    const QByteArray lower = text.toLower();
    if (lower.startsWith('&') && lower.size() > 2) // BASIC's &H1F, &O37, &B11111
        return digitsValue(text.mid(2), lower[1] == 'h' ? 16 : lower[1] == 'o' ? 8 : 2);
    if (lower.startsWith("0x"))
        return digitsValue(withoutSuffix(text.mid(2), "ul"), 16);
    // In assembler 0B1h is no binary number: it falls through to the trailing h below and gives
    // 0xB1, 177.
    if (lower.startsWith("0b") && !(assembler && lower.endsWith('h')))
        return digitsValue(text.mid(2), 2);
    if (lower.startsWith("0o"))
        return digitsValue(text.mid(2), 8);
    if (assembler && (lower.endsWith('h') || lower.endsWith('b') || lower.endsWith('q')))
        return digitsValue(text.chopped(1), lower.endsWith('h') ? 16 : lower.endsWith('b') ? 2 : 8);
    const QByteArray digits = withoutSuffix(text, "ul");
    // 017 gives 8 + 7 = 15 here but 17 in assembler. 0u, cut to a lone 0, is read as decimal.
    if (!assembler && digits.size() > 1 && digits.startsWith('0'))
        return digitsValue(digits, 8);
    return digitsValue(digits, 10);
}

// The length counts prefix, separators and suffix too: 0x12345678901 passes although numberValue()
// can read its 11 digits.
bool isLongNumber(QByteArrayView token)
{
    return token.size() > 12 && std::all_of(token.begin(), token.end(), [](char c) {
               return hexValue(c) >= 0 || c == '_' || c == '\'' || (c | 0x20) == 'x' ||
                      (c | 0x20) == 'u' || (c | 0x20) == 'l';
           });
}

// B101 gives 5, B12 none. At most 8 digits follow the B, so the value fits a byte.
std::optional<qint64> binaryName(QByteArrayView name)
{
    if (name.size() < 2 || name.size() > 9 || name[0] != 'B')
        return std::nullopt;
    return digitsValue(name.sliced(1), 2);
}

QString shortText(QByteArrayView text)
{
    constexpr qsizetype Most = 20;
    return text.size() <= Most ? QString::fromUtf8(text)
                               : QString::fromUtf8(text.first(Most)) + QStringLiteral("...");
}

// Compares the whole mark, so "=" does not match a "==" token.
bool isMark(const Token &token, QByteArrayView mark)
{
    return token.kind == Token::Mark && token.text == mark;
}

} // namespace kelvane
