#include "sourcetext/treevalues.h"

#include "sourcetext/bitstrings.h"
#include "sourcetext/hexliteral.h"
#include "sourcetext/sourcelexer.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace kelvane {

namespace {

// A list needs this many numbers to be a table: the smallest record.
constexpr int LeastTableNumbers = 5;

// Values after the records: a flat table after all.
void flatten(SourceTable &table)
{
    if (!table.structured())
        return;
    table.recordSizes.clear();
    table.recordLines.clear();
    table.keys.clear();
    table.moreKeys.clear();
    table.innerSizes.clear();
    table.innerCounts.clear();
    table.header = 0;
}

// Where part, the next record of into, holds lists (a glyph of row lists), their sizes.
void noteInnerLists(SourceTable &into, const SourceTable &part)
{
    if (!part.structured() && into.innerCounts.isEmpty())
        return;
    into.innerCounts.resize(into.recordSizes.size(), 0);
    qsizetype lists = 0;
    if (part.structured() && part.header > 0) { // numbers before its first list: one more
        into.innerSizes.append(part.header);
        ++lists;
    }
    if (part.structured()) {
        into.innerSizes += part.recordSizes;
        lists += part.recordSizes.size();
    }
    into.innerCounts.append(lists);
}

void add(SourceTable &table, const Token &token, qint64 value, bool negative, bool notNumber)
{
    if (notNumber && !table.problem)
        table.problem =
            lineError(token.line, Reason{ReasonCode::NotANumber, {shortText(token.text)}});
    if (negative)
        value = -value;
    if ((value < 0 || value > 255) && !table.problem)
        table.problem = lineError(token.line, Reason{ReasonCode::ValueOutsideByte,
                                                     {(negative ? QStringLiteral("-") : QString()) +
                                                      shortText(token.text)}});
    flatten(table);
    table.lines.add(table.values.size(), token.line);
    table.values.append(char(quint8(value)));
}

// A value of a list, joined to the item's value so far: 0x40 + 1, 'A' + 1, 0x01 | 0x02.
void addValue(TreeFrame &frame, const Token &token, qint64 value, bool negative, bool notNumber)
{
    const QList<RecordKey> alternatives = std::exchange(frame.alternatives, {});
    const char join = std::exchange(frame.join, 0);
    if (!join && alternatives.isEmpty()) {
        add(frame.table, token, value, negative, notNumber);
        frame.itemValue = negative ? -value : value;
        return;
    }
    if (negative)
        value = -value;
    for (const RecordKey &alternative : alternatives)
        value |= alternative.value;
    if (join && frame.itemValue) {
        value = join == '+' ? *frame.itemValue + value : *frame.itemValue - value;
        frame.table.values.chop(1);
        frame.table.characters.resize(
            qMin(frame.table.characters.size(), frame.table.values.size()));
    }
    frame.itemValue = value;
    if ((value < 0 || value > 255) && !notNumber && !frame.table.problem)
        frame.table.problem =
            lineError(token.line, Reason{ReasonCode::SumOutsideByte, {QString::number(value)}});
    add(frame.table, token, std::clamp<qint64>(value, 0, 255), false, notNumber);
}

// A bit string in a list: a number, or a run of dots that is a record of its own (under the
// item's key, when it has one).
void bitString(TreeFrame &frame, const Token &token, QByteArrayView digits, bool negative)
{
    if (const std::optional<int> number = bitNumber(digits))
        return addValue(frame, token, *number, negative, false);
    frame.itemValue.reset();
    appendTable(frame.table, dotRun(digits, token.line), frame.key, frame.moreKeys);
}

// A literal's bytes, and its characters for a lookup list.
SourceTable literalTable(const Token &token)
{
    SourceTable part;
    part.line = token.line;
    part.lines.add(0, token.line);
    part.characters = decoded(token);
    part.values.reserve(qsizetype(part.characters.size()));
    for (char32_t c : part.characters) {
        part.values.append(char(quint8(c)));
        if (c > 0xFF && !part.problem)
            part.problem = lineError(
                token.line, Reason{ReasonCode::StringNotByte,
                                   {QString::number(quint32(c), 16).rightJustified(4, u'0')}});
    }
    return part;
}

// hex`...`: the bytes its digits write.
std::optional<SourceTable> taggedHex(const TreeFrame &frame, const Token &token)
{
    return isHexTag(frame.lastName) && !token.bytes ? hexLiteral(token) : std::nullopt;
}

// A string or character: one character in a list is a value and an entry of a lookup
// list; a longer literal is a record of its bytes (or, alone, a table).
// The literals joined before the last one, then it: one literal's bytes and characters.
SourceTable joinedLiteral(TreeFrame &frame, const Token &last)
{
    SourceTable joined = literalTable(frame.joinedLiterals.first());
    for (qsizetype i = 1; i <= frame.joinedLiterals.size(); ++i) {
        const SourceTable part =
            literalTable(i < frame.joinedLiterals.size() ? frame.joinedLiterals[i] : last);
        if (!joined.problem)
            joined.problem = part.problem;
        joined.lines.add(joined.values.size(), part.line);
        joined.values += part.values;
        joined.characters += part.characters;
    }
    frame.joinedLiterals.clear();
    return joined;
}

void literal(TreeFrame &frame, const Token &token, TableKeeper &keeper)
{
    frame.valueTaken = true;
    if (!frame.joinedLiterals.isEmpty()) {
        SourceTable joined = joinedLiteral(frame, token);
        if (frame.data || frame.key)
            return appendTable(frame.table, std::move(joined), frame.key, frame.moreKeys);
        return emitTable(std::move(joined), TablePath(frame.assignedName), keeper);
    }
    if ((frame.data || frame.key) && !token.bytes && isBitString(token.body))
        return bitString(frame, token, token.body, false);
    if (frame.data || frame.key)
        if (const std::optional<QByteArray> picture = !token.bytes && !token.raw
                                                          ? pictureBits(token.body)
                                                          : std::nullopt)
            return bitString(frame, token, *picture, false);
    if (std::optional<SourceTable> hex = taggedHex(frame, token)) {
        if (frame.data || frame.key)
            return appendTable(frame.table, std::move(*hex), frame.key, frame.moreKeys);
        return emitTable(std::move(*hex), TablePath(frame.assignedName), keeper);
    }
    SourceTable part = literalTable(token);
    if (frame.data && part.characters.size() == 1 && !frame.key &&
        (frame.join || !frame.alternatives.isEmpty()))
        return addValue(frame, token, part.characters[0], false, false);
    if (frame.data && part.characters.size() == 1 && !frame.key) {
        // A character above U+00FF is no byte; a list of characters is still a lookup list.
        frame.itemValue = part.characters[0];
        flatten(frame.table);
        if (!frame.table.problem)
            frame.table.problem = part.problem;
        const bool lookup = frame.table.values.size() == frame.table.characters.size();
        frame.table.lines.add(frame.table.values.size(), token.line);
        frame.table.values += part.values;
        if (lookup)
            frame.table.characters += part.characters;
        return;
    }
    if (frame.data || frame.key)
        appendTable(frame.table, std::move(part), frame.key, frame.moreKeys);
    else
        emitTable(std::move(part), TablePath(frame.assignedName), keeper);
}

// "name: value" in an object: a table of its own when it is a literal.
void namedValue(TreeFrame &frame, const Token &token, TableKeeper &keeper)
{
    frame.valueTaken = true;
    if (token.kind != Token::Literal || frame.keyName.isEmpty())
        return;
    if (std::optional<SourceTable> hex = taggedHex(frame, token))
        return emitTable(std::move(*hex),
                         frame.object ? frame.name.child(frame.keyName) : TablePath(frame.keyName),
                         keeper);
    SourceTable part = literalTable(token);
    // name: 'monospace' is a word; a table of bytes holds control bytes or is long
    const CharacterList &characters = part.characters;
    const bool data =
        token.bytes || characters.size() >= 16 ||
        std::any_of(characters.begin(), characters.end(), [](char32_t c) { return c < 0x20; });
    if (!data)
        return;
    emitTable(std::move(part),
              frame.object ? frame.name.child(frame.keyName) : TablePath(frame.keyName), keeper);
}

} // namespace

