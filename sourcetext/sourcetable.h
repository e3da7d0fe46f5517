#pragma once

#include "model/fontreading.h"
#include "sourcetext/characterlist.h"
#include "sourcetext/linemap.h"
#include "sourcetext/recordkey.h"
#include "sourcetext/tablepath.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace kelvane {

// One table of a source text, read as a tree of lists, objects and match arms.
//   values:      every number, the header numbers first, then the records'
//   recordSizes: for a list of lists, the numbers of each inner list; empty for a flat table
//   keys:        the key of each record, where an object, match arms or case labels give them
//   moreKeys:    further keys of a record (by its index): an or-pattern ('A' | 'a' =>), case
//                labels that fall through; a key can be a range ([0 ... 31] =, 'a'..='z' =>)
//   characters:  for a list of characters or strings, each item's character (a lookup list)
//   innerSizes:  for records that hold lists (a glyph of row lists), the numbers of each inner
//                list, record by record; innerCounts: how many of them each record holds (0:
//                numbers only). Both empty when no record holds a list.
//   dotRuns:     its records are runs of dots written as bit strings, one value a digit, that
//                the layout splits into numbers (tables/bitstrings.h)
struct SourceTable
{
    TablePath name; // may be empty
    qsizetype line = 1;
    QByteArray values;
    LineMap lines;
    int header = 0;
    QList<qsizetype> recordSizes;
    QList<qsizetype> recordLines;
    QList<RecordKey> keys;
    QList<std::pair<qsizetype, RecordKey>> moreKeys;
    CharacterList characters;
    QList<qsizetype> innerSizes;
    QList<qsizetype> innerCounts;
    bool dotRuns = false;
    std::optional<FormatError> problem; // why its numbers are no table ('x' is not a number)

    [[nodiscard]] bool structured() const { return !recordSizes.isEmpty(); }
    [[nodiscard]] QString shownName() const { return name.shown(); }
};

} // namespace kelvane
