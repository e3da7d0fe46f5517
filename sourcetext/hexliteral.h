#pragma once

#include "sourcetext/sourcelexer.h"
#include "sourcetext/sourcetable.h"

#include <QByteArrayView>

#include <optional>

namespace kelvane {

// Bytes written as hex digits in a literal tagged "hex", as MakeCode's TypeScript keeps
// images and fonts: hex`2000 0000 00` holds 20 00 00 00 00. White space between byte pairs is
// skipped.
[[nodiscard]] bool isHexTag(QByteArrayView name);
// The literal's bytes, each on its own line; none when the literal holds anything but pairs
// of hex digits and white space.
[[nodiscard]] std::optional<SourceTable> hexLiteral(const Token &token);

} // namespace kelvane
