#pragma once

#include "sourcetext/sourcelexer.h"
#include "sourcetext/tablekeeper.h"

#include <QByteArrayView>

namespace kelvane {

// Assembler: data lines, each table started by a label ("font:" or "font" in column 0), and
// runs of lines of bare numbers, into keeper. Read token by token, so a line of any length
// costs only its numbers.
void readDataLines(QByteArrayView text, TableKeeper &keeper);

// token as table's next number, negated; the first one that is no number or no byte is the
// table's problem.
void addNumber(SourceTable &table, const Token &token, bool negative, bool assembler);

} // namespace kelvane
