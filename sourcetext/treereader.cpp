#include "sourcetext/treereader.h"

#include "sourcetext/sourcelexer.h"
#include "sourcetext/treeframe.h"
#include "sourcetext/treekeys.h"
#include "sourcetext/treevalues.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <utility>

namespace kelvane {

namespace {

// Deeper than any table; a text nested deeper is refused rather than read.
constexpr int MaxDepth = 200;

char closingOf(QByteArrayView open)
{
    return open == "{" ? '}' : open == "[" ? ']' : ')';
}

// Words before a '(' that name no function: switch (c), if (x).
bool isKeyword(QByteArrayView name)
{
    static const QList<QByteArrayView> Keywords = {"if",   "while",  "for",    "switch", "match",
                                                   "when", "return", "sizeof", "case",   "else"};
    return Keywords.contains(name);
}

// Words of a type that Java and C# write before a table's brackets: in "int[] GLYPHS" the
// name follows them, where C's "font[] PROGMEM" has it before; Go writes one after them.
bool isTypeWord(QByteArrayView name)
{
    static const QList<QByteArrayView> Types = {
        "byte",  "sbyte",  "ubyte",   "char",      "short",  "ushort", "int",    "uint",
        "long",  "ulong",  "bool",    "boolean",   "float",  "double", "string", "String",
        "Byte",  "Short",  "Integer", "Character", "Int",    "UByte",  "Char",   "Long",
        "var",   "object", "Object",  "u8",        "i8",     "u16",    "i16",    "u32",
        "uint8", "int8",   "uint16",  "int16",     "uint32", "int32",  "rune",   "uint8_t"};
    return Types.contains(name);
}

// "Glyph[] font": a class's name starts upper case and holds lower case; a name in capitals
// or of '_' after C's brackets is its storage ("Font5x7[] PROGMEM", "__attribute__").
bool followsType(QByteArrayView before, QByteArrayView after)
{
    if (before.isEmpty() || isTypeWord(after)) // Go's "var Font [5]byte"
        return false;
    if (isTypeWord(before))
        return true;
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const bool className =
        before[0] >= 'A' && before[0] <= 'Z' && std::any_of(before.begin(), before.end(), lower);
    const bool letter = lower(after[0]) || (after[0] >= 'A' && after[0] <= 'Z');
    return className && letter && std::any_of(after.begin(), after.end(), lower);
}

QString nameOf(QByteArrayView text)
{
    return QString::fromUtf8(text.startsWith('.') ? text.sliced(1) : text);
}

class TreeReader
{
public:
    TreeReader(QByteArrayView text, TableKeeper &keeper) : mLexer(text, false), mKeeper(keeper) {}

    std::optional<FormatError> read()
    {
        mStack.append(TreeFrame{});
        for (Token token = mLexer.next(); token.kind != Token::End; token = mLexer.next())
            if (!step(token))
                return mError;
        while (mStack.size() > 1)
            close(mStack.last().table.line);
        endItem(mStack.last(), mKeeper);
        return std::nullopt;
    }

private:
    TreeFrame &top() { return mStack.last(); }

    bool step(const Token &token)
    {
        mLeading = std::exchange(mFirstToken, false);
        TreeFrame &frame = top();
        if (!frame.data && frame.valueTaken && token.line > frame.lastLine)
            endItem(frame, mKeeper); // a statement without ';' ends with its line
        if (frame.pending && isMark(token, "|") && frame.tokens == 1 && takeAlternative(frame))
            return true;
        if (frame.pending && !frame.data && token.kind == Token::Name &&
            (token.text == ".." || token.text == "...") && takeRangeStart(frame))
            return true;
        if (frame.rangeFrom && !frame.pending && isMark(token, "=") && !frame.rangeInclusive) {
            frame.rangeInclusive = true; // ..=
            return true;
        }
        if (frame.pending && frame.pending->kind == Token::Literal &&
            token.kind == Token::Literal) {
            // Adjacent literals are one, as C and Python join them.
            frame.joinedLiterals.append(*frame.pending);
            frame.pending = token;
            frame.lastLine = token.line;
            return true;
        }
        if (frame.pending && !isKeyMark(token))
            commitPending(frame, mKeeper);
        top().lastLine = token.line;
        top().anyToken =
            top().anyToken || !(isMark(token, "]") || isMark(token, "}") || isMark(token, ")"));
        if (token.kind == Token::Mark)
            return mark(token);
        ++top().tokens;
        if (token.kind == Token::Name)
            name(token);
        else
            top().pending = token;
        return true;
    }

