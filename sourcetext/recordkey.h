#pragma once

#include <QtGlobal>

namespace kelvane {

// A key that gives a record its code: an integer is the code, a character goes through the
// character set.
struct RecordKey
{
    qint64 value = 0;
    bool character = false;
    bool none = false; // '_', default: a record for no code
    bool huge = false; // a number of more digits than any code has: no code either
    bool arm = false;  // a match arm: of two arms for one key the first wins, as a match takes it
    qint32 last = -1;  // a range's last key: the keys value..last; -1 for value alone

    bool operator==(const RecordKey &) const = default;
};

} // namespace kelvane
