#include "tables/tablewriter.h"

#include "model/digitforms.h"
#include "tables/tablecoding.h"
#include "tables/tableoptions.h"

namespace kelvane {

namespace {

// "5 x 7 font table: rows, first bit 4, 8 bytes a glyph, top row 0, codes 0x00..0xFF": the
// layout options that have words for the comment, a flag or optional number only when set.
QByteArray describe(const TableLayout &layout)
{
    QStringList parts;
    for (const TableOptionRow *row : layoutFieldRows()) {
        const OptionValue value = row->field.read(layout);
        const bool unset = (row->kind == OptionKind::Flag && !value.value_or(0)) ||
                           (row->kind == OptionKind::OptionalNumber && !value);
        if (*row->shown.comment == '\0' || unset)
            continue;
        const QString comment = QString::fromLatin1(row->shown.comment);
        parts << (row->kind == OptionKind::Flag
                      ? comment
                      : comment.arg(optionValueText(*row, value.value_or(0))));
    }
    const TableSpan span = encodedSpan(layout);
    parts << QStringLiteral("codes %1..%2")
                 .arg(codeName(span.firstCode), codeName(span.firstCode + span.count - 1));
    return "5 x 7 font table: " + parts.join(QStringLiteral(", ")).toLatin1();
}

// "0x41 'A'"; codes outside printable ASCII have no character.
QByteArray codeComment(int code)
{
    QByteArray text = "0x" + hex2(quint8(code)).toString().toLatin1();
    if (code >= 0x20 && code < 0x7F)
        text += QByteArray(" '") + char(code) + '\'';
    return text;
}

QByteArray numbersLine(QByteArrayView bytes, const TextSyntax &text, const QByteArray &comment)
{
    QByteArray line = text.lineStart;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        line += "0x" + hex2(quint8(bytes[i])).toString().toLatin1();
        if (!text.dataLines || i + 1 < bytes.size())
            line += text.dataLines ? "," : ", ";
    }
    return line + (text.dataLines ? "\t" : "") + text.comment + comment + text.closeComment + '\n';
}

QByteArray filledIn(const char *form, const QString &name, qsizetype size)
{
    // Not arg(): a form without %2 would make it warn. The name is an identifier, no '%'.
    return QString::fromLatin1(form)
        .replace(QStringLiteral("%1"), name)
        .replace(QStringLiteral("%2"), QString::number(size))
        .toLatin1();
}

QByteArray sourceText(const QByteArray &bytes, const TableLayout &layout, const TextSyntax &text,
                      const QString &name)
{
    QByteArray out = text.comment + describe(layout) + text.closeComment + '\n';
    out += filledIn(text.declaration, name, bytes.size());
    out += filledIn(text.opening, name, bytes.size());
    // One number a dot: each byte of the layout is so many numbers; a record's code stands on
    // its line.
    const qsizetype per = layout.dotWidth.value_or(1);
    const qsizetype header = layout.skip * per;
    const qsizetype record = (layout.codeBytes.value_or(0) + layout.bytesPerGlyph) * per;
    if (header > 0)
        out += numbersLine(bytes.first(header), text, "header");
    const TableSpan span = encodedSpan(layout);
    for (int i = 0; i < span.count; ++i)
        out += numbersLine(bytes.sliced(header + qsizetype(i) * record, record), text,
                           codeComment(span.firstCode + i));
    return out + text.closing;
}

} // namespace

QByteArray encodeTableText(const FontTable &font, const TableLayout &layout, TableForm form,
                           const QString &name, QByteArrayView original)
{
    const QByteArray bytes = encodeTableOver(font, layout, original);
    return form == TableForm::Binary ? bytes
                                     : sourceText(bytes, layout, tableFormRow(form).text, name);
}

bool isIdentifier(QStringView name)
{
    if (name.isEmpty() || name[0].isDigit())
        return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'_')
            return false;
    return true;
}

bool isReservedWord(TableForm form, QStringView name)
{
    const TextSyntax &text = tableFormRow(form).text;
    return text.reserved.contains(name,
                                  text.reservedInAnyCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

} // namespace kelvane
