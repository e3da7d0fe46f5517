/*
 * Dialog that writes a font as a table in a chosen layout and form and previews the result. A
 * change of layout, form or array name leads to update(), which asks problem() for the first
 * objection, encodes the font if there is none, and sets the preview, the message and the save
 * button from that one answer. The last settings and the user's presets are kept in one QSettings
 * group as maps, which layoutToMap and layoutFromMap convert. The controls must exist before
 * layOut() places them and before restoreSettings() fills them.
 */
#include "dialogs/tableexportdialog.h"

#include "dialogs/optionwording.h"
#include "dialogs/reasonwording.h"
#include "dialogs/screenfit.h"
#include "dialogs/tablelayoutbox.h"
#include "tables/tableoptions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace kelvane {

namespace {

// Limits the preview and also decides when update() shows the note about further lines.
constexpr int PreviewLines = 24;
constexpr qsizetype ShownNameLength = 40;

const QString SettingsGroup = QStringLiteral("tableExport");
// The prefixes keep the two kinds of preset apart in the combo box's item data, so a user's preset
// may bear the name of a built-in one.
const QString BuiltInPrefix = QStringLiteral("builtin:");
const QString UserPrefix = QStringLiteral("user:");

// Each option under its row's key: a number or choice as a number, a flag as true or false, an
// optional number left out as -1.
QVariantMap layoutToMap(const TableLayout &layout)
{
    QVariantMap map;
    for (const TableOptionRow *row : layoutFieldRows()) {
        // An option without a key is not stored; layoutFromMap then leaves it at its default.
        if (!row->settingsKey)
            continue;
        const OptionValue value = row->field.read(layout);
        map.insert(QLatin1StringView(row->settingsKey), row->kind == OptionKind::Flag
                                                            ? QVariant(value.value_or(0) != 0)
                                                            : QVariant(value.value_or(-1)));
    }
    return map;
}

// A stored value as the option's: true and false (as a settings file writes them) are 1 and 0.
OptionValue storedValue(const QVariant &stored, const TableOptionRow &row)
{
    const QString text = stored.toString();
    if (text == u"true" || text == u"false")
        return int(text == u"true");
    bool ok = false;
    const int value = stored.toInt(&ok);
    // An optional number that is negative or unreadable counts as left out, which undoes the -1 of
    // layoutToMap. For the other kinds unreadable text gives the row's default, while a negative
    // number passes through.
    if (!ok || (row.kind == OptionKind::OptionalNumber && value < 0))
        return row.kind == OptionKind::OptionalNumber ? std::nullopt
                                                      : OptionValue(row.defaultValue);
    return value;
}

// What a settings file holds is checked by the layout box's ranges when it is shown.
TableLayout layoutFromMap(const QVariantMap &map)
{
    // Starts from the defaults, so a map that lacks some keys still gives a complete layout.
    TableLayout layout;
    for (const TableOptionRow *row : layoutFieldRows())
        if (row->settingsKey && map.contains(QLatin1StringView(row->settingsKey)))
            row->field.write(layout,
                             storedValue(map.value(QLatin1StringView(row->settingsKey)), *row));
    return layout;
}

// Names the three values applyPreset takes from a built-in preset.
QString presetLabel(const TablePreset &preset)
{
    const QString comma = editorListSeparator();
    return QCoreApplication::translate("TablePreset", preset.label) + QStringLiteral(": ") +
           arrangementWord(preset.layout) + comma +
           optionValueWord(TableOption::FirstBit, QString::number(preset.firstBit)) + comma +
           optionValueWord(TableOption::Bytes, QString::number(preset.bytesPerGlyph));
}

QString formLabel(const TableFormRow &row)
{
    return QCoreApplication::translate("TableForm", row.label);
}

// A damaged settings file may hold names of megabytes, whose layout alone takes seconds: the
// list shows a name's start, cut between characters, and its item keeps the whole name.
QString shownPresetName(const QString &name)
{
    if (name.size() <= ShownNameLength)
        return name;
    // A name of 41 units keeps 39 and gains the ellipsis, 40 in all. If unit 39 is the second half
    // of a surrogate pair, the cut moves to 38 so that the first half is not left alone.
    qsizetype cut = ShownNameLength - 1;
    if (name.at(cut).isLowSurrogate())
        --cut;
    return name.first(cut) + QChar(0x2026);
}

QString hexLine(const QByteArray &bytes, qsizetype offset)
{
    // The offset has six hexadecimal digits: 16 gives "000010:". mid() returns what is left near
    // the end, so the last line may be shorter.
    QString line = QStringLiteral("%1:").arg(offset, 6, 16, QLatin1Char('0'));
    // The cast keeps a byte of 0x80 or more from being read as a negative number where char is
    // signed.
    for (const char byte : bytes.mid(offset, 16))
        line += QStringLiteral(" %1").arg(quint8(byte), 2, 16, QLatin1Char('0'));
    return line;
}

} // namespace

