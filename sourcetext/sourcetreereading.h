#pragma once

#include "model/fontreading.h"
#include "sourcetext/sourcetable.h"

#include <QList>

#include <optional>

namespace kelvane {

// So that memory stays a small multiple of the text whatever it holds, only the tables named
// in wanted are kept (with the first few others, for messages), or without names the first
// MaxKeptTables; count says how many the text holds.
inline constexpr int MaxKeptTables = 256;
struct SourceTreeReading
{
    QList<SourceTable> tables;
    qsizetype count = 0;
    std::optional<FormatError> error; // a text too deep to read
};

} // namespace kelvane
