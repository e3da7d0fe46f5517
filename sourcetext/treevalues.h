#pragma once

#include "sourcetext/recordkey.h"
#include "sourcetext/sourcetable.h"
#include "sourcetext/tablekeeper.h"
#include "sourcetext/tablepath.h"
#include "sourcetext/treeframe.h"

#include <QList>

#include <optional>

namespace kelvane {

// The tree reader's values: the numbers and literals of its lists, and the tables they make.

// part as into's next record, under key and moreKeys when it has a key.
void appendTable(SourceTable &into, SourceTable &&part, std::optional<RecordKey> key,
                 const QList<RecordKey> &moreKeys = {});
// A literal or number of the current item turns out to be a value.
void commitPending(TreeFrame &frame, TableKeeper &keeper);
// The current item ends (',', ';', the list's end): the frame is ready for the next one.
void endItem(TreeFrame &frame, TableKeeper &keeper);
// table, named name, into keeper when it holds enough to be a table.
void emitTable(SourceTable &&table, const TablePath &name, TableKeeper &keeper);

} // namespace kelvane
