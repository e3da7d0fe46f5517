#pragma once

#include "sourcetext/characterlist.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kelvane {

// The tokens of source text, which the tree reader and the data-line reader both read.
struct Token
{
    enum Kind
    {
        End,
        Name,
        Number,
        Mark,
        Literal // a string or character literal
    };
    Kind kind = End;
    QByteArrayView text;
    qsizetype line = 1;
    bool lineStart = false; // first on its line, in column 0
    bool bytes = false;     // a b'...' literal: data, never a key
    bool raw = false;       // an r'...' literal: no escapes
    QByteArrayView body;    // a literal's text between its quotes, decoded only when used
};

// Splits source text into tokens, skipping white space, control bytes, comments ("//",
// "/* */", "#" to the line end, which covers preprocessor lines and Python; ";" in assembler)
// and keeping count of lines. Every loop here moves forward; nothing recurses.
class Lexer
{
public:
    Lexer(QByteArrayView text, bool assembler)
        : mText(text), mAssembler(assembler), mBasic(hasDataStatements(text)),
          mPascal(!assembler && hasPascalArray(text))
    {
    }

    Token next();

private:
    char at(qsizetype i) const { return i < mText.size() ? mText[i] : '\0'; }

    void newLine();
    void skipSpaceAndComments();

    // To the line end; a preprocessor line goes on past each final '\'.
    void skipLines(bool continued);
    void skipBlockComment();
    // True for a BASIC program: a line that starts (after its number) with DATA. BASIC has no
    // character literals, in it ' starts a comment, and &H1F, &O37 and &B11111 are numbers.
    static bool hasDataStatements(QByteArrayView text);
    // True for Pascal: an "array[...] of" declaration, which no C-like language writes. In it
    // "{ }" is a comment, as "(* *)" is.
    static bool hasPascalArray(QByteArrayView text);
    // Comments of other languages, where no C, Python or JavaScript text has them: Lua's and
    // Ada's "--" and "--[[ ]]" after white space, Pascal's "(* *)" (and "{ }" in Pascal),
    // BASIC's REM as the line's first word after its number, and its ' anywhere. True when one
    // was skipped.
    bool skipOtherComment();
    // Past the opening of so many characters, to the end of the comment at end.
    void skipTo(qsizetype opening, QByteArrayView end);
    Token::Kind scan(Token &token);

    // A name, or the prefix of a string literal: b"..", r'..', rb"..", u8"..", L"..".
    Token::Kind scanName(Token &token);
    Token::Kind scanMark();

    // A quoted literal, one line long unless triple-quoted. Its characters are decoded when
    // it turns out to be used, so that a long one costs no more than its bytes meanwhile.
    void scanLiteral(Token &token, bool raw);

    QByteArrayView mText;
    bool mAssembler;
    bool mBasic;
    bool mPascal;
    qsizetype mPos = 0;
    qsizetype mLine = 1;
    bool mAtLineStart = true;
    bool mColumnZero = true;
    bool mAfterSpace = true; // the last byte read was white space or a line start
    bool mAtLineStartBefore = true;
    bool mLineNumberOnly = true; // nothing but one number on the line so far
};

// The characters of a literal's text: UTF-8, with the escapes of C, Python, JavaScript and
// Rust unless raw. Code points past U+10FFFF and surrogates are kept for the caller to refuse.
class LiteralDecoder
{
public:
    LiteralDecoder(QByteArrayView body, bool raw) : mText(body), mRaw(raw) {}

    [[nodiscard]] bool atEnd() const { return mPos >= mText.size(); }
    char32_t next() { return mText[mPos] == '\\' && !mRaw ? escaped() : character(); }

private:
    char at(qsizetype i) const { return i < mText.size() ? mText[i] : '\0'; }

    // One character of UTF-8 text; a byte that starts no sequence stands for itself.
    char32_t character();
    char32_t digits(int base, int most);

    // \n \t \r \0 \xHH \NNN \uXXXX \u{X..} \UXXXXXXXX; anything else stands for itself.
    char32_t escaped();

    QByteArrayView mText;
    bool mRaw;
    qsizetype mPos = 0;
};

// A literal's characters.
[[nodiscard]] CharacterList decoded(const Token &token);
// A Unicode scalar value: at most U+10FFFF, no surrogate.
[[nodiscard]] bool isCodePoint(char32_t c);
// C, JavaScript, Python and Rust forms: 0x1F, 0b101, 0o17, 017 (octal), 31, 31u, 0x1Fu8; '_'
// and C++14's ' separate digits. Assembler forms: $1F, 1Fh, %101, 101b, 17q.
[[nodiscard]] std::optional<qint64> numberValue(QByteArrayView token, bool assembler);
// Digits, of more than any code needs: 1234567890123, 0x1234567890ABCD.
[[nodiscard]] bool isLongNumber(QByteArrayView token);
// Arduino's binary constants: B0 to B11111111.
[[nodiscard]] std::optional<qint64> binaryName(QByteArrayView name);
// A token as a message shows it: at most 20 bytes, then "...".
[[nodiscard]] QString shortText(QByteArrayView text);
[[nodiscard]] bool isMark(const Token &token, QByteArrayView mark);

} // namespace kelvane
