// The import of a table: the file's tables, identify's candidates for each, the layout box.
#include "dialogs/importdialog.h"

#include "dialogs/importcounts.h"
#include "dialogs/optionwording.h"
#include "dialogs/tablelayoutbox.h"
#include "sourcetext/sourcetree.h"
#include "tables/recordplacement.h"
#include "tables/referencefont.h"
#include "tables/tablecoding.h"
#include "tables/tableidentify.h"
#include "tables/tableoptions.h"
#include "tables/tablereading.h"
#include "tables/tablewriter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace kelvane {

namespace {

constexpr int CandidateMargin = 8;

// The options identify's line names, two a line after the score (below identify's cut-off,
// marked as doubtful), so that the list shows a
// candidate whole at the options' width:
//   一致 99%: 列ごと、先頭ビット 0
//   1文字のバイト数 5、先頭コード 0x20
bool isDoubtful(const TableCandidate &candidate)
{
    return candidate.score < PlausibleScore;
}

QString candidateText(const TableCandidate &candidate)
{
    const TableLayout &layout = candidate.layout;
    QStringList words;
    for (const TableOptionRow *row : layoutFieldRows()) {
        if (!optionShown(*row, layout))
            continue;
        const int value = row->field.read(layout).value_or(0);
        if (row->option == TableOption::Layout)
            words << arrangementWord(layout.layout);
        else if (row->kind == OptionKind::Flag)
            words << plainWord(row->option);
        else
            words << optionValueWord(row->option, optionValueText(*row, value));
    }
    QStringList lines;
    for (qsizetype i = 0; i < words.size(); i += 2)
        lines << words.mid(i, 2).join(editorListSeparator());
    const QString doubt = isDoubtful(candidate) ? ImportDialog::tr("疑わしい ") : QString();
    return doubt + ImportDialog::tr("一致 %1%: ").arg(qRound(candidate.score * 100)) +
           lines.join(u'\n');
}

using NamedTable = std::pair<QString, TableNumbersReading>;

// The tables a file holds, in their order, from one reading of its text: binary data or a text
// of one table is one table without a name.
QList<NamedTable> fileTables(const QByteArray &bytes)
{
    if (!looksLikeSourceText(bytes))
        return {NamedTable{QString(), tableNumbers(bytes)}};
    const SourceTreeReading tree = readSourceTree(sourceTextBytes(bytes));
    QStringList names;
    if (tree.tables.size() >= 2)
        for (const SourceTable &table : tree.tables)
            if (!table.name.isEmpty())
                names << table.name.text();
    names.removeDuplicates();
    if (names.isEmpty())
        names << QString();
    QList<NamedTable> tables;
    for (const QString &name : names)
        tables << NamedTable{name,
                             tableNumbers(tree, TableSource{name, {}, QStringLiteral("latin1")})};
    return tables;
}

// "font5x7 (96 文字)": a table as the drop-down lists it, its size as its best layout reads it.
QString tableEntry(const QString &name, const TableNumbersReading &numbers,
                   const QList<TableCandidate> &candidates)
{
    const QString shown = name.isEmpty() ? ImportDialog::tr("(ファイル全体)") : shownText(name);
    if (!numbers.numbers)
        return shown + ImportDialog::tr(" (読めません)");
    const qsizetype values = numbers.numbers->table.values.size();
    if (candidates.isEmpty())
        return shown + ImportDialog::tr(" (%1 バイト、候補なし)").arg(values);
    return shown +
           ImportDialog::tr(" (%1 文字)").arg(decodedSpan(values, candidates.first().layout).count);
}

using CodeRecords = std::array<std::optional<QByteArray>, GlyphCount>;

// The record the decode reads for each code: a run from the skip on, or each record at its key
// (or its character of the codes list); none where the code keeps the current glyph.
CodeRecords codeRecords(const TableNumbers &numbers, const TableLayout &layout)
{
    const QByteArray flat = paddedRecords(numbers.table, layout).values;
    const RecordStarts starts =
        recordStarts(numbers, layout, flat.size(), QStringLiteral("latin1"), nullptr);
    CodeRecords records;
    for (int code = 0; code < GlyphCount; ++code)
        if (starts[code] >= 0 && starts[code] + layout.bytesPerGlyph <= flat.size())
            records[code] = flat.sliced(starts[code], layout.bytesPerGlyph);
    return records;
}

struct DotLoss
{
    int dots = 0;
    QList<int> codes; // those whose records hold lit bits the decode gave no dot
};

DotLoss lostDots(const CodeRecords &records, const TableLayout &layout, const FontDots &decoded)
{
    TableLayout one = layout;
    one.skip = 0;
    one.count = 1;
    DotLoss loss;
    for (int code = 0; code < GlyphCount; ++code) {
        if (!records[code])
            continue;
        one.firstCode = code;
        const int dropped = droppedDots(*records[code], one, decoded);
        loss.dots += dropped;
        if (dropped > 0)
            loss.codes << code;
    }
    return loss;
}

} // namespace

