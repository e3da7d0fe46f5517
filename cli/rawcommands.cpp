#include "cli/command.h"
#include "cli/commands.h"
#include "cli/streams.h"
#include "export/referencefont.h"
#include "export/tableidentify.h"
#include "export/tabletext.h"
#include "model/fileerror.h"

#include <QStringList>

namespace kelvane::cli {

using namespace Qt::StringLiterals;

namespace {

const TablePreset &presetOf(const Invocation &invocation)
{
    const QString name = invocation.value(u"preset"_s);
    if (const TablePreset *preset = findTablePreset(name))
        return *preset;
    QStringList names;
    for (const TablePreset &preset : tablePresets())
        names << QString::fromLatin1(preset.name);
    throw UsageError{u"--preset takes one of %1, not '%2'"_s.arg(names.join(u", "_s), name)};
}

// The kind of table and its bits: a preset first, then --layout, --bits and --first-bit.
// Defaults: the common character-generator ROM, eight LSB-first row bytes per glyph.
void applyForm(const Invocation &invocation, TableLayout &layout)
{
    std::optional<int> firstBit;
    if (invocation.isSet(u"preset"_s)) {
        const TablePreset &preset = presetOf(invocation);
        layout.layout = preset.layout;
        layout.bytesPerGlyph = preset.bytesPerGlyph;
        firstBit = preset.firstBit;
    }
    if (invocation.isSet(u"layout"_s))
        layout.layout =
            invocation.choice(u"layout"_s, {u"rows"_s, u"columns"_s}, u"rows"_s) == "columns"_L1
                ? RawLayout::Columns
                : RawLayout::Rows;
    const bool msb = invocation.choice(u"bits"_s, {u"lsb"_s, u"msb"_s}, u"lsb"_s) == "msb"_L1;
    if (invocation.isSet(u"bits"_s) || !firstBit)
        firstBit = firstBitOf(layout.layout, msb ? RawBits::Msb : RawBits::Lsb);
    layout.firstBit = invocation.number(u"first-bit"_s, 0, 7, *firstBit);
}

TableLayout tableLayoutOf(const Invocation &invocation)
{
    TableLayout layout;
    applyForm(invocation, layout);
    layout.bytesPerGlyph = invocation.number(u"bytes"_s, 1, 16, layout.bytesPerGlyph);
    layout.topRow = invocation.number(u"top-row"_s, 0, 8, 0);
    layout.skip = invocation.number(u"skip"_s, 0, int(MaxInputBytes), 0);
    layout.crop = invocation.isSet(u"crop"_s);
    if (invocation.isSet(u"first-code"_s))
        layout.firstCode = invocation.number(u"first-code"_s, 0, 255, 0);
    if (invocation.isSet(u"count"_s))
        layout.count = invocation.number(u"count"_s, 1, 256, 256);
    if (const QString problem = layoutProblem(layout); !problem.isEmpty())
        throw UsageError{problem};
    return layout;
}

TableForm outputForm(const Invocation &invocation)
{
    if (!invocation.isSet(u"as"_s))
        return tableFormForPath(invocation.arg(1));
    return *tableFormNamed(
        invocation.choice(u"as"_s, {u"bin"_s, u"c"_s, u"asm"_s, u"python"_s}, u"bin"_s));
}

QString arrayName(const Invocation &invocation)
{
    const QString name = invocation.value(u"name"_s, u"font"_s);
    if (!isIdentifier(name))
        throw UsageError{
            u"--name takes an identifier (letters, digits, '_'), not '%1'"_s.arg(name)};
    return name;
}

QString shellWord(const QString &word)
{
    static const QString Plain = u"-_./:=,+@%"_s;
    for (QChar c : word)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && !Plain.contains(c))
            return u"'"_s + QString(word).replace(u"'"_s, u"'\\''"_s) + u"'"_s;
    return word;
}

QByteArray candidateText(int rank, const TableCandidate &candidate, const QString &input,
                         const QString &array)
{
    QString line = u"kelvane-cli import-raw "_s + layoutArguments(candidate.layout);
    if (!array.isEmpty())
        line += u" --array "_s + shellWord(array);
    line += u' ' + shellWord(input) + u" OUTPUT.SUG"_s;
    QByteArray text = QByteArray::number(rank) + ". score " +
                      QByteArray::number(candidate.score, 'f', 2) + "\n   " + line.toUtf8() +
                      "\n   A     g     0\n";
    for (const QByteArray &row : glyphPreview(candidate.dots, {'A', 'g', '0'}).split('\n'))
        if (!row.isEmpty())
            text += "   " + row + '\n';
    return text;
}

} // namespace

int runImportRaw(const Invocation &invocation)
{
    const TableLayout layout = tableLayoutOf(invocation);
    const QString input = invocation.arg(0);
    const FontDots base =
        invocation.isSet(u"into"_s) ? loadFontDots(invocation.value(u"into"_s)) : FontDots{};
    const FontReading reading =
        decodeTableInput(readInput(input), layout, base, invocation.value(u"array"_s));
    saveFont(invocation.arg(1), readingDots(reading, input));
    return ExitOk;
}

int runExportRaw(const Invocation &invocation)
{
    const TableLayout layout = tableLayoutOf(invocation);
    const TableForm form = outputForm(invocation);
    const QString name = arrayName(invocation);
    PlainFont font;
    loadFont(font.table(), invocation.arg(0));
    writeOutput(invocation.arg(1), encodeTableText(font.table(), layout, form, name),
                form == TableForm::Binary ? OutputKind::Binary : OutputKind::Text);
    return ExitOk;
}

int runIdentify(const Invocation &invocation)
{
    const QString input = invocation.arg(0);
    const QString array = invocation.value(u"array"_s);
    const TableNumbersReading reading = tableNumbers(readInput(input), array);
    if (!reading.numbers)
        throw FileError(inputName(input), reading.error.message());
    const QList<TableCandidate> found = identifyTable(reading.numbers->values, referenceFont());
    if (found.isEmpty() || found.first().score < PlausibleScore) {
        writeStdout(inputName(input).toUtf8() +
                    ": no layout gives glyphs that look like a 5 x 7 font\n");
        return ExitFileError;
    }
    QByteArray text;
    for (qsizetype i = 0; i < found.size(); ++i)
        text += candidateText(int(i + 1), found[i], input, array);
    writeStdout(text);
    return ExitOk;
}

} // namespace kelvane::cli
