#include "sourcetext/sourcedefines.h"

#include "sourcetext/sourcedatalines.h"
#include "sourcetext/sourcelexer.h"
#include "sourcetext/treevalues.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace kelvane {

namespace {

// So that memory stays a small multiple of the text, at most this many tables are open at
// once; past that the open ones are kept and new ones begin.
constexpr qsizetype MostOpenTables = 64;
// A key of more digits is no code.
constexpr qsizetype LongestKey = 12;

bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9');
}

// One macro: its name's part before the number, the number and the text after the name.
struct Define
{
    QByteArrayView table;
    QByteArrayView number;
    QByteArrayView body;
};

// The numbers of a list body: "{1, 2, 3}" or "1, 2, 3"; none when it holds anything else (an
// expression, a string, a call), so that only lists of numbers are records.
std::optional<SourceTable> listOf(QByteArrayView body, qsizetype firstLine)
{
    Lexer lexer(body, false);
    SourceTable part;
    bool negative = false;
    bool braced = false;
    bool closed = false;
    for (Token token = lexer.next(); token.kind != Token::End; token = lexer.next()) {
        token.line += firstLine - 1;
        if (closed || (isMark(token, "-") && negative))
            return std::nullopt;
        if (isMark(token, "{") && part.values.isEmpty() && !braced)
            braced = true;
        else if (isMark(token, "}") && braced)
            closed = true;
        else if (isMark(token, "-"))
            negative = true;
        else if (token.kind == Token::Number)
            addNumber(part, token, std::exchange(negative, false), false);
        else if (!isMark(token, ",") && !isMark(token, "\\"))
            return std::nullopt;
    }
    if (braced != closed || negative || part.values.isEmpty() ||
        (!braced && part.values.size() < 2))
        return std::nullopt;
    part.line = firstLine;
    return part;
}

class DefineReader
{
public:
    DefineReader(QByteArrayView text, TableKeeper &keeper) : mText(text), mKeeper(keeper) {}

    void read()
    {
        qsizetype line = 1;
        for (qsizetype pos = 0; pos < mText.size();) {
            const qsizetype end = lineEnd(pos);
            const QByteArrayView text = mText.sliced(pos, end - pos);
            // A comment holds no table: a line begun inside one, or that opens one before its
            // '#', is no macro.
            const bool commented = mInComment;
            mInComment = endsInComment(text, mInComment);
            if (!commented && !text.trimmed().startsWith("/*"))
                if (const std::optional<Define> define = defineAt(text))
                    add(*define, line);
            line +=
                std::count(mText.begin() + pos, mText.begin() + qMin(end + 1, mText.size()), '\n');
            pos = end + 1;
        }
        keepOpen();
    }

private:
    // Where a line ends: at its newline, or past each newline after a final '\'.
    qsizetype lineEnd(qsizetype pos) const
    {
        for (;;) {
            const qsizetype end = mText.indexOf('\n', pos);
            if (end < 0)
                return mText.size();
            qsizetype last = end;
            while (last > pos && (mText[last - 1] == '\r'))
                --last;
            if (last == pos || mText[last - 1] != '\\')
                return end;
            pos = end + 1;
        }
    }

    // Whether a /* */ comment is open at the line's end; a // comment ends the line's scan.
    static bool endsInComment(QByteArrayView line, bool open)
    {
        for (qsizetype i = 0; i + 1 < line.size(); ++i) {
            const QByteArrayView pair = line.sliced(i, 2);
            if (open && pair == "*/") {
                open = false;
                ++i;
            } else if (!open && pair == "/*") {
                open = true;
                ++i;
            } else if (!open && pair == "//") {
                break;
            }
        }
        return open;
    }

    static std::optional<Define> defineAt(QByteArrayView line)
    {
        line = line.trimmed();
        if (!line.startsWith('#'))
            return std::nullopt;
        line = line.sliced(1).trimmed();
        if (!line.startsWith("define") || line.size() < 7 || isNameChar(line[6]))
            return std::nullopt;
        line = line.sliced(6).trimmed();
        qsizetype name = 0;
        if (line.isEmpty() || !isNameStart(line[0]))
            return std::nullopt;
        while (name < line.size() && isNameChar(line[name]))
            ++name;
        if (name < line.size() && line[name] == '(') // a function-like macro
            return std::nullopt;
        qsizetype digits = name;
        while (digits > 0 && line[digits - 1] >= '0' && line[digits - 1] <= '9')
            --digits;
        qsizetype table = digits;
        while (table > 0 && line[table - 1] == '_')
            --table;
        if (digits == name || table == 0)
            return std::nullopt;
        return Define{line.first(table), line.sliced(digits, name - digits), line.sliced(name)};
    }

    void add(const Define &define, qsizetype line)
    {
        std::optional<SourceTable> part = listOf(define.body, line);
        if (!part)
            return;
        RecordKey key;
        key.huge = define.number.size() > LongestKey;
        key.value = key.huge ? 0 : define.number.toByteArray().toLongLong();
        appendTable(openTable(define.table, line), std::move(*part), key);
    }

    SourceTable &openTable(QByteArrayView name, qsizetype line)
    {
        for (qsizetype i = 0; i < mNames.size(); ++i)
            if (mNames[i] == name)
                return mOpen[i];
        if (mOpen.size() >= MostOpenTables)
            keepOpen();
        mNames.append(name);
        SourceTable &table = mOpen.emplace_back();
        table.name = TablePath(QString::fromLatin1(name));
        table.line = line;
        return table;
    }

    // A table is two records or more: one macro of a list is a setting.
    void keepOpen()
    {
        for (SourceTable &table : mOpen)
            if (table.recordSizes.size() >= 2)
                mKeeper.keep(std::move(table));
        mOpen.clear();
        mNames.clear();
    }

    QByteArrayView mText;
    TableKeeper &mKeeper;
    QList<QByteArrayView> mNames;
    QList<SourceTable> mOpen;
    bool mInComment = false;
};

} // namespace

void readDefines(QByteArrayView text, TableKeeper &keeper)
{
    DefineReader(text, keeper).read();
}

} // namespace kelvane