int tablePreviewLineCount(const QByteArray &bytes, TableForm form)
{
    // Rounds up to lines of 16 bytes, as hexLine writes them: 17 bytes give (17 + 15) / 16 = 2.
    if (form == TableForm::Binary)
        return int((bytes.size() + 15) / 16);
    // A last line without a newline counts as well: "a\nb" gives 2, "a\n" gives 1 and no bytes
    // give 0.
    return int(bytes.count('\n') + (bytes.endsWith('\n') || bytes.isEmpty() ? 0 : 1));
}

QString tablePreviewText(const QByteArray &bytes, TableForm form, int lines)
{
    if (form != TableForm::Binary)
        return QString::fromUtf8(bytes).split(u'\n').mid(0, lines).join(u'\n');
    QStringList hex;
    // Stops at the line limit, so a large table is not formatted beyond what is shown.
    for (qsizetype offset = 0; offset < bytes.size() && hex.size() < lines; offset += 16)
        hex << hexLine(bytes, offset);
    return hex.join(u'\n');
}

TableExportDialog::TableExportDialog(const FontTable &font, QWidget *parent)
    : QDialog(parent), mFont(font)
{
    setWindowTitle(tr("テーブル出力"));
    createControls();
    createPresetControls();
    layOut();
    // Runs before the connections below, so the restored values do not set off an update one by
    // one; the call at the end covers them together.
    restoreSettings();
    connect(layoutBox, &TableLayoutBox::changed, this, &TableExportDialog::update);
    connect(formChoice, &QComboBox::currentIndexChanged, this, &TableExportDialog::update);
    connect(nameEdit, &QLineEdit::textChanged, this, &TableExportDialog::update);
    // The layout, form and name are stored on acceptance, so cancelling keeps the earlier ones.
    // Presets are written at once, whichever way the dialog ends.
    connect(this, &QDialog::accepted, this, &TableExportDialog::storeSettings);
    update();
}

void TableExportDialog::createPresetControls()
{
    presetChoice = new QComboBox(this);
    savePresetButton = new QPushButton(tr("プリセットに保存(&E)..."), this);
    deletePresetButton = new QPushButton(tr("プリセットを削除(&D)"), this);
    // Without this a dialog's push button becomes the default while it has the focus, and Enter
    // would press it instead of saving.
    savePresetButton->setAutoDefault(false);
    deletePresetButton->setAutoDefault(false);
    listPresets();
    // activated comes from the user's choice alone, so the setCurrentIndex() in savePreset does
    // not apply the preset again.
    connect(presetChoice, &QComboBox::activated, this, &TableExportDialog::applyPreset);
    connect(savePresetButton, &QPushButton::clicked, this, &TableExportDialog::askPresetName);
    connect(deletePresetButton, &QPushButton::clicked, this, &TableExportDialog::deletePreset);
}

// export-raw's presets, then the user's own by name.
void TableExportDialog::listPresets()
{
    const QSignalBlocker quiet(presetChoice);
    presetChoice->clear();
    presetChoice->addItem(tr("(なし)"));
    for (const TablePreset &preset : tablePresets())
        presetChoice->addItem(presetLabel(preset), BuiltInPrefix + QLatin1StringView(preset.name));
    QSettings settings;
    settings.beginGroup(SettingsGroup);
    const QVariantMap own = settings.value(QStringLiteral("presets")).toMap();
    // A QVariantMap is sorted by key, which gives the order by name. The item data holds the whole
    // name even where the label is cut.
    for (auto preset = own.keyValueBegin(); preset != own.keyValueEnd(); ++preset)
        presetChoice->addItem(shownPresetName(preset->first), UserPrefix + preset->first);
    // After refilling, the entry for no preset is current, and there is nothing to delete.
    deletePresetButton->setEnabled(false);
}