QWidget *ImportDialog::createTableOptions()
{
    auto *options = new QWidget(this);
    auto *column = new QVBoxLayout(options);
    column->setContentsMargins(0, 0, 0, 0);
    auto *tableRow = new QFormLayout;
    tableChoice = new QComboBox(options);
    for (const FoundTable &table : mTables)
        tableChoice->addItem(tableEntry(table.name, table.numbers, table.candidates));
    tableChoice->setEnabled(mTables.size() > 1);
    tableRow->addRow(editorOptionLabel(TableOption::Array), tableChoice);
    column->addLayout(tableRow);
    auto *candidatesLabel = new QLabel(tr("候補(&K):"), options);
    candidateList = new QListWidget(options);
    candidateList->setMinimumHeight(candidateList->fontMetrics().lineSpacing() * 9 + 8);
    candidatesLabel->setBuddy(candidateList);
    column->addWidget(candidatesLabel);
    column->addWidget(candidateList);
    layoutBox = new TableLayoutBox(options);
    column->addWidget(layoutBox);
    column->addStretch();
    connect(tableChoice, &QComboBox::currentIndexChanged, this, &ImportDialog::showTable);
    connect(candidateList, &QListWidget::currentRowChanged, this, &ImportDialog::pickCandidate);
    connect(candidateList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pickCandidate(candidateList->row(item)); });
    connect(layoutBox, &TableLayoutBox::changed, this, &ImportDialog::updateTable);
    return options;
}

std::optional<ImportedTable> ImportDialog::importedTable() const
{
    if (!layoutBox || tableChoice->currentIndex() < 0)
        return std::nullopt;
    const FoundTable &table = mTables[tableChoice->currentIndex()];
    const std::optional<TableNumbers> &numbers = table.numbers.numbers;
    const bool text = numbers && numbers->text;
    // The one table of a file goes without a name in the list; its reading still knows it.
    // A member's path ("Font.Ascii") names the array by its last part.
    QString name = table.name.isEmpty() && numbers ? numbers->table.name.text() : table.name;
    name = name.section(u'.', -1);
    // A source text whose suffix names no form is of a language no writer knows.
    const TableForm form = text ? tableFormForPath(mPath) : TableForm::Binary;
    const bool known = form != TableForm::Binary || !text;
    ImportedTable imported{mPath, layoutBox->tableLayout(),
                           known ? std::optional(form) : std::nullopt, text ? name : QString(),
                           numbers ? numbers->table.values : QByteArray()};
    imported.layout.crop = false; // a read option: the export writes every dot the font has
    // As many codes as the table held: a first code alone writes on to 0xFF.
    if (imported.layout.firstCode && !imported.layout.count)
        imported.layout.count = decodedSpan(imported.values.size(), imported.layout).count;
    if (imported.form) {
        PlainFont read;
        setFontDots(read.table(), mImported);
        imported.rewritable = encodeTableText(read.table(), imported.layout, *imported.form,
                                              imported.name, imported.values) == mBytes;
    }
    return imported;
}