    static bool isKeyMark(const Token &token)
    {
        return isMark(token, ":") || isMark(token, "=>") || isMark(token, "->") ||
               isMark(token, "=");
    }

    bool mark(const Token &token)
    {
        const QByteArrayView text = token.text;
        if (text == "{" || text == "[" || text == "(")
            return open(token);
        if (text == "}" || text == "]" || text == ")") {
            close(token.line);
            return true;
        }
        TreeFrame &frame = top();
        if (text == "," || text == ";") {
            endItem(frame, mKeeper);
            return true;
        }
        if ((text == "+" || text == "-") && frame.itemValue && frame.data) {
            frame.join = text[0]; // 'A' + 1
            return true;
        }
        if (text == "-") {
            frame.negative = true;
            return true;
        }
        if (text == "=")
            assign(frame);
        else if (text == ":" || text == "=>" || text == "->")
            keyMark(frame, text);
        ++frame.tokens;
        return true;
    }

    void name(const Token &token)
    {
        TreeFrame &frame = top();
        const QByteArrayView text = token.text;
        if (text == "return")
            frame.assigned = true;
        if (text == "case")
            frame.caseAt = frame.tokens;
        if (text == "new")
            frame.constructing = true; // its type's brackets hold no data: new byte[] { ... }
        if (!frame.assigned && followsType(frame.nameBeforeBracket, text))
            frame.nameBeforeBracket = {}; // int[] GLYPHS: the name follows the type
        if (text == "..." && frame.data && frame.itemValue)
            frame.range = true;
        if (frame.firstName.isEmpty())
            frame.firstName = text;
        frame.lastName = text;
        if (!frame.data)
            return;
        if (std::optional<qint64> value = binaryName(text)) {
            Token number = token;
            number.kind = Token::Number;
            frame.pending = number;
        }
    }

    // "NAME = value", or "[0x41] = {...}" in a designated initialiser.
    void assign(TreeFrame &frame)
    {
        if (frame.bracketKey) {
            frame.key = frame.bracketKey;
            frame.bracketKey.reset();
            if (frame.bracketLast)
                frame.key->last = qint32(*frame.bracketLast);
            frame.assigned = true;
            return;
        }
        if (frame.pending) // "'A' = ..." is no statement of ours
            commitPending(frame, mKeeper);
        const QByteArrayView name = !frame.nameBeforeColon.isEmpty()     ? frame.nameBeforeColon
                                    : !frame.nameBeforeBracket.isEmpty() ? frame.nameBeforeBracket
                                                                         : frame.lastName;
        // "font: bytes = ..." in Python: the name before the annotation.
        frame.assignedName = !frame.data && !frame.keyName.isEmpty() ? frame.keyName : nameOf(name);
        frame.assigned = true;
        frame.constructing = false; // "new = [...]" names a table
        frame.keyName.clear();
        frame.key.reset();
    }

    // "KEY: value", "KEY => value", "case KEY:", "default:", "_ =>"; "'A' | 'a' =>" and
    // "case 'A': case 'a':" give one record several keys.
    void keyMark(TreeFrame &frame, QByteArrayView mark)
    {
        frame.constructing = false; // "new: [...]" is a key
        const bool caseLabel =
            frame.pending && frame.caseAt >= 0 && frame.caseAt == frame.tokens - 1;
        if (caseLabel && frame.key)
            frame.moreKeys.append(*std::exchange(frame.key, std::nullopt));
        if ((frame.tokens == 1 && frame.pending) || caseLabel) {
            frame.key = patternKey(frame);
            if (frame.key)
                frame.moreKeys += std::exchange(frame.alternatives, {});
            if (frame.key && (mark == "=>" || mark == "->")) { // a match takes its first arm
                frame.key->arm = true;
                for (RecordKey &more : frame.moreKeys)
                    more.arm = true;
            }
        } else if (frame.tokens == 1 && !frame.lastName.isEmpty()) {
            if (frame.lastName == "_" || frame.lastName == "default" || frame.lastName == "else")
                frame.key = RecordKey{0, false, true};
            else if (mark == ":")
                frame.keyName = nameOf(frame.lastName);
        } else if (mark == ":" && frame.nameBeforeColon.isEmpty()) {
            frame.nameBeforeColon = frame.lastName;
            return;
        } else {
            return;
        }
        frame.pending.reset();
        frame.negative = false;
        frame.assigned = true;
    }

