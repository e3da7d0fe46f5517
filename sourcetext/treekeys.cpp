#include "sourcetext/treekeys.h"

#include "sourcetext/sourcelexer.h"

#include <QString>

#include <limits>
#include <utility>

namespace kelvane {

namespace {

// More alternatives than codes in one pattern are no font's; a repeated one is kept once, so
// that a pattern costs no more than its text.
constexpr int MaxAlternatives = 256;

// 1, -1 (no code, so noted and skipped), 1234567890123 (the same); "0x1G" is refused.
std::optional<RecordKey> numberKey(const Token &token, TreeFrame &frame)
{
    const std::optional<qint64> value = numberValue(token.text, false);
    if (value)
        return RecordKey{frame.negative ? -*value : *value, false, false};
    if (isLongNumber(token.text)) {
        RecordKey huge;
        huge.huge = true;
        return huge;
    }
    if (!frame.table.problem)
        frame.table.problem =
            lineError(token.line, Reason{ReasonCode::NotANumber, {shortText(token.text)}});
    return RecordKey{0, false, true}; // refused with the table it stands in
}

std::optional<RecordKey> keyOf(const Token &token, TreeFrame &frame)
{
    if (token.kind == Token::Number)
        return numberKey(token, frame);
    LiteralDecoder decoder(token.body, token.raw);
    const char32_t first = decoder.atEnd() ? 0 : decoder.next();
    if (decoder.atEnd() && !token.body.isEmpty() && !token.bytes) {
        if (!isCodePoint(first) && !frame.table.problem)
            frame.table.problem = lineError(
                token.line, Reason{ReasonCode::KeyNotCharacter,
                                   {shortText(token.text), QString::number(first, 16).toUpper()}});
        return RecordKey{qint64(first), true, false};
    }
    // Straight into the name: a long key costs its length once.
    QString &name = frame.keyName;
    name.clear();
    name.reserve(token.body.size());
    if (!token.body.isEmpty())
        name += QChar::fromUcs4(isCodePoint(first) ? first : char32_t(QChar::ReplacementCharacter));
    while (!decoder.atEnd()) {
        const char32_t c = decoder.next();
        name += QChar::fromUcs4(isCodePoint(c) ? c : char32_t(QChar::ReplacementCharacter));
    }
    return std::nullopt;
}

} // namespace

std::optional<RecordKey> patternKey(TreeFrame &frame)
{
    std::optional<RecordKey> key = keyOf(*frame.pending, frame);
    if (!key || !frame.rangeFrom)
        return key;
    RecordKey from = *std::exchange(frame.rangeFrom, std::nullopt);
    const bool inclusive = std::exchange(frame.rangeInclusive, false) ||
                           frame.caseAt >= 0; // C's case range holds its end
    const qint64 last = key->value - (inclusive ? 0 : 1);
    if (from.character != key->character || from.huge || key->huge || last < from.value ||
        last > std::numeric_limits<qint32>::max()) {
        if (!frame.table.problem)
            frame.table.problem =
                lineError(frame.pending->line,
                          Reason{ReasonCode::RangeHoldsNoKey, {shortText(frame.pending->text)}});
        return RecordKey{0, false, true}; // refused with the table it stands in
    }
    from.last = qint32(last);
    return from;
}

bool takeAlternative(TreeFrame &frame)
{
    const Token &token = *frame.pending;
    if (token.kind == Token::Literal && decoded(token).size() != 1)
        return false;
    const std::optional<RecordKey> key = patternKey(frame);
    if (!key)
        return false;
    if (frame.alternatives.contains(*key))
        ; // kept once
    else if (frame.alternatives.size() < MaxAlternatives)
        frame.alternatives.append(*key);
    else if (!frame.table.problem)
        frame.table.problem = lineError(token.line, Reason{ReasonCode::TooManyAlternatives,
                                                           {QString::number(MaxAlternatives)}});
    frame.pending.reset();
    frame.negative = false;
    --frame.tokens; // the next alternative stands first, as a key does
    return true;
}

bool takeRangeStart(TreeFrame &frame)
{
    const Token &token = *frame.pending;
    const bool first = frame.tokens == 1 || frame.caseAt == frame.tokens - 1;
    if (!first || (token.kind == Token::Literal && decoded(token).size() != 1))
        return false;
    frame.rangeFrom = keyOf(token, frame);
    if (!frame.rangeFrom)
        return false;
    frame.pending.reset();
    frame.negative = false;
    --frame.tokens; // the range's end stands where its start stood
    return true;
}

} // namespace kelvane