void appendTable(SourceTable &into, SourceTable &&part, std::optional<RecordKey> key,
                 const QList<RecordKey> &moreKeys)
{
    if (!into.problem && part.problem)
        into.problem = part.problem;
    into.dotRuns = into.dotRuns || part.dotRuns;
    if (into.recordSizes.isEmpty())
        into.header = int(into.values.size());
    noteInnerLists(into, part);
    into.lines.append(part.lines, into.values.size());
    into.values += part.values;
    into.recordSizes.append(part.values.size());
    into.recordLines.append(part.line);
    if (key && into.keys.size() < into.recordSizes.size() - 1)
        into.keys.resize(into.recordSizes.size() - 1, RecordKey{0, false, true});
    if (key || !into.keys.isEmpty())
        into.keys.append(key.value_or(RecordKey{0, false, true}));
    if (key)
        for (const RecordKey &more : moreKeys)
            into.moreKeys.append({into.recordSizes.size() - 1, more});
}

void commitPending(TreeFrame &frame, TableKeeper &keeper)
{
    const Token token = *frame.pending;
    frame.pending.reset();
    const bool negative = std::exchange(frame.negative, false);
    if (!frame.data && !frame.assigned)
        return;
    if (!frame.keyName.isEmpty() || (frame.key && frame.key->none))
        return namedValue(frame, token, keeper);
    if (token.kind == Token::Literal)
        return literal(frame, token, keeper);
    frame.valueTaken = true;
    if (!frame.data)
        return;
    if (token.kind == Token::Number && isBitString(token.text))
        return bitString(frame, token, token.text, negative);
    std::optional<qint64> value =
        token.kind == Token::Number ? numberValue(token.text, false) : binaryName(token.text);
    addValue(frame, token, value.value_or(0), negative, !value);
}

