#pragma once

#include "sourcetext/recordkey.h"
#include "sourcetext/sourcelexer.h"
#include "sourcetext/sourcetable.h"
#include "sourcetext/tablepath.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace kelvane {

// What an open list of the tree reader holds so far and what its current item (up to the
// next ',' or ';') has shown. Its walk, keys and values each change it.
struct TreeFrame
{
    char close = 0;
    bool data = false;     // a list of values, not a block of statements
    bool object = false;   // its members' names extend its own: _jp.font
    bool typeOnly = false; // the brackets of a type: new byte[], new[]; nothing in it is data
    TablePath name;        // its name or dotted path
    TablePath statement;   // a block's: the function it belongs to
    SourceTable table;

    // The current item.
    int tokens = 0;
    bool anyToken = false;        // in the whole list, not only the current item
    std::optional<Token> pending; // a literal or number, until it is clear it is no key
    QList<Token> joinedLiterals;  // literals right before a pending one: "ab" "cd" is "abcd"
    bool negative = false;
    std::optional<RecordKey> key;
    QList<RecordKey> moreKeys;       // of the same record: an or-pattern, case labels, a range
    QList<RecordKey> alternatives;   // "'A' | 'a'" so far: an or-pattern, or "1 | 2" a value
    std::optional<qint64> itemValue; // the item's value so far, for "'A' + 1"
    char join = 0;                   // '+' or '-' after itemValue
    bool range = false; // "0 ... 31", GNU C's range of designators; kept past the item's end
    int caseAt = -1;    // the token count at the last "case"
    std::optional<RecordKey> rangeFrom; // "'a'..=" or "case 'a' ...", until its end
    bool rangeInclusive = false;
    QString keyName;
    bool assigned = false;
    bool constructing = false; // "new", until the list it makes opens
    bool valueTaken = false;
    QString assignedName;
    QByteArrayView lastName;
    QByteArrayView nameBeforeColon;
    QByteArrayView nameBeforeBracket;
    QByteArrayView nameBeforeParen;
    QByteArrayView firstName;
    std::optional<RecordKey> bracketKey;
    std::optional<qint64> bracketLast; // [first ... last]
    qsizetype lastLine = 0;
};

} // namespace kelvane
