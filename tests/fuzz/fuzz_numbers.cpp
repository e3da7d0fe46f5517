// The number reader of source-text tables: any text gives numbers, each with a line that
// exists, or a refusal with a place and a reason.
#include "export/sourcenumbers.h"
#include "tests/fuzz/fuzzfont.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fuzz::bytesOf(data, size);
    const qsizetype lineCount = text.count('\n') + 1;
    for (const QString &name : {QString(), QStringLiteral("font")}) {
        const ArrayReading reading = readSourceArray(text, name);
        if (!reading.array) {
            if (reading.error.reason.isEmpty() || reading.error.where.isEmpty())
                fuzz::fail("a refusal without a place or a reason");
            continue;
        }
        const SourceArray &array = *reading.array;
        if (array.values.size() != array.lines.size())
            fuzz::fail("a number without a line");
        for (qsizetype i = 0; i < array.lines.size(); ++i)
            if (array.lines[i] < 1 || array.lines[i] > lineCount ||
                (i > 0 && array.lines[i] < array.lines[i - 1]))
                fuzz::fail("a line out of order or past the text");
    }
    return 0;
}
