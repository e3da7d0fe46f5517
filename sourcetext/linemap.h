#pragma once

#include <QList>

#include <utility>

namespace kelvane {

// Where each number of a table stands: the line of each run of numbers, so that a message
// names a line without a line kept per number.
class LineMap
{
public:
    void add(qsizetype index, qsizetype line);
    // other's runs, their indices moved by offset.
    void append(const LineMap &other, qsizetype offset);
    [[nodiscard]] qsizetype lineOf(qsizetype index) const;
    [[nodiscard]] bool isEmpty() const { return mRuns.isEmpty(); }

private:
    QList<std::pair<qsizetype, qsizetype>> mRuns; // first index, line
};

} // namespace kelvane
