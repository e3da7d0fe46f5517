#include "sourcetext/sourcedatalines.h"

#include "sourcetext/bitstrings.h"
#include "sourcetext/sourcelexer.h"

#include <QList>

#include <utility>

namespace kelvane {

namespace {

bool isDataDirective(QByteArrayView name)
{
    // Assemblers' byte directives; BASIC's DATA; PIC's retlw, a table of one value a line.
    static const QList<QByteArray> Directives = {
        "db",   ".db",  ".byte", "byte", "defb", ".defb", "fcb",  ".fcb",
        "dc.b", ".dc.b", "dfb",  ".dfb", "dcb",  ".dcb",  "data", "retlw"};
    return Directives.contains(name.toByteArray().toLower());
}

// A list needs this many numbers to be a table: the smallest record.
constexpr int LeastTableNumbers = 5;

// A bit string: its number, or a run of dots that is a record of its own.
void addBitString(SourceTable &table, const Token &token)
{
    const std::optional<int> number = bitNumber(token.text);
    if (!number)
        return appendLine(table, dotRun(token.text, token.line));
    if (table.dotRuns)
        endRuns(table);
    table.lines.add(table.values.size(), token.line);
    table.values.append(char(*number));
}

bool isBitToken(const Token &token)
{
    return token.kind == Token::Number && isBitString(token.text);
}

// The numbers of one line that began with one.
struct LineNumbers
{
    SourceTable part;
    bool negative = false;
};

// Assembler: data lines, each table started by a label ("font:" or "font" in column 0).
// Lines of bare numbers, with no directive and no brackets (a comment after each, as tools
// write one glyph a line), make a table of their own that runs while such lines follow.
// Read token by token, so a line of any length costs only its numbers.
class DataLineReader
{
public:
    DataLineReader(QByteArrayView text, TableKeeper &keeper) : mLexer(text, true), mKeeper(keeper)
    {
    }

    void read()
    {
        for (Token token = mLexer.next(); token.kind != Token::End; token = mLexer.next()) {
            if (token.line != mLine)
                startLine(token.line);
            step(token);
        }
        endBareLine();
        endBareTable();
        if (mStarted)
            mKeeper.keep(std::move(mTable));
    }

private:
    void startLine(qsizetype line)
    {
        endBareLine();
        takeLabel();
        mLine = line;
        mPosition = 0;
        mData = false;
        mNegative = false;
    }

    void takeLabel()
    {
        if (!mCandidate.isEmpty() && mCandidateStart)
            setLabel(mCandidate);
        mCandidate.clear();
    }

    void setLabel(const QString &label)
    {
        mLabel = label;
        mLabelTaken = false;
    }

    void step(const Token &token)
    {
        int position = mPosition++;
        if (mData)
            return value(token);
        if (position == 0 && (token.kind == Token::Number || isMark(token, "-")))
            mBare = LineNumbers{};
        if (mBare && position == 1 && token.kind == Token::Name && isDataDirective(token.text) &&
            mBare->part.values.size() == 1 && !mBareBroken) {
            mBare.reset(); // a line number before it, as BASIC writes "10 DATA 1, 2"
            position = 0;
        }
        if (mBare)
            return bareValue(token);
        endBareTable(); // a line of anything else ends a table of bare lines
        if (position == 0 && token.kind == Token::Name && !isDataDirective(token.text)) {
            mCandidate = QString::fromLatin1(token.text);
            mCandidateStart = token.lineStart;
            return;
        }
        if (position == 1 && !mCandidate.isEmpty() && isMark(token, ":")) {
            mCandidateStart = true;
            takeLabel();
            return;
        }
        takeLabel();
        if (token.kind == Token::Name && isDataDirective(token.text)) {
            mData = true;
            if (!mStarted || !mLabelTaken) {
                if (mStarted)
                    mKeeper.keep(std::move(mTable));
                mTable = SourceTable{};
                mTable.name = TablePath(mLabel);
                mTable.line = token.line;
                mStarted = true;
                mLabelTaken = true;
            }
        }
    }

    void value(const Token &token)
    {
        if (isMark(token, ","))
            return;
        if (isMark(token, "-")) {
            mNegative = true;
            return;
        }
        if (isBitToken(token) && !mNegative)
            return addBitString(mTable, token);
        if (mTable.dotRuns)
            endRuns(mTable);
        addNumber(mTable, token, std::exchange(mNegative, false), true);
    }

    void bareValue(const Token &token)
    {
        if (isMark(token, ","))
            return;
        if (isMark(token, "-") && !mBare->negative)
            mBare->negative = true;
        else if (isBitToken(token) && !mBare->negative)
            addBitString(mBare->part, token);
        else if (token.kind == Token::Number)
            addLineNumber(token);
        else
            mBareBroken = true;
    }

    void addLineNumber(const Token &token)
    {
        if (mBare->part.dotRuns)
            endRuns(mBare->part);
        addNumber(mBare->part, token, std::exchange(mBare->negative, false), true);
    }

    // A line of only numbers is the next record of the bare table; any other line that began
    // with a number (a sentence, an expression) ends it.
    void endBareLine()
    {
        if (!mBare)
            return;
        std::optional<LineNumbers> line = std::exchange(mBare, std::nullopt);
        if (std::exchange(mBareBroken, false) || line->negative)
            return endBareTable();
        SourceTable &table = mBareTable;
        if (table.values.isEmpty())
            table.line = line->part.lines.lineOf(0);
        if (!table.problem && line->part.problem)
            table.problem = line->part.problem;
        appendLine(table, line->part);
    }

    void endBareTable()
    {
        if (mBareTable.values.size() >= LeastTableNumbers)
            mKeeper.keep(std::move(mBareTable));
        mBareTable = SourceTable{};
    }

    Lexer mLexer;
    TableKeeper &mKeeper;
    std::optional<LineNumbers> mBare; // the numbers of a line that began with one
    bool mBareBroken = false;
    SourceTable mBareTable;
    SourceTable mTable;
    bool mStarted = false;
    QString mLabel;
    QString mCandidate;
    bool mCandidateStart = false;
    bool mLabelTaken = false;
    qsizetype mLine = 0;
    int mPosition = 0;
    bool mData = false;
    bool mNegative = false;
};

} // namespace

void addNumber(SourceTable &table, const Token &token, bool negative, bool assembler)
{
    const std::optional<qint64> number =
        token.kind == Token::Number ? numberValue(token.text, assembler) : std::nullopt;
    qint64 value = number.value_or(0);
    if (negative)
        value = -value;
    if (!number && !table.problem)
        table.problem =
            lineError(token.line, Reason{ReasonCode::NotANumber, {shortText(token.text)}});
    else if ((value < 0 || value > 255) && !table.problem)
        table.problem = lineError(token.line, Reason{ReasonCode::ValueOutsideByte,
                                                     {(negative ? QStringLiteral("-") : QString()) +
                                                      shortText(token.text)}});
    table.lines.add(table.values.size(), token.line);
    table.values.append(char(quint8(value)));
}

void readDataLines(QByteArrayView text, TableKeeper &keeper)
{
    DataLineReader(text, keeper).read();
}

} // namespace kelvane