// Every table of the file with identify's candidates for it, doubtful ones too.
void ImportDialog::findTables()
{
    for (const auto &[name, numbers] : fileTables(mBytes)) {
        FoundTable table{name, numbers, {}};
        if (table.numbers.numbers)
            table.candidates = identifyTable(table.numbers.numbers->table.values, referenceFont());
        // Doubtful ones stay, for the user to try; those nothing like a font do not.
        table.candidates.removeIf([](const TableCandidate &c) { return c.score <= 0; });
        mTables.append(table);
    }
}

// The table whose best candidate matches best; the first when none has one.
int ImportDialog::bestTable() const
{
    int best = 0;
    const auto score = [this](int index) {
        return mTables[index].candidates.isEmpty() ? 0.0 : mTables[index].candidates[0].score;
    };
    for (int index = 1; index < mTables.size(); ++index)
        if (score(index) > score(best))
            best = index;
    return best;
}

// The table's candidates, the best one picked when it is plausible; otherwise the options stay
// as they are, for the user to set or to take from a doubtful candidate.
void ImportDialog::showTable(int index)
{
    if (index < 0 || index >= mTables.size())
        return;
    if (tableChoice->currentIndex() != index) {
        tableChoice->setCurrentIndex(index); // comes back here
        return;
    }
    mNumbers = mTables[index].numbers;
    mCandidates = mTables[index].candidates;
    listCandidates();
    // A doubtful best is offered, not chosen: the user picks it, or sets the options.
    if (!mCandidates.isEmpty() && !isDoubtful(mCandidates.first()))
        candidateList->setCurrentRow(0);
    else
        updateTable();
}

void ImportDialog::listCandidates()
{
    const QSignalBlocker quiet(candidateList);
    candidateList->clear();
    const QFontMetrics metrics = candidateList->fontMetrics();
    int widest = 0;
    for (const TableCandidate &candidate : mCandidates) {
        auto *item = new QListWidgetItem(candidateText(candidate), candidateList);
        item->setToolTip(item->text());
        const QStringList lines = item->text().split(u'\n');
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        item->setSizeHint(
            QSize(widest, int(lines.size()) * metrics.lineSpacing() + CandidateMargin));
    }
    // Each row whole, without a scroll to the right; never narrower, so that nothing jumps.
    const int frame = candidateList->frameWidth() * 2 +
                      candidateList->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    candidateList->setMinimumWidth(
        std::max(candidateList->minimumWidth(), widest + frame + 2 * CandidateMargin));
    if (!mCandidates.isEmpty())
        return;
    const QString why =
        mNumbers.numbers ? tr("候補なし: どの並びで読んでも、数字と英字が 5 x 7 の字形に似ません")
                         : tr("候補なし: テーブルとして読める数の並びがありません");
    auto *item = new QListWidgetItem(why, candidateList);
    item->setFlags(Qt::NoItemFlags);
}

void ImportDialog::pickCandidate(int row)
{
    if (row >= 0 && row < mCandidates.size())
        layoutBox->setTableLayout(mCandidates[row].layout);
}

// The same decode import-raw runs, over the current font.
void ImportDialog::updateTable()
{
    const TableLayout layout = layoutBox->tableLayout();
    const FontReading reading = decodeTableNumbers(mNumbers, layout, mCurrent);
    QString loss;
    CodeMarks kept;
    if (reading.dots) {
        const CodeRecords records = codeRecords(*mNumbers.numbers, layout);
        for (int code = 0; code < GlyphCount; ++code)
            kept[code] = !records[code];
        const DotLoss lost = lostDots(records, layout, *reading.dots);
        const QString dots = QString::number(lost.dots);
        const QString cut = lost.dots > 0 ? tr("%1 個 (%2)").arg(dots, codeList(lost.codes))
                                          : tr("%1 個").arg(dots);
        loss = tr("切り捨てる点: %1、点灯しないコード: %2 個")
                   .arg(cut, QString::number(unlitCodes(*reading.dots)));
    }
    showReading(reading, loss, kept);
}

} // namespace kelvane