void endItem(TreeFrame &frame, TableKeeper &keeper)
{
    if (frame.pending)
        commitPending(frame, keeper);
    if (frame.data && frame.tokens == 1 && frame.keyName.isEmpty() && !frame.key &&
        !frame.firstName.isEmpty() && frame.lastName == frame.firstName &&
        !binaryName(frame.firstName) && !frame.valueTaken) {
        Token stand;
        stand.text = frame.firstName;
        stand.line = frame.lastLine;
        add(frame.table, stand, 0, false, true); // it stands for a number; a wrong one
    }
    if (frame.bracketKey) { // [5] alone in a list: a record of one number
        SourceTable part;
        part.line = frame.lastLine;
        part.lines.add(0, frame.lastLine);
        part.values.append(char(frame.bracketKey->value));
        appendTable(frame.table, std::move(part), std::nullopt);
    }
    TreeFrame fresh;
    fresh.anyToken = frame.anyToken;
    fresh.close = frame.close;
    fresh.data = frame.data;
    fresh.object = frame.object;
    fresh.typeOnly = frame.typeOnly;
    fresh.range = frame.range;
    fresh.name = frame.name;
    fresh.statement = frame.statement;
    fresh.table = std::move(frame.table);
    fresh.lastLine = frame.lastLine;
    frame = std::move(fresh);
}

void emitTable(SourceTable &&table, const TablePath &name, TableKeeper &keeper)
{
    const bool enough = table.values.size() >= LeastTableNumbers || table.recordSizes.size() >= 2 ||
                        !table.keys.isEmpty() || table.characters.size() >= 2;
    if (!enough)
        return;
    if (table.characters.size() != table.values.size())
        table.characters.clear();
    table.name = name;
    keeper.keep(std::move(table));
}

} // namespace kelvane
