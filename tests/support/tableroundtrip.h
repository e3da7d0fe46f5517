#pragma once

// A table written in a form and read back with the same layout over a base font.

#include "cli/reasonwording.h"
#include "model/fonttable.h"
#include "tables/tablecoding.h"
#include "tables/tablereading.h"
#include "tables/tablewriter.h"

#include <QString>

namespace kelvane::test {

// Empty when what the form writes of font, read over base, is font again in the table's codes
// and base elsewhere; else what went wrong, for the test's message.
inline QString roundTripFault(const FontTable &font, const FontTable &base,
                              const TableLayout &layout, TableForm form)
{
    const QByteArray written = encodeTableText(font, layout, form, QStringLiteral("table_1"));
    const FontReading read = decodeTableInput(written, layout, fontDots(base));
    if (!read.dots)
        return cli::englishMessage(read.error);
    const TableSpan span = encodedSpan(layout);
    for (int code = 0; code < GlyphCount; ++code) {
        const bool inTable = code >= span.firstCode && code < span.firstCode + span.count;
        const Glyph &expected = inTable ? font.glyph(code) : base.glyph(code);
        if ((*read.dots)[code] != expected.dots())
            return QStringLiteral("code 0x%1 read back differs").arg(code, 2, 16, QLatin1Char('0'));
    }
    return {};
}

} // namespace kelvane::test