void TableExportDialog::applyPreset(int index)
{
    // The entry for no preset has no data, so its key is empty: neither branch runs and the layout
    // stays as it is.
    const QString key = presetChoice->itemData(index).toString();
    deletePresetButton->setEnabled(key.startsWith(UserPrefix));
    if (key.startsWith(BuiltInPrefix)) {
        // The key was made from tablePresets() in listPresets, so the lookup relies on both using
        // the same presets.
        const TablePreset *preset = findTablePreset(key.mid(BuiltInPrefix.size()));
        // A built-in preset changes three values of the current layout and leaves the rest; a
        // user's preset replaces the whole layout.
        TableLayout layout = layoutBox->tableLayout();
        layout.layout = preset->layout;
        layout.firstBit = preset->firstBit;
        layout.bytesPerGlyph = preset->bytesPerGlyph;
        layoutBox->setTableLayout(layout);
    } else if (key.startsWith(UserPrefix)) {
        QSettings settings;
        settings.beginGroup(SettingsGroup);
        const QVariantMap own = settings.value(QStringLiteral("presets")).toMap();
        layoutBox->setTableLayout(layoutFromMap(own.value(key.mid(UserPrefix.size())).toMap()));
    }
}

void TableExportDialog::askPresetName()
{
    const QString key = presetChoice->currentData().toString();
    bool ok = false;
    const QString name =
        QInputDialog::getText(
            this, tr("プリセットに保存"), tr("プリセットの名前:"), QLineEdit::Normal,
            key.startsWith(UserPrefix) ? key.mid(UserPrefix.size()) : QString(), &ok)
            .trimmed();
    if (ok && !name.isEmpty())
        savePreset(name);
}

void TableExportDialog::savePreset(const QString &name)
{
    QSettings settings;
    settings.beginGroup(SettingsGroup);
    QVariantMap own = settings.value(QStringLiteral("presets")).toMap();
    own.insert(name, layoutToMap(layoutBox->tableLayout()));
    settings.setValue(QStringLiteral("presets"), own);
    settings.sync();
    // Listing resets the choice and disables the delete button, so both are set again afterwards.
    listPresets();
    presetChoice->setCurrentIndex(presetChoice->findData(UserPrefix + name));
    deletePresetButton->setEnabled(true);
}

void TableExportDialog::deletePreset()
{
    const QString key = presetChoice->currentData().toString();
    if (!key.startsWith(UserPrefix))
        return;
    QSettings settings;
    settings.beginGroup(SettingsGroup);
    QVariantMap own = settings.value(QStringLiteral("presets")).toMap();
    own.remove(key.mid(UserPrefix.size()));
    settings.setValue(QStringLiteral("presets"), own);
    listPresets();
}

void TableExportDialog::restoreSettings()
{
    QSettings settings;
    settings.beginGroup(SettingsGroup);
    // The stored layout marks that the dialog was accepted before. Without it the controls keep
    // the values from createControls.
    if (!settings.contains(QStringLiteral("layout")))
        return;
    layoutBox->setTableLayout(layoutFromMap(settings.value(QStringLiteral("layout")).toMap()));
    // A form name that is not known leaves the form chosen in createControls.
    if (const std::optional<TableForm> form =
            tableFormNamed(settings.value(QStringLiteral("form")).toString()))
        formChoice->setCurrentIndex(formChoice->findData(int(*form)));
    nameEdit->setText(settings.value(QStringLiteral("name"), nameEdit->text()).toString());
}

void TableExportDialog::startFrom(const ImportedTable &table)
{
    // Kept so that update() can hand the table's own values to the encoder while the layout stays
    // as imported.
    mImported = table;
    layoutBox->setTableLayout(mImported->layout);
    if (table.form)
        formChoice->setCurrentIndex(formChoice->findData(int(*table.form)));
    if (!table.name.isEmpty())
        nameEdit->setText(table.name);
    // Needed even if no control changed its value and so sent no signal, as mImported itself is
    // new.
    update();
}

void TableExportDialog::storeSettings() const
{
    QSettings settings;
    settings.beginGroup(SettingsGroup);
    settings.setValue(QStringLiteral("layout"), layoutToMap(layoutBox->tableLayout()));
    // Stored by name, so the saved form does not depend on the enum's numbers, which the combo box
    // uses.
    settings.setValue(QStringLiteral("form"), QString::fromLatin1(tableFormRow(tableForm()).name));
    settings.setValue(QStringLiteral("name"), nameEdit->text());
}

