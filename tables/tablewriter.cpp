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

// "0x1F, 0x11": the numbers of a keyed record, or one line of a flat run "0x1F, 0x11, ".
QByteArray numbersOf(QByteArrayView bytes, const char *separator, bool trailing)
{
    QByteArray numbers;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        numbers += "0x" + hex2(quint8(bytes[i])).toString().toLatin1();
        if (trailing || i + 1 < bytes.size())
            numbers += separator;
    }
    return numbers;
}

QByteArray commented(const TextSyntax &text, const QByteArray &comment)
{
    return text.comment + comment + text.closeComment + '\n';
}

QByteArray numbersLine(QByteArrayView bytes, const TextSyntax &text, const QByteArray &comment)
{
    if (text.dataLines)
        return text.lineStart + numbersOf(bytes, ",", false) + '\t' + commented(text, comment);
    return text.lineStart + numbersOf(bytes, ", ", true) + commented(text, comment);
}

// "    [0x41] = {0x0E, 0x11, ...}, /* 0x41 'A' */"
QByteArray keyedLine(QByteArrayView bytes, int code, const TextSyntax &text)
{
    const QByteArray key = hex2(quint8(code)).toString().toLatin1();
    return QByteArray(text.keyOpening).replace("%1", key) + numbersOf(bytes, ", ", false) +
           text.keyClosing + ' ' + commented(text, codeComment(code));
}

// The sizes a form's declaration may name: the numbers, the codes a keyed table indexes and
// the numbers of a record.
struct TableSizes
{
    qsizetype numbers;
    qsizetype codes;
    qsizetype record;
};

QByteArray filledIn(const char *form, const QString &name, const TableSizes &sizes)
{
    // Not arg(): a form without every number would make it warn. The name is an identifier,
    // no '%'.
    return QString::fromLatin1(form)
        .replace(QStringLiteral("%1"), name)
        .replace(QStringLiteral("%2"), QString::number(sizes.numbers))
        .replace(QStringLiteral("%3"), QString::number(sizes.codes))
        .replace(QStringLiteral("%4"), QString::number(sizes.record))
        .toLatin1();
}

QByteArray sourceText(const QByteArray &bytes, const TableLayout &layout, const TextSyntax &text,
                      const QString &name)
{
    // One number a dot: each byte of the layout is so many numbers; a record's code stands on
    // its line.
    const qsizetype per = layout.dotWidth.value_or(1);
    const qsizetype header = layout.skip * per;
    const qsizetype record = (layout.codeBytes.value_or(0) + layout.bytesPerGlyph) * per;
    const TableSpan span = encodedSpan(layout);
    const TableSizes sizes{bytes.size(), span.firstCode + span.count, record};
    QByteArray out = commented(text, describe(layout));
    out += filledIn(text.declaration, name, sizes);
    out += filledIn(text.opening, name, sizes);
    Q_ASSERT(!(text.keyed() && header > 0)); // refused by tableFormProblem
    if (header > 0)
        out += numbersLine(bytes.first(header), text, "header");
    for (int i = 0; i < span.count; ++i) {
        const QByteArrayView numbers = QByteArrayView(bytes).sliced(header + i * record, record);
        const int code = span.firstCode + i;
        out += text.keyed() ? keyedLine(numbers, code, text)
                            : numbersLine(numbers, text, codeComment(code));
    }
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

std::optional<Reason> tableFormProblem(TableForm form, const TableLayout &layout)
{
    if (tableFormRow(form).text.keyed() && layout.skip > 0)
        return Reason{ReasonCode::HeaderInKeyedTable,
                      {QString::fromLatin1(tableFormRow(form).name)}};
    return std::nullopt;
}

bool isReservedWord(TableForm form, QStringView name)
{
    const TextSyntax &text = tableFormRow(form).text;
    return text.reserved.contains(name,
                                  text.reservedInAnyCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

} // namespace kelvane
