#pragma once

#include "model/fontreading.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace kelvane {

// The numbers of one array initialiser in source text, each with its line, as the table
// decoder takes them: C/C++ ({ ... }, 0x1F, 0b101, 017, 31u), JavaScript/TypeScript ([ ... ],
// new Uint8Array([...])), Python ([...], bytes([...])) and assembler data lines (db, .byte,
// DB, $1F, 1Fh, %101, 00011111B). Comments and preprocessor lines are skipped.
struct SourceArray
{
    QString name; // empty for assembler data with no label before it
    QByteArray values;
    QList<qsizetype> lines;
};

struct ArrayReading
{
    std::optional<SourceArray> array;
    FormatError error;
};

// The array named name, or the only one in the text. Several arrays without a name is an
// error that lists them; so is a number outside 0..255 or anything else inside the initialiser
// ('A', a name), naming the line.
[[nodiscard]] ArrayReading readSourceArray(QByteArrayView text, const QString &name = {});

// Text rather than a binary table: no control bytes but white space, and some digit.
[[nodiscard]] bool looksLikeSourceText(QByteArrayView bytes);

} // namespace kelvane