void TableExportDialog::createControls()
{
    layoutBox = new TableLayoutBox(this);
    layoutBox->setCropShown(false);
    formChoice = new QComboBox(this);
    for (const TableFormRow &row : tableFormRows())
        formChoice->addItem(formLabel(row), int(row.form));
    formChoice->setCurrentIndex(formChoice->findData(int(TableForm::C)));
    nameEdit = new QLineEdit(QStringLiteral("font"), this);
    preview = new QPlainTextEdit(this);
    preview->setReadOnly(true);
    preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    preview->setMinimumSize(360, 240);
    previewNote = new QLabel(this);
    problemLine = new QLabel(this);
    problemLine->setWordWrap(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    saveButton = buttons->addButton(tr("保存(&S)..."), QDialogButtonBox::AcceptRole);
    saveButton->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TableExportDialog::layOut()
{
    auto *options = new QVBoxLayout;
    auto *presetForm = new QFormLayout;
    presetForm->addRow(editorOptionLabel(TableOption::Preset), presetChoice);
    auto *presetButtons = new QHBoxLayout;
    presetButtons->addWidget(savePresetButton);
    presetButtons->addWidget(deletePresetButton);
    presetForm->addRow(presetButtons);
    options->addLayout(presetForm);
    options->addWidget(layoutBox);
    auto *form = new QFormLayout;
    form->addRow(editorOptionLabel(TableOption::Form), formChoice);
    form->addRow(editorOptionLabel(TableOption::Name), nameEdit);
    options->addLayout(form);
    options->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(options);
    auto *previewLabel = new QLabel(tr("プレビュー(&V):"), this);
    previewLabel->setBuddy(preview);
    auto *previewColumn = new QVBoxLayout;
    previewColumn->addWidget(previewLabel);
    previewColumn->addWidget(preview, 1);
    previewColumn->addWidget(previewNote);
    top->addLayout(previewColumn, 1);
    auto *page = new QVBoxLayout(this);
    page->addLayout(top, 1);
    page->addWidget(problemLine);
    page->addWidget(buttons);
    // Comes last because it measures the finished window and looks for top within page, to put a
    // scroll area in its place if the window is too large for the screen.
    fitToScreen(*this, *page, top);
}

TableForm TableExportDialog::tableForm() const
{
    return TableForm(formChoice->currentData().toInt());
}

// What export-raw would refuse, in the editor's words; empty when the table can be written.
QString TableExportDialog::problem() const
{
    // The checks run from the name to the layout to the form with that layout, and the first
    // objection is the one shown. A binary table skips the identifier check.
    if (tableForm() != TableForm::Binary && !isIdentifier(nameEdit->text()))
        return tr("配列名は英字か '_' で始まり、英数字と '_' だけからなる名前です");
    if (isReservedWord(tableForm(), nameEdit->text()))
        return tr("「%1」は%2の予約語なので配列名にできません")
            .arg(nameEdit->text(), formLabel(tableFormRow(tableForm())));
    if (const std::optional<Reason> refused = layoutProblem(layoutBox->tableLayout()))
        return editorReason(*refused);
    if (const std::optional<Reason> refused =
            tableFormProblem(tableForm(), layoutBox->tableLayout()))
        return editorReason(*refused);
    return {};
}

// Hides QWidget::update(): within this class a plain update() recomputes the table and does not
// ask for a repaint.
void TableExportDialog::update()
{
    const QString why = problem();
    const TableLayout layout = layoutBox->tableLayout();
    // The imported values are passed along while the layout equals the imported one; after a
    // change the view is empty. It points into mImported and copies nothing.
    const QByteArrayView original =
        mImported && mImported->layout == layout ? mImported->values : QByteArrayView();
    // After an objection mBytes is empty, which clears the preview and leaves no table from an
    // earlier state behind.
    mBytes = why.isEmpty() ? encodeTableText(mFont, layout, tableForm(), nameEdit->text(), original)
                           : QByteArray();
    preview->setPlainText(tablePreviewText(mBytes, tableForm(), PreviewLines));
    // Counts the lines of the whole table, not of the shortened preview, so the note can give the
    // total.
    const int lines = tablePreviewLineCount(mBytes, tableForm());
    previewNote->setText(
        lines > PreviewLines
            ? tr("先頭の %1 行だけを表示しています (全体は %2 行)").arg(PreviewLines).arg(lines)
            : QString());
    problemLine->setText(why);
    saveButton->setEnabled(why.isEmpty());
}

} // namespace kelvane