    bool open(const Token &token)
    {
        if (mStack.size() > MaxDepth) {
            mError = lineError(token.line,
                               Reason{ReasonCode::NestedTooDeep, {QString::number(MaxDepth)}});
            return false;
        }
        TreeFrame &frame = top();
        if (token.text == "[" && frame.nameBeforeBracket.isEmpty() && !frame.assigned)
            frame.nameBeforeBracket = frame.lastName;
        if (token.text == "(" && frame.nameBeforeParen.isEmpty() && !isKeyword(frame.lastName))
            frame.nameBeforeParen = frame.lastName;
        TreeFrame child;
        child.typeOnly = frame.typeOnly || (frame.constructing && token.text == "[");
        if (!child.typeOnly)
            frame.constructing = false; // new byte[] { ... }: the list it makes
        child.close = closingOf(token.text);
        // A text that is one array expression ("[ [...], [...] ]", as include!() or a JSON
        // file holds it) is the table itself, for want of a name.
        child.data = frame.data || frame.assigned || (mLeading && token.text == "[");
        child.table.line = token.line;
        const QString own = !frame.keyName.isEmpty()       ? frame.keyName
                            : frame.assigned && !frame.key ? frame.assignedName
                                                           : QString();
        child.object = !own.isEmpty();
        if (own.isEmpty())
            child.name = frame.name;
        else
            child.name = frame.object ? frame.name.child(own) : TablePath(own);
        child.statement = !frame.nameBeforeParen.isEmpty()
                              ? TablePath(nameOf(frame.nameBeforeParen))
                              : frame.statement;
        mStack.append(std::move(child));
        return true;
    }

    void close(qsizetype line)
    {
        if (mStack.size() < 2)
            return;
        TreeFrame child = mStack.takeLast();
        TreeFrame &parent = top();
        if (child.typeOnly) {
            parent.lastLine = line;
            return;
        }
        endItem(child, mKeeper);
        parent.valueTaken = parent.valueTaken || parent.assigned || parent.data;
        parent.lastLine = line;
        SourceTable &table = child.table;
        if (table.recordSizes.size() == 1 && table.header == 0 && table.keys.isEmpty()) {
            table.recordSizes.clear(); // bytes([...]): the call holds one list
            table.recordLines.clear();
        }
        const bool range = child.range && table.values.size() == 2;
        if (child.data && parent.data && parent.keyName.isEmpty() && parent.tokens == 0 &&
            !table.structured() && (table.values.size() == 1 || range) && !table.problem) {
            parent.bracketKey = RecordKey{quint8(table.values[0]), false, false};
            if (range)
                parent.bracketLast = quint8(table.values[1]);
            if (range && quint8(table.values[1]) < quint8(table.values[0]) && !parent.table.problem)
                parent.table.problem =
                    lineError(line, Reason{ReasonCode::RangeHoldsNoCode,
                                           {QString::number(quint8(table.values[0])),
                                            QString::number(quint8(table.values[1]))}});
            return;
        }
        if (parent.key && parent.key->none)
            return; // the value of "_ =>" or "default:" belongs to no code
        if (child.data && parent.keyName.isEmpty() && (parent.data || parent.key)) {
            // "[]" is a blank record; "(uint8_t)" before a number is none
            if (table.values.isEmpty() && !table.structured() &&
                (child.anyToken || child.close == ')'))
                return;
            appendTable(parent.table, std::move(table), parent.key, parent.moreKeys);
            return;
        }
        emitTable(std::move(table), child.name.isEmpty() ? child.statement : child.name, mKeeper);
        if (!child.data && child.close == '}')
            endItem(parent, mKeeper); // a block ends its statement
    }

    Lexer mLexer;
    TableKeeper &mKeeper;
    bool mFirstToken = true; // no token read yet
    bool mLeading = false;   // the token being read is the text's first
    QList<TreeFrame> mStack;
    FormatError mError;
};

} // namespace

std::optional<FormatError> readTree(QByteArrayView text, TableKeeper &keeper)
{
    return TreeReader(text, keeper).read();
}

} // namespace kelvane
